// The exported entry points of libnmr.so. Everything else in the library is hidden.
#include "app/Exports.h"

#include "app/CommandLineRun.h"
#include "platform/FileNames.h"
#include "platform/Random.h"
#include "platform/TerminalText.h"
#include "ui/MainDlg.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <exception>
#include <memory>
#include <unistd.h>

namespace {

// The application object a call needs: the caller's when it has one, else one made for the call.
class ApplicationScope {
public:
    explicit ApplicationScope(bool widgets)
    {
        if (QCoreApplication::instance())
            return;
        static int argc = 1;
        static char name[] = "nmr";
        static char* argv[] = {name, nullptr};
        if (widgets)
            own = std::make_unique<QApplication>(argc, argv);
        else
            own = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Widgets need a QApplication; a caller's plain QCoreApplication cannot show the window.
    static bool CanShowWindows() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

private:
    std::unique_ptr<QCoreApplication> own;
};

QStringList PathsOf(const char16_t* const* paths, int count)
{
    QStringList items;
    if (count <= 0 || !paths)
        return items; // a negative count is refused as no items
    items.reserve(count);
    for (int i = 0; i < count; ++i)
        items << (paths[i] ? QString::fromUtf16(paths[i]) : QString());
    return items;
}

QString Text(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

// Runs one window call; no exception leaves the library.
template <class Build>
void RunWindow(Build build)
{
    try {
        ApplicationScope application(true);
        if (!ApplicationScope::CanShowWindows()) {
            std::fputs("nmr: the calling program has no QApplication; the window cannot open\n", stderr);
            return;
        }
        Platform::SeedRandomWithTime();
        std::unique_ptr<CMainDlg> window = build();
        window->exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "nmr: %s\n", error.what());
    } catch (...) {
        std::fputs("nmr: the rename window ended with an error\n", stderr);
    }
}

} // namespace

extern "C" {

void HandleRename(void* owner, void* /*unused*/, const char16_t* const* paths, int count)
{
    const QStringList items = PathsOf(paths, count);
    RunWindow([&] { return std::make_unique<CMainDlg>(items, static_cast<QWidget*>(owner)); });
    // The desktop this came from refreshed its folder tree with a posted F5 afterwards; file
    // managers here watch their folders and show new names by themselves, so nothing is sent.
}

void HandleDroplet(const char16_t* dropletPath)
{
    const QString droplet = Text(dropletPath);
    RunWindow([&] { return std::make_unique<CMainDlg>(droplet, nullptr); });
}

void HandleDropletRename(const char16_t* dropletPath, const char16_t* const* paths, int count)
{
    const QString droplet = Text(dropletPath);
    const QStringList items = PathsOf(paths, count);
    RunWindow([&] { return std::make_unique<CMainDlg>(droplet, items, nullptr); });
}

int HandleCommandLine(int argc, const char* const* argv)
{
    try {
        ApplicationScope application(false);
        QStringList args;
        for (int i = 1; i < argc; ++i)
            args << Platform::DecodeName(argv[i]);
        QTextStream out(stdout, QIODevice::WriteOnly);
        QTextStream err(stderr, QIODevice::WriteOnly);
        QTextStream in(stdin, QIODevice::ReadOnly);
        CommandLineStreams io{out, err, isatty(STDIN_FILENO) ? &in : nullptr, isatty(STDERR_FILENO) != 0};
        return RunCommandLine(args, Platform::CurrentFolder(), io);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Nmr: %s\n", qPrintable(Platform::TerminalText(QString::fromUtf8(error.what()))));
    } catch (...) {
        std::fputs("Nmr: the run ended with an error\n", stderr);
    }
    return StatusBadUsage;
}

} // extern "C"

CNMRDll::CNMRDll() = default;

CNMRDll& CNMRDll::operator=(const CNMRDll&)
{
    return *this;
}
