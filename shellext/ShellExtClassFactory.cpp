/*
 * Serves the extension's class object. It keeps its own reference count, raises the module's
 * liveObjects when built and lowers it at the final Release. CreateInstance makes one CShellExt
 * per call and hands back only the interface asked for.
 */
#include "ShellExtClassFactory.h"

#include "Module.h"
#include "ShellExt.h"

#include <new>

CShellExtClassFactory::CShellExtClassFactory()
{
    ++liveObjects;
}

HRESULT CShellExtClassFactory::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IClassFactory) {
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CShellExtClassFactory::AddRef()
{
    return ++refCount;
}

ULONG CShellExtClassFactory::Release()
{
    if (--refCount > 0)
        return refCount;
    --liveObjects;
    delete this;
    return 0;
}

HRESULT CShellExtClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    auto* extension = new (std::nothrow) CShellExt;
    if (!extension)
        return E_OUTOFMEMORY;
    // As with the factory: an object asked for an interface it lacks does not stay alive.
    extension->AddRef();
    // Counts run 0 to 1 here. A successful QueryInterface makes 2 and Release leaves 1, the
    // caller's; a failed one leaves 1 and Release deletes.
    const HRESULT result = extension->QueryInterface(iid, object);
    extension->Release();
    return result;
}

HRESULT CShellExtClassFactory::LockServer(BOOL)
{
    return S_OK;
}
