/*
 * Tables behind the date panels' combos: each date entry pairs a display text with a
 * strftime-style pattern, and each time entry pairs a text with a pattern and an am/pm style. The
 * Texts functions give the texts in table order, so a combo index is the same as a table index.
 * DatePattern and TimePattern turn a stored index back into its pattern. Index 0 is an empty
 * choice with no pattern.
 */
#include "actions/sequence/DateFormats.h"
#include "platform/Translate.h"

#include <array>

namespace DateFormats {

namespace {

// text is a translation source marked with QT_TRANSLATE_NOOP and translated only when the lists
// are built; pattern uses %m, %d, %y for a two-digit year and %Y for a four-digit year.
struct DateEntry {
    const char* text;
    const char* pattern;
};

// The order is the stored index: inserting or moving an entry changes what saved settings mean.
constexpr std::array<DateEntry, 21> dateEntries = {{
    {"", nullptr},
    {QT_TRANSLATE_NOOP("Nomora", "MMDD"), "%m%d"},
    {QT_TRANSLATE_NOOP("Nomora", "MMDDYY"), "%m%d%y"},
    {QT_TRANSLATE_NOOP("Nomora", "MMDDYYYY"), "%m%d%Y"},
    {QT_TRANSLATE_NOOP("Nomora", "MM-DD"), "%m-%d"},
    {QT_TRANSLATE_NOOP("Nomora", "MM-DD-YY"), "%m-%d-%y"},
    {QT_TRANSLATE_NOOP("Nomora", "MM-DD-YYYY"), "%m-%d-%Y"},
    {QT_TRANSLATE_NOOP("Nomora", "YYDDMM"), "%y%d%m"},
    {QT_TRANSLATE_NOOP("Nomora", "YYYYDDMM"), "%Y%d%m"},
    {QT_TRANSLATE_NOOP("Nomora", "YY-DD-MM"), "%y-%d-%m"},
    {QT_TRANSLATE_NOOP("Nomora", "YYYY-DD-MM"), "%Y-%d-%m"},
    {QT_TRANSLATE_NOOP("Nomora", "DDMM"), "%d%m"},
    {QT_TRANSLATE_NOOP("Nomora", "DDMMYY"), "%d%m%y"},
    {QT_TRANSLATE_NOOP("Nomora", "DDMMYYYY"), "%d%m%Y"},
    {QT_TRANSLATE_NOOP("Nomora", "DD-MM"), "%d-%m"},
    {QT_TRANSLATE_NOOP("Nomora", "DD-MM-YY"), "%d-%m-%y"},
    {QT_TRANSLATE_NOOP("Nomora", "DD-MM-YYYY"), "%d-%m-%Y"},
    {QT_TRANSLATE_NOOP("Nomora", "YYMMDD"), "%y%m%d"},
    {QT_TRANSLATE_NOOP("Nomora", "YYYYMMDD"), "%Y%m%d"},
    {QT_TRANSLATE_NOOP("Nomora", "YY-MM-DD"), "%y-%m-%d"},
    {QT_TRANSLATE_NOOP("Nomora", "YYYY-MM-DD"), "%Y-%m-%d"},
}};

struct TimeEntry {
    const char* text;
    TimeFormat format;
};

// The twelve-hour patterns end with a space: the suffix follows after it.
constexpr std::array<TimeEntry, 15> timeEntries = {{
    {"", {nullptr, TimeFormat::None}},
    {QT_TRANSLATE_NOOP("Nomora", "HH MM (am/pm)"), {"%I %M ", TimeFormat::LowerAmPm}},
    {QT_TRANSLATE_NOOP("Nomora", "HH MM SS (am/pm)"), {"%I %M %S ", TimeFormat::LowerAmPm}},
    {QT_TRANSLATE_NOOP("Nomora", "HH MM (AM/PM)"), {"%I %M ", TimeFormat::UpperAmPm}},
    {QT_TRANSLATE_NOOP("Nomora", "HH MM SS (AM/PM)"), {"%I %M %S ", TimeFormat::UpperAmPm}},
    {QT_TRANSLATE_NOOP("Nomora", "HH MM (24 hour clock)"), {"%H %M", TimeFormat::None}},
    {QT_TRANSLATE_NOOP("Nomora", "HH MM SS (24 hour clock)"), {"%H %M %S", TimeFormat::None}},
    {QT_TRANSLATE_NOOP("Nomora", "HH-MM (am/pm)"), {"%I-%M ", TimeFormat::LowerAmPm}},
    {QT_TRANSLATE_NOOP("Nomora", "HH-MM-SS (am/pm)"), {"%I-%M-%S ", TimeFormat::LowerAmPm}},
    {QT_TRANSLATE_NOOP("Nomora", "HH-MM (AM/PM)"), {"%I-%M ", TimeFormat::UpperAmPm}},
    {QT_TRANSLATE_NOOP("Nomora", "HH-MM-SS (AM/PM)"), {"%I-%M-%S ", TimeFormat::UpperAmPm}},
    {QT_TRANSLATE_NOOP("Nomora", "HH-MM (24 hour clock)"), {"%H-%M", TimeFormat::None}},
    {QT_TRANSLATE_NOOP("Nomora", "HH-MM-SS (24 hour clock)"), {"%H-%M-%S", TimeFormat::None}},
    // Added later: stored indexes keep their meaning.
    {QT_TRANSLATE_NOOP("Nomora", "HHMMSS"), {"%H%M%S", TimeFormat::None}},
    {QT_TRANSLATE_NOOP("Nomora", "HH.MM.SS"), {"%H.%M.%S", TimeFormat::None}},
}};

} // namespace

// Five choices; their order is the index the panel stores in date.
QStringList DateSourceTexts()
{
    return {Tr("Use Creation Date"), Tr("Use Modification Date"), Tr("Use Last Access Date"),
            Tr("Use Picture Taken Date"), Tr("Use Today")};
}

QStringList DateFormatTexts()
{
    QStringList texts;
    for (const DateEntry& entry : dateEntries)
        texts << (*entry.text ? Tr(entry.text) : QString());
    return texts;
}

QStringList TimeFormatTexts()
{
    QStringList texts;
    for (const TimeEntry& entry : timeEntries)
        texts << (*entry.text ? Tr(entry.text) : QString());
    return texts;
}

const char* DatePattern(int index)
{
    // Index 0 and out-of-range indexes, 21 and above or negative, give nullptr.
    return index > 0 && index < static_cast<int>(dateEntries.size()) ? dateEntries[index].pattern : nullptr;
}

const TimeFormat* TimePattern(int index)
{
    // Returns a pointer into the static table, valid for the whole run; 0, negative values and 15
    // and above give nullptr.
    return index > 0 && index < static_cast<int>(timeEntries.size()) ? &timeEntries[index].format : nullptr;
}

} // namespace DateFormats
