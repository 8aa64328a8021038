#pragma once

// The entry points of libnmr.so: the only symbols it exports. Paths are UTF-16 strings owned by
// the caller for the duration of the call.

#define NMR_EXPORT __attribute__((visibility("default")))

extern "C" {

// Opens the rename window on the items; owner is a QWidget* of the caller, or null. The second
// argument is not used. A null entry counts as an empty path; a negative count as 0.
NMR_EXPORT void HandleRename(void* owner, void* unused, const char16_t* const* paths, int count);
// Opens the droplet for editing.
NMR_EXPORT void HandleDroplet(const char16_t* dropletPath);
// Applies the droplet to the items at once; without items opens it like HandleDroplet.
NMR_EXPORT void HandleDropletRename(const char16_t* dropletPath, const char16_t* const* paths, int count);

// A command-line run (`Nmr --run ...`, `Nmr --action ...`) without a window: argv as main gets
// it. Returns the exit status: 0 done, 1 some item skipped or failed, 2 bad usage.
NMR_EXPORT int HandleCommandLine(int argc, const char* const* argv);

} // extern "C"

// Exported so that the library exports a class; nothing uses it.
class NMR_EXPORT CNMRDll {
public:
    CNMRDll();
    CNMRDll& operator=(const CNMRDll&);
};
