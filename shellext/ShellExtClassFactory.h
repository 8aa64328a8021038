/*
 * The factory's count starts at 0, so its first reference comes from QueryInterface or AddRef, and
 * the private destructor leaves deletion to Release.
 */
#pragma once

#include "com/ShellInterfaces.h"

// Makes the extension objects; one per DllGetClassObject call.
class CShellExtClassFactory final : public IClassFactory {
public:
    CShellExtClassFactory();

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT LockServer(BOOL lock) override;

private:
    ~CShellExtClassFactory() = default;

    ULONG refCount = 0;
};
