#pragma once

// Runs the host program Nmr itself, with its settings home (XDG_CONFIG_HOME) and temporary folder
// (TMP) in places of the test and no terminal.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every entry below a folder, files with the SHA-256 of their bytes: "untouched" means equal
// before and after.
inline QStringList Fingerprint(const QString& folder)
{
    QStringList entries;
    QDir dir(folder);
    const auto infos = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& info : infos) {
        if (info.isDir()) {
            entries << info.fileName() + QLatin1Char('/');
            for (const QString& inner : Fingerprint(info.filePath()))
                entries << info.fileName() + QLatin1Char('/') + inner;
            continue;
        }
        QFile file(info.filePath());
        file.open(QIODevice::ReadOnly);
        entries << info.fileName() + QLatin1Char(' ') +
                       QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
    }
    return entries;
}

// The lines of a program's output, without the empty one after its last line break.
inline QStringList Lines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Nmr with its settings home (XDG_CONFIG_HOME) and temporary folder (TMP) in places of the test.
class NmrProcess {
public:
    NmrProcess()
    {
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome.path());
        environment.insert(QStringLiteral("TMP"), tempFolder.path());
        environment.remove(QStringLiteral("NMR_HOST_PRINT_CALL"));
    }

    Outcome Run(const QStringList& args, const QString& workingDir = QString())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        if (!workingDir.isEmpty())
            process.setWorkingDirectory(workingDir);
        process.start(QStringLiteral(NMR_HOST_BINARY), args);
        process.closeWriteChannel(); // no terminal: confirmations are accepted
        EXPECT_TRUE(process.waitForFinished(120000)) << "Nmr did not finish";
        Outcome outcome;
        outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        outcome.out = QString::fromUtf8(process.readAllStandardOutput());
        outcome.err = QString::fromUtf8(process.readAllStandardError());
        return outcome;
    }

    // The window forms print the call they would make instead of opening the window.
    Outcome RunPrintingCall(const QStringList& args, const QString& workingDir = QString())
    {
        environment.insert(QStringLiteral("NMR_HOST_PRINT_CALL"), QStringLiteral("1"));
        Outcome outcome = Run(args, workingDir);
        environment.remove(QStringLiteral("NMR_HOST_PRINT_CALL"));
        return outcome;
    }

    QString UserSettings() const { return configHome.path() + QStringLiteral("/Tavrin/settings.sqlite"); }
    QString ConfigHome() const { return configHome.path(); }
    QString TempFolder() const { return tempFolder.path(); }

    QProcessEnvironment environment;

private:
    QTemporaryDir configHome;
    QTemporaryDir tempFolder;
};
