/*
 * Tests Platform::FolderReader and Platform::ReadAttributes on trees built in a temporary folder.
 * Open returns an errno value, with 0 for success, and Next is then called until it stops
 * returning Status::Entry. Each entry gives a decoded name, its raw bytes and attributes that say
 * whether it is a folder or a link. ReadAll gathers these into sorted Seen records, so the results
 * can be compared with a fixed list.
 */
#include "platform/Attributes.h"
#include "platform/FileNames.h"
#include "platform/FolderReader.h"

#include "support/QtPrinters.h"
#include "support/TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct Seen {
    QString name;
    // True when EncodeName of the decoded name equals the raw bytes read from disk.
    bool encodesBack; // the name leads back to the bytes on disk
    bool isFolder;
    bool isLink;
    // Sorting uses only the name, while the defaulted == compares every field.
    bool operator<(const Seen& other) const { return name < other.name; }
    bool operator==(const Seen& other) const = default;
};

std::vector<Seen> ReadAll(const QString& folder, int* openError = nullptr)
{
    std::vector<Seen> seen;
    Platform::FolderReader reader;
    // The Open code is passed out before reading. The Next loop runs in any case.
    const int error = reader.Open(folder);
    if (openError)
        *openError = error;
    Platform::FolderReader::Entry entry;
    while (reader.Next(entry) == Platform::FolderReader::Status::Entry)
        seen.push_back({entry.name, Platform::EncodeName(entry.name) == entry.rawName, entry.attributes.isFolder,
                        entry.attributes.isLink});
    // The test sorts the entries, since listing order is not fixed.
    std::sort(seen.begin(), seen.end());
    return seen;
}

} // namespace

TEST(FolderReader, ListsEveryEntryWithItsKind)
{
    TempTree tree;
    tree.AddFile("f/.hidden");
    tree.AddFile("f/plain.txt");
    tree.AddFolder("f/sub");
    tree.AddLink("f/to-folder", tree.Path("f/sub"));
    tree.AddLink("f/dangling", tree.Path("nowhere"));
    tree.AddLink("f/up", "..");
    // Not UTF-8: listed with its byte carried as U+DCFF, so that the name leads back to it.
    const QByteArray raw = QFile::encodeName(tree.Path("f")) + "/bad\xff.txt";
    const int fd = open(raw.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    close(fd);

    // "." and ".." are never listed. Links set isLink, and isFolder follows the target:
    // "to-folder" and "up" count as folders, while "dangling" does not.
    const std::vector<Seen> expected = {
        {".hidden", true, false, false},
        {QStringLiteral("bad") + QChar(0xDCFF) + QStringLiteral(".txt"), true, false, false},
        {"dangling", true, false, true},
        {"plain.txt", true, false, false},
        {"sub", true, true, false},
        {"to-folder", true, true, true},
        {"up", true, true, true},
    };
    EXPECT_EQ(ReadAll(tree.Path("f")), expected);
}

TEST(FolderReader, OpeningALinkOrAMissingFolderFails)
{
    TempTree tree;
    tree.AddFolder("real");
    tree.AddLink("link", tree.Path("real"));
    struct Row {
        const char* label;
        const char* path;
        int error;
    } rows[] = {
        {"folder", "real", 0},
        {"link to a folder is never entered", "link", ENOTDIR},
        {"missing", "missing", ENOENT},
    };
    for (const Row& row : rows) {
        // Starts at -1, so a code that is never written cannot pass as 0.
        int error = -1;
        ReadAll(tree.Path(row.path), &error);
        EXPECT_EQ(error, row.error) << row.label;
    }
}

// A link takes the kind of its target and also sets isLink. A dangling link still exists, as a
// link that is not a folder. A path under a file gives ENOTDIR.
TEST(Attributes, LinkCountsAsItsTarget)
{
    TempTree tree;
    tree.AddFile("file");
    tree.AddFolder("folder");
    tree.AddLink("link-folder", tree.Path("folder"));
    tree.AddLink("link-file", tree.Path("file"));
    tree.AddLink("dangling", tree.Path("missing"));
    struct Row {
        const char* path;
        bool exists;
        bool isFolder;
        bool isLink;
        int error;
    } rows[] = {
        {"file", true, false, false, 0},
        {"folder", true, true, false, 0},
        {"link-folder", true, true, true, 0},
        {"link-file", true, false, true, 0},
        {"dangling", true, false, true, 0},
        {"missing", false, false, false, ENOENT},
        {"file/below", false, false, false, ENOTDIR},
    };
    for (const Row& row : rows) {
        const auto attributes = Platform::ReadAttributes(tree.Path(row.path));
        EXPECT_EQ(attributes.exists, row.exists) << row.path;
        EXPECT_EQ(attributes.isFolder, row.isFolder) << row.path;
        EXPECT_EQ(attributes.isLink, row.isLink) << row.path;
        EXPECT_EQ(attributes.error, row.error) << row.path;
    }
}
