/*
 * Tests how tag replies are read: tab-separated lines become TagList entries, and the list answers
 * per-group lookups and the picture-taken date. It also checks the date conversions, including
 * across daylight saving, and the name-safe values. ReplyAssembler cuts a byte stream into replies
 * at "{readyN}" markers, and SplitBatchReply cuts a batch reply at its "========" file headers.
 * Each resulting piece is meant for TagList::Parse.
 */
#include "metadata/ReplyAssembler.h"
#include "metadata/TagList.h"

#include <QDateTime>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace {

// A camera's clock reading as the picture-date rule counts it: the digits, as if in UTC.
qint64 Wall(int y, int mo, int d, int h, int mi, int s)
{
    // Qt::UTC turns the digits into seconds without any local offset, so Wall(2019, 5, 6, 7, 8, 9)
    // is the epoch second of 2019-05-06 07:08:09 UTC.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC).toSecsSinceEpoch();
}

// Flattens the entries into tuples so that EXPECT_EQ can compare and print whole lists.
std::vector<std::tuple<std::string, std::string, std::string>> Entries(const TagList& list)
{
    std::vector<std::tuple<std::string, std::string, std::string>> out;
    for (const auto& e : list.entries)
        out.emplace_back(e->group.toStdString(), e->tag.toStdString(), e->value.toStdString());
    return out;
}

} // namespace

TEST(TagListTest, ParsesLinesWithLfOrCrLfAndKeepsFurtherTabsInTheValue)
{
    // The CR of the CRLF line is dropped, lines with fewer than two tabs are skipped, a tab after
    // the third field stays in the value, the empty line is skipped, and the last line counts even
    // without a newline.
    const auto list = TagList::Parse("EXIF\tModel\tX100\r\n"
                                     "no tabs here\n"
                                     "one\ttab\n"
                                     "EXIF\tComment\ta\tb\n"
                                     "\n"
                                     "ID3\tArtist\tQueen");
    using E = std::tuple<std::string, std::string, std::string>;
    EXPECT_EQ(Entries(*list), (std::vector<E>{{"EXIF", "Model", "X100"}, {"EXIF", "Comment", "a\tb"},
                                              {"ID3", "Artist", "Queen"}}));
    // Empty input still gives a list, only an empty one.
    EXPECT_TRUE(TagList::Parse("")->entries.empty());
}

TEST(TagListTest, TakesTheBinaryHintOutOfLongValuesOnly)
{
    const auto list = TagList::Parse("EXIF\tThumbnail Image\t(Binary data 123 bytes, use -b option to extract)\n"
                                     "EXIF\tShort\tx, use -b option to extract\n");
    // Only the ", use -b option to extract" part goes; the closing parenthesis after it stays.
    EXPECT_EQ(list->entries[0]->value, "(Binary data 123 bytes)");
    // 27 characters, so it is searched and the hint goes.
    EXPECT_EQ(list->entries[1]->value, "x");
    // The hint is 26 characters, so a shorter value cannot hold it and is kept unchanged.
    const auto exact = TagList::Parse("EXIF\tT\t, use -b option to extrac\n"); // 25 characters
    EXPECT_EQ(exact->entries[0]->value, ", use -b option to extrac");
}

TEST(TagListTest, GroupValuesKeepTheFirstOfARepeatedTagAndGroupsAreSortedOnce)
{
    const auto list = TagList::Parse("QuickTime\tTitle\tq\nID3\tTitle\tfirst\nID3\tTitle\tsecond\n"
                                     "EXIF\tMake\tm\nID3\tAlbum\ta\n");
    // GroupValues maps each tag of one group to its value; of the two ID3 Title lines only the
    // first is kept.
    const auto id3 = list->GroupValues("ID3");
    EXPECT_EQ(id3.size(), 2u);
    EXPECT_EQ(id3.at("Title"), "first");
    EXPECT_EQ(id3.at("Album"), "a");
    EXPECT_TRUE(list->GroupValues("id3").empty()); // group names compare exactly
    // Each group appears once, in byte order, so uppercase "ID3" sorts before "QuickTime".
    EXPECT_EQ(list->Groups(), (std::vector<QByteArray>{"EXIF", "ID3", "QuickTime"}));
}

