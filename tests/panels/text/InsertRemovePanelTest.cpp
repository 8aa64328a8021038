// The panels of the add, insert and remove actions: values on Load, what CreateExecute stores and
// when it builds nothing, the controls with their texts, and the enabling the radio buttons drive.

#include "drawing/Mnemonics.h"
#include "panels/framework/Catalogue.h"
#include "panels/framework/RenameDlg.h"
#include "panels/text/AddAnywhereDlg.h"
#include "panels/text/RemoveAnywhereDlg.h"
#include "engine/Execute.h"
#include "settings/Registry.h"
#include "support/ComboItems.h"
#include "support/NodeValues.h"
#include "support/QtPrinters.h"
#include "support/SettingsNodes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The fixture only supplies settings nodes and static helpers that reach controls by their numeric
// ids; each test gets its panels from a Catalogue or builds them directly.
class InsertRemovePanels : public ::testing::Test {
protected:
    SettingsNodes nodes;

    static QString TextOf(QWidget* control)
    {
        if (auto* label = qobject_cast<QLabel*>(control))
            return Drawing::WithoutMnemonic(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            return Drawing::WithoutMnemonic(button->text());
        if (auto* combo = qobject_cast<QComboBox*>(control))
            return ComboItems(*combo).join(QLatin1Char('|'));
        return QStringLiteral("<edit>");
    }

    // Null when the control under that id is not a radio button.
    static QRadioButton* RadioOf(CRenameDlg& panel, int id) { return qobject_cast<QRadioButton*>(panel.Control(id)); }

    // A click on the button's indicator: a radio button answers only where its mark and text are.
    static void Click(CRenameDlg& panel, int id)
    {
        QRadioButton* radio = RadioOf(panel, id);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->height() / 2, radio->height() / 2));
    }

    // Ids of the given controls that are enabled.
    static std::vector<int> Enabled(CRenameDlg& panel, std::initializer_list<int> ids)
    {
        // The result keeps the order of ids and skips ids with no control, so expected vectors
        // must list ids in that same order.
        std::vector<int> enabled;
        for (int id : ids)
            if (QWidget* control = panel.Control(id); control && control->isEnabled())
                enabled.push_back(id);
        return enabled;
    }
};

TEST_F(InsertRemovePanels, LoadOnAnEmptyNodeWritesEveryValueWithItsDefault)
{
    // Each row lists every key an empty node holds after Load, as NodeValues prints them: numbers
    // bare, text quoted. Remove vowels writes nothing.
    const struct {
        const char* action;
        QStringList values;
    } rows[] = {
        {"Add text to beginning", {"AddAtBegin_add=\"\""}},
        {"Add text to end", {"AddAtEnd_add=\"\""}},
        {"Insert text",
         {"AddAnywhere_toOccurenceType=0", "AddAnywhere_toOccurence=\"\"", "AddAnywhere_toOrderType=0",
          "AddAnywhere_toOrderOccurenceType=0", "AddAnywhere_toPosition=\"0\"", "AddAnywhere_add=\"\"",
          "AddAnywhere_addAnywhereSelection=1024"}},
        {"Remove text",
         {"RemoveAnywhere_occurenceTypeRemove=0", "RemoveAnywhere_occurence=\"\"", "RemoveAnywhere_orderType=0",
          "RemoveAnywhere_position=\"0\"", "RemoveAnywhere_toOccurenceType=0", "RemoveAnywhere_toOccurence=\"\"",
          "RemoveAnywhere_toOrderType=0", "RemoveAnywhere_toOrderOccurenceType=0", "RemoveAnywhere_toPosition=\"0\"",
          "RemoveAnywhere_toRemoveType=0", "RemoveAnywhere_toRemove=\"1\"",
          "RemoveAnywhere_removeAnywhereSelection=1019", "RemoveAnywhere_toRemoveAnywhereSelection=1024"}},
        {"Remove text from beginning", {"RemoveAtBegin_remove=\"1\""}},
        {"Remove text from end", {"RemoveAtEnd_remove=\"1\""}},
        {"Remove specific characters",
         {"RemoveCharacters_IgnoreCase1=0", "RemoveCharacters_Remove1=\"\"", "RemoveCharacters_IgnoreCase2=0",
          "RemoveCharacters_Remove2=\"\"", "RemoveCharacters_IgnoreCase3=0", "RemoveCharacters_Remove3=\"\"",
          "RemoveCharacters_IgnoreCase4=0", "RemoveCharacters_Remove4=\"\""}},
        {"Remove vowels", {}},
    };
    Catalogue catalogue;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        // One catalogue serves all rows, and each panel is loaded from its own fresh node.
        CRenameDlg* panel = catalogue.FindActionByName(QString::fromUtf8(row.action));
        ASSERT_NE(panel, nullptr);
        auto node = nodes.NewNode();
        panel->Load(*node);
        // The comparison is exact, so an extra, missing or reordered key fails.
        EXPECT_EQ(NodeValues(*node), row.values);
        // A panel loaded from an empty node defaults to rename kind 1.
        EXPECT_EQ(panel->Values().renameKind, 1);
    }
}

