// The date panels: the values they keep in a settings node and what their controls offer.

#include "panels/framework/Catalogue.h"
#include "panels/sequence/DateDlg.h"
#include "engine/Execute.h"
#include "settings/Registry.h"
#include "support/ComboItems.h"
#include "support/SettingsNodes.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// Checks three date panels along the path their values take. Load reads a settings node and fills
// in defaults for anything missing. EnsureCreated and MembersToControls put those values into the
// controls. ControlsToMembers followed by CreateExecute writes the controls' values back into the
// node. The first test covers the defaults each panel writes, and the second covers what the
// controls offer and a round trip of changed choices.
TEST(DatePanels, LoadOnAnEmptyNodeWritesEveryValueWithItsDefault)
{
    struct Row {
        const char* action;
        QStringList values;
    } const rows[] = {
        {"Rename to date/time",
         {"ToDate_date=0", "ToDate_dateFormat=16", "ToDate_timeFormat=1", "ToDate_seperator=\" \""}},
        {"Add date/time to beginning",
         {"AddDateAtBegin_date=0", "AddDateAtBegin_dateFormat=16", "AddDateAtBegin_timeFormat=1",
          "AddDateAtBegin_seperator=\" \"", "AddDateAtBegin_trailing=0"}},
        {"Add date/time to end",
         {"AddDateAtEnd_date=0", "AddDateAtEnd_dateFormat=16", "AddDateAtEnd_timeFormat=1",
          "AddDateAtEnd_seperator=\" \"", "AddDateAtEnd_leading=0"}},
    };
    SettingsNodes nodes;
    Catalogue catalogue;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        CRenameDlg* panel = catalogue.FindActionByName(QString::fromUtf8(row.action));
        ASSERT_NE(panel, nullptr);
        // Each expected list holds the panel's keys under its own prefix. All three panels share
        // four keys; "to beginning" adds "trailing" and "to end" adds "leading".
        EXPECT_EQ(nodes.DefaultsWrittenBy(*panel), row.values);
        // After loading defaults, every one of the three panels reports rename kind 1.
        EXPECT_EQ(panel->Values().renameKind, 1);
    }
}

TEST(DatePanels, ControlsShowTheStoredChoices)
{
    SettingsNodes nodes;
    Catalogue catalogue;
    CRenameDlg* panel = catalogue.FindActionByName(QStringLiteral("Add date/time to beginning"));
    ASSERT_NE(panel, nullptr);
    // The stored values differ from the defaults, so each control's selection shows that the node
    // was read.
    auto node = nodes.NodeFor(QStringLiteral("Add date/time to beginning"), 0,
                              {{"date", 4}, {"dateFormat", 20}, {"timeFormat", 12}, {"trailing", 1}});
    panel->EnsureCreated(nullptr);
    panel->Load(*node);
    // The controls exist by now, so MembersToControls can put the loaded members into them.
    panel->MembersToControls();
    auto* use = qobject_cast<QComboBox*>(panel->Control(CDateSettings::Use));
    auto* date = qobject_cast<QComboBox*>(panel->Control(CDateSettings::Date));
    auto* time = qobject_cast<QComboBox*>(panel->Control(CDateSettings::Time));
    auto* space = qobject_cast<QCheckBox*>(panel->Control(CDateSettings::Space));
    ASSERT_TRUE(use && date && time && space);
    // The stored "date" of 4 picks the fifth entry of this list, "Use Today".
    EXPECT_EQ(ComboItems(*use), (QStringList{"Use Creation Date", "Use Modification Date", "Use Last Access Date",
                                             "Use Picture Taken Date", "Use Today"}));
    EXPECT_EQ(date->count(), 21);
    // The twelve time formats, then the compact ones added after them.
    EXPECT_EQ(time->count(), 15);
    EXPECT_EQ(time->itemText(13), QStringLiteral("HHMMSS"));
    EXPECT_EQ(time->itemText(14), QStringLiteral("HH.MM.SS"));
    EXPECT_EQ(use->currentText(), QStringLiteral("Use Today"));
    // The stored "dateFormat" of 20 selects the last of the 21 date formats.
    EXPECT_EQ(date->currentText(), QStringLiteral("YYYY-MM-DD"));
    EXPECT_EQ(time->currentText(), QStringLiteral("HH-MM-SS (24 hour clock)"));
    EXPECT_EQ(space->text(), QStringLiteral("Add a trailing space"));
    EXPECT_TRUE(space->isChecked());

    // What the user picks is what the node holds after the next build.
    time->setCurrentIndex(3);
    space->setChecked(false);
    panel->ControlsToMembers();
    // Building the action is what stores the members in the node; lastSelection is read here
    // without the panel's prefix.
    panel->CreateExecute(1, 1, 0, 0);
    EXPECT_EQ(node->ReadInt(QStringLiteral("AddDateAtBegin_timeFormat")), 3);
    EXPECT_EQ(node->ReadInt(QStringLiteral("AddDateAtBegin_trailing")), 0);
    EXPECT_EQ(node->ReadString(QStringLiteral("lastSelection")), QStringLiteral("Add date/time to beginning"));
}

} // namespace
