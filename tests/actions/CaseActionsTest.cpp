// The eight case and word actions, run end to end: a settings node holds the parameters, the
// panel loads them, builds its algorithm object, and the files on disk are renamed.

#include "actions/framework/ActionTable.h"
#include "settings/Registry.h"
#include "support/ActionRunner.h"
#include "support/SettingsNodes.h"
#include "support/TempTree.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct IntValue {
    const char* name; // without the action's prefix
    int value;
};

struct Case {
    const char* action;
    int kind;
    const char* before;
    const char* after;
    std::vector<IntValue> ints = {};
    const char* separator = nullptr; // "Expand camel case" only
};

const Case cases[] = {
    // "Change:" = "File name only" leaves the extension alone.
    {"Convert to uppercase", 1, "MY File.TXT", "MY FILE.TXT"},
    {"Convert to lowercase", 1, "MY File.TXT", "my file.TXT"},
    {"Convert to sentence case", 1, "MY File.TXT", "My file.TXT"},
    // The other "Change:" kinds.
    {"Convert to uppercase", 0, "my file.txt", "MY FILE.TXT"},
    {"Convert to uppercase", 2, "my file.txt", "my file.TXT"},
    {"Convert to lowercase", 3, "A FILE.TXT", "A FILE.txt"},
    {"Convert to sentence case", 3, "photo.JPG", "photo.Jpg"},
    {"Convert to sentence case", 0, "HELLO.TXT", "Hello.txt"},
    {"Convert to lowercase", 1, "ÄÖÜ.txt", "äöü.txt"},
    // One character maps to one: "ß" has no single upper-case letter and stays.
    {"Convert to uppercase", 1, "straße", "STRAßE"},

    {"Convert to title case", 1, "the QUICK brown fox", "The QUICK Brown Fox"},
    {"Convert to title case", 1, "the QUICK brown fox", "The Quick Brown Fox", {{"Force letters to lower case", 1}}},
    {"Convert to title case", 1, "o'neil's 1st-place", "O'neil's 1St-place"},
    {"Convert to title case", 1, "o'neil's 1st-place", "O'Neil'S 1St-Place",
     {{"OnlySpacestype", 0}, {"AllNonLetterstype", 1}}},
    {"Convert to title case", 1, "o'neil's 1st-place", "O'Neil'S 1st-Place",
     {{"OnlySpacestype", 0}, {"AllPunctuationstype", 1}}},
    // Both flags set: all non-letters win.
    {"Convert to title case", 1, "o'neil's 1st-place", "O'Neil'S 1St-Place",
     {{"AllNonLetterstype", 1}, {"AllPunctuationstype", 1}}},
    {"Convert to title case", 0, "a tale.of two", "A Tale.of Two"},

    {"Make Proper Case", 1, "HELLO wORLD", "Hello World"},
    {"Make Proper Case", 1, "o'neil-smith", "O'Neil-Smith", {{"type", 1}}},
    {"Make Proper Case", 1, "o'neil-smith", "O'neil-Smith", {{"type", 2}}},
    {"Make Proper Case", 1, "o'neil-smith", "O'neil-smith", {{"type", 0}}},
    // A type the list does not offer only lowers the letters.
    {"Make Proper Case", 1, "O'NEIL SMITH", "o'neil smith", {{"type", 7}}},

    {"Expand camel case", 1, "myCamelCaseName", "my Camel Case Name", {}, " "},
    {"Expand camel case", 1, "HTMLParser", "HTMLParser", {}, " "},
    {"Expand camel case", 1, "myHTMLFile", "my HTMLFile", {}, " "},
    {"Expand camel case", 1, "file2Name", "file2Name", {}, " "},
    {"Expand camel case", 1, "myCamelCase.txt", "my_Camel_Case.txt", {}, "_"},
    {"Expand camel case", 1, "myCamelCase", "myCamelCase", {}, ""},

    {"Reverse", 1, "abc.txt", "cba.txt"},
    {"Reverse", 3, "photo.jpg", "photo.gpj"},
    {"Reverse", 0, "ab.cd", "dc.ba"},
    // A surrogate pair reversed unit by unit would make a name that cannot be encoded.
    {"Reverse", 1, "a\xF0\x9F\x98\x80" "b", "b\xF0\x9F\x98\x80" "a"},

    {"Swap words", 1, "John Smith.txt", "Smith John.txt"},
    {"Swap words", 1, "a b c", "c b a"},
    {"Swap words", 1, "a  b", "b  a"},
    {"Swap words", 1, " a ", "a"},
    {"Swap words", 3, "x.one two", "x.two one"},
};

class CaseActions : public ::testing::Test {
protected:
    SettingsNodes nodes;
};

TEST_F(CaseActions, RenameFilesOnDisk)
{
    ActionRunner runner;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + ": " + c.before);
        const QString action = QString::fromUtf8(c.action);
        const ActionTable::Row* row = ActionTable::FindByName(action);
        ASSERT_NE(row, nullptr);
        const QString prefix = QString::fromLatin1(row->keyPrefix);

        auto node = nodes.NewNode();
        node->WriteInt(prefix + QStringLiteral("renameKind"), c.kind);
        for (const IntValue& v : c.ints)
            node->WriteInt(prefix + QString::fromUtf8(v.name), v.value);
        if (c.separator)
            node->WriteString(QStringLiteral("ExpandCamelCase_Separator"), QString::fromUtf8(c.separator));

        TempTree tree;
        tree.AddFile(QString::fromUtf8(c.before), "content");
        EXPECT_EQ(runner.Run(action, *node, tree.Root()), QStringList{QString::fromUtf8(c.after)});
        EXPECT_TRUE(runner.built);
        EXPECT_EQ(tree.Read(QString::fromUtf8(c.after)), QByteArray("content"));
    }
}

TEST_F(CaseActions, CaseMappingIgnoresTheLocale)
{
    // Turkish would map i to a dotted capital I: names must not depend on the user's locale.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    ActionRunner runner;
    auto node = nodes.NewNode();
    TempTree tree;
    tree.AddFile(QStringLiteral("istanbul.txt"));
    tree.AddFile(QStringLiteral("IRMAK.txt"));
    QStringList upper = runner.Run(QStringLiteral("Convert to uppercase"), *node, tree.Root());
    QStringList lower = runner.Run(QStringLiteral("Convert to lowercase"), *node, tree.Root());
    QLocale::setDefault(previous);
    EXPECT_EQ(upper, (QStringList{QStringLiteral("IRMAK.txt"), QStringLiteral("ISTANBUL.txt")}));
    EXPECT_EQ(lower, (QStringList{QStringLiteral("irmak.txt"), QStringLiteral("istanbul.txt")}));
}

TEST_F(CaseActions, ChangeOnlyInLetterCaseRenamesEveryItemOfTheFolder)
{
    ActionRunner runner;
    auto node = nodes.NewNode();
    TempTree tree;
    tree.AddFile(QStringLiteral("alpha.txt"));
    tree.AddFile(QStringLiteral("Beta Gamma.txt"));
    tree.AddFolder(QStringLiteral("delta dir"));
    EXPECT_EQ(runner.Run(QStringLiteral("Swap words"), *node, tree.Root()),
              (QStringList{QStringLiteral("Gamma Beta.txt"), QStringLiteral("alpha.txt"), QStringLiteral("dir delta")}));
}

} // namespace
