/*
 * Settings form of the numbered list action under ActionId::ProduceNumberedList, with the same
 * counter, prefix and suffix bindings and first-time defaults as the panel class.
 */
#include "actions/sequence/ProduceNumberedListSettings.h"

#include "actions/framework/ActionTable.h"
#include "settings/StringTable.h"
#include "actions/sequence/ProduceNumberedListExecute.h"
#include "settings/Registry.h"

CProduceNumberedListSettings::CProduceNumberedListSettings() : CSequenceSettings(ActionId::ProduceNumberedList, Counting::Digits, 1)
{
    DeclareCounter(QStringLiteral("1"));
    String(StringId::PrefixNum, prefix).Control(Prefix);
    String(StringId::PostfixNum, suffix).Control(Suffix);
    DeclareOrder(0);
}

void CProduceNumberedListSettings::Load(Registry& node)
{
    // Missing reads as -1. Step is written first: a droplet reader takes "ProduceNumberedList_step"
    // as the sign that the values after it carry current names.
    const QString loaded = ValueNameOf(StringId::DefaultsLoaded);
    // Only a node without the flag is seeded; writing the flag afterwards keeps later loads from
    // replacing saved values.
    if (node.ReadInt(loaded) == -1) {
        node.WriteString(ValueNameOf(StringId::Step), QStringLiteral("1"));
        node.WriteString(ValueNameOf(StringId::Start), QStringLiteral("1"));
        node.WriteString(ValueNameOf(StringId::Digits), QStringLiteral("3"));
        node.WriteString(ValueNameOf(StringId::PrefixNum), QStringLiteral("Image_"));
        node.WriteString(ValueNameOf(StringId::PostfixNum), QString());
        node.WriteString(ValueNameOf(StringId::LastSelection), actionName);
        node.WriteInt(loaded, 1);
    }
    // Seeding before the base Load makes a fresh node read its defaults as if the user had stored
    // them.
    CSequenceSettings::Load(node);
}

std::unique_ptr<CExecute> CProduceNumberedListSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CProduceNumberedListExecute>(options, SortOrder(), SortWithinFolders(), StartText(),
                                                         step, digits, prefix, suffix);
}
