// The text-position addressing with any text, search text, selector, side, origin and number: an
// occurrence found is really there, and every index handed on lies inside the text and never
// between the halves of a surrogate pair.

#include "FuzzCheck.h"
#include "actions/text/TextPosition.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Builds up to maxUnits UTF-16 units. Kind 0 gives one of 'a', 'b' or 'c', so a search text of up
// to four units often occurs in the text; kind 1 gives a surrogate half; kinds 2 and 3 give any
// unit.
QString Units(FuzzedDataProvider& provider, size_t maxUnits)
{
    // Raw UTF-16 units, lone surrogates included: names decoded from disk can hold such halves.
    QString text;
    const size_t count = provider.ConsumeIntegralInRange<size_t>(0, maxUnits);
    // Stops early once the data runs out, so the text can be shorter than count.
    for (size_t i = 0; i < count && provider.remaining_bytes() > 0; ++i) {
        const int kind = provider.ConsumeIntegralInRange<int>(0, 3);
        char16_t unit = kind == 0 ? u'a' + provider.ConsumeIntegralInRange<char16_t>(0, 2)
                        : kind == 1 ? provider.ConsumeIntegralInRange<char16_t>(0xD800, 0xDFFF)
                                    : provider.ConsumeIntegral<char16_t>();
        text += QChar(unit);
    }
    return text;
}

bool SplitsPair(const QString& text, int index)
{
    // True only for an index just after a high surrogate and just before a low one; 0 and
    // text.size() never split. Example: for the units D83D DE00, index 1 splits and index 2 does
    // not.
    return index > 0 && index < text.size() && text[index - 1].isHighSurrogate() && text[index].isLowSurrogate();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    // Each of selector, side and origin comes half the time from a small range and half the time
    // from the whole int range, so values far outside those ranges are fed as well.
    const int selector = provider.ConsumeBool() ? provider.ConsumeIntegralInRange<int>(-2, 13) : provider.ConsumeIntegral<int>();
    const int side = provider.ConsumeBool() ? provider.ConsumeIntegralInRange<int>(0, 2) : provider.ConsumeIntegral<int>();
    const int origin = provider.ConsumeBool() ? provider.ConsumeIntegralInRange<int>(0, 1) : provider.ConsumeIntegral<int>();
    const std::string numberText = provider.ConsumeRandomLengthString(24);
    const QString search = Units(provider, 4);
    const QString text = Units(provider, 64);

    const int found = TextPosition::FindOccurrence(text, search, selector);
    if (found != TextPosition::NotFound) {
        FUZZ_CHECK(found >= 0 && found + search.size() <= text.size());
        FUZZ_CHECK(QStringView(text).sliced(found, search.size()) == search);
    }
    const std::optional<qint64> occurrence = TextPosition::FromOccurrence(text, search, selector, side);
    // FromOccurrence must give a value exactly when FindOccurrence finds the search text.
    FUZZ_CHECK(occurrence.has_value() == (found != TextPosition::NotFound));

    const int number = TextPosition::ReadNumber(QString::fromLatin1(numberText.data(), static_cast<qsizetype>(numberText.size())));
    // The index made from the number and the occurrence's index (0 when none) both go through
    // Clamp and then ToBoundary in each direction.
    for (qint64 index : {TextPosition::FromNumber(text.size(), number, origin), occurrence.value_or(0)}) {
        const int clamped = TextPosition::Clamp(index, text.size());
        FUZZ_CHECK(clamped >= 0 && clamped <= text.size());
        for (bool forward : {true, false}) {
            const int at = TextPosition::ToBoundary(text, clamped, forward);
            FUZZ_CHECK(at >= 0 && at <= text.size());
            FUZZ_CHECK(!SplitsPair(text, at));
        }
    }
    return 0;
}
