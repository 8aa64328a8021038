// Everything of the host program but its quickest answers, in libnmr-cli.so (see Nmr.cpp). A
// command-line run is built in and loads no window library; the window's entry points are in
// libnmr.so beside the program, loaded only when a window opens.
#include "HostMain.h"
#include "HostCommandLine.h"
#include "cli/CommandLineProcess.h"
#include "cli/UsageText.h"
#include "platform/FileNames.h"
#include "platform/LargePageHeap.h"
#include "platform/ProgramFolder.h"
#include "platform/TerminalText.h"

#include <cstdio>
#include <dlfcn.h>
#include <vector>

namespace {

constexpr int BadUsage = 2;


// Hands the paths over as UTF-16 strings that live until the call returns.
struct Utf16List {
    explicit Utf16List(const QStringList& paths)
    {
        for (const QString& path : paths)
            texts.push_back(path.toStdU16String());
        for (const std::u16string& text : texts)
            pointers.push_back(text.c_str());
    }
    const char16_t* const* Data() const { return pointers.data(); }
    int Count() const { return static_cast<int>(pointers.size()); }

    std::vector<std::u16string> texts;
    std::vector<const char16_t*> pointers;
};

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// NMR_HOST_PRINT_CALL=1 prints the call instead of making it: the export, then its arguments one
// per line, paths as their bytes. Lets tests check the command line without a window.
bool PrintCall(const HostCall& call)
{
    if (qEnvironmentVariable("NMR_HOST_PRINT_CALL") != QLatin1String("1"))
        return false;
    QByteArray out;
    switch (call.kind) {
    case HostCall::Kind::Rename: out = "HandleRename\n"; break;
    case HostCall::Kind::Droplet: out = "HandleDroplet\n" + Platform::EncodeName(call.droplet) + '\n'; break;
    case HostCall::Kind::DropletRename:
        out = "HandleDropletRename\n" + Platform::EncodeName(call.droplet) + '\n';
        break;
    default: return false;
    }
    for (const QString& path : call.paths)
        out += Platform::EncodeName(path) + '\n';
    std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
    return true;
}

// The window's entry points of libnmr.so (see nmr/app/Exports.h).
struct WindowLibrary {
    using Rename = void (*)(void*, void*, const char16_t* const*, int);
    using Droplet = void (*)(const char16_t*);
    using DropletRename = void (*)(const char16_t*, const char16_t* const*, int);

    // False with the loader's message on standard error when the library or an entry is missing.
    bool Load()
    {
        const char* why = "an entry point is missing";
        void* handle = Platform::OpenBesideProgram("libnmr.so", RTLD_NOW | RTLD_LOCAL, why);
        if (handle) {
            rename = reinterpret_cast<Rename>(dlsym(handle, "HandleRename"));
            droplet = reinterpret_cast<Droplet>(dlsym(handle, "HandleDroplet"));
            dropletRename = reinterpret_cast<DropletRename>(dlsym(handle, "HandleDropletRename"));
        }
        if (rename && droplet && dropletRename)
            return true;
        std::fprintf(stderr, "Nmr: the rename window cannot be loaded (%s); rename without it with --run or --action "
                             "(Nmr --help)\n", why);
        return false;
    }

    Rename rename = nullptr;
    Droplet droplet = nullptr;
    DropletRename dropletRename = nullptr;
};

} // namespace

int NmrMain(int argc, char** argv)
{
    Platform::UseLargePageHeap();
    QStringList args = Platform::DecodeArguments(argc, argv);
    const HostCall call = ParseHostCommandLine(args, Platform::CurrentFolder());
    if (call.kind == HostCall::Kind::CommandLine)
        return RunCommandLineProcess(std::move(args));
    if (call.kind == HostCall::Kind::Usage) {
        if (!call.error.isEmpty())
            std::fprintf(stderr, "Nmr: %s\n\n", qPrintable(Platform::TerminalText(call.error)));
        std::fputs(UsageText::Commands, stderr);
        std::fputs(UsageText::MoreHelp, stderr);
        return BadUsage;
    }
    if (!call.error.isEmpty()) // the list was read but could not be deleted
        std::fprintf(stderr, "Nmr: %s\n", qPrintable(Platform::TerminalText(call.error)));
    if (PrintCall(call))
        return 0;
    if (!HasDisplay()) {
        std::fputs("Nmr: no display to open the rename window on; rename without one with --run or "
                   "--action (Nmr --help)\n", stderr);
        return BadUsage;
    }
    WindowLibrary window;
    if (!window.Load())
        return BadUsage;
    const Utf16List items(call.paths);
    switch (call.kind) {
    case HostCall::Kind::Rename: window.rename(nullptr, nullptr, items.Data(), items.Count()); break;
    case HostCall::Kind::Droplet: window.droplet(call.droplet.toStdU16String().c_str()); break;
    case HostCall::Kind::DropletRename:
        window.dropletRename(call.droplet.toStdU16String().c_str(), items.Data(), items.Count());
        break;
    default: break;
    }
    return 0;
}
