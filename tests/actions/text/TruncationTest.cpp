// "Truncate", "Truncate to DOS 8.3 format" and "Complete rename" end to end, and the 8.3 short
// names generated against the names of a folder.

#include "platform/ShortName.h"
#include "support/ActionCase.h"
#include "support/ActionRunner.h"
#include "support/SettingsNodes.h"
#include "support/TempTree.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const ActionCase cases[] = {
    {"Truncate", 1, "Holiday Photos.jpg", "Holid.jpg", {{"truncate", "5"}}},
    {"Truncate", 1, "Holiday Photos.jpg", "Holiday Photos.jpg", {{"truncate", "20"}}},
    {"Truncate", 1, "Holiday Photos.jpg", "Holiday Photos.jpg", {{"truncate", "14"}}},
    {"Truncate", 1, "Holiday Photos.jpg", ".jpg", {{"truncate", "0"}}},
    {"Truncate", 0, "abcdef.txt", "abc", {{"truncate", "3"}}},
    {"Truncate", 3, "a.jpeg", "a.j", {{"truncate", "1"}}},
    // The default keeps one character.
    {"Truncate", 1, "abc.txt", "a.txt", {}},
    // Text that is not a number (only a settings node or droplet can hold it) cuts nothing.
    {"Truncate", 1, "abc.txt", "abc.txt", {{"truncate", "two"}}},
    {"Truncate", 1, "abc.txt", "abc.txt", {{"truncate", ""}}},
    {"Truncate", 1, "abc.txt", "abc.txt", {{"truncate", "-1"}}},
    {"Truncate", 1, "abc.txt", "abc.txt", {{"truncate", "2x"}}},
    {"Truncate", 1, "abc.txt", "abc.txt", {{"truncate", "99999999999999"}}},
    // A cut inside an emoji kept its first half, a name no file can have: the whole emoji goes.
    {"Truncate", 1, "ab\xF0\x9F\x98\x80" "c.txt", "ab.txt", {{"truncate", "3"}}},
    {"Truncate", 1, "ab\xF0\x9F\x98\x80" "c.txt", "ab\xF0\x9F\x98\x80.txt", {{"truncate", "4"}}},

    {"Complete rename", 1, "a.txt", "backup.txt", {{"new", "backup"}}},
    {"Complete rename", 0, "a.txt", "backup", {{"new", "backup"}}},
    {"Complete rename", 3, "a.txt", "a.bak", {{"new", "bak"}}},

    {"Truncate to DOS 8.3 format", 0, "Long File Name.html", "LONGFI~1.HTM", {}},
    {"Truncate to DOS 8.3 format", 1, "Long File Name.html", "LONGFI~1.html", {}},
    {"Truncate to DOS 8.3 format", 2, "Long File Name.html", "Long File Name.HTM", {}},
    {"Truncate to DOS 8.3 format", 3, "Long File Name.html", "Long File Name.HTM", {}},
    // A name that is already 8.3 is its own short name.
    {"Truncate to DOS 8.3 format", 0, "README.TXT", "README.TXT", {}},
    {"Truncate to DOS 8.3 format", 0, "notes.txt", "notes.txt", {}},
    {"Truncate to DOS 8.3 format", 0, "Very long name", "VERYLO~1", {}},
    // A short name without a dot has no extension to give.
    {"Truncate to DOS 8.3 format", 3, "Photo album. ", "Photo album.", {}},
    // An empty part stays as it is.
    {"Truncate to DOS 8.3 format", 2, "Very long name", "Very long name", {}},
    {"Truncate to DOS 8.3 format", 1, ".hidden file", ".hidden file", {}},
    {"Truncate to DOS 8.3 format", 0, ".hidden file", "HIDDEN~1", {}},
};

TEST(Truncation, RenamesFilesOnDisk)
{
    SettingsNodes nodes;
    ActionRunner runner;
    for (const ActionCase& c : cases)
        ExpectRenamesOneFile(c, nodes, runner);
}

TEST(Truncation, CompleteRenameGivesEveryItemTheSameText)
{
    SettingsNodes nodes;
    ActionRunner runner;
    auto node = nodes.NodeFor(QStringLiteral("Complete rename"), 1, {{"new", "backup"}});
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"), "a");
    tree.AddFile(QStringLiteral("b.doc"), "b");
    tree.AddFile(QStringLiteral("c.txt"), "c");
    // The second .txt meets a taken name: asked, skipped, kept.
    EXPECT_EQ(runner.Run(QStringLiteral("Complete rename"), *node, tree.Root()),
              (QStringList{"backup.doc", "backup.txt", "c.txt"}));
    EXPECT_EQ(tree.Read(QStringLiteral("backup.txt")), QByteArray("a"));
    ASSERT_EQ(runner.interaction.Questions().size(), 1u);
    EXPECT_EQ(runner.interaction.Questions()[0].kind, ScriptedInteraction::Kind::MoveError);
    EXPECT_EQ(runner.interaction.Questions()[0].moveError, MoveErrorKind::Duplicate);
    EXPECT_EQ(runner.interaction.Questions()[0].computedName, QStringLiteral("backup.txt"));
}

