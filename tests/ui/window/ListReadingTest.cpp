// The file list as a user reads it: every item shown, the folder of each, the order chosen by a
// click on a column's title or the action's own, several rows removed at once, several folders
// added at once.

#include "ui/list/ListColumn.h"
#include "support/ModalAnswerer.h"
#include "support/ProcessUntil.h"
#include "support/ScriptedInteraction.h"
#include "support/TempTree.h"
#include "support/TemporaryConfigHome.h"
#include "support/TreePaths.h"
#include "ui/list/FileListModel.h"
#include "ui/list/ListDlg.h"
#include "ui/list/ListOrderBar.h"
#include "ui/window/MainDlg.h"
#include "ui/window/WindowOnTree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Action names as the action list shows them. The numbering action is the one that puts the rows
// in its own order.
const QString Uppercase = QStringLiteral("Convert to uppercase");
const QString AddNumber = QStringLiteral("Add sequence number at beginning");

class ListReading : public WindowOnTree {
protected:

    static bool Settled(const CMainDlg& window, int rows)
    {
        // Waits for both conditions: a matching row count alone can come before the new names are
        // worked out. The longer allowance, 20000, is for five thousand rows.
        return ProcessUntil([&] { return !window.PreviewPending() && window.ListPanel()->RowCount() == rows; }, 20000);
    }

    static QStringList Header(const CMainDlg& window)
    {
        // Reads the titles from the model, so a dropped Folder column is missing from the list.
        QStringList titles;
        const FileListModel* model = window.ListPanel()->Model();
        for (int column = 0; column < model->columnCount(); ++column)
            titles << model->headerData(column, Qt::Horizontal).toString();
        return titles;
    }

    static void ClickHeader(const CMainDlg& window, int column)
    {
        QHeaderView* header = window.ListPanel()->View()->header();
        // Aims at the middle of the section. sectionViewportPosition is in viewport coordinates,
        // so the click goes to the header's viewport.
        const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    }

    static QString OrderShown(const CMainDlg& window) { return window.ListPanel()->OrderBar()->Combo()->currentText(); }

    static void SelectRows(const CMainDlg& window, const QList<int>& rows)
    {
        QTreeView* view = window.ListPanel()->View();
        // Clears first, so the rows given replace the selection. An empty list leaves nothing
        // selected.
        view->selectionModel()->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    static int RowOfPath(const CMainDlg& window, const QString& path)
    {
        const FileListModel* model = window.ListPanel()->Model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->RowAt(row).path == path)
                return row;
        return -1;
    }
};

} // namespace

TEST_F(ListReading, FiveThousandPhotosInTenFoldersAreAllShownWithTheirFolders)
{
    QStringList relative;
    for (int i = 0; i < 5000; ++i) {
        // i % 10 spreads the files over day0 to day9, 500 in each, and the number is zero-padded
        // to four digits. For example, 7 gives "shoot/day7/photo_0007.jpg", and 4999 gives
        // "shoot/day9/photo_4999.jpg".
        const QString name = QStringLiteral("shoot/day%1/photo_%2.jpg").arg(i % 10).arg(i, 4, 10, QLatin1Char('0'));
        tree.AddFile(name);
        relative << name;
    }
    auto window = Open(relative);
    window->SelectActionByName(Uppercase);
    ASSERT_TRUE(Settled(*window, 5000)) << window->ListPanel()->RowCount();
    EXPECT_EQ(Header(*window), (QStringList{"Current name", "Change to", "Folder"}));
    const QStringList names = Column(*window, 0);
    // 5000 distinct names means no row was dropped or repeated.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 5000);
    EXPECT_TRUE(names.contains(QStringLiteral("photo_4999.jpg")));
    const int last = RowOfPath(*window, tree.Path(QStringLiteral("shoot/day9/photo_4999.jpg")));
    ASSERT_GE(last, 0);
    // Only the name part is upper-cased, and the extension stays ".jpg".
    EXPECT_EQ(Column(*window, 1).value(last), QStringLiteral("PHOTO_4999.jpg"));
    // The folder reads relative to the tree, "shoot/day9", not as a full path.
    EXPECT_EQ(Column(*window, 2).value(last), QStringLiteral("shoot/day9"));

    // A file of one folder only: the column goes.
    SelectRows(*window, {});
    window->RemoveAllPaths();
    window->AddPath(tree.Path(QStringLiteral("shoot/day3/photo_0003.jpg")));
    window->AddPath(tree.Path(QStringLiteral("shoot/day3/photo_0013.jpg")));
    // After the list is replaced, a new preview is asked for, and Settled waits for its two rows.
    window->RefreshPreview();
    ASSERT_TRUE(Settled(*window, 2));
    // Both files sit in shoot/day3, so the Folder column is left out.
    EXPECT_EQ(Header(*window), (QStringList{"Current name", "Change to"}));
}

