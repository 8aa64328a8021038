// The three date actions end to end on real files whose times the tests set, with a fixed clock
// and a fixed time zone (UTC+2) in place of the machine's: the date text of every format, each
// date source, the adding actions and the items that keep their names.

#include "actions/sequence/DateSettings.h"
#include "panels/sequence/DateDlg.h"
#include "actions/sequence/ToDateExecute.h"
#include "engine/FileDescriptor.h"
#include "engine/PictureDateSource.h"
#include "platform/FileTimes.h"
#include "support/ActionRunner.h"
#include "support/SettingsNodes.h"
#include "support/TempTree.h"

#include <QFile>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

constexpr qint64 ZoneOffset = 2 * 3600;

// Seconds since the epoch of a wall-clock time in the test's zone.
qint64 Local(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return static_cast<qint64>(timegm(&t)) - ZoneOffset;
}

std::optional<std::tm> InTestZone(qint64 seconds)
{
    if (seconds < 0)
        return std::nullopt;
    const std::time_t shifted = static_cast<std::time_t>(seconds + ZoneOffset);
    std::tm out{};
    gmtime_r(&shifted, &out);
    return out;
}

DateClock TestClock(qint64 now)
{
    return {[now] { return now; }, InTestZone};
}

const qint64 May16 = Local(2023, 5, 16, 15, 4, 9);

