// cmake --install into a temporary prefix and configuration folder, used as the desktop uses it,
// then the uninstall script: what install added goes, the user's other Thunar actions stay.
#include "support/QtPrinters.h"
#include "support/TempTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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

QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(folder.size() + 1);
    files.sort();
    return files;
}

const QByteArray kOtherThunarAction = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n<action>\n"
                                      "\t<name>Open Terminal Here</name>\n\t<unique-id>1-1</unique-id>\n"
                                      "\t<command>exo-open --working-directory %f</command>\n</action>\n</actions>\n";

} // namespace

TEST(Install, InstalledFilesWorkOnTheDesktopAndUninstallRemovesThem)
{
    QTemporaryDir temp;
    const QString prefix = temp.filePath("prefix");
    const QString config = temp.filePath("config");
    const QString uca = config + "/Thunar/uca.xml";
    Write(uca, kOtherThunarAction);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config);
    environment.insert("XDG_DATA_HOME", prefix + "/share");
    environment.remove("XDG_CURRENT_DESKTOP");
    environment.remove("DESTDIR");

    // install_manifest.txt of the build folder is the user's: kept as it was.
    const QString manifest = QStringLiteral(NMR_BUILD_DIR "/install_manifest.txt");
    const bool hadManifest = QFileInfo::exists(manifest);
    const QByteArray userManifest = Read(manifest);
    const Result installed = RunTool(QStringLiteral(NMR_CMAKE), {"--install", NMR_BUILD_DIR, "--prefix", prefix}, environment);
    const QString ourManifest = temp.filePath("manifest.txt");
    QFile::copy(manifest, ourManifest);
    if (hadManifest)
        Write(manifest, userManifest);
    else
        QFile::remove(manifest);
    ASSERT_EQ(installed.status, 0) << installed.err.toStdString();

    for (const char* file : {"bin/Nmr", "bin/nmr-shell", "lib/nomora/Nmr", "lib/nomora/nmr-shell", "lib/nomora/libnmr.so",
                             "lib/nomora/libNmrExt.so", "share/applications/nomora.desktop",
                             "share/applications/nomora-droplet.desktop", "share/mime/packages/nomora-droplet.xml",
                             "share/icons/hicolor/scalable/apps/nomora.svg",
                             "share/icons/hicolor/scalable/mimetypes/application-x-nomora-droplet.svg",
                             "share/kio/servicemenus/nomora.desktop", "share/nemo/actions/nomora.nemo_action",
                             "share/nautilus/scripts/Nomora..."})
        EXPECT_TRUE(QFileInfo::exists(prefix + "/" + file)) << file;
    EXPECT_TRUE(QFileInfo(config + "/caja/scripts/Nomora...").isExecutable());
    EXPECT_TRUE(QFileInfo(prefix + "/share/nautilus/scripts/Nomora...").isExecutable());
    EXPECT_TRUE(QFileInfo(prefix + "/share/kio/servicemenus/nomora.desktop").isExecutable());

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

    const Result removed = RunTool(QStringLiteral(NMR_CMAKE), {"-DMANIFEST=" + ourManifest, "-P", NMR_UNINSTALL_SCRIPT}, environment);
    EXPECT_EQ(removed.status, 0) << removed.err.toStdString();
    EXPECT_EQ(FilesBelow(prefix), QStringList());
    EXPECT_EQ(Read(uca), kOtherThunarAction);
    EXPECT_FALSE(QFileInfo::exists(config + "/caja"));
}