TEST_F(ListReading, HeaderClicksOrderTheRowsAndNumberingShowsTheActionsOrder)
{
    // The numbers sort differently as numbers (1, 9, 10, 100) and as text (1, 10, 100, 9). The
    // folders m, a, a, z order them yet another way.
    const QStringList files{"m/IMG_10.jpg", "a/IMG_9.jpg", "a/IMG_100.jpg", "z/IMG_1.jpg"};
    for (const QString& name : files)
        tree.AddFile(name);
    auto window = Open(files);
    window->SelectActionByName(AddNumber);
    ASSERT_TRUE(Settled(*window, 4));
    // The rows read in the order the numbers are given.
    EXPECT_EQ(OrderShown(*window), QStringLiteral("List order: as the action numbers"));
    // The action's order is by number, not by plain text, and its numbers start at 000.
    EXPECT_EQ(Column(*window, 0), (QStringList{"IMG_1.jpg", "IMG_9.jpg", "IMG_10.jpg", "IMG_100.jpg"}));
    const QStringList numbered = Column(*window, 1);
    ASSERT_EQ(numbered, (QStringList{"000IMG_1.jpg", "001IMG_9.jpg", "002IMG_10.jpg", "003IMG_100.jpg"}));

    // One header column with the order-bar text it brings and the current names read top to bottom
    // in ascending order.
    struct Case {
        int column;
        QString shown;
        QStringList ascending; // current names
    } const cases[] = {
        {0, "List order: by current name", {"IMG_1.jpg", "IMG_9.jpg", "IMG_10.jpg", "IMG_100.jpg"}},
        {1, "List order: by new name", Column(*window, 0)},
        {2, "List order: by folder", {"IMG_9.jpg", "IMG_100.jpg", "IMG_10.jpg", "IMG_1.jpg"}},
    };
    QHeaderView* header = window->ListPanel()->View()->header();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        ClickHeader(*window, c.column);
        EXPECT_EQ(Column(*window, 0), c.ascending);
        EXPECT_EQ(OrderShown(*window), c.shown);
        EXPECT_EQ(header->sortIndicatorSection(), c.column);
        EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
        ClickHeader(*window, c.column); // a second click reverses
        QStringList descending = c.ascending;
        // Reversed by folder, z and m come first, while the two files of folder "a" keep their
        // order: 1, 10, 9, 100.
        if (c.column == 2) // the two of folder "a" stay in the action's order
            descending = QStringList{"IMG_1.jpg", "IMG_10.jpg", "IMG_9.jpg", "IMG_100.jpg"};
        else
            std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(Column(*window, 0), descending);
        EXPECT_EQ(OrderShown(*window), c.shown + QStringLiteral(", reversed"));
        EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    }

    // Back to the action's order from the combo; the header shows no column's order.
    QComboBox* combo = window->ListPanel()->OrderBar()->Combo();
    combo->setCurrentIndex(combo->findText(QStringLiteral("List order: as the action numbers")));
    // setCurrentIndex does not emit activated, which Qt sends only for the user's choice, so the
    // signal is emitted here.
    emit combo->activated(combo->currentIndex());
    EXPECT_EQ(Column(*window, 1), numbered);
    // -1: no column shows a sort indicator.
    EXPECT_EQ(header->sortIndicatorSection(), -1);

    // An order the user chose stays through the next keystrokes and other actions ...
    ClickHeader(*window, 0);
    // Two clicks leave the list by current name, reversed.
    ClickHeader(*window, 0);
    window->SelectActionByName(QStringLiteral("Convert to lowercase"));
    // Reversed by current name, IMG_100.jpg comes first, so its lowercase preview tops column 1.
    ASSERT_TRUE(ProcessUntil([&] { return Column(*window, 1).value(0) == QStringLiteral("img_100.jpg"); }))
        << Column(*window, 1).join(',').toStdString();
    EXPECT_EQ(OrderShown(*window), QStringLiteral("List order: by current name, reversed"));
    // ... until a numbering action is chosen: its list reads in the order of its numbers.
    window->SelectActionByName(AddNumber);
    ASSERT_TRUE(ProcessUntil([&] { return Column(*window, 1) == numbered; })) << Column(*window, 1).join(',').toStdString();
    EXPECT_EQ(OrderShown(*window), QStringLiteral("List order: as the action numbers"));
}

