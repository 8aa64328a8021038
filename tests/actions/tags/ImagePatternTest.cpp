/*
 * Checks how image patterns fill placeholders from a TagList parsed from a reply of tab-separated
 * lines, each holding a group, a tag name and a value. The Expanded helper folds an incomplete
 * Expansion into a fixed marker, so each expectation compares one string. The tests cover
 * shooting-date formatting, which group and row supplies a placeholder, lookup of any tag through
 * <Tag:...>, the fixed layout of the Catalogue, and how UnknownPlaceholder reports the first name
 * it does not know.
 */
#include "actions/tags/ImagePattern.h"
#include "metadata/TagList.h"

#include <gtest/gtest.h>

namespace {

// Parses the reply anew on each call and dereferences the result, so every reply given here has to
// parse. When any placeholder stays unfilled, the text becomes "(incomplete)", which no expected
// name in these tests contains.
QString Expanded(const QString& pattern, const char* reply)
{
    const ImagePattern::Expansion expansion = ImagePattern::Expand(pattern, *TagList::Parse(reply));
    return expansion.complete ? expansion.text : QStringLiteral("(incomplete)");
}

} // namespace

TEST(ImagePatternTest, ShootingDatePlaceholders)
{
    struct Row {
        const char* value;
        const char* placeholder;
        const char* expected;
    } rows[] = {
        {"2021:07:04 00:05:09", "<ShootingDate_am_pm_noon_midnight>", "midnight"},
        {"2021:07:04 00:05:09", "<ShootingDateHour12>", "0"},
        {"2021:07:04 00:05:09", "<ShootingDate0Hour24>", "00"},
        {"2021:07:04 00:05:09", "<ShootingDate2DigitYear>", "21"},
        {"2021:07:04 00:05:09", "<ShootingDate4DigitYear>", "2021"},
        {"2021:07:04 00:05:09", "<ShootingDateMonth>", "7"},
        {"2021:07:04 00:05:09", "<ShootingDate0Month>", "07"},
        {"2021:07:04 00:05:09", "<ShootingDateDay>", "4"},
        {"2021:07:04 00:05:09", "<ShootingDate0Second>", "09"},
        {"2021:07:04 00:05:09", "<ShootingDateMinute>", "5"},
        {"2021:07:04 12:00:00", "<ShootingDate_AM_PM>", "PM"},
        {"2021:07:04 12:00:00", "<ShootingDate_AM_PM_NOON_MIDNIGHT>", "NOON"},
        {"2021:07:04 12:00:00", "<ShootingDateHour12>", "12"},
        {"2021:07:04 13:00:00", "<ShootingDate_AM_PM>", "PM"},
        {"2021:07:04 13:00:00", "<ShootingDate_AM_PM_NOON_MIDNIGHT>", "PM"},
        {"2021:07:04 13:00:00", "<ShootingDate0Hour12>", "01"},
        {"2021:07:04 11:59:00", "<ShootingDate_am_pm>", "am"},
        // A malformed value gives what its characters at the fixed places give.
        {"2021:xx:04", "<ShootingDate0Month>", "00"},
        {"2021:xx:04", "<ShootingDate0Hour24>", "00"},
    };
    // Each row formats one placeholder against one raw date string. For 00:05:09 the 12-hour form
    // is "0" and the noon/midnight form is "midnight"; 12:00:00 gives "12" and "NOON"; 13:00:00
    // gives "01" for the zero-padded 12-hour form.
    for (const Row& row : rows)
        EXPECT_EQ(ImagePattern::FormatShootingDate(QString::fromLatin1(row.placeholder), QString::fromLatin1(row.value)),
                  QString::fromLatin1(row.expected))
            << row.placeholder << " " << row.value;
}

