// The window's side of conflicts and undo: marks in the "Change to" column, their count above the
// buttons, the regular expression's error under its pattern, and "Undo Last Renames".

#include "ui/list/ListColumn.h"
#include "panels/framework/RenameDlg.h"
#include "actions/text/RegularExpressionSettings.h"
#include "support/ModalAnswerer.h"
#include "support/ProcessUntil.h"
#include "support/ScriptedInteraction.h"
#include "support/TempTree.h"
#include "support/TemporaryConfigHome.h"
#include "support/TreePaths.h"
#include "ui/questions/ConfirmDlg.h"
#include "ui/list/ListDlg.h"
#include "ui/window/MainDlg.h"
#include "ui/window/UndoRunsDlg.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fixture giving each test its own settings home, state home and file tree; its windows take their
// rename answers from a script.
class WindowConflicts : public ::testing::Test {
protected:
    TemporaryConfigHome home;
    // Holds the journal folder, which a later window reads back for undo and which the journal
    // test blocks with a file.
    TemporaryStateHome state;
    TempTree tree;
    // Wired into windows by Open, it stands in for the window's own dialogs and answers rename
    // questions with ChoiceRename.
    ScriptedInteraction answers{RenameAnswer{ChoiceRename, QString()}};

    // Opens the tree's items named relative to its root and lets pending events run, so the window
    // is laid out before a test touches it; an empty list opens it with no items.
    std::unique_ptr<CMainDlg> Open(const QStringList& relative)
    {
        auto window = std::make_unique<CMainDlg>(Paths(tree, relative), nullptr);
        window->SetInteraction(&answers);
        window->show();
        QCoreApplication::processEvents();
        return window;
    }

    // Returns null if the control is not a line edit; in the regular-expression panel id 1000
    // takes the pattern and 1001 the replacement.
    static QLineEdit* PanelEdit(const CMainDlg& window, int controlId)
    {
        return qobject_cast<QLineEdit*>(window.CurrentPanel()->Control(controlId));
    }

    // Matches the window menu's entry by its visible text and gives null when none matches, which
    // the undo tests assert against.
    static QAction* UndoAction(const CMainDlg& window)
    {
        for (QAction* action : window.WindowMenu()->actions())
            if (action->text() == QStringLiteral("Undo Last Renames"))
                return action;
        return nullptr;
    }

    // Selecting everything first makes the keys replace the whole text, one change per key, as a
    // user typing over a selection would.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

// Rows whose "Change to" cell shows no icon give an empty string, so the list stays aligned with
// the rows.
QStringList ToolTips(const CMainDlg& window)
{
    QStringList tips;
    const FileListModel* model = window.ListPanel()->Model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 1);
        const bool icon = !index.data(Qt::DecorationRole).isNull();
        tips << (icon ? index.data(Qt::ToolTipRole).toString() : QString());
    }
    return tips;
}

} // namespace

