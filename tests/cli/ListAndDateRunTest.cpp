// "Rename from file list" and the date actions run by the Nmr program itself: the list read from
// the path the run sets, a list it cannot read stopping the run, dates of files with known times
// in the time zone the program is given.
#include "support/NmrProcess.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"

#include <QFile>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The list path and the kind are both passed as --set key=value. The list key contains spaces and
// goes through whole as one argument.
TEST(NmrListAndDateRuns, RenameFromFileListRenamesAFolderFromACsv)
{
    NmrProcess nmr;
    TempTree lists;
    TempTree tree;
    // The list begins with three extra bytes and ends its lines with \r\n. The run must still
    // match "IMG_0001.jpg" in the first column, so both are handled when the list is read.
    lists.AddFile(QStringLiteral("names.csv"), "\xEF\xBB\xBF" "IMG_0001.jpg,beach.jpg\r\nIMG_0002.jpg,dinner.jpg\r\n");
    QStringList args{QStringLiteral("--action"), QStringLiteral("Rename from file list"), QStringLiteral("--set"),
                     QStringLiteral("RenameFromFile_Rename from file list=") + lists.Path(QStringLiteral("names.csv")),
                     QStringLiteral("--set"), QStringLiteral("RenameFromFile_renameKind=0")};
    // IMG_0003.jpg is passed but has no row in the list, so it keeps its name.
    for (const char* name : {"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg"}) {
        tree.AddFile(QString::fromLatin1(name), name);
        args << tree.Path(QString::fromLatin1(name));
    }

    const Outcome outcome = nmr.Run(args);
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(tree.Tree(), (QStringList{"IMG_0003.jpg", "beach.jpg", "dinner.jpg"}));
    // Contents move with the names: beach.jpg holds what was written to IMG_0001.jpg.
    EXPECT_EQ(tree.Read(QStringLiteral("beach.jpg")), QByteArray("IMG_0001.jpg"));
}

TEST(NmrListAndDateRuns, AListThatCannotBeReadStopsTheRunWithExitTwo)
{
    NmrProcess nmr;
    TempTree lists;
    TempTree tree;
    // The first row is valid, but the second has a single column, so the whole list fails its
    // column check.
    lists.AddFile(QStringLiteral("bad.csv"), "a.jpg,b.jpg\nc.jpg\n");
    tree.AddFile(QStringLiteral("a.jpg"));
    const QString bad = lists.Path(QStringLiteral("bad.csv"));
    const QString missing = lists.Path(QStringLiteral("missing.csv"));
    // Each row gives the --set arguments and the exact stderr expected. The third row sets no list
    // path at all.
    struct Row {
        QStringList sets;
        QString message;
    } const rows[] = {
        {{QStringLiteral("RenameFromFile_Rename from file list=") + bad},
         QStringLiteral("Nmr: ") + bad +
             QStringLiteral(": Too many or too few columns in the file, expected two columns, one for the old and "
                            "one for the new file.\n")},
        {{QStringLiteral("RenameFromFile_Rename from file list=") + missing},
         QStringLiteral("Nmr: ") + missing + QStringLiteral(": No such file or directory\n")},
        {{}, QStringLiteral("Nmr: no list file is set; set \"RenameFromFile_Rename from file list\"\n")},
    };
    for (const Row& row : rows) {
        QStringList args{QStringLiteral("--action"), QStringLiteral("Rename from file list")};
        for (const QString& set : row.sets)
            args << QStringLiteral("--set") << set;
        // The folder itself is passed, not its file. Every case must leave a.jpg as it was, so the
        // list is checked before any rename.
        args << QStringLiteral("--set") << QStringLiteral("RenameFromFile_renameKind=0") << tree.Root();
        const Outcome outcome = nmr.Run(args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.err, row.message);
        EXPECT_EQ(tree.Tree(), QStringList{"a.jpg"});
    }

    // A droplet run reads its stored path the same way.
    lists.AddFile(QStringLiteral("list.dpt"), "product=A Nomora\r\n"
                                              "SZ.lastSelection=Rename from file list\r\n"
                                              "DWORD.RenameFromFile_renameKind=0\r\n"
                                              "SZ.RenameFromFile_Rename from file list=" + bad.toUtf8() + "\r\n");
    const Outcome droplet = nmr.Run({QStringLiteral("--run"), lists.Path(QStringLiteral("list.dpt")), tree.Root()});
    EXPECT_EQ(droplet.status, 2);
    EXPECT_TRUE(droplet.err.contains(QStringLiteral("Too many or too few columns"))) << droplet.err.toStdString();
    EXPECT_EQ(tree.Tree(), QStringList{"a.jpg"});
}

TEST(NmrListAndDateRuns, AddDateToEndUsesTheFilesTimesInTheGivenZone)
{
    NmrProcess nmr;
    // Three hours east of UTC, whatever the machine's zone.
    nmr.environment.insert(QStringLiteral("TZ"), QStringLiteral("<+03>-3"));
    TempTree tree;
    std::tm utc{};
    // tm_year counts from 1900 and tm_mon from 0, so 4 is the fifth month, which the expected
    // names show as "05".
    utc.tm_year = 2023 - 1900;
    utc.tm_mon = 4;
    utc.tm_mday = 16;
    utc.tm_hour = 12;
    utc.tm_min = 4;
    utc.tm_sec = 9;
    // timegm reads the fields as UTC, whereas mktime would read them in this test process's own
    // zone.
    const time_t modified = timegm(&utc); // 15:04:09 at +03
    for (const char* name : {"holiday.jpg", "notes.txt"}) {
        tree.AddFile(QString::fromLatin1(name), name);
        // Index 0 sets the access time and index 1 the modification time. Both get the same
        // instant.
        const timespec times[2] = {{modified, 0}, {modified, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(tree.Path(QString::fromLatin1(name))).constData(), times, 0), 0);
    }
    const Outcome outcome = nmr.Run({QStringLiteral("--action"), QStringLiteral("Add date/time to end"),
                                     QStringLiteral("--set"), QStringLiteral("AddDateAtEnd_date=1"),
                                     QStringLiteral("--set"), QStringLiteral("AddDateAtEnd_leading=1"),
                                     tree.Path(QStringLiteral("holiday.jpg")), tree.Path(QStringLiteral("notes.txt"))});
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    // Traced: 12:04:09 UTC at +03 is 15:04, shown on a 12-hour clock as "03 04 pm" after the
    // day-month-year date. The seconds are not shown.
    EXPECT_EQ(tree.Tree(), (QStringList{"holiday 16-05-2023 03 04 pm.jpg", "notes 16-05-2023 03 04 pm.txt"}));

    // The separator takes one character.
    const Outcome longSeparator = nmr.Run({QStringLiteral("--action"), QStringLiteral("Add date/time to end"),
                                           QStringLiteral("--set"), QStringLiteral("AddDateAtEnd_seperator=--"),
                                           tree.Root()});
    EXPECT_EQ(longSeparator.status, 2);
    // The key is spelled "seperator" and must be passed exactly so. A two-character value is
    // refused with exit 2.
    EXPECT_EQ(longSeparator.err, QStringLiteral("Nmr: \"AddDateAtEnd_seperator\" takes at most 1 character\n"));
}

} // namespace
