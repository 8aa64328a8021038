#include "DropletLauncher.h"
#include "platform/ErrorText.h"
#include "platform/FileNames.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A value of the Desktop Entry format: backslashes doubled (the format's own escapes).
QString DesktopValue(const QString& text)
{
    QString value = text;
    return value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
}

// Launchers hold UTF-8 text on single lines: a name with a control character or bytes that are
// not UTF-8 cannot be written into one.
bool FitsALauncher(const QString& path)
{
    for (QChar c : path)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return QString::fromUtf8(path.toUtf8()) == path;
}

// GNOME's desktop starts a launcher only once it is marked trusted, Xfce once the checksum of its
// text is recorded; elsewhere the executable bit is enough. Where the metadata service is
// missing, nothing is lost.
void MarkTrusted(const QString& launcher, const QByteArray& text)
{
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        return;
    const QString checksum = QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
    const QStringList marks[] = {{QStringLiteral("metadata::trusted"), QStringLiteral("true")},
                                 {QStringLiteral("metadata::xfce-exe-checksum"), checksum}};
    for (const QStringList& mark : marks) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(gio, QStringList{QStringLiteral("set"), QStringLiteral("-t"), QStringLiteral("string"), launcher} + mark);
        process.waitForFinished(5000);
    }
}

} // namespace

QString DesktopExecArgument(const QString& argument)
{
    QString quoted;
    for (QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool WriteDropletLauncher(const QString& droplet, const QString& shellProgram, QString& launcher, QString& error)
{
    const QFileInfo info(droplet);
    if (!info.isFile()) {
        error = droplet + QStringLiteral(": no such droplet");
        return false;
    }
    const QString dropletPath = info.absoluteFilePath();
    if (!FitsALauncher(dropletPath) || !FitsALauncher(shellProgram)) {
        error = dropletPath + QStringLiteral(": a launcher cannot name this file (a control character or a name that is not UTF-8)");
        return false;
    }
    launcher = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".desktop");
    const QByteArray text =
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Version=1.0\n"
                       "Name=%1\n"
                       "Comment=Nomora droplet: renames the files dropped here with %2\n"
                       "Icon=application-x-nomora-droplet\n"
                       "Exec=%3 drop %4 %F\n"
                       "Terminal=false\n")
            .arg(DesktopValue(info.completeBaseName()), DesktopValue(info.fileName()),
                 DesktopValue(DesktopExecArgument(shellProgram)), DesktopValue(DesktopExecArgument(dropletPath)))
            .toUtf8();
    // O_EXCL: a file of that name, the user's own launcher included, is never replaced.
    const int fd = open(Platform::EncodeName(launcher).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0755);
    if (fd < 0) {
        error = launcher + QStringLiteral(": ") + Platform::ErrorText(errno);
        return false;
    }
    fchmod(fd, 0755); // whatever the umask took away: file managers start only executable launchers
    const bool written = write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    const int writeError = errno;
    if (close(fd) != 0 || !written) {
        error = launcher + QStringLiteral(": ") + Platform::ErrorText(written ? errno : writeError);
        QFile::remove(launcher);
        return false;
    }
    MarkTrusted(launcher, text);
    return true;
}
