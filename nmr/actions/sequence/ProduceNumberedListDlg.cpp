/*
 * Panel form of the numbered list action, with counter (start "1"), prefix and suffix bound to
 * controls. Load seeds first-time defaults into the node before the base reads it, and
 * BuildExecute passes the values to CProduceNumberedListExecute.
 */
#include "actions/sequence/ProduceNumberedListDlg.h"

#include "settings/StringTable.h"
#include "actions/sequence/ProduceNumberedListExecute.h"
#include "settings/Registry.h"

CProduceNumberedListDlg::CProduceNumberedListDlg() : CSequenceDlg(21, Counting::Digits, 1)
{
    DeclareCounter(QStringLiteral("1"));
    String(StringId::PrefixNum, prefix).Control(SequenceControl::Prefix);
    String(StringId::PostfixNum, suffix).Control(SequenceControl::Suffix);
    DeclareOrder(0);
}

void CProduceNumberedListDlg::Load(Registry& node)
{
    // Missing reads as -1. Step is written first: a droplet reader takes "ProduceNumberedList_step"
    // as the sign that the values after it carry current names.
    const QString loaded = ValueNameOf(StringId::DefaultsLoaded);
    // The flag is written only after the defaults, so a node is seeded once and values the user
    // saves later are not overwritten.
    if (node.ReadInt(loaded) == -1) {
        node.WriteString(ValueNameOf(StringId::Step), QStringLiteral("1"));
        node.WriteString(ValueNameOf(StringId::Start), QStringLiteral("1"));
        node.WriteString(ValueNameOf(StringId::Digits), QStringLiteral("3"));
        node.WriteString(ValueNameOf(StringId::PrefixNum), QStringLiteral("Image_"));
        node.WriteString(ValueNameOf(StringId::PostfixNum), QString());
        node.WriteString(ValueNameOf(StringId::LastSelection), actionName);
        node.WriteInt(loaded, 1);
    }
    // The base Load runs after seeding, so a fresh node reads step 1, start 1, padding 3 and
    // prefix "Image_", giving Image_001.
    CSequenceDlg::Load(node);
}

void CProduceNumberedListDlg::CreateSequenceControls()
{
    AddRow({Label(SequenceControl::PrefixLabel, QStringLiteral("Prefix:")), Edit(SequenceControl::Prefix)});
    AddCounterRows();
    AddRow({Label(SequenceControl::SuffixLabel, QStringLiteral("Suffix:")), Edit(SequenceControl::Suffix)});
}

std::unique_ptr<CExecute> CProduceNumberedListDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CProduceNumberedListExecute>(options, SortOrder(), SortWithinFolders(), StartText(),
                                                         step, digits, prefix, suffix);
}
