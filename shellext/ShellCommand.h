#pragma once

#include "com/ShellInterfaces.h"

#include <string>

struct ShellCommand {
    void* owner = nullptr;     // owner of any message (QWidget*), or null
    std::u16string droplet;    // empty: the context-menu command; else the droplet dropped on
};

// Writes the data object's file list to a new list file and starts Nmr on it without waiting:
// "Nmr LIST" for the context menu, "Nmr -droplet DROPLET -file LIST" for a drop. Failures are
// reported and nothing is started. The context-menu command returns S_OK whatever happens; the
// droplet command E_FAIL when the data holds no files, else S_OK.
HRESULT RunShellCommand(IDataObject* dataObject, const ShellCommand& command);
