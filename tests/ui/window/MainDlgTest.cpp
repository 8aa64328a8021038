// The rename window as a user drives it: first start, live preview, renaming, saving the list,
// droplets, the options, the file list's adding and removing rules, and the window state.

#include "drawing/Mnemonics.h"
#include "ui/list/ListColumn.h"
#include "actions/framework/ActionTable.h"
#include "panels/framework/Catalogue.h"
#include "panels/framework/RenameDlg.h"
#include "support/ProcessUntil.h"
#include "support/ScriptedInteraction.h"
#include "settings/Registry.h"
#include "support/TempTree.h"
#include "support/TreePaths.h"
#include "support/TemporaryConfigHome.h"
#include "ui/droplet/DropletDlg.h"
#include "ui/list/FileListModel.h"
#include "ui/questions/InteractionDlg.h"
#include "ui/list/ListDlg.h"
#include "ui/window/MainDlg.h"
#include "support/ModalAnswerer.h"
#include "ui/window/OptionsSheet.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QApplication>
#include <QTimer>
#include <QMessageBox>
#include <QLocale>
#include <QLabel>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Drives the main rename window the way a user would: each test builds files in a scratch tree,
// opens a CMainDlg on some of their paths, then types into panels, clicks buttons or answers modal
// dialogs. Rename questions go to a ScriptedInteraction that records them, and other modal dialogs
// are handled by ModalAnswerer hooks while one is alive. Results are checked on disk, in the
// list's columns and in the "A Nomora" settings root. Settings written before Open are what the
// window starts from, and what a window writes is read back by a later Open or Registry in the
// same test, so the order of writing, opening and closing matters.
const QString AddAtBeginning = QStringLiteral("Add text to beginning");
const QString Uppercase = QStringLiteral("Convert to uppercase");
// Only meaningful while the "Add text to beginning" panel is current, because PanelEdit looks the
// id up in whichever panel is current.
constexpr int AddEditId = 1000; // the "Add:" field of "Add text to beginning"


// Every test gets fresh members. answers replies to each rename question with ChoiceRename unless
// a test calls Script to give it another choice.
class MainWindow : public ::testing::Test {
protected:
    TemporaryConfigHome home;
    TempTree tree;
    ScriptedInteraction answers{RenameAnswer{ChoiceRename, QString()}};

    // SetClock is called on the class rather than on a window, so a clock frozen by one test would
    // otherwise still be in force for the tests that run after it.
    void TearDown() override { CRenameDlg::SetClock(nullptr); }

    // The interaction is set before show, so questions raised while the window starts go to
    // answers. The single processEvents lets the first layout and preview run before the test
    // inspects anything. Windows opened inside braces are destroyed at the closing brace, before
    // the next Open reads the settings.
    std::unique_ptr<CMainDlg> Open(const QStringList& paths)
    {
        auto window = std::make_unique<CMainDlg>(paths, nullptr);
        window->SetInteraction(&answers);
        window->show();
        QCoreApplication::processEvents();
        return window;
    }

    // The :: prefix calls the free Paths function that maps names relative to the tree to full
    // paths; without it this member would call itself.
    QStringList Paths(const QStringList& relative) const { return ::Paths(tree, relative); }

    // qobject_cast yields nullptr when the control with that id is not a QLineEdit, which
    // TypeAddText guards against with ASSERT_NE.
    static QLineEdit* PanelEdit(const CMainDlg& window, int controlId)
    {
        return qobject_cast<QLineEdit*>(window.CurrentPanel()->Control(controlId));
    }

    static QAbstractButton* ListButton(const CMainDlg& window, int controlId)
    {
        return window.ListPanel()->Button(controlId);
    }

    // Selects the action and types text into its "Add:" field as a user would.
    static void TypeAddText(CMainDlg& window, const QString& text)
    {
        // Switching the action replaces the current panel, so the lookup below must come after
        // this call.
        window.SelectActionByName(AddAtBeginning);
        QLineEdit* edit = PanelEdit(window, AddEditId);
        // A fatal assertion inside a void helper ends only this helper; the calling test goes on
        // and fails at its own checks.
        ASSERT_NE(edit, nullptr);
        // Selecting all first makes the typed text replace a value restored from settings instead
        // of being appended to it: with "mine_" stored, typing "x_" leaves "x_", not "mine_x_".
        edit->selectAll();
        // keyClicks sends one key event per character, so the panel sees a separate change for
        // each letter.
        QTest::keyClicks(edit, text);
    }

    // The flush makes the value visible to a window opened afterwards, so call this before Open.
    void WriteRootInt(const QString& name, int value)
    {
        Registry root(QStringLiteral("A Nomora"));
        root.WriteInt(name, value);
        root.Flush();
    }
};

