#include "ShellExt.h"

#include "ErrorMessage.h"
#include "Module.h"
#include "ShellCommand.h"
#include "com/DropFiles.h"

#include <algorithm>

namespace {

constexpr char16_t kMenuText[] = u"No&mora...";
constexpr char16_t kHelpText[] = u"Renames a list of files";

// Whether the data object offers a drop list with at least one path.
bool OffersFiles(IDataObject* dataObject)
{
    if (!dataObject)
        return false;
    FORMATETC format = DropListFormat();
    STGMEDIUM medium{};
    if (FAILED(dataObject->GetData(&format, &medium)))
        return false;
    const bool any = !ReadDropFiles(medium.hGlobal).empty();
    ReleaseStgMedium(&medium);
    return any;
}

} // namespace

CShellExt::CShellExt()
{
    ++liveObjects;
}

CShellExt::~CShellExt()
{
    if (dataObject)
        dataObject->Release();
    --liveObjects;
}

HRESULT CShellExt::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IShellExtInit || iid == IID_IUnknown)
        *object = static_cast<IShellExtInit*>(this);
    else if (iid == IID_IContextMenu)
        *object = static_cast<IContextMenu*>(this);
    else if (iid == IID_IPersistFile)
        *object = static_cast<IPersistFile*>(this);
    else if (iid == IID_IDropTarget)
        *object = static_cast<IDropTarget*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG CShellExt::AddRef()
{
    return ++refCount;
}

ULONG CShellExt::Release()
{
    if (--refCount > 0)
        return refCount;
    delete this;
    return 0;
}

// ---- IShellExtInit ----

HRESULT CShellExt::Initialize(const void*, IDataObject* selection, void*)
{
    if (selection)
        selection->AddRef();
    if (dataObject)
        dataObject->Release();
    dataObject = selection;
    return S_OK;
}

// ---- IContextMenu ----

HRESULT CShellExt::QueryContextMenu(HMENU menu, UINT index, UINT firstId, UINT, UINT flags)
{
    if (!menu)
        return E_INVALIDARG;
    const UINT low = flags & 0xF;
    if (low != 0 && ((low & CMF_VERBSONLY) || !(low & CMF_EXPLORE)))
        return 0;
    menu->InsertMenuItem(index, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    menu->InsertMenuItem(index + 1, MF_BYPOSITION | MF_STRING, firstId, kMenuText);
    menu->InsertMenuItem(index + 2, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    return 1; // one command id used
}

HRESULT CShellExt::GetCommandString(UINT_PTR command, UINT type, UINT*, LPSTR buffer, UINT size)
{
    // The help text is written whole or not at all: the buffer's size is in UTF-16 units.
    constexpr UINT length = sizeof kHelpText / sizeof kHelpText[0];
    if ((command & 0xFFFF) == 0 && type == GCS_HELPTEXTW && buffer && size >= length)
        std::copy(kHelpText, kHelpText + length, reinterpret_cast<char16_t*>(buffer));
    return S_OK;
}

HRESULT CShellExt::InvokeCommand(CMINVOKECOMMANDINFO* info)
{
    // Only command offset 0, given as a number: both 16-bit halves of the verb's low 32 bits are 0.
    if (!info || (reinterpret_cast<UINT_PTR>(info->lpVerb) & 0xFFFFFFFFu) != 0)
        return E_INVALIDARG;
    RunShellCommand(dataObject, ShellCommand{info->hwnd, std::u16string()});
    return S_OK;
}

// ---- IDropTarget ----

HRESULT CShellExt::DragEnter(IDataObject* dropped, DWORD, POINTL, DWORD* effect)
{
    if (effect)
        *effect = OffersFiles(dropped) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT CShellExt::DragOver(DWORD, POINTL, DWORD* effect)
{
    if (effect)
        *effect = DROPEFFECT_COPY;
    return S_OK;
}

HRESULT CShellExt::DragLeave()
{
    return S_OK;
}

HRESULT CShellExt::Drop(IDataObject* dropped, DWORD, POINTL, DWORD*)
{
    // Without a droplet (none loaded, or a path refused by Load) there is nothing to apply.
    if (dropletPath.empty())
        return E_FAIL;
    return RunShellCommand(dropped, ShellCommand{nullptr, dropletPath});
}

// ---- IPersistFile ----

HRESULT CShellExt::GetClassID(CLSID*)
{
    return E_FAIL;
}

HRESULT CShellExt::IsDirty()
{
    return S_FALSE;
}

HRESULT CShellExt::Load(LPCWSTR fileName, DWORD)
{
    if (!fileName)
        return E_INVALIDARG;
    const std::u16string path(fileName);
    // Refused whole rather than cut: a cut path would name another file.
    if (path.size() > kMaxDropletPath) {
        dropletPath.clear();
        ReportError(nullptr, u"The droplet path is too long: %s", path);
        return E_FILENAME_TOO_LONG;
    }
    dropletPath = path;
    return S_OK;
}

HRESULT CShellExt::Save(LPCWSTR, BOOL)
{
    return E_FAIL;
}

HRESULT CShellExt::SaveCompleted(LPCWSTR)
{
    return E_FAIL;
}

HRESULT CShellExt::GetCurFile(LPWSTR*)
{
    return E_FAIL;
}