TEST_F(WindowConflicts, MarksAndCountsTheNamesThatWouldClash)
{
    // new.txt is on disk but not opened, so only three items are listed.
    for (const char* name : {"a1.txt", "a2.txt", "b.txt", "new.txt"})
        tree.AddFile(QString::fromLatin1(name));
    auto window = Open({"a1.txt", "a2.txt", "b.txt"});
    window->SelectActionByName(QStringLiteral("Replace using regular expressions"));
    // The anchored pattern matches each of the three names without extension, so each becomes
    // new.txt.
    Type(PanelEdit(*window, 1000), QStringLiteral("^(a[0-9]|b)$"));
    Type(PanelEdit(*window, 1001), QStringLiteral("new"));

    // new.txt is on disk: the first item meets it, the others meet the first item's new name.
    const QStringList expected{QStringLiteral("Exists"), QStringLiteral("Same new name as a1.txt"),
                               QStringLiteral("Same new name as a1.txt")};
    // The preview settles asynchronously, so the check polls; on failure the streamed list shows
    // the tooltips actually present.
    EXPECT_TRUE(ProcessUntil([&] { return ToolTips(*window) == expected; })) << ToolTips(*window).join(',').toStdString();
    auto* count = window->ListPanel()->findChild<QLabel*>(QStringLiteral("clashCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->isVisible());
    // One clash with the file on disk plus two with a1.txt's new name makes 3.
    EXPECT_EQ(count->text(), QStringLiteral("3 names would clash"));

    // The kinds look different: a name taken twice sets its whole row in bold, under a sign of its
    // own; a name on disk keeps the warning sign and the normal weight.
    const FileListModel* model = window->ListPanel()->Model();
    // Both columns are checked because a duplicate sets its whole row in bold.
    auto bold = [&](int row, int column) { return model->index(row, column).data(Qt::FontRole).value<QFont>().bold(); };
    EXPECT_TRUE(bold(1, 0) && bold(1, 1) && bold(2, 0) && bold(2, 1));
    EXPECT_FALSE(bold(0, 0) || bold(0, 1));
    auto image = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    auto iconOf = [&](int row) { return image(model->index(row, 1).data(Qt::DecorationRole).value<QIcon>()); };
    QStyle* style = QApplication::style(); // the one the list takes its icons from
    const QImage information = image(style->standardIcon(QStyle::SP_MessageBoxInformation));
    const QImage warning = image(style->standardIcon(QStyle::SP_MessageBoxWarning));
    // Icons are compared as 16 x 16 renderings; if the style drew both alike the comparisons below
    // would prove nothing, so the test stops here.
    ASSERT_NE(information, warning);
    EXPECT_EQ(iconOf(1), information);
    EXPECT_EQ(iconOf(0), warning);

    // A pattern that does not compile says so under the field; nothing is marked.
    Type(PanelEdit(*window, 1000), QStringLiteral("(a"));
    auto* error = window->CurrentPanel()->Control(CRegularExpressionSettings::PatternError);
    ASSERT_NE(error, nullptr);
    // A pattern that does not compile leaves no marks, so the test waits until the clash count
    // hides.
    EXPECT_TRUE(ProcessUntil([&] { return !count->isVisible(); }));
    EXPECT_TRUE(error->isVisible());
    EXPECT_FALSE(qobject_cast<QLabel*>(error)->text().isEmpty());
    Type(PanelEdit(*window, 1000), QStringLiteral("(a)"));
    // The error hides as soon as a valid pattern is typed, with no waiting.
    EXPECT_FALSE(error->isVisible());
}

TEST_F(WindowConflicts, UndoLastRenamesTakesTheRunBack)
{
    // Contents let the test see that undo brings back the same file, not only its name.
    tree.AddFile(QStringLiteral("a.txt"), "a");
    tree.AddFile(QStringLiteral("b.txt"), "b");
    auto window = Open({"a.txt", "b.txt"});
    window->SelectActionByName(QStringLiteral("Replace using regular expressions"));
    Type(PanelEdit(*window, 1000), QStringLiteral("^a$"));
    Type(PanelEdit(*window, 1001), QStringLiteral("x"));
    // Only a.txt matches ^a$, so the run renames one item and leaves b.txt alone.
    QTest::mouseClick(window->ListPanel()->Button(CListDlg::PerformRenamesId), Qt::LeftButton);
    ASSERT_EQ(tree.Names(), (QStringList{"b.txt", "x.txt"}));

    // A window opened with no items still offers undo, so the run is read back from the journal in
    // the state home.
    auto reopened = Open({});
    QAction* undo = UndoAction(*reopened);
    ASSERT_NE(undo, nullptr);
    ModalAnswerer boxes;
    undo->trigger();
    EXPECT_EQ(boxes.Captions(), QStringList{"Undo Last Renames"});
    EXPECT_EQ(boxes.Texts(), QStringList{"1 item taken back."});
    EXPECT_EQ(tree.Names(), (QStringList{"a.txt", "b.txt"}));
    EXPECT_EQ(tree.Read(QStringLiteral("a.txt")), "a");
}

TEST_F(WindowConflicts, UndoLastRenamesOffersEveryKeptRunNewestFirst)
{
    tree.AddFile(QStringLiteral("old/a.txt"), "a");
    tree.AddFile(QStringLiteral("new/b.txt"), "b");
    for (const char* path : {"old/a.txt", "new/b.txt"}) {
        // Each pass performs one uppercase run in its own window, so two runs are kept: old's
        // first, new's second.
        auto window = Open({QString::fromLatin1(path)});
        window->SelectActionByName(QStringLiteral("Convert to uppercase"));
        QTest::mouseClick(window->ListPanel()->Button(CListDlg::PerformRenamesId), Qt::LeftButton);
    }
    ASSERT_EQ(tree.Names(QStringLiteral("old")), QStringList{"A.txt"});
    ASSERT_EQ(tree.Names(QStringLiteral("new")), QStringList{"B.txt"});

    auto window = Open({});
    QAction* undo = UndoAction(*window);
    ASSERT_NE(undo, nullptr);
    QStringList shown;
    ModalAnswerer boxes;
    // Only the run chooser is handled; for any other modal this returns false. It records each
    // row's count and folder, then the chosen run before any selection.
    boxes.other = [&shown](QWidget* modal) {
        auto* choice = qobject_cast<CUndoRunsDlg*>(modal);
        if (!choice)
            return false;
        QTreeWidget* runs = choice->Runs();
        for (int row = 0; row < runs->topLevelItemCount(); ++row)
            shown << runs->topLevelItem(row)->text(1) + u' ' + runs->topLevelItem(row)->text(2);
        shown << QStringLiteral("chosen: %1").arg(choice->ChosenRun());
        // Row 1 is the older run in a newest-first list, so only old's rename should be taken
        // back.
        runs->setCurrentItem(runs->topLevelItem(1)); // the older run
        choice->accept();
        return true;
    };
    undo->trigger();
    // Rows come newest first, each with one item and its folder; the chosen run read before
    // selecting is 1.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("1 ") + tree.Path(QStringLiteral("new")),
                                  QStringLiteral("1 ") + tree.Path(QStringLiteral("old")), QStringLiteral("chosen: 1")}));
    EXPECT_EQ(boxes.Texts(), QStringList{"1 item taken back."});
    EXPECT_EQ(tree.Names(QStringLiteral("old")), QStringList{"a.txt"});
    EXPECT_EQ(tree.Names(QStringLiteral("new")), QStringList{"B.txt"});
}