// Runs with an empty settings home, so every value checked here is a default.
TEST_F(MainWindow, FirstStartShowsTheDefaults)
{
    tree.AddFile(QStringLiteral("a.txt"));
    auto window = Open(Paths({QStringLiteral("a.txt")}));

    EXPECT_EQ(window->size(), QSize(980, 540));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Nomora 5"));
    // Until an action of that name exists, the first action of "Text" stands in for it.
    const QString expected = window->Panels().FindActionByName(ActionTable::DefaultActionName())
                                 ? ActionTable::DefaultActionName()
                                 : window->Panels().ActionsOfCategory(1).front()->GetActionName();
    // The combo and the current panel must agree on the same action name.
    EXPECT_EQ(window->ActionCombo()->currentText(), expected);
    ASSERT_NE(window->CurrentPanel(), nullptr);
    EXPECT_EQ(window->CurrentPanel()->GetActionName(), expected);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(window->Control(CMainDlg::FilesId))->isChecked());
    EXPECT_TRUE(qobject_cast<QCheckBox*>(window->Control(CMainDlg::FoldersId))->isChecked());
    EXPECT_FALSE(qobject_cast<QCheckBox*>(window->Control(CMainDlg::SubfoldersId))->isChecked());
    EXPECT_EQ(Column(*window, 0), QStringList{QStringLiteral("a.txt")});
    // The two columns share the list's width from the first showing (they once kept the widths
    // computed before the view had its size, a few pixels each).
    const QTreeView* view = window->ListPanel()->View();
    // The column shares are taken from the viewport's width, not the view's, because the frame and
    // scroll bar are not usable space.
    const int client = view->viewport()->width();
    // Anything wider than 300 shows the view had its real size when the widths were set.
    EXPECT_GT(client, 300);
    EXPECT_EQ(view->columnWidth(0), client / 2);
    // The second column takes the remainder, so the two add up exactly: a 601-pixel viewport gives
    // 300 and 301.
    EXPECT_EQ(view->columnWidth(1), client - client / 2);
    // Normal mode: the droplet's "Save" is hidden, the other commands shown.
    EXPECT_FALSE(window->Control(CMainDlg::SaveId)->isVisible());
    EXPECT_TRUE(window->Control(CMainDlg::CreateDropletId)->isVisible());
    // WithoutMnemonic removes the accelerator marker, so the check does not depend on which letter
    // is underlined.
    EXPECT_EQ(Drawing::WithoutMnemonic(qobject_cast<QAbstractButton*>(window->Control(CMainDlg::MultiStepId))->text()),
              QStringLiteral("Show Multi-Step Interface"));

    const QStringList categories = [&] {
        QStringList names;
        for (int i = 0; i < window->CategoryCombo()->count(); ++i)
            names << window->CategoryCombo()->itemText(i);
        return names;
    }();
    // The category combo's order is fixed: index 8 is "Tags" and index 9 is "Advanced & Special".
    EXPECT_EQ(categories.value(8), QStringLiteral("Tags"));
    EXPECT_EQ(categories.value(9), QStringLiteral("Advanced & Special"));

    Registry root(QStringLiteral("A Nomora"));
    // After the first start has been shown, "firstTime" reads back as 0.
    EXPECT_EQ(root.ReadInt(QStringLiteral("firstTime")), 0);
}

