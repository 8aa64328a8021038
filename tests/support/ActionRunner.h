#pragma once

#include "panels/framework/Catalogue.h"
#include "support/ScriptedInteraction.h"

#include <QString>
#include <QStringList>

class Registry;

// Runs an action end to end the way a droplet or a multi-step step runs it: the panel is loaded
// from a settings node, builds its algorithm object and renames every entry of a folder on disk.
// Tests set the node's values first and look at the names on disk afterwards.
class ActionRunner {
public:
    ActionRunner() = default;

    // Load the panel named displayName on node, CreateExecute with the options below, Execute on
    // every entry of folder (sorted by name) answering from `interaction`. Returns the entry
    // names of folder afterwards, sorted by code unit. An unknown name fails the current test.
    QStringList Run(const QString& displayName, Registry& node, const QString& folder);

    // Entry names of a folder (hidden ones included), sorted by code unit.
    static QStringList NamesIn(const QString& folder);

    Catalogue catalogue;
    ScriptedInteraction interaction;
    int processFiles = 1;
    int processFolders = 1;
    int processSubfolders = 0;
    int confirm = 0;
    // Whether the last Run got an algorithm object from the panel.
    bool built = false;
};
