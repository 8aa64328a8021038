// "Add folder name to beginning" and "... to end" end to end on real folders.

#include "actions/sequence/AddFolderAtBeginningExecute.h"
#include "actions/sequence/AddFolderAtEndExecute.h"
#include "support/ActionRunner.h"
#include "support/SettingsNodes.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

namespace {

TEST(FolderNames, NearestFolderAtBeginningAndEnd)
{
    struct Row {
        const char* action;
        int kind;
        int space;
        const char* after;
    } const rows[] = {
        {"Add folder name to beginning", 1, 0, "Photosimg1.jpg"},
        {"Add folder name to beginning", 1, 1, "Photos img1.jpg"},
        {"Add folder name to end", 1, 0, "img1Photos.jpg"},
        {"Add folder name to end", 1, 1, "img1 Photos.jpg"},
        {"Add folder name to end", 0, 1, "img1.jpg Photos"},
    };
    SettingsNodes nodes;
    ActionRunner runner;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.action << " -> " << row.after);
        // A fresh tree per row, so every row renames the original img1.jpg and not the previous
        // row's result.
        TempTree tree;
        tree.AddFile(QStringLiteral("Holiday/Photos/img1.jpg"), "x");
        auto node = nodes.NodeFor(QString::fromUtf8(row.action), row.kind, {{"trailing", row.space}});
        // The run starts at Holiday/Photos, and the name taken is "Photos", the folder holding the
        // file, not the outer "Holiday".
        EXPECT_EQ(runner.Run(QString::fromUtf8(row.action), *node, tree.Path(QStringLiteral("Holiday/Photos"))),
                  QStringList{QString::fromUtf8(row.after)});
        // The file still holds "x" under its new name, so it was moved and not created anew.
        EXPECT_EQ(tree.Read(QStringLiteral("Holiday/Photos/") + QString::fromUtf8(row.after)), QByteArray("x"));
    }
}

// A folder item is named after the folder that holds it: Photos under Holiday becomes
// HolidayPhotos.
TEST(FolderNames, AFolderItemTakesItsParentsName)
{
    SettingsNodes nodes;
    ActionRunner runner;
    TempTree tree;
    tree.AddFile(QStringLiteral("Holiday/Photos/img1.jpg"));
    auto node = nodes.NodeFor(QStringLiteral("Add folder name to beginning"), 1, {});
    EXPECT_EQ(runner.Run(QStringLiteral("Add folder name to beginning"), *node, tree.Path(QStringLiteral("Holiday"))),
              QStringList{"HolidayPhotos"});
    // The folder's contents are not renamed, because only the listed item is processed.
    EXPECT_EQ(tree.Names(QStringLiteral("Holiday/HolidayPhotos")), QStringList{"img1.jpg"});
}

// An item whose parent is "/" has no folder name to add, so both actions return the name
// unchanged, with or without the space.
TEST(FolderNames, AnItemDirectlyUnderTheRootKeepsItsName)
{
    // Nothing can be created under "/" here, so the transform is asked directly.
    const CFileDescriptor item(QStringLiteral("/readme.txt"), 1);
    for (int space : {0, 1}) {
        EXPECT_EQ(CAddFolderAtBeginningExecute({}, space).Transform(item)->name, QStringLiteral("readme.txt"));
        EXPECT_EQ(CAddFolderAtEndExecute({}, space).Transform(item)->name, QStringLiteral("readme.txt"));
    }
    // One level down it is the folder's name.
    const CFileDescriptor nested(QStringLiteral("/home/readme.txt"), 1);
    // With the space and the folder "home", the end variant puts " home" before the extension.
    EXPECT_EQ(CAddFolderAtEndExecute({}, 1).Transform(nested)->name, QStringLiteral("readme home.txt"));
}

} // namespace
