// The multi-step interface as a user drives it: the step panel and its buttons, the step shown in
// the window, and chains previewed and renamed on disk (each item moved once).

#include "drawing/Mnemonics.h"
#include "ui/list/ListColumn.h"
#include "panels/framework/RenameDlg.h"
#include "support/ScriptedInteraction.h"
#include "settings/Registry.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"
#include "support/TemporaryConfigHome.h"
#include "ui/list/FileListModel.h"
#include "ui/list/ListDlg.h"
#include "ui/window/MainDlg.h"
#include "ui/window/MultiStepDlg.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The action names exactly as the combo lists them. SelectActionByName and RowTexts are compared
// against these strings.
const QString AddAtBeginning = QStringLiteral("Add text to beginning");
const QString AddNumber = QStringLiteral("Add sequence number at beginning");
const QString Uppercase = QStringLiteral("Convert to uppercase");
const QString Lowercase = QStringLiteral("Convert to lowercase");
const QString RemoveFromBeginning = QStringLiteral("Remove text from beginning");
const QString InsertText = QStringLiteral("Insert text");
const QString RegularExpression = QStringLiteral("Replace using regular expressions");
// Ids are looked up in the current panel only, so 1000 reaches a different edit depending on which
// action is shown.
constexpr int PatternEditId = 1000;      // of "Replace using regular expressions"
constexpr int SubstitutionEditId = 1001;
constexpr int AddEditId = 1000;       // "Add:" of "Add text to beginning"
constexpr int PositionEditId = 1026;  // "position number" of "Insert text"

class MultiStep : public ::testing::Test {
protected:
    TemporaryConfigHome home;
    TempTree tree;
    ScriptedInteraction answers{RenameAnswer{ChoiceRename, QString()}};

    void SetUp() override
    {
        // Tests that rename look at every question; the rest never rename.
        Registry root(QStringLiteral("A Nomora"));
        // No confirmation questions by default. The ordering test writes 1 itself, before it opens
        // the window.
        root.WriteInt(QStringLiteral("confirm"), 0);
        root.Flush();
    }

    // Relative names are resolved in the temporary tree. With the default empty list, the window
    // opens with no items.
    std::unique_ptr<CMainDlg> Open(const QStringList& relative = {})
    {
        QStringList paths;
        for (const QString& path : relative)
            paths << tree.Path(path);
        auto window = std::make_unique<CMainDlg>(paths, nullptr);
        window->SetInteraction(&answers);
        window->show();
        QCoreApplication::processEvents();
        return window;
    }

    static CMultiStepDlg& Steps(const CMainDlg& window) { return *window.MultiStepPanel(); }

