// nmr-shell: the file manager's side of libNmrExt.so. Loads the extension from its own folder
// and drives it as a file manager does, for the context-menu command and for a drop on a droplet;
// makes launchers that take drops for a droplet.
#include "DropletLauncher.h"
#include "ScriptSelection.h"
#include "ShellUsageText.h"
#include "com/NameCodec.h"
#include "handoff/HandOff.h"
#include "platform/FileNames.h"
#include "platform/ProgramFolder.h"
#include "platform/Translate.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QString>
#include <cstdio>
#include <cstring>
#include <memory>
#include <spawn.h>
#include <string>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int Failed = 1;
constexpr int BadUsage = 2;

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

// No files: the droplet opens for editing, as a double click on it does.
int EditDroplet(const std::u16string& droplet)
{
    const std::string host = Platform::ProgramFolder() + "Nmr";
    const std::string path = EncodeFileName(droplet);
    char* argv[] = {const_cast<char*>(host.c_str()), const_cast<char*>("-droplet"), const_cast<char*>(path.c_str()), nullptr};
    pid_t child = 0;
    const int error = posix_spawn(&child, host.c_str(), nullptr, nullptr, argv, environ);
    return error == 0 ? 0 : Fail("cannot start " + host + ": " + std::strerror(error));
}

// A file manager has a screen: the messages then come as message boxes. Qt sees only the
// program name, so that no selected file named like a Qt option (-style) is taken.
std::unique_ptr<QApplication> ApplicationIfScreen(char** argv)
{
    static int qtArgc = 1; // Qt keeps a reference to it
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return nullptr;
    return std::make_unique<QApplication>(qtArgc, argv);
}

// A message the user must see: a message box where there is a screen, else standard error.
int Tell(const std::string& message, int status = Failed)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox box(QMessageBox::Critical, Tr("Error"), QString::fromUtf8(message.c_str()), QMessageBox::Ok);
        box.exec();
    }
    return Fail(message, status);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "launcher") {
        if (argc != 3)
            return Fail(std::string("launcher takes one droplet\n\n") + kShellUsage, BadUsage);
        QString launcher, error;
        if (!WriteDropletLauncher(Platform::DecodeName(argv[2]), Platform::DecodeName((Platform::ProgramFolder() + "nmr-shell").c_str()), launcher, error))
            return Fail(error.toStdString());
        std::printf("%s\n", Platform::EncodeName(launcher).constData());
        return 0;
    }
    if (command == "message" && argc == 3) {
        const auto application = ApplicationIfScreen(argv);
        return Tell(argv[2]);
    }
    const bool script = command == "script";
    if ((command != "menu" && command != "drop" && !script) || argc < 3 || (script && argc < 4))
        return Fail(kShellUsage, BadUsage);

    const auto application = ApplicationIfScreen(argv);

    const int first = command == "menu" ? 2 : 3;
    const bool anyPaths = argc > first;
    std::vector<std::u16string> paths;
    if (script) {
        const std::string variable = argv[2];
        const std::string suffix = "_SCRIPT_SELECTED_FILE_PATHS";
        if (variable.size() <= suffix.size() || variable.compare(variable.size() - suffix.size(), suffix.size(), suffix) != 0)
            return Fail("script takes the name of a ..._SCRIPT_SELECTED_FILE_PATHS variable\n\n" + std::string(kShellUsage), BadUsage);
        const auto selection = ScriptSelection(std::getenv(variable.c_str()), static_cast<std::size_t>(argc - first));
        if (!selection)
            return Tell(kScriptSelectionRefused);
        paths = ExtensionPaths(*selection);
    } else {
        for (int i = first; i < argc; ++i)
            paths.push_back(FullPath(argv[i]));
    }

    // A launcher whose droplet was moved away: said so, and no window opens on other settings.
    const std::u16string droplet = command == "drop" ? FullPath(argv[2]) : std::u16string();
    if (command == "drop" && DropletGone(EncodeFileName(droplet)))
        return Tell(DropletGoneMessage(EncodeFileName(droplet)));

    LoadedNmrExt extension;
    std::string error;
    if (!extension.Load(Platform::ProgramFolder() + "libNmrExt.so", error))
        return Tell(error, BadUsage);
    const HandOffResult result = command == "drop" ? HandOffDrop(extension, droplet, std::move(paths), error)
                                                   : HandOffSelection(extension, std::move(paths), error);
    if (!extension.AllReleased())
        return Fail("libNmrExt.so still has live objects after every release");
    if (result == HandOffResult::NothingTaken)
        return anyPaths ? Fail("nothing to drop") : EditDroplet(droplet);
    if (result == HandOffResult::Failed)
        return error.empty() ? Failed : Fail(error); // an empty reason: the extension said why
    return 0;
}
