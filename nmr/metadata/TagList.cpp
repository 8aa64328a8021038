/*
 * Parses exiftool's tab-separated reply into entries and answers lookups over them: values per
 * group, the group names, and the picture date. The date walks a fixed priority table of tags and
 * converts the chosen value with ParseExifDate, or with ParseUtcDateAsLocal for QuickTime's UTC
 * value. A date is a wall-clock reading counted as UTC seconds, and 0 means none.
 */
#include "metadata/TagList.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr QByteArrayView kBinaryHint = ", use -b option to extract";

} // namespace

std::unique_ptr<TagList> TagList::Parse(QByteArrayView reply)
{
    auto list = std::make_unique<TagList>();
    while (!reply.isEmpty()) {
        qsizetype end = reply.indexOf('\n');
        QByteArrayView line = end < 0 ? reply : reply.first(end);
        reply = end < 0 ? QByteArrayView() : reply.sliced(end + 1);
        if (line.endsWith('\r'))
            line.chop(1);

        const qsizetype t1 = line.indexOf('\t');
        const qsizetype t2 = t1 < 0 ? -1 : line.indexOf('\t', t1 + 1);
        // "EXIF\tMake\tX" gives t1 = 4 and t2 = 9, while "EXIF\tMake" gives t2 = -1 and is
        // dropped.
        if (t2 < 0)
            continue;
        auto entry = std::make_unique<TagEntry>();
        entry->group = line.first(t1).toByteArray();
        entry->tag = line.sliced(t1 + 1, t2 - t1 - 1).toByteArray();
        entry->value = line.sliced(t2 + 1).toByteArray();
        // The hint is 26 bytes long, so only a value longer than 25 bytes can hold it, and shorter
        // ones skip the search.
        if (entry->value.size() > 25) {
            const qsizetype hint = entry->value.indexOf(kBinaryHint);
            if (hint >= 0)
                entry->value.remove(hint, kBinaryHint.size());
        }
        list->entries.push_back(std::move(entry));
    }
    return list;
}

std::map<QByteArray, QByteArray> TagList::GroupValues(const QByteArray& group) const
{
    std::map<QByteArray, QByteArray> values;
    for (const auto& entry : entries)
        if (entry->group == group)
            values.emplace(entry->tag, entry->value); // keeps the first
    return values;
}

std::vector<QByteArray> TagList::Groups() const
{
    std::vector<QByteArray> groups;
    for (const auto& entry : entries)
        groups.push_back(entry->group);
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}

namespace {

struct DateSource {
    const char* group;
    const char* tag;
    bool utc;
};

// In the order they are believed; the modify date comes last, and its last entry counts.
constexpr DateSource kDateSources[] = {
    {"EXIF", "Date/Time Original", false},
    {"XMP", "Date/Time Original", false},
    {"EXIF", "Create Date", false},
    {"QuickTime", "Create Date", true},
};

qint64 DateOf(const TagEntry& entry, bool utc)
{
    return utc ? ParseUtcDateAsLocal(entry.value) : ParseExifDate(entry.value);
}

} // namespace

const TagEntry* TagList::PictureDateEntry() const
{
    // Sources are tried in table order, and entries within a source in reply order; an entry that
    // yields no date gives way to a later entry of the same source.
    for (const DateSource& source : kDateSources)
        for (const auto& entry : entries)
            if (entry->group == source.group && entry->tag == source.tag)
                if (DateOf(*entry, source.utc) != 0)
                    return entry.get();
    // Unlike the table sources, only the last Modify Date entry is checked: if it holds no date,
    // earlier ones are not tried.
    const TagEntry* modified = nullptr;
    for (const auto& entry : entries)
        if (entry->group == "EXIF" && entry->tag == "Modify Date")
            modified = entry.get();
    return modified && ParseExifDate(modified->value) != 0 ? modified : nullptr;
}

qint64 TagList::PictureTakenDate() const
{
    const TagEntry* entry = PictureDateEntry();
    if (!entry)
        return 0;
    // The UTC flag is taken from the group again, which matches the table, where only the
    // QuickTime source is UTC.
    return DateOf(*entry, entry->group == "QuickTime");
}

QString NameSafeValue(const QByteArray& value)
{
    QString text = QString::fromUtf8(value);
    text.replace(QLatin1Char('/'), QLatin1Char('-'));
    text.replace(QChar(0), QLatin1Char('-'));
    return text;
}

qint64 ParseExifDate(const QByteArray& value)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Fields sscanf cannot read stay 0 and fail the range check, so text or an all-zero date gives
    // 0; anything after the seconds is never read.
    std::sscanf(value.constData(), "%d:%d:%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        return 0;
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    // timegm rather than mktime, so no local zone or daylight saving shifts the reading.
    const std::time_t seconds = timegm(&time);
    // 31 April would come back as 1 May: such a reading is no date.
    if (seconds == static_cast<std::time_t>(-1) || time.tm_mday != day || time.tm_mon != month - 1)
        return 0;
    return static_cast<qint64>(seconds);
}

qint64 ParseUtcDateAsLocal(const QByteArray& value)
{
    const qint64 utc = ParseExifDate(value);
    if (utc == 0)
        return 0;
    const std::time_t instant = static_cast<std::time_t>(utc);
    std::tm local{};
    // "2024:01:01 12:00:00" read in a zone at UTC+2 gives local 14:00, returned as the seconds of
    // that day's 14:00 counted as UTC.
    if (!localtime_r(&instant, &local))
        return 0;
    return static_cast<qint64>(timegm(&local));
}
