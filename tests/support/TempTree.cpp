/*
 * Builds and inspects a throwaway folder tree for tests. A QTemporaryDir member supplies the root,
 * and Path joins relative paths onto it with '/'. The Add methods create entries, creating any
 * missing parent folders first, so entries can be added in any order. Exists, Read, Names and Tree
 * report what is on disk. The destructor removes the whole tree with an external rm.
 */
#include "support/TempTree.h"

#include "support/RunProgram.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

TempTree::TempTree() = default;

TempTree::~TempTree()
{
    // QTemporaryDir cannot remove paths beyond PATH_MAX, which some tests build; rm can.
    if (dir.isValid())
        RunProgram({QStringLiteral("rm"), QStringLiteral("-rf"), dir.path()});
}

QString TempTree::Path(const QString& relative) const
{
    // An empty relative path gives the root itself with no trailing '/'. For example, Path("a/b")
    // gives the root followed by "/a/b".
    return relative.isEmpty() ? dir.path() : dir.path() + u'/' + relative;
}

void TempTree::AddFile(const QString& relative, const QByteArray& content)
{
    const QString path = Path(relative);
    // QFileInfo(path).path() is the parent folder, and mkpath creates every missing level of it.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A file that cannot be opened is skipped without a warning. An existing file is truncated and
    // overwritten.
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

void TempTree::AddFolder(const QString& relative)
{
    QDir().mkpath(Path(relative));
}

void TempTree::AddLink(const QString& relative, const QString& target)
{
    const QString path = Path(relative);
    QDir().mkpath(QFileInfo(path).path());
    // symlink stores the target string as given, so a relative target resolves against the link's
    // own folder and a missing target leaves a dangling link.
    if (symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) != 0)
        qWarning("symlink failed: %s", qPrintable(path));
}

bool TempTree::Exists(const QString& relative) const
{
    // lstat checks the entry itself rather than its target, so a link whose target is gone still
    // counts as existing.
    struct stat info {};
    return lstat(QFile::encodeName(Path(relative)).constData(), &info) == 0;
}

QByteArray TempTree::Read(const QString& relative) const
{
    QFile file(Path(relative));
    // A missing or unreadable file reads as an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TempTree::Names(const QString& relativeFolder) const
{
    QStringList names = QDir(Path(relativeFolder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    names.sort();
    return names;
}

QStringList TempTree::Tree() const
{
    QStringList paths;
    QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        QString relative = QDir(dir.path()).relativeFilePath(info.filePath());
        // The link test comes first because isDir follows links: a link to a folder would
        // otherwise end with '/' instead of '@'.
        if (info.isSymLink())
            relative += u'@';
        else if (info.isDir())
            relative += u'/';
        paths << relative;
    }
    paths.sort();
    return paths;
}