TEST_F(InsertRemovePanels, CreateExecuteStoresTheParametersAndNamesTheAction)
{
    const struct {
        const char* action;
        // True where the action also stores lastSelection under its key prefix; for Remove vowels
        // the prefixed key stays empty.
        bool prefixedLastSelection;
    } rows[] = {
        {"Add text to beginning", true},     {"Add text to end", true},
        {"Insert text", true},               {"Remove text", true},
        {"Remove text from beginning", true}, {"Remove text from end", true},
        {"Remove specific characters", true}, {"Remove vowels", false},
    };
    Catalogue catalogue;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        const QString action = QString::fromUtf8(row.action);
        CRenameDlg* panel = catalogue.FindActionByName(action);
        ASSERT_NE(panel, nullptr);
        auto node = nodes.NewNode();
        panel->Load(*node);
        // Setting rename kind 3 by hand shows that CreateExecute stores the panel's current values
        // and not the loaded default 1.
        panel->Values().renameKind = 3;
        // With default values, every listed action builds an algorithm.
        EXPECT_NE(panel->CreateExecute(1, 1, 0, 0), nullptr);
        EXPECT_EQ(node->ReadInt(panel->Values().keyPrefix + QStringLiteral("renameKind")), 3);
        EXPECT_EQ(node->ReadString(QStringLiteral("lastSelection")), action);
        EXPECT_EQ(node->ReadString(panel->Values().keyPrefix + QStringLiteral("lastSelection")),
                  row.prefixedLastSelection ? action : QString());
    }
}

TEST_F(InsertRemovePanels, InsertTextWithAnEmptyChosenFieldStoresButBuildsNothing)
{
    CAddAnywhereSettings values;
    auto node = nodes.NewNode();
    // Load fills the defaults. With insertSelection at its default of 1024, the position text is
    // the field that must not be empty.
    values.Load(*node);
    values.insertText = QStringLiteral("X");
    values.positionText.clear();
    // An empty chosen field builds nothing, yet the values are still stored: an empty toPosition,
    // the text "X" and the action name.
    EXPECT_EQ(values.CreateExecute(1, 1, 0, 0), nullptr);
    EXPECT_EQ(node->ReadString(QStringLiteral("AddAnywhere_toPosition")), QString());
    EXPECT_EQ(node->ReadString(QStringLiteral("AddAnywhere_add")), QStringLiteral("X"));
    EXPECT_EQ(node->ReadString(QStringLiteral("lastSelection")), QStringLiteral("Insert text"));

    // With selection 1027 the occurrence text becomes the chosen field. "a" builds an algorithm,
    // an empty text builds nothing, and the selection is stored either way.
    values.insertSelection = 1027;
    values.occurrenceText = QStringLiteral("a");
    EXPECT_NE(values.CreateExecute(1, 1, 0, 0), nullptr);
    values.occurrenceText.clear();
    EXPECT_EQ(values.CreateExecute(1, 1, 0, 0), nullptr);
    EXPECT_EQ(node->ReadInt(QStringLiteral("AddAnywhere_addAnywhereSelection")), 1027);
}

