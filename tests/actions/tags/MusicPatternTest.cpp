/*
 * Checks music patterns: ExpandFirst tries a list of patterns in order against the tags of one
 * music group and returns the first that fills completely, or nothing. The group is chosen before
 * any pattern is tried, ID3 first, so once a file has that group its other groups are not
 * consulted. Further tests pin down the case-form placeholders, how totals and numbers are read
 * from track and disc values, and that the Catalogue offers each known placeholder once.
 */
#include "actions/tags/MusicPattern.h"
#include "metadata/TagList.h"

#include <gtest/gtest.h>

namespace {

// Returns an owning pointer; callers dereference the temporary, which lives only until the end of
// their full expression.
std::unique_ptr<TagList> Tags(const char* reply)
{
    return TagList::Parse(reply);
}

QString ExpandOrMark(const QStringList& patterns, const char* reply)
{
    // The TagList made here is destroyed at the end of this statement; an empty result becomes the
    // marker string.
    const auto expanded = MusicPattern::ExpandFirst(patterns, *Tags(reply));
    return expanded ? *expanded : QStringLiteral("(no pattern fits)");
}

// Track and Part Of Set each carry a number and a total after '/', which the track and CD
// placeholders split apart.
const char* kQueen = "ID3\tArtist\tQueen\nID3\tTitle\tBicycle\nID3\tTrack\t3/12\nID3\tAlbum\tJazz\nID3\tPart Of Set\t1/2\n";

} // namespace

TEST(MusicPatternTest, FillsPlaceholdersFromTheId3Group)
{
    struct Row {
        const char* pattern;
        const char* expected;
    } rows[] = {
        {"<Artist> - <Song> (<0TrackNum> of <NumTracks>)", "Queen - Bicycle (03 of 12)"},
        {"<TrackNum>/<0NumTracks> <CDNum>-<0NumCDs> <0CDNum> <NumCDs>", "3/12 1-02 01 2"},
        {"<Album> <Mood>", "Jazz <Mood>"}, // unknown words stay
        {"<Album> <Year>", "(no pattern fits)"}, // a year is a placeholder, and this file has none
        {"<ARTIST> <artist> <Song_sentence_case>", "QUEEN queen Bicycle"},
        {"no placeholders", "no placeholders"},
    };
    // Each pattern is tried alone. With kQueen, "3/12" gives 03 for <0TrackNum> and 12 for
    // <NumTracks>, and "1/2" gives 02 for <0NumCDs> and 01 for <0CDNum>; <Mood> is not a
    // placeholder and stays as typed.
    for (const Row& row : rows)
        EXPECT_EQ(ExpandOrMark({QString::fromUtf8(row.pattern)}, kQueen), QString::fromUtf8(row.expected)) << row.pattern;
}

