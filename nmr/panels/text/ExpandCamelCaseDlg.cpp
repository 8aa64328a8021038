#include "panels/text/ExpandCamelCaseDlg.h"

using C = CExpandCamelCaseSettings;

CExpandCamelCaseDlg::CExpandCamelCaseDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CExpandCamelCaseDlg::CreateControls()
{
    AddRow({Label(C::SeparatorLabel, QStringLiteral("Separator:")), Edit(C::Separator)});
}
