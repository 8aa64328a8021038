/*
 * Converts file names between bytes and UTF-16. DecodeFileName reads one UTF-8 sequence at a time,
 * checking length, continuation bytes and range; on any failure it escapes only the lead byte and
 * moves on by one. EncodeFileName writes UTF-8 again, joining surrogate pairs and turning each
 * escape back into its byte.
 */
#pragma once

// File names are bytes; the interfaces carry UTF-16. A byte that is not part of valid UTF-8 is
// carried as the lone surrogate U+DC80 + byte, so every name makes the round trip unchanged.
#include <string>
#include <string_view>

inline std::u16string DecodeFileName(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // Sequence length comes from the lead byte's high bits: 0xxxxxxx 1, 110xxxxx 2, 1110xxxx
        // 3, 11110xxx 4. A continuation byte or 0xF8 and above gives 0, which is always invalid;
        // C3 gives 2.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && i + length <= bytes.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            valid = (next & 0xC0) == 0x80;
            // For C3 A9: 0x03 << 6 | 0x29 = 0xE9.
            code = code << 6 | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not valid UTF-8.
        static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        // least is indexed by length, so C0 80 decodes to 0, below 0x80, and is refused.
        valid = valid && code >= least[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (!valid) {
            // ASCII is always valid, so only a lead of 0x80 or above gets here and escapes fall in
            // U+DC80..U+DCFF; C0 80 becomes DCC0 DC80.
            text.push_back(static_cast<char16_t>(0xDC00 + lead));
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            // U+1F600 splits into D83D DE00.
            text.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return text;
}

inline std::string EncodeFileName(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xDC80 && code <= 0xDCFF) {
            // Tested after the pair check, so a low surrogate that follows a high one joins the
            // pair instead.
            bytes.push_back(static_cast<char>(code - 0xDC00)); // an escaped byte
            continue;
        }
        if (code < 0x80) {
            bytes.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            bytes.push_back(static_cast<char>(0xC0 | code >> 6));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            bytes.push_back(static_cast<char>(0xE0 | code >> 12));
            bytes.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            bytes.push_back(static_cast<char>(0xF0 | code >> 18));
            bytes.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return bytes;
}
