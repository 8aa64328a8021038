/*
 * Binds the same three stored values as the dialog panel to the Control enum ids, and BuildExecute
 * passes pattern, substitution and ignoreCase to CReplaceRegularExpressionExecute. PatternError
 * has no binding here.
 */
#include "actions/text/RegularExpressionSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/ReplaceRegularExpressionExecute.h"
#include "settings/StringTable.h"

CRegularExpressionSettings::CRegularExpressionSettings() : CActionSettings(ActionId::RegularExpression)
{
    PrefixedLastSelection();
    Int(StringId::IgnoreCase, ignoreCase, 0).Control(IgnoreCase);
    String(StringId::Pattern, pattern).Control(Pattern);
    String(StringId::Substitution, substitution).Control(Substitution);
}

std::unique_ptr<CExecute> CRegularExpressionSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CReplaceRegularExpressionExecute>(options, pattern, substitution, ignoreCase);
}
