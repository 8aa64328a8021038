// Names that are bytes, not text: whatever a Linux disk holds goes through the command line, the
// file manager's list file, the rename, its journal and the undo with exactly its bytes.

#include "support/NmrProcess.h"
#include "com/NameCodec.h"
#include "support/RunProgram.h"
#include "support/ShellListFile.h"
#include "support/TempTree.h"

#include <QCryptographicHash>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// status stays −1 unless RunProgram returns. out and err hold the raw bytes the program wrote,
// never decoded.
struct ByteOutcome {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Nmr started with arguments that are bytes: QProcess would pass them through Qt's text encoding,
// which is what is under test.
ByteOutcome RunBytes(const NmrProcess& nmr, const QList<QByteArray>& args, const QByteArray& workingDir = {})
{
    // The output files live in this temporary folder, which is deleted when the function returns,
    // after both files have been read.
    QTemporaryDir outputs;
    ProgramCall call;
    // argv[0] is the host binary, followed by the arguments exactly as given. Going through
    // RunProgram keeps Qt's text encoding out of the path.
    call.arguments = {QByteArray(NMR_HOST_BINARY)};
    call.arguments.insert(call.arguments.end(), args.begin(), args.end());
    for (const QString& variable : nmr.environment.toStringList())
        call.environment.push_back(variable.toUtf8());
    call.workingFolder = workingDir;
    call.inFile = "/dev/null"; // no terminal: confirmations are accepted
    // Both streams go to files and are read back only after RunProgram has returned.
    call.outFile = QFile::encodeName(outputs.filePath(QStringLiteral("out")));
    call.errFile = QFile::encodeName(outputs.filePath(QStringLiteral("err")));
    ByteOutcome outcome;
    outcome.status = RunProgram(call);
    QFile out(outputs.filePath(QStringLiteral("out"))), err(outputs.filePath(QStringLiteral("err")));
    out.open(QIODevice::ReadOnly);
    err.open(QIODevice::ReadOnly);
    outcome.out = out.readAll();
    outcome.err = err.readAll();
    return outcome;
}

// The entry names of a folder as the disk has them, sorted.
QList<QByteArray> ByteNames(const QByteArray& folder)
{
    QList<QByteArray> names;
    // A folder that cannot be opened yields an empty list.
    if (DIR* dir = opendir(folder.constData())) {
        // The entries "." and ".." are skipped. readdir gives no fixed order, so the later sort
        // makes the lists comparable.
        while (const dirent* entry = readdir(dir))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, ".."))
                names << QByteArray(entry->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A NUL is appended after each name, so {"ab","c"} and {"a","bc"} hash differently; a name on
// Linux cannot contain NUL. The result is hex SHA-256.
QByteArray NamesHash(const QList<QByteArray>& names)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QByteArray& name : names)
        hash.addData(name + '\0');
    return hash.result().toHex();
}

// O_EXCL makes the call fail if the name already exists, so each call adds a new entry. The path
// is printed as hex because it may not be printable.
void CreateFile(const QByteArray& path, const QByteArray& content = {})
{
    const int fd = open(path.constData(), O_CREAT | O_EXCL | O_WRONLY, 0644);
    ASSERT_GE(fd, 0) << path.toHex().constData();
    ASSERT_EQ(write(fd, content.constData(), content.size()), content.size());
    close(fd);
}

QByteArray Repeated(const QByteArray& bytes, int times)
{
    QByteArray all;
    for (int i = 0; i < times; ++i)
        all += bytes;
    return all;
}

// renamed is false where the new name is expected to be refused, so the file keeps its old name.
// preview is the tab-separated row: old name, new name, then a problem, if there is one. Bytes
// that are not UTF-8 show as \xHH and a line feed as \n, while valid UTF-8 prints raw.
struct NameRow {
    const char* label;
    QByteArray name;
    QByteArray preview; // the --preview line for "X_" + name
    bool renamed = true;
};