TEST_F(InsertRemovePanels, RemoveTextWithoutAStartStoresNothing)
{
    CRemoveAnywhereSettings values;
    auto node = nodes.NewNode();
    values.Load(*node);
    const QStringList loaded = NodeValues(*node);
    // renameKind 0 differs from the loaded default, so an unchanged node shows that nothing at all
    // was written.
    values.renameKind = 0;
    // The default start choice 1019 reads fromPositionText. With it empty, CreateExecute returns
    // null and writes no key, unlike Insert text.
    values.fromPositionText.clear();
    values.toPositionText = QStringLiteral("4");
    EXPECT_EQ(values.CreateExecute(1, 1, 0, 0), nullptr);
    EXPECT_EQ(NodeValues(*node), loaded);

    // With a start but no end: stored, nothing built.
    values.fromSelection = 1020;
    values.fromOccurrenceText = QStringLiteral("-");
    // End choice 1030 takes its value from toCountText, left empty here. The stored toRemove is
    // then empty and renameKind 0 is written too.
    values.toSelection = 1030;
    values.toCountText.clear();
    EXPECT_EQ(values.CreateExecute(1, 1, 0, 0), nullptr);
    EXPECT_EQ(node->ReadString(QStringLiteral("RemoveAnywhere_occurence")), QStringLiteral("-"));
    EXPECT_EQ(node->ReadString(QStringLiteral("RemoveAnywhere_toRemove")), QString());
    EXPECT_EQ(node->ReadInt(QStringLiteral("RemoveAnywhere_renameKind")), 0);
    EXPECT_EQ(node->ReadString(QStringLiteral("lastSelection")), QStringLiteral("Remove text"));
}

TEST_F(InsertRemovePanels, ControlsCarryTheirTexts)
{
    // Twelve occurrence choices: six counted from the front, then last and five counted from the
    // back.
    const QString occurrences = QStringLiteral(
        "1st|2nd|3rd|4th|5th|6th|last|2nd to last|3rd to last|4th to last|5th to last|6th to last");
    const QString origins = QStringLiteral("from the beginning|from the end");
    // Each row pairs a control id with its expected text. The same id can carry different texts in
    // different panels: 1027 is a button with no text in Insert text and "the" in Remove text.
    const struct {
        const char* action;
        std::vector<std::pair<int, QString>> controls;
    } rows[] = {
        {"Add text to beginning", {{1137, "Add:"}, {1000, "<edit>"}, {1192, "Change:"}}},
        {"Add text to end", {{1137, "Add:"}, {1000, "<edit>"}}},
        {"Insert text",
         {{1134, "Insert text:"},
          {1047, "<edit>"},
          {1135, "At:"},
          {1024, "position number"},
          {1026, "<edit>"},
          {1025, origins},
          {1027, ""},
          {1028, "before the|after the"},
          {1029, occurrences},
          {1136, "occurence of"},
          {1042, "<edit>"}}},
        {"Remove text",
         {{1146, "Starting From:"},
          {1019, "position number"},
          {1023, "<edit>"},
          {1040, origins},
          {1020, "the"},
          {1022, occurrences},
          {1136, "occurence of"},
          {1041, "<edit>"},
          {1155, "To:"},
          {1024, "position number"},
          {1026, "<edit>"},
          {1025, origins},
          {1027, "the"},
          {1028, "start of the|end of the"},
          {1029, occurrences},
          {1147, "occurence of"},
          {1042, "<edit>"},
          {1030, "Remove the"},
          {1031, "next|previous"},
          {1043, "<edit>"},
          {1148, "characters"}}},
        {"Remove text from beginning", {{1156, "Remove:"}, {1000, "<edit>"}, {1148, "characters"}}},
        {"Remove text from end", {{1156, "Remove:"}, {1000, "<edit>"}, {1148, "characters"}}},
        {"Remove specific characters",
         {{1133, "This action operates on individual characters not on character strings. Use the actions in the "
                 "\"Text\" category to perform operations on character sequences."},
          {1189, "Remove all these characters:"},
          {1181, "<edit>"},
          {1182, "Ignore case"},
          {1183, "<edit>"},
          {1184, "Ignore case"},
          {1185, "<edit>"},
          {1186, "Ignore case"},
          {1187, "<edit>"},
          {1188, "Ignore case"},
          {1190, "i"}}},
        {"Remove vowels", {{1192, "Change:"}}},
    };
    Catalogue catalogue;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        CRenameDlg* panel = catalogue.FindActionByName(QString::fromUtf8(row.action));
        ASSERT_NE(panel, nullptr);
        // Only the widgets are built, with no Load, so the texts come from building the panel
        // alone.
        panel->EnsureCreated(nullptr);
        for (const auto& [id, text] : row.controls) {
            QWidget* control = panel->Control(id);
            ASSERT_NE(control, nullptr) << id;
            // The id goes into the failure message so that a mismatch names its control.
            EXPECT_EQ(TextOf(control), text) << id;
        }
    }
}

