// The exported entry points of libnmr.so. Everything else in the library is hidden.
#include "app/Exports.h"

#include "cli/CommandLineProcess.h"
#include "platform/Random.h"
#include "ui/window/MainDlg.h"
#include "ui/window/Translations.h"

#include <QApplication>
#include <cstdio>
#include <exception>
#include <memory>

namespace {

// The application object a call needs: the caller's when it has one, else one made for the call.
class ApplicationScope {
public:
    ApplicationScope()
    {
        if (QCoreApplication::instance())
            return;
        static int argc = 1;
        static char name[] = "nmr";
        static char* argv[] = {name, nullptr};
        own = std::make_unique<QApplication>(argc, argv);
    }
    // Widgets need a QApplication; a caller's plain QCoreApplication cannot show the window.
    static bool CanShowWindows() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

private:
    std::unique_ptr<QCoreApplication> own;
};

// The window's translations, for as long as a call lasts: the texts are in this library, and a
// caller that unloads it and goes on translating would read them from memory no longer there.
class TranslationScope {
public:
    TranslationScope() { Translations::InstallForDesktop(); }
    ~TranslationScope() { Translations::Install(QString()); }
    TranslationScope(const TranslationScope&) = delete;
    TranslationScope& operator=(const TranslationScope&) = delete;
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
        ApplicationScope application;
        if (!ApplicationScope::CanShowWindows()) {
            std::fputs("nmr: the calling program has no QApplication; the window cannot open\n", stderr);
            return;
        }
        // What screen readers and the desktop call the program (the binary's name is "nmr"). Copies,
        // not literals: the calling program keeps them after it unloads this library.
        QCoreApplication::setApplicationName(QString::fromLatin1("Nomora"));
        QGuiApplication::setDesktopFileName(QString::fromLatin1("nomora"));
        const TranslationScope translations;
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
    return RunCommandLineProcess(argc, argv);
}

} // extern "C"

CNMRDll::CNMRDll() = default;

CNMRDll& CNMRDll::operator=(const CNMRDll&)
{
    return *this;
}