// The placeholders added to the first ones, from each group a music file can have; the first group
// present is the one read.
TEST(MusicPatternTest, NewPlaceholdersReadId3QuickTimeVorbisAndWma)
{
    // A row gives a name only when every one of these fills; the ID3 v2.3 row also shows "AC/DC"
    // turned into "AC-DC".
    const char* pattern = "<Year> <Genre> <AlbumArtist> <Composer> <DiscNum> <Artist>";
    struct Row {
        const char* why;
        const char* reply;
        const char* expected;
    } rows[] = {
        {"ID3 v2.3", "ID3\tYear\t1978\nID3\tGenre\tRock\nID3\tBand\tQueen\nID3\tComposer\tMay\nID3\tPart Of Set\t1/2\nID3\tArtist\tAC/DC\n",
         "1978 Rock Queen May 1 AC-DC"},
        {"ID3 v2.4", "ID3\tRecording Time\t1978-10-13\nID3\tGenre\tRock\nID3\tBand\tQueen\nID3\tComposer\tMay\nID3\tPart Of Set\t1\nID3\tArtist\tQ\n",
         "1978 Rock Queen May 1 Q"},
        {"QuickTime", "QuickTime\tContent Create Date\t1978:10:13 12:00:00\nQuickTime\tGenre\tRock\nQuickTime\tAlbum Artist\tQueen\n"
         "QuickTime\tComposer\tMay\nQuickTime\tDisk Number\t2 of 3\nQuickTime\tArtist\tQ\n", "1978 Rock Queen May 2 Q"},
        {"Vorbis", "Vorbis\tDate\t1978\nVorbis\tGenre\tRock\nVorbis\tAlbumartist\tQueen\nVorbis\tComposer\tMay\n"
         "Vorbis\tDiscnumber\t2/3\nVorbis\tArtist\tQ\n", "1978 Rock Queen May 2 Q"},
        {"WMA", "ASF\tYear\t1978\nASF\tGenre\tRock\nASF\tAlbum Artist\tQueen\nASF\tComposer\tMay\nASF\tPart Of Set\t2\n"
         "ASF\tAuthor\tQ\n", "1978 Rock Queen May 2 Q"},
        {"ID3 comes first, even without the tag", "ID3\tArtist\tQ\nVorbis\tDate\t1978\n", "(no pattern fits)"},
    };
    // The rows show which tag each group uses: ID3 Band for <AlbumArtist>, ASF Author for
    // <Artist>, and a year taken from "1978-10-13", "1978:10:13 12:00:00" or plain "1978". The
    // last row has an ID3 group without a year, so its Vorbis Date is never read.
    for (const Row& row : rows)
        EXPECT_EQ(ExpandOrMark({QString::fromUtf8(pattern)}, row.reply), QString::fromUtf8(row.expected)) << row.why;
    // Vorbis keeps the total in Track Number, here 12 from "3/12".
    EXPECT_EQ(ExpandOrMark({QStringLiteral("<NumTracks>")}, "Vorbis\tTrack Number\t3/12\n"), QStringLiteral("12"));
}

TEST(MusicPatternTest, TriesThePatternsInOrderAndSkipsEmptySlots)
{
    // Track "3" has no total, so <NumTracks> cannot fill.
    const char* noTotal = "ID3\tArtist\tQueen\nID3\tTitle\tBicycle\nID3\tTrack\t3\n";
    // A track without a total fails the preferred pattern; the fallback fits.
    EXPECT_EQ(ExpandOrMark({"<Artist> - <Song> (<0TrackNum> of <NumTracks>)", "", "<Artist> - <Song>"}, noTotal),
              "Queen - Bicycle");
    // An ID3 file without a title: the empty slots of the default patterns are no pattern.
    EXPECT_EQ(ExpandOrMark({"<Artist> - <Album> - <Song>", "<Artist> - <Song>", "<Song>", "", ""},
                           "ID3\tArtist\tQueen\n"),
              "(no pattern fits)");
    EXPECT_EQ(ExpandOrMark({"<Artist>"}, "ID3\tArtist\t\n"), "(no pattern fits)"); // empty value
    // A file with no music group fits no pattern, not even "x", which has no placeholders at all.
    EXPECT_EQ(ExpandOrMark({"<Artist>", "x"}, "EXIF\tMake\tm\n"), "(no pattern fits)");   // neither group
}

TEST(MusicPatternTest, TakesQuickTimeOnlyWhenThereIsNoId3Group)
{
    const char* mp4 = "QuickTime\tArtist\tQueen\nQuickTime\tTitle\tBicycle\nQuickTime\tTrack Number\t3 of 12\n"
                      "QuickTime\tDisk Number\t7 of 9\n";
    // QuickTime values use "of": "7 of 9" gives 07 and 09 for the zero-padded CD forms.
    EXPECT_EQ(ExpandOrMark({"<TrackNum>-<NumTracks>-<0CDNum>-<0NumCDs> <Song>"}, mp4), "3-12-07-09 Bicycle");
    // The ID3 group decides even when it lacks the title the QuickTime group has.
    EXPECT_EQ(ExpandOrMark({"<Song>"}, "ID3\tArtist\tQueen\nQuickTime\tTitle\tBicycle\n"), "(no pattern fits)");
}

