/*
 * Builds each of the window's dialogs on demand from fixed sample values about one item path, as
 * named factories that tests walk through All. The constructor fills the confirm request and two
 * sample runs, then stores factories that either copy the path or read those members through this,
 * so the object must outlive every call of a factory.
 */
#pragma once

#include "engine/RenameInteraction.h"
#include "settings/Registry.h"
#include "ui/droplet/DropletDlg.h"
#include "ui/questions/ConfirmDlg.h"
#include "ui/questions/DefaultErrorDlg.h"
#include "ui/questions/DuplicateErrorDlg.h"
#include "ui/questions/IllegalErrorDlg.h"
#include "ui/questions/IncompleteMsgDlg.h"
#include "ui/questions/TooLongErrorDlg.h"
#include "ui/window/OptionsSheet.h"
#include "ui/window/UndoRunsDlg.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Every dialog of the window but the window itself, each made on sample values about one item,
// for the tests that walk them all. Needs a settings home (TemporaryConfigHome) made before it.
class EveryDialog {
public:
    using Make = std::function<std::unique_ptr<QWidget>()>;

    // The request's first three fields take the item path and b.jpg twice; runs(2) makes the two
    // runs the undo chooser is given.
    explicit EveryDialog(const QString& itemPath)
        : request{itemPath, QStringLiteral("b.jpg"), QStringLiteral("b.jpg"), QString(), -1, 0, QString()}, runs(2)
    {
        for (int i = 0; i < 2; ++i) {
            // Runs are numbered 1 and 2 and share one error text.
            runs[i].number = i + 1;
            runs[i].error = QStringLiteral("cannot be read");
        }
        const QString path = itemPath;
        dialogs = {
            {"confirm", [this] { return std::make_unique<CConfirmDlg>(request, nullptr); }},
            {"duplicate", [path] { return std::make_unique<CDuplicateErrorDlg>(path, QStringLiteral("b"), nullptr); }},
            {"illegal", [path] { return std::make_unique<CIllegalErrorDlg>(path, QStringLiteral("b"), nullptr); }},
            {"too long", [path] { return std::make_unique<CTooLongErrorDlg>(path, QStringLiteral("b"), nullptr); }},
            {"incomplete", [] { return std::make_unique<CIncompleteMsgDlg>(nullptr); }},
            {"default error", [path] {
                 return std::make_unique<CDefaultErrorDlg>(QStringLiteral("Error"), path, 2, QStringLiteral("No such file"),
                                                           QString(), nullptr);
             }},
            {"droplet", [] { return std::make_unique<CDropletDlg>(nullptr); }},
            {"options", [this] { return std::make_unique<COptionsSheet>(root, nullptr); }},
            {"undo", [this] { return std::make_unique<CUndoRunsDlg>(runs, nullptr); }},
        };
    }
    // Copying is barred because the confirm, options and undo factories capture this and would
    // keep reading the original's members.
    EveryDialog(const EveryDialog&) = delete;
    EveryDialog& operator=(const EveryDialog&) = delete;

    // Each factory call builds a new dialog with no parent, owned by the returned pointer.
    const std::vector<std::pair<const char*, Make>>& All() const { return dialogs; }

private:
    Registry root{QStringLiteral("A Nomora")};
    ConfirmRequest request;
    std::vector<KeptRun> runs;
    std::vector<std::pair<const char*, Make>> dialogs;
};
