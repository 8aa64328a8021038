/*
 * Settings form of the alphabetical list action, registered under
 * ActionId::ProduceAlphabeticalList, with the same values and defaults as the panel class but no
 * layout, building the same execute.
 */
#include "actions/sequence/ProduceAlphabeticalListSettings.h"

#include "actions/framework/ActionTable.h"
#include "settings/StringTable.h"
#include "actions/sequence/ProduceAlphabeticalListExecute.h"
#include "engine/SortOrders.h"

// A missing "sort" is not written and reads as "By name and sequence number (from Z to A)".
CProduceAlphabeticalListSettings::CProduceAlphabeticalListSettings()
    : CSequenceSettings(ActionId::ProduceAlphabeticalList, Counting::Letters, SortNameNumberDesc)
{
    DeclareCounter(QStringLiteral("a"));
    Int(StringId::ConvertToUppercase, uppercase, 0).Control(Uppercase);
    String(StringId::PrefixAlpha, prefix).Control(Prefix);
    String(StringId::PostfixAlpha, suffix).Control(Suffix);
    DeclareOrder(SortNameNumberDesc, false);
}

std::unique_ptr<CExecute> CProduceAlphabeticalListSettings::BuildExecute(const ExecuteOptions& options)
{
    // Any nonzero stored uppercase value turns upper case on; a stored 2 passes 1.
    return std::make_unique<CProduceAlphabeticalListExecute>(options, SortOrder(), SortWithinFolders(), StartText(),
                                                             step, digits, prefix, suffix, uppercase != 0 ? 1 : 0);
}
