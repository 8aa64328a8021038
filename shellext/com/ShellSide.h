#pragma once

// What the shell side brings to the extension: a data object holding the selected paths and the
// menu being built. Used by nmr-shell and by the tests that drive the library as a shell would.
#include "DropFiles.h"
#include "ShellInterfaces.h"

#include <string>
#include <vector>

// A data object that hands over a fixed file list, or, with offersFiles false, data without files.
class FileListDataObject final : public IDataObject {
public:
    // A new object holds one reference, released by the caller.
    static FileListDataObject* Create(std::vector<std::u16string> paths, bool offersFiles = true)
    {
        return new FileListDataObject(std::move(paths), offersFiles);
    }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDataObject) {
            *object = static_cast<IDataObject*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++refCount; }
    ULONG Release() override
    {
        const ULONG count = --refCount;
        if (count == 0)
            delete this;
        return count;
    }

    HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) override
    {
        if (!format || !medium)
            return E_INVALIDARG;
        if (!offersFiles || format->cfFormat != CF_HDROP || !(format->tymed & TYMED_HGLOBAL))
            return static_cast<HRESULT>(0x80040064u); // DV_E_FORMATETC
        void* block = MakeDropFiles(paths);
        if (!block)
            return E_OUTOFMEMORY;
        *medium = STGMEDIUM{TYMED_HGLOBAL, block, nullptr};
        return S_OK;
    }

private:
    FileListDataObject(std::vector<std::u16string> paths, bool offersFiles)
        : paths(std::move(paths)), offersFiles(offersFiles) {}
    ~FileListDataObject() = default;

    ULONG refCount = 1;
    std::vector<std::u16string> paths;
    bool offersFiles;
};

// A context menu as a list of items.
class MenuItems final : public IMenu {
public:
    struct Item {
        UINT flags;
        UINT_PTR id;
        std::u16string text;
    };

    BOOL InsertMenuItem(UINT position, UINT flags, UINT_PTR id, LPCWSTR text) override
    {
        if (!(flags & MF_BYPOSITION))
            return 0;
        const std::size_t at = position < items.size() ? position : items.size();
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(at),
                     Item{flags & ~MF_BYPOSITION, id, (flags & MF_SEPARATOR) || !text ? std::u16string() : std::u16string(text)});
        return 1;
    }

    std::vector<Item> items;
};