TEST(ImagePatternTest, TheFirstGroupByNameWinsAndWithinItTheEarlierRow)
{
    // The last line is an EXIF Image Width with an empty value, and the expectation shows that the
    // earlier "Exif Image Width" row with 4000 is the one used.
    const char* reply = "File\tImage Width\t8\nEXIF\tExif Image Width\t4000\nEXIF\tCamera Model Name\tX100\n"
                        "XMP\tModel\tOther\nEXIF\tDate/Time Original\t2021:07:04 13:05:09\n"
                        "EXIF\tExposure Time\t1/250\nEXIF\tImage Width\t\n";
    // EXIF comes before File: its "Exif Image Width" beats File's "Image Width".
    EXPECT_EQ(Expanded(QStringLiteral("<ImageWidth>"), reply), QStringLiteral("4000"));
    // The EXIF Camera Model Name row is used, not the XMP Model row holding "Other".
    EXPECT_EQ(Expanded(QStringLiteral("<CameraModel>_"), reply), QStringLiteral("X100_"));
    // Both am/pm forms are placeholders of their own.
    EXPECT_EQ(Expanded(QStringLiteral("<ShootingDate_am_pm>-<ShootingDate_AM_PM> <ShootingDateHour12>"), reply),
              QStringLiteral("pm-PM 1"));
    // Values go in as they are, slash included.
    EXPECT_EQ(Expanded(QStringLiteral("<ExposureTime>s "), reply), QStringLiteral("1-250s ")); // '/' cannot stand in a name
    EXPECT_EQ(Expanded(QStringLiteral("<Lens> "), reply), QStringLiteral("(incomplete)"));
    // One unfilled placeholder makes the whole pattern incomplete, even though <CameraModel>
    // itself resolves.
    EXPECT_EQ(Expanded(QStringLiteral("<CameraModel> <ISO>"), reply), QStringLiteral("(incomplete)"));
    // Music placeholders mean nothing here; a pattern without placeholders is added as it is.
    EXPECT_EQ(Expanded(QStringLiteral("<Artist> "), reply), QStringLiteral("<Artist> "));
}

TEST(ImagePatternTest, AnyTagByItsNameOrDescription)
{
    const char* reply = "EXIF\tLens Make\tFujifilm\nEXIF\tF Number\t2.8\nComposite\tGPS Latitude\t48 deg 30' 0.00\" N\n";
    // <Tag:LensMake> and <Tag:lens make> both reach the "Lens Make" row, and <GPSLatitude> is read
    // from the Composite group; its quote and apostrophe pass into the text unchanged.
    EXPECT_EQ(Expanded(QStringLiteral("<Tag:LensMake>_<Tag:lens make>_<FNumber>_<GPSLatitude>"), reply),
              QStringLiteral("Fujifilm_Fujifilm_2.8_48 deg 30' 0.00\" N"));
    // A tag the file lacks leaves the pattern incomplete, and says which.
    const auto tags = TagList::Parse(reply);
    const ImagePattern::Expansion missing = ImagePattern::Expand(QStringLiteral("<Tag:Serial Number>"), *tags);
    EXPECT_FALSE(missing.complete);
    // The missing field names the whole placeholder, prefix and space included.
    EXPECT_EQ(missing.missing, QStringLiteral("<Tag:Serial Number>"));
}

TEST(ImagePatternTest, TheCatalogueOffersThreeCategories)
{
    const auto& categories = ImagePattern::Catalogue();
    // ASSERT rather than EXPECT, so the fixed indices below never read past the end.
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0].name, QStringLiteral("Image"));
    // New placeholders come at the end of their category.
    EXPECT_EQ(categories[0].items.size(), 7u);
    EXPECT_EQ(categories[0].items[6].placeholder, QStringLiteral("<Tag:NAME>"));
    EXPECT_EQ(categories[1].items.size(), 16u);
    EXPECT_EQ(categories[1].items[14].placeholder, QStringLiteral("<FocalLength>"));
    EXPECT_EQ(categories[2].items.size(), 18u);
    EXPECT_EQ(categories[2].number, 3);
    EXPECT_EQ(categories[1].items[3].placeholder, QStringLiteral("<ISO>"));
    EXPECT_EQ(categories[2].items[16].description, QStringLiteral("am/pm/noon/midnight"));
    // The lower-case spelling does not find the "Image" category.
    EXPECT_EQ(ImagePattern::FindCategory(QStringLiteral("image")), nullptr);
}

TEST(ImagePatternTest, APatternsFirstUnknownPlaceholderIsFound)
{
    const struct {
        const char* pattern;
        const char* unknown;
    } cases[] = {
        {"<ShootingDate4DigitYear>-<Year>", "<Year>"},
        {"<CameraModel> <Tag:Serial Number> <ISO>", ""},
        {"a < b and c > d <Model>", "< b and c >"},
        {"<<ISO> <", ""},
        {"<>", ""},
        {"<imagewidth>", "<imagewidth>"}, // placeholders are case-sensitive
    };
    // An empty expectation means no unknown placeholder. Any text between '<' and the next '>' is
    // a candidate, so "< b and c >" is reported before <Model> is reached; in "<<ISO> <" the inner
    // <ISO> is known and the trailing lone '<' is not reported.
    for (const auto& c : cases)
        EXPECT_EQ(ImagePattern::UnknownPlaceholder(QString::fromUtf8(c.pattern)), QString::fromUtf8(c.unknown)) << c.pattern;
    // Every placeholder the panel offers is one.
    for (const auto& category : ImagePattern::Catalogue())
        for (const auto& item : category.items)
            EXPECT_EQ(ImagePattern::UnknownPlaceholder(item.placeholder), QString()) << item.placeholder.toStdString();
}
