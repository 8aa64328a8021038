/*
 * Builds the path of a help page under the user's cache folder and writes the page there, creating
 * the folder first.
 */
#include "actions/framework/HelpPage.h"

#include "platform/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace HelpPage {

QString Path(const QString& fileName)
{
    // An unset and an empty XDG_CACHE_HOME both fall back to ~/.cache.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty())
        cache = QDir::homePath() + QStringLiteral("/.cache");
    return cache + QStringLiteral("/Tavrin/Nomora/help/") + fileName;
}

int Write(const QString& fileName, const QByteArray& content)
{
    const QString path = Path(fileName);
    // Any failure to create the folder is reported as EACCES, whatever its cause.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return EACCES;
    return Platform::ReplaceFileAtomically(path, content);
}

} // namespace HelpPage
