/*
 * Turns epoch seconds into calendar time in the local zone or as read, and formats it with a fixed
 * C locale.
 */
#include "platform/LocalTime.h"

#include <clocale>
#include <limits>
#include <locale.h>

namespace Platform {

namespace {

locale_t CLocale()
{
    // Made once and kept: formatting must not follow the locale the application switched to.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

} // namespace

qint64 CurrentTime()
{
    return static_cast<qint64>(std::time(nullptr));
}

std::optional<std::tm> LocalTime(qint64 seconds)
{
    // Negative seconds are refused here, but not in WallClockTime.
    if (seconds < 0 || seconds > std::numeric_limits<std::time_t>::max())
        return std::nullopt;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm calendar {};
    if (!localtime_r(&time, &calendar))
        return std::nullopt;
    return calendar;
}

std::optional<std::tm> WallClockTime(qint64 seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm calendar {};
    if (!gmtime_r(&time, &calendar))
        return std::nullopt;
    return calendar;
}

QString FormatTime(const char* format, const std::tm& time)
{
    char buffer[128];
    // strftime_l returns 0 when the text does not fit, which gives the empty QString.
    const std::size_t length = strftime_l(buffer, sizeof buffer, format, &time, CLocale());
    return QString::fromLatin1(buffer, static_cast<qsizetype>(length));
}

} // namespace Platform