TEST_F(ListReading, SeveralSelectedRowsAreRemovedAtOnceEachByItsOwnPath)
{
    // Three files share one name in different folders, so removal must go by path. F is a folder
    // with a file inside.
    for (const char* name : {"one/same.txt", "two/same.txt", "three/same.txt", "F/inner.txt"})
        tree.AddFile(QString::fromLatin1(name));
    auto window = Open({"one/same.txt", "two/same.txt", "three/same.txt", "F"});
    window->SelectActionByName(Uppercase);
    ASSERT_TRUE(Settled(*window, 4));
    QAbstractButton* remove = window->ListPanel()->Button(CListDlg::RemoveId);
    SelectRows(*window, {RowOfPath(*window, tree.Path(QStringLiteral("three/same.txt"))),
                         RowOfPath(*window, tree.Path(QStringLiteral("two/same.txt")))});
    ASSERT_TRUE(remove->isEnabled());
    // Delete in the list removes the selected rows, as the Remove button does.
    QTest::keyClick(window->ListPanel()->View(), Qt::Key_Delete);
    EXPECT_EQ(window->ItemPaths(), Paths(tree, {"one/same.txt", "F"}));
    ASSERT_TRUE(Settled(*window, 2));

    // With the folder's contents shown, a selection of the folder and one of its rows removes the
    // folder; a selection of contents alone removes nothing.
    qobject_cast<QCheckBox*>(window->Control(CMainDlg::SubfoldersId))->click();
    ASSERT_TRUE(Settled(*window, 3));
    const int inner = RowOfPath(*window, tree.Path(QStringLiteral("F/inner.txt")));
    SelectRows(*window, {inner});
    // Removing a row shown from a listed folder is not offered on its own.
    EXPECT_FALSE(remove->isEnabled());
    SelectRows(*window, {inner, RowOfPath(*window, tree.Path(QStringLiteral("F")))});
    ASSERT_TRUE(remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(window->ItemPaths(), Paths(tree, {"one/same.txt"}));
}

TEST_F(ListReading, AddFolderTakesSeveralFolders)
{
    for (const char* name : {"A/a.txt", "B/b.txt", "C/c.txt", "C/D/d.txt"})
        tree.AddFile(QString::fromLatin1(name));
    auto window = Open({"C/D"});
    // Replaces the folder dialog and returns three folders in one choice.
    window->ListPanel()->chooseFolders = [&](QWidget*, const QString&) {
        return Paths(tree, {"A", "C", "B"}); // C holds a listed item: refused
    };
    ModalAnswerer answerer;
    QTest::mouseClick(window->ListPanel()->Button(CListDlg::AddFolderId), Qt::LeftButton);
    // A and B are added in the order chosen, and the refused C is not.
    EXPECT_EQ(window->ItemPaths(), Paths(tree, {"C/D", "A", "B"}));
    EXPECT_EQ(answerer.boxes.size(), 2); // the refusal, then once "located in folders"
    EXPECT_TRUE(answerer.Texts().value(1).contains(QStringLiteral("located in folders")));
    // The last folder of the choice is remembered for the next dialog.
    EXPECT_EQ(window->ListPanel()->lastDirectory, tree.Path(QStringLiteral("B")));
}

TEST_F(ListReading, ToolTipsAndClashesNameTheFullPath)
{
    for (const char* name : {"one/a1.txt", "one/a2.txt", "two/a1.txt"})
        tree.AddFile(QString::fromLatin1(name));
    auto window = Open({"one/a1.txt", "one/a2.txt", "two/a1.txt"});
    window->SelectActionByName(QStringLiteral("Replace using regular expressions"));
    // On this panel, control 1000 is the pattern and 1001 the replacement.
    auto* pattern = qobject_cast<QLineEdit*>(window->CurrentPanel()->Control(1000));
    auto* replacement = qobject_cast<QLineEdit*>(window->CurrentPanel()->Control(1001));
    ASSERT_TRUE(pattern && replacement);
    // "^a[0-9]" turns a1.txt and a2.txt into new.txt. In folder "one" the two clash, while
    // two/a1.txt is alone in its folder.
    QTest::keyClicks(pattern, QStringLiteral("^a[0-9]"));
    QTest::keyClicks(replacement, QStringLiteral("new"));
    const FileListModel* model = window->ListPanel()->Model();
    const QString second = tree.Path(QStringLiteral("one/a2.txt"));
    // Waits until the clash icon appears on the new-name cell of one/a2.txt.
    ASSERT_TRUE(ProcessUntil([&] {
        const int row = RowOfPath(*window, second);
        return row >= 0 && !model->index(row, 1).data(Qt::DecorationRole).isNull();
    }));
    const int row = RowOfPath(*window, second);
    // The other new.txt of folder "two" is no clash: the clash names the item of this folder.
    EXPECT_EQ(model->index(row, 1).data(Qt::ToolTipRole).toString(),
              second + QStringLiteral("\nSame new name as ") + tree.Path(QStringLiteral("one/a1.txt")));
    // The current name's tooltip is the item's full path.
    EXPECT_EQ(model->index(row, 0).data(Qt::ToolTipRole).toString(), second);
    const int other = RowOfPath(*window, tree.Path(QStringLiteral("two/a1.txt")));
    EXPECT_EQ(model->index(other, 2).data(Qt::ToolTipRole).toString(), tree.Path(QStringLiteral("two/a1.txt")));
    // The new name of two/a1.txt gets no clash icon.
    EXPECT_TRUE(model->index(other, 1).data(Qt::DecorationRole).isNull());
}