TEST_F(WindowConflicts, AJournalThatCannotBeWrittenAsksBeforeRenaming)
{
    tree.AddFile(QStringLiteral("a.txt"));
    // A file where the journal's folder should be: the journal cannot be made.
    QFile blocker(state.JournalFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // No runs first, so a.txt is still there for the Yes pass to rename.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        CMainDlg window(Paths(tree, {"a.txt"}), nullptr); // the window's own dialogs
        window.show();
        window.SelectActionByName(QStringLiteral("Replace using regular expressions"));
        Type(PanelEdit(window, 1000), QStringLiteral("^a$"));
        Type(PanelEdit(window, 1001), QStringLiteral("x"));
        // The question box gets this pass's button; the handler below closes a confirm dialog with
        // ChoiceRename.
        ModalAnswerer boxes;
        boxes.boxAnswer = answer;
        boxes.other = [](QWidget* modal) {
            auto* confirm = qobject_cast<CConfirmDlg*>(modal);
            if (confirm)
                confirm->done(ChoiceRename);
            return confirm != nullptr;
        };
        QTest::mouseClick(window.ListPanel()->Button(CListDlg::PerformRenamesId), Qt::LeftButton);
        EXPECT_EQ(boxes.Texts(), QStringList{"Rename without the possibility to undo?"});
        // No leaves a.txt; Yes renames it to x.txt although nothing can be journalled.
        EXPECT_EQ(tree.Names(), QStringList{answer == QMessageBox::Yes ? "x.txt" : "a.txt"});
    }
}

TEST_F(WindowConflicts, NameThatIsNotUtf8ShowsItsBytesAndIsRenamedWithThem)
{
    // The raw byte is appended to the encoded root, and POSIX open creates the file under exactly
    // these bytes.
    const QByteArray bad = QFile::encodeName(tree.Root()) + "/caf\xe9.txt";
    ASSERT_EQ(close(open(bad.constData(), O_CREAT | O_WRONLY, 0644)), 0);
    tree.AddFile(QStringLiteral("plain.txt"));
    // The window gets the byte as the lone surrogate 0xDC00 + 0xE9 = 0xDCE9.
    const QString badPath = tree.Root() + QStringLiteral("/caf") + QChar(0xDCE9) + QStringLiteral(".txt");
    auto window = std::make_unique<CMainDlg>(QStringList{badPath, tree.Path(QStringLiteral("plain.txt"))}, nullptr);
    window->SetInteraction(&answers);
    window->show();
    QCoreApplication::processEvents();
    window->SelectActionByName(QStringLiteral("Add text to beginning"));
    Type(PanelEdit(*window, 1000), QStringLiteral("X_"));
    // The preview shows the byte as the four characters \xE9, prefixed with X_ once applied.
    ASSERT_TRUE(ProcessUntil([&] { return Column(*window, 1).contains(QStringLiteral("X_caf\\xE9.txt")); }))
        << Column(*window, 1).join(',').toStdString();
    EXPECT_EQ(Column(*window, 0), (QStringList{"caf\\xE9.txt", "plain.txt"}));
    const FileListModel* model = window->ListPanel()->Model();
    EXPECT_EQ(model->index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("This name is not valid UTF-8 (bytes shown as \\xNN)"));
    EXPECT_EQ(model->index(0, 1).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Not UTF-8\nThis name is not valid UTF-8 (bytes shown as \\xNN)"));
    EXPECT_TRUE(model->index(1, 1).data(Qt::DecorationRole).isNull()) << "a plain name carries no mark";
    // The name gets its own mark and tooltip but is no clash, so the count label stays hidden.
    EXPECT_FALSE(window->ListPanel()->findChild<QLabel*>(QStringLiteral("clashCount"))->isVisible())
        << "a name that is not UTF-8 is no clash";

    // The bytes are painted in a colour of their own; a plain row has none of it.
    QTreeView* view = window->ListPanel()->View();
    // One grab of the viewport; reddish counts pixels with red above 150 and green and blue below
    // 100 in a row's first cell, stopping at the image's right edge.
    const QImage image = view->viewport()->grab().toImage();
    auto reddish = [&](int row) {
        const QRect cell = view->visualRect(model->index(row, 0));
        int count = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right() && x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 150 && c.green() < 100 && c.blue() < 100;
            }
        return count;
    };
    EXPECT_GT(reddish(0), 0);
    EXPECT_EQ(reddish(1), 0);

    QTest::mouseClick(window->ListPanel()->Button(CListDlg::PerformRenamesId), Qt::LeftButton);
    struct stat status {};
    // lstat on the raw-byte path shows the new name keeps the original byte, not its escaped text.
    EXPECT_EQ(lstat((QFile::encodeName(tree.Root()) + "/X_caf\xe9.txt").constData(), &status), 0);
    EXPECT_TRUE(tree.Exists(QStringLiteral("X_plain.txt")));
}
