/*
 * Loads the extension library and plays the file manager's part against it. LoadedNmrExt resolves
 * the two exports and makes each object through a fresh class factory. HandOffSelection calls
 * Initialize, QueryContextMenu and InvokeCommand in that order; HandOffDrop calls Load, DragEnter,
 * DragOver and Drop. Each interface is released once the next one taken from it is held.
 */
#include "HandOff.h"

#include "com/NameCodec.h"
#include "com/ShellSide.h"

#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>

LoadedNmrExt::~LoadedNmrExt()
{
    // Closes the handle only when the library reports no live objects.
    if (handle && canUnloadNow() == S_OK)
        dlclose(handle);
}

bool LoadedNmrExt::Load(const std::string& library, std::string& error)
{
    // Never unloaded: the library brings Qt, whose exit handlers must find their code when a file
    // manager that loaded it ends.
    handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle) {
        getClassObject = reinterpret_cast<DllGetClassObjectFunction>(dlsym(handle, "DllGetClassObject"));
        canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction>(dlsym(handle, "DllCanUnloadNow"));
    }
    if (!handle || !getClassObject || !canUnloadNow) {
        const char* reason = dlerror();
        // When dlerror has no text, the missing exports are given as the reason.
        error = "cannot load " + library + ": " + (reason ? reason : "exports missing");
        return false;
    }
    return true;
}

HRESULT LoadedNmrExt::CreateObject(REFIID iid, void** object)
{
    IClassFactory* factory = nullptr;
    // The factory is released right after CreateInstance; the returned object carries the caller's
    // reference.
    HRESULT result = getClassObject(CLSID_NmrShellExt, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(result))
        return result;
    result = factory->CreateInstance(nullptr, iid, object);
    factory->Release();
    return result;
}

bool LoadedNmrExt::AllReleased() const
{
    return canUnloadNow && canUnloadNow() == S_OK;
}

namespace {

template <class Interface>
Interface* Query(IUnknown* object, REFIID iid)
{
    void* result = nullptr;
    return SUCCEEDED(object->QueryInterface(iid, &result)) ? static_cast<Interface*>(result) : nullptr;
}

HandOffResult Failure(std::string& error, const char* reason)
{
    error = reason;
    return HandOffResult::Failed;
}

} // namespace

std::vector<std::u16string> ExtensionPaths(const std::vector<std::string>& paths)
{
    std::vector<std::u16string> result;
    result.reserve(paths.size());
    // Each path is decoded on its own: bytes 66 FF give u"f" followed by U+DCFF.
    for (const std::string& path : paths)
        result.push_back(DecodeFileName(path));
    return result;
}

HandOffResult HandOffSelection(LoadedNmrExt& extension, std::vector<std::u16string> paths, std::string& error)
{
    IShellExtInit* init = extension.Create<IShellExtInit>(IID_IShellExtInit);
    if (!init)
        return Failure(error, "the extension made no object");
    IDataObject* selection = FileListDataObject::Create(std::move(paths));
    // The extension's Initialize takes its own reference to the selection, so this one can go at
    // once.
    init->Initialize(nullptr, selection, nullptr);
    selection->Release();
    IContextMenu* menu = Query<IContextMenu>(init, IID_IContextMenu);
    init->Release();
    if (!menu)
        return Failure(error, "the extension has no context menu");

    constexpr UINT firstId = 1;
    MenuItems items;
    HandOffResult result = HandOffResult::Done;
    // The result is the number of command ids used; zero or a failure means no item. CMF_NORMAL
    // keeps the extension from skipping the menu.
    if (menu->QueryContextMenu(&items, 0, firstId, 0x7FFF, CMF_NORMAL) <= 0) {
        result = Failure(error, "the extension added no command");
    } else {
        CMINVOKECOMMANDINFO info{};
        info.cbSize = sizeof info;
        // InvokeCommand accepts only offset 0.
        info.lpVerb = MAKEINTRESOURCEA(0); // the offset of its first (and only) command
        info.nShow = 1;
        if (FAILED(menu->InvokeCommand(&info)))
            result = Failure(error, "the command failed");
    }
    menu->Release();
    return result;
}

HandOffResult HandOffDrop(LoadedNmrExt& extension, const std::u16string& droplet, std::vector<std::u16string> paths,
                          std::string& error)
{
    IPersistFile* persist = extension.Create<IPersistFile>(IID_IPersistFile);
    if (!persist)
        return Failure(error, "the extension made no object");
    // The extension has already reported why, so no text of ours is added.
    if (FAILED(persist->Load(droplet.c_str(), 0))) { // the extension said why
        persist->Release();
        error.clear();
        return HandOffResult::Failed;
    }
    IDropTarget* target = Query<IDropTarget>(persist, IID_IDropTarget);
    persist->Release();
    if (!target)
        return Failure(error, "the extension takes no drops");

    IDataObject* data = FileListDataObject::Create(std::move(paths));
    DWORD effect = DROPEFFECT_COPY;
    const POINTL point{0, 0};
    // effect starts at COPY and stays so if DragEnter leaves it; the extension sets NONE when the
    // data holds no paths.
    target->DragEnter(data, 0, point, &effect);
    HandOffResult result = HandOffResult::Done;
    if (effect == DROPEFFECT_NONE) {
        target->DragLeave();
        result = HandOffResult::NothingTaken;
    } else {
        target->DragOver(0, point, &effect);
        // Drop fails when no droplet path was loaded or the data holds no files.
        if (FAILED(target->Drop(data, 0, point, &effect)))
            result = Failure(error, "the droplet took none of the files");
    }
    data->Release();
    target->Release();
    return result;
}

bool DropletGone(const std::string& droplet)
{
    struct stat status;
    // Only ENOENT or ENOTDIR counts as gone; a stat failing for another reason, such as no
    // permission, leaves the droplet treated as present.
    return stat(droplet.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

std::string DropletGoneMessage(const std::string& droplet)
{
    return "The droplet " + droplet + " no longer exists. Move it back or make a new launcher with nmr-shell launcher.";
}
