/*
 * Turns a file manager selection into local paths, picks the recorded droplets the menu offers,
 * and hands the paths to libNmrExt.so loaded from the program folder. ProviderMenu calls
 * SelectionPaths and OfferedDroplets while building the menu. On activation it calls
 * ProgramFolder, then OpenRenameWindow or RunDroplet, then ReportHandOffFailure when a message
 * comes back. Both hand-offs share HandOff and differ only in whether a droplet is passed.
 */
#include "Selection.h"

#include "handoff/HandOff.h"
#include "com/NameCodec.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

std::optional<std::vector<std::string>> SelectionPaths(const std::vector<GFile*>& files)
{
    std::vector<std::string> paths;
    paths.reserve(files.size());
    for (GFile* file : files) {
        // One null GFile, or one without a local path, rejects the whole selection, so no menu is
        // offered for only part of it.
        char* path = file ? g_file_get_path(file) : nullptr;
        if (!path)
            return std::nullopt;
        paths.emplace_back(path);
        g_free(path);
    }
    if (paths.empty())
        return std::nullopt;
    return paths;
}

std::string RecentDropletsFile()
{
    const char* state = g_getenv("XDG_STATE_HOME");
    // XDG_STATE_HOME counts only when it is absolute. Unset, empty or relative values fall back to
    // the home folder's .local/state.
    std::string folder = state && state[0] == '/' ? state : std::string(g_get_home_dir()) + "/.local/state";
    return folder + "/nomora/recent-droplets";
}

std::vector<std::string> OfferedDroplets(const std::string& recordFile)
{
    std::ifstream in(recordFile, std::ios::binary);
    std::vector<std::string> droplets;
    std::string path;
    // Records are NUL-separated, so a path may hold newlines. Empty, missing and non-regular
    // entries are skipped and do not count toward the limit of 10. A missing record file gives an
    // empty list.
    while (droplets.size() < kOfferedDroplets && std::getline(in, path, '\0')) {
        struct stat status;
        if (!path.empty() && stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            droplets.push_back(path);
    }
    return droplets;
}

std::string ProgramFolder(const std::string& modulePath, const std::string& relativeProgramDir)
{
    // With no slash, rfind gives npos, and npos + 1 wraps to 0. An empty modulePath from a failed
    // dladdr therefore yields relativeProgramDir alone. For example, "/usr/lib/m/ext.so" with
    // "../nomora" gives "/usr/lib/m/../nomora".
    return modulePath.substr(0, modulePath.rfind('/') + 1) + relativeProgramDir;
}

namespace {

std::string HandOff(const std::string& programFolder, const std::string* droplet, const std::vector<std::string>& paths)
{
    // A vanished droplet is reported before the library is loaded.
    if (droplet && DropletGone(*droplet))
        return DropletGoneMessage(*droplet);
    LoadedNmrExt library;
    std::string error;
    if (!library.Load(programFolder + "/libNmrExt.so", error))
        return error;
    const HandOffResult result = droplet ? HandOffDrop(library, DecodeFileName(*droplet), ExtensionPaths(paths), error)
                                         : HandOffSelection(library, ExtensionPaths(paths), error);
    // Any result other than Done becomes a message, with a generic one when the library left error
    // empty, so callers read empty as success only.
    return result == HandOffResult::Done ? std::string() : error.empty() ? "the files were not handed to Nomora" : error;
}

} // namespace

std::string OpenRenameWindow(const std::string& programFolder, const std::vector<std::string>& paths)
{
    return HandOff(programFolder, nullptr, paths);
}

std::string RunDroplet(const std::string& programFolder, const std::string& droplet, const std::vector<std::string>& paths)
{
    return HandOff(programFolder, &droplet, paths);
}

void ReportHandOffFailure(const std::string& programFolder, const std::string& message)
{
    const std::string shell = programFolder + "/nmr-shell";
    const char* argv[] = {shell.c_str(), "message", message.c_str(), nullptr};
    GError* error = nullptr;
    // The process is started, not awaited. Only a failure to start it sends the message to the
    // log.
    if (!g_spawn_async(nullptr, const_cast<char**>(argv), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &error)) {
        g_warning("Nomora: %s (%s)", message.c_str(), error->message);
        g_error_free(error);
    }
}
