// A droplet made by hand runs the way a droplet run or a command-line run uses it: settings loaded
// from the file, the panel named by "lastSelection" loaded and asked for its algorithm, no widget.

#include "panels/framework/RenameDlg.h"
#include "settings/Droplet.h"
#include "settings/ErrorReporter.h"
#include "settings/Registry.h"
#include "support/ActionRunner.h"
#include "support/TempTree.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CollectedErrors : public ErrorReporter {
public:
    void ShowError(const QString& message) override { messages << message; }
    QStringList messages;
};

TEST(DropletRun, HandMadeUppercaseDropletRenamesWithoutAnyWidget)
{
    QTemporaryDir store;
    Registry root(QStringLiteral("A Nomora"), store.filePath(QStringLiteral("settings.sqlite")));
    CollectedErrors errors;
    ASSERT_TRUE(LoadDroplet(root, QStringLiteral(NMR_FIXTURES "/droplets/uppercase.dpt"), errors));
    ASSERT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();

    TempTree tree;
    tree.AddFile(QStringLiteral("holiday.jpg"), "h");
    tree.AddFile(QStringLiteral("Notes.txt"), "n");
    ActionRunner runner;
    const QString action = root.ReadString(QStringLiteral("lastSelection"));

    // The droplet's "Change:" is the entire name, so the extensions change too.
    EXPECT_EQ(runner.Run(action, root, tree.Root()), (QStringList{"HOLIDAY.JPG", "NOTES.TXT"}));
    EXPECT_EQ(tree.Read(QStringLiteral("HOLIDAY.JPG")), QByteArray("h"));
    for (const auto& panel : runner.catalogue.Panels())
        EXPECT_EQ(panel->Widget(), nullptr) << panel->GetActionName().toStdString();
    EXPECT_TRUE(QApplication::allWidgets().isEmpty());
}

TEST(DropletRun, HandEditedFlagsOtherThanOneCountAsOn)
{
    // A droplet edited by hand to 2 numbered both folders as one run in lower case: only 1 was
    // taken as on for "sortFolders" and the upper-case flag, while other flags take any non-zero.
    QTemporaryDir store;
    const QString droplet = store.filePath(QStringLiteral("letters.dpt"));
    QFile file(droplet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("product=A Nomora\n"
               "SZ.lastSelection=Add alphabetical sequence to end\n"
               "SZ.AddAlphaAtEnd_digits=1\n"
               "DWORD.AddAlphaAtEnd_sortFolders=2\n"
               "DWORD.AddAlphaAtEnd_Convert to uppercase=2\n");
    file.close();
    Registry root(QStringLiteral("A Nomora"), store.filePath(QStringLiteral("settings.sqlite")));
    CollectedErrors errors;
    ASSERT_TRUE(LoadDroplet(root, droplet, errors));

    TempTree tree;
    for (const char* name : {"A/a", "A/b", "B/c"})
        tree.AddFile(QString::fromLatin1(name));
    ActionRunner runner;
    runner.processFolders = 0;
    runner.processSubfolders = 1;
    runner.Run(root.ReadString(QStringLiteral("lastSelection")), root, tree.Root());
    EXPECT_EQ(tree.Tree(), (QStringList{"A/", "A/aA", "A/bB", "B/", "B/cA"}));
}

} // namespace
