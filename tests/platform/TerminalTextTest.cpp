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
        {"a backslash that could read as an escape is doubled", QStringLiteral("a\\x1B\\n\\\\"),
         QStringLiteral("a\\\\x1B\\\\n\\\\\\")},
        {"any other backslash stays as it is", QStringLiteral("a\\b\\x4\\xZZ\\"), QStringLiteral("a\\b\\x4\\xZZ\\")},
        {"bytes that are not UTF-8", QStringLiteral("bad") + QChar(0xDCFF) + QChar(0xDC80) + QStringLiteral(".txt"),
         QStringLiteral("bad\\xFF\\x80.txt")},
        {"a backslash before a byte", QStringLiteral("a\\") + QChar(0xDCE9), QStringLiteral("a\\\\\\xE9")},
        {"non-ASCII letters and a no-break space stay", QStringLiteral("caf\u00e9 \u00a0\u5199\u771f \U0001F600"),
         QStringLiteral("caf\u00e9 \u00a0\u5199\u771f \U0001F600")},
    };
    for (const auto& row : rows) {
        // The label names the failing row, since the messages of EXPECT_EQ inside the loop would
        // otherwise look alike.
        SCOPED_TRACE(row.label);
        EXPECT_EQ(Platform::TerminalText(row.text), row.shown);
    }
}