std::vector<NameRow> NameRows()
{
    // 85 × 3 = 255 bytes. Adding "X_" makes 257, which the preview reports as "Too long".
    const QByteArray longName = Repeated("\xE6\x97\xA5", 85); // 255 bytes, 85 characters
    return {
        {"Windows-1252 e acute", "caf\xE9.txt", "caf\\xE9.txt\tX_caf\\xE9.txt\tNot UTF-8"},
        {"two bytes that are never UTF-8", "\xFF\xFE.txt", "\\xFF\\xFE.txt\tX_\\xFF\\xFE.txt\tNot UTF-8"},
        {"a line feed", "a\nb.txt", "a\\nb.txt\tX_a\\nb.txt"},
        {"decomposed (NFD)", "cafe\xCC\x81.txt", "cafe\xCC\x81.txt\tX_cafe\xCC\x81.txt"},
        {"255 bytes of three-byte characters", longName, longName + "\tX_" + longName + "\tToo long", false},
        {"only invalid bytes", "\x80\x81\xC0\xFF", "\\x80\\x81\\xC0\\xFF\tX_\\x80\\x81\\xC0\\xFF\tNot UTF-8"},
        {"a leading byte-order mark", "\xEF\xBB\xBFreport.txt", "\xEF\xBB\xBFreport.txt\tX_\xEF\xBB\xBFreport.txt"},
    };
}

// Without afterPrefix, the result is the original names. With it, only rows expected to succeed
// gain "X_". The list is sorted to compare with ByteNames.
QList<QByteArray> Expected(const std::vector<NameRow>& rows, bool afterPrefix)
{
    QList<QByteArray> names;
    for (const NameRow& row : rows)
        names << (afterPrefix && row.renamed ? "X_" + row.name : row.name);
    std::sort(names.begin(), names.end());
    return names;
}

const QList<QByteArray> kPrefix = {"--action", "Add text to beginning", "--set", "AddAtBegin_add=X_"};

} // namespace

// The action runs twice: once with each path named on the command line, once with the folder
// listed through --subfolders=1 --folders=0 so that Nmr reads the names from the disk itself.
TEST(ByteNames, EveryNameGoesThroughPreviewRenameAndUndoWithItsBytes)
{
    const std::vector<NameRow> rows = NameRows();
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "the folder listed" : "each name given");
        NmrProcess nmr;
        TempTree tree;
        const QByteArray folder = QFile::encodeName(tree.Root()) + "/names";
        ASSERT_EQ(mkdir(folder.constData(), 0755), 0);
        QList<QByteArray> paths;
        for (const NameRow& row : rows) {
            CreateFile(folder + '/' + row.name, row.label);
            paths << folder + '/' + row.name;
        }
        const QList<QByteArray> items = listed ? QList<QByteArray>{"--subfolders=1", "--folders=0", "--", folder}
                                               : QList<QByteArray>{"--"} + paths;
        // This hash of the starting names is what the undo must reproduce byte for byte.
        const QByteArray before = NamesHash(ByteNames(folder));

        const ByteOutcome preview = RunBytes(nmr, kPrefix + QList<QByteArray>{"--preview"} + items);
        // Splitting on line feeds means a raw line feed in a name would break its row in two, and
        // the comparison would fail. The empty piece after the final newline is dropped.
        QList<QByteArray> lines = preview.out.split('\n');
        lines.removeAll(QByteArray());
        std::sort(lines.begin(), lines.end());
        QList<QByteArray> expectedLines;
        for (const NameRow& row : rows)
            expectedLines << row.preview;
        std::sort(expectedLines.begin(), expectedLines.end());
        EXPECT_EQ(lines, expectedLines) << preview.err.constData();

        // Reopening each expected name and reading its content (the row's label) shows that every
        // rename moved the file that really had that name.
        const ByteOutcome run = RunBytes(nmr, kPrefix + QList<QByteArray>{"--yes"} + items);
        EXPECT_EQ(ByteNames(folder), Expected(rows, true)) << run.err.constData();
        for (const NameRow& row : rows) {
            const QByteArray path = folder + '/' + (row.renamed ? "X_" + row.name : row.name);
            const int fd = open(path.constData(), O_RDONLY);
            ASSERT_GE(fd, 0) << row.label;
            // The buffer is zeroed so the bytes read form a C string. Every label is shorter than
            // 64 bytes.
            char content[64] = {};
            EXPECT_EQ(read(fd, content, sizeof content), static_cast<ssize_t>(std::strlen(row.label))) << row.label;
            EXPECT_STREQ(content, row.label) << "the file renamed is the file of that name";
            close(fd);
        }

        // The undo replays the journal with no item arguments. Matching the names and the hash
        // shows every original byte came back.
        const ByteOutcome undo = RunBytes(nmr, {"--undo"});
        EXPECT_EQ(undo.status, 0) << undo.err.constData();
        EXPECT_EQ(ByteNames(folder), Expected(rows, false));
        EXPECT_EQ(NamesHash(ByteNames(folder)), before);
    }
}

