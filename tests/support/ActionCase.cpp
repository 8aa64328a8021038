/*
 * Checks one action table row end to end: SettingsNodes builds the settings node, TempTree holds
 * the single file, and ActionRunner renames it with that node.
 */
#include "support/ActionCase.h"

#include "support/ActionRunner.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>
#include <string>

void ExpectRenamesOneFile(const ActionCase& row, SettingsNodes& nodes, ActionRunner& runner)
{
    SCOPED_TRACE(std::string(row.action) + ": " + row.before + " -> " + row.after);
    const QString action = QString::fromUtf8(row.action);
    auto node = nodes.NodeFor(action, row.kind, row.values);
    TempTree tree;
    tree.AddFile(QString::fromUtf8(row.before), "content");
    // Run returns the folder listing after the run, so a row whose after equals before expects the
    // unchanged single name back.
    EXPECT_EQ(runner.Run(action, *node, tree.Root()), QStringList{QString::fromUtf8(row.after)});
    EXPECT_EQ(runner.built, row.built);
    EXPECT_EQ(tree.Read(QString::fromUtf8(row.after)), QByteArray("content"));
}
