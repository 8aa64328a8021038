#pragma once

// The interfaces through which a file manager drives the extension: the COM basics, the data
// object that hands over a file list, the menu the context-menu command goes into, and the four
// interfaces of the extension object. Slot order follows the interfaces as the shell knows them.
#include "ComTypes.h"

#include <cstdlib>

// Interface identifiers, the values the interfaces have always had.
inline constexpr IID IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IClassFactory{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IDataObject{0x0000010E, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IPersistFile{0x0000010B, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IDropTarget{0x00000122, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IContextMenu{0x000214E4, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IShellExtInit{0x000214E8, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// The one class the extension serves.
inline constexpr CLSID CLSID_NmrShellExt{0xB0C3F0D7, 0x6E39, 0x41A9, {0xAF, 0xF9, 0xBC, 0xC4, 0x06, 0xB1, 0xCA, 0x3A}};

// Objects are freed by Release only, never through a pointer to an interface.
struct IUnknown {
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

struct IClassFactory : IUnknown {
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) = 0;
    virtual HRESULT LockServer(BOOL lock) = 0;

protected:
    ~IClassFactory() = default;
};

// ---- data transfer: a file drop list in a block of memory ----

constexpr std::uint16_t CF_HDROP = 15;
constexpr DWORD DVASPECT_CONTENT = 1;
constexpr DWORD TYMED_HGLOBAL = 1;

struct FORMATETC {
    std::uint16_t cfFormat;
    void* ptd;
    DWORD dwAspect;
    LONG lindex;
    DWORD tymed;
};

// hGlobal is a block from std::malloc; the receiver releases it with ReleaseStgMedium.
struct STGMEDIUM {
    DWORD tymed;
    void* hGlobal;
    IUnknown* pUnkForRelease;
};

inline void ReleaseStgMedium(STGMEDIUM* medium)
{
    if (medium->pUnkForRelease)
        medium->pUnkForRelease->Release();
    else if (medium->tymed == TYMED_HGLOBAL)
        std::free(medium->hGlobal);
    medium->hGlobal = nullptr;
    medium->pUnkForRelease = nullptr;
}

struct POINTL {
    LONG x;
    LONG y;
};

// Header of a file drop list; the paths follow at offset pFiles, each ended by a NUL, the list
// ended by an empty one. fWide: the paths are UTF-16.
struct DROPFILES {
    DWORD pFiles;
    POINTL pt;
    BOOL fNC;
    BOOL fWide;
};

// Only what a drop list needs of a data object.
struct IDataObject : IUnknown {
    virtual HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) = 0;

protected:
    ~IDataObject() = default;
};

// ---- the context menu ----

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

// The menu the shell is building: items are inserted by position; a position past the end appends.
struct IMenu {
    virtual BOOL InsertMenuItem(UINT position, UINT flags, UINT_PTR id, LPCWSTR text) = 0;

protected:
    ~IMenu() = default;
};
using HMENU = IMenu*;

constexpr UINT CMF_NORMAL = 0x0;
constexpr UINT CMF_DEFAULTONLY = 0x1;
constexpr UINT CMF_VERBSONLY = 0x2;
constexpr UINT CMF_EXPLORE = 0x4;
constexpr UINT CMF_NOVERBS = 0x8;

constexpr UINT GCS_VERBA = 0x0;
constexpr UINT GCS_HELPTEXTA = 0x1;
constexpr UINT GCS_VERBW = 0x4;
constexpr UINT GCS_HELPTEXTW = 0x5;

// lpVerb: a command offset given as a number (the pointer's value), or a verb string.
// hwnd: the window that owns any message, a QWidget*, or null.
struct CMINVOKECOMMANDINFO {
    DWORD cbSize;
    DWORD fMask;
    void* hwnd;
    LPCSTR lpVerb;
    LPCSTR lpParameters;
    LPCSTR lpDirectory;
    int nShow;
    DWORD dwHotKey;
    void* hIcon;
};

inline LPCSTR MAKEINTRESOURCEA(UINT_PTR offset) { return reinterpret_cast<LPCSTR>(offset); }

// ---- the extension object's interfaces ----

struct IShellExtInit : IUnknown {
    virtual HRESULT Initialize(const void* folder, IDataObject* dataObject, void* programKey) = 0;

protected:
    ~IShellExtInit() = default;
};

struct IContextMenu : IUnknown {
    virtual HRESULT QueryContextMenu(HMENU menu, UINT index, UINT firstId, UINT lastId, UINT flags) = 0;
    virtual HRESULT InvokeCommand(CMINVOKECOMMANDINFO* info) = 0;
    virtual HRESULT GetCommandString(UINT_PTR command, UINT type, UINT* reserved, LPSTR buffer, UINT size) = 0;

protected:
    ~IContextMenu() = default;
};

constexpr DWORD DROPEFFECT_NONE = 0;
constexpr DWORD DROPEFFECT_COPY = 1;

struct IDropTarget : IUnknown {
    virtual HRESULT DragEnter(IDataObject* dataObject, DWORD keyState, POINTL point, DWORD* effect) = 0;
    virtual HRESULT DragOver(DWORD keyState, POINTL point, DWORD* effect) = 0;
    virtual HRESULT DragLeave() = 0;
    virtual HRESULT Drop(IDataObject* dataObject, DWORD keyState, POINTL point, DWORD* effect) = 0;

protected:
    ~IDropTarget() = default;
};

struct IPersist : IUnknown {
    virtual HRESULT GetClassID(CLSID* classId) = 0;

protected:
    ~IPersist() = default;
};

struct IPersistFile : IPersist {
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT Load(LPCWSTR fileName, DWORD mode) = 0;
    virtual HRESULT Save(LPCWSTR fileName, BOOL remember) = 0;
    virtual HRESULT SaveCompleted(LPCWSTR fileName) = 0;
    virtual HRESULT GetCurFile(LPWSTR* fileName) = 0;

protected:
    ~IPersistFile() = default;
};

// The library's two exports.
using DllGetClassObjectFunction = HRESULT (*)(REFCLSID classId, REFIID iid, void** object);
using DllCanUnloadNowFunction = HRESULT (*)();