// Each look-alike differs from a named file only by a byte-order mark, or by U+FFFD (EF BF BD)
// where the other has the byte FF. The names are given relative to the working folder.
TEST(ByteNames, LookAlikesBesideTheNamedFilesAreLeftAlone)
{
    // A leading byte-order mark and a byte that is not UTF-8 were once dropped or replaced on the
    // way in: the names given then led to these other files.
    NmrProcess nmr;
    TempTree tree;
    const QByteArray folder = QFile::encodeName(tree.Root());
    for (const QByteArray& name : {QByteArray("\xEF\xBB\xBFreport.txt"), QByteArray("report.txt"),
                                   QByteArray("photo\xFF.jpg"), QByteArray("photo\xEF\xBF\xBD.jpg")})
        CreateFile(folder + '/' + name, name);
    const ByteOutcome run =
        RunBytes(nmr, kPrefix + QList<QByteArray>{"--yes", "--", "\xEF\xBB\xBFreport.txt", "photo\xFF.jpg"}, folder);
    EXPECT_EQ(run.status, 0) << run.err.constData();
    // Byte-wise sort: 'X' (0x58) sorts before 'p' and 'r', and 'p' (0x70) before EF.
    const QList<QByteArray> expected = {"X_photo\xFF.jpg", "X_\xEF\xBB\xBFreport.txt", "photo\xEF\xBF\xBD.jpg", "report.txt"};
    EXPECT_EQ(ByteNames(folder), expected);
    EXPECT_EQ(tree.Read(QStringLiteral("report.txt")), "report.txt");
}

// The list file holds UTF-16 text, so bytes that are not UTF-8 must survive DecodeFileName and
// still reach the rename as the same bytes.
TEST(ByteNames, ListFileAndDropletRunCarryTheBytes)
{
    const std::vector<NameRow> rows = NameRows();
    NmrProcess nmr;
    TempTree tree;
    const QByteArray folder = QFile::encodeName(tree.Root()) + "/names";
    ASSERT_EQ(mkdir(folder.constData(), 0755), 0);
    QStringList listed;
    QList<QByteArray> paths;
    for (const NameRow& row : rows) {
        CreateFile(folder + '/' + row.name);
        paths << folder + '/' + row.name;
        // As the extension writes it: each byte that is not UTF-8 as U+DC80 + byte.
        listed << QString::fromStdU16String(DecodeFileName((folder + '/' + row.name).toStdString()));
    }
    const QString list = tree.Path(QStringLiteral("selection.list"));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ShellListFile(listed));
    file.close();

    // NMR_HOST_PRINT_CALL makes the host print the call it would make instead of renaming. It is
    // removed again so the droplet run does rename.
    nmr.environment.insert(QStringLiteral("NMR_HOST_PRINT_CALL"), QStringLiteral("1"));
    const ByteOutcome call = RunBytes(nmr, {"-file", QFile::encodeName(list)});
    nmr.environment.remove(QStringLiteral("NMR_HOST_PRINT_CALL"));
    EXPECT_EQ(call.out, "HandleRename\n" + paths.join('\n') + '\n') << call.err.constData();

    const QByteArray droplet = QFile::encodeName(tree.Path(QStringLiteral("prefix.dpt")));
    // A droplet is a list of lines separated by CR LF, holding the action and its setting.
    CreateFile(droplet, "product=A Nomora\r\nSZ.lastSelection=Add text to beginning\r\nSZ.AddAtBegin_add=X_\r\n"
                        "DWORD.files=1\r\n");
    const ByteOutcome run = RunBytes(nmr, QList<QByteArray>{"--run", droplet, "--yes", "--"} + paths);
    EXPECT_EQ(ByteNames(folder), Expected(rows, true)) << run.err.constData();
}

