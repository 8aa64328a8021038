#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points an XDG folder variable at a fresh temporary folder for its lifetime, so that what the
// code under test writes never reaches the user's own folders.
class TemporaryXdgFolder {
public:
    explicit TemporaryXdgFolder(const char* variable);
    ~TemporaryXdgFolder();

    TemporaryXdgFolder(const TemporaryXdgFolder&) = delete;
    TemporaryXdgFolder& operator=(const TemporaryXdgFolder&) = delete;

    QString Path() const { return folder.path(); }

private:
    const char* variable;
    QTemporaryDir folder;
    QByteArray previous;
    bool hadPrevious = false;
};

// XDG_CONFIG_HOME: settings.
class TemporaryConfigHome : public TemporaryXdgFolder {
public:
    TemporaryConfigHome() : TemporaryXdgFolder("XDG_CONFIG_HOME") {}

    // Where a root node built without a database path keeps its settings.
    QString SettingsFile() const { return Path() + QStringLiteral("/Tavrin/settings.sqlite"); }
};

// XDG_STATE_HOME: undo journals.
class TemporaryStateHome : public TemporaryXdgFolder {
public:
    TemporaryStateHome() : TemporaryXdgFolder("XDG_STATE_HOME") {}

    QString JournalFolder() const { return Path() + QStringLiteral("/nomora"); }
};
