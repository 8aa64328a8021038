#pragma once

#include <QString>
#include <QtGlobal>
#include <ctime>
#include <optional>

namespace Platform {

// Seconds since the epoch, now.
qint64 CurrentTime();

// Calendar time of seconds since the epoch in the process's time zone (TZ). Nothing for a time
// before 1970 or one that localtime cannot convert (a year beyond its range).
std::optional<std::tm> LocalTime(qint64 seconds);

// A wall-clock reading kept as seconds counted as if in UTC (a camera's clock), back as the
// calendar time it was read as; nothing when gmtime cannot convert it.
std::optional<std::tm> WallClockTime(qint64 seconds);

// strftime in the "C" locale whatever the user's locale is, so "%p" gives "AM" or "PM" and every
// number has its fixed digits. Empty when formatting fails or the text exceeds 127 characters.
QString FormatTime(const char* format, const std::tm& time);

} // namespace Platform
