// nmr-shell: the file manager's side of libNmrExt.so. Loads the extension from its own folder
// and drives it as a file manager does, for the context-menu command and for a drop on a droplet;
// makes launchers that take drops for a droplet.
#include "DropletLauncher.h"
#include "com/NameCodec.h"
#include "com/ShellSide.h"
#include "platform/FileNames.h"

#include <QApplication>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int Failed = 1;
constexpr int BadUsage = 2;

const char* const kUsage =
    "Usage:\n"
    "  nmr-shell menu PATH...            the context-menu command \"Nomora...\" on the items\n"
    "  nmr-shell drop DROPLET [PATH...]  drop the items on a droplet (none: edit the droplet)\n"
    "  nmr-shell launcher DROPLET        make a launcher beside the droplet that takes drops\n";

std::string OwnFolder()
{
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    path.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return path.substr(0, path.rfind('/') + 1);
}

// Full paths as a file manager hands them over: relative ones joined to the current folder.
std::u16string FullPath(const char* argument)
{
    std::string path = argument;
    if (path.empty() || path.front() != '/') {
        std::unique_ptr<char, decltype(&std::free)> current(getcwd(nullptr, 0), &std::free);
        path = std::string(current ? current.get() : ".") + "/" + path;
    }
    return DecodeFileName(path);
}

int Fail(const std::string& message, int status = Failed)
{
    std::fprintf(stderr, "nmr-shell: %s\n", message.c_str());
    return status;
}

// The extension, loaded for one request and unloaded when every object is released.
class Extension {
public:
    ~Extension()
    {
        if (handle && canUnloadNow() == S_OK)
            dlclose(handle);
    }

    bool Load(std::string& error)
    {
        const std::string path = OwnFolder() + "libNmrExt.so";
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle) {
            getClassObject = reinterpret_cast<DllGetClassObjectFunction>(dlsym(handle, "DllGetClassObject"));
            canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction>(dlsym(handle, "DllCanUnloadNow"));
        }
        if (!handle || !getClassObject || !canUnloadNow) {
            const char* reason = dlerror();
            error = "cannot load " + path + ": " + (reason ? reason : "exports missing");
            return false;
        }
        return true;
    }

    template <class Interface>
    Interface* Create(REFIID iid)
    {
        IClassFactory* factory = nullptr;
        if (FAILED(getClassObject(CLSID_NmrShellExt, IID_IClassFactory, reinterpret_cast<void**>(&factory))))
            return nullptr;
        void* object = nullptr;
        const HRESULT result = factory->CreateInstance(nullptr, iid, &object);
        factory->Release();
        return SUCCEEDED(result) ? static_cast<Interface*>(object) : nullptr;
    }

    // Every object released: the library reports that it may go.
    bool AllReleased() const { return canUnloadNow() == S_OK; }

private:
    void* handle = nullptr;
    DllGetClassObjectFunction getClassObject = nullptr;
    DllCanUnloadNowFunction canUnloadNow = nullptr;
};

template <class Interface>
Interface* Query(IUnknown* object, REFIID iid)
{
    void* result = nullptr;
    return SUCCEEDED(object->QueryInterface(iid, &result)) ? static_cast<Interface*>(result) : nullptr;
}

int Menu(Extension& extension, std::vector<std::u16string> paths)
{
    IShellExtInit* init = extension.Create<IShellExtInit>(IID_IShellExtInit);
    if (!init)
        return Fail("the extension made no object");
    IDataObject* selection = FileListDataObject::Create(std::move(paths));
    init->Initialize(nullptr, selection, nullptr);
    selection->Release();
    IContextMenu* menu = Query<IContextMenu>(init, IID_IContextMenu);
    init->Release();
    if (!menu)
        return Fail("the extension has no context menu");

    constexpr UINT firstId = 1;
    MenuItems items;
    const HRESULT added = menu->QueryContextMenu(&items, 0, firstId, 0x7FFF, CMF_NORMAL);
    int status = 0;
    if (added <= 0) {
        status = Fail("the extension added no command");
    } else {
        CMINVOKECOMMANDINFO info{};
        info.cbSize = sizeof info;
        info.lpVerb = MAKEINTRESOURCEA(0); // the offset of its first (and only) command
        info.nShow = 1;
        if (FAILED(menu->InvokeCommand(&info)))
            status = Fail("the command failed");
    }
    menu->Release();
    return status;
}