TEST(Truncation, CompleteRenameWithAnEmptyEntireNameIsAnIllegalName)
{
    SettingsNodes nodes;
    ActionRunner runner;
    auto node = nodes.NodeFor(QStringLiteral("Complete rename"), 0, {});
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    EXPECT_EQ(runner.Run(QStringLiteral("Complete rename"), *node, tree.Root()), QStringList{"a.txt"});
    ASSERT_EQ(runner.interaction.Questions().size(), 1u);
    EXPECT_EQ(runner.interaction.Questions()[0].moveError, MoveErrorKind::Illegal);
}

TEST(Truncation, ShortNamesTakeTheFirstNumberNoOtherNameHolds)
{
    SettingsNodes nodes;
    ActionRunner runner;
    auto node = nodes.NodeFor(QStringLiteral("Truncate to DOS 8.3 format"), 0, {});
    TempTree tree;
    // LONGFI~1.HTM fits 8.3 and keeps its name; the others number on in code-unit order.
    const QStringList names{"LONGFI~1.HTM", "Long File Name 2.html", "Long File Name.html", "Long File Number.htm",
                            "Long File Other.html"};
    for (const QString& name : names)
        tree.AddFile(name, name.toUtf8());
    const QStringList after = runner.Run(QStringLiteral("Truncate to DOS 8.3 format"), *node, tree.Root());
    ASSERT_EQ(after.size(), 5);
    QHash<QString, QString> renamedTo; // old name (the file's content) -> new name
    for (const QString& name : after)
        renamedTo.insert(QString::fromUtf8(tree.Read(name)), name);
    EXPECT_EQ(renamedTo.value("LONGFI~1.HTM"), QStringLiteral("LONGFI~1.HTM"));
    EXPECT_EQ(renamedTo.value("Long File Name 2.html"), QStringLiteral("LONGFI~2.HTM"));
    EXPECT_EQ(renamedTo.value("Long File Name.html"), QStringLiteral("LONGFI~3.HTM"));
    EXPECT_EQ(renamedTo.value("Long File Number.htm"), QStringLiteral("LONGFI~4.HTM"));
    // After four numbers: two characters, four hexadecimal digits of a checksum, "~1".
    const QString hashed = renamedTo.value("Long File Other.html");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^LO[0-9A-F]{4}~1\\.HTM$")).match(hashed).hasMatch())
        << hashed.toStdString();
    EXPECT_TRUE(runner.interaction.Questions().empty());
}

TEST(Truncation, ShortNameOfAnItemThatIsGoneLeavesItsNameUnchanged)
{
    TempTree tree;
    EXPECT_EQ(Platform::ShortName(tree.Path(QStringLiteral("Missing File.html"))), QString());
    EXPECT_EQ(Platform::ShortName(tree.Path(QStringLiteral("no folder/Long File Name.html"))), QString());
    tree.AddFile(QStringLiteral("Long File Name.html"));
    EXPECT_EQ(Platform::ShortName(tree.Path(QStringLiteral("Long File Name.html"))), QStringLiteral("LONGFI~1.HTM"));
}

TEST(ShortNames, GeneratedInTheClassicStyle)
{
    const struct {
        QStringList folder;
        const char* name;
        const char* shortName;
    } rows[] = {
        {{"Long File Name.html"}, "Long File Name.html", "LONGFI~1.HTM"},
        {{"README.TXT"}, "README.TXT", "README.TXT"},
        {{"ReadMe.txt"}, "ReadMe.txt", "ReadMe.txt"},
        {{"a.html"}, "a.html", "A~1.HTM"},
        {{"ab cd.txt"}, "ab cd.txt", "ABCD~1.TXT"},
        {{"a.b.c"}, "a.b.c", "AB~1.C"},
        {{".htaccess"}, ".htaccess", "HTACCE~1"},
        {{"abcdefghi"}, "abcdefghi", "ABCDEF~1"},
        {{"my+file;v=1.txt"}, "my+file;v=1.txt", "MY_FIL~1.TXT"},
        {{"café au lait.jpeg"}, "café au lait.jpeg", "CAF_AU~1.JPE"},
        {{"name."}, "name.", "NAME~1"},
        // Short names compare without regard to case: a lower-case 8.3 name holds its number too.
        {{"longfi~1.htm", "Long File Name.html"}, "Long File Name.html", "LONGFI~2.HTM"},
        // Same folder, same names: same short names, whatever order the folder lists them in.
        {{"Long File B.html", "Long File A.html"}, "Long File A.html", "LONGFI~1.HTM"},
        {{"Long File B.html", "Long File A.html"}, "Long File B.html", "LONGFI~2.HTM"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Platform::GenerateShortNames(row.folder).value(QString::fromUtf8(row.name)),
                  QString::fromUtf8(row.shortName));
    }
}

TEST(ShortNames, UniqueInAFolderOfManyLikeNames)
{
    QStringList folder;
    for (int i = 0; i < 300; ++i)
        folder << QStringLiteral("Holiday Photo %1.jpeg").arg(i);
    const QHash<QString, QString> shortNames = Platform::GenerateShortNames(folder);
    QSet<QString> seen;
    for (const QString& name : folder) {
        const QString shortName = shortNames.value(name);
        EXPECT_TRUE(Platform::IsShortName(shortName)) << shortName.toStdString();
        EXPECT_FALSE(seen.contains(shortName.toUpper())) << shortName.toStdString();
        seen.insert(shortName.toUpper());
    }
}

} // namespace
