// The exports of libnmr.so, loaded as the host program loads it, with the window answered by the test.
#include "support/QtPrinters.h"
#include "support/TempTree.h"
#include "support/TemporaryConfigHome.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using RenameFn = void (*)(void*, void*, const char16_t* const*, int);
using DropletFn = void (*)(const char16_t*);
using DropletRenameFn = void (*)(const char16_t*, const char16_t* const*, int);

class Library {
public:
    Library() : handle(dlopen(NMR_LIBRARY, RTLD_NOW | RTLD_LOCAL)) {}
    ~Library()
    {
        if (handle)
            dlclose(handle);
    }
    void* Symbol(const char* name) const { return handle ? dlsym(handle, name) : nullptr; }
    void* handle;
};

// Closes every modal window that comes up (the rename window, and any question inside it) and
// records their classes, until the call under test returns.
class WindowCloser {
public:
    WindowCloser()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            classes.insert(modal->metaObject()->className());
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        timer.start(50);
    }
    std::set<std::string> classes;

private:
    QTimer timer;
};

} // namespace

TEST(Exports, OnlyTheEntryPointsAreVisible)
{
    Library library;
    ASSERT_NE(library.handle, nullptr) << dlerror();
    for (const char* name : {"HandleRename", "HandleDroplet", "HandleDropletRename", "HandleCommandLine",
                             "_ZN7CNMRDllC1Ev", "_ZN7CNMRDllaSERKS_"})
        EXPECT_NE(library.Symbol(name), nullptr) << name;
    // Constructors of the window and of the settings node stay inside.
    for (const char* name : {"_ZN8CMainDlgC1ERK11QStringListP7QWidget", "_ZN8RegistryC1ERK7QString",
                             "_ZN8Platform16SeedRandomWithTimeEv"})
        EXPECT_EQ(library.Symbol(name), nullptr) << name;
}

TEST(Exports, EachCallOpensTheRenameWindowAndReturnsWhenItCloses)
{
    TemporaryConfigHome home;
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    tree.AddFile(QStringLiteral("edit.dpt"), "product=A Nomora\nSZ.lastSelection=Convert to uppercase\n");
    Library library;
    ASSERT_NE(library.handle, nullptr) << dlerror();
    auto handleRename = reinterpret_cast<RenameFn>(library.Symbol("HandleRename"));
    auto handleDroplet = reinterpret_cast<DropletFn>(library.Symbol("HandleDroplet"));
    auto handleDropletRename = reinterpret_cast<DropletRenameFn>(library.Symbol("HandleDropletRename"));
    ASSERT_TRUE(handleRename && handleDroplet && handleDropletRename);

    const std::u16string item = tree.Path(QStringLiteral("a.txt")).toStdU16String();
    const std::u16string droplet = tree.Path(QStringLiteral("edit.dpt")).toStdU16String();
    const char16_t* withNull[] = {item.c_str(), nullptr};
    const struct {
        const char* label;
        std::function<void()> call;
    } cases[] = {
        // The null entry is an empty path, which the window cannot access and says so.
        {"HandleRename", [&] { handleRename(nullptr, nullptr, withNull, 2); }},
        {"HandleRename with a negative count", [&] { handleRename(nullptr, nullptr, withNull, -3); }},
        {"HandleDroplet", [&] { handleDroplet(droplet.c_str()); }},
        {"HandleDropletRename without items", [&] { handleDropletRename(droplet.c_str(), nullptr, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        WindowCloser closer;
        c.call();
        EXPECT_TRUE(closer.classes.count("CMainDlg"));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_TRUE(tree.Exists(QStringLiteral("a.txt"))); // nothing was renamed
}

TEST(Exports, TheNamesTheWindowGaveTheApplicationOutliveTheLibrary)
{
    TemporaryConfigHome home;
    TempTree tree;
    tree.AddFile(QStringLiteral("edit.dpt"), "product=A Nomora\nSZ.lastSelection=Convert to uppercase\n");
    const std::u16string droplet = tree.Path(QStringLiteral("edit.dpt")).toStdU16String();
    {
        Library library;
        ASSERT_NE(library.handle, nullptr) << dlerror();
        auto handleDroplet = reinterpret_cast<DropletFn>(library.Symbol("HandleDroplet"));
        ASSERT_NE(handleDroplet, nullptr);
        WindowCloser closer;
        handleDroplet(droplet.c_str());
    }
    // The caller unloaded the library and goes on with Qt: what it reads must not be in the library.
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Nomora"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("nomora"));
}

TEST(Exports, TheWindowsTranslationsLeaveWithTheCall)
{
    // A caller on a German desktop: the window speaks German while it is open; afterwards the
    // caller's texts are its own again, also once it has unloaded the library that held them.
    TemporaryConfigHome home;
    TempTree tree;
    tree.AddFile(QStringLiteral("edit.dpt"), "product=A Nomora\nSZ.lastSelection=Convert to uppercase\n");
    const std::u16string droplet = tree.Path(QStringLiteral("edit.dpt")).toStdU16String();
    const QByteArray language = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "de");
    const auto translated = [] { return QCoreApplication::translate("Nomora", "Undo Last Renames"); };
    QString whileOpen;
    {
        Library library;
        ASSERT_NE(library.handle, nullptr) << dlerror();
        auto handleDroplet = reinterpret_cast<DropletFn>(library.Symbol("HandleDroplet"));
        ASSERT_NE(handleDroplet, nullptr);
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() && whileOpen.isEmpty())
                whileOpen = translated();
        });
        look.start(10);
        WindowCloser closer;
        handleDroplet(droplet.c_str());
    }
    language.isNull() ? qunsetenv("LANGUAGE") : qputenv("LANGUAGE", language);
    EXPECT_EQ(whileOpen, QStringLiteral("Letzte Umbenennungen rückgängig machen"));
    EXPECT_EQ(translated(), QStringLiteral("Undo Last Renames"));
}

TEST(Exports, DropletRenameRenamesTheItemsAtOnce)
{
    TemporaryConfigHome home;
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    tree.AddFile(QStringLiteral("run.dpt"), "product=A Nomora\nSZ.lastSelection=Convert to uppercase\n"
                                             "DWORD.Uppercase_renameKind=0\nDWORD.confirm=0\nDWORD.quit=1\n");
    Library library;
    ASSERT_NE(library.handle, nullptr) << dlerror();
    auto handleDropletRename = reinterpret_cast<DropletRenameFn>(library.Symbol("HandleDropletRename"));
    ASSERT_NE(handleDropletRename, nullptr);

    const std::u16string item = tree.Path(QStringLiteral("a.txt")).toStdU16String();
    const std::u16string droplet = tree.Path(QStringLiteral("run.dpt")).toStdU16String();
    const char16_t* items[] = {item.c_str()};
    WindowCloser closer; // only in case the window stays open: then the test fails below
    handleDropletRename(droplet.c_str(), items, 1);
    EXPECT_EQ(tree.Names(), (QStringList{"A.TXT", "run.dpt"}));
}
