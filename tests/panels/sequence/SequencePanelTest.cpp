// The nine sequence panels: the values they keep in a settings node, the first-time defaults of
// "Produce sequence number list", the "Order:" list, the letters-only start box and the fields
// "Insert sequence number" needs.

#include "actions/framework/ActionTable.h"
#include "panels/framework/Catalogue.h"
#include "panels/framework/PanelOwner.h"
#include "panels/framework/RenameDlg.h"
#include "engine/Execute.h"
#include "settings/Registry.h"
#include "support/ActionRunner.h"
#include "support/NodeValues.h"
#include "support/QtPrinters.h"
#include "support/SettingsNodes.h"
#include "support/TemporaryConfigHome.h"
#include "support/TempTree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

// Covers the nine sequence panels. Loading a fresh node writes each panel's defaults under its
// prefix, and "Produce sequence number list" writes first-time defaults once, marked by
// DefaultsLoaded, which show through a full run. Tests find controls by id after EnsureCreated and
// fill them with MembersToControls. After ControlsToMembers and CreateExecute, they read the
// values back from the node. The letters-only start box is checked for its filtering and for the
// change notices it sends a PanelOwner, timed by a clock the test sets.
constexpr int OrderCombo = 1301;
constexpr int SortFoldersCheck = 1302;
constexpr int StartEdit = 1304;

CRenameDlg* Panel(Catalogue& catalogue, const char* action)
{
    // EXPECT_NE rather than ASSERT_NE, because gtest's fatal assertions only work in functions
    // returning void; on failure the caller gets null.
    CRenameDlg* panel = catalogue.FindActionByName(QString::fromUtf8(action));
    EXPECT_NE(panel, nullptr) << action;
    return panel;
}

TEST(SequencePanels, LoadOnAnEmptyNodeWritesEveryValueWithItsDefault)
{
    struct Row {
        const char* action;
        QStringList values;
    } const rows[] = {
        {"Add sequence number at beginning",
         {"AddNumberAtBegin_digits=\"3\"", "AddNumberAtBegin_sort=0",
          "AddNumberAtBegin_sortFolders=0", "AddNumberAtBegin_start=\"0\"", "AddNumberAtBegin_step=\"1\""}},
        {"Change existing sequence numbers",
         {"Renumber_digits=\"3\"", "Renumber_sort=0", "Renumber_sortFolders=0",
          "Renumber_start=\"0\"", "Renumber_step=\"1\""}},
        {"Add/ subtract from existing sequence numbers",
         {"ReformatNumber_add=0", "ReformatNumber_digits=\"3\"", "ReformatNumber_number=\"0\"",
          "ReformatNumber_sort=0", "ReformatNumber_sortFolders=0"}},
        {"Insert sequence number",
         {"AddNumberAnywhere_addAnywhereSelection=1024", "AddNumberAnywhere_digits=\"3\"",
          "AddNumberAnywhere_sort=0", "AddNumberAnywhere_sortFolders=0",
          "AddNumberAnywhere_start=\"0\"", "AddNumberAnywhere_step=\"1\"", "AddNumberAnywhere_toOccurence=\"\"",
          "AddNumberAnywhere_toOccurenceType=0", "AddNumberAnywhere_toOrderOccurenceType=0",
          "AddNumberAnywhere_toOrderType=0", "AddNumberAnywhere_toPosition=\"0\""}},
        // The first-time defaults, then the usual ones.
        {"Produce sequence number list",
         {"ProduceNumberedList_DefaultsLoaded=1", "ProduceNumberedList_digits=\"3\"",
          "ProduceNumberedList_lastSelection=\"Produce sequence number list\"",
          "ProduceNumberedList_postfixNum=\"\"", "ProduceNumberedList_prefixNum=\"Image_\"",
          "ProduceNumberedList_sort=0", "ProduceNumberedList_sortFolders=0",
          "ProduceNumberedList_start=\"1\"", "ProduceNumberedList_step=\"1\""}},
        // Two of the letter panels leave "sort" unwritten.
        {"Add alphabetical sequence at beginning",
         {"AddAlphaAtBegin_Convert to uppercase=0", "AddAlphaAtBegin_digits=\"3\"", 
          "AddAlphaAtBegin_sortFolders=0", "AddAlphaAtBegin_start=\"a\"", "AddAlphaAtBegin_step=\"1\""}},
        {"Add alphabetical sequence to end",
         {"AddAlphaAtEnd_Convert to uppercase=0", "AddAlphaAtEnd_digits=\"3\"", 
          "AddAlphaAtEnd_sort=0", "AddAlphaAtEnd_sortFolders=0", "AddAlphaAtEnd_start=\"a\"",
          "AddAlphaAtEnd_step=\"1\""}},
        {"Produce alphabetical sequence list",
         {"ProduceAlphabeticalList_Convert to uppercase=0", "ProduceAlphabeticalList_digits=\"3\"",
          "ProduceAlphabeticalList_postfixAlpha=\"\"", "ProduceAlphabeticalList_prefixAlpha=\"\"",
          "ProduceAlphabeticalList_sortFolders=0",
          "ProduceAlphabeticalList_start=\"a\"", "ProduceAlphabeticalList_step=\"1\""}},
    };
    SettingsNodes nodes;
    Catalogue catalogue;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        // A new node for each row, so no panel sees values another panel wrote.
        auto node = nodes.NewNode();
        Panel(catalogue, row.action)->Load(*node);
        // Entries come back as name=value, with string values in quotes, as the rows show.
        QStringList values = NodeValues(*node);
        values.sort(); // the rows list them by name
        // For "Produce sequence number list", prefix "Image_" and start "1" replace the usual "0"
        // start, alongside DefaultsLoaded and lastSelection.
        EXPECT_EQ(values, row.values);
    }
}

