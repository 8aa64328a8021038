#pragma once

#include <QString>

// A launcher (.desktop file) beside a droplet, named after it: file managers take drops on
// launchers, and this one hands the dropped files to `nmr-shell drop DROPLET`. Never replaces a
// file. False with a message when it cannot be made.
bool WriteDropletLauncher(const QString& droplet, const QString& shellProgram, QString& launcher, QString& error);

// The Exec line's form of one argument: quoted, with the characters the Desktop Entry format
// reserves escaped, so the launcher starts exactly this argument and no shell reads it.
QString DesktopExecArgument(const QString& argument);
