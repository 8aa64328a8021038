/*
 * Loads a catalogue panel from a settings node, lets it build its algorithm object with the
 * runner's options, and executes that object on full paths of every folder entry; the folder
 * listing afterwards is the result, and built records whether an object came back.
 */
#include "support/ActionRunner.h"

#include "panels/framework/RenameDlg.h"
#include "engine/Execute.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>

QStringList ActionRunner::NamesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                               QDir::NoSort);
    // NoSort followed by std::sort on QString gives an order by UTF-16 code unit, independent of
    // the file system.
    std::sort(names.begin(), names.end());
    return names;
}

QStringList ActionRunner::Run(const QString& displayName, Registry& node, const QString& folder)
{
    // Reset first, so an unknown panel or a null object leaves built false for this run.
    built = false;
    CRenameDlg* panel = catalogue.FindActionByName(displayName);
    if (!panel) {
        ADD_FAILURE() << "no panel is built for " << displayName.toStdString();
        return NamesIn(folder);
    }
    QStringList paths;
    for (const QString& name : NamesIn(folder))
        paths << QDir(folder).filePath(name);

    panel->Load(node);
    std::unique_ptr<CExecute> action = panel->CreateExecute(processFiles, processFolders, processSubfolders, confirm);
    built = action != nullptr;
    if (action) {
        action->SetInteraction(&interaction);
        action->Execute(paths);
    }
    return NamesIn(folder);
}
