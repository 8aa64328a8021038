/*
 * Swaps a droplet's settings into the settings root for one run and puts the user's settings back
 * afterwards. Begin saves the root to a temporary droplet file and notes every value name, then
 * loads the droplet. End, which the destructor also runs, loads the backup again, deletes the
 * names the user never had and removes the file.
 */
#include "ui/droplet/DropletSession.h"

#include "platform/ErrorText.h"
#include "platform/TempFile.h"
#include "settings/Droplet.h"
#include "settings/ErrorReporter.h"
#include "settings/Registry.h"
#include "settings/StringTable.h"

#include <QFile>
#include <unistd.h>

DropletSession::DropletSession(Registry& root, ErrorReporter& errors) : root(root), errors(errors)
{
}

DropletSession::~DropletSession()
{
    End();
}

bool DropletSession::Begin(const QString& dropletPath)
{
    const Platform::TempFile temp = Platform::CreateTempFile();
    if (temp.fd < 0) {
        errors.ShowError(Platform::ErrorText(temp.error));
        return false;
    }
    ::close(temp.fd);
    if (!WriteDroplet(root, temp.path, errors)) {
        QFile::remove(temp.path);
        return false;
    }
    backupPath = temp.path;
    for (const Registry::Value& value : root.Values())
        userValueNames.insert(value.name);
    // The droplet alone decides the action: one that names none must not run the user's own.
    root.DeleteValue(StringTable::Text(StringId::LastSelection));
    loaded = LoadDroplet(root, dropletPath, errors);
    if (loaded && !DropletNamesAction(root)) {
        errors.ShowError(DropletWithoutActionText(dropletPath));
        loaded = false;
    }
    // Returns true even when the droplet failed to load, because the backup exists and End will
    // restore it; DropletLoaded tells the two cases apart.
    return true;
}

void DropletSession::End()
{
    if (backupPath.isEmpty())
        return;
    if (LoadDroplet(root, backupPath, errors)) {
        // Loading writes the backup's values over the droplet's; those only the droplet had go.
        for (const Registry::Value& value : root.Values()) {
            if (!userValueNames.contains(value.name))
                root.DeleteValue(value.name);
        }
        QFile::remove(backupPath);
    }
    root.Flush();
    backupPath.clear();
}