// previewDetail, the third preview column, stays empty when the bytes decode in the chosen
// encoding. When they don't, the name is left as it is and the column says why.
TEST(ByteNames, RepairNameEncodingReadsTheBytesInTheChosenEncoding)
{
    const struct {
        const char* label;
        const char* encoding;      // RepairEncoding_encoding
        const char* normalization; // RepairEncoding_normalization
        QByteArray name;
        QByteArray repaired;
        QByteArray previewDetail; // the "Encoding" column
    } rows[] = {
        {"Windows-1252", "0", "0", "caf\xE9.txt", "caf\xC3\xA9.txt", ""},
        {"Shift-JIS, a trail byte in ASCII", "6", "0", "\x93\xFA\x96\x7B.txt", "\xE6\x97\xA5\xE6\x9C\xAC.txt", ""},
        {"KOI8-R", "10", "0", "\xF0\xD2\xC9\xD7\xC5\xD4.txt", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.txt", ""},
        {"decomposed to NFC", "0", "1", "cafe\xCC\x81.txt", "caf\xC3\xA9.txt", ""},
        {"composed to NFD", "0", "2", "caf\xC3\xA9.txt", "cafe\xCC\x81.txt", ""},
        {"UTF-8 stays", "0", "0", "caf\xC3\xA9 \xE6\x97\xA5.txt", "caf\xC3\xA9 \xE6\x97\xA5.txt", ""},
        {"not Shift-JIS: left as it is", "6", "1", "x\x81 y.txt", "x\x81 y.txt", "Not SHIFT_JIS"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        NmrProcess nmr;
        TempTree tree;
        const QByteArray folder = QFile::encodeName(tree.Root());
        CreateFile(folder + '/' + row.name, "content");
        const QList<QByteArray> action = {"--action", "Repair name encoding",
                                          "--set", QByteArray("RepairEncoding_encoding=") + row.encoding,
                                          "--set", QByteArray("RepairEncoding_normalization=") + row.normalization};
        const ByteOutcome preview = RunBytes(nmr, action + QList<QByteArray>{"--preview", "--", folder + '/' + row.name});
        // A trailing newline is chopped before splitting on tabs, so the last column does not
        // carry it.
        const QList<QByteArray> columns = preview.out.chopped(preview.out.endsWith('\n') ? 1 : 0).split('\t');
        ASSERT_GE(columns.size(), 3) << preview.out.constData() << preview.err.constData();
        EXPECT_EQ(columns[2], row.previewDetail);
        const ByteOutcome run = RunBytes(nmr, action + QList<QByteArray>{"--yes", "--", folder + '/' + row.name});
        // The folder holds only this one file, so its listing is exactly the repaired name.
        EXPECT_EQ(ByteNames(folder), QList<QByteArray>{row.repaired}) << run.err.constData();
    }
}

// The CSV gives a.txt the composed form and b.txt the decomposed form. Both renames succeed with
// status 0 because the file system compares bytes.
TEST(ByteNames, NamesThatDifferOnlyInNormalFormAreTwoNamesOnAFileSystemThatComparesBytes)
{
    NmrProcess nmr;
    TempTree tree;
    const QByteArray folder = QFile::encodeName(tree.Root());
    CreateFile(folder + "/a.txt", "a");
    CreateFile(folder + "/b.txt", "b");
    // Two items whose new names are the composed and the decomposed form of one word.
    const QByteArray list = folder + "/names.csv";
    CreateFile(list, "a.txt,caf\xC3\xA9.txt\nb.txt,cafe\xCC\x81.txt\n");
    const QList<QByteArray> action = {"--action", "Rename from file list", "--set", "RenameFromFile_Rename from file list=" + list,
                                      "--set", "RenameFromFile_renameKind=0"};
    const ByteOutcome preview = RunBytes(nmr, action + QList<QByteArray>{"--preview", "--", folder + "/a.txt", folder + "/b.txt"});
    EXPECT_EQ(preview.out, "a.txt\tcaf\xC3\xA9.txt\nb.txt\tcafe\xCC\x81.txt\n") << preview.err.constData();
    const ByteOutcome run = RunBytes(nmr, action + QList<QByteArray>{"--yes", "--", folder + "/a.txt", folder + "/b.txt"});
    EXPECT_EQ(run.status, 0) << run.err.constData();
    // The decomposed name sorts first: 'e' (0x65) is below C3.
    EXPECT_EQ(ByteNames(folder), (QList<QByteArray>{"cafe\xCC\x81.txt", "caf\xC3\xA9.txt", "names.csv"}));
}
