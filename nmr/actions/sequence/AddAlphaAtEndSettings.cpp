/*
 * Widget-free settings of the letter counter after the part. They declare the panel's values and
 * build the end-placing algorithm object.
 */
#include "actions/sequence/AddAlphaAtEndSettings.h"

#include "actions/framework/ActionTable.h"
#include "settings/StringTable.h"
#include "actions/sequence/AddAlphaAtEndExecute.h"

CAddAlphaAtEndSettings::CAddAlphaAtEndSettings() : CSequenceSettings(ActionId::AddAlphaAtEnd, Counting::Letters, 0)
{
    DeclareCounter(QStringLiteral("a"));
    Int(StringId::ConvertToUppercase, uppercase, 0).Control(Uppercase);
    DeclareOrder(0);
}

std::unique_ptr<CExecute> CAddAlphaAtEndSettings::BuildExecute(const ExecuteOptions& options)
{
    // Any nonzero stored flag, e.g. 2, is passed as 1 and selects capitals.
    return std::make_unique<CAddAlphaAtEndExecute>(options, SortOrder(), SortWithinFolders(), StartText(), step,
                                                   digits, uppercase != 0 ? 1 : 0);
}
