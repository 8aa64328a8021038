#pragma once

// The file-manager-independent part of the modules: what a selection hands on, which droplets
// the menu offers, and the hand-off to libNmrExt.so. Glib only, no toolkit.
#include <gio/gio.h>

#include <optional>
#include <string>
#include <vector>

// The selected items' paths, bytes as the system names them (g_file_get_path), in the file
// manager's order. nullopt when an item has no local path (a remote or virtual location): the
// menu then offers nothing rather than a part of the selection.
std::optional<std::vector<std::string>> SelectionPaths(const std::vector<GFile*>& files);

// The droplets the window saved, most recent first: at most ten, each still a regular file.
std::vector<std::string> OfferedDroplets(const std::string& recordFile);
// $XDG_STATE_HOME/nomora/recent-droplets (default ~/.local/state/nomora/recent-droplets).
std::string RecentDropletsFile();
inline constexpr std::size_t kOfferedDroplets = 10;

// The folder of the same installation's programs (libNmrExt.so, Nmr, nmr-shell): modulePath is
// the module's file, relativeProgramDir that folder as seen from the module's folder.
std::string ProgramFolder(const std::string& modulePath, const std::string& relativeProgramDir);

// Hands the selection to programFolder's libNmrExt.so, which writes the list file and starts Nmr:
// the rename window on the items, or, with a droplet, the droplet run on them as a drop on its
// launcher does. A failure is returned as a message for the user; empty when all went well.
std::string OpenRenameWindow(const std::string& programFolder, const std::vector<std::string>& paths);
std::string RunDroplet(const std::string& programFolder, const std::string& droplet, const std::vector<std::string>& paths);

// Shows a failure in a message box (nmr-shell message), the file manager's log when that fails.
void ReportHandOffFailure(const std::string& programFolder, const std::string& message);