// Each panel shows the rows of its own parameters, top to bottom, and the order rows last.
TEST(SequencePanels, EachPanelShowsItsRowsInOrder)
{
    // Ids of every row control any of these panels can show.
    enum : int { Prefix = 1310, Start = 1303, Step = 1305, Padding = 1307, Calculations = 1314, Suffix = 1312,
                 Uppercase = 1318, At = 1135, Order = 1300, SortFolders = 1302 };
    struct Row {
        const char* action;
        QList<int> rows;
        const char* paddingUnit;
    } const rows[] = {
        {"Produce sequence number list", {Prefix, Start, Step, Padding, Suffix, Order, SortFolders}, "digits minimum"},
        {"Add sequence number at beginning", {Start, Step, Padding, Order, SortFolders}, "digits minimum"},
        {"Add sequence number to end", {Start, Step, Padding, Order, SortFolders}, "digits minimum"},
        {"Change existing sequence numbers", {Start, Step, Padding, Order, SortFolders}, "digits minimum"},
        {"Add/ subtract from existing sequence numbers", {Calculations, Padding, Order, SortFolders}, "digits minimum"},
        {"Insert sequence number", {Start, Step, Padding, At, Order, SortFolders}, "digits minimum"},
        {"Produce alphabetical sequence list", {Prefix, Start, Step, Padding, Suffix, Uppercase, Order, SortFolders},
         "letters minimum"},
        {"Add alphabetical sequence at beginning", {Start, Step, Padding, Uppercase, Order, SortFolders},
         "letters minimum"},
        {"Add alphabetical sequence to end", {Start, Step, Padding, Uppercase, Order, SortFolders}, "letters minimum"},
    };
    Catalogue catalogue;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        CRenameDlg* panel = Panel(catalogue, row.action);
        QWidget* widget = panel->EnsureCreated(nullptr);
        widget->resize(500, 600); // room for every row at its full height
        // The widget is shown and exposed so the layout has placed the rows and mapTo reports
        // their real positions.
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
        QList<int> shown;
        // Only controls the panel has are collected, so a row the panel lacks is simply absent
        // from the list.
        for (int id : {Prefix, Start, Step, Padding, Calculations, Suffix, Uppercase, At, Order, SortFolders})
            if (panel->Control(id))
                shown << id;
        // Sorting by each control's top edge in the panel's coordinates gives the on-screen order,
        // which is compared with the row's list.
        std::sort(shown.begin(), shown.end(), [&](int a, int b) {
            return panel->Control(a)->mapTo(widget, QPoint()).y() < panel->Control(b)->mapTo(widget, QPoint()).y();
        });
        EXPECT_EQ(shown, row.rows);
        // The unit label reads "digits minimum" for the number panels and "letters minimum" for
        // the alphabetical ones.
        auto* unit = qobject_cast<QLabel*>(panel->Control(1309));
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->text(), QString::fromUtf8(row.paddingUnit));
        // Hidden again before the next panel is shown.
        widget->hide();
    }
}