TEST_F(InsertRemovePanels, DigitsOnlyFieldsRefuseOtherText)
{
    CRemoveAnywhereDlg panel;
    QWidget* widget = panel.EnsureCreated(nullptr);
    widget->show();
    // Each row names the radio that enables an edit and what the edit shows after "1a-2" is typed.
    // Position and count fields keep only the digits, "12", while occurrence fields take any text.
    const struct {
        int radio;
        int edit;
        const char* shown;
    } rows[] = {
        {1019, 1023, "12"}, {1024, 1026, "12"}, {1030, 1043, "12"}, {1020, 1041, "1a-2"}, {1027, 1042, "1a-2"},
    };
    for (const auto& row : rows) {
        // Checking the radio enables its edit; typed keys would not reach a disabled one.
        RadioOf(panel, row.radio)->setChecked(true);
        auto* edit = qobject_cast<QLineEdit*>(panel.Control(row.edit));
        ASSERT_NE(edit, nullptr);
        // Cleared so the check sees only the typed text.
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("1a-2"));
        EXPECT_EQ(edit->text(), QString::fromUtf8(row.shown)) << row.edit;
    }
}

TEST_F(InsertRemovePanels, InsertTextRadioButtonsEnableTheirControls)
{
    CAddAnywhereDlg panel;
    QWidget* widget = panel.EnsureCreated(nullptr);
    // Every control the two choices switch, in the order the expected vectors use.
    const std::initializer_list<int> ids = {1026, 1025, 1028, 1029, 1042};
    const std::vector<int> byPosition = {1026, 1025};
    const std::vector<int> byOccurrence = {1028, 1029, 1042};

    // After a Load the panel shows the stored choice with its enabling.
    auto node = nodes.NewNode();
    // Only the selection is written and Load fills the rest with defaults; choice 1027 enables the
    // occurrence fields.
    node->WriteInt(QStringLiteral("AddAnywhere_addAnywhereSelection"), 1027);
    panel.Load(*node);
    panel.MembersToControls();
    EXPECT_TRUE(RadioOf(panel, 1027)->isChecked());
    EXPECT_EQ(Enabled(panel, ids), byOccurrence);

    widget->show();
    Click(panel, 1024);
    EXPECT_EQ(Enabled(panel, ids), byPosition);
    EXPECT_FALSE(RadioOf(panel, 1027)->isChecked());
    panel.ControlsToMembers();
    EXPECT_EQ(panel.ValuesAs<CAddAnywhereSettings>().insertSelection, 1024);

    // Checking the radio in code, without a click, must change the enabling as well.
    RadioOf(panel, 1027)->setChecked(true);
    EXPECT_EQ(Enabled(panel, ids), byOccurrence);
    panel.ControlsToMembers();
    EXPECT_EQ(panel.ValuesAs<CAddAnywhereSettings>().insertSelection, 1027);

    // A stored choice naming neither button: no button shows, and the occurrence fields are the
    // ones the algorithm uses.
    CAddAnywhereDlg other;
    other.EnsureCreated(nullptr);
    auto odd = nodes.NewNode();
    odd->WriteInt(QStringLiteral("AddAnywhere_addAnywhereSelection"), 5);
    other.Load(*odd);
    other.MembersToControls();
    EXPECT_FALSE(RadioOf(other, 1024)->isChecked());
    EXPECT_FALSE(RadioOf(other, 1027)->isChecked());
    EXPECT_EQ(Enabled(other, ids), byOccurrence);
}

