#include "platform/TerminalText.h"

#include <gtest/gtest.h>

TEST(TerminalText, ControlCharactersPrintAsEscapesAndEverythingElseAsItIs)
{
    const struct {
        const char* label;
        QString text;
        QString shown;
    } rows[] = {
        {"plain text", QStringLiteral("Holiday beach.jpg"), QStringLiteral("Holiday beach.jpg")},
        {"empty", QString(), QString()},
        {"ESC starting a colour", QStringLiteral("a\x1b[31mred"), QStringLiteral("a\\x1B[31mred")},
        {"BEL ending a title", QStringLiteral("\x1b]0;title\x07"), QStringLiteral("\\x1B]0;title\\x07")},
        {"line feed, tab, carriage return", QStringLiteral("a\nb\tc\rd"), QStringLiteral("a\\nb\\tc\\rd")},
        {"NUL and the last C0 character", QString(QChar(0)) + QChar(0x1F), QStringLiteral("\\x00\\x1F")},
        {"DEL", QStringLiteral("a\x7f"), QStringLiteral("a\\x7F")},
        {"C1: CSI and the last one", QString(QChar(0x9B)) + QChar(0x80) + QChar(0x9F), QStringLiteral("\\x9B\\x80\\x9F")},
        {"a backslash stays as it is", QStringLiteral("a\\x1B\\n"), QStringLiteral("a\\x1B\\n")},
        {"non-ASCII letters and a no-break space stay", QStringLiteral("caf\u00e9 \u00a0\u5199\u771f \U0001F600"),
         QStringLiteral("caf\u00e9 \u00a0\u5199\u771f \U0001F600")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(Platform::TerminalText(row.text), row.shown);
    }
}
