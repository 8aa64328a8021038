// The nine panels: the values Load writes with their defaults, what CreateExecute stores, the
// controls with their numbers and texts, and the data exchange between controls and settings.

#include "drawing/Mnemonics.h"
#include "panels/framework/Catalogue.h"
#include "panels/framework/RenameDlg.h"
#include "engine/Execute.h"
#include "support/ComboItems.h"
#include "support/NodeValues.h"
#include "support/SettingsNodes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QValidator>
#include <gtest/gtest.h>

namespace {

QString TextOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return Drawing::WithoutMnemonic(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return Drawing::WithoutMnemonic(button->text());
    return QStringLiteral("<%1>").arg(control ? control->metaObject()->className() : "missing");
}

struct PanelRow {
    const char* action;
    QStringList defaults;                 // what Load writes into an empty node, in order
    bool prefixedLastSelection;
    std::vector<std::pair<int, const char*>> controls; // id and text ("<QLineEdit>" for an edit)
};

const PanelRow panels[] = {
    {"Replace text at beginning",
     {"ReplaceAtBegin_ignoreCase=0", "ReplaceAtBegin_find=\"\"", "ReplaceAtBegin_replace=\"\""}, true,
     {{1152, "Replace:"}, {1000, "<QLineEdit>"}, {1036, "Ignore case"}, {1157, "With:"}, {1001, "<QLineEdit>"}}},
    {"Replace text at end",
     {"ReplaceAtEnd_ignoreCase=0", "ReplaceAtEnd_find=\"\"", "ReplaceAtEnd_replace=\"\""}, true,
     {{1152, "Replace:"}, {1000, "<QLineEdit>"}, {1036, "Ignore case"}, {1157, "With:"}, {1001, "<QLineEdit>"}}},
    {"Replace text",
     {"ReplaceAnywhere_ignoreCase=0", "ReplaceAnywhere_type=0", "ReplaceAnywhere_find=\"\"",
      "ReplaceAnywhere_replace=\"\""}, true,
     {{1152, "Replace:"}, {1000, "<QLineEdit>"}, {1036, "Ignore case"}, {1157, "With:"}, {1001, "<QLineEdit>"},
      {1021, "<QComboBox>"}}},
    {"Replace specific characters",
     {"ReplaceCharacters_ignoreCase=0", "ReplaceCharacters_find=\"\"", "ReplaceCharacters_replace=\"\"",
      "ReplaceCharacters_ignoreCase2=0", "ReplaceCharacters_find2=\"\"", "ReplaceCharacters_replace2=\"\"",
      "ReplaceCharacters_ignoreCase3=0", "ReplaceCharacters_find3=\"\"", "ReplaceCharacters_replace4=\"\""}, true,
     {{1158, "Replace these characters:"}, {1157, "With:"}, {1000, "<QLineEdit>"}, {1001, "<QLineEdit>"},
      {1036, "Ignore case"}, {1002, "<QLineEdit>"}, {1003, "<QLineEdit>"}, {1037, "Ignore case"},
      {1004, "<QLineEdit>"}, {1005, "<QLineEdit>"}, {1038, "Ignore case"}}},
    {"Replace using regular expressions",
     {"RegularExpression_ignoreCase=0", "RegularExpression_pattern=\"\"", "RegularExpression_substitution=\"\""}, true,
     {{1161, "Pattern:"}, {1000, "<QLineEdit>"}, {1036, "Ignore case"}, {1162, "Substitution:"}, {1001, "<QLineEdit>"}}},
    {"Truncate", {"Truncate_truncate=\"1\""}, true,
     {{1164, "Leave:"}, {1000, "<QLineEdit>"}, {1148, "characters"}}},
    {"Truncate to DOS 8.3 format", {}, false,
     {{1133, "Truncate the file names to MS DOS format with 8 characters before the dot and 3 characters after the dot."},
      {1190, "i"}}},
    {"Complete rename", {"Complete_new=\"\""}, true,
     {{1143, "New name:"}, {1000, "<QLineEdit>"},
      {1133, "This option simply renames a file to a predefined name. This is only interesting on conjunction with the droplet feature."}}},
    {"Manually rename", {"Manually_new=\"\""}, true,
     {{1149, "Select:"}, {1000, "<QLineEdit>"},
      {1133, "This option simply brings up the rename dialog box for each of the selected items, letting you do a manual rename."}}},
};

TEST(ReplacePanels, LoadWritesEveryValueWithItsDefault)
{
    SettingsNodes nodes;
    Catalogue catalogue;
    for (const PanelRow& row : panels) {
        SCOPED_TRACE(row.action);
        CRenameDlg* panel = catalogue.FindActionByName(QString::fromUtf8(row.action));
        ASSERT_NE(panel, nullptr);
        auto node = nodes.NewNode();
        panel->Load(*node);
        EXPECT_EQ(NodeValues(*node), row.defaults);
        EXPECT_EQ(panel->Values().renameKind, 1);
    }
}

TEST(ReplacePanels, CreateExecuteStoresTheParametersAndAlwaysBuilds)
{
    SettingsNodes nodes;
    Catalogue catalogue;
    for (const PanelRow& row : panels) {
        SCOPED_TRACE(row.action);
        const QString action = QString::fromUtf8(row.action);
        CRenameDlg* panel = catalogue.FindActionByName(action);
        auto node = nodes.NewNode();
        panel->Load(*node);
        panel->Values().renameKind = 3;
        // Every text parameter empty (the defaults but "Truncate"): an algorithm object all the same.
        EXPECT_NE(panel->CreateExecute(1, 1, 0, 0), nullptr);
        QStringList expected = row.defaults;
        expected << panel->Values().keyPrefix + QStringLiteral("renameKind=3")
                 << QStringLiteral("lastSelection=\"%1\"").arg(action);
        if (row.prefixedLastSelection)
            expected << panel->Values().keyPrefix + QStringLiteral("lastSelection=\"%1\"").arg(action);
        EXPECT_EQ(NodeValues(*node), expected);
    }
}

TEST(ReplacePanels, ShowTheirControls)
{
    Catalogue catalogue;
    for (const PanelRow& row : panels) {
        SCOPED_TRACE(row.action);
        CRenameDlg* panel = catalogue.FindActionByName(QString::fromUtf8(row.action));
        panel->EnsureCreated(nullptr);
        for (const auto& [id, text] : row.controls)
            EXPECT_EQ(TextOf(panel->Control(id)), QString::fromUtf8(text)) << id;
        EXPECT_EQ(TextOf(panel->Control(1192)), QStringLiteral("Change:"));
    }
}

TEST(ReplacePanels, OccurrenceListOffersElevenChoices)
{
    Catalogue catalogue;
    CRenameDlg* panel = catalogue.FindActionByName(QStringLiteral("Replace text"));
    panel->EnsureCreated(nullptr);
    auto* list = qobject_cast<QComboBox*>(panel->Control(1021));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ComboItems(*list), (QStringList{"Replace all occurences", "Replace 1st occurence", "Replace 2nd occurence",
                                              "Replace 3rd occurence", "Replace 4th occurence", "Replace 5th occurence",
                                              "Replace last occurence", "Replace 2nd to last occurence",
                                              "Replace 3rd to last occurence", "Replace 4th to last occurence",
                                              "Replace 5th to last occurence"}));
}

