// cmake --install into a temporary prefix and configuration folder, used as the desktop uses it,
// then the uninstall script: what install added goes, the user's other Thunar actions stay.
#include "support/QtPrinters.h"
#include "support/TempTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Result {
    int status = -1;
    QString out;
    QString err;
};

Result RunTool(const QString& program, const QStringList& args, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QString Tool(const char* name)
{
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    EXPECT_FALSE(path.isEmpty()) << name << " is missing (scripts/deps.sh installs it)";
    return path;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList FilesBelow(const QString& folder, QDir::Filters kinds = QDir::Files)
{
    QStringList files;
    QDirIterator it(folder, kinds | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(folder.size() + 1);
    files.sort();
    return files;
}

// cmake --install of the build folder into prefix, with the user's install_manifest.txt of the
// build folder kept as it was; the manifest of this install is copied to manifestCopy. One install
// at a time: every install of the build folder writes the same manifest.
Result Install(const QString& prefix, const QProcessEnvironment& environment, const QString& manifestCopy)
{
    QLockFile lock(QStringLiteral(NMR_BUILD_DIR "/install-test.lock"));
    lock.setStaleLockTime(300000); // a lock of a test that died goes at once
    EXPECT_TRUE(lock.lock());
    const QString manifest = QStringLiteral(NMR_BUILD_DIR "/install_manifest.txt");
    const bool hadManifest = QFileInfo::exists(manifest);
    const QByteArray userManifest = Read(manifest);
    const Result installed = RunTool(QStringLiteral(NMR_CMAKE), {"--install", NMR_BUILD_DIR, "--prefix", prefix}, environment);
    QFile::remove(manifestCopy);
    QFile::copy(manifest, manifestCopy);
    if (hadManifest)
        Write(manifest, userManifest);
    else
        QFile::remove(manifest);
    return installed;
}

Result Uninstall(const QString& manifestCopy, const QProcessEnvironment& environment)
{
    return RunTool(QStringLiteral(NMR_CMAKE), {"-DMANIFEST=" + manifestCopy, "-P", NMR_UNINSTALL_SCRIPT}, environment);
}

// A user's own install: a prefix in the home folder.
QProcessEnvironment UserEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home + "/.config");
    environment.insert("XDG_DATA_HOME", home + "/.local/share");
    environment.remove("XDG_CURRENT_DESKTOP");
    environment.remove("DESTDIR");
    return environment;
}

const QByteArray kOtherThunarAction = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n<action>\n"
                                      "\t<name>Open Terminal Here</name>\n\t<unique-id>1-1</unique-id>\n"
                                      "\t<command>exo-open --working-directory %f</command>\n</action>\n</actions>\n";

} // namespace

