#include "engine/SortOrders.h"

#include "engine/PictureDateSource.h"
#include "platform/FileTimes.h"
#include "platform/Random.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

namespace {

constexpr int NumberFieldWidth = 32;
constexpr qint64 LargestNumber = 2147483647;

bool IsAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

char16_t FoldAsciiUpper(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
}

// Two units with only 'A'-'Z' folded: negative, zero or positive.
int CompareFolded(char16_t x, char16_t y)
{
    const char16_t fx = FoldAsciiUpper(x);
    const char16_t fy = FoldAsciiUpper(y);
    return fx == fy ? 0 : (fx < fy ? -1 : 1);
}

// The value of the run of digits at i (at most LargestNumber); i ends after the run.
qint64 ReadNumber(QStringView text, qsizetype& i)
{
    qint64 value = 0;
    for (; i < text.size() && IsAsciiDigit(text[i].unicode()); ++i)
        value = std::min(value * 10 + (text[i].unicode() - u'0'), LargestNumber);
    return value;
}

// One item with the key its order compares, read once. Items that are not keyed (no time, no
// picture date, or a text-only order) compare by text alone.
struct SortEntry {
    const CFileDescriptor* item;
    std::size_t position; // in the list being sorted
    QString text;
    qint64 key = 0;
    bool keyed = false;
};

int CompareEntries(const SortEntry& a, const SortEntry& b)
{
    if (a.keyed && b.keyed && a.key != b.key)
        return a.key < b.key ? -1 : 1;
    return CompareSortText(a.text, b.text);
}

void DecorateWithTime(SortEntry& entry, bool creation)
{
    const std::optional<Platform::FileTimes> times = Platform::ReadFileTimes(entry.item->fullPath);
    if (!times)
        return;
    entry.keyed = true;
    entry.key = creation ? times->creation : times->modification;
}

void DecorateWithPictureDate(SortEntry& entry)
{
    if (!HasMetadata(*entry.item))
        return;
    // An unset or unreadable date tells nothing about when the picture was taken.
    const qint64 date = GetPictureTakenDate(*entry.item);
    if (date == 0)
        return;
    entry.keyed = true;
    entry.key = date;
}

SortEntry Decorate(const CFileDescriptor* item, std::size_t position, int order)
{
    SortEntry entry{item, position, {}, 0, false};
    switch (order) {
    case SortNameNumberAsc:
    case SortNameNumberDesc:
        entry.text = MakeNumberSortKey(entry.item->part);
        break;
    case SortModifiedAsc:
    case SortModifiedDesc:
        entry.text = entry.item->name;
        DecorateWithTime(entry, false);
        break;
    case SortCreatedAsc:
    case SortCreatedDesc:
        entry.text = entry.item->name;
        DecorateWithTime(entry, true);
        break;
    case SortPictureDateAsc:
    case SortPictureDateDesc:
        entry.text = entry.item->name;
        DecorateWithPictureDate(entry);
        break;
    default:
        entry.text = entry.item->name;
        break;
    }
    return entry;
}

bool IsDescending(int order)
{
    return order % 2 == 1;
}

// Orders by file times or picture dates: their keys are read, not taken from the names.
bool ReadsKeys(int order)
{
    return order >= SortModifiedAsc && order <= SortPictureDateDesc;
}

} // namespace

namespace {

// How many units at the start of a and b are surely identical, read four at a time (the first
// difference is at most three units further).
qsizetype IdenticalStart(QStringView a, QStringView b)
{
    const char16_t* x = a.utf16();
    const char16_t* y = b.utf16();
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    for (; i + 4 <= common; i += 4) {
        quint64 wx, wy;
        std::memcpy(&wx, x + i, sizeof wx);
        std::memcpy(&wy, y + i, sizeof wy);
        if (wx != wy)
            break;
    }
    return i;
}

} // namespace