// No files: the droplet opens for editing, as a double click on it does.
int EditDroplet(const std::u16string& droplet)
{
    const std::string host = OwnFolder() + "Nmr";
    const std::string path = EncodeFileName(droplet);
    char* argv[] = {const_cast<char*>(host.c_str()), const_cast<char*>("-droplet"), const_cast<char*>(path.c_str()), nullptr};
    pid_t child = 0;
    const int error = posix_spawn(&child, host.c_str(), nullptr, nullptr, argv, environ);
    return error == 0 ? 0 : Fail("cannot start " + host + ": " + std::strerror(error));
}

int Drop(Extension& extension, const std::u16string& droplet, std::vector<std::u16string> paths)
{
    IPersistFile* persist = extension.Create<IPersistFile>(IID_IPersistFile);
    if (!persist)
        return Fail("the extension made no object");
    if (FAILED(persist->Load(droplet.c_str(), 0))) { // the extension said why
        persist->Release();
        return Failed;
    }
    IDropTarget* target = Query<IDropTarget>(persist, IID_IDropTarget);
    persist->Release();
    if (!target)
        return Fail("the extension takes no drops");

    IDataObject* data = FileListDataObject::Create(std::move(paths));
    DWORD effect = DROPEFFECT_COPY;
    const POINTL point{0, 0};
    target->DragEnter(data, 0, point, &effect);
    int status = 0;
    if (effect == DROPEFFECT_NONE) {
        target->DragLeave();
        status = -1;
    } else {
        target->DragOver(0, point, &effect);
        if (FAILED(target->Drop(data, 0, point, &effect)))
            status = Fail("the droplet took none of the files");
    }
    data->Release();
    target->Release();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "launcher") {
        if (argc != 3)
            return Fail(std::string("launcher takes one droplet\n\n") + kUsage, BadUsage);
        QString launcher, error;
        if (!WriteDropletLauncher(Platform::DecodeName(argv[2]), Platform::DecodeName((OwnFolder() + "nmr-shell").c_str()), launcher, error))
            return Fail(error.toStdString());
        std::printf("%s\n", Platform::EncodeName(launcher).constData());
        return 0;
    }
    if ((command != "menu" && command != "drop") || argc < 3)
        return Fail(kUsage, BadUsage);

    const int first = command == "menu" ? 2 : 3;
    const bool anyPaths = argc > first;
    std::vector<std::u16string> paths;
    for (int i = first; i < argc; ++i)
        paths.push_back(FullPath(argv[i]));

    // A file manager has a screen: the extension's messages then come as message boxes. Qt sees
    // only the program name, so that no selected file named like a Qt option (-style) is taken.
    int qtArgc = 1;
    std::unique_ptr<QApplication> application;
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        application = std::make_unique<QApplication>(qtArgc, argv);

    int status = 0;
    Extension extension;
    std::string error;
    if (!extension.Load(error))
        return Fail(error, BadUsage);
    const std::u16string droplet = command == "drop" ? FullPath(argv[2]) : std::u16string();
    if (command == "menu")
        status = Menu(extension, std::move(paths));
    else
        status = Drop(extension, droplet, std::move(paths));
    if (!extension.AllReleased())
        return Fail("libNmrExt.so still has live objects after every release");
    if (status == -1) // nothing dropped
        return anyPaths ? Fail("nothing to drop") : EditDroplet(droplet);
    return status;
}
