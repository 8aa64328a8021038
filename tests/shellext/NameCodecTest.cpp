// File names (bytes) to the UTF-16 the interfaces carry and back: every name comes back unchanged.
#include "com/NameCodec.h"

#include <gtest/gtest.h>

// Undecodable bytes map one to one onto U+DC00 plus the byte, so 0xE9 becomes U+DCE9; overlong
// forms, encoded surrogates and values past U+10FFFF are escaped byte by byte even though their
// bytes look well formed.
TEST(NameCodec, EveryNameMakesTheRoundTripAndValidTextDecodesAsItself)
{
    const struct {
        const char* label;
        std::string bytes;
        std::u16string text;
    } rows[] = {
        {"ASCII", "/a b/x.txt", u"/a b/x.txt"},
        {"two, three and four bytes", "/M\xC3\xBCsik/\xE2\x82\xAC \xF0\x9F\x98\x80", u"/Müsik/€ \U0001F600"},
        {"a Latin-1 byte", "caf\xE9.txt", u"caf\xDCE9.txt"},
        {"a lone continuation byte", "a\x80", u"a\xDC80"},
        {"an overlong slash", "\xC0\xAF", u"\xDCC0\xDCAF"},
        {"an encoded surrogate", "\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"},
        {"cut short at the end", "x\xE2\x82", u"x\xDCE2\xDC82"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(DecodeFileName(row.bytes), row.text);
        // Encoding the decoded text must give back the exact bytes, escapes included.
        EXPECT_EQ(EncodeFileName(DecodeFileName(row.bytes)), row.bytes);
    }
}
