// The panel of "Rename from file list" in its window: the path box and its buttons, the status
// text, the messages, a list file dropped on the box.

#include "panels/framework/Catalogue.h"
#include "panels/sequence/RenameFromFileDlg.h"
#include "engine/Execute.h"
#include "settings/Registry.h"
#include "support/SettingsNodes.h"
#include "support/TempTree.h"
#include "support/ModalAnswerer.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the "Rename from file list" panel inside a shown window. The fixture loads the panel from
// a fresh node, creates its controls, and swaps the file chooser and manual opener for stubs, so a
// Browse click reads whatever path the test put in chosen. Tests click buttons, type, or drop
// files on the path box, then check the status label, the loaded name map and any message boxes a
// ModalAnswerer catches. A list with the wrong columns empties the loaded list, while a failed
// file read keeps it. An action built from the panel keeps the list it had when it was built.
const QString Columns = QStringLiteral("Too many or too few columns in the file, expected two columns, one for the "
                                       "old and one for the new file.");

class RenameFromFilePanel : public testing::Test {
protected:
    void SetUp() override
    {
        panel = static_cast<CRenameFromFileDlg*>(catalogue.FindActionByName(QStringLiteral("Rename from file list")));
        ASSERT_NE(panel, nullptr);
        node = nodes.NewNode();
        // The node's values go into the members first; the controls created next are filled from
        // them by MembersToControls.
        panel->Load(*node);
        window.resize(500, 200);
        panel->EnsureCreated(&window);
        panel->MembersToControls();
        window.show();
        // The stub returns what chosen holds at the moment of the click, so no file dialog opens.
        panel->chooseListFile = [this](QWidget*) { return chosen; };
        // The manual's address is recorded instead of being opened in a viewer.
        panel->openManual = [this](const QUrl& address) { opened << address; };
    }

    // The panel's values seen as the rename-from-file settings; nameMap is the list read from the
    // file.
    CRenameFromFileSettings& Values() { return panel->ValuesAs<CRenameFromFileSettings>(); }
    QLineEdit* PathBox() { return qobject_cast<QLineEdit*>(panel->Control(CRenameFromFileSettings::Path)); }
    QString Status() { return qobject_cast<QLabel*>(panel->Control(CRenameFromFileSettings::Status))->text(); }
    void Click(int controlId) { QTest::mouseClick(qobject_cast<QPushButton*>(panel->Control(controlId)), Qt::LeftButton); }

    // Browses to the file; returns the message boxes it brought up.
    QList<ModalAnswerer::Box> Browse(const QString& path)
    {
        // The answerer exists before the click, so every box the click raises is caught and
        // answered instead of blocking the test.
        ModalAnswerer answerer;
        chosen = path;
        Click(CRenameFromFileSettings::Browse);
        return answerer.boxes;
    }

    TempTree files;
    SettingsNodes nodes;
    std::unique_ptr<Registry> node;
    Catalogue catalogue;
    QWidget window;
    CRenameFromFileDlg* panel = nullptr;
    QString chosen;
    QList<QUrl> opened;
};

TEST_F(RenameFromFilePanel, ControlsAndTheFirstStatus)
{
    EXPECT_EQ(Status(), QStringLiteral("Nothing loaded."));
    struct Row {
        int id;
        const char* text;
    } const buttons[] = {{CRenameFromFileSettings::Browse, "Browse ..."}, {CRenameFromFileSettings::Clear, "Clear"},
                         {CRenameFromFileSettings::Reload, "Reload"}, {CRenameFromFileSettings::Help, "?"}};
    for (const Row& row : buttons) {
        auto* button = qobject_cast<QPushButton*>(panel->Control(row.id));
        ASSERT_NE(button, nullptr) << row.id;
        EXPECT_EQ(button->text(), QString::fromUtf8(row.text));
    }
    EXPECT_EQ(qobject_cast<QLabel*>(panel->Control(CRenameFromFileSettings::PathLabel))->text(), QStringLiteral("From File:"));

    // "?" writes the manual page into the cache folder and opens it.
    QTemporaryDir cache;
    // The help page is written under XDG_CACHE_HOME, so the variable is pointed at a temporary
    // folder. A null previous value means it was unset, so it is unset again afterwards rather
    // than left empty.
    const QByteArray previous = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    Click(CRenameFromFileSettings::Help);
    const QString page = cache.path() + QStringLiteral("/Tavrin/Nomora/help/rename-from-file-list.html");
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(page)});
    QFile written(page);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("<h1>Rename from file list</h1>"));
    if (previous.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", previous);
}