TEST(MusicPatternTest, CaseFormsTrimAndCapitalizeWords)
{
    // The value has a space at each end: the plain placeholder keeps both spaces, and the case
    // forms trim them.
    const char* beatles = "ID3\tArtist\t the beatles \n";
    struct Row {
        const char* pattern;
        const char* expected;
    } rows[] = {
        {"[<Artist>]", "[ the beatles ]"},
        {"[<Artist_Capitalized>]", "[The Beatles]"},
        {"[<ARTIST>]", "[THE BEATLES]"},
        {"[<Artist_sentence_case>]", "[The beatles]"},
        {"[<artist>]", "[the beatles]"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ExpandOrMark({row.pattern}, beatles), QString::fromUtf8(row.expected)) << row.pattern;
    // Each word gets a capital first letter with the rest lowered, so mcCARTNEY becomes Mccartney;
    // a word starting with a digit stays as it is, and letters after an apostrophe or an opening
    // parenthesis are capitalized too.
    EXPECT_EQ(MusicPattern::Capitalize(QStringLiteral("3rd man o'neil mcCARTNEY (live)")),
              QStringLiteral("3rd Man O'Neil Mccartney (Live)"));
}

TEST(MusicPatternTest, TotalsAndNumbersReadAsTheRulesSay)
{
    struct Row {
        const char* value;
        bool id3;
        const char* total;
    } totals[] = {
        {"3/12", true, "12"},       {" 3 / 12 ", true, "12"}, {"3", true, ""},        {"//3--12", true, "12"},
        {"3\\12", true, "12"},      {"3 of 12", false, "12"}, {"3/12", false, ""},    {"3 of", false, ""},
        {"track of 9 ", false, "9"},
    };
    // The id3 flag picks the separator. With it, '/' or '\' counts and the spaces around it are
    // ignored; without it only "of" counts, so "3/12" gives no total and "3 of" gives an empty
    // one.
    for (const Row& row : totals)
        EXPECT_EQ(MusicPattern::ReduceToTotal(QString::fromUtf8(row.value), row.id3), QString::fromUtf8(row.total))
            << row.value;
    // Without padding, leading zeros are dropped; with it, the number has two digits. Only the
    // leading number of "7 of 9" is used, text with no number gives "0", and " -4" keeps its sign
    // but loses the space.
    EXPECT_EQ(MusicPattern::FormatNumber(QStringLiteral("03"), false), QStringLiteral("3"));
    EXPECT_EQ(MusicPattern::FormatNumber(QStringLiteral("03"), true), QStringLiteral("03"));
    EXPECT_EQ(MusicPattern::FormatNumber(QStringLiteral("7 of 9"), true), QStringLiteral("07"));
    EXPECT_EQ(MusicPattern::FormatNumber(QStringLiteral("A side"), false), QStringLiteral("0"));
    EXPECT_EQ(MusicPattern::FormatNumber(QStringLiteral(" -4"), true), QStringLiteral("-4"));
}

TEST(MusicPatternTest, TheCatalogueOffersEveryPlaceholderOnceAndNothingElseIsOne)
{
    QStringList offered;
    for (const auto& category : MusicPattern::Catalogue()) {
        EXPECT_LE(category.items.size(), 18u) << category.name.toStdString(); // the rows of the list
        for (const auto& item : category.items) {
            offered << item.placeholder;
            EXPECT_EQ(MusicPattern::UnknownPlaceholder(item.placeholder), QString()) << item.placeholder.toStdString();
            // Each fills in from a tag: a file holding them all names every one.
            EXPECT_TRUE(MusicPattern::Expand(item.placeholder, *Tags(kQueen)).has_value() ||
                        item.placeholder.contains(QStringLiteral("Year")) || item.placeholder.contains(QStringLiteral("Genre")) ||
                        item.placeholder.contains(QStringLiteral("Composer")) || item.placeholder.contains(QStringLiteral("AlbumArtist")))
                << item.placeholder.toStdString();
        }
    }
    // There are 28 placeholders in all, and removeDuplicates returning 0 shows that none is
    // offered twice.
    EXPECT_EQ(offered.size(), 28);
    EXPECT_EQ(offered.removeDuplicates(), 0);
    // The first unknown name is reported whole, brackets included; <Year> counts as known even
    // though kQueen lacks it.
    EXPECT_EQ(MusicPattern::UnknownPlaceholder(QStringLiteral("<Artist> - <Yr> <Song>")), QStringLiteral("<Yr>"));
    EXPECT_EQ(MusicPattern::UnknownPlaceholder(QStringLiteral("<Artist> - <Year>")), QString());
}