TEST(ReplacePanels, StoredValuesShowAndEditsComeBack)
{
    SettingsNodes nodes;
    Catalogue catalogue;
    const struct {
        const char* action;
        std::vector<Stored> stored;
        int editId;       // an edit showing the first stored text
        const char* shown;
        int checkId;      // a check box showing stored 1, or 0
    } rows[] = {
        {"Replace text at beginning", {{"find", "img"}, {"ignoreCase", 1}}, 1000, "img", 1036},
        {"Replace text", {{"replace", "X"}, {"type", 6}}, 1001, "X", 0},
        {"Replace specific characters", {{"replace4", "yz"}, {"ignoreCase3", 1}}, 1005, "yz", 1038},
        {"Replace using regular expressions", {{"pattern", "(a+)"}, {"ignoreCase", 1}}, 1000, "(a+)", 1036},
        {"Truncate", {{"truncate", "12"}}, 1000, "12", 0},
        {"Manually rename", {{"new", "IMG"}}, 1000, "IMG", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        const QString action = QString::fromUtf8(row.action);
        CRenameDlg* panel = catalogue.FindActionByName(action);
        auto node = nodes.NodeFor(action, 0, row.stored);
        panel->EnsureCreated(nullptr);
        panel->Load(*node);
        panel->MembersToControls();
        auto* edit = qobject_cast<QLineEdit*>(panel->Control(row.editId));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QString::fromUtf8(row.shown));
        if (row.checkId) {
            EXPECT_TRUE(qobject_cast<QAbstractButton*>(panel->Control(row.checkId))->isChecked());
        }
        EXPECT_EQ(qobject_cast<QComboBox*>(panel->Control(1191))->currentIndex(), 0);

        // The main input takes the focus with its whole text selected.
        panel->SetInitialFocus();
        EXPECT_EQ(qobject_cast<QLineEdit*>(panel->Control(1000))->selectedText(),
                  qobject_cast<QLineEdit*>(panel->Control(1000))->text());

        // What the user types is what CreateExecute stores.
        edit->setText(QStringLiteral("typed"));
        panel->ControlsToMembers();
        panel->CreateExecute(1, 1, 0, 0);
        const QString editedName = panel->Values().keyPrefix + QString::fromUtf8(row.stored.front().name);
        EXPECT_EQ(node->ReadString(editedName), QStringLiteral("typed"));
    }
}

TEST(ReplacePanels, OccurrenceListChoiceIsStoredAsItsIndex)
{
    SettingsNodes nodes;
    Catalogue catalogue;
    CRenameDlg* panel = catalogue.FindActionByName(QStringLiteral("Replace text"));
    auto node = nodes.NodeFor(QStringLiteral("Replace text"), 1, {{"type", 6}});
    panel->EnsureCreated(nullptr);
    panel->Load(*node);
    panel->MembersToControls();
    auto* list = qobject_cast<QComboBox*>(panel->Control(1021));
    EXPECT_EQ(list->currentText(), QStringLiteral("Replace last occurence"));
    list->setCurrentIndex(8);
    panel->ControlsToMembers();
    panel->CreateExecute(1, 1, 0, 0);
    EXPECT_EQ(node->ReadInt(QStringLiteral("ReplaceAnywhere_type")), 8);
}

TEST(ReplacePanels, TruncateFieldTakesDigitsOnly)
{
    Catalogue catalogue;
    CRenameDlg* panel = catalogue.FindActionByName(QStringLiteral("Truncate"));
    panel->EnsureCreated(nullptr);
    auto* edit = qobject_cast<QLineEdit*>(panel->Control(1000));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("1a2-b3"));
    EXPECT_EQ(edit->text(), QStringLiteral("123"));
}

} // namespace