void SetTimes(const QString& path, qint64 access, qint64 modification)
{
    const timespec times[2] = {{static_cast<time_t>(access), 0}, {static_cast<time_t>(modification), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

class DateActions : public testing::Test {
protected:
    // Renames the one file `before` (modified at modification, read at access) with the action's
    // values and returns the names in its folder afterwards.
    QStringList Rename(const char* action, const char* before, const std::vector<Stored>& values,
                       qint64 modification = May16, qint64 access = May16, int kind = 1)
    {
        TempTree tree;
        tree.AddFile(QString::fromUtf8(before), "content");
        SetTimes(tree.Path(QString::fromUtf8(before)), access, modification);
        auto node = nodes.NodeFor(QString::fromUtf8(action), kind, values);
        Values(action).clock = TestClock(now);
        return runner.Run(QString::fromUtf8(action), *node, tree.Root());
    }

    CDateDlg& Panel(const char* action)
    {
        return *static_cast<CDateDlg*>(runner.catalogue.FindActionByName(QString::fromUtf8(action)));
    }

    CDateSettings& Values(const char* action) { return Panel(action).ValuesAs<CDateSettings>(); }

    SettingsNodes nodes;
    ActionRunner runner;
    qint64 now = Local(2024, 1, 2, 3, 4, 5);
};

TEST_F(DateActions, RenameCasesOnOneFile)
{
    struct Row {
        const char* action;
        std::vector<Stored> values;
        const char* after;
        qint64 modification = May16;
        int kind = 1;
    };
    const Row rows[] = {
        // The defaults but for the source: "DD-MM-YYYY", a space, "HH MM (am/pm)".
        {"Rename to date/time", {{"date", 1}}, "16-05-2023 03 04 pm.jpg"},
        {"Rename to date/time", {{"date", 1}, {"dateFormat", 20}, {"seperator", "_"}, {"timeFormat", 12}},
         "2023-05-16_15-04-09.jpg"},
        // No date: no separator either.
        {"Rename to date/time", {{"date", 1}, {"dateFormat", 0}, {"timeFormat", 4}}, "03 04 09 PM.jpg"},
        // No time: no separator.
        {"Rename to date/time", {{"date", 1}, {"dateFormat", 18}, {"timeFormat", 0}}, "20230516.jpg"},
        // Both empty: the part becomes empty.
        {"Rename to date/time", {{"date", 1}, {"dateFormat", 0}, {"timeFormat", 0}}, ".jpg"},
        // An index beyond the list gives an empty piece but still counts for the separator.
        {"Rename to date/time", {{"date", 1}, {"dateFormat", 40}, {"seperator", "_"}, {"timeFormat", 5}},
         "_15 04.jpg"},
        // Morning, midnight and noon in both twelve-hour styles.
        {"Rename to date/time", {{"date", 1}, {"dateFormat", 0}}, "09 05 am.jpg", Local(2023, 5, 16, 9, 5, 7)},
        {"Rename to date/time", {{"date", 1}, {"dateFormat", 0}, {"timeFormat", 9}}, "12-30 AM.jpg",
         Local(2023, 5, 16, 0, 30, 0)},
        {"Rename to date/time", {{"date", 1}, {"dateFormat", 0}, {"timeFormat", 8}}, "12-00-00 pm.jpg",
         Local(2023, 5, 16, 12, 0, 0)},
        // Entire name: the extension goes too.
        {"Rename to date/time", {{"date", 1}, {"dateFormat", 17}, {"timeFormat", 0}}, "230516",
         May16, 0},
        // A time before 1970 is no date: the name stays.
        {"Rename to date/time", {{"date", 1}}, "photo.jpg", -86400},
        {"Add date/time to beginning", {{"date", 1}, {"trailing", 1}}, "16-05-2023 03 04 pm photo.jpg"},
        {"Add date/time to beginning", {{"date", 1}}, "16-05-2023 03 04 pmphoto.jpg"},
        {"Add date/time to end", {{"date", 1}, {"leading", 1}}, "photo 16-05-2023 03 04 pm.jpg"},
        {"Add date/time to end", {{"date", 1}, {"dateFormat", 3}, {"timeFormat", 0}}, "photo05162023.jpg"},
        {"Add date/time to end", {{"date", 1}, {"leading", 1}}, "photo.jpg", -5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.action << " -> " << row.after);
        EXPECT_EQ(Rename(row.action, "photo.jpg", row.values, row.modification, May16, row.kind),
                  QStringList{QString::fromUtf8(row.after)});
    }
}

TEST_F(DateActions, EveryDateAndTimeFormat)
{
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    SetTimes(tree.Path(QStringLiteral("a.txt")), May16, Local(2023, 5, 6, 7, 8, 9));
    const CFileDescriptor item(tree.Path(QStringLiteral("a.txt")), 1);
    const char* dates[] = {"",           "0506",     "050623",     "05062023", "05-06",    "05-06-23",
                           "05-06-2023", "230605",   "20230605",   "23-06-05", "2023-06-05", "0605",
                           "060523",     "06052023", "06-05",      "06-05-23", "06-05-2023", "230506",
                           "20230506",   "23-05-06", "2023-05-06"};
    for (int index = 0; index < 21; ++index) {
        CToDateExecute action({}, 1, index, 0, QStringLiteral(" "), TestClock(now));
        EXPECT_EQ(action.MakeDateText(item), QString::fromUtf8(dates[index])) << "date format " << index;
    }
    const char* times[] = {"",         "07 08 am",    "07 08 09 am", "07 08 AM",    "07 08 09 AM",
                           "07 08",    "07 08 09",    "07-08 am",    "07-08-09 am", "07-08 AM",
                           "07-08-09 AM", "07-08",    "07-08-09",   "070809",      "07.08.09"};
    for (int index = 0; index < 15; ++index) {
        CToDateExecute action({}, 1, 0, index, QStringLiteral(" "), TestClock(now));
        EXPECT_EQ(action.MakeDateText(item), QString::fromUtf8(times[index])) << "time format " << index;
    }
}

TEST_F(DateActions, EachFileTimeSource)
{
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    const QString path = tree.Path(QStringLiteral("a.txt"));
    SetTimes(path, Local(2021, 2, 3, 4, 5, 6), Local(2022, 7, 8, 9, 10, 11));
    const CFileDescriptor item(path, 1);
    auto text = [&](int source) {
        return CToDateExecute({}, source, 20, 6, QStringLiteral(" "), TestClock(now)).MakeDateText(item);
    };
    EXPECT_EQ(text(1), QStringLiteral("2022-07-08 09 10 11"));
    EXPECT_EQ(text(2), QStringLiteral("2021-02-03 04 05 06"));
    // Birth time where the file system keeps one, else the modification time.
    const std::optional<Platform::FileTimes> times = Platform::ReadFileTimes(path);
    ASSERT_TRUE(times);
    EXPECT_EQ(text(0), CToDateExecute({}, 4, 20, 6, QStringLiteral(" "), TestClock(times->creation))
                           .MakeDateText(CFileDescriptor(QStringLiteral("/no/such/file"), 1)));
    // A file that is gone has no date.
    EXPECT_EQ(CToDateExecute({}, 1, 20, 6, QStringLiteral(" "), TestClock(now))
                  .MakeDateText(CFileDescriptor(tree.Path(QStringLiteral("gone.txt")), 1)),
              std::nullopt);
}

// Stands in for the metadata reader: one path has a picture date, one is accepted without a date.
// Picture dates are camera clock readings, counted as if in UTC: the test zone does not apply.
class FakePictureDates : public PictureDateSource {
public:
    bool HasMetadata(const CFileDescriptor& item) override { return !item.name.startsWith(u"plain"); }
    qint64 GetPictureTakenDate(const CFileDescriptor& item) override
    {
        return item.name.startsWith(u"dated") ? Local(2019, 12, 31, 23, 59, 58) + ZoneOffset : 0;
    }
};

TEST_F(DateActions, PictureTakenDate)
{
    const std::vector<Stored> values = {{"date", 3}, {"dateFormat", 20}, {"timeFormat", 12}, {"seperator", "T"}};
    // Without a metadata reader nothing has a date.
    EXPECT_EQ(Rename("Rename to date/time", "dated.jpg", values), QStringList{"dated.jpg"});

    FakePictureDates fake;
    PictureDateSource* previous = PictureDateSource::Install(&fake);
    EXPECT_EQ(Rename("Rename to date/time", "dated.jpg", values), QStringList{"2019-12-31T23-59-58.jpg"});
    EXPECT_EQ(Rename("Rename to date/time", "undated.jpg", values), QStringList{"undated.jpg"});
    EXPECT_EQ(Rename("Rename to date/time", "plain.jpg", values), QStringList{"plain.jpg"});
    PictureDateSource::Install(previous);
}

TEST_F(DateActions, TodayReadsTheClockForEveryItem)
{
    TempTree tree;
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        tree.AddFile(QString::fromUtf8(name));
    auto node = nodes.NodeFor(QStringLiteral("Add date/time to end"), 1,
                              {{"date", 4}, {"dateFormat", 0}, {"timeFormat", 6}, {"leading", 1}});
    qint64 tick = Local(2023, 5, 16, 23, 59, 59);
    Values("Add date/time to end").clock = {[&tick] { return tick++; }, InTestZone};
    EXPECT_EQ(runner.Run(QStringLiteral("Add date/time to end"), *node, tree.Root()),
              (QStringList{"a 23 59 59.txt", "b 00 00 00.txt", "c 00 00 01.txt"}));
}

TEST_F(DateActions, AddingToANameThatAlreadyIsTheDateLeavesIt)
{
    // The part equals the date text, so "Add date/time to beginning" sees no change to make.
    EXPECT_EQ(Rename("Add date/time to beginning", "16-05-2023 03 04 pm.jpg", {{"date", 1}, {"trailing", 1}}),
              QStringList{"16-05-2023 03 04 pm.jpg"});
}

TEST_F(DateActions, SeparatorLongerThanOneCharacterIsRefused)
{
    // A stored separator of two characters (a hand-made droplet) is refused: the default space.
    EXPECT_EQ(Rename("Rename to date/time", "photo.jpg", {{"date", 1}, {"seperator", "--"}}),
              QStringList{"16-05-2023 03 04 pm.jpg"});
    auto node = nodes.NodeFor(QStringLiteral("Rename to date/time"), 1, {{"seperator", "--"}});
    CDateDlg& panel = Panel("Rename to date/time");
    panel.EnsureCreated(nullptr);
    panel.Load(*node);
    panel.MembersToControls();
    auto* edit = qobject_cast<QLineEdit*>(panel.Control(CDateSettings::Separator));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral(" "));
    EXPECT_EQ(edit->maxLength(), 1);
}

} // namespace
