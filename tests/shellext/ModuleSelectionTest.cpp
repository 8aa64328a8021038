// What the file managers' modules hand on for a selection: the byte paths of the selected items,
// through libNmrExt.so into the list file, every name the very one selected.
#ifdef NMR_MODULE_SELECTION // built where glib's development files are found, as the modules are
#include "LoadedExtension.h"
#undef signals // Qt's keyword, a member's name in glib's headers
#include "Selection.h"
#include "com/NameCodec.h"
#include "support/ShellListFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stand-in Nmr's arguments as bytes.
QList<QByteArray> StartedWith(const LoadedExtension& extension)
{
    QList<QByteArray> arguments = ReadAll(extension.Folder() + "/arguments").split('\0');
    arguments.removeLast();
    return arguments;
}

// The list file as the extension writes it for these byte paths: undecodable bytes as U+DC80..U+DCFF.
QByteArray ListOf(const std::vector<std::string>& paths)
{
    QStringList texts;
    for (const std::string& path : paths)
        texts << QString::fromStdU16String(DecodeFileName(path));
    return ShellListFile(texts);
}

// A file made on disk under exactly these bytes.
void MakeFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    EXPECT_GE(fd, 0) << path;
    if (fd >= 0)
        close(fd);
}

// Byte paths of real files in a folder, made on disk.
std::vector<std::string> MakeFiles(const QTemporaryDir& folder, const std::vector<std::string>& names)
{
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        paths.push_back(QFile::encodeName(folder.path()).toStdString() + "/" + name);
        MakeFile(paths.back());
    }
    return paths;
}

class ModuleSelection : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(extension.Loaded()); }

    QTemporaryDir temp, files;
    TemporaryFolderVariables variables{QFile::encodeName(temp.path())};
    LoadedExtension extension;
};

const std::vector<std::string> kAwkwardNames{
    "100% %F.txt", "Budget%20Q1.pdf", "caf\xE9 latin-1.txt", "\xFF\xFE bytes", "\"q\" $x `id` ;|&.txt",
    "-leading dash", "M\xC3\xBCsik \xE2\x82\xAC.mp3", std::string(250, 'n')};

} // namespace

TEST_F(ModuleSelection, TheSelectedFilesArePassedOnAsTheirBytes)
{
    std::vector<GFile*> selected;
    const std::vector<std::string> paths = MakeFiles(files, kAwkwardNames);
    for (const std::string& path : paths)
        selected.push_back(g_file_new_for_path(path.c_str()));
    const std::optional<std::vector<std::string>> handed = SelectionPaths(selected);
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(*handed, paths);

    // Through libNmrExt.so into the list file Nmr is started with.
    EXPECT_EQ(OpenRenameWindow(QFile::encodeName(extension.Folder()).toStdString(), *handed), "");
    ASSERT_EQ(extension.ReapStartedHosts(), 1);
    const QList<QByteArray> arguments = StartedWith(extension);
    ASSERT_EQ(arguments.size(), 1);
    const QByteArray list = ReadAll(QFile::decodeName(arguments[0]));
    EXPECT_EQ(list, ListOf(paths));
    // And back: each line of the list names the very bytes selected.
    std::vector<std::string> back;
    for (const QString& line : QString::fromUtf16(reinterpret_cast<const char16_t*>(list.constData() + 2), (list.size() - 2) / 2)
                                   .split('\n', Qt::SkipEmptyParts))
        back.push_back(EncodeFileName(line.toStdU16String()));
    EXPECT_EQ(back, paths);
    for (GFile* file : selected)
        g_object_unref(file);
}

TEST_F(ModuleSelection, ASelectionWithAnItemThatIsNotLocalOffersNothing)
{
    const std::vector<std::string> paths = MakeFiles(files, {"a.txt"});
    GFile* local = g_file_new_for_path(paths[0].c_str());
    GFile* remote = g_file_new_for_uri("nomora-test-remote://host/b.txt");
    EXPECT_EQ(SelectionPaths({local, remote}), std::nullopt);
    EXPECT_EQ(SelectionPaths({}), std::nullopt);
    g_object_unref(local);
    g_object_unref(remote);
}

TEST_F(ModuleSelection, ADropletRunsOnTheSelectionAsADropOnItsLauncher)
{
    const std::vector<std::string> paths = MakeFiles(files, kAwkwardNames);
    const std::string droplet = MakeFiles(files, {"photos \xFF 100%.dpt"})[0];
    EXPECT_EQ(RunDroplet(QFile::encodeName(extension.Folder()).toStdString(), droplet, paths), "");
    ASSERT_EQ(extension.ReapStartedHosts(), 1);
    const QList<QByteArray> arguments = StartedWith(extension);
    ASSERT_EQ(arguments.size(), 4);
    EXPECT_EQ(arguments[0], "-droplet");
    EXPECT_EQ(arguments[1].toStdString(), droplet);
    EXPECT_EQ(arguments[2], "-file");
    EXPECT_EQ(ReadAll(QFile::decodeName(arguments[3])), ListOf(paths));
}

TEST_F(ModuleSelection, ADropletThatIsGoneIsNamedAndNothingStarts)
{
    const std::vector<std::string> paths = MakeFiles(files, {"a.txt"});
    const std::string droplet = QFile::encodeName(files.path()).toStdString() + "/moved.dpt";
    EXPECT_EQ(RunDroplet(QFile::encodeName(extension.Folder()).toStdString(), droplet, paths),
              "The droplet " + droplet + " no longer exists. Move it back or make a new launcher with nmr-shell launcher.");
    EXPECT_EQ(extension.ReapStartedHosts(), 0);
    EXPECT_TRUE(QDir(temp.path()).isEmpty());
}

TEST(ModuleDroplets, TheTenMostRecentDropletsThatStillExist)
{
    QTemporaryDir folder;
    const std::string base = QFile::encodeName(folder.path()).toStdString();
    QByteArray record;
    std::vector<std::string> expected;
    for (int i = 0; i < 14; ++i) {
        const std::string path = base + "/d" + std::to_string(i) + (i == 3 ? " \xFF\n.dpt" : ".dpt");
        record += QByteArray::fromStdString(path) + '\0';
        if (i == 1 || i == 5) // moved away since
            continue;
        if (i == 2) { // a folder of that name now
            mkdir(path.c_str(), 0755);
            continue;
        }
        MakeFile(path);
        if (expected.size() < kOfferedDroplets)
            expected.push_back(path);
    }
    const QString recordFile = folder.filePath("recent-droplets");
    QFile out(recordFile);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(record);
    out.close();
    EXPECT_EQ(OfferedDroplets(QFile::encodeName(recordFile).toStdString()), expected);
    EXPECT_EQ(OfferedDroplets(base + "/no record"), std::vector<std::string>());
}

#endif