TEST(SequencePanels, OrderListShowsTheStoredOrMissingOrder)
{
    struct Row {
        const char* action;
        int stored; // -2: nothing stored
        const char* shown;
    } const rows[] = {
        {"Add sequence number at beginning", -2, "By name and sequence number (from A to Z)"},
        {"Add sequence number at beginning", 4, "By Modification Date (from older to newer)"},
        {"Add sequence number at beginning", 11, "By Folder Order"},
        // A "sort" that still reads as missing.
        {"Add sequence number to end", -1, "By name and sequence number (from Z to A)"},
        {"Add alphabetical sequence at beginning", -2, "By name and sequence number (from A to Z)"},
        {"Add alphabetical sequence to end", -1, "By name and sequence number (from A to Z)"},
        {"Produce alphabetical sequence list", -2, "By name and sequence number (from Z to A)"},
        {"Produce alphabetical sequence list", 10, "By Random Order"},
    };
    SettingsNodes nodes;
    Catalogue catalogue;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.action << " " << row.stored);
        CRenameDlg* panel = Panel(catalogue, row.action);
        auto node = nodes.NewNode();
        // With -2 nothing is written; -1 is written yet shown as if missing. Which direction
        // counts as missing depends on the panel, as the rows list.
        if (row.stored != -2)
            node->WriteInt(SettingsNodes::Prefix(QString::fromUtf8(row.action)) + QStringLiteral("sort"), row.stored);
        panel->EnsureCreated(nullptr);
        panel->Load(*node);
        panel->MembersToControls();
        auto* combo = qobject_cast<QComboBox*>(panel->Control(OrderCombo));
        ASSERT_NE(combo, nullptr);
        // Every panel's order list has twelve entries; a stored 4 shows "By Modification Date
        // (from older to newer)" and 11 shows "By Folder Order".
        EXPECT_EQ(combo->count(), 12);
        EXPECT_EQ(combo->currentText(), QString::fromUtf8(row.shown));
    }
}

TEST(SequencePanels, OrderControlsWriteTheirValues)
{
    SettingsNodes nodes;
    Catalogue catalogue;
    CRenameDlg* panel = Panel(catalogue, "Change existing sequence numbers");
    auto node = nodes.NewNode();
    panel->EnsureCreated(nullptr);
    panel->Load(*node);
    panel->MembersToControls();
    auto* combo = qobject_cast<QComboBox*>(panel->Control(OrderCombo));
    auto* check = qobject_cast<QCheckBox*>(panel->Control(SortFoldersCheck));
    ASSERT_TRUE(combo && check);
    EXPECT_EQ(check->text(), QStringLiteral("Sort each subfolder separately"));
    EXPECT_FALSE(check->isChecked());
    // Index 7 is stored as sort 7.
    combo->setCurrentIndex(7);
    check->setChecked(true);
    panel->ControlsToMembers();
    // CreateExecute writes the members to the node, which the reads below check.
    panel->CreateExecute(1, 1, 0, 0);
    EXPECT_EQ(node->ReadInt(QStringLiteral("Renumber_sort")), 7);
    EXPECT_EQ(node->ReadInt(QStringLiteral("Renumber_sortFolders")), 1);
    EXPECT_EQ(node->ReadString(QStringLiteral("lastSelection")), QStringLiteral("Change existing sequence numbers"));
}

