/*
 * Gives list items icons by a MIME type guessed from their names and caches one icon per type.
 * When the desktop names no theme, it picks an installed icon theme instead. The theme search runs
 * once per process, when the first FileIcons is built. IconOf falls back from the type's own icon
 * to its generic icon, and then to the style's plain file or folder icon.
 */
#include "ui/list/FileIcons.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStyle>

namespace {

// Without a desktop that names its icon theme (a bare window manager, the offscreen platform)
// Qt looks in no theme; one of the common themes that is installed serves instead.
void FindIconTheme()
{
    static bool looked = false;
    if (looked)
        return;
    looked = true;
    // hicolor counts as no theme here, because it is only the base theme that the others inherit
    // from.
    if (!QIcon::themeName().isEmpty() && QIcon::themeName() != QStringLiteral("hicolor"))
        return;
    QStringList paths = QIcon::themeSearchPaths();
    const QStringList shared = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                         QStandardPaths::LocateDirectory);
    // The standard shared icons folders are added to the search path, each only once.
    for (const QString& folder : shared)
        if (!paths.contains(folder))
            paths << folder;
    QIcon::setThemeSearchPaths(paths);
    // The first theme in this list that has an index.theme in any search folder wins.
    for (const char* theme : {"Adwaita", "breeze", "oxygen", "Tango"})
        for (const QString& folder : std::as_const(paths))
            if (QFileInfo::exists(folder + u'/' + QLatin1String(theme) + QStringLiteral("/index.theme"))) {
                QIcon::setThemeName(QLatin1String(theme));
                return;
            }
}

} // namespace

FileIcons::FileIcons()
{
    FindIconTheme();
}

QString FileIcons::MimeOf(const QString& name, bool isFolder) const
{
    if (isFolder)
        return QStringLiteral("inode/directory");
    // MatchExtension bases the guess on the name alone; a name with no known extension gets the
    // database's default type.
    return mimes.mimeTypeForFile(name, QMimeDatabase::MatchExtension).name();
}

QIcon FileIcons::IconOf(const QString& name, bool isFolder)
{
    const QString mime = MimeOf(name, isFolder);
    const auto found = byMime.constFind(mime);
    if (found != byMime.constEnd())
        return found.value();
    QIcon icon;
    if (isFolder) {
        icon = QIcon::fromTheme(QStringLiteral("folder"));
    } else {
        const QMimeType type = mimes.mimeTypeForName(mime);
        icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    }
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(isFolder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
    byMime.insert(mime, icon);
    return icon;
}
