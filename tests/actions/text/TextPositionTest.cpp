// The shared text-position addressing: occurrences, position numbers, number fields.

#include "actions/text/TextPosition.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using TextPosition::NotFound;

// Selectors 0 to 5 pick the nth match from the left, and 6 to 11 pick "last" to "6th to last".
// Selector 12, selector −1, an empty search and a search longer than the text all give NotFound.
// Matches do not overlap, so "aaaaa"/"aa" scanned from the left gives 0 and 2, making last = 2.
// Scanned from the right it gives 3 and 1, making 2nd to last = 1.
TEST(TextPosition, FindOccurrence)
{
    const struct {
        const char* text;
        const char* search;
        int selector;
        // Either the index in text where the chosen match starts, or NotFound.
        int expected;
    } rows[] = {
        {"banana", "an", 0, 1},
        {"banana", "an", 1, 3},
        {"banana", "an", 2, NotFound},
        {"banana", "an", 6, 3},        // last
        {"banana", "an", 7, 1},        // 2nd to last
        {"banana", "an", 8, NotFound}, // 3rd to last
        {"banana", "a", 5, NotFound},
        {"banana", "a", 2, 5},
        {"banana", "a", 11, NotFound},
        {"aaaaaaa", "a", 11, 1},       // 6th to last
        {"banana", "A", 0, NotFound},  // case-sensitive
        {"banana", "A", 6, NotFound},
        // "last" comes from the left scan, the right scan finds its own matches.
        {"aaa", "aa", 6, 0},
        {"aaa", "aa", 0, 0},
        {"aaa", "aa", 1, NotFound},
        {"aaa", "aa", 7, NotFound},
        {"aaaaa", "aa", 6, 2},
        {"aaaaa", "aa", 7, 1},
        {"aaaaa", "aa", 8, NotFound},
        {"aaaa", "aa", 7, 0},
        {"ab", "abc", 0, NotFound},    // longer than the text
        {"ab", "abc", 7, NotFound},
        {"abc", "abc", 6, 0},
        {"abc", "abc", 7, NotFound},
        {"abc", "", 0, NotFound},
        {"", "", 6, NotFound},
        {"banana", "an", 12, NotFound},
        {"banana", "an", -1, NotFound},
    };
    // The row is streamed into the failure message, so a failing row can be told apart from the
    // rest.
    for (const auto& r : rows)
        EXPECT_EQ(TextPosition::FindOccurrence(QString::fromUtf8(r.text), QString::fromUtf8(r.search), r.selector),
                  r.expected)
            << r.text << " / " << r.search << " / " << r.selector;
}

// The selector and origin values double as indexes into these item lists, so the order of the
// lists must track the enums.
TEST(TextPosition, SelectorItemsMatchTheSelectors)
{
    const QStringList items = TextPosition::SelectorItems();
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items.at(TextPosition::Last), QStringLiteral("last"));
    EXPECT_EQ(items.at(TextPosition::SecondToLast), QStringLiteral("2nd to last"));
    EXPECT_EQ(items.at(TextPosition::SixthToLast), QStringLiteral("6th to last"));
    EXPECT_EQ(TextPosition::OriginItems(), (QStringList{"from the beginning", "from the end"}));
}

// Leading whitespace and one sign are accepted. Reading stops at the first non-digit, and only
// ASCII digits count. Overflow saturates at the int limits, and text with no leading number reads
// as 0.
TEST(TextPosition, ReadNumberReadsLikeTheCRuntime)
{
    const struct {
        const char* text;
        int value;
    } rows[] = {
        {"12", 12},
        {"007", 7},
        {"", 0},
        {"abc", 0},
        {"3abc", 3},
        {"  \t42", 42},
        {"+5", 5},
        {"-5", -5},
        {"- 5", 0},
        {"1.9", 1},
        {"99999999999999999999", std::numeric_limits<int>::max()},
        {"-99999999999999999999", std::numeric_limits<int>::min()},
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"\xd9\xa3", 0}, // Arabic-Indic three is no decimal digit here
    };
    for (const auto& r : rows)
        EXPECT_EQ(TextPosition::ReadNumber(QString::fromUtf8(r.text)), r.value) << r.text;
}

// FromNumber takes a length, a number and an origin. FromEnd counts back from the length: (6, 2)
// gives 6 − 2 = 4, and (6, 10) gives −4, which is left unclamped for Clamp to handle. The INT_MIN
// case expects 6 − INT_MIN computed in 64 bits, so the result must hold 2147483654 without
// wrapping.
TEST(TextPosition, PositionsAndBoundaries)
{
    EXPECT_EQ(TextPosition::FromNumber(6, 2, TextPosition::FromBeginning), 2);
    EXPECT_EQ(TextPosition::FromNumber(6, 2, TextPosition::FromEnd), 4);
    EXPECT_EQ(TextPosition::FromNumber(6, 10, TextPosition::FromEnd), -4);
    EXPECT_EQ(TextPosition::FromNumber(6, 2, 5), 2); // an unknown origin counts from the beginning
    EXPECT_EQ(TextPosition::FromNumber(6, std::numeric_limits<int>::min(), TextPosition::FromEnd),
              6 - qint64(std::numeric_limits<int>::min()));
    // "an" occurrence 1 in "banana" starts at 3. After returns the end of the match, 3 + 2 = 5,
    // and Before returns its start, 3. A search with no match gives an empty optional.
    EXPECT_EQ(TextPosition::FromOccurrence(QStringLiteral("banana"), QStringLiteral("an"), 1, TextPosition::After), 5);
    EXPECT_EQ(TextPosition::FromOccurrence(QStringLiteral("banana"), QStringLiteral("an"), 1, TextPosition::Before), 3);
    EXPECT_FALSE(TextPosition::FromOccurrence(QStringLiteral("banana"), QStringLiteral("x"), 0, 0).has_value());
    // Clamp pins a position into [0, length].
    EXPECT_EQ(TextPosition::Clamp(-3, 6), 0);
    EXPECT_EQ(TextPosition::Clamp(9, 6), 6);
    EXPECT_EQ(TextPosition::Clamp(4, 6), 4);

    // The emoji is a surrogate pair at indexes 1 and 2, so index 2 falls inside a character.
    // ToBoundary moves it forward to 3 or back to 1, and leaves positions that already sit on a
    // boundary unchanged.
    const QString smile = QString::fromUtf8("a\xF0\x9F\x98\x80" "b"); // a, high, low, b
    EXPECT_EQ(TextPosition::ToBoundary(smile, 2, true), 3);
    EXPECT_EQ(TextPosition::ToBoundary(smile, 2, false), 1);
    for (int i : {0, 1, 3, 4})
        EXPECT_EQ(TextPosition::ToBoundary(smile, i, true), i);
}

} // namespace