TEST(SequencePanels, FreshInstallationProposesImageNumbers)
{
    TemporaryConfigHome home;
    Registry root(QStringLiteral("A Nomora"));
    Catalogue catalogue;
    // As at start-up: every panel loads the root.
    for (const auto& panel : catalogue.Panels())
        panel->Load(root);
    // With the first-time defaults loaded, the default action is "Produce sequence number list".
    EXPECT_EQ(ActionTable::DefaultActionName(), QStringLiteral("Produce sequence number list"));

    TempTree tree;
    tree.AddFile(QStringLiteral("holiday.jpg"), "1");
    tree.AddFile(QStringLiteral("beach.jpg"), "2");
    ActionRunner runner;
    // beach.jpg, holding "2", becomes Image_001.jpg ahead of holiday.jpg, so the names' order
    // decides the numbers.
    EXPECT_EQ(runner.Run(QStringLiteral("Produce sequence number list"), root, tree.Root()),
              (QStringList{"Image_001.jpg", "Image_002.jpg"}));
    EXPECT_EQ(tree.Read(QStringLiteral("Image_001.jpg")), QByteArray("2"));
}

TEST(SequencePanels, FirstTimeDefaultsAreWrittenOnce)
{
    SettingsNodes nodes;
    auto node = nodes.NewNode();
    Catalogue catalogue;
    CRenameDlg* panel = Panel(catalogue, "Produce sequence number list");
    // The first Load writes the first-time defaults and marks them as loaded.
    panel->Load(*node);
    node->WriteString(QStringLiteral("ProduceNumberedList_prefixNum"), QStringLiteral("Scan "));
    node->WriteString(QStringLiteral("ProduceNumberedList_start"), QStringLiteral("40"));
    // The second Load sees the mark and keeps the stored prefix and start instead of writing
    // "Image_" and "1" again.
    panel->Load(*node);
    TempTree tree;
    tree.AddFile(QStringLiteral("x.png"));
    ActionRunner runner;
    // Start 40 padded to the default three digits gives "040" after the prefix "Scan ".
    EXPECT_EQ(runner.Run(QStringLiteral("Produce sequence number list"), *node, tree.Root()),
              QStringList{"Scan 040.png"});
}

// The panel's "Start with:" box, emptied, with the panel loaded from node.
QLineEdit* EmptyStartBox(CRenameDlg& panel, Registry& node)
{
    panel.EnsureCreated(nullptr);
    panel.Load(node);
    panel.MembersToControls();
    auto* edit = qobject_cast<QLineEdit*>(panel.Control(StartEdit));
    // Clearing removes the default start "a" that the load put in the box; null when the panel has
    // no start box.
    if (edit)
        edit->clear();
    return edit;
}

TEST(SequencePanels, LetterStartKeepsOnlyLowerCaseLetters)
{
    for (const char* action : {"Add alphabetical sequence at beginning", "Produce alphabetical sequence list"}) {
        SCOPED_TRACE(action);
        SettingsNodes nodes;
        auto node = nodes.NewNode();
        Catalogue catalogue;
        CRenameDlg* panel = Panel(catalogue, action);
        QLineEdit* edit = EmptyStartBox(*panel, *node);
        ASSERT_NE(edit, nullptr);
        // "B" is upper case and "1" a digit, so the box refuses both and keeps "cd".
        QTest::keyClicks(edit, QStringLiteral("cB1d"));
        EXPECT_EQ(edit->text(), QStringLiteral("cd"));
        panel->ControlsToMembers();
        panel->CreateExecute(1, 1, 0, 0);
        // The filtered text is what the node holds after the build.
        EXPECT_EQ(node->ReadString(SettingsNodes::Prefix(QString::fromUtf8(action)) + QStringLiteral("start")),
                  QStringLiteral("cd"));
    }
}

class RecordingOwner : public PanelOwner {
public:
    // Counts every change notice the panel sends its owner.
    void OnPanelChanged(CRenameDlg*) override { ++changes; }
    int changes = 0;
};

