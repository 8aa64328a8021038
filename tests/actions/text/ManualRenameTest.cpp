// "Manually rename": every item reaches the confirmation question, whatever the "confirm"
// setting and whether or not its name changes, with the panel's text to select; the user's
// answers decide the names on disk.

#include "panels/framework/RenameDlg.h"
#include "engine/Execute.h"
#include "engine/RenameInteraction.h"
#include "support/ActionRunner.h"
#include "support/SettingsNodes.h"
#include "support/TempTree.h"
#include "ui/questions/ConfirmDlg.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Name used both to find the panel and to run the action in every test below.
const QString Action = QStringLiteral("Manually rename");

// What the "New name" box of the confirmation dialog shows selected for a recorded question.
QString SelectedInDialog(const ScriptedInteraction::Question& question)
{
    // Copies every field of the recorded question into a request, so the dialog works from exactly
    // what the action asked with.
    ConfirmRequest request;
    request.oldPath = question.path;
    request.computedName = question.computedName;
    request.newName = question.newName;
    request.highlightText = question.highlightText;
    request.highlightStart = question.highlightStart;
    request.highlightLength = question.highlightLength;
    // A real dialog with no parent; it is shown before the box is read and hidden again
    // afterwards.
    CConfirmDlg dialog(request, nullptr);
    dialog.show();
    auto* box = qobject_cast<QLineEdit*>(dialog.Control(1009));
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function, which a
    // function returning a QString cannot do. A missing box falls back to an empty result instead.
    EXPECT_NE(box, nullptr);
    const QString selected = box ? box->selectedText() : QString();
    dialog.hide();
    return selected;
}

TEST(ManualRename, EveryItemIsAskedAndTheAnswersRename)
{
    SettingsNodes nodes;
    ActionRunner runner;
    // Even with confirmation turned off, every item still reaches the question, as the three
    // recorded questions below show.
    runner.confirm = 0; // the action asks anyway
    auto node = nodes.NodeFor(Action, 1, {{"new", "IMG"}});
    TempTree tree;
    tree.AddFile(QStringLiteral("IMG_0001.jpg"), "1");
    tree.AddFile(QStringLiteral("IMG_0002.jpg"), "2");
    tree.AddFile(QStringLiteral("notes.txt"), "n");
    // Answers are taken in the order the items are asked: the first file is renamed, the second
    // skipped and the third renamed.
    runner.interaction.Script(ChoiceRename, QStringLiteral("Beach.jpg"));
    runner.interaction.Script(ChoiceSkip);
    runner.interaction.Script(ChoiceRename, QStringLiteral("notes 2024.txt"));

    // The skipped file keeps its name. Reading "1" back from Beach.jpg shows the original file was
    // moved, not a new one made.
    EXPECT_EQ(runner.Run(Action, *node, tree.Root()), (QStringList{"Beach.jpg", "IMG_0002.jpg", "notes 2024.txt"}));
    EXPECT_EQ(tree.Read(QStringLiteral("Beach.jpg")), QByteArray("1"));

    const auto& questions = runner.interaction.Questions();
    ASSERT_EQ(questions.size(), 3u);
    // The highlight length is the length of the name before the dot: 8 for "IMG_0001" and 5 for
    // "notes".
    const struct {
        const char* name;
        int partLength;
    } expected[] = {{"IMG_0001.jpg", 8}, {"IMG_0002.jpg", 8}, {"notes.txt", 5}};
    for (std::size_t i = 0; i < questions.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        const QString name = QString::fromUtf8(expected[i].name);
        EXPECT_EQ(questions[i].kind, ScriptedInteraction::Kind::Confirm);
        EXPECT_EQ(questions[i].path, tree.Path(name));
        // The action proposes no change, so the computed name and the name offered are both the
        // old one.
        EXPECT_EQ(questions[i].computedName, name);
        EXPECT_EQ(questions[i].newName, name);
        EXPECT_EQ(questions[i].highlightText, QStringLiteral("IMG"));
        EXPECT_EQ(questions[i].highlightStart, 0);
        EXPECT_EQ(questions[i].highlightLength, expected[i].partLength);
    }
    EXPECT_EQ(SelectedInDialog(questions[0]), QStringLiteral("IMG"));
    // "IMG" does not occur in "notes.txt", so the dialog selects the whole name, not the
    // 5-character part.
    EXPECT_EQ(SelectedInDialog(questions[2]), QStringLiteral("notes.txt"));
}

