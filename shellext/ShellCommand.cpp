/*
 * Carries out the shell command for the paths a data object holds. RunShellCommand reads the
 * dropped paths and writes them to a new list file. Only once the file is closed without error
 * does it start Nmr on that file, alone or with the droplet. MediumGuard releases the medium on
 * every return, and each failure after the data is read is reported through ReportError.
 */
#include "ShellCommand.h"

#include "ErrorMessage.h"
#include "ListFile.h"
#include "Module.h"
#include "com/DropFiles.h"
#include "com/NameCodec.h"

#include <spawn.h>
#include <vector>

extern char** environ;

namespace {

// Starts Nmr with the arguments as they are, without waiting and without a shell.
void StartHost(const std::vector<std::string>& arguments)
{
    const std::string host = HostProgramPath();
    // The host's path is also argv[0]. The casts only fit posix_spawn's parameter type, and the
    // strings outlive the call.
    std::vector<char*> argv{const_cast<char*>(host.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    posix_spawn(&child, host.c_str(), nullptr, nullptr, argv.data(), environ); // a missing Nmr is not reported
}

// Releases the medium whatever way the command leaves.
struct MediumGuard {
    STGMEDIUM medium{};
    ~MediumGuard()
    {
        // A medium GetData never filled stays zeroed and is not released.
        if (medium.hGlobal || medium.pUnkForRelease)
            ReleaseStgMedium(&medium);
    }
};

} // namespace

HRESULT RunShellCommand(IDataObject* dataObject, const ShellCommand& command)
{
    const bool droplet = !command.droplet.empty();
    // An empty drop fails a droplet run, while a plain run just does nothing.
    const HRESULT nothingToDo = droplet ? E_FAIL : S_OK;
    FORMATETC format = DropListFormat();
    MediumGuard guard;
    if (!dataObject || FAILED(dataObject->GetData(&format, &guard.medium)))
        return nothingToDo;
    const std::vector<std::u16string_view> paths = ReadDropFiles(guard.medium.hGlobal);
    if (paths.empty())
        return nothingToDo;
    ListFile list;
    if (!list.Create()) {
        ReportError(command.owner, u"Unable to create temporary file");
        return S_OK;
    }
    // The list's name in UTF-16, used only in the error messages.
    const std::u16string listName = DecodeFileName(list.Path());
    // A mark that cannot be written fails the first path.
    bool written = list.WriteByteOrderMark();
    for (std::u16string_view path : paths) {
        // The droplet message omits the path. The plain one names the path being written.
        if (!written || !list.WritePath(path)) {
            if (droplet)
                ReportError(command.owner, u"Unable to write to %s", listName);
            else
                ReportError(command.owner, u"Unable to write to %s for %s", listName, path);
            return S_OK;
        }
    }
    if (!list.Close()) {
        ReportError(command.owner, u"Unable to close %s", listName);
        return S_OK;
    }
    // A droplet run names the droplet and the list; a plain run passes only the list file.
    if (droplet)
        StartHost({"-droplet", EncodeFileName(command.droplet), "-file", list.Path()});
    else
        StartHost({list.Path()});
    return S_OK;
}
