// Local calendar time and C-locale formatting of the date actions.

#include "platform/LocalTime.h"

#include <QByteArray>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

// Puts the process into a time zone for one test and back afterwards.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) : previous(qgetenv("TZ")), hadZone(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneScope()
    {
        if (hadZone)
            qputenv("TZ", previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray previous;
    bool hadZone;
};

TEST(LocalTime, ConvertsInTheProcessZoneAndRefusesWhatItCannot)
{
    ZoneScope zone("<+03>-3");
    const std::optional<std::tm> epoch = Platform::LocalTime(0);
    ASSERT_TRUE(epoch);
    EXPECT_EQ(Platform::FormatTime("%Y-%m-%d %H:%M:%S", *epoch), QStringLiteral("1970-01-01 03:00:00"));
    // Before 1970, and a year beyond what the calendar fields hold.
    EXPECT_FALSE(Platform::LocalTime(-1));
    EXPECT_FALSE(Platform::LocalTime(std::numeric_limits<qint64>::max() / 2));
}

TEST(LocalTime, FormatsInTheCLocale)
{
    std::tm afternoon{};
    afternoon.tm_year = 2023 - 1900;
    afternoon.tm_mon = 4;
    afternoon.tm_mday = 6;
    afternoon.tm_hour = 15;
    afternoon.tm_min = 4;
    EXPECT_EQ(Platform::FormatTime("%I %M %p", afternoon), QStringLiteral("03 04 PM"));
    EXPECT_EQ(Platform::FormatTime("%y%m%d", afternoon), QStringLiteral("230506"));
    // A text beyond 127 characters is a formatting failure: nothing.
    EXPECT_EQ(Platform::FormatTime(std::string(130, 'x').c_str(), afternoon), QString());
}

} // namespace
