#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points XDG_CONFIG_HOME at a fresh temporary folder for its lifetime, so that settings written by
// the code under test never reach the user's own configuration.
class TemporaryConfigHome {
public:
    TemporaryConfigHome();
    ~TemporaryConfigHome();

    TemporaryConfigHome(const TemporaryConfigHome&) = delete;
    TemporaryConfigHome& operator=(const TemporaryConfigHome&) = delete;

    QString Path() const { return folder.path(); }
    // Where a root node built without a database path keeps its settings.
    QString SettingsFile() const { return folder.path() + QStringLiteral("/Tavrin/settings.sqlite"); }

private:
    QTemporaryDir folder;
    QByteArray previous;
    bool hadPrevious = false;
};
