/*
 * Finds the nmr-shell helper beside the module and runs it as a child process to make a droplet's
 * launcher, returning its printed path or its error text.
 */
#include "settings/DropletLauncher.h"

#include "platform/ModuleFolder.h"

#include <QFileInfo>
#include <QProcess>

QString DropletLauncherTool()
{
    const QString tool = Platform::ModuleFolder() + QStringLiteral("/nmr-shell");
    return QFileInfo(tool).isExecutable() ? tool : QString();
}

bool MakeDropletLauncher(const QString& tool, const QString& droplet, QString& launcher, QString& error)
{
    QProcess process;
    process.start(tool, {QStringLiteral("launcher"), droplet});
    // A tool that fails to start or runs past 30 seconds is killed and reaped, so no child
    // outlives the call.
    if (!process.waitForFinished(30000)) {
        error = tool + QStringLiteral(": ") + process.errorString();
        process.kill();
        process.waitForFinished();
        return false;
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QString::fromUtf8(process.readAllStandardError()).trimmed();
        // Drops the tool's own 11-character "nmr-shell: " prefix from its message.
        if (error.startsWith(QLatin1String("nmr-shell: ")))
            error = error.mid(11);
        return false;
    }
    launcher = out;
    return true;
}
