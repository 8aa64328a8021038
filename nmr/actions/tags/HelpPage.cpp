/*
 * Copies a help page from the embedded ":/help/" resources into a help folder under the user's
 * cache location and opens that copy with the desktop's default handler. Write returns the copy's
 * path, or empty on any failure, and Open succeeds only when both steps do.
 */
#include "actions/tags/HelpPage.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

// The resources of a static library are registered by hand.
static void InitHelpResources()
{
    Q_INIT_RESOURCE(help);
}

namespace HelpPage {

QString Write(const QString& name)
{
    InitHelpResources();
    QFile page(QStringLiteral(":/help/") + name + QStringLiteral(".html"));
    if (!page.open(QIODevice::ReadOnly))
        return QString();
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Nomora/help");
    if (!QDir().mkpath(folder))
        return QString();
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".html");
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write never leaves a partial page.
    if (!file.open(QIODevice::WriteOnly) || file.write(page.readAll()) < 0 || !file.commit())
        return QString();
    return path;
}

bool Open(const QString& name)
{
    const QString path = Write(name);
    return !path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace HelpPage