TEST_F(RenameFromFilePanel, BrowseLoadsClearEmptiesReloadReadsAgain)
{
    files.AddFile(QStringLiteral("names.csv"), "a.jpg,b.jpg\nc.jpg,d.jpg\n");
    const QString path = files.Path(QStringLiteral("names.csv"));
    // An empty result means Browse raised no message box.
    EXPECT_TRUE(Browse(path).isEmpty());
    EXPECT_EQ(PathBox()->text(), path);
    EXPECT_EQ(Status(), QStringLiteral("2 entries loaded."));

    Click(CRenameFromFileSettings::Clear);
    EXPECT_EQ(Status(), QStringLiteral("Nothing loaded."));
    EXPECT_TRUE(Values().nameMap->empty());

    // The file is rewritten with a third row; Reload reads the file at the path again, so the
    // count goes from 2 to 3.
    files.AddFile(QStringLiteral("names.csv"), "a.jpg,b.jpg\nc.jpg,d.jpg\ne.jpg,f.jpg\n");
    Click(CRenameFromFileSettings::Reload);
    EXPECT_EQ(Status(), QStringLiteral("3 entries loaded."));

    // The path box's value is what the node holds after the next build.
    panel->ControlsToMembers();
    panel->CreateExecute(1, 1, 0, 0);
    // The path is stored under a key named after the action, with the panel's prefix;
    // lastSelection carries that prefix here too.
    EXPECT_EQ(node->ReadString(QStringLiteral("RenameFromFile_Rename from file list")), path);
    EXPECT_EQ(node->ReadString(QStringLiteral("RenameFromFile_lastSelection")), QStringLiteral("Rename from file list"));
}

TEST_F(RenameFromFilePanel, AListWithTheWrongColumnsShowsTheMessage)
{
    files.AddFile(QStringLiteral("good.csv"), "a.jpg,b.jpg\n");
    // The second row of bad.csv has three columns.
    files.AddFile(QStringLiteral("bad.csv"), "a.jpg,b.jpg\nc.jpg,d.jpg,e.jpg\n");
    // good.csv is loaded first, so the test shows that a list with the wrong columns drops the
    // list already loaded.
    Browse(files.Path(QStringLiteral("good.csv")));
    const auto boxes = Browse(files.Path(QStringLiteral("bad.csv")));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(boxes[0].text, Columns);
    EXPECT_EQ(Status(), QStringLiteral("Nothing loaded."));
    EXPECT_TRUE(Values().nameMap->empty());
}

TEST_F(RenameFromFilePanel, FileErrorsShowTheSystemsTextAndKeepTheList)
{
    files.AddFile(QStringLiteral("names.csv"), "a.jpg,b.jpg\n");
    files.AddFolder(QStringLiteral("folder"));
    Browse(files.Path(QStringLiteral("names.csv")));

    // The file went away after it was read: Reload says so and keeps what was read.
    QFile::remove(files.Path(QStringLiteral("names.csv")));
    {
        ModalAnswerer answerer;
        Click(CRenameFromFileSettings::Reload);
        // The message is the system's error text for the missing file.
        EXPECT_EQ(answerer.Texts(), QStringList{"No such file or directory"});
    }
    EXPECT_EQ(Status(), QStringLiteral("1 entries loaded."));
    EXPECT_EQ(Values().nameMap->size(), 1u);

    // value(0) yields an empty box if none was raised, so a missing message fails the comparison
    // instead of indexing past the end.
    EXPECT_EQ(Browse(files.Path(QStringLiteral("folder"))).value(0).text, QStringLiteral("Is a directory"));
    EXPECT_EQ(Values().nameMap->size(), 1u);
}

TEST_F(RenameFromFilePanel, TypingLoadsQuietlyUntilThePathIsAFile)
{
    files.AddFile(QStringLiteral("names.csv"), "a.jpg,b.jpg\n");
    ModalAnswerer answerer;
    // Every prefix on the way is a folder or nothing yet: no message for them.
    PathBox()->setFocus();
    QTest::keyClicks(PathBox(), files.Path(QStringLiteral("names.csv")));
    EXPECT_TRUE(answerer.boxes.isEmpty()) << answerer.Texts().join(u'\n').toStdString();
    EXPECT_EQ(Status(), QStringLiteral("1 entries loaded."));
}

