// The rename window with photos: the "Value" column shows what each row is named from or why it
// stays, and a missing exiftool is said once in a message box while the rows say it too.

#include "ui/list/ListColumn.h"
#include "metadata/ExifToolBridge.h"
#include "settings/Registry.h"
#include "support/MetadataFiles.h"
#include "support/ProcessUntil.h"
#include "support/ScriptedInteraction.h"
#include "support/TempTree.h"
#include "support/TemporaryConfigHome.h"
#include "ui/list/FileListModel.h"
#include "ui/list/ListDlg.h"
#include "ui/window/MainDlg.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <gtest/gtest.h>

using namespace MetadataFiles;

namespace {

// Each test opens the window on three items: a.jpg carrying a picture date, b.jpg without one, and
// a folder whose name ends in .jpg.
class MetadataWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.AddFile("a.jpg", SmallJpeg());
        // exiftool writes the date into a.jpg before any window exists, so a.jpg is the only row
        // with a date to rename from.
        TagWithExiftool(tree.Path("a.jpg"), {"-DateTimeOriginal=2021:07:04 10:00:00"});
        tree.AddFile("b.jpg", SmallJpeg());
        tree.AddFolder("Trip.jpg");
        // The expected texts in both tests depend on these stored choices. Changing one of the
        // numbers changes the strings the tests compare against.
        Registry root(QStringLiteral("A Nomora"));
        root.WriteString(QStringLiteral("lastSelection"), QStringLiteral("Rename to date/time"));
        root.WriteInt(QStringLiteral("ToDate_date"), 3);
        root.WriteInt(QStringLiteral("ToDate_dateFormat"), 20);
        root.WriteInt(QStringLiteral("ToDate_timeFormat"), 0);
        // Flushed here because CMainDlg reads these settings in Open, after SetUp has returned.
        root.Flush();
    }

    std::unique_ptr<CMainDlg> Open()
    {
        auto window = std::make_unique<CMainDlg>(
            QStringList{tree.Path("a.jpg"), tree.Path("b.jpg"), tree.Path("Trip.jpg")}, nullptr);
        // The script is installed before show, so any question from the first preview onward is
        // answered by it.
        window->SetInteraction(&answers);
        window->show();
        // One event pass shows the window, but metadata results come later. That is why the tests
        // poll with ProcessUntil rather than check at once.
        QCoreApplication::processEvents();
        return window;
    }

    // The box is looked up among the window's children by its object name, so the size of this
    // list is how many boxes are open.
    static QList<QMessageBox*> MissedBoxes(const CMainDlg& window)
    {
        return window.findChildren<QMessageBox*>(QStringLiteral("metadataMissedBox"));
    }

    TemporaryConfigHome home;
    TempTree tree;
    ScriptedInteraction answers{RenameAnswer{ChoiceRename, QString()}};
};

} // namespace

TEST_F(MetadataWindow, TheValueColumnShowsTheDateAndWhyOthersStay)
{
    auto window = Open();
    const QStringList expected{QStringLiteral("2021-07-04 10:00:00 (EXIF Date/Time Original)"), QStringLiteral("no picture date"),
                               QStringLiteral("type not read")};
    // Polls for up to 20000 ms, because the dates arrive asynchronously. On failure the column is
    // printed, joined by '|'.
    EXPECT_TRUE(ProcessUntil([&] { return Column(*window, 2) == expected; }, 20000)) << Column(*window, 2).join('|').toStdString();
    // Column 1 holds the new names: only a.jpg gets one, and the rows that stay are empty.
    EXPECT_EQ(Column(*window, 1), (QStringList{QStringLiteral("2021-07-04.jpg"), QString(), QString()}));
    EXPECT_EQ(window->ListPanel()->Model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Value"));
    EXPECT_TRUE(MissedBoxes(*window).isEmpty());
}

TEST_F(MetadataWindow, WithoutExiftoolOneMessageAndEveryAffectedRowSaysSo)
{
    const QByteArray path = qgetenv("PATH");
    // The tree's own folder serves as a directory that holds no exiftool, so nothing else has to
    // be created.
    qputenv("PATH", QFile::encodeName(tree.Path("Trip.jpg"))); // a folder without exiftool
    auto window = Open();
    const QStringList expected{QStringLiteral("exiftool not found"), QStringLiteral("exiftool not found"),
                               QStringLiteral("type not read")};
    EXPECT_TRUE(ProcessUntil([&] { return Column(*window, 2) == expected; }, 20000)) << Column(*window, 2).join('|').toStdString();
    // Asserted, so that front() below always has a box to return.
    ASSERT_TRUE(ProcessUntil([&] { return MissedBoxes(*window).size() == 1; }));
    EXPECT_EQ(MissedBoxes(*window).front()->text(),
              QStringLiteral("exiftool was not found, so dates and tags of pictures and music cannot be read. "
                             "Install it (Debian: libimage-exiftool-perl) or put it beside Nmr."));
    // Another preview: the rows say it again, the box is not shown twice.
    window->SelectActionByName(QStringLiteral("Add Tags to beginning"));
    QTest::qWait(300);
    window->SelectActionByName(QStringLiteral("Rename to date/time"));
    EXPECT_TRUE(ProcessUntil([&] { return Column(*window, 2) == expected; }, 20000));
    // Accepting closes the one box. If a second box had been opened, it would remain and the
    // emptiness check would fail.
    MissedBoxes(*window).front()->accept();
    QTest::qWait(300);
    EXPECT_TRUE(MissedBoxes(*window).isEmpty());
    qputenv("PATH", path);
    window->reject();
    // The bridge is one shared instance. It is stopped at the end, after PATH has been restored.
    ExifToolBridge::Instance().Stop();
}
