// After a run the window keeps its items under their new names and says what the run did; the
// line's "Undo" takes the run back, on disk and in the list.

#include "drawing/Mnemonics.h"
#include "settings/Registry.h"
#include "support/ModalAnswerer.h"
#include "support/ProcessUntil.h"
#include "support/ScriptedInteraction.h"
#include "support/TempTree.h"
#include "support/TemporaryConfigHome.h"
#include "support/TreePaths.h"
#include "ui/list/ListColumn.h"
#include "ui/list/RunSummaryLine.h"
#include "ui/questions/InteractionDlg.h"
#include "ui/window/MainDlg.h"
#include "ui/window/WindowOnTree.h"
#include "ui/window/OptionsSheet.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace {

// Fixture on WindowOnTree that fills the tree, opens the window on the given items with the
// upper-case action chosen, and reads the run's summary line. The tests use its tree and scripted
// answers.
class KeepRenamed : public WindowOnTree {
protected:
    // The entries are made with their names as contents; the action turns names to upper case.
    std::unique_ptr<CMainDlg> Open(const QStringList& relative)
    {
        // Each file holds its own name, so after an undo, reading "a.txt" back as "a.txt" shows
        // the first file returned under its name, not a new empty one.
        for (const QString& name : relative)
            tree.AddFile(name, name.toUtf8());
        auto window = WindowOnTree::Open(relative);
        window->SelectActionByName(QStringLiteral("Convert to uppercase"));
        // Lets the window take in the action choice before the test reads or clicks anything.
        QCoreApplication::processEvents();
        return window;
    }

    static void Perform(CMainDlg& window)
    {
        // The tests check the tree and the questions as soon as this returns, so the run and all
        // its questions finish inside the click.
        QTest::mouseClick(window.ListPanel()->Button(CListDlg::PerformRenamesId), Qt::LeftButton);
    }

    // The line as a user reads it, the link's text included.
    static QString SummaryShown(const CMainDlg& window)
    {
        const RunSummaryLine* line = window.SummaryLine();
        // A hidden line reads as an empty string, so tests can compare with QString() before a run
        // and after an undo. fromHtml drops the link markup and keeps "Undo" as a plain word.
        return line->isVisible() ? QTextDocumentFragment::fromHtml(line->text()).toPlainText() : QString();
    }
};

