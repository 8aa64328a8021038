#include "actions/sequence/DateFormats.h"

#include <array>

namespace DateFormats {

namespace {

struct DateEntry {
    const char* text;
    const char* pattern;
};

constexpr std::array<DateEntry, 21> dateEntries = {{
    {"", nullptr},
    {"MMDD", "%m%d"},
    {"MMDDYY", "%m%d%y"},
    {"MMDDYYYY", "%m%d%Y"},
    {"MM-DD", "%m-%d"},
    {"MM-DD-YY", "%m-%d-%y"},
    {"MM-DD-YYYY", "%m-%d-%Y"},
    {"YYDDMM", "%y%d%m"},
    {"YYYYDDMM", "%Y%d%m"},
    {"YY-DD-MM", "%y-%d-%m"},
    {"YYYY-DD-MM", "%Y-%d-%m"},
    {"DDMM", "%d%m"},
    {"DDMMYY", "%d%m%y"},
    {"DDMMYYYY", "%d%m%Y"},
    {"DD-MM", "%d-%m"},
    {"DD-MM-YY", "%d-%m-%y"},
    {"DD-MM-YYYY", "%d-%m-%Y"},
    {"YYMMDD", "%y%m%d"},
    {"YYYYMMDD", "%Y%m%d"},
    {"YY-MM-DD", "%y-%m-%d"},
    {"YYYY-MM-DD", "%Y-%m-%d"},
}};

struct TimeEntry {
    const char* text;
    TimeFormat format;
};

// The twelve-hour patterns end with a space: the suffix follows after it.
constexpr std::array<TimeEntry, 15> timeEntries = {{
    {"", {nullptr, TimeFormat::None}},
    {"HH MM (am/pm)", {"%I %M ", TimeFormat::LowerAmPm}},
    {"HH MM SS (am/pm)", {"%I %M %S ", TimeFormat::LowerAmPm}},
    {"HH MM (AM/PM)", {"%I %M ", TimeFormat::UpperAmPm}},
    {"HH MM SS (AM/PM)", {"%I %M %S ", TimeFormat::UpperAmPm}},
    {"HH MM (24 hour clock)", {"%H %M", TimeFormat::None}},
    {"HH MM SS (24 hour clock)", {"%H %M %S", TimeFormat::None}},
    {"HH-MM (am/pm)", {"%I-%M ", TimeFormat::LowerAmPm}},
    {"HH-MM-SS (am/pm)", {"%I-%M-%S ", TimeFormat::LowerAmPm}},
    {"HH-MM (AM/PM)", {"%I-%M ", TimeFormat::UpperAmPm}},
    {"HH-MM-SS (AM/PM)", {"%I-%M-%S ", TimeFormat::UpperAmPm}},
    {"HH-MM (24 hour clock)", {"%H-%M", TimeFormat::None}},
    {"HH-MM-SS (24 hour clock)", {"%H-%M-%S", TimeFormat::None}},
    // Added later: stored indexes keep their meaning.
    {"HHMMSS", {"%H%M%S", TimeFormat::None}},
    {"HH.MM.SS", {"%H.%M.%S", TimeFormat::None}},
}};

} // namespace

QStringList DateSourceTexts()
{
    return {QStringLiteral("Use Creation Date"), QStringLiteral("Use Modification Date"),
            QStringLiteral("Use Last Access Date"), QStringLiteral("Use Picture Taken Date"),
            QStringLiteral("Use Today")};
}

QStringList DateFormatTexts()
{
    QStringList texts;
    for (const DateEntry& entry : dateEntries)
        texts << QString::fromLatin1(entry.text);
    return texts;
}

QStringList TimeFormatTexts()
{
    QStringList texts;
    for (const TimeEntry& entry : timeEntries)
        texts << QString::fromLatin1(entry.text);
    return texts;
}

const char* DatePattern(int index)
{
    return index > 0 && index < static_cast<int>(dateEntries.size()) ? dateEntries[index].pattern : nullptr;
}

const TimeFormat* TimePattern(int index)
{
    return index > 0 && index < static_cast<int>(timeEntries.size()) ? &timeEntries[index].format : nullptr;
}

} // namespace DateFormats
