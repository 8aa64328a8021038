/*
 * Tests CFileDescriptor, the record kept for each item: how a path splits into folder and name,
 * which part of the name each RenameKind selects and how SetPart writes an edit back, copying
 * under another kind, finding digit runs, detail values that appear on first use, and ownership of
 * child lists. The table-driven tests build a fresh descriptor for each row and check its fields
 * directly. They stream the path or name into the failure message so a failing row names itself.
 */
#include "engine/FileDescriptor.h"

#include <gtest/gtest.h>

namespace {

// Converts to std::string so gtest can compare with the char* expectations and print readable text
// on failure.
std::string S(const QString& text)
{
    return text.toStdString();
}

} // namespace

TEST(FileDescriptor, PathSplitsAtLastSeparator)
{
    struct Row {
        const char* path;
        const char* folder;
        const char* name;
    } rows[] = {
        {"/home/u/a.jpg", "/home/u", "a.jpg"},
        {"/a.txt", "", "a.txt"}, // an item in the root has an empty folder
        {"relative", "relative", ""}, // no separator at all: the whole path is the folder
        {"/home/u/", "/home/u", ""},
    };
    // NameOnly is passed only because the constructor needs a kind; the checks cover the split and
    // that a descriptor built from a path alone has isFolder 0.
    for (const Row& row : rows) {
        CFileDescriptor item(QString::fromUtf8(row.path), NameOnly);
        EXPECT_EQ(S(item.folder), row.folder) << row.path;
        EXPECT_EQ(S(item.name), row.name) << row.path;
        EXPECT_EQ(S(item.fullPath), row.path) << row.path;
        EXPECT_EQ(item.isFolder, 0);
    }
    // The folder-and-name form joins the two with one separator to make fullPath.
    CFileDescriptor entry(QStringLiteral("/home/u"), QStringLiteral("b.txt"), EntireName);
    EXPECT_EQ(S(entry.fullPath), "/home/u/b.txt");
}

TEST(FileDescriptor, SelectedPartByRenameKind)
{
    struct Row {
        const char* name;
        int kind;
        const char* part;
        int partStart;
    } rows[] = {
        {"archive.tar.gz", NameOnly, "archive.tar", 0},
        {"archive.tar.gz", ExtensionWithSeparator, ".gz", 11},
        {"archive.tar.gz", ExtensionWithoutSeparator, "gz", 12},
        {"archive.tar.gz", EntireName, "archive.tar.gz", 0},
        {".htaccess", NameOnly, "", 0},
        {".htaccess", ExtensionWithoutSeparator, "htaccess", 1},
        {"README", NameOnly, "README", 0},
        {"README", ExtensionWithSeparator, "", 6},
        {"README", ExtensionWithoutSeparator, "", 6},
        {"file.", ExtensionWithoutSeparator, "", 5},
        {"file.", ExtensionWithSeparator, ".", 4},
        {"My.Folder", NameOnly, "My", 0},
        {"a.txt", -1, "a", 0},  // nothing chosen behaves as NameOnly
        {"a.txt", 7, "a", 0},   // a stray stored value as well
        {"", NameOnly, "", 0},
    };
    // partStart is the index of the part within the name. In archive.tar.gz the last dot is at 11,
    // so ExtensionWithSeparator starts there and ExtensionWithoutSeparator at 12. With no dot, as
    // in README, both extension kinds are empty at the end, index 6. A leading dot, as in
    // .htaccess, leaves NameOnly empty.
    for (const Row& row : rows) {
        CFileDescriptor item(QStringLiteral("/f"), QString::fromUtf8(row.name), row.kind);
        EXPECT_EQ(S(item.part), row.part) << row.name << " kind " << row.kind;
        EXPECT_EQ(item.partStart, row.partStart) << row.name << " kind " << row.kind;
    }
}

TEST(FileDescriptor, SetPartPutsTheTextBackIntoTheName)
{
    struct Row {
        const char* name;
        int kind;
        const char* text;
        const char* newName;
    } rows[] = {
        {".htaccess", NameOnly, "text", "text.htaccess"},
        {"README", ExtensionWithoutSeparator, "txt", "READMEtxt"}, // no dot is added
        {"README", ExtensionWithSeparator, ".txt", "README.txt"},
        {"file.", ExtensionWithoutSeparator, "doc", "file.doc"},
        {"photo.jpg", NameOnly, "photo1", "photo1.jpg"},
        {"photo.jpg", EntireName, "photo.jpg1", "photo.jpg1"},
        {"a.b.c", ExtensionWithSeparator, "", "a.b"},
    };
    // SetPart replaces the selected range with the text and rebuilds name and fullPath. For README
    // with ExtensionWithoutSeparator the range is empty at 6, so txt is appended with no dot,
    // giving READMEtxt.
    for (const Row& row : rows) {
        CFileDescriptor item(QStringLiteral("/f"), QString::fromUtf8(row.name), row.kind);
        item.SetPart(QString::fromUtf8(row.text));
        EXPECT_EQ(S(item.name), row.newName) << row.name;
        EXPECT_EQ(S(item.fullPath), std::string("/f/") + row.newName) << row.name;
        EXPECT_EQ(S(item.part), row.text) << row.name;
    }
}

