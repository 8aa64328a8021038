/*
 * Widget-free settings of the letter counter placed before the part. They declare the same values
 * as the panel and build the same algorithm object for runs without a window.
 */
#include "actions/sequence/AddAlphaAtBeginningSettings.h"

#include "actions/framework/ActionTable.h"
#include "settings/StringTable.h"
#include "actions/sequence/AddAlphaAtBeginningExecute.h"

// A missing "sort" is not written and reads as order 0.
CAddAlphaAtBeginningSettings::CAddAlphaAtBeginningSettings() : CSequenceSettings(ActionId::AddAlphaAtBegin, Counting::Letters, 0)
{
    DeclareCounter(QStringLiteral("a"));
    // The flag is stored as an int under the ConvertToUppercase key word, with default 0.
    Int(StringId::ConvertToUppercase, uppercase, 0).Control(Uppercase);
    DeclareOrder(0, false);
}

std::unique_ptr<CExecute> CAddAlphaAtBeginningSettings::BuildExecute(const ExecuteOptions& options)
{
    // Any nonzero stored flag, e.g. 2, becomes 1 and selects capitals. Only 0 keeps lowercase
    // letters.
    return std::make_unique<CAddAlphaAtBeginningExecute>(options, SortOrder(), SortWithinFolders(), StartText(),
                                                         step, digits, uppercase != 0 ? 1 : 0);
}