TEST_F(InsertRemovePanels, RemoveTextRadioButtonsEnableTheirControls)
{
    CRemoveAnywhereDlg panel;
    QWidget* widget = panel.EnsureCreated(nullptr);
    widget->show();
    // The start fields come first, then the end position and occurrence fields, then the count
    // fields, and the expected vectors keep that order.
    const std::initializer_list<int> ids = {1023, 1040, 1022, 1041, 1026, 1025, 1028, 1029, 1042, 1031, 1043};

    auto node = nodes.NewNode();
    panel.Load(*node);
    panel.MembersToControls();
    // The defaults 1019 and 1024 enable the start position edit and its origin, and the end
    // position edit and its origin.
    EXPECT_EQ(Enabled(panel, ids), (std::vector<int>{1023, 1040, 1026, 1025}));

    const struct {
        int click;
        std::vector<int> enabled;
        int fromSelection;
        int toSelection;
    } steps[] = {
        {1020, {1022, 1041, 1026, 1025}, 1020, 1024},
        {1027, {1022, 1041, 1028, 1029, 1042}, 1020, 1027},
        {1030, {1022, 1041, 1031, 1043}, 1020, 1030},
        {1019, {1023, 1040, 1031, 1043}, 1019, 1030},
        {1024, {1023, 1040, 1026, 1025}, 1019, 1024},
        {1027, {1023, 1040, 1028, 1029, 1042}, 1019, 1027},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.click);
        Click(panel, step.click);
        EXPECT_EQ(Enabled(panel, ids), step.enabled);
        // The start and the end choices are separate groups: one click never clears the other.
        EXPECT_TRUE(RadioOf(panel, step.fromSelection)->isChecked());
        EXPECT_TRUE(RadioOf(panel, step.toSelection)->isChecked());
        panel.ControlsToMembers();
        EXPECT_EQ(panel.ValuesAs<CRemoveAnywhereSettings>().fromSelection, step.fromSelection);
        EXPECT_EQ(panel.ValuesAs<CRemoveAnywhereSettings>().toSelection, step.toSelection);
    }

    // Checking 1030 in code unchecks 1027 in the end group and enables the count fields beside the
    // start position fields.
    RadioOf(panel, 1030)->setChecked(true);
    EXPECT_EQ(Enabled(panel, ids), (std::vector<int>{1023, 1040, 1031, 1043}));

    // Both loaded selections show, with their enabling.
    auto stored = nodes.NewNode();
    stored->WriteInt(QStringLiteral("RemoveAnywhere_removeAnywhereSelection"), 1020);
    stored->WriteInt(QStringLiteral("RemoveAnywhere_toRemoveAnywhereSelection"), 1027);
    // Loading over the same panel must replace both selections and uncheck the 1030 set just
    // before.
    panel.Load(*stored);
    panel.MembersToControls();
    EXPECT_TRUE(RadioOf(panel, 1020)->isChecked());
    EXPECT_TRUE(RadioOf(panel, 1027)->isChecked());
    EXPECT_FALSE(RadioOf(panel, 1030)->isChecked());
    EXPECT_EQ(Enabled(panel, ids), (std::vector<int>{1022, 1041, 1028, 1029, 1042}));
}

TEST_F(InsertRemovePanels, InitialFocusSelectsTheWholeText)
{
    const struct {
        const char* action;
        int edit;
    } rows[] = {
        {"Add text to beginning", 1000}, {"Add text to end", 1000},           {"Insert text", 1047},
        {"Remove text", 1023},           {"Remove text from beginning", 1000}, {"Remove text from end", 1000},
    };
    Catalogue catalogue;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        CRenameDlg* panel = catalogue.FindActionByName(QString::fromUtf8(row.action));
        ASSERT_NE(panel, nullptr);
        panel->EnsureCreated(nullptr);
        auto* edit = qobject_cast<QLineEdit*>(panel->Control(row.edit));
        ASSERT_NE(edit, nullptr);
        edit->setText(QStringLiteral("12"));
        // SetInitialFocus must select all of that row's edit text, here "12".
        panel->SetInitialFocus();
        EXPECT_EQ(edit->selectedText(), QStringLiteral("12"));
    }
}

TEST_F(InsertRemovePanels, AddTextShowsAndReadsItsText)
{
    // "Add text to end" is template 1000 and its edit is 1000 too: the exchange once found the
    // panel instead of the edit, so the text never showed.
    for (const char* action : {"Add text to beginning", "Add text to end"}) {
        SCOPED_TRACE(action);
        Catalogue catalogue;
        CRenameDlg* panel = catalogue.FindActionByName(QString::fromUtf8(action));
        ASSERT_NE(panel, nullptr);
        auto node = nodes.NewNode();
        // The text is written under the panel's own key prefix before the widgets exist, so Load
        // has a value to show.
        node->WriteString(panel->Values().keyPrefix + QStringLiteral("add"), QStringLiteral("_old"));
        panel->EnsureCreated(nullptr);
        panel->Load(*node);
        panel->MembersToControls();
        auto* edit = qobject_cast<QLineEdit*>(panel->Control(1000));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QStringLiteral("_old"));
        // MembersToControls sets the text, which leaves the caret after "_old". The typed "er"
        // therefore gives "_older", which CreateExecute stores back.
        QTest::keyClicks(edit, QStringLiteral("er"));
        panel->ControlsToMembers();
        panel->CreateExecute(1, 1, 0, 0);
        EXPECT_EQ(node->ReadString(panel->Values().keyPrefix + QStringLiteral("add")), QStringLiteral("_older"));
    }
}

} // namespace