TEST_F(KeepRenamed, ARunWithASkipKeepsEveryItemUnderItsNameNowAndSaysWhatItDid)
{
    // Answers are used in question order (a, b, c), so the second one skips b.txt.
    answers.Script(ChoiceRename);
    answers.Script(ChoiceSkip);
    answers.Script(ChoiceRename);
    auto window = Open({"a.txt", "b.txt", "c.txt"});
    EXPECT_EQ(SummaryShown(*window), QString());
    Perform(*window);

    ASSERT_EQ(answers.Questions().size(), 3u);
    // The second question is about b.txt, which shows the scripted answers lined up with the
    // files.
    EXPECT_EQ(answers.Questions()[1].path, tree.Path("b.txt"));
    EXPECT_EQ(tree.Names(), (QStringList{"A.txt", "C.txt", "b.txt"}));
    EXPECT_TRUE(window->isVisible()); // "quit" is on, and the window stays all the same
    // The list keeps its first order (a, b, c) while following each renamed item to its new path.
    EXPECT_EQ(window->ItemPaths(), Paths(tree, {"A.txt", "b.txt", "C.txt"}));
    // The columns refresh later, so this polls. On failure it prints what the column held.
    EXPECT_TRUE(ProcessUntil([&] { return Column(*window, 0) == QStringList{"A.txt", "b.txt", "C.txt"}; }))
        << Column(*window, 0).join(',').toStdString();
    // Column 1 previews the action run again: "A.txt" stays the same and shows empty, and the
    // skipped "b.txt" would become "B.txt".
    EXPECT_EQ(Column(*window, 1), (QStringList{QString(), "B.txt", QString()})); // the next job's preview
    EXPECT_EQ(SummaryShown(*window), QStringLiteral("2 renamed, 1 skipped. Undo"));

    ModalAnswerer boxes;
    emit window->SummaryLine()->linkActivated(QStringLiteral("undo"));
    // Only the two renamed items are counted. The skipped b.txt had nothing to take back.
    EXPECT_EQ(boxes.Texts(), QStringList{"2 items taken back."});
    EXPECT_EQ(tree.Names(), (QStringList{"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(tree.Read("a.txt"), "a.txt");
    EXPECT_EQ(window->ItemPaths(), Paths(tree, {"a.txt", "b.txt", "c.txt"}));
    EXPECT_TRUE(ProcessUntil([&] { return Column(*window, 0) == QStringList{"a.txt", "b.txt", "c.txt"}; }))
        << Column(*window, 0).join(',').toStdString();
    EXPECT_EQ(SummaryShown(*window), QString());
}

TEST_F(KeepRenamed, ARunThatMovedNothingCountsTheSkippedItems)
{
    answers.SetDefaultAnswer({ChoiceSkip, QString()});
    auto window = Open({"a.txt", "b.txt"});
    Perform(*window);
    EXPECT_EQ(tree.Names(), (QStringList{"a.txt", "b.txt"}));
    EXPECT_EQ(window->ItemPaths(), Paths(tree, {"a.txt", "b.txt"}));
    // A run that renamed nothing still offers "Undo".
    EXPECT_EQ(SummaryShown(*window), QStringLiteral("0 renamed, 2 skipped. Undo"));
}

TEST_F(KeepRenamed, ANameTakenMeanwhileIsCountedSkippedAndKeepsItsPlace)
{
    // The rename pass meets "B.txt" made after the preview; the user skips it there.
    answers.Script(ChoiceRename);
    // The first two answers rename a.txt and b.txt. The third meets the clash.
    answers.Script(ChoiceRename);
    answers.Script(ChoiceSkip); // the clash
    auto window = Open({"a.txt", "b.txt"});
    // Made after the window opened, so the preview did not count it.
    tree.AddFile("B.txt", "other");
    Perform(*window);
    // The outside "B.txt" with its own contents is left alone, and b.txt keeps its name.
    EXPECT_EQ(tree.Names(), (QStringList{"A.txt", "B.txt", "b.txt"}));
    EXPECT_EQ(window->ItemPaths(), Paths(tree, {"A.txt", "b.txt"}));
    EXPECT_EQ(SummaryShown(*window), QStringLiteral("1 renamed, 1 skipped. Undo"));
}

TEST_F(KeepRenamed, TheOptionIsOnForNewSettingsAndOffGivesTheEmptyList)
{
    auto window = Open({"a.txt"});
    ModalAnswerer answerer;
    // Handles only the options sheet: returning false leaves any other modal to the answerer.
    answerer.other = [](QWidget* modal) {
        auto* sheet = qobject_cast<COptionsSheet*>(modal);
        if (!sheet)
            return false;
        auto* keep = sheet->GeneralPage()->findChild<QCheckBox*>(QStringLiteral("c1010"));
        EXPECT_EQ(Drawing::WithoutMnemonic(keep->text()), QStringLiteral("Keep the renamed items in the list"));
        EXPECT_TRUE(keep->isChecked());
        keep->click();
        // With "keep" off, "quit" would close the window after the run, so it is turned off too,
        // and the checks below still find the window.
        sheet->GeneralPage()->findChild<QCheckBox*>(QStringLiteral("c1008"))->click(); // "quit" off
        sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return true;
    };
    QTest::mouseClick(window->ListPanel()->Button(CListDlg::OptionsId), Qt::LeftButton);
    // After OK the choice is stored as 0 under "keepRenamed".
    EXPECT_EQ(Registry(QStringLiteral("A Nomora")).ReadInt(QStringLiteral("keepRenamed")), 0);
    // Cleared so later modals no longer reach the handler, which works on this sheet.
    answerer.other = nullptr;

    Perform(*window);
    EXPECT_EQ(tree.Names(), QStringList{"A.txt"});
    EXPECT_TRUE(window->isVisible());
    // With "keep" off, the run leaves the list empty.
    EXPECT_TRUE(window->ItemPaths().isEmpty());
    EXPECT_EQ(SummaryShown(*window), QString());
}

} // namespace