TEST(FileDescriptor, SetNameKeepsPartUntilTheNextSetPart)
{
    CFileDescriptor result(QStringLiteral("/f"), QStringLiteral("photo.jpg"), NameOnly);
    // SetName changes name and fullPath but leaves part at photo, the value taken at construction.
    result.SetName(QStringLiteral("holiday.png"));
    EXPECT_EQ(S(result.fullPath), "/f/holiday.png");
    EXPECT_EQ(S(result.part), "photo");
    // The range is taken from the name as it now stands.
    result.SetPart(QStringLiteral("x"));
    EXPECT_EQ(S(result.name), "x.png");
}

TEST(FileDescriptor, CopyStartsFromProposedNameOrKeepsThePart)
{
    CFileDescriptor source(QStringLiteral("/f"), QStringLiteral("a.tar.gz"), NameOnly);
    source.isFolder = 1;
    source.incomplete = true;

    // Without a proposed name the part is kept even under another RenameKind.
    CFileDescriptor copy(source, ExtensionWithoutSeparator);
    EXPECT_EQ(S(copy.part), "a.tar");
    EXPECT_EQ(copy.partStart, 0);
    EXPECT_EQ(copy.isFolder, 1);
    // isFolder is carried into the copy, but incomplete is not.
    EXPECT_FALSE(copy.incomplete);
    EXPECT_EQ(copy.renameKind, ExtensionWithoutSeparator);

    source.newName = QStringLiteral("b.zip");
    // Once newName is set, the copy starts from b.zip and works out the part for the new kind:
    // zip, starting at 2. fullPath keeps the old location and newName is cleared.
    CFileDescriptor next(source, ExtensionWithoutSeparator);
    EXPECT_EQ(S(next.name), "b.zip");
    EXPECT_EQ(S(next.part), "zip");
    EXPECT_EQ(next.partStart, 2);
    EXPECT_EQ(S(next.fullPath), "/f/a.tar.gz"); // the item is still where it was
    EXPECT_TRUE(next.newName.isEmpty());
}

TEST(FileDescriptor, DigitRuns)
{
    struct Row {
        const char* part;
        int from;
        int first;
        int end;
    } rows[] = {
        {"img0042x7", 0, 3, 7},
        {"img0042x7", 5, 5, 7},
        {"img0042x7", 7, 8, 9},
        {"none", 0, -1, -1},
        {"12", 2, -1, -1},
        {"\xd9\xa3\xd9\xa4z", 0, 0, 2}, // Arabic-Indic digits are decimal digits too
    };
    for (const Row& row : rows) {
        CFileDescriptor item(QStringLiteral("/f"), QString::fromUtf8(row.part), EntireName);
        // FindDigitRun searches from the given index and returns the first digit and one past the
        // last. In img0042x7, from 0 it finds 3 to 7, and from 7 it finds 8 to 9. -1 means no run,
        // so end is checked only when a run exists.
        const auto [first, end] = item.FindDigitRun(row.from);
        EXPECT_EQ(first, row.first) << row.part << " from " << row.from;
        if (row.first >= 0)
            EXPECT_EQ(end, row.end) << row.part << " from " << row.from;
    }
}

TEST(FileDescriptor, DetailValuesAppearOnFirstUseAndMoveToTheItem)
{
    static const QString titles[] = {QStringLiteral("\\1"), QStringLiteral("\\2")};
    CFileDescriptor result(QStringLiteral("/f"), QStringLiteral("a"), NameOnly);
    // SetDetails records the titles and count but no values, so DetailValue(0) is still nullptr on
    // the next line.
    result.SetDetails(titles, 2);
    EXPECT_EQ(result.DetailValue(0), nullptr);
    // The first SetDetailValue creates storage for every index, so index 0 now exists as an empty
    // string.
    result.SetDetailValue(1, QStringLiteral("x"));
    ASSERT_NE(result.DetailValue(0), nullptr);
    EXPECT_TRUE(result.DetailValue(0)->isEmpty());
    EXPECT_EQ(S(*result.DetailValue(1)), "x");

    CFileDescriptor item(QStringLiteral("/f"), QStringLiteral("a"), NameOnly);
    item.SetDetails(titles, 1);
    item.SetDetailValue(0, QStringLiteral("old"));
    // The item takes result's titles, its count of 2 and the value x, replacing its own count of
    // 1.
    result.MoveDetailsTo(item);
    // Both sides decay to pointers, so this checks the item holds the same titles array rather
    // than a copy of it.
    EXPECT_EQ(item.DetailTitles(), titles);
    EXPECT_EQ(item.DetailCount(), 2);
    ASSERT_NE(item.DetailValue(1), nullptr);
    EXPECT_EQ(S(*item.DetailValue(1)), "x");
}

TEST(FileDescriptor, DeletingAFolderDeletesItsContents)
{
    // Counted increments a shared counter in its overriding destructor. Leaving the scope then
    // shows how many owned descendants were destroyed: two children of folder plus one grandchild
    // make 3. The outer folder is a plain CFileDescriptor and is not counted.
    struct Counted : CFileDescriptor {
        Counted(int& counter) : CFileDescriptor(QStringLiteral("/f/x"), NameOnly), count(counter) {}
        ~Counted() override { ++count; }
        int& count;
    };
    int deleted = 0;
    {
        auto folder = std::make_unique<CFileDescriptor>(QStringLiteral("/f"), NameOnly);
        folder->children = std::make_unique<DescriptorList>();
        auto sub = std::make_unique<Counted>(deleted);
        sub->children = std::make_unique<DescriptorList>();
        sub->children->push_back(std::make_unique<Counted>(deleted));
        folder->children->push_back(std::move(sub));
        folder->children->push_back(std::make_unique<Counted>(deleted));
    }
    EXPECT_EQ(deleted, 3);
}
