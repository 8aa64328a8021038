#pragma once

#include "platform/LocalTime.h"

#include <QtGlobal>
#include <ctime>
#include <functional>
#include <optional>

// What the date actions read the time and its local calendar form from. The panels hand the
// system's to their algorithm objects; tests put in a fixed clock and time zone.
struct DateClock {
    std::function<qint64()> now;                             // seconds since the epoch
    std::function<std::optional<std::tm>(qint64)> toLocal;   // nothing when it cannot convert

    static DateClock System() { return {Platform::CurrentTime, Platform::LocalTime}; }
};
