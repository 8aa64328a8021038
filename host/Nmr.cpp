// The host program: turns its command line into one call of libnmr.so.
#include "HostCommandLine.h"
#include "app/Exports.h"
#include "app/UsageText.h"
#include "platform/FileNames.h"
#include "platform/LargePageHeap.h"
#include "platform/TerminalText.h"

#include <cstdio>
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

} // namespace

int main(int argc, char** argv)
{
    Platform::UseLargePageHeap();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << Platform::DecodeName(argv[i]);
    const HostCall call = ParseHostCommandLine(args, Platform::CurrentFolder());
    if (call.kind == HostCall::Kind::CommandLine)
        return HandleCommandLine(argc, argv);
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
    const Utf16List items(call.paths);
    switch (call.kind) {
    case HostCall::Kind::Rename: HandleRename(nullptr, nullptr, items.Data(), items.Count()); break;
    case HostCall::Kind::Droplet: HandleDroplet(call.droplet.toStdU16String().c_str()); break;
    case HostCall::Kind::DropletRename:
        HandleDropletRename(call.droplet.toStdU16String().c_str(), items.Data(), items.Count());
        break;
    default: break;
    }
    return 0;
}
