#pragma once

#include "com/ShellInterfaces.h"

#include <string>

// One extension object per shell request: the context-menu command for a selection and the drop
// handler of a droplet file.
class CShellExt final : public IContextMenu, public IShellExtInit, public IDropTarget, public IPersistFile {
public:
    // A droplet path holds at most this many UTF-16 units.
    static constexpr std::size_t kMaxDropletPath = 259;

    CShellExt();

    // IUnknown, shared by the four interfaces.
    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    // IContextMenu
    HRESULT QueryContextMenu(HMENU menu, UINT index, UINT firstId, UINT lastId, UINT flags) override;
    HRESULT InvokeCommand(CMINVOKECOMMANDINFO* info) override;
    HRESULT GetCommandString(UINT_PTR command, UINT type, UINT* reserved, LPSTR buffer, UINT size) override;

    // IShellExtInit
    HRESULT Initialize(const void* folder, IDataObject* dataObject, void* programKey) override;

    // IDropTarget
    HRESULT DragEnter(IDataObject* dataObject, DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT DragLeave() override;
    HRESULT Drop(IDataObject* dataObject, DWORD keyState, POINTL point, DWORD* effect) override;

    // IPersistFile
    HRESULT GetClassID(CLSID* classId) override;
    HRESULT IsDirty() override;
    HRESULT Load(LPCWSTR fileName, DWORD mode) override;
    HRESULT Save(LPCWSTR fileName, BOOL remember) override;
    HRESULT SaveCompleted(LPCWSTR fileName) override;
    HRESULT GetCurFile(LPWSTR* fileName) override;

private:
    ~CShellExt();

    ULONG refCount = 0;
    IDataObject* dataObject = nullptr;
    std::u16string dropletPath;
};
