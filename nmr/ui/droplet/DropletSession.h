#pragma once

#include <QSet>
#include <QString>

class ErrorReporter;
class Registry;

// The user's own settings while a droplet's are loaded into the same root: they go to a
// temporary droplet before the droplet is loaded, and come back exactly as they were when the
// session ends, values the droplet added removed.
class DropletSession {
public:
    DropletSession(Registry& root, ErrorReporter& errors);
    ~DropletSession();

    DropletSession(const DropletSession&) = delete;
    DropletSession& operator=(const DropletSession&) = delete;

    // Backs the settings up, then loads the droplet. False when no backup could be made: the
    // droplet is then not loaded and nothing may run or be saved. A droplet that cannot be read,
    // or names no action, is reported and counts as not loaded.
    bool Begin(const QString& dropletPath);
    bool DropletLoaded() const { return loaded; }
    const QString& BackupPath() const { return backupPath; }
    // Puts the user's settings back (also done by the destructor). A backup that cannot be read
    // back stays where it is: it still holds the user's settings.
    void End();

private:
    Registry& root;
    ErrorReporter& errors;
    QString backupPath;
    QSet<QString> userValueNames;
    bool loaded = false;
};