// An unedited name used to fail as taken by the item itself and raise the duplicate question.
TEST(ManualRename, RenameAllWithNamesLeftAsTheyAreAsksNothingMore)
{
    SettingsNodes nodes;
    ActionRunner runner;
    auto node = nodes.NodeFor(Action, 1, {{"new", ""}});
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"), "a");
    tree.AddFile(QStringLiteral("b.txt"), "b");
    // Rename all with a null name accepts each proposed name as it stands. Since nothing changes,
    // the second file must raise no further question.
    runner.interaction.Script(ChoiceRenameAll); // null name: the proposed one, unchanged

    EXPECT_EQ(runner.Run(Action, *node, tree.Root()), (QStringList{"a.txt", "b.txt"}));
    // One question for two files: the Rename all answer covered both.
    ASSERT_EQ(runner.interaction.Questions().size(), 1u);
    EXPECT_EQ(runner.interaction.Questions()[0].kind, ScriptedInteraction::Kind::Confirm);
}

TEST(ManualRename, TheDialogSelectsTheTextInsideThePartOrTheWholeName)
{
    // Columns: text to select, kind, file name, what the dialog shows selected, and the expected
    // highlightStart. For kind 2 the start is 8, the index of the dot in "IMG_0001.jpg"; for kind
    // 3 it is 9, just after the dot. "jpg" first occurs in "photo.jpg" at index 6, past the
    // 5-character part, so the whole name is selected. In "a.jpg.jpg" it occurs at index 2, inside
    // "a.jpg", so only "jpg" is selected.
    const struct {
        const char* select;
        int kind;
        const char* name;
        const char* selected;
        int start;
    } rows[] = {
        {"IMG", 1, "IMG_0001.jpg", "IMG", 0},
        {"xyz", 1, "IMG_0001.jpg", "IMG_0001.jpg", 0},
        {"", 1, "IMG_0001.jpg", "IMG_0001.jpg", 0},
        {"0", 1, "IMG_0001.jpg", "0", 0},
        // The first occurrence lies beyond the part ("File name only" ends at the dot).
        {"jpg", 1, "photo.jpg", "photo.jpg", 0},
        {"jpg", 1, "a.jpg.jpg", "jpg", 0},
        // With an extension kind the search starts at the part.
        {"IMG", 3, "IMG_0001.IMG", "IMG", 9},
        {"IMG", 3, "IMG_0001.jpg", "IMG_0001.jpg", 9},
        {"jp", 2, "IMG_0001.jpg", "jp", 8},
        {"IMG", 0, "x IMG.jpg", "IMG", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.select) + " in " + row.name);
        // Fresh nodes, runner and tree for each row, so the run records exactly one question.
        SettingsNodes nodes;
        ActionRunner runner;
        auto node = nodes.NodeFor(Action, row.kind, {{"new", row.select}});
        TempTree tree;
        tree.AddFile(QString::fromUtf8(row.name));
        runner.Run(Action, *node, tree.Root());
        ASSERT_EQ(runner.interaction.Questions().size(), 1u);
        const ScriptedInteraction::Question& question = runner.interaction.Questions()[0];
        EXPECT_EQ(question.highlightStart, row.start);
        EXPECT_EQ(SelectedInDialog(question), QString::fromUtf8(row.selected));
    }
}

TEST(ManualRename, SkipAllEndsTheRun)
{
    SettingsNodes nodes;
    ActionRunner runner;
    auto node = nodes.NodeFor(Action, 1, {});
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    tree.AddFile(QStringLiteral("b.txt"));
    // A Skip all answer at the first question ends the run: the second file is never asked about,
    // and both names stay.
    runner.interaction.Script(ChoiceSkipAll);
    EXPECT_EQ(runner.Run(Action, *node, tree.Root()), (QStringList{"a.txt", "b.txt"}));
    EXPECT_EQ(runner.interaction.Questions().size(), 1u);
}

TEST(ManualRename, PreviewShowsTheNamesUnchangedAndAsksNothing)
{
    SettingsNodes nodes;
    ActionRunner runner;
    auto node = nodes.NodeFor(Action, 1, {{"new", "a"}});
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    // The panel is driven directly here instead of through Run, so the built action object can be
    // checked and its Preview called.
    CRenameDlg* panel = runner.catalogue.FindActionByName(Action);
    panel->Load(*node);
    std::unique_ptr<CExecute> action = panel->CreateExecute(1, 1, 0, 0);
    ASSERT_NE(action, nullptr);
    // The built action both asks about each item and renames items whose name does not change;
    // that is how every item reaches the question.
    EXPECT_EQ(action->confirmEach, 1);
    EXPECT_EQ(action->renameUnchanged, 1);
    action->SetInteraction(&runner.interaction);
    DescriptorList list;
    // A preview keeps the old name and records no question.
    action->Preview({tree.Path(QStringLiteral("a.txt"))}, list, true);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->newName, QStringLiteral("a.txt"));
    EXPECT_TRUE(runner.interaction.Questions().empty());
}

} // namespace
