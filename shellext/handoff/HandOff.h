#pragma once

// Drives libNmrExt.so as a file manager drives it: the context-menu command "Nomora..." on a
// selection, and a drop on a droplet. nmr-shell and the file managers' modules hand their
// selections on through this one piece, so that every path reaches the list file as it is.
#include "com/ShellInterfaces.h"

#include <string>
#include <vector>

// libNmrExt.so, loaded for one request and unloaded when every object is released.
class LoadedNmrExt {
public:
    LoadedNmrExt() = default;
    LoadedNmrExt(const LoadedNmrExt&) = delete;
    LoadedNmrExt& operator=(const LoadedNmrExt&) = delete;
    ~LoadedNmrExt();

    // False with the loader's reason in error.
    bool Load(const std::string& library, std::string& error);

    template <class Interface>
    Interface* Create(REFIID iid)
    {
        void* object = nullptr;
        return SUCCEEDED(CreateObject(iid, &object)) ? static_cast<Interface*>(object) : nullptr;
    }

    // Every object released: the library reports that it may go.
    bool AllReleased() const;

private:
    HRESULT CreateObject(REFIID iid, void** object);

    void* handle = nullptr;
    DllGetClassObjectFunction getClassObject = nullptr;
    DllCanUnloadNowFunction canUnloadNow = nullptr;
};

enum class HandOffResult { Done, NothingTaken, Failed };

// The selection's paths are bytes as the system names them; they go to the extension in its
// UTF-16 form, undecodable bytes escaped, so the list file names the very same files.
std::vector<std::u16string> ExtensionPaths(const std::vector<std::string>& paths);

// "Nomora..." on the items: the extension writes the list file and starts Nmr. error tells why
// when the result is Failed.
HandOffResult HandOffSelection(LoadedNmrExt& extension, std::vector<std::u16string> paths, std::string& error);

// The items dropped on the droplet. NothingTaken when the extension found no files to drop.
HandOffResult HandOffDrop(LoadedNmrExt& extension, const std::u16string& droplet, std::vector<std::u16string> paths,
                          std::string& error);

// Whether the droplet has gone (moved, renamed or deleted), and what a launcher or menu then says.
bool DropletGone(const std::string& droplet);
std::string DropletGoneMessage(const std::string& droplet);