TEST(SequencePanels, LetterStartNotifiesOncePerAcceptedKeystroke)
{
    // A refused keystroke was reported as a change too: the framework's own edit connection
    // fired after the filter had beeped and put the clean text back.
    quint64 now = 100000;
    // The panel reads time from this clock, so the test decides how far apart the keystrokes are.
    CRenameDlg::SetClock([&now] { return now; });
    SettingsNodes nodes;
    auto node = nodes.NewNode();
    Catalogue catalogue;
    CRenameDlg* panel = Panel(catalogue, "Add alphabetical sequence to end");
    RecordingOwner owner;
    // The panel's change notices go to this owner; the owner and the static clock are reset at the
    // end so no later test inherits them.
    panel->owner = &owner;
    QLineEdit* edit = EmptyStartBox(*panel, *node);
    ASSERT_NE(edit, nullptr);
    struct Key {
        char key;
        int changes; // notifications heard after this keystroke
    } const keys[] = {{'c', 1}, {'B', 0}, {'1', 0}, {'d', 1}};
    for (const Key& key : keys) {
        SCOPED_TRACE(key.key);
        now += 50; // beyond the suppression of quick successive changes
        owner.changes = 0;
        QTest::keyClick(edit, key.key);
        // Notices delivered through the event loop are counted only after pending events run.
        QCoreApplication::processEvents();
        EXPECT_EQ(owner.changes, key.changes);
    }
    EXPECT_EQ(edit->text(), QStringLiteral("cd"));
    panel->owner = nullptr;
    CRenameDlg::SetClock(nullptr);
}

TEST(SequencePanels, InsertNumberNeedsItsFields)
{
    struct Row {
        std::vector<Stored> values;
        bool built;
    } const rows[] = {
        {{}, true},
        {{{"toPosition", ""}}, false},
        {{{"start", ""}}, false},
        {{{"step", ""}}, false},
        {{{"digits", ""}}, false},
        // Occurrence mode needs the occurrence text, not the position.
        {{{"addAnywhereSelection", 1027}}, false},
        {{{"addAnywhereSelection", 1027}, {"toOccurence", "b"}, {"toPosition", ""}}, true},
    };
    SettingsNodes nodes;
    Catalogue catalogue;
    CRenameDlg* panel = Panel(catalogue, "Insert sequence number");
    for (const Row& row : rows) {
        // The first stored value names the row in the trace; the default row has none.
        SCOPED_TRACE(row.values.empty() ? "defaults" : row.values.front().name);
        auto node = nodes.NewNode();
        // Each row's values go under the "AddNumberAnywhere_" prefix, and Load fills the rest with
        // defaults.
        SettingsNodes::Write(*node, QStringLiteral("AddNumberAnywhere_"), row.values);
        panel->Load(*node);
        // A null action means the panel refused to build; an empty position, start, step or
        // padding each stops it.
        EXPECT_EQ(panel->CreateExecute(1, 1, 0, 0) != nullptr, row.built);
        // The settings are written either way.
        EXPECT_EQ(node->ReadString(QStringLiteral("lastSelection")), QStringLiteral("Insert sequence number"));
    }
}

TEST(SequencePanels, InsertNumberRadioButtonsEnableTheirFields)
{
    SettingsNodes nodes;
    auto node = nodes.NewNode();
    Catalogue catalogue;
    CRenameDlg* panel = Panel(catalogue, "Insert sequence number");
    panel->EnsureCreated(nullptr);
    panel->Load(*node);
    panel->MembersToControls();
    // With the default selection 1024, control 1026 is enabled and 1042 disabled.
    EXPECT_TRUE(panel->Control(1026)->isEnabled());
    EXPECT_FALSE(panel->Control(1042)->isEnabled());
    auto* occurrence = qobject_cast<QRadioButton*>(panel->Control(1027));
    ASSERT_NE(occurrence, nullptr);
    // Clicking 1027 unchecks 1024 and swaps which fields are enabled.
    occurrence->click();
    EXPECT_FALSE(qobject_cast<QRadioButton*>(panel->Control(1024))->isChecked());
    for (int id : {1028, 1029, 1042})
        EXPECT_TRUE(panel->Control(id)->isEnabled()) << id;
    for (int id : {1025, 1026})
        EXPECT_FALSE(panel->Control(id)->isEnabled()) << id;
    // Building stores the clicked button's id as the selection.
    panel->CreateExecute(1, 1, 0, 0);
    EXPECT_EQ(node->ReadInt(QStringLiteral("AddNumberAnywhere_addAnywhereSelection")), 1027);
}

} // namespace
