/*
 * Checks that sort orders 8 and 9 rank files by the date a picture was taken, read through the
 * shared metadata bridge, and fall back to name order for files without a usable date. The test
 * tags small JPEGs in a temporary tree, starts the bridge before any sorting, and sorts the same
 * names both ways. It then stops the bridge to show that descriptors made afterwards report no
 * metadata.
 */
#include "engine/PictureDateSource.h"
#include "engine/SortOrders.h"
#include "metadata/ExifToolBridge.h"
#include "support/MetadataFiles.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

using namespace MetadataFiles;

namespace {

// Makes one NameOnly descriptor per name, sorts them with the given order code and returns the
// names in their resulting order.
QStringList SortedNames(const TempTree& tree, const QStringList& names, int order)
{
    DescriptorList list;
    for (const QString& name : names)
        list.push_back(std::make_unique<CFileDescriptor>(tree.Path(name), NameOnly));
    SortItems(list, order);
    QStringList sorted;
    for (const auto& item : list)
        sorted << item->name;
    return sorted;
}

} // namespace

TEST(PictureDateSortTest, OrdersEightAndNineAskTheProgramsBridge)
{
    TempTree tree;
    tree.AddFile("a.jpg", SmallJpeg());
    // Both dates are set, so the 2019 original date must win over the earlier 2017 modify date.
    TagWithExiftool(tree.Path("a.jpg"), {"-DateTimeOriginal=2019:05:06 07:08:09", "-ModifyDate=2017:01:01 00:00:00"});
    tree.AddFile("b.jpg", SmallJpeg());
    TagWithExiftool(tree.Path("b.jpg"), {"-ModifyDate=2018:03:03 12:00:00"});
    tree.AddFile("c.txt", "not read");
    tree.AddFile("d.jpg", SmallJpeg());
    // The # suffix makes exiftool write the value without conversion, so the all-zero date is
    // really stored and must count as no date.
    TagWithExiftool(tree.Path("d.jpg"), {"-DateTimeOriginal#=0000:00:00 00:00:00"});
    tree.AddFile("0 z.jpg", SmallJpeg()); // no date at all

    ExifToolBridge& bridge = ExifToolBridge::Instance();
    ASSERT_TRUE(bridge.Start(ExifToolBridge::LocateExecutable()));
    const QStringList names{"c.txt", "a.jpg", "d.jpg", "b.jpg", "0 z.jpg"};

    // Dated pictures by date; the unreadable, the undated and the all-zero date by name.
    EXPECT_EQ(SortedNames(tree, names, 8), (QStringList{"0 z.jpg", "b.jpg", "a.jpg", "c.txt", "d.jpg"}));
    // Order 9 is exactly order 8 reversed.
    EXPECT_EQ(SortedNames(tree, names, 9), (QStringList{"d.jpg", "c.txt", "a.jpg", "b.jpg", "0 z.jpg"}));

    CFileDescriptor text(tree.Path("c.txt"), NameOnly), undated(tree.Path("0 z.jpg"), NameOnly);
    // The text file yields no metadata at all, while the undated picture has metadata whose date
    // is 0.
    EXPECT_FALSE(HasMetadata(text));
    EXPECT_TRUE(HasMetadata(undated));
    EXPECT_EQ(GetPictureTakenDate(undated), 0);

    bridge.Stop();
    // Stopped: the window that started it has closed, nothing is asked any more.
    CFileDescriptor fresh(tree.Path("b.jpg"), NameOnly);
    // After Stop, even a tagged picture reports no metadata.
    EXPECT_FALSE(HasMetadata(fresh));
}
