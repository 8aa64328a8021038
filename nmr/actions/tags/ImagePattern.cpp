/*
 * Expands an image tag pattern. Each known placeholder maps to one or more tag descriptions,
 * "<Tag:NAME>" matches any tag by a key made from its name, and shooting-date placeholders all
 * read "Date/Time Original" and take their digits from fixed positions. Expand finds which
 * placeholders the pattern uses and walks the tag groups for a value for each. It then either
 * reports one that is still missing or replaces them all. Catalogue lists the panel's placeholders
 * by category, and UnknownPlaceholder checks a pattern's "<...>" entries against the rows and the
 * "<Tag:" form.
 */
#include "actions/tags/ImagePattern.h"

#include "metadata/TagList.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

namespace ImagePattern {

namespace {

// One row of the lookup table. A placeholder can appear in several rows, and a tag can feed
// several placeholders: "Color Space" serves both <ColorMode> and <ColorSpace>.
struct Source {
    // The exact text searched for in the pattern, angle brackets included; Expand finds it with a
    // plain contains and replaces it with a plain replace.
    const char* placeholder;
    // Looked up as a key in each group's values, so it must match the group's tag text exactly,
    // with its spaces and case.
    const char* tag;
};

// Where a placeholder has several rows, the earlier row wins within one group.
constexpr std::array<Source, 28> kSources = {{
    {"<ImageWidth>", "Image Width"},
    {"<ImageWidth>", "Exif Image Width"},
    {"<ImageHeight>", "Image Height"},
    {"<ImageHeight>", "Exif Image Height"},
    {"<BitDepth>", "Bits Per Sample"},
    {"<ColorMode>", "Color Mode"},
    {"<ColorMode>", "Color Space"},
    {"<Aperture>", "Aperture"},
    {"<ShutterSpeed>", "Shutter Speed"},
    {"<ExposureTime>", "Exposure Time"},
    {"<ISO>", "ISO"},
    {"<CameraMake>", "Make"},
    {"<CameraMake>", "Camera Make"},
    {"<CameraModel>", "Model"},
    {"<CameraModel>", "Camera Model"},
    {"<CameraModel>", "Camera Model Name"},
    {"<Lens>", "Lens"},
    {"<LensModel>", "Lens Model"},
    {"<ColorComponents>", "Color Components"},
    {"<ColorSpace>", "Color Space"},
    {"<ExifImageWidth>", "Exif Image Width"},
    {"<ExifImageHeight>", "Exif Image Height"},
    {"<FocusMode>", "Focus Mode"},
    {"<ShutterCount>", "Shutter Count"},
    {"<FocalLength>", "Focal Length"},
    {"<FNumber>", "F Number"},
    {"<GPSLatitude>", "GPS Latitude"},
    {"<GPSLongitude>", "GPS Longitude"},
}};

// "<Tag:NAME>" reads any tag: NAME is the tag's description as exiftool prints it ("Lens Make")
// or its name ("LensMake"), compared without spaces and case.
const QString kAnyTagStart = QStringLiteral("<Tag:");

// Removes only spaces and lowercases, so "Lens Make" and "LensMake" both give "lensmake"; other
// characters such as "/" stay.
QByteArray TagKey(QByteArray text)
{
    text.replace(' ', QByteArray());
    return text.toLower();
}

// The "<Tag:NAME>" placeholders of a pattern, each once, as (placeholder, key of NAME).
std::vector<std::pair<QString, QByteArray>> AnyTagRows(const QString& pattern)
{
    std::vector<std::pair<QString, QByteArray>> rows;
    // Each search resumes one character past the last "<Tag:" start, so every occurrence is
    // visited. The placeholder runs to the first ">" after it, and with no ">" left the scan
    // stops.
    for (qsizetype at = pattern.indexOf(kAnyTagStart); at >= 0; at = pattern.indexOf(kAnyTagStart, at + 1)) {
        const qsizetype end = pattern.indexOf(QLatin1Char('>'), at);
        if (end < 0)
            break;
        const QString placeholder = pattern.mid(at, end - at + 1);
        // NAME is the text between "<Tag:" and ">", so "<Tag:Lens Make>" gives the key "lensmake".
        // An empty NAME as in "<Tag:>" is skipped, and a placeholder already listed is not added
        // twice.
        const QByteArray key = TagKey(placeholder.mid(kAnyTagStart.size(), placeholder.size() - kAnyTagStart.size() - 1).toUtf8());
        if (!key.isEmpty() && std::none_of(rows.begin(), rows.end(), [&](const auto& row) { return row.first == placeholder; }))
            rows.emplace_back(placeholder, key);
    }
    return rows;
}

constexpr std::array<const char*, 18> kDatePlaceholders = {
    "<ShootingDateDay>",         "<ShootingDate0Day>",
    "<ShootingDateMonth>",       "<ShootingDate0Month>",
    "<ShootingDate2DigitYear>",  "<ShootingDate4DigitYear>",
    "<ShootingDateHour24>",      "<ShootingDate0Hour24>",
    "<ShootingDateHour12>",      "<ShootingDate0Hour12>",
    "<ShootingDateMinute>",      "<ShootingDate0Minute>",
    "<ShootingDateSecond>",      "<ShootingDate0Second>",
    "<ShootingDate_am_pm>",      "<ShootingDate_AM_PM>",
    "<ShootingDate_am_pm_noon_midnight>", "<ShootingDate_AM_PM_NOON_MIDNIGHT>",
};

// Every (placeholder, tag) row in table order: the sources, then the date placeholders, which
// all read "Date/Time Original".
std::vector<std::pair<QString, QByteArray>> Rows()
{
    // The order matters: Expand tries rows in this order within a group, so an earlier row for the
    // same placeholder takes precedence.
    std::vector<std::pair<QString, QByteArray>> rows;
    for (const Source& source : kSources)
        rows.emplace_back(QString::fromLatin1(source.placeholder), QByteArray(source.tag));
    for (const char* placeholder : kDatePlaceholders)
        rows.emplace_back(QString::fromLatin1(placeholder), QByteArray("Date/Time Original"));
    return rows;
}

// Two characters at a fixed position read as strtol reads them; missing characters give 0.
int Field(const QString& value, int position, int length)
{
    // A position past the end gives an empty or short field, and strtol then reads the leading
    // digits, or gives 0 for none; a field "07" gives 7.
    const QByteArray field = value.mid(position, length).toLatin1();
    return static_cast<int>(std::strtol(field.constData(), nullptr, 10));
}

QString Padded(int number)
{
    // %02d pads to at least two digits: 7 gives "07", and a number of 100 or more is not cut.
    return QString::asprintf("%02d", number);
}

} // namespace

QString FormatShootingDate(const QString& placeholder, const QString& value)
{
    // The offsets 5, 8, 11, 14 and 17 follow a layout of four year digits and then two-digit
    // fields each one separator apart, the same layout the year entries below take as text.
    const int month = Field(value, 5, 2), day = Field(value, 8, 2), hour = Field(value, 11, 2),
              minute = Field(value, 14, 2), second = Field(value, 17, 2);
    // Hour 15 gives hour12 3, "pm" and "pm"; hour 12 gives hour12 12, "pm" and "noon"; hour 9
    // gives 9, "am" and "am".
    const int hour12 = hour <= 12 ? hour : hour - 12;
    const QString pm = hour < 12 ? QStringLiteral("am") : QStringLiteral("pm");
    const QString noon = hour == 0 ? QStringLiteral("midnight")
                         : hour < 12 ? QStringLiteral("am")
                         : hour == 12 ? QStringLiteral("noon")
                                      : QStringLiteral("pm");
    // The map is built on every call. A placeholder not in it gives an empty string, which Expand
    // takes to mean "not a date placeholder" and so inserts the raw value. Both year entries copy
    // text from the value instead of parsing it.
    const std::map<QString, QString> results{
        {QStringLiteral("<ShootingDateDay>"), QString::number(day)},
        {QStringLiteral("<ShootingDate0Day>"), Padded(day)},
        {QStringLiteral("<ShootingDateMonth>"), QString::number(month)},
        {QStringLiteral("<ShootingDate0Month>"), Padded(month)},
        {QStringLiteral("<ShootingDate2DigitYear>"), value.mid(2, 2)},
        {QStringLiteral("<ShootingDate4DigitYear>"), value.left(4)},
        {QStringLiteral("<ShootingDateHour24>"), QString::number(hour)},
        {QStringLiteral("<ShootingDate0Hour24>"), Padded(hour)},
        {QStringLiteral("<ShootingDateHour12>"), QString::number(hour12)},
        {QStringLiteral("<ShootingDate0Hour12>"), Padded(hour12)},
        {QStringLiteral("<ShootingDateMinute>"), QString::number(minute)},
        {QStringLiteral("<ShootingDate0Minute>"), Padded(minute)},
        {QStringLiteral("<ShootingDateSecond>"), QString::number(second)},
        {QStringLiteral("<ShootingDate0Second>"), Padded(second)},
        {QStringLiteral("<ShootingDate_am_pm>"), pm},
        {QStringLiteral("<ShootingDate_AM_PM>"), pm.toUpper()},
        {QStringLiteral("<ShootingDate_am_pm_noon_midnight>"), noon},
        {QStringLiteral("<ShootingDate_AM_PM_NOON_MIDNIGHT>"), noon.toUpper()},
    };
    // Any placeholder other than the eighteen date ones, including "<Tag:...>", falls out here as
    // empty.
    const auto found = results.find(placeholder);
    return found == results.end() ? QString() : found->second;
}

Expansion Expand(const QString& pattern, const TagList& tags)
{
    // Built once, on the first call, and shared by every later expansion.
    static const std::vector<std::pair<QString, QByteArray>> rows = Rows();
    std::vector<const std::pair<QString, QByteArray>*> needed;
    // Only rows whose placeholder appears in the pattern are searched, and a placeholder with
    // several rows contributes each of them, in table order.
    for (const auto& row : rows)
        if (pattern.contains(row.first))
            needed.push_back(&row);
    const std::vector<std::pair<QString, QByteArray>> anyTags = AnyTagRows(pattern);

    // The first group (by name) with a usable value wins; within a group the earlier row.
    std::map<QString, QString> values;
    // The order of Groups() sets the priority: emplace keeps the first value stored for a
    // placeholder, so a later group never overrides an earlier one.
    for (const QByteArray& group : tags.Groups()) {
        const std::map<QByteArray, QByteArray> groupValues = tags.GroupValues(group);
        for (const auto* row : needed) {
            const auto found = groupValues.find(row->second);
            if (found == groupValues.end() || found->second.isEmpty())
                continue;
            // A value that NameSafeValue empties counts as absent here, so a later row or group
            // can still supply it.
            const QString value = NameSafeValue(found->second);
            if (!value.isEmpty())
                values.emplace(row->first, value);
        }
        // For each "<Tag:NAME>", every tag in the group is compared by its key; within a group the
        // first match in the map's key order is kept.
        for (const auto& [placeholder, key] : anyTags)
            for (const auto& [tag, value] : groupValues)
                if (!value.isEmpty() && TagKey(tag) == key)
                    values.emplace(placeholder, NameSafeValue(value));
    }

    Expansion expansion;
    // missing ends as the last placeholder still without a value, with table rows checked before
    // "<Tag:" ones. A pattern needing <ISO> and <Lens>, with neither found, reports "<Lens>".
    for (const auto* row : needed)
        if (!values.count(row->first))
            expansion.missing = row->first;
    for (const auto& row : anyTags)
        if (!values.count(row.first))
            expansion.missing = row.first;
    expansion.complete = expansion.missing.isEmpty();
    // An incomplete expansion carries no text, so the caller keeps the name.
    if (!expansion.complete)
        return expansion;
    expansion.text = pattern;
    // Replacement runs in the map's key order. A date placeholder is formatted from the shared
    // "Date/Time Original" value; every other value goes in as stored.
    for (const auto& [placeholder, value] : values) {
        const QString date = FormatShootingDate(placeholder, value);
        expansion.text.replace(placeholder, date.isEmpty() ? value : date);
    }
    return expansion;
}

const std::vector<Category>& Catalogue()
{
    // Built once, on the first call. QT_TRANSLATE_NOOP only marks the strings for translation;
    // they are stored untranslated.
    static const std::vector<Category> categories = [] {
        // Takes the description first and the placeholder second, while CatalogueItem stores the
        // placeholder first.
        auto item = [](const char* description, const char* placeholder) {
            return CatalogueItem{QString::fromLatin1(placeholder), QString::fromLatin1(description)};
        };
        std::vector<Category> list;
        list.push_back({QString::fromUtf8(QT_TRANSLATE_NOOP("Nomora", "Image")), 1,
                        {item(QT_TRANSLATE_NOOP("Nomora", "image width"), "<ImageWidth>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "image height"), "<ImageHeight>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "image bit depth"), "<BitDepth>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "image color mode"), "<ColorMode>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "gps - latitude"), "<GPSLatitude>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "gps - longitude"), "<GPSLongitude>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "any tag by its name (replace NAME)"), "<Tag:NAME>")}});
        list.push_back({QString::fromUtf8(QT_TRANSLATE_NOOP("Nomora", "Camera")), 2,
                        {item(QT_TRANSLATE_NOOP("Nomora", "camera - aperture"), "<Aperture>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "camera - shutter speed"), "<ShutterSpeed>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "camera - exposure time"), "<ExposureTime>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "camera - iso"), "<ISO>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "camera - make"), "<CameraMake>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "camera - model"), "<CameraModel>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "camera - lens"), "<Lens>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "camera - lens model"), "<LensModel>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "camera - color components (number)"), "<ColorComponents>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "camera - color space"), "<ColorSpace>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "exif - image width"), "<ExifImageWidth>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "exif - image height"), "<ExifImageHeight>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "camera - focus mode"), "<FocusMode>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "camera - shutter count"), "<ShutterCount>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "camera - focal length"), "<FocalLength>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "camera - f number"), "<FNumber>")}});
        list.push_back(
            {QString::fromUtf8(QT_TRANSLATE_NOOP("Nomora", "Shooting Date")), 3,
             {item(QT_TRANSLATE_NOOP("Nomora", "shooting date - day of the month"), "<ShootingDateDay>"),
              item(QT_TRANSLATE_NOOP("Nomora", "shooting date - day of the month (zero padded)"), "<ShootingDate0Day>"),
              item(QT_TRANSLATE_NOOP("Nomora", "shooting date - month of the year"), "<ShootingDateMonth>"),
              item(QT_TRANSLATE_NOOP("Nomora", "shooting date - month of the year (zero padded)"), "<ShootingDate0Month>"),
              item(QT_TRANSLATE_NOOP("Nomora", "shooting date - 2 digit year"), "<ShootingDate2DigitYear>"),
              item(QT_TRANSLATE_NOOP("Nomora", "shooting date - 4 digit year"), "<ShootingDate4DigitYear>"),
              item(QT_TRANSLATE_NOOP("Nomora", "shooting date - hour of the day (24 hour clock)"), "<ShootingDateHour24>"),
              item(QT_TRANSLATE_NOOP("Nomora", "shooting date - hour of the day (24 hour clock, zero padded)"), "<ShootingDate0Hour24>"),
              item(QT_TRANSLATE_NOOP("Nomora", "shooting date - hour of the day (12 hour clock)"), "<ShootingDateHour12>"),
              item(QT_TRANSLATE_NOOP("Nomora", "shooting date - hour of the day (12 hour clock, zero padded)"), "<ShootingDate0Hour12>"),
              item(QT_TRANSLATE_NOOP("Nomora", "shooting date - minute of the hour"), "<ShootingDateMinute>"),
              item(QT_TRANSLATE_NOOP("Nomora", "shooting date - minute of the hour (zero padded)"), "<ShootingDate0Minute>"),
              item(QT_TRANSLATE_NOOP("Nomora", "shooting date - second of the minute"), "<ShootingDateSecond>"),
              item(QT_TRANSLATE_NOOP("Nomora", "shooting date - second of the minute (zero padded)"), "<ShootingDate0Second>"),
              item(QT_TRANSLATE_NOOP("Nomora", "shooting date - am/pm"), "<ShootingDate_am_pm>"),
              item(QT_TRANSLATE_NOOP("Nomora", "shooting date - AM/PM"), "<ShootingDate_AM_PM>"),
              item(QT_TRANSLATE_NOOP("Nomora", "am/pm/noon/midnight"), "<ShootingDate_am_pm_noon_midnight>"),
              item(QT_TRANSLATE_NOOP("Nomora", "AM/PM/NOON/MIDNIGHT"), "<ShootingDate_AM_PM_NOON_MIDNIGHT>")}});
        return list;
    }();
    return categories;
}

const Category* FindCategory(const QString& name)
{
    return PlaceholderCatalogue::Find(Catalogue(), name);
}

QString UnknownPlaceholder(const QString& pattern)
{
    // A separate static table from Expand's, built from the same Rows(), so both agree on which
    // placeholders are known.
    static const std::vector<std::pair<QString, QByteArray>> rows = Rows();
    // The predicate accepts any text starting with "<Tag:", even with an empty NAME, and otherwise
    // only an exact match with a row's placeholder.
    return PlaceholderCatalogue::FirstUnknown(pattern, [](const QString& placeholder) {
        if (placeholder.startsWith(kAnyTagStart))
            return true;
        return std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row.first == placeholder; });
    });
}

} // namespace ImagePattern
