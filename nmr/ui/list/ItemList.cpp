/*
 * Keeps the paths in the order they were added and refuses nesting: Add checks a new path against
 * each listed one, Rename swaps in the paths a run produced, and RemoveMissing drops those lstat
 * no longer finds.
 */
#include "ui/list/ItemList.h"

#include "platform/Attributes.h"
#include "platform/FileNames.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

QString AsFolder(const QString& path)
{
    // The slash keeps prefix tests to whole names: "/a/b" becomes "/a/b/", so "/a/bc" is not
    // counted as inside it.
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

ItemList::Refusal ItemList::Add(const QString& path)
{
    const QString inside = AsFolder(path);
    const bool isFolder = Platform::ReadAttributes(path).isFolder;
    for (const QString& listed : std::as_const(paths)) {
        if (path == listed || path.startsWith(AsFolder(listed)) || (isFolder && listed.startsWith(inside)))
            return Refusal::Nested;
    }
    paths.append(path);
    return Refusal::None;
}

void ItemList::Remove(const QString& path)
{
    const qsizetype index = paths.indexOf(path);
    if (index >= 0)
        paths.removeAt(index);
}

void ItemList::Rename(const QHash<QString, QString>& newPaths)
{
    if (newPaths.isEmpty())
        return;
    for (QString& path : paths)
        if (const auto found = newPaths.constFind(path); found != newPaths.cend())
            path = *found;
}

int ItemList::RemoveMissing()
{
    return static_cast<int>(paths.removeIf([](const QString& path) {
        struct stat status;
        // Only a missing entry counts: lstat keeps a dangling link, and any other error keeps the
        // path.
        return lstat(Platform::EncodeName(path).constData(), &status) != 0 && errno == ENOENT;
    }));
}
