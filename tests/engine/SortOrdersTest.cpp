#include "engine/PictureDateSource.h"
#include "engine/SortOrders.h"
#include "platform/Random.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

DescriptorList MakeList(const QString& folder, const QStringList& names, int renameKind = NameOnly)
{
    DescriptorList list;
    for (const QString& name : names)
        list.push_back(std::make_unique<CFileDescriptor>(folder, name, renameKind));
    return list;
}

QStringList Names(const DescriptorList& list)
{
    QStringList names;
    for (const auto& item : list)
        names << item->name;
    return names;
}

QStringList Sorted(const QStringList& names, int order, int renameKind = NameOnly)
{
    DescriptorList list = MakeList(QStringLiteral("/nowhere"), names, renameKind);
    SortItems(list, order);
    return Names(list);
}

void CreateFile(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

void SetModificationTime(const QString& path, qint64 seconds, long nanoseconds = 0)
{
    const timespec times[2] = {{static_cast<time_t>(seconds), nanoseconds},
                               {static_cast<time_t>(seconds), nanoseconds}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

} // namespace

TEST(SortOrders, NameOrders)
{
    struct Row {
        const char* what;
        int order;
        int renameKind;
        QStringList input;
        QStringList expected;
    };
    const QStringList images{"img10.jpg", "img9.jpg", "IMG1.jpg"};
    const Row rows[] = {
        {"numbers by value", 0, NameOnly, images, {"IMG1.jpg", "img9.jpg", "img10.jpg"}},
        {"numbers by value, Z to A", 1, NameOnly, images, {"img10.jpg", "img9.jpg", "IMG1.jpg"}},
        {"plain text", 2, NameOnly, images, {"IMG1.jpg", "img10.jpg", "img9.jpg"}},
        {"plain text, Z to A", 3, NameOnly, images, {"img9.jpg", "img10.jpg", "IMG1.jpg"}},
        {"no order chosen means order 0", -1, NameOnly, images, {"IMG1.jpg", "img9.jpg", "img10.jpg"}},
        {"only the extension counts", 0, ExtensionWithoutSeparator, {"a.10", "b.2"}, {"b.2", "a.10"}},
        {"only the extension with its dot", 0, ExtensionWithSeparator, {"a.10", "b.2"}, {"b.2", "a.10"}},
        {"the whole name counts", 0, EntireName, {"b.2", "a.10"}, {"a.10", "b.2"}},
        {"case folded, then by number", 0, NameOnly, {"report 11.txt", "Report 2.txt"},
         {"Report 2.txt", "report 11.txt"}},
        {"leading zeros vanish", 0, NameOnly, {"x007b", "x7a"}, {"x7a", "x007b"}},
        {"leading zeros vanish, longer run", 0, NameOnly, {"x010", "x9"}, {"x9", "x010"}},
        // A run above the largest value ties with it; the text after the run decides.
        {"huge run counts as 2147483647", 0, NameOnly,
         {"n2147483647b", "n99999999999999999999999a", "n2147483646z"},
         {"n2147483646z", "n99999999999999999999999a", "n2147483647b"}},
        // Wrapping to 32 bits would have made this run 1 and put it first.
        {"run just past 32 bits", 0, NameOnly, {"n4294967297a", "n5b"}, {"n5b", "n4294967297a"}},
        // Only A-Z fold: E-acute and e-acute stay distinct, the capital (U+00C9) first.
        {"no folding beyond ASCII", 2, NameOnly, {QString::fromUtf8("\u00e9a"), QString::fromUtf8("\u00c9b")},
         {QString::fromUtf8("\u00c9b"), QString::fromUtf8("\u00e9a")}},
        {"case differences inside a long shared start", 2, NameOnly, {"ABCDEFGHb", "abcdefgha"},
         {"abcdefgha", "ABCDEFGHb"}},
        {"letters after ASCII letters", 2, NameOnly, {QString::fromUtf8("\u00e1bc"), "Zeta"},
         {"Zeta", QString::fromUtf8("\u00e1bc")}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Sorted(row.input, row.order, row.renameKind), row.expected) << row.what;
}

TEST(SortOrders, OrdersOutsideTheListKeepTheCollectedOrder)
{
    const QStringList collected{"b.txt", "c10.txt", "a.txt", "c9.txt"};
    for (int order : {11, 12, 99, -2, INT_MIN, INT_MAX})
        EXPECT_EQ(Sorted(collected, order), collected) << order;
}

TEST(SortOrders, NumberSortKey)
{
    const QString pad30(30, u' ');
    const struct {
        QString text;
        QString key;
    } rows[] = {
        {"", ""},
        {"img", "img"},
        {"img10", "img" + pad30 + "10"},
        {"007", QString(31, u' ') + "7"},
        {"a1b22", "a" + QString(31, u' ') + "1b" + pad30 + "22"},
        {"99999999999999999999999", QString(22, u' ') + "2147483647"},
        {"-5", "-" + QString(31, u' ') + "5"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MakeNumberSortKey(row.text), row.key) << row.text.toStdString();
}

// Sorting first asks whether the items are in order already, comparing keys it does not build:
// that comparison must agree with the built keys', or a list would be taken as sorted wrongly.
TEST(SortOrders, NumberKeysCompareAsTheBuiltKeysDo)
{
    const QStringList texts{"",         "a",         "A",       "a5",          "a05",       "a10",  "a 5",
                            "a 10",     "a\t9",      "a5b",     "a5 b",        "A5B",       "9",    " 9",
                            "x2147483647", "x2147483648y", "x99999999999999999999", "IMG_0009", "img_10",
                            QString::fromUtf8("\u00e91"), "Z",   "a5!",         "a5\x01",
                            "a!",       "a\x01",     "a" + QString(40, u' ') + "7", "a" + QString(40, u' '),
                            // Long shared starts that end inside a digit run, at its end, or before it.
                            "photo00001", "photo00002", "photo1", "photo10", "photo00010b", "photo0000a",
                            "photo 1", "IMG_0009x", "IMG_00090", "IMG_", "IMG_0009 ", "IMG_0009\x01"};
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    for (const QString& a : texts)
        for (const QString& b : texts)
            EXPECT_EQ(sign(CompareNumberSortKeys(a, b)),
                      sign(CompareSortText(MakeNumberSortKey(a), MakeNumberSortKey(b))))
                << '"' << a.toStdString() << "\" against \"" << b.toStdString() << '"';
    // In order already, by value and with case folded: left as it is, in both directions.
    const QStringList ordered{"IMG1.jpg", "img9.jpg", "Img10.jpg", "img10b.jpg"};
    EXPECT_EQ(Sorted(ordered, 0), ordered);
    QStringList reversed = ordered;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(Sorted(reversed, 1), reversed);
    EXPECT_EQ(Sorted(reversed, 0), ordered);
}

TEST(SortOrders, ModificationOrdersOnRealFiles)
{
    struct File {
        const char* name;
        qint64 seconds; // -1: the file does not exist, its status cannot be read
        long nanoseconds;
    };
    struct Row {
        const char* what;
        int order;
        std::vector<File> files;
        QStringList expected;
    };
    const Row rows[] = {
        {"older first, equal seconds by name", 4, {{"b", 1000, 0}, {"a", 2000, 0}, {"c", 1000, 0}},
         {"b", "c", "a"}},
        {"newer first, equal seconds by name from Z", 5, {{"b", 1000, 0}, {"a", 2000, 0}, {"c", 1000, 0}},
         {"a", "c", "b"}},
        // Fractions of a second do not count: a and b share second 1000.
        {"compared to the second", 4, {{"b", 1000, 100000000}, {"a", 1000, 900000000}}, {"a", "b"}},
        {"compared to the second, newer first", 5, {{"a", 1000, 900000000}, {"b", 1000, 100000000}},
         {"b", "a"}},
        {"unreadable item placed by name", 4, {{"c", 2000, 0}, {"b", -1, 0}, {"a", 1000, 0}},
         {"a", "b", "c"}},
        {"unreadable item placed by name, newer first", 5, {{"a", 1000, 0}, {"b", -1, 0}, {"c", 2000, 0}},
         {"c", "b", "a"}},
        {"unreadable items keep the dated order", 4,
         {{"x", -1, 0}, {"m", 3000, 0}, {"y", -1, 0}, {"n", 1000, 0}}, {"n", "m", "x", "y"}},
    };
    for (const Row& row : rows) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QStringList names;
        for (const File& file : row.files) {
            names << file.name;
            if (file.seconds < 0)
                continue;
            CreateFile(dir.filePath(file.name));
            SetModificationTime(dir.filePath(file.name), file.seconds, file.nanoseconds);
        }
        DescriptorList list = MakeList(dir.path(), names, EntireName);
        SortItems(list, row.order);
        EXPECT_EQ(Names(list), row.expected) << row.what;
    }
}

TEST(SortOrders, CreationOrdersOnRealFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CreateFile(dir.filePath("z"));
    // Creation times count whole seconds: the second file is made once the file system's own
    // clock (coarser than the wall clock) has moved to a later second.
    const QByteArray probe = QFile::encodeName(dir.filePath("z"));
    struct stat status {};
    ASSERT_EQ(stat(probe.constData(), &status), 0);
    const time_t created = status.st_mtim.tv_sec;
    while (status.st_mtim.tv_sec == created) {
        QThread::msleep(20);
        ASSERT_EQ(utimensat(AT_FDCWD, probe.constData(), nullptr, 0), 0);
        ASSERT_EQ(stat(probe.constData(), &status), 0);
    }
    CreateFile(dir.filePath("a"));
    // Where there is no birth time the modification time stands in for it.
    SetModificationTime(dir.filePath("z"), created);

    for (const auto& [order, expected] : {std::pair{6, QStringList{"z", "a"}}, std::pair{7, QStringList{"a", "z"}}}) {
        DescriptorList list = MakeList(dir.path(), {"a", "z"}, EntireName);
        SortItems(list, order);
        EXPECT_EQ(Names(list), expected) << order;
    }
}

namespace {

// Picture dates by item name; names not listed have no metadata.
class FakePictureDates final : public PictureDateSource {
public:
    explicit FakePictureDates(QHash<QString, qint64> dates) : dates(std::move(dates))
    {
        previous = Install(this);
    }
    ~FakePictureDates() override { Install(previous); }

    bool HasMetadata(const CFileDescriptor& item) override { return dates.contains(item.name); }
    qint64 GetPictureTakenDate(const CFileDescriptor& item) override { return dates.value(item.name); }

private:
    QHash<QString, qint64> dates;
    PictureDateSource* previous = nullptr;
};

} // namespace

TEST(SortOrders, PictureDateOrders)
{
    struct Row {
        const char* what;
        int order;
        QHash<QString, qint64> dates;
        QStringList input;
        QStringList expected;
    };
    const QHash<QString, qint64> twoDated{{"photo.jpg", 1600000000}, {"image.png", 1500000000}};
    const QStringList threeFiles{"photo.jpg", "notes.txt", "image.png"};
    const Row rows[] = {
        {"dated by date, the other by name", 8, twoDated, threeFiles, {"image.png", "notes.txt", "photo.jpg"}},
        {"newer first, the other by name", 9, twoDated, threeFiles, {"photo.jpg", "notes.txt", "image.png"}},
        {"equal dates by name", 8, {{"b.jpg", 1500000000}, {"a.jpg", 1500000000}}, {"b.jpg", "a.jpg"},
         {"a.jpg", "b.jpg"}},
        {"equal dates by name from Z", 9, {{"a.jpg", 1500000000}, {"b.jpg", 1500000000}}, {"a.jpg", "b.jpg"},
         {"b.jpg", "a.jpg"}},
        // A camera without a set clock writes an all-zero date: it sorts as undated, not as oldest.
        {"zero date counts as none", 8, {{"zero.jpg", 0}, {"b.jpg", 500}, {"a.jpg", 900}},
         {"zero.jpg", "a.jpg", "b.jpg"}, {"b.jpg", "a.jpg", "zero.jpg"}},
        // By name the undated file belongs before c.jpg and after a.jpg, which the dates put the
        // other way round; the dated pair keeps its date order.
        {"inconsistent name and date answers", 8, {{"c.jpg", 1000}, {"a.jpg", 2000}},
         {"a.jpg", "b.txt", "c.jpg"}, {"b.txt", "c.jpg", "a.jpg"}},
        // Sorting everything with the pairwise answers left c.jpg after a.jpg (dates out of order).
        {"dated items stay in date order", 8, {{"a.jpg", 3000}, {"b.jpg", 2000}, {"c.jpg", 1000}},
         {"a.jpg", "c.jpg", "bb.txt", "b.jpg"}, {"bb.txt", "c.jpg", "b.jpg", "a.jpg"}},
    };
    for (const Row& row : rows) {
        FakePictureDates source(row.dates);
        EXPECT_EQ(Sorted(row.input, row.order), row.expected) << row.what;
    }
}

TEST(SortOrders, PictureDateOrdersWithoutMetadataSortByName)
{
    EXPECT_EQ(Sorted({"c.jpg", "a.jpg", "b.jpg"}, 8), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(Sorted({"c.jpg", "a.jpg", "b.jpg"}, 9), (QStringList{"c.jpg", "b.jpg", "a.jpg"}));
}

TEST(SortOrders, RandomOrderShufflesWithTheSeededGenerator)
{
    QStringList input;
    for (int i = 0; i < 20; ++i)
        input << QStringLiteral("file%1.txt").arg(i);
    const auto shuffled = [&](std::uint32_t seed) {
        Platform::SeedRandom(seed);
        return Sorted(input, 10);
    };

    const QStringList first = shuffled(1);
    const QStringList second = shuffled(2);
    EXPECT_NE(first, second);
    EXPECT_EQ(shuffled(1), first);
    for (QStringList order : {first, second}) {
        std::sort(order.begin(), order.end());
        QStringList expected = input;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(order, expected);
    }
}
