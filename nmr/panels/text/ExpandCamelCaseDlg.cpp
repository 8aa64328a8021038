/*
 * Builds the panel of the camel-case expansion action: a single row with the label and edit of the
 * separator setting.
 */
#include "panels/text/ExpandCamelCaseDlg.h"
#include "platform/Translate.h"

using C = CExpandCamelCaseSettings;

CExpandCamelCaseDlg::CExpandCamelCaseDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CExpandCamelCaseDlg::CreateControls()
{
    AddRow({Label(C::SeparatorLabel, Tr("Separator:")), Edit(C::Separator)});
}