TEST_F(RenameFromFilePanel, AStoredPathIsReadWhenThePanelShowsIt)
{
    files.AddFile(QStringLiteral("names.csv"), "a.jpg,b.jpg\nc.jpg,d.jpg\n");
    // The path goes straight into the node with no Browse; Load and MembersToControls alone make
    // the panel read the file.
    node->WriteString(QStringLiteral("RenameFromFile_Rename from file list"), files.Path(QStringLiteral("names.csv")));
    panel->Load(*node);
    panel->MembersToControls();
    EXPECT_EQ(Status(), QStringLiteral("2 entries loaded."));
}

TEST_F(RenameFromFilePanel, DroppingAListFileOnThePathBoxLoadsIt)
{
    // A tab separates the two columns here, so the list maps "x" to "y".
    files.AddFile(QStringLiteral("dropped.txt"), "x\ty\n");
    const QString path = files.Path(QStringLiteral("dropped.txt"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(PathBox(), &enter);
    // The path box must accept the drag enter before a drop is sent to it.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(PathBox(), &drop);
    EXPECT_EQ(PathBox()->text(), path);
    EXPECT_EQ(Status(), QStringLiteral("1 entries loaded."));
    EXPECT_EQ(Values().nameMap->at(QStringLiteral("x")), QStringLiteral("y"));
}

TEST_F(RenameFromFilePanel, AnAlgorithmObjectKeepsTheListItWasBuiltWith)
{
    files.AddFile(QStringLiteral("one.csv"), "a.jpg,b.jpg\n");
    files.AddFile(QStringLiteral("two.csv"), "a.jpg,c.jpg\n");
    Browse(files.Path(QStringLiteral("one.csv")));
    panel->ControlsToMembers();
    // Set after ControlsToMembers, so the controls cannot overwrite it before the build.
    Values().renameKind = 0;
    std::unique_ptr<CExecute> action = panel->CreateExecute(1, 1, 0, 0);
    ASSERT_NE(action, nullptr);
    // A preview on a worker may still use it while the user picks another list.
    Browse(files.Path(QStringLiteral("two.csv")));
    const CFileDescriptor item(QStringLiteral("/photos/a.jpg"), 0);
    EXPECT_EQ(action->Transform(item)->name, QStringLiteral("b.jpg"));
    // Set to 0 again so the second build uses the same kind as the first; that build maps a.jpg to
    // c.jpg.
    Values().renameKind = 0;
    EXPECT_EQ(panel->CreateExecute(1, 1, 0, 0)->Transform(item)->name, QStringLiteral("c.jpg"));
}

// The status line counts the items of each preview that the list's pairs match, folder contents
// with "Subfolders" included; clearing the list takes the count away.
TEST_F(RenameFromFilePanel, ThePreviewCountsTheItemsTheListMatches)
{
    // The pair for "not there" matches no item, so only the a.jpg and c.jpg pairs can count.
    files.AddFile(QStringLiteral("names.csv"), "a.jpg,b.jpg\nc.jpg,d.jpg\nnot there,x\n");
    for (const char* name : {"items/a.jpg", "items/c.jpg", "items/e.jpg", "items/sub/c.jpg"})
        files.AddFile(QString::fromLatin1(name));
    Browse(files.Path(QStringLiteral("names.csv")));
    const struct {
        int subfolders;
        const char* status;
    } cases[] = {
        {0, "3 entries loaded. 2 of 4 items match the list"}, // a.jpg, c.jpg of a.jpg, c.jpg, e.jpg, sub
        {1, "3 entries loaded. 3 of 5 items match the list"}, // and sub/c.jpg, sub's one item
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subfolders);
        panel->ControlsToMembers();
        Values().renameKind = 1; // "File name only": the list's names carry their extensions
        // The third argument carries each case's Subfolders setting.
        std::unique_ptr<CExecute> action = panel->CreateExecute(1, 1, c.subfolders, 0);
        ASSERT_NE(action, nullptr);
        DescriptorList list;
        action->Preview({files.Path(QStringLiteral("items/a.jpg")), files.Path(QStringLiteral("items/c.jpg")),
                         files.Path(QStringLiteral("items/e.jpg")), files.Path(QStringLiteral("items/sub"))},
                        list, true);
        // Pending events are processed so any queued status update reaches the label before it is
        // read.
        QCoreApplication::processEvents();
        EXPECT_EQ(Status(), QString::fromUtf8(c.status));
    }
    // Clearing removes the match count along with the entries.
    Click(CRenameFromFileSettings::Clear);
    EXPECT_EQ(Status(), QStringLiteral("Nothing loaded."));
}

} // namespace
