// "Rename from file list" without a window, as droplet and command-line runs use it: the list is
// read from the stored path when the algorithm object is built, and a list that cannot be read
// builds none and says why.

#include "actions/framework/ChainRunner.h"
#include "actions/sequence/RenameFromFileSettings.h"
#include "settings/Registry.h"
#include "support/ActionRunner.h"
#include "support/SettingsNodes.h"
#include "support/TempTree.h"

#include <QFile>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

// The same text names the action in the catalogue and forms the key under which its settings are
// stored.
const QString Action = QStringLiteral("Rename from file list");

// List files and renamed items live in separate temporary trees, so list.csv is never among the
// renamed items. The runner persists for the whole test, so Values() reads what the last run
// loaded.
class RenameFromFile : public testing::Test {
protected:
    // Writes the list, stores its path and renames every file of `files` in a folder of their
    // own; returns the names afterwards.
    QStringList Rename(const QByteArray& list, const QStringList& files, int kind = 0)
    {
        // Rename always uses the name list.csv, so a later call writes to the same path.
        listFiles.AddFile(QStringLiteral("list.csv"), list);
        return RenameWithPath(listFiles.Path(QStringLiteral("list.csv")), files, kind);
    }

    // Each item file holds its own name as content. The path is kept in a std::string that lives
    // until NodeFor has used its c_str().
    QStringList RenameWithPath(const QString& listPath, const QStringList& files, int kind = 0)
    {
        for (const QString& file : files)
            items.AddFile(file, file.toUtf8());
        const std::string path = listPath.toStdString();
        auto node = nodes.NodeFor(Action, kind, {{"Rename from file list", path.c_str()}});
        return runner.Run(Action, *node, items.Root());
    }

    CRenameFromFileSettings& Values()
    {
        // This reads the settings object held by the runner's catalogue. After a run, its
        // statusText and CreateFailure describe the list that run tried to load.
        return *static_cast<CRenameFromFileSettings*>(runner.catalogue.FindSettingsByName(Action));
    }

    TempTree listFiles;
    TempTree items;
    SettingsNodes nodes;
    ActionRunner runner;
};

TEST_F(RenameFromFile, ListsThatLoad)
{
    struct Row {
        const char* what;
        QByteArray list;
        // Kind 0 matches the entire name; kind 1 matches the file name only, as the row
        // descriptions say.
        int kind;
        QStringList before;
        QStringList after;
        // The status text expected after loading; its count is the number of distinct entries
        // kept.
        const char* status;
    } const rows[] = {
        {"comma, entire name", "a.jpg,b.jpg\nc.jpg,d.jpg\n", 0, {"a.jpg", "c.jpg", "e.jpg"},
         {"b.jpg", "d.jpg", "e.jpg"}, "2 entries loaded."},
        // A list written with extensions matches "File name only" by the whole name; the new
        // name's extension, the item's own, is kept once.
        {"name only, a list with extensions", "a.jpg,b.jpg\nc.jpg,d.jpg\n", 1, {"a.jpg", "c.jpg"},
         {"b.jpg", "d.jpg"}, "2 entries loaded."},
        {"name only, a list with extensions and new names without", "a.jpg,b\n", 1, {"a.jpg"}, {"b.jpg"},
         "1 entries loaded."},
        {"name only, another extension in the list matches nothing", "a.png,b.png\n", 1, {"a.jpg"}, {"a.jpg"},
         "1 entries loaded."},
        {"name only, the part's own pair first", "a.jpg,y.jpg\na,x\n", 1, {"a.jpg"}, {"x.jpg"}, "2 entries loaded."},
        {"name only, the item's extension stays", "a.jpg,b.png\n", 1, {"a.jpg"}, {"b.png.jpg"}, "1 entries loaded."},
        {"name only with plain names", "a,b", 1, {"a.jpg"}, {"b.jpg"}, "1 entries loaded."},
        {"tab, names with commas", "x, y.jpg\tz,w.jpg\r\n", 0, {"x, y.jpg"}, {"z,w.jpg"}, "1 entries loaded."},
        // One comma a line passed the comma reading: x was to become " y.jpg<TAB>z.jpg".
        {"tab, names with one comma each", "x, y.jpg\tz.jpg\nb, c.jpg\td.jpg\n", 0, {"b, c.jpg", "x, y.jpg"},
         {"d.jpg", "z.jpg"}, "2 entries loaded."},
        {"byte-order mark and every line end, blank lines",
         "\xEF\xBB\xBF" "a.jpg,b.jpg\r\nc.jpg,d.jpg\re.jpg,f.jpg\n\n\r\n\r", 0, {"a.jpg", "c.jpg", "e.jpg"},
         {"b.jpg", "d.jpg", "f.jpg"}, "3 entries loaded."},
        {"case-sensitive", "a.jpg,b.jpg", 0, {"A.jpg"}, {"A.jpg"}, "1 entries loaded."},
        {"first of two duplicates", "a.jpg,b.jpg\na.jpg,c.jpg\n", 0, {"a.jpg"}, {"b.jpg"}, "1 entries loaded."},
        {"separators at the ends and in runs", ",a.jpg,,,b.jpg,\n", 0, {"a.jpg"}, {"b.jpg"}, "1 entries loaded."},
        {"spaces belong to the fields", "a.jpg, b.jpg", 0, {"a.jpg"}, {" b.jpg"}, "1 entries loaded."},
        {"the text ends at a NUL", QByteArray("a.jpg,b.jpg\n\0c.jpg,d.jpg,e\n", 27), 0, {"a.jpg", "c.jpg"},
         {"b.jpg", "c.jpg"}, "1 entries loaded."},
        {"non-ASCII names", "caf\xC3\xA9.jpg,\xE5\x86\x99\xE7\x9C\x9F.jpg", 0, {QStringLiteral("caf\u00e9.jpg")},
         {QStringLiteral("\u5199\u771f.jpg")}, "1 entries loaded."},
    };
    // Every row rewrites list.csv at an unchanged path, yet expects a status for its own content.
    // So each run must read the file again, not reuse what it loaded for the same path.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TempTree folder;
        listFiles.AddFile(QStringLiteral("list.csv"), row.list);
        for (const QString& file : row.before)
            folder.AddFile(file, file.toUtf8());
        const std::string path = listFiles.Path(QStringLiteral("list.csv")).toStdString();
        auto node = nodes.NodeFor(Action, row.kind, {{"Rename from file list", path.c_str()}});
        // Items without an entry keep their names, as e.jpg does in the first row. The returned
        // names are the folder's names after the run.
        EXPECT_EQ(runner.Run(Action, *node, folder.Root()), row.after);
        EXPECT_TRUE(runner.built);
        EXPECT_EQ(Values().statusText, QString::fromUtf8(row.status));
        // An empty failure text goes with every list that loads.
        EXPECT_EQ(Values().CreateFailure(), QString());
    }
}

