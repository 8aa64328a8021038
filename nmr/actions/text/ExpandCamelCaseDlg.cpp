/*
 * Stores the separator under its own literal key rather than a StringId, binds it to edit 1095,
 * and passes it to CExpandCamelCaseExecute when the rename is built.
 */
#include "actions/text/ExpandCamelCaseDlg.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/ExpandCamelCaseExecute.h"

CExpandCamelCaseDlg::CExpandCamelCaseDlg() : CRenameDlg(ActionId::ExpandCamelCase)
{
    String(Literal(QStringLiteral("ExpandCamelCase_Separator")), separator).Control(1095);
}

void CExpandCamelCaseDlg::CreateControls()
{
    AddRow({Label(1141, QStringLiteral("Separator:")), Edit(1095)});
}

std::unique_ptr<CExecute> CExpandCamelCaseDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CExpandCamelCaseExecute>(options, separator);
}
