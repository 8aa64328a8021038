#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The droplets the window saved, most recent first, for the file managers' "Rename with Droplet"
// menus: $XDG_STATE_HOME/nomora/recent-droplets (default ~/.local/state/nomora), each path's
// bytes followed by a NUL, so that every name a disk can hold is kept exactly.
QString RecentDropletsFile();

// Puts the droplet first (once) and keeps the newest kMaxRecentDroplets. False when the record
// cannot be written; the droplet itself is saved all the same.
bool RememberDroplet(const QString& droplet, const QString& recordFile = RecentDropletsFile());

// The record's paths, most recent first.
QList<QByteArray> ReadRecentDroplets(const QString& recordFile = RecentDropletsFile());

// More than the menus show, so that droplets moved away leave others to show in their place.
inline constexpr int kMaxRecentDroplets = 30;