TEST(TagListTest, PictureDateTakesTheFirstSourceWithAValidDate)
{
    // The rows fix the order of sources: EXIF original, XMP original, EXIF create date, QuickTime
    // create date, then EXIF modify date. The first original wins, the last modify date wins, and
    // an expected 0 means no date.
    struct Row {
        const char* why;
        const char* reply;
        qint64 expected;
    } rows[] = {
        {"original wins even after a modify date",
         "EXIF\tModify Date\t2020:01:01 10:00:00\nEXIF\tDate/Time Original\t2019:05:06 07:08:09\n",
         Wall(2019, 5, 6, 7, 8, 9)},
        {"the first original wins", "EXIF\tDate/Time Original\t2018:01:02 03:04:05\nEXIF\tDate/Time Original\t2017:01:01 00:00:00\n",
         Wall(2018, 1, 2, 3, 4, 5)},
        {"the last modify date wins", "EXIF\tModify Date\t2020:01:01 10:00:00\nEXIF\tModify Date\t2021:02:03 04:05:06\n",
         Wall(2021, 2, 3, 4, 5, 6)},
        {"XMP's original comes after EXIF's", "XMP\tDate/Time Original\t2019:05:06 07:08:09+02:00\n"
         "EXIF\tDate/Time Original\t2018:01:01 01:01:01\n", Wall(2018, 1, 1, 1, 1, 1)},
        {"XMP's original before EXIF's create date", "EXIF\tCreate Date\t2018:01:01 01:01:01\n"
         "XMP\tDate/Time Original\t2019:05:06 07:08:09+02:00\n", Wall(2019, 5, 6, 7, 8, 9)},
        {"EXIF's create date before QuickTime's", "QuickTime\tCreate Date\t2017:01:01 01:01:01\n"
         "EXIF\tCreate Date\t2018:01:01 01:01:01\nEXIF\tModify Date\t2020:01:01 10:00:00\n", Wall(2018, 1, 1, 1, 1, 1)},
        {"QuickTime's create date before the modify date", "EXIF\tModify Date\t2020:01:01 10:00:00\n"
         "QuickTime\tCreate Date\t2017:01:01 01:01:01\n", Wall(2017, 1, 1, 1, 1, 1)},
        {"an unset QuickTime date passes to the modify date", "QuickTime\tCreate Date\t0000:00:00 00:00:00\n"
         "EXIF\tModify Date\t2020:01:01 10:00:00\n", Wall(2020, 1, 1, 10, 0, 0)},
        {"sub-seconds are ignored", "EXIF\tDate/Time Original\t2019:05:06 07:08:09.123\n", Wall(2019, 5, 6, 7, 8, 9)},
        {"an invalid original passes to the next source", "EXIF\tDate/Time Original\t0000:00:00 00:00:00\n"
         "EXIF\tCreate Date\t2018:01:01 01:01:01\n", Wall(2018, 1, 1, 1, 1, 1)},
        {"31 April is no date", "EXIF\tDate/Time Original\t2019:04:31 07:08:09\n", 0},
        {"a month out of range is none", "EXIF\tDate/Time Original\t2019:13:06 07:08:09\n", 0},
        {"an hour out of range is none", "EXIF\tModify Date\t2019:01:06 24:08:09\n", 0},
        {"fields that cannot be read stay 0", "EXIF\tModify Date\t2019:01:06\n", Wall(2019, 1, 6, 0, 0, 0)},
        {"other groups' modify dates do not count", "QuickTime\tModify Date\t2019:01:06 01:01:01\n", 0},
        {"no date at all", "EXIF\tModel\tX100\n", 0},
    };
    // The row's reason is printed with any failure.
    for (const Row& row : rows)
        EXPECT_EQ(TagList::Parse(row.reply)->PictureTakenDate(), row.expected) << row.why;
}

