#pragma once

#include "support/ScriptedInteraction.h"
#include "support/TempTree.h"
#include "support/TemporaryConfigHome.h"
#include "support/TreePaths.h"
#include "ui/window/MainDlg.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

// Windows on entries of a temporary tree, with settings and state of their own; every question of
// a run is answered "Rename".
class WindowOnTree : public ::testing::Test {
protected:
    TemporaryConfigHome home;
    TemporaryStateHome state;
    TempTree tree;
    ScriptedInteraction answers{RenameAnswer{ChoiceRename, QString()}};

    // The entries are given relative to the tree's root.
    std::unique_ptr<CMainDlg> Open(const QStringList& relative)
    {
        auto window = std::make_unique<CMainDlg>(Paths(tree, relative), nullptr);
        window->SetInteraction(&answers);
        window->show();
        QCoreApplication::processEvents();
        return window;
    }
};
