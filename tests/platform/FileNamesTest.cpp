/*
 * Checks that Platform::DecodeName turns raw file-name bytes into a QString and that EncodeName
 * gives back exactly the same bytes. Valid UTF-8, including characters outside the BMP, a
 * byte-order mark and control characters, decodes as ordinary text. Each byte that is not part of
 * valid UTF-8 becomes one character U+DC00 plus that byte, and HasEscapedBytes reports such names.
 * LocalFileOfUrl decodes percent-encoded file: URLs into the same form. A full loop over every
 * one- and two-byte name then checks the round trip.
 */
#include "platform/FileNames.h"

#include <gtest/gtest.h>

TEST(FileNames, EveryNameDecodesAndEncodesBackToItsBytes)
{
    const QString e = QString::fromUtf8("\xc3\xa9");
    const struct {
        const char* label;
        QByteArray bytes;
        QString text;
        // Defaults to false, so rows of valid UTF-8 leave it out.
        bool notUtf8 = false;
    } rows[] = {
        {"ASCII", "plain.txt", QStringLiteral("plain.txt")},
        {"UTF-8", "caf\xc3\xa9.txt", QStringLiteral("caf") + e + QStringLiteral(".txt")},
        {"a character outside the BMP", "\xf0\x9f\x98\x80", QString::fromUtf8("\xf0\x9f\x98\x80")},
        {"Windows-1252", "caf\xe9.txt", QStringLiteral("caf") + QChar(0xDCE9) + QStringLiteral(".txt"), true},
        {"only invalid bytes", "\x80\xff", QString(QChar(0xDC80)) + QChar(0xDCFF), true},
        {"a byte-order mark stays", "\xef\xbb\xbfr", QString(QChar(0xFEFF)) + u'r'},
        {"an overlong slash", "\xc0\xaf", QString(QChar(0xDCC0)) + QChar(0xDCAF), true},
        {"an encoded surrogate", "\xed\xa0\x80", QString(QChar(0xDCED)) + QChar(0xDCA0) + QChar(0xDC80), true},
        {"a sequence cut short", "a\xe6\x97", QStringLiteral("a") + QChar(0xDCE6) + QChar(0xDC97), true},
        {"past U+10FFFF", "\xf4\x90\x80\x80", QString(QChar(0xDCF4)) + QChar(0xDC90) + QChar(0xDC80) + QChar(0xDC80), true},
        {"a line feed", "a\nb", QStringLiteral("a\nb")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(Platform::DecodeName(row.bytes), row.text);
        EXPECT_EQ(Platform::EncodeName(row.text), row.bytes);
        EXPECT_EQ(Platform::HasEscapedBytes(row.text), row.notUtf8);
    }
    // Dropped files arrive as file: URLs with their bytes percent-encoded.
    EXPECT_EQ(Platform::LocalFileOfUrl(QUrl::fromEncoded("file:///tmp/caf%E9%20x.txt")),
              QStringLiteral("/tmp/caf") + QChar(0xDCE9) + QStringLiteral(" x.txt"));
    // %C3%A9 decodes to a real é, while %25 gives a literal percent sign that stays in the name.
    EXPECT_EQ(Platform::LocalFileOfUrl(QUrl::fromEncoded("file:///tmp/caf%C3%A9%25.txt")), QString::fromUtf8("/tmp/caf\xc3\xa9%.txt"));
    // Every single byte, and every pair of bytes, comes back as it was.
    for (int a = 1; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            QByteArray bytes(1, static_cast<char>(a));
            if (b)
                bytes += static_cast<char>(b);
            ASSERT_EQ(Platform::EncodeName(Platform::DecodeName(bytes)), bytes) << a << ' ' << b;
        }
    }
}
