/*
 * Holds the settings of the add-or-subtract action. BuildExecute turns the stored calculation
 * index into the add flag that CReformatNumberExecute takes.
 */
#include "actions/sequence/ReformatNumberSettings.h"

#include "actions/framework/ActionTable.h"
#include "settings/StringTable.h"
#include "actions/sequence/ReformatNumberExecute.h"

CReformatNumberSettings::CReformatNumberSettings() : CSequenceSettings(ActionId::ReformatNumber, Counting::Digits, 1)
{
    DeclarePadding();
    String(StringId::Number, amount, QStringLiteral("0")).Control(Amount);
    Int(StringId::Add, calculation, 0).Control(Calculations);
    DeclareOrder(0);
}

std::unique_ptr<CExecute> CReformatNumberSettings::BuildExecute(const ExecuteOptions& options)
{
    // Index 0 ("Add") gives add 1. Any other stored value, such as 1, gives 0, which subtracts.
    const int add = calculation == 0 ? 1 : 0;
    return std::make_unique<CReformatNumberExecute>(options, SortOrder(), SortWithinFolders(), digits, add, amount);
}