int CompareSortText(QStringView a, QStringView b)
{
    const char16_t* x = a.utf16();
    const char16_t* y = b.utf16();
    const qsizetype common = std::min(a.size(), b.size());
    // Number keys share long runs of padding.
    qsizetype i = IdenticalStart(a, b);
    for (; i < common; ++i)
        if (const int compared = CompareFolded(x[i], y[i]))
            return compared;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

namespace {

// The units of MakeNumberSortKey(text) one at a time, without building the key: each run of
// digits is a field of NumberFieldWidth units, its value (at most LargestNumber) right-aligned
// after spaces.
class NumberKeyReader {
public:
    explicit NumberKeyReader(QStringView text) : text(text) {}

    // False at the end of the key.
    bool Next(char16_t& unit)
    {
        if (fieldAt == NumberFieldWidth) {
            if (i == text.size())
                return false;
            if (!IsAsciiDigit(text[i].unicode())) {
                unit = text[i++].unicode();
                return true;
            }
            ReadField();
        }
        const int firstDigit = NumberFieldWidth - digitCount;
        unit = fieldAt < firstDigit ? u' ' : digits[fieldAt - firstDigit];
        ++fieldAt;
        return true;
    }

private:
    void ReadField()
    {
        qint64 value = ReadNumber(text, i);
        char16_t reversed[NumberFieldWidth];
        digitCount = 0;
        do {
            reversed[digitCount++] = char16_t(u'0' + value % 10);
            value /= 10;
        } while (value > 0);
        std::reverse_copy(reversed, reversed + digitCount, digits);
        fieldAt = 0;
    }

    QStringView text;
    qsizetype i = 0;
    int fieldAt = NumberFieldWidth; // NumberFieldWidth: not inside a field
    int digitCount = 0;
    char16_t digits[NumberFieldWidth] = {};
};

} // namespace

QString MakeNumberSortKey(QStringView text)
{
    // Sized first and written in place: a sort builds one key per item.
    qsizetype keyLength = 0;
    NumberKeyReader counter(text);
    for (char16_t unit; counter.Next(unit);)
        ++keyLength;
    QString key(keyLength, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(key.data());
    NumberKeyReader reader(text);
    while (reader.Next(*out))
        ++out;
    return key;
}

namespace {

// The key units of the rest of a and b compared one by one.
int CompareKeyUnits(QStringView a, QStringView b)
{
    NumberKeyReader x(a), y(b);
    for (;;) {
        char16_t ux = 0, uy = 0;
        const bool moreX = x.Next(ux);
        const bool moreY = y.Next(uy);
        if (!moreX || !moreY)
            return moreX == moreY ? 0 : (moreX ? 1 : -1);
        if (const int compared = CompareFolded(ux, uy))
            return compared;
    }
}

} // namespace

int CompareNumberSortKeys(QStringView a, QStringView b)
{
    // Names of one list mostly share their start ("photo0000"): the units both start with compare
    // equal, back to the digit run they end in, whose value decides.
    qsizetype i = IdenticalStart(a, b);
    while (i > 0 && IsAsciiDigit(a[i - 1].unicode()))
        --i;
    qsizetype j = i;
    for (;;) {
        // Units outside digit runs are their own key units.
        for (; i < a.size() && j < b.size() && !IsAsciiDigit(a[i].unicode()) && !IsAsciiDigit(b[j].unicode());
             ++i, ++j)
            if (const int compared = CompareFolded(a[i].unicode(), b[j].unicode()))
                return compared;
        if (i == a.size() || j == b.size())
            return (i == a.size()) == (j == b.size()) ? 0 : (i == a.size() ? -1 : 1);
        // Two fields of the same width, right-aligned: they compare as their values.
        if (IsAsciiDigit(a[i].unicode()) && IsAsciiDigit(b[j].unicode())) {
            const qint64 x = ReadNumber(a, i);
            const qint64 y = ReadNumber(b, j);
            if (x != y)
                return x < y ? -1 : 1;
            continue;
        }
        // A field's spaces against other units: rare enough to read unit by unit.
        return CompareKeyUnits(a.mid(i), b.mid(j));
    }
}

namespace {

// The positions of items in their new order.
std::vector<std::size_t> SortedPositions(const std::vector<const CFileDescriptor*>& items, int order,
                                         Platform::RandomEngine& random)
{
    std::vector<std::size_t> positions(items.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = i;
    if (order == SortRandom) {
        std::shuffle(positions.begin(), positions.end(), random);
        return positions;
    }

    const bool descending = IsDescending(order);
    // A list mostly comes in the order it is sorted to (a shell's glob, the last preview): one
    // pass tells. Orders by name alone compare the names as they are, without a key per item.
    if (!ReadsKeys(order)) {
        const bool byNumber = order == SortNameNumberAsc || order == SortNameNumberDesc;
        const auto inOrder = [descending, byNumber](const CFileDescriptor* a, const CFileDescriptor* b) {
            const int compared = byNumber ? CompareNumberSortKeys(a->part, b->part) : CompareSortText(a->name, b->name);
            return descending ? compared >= 0 : compared <= 0;
        };
        if (std::adjacent_find(items.begin(), items.end(), std::not_fn(inOrder)) == items.end())
            return positions;
    }
    if (order == SortPictureDateAsc || order == SortPictureDateDesc)
        PictureDateSource::Current().Prefetch(items);
    std::vector<SortEntry> entries;
    entries.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        entries.push_back(Decorate(items[i], i, order));

    const auto before = [descending](const SortEntry& a, const SortEntry& b) {
        return descending ? CompareEntries(b, a) < 0 : CompareEntries(a, b) < 0;
    };
    // The same pass for keys read from the disk or the pictures, once read (where all are keyed
    // alike; the merge below compares across by name).
    const bool alike = std::all_of(entries.begin(), entries.end(),
                                   [&](const SortEntry& e) { return e.keyed == entries.front().keyed; });
    if (ReadsKeys(order) && alike && std::is_sorted(entries.begin(), entries.end(), before))
        return positions;
    // Comparing a keyed item with an unkeyed one by name while keyed ones compare by key is not a
    // strict weak ordering (a cycle is easy to build), so each group is sorted on its own and the
    // groups are merged, which only ever compares across them by name.
    const auto firstUnkeyed =
        std::partition(entries.begin(), entries.end(), [](const SortEntry& e) { return e.keyed; });
    std::sort(entries.begin(), firstUnkeyed, before);
    std::sort(firstUnkeyed, entries.end(), before);

    std::vector<SortEntry> merged;
    merged.reserve(entries.size());
    std::merge(std::make_move_iterator(entries.begin()), std::make_move_iterator(firstUnkeyed),
               std::make_move_iterator(firstUnkeyed), std::make_move_iterator(entries.end()),
               std::back_inserter(merged), before);
    for (std::size_t i = 0; i < merged.size(); ++i)
        positions[i] = merged[i].position;
    return positions;
}

bool LeavesOrderAlone(int order)
{
    return order < SortNameNumberAsc || order > SortRandom;
}

template <class List>
void Reorder(List& items, int order, Platform::RandomEngine& random)
{
    if (order == -1)
        order = SortNameNumberAsc;
    if (LeavesOrderAlone(order))
        return;
    std::vector<const CFileDescriptor*> view;
    view.reserve(items.size());
    for (const auto& item : items)
        view.push_back(&*item);
    const std::vector<std::size_t> positions = SortedPositions(view, order, random);
    List sorted;
    sorted.reserve(items.size());
    for (std::size_t position : positions)
        sorted.push_back(std::move(items[position]));
    items = std::move(sorted);
}

} // namespace

void SortItems(DescriptorList& list, int order, Platform::RandomEngine& random)
{
    Reorder(list, order, random);
}

void SortItems(std::vector<CFileDescriptor*>& items, int order, Platform::RandomEngine& random)
{
    Reorder(items, order, random);
}

void SortItems(DescriptorList& list, int order)
{
    Platform::RandomEngine random = Platform::NewRunGenerator();
    Reorder(list, order, random);
}
