/*
 * Keeps the NUL-separated list of recently saved droplet paths in the state folder. Reading splits
 * the record into raw path bytes, and remembering rewrites it with the new path first.
 */
#include "settings/RecentDroplets.h"

#include "platform/FileNames.h"
#include "platform/StateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString RecentDropletsFile()
{
    return Platform::StateFolder() + QStringLiteral("/recent-droplets");
}

QList<QByteArray> ReadRecentDroplets(const QString& recordFile)
{
    QFile file(recordFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reads at most 64 MiB. Empty pieces, such as the one after the final NUL, are dropped.
    QList<QByteArray> paths = file.read(64 * 1024 * 1024).split('\0');
    paths.removeAll(QByteArray());
    return paths;
}

bool RememberDroplet(const QString& droplet, const QString& recordFile)
{
    // A relative path is made absolute and cleaned, so "./d" and "x/../d" match an earlier entry
    // for the same droplet.
    const QString absolute = droplet.startsWith(u'/') ? droplet : Platform::CurrentFolder() + u'/' + droplet;
    const QByteArray path = Platform::EncodeName(QDir::cleanPath(absolute));
    QList<QByteArray> paths = ReadRecentDroplets(recordFile);
    paths.removeAll(path);
    paths.prepend(path);
    if (paths.size() > kMaxRecentDroplets)
        paths.resize(kMaxRecentDroplets);
    if (!QDir().mkpath(QFileInfo(recordFile).absolutePath()))
        return false;
    // QSaveFile replaces the record only on commit, so a failed write keeps the old list.
    QSaveFile file(recordFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QByteArray& each : paths)
        file.write(each + '\0');
    return file.commit();
}