    // The Multi-Step toggle belongs to the main window, while every other id is a button of the
    // step strip. A failed ASSERT here returns only from this helper, not from the test.
    static void Click(CMainDlg& window, int controlId)
    {
        QAbstractButton* button = controlId == CMainDlg::MultiStepId
                                      ? qobject_cast<QAbstractButton*>(window.Control(controlId))
                                      : Steps(window).Button(controlId);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // A click on the row, as a user selects a step.
    static void SelectRow(CMainDlg& window, int row)
    {
        QTreeWidget* list = Steps(window).List();
        // The rectangle is empty for a row that is not laid out, which would make the click miss.
        const QRect rect = list->visualItemRect(list->topLevelItem(row));
        ASSERT_FALSE(rect.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        ASSERT_EQ(Steps(window).SelectedRow(), row);
    }

    static QStringList RowTexts(const CMainDlg& window)
    {
        QStringList texts;
        QTreeWidget* list = Steps(window).List();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(0);
        return texts;
    }

    static QLineEdit* PanelEdit(const CMainDlg& window, int controlId)
    {
        return qobject_cast<QLineEdit*>(window.CurrentPanel()->Control(controlId));
    }

    // selectAll makes the typing replace the old text. Delete is used for an empty string, because
    // keyClicks with no text would leave the selection untouched.
    static void Type(CMainDlg& window, int controlId, const QString& text)
    {
        QLineEdit* edit = PanelEdit(window, controlId);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }

    static QString StepValue(CMainDlg& window, int step, const QString& name)
    {
        // The root's children are the steps, in chain order, so step indexes the rows of the
        // strip.
        return window.SettingsRoot().Child(step)->ReadString(name);
    }

    // Shows the interface on the current action, then appends one step per further action.
    static void BuildChain(CMainDlg& window, const QStringList& actions)
    {
        // Showing the strip copies the current action into step 0, so the first action is chosen
        // before the toggle. Each plus then appends a copy of the selected step, which the next
        // selection turns into the new action. For {A, B, C}: [A], [A, A], [A, B], [A, B, B], [A,
        // B, C].
        window.SelectActionByName(actions.front());
        Click(window, CMainDlg::MultiStepId);
        for (qsizetype i = 1; i < actions.size(); ++i) {
            Click(window, CMultiStepDlg::AddId);
            window.SelectActionByName(actions[i]);
        }
        ASSERT_EQ(RowTexts(window), actions);
    }

    void PerformRenames(CMainDlg& window)
    {
        QTest::mouseClick(window.ListPanel()->Button(CListDlg::PerformRenamesId), Qt::LeftButton);
    }
};

TEST_F(MultiStep, ShowingCopiesTheCurrentActionAndTheWindowGrowsToTheLeft)
{
    auto window = Open();
    // Moved 300 px in from the screen's left edge, so the strip has room to grow to the left.
    window->move(window->screen()->availableGeometry().left() + 300, window->y());
    window->SelectActionByName(AddAtBeginning);
    Type(*window, AddEditId, QStringLiteral("m_"));
    const QRect before = window->geometry();
    Click(*window, CMainDlg::MultiStepId);

    CMultiStepDlg& steps = Steps(*window);
    const int strip = steps.StripWidth();
    EXPECT_TRUE(steps.isVisible());
    // The right edge stays put: the left edge moves out by the strip's width, and the width grows
    // by the same amount.
    EXPECT_EQ(window->geometry(), QRect(before.left() - strip, before.top(), before.width() + strip, before.height()));
    EXPECT_EQ(steps.geometry().left(), 0);
    EXPECT_EQ(RowTexts(*window), QStringList{AddAtBeginning});
    EXPECT_EQ(StepValue(*window, 0, QStringLiteral("AddAtBegin_add")), QStringLiteral("m_"));
    EXPECT_EQ(steps.SelectedRow(), 0);
    // With a single step, remove, up and down are all disabled.
    EXPECT_FALSE(steps.Button(CMultiStepDlg::RemoveId)->isEnabled());
    EXPECT_FALSE(steps.Button(CMultiStepDlg::UpId)->isEnabled());
    EXPECT_FALSE(steps.Button(CMultiStepDlg::DownId)->isEnabled());
    EXPECT_EQ(steps.List()->headerItem()->text(0), QStringLiteral("Step"));

    Click(*window, CMainDlg::MultiStepId);
    EXPECT_FALSE(steps.isVisible());
    EXPECT_EQ(window->geometry(), before);
    // Hiding the strip restores the old geometry and drops every step from the settings root.
    EXPECT_EQ(window->SettingsRoot().ChildCount(), 0);

    // Shown again, the chain starts from the root's values as they are now.
    Type(*window, AddEditId, QStringLiteral("n_"));
    Click(*window, CMainDlg::MultiStepId);
    ASSERT_EQ(window->SettingsRoot().ChildCount(), 1);
    EXPECT_EQ(StepValue(*window, 0, QStringLiteral("AddAtBegin_add")), QStringLiteral("n_"));
}

TEST_F(MultiStep, AtTheLeftEdgeOfTheScreenTheWindowGrowsToTheRight)
{
    auto window = Open();
    const QRect screen = window->screen()->availableGeometry();
    // Flush with the screen's left edge, so the window keeps its left and widens to the right
    // instead.
    window->move(screen.left(), window->y());
    const QRect before = window->geometry();
    Click(*window, CMainDlg::MultiStepId);
    EXPECT_EQ(window->geometry(), QRect(before.left(), before.top(), before.width() + Steps(*window).StripWidth(), before.height()));
}

TEST_F(MultiStep, PlusWithTheSecondOfThreeSelectedAppendsACopyOfIt)
{
    auto window = Open();
    BuildChain(*window, {AddAtBeginning, AddAtBeginning, Lowercase});
    SelectRow(*window, 1);
    Type(*window, AddEditId, QStringLiteral("second_"));
    // Plus appends at the end, not after the selected row. Rows [A, A, L] with row 1 selected
    // become [A, A, L, A], and the new row 3 is selected.
    Click(*window, CMultiStepDlg::AddId);

    EXPECT_EQ(RowTexts(*window), (QStringList{AddAtBeginning, AddAtBeginning, Lowercase, AddAtBeginning}));
    EXPECT_EQ(Steps(*window).SelectedRow(), 3);
    EXPECT_EQ(StepValue(*window, 3, QStringLiteral("AddAtBegin_add")), QStringLiteral("second_"));
    EXPECT_EQ(PanelEdit(*window, AddEditId)->text(), QStringLiteral("second_"));
    // Every stored value is compared pairwise, in order, by name, number and text, so the copy
    // matches step 1 exactly.
    std::vector<Registry::Value> second = window->SettingsRoot().Child(1)->Values();
    std::vector<Registry::Value> fourth = window->SettingsRoot().Child(3)->Values();
    ASSERT_EQ(second.size(), fourth.size());
    for (std::size_t i = 0; i < second.size(); ++i) {
        SCOPED_TRACE(second[i].name.toStdString());
        EXPECT_EQ(fourth[i].name, second[i].name);
        EXPECT_EQ(fourth[i].intValue, second[i].intValue);
        EXPECT_EQ(fourth[i].text, second[i].text);
    }
}

TEST_F(MultiStep, MinusIsDisabledWithOneStepAndRemovingTheLastSelectsTheNewLast)
{
    auto window = Open();
    BuildChain(*window, {AddAtBeginning, Uppercase, Lowercase});
    CMultiStepDlg& steps = Steps(*window);
    // BuildChain leaves the last step selected.
    ASSERT_EQ(steps.SelectedRow(), 2);
    EXPECT_TRUE(steps.Button(CMultiStepDlg::RemoveId)->isEnabled());
    Click(*window, CMultiStepDlg::RemoveId);

    EXPECT_EQ(RowTexts(*window), (QStringList{AddAtBeginning, Uppercase}));
    // Removing the last row selects the new last row, and the combo follows it. Down is disabled
    // because nothing lies below.
    EXPECT_EQ(steps.SelectedRow(), 1);
    EXPECT_EQ(window->ActionCombo()->currentText(), Uppercase);
    EXPECT_FALSE(steps.Button(CMultiStepDlg::DownId)->isEnabled());

    SelectRow(*window, 0);
    // Removing row 0 leaves only Uppercase, which the combo keeps showing.
    Click(*window, CMultiStepDlg::RemoveId);
    EXPECT_EQ(RowTexts(*window), QStringList{Uppercase});
    EXPECT_EQ(window->ActionCombo()->currentText(), Uppercase);
    EXPECT_FALSE(steps.Button(CMultiStepDlg::RemoveId)->isEnabled());
    steps.RemoveStep(); // refused without the button too
    EXPECT_EQ(window->SettingsRoot().ChildCount(), 1);
}

TEST_F(MultiStep, UpAndDownExchangeTwoStepsAndTheSelectionFollows)
{
    auto window = Open();
    BuildChain(*window, {AddAtBeginning, Uppercase});
    SelectRow(*window, 0);
    // The text is typed into step 0 before the move, so the test can check that it travels with
    // the step.
    Type(*window, AddEditId, QStringLiteral("up_"));
    SelectRow(*window, 1);
    EXPECT_EQ(window->ActionCombo()->currentText(), Uppercase);
    // Up on row 1 swaps rows 0 and 1. The selection moves to row 0, and "up_" is now stored in
    // child 1.
    Click(*window, CMultiStepDlg::UpId);

    CMultiStepDlg& steps = Steps(*window);
    EXPECT_EQ(RowTexts(*window), (QStringList{Uppercase, AddAtBeginning}));
    EXPECT_EQ(steps.SelectedRow(), 0);
    EXPECT_EQ(window->ActionCombo()->currentText(), Uppercase);
    EXPECT_EQ(StepValue(*window, 1, QStringLiteral("AddAtBegin_add")), QStringLiteral("up_"));
    EXPECT_FALSE(steps.Button(CMultiStepDlg::UpId)->isEnabled());
    EXPECT_TRUE(steps.Button(CMultiStepDlg::DownId)->isEnabled());

    Click(*window, CMultiStepDlg::DownId);
    EXPECT_EQ(RowTexts(*window), (QStringList{AddAtBeginning, Uppercase}));
    EXPECT_EQ(steps.SelectedRow(), 1);
    SelectRow(*window, 0);
    // Selecting a row loads its stored values back into the panel's edits.
    EXPECT_EQ(PanelEdit(*window, AddEditId)->text(), QStringLiteral("up_"));
}

TEST_F(MultiStep, EachStepKeepsItsOwnParametersWhenTheUserMovesBetweenThem)
{
    tree.AddFile(QStringLiteral("a.txt"));
    // A frozen clock: the panels' 50 ms suppression swallows every change after the first, so
    // leaving a step must still keep what was typed last.
    CRenameDlg::SetClock([] { return quint64(1000); });
    auto window = Open({QStringLiteral("a.txt")});
    BuildChain(*window, {AddAtBeginning, AddAtBeginning});
    // Step 1 is selected after BuildChain, so "two_" goes to the second step and "one_" to the
    // first.
    Type(*window, AddEditId, QStringLiteral("two_"));
    SelectRow(*window, 0);
    Type(*window, AddEditId, QStringLiteral("one_"));
    SelectRow(*window, 1);
    // Reset once the typing is done.
    CRenameDlg::SetClock(nullptr);

    EXPECT_EQ(PanelEdit(*window, AddEditId)->text(), QStringLiteral("two_"));
    EXPECT_EQ(StepValue(*window, 0, QStringLiteral("AddAtBegin_add")), QStringLiteral("one_"));
    EXPECT_EQ(StepValue(*window, 1, QStringLiteral("AddAtBegin_add")), QStringLiteral("two_"));
    window->RefreshPreview();
    // The steps apply in chain order: a.txt becomes one_a.txt, then two_one_a.txt.
    EXPECT_EQ(Column(*window, 1), QStringList{QStringLiteral("two_one_a.txt")});
}

TEST_F(MultiStep, ChainOfNumberThenUppercaseRenamesEachItemOnceInTheOrderOfTheFirstNames)
{
    {
        Registry root(QStringLiteral("A Nomora"));
        // Confirmation is turned on here, overriding SetUp, so each actual move is recorded as a
        // question.
        root.WriteInt(QStringLiteral("confirm"), 1);
        root.Flush();
    }
    for (const char* name : {"b.txt", "c.txt", "a.txt"})
        tree.AddFile(QString::fromLatin1(name));
    auto window = Open({QStringLiteral("b.txt"), QStringLiteral("c.txt"), QStringLiteral("a.txt")});
    BuildChain(*window, {AddNumber, Uppercase});
    window->RefreshPreview();
    // The window lists its items sorted, whatever order they were opened in, and numbering follows
    // that list: a.txt becomes 000a.txt, then 000A.txt. The extension stays lowercase.
    EXPECT_EQ(Column(*window, 0), (QStringList{"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(Column(*window, 1), (QStringList{"000A.txt", "001B.txt", "002C.txt"}));

    PerformRenames(*window);
    EXPECT_EQ(tree.Names(), (QStringList{"000A.txt", "001B.txt", "002C.txt"}));
    // One confirmation per item, from its first name straight to the result of both steps.
    ASSERT_EQ(answers.Questions().size(), 3u);
    EXPECT_EQ(answers.Questions()[0].kind, ScriptedInteraction::Kind::Confirm);
    EXPECT_EQ(answers.Questions()[0].path, tree.Path(QStringLiteral("a.txt")));
    EXPECT_EQ(answers.Questions()[0].newName, QStringLiteral("000A.txt"));
    EXPECT_EQ(answers.Questions()[2].path, tree.Path(QStringLiteral("c.txt")));
    EXPECT_EQ(answers.Questions()[2].newName, QStringLiteral("002C.txt"));
}

TEST_F(MultiStep, ChainOfThreeStepsMovesEachItemOnceFromItsFirstNameToTheLastResult)
{
    // Removing the first letter turns "xb" and "ya" into "b" and "a": numbering by those names
    // would swap the numbers. "a.txt" also exists already, so moving after the first step would
    // meet a taken name.
    for (const char* name : {"xb.txt", "ya.txt", "a.txt"})
        tree.AddFile(QString::fromLatin1(name), name);
    auto window = Open({QStringLiteral("xb.txt"), QStringLiteral("ya.txt")});
    BuildChain(*window, {RemoveFromBeginning, AddNumber, Uppercase});
    window->RefreshPreview();
    // xb.txt becomes b.txt, then 000b.txt, then 000B.txt. ya.txt becomes a.txt, then 001a.txt,
    // then 001A.txt. Numbering follows the first names.
    EXPECT_EQ(Column(*window, 1), (QStringList{"000B.txt", "001A.txt"}));

    PerformRenames(*window);
    // a.txt was not opened in the window, so it stays as it is.
    EXPECT_EQ(tree.Names(), (QStringList{"000B.txt", "001A.txt", "a.txt"}));
    EXPECT_EQ(tree.Read(QStringLiteral("000B.txt")), "xb.txt");
    EXPECT_EQ(tree.Read(QStringLiteral("001A.txt")), "ya.txt");
    EXPECT_EQ(tree.Read(QStringLiteral("a.txt")), "a.txt");
    EXPECT_TRUE(answers.Questions().empty()); // no taken name, nothing to confirm
}

TEST_F(MultiStep, AStepWhosePanelBuildsNothingIsLeftOut)
{
    tree.AddFile(QStringLiteral("a.txt"));
    auto window = Open({QStringLiteral("a.txt")});
    BuildChain(*window, {AddAtBeginning, InsertText, Uppercase});
    SelectRow(*window, 0);
    Type(*window, AddEditId, QStringLiteral("p_"));
    // Step 1 is the "Insert text" step; with its position cleared, the chain must skip it.
    SelectRow(*window, 1);
    Type(*window, PositionEditId, QString()); // "Insert text" without a position builds nothing
    window->RefreshPreview();
    EXPECT_EQ(StepValue(*window, 1, QStringLiteral("AddAnywhere_toPosition")), QString());
    // p_a.txt passes the empty step unchanged and is then uppercased to P_A.txt.
    EXPECT_EQ(Column(*window, 1), QStringList{QStringLiteral("P_A.txt")});

    PerformRenames(*window);
    EXPECT_EQ(tree.Names(), QStringList{QStringLiteral("P_A.txt")});
}

TEST_F(MultiStep, DetailColumnsComeFromTheSelectedStepOnly)
{
    tree.AddFile(QStringLiteral("ab.txt"));
    auto window = Open({QStringLiteral("ab.txt")});
    BuildChain(*window, {Uppercase, RegularExpression});
    // The regular-expression step is selected after BuildChain, so these ids reach its panel.
    Type(*window, PatternEditId, QStringLiteral("(.)(.)"));
    Type(*window, SubstitutionEditId, QStringLiteral("\\2\\1"));
    window->RefreshPreview();
    // The expression sees the name the first step proposed.
    EXPECT_EQ(Column(*window, 1), QStringList{QStringLiteral("BA.txt")});
    // Columns 2 and 3 are the expression's two groups matched on "AB". Swapping them gives "BA".
    EXPECT_EQ(Column(*window, 2), QStringList{QStringLiteral("A")});
    EXPECT_EQ(Column(*window, 3), QStringList{QStringLiteral("B")});

    SelectRow(*window, 0);
    // The uppercase step adds no detail columns. The new name is still the result of the whole
    // chain.
    EXPECT_EQ(window->ListPanel()->Model()->columnCount(), 2);
    EXPECT_EQ(Column(*window, 1), QStringList{QStringLiteral("BA.txt")});
}

TEST_F(MultiStep, TheWindowReopensWithItsStepsShown)
{
    {
        auto window = Open();
        BuildChain(*window, {AddAtBeginning, Uppercase});
        // The fixture's configuration home outlives this scope, so the second window reads the
        // steps stored by the first.
        window->reject();
    }
    auto window = Open();
    EXPECT_TRUE(Steps(*window).isVisible());
    EXPECT_EQ(RowTexts(*window), (QStringList{AddAtBeginning, Uppercase}));
    // The toggle's caption tells the strip is shown. The mnemonic marker is dropped before the
    // comparison.
    EXPECT_EQ(Drawing::WithoutMnemonic(qobject_cast<QAbstractButton*>(window->Control(CMainDlg::MultiStepId))->text()),
              QStringLiteral("Hide Multi-Step Interface"));
    // On reopening, row 0 is selected and the combo shows that step's action.
    EXPECT_EQ(Steps(*window).SelectedRow(), 0);
    EXPECT_EQ(window->ActionCombo()->currentText(), AddAtBeginning);
}

} // namespace
