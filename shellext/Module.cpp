// The library's exports and module-wide state.
#include "Module.h"
#include "ShellExtClassFactory.h"
#include "com/ShellInterfaces.h"

#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <new>

#define NMR_EXT_EXPORT extern "C" __attribute__((visibility("default")))

ULONG liveObjects = 0;

std::string HostProgramPath()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&HostProgramPath), &info) || !info.dli_fname)
        return "Nmr";
    // The loader may have been given a relative name; the folder must not depend on the current one.
    std::string path = info.dli_fname;
    if (char* resolved = realpath(info.dli_fname, nullptr)) {
        path = resolved;
        std::free(resolved);
    }
    return path.substr(0, path.rfind('/') + 1) + "Nmr";
}

NMR_EXT_EXPORT HRESULT DllGetClassObject(REFCLSID classId, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (!(classId == CLSID_NmrShellExt))
        return CLASS_E_CLASSNOTAVAILABLE;
    auto* factory = new (std::nothrow) CShellExtClassFactory;
    if (!factory)
        return E_OUTOFMEMORY;
    // A factory nobody took is freed by the reference its QueryInterface added and removed.
    factory->AddRef();
    const HRESULT result = factory->QueryInterface(iid, object);
    factory->Release();
    return result;
}

NMR_EXT_EXPORT HRESULT DllCanUnloadNow()
{
    return liveObjects == 0 ? S_OK : S_FALSE;
}