TEST(Install, InstalledFilesWorkOnTheDesktopAndUninstallRemovesThem)
{
    QTemporaryDir temp;
    const QString home = temp.filePath("home");
    const QString prefix = home + "/.local";
    const QString config = home + "/.config";
    const QString uca = config + "/Thunar/uca.xml";
    Write(uca, kOtherThunarAction);
    const QProcessEnvironment environment = UserEnvironment(home);

    const QString ourManifest = temp.filePath("manifest.txt");
    const Result installed = Install(prefix, environment, ourManifest);
    ASSERT_EQ(installed.status, 0) << installed.err.toStdString();

    for (const char* file : {"bin/Nmr", "bin/nmr-shell", "lib/nomora/Nmr", "lib/nomora/nmr-shell", "lib/nomora/libnmr.so",
                             "lib/nomora/libnmr-cli.so",
                             "lib/nomora/libNmrExt.so", "share/applications/nomora.desktop",
                             "share/applications/nomora-droplet.desktop", "share/mime/packages/nomora-droplet.xml",
                             "share/icons/hicolor/scalable/apps/nomora.svg",
                             "share/icons/hicolor/scalable/mimetypes/application-x-nomora-droplet.svg",
                             "share/kio/servicemenus/nomora.desktop", "share/nemo/actions/nomora.nemo_action",
                             "share/nautilus/scripts/Nomora...", "share/man/man1/Nmr.1.gz", "share/man/man1/nmr-shell.1.gz"})
        EXPECT_TRUE(QFileInfo::exists(prefix + "/" + file)) << file;
    EXPECT_TRUE(QFileInfo(config + "/caja/scripts/Nomora...").isExecutable());
    // The program on PATH runs its command line from the library installed beside it.
    QProcess actions;
    actions.setProcessEnvironment(environment);
    actions.start(prefix + "/bin/Nmr", {"--list-actions"});
    ASSERT_TRUE(actions.waitForFinished(30000));
    EXPECT_EQ(actions.exitCode(), 0) << actions.readAllStandardError().toStdString();
    EXPECT_TRUE(actions.readAllStandardOutput().startsWith("Add text to beginning\n"));
    EXPECT_TRUE(QFileInfo(prefix + "/share/nautilus/scripts/Nomora...").isExecutable());
    EXPECT_TRUE(QFileInfo(prefix + "/share/kio/servicemenus/nomora.desktop").isExecutable());
    // Each Scripts menu's entry reads the selection from its own file manager's variable.
    EXPECT_TRUE(Read(prefix + "/share/nautilus/scripts/Nomora...").contains("/nmr-shell\" script NAUTILUS_SCRIPT_SELECTED_FILE_PATHS \"$@\""));
    EXPECT_TRUE(Read(config + "/caja/scripts/Nomora...").contains("/nmr-shell\" script CAJA_SCRIPT_SELECTED_FILE_PATHS \"$@\""));
    // Every desktop entry validates; the service menu has the form Dolphin reads (Type=Service),
    // which the validator knows only for its Service-only keys.
    const QString validator = Tool("desktop-file-validate");
    for (const char* entry : {"share/applications/nomora.desktop", "share/applications/nomora-droplet.desktop"}) {
        const Result validated = RunTool(validator, {prefix + "/" + entry}, environment);
        EXPECT_EQ(validated.status, 0) << entry << validated.out.toStdString() << validated.err.toStdString();
    }
    const Result service = RunTool(validator, {prefix + "/share/kio/servicemenus/nomora.desktop"}, environment);
    for (const QString& line : (service.out + service.err).split('\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(line.contains("the type is \"Service\"")) << line.toStdString();

    // The droplet type: a *.dpt file is one, and its default application edits it.
    TempTree tree;
    tree.AddFile("photos.dpt", "product=A Nomora\n");
    const QString xdgMime = Tool("xdg-mime");
    EXPECT_EQ(RunTool(xdgMime, {"query", "filetype", tree.Path("photos.dpt")}, environment).out.trimmed(),
              "application/x-nomora-droplet");
    EXPECT_EQ(RunTool(xdgMime, {"query", "default", "application/x-nomora-droplet"}, environment).out.trimmed(),
              "nomora-droplet.desktop");

    // The installed programs find each other: nmr-shell on PATH loads the extension, which starts Nmr.
    tree.AddFile("a b.txt");
    QProcessEnvironment printing = environment;
    printing.insert("NMR_HOST_PRINT_CALL", "1");
    printing.insert("TMP", temp.path());
    const Result menu = RunTool("/bin/sh", {"-c", "\"$0\" menu \"$1\"; sleep 0.1; while ls \"$2\"/nmr* >/dev/null 2>&1; do sleep 0.05; done",
                                        prefix + "/bin/nmr-shell", tree.Path("a b.txt"), temp.path()},
                            printing);
    EXPECT_EQ(menu.out, "HandleRename\n" + tree.Path("a b.txt") + "\n") << menu.err.toStdString();

    // Thunar: our action added beside the user's, once, however often install runs.
    const QString merged = QString::fromUtf8(Read(uca));
    EXPECT_TRUE(merged.contains("<unique-id>1-1</unique-id>"));
    EXPECT_EQ(merged.count("<unique-id>nomora-rename</unique-id>"), 1);
    EXPECT_TRUE(merged.contains("<command>\"" + prefix + "/lib/nomora/nmr-shell\" menu %F</command>"));

    const Result removed = Uninstall(ourManifest, environment);
    EXPECT_EQ(removed.status, 0) << removed.err.toStdString();
    EXPECT_EQ(FilesBelow(home, QDir::AllEntries), (QStringList{".config", ".config/Thunar", ".config/Thunar/uca.xml"}));
    EXPECT_EQ(Read(uca), kOtherThunarAction);
}

TEST(Install, UninstallLeavesTheUsersOwnFoldersAndCachesAsTheyWere)
{
    // Fault: uninstall removed the folders the file managers had made at their first start, and
    // left a mimeinfo.cache and an empty mime/application/ the user never had.
    QTemporaryDir temp;
    const QString home = temp.filePath("home");
    const QProcessEnvironment environment = UserEnvironment(home);
    for (const char* folder : {".config/caja/scripts", ".local/share/nautilus/scripts", ".local/share/nemo/actions", ".config/Thunar"})
        ASSERT_TRUE(QDir().mkpath(home + "/" + folder));
    const QString share = home + "/.local/share";
    Write(share + "/applications/notes.desktop",
          "[Desktop Entry]\nType=Application\nName=Notes\nExec=notes %f\nMimeType=text/x-notes;\n");
    Write(share + "/mime/packages/notes.xml",
          "<?xml version=\"1.0\"?>\n<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
          "  <mime-type type=\"text/x-notes\"><comment>Notes</comment><glob pattern=\"*.notes\"/></mime-type>\n</mime-info>\n");
    ASSERT_EQ(RunTool(Tool("update-mime-database"), {share + "/mime"}, environment).status, 0);
    const QStringList before = FilesBelow(home, QDir::AllEntries);
    ASSERT_FALSE(before.contains(".local/share/applications/mimeinfo.cache"));
    ASSERT_TRUE(before.contains(".local/share/mime/text/x-notes.xml"));

    const QString ourManifest = temp.filePath("manifest.txt");
    const Result installed = Install(home + "/.local", environment, ourManifest);
    ASSERT_EQ(installed.status, 0) << installed.err.toStdString();
    ASSERT_TRUE(QFileInfo::exists(share + "/mime/application/x-nomora-droplet.xml"));
    ASSERT_TRUE(QFileInfo::exists(share + "/applications/mimeinfo.cache"));
    const Result removed = Uninstall(ourManifest, environment);
    EXPECT_EQ(removed.status, 0) << removed.err.toStdString();
    EXPECT_EQ(FilesBelow(home, QDir::AllEntries), before);
}

TEST(Install, ASystemWideInstallWritesIntoNoHomeFolder)
{
    // Fault: under sudo the Caja script and the Thunar action went into root's home, where no user sees them.
    QTemporaryDir temp;
    const QString home = temp.filePath("home");
    QDir().mkpath(home);
    const QString prefix = temp.filePath("opt"); // not in the home folder
    const QProcessEnvironment environment = UserEnvironment(home);
    const QString ourManifest = temp.filePath("manifest.txt");
    const Result installed = Install(prefix, environment, ourManifest);
    ASSERT_EQ(installed.status, 0) << installed.err.toStdString();
    EXPECT_EQ(FilesBelow(home, QDir::AllEntries), QStringList());
    EXPECT_FALSE(QFileInfo::exists(prefix + "/share/nautilus")); // Nautilus never reads scripts there
    EXPECT_TRUE(QFileInfo::exists(prefix + "/share/nemo/actions/nomora.nemo_action")); // Nemo reads the data folders
    EXPECT_TRUE(QFileInfo::exists(prefix + "/share/kio/servicemenus/nomora.desktop"));
    const Result removed = Uninstall(ourManifest, environment);
    EXPECT_EQ(removed.status, 0) << removed.err.toStdString();
    EXPECT_EQ(FilesBelow(temp.path(), QDir::AllEntries), (QStringList{"home", "manifest.txt"}));
}
