#pragma once

#include <QString>

// nmr-shell, installed beside the library, makes launchers that take drops for a droplet.
// Empty when it is not there.
QString DropletLauncherTool();

// Runs `nmr-shell launcher DROPLET`: launcher receives the launcher's path; false with the
// tool's message in error.
bool MakeDropletLauncher(const QString& tool, const QString& droplet, QString& launcher, QString& error);