TEST_F(MainWindow, TypingInAPanelChangesTheChangeToColumn)
{
    tree.AddFile(QStringLiteral("a.txt"));
    tree.AddFile(QStringLiteral("b.txt"));
    // A frozen clock: every change after the first falls inside the panels' 50 ms suppression,
    // so the preview must still catch up with the whole text typed.
    CRenameDlg::SetClock([] { return quint64(1000); });
    // The clock is frozen before Open, so the panels created during start already use it.
    auto window = Open(Paths({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    TypeAddText(*window, QStringLiteral("new_"));

    const QStringList expected{QStringLiteral("new_a.txt"), QStringLiteral("new_b.txt")};
    // ProcessUntil keeps running events until the predicate holds or it gives up; the streamed
    // text shows what the column held on failure.
    EXPECT_TRUE(ProcessUntil([&] { return Column(*window, 1) == expected; })) << Column(*window, 1).join(',').toStdString();
    EXPECT_EQ(Column(*window, 0), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    // Typing only changes the preview; nothing on disk is renamed.
    EXPECT_EQ(tree.Names(), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
}

TEST_F(MainWindow, PerformRenamesRenamesOnDiskAfterConfirmationAndCloses)
{
    tree.AddFile(QStringLiteral("a.txt"));
    tree.AddFile(QStringLiteral("b.txt"));
    WriteRootInt(QStringLiteral("keepRenamed"), 0); // "quit" decides only without it
    auto window = Open(Paths({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    TypeAddText(*window, QStringLiteral("x_"));
    // The click renames at once because the test scripts every answer; each question is recorded
    // in answers.
    QTest::mouseClick(ListButton(*window, CListDlg::PerformRenamesId), Qt::LeftButton);

    EXPECT_EQ(tree.Names(), (QStringList{QStringLiteral("x_a.txt"), QStringLiteral("x_b.txt")}));
    // Two questions were recorded for the two files, and the first one is the confirmation for
    // a.txt.
    ASSERT_EQ(answers.Questions().size(), 2u);
    EXPECT_EQ(answers.Questions()[0].kind, ScriptedInteraction::Kind::Confirm);
    EXPECT_EQ(answers.Questions()[0].newName, QStringLiteral("x_a.txt"));
    // "quit" missing counts as on: the window closed with OK.
    EXPECT_FALSE(window->isVisible());
    // result() 1 is QDialog::Accepted.
    EXPECT_EQ(window->result(), 1);
}

TEST_F(MainWindow, DuplicateAnsweredWithAddNumberAndRenameKeepsBothFiles)
{
    // With "confirm" off, the only question recorded is the one about the clash.
    WriteRootInt(QStringLiteral("confirm"), 0);
    tree.AddFile(QStringLiteral("b.txt"), "new");
    // The target name x_b.txt is already taken, with different contents, so the rename of b.txt
    // clashes.
    tree.AddFile(QStringLiteral("x_b.txt"), "old");
    // The scripted reply tells the window to add a number to the new name rather than overwrite.
    answers.Script(ChoiceAddNumberAndRename);
    auto window = Open(Paths({QStringLiteral("b.txt")}));
    TypeAddText(*window, QStringLiteral("x_"));
    QTest::mouseClick(ListButton(*window, CListDlg::PerformRenamesId), Qt::LeftButton);

    ASSERT_EQ(answers.Questions().size(), 1u);
    EXPECT_EQ(answers.Questions()[0].kind, ScriptedInteraction::Kind::MoveError);
    EXPECT_EQ(answers.Questions()[0].moveError, MoveErrorKind::Duplicate);
    const QStringList names = tree.Names();
    ASSERT_EQ(names.size(), 2);
    EXPECT_FALSE(names.contains(QStringLiteral("b.txt")));
    EXPECT_EQ(tree.Read(QStringLiteral("x_b.txt")), "old");
    // Takes whichever of the two names is not x_b.txt, since the order Names returns is not relied
    // on.
    const QString numbered = names.at(names.indexOf(QStringLiteral("x_b.txt")) == 0 ? 1 : 0);
    // Only the prefix is checked, so any numbering scheme that keeps "x_b" at the front passes.
    EXPECT_TRUE(numbered.startsWith(QStringLiteral("x_b"))) << numbered.toStdString();
    EXPECT_EQ(tree.Read(numbered), "new");
}

TEST_F(MainWindow, MultiStepButtonStartsAChainFromTheCurrentActionAndEndsIt)
{
    tree.AddFile(QStringLiteral("a.txt"));
    auto window = Open(Paths({QStringLiteral("a.txt")}));
    TypeAddText(*window, QStringLiteral("m_"));
    auto* button = qobject_cast<QAbstractButton*>(window->Control(CMainDlg::MultiStepId));
    // Starting the chain copies the current action and its field values into one child of the
    // settings root.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(Drawing::WithoutMnemonic(button->text()), QStringLiteral("Hide Multi-Step Interface"));
    ASSERT_EQ(window->SettingsRoot().ChildCount(), 1);
    EXPECT_EQ(window->SettingsRoot().Child(0)->ReadString(QStringLiteral("lastSelection")), AddAtBeginning);
    EXPECT_EQ(window->SettingsRoot().Child(0)->ReadString(QStringLiteral("AddAtBegin_add")), QStringLiteral("m_"));
    EXPECT_EQ(Column(*window, 1), QStringList{QStringLiteral("m_a.txt")});

    // A second click ends the chain and removes the children again.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(Drawing::WithoutMnemonic(button->text()), QStringLiteral("Show Multi-Step Interface"));
    EXPECT_EQ(window->SettingsRoot().ChildCount(), 0);
}

TEST_F(MainWindow, WithQuitOffTheListIsEmptyAfterRenamingAndTheWindowStays)
{
    // All three switches are written before Open, which reads them at start.
    WriteRootInt(QStringLiteral("quit"), 0);
    WriteRootInt(QStringLiteral("confirm"), 0);
    WriteRootInt(QStringLiteral("keepRenamed"), 0);
    tree.AddFile(QStringLiteral("a.txt"));
    auto window = Open(Paths({QStringLiteral("a.txt")}));
    TypeAddText(*window, QStringLiteral("q_"));
    QTest::mouseClick(ListButton(*window, CListDlg::PerformRenamesId), Qt::LeftButton);

    EXPECT_EQ(tree.Names(), QStringList{QStringLiteral("q_a.txt")});
    EXPECT_TRUE(answers.Questions().empty()); // "confirm" off
    EXPECT_TRUE(window->isVisible());
    // With "quit" and "keepRenamed" both off, the renamed item leaves the list, and with an empty
    // list the rename and save-list commands are disabled.
    EXPECT_EQ(window->ListPanel()->RowCount(), 0);
    EXPECT_TRUE(window->ItemPaths().isEmpty());
    EXPECT_FALSE(ListButton(*window, CListDlg::PerformRenamesId)->isEnabled());
    EXPECT_FALSE(window->Control(CMainDlg::SaveFileListId)->isEnabled());
}

TEST_F(MainWindow, SaveFileListWritesOnePathPerLine)
{
    tree.AddFile(QStringLiteral("b.txt"));
    tree.AddFile(QStringLiteral("a.txt"));
    auto window = Open(Paths({QStringLiteral("b.txt"), QStringLiteral("a.txt")}));
    // The checks below need no panel text; only the list's contents are saved.
    window->SelectActionByName(Uppercase);
    const QString listFile = tree.Path(QStringLiteral("list.txt"));
    QString offeredFilter;
    // Replacing chooseSavePath skips the file dialog: it records the filter offered and returns a
    // fixed path.
    window->chooseSavePath = [&](QWidget*, const QString&, const QString&, const QString& filter, const QString&) {
        offeredFilter = filter;
        return listFile;
    };
    QTest::mouseClick(qobject_cast<QAbstractButton*>(window->Control(CMainDlg::SaveFileListId)), Qt::LeftButton);

    EXPECT_EQ(offeredFilter, QStringLiteral("Text (*.txt)"));
    // Each path ends with CR LF, the last one included, and a.txt is written before b.txt even
    // though b.txt was passed first.
    EXPECT_EQ(tree.Read(QStringLiteral("list.txt")),
              (tree.Path(QStringLiteral("a.txt")) + "\r\n" + tree.Path(QStringLiteral("b.txt")) + "\r\n").toUtf8());
    EXPECT_EQ(window->LastSavePath(), listFile);
    // Nothing was renamed and the window stays.
    EXPECT_TRUE(tree.Exists(QStringLiteral("a.txt")));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindow, CreatedDropletIsAppliedByADropletRunAndTheUsersSettingsComeBack)
{
    tree.AddFile(QStringLiteral("a.txt"));
    tree.AddFile(QStringLiteral("b.txt"));
    // A path inside the tree, so the droplet file is removed with the rest of it.
    const QString droplet = tree.Path(QStringLiteral("prefix.dpt"));
    {
        // No paths: making a droplet needs only the current action and its values.
        auto window = Open({});
        TypeAddText(*window, QStringLiteral("d_"));
        window->chooseSavePath = [&](QWidget*, const QString&, const QString&, const QString&, const QString&) {
            return droplet;
        };
        ModalAnswerer answerer;
        QString explanationTitle;
        // The hook handles only the droplet explanation dialog and returns false for every other
        // modal, which ModalAnswerer then deals with itself.
        answerer.other = [&](QWidget* modal) {
            auto* explanation = qobject_cast<CDropletDlg*>(modal);
            if (!explanation)
                return false;
            explanationTitle = explanation->windowTitle();
            // OK carries on to choosing the save path and writing the file.
            explanation->done(CDropletDlg::OkId);
            return true;
        };
        window->CreateDroplet();
        EXPECT_EQ(explanationTitle, QStringLiteral("About Droplets"));
        // No message box, error or other, was shown while the droplet was written.
        EXPECT_TRUE(answerer.boxes.isEmpty());
        window->reject();
    }
    ASSERT_TRUE(QFile::exists(droplet));
    const QByteArray content = tree.Read(QStringLiteral("prefix.dpt"));
    EXPECT_TRUE(content.startsWith("product=A Nomora"));
    EXPECT_TRUE(content.contains("SZ.lastSelection=Add text to beginning"));
    // The droplet holds the action name and its field value as "SZ." lines after the product line.
    EXPECT_TRUE(content.contains("SZ.AddAtBegin_add=d_"));

    // The user's own settings move on after the droplet was made.
    {
        auto window = Open({});
        TypeAddText(*window, QStringLiteral("u_"));
        // The predicate never holds, so this simply runs events for 150 ms before closing.
        ProcessUntil([] { return false; }, 150);
        window->reject();
    }

    QString backup;
    {
        // Passing a droplet and paths makes a droplet run: the window applies the droplet's
        // settings to these paths instead of the user's.
        CMainDlg run(droplet, Paths({QStringLiteral("a.txt"), QStringLiteral("b.txt")}), nullptr);
        run.SetInteraction(&answers);
        backup = run.BackupPath();
        // The user's settings are backed up before the run starts and the backup is gone once the
        // run has ended.
        EXPECT_TRUE(QFile::exists(backup));
        EXPECT_EQ(run.exec(), 1);
    }
    EXPECT_EQ(tree.Names(), (QStringList{QStringLiteral("d_a.txt"), QStringLiteral("d_b.txt"), QStringLiteral("prefix.dpt")}));
    EXPECT_FALSE(QFile::exists(backup));
    Registry root(QStringLiteral("A Nomora"));
    // After the run the user's own value "u_", written after the droplet was made, is back rather
    // than the droplet's "d_".
    EXPECT_EQ(root.ReadString(QStringLiteral("AddAtBegin_add")), QStringLiteral("u_"));
}

TEST_F(MainWindow, CancelInTheDropletExplanationWritesNothing)
{
    auto window = Open({});
    window->SelectActionByName(Uppercase);
    bool asked = false;
    window->chooseSavePath = [&](QWidget*, const QString&, const QString&, const QString&, const QString&) {
        asked = true;
        return tree.Path(QStringLiteral("never.dpt"));
    };
    ModalAnswerer answerer;
    // Cancel ends the explanation; returning whether the modal was the explanation lets every
    // other modal fall to ModalAnswerer.
    answerer.other = [](QWidget* modal) {
        auto* explanation = qobject_cast<CDropletDlg*>(modal);
        if (explanation)
            explanation->done(CDropletDlg::CancelId);
        return explanation != nullptr;
    };
    window->CreateDroplet();
    // Cancel stops before the save path is even asked for.
    EXPECT_FALSE(asked);
    EXPECT_FALSE(tree.Exists(QStringLiteral("never.dpt")));
}

TEST_F(MainWindow, UnreadableDropletRenamesNothingAndLeavesTheUsersSettings)
{
    // Distinct user settings are written first, so the check at the end shows they were neither
    // overwritten nor lost.
    WriteRootInt(QStringLiteral("Uppercase_renameKind"), 0);
    {
        Registry root(QStringLiteral("A Nomora"));
        root.WriteString(QStringLiteral("lastSelection"), Uppercase);
        root.Flush();
    }
    tree.AddFile(QStringLiteral("a.txt"));
    ModalAnswerer answerer;
    {
        // A droplet path that does not exist, passed with a path to rename.
        CMainDlg run(tree.Path(QStringLiteral("missing.dpt")), Paths({QStringLiteral("a.txt")}), nullptr);
        run.SetInteraction(&answers);
        run.show();
        // The predicate never holds; 100 ms of events give the window time to report the failure.
        ProcessUntil([] { return false; }, 100);
        // The window is still showing after the failure rather than having closed.
        EXPECT_TRUE(run.isVisible());
        run.reject();
    }
    // The failure is reported through exactly one message box captioned "Error".
    ASSERT_EQ(answerer.boxes.size(), 1);
    EXPECT_EQ(answerer.boxes[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(tree.Names(), QStringList{QStringLiteral("a.txt")});
    Registry root(QStringLiteral("A Nomora"));
    EXPECT_EQ(root.ReadString(QStringLiteral("lastSelection")), Uppercase);
    EXPECT_EQ(root.ReadInt(QStringLiteral("Uppercase_renameKind")), 0);
}

TEST_F(MainWindow, DropletEditingSavesIntoTheDroplet)
{
    {
        // A user value different from the droplet's, so saving into the droplet can be told apart
        // from saving into the user's settings.
        Registry root(QStringLiteral("A Nomora"));
        root.WriteString(QStringLiteral("AddAtBegin_add"), QStringLiteral("mine_"));
        root.Flush();
    }
    const QString droplet = tree.Path(QStringLiteral("edit.dpt"));
    tree.AddFile(QStringLiteral("edit.dpt"), "product=A Nomora\r\nSZ.lastSelection=Add text to beginning\r\nSZ.AddAtBegin_add=old_\r\n");
    {
        // Passing only a droplet opens it for editing: the droplet's values load into the panels
        // and the commands switch to droplet mode.
        CMainDlg editing(droplet, nullptr);
        editing.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(editing.ActionCombo()->currentText(), AddAtBeginning);
        EXPECT_EQ(PanelEdit(editing, AddEditId)->text(), QStringLiteral("old_"));
        EXPECT_TRUE(editing.Control(CMainDlg::SaveId)->isVisible());
        EXPECT_FALSE(editing.Control(CMainDlg::CreateDropletId)->isVisible());
        EXPECT_FALSE(editing.Control(CMainDlg::SaveFileListId)->isVisible());
        // The title names the droplet being edited.
        EXPECT_EQ(editing.windowTitle(), QStringLiteral("edit.dpt - Nomora 5"));
        PanelEdit(editing, AddEditId)->selectAll();
        QTest::keyClicks(PanelEdit(editing, AddEditId), QStringLiteral("new_"));
        QTest::mouseClick(qobject_cast<QAbstractButton*>(editing.Control(CMainDlg::SaveId)), Qt::LeftButton);
        // Save has already written the droplet; closing must not change the user's settings.
        editing.reject();
    }
    EXPECT_TRUE(tree.Read(QStringLiteral("edit.dpt")).contains("SZ.AddAtBegin_add=new_\r\n"));
    Registry root(QStringLiteral("A Nomora"));
    // The user's own "mine_" is untouched by editing the droplet.
    EXPECT_EQ(root.ReadString(QStringLiteral("AddAtBegin_add")), QStringLiteral("mine_"));
}

TEST_F(MainWindow, ReopensWithTheLastActionAndItsValues)
{
    {
        auto window = Open({});
        TypeAddText(*window, QStringLiteral("again_"));
        // The new size is what the next Open restores.
        window->setGeometry(window->x(), window->y(), 1010, 600);
        // Clearing the Folders box is also stored and comes back on the next start.
        qobject_cast<QCheckBox*>(window->Control(CMainDlg::FoldersId))->click();
        window->reject();
    }
    auto window = Open({});
    EXPECT_EQ(window->ActionCombo()->currentText(), AddAtBeginning);
    // The category follows the restored action, so it shows "Text".
    EXPECT_EQ(window->CategoryCombo()->currentText(), QStringLiteral("Text"));
    EXPECT_EQ(PanelEdit(*window, AddEditId)->text(), QStringLiteral("again_"));
    EXPECT_EQ(window->size(), QSize(1010, 600));
    EXPECT_FALSE(qobject_cast<QCheckBox*>(window->Control(CMainDlg::FoldersId))->isChecked());
}

TEST_F(MainWindow, AddingPathsFollowsTheNestingRules)
{
    tree.AddFile(QStringLiteral("A/b.txt"));
    tree.AddFile(QStringLiteral("AB/c.txt"));
    tree.AddFolder(QStringLiteral("a"));
    // Text of the box shown for each path AddPath refuses, whichever nesting rule caused it.
    const QString parentBox = QStringLiteral(
        "Some files could not be added.\nYou cannot add files that are parent folders of files that are already "
        "in the list.\nThis would compromise the \"Process Subfolders\" feature.");
    // listed is the one path the window opens with, added is passed to AddPath, and accepted is
    // the expected result.
    struct Row {
        const char* listed;
        const char* added;
        bool accepted;
    } const rows[] = {
        {"A/b.txt", "A", false},     // a parent folder of a listed item
        {"A", "A/b.txt", false},     // inside a listed folder
        {"A", "AB/c.txt", true},     // the next character is not a separator
        {"A", "a", true},            // names compare case-sensitively
        {"A/b.txt", "A/b.txt", false},
    };
    // Each row opens its own window and ModalAnswerer, so the boxes of one row never count towards
    // the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.listed) + " + " + row.added);
        auto window = Open(Paths({QString::fromUtf8(row.listed)}));
        ModalAnswerer answerer;
        EXPECT_EQ(window->AddPath(tree.Path(QString::fromUtf8(row.added))), row.accepted);
        EXPECT_EQ(window->ItemPaths().size(), row.accepted ? 2 : 1);
        // An accepted path shows no box; a refused one shows exactly the parent-folders text, even
        // when it was refused for lying inside a listed folder or for already being in the list.
        EXPECT_EQ(answerer.Texts(), row.accepted ? QStringList() : QStringList{parentBox});
        if (!row.accepted)
            EXPECT_EQ(answerer.boxes.value(0).caption, QStringLiteral("Alert"));
    }
}

TEST_F(MainWindow, AddFilesRefusedShowsOneLocatedInFoldersBoxAfterTheParentFoldersBoxes)
{
    // A is the listed folder; b.txt and c.txt lie inside it, while d.txt lies outside it.
    tree.AddFile(QStringLiteral("A/b.txt"));
    tree.AddFile(QStringLiteral("A/c.txt"));
    tree.AddFile(QStringLiteral("d.txt"));
    auto window = Open(Paths({QStringLiteral("A")}));
    // Replacing chooseFiles skips the file dialog and returns three paths, two of them inside the
    // listed folder A.
    window->ListPanel()->chooseFiles = [&](QWidget*, const QString&) {
        return Paths({QStringLiteral("A/b.txt"), QStringLiteral("A/c.txt"), QStringLiteral("d.txt")});
    };
    ModalAnswerer answerer;
    QTest::mouseClick(ListButton(*window, CListDlg::AddFilesId), Qt::LeftButton);

    // Two parent-folders boxes come first, one for each refused file, then one closing box about
    // files located in listed folders.
    ASSERT_EQ(answerer.boxes.size(), 3);
    EXPECT_TRUE(answerer.boxes[0].text.contains(QStringLiteral("parent folders")));
    EXPECT_TRUE(answerer.boxes[1].text.contains(QStringLiteral("parent folders")));
    EXPECT_EQ(answerer.boxes[2].text,
              QStringLiteral("Some files could not be added.\nYou cannot add files that are located in folders that "
                             "are already in the list.\nThis would compromise the \"Process Subfolders\" feature."));
    // Only d.txt is added, after the listed A.
    EXPECT_EQ(window->ItemPaths(), Paths({QStringLiteral("A"), QStringLiteral("d.txt")}));
    // lastDirectory ends up as the tree's root.
    EXPECT_EQ(window->ListPanel()->lastDirectory, tree.Root());
    // Rows are rebuilt after the item list changes, so the row count is waited for.
    EXPECT_TRUE(ProcessUntil([&] { return window->ListPanel()->RowCount() == 2; }));
}

TEST_F(MainWindow, RemoveTakesOutTheItemOfTheSelectedRowAmongItemsOfTheSameName)
{
    tree.AddFile(QStringLiteral("one/same.txt"));
    tree.AddFile(QStringLiteral("two/same.txt"));
    tree.AddFile(QStringLiteral("other.txt"));
    // Two items share the file name same.txt, so the row must be found by its full path.
    auto window = Open(Paths({QStringLiteral("two/same.txt"), QStringLiteral("one/same.txt"), QStringLiteral("other.txt")}));
    window->SelectActionByName(Uppercase);
    QTreeView* view = window->ListPanel()->View();
    // The row of the item listed second, told apart from the first by its folder.
    const FileListModel* model = window->ListPanel()->Model();
    int row = 0;
    // Walks the model's rows until the one whose path is one/same.txt, without relying on the
    // display order.
    while (row < model->rowCount() && model->RowAt(row).path != tree.Path(QStringLiteral("one/same.txt")))
        ++row;
    ASSERT_LT(row, model->rowCount());
    // Column 2 holds the item's folder.
    ASSERT_EQ(model->FolderColumn(), 2);
    // The folder is shown as the root folder's name followed by "/one".
    EXPECT_EQ(model->index(row, 2).data().toString(), QFileInfo(tree.Root()).fileName() + QStringLiteral("/one"));
    // Selecting whole rows is what the Remove command acts on.
    view->selectionModel()->select(view->model()->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_TRUE(ListButton(*window, CListDlg::RemoveId)->isEnabled());
    QTest::mouseClick(ListButton(*window, CListDlg::RemoveId), Qt::LeftButton);

    // The removed item is the one of the selected row; the other same.txt remains, and the order
    // of the rest is kept.
    EXPECT_EQ(window->ItemPaths(), Paths({QStringLiteral("two/same.txt"), QStringLiteral("other.txt")}));
    EXPECT_TRUE(ProcessUntil([&] { return window->ListPanel()->RowCount() == 2; }));

    // Remove All empties both the item paths and, once rows are rebuilt, the view.
    QTest::mouseClick(ListButton(*window, CListDlg::RemoveAllId), Qt::LeftButton);
    EXPECT_TRUE(window->ItemPaths().isEmpty());
    EXPECT_TRUE(ProcessUntil([&] { return window->ListPanel()->RowCount() == 0; }));
}

TEST_F(MainWindow, FolderContentsRowsCannotBeRemoved)
{
    tree.AddFile(QStringLiteral("F/inner.txt"));
    auto window = Open(Paths({QStringLiteral("F")}));
    window->SelectActionByName(Uppercase);
    // With subfolders on, the listed folder F is followed by a row for the file inside it.
    qobject_cast<QCheckBox*>(window->Control(CMainDlg::SubfoldersId))->click();
    ASSERT_EQ(Column(*window, 0), (QStringList{QStringLiteral("F"), QStringLiteral("inner.txt")}));
    // The folder's own row shows an empty new name, and the inner file shows "INNER.txt".
    EXPECT_EQ(Column(*window, 1), (QStringList{QString(), QStringLiteral("INNER.txt")}));
    QTreeView* view = window->ListPanel()->View();
    view->selectionModel()->select(view->model()->index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // A row that comes from a folder's contents cannot be removed on its own.
    EXPECT_FALSE(ListButton(*window, CListDlg::RemoveId)->isEnabled());
    view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The row of the listed folder itself can be removed.
    EXPECT_TRUE(ListButton(*window, CListDlg::RemoveId)->isEnabled());
}

TEST_F(MainWindow, EveryItemIsShown)
{
    QStringList paths;
    for (int i = 0; i < 1500; ++i) {
        // Zero-padded names such as f0007.txt make the name order match the number order, so row
        // 1499 is f1499.txt.
        const QString name = QStringLiteral("f%1.txt").arg(i, 4, 10, QLatin1Char('0'));
        tree.AddFile(name);
        paths << tree.Path(name);
    }
    auto window = Open(paths);
    // Waits for the preview to finish before counting rows.
    EXPECT_TRUE(ProcessUntil([&] { return !window->PreviewPending(); }));
    EXPECT_EQ(window->ListPanel()->RowCount(), 1500);
    EXPECT_EQ(window->ItemPaths().size(), 1500);
    EXPECT_EQ(Column(*window, 0).value(1499), QStringLiteral("f1499.txt"));

    QTest::mouseClick(ListButton(*window, CListDlg::RemoveAllId), Qt::LeftButton);
    EXPECT_TRUE(ProcessUntil([&] { return window->ListPanel()->RowCount() == 0; }));
}

TEST_F(MainWindow, DeleteKeyAndTheRowMenuRemoveTheSelectedItem)
{
    tree.AddFile(QStringLiteral("a.txt"));
    tree.AddFile(QStringLiteral("b.txt"));
    tree.AddFile(QStringLiteral("c.txt"));
    auto window = Open(Paths({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
    window->SelectActionByName(Uppercase);
    // Waits for all three rows before selecting the middle one.
    ASSERT_TRUE(ProcessUntil([&] { return window->ListPanel()->RowCount() == 3; }));
    QTreeView* view = window->ListPanel()->View();
    view->selectionModel()->select(view->model()->index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The Delete key on the view removes the selected row, here b.txt.
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(window->ItemPaths(), Paths({QStringLiteral("a.txt"), QStringLiteral("c.txt")}));
    ASSERT_TRUE(ProcessUntil([&] { return window->ListPanel()->RowCount() == 2; }));

    // The row's own menu offers Remove for the row under the mouse.
    QStringList offered;
    // The menu runs its own event loop and blocks, so this timer fires while it is open: it
    // records the entries, triggers the first and closes the menu.
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            offered << Drawing::WithoutMnemonic(action->text());
        menu->actions().value(0)->trigger();
        menu->close();
    });
    const QRect firstRow = view->visualRect(view->model()->index(0, 0));
    // Emitting the signal directly acts as a right-click at the centre of row 0, which after the
    // deletion is a.txt.
    emit view->customContextMenuRequested(firstRow.center());
    EXPECT_EQ(offered, QStringList{QStringLiteral("Remove")});
    // Only c.txt is left, since a.txt was removed through the menu.
    EXPECT_EQ(window->ItemPaths(), Paths({QStringLiteral("c.txt")}));
}

TEST_F(MainWindow, AboutBoxShowsTheIconTheVersionAndWhatTheProgramDoes)
{
    auto window = Open({});
    QString text;
    QString more;
    bool hasIcon = false;
    // ShowAbout blocks in the box's own loop, so the box is read and accepted from a timer that
    // fires while it is open.
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        text = box->text();
        more = box->informativeText();
        hasIcon = !box->iconPixmap().isNull();
        box->accept();
    });
    window->ShowAbout();
    EXPECT_EQ(text, QStringLiteral("<b>Nomora 5.0</b>"));
    EXPECT_FALSE(more.isEmpty());
    // The description is one paragraph with no line breaks.
    EXPECT_FALSE(more.contains(QLatin1Char('\n')));
    EXPECT_TRUE(hasIcon);
    EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(MainWindow, KeepsItsOwnLightPaletteUnderADarkDesktopTheme)
{
    const QPalette before = QApplication::palette();
    // QPalette(button, window) makes the application's Window colour (35, 35, 35).
    QPalette dark(QColor(45, 45, 45), QColor(35, 35, 35));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    QApplication::setPalette(dark);
    {
        auto window = Open({});
        // Checks the window itself, one of its check boxes and the list view.
        for (QWidget* part : {static_cast<QWidget*>(window.get()), window->Control(CMainDlg::FilesId),
                              static_cast<QWidget*>(window->ListPanel()->View())}) {
            // Lightness above 200 for the background and below 80 for the text means light colours
            // with dark text, whatever the application palette says.
            EXPECT_GT(part->palette().color(QPalette::Window).lightness(), 200) << part->objectName().toStdString();
            EXPECT_LT(part->palette().color(QPalette::WindowText).lightness(), 80) << part->objectName().toStdString();
        }
    }
    // The window set its own palette only on itself; the application's dark palette is unchanged
    // after it is gone.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(35, 35, 35));
    // Puts back the palette the other tests expect.
    QApplication::setPalette(before);
}

TEST_F(MainWindow, ArrowingThroughTheActionsKeepsTheFocusInTheList)
{
    tree.AddFile(QStringLiteral("a.txt"));
    auto window = Open(Paths({QStringLiteral("a.txt")}));
    window->activateWindow();
    // Focus only reaches a widget of an active window, so the window must be active before focus
    // is checked.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QComboBox* actions = window->ActionCombo();
    actions->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(actions->hasFocus());
    const QString first = actions->currentText();
    // Down moves to the next action in the combo, and the current panel follows it at once.
    QTest::keyClick(actions, Qt::Key_Down);
    EXPECT_NE(actions->currentText(), first);
    EXPECT_EQ(window->CurrentPanel()->GetActionName(), actions->currentText());
    EXPECT_TRUE(actions->hasFocus());
    // Return takes the user on to the chosen action's panel.
    QTest::keyClick(actions, Qt::Key_Return);
    // Return hands the focus on without closing the window.
    EXPECT_FALSE(actions->hasFocus());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindow, LongListsArePreviewedInTheBackgroundAndShowTheLatestValues)
{
    QStringList paths;
    // More items than BackgroundPreviewItems, so the preview is computed in the background.
    for (int i = 0; i < CMainDlg::BackgroundPreviewItems + 500; ++i) {
        // Five digits keep the name order equal to the number order, so row i shows g followed by
        // i padded to five digits.
        const QString name = QStringLiteral("g%1.txt").arg(i, 5, 10, QLatin1Char('0'));
        tree.AddFile(name);
        paths << tree.Path(name);
    }
    // This file is not in the list, so it makes row 1's new name bg_2_g00001.txt clash with an
    // existing file.
    tree.AddFile(QStringLiteral("bg_2_g00001.txt")); // not listed: the second row's new name is taken
    CRenameDlg::SetClock([] { return quint64(1000); });
    auto window = Open(paths);
    TypeAddText(*window, QStringLiteral("bg_"));
    // Typing again while the worker runs: only the last text may end up in the list.
    QTest::keyClicks(PanelEdit(*window, AddEditId), QStringLiteral("2_"));
    // Waiting for both the end of the preview and the row 0 value shows the final results came
    // from the last text, "bg_2_".
    EXPECT_TRUE(ProcessUntil([&] { return !window->PreviewPending() && Column(*window, 1).value(0) == QStringLiteral("bg_2_g00000.txt"); }))
        << Column(*window, 1).value(0).toStdString();
    EXPECT_EQ(window->ListPanel()->RowCount(), paths.size());
    EXPECT_EQ(Column(*window, 1).value(999), QStringLiteral("bg_2_g00999.txt"));
    // The last row uses the same padding: with n items it is bg_2_g followed by n minus 1 in five
    // digits.
    EXPECT_EQ(Column(*window, 1).constLast(), QStringLiteral("bg_2_g%1.txt").arg(paths.size() - 1, 5, 10, QLatin1Char('0')));
    // The worker found the clash too.
    EXPECT_FALSE(window->ListPanel()->Model()->index(1, 1).data(Qt::DecorationRole).isNull());
    EXPECT_EQ(window->ListPanel()->Model()->index(1, 1).data(Qt::ToolTipRole).toString(), paths.at(1) + QStringLiteral("\nExists"));
    EXPECT_TRUE(window->ListPanel()->Model()->index(0, 1).data(Qt::DecorationRole).isNull());
    auto* count = window->ListPanel()->findChild<QLabel*>(QStringLiteral("clashCount"));
    ASSERT_NE(count, nullptr);
    // The list's summary label counts the single clashing name.
    EXPECT_EQ(count->text(), QStringLiteral("1 name would clash"));
}

TEST_F(MainWindow, ClosingWhileABackgroundPreviewRunsIsSafe)
{
    QStringList paths;
    for (int i = 0; i < CMainDlg::BackgroundPreviewItems + 500; ++i) {
        const QString name = QStringLiteral("h%1.txt").arg(i, 5, 10, QLatin1Char('0'));
        tree.AddFile(name);
        paths << tree.Path(name);
    }
    auto window = Open(paths);
    // With this many items, refreshing starts a background preview that is still pending here.
    window->RefreshPreview();
    EXPECT_TRUE(window->PreviewPending());
    window->reject();
    // Closing and destroying the window while the preview is pending must not rename any file.
    window.reset();
    EXPECT_EQ(tree.Names().size(), paths.size());
}

TEST_F(MainWindow, OptionsSheetWritesQuitAndConfirm)
{
    auto window = Open({});
    ModalAnswerer answerer;
    // The hook handles only the options sheet; returning false leaves any other modal to
    // ModalAnswerer.
    answerer.other = [](QWidget* modal) {
        auto* sheet = qobject_cast<COptionsSheet*>(modal);
        if (!sheet)
            return false;
        EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Options"));
        // The two check boxes are found by their object names, c1008 for quit and c1006 for
        // confirm.
        auto* quit = sheet->GeneralPage()->findChild<QCheckBox*>(QStringLiteral("c1008"));
        auto* confirm = sheet->GeneralPage()->findChild<QCheckBox*>(QStringLiteral("c1006"));
        EXPECT_EQ(Drawing::WithoutMnemonic(quit->text()), QStringLiteral("Automatically quit after renaming"));
        EXPECT_TRUE(quit->isChecked());
        EXPECT_TRUE(confirm->isChecked());
        // Only quit is cleared, so after OK quit reads 0 and confirm stays 1.
        quit->click();
        sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return true;
    };
    QTest::mouseClick(ListButton(*window, CListDlg::OptionsId), Qt::LeftButton);
    Registry root(QStringLiteral("A Nomora"));
    EXPECT_EQ(root.ReadInt(QStringLiteral("quit")), 0);
    EXPECT_EQ(root.ReadInt(QStringLiteral("confirm")), 1);
}

TEST_F(MainWindow, SelectFontStoresTheFaceAndAppliesItToTheList)
{
    auto window = Open({});
    const QString family = window->font().family();
    // The stub returns the window's own family, which the system surely has, so no font dialog
    // opens.
    window->chooseFontFamily = [&](QWidget*, const QFont&) { return family; };
    QAction* entry = nullptr;
    // The entry is found by its text without the mnemonic, not by its position in the menu.
    for (QAction* action : window->WindowMenu()->actions())
        if (Drawing::WithoutMnemonic(action->text()) == QStringLiteral("Select Font..."))
            entry = action;
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    // The chosen family is applied to the list view and stored as "font".
    EXPECT_EQ(window->ListPanel()->View()->font().family(), family);
    Registry root(QStringLiteral("A Nomora"));
    EXPECT_EQ(root.ReadString(QStringLiteral("font")), family);
}

TEST_F(MainWindow, DetachedListKeepsItsRowsAndIsRestoredFromSplit)
{
    tree.AddFile(QStringLiteral("a.txt"));
    {
        auto window = Open(Paths({QStringLiteral("a.txt")}));
        // Detaching makes the list a window of its own that keeps its row.
        window->ToggleDetached();
        EXPECT_TRUE(window->ListPanel()->isWindow());
        EXPECT_EQ(window->ListPanel()->RowCount(), 1);
        window->reject();
    }
    {
        auto window = Open(Paths({QStringLiteral("a.txt")}));
        // The detached state is restored on the next start.
        EXPECT_TRUE(window->ListPanel()->isWindow());
        EXPECT_TRUE(window->ListPanel()->Button(CListDlg::DetachId)->isVisible());
        // The Detach button on a detached list docks it back into the main window.
        QTest::mouseClick(window->ListPanel()->Button(CListDlg::DetachId), Qt::LeftButton);
        EXPECT_FALSE(window->ListPanel()->isWindow());
        window->reject();
    }
    Registry root(QStringLiteral("A Nomora"));
    // Docking the list again leaves "split" at 0.
    EXPECT_EQ(root.ReadInt(QStringLiteral("split")), 0);
}

// Not asserted: pictures of the window for anyone to look at, one per category.
TEST_F(MainWindow, ScreenshotOfEachCategory)
{
    // The mix of a folder, files differing only in letter case, and a text file gives each
    // category's panel something to show.
    tree.AddFile(QStringLiteral("Holiday Photo 01.jpg"));
    tree.AddFile(QStringLiteral("holiday photo 02.jpg"));
    tree.AddFile(QStringLiteral("notes.txt"));
    tree.AddFolder(QStringLiteral("Documents"));
    auto window = Open(Paths({QStringLiteral("Documents"), QStringLiteral("Holiday Photo 01.jpg"),
                              QStringLiteral("holiday photo 02.jpg"), QStringLiteral("notes.txt")}));
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    for (int i = 0; i < window->CategoryCombo()->count(); ++i) {
        // Switching the category and processing events lets the panel for it appear before
        // grabbing.
        window->CategoryCombo()->setCurrentIndex(i);
        QCoreApplication::processEvents();
        // Runs of characters that are not letters become one underscore: "Advanced & Special"
        // becomes "Advanced_Special".
        const QString name = window->CategoryCombo()->itemText(i).replace(QRegularExpression(QStringLiteral("[^A-Za-z]+")), QStringLiteral("_"));
        // The index is 1-based and padded to two digits, so category 10 is saved as
        // window-10-Advanced_Special.png.
        window->grab().save(QStringLiteral("%1/window-%2-%3.png").arg(folder).arg(i + 1, 2, 10, QLatin1Char('0')).arg(name));
    }
}

} // namespace