// A camera's reading is kept digit for digit in any zone, the hour a spring-forward skips included;
// QuickTime's UTC date moves to the wall clock of the zone on its day.
TEST(TagListTest, DatesKeepTheirDigitsAcrossDaylightSaving)
{
    // qgetenv gives a null array when TZ is unset, so the restore below can tell an unset variable
    // from an empty one; tzset makes the C library read the new zone.
    const QByteArray previous = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    // In Berlin 02:30 on 26 March 2023 does not exist, because clocks jump from 02:00 to 03:00,
    // yet the digits are kept as they are.
    EXPECT_EQ(ParseExifDate("2023:03:26 02:30:00"), Wall(2023, 3, 26, 2, 30, 0));
    // 02:30 on 29 October 2023 occurs twice in Berlin; the digits are kept all the same.
    EXPECT_EQ(ParseExifDate("2023:10:29 02:30:00"), Wall(2023, 10, 29, 2, 30, 0));
    // 00:30 UTC falls before the jump, at UTC+1, so the wall clock reads 01:30.
    EXPECT_EQ(ParseUtcDateAsLocal("2023:03:26 00:30:00"), Wall(2023, 3, 26, 1, 30, 0));
    // 01:30 UTC falls after the jump, at UTC+2, so the wall clock reads 03:30, skipping the
    // missing hour.
    EXPECT_EQ(ParseUtcDateAsLocal("2023:03:26 01:30:00"), Wall(2023, 3, 26, 3, 30, 0));
    // In July the zone is UTC+2, so 08:00 UTC becomes 10:00.
    EXPECT_EQ(ParseUtcDateAsLocal("2021:07:04 08:00:00"), Wall(2021, 7, 4, 10, 0, 0));
    if (previous.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", previous);
    // The restored zone must be reread, or later tests would still see Berlin.
    tzset();
}

TEST(TagListTest, NameSafeValuesHoldNoSlashOrNul)
{
    EXPECT_EQ(NameSafeValue("AC/DC"), QStringLiteral("AC-DC"));
    EXPECT_EQ(NameSafeValue("1/250"), QStringLiteral("1-250"));
    // The explicit length of 3 keeps the NUL, which a plain literal would end at; the NUL becomes
    // '-' like a slash.
    EXPECT_EQ(NameSafeValue(QByteArray("a\0b", 3)), QStringLiteral("a-b"));
    // The value is read as UTF-8, so the two bytes become one é.
    EXPECT_EQ(NameSafeValue("Beyonc\xc3\xa9"), QStringLiteral("Beyonc\u00e9"));
}

TEST(ReplyAssemblerTest, AReplySplitOverAnyReadsIsTakenWholeAndTheRestCarriedOver)
{
    // "{ready9}" in the middle of a line is not a marker, and the "\r\n" right after "{ready1}"
    // belongs to the next reply.
    const QByteArray stream = "EXIF\tModel\tX100\r\nEXIF\tComment\tsays {ready9} inside\r\n{ready1}\r\n"
                              "ID3\tArtist\tQueen\n{ready2}\n";
    // Tries every first cut and, from it, every seventh second cut, so the stream arrives in three
    // chunks, some of them possibly empty.
    for (qsizetype split = 0; split <= stream.size(); ++split) {
        for (qsizetype second = split; second <= stream.size(); second += 7) {
            ReplyAssembler assembler;
            std::vector<QByteArray> replies;
            for (QByteArrayView chunk : {QByteArrayView(stream).first(split),
                                         QByteArrayView(stream).sliced(split, second - split),
                                         QByteArrayView(stream).sliced(second)}) {
                // One read can complete at most one reply while one request is outstanding;
                // the rest of a read waits in the buffer for the next.
                if (auto reply = assembler.Append(chunk))
                    replies.push_back(*reply);
                // An empty Append hands out a reply that is already complete in the buffer without
                // adding text.
                if (auto more = assembler.Append({}))
                    replies.push_back(*more);
            }
            // Exactly two replies however the stream was cut; the cut positions are printed on
            // failure.
            ASSERT_EQ(replies.size(), 2u) << split << " " << second;
            EXPECT_EQ(replies[0], "EXIF\tModel\tX100\r\nEXIF\tComment\tsays {ready9} inside\r\n");
            EXPECT_EQ(replies[1], "\r\nID3\tArtist\tQueen\n");
            // The leading empty line of the second reply adds no entry.
            EXPECT_EQ(TagList::Parse(replies[1])->entries.size(), 1u);
        }
    }
}

TEST(ReplyAssemblerTest, RepliesAreTheSameHoweverTheTextIsCut)
{
    // The line is 74 bytes: 13 of tag prefix, 60 x's and the newline.
    const QByteArray longLine = "EXIF\tComment\t" + QByteArray(60, 'x') + "\n";
    // The marker line is 58 bytes, 50 of them digits.
    const QByteArray manyDigits = "{ready" + QByteArray(50, '7') + "}\n";
    const struct {
        const char* why;
        QByteArray stream;
        std::vector<QByteArray> replies;
    } rows[] = {
        // The second reply of one read lay before the part searched again and was lost.
        {"two long replies in one read", longLine + "{ready1}\n" + longLine + "{ready2}\n",
         {longLine, "\n" + longLine}},
        // A marker longer than the text searched again was never seen when cut.
        {"a marker of many digits", longLine + manyDigits + "a\n{ready3}\n", {longLine, "\na\n"}},
        // After a marker the text continues its line: a marker right behind it begins none.
        {"a marker right behind another", "a\n{ready1}{ready2}\nb\n{ready3}\n", {"a\n", "{ready2}\nb\n"}},
    };
    for (const auto& row : rows) {
        for (qsizetype split = 0; split <= row.stream.size(); ++split) {
            ReplyAssembler assembler;
            std::vector<QByteArray> replies;
            // The stream is cut once at every position, and after each chunk every complete reply
            // is drained.
            for (QByteArrayView chunk : {QByteArrayView(row.stream).first(split), QByteArrayView(row.stream).sliced(split)})
                for (auto reply = assembler.Append(chunk); reply; reply = assembler.Append({}))
                    replies.push_back(*reply);
            EXPECT_EQ(replies, row.replies) << row.why << ", cut at " << split;
        }
    }
}

TEST(ReplyAssemblerTest, ABatchReplySplitsAtTheFileHeaders)
{
    // The header's CR is not part of the path and the space inside the path is kept; the summary
    // line has no tabs, so it adds no entry either way.
    const auto files = SplitBatchReply("======== /p/a.jpg\nEXIF\tModel\tA\n======== /p/b c.jpg\r\n"
                                       "EXIF\tModel\tB\n    2 image files read\n");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].first, "/p/a.jpg");
    // A file's text runs from the line after its header up to the next header.
    EXPECT_EQ(files[0].second, "EXIF\tModel\tA\n");
    EXPECT_EQ(files[1].first, "/p/b c.jpg");
    EXPECT_EQ(TagList::Parse(files[1].second)->entries.size(), 1u);
}