TEST_F(RenameFromFile, ListsThatCannotBeReadStopTheRun)
{
    // A folder, a missing path, a FIFO and /dev/null give the file-type cases. The FIFO is created
    // with mkfifo, and ASSERT ends the test if that fails.
    listFiles.AddFolder(QStringLiteral("folder"));
    const QString missing = listFiles.Path(QStringLiteral("missing.csv"));
    const QString folder = listFiles.Path(QStringLiteral("folder"));
    const QString fifo = listFiles.Path(QStringLiteral("list.fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString list = listFiles.Path(QStringLiteral("list.csv"));
    // Every failure text starts with the path of the list, then a colon.
    const QString columns = list + QStringLiteral(": Too many or too few columns in the file, expected two columns, one for "
                                           "the old and one for the new file.");
    struct Row {
        const char* what;
        QByteArray list; // written to list.csv unless path is set
        // A null path means the list is written to list.csv. The "no path" row gives an empty but
        // non-null QString, so it stores an empty path instead.
        QString path;
        QString failure;
    } const rows[] = {
        {"three fields", "a.jpg,b.jpg\nc.jpg,d.jpg,e.jpg\n", {}, columns},
        {"one field", "a.jpg,b.jpg\nc.jpg\n", {}, columns},
        // An empty new text leaves one field.
        {"empty new name", "a.jpg,\n", {}, columns},
        {"invalid UTF-8", "a.jpg,b\xFF.jpg\n", {}, list + QStringLiteral(": The file is not UTF-8 text; no names were read from it.")},
        {"missing file", {}, missing, missing + QStringLiteral(": No such file or directory")},
        {"a folder", {}, folder, folder + QStringLiteral(": Is a directory")},
        // Opening a FIFO waited for ever for a writer; a device is no list either.
        {"a FIFO", {}, fifo, fifo + QStringLiteral(": Not a regular file")},
        {"a device", {}, QStringLiteral("/dev/null"), QStringLiteral("/dev/null: Not a regular file")},
        {"no path", {}, QStringLiteral(""), QStringLiteral("no list file is set; set \"RenameFromFile_Rename from file list\"")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TempTree folderOfItems;
        folderOfItems.AddFile(QStringLiteral("a.jpg"));
        QString path = row.path;
        if (path.isNull()) {
            listFiles.AddFile(QStringLiteral("list.csv"), row.list);
            path = listFiles.Path(QStringLiteral("list.csv"));
        }
        const std::string stored = path.toStdString();
        auto node = nodes.NodeFor(Action, 0, {{"Rename from file list", stored.c_str()}});
        // In every case nothing is renamed and no algorithm object is built.
        EXPECT_EQ(runner.Run(Action, *node, folderOfItems.Root()), QStringList{"a.jpg"});
        EXPECT_FALSE(runner.built);
        EXPECT_EQ(Values().CreateFailure(), row.failure);
        // The map stays empty even when earlier lines were valid. In the "one field" row,
        // a.jpg,b.jpg comes first, yet 0 entries are kept.
        EXPECT_EQ(Values().nameMap->size(), 0u);
    }
}

TEST_F(RenameFromFile, AListOverSixtyFourMebibytesIsNotRead)
{
    listFiles.AddFile(QStringLiteral("huge.csv"), "a.jpg,b.jpg\n");
    const QString huge = listFiles.Path(QStringLiteral("huge.csv"));
    // Sparse: the size is there, the disk and the memory stay empty.
    ASSERT_TRUE(QFile::resize(huge, qint64(64) * 1024 * 1024 + 1));
    EXPECT_EQ(RenameWithPath(huge, {QStringLiteral("a.jpg")}), QStringList{"a.jpg"});
    EXPECT_FALSE(runner.built);
    EXPECT_EQ(Values().CreateFailure(),
              huge + QStringLiteral(": The file is larger than 64 MiB; a list of names is not read from a file this large."));
}

TEST_F(RenameFromFile, ANewNameWithASlashIsRefusedAsAnIllegalName)
{
    // The folder sub exists, so a new name "sub/b.jpg" could land inside it. It stays empty, and
    // a.jpg keeps its name.
    items.AddFolder(QStringLiteral("sub"));
    // Items lists the folder sub as well, so the result holds both names.
    EXPECT_EQ(Rename("a.jpg,sub/b.jpg\n", {QStringLiteral("a.jpg")}), (QStringList{"a.jpg", "sub"}));
    EXPECT_TRUE(items.Names(QStringLiteral("sub")).isEmpty());
    // The refusal reaches the scripted interaction as exactly one move-error question, of the
    // Illegal kind.
    ASSERT_EQ(runner.interaction.Questions().size(), 1u);
    EXPECT_EQ(runner.interaction.Questions()[0].kind, ScriptedInteraction::Kind::MoveError);
    EXPECT_EQ(runner.interaction.Questions()[0].moveError, MoveErrorKind::Illegal);
}

TEST_F(RenameFromFile, TheListIsReadAgainWhenTheStoredPathChanges)
{
    EXPECT_EQ(Rename("a.jpg,b.jpg\n", {QStringLiteral("a.jpg")}), QStringList{"b.jpg"});
    listFiles.AddFile(QStringLiteral("other.csv"), "b.jpg,c.jpg\n");
    // No new items are added here. The b.jpg left by the first run is renamed to c.jpg from
    // other.csv, which shows the second path was read.
    EXPECT_EQ(RenameWithPath(listFiles.Path(QStringLiteral("other.csv")), {}), QStringList{"c.jpg"});
}

TEST_F(RenameFromFile, AChainStepWhoseListCannotBeReadSaysWhy)
{
    // One field a line, so the column check fails.
    listFiles.AddFile(QStringLiteral("bad.csv"), "a.jpg\n");
    const QString bad = listFiles.Path(QStringLiteral("bad.csv"));
    // A chain step is a child node named "0" whose lastSelection picks the action. Its list path
    // is stored under the prefixed key.
    auto root = nodes.NewNode();
    auto* step = new Registry(root.get(), QStringLiteral("0"));
    step->WriteString(QStringLiteral("lastSelection"), Action);
    step->WriteString(QStringLiteral("RenameFromFile_Rename from file list"), bad);
    ChainRunner chain(*root, runner.catalogue, {});
    // The step is left out, so the chain has nothing to run.
    EXPECT_TRUE(chain.Empty());
    ASSERT_EQ(chain.LeftOutSteps().size(), 1u);
    // The action is known; the step is left out only because its list failed, and it reports the
    // same text CreateFailure gives.
    EXPECT_FALSE(chain.LeftOutSteps()[0].unknownAction);
    EXPECT_EQ(chain.LeftOutSteps()[0].failure,
              bad + QStringLiteral(": Too many or too few columns in the file, expected two columns, one for the old "
                                   "and one for the new file."));
}

} // namespace
