// The manual pages are made from the usage texts the programs print: every line of the one is in the other.
#include "../../host/ShellUsageText.h"
#include "cli/UsageText.h"

#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace {

// The page as man reads it, troff's escapes for hyphens and backslashes read back.
QString PageText(const QString& program)
{
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), QStringLiteral(NMR_BUILD_DIR "/man/") + program + ".1.gz"});
    EXPECT_TRUE(gzip.waitForFinished(30000));
    EXPECT_EQ(gzip.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(gzip.readAllStandardOutput()).replace(QLatin1String("\\-"), QLatin1String("-"))
        .replace(QLatin1String("\\e"), QLatin1String("\\")).replace(QLatin1String("\\&"), QString());
}

} // namespace

TEST(ManPage, EachPageHoldsThePrintedUsageLineForLine)
{
    const struct {
        const char* program;
        QString usage;
    } rows[] = {
        {"Nmr", QString::fromLatin1(UsageText::Commands) + QString::fromLatin1(UsageText::Options)},
        {"nmr-shell", QString::fromLatin1(kShellUsage)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.program);
        const QString page = PageText(QString::fromLatin1(row.program));
        EXPECT_TRUE(page.startsWith(".TH " + QString::fromLatin1(row.program).toUpper() + " 1 ")) << page.left(80).toStdString();
        for (const QString& line : row.usage.split('\n', Qt::SkipEmptyParts))
            EXPECT_TRUE(page.contains(line + '\n')) << line.toStdString();
    }
}
