// The eight case and word actions, run end to end: a settings node holds the parameters, the
// panel loads them, builds its algorithm object, and the files on disk are renamed.

#include "settings/Registry.h"
#include "support/ActionCase.h"
#include "support/ActionRunner.h"
#include "support/SettingsNodes.h"
#include "support/TempTree.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

const ActionCase cases[] = {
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

    {"Expand camel case", 1, "myCamelCaseName", "my Camel Case Name", {{"Separator", " "}}},
    {"Expand camel case", 1, "HTMLParser", "HTMLParser", {{"Separator", " "}}},
    {"Expand camel case", 1, "myHTMLFile", "my HTMLFile", {{"Separator", " "}}},
    {"Expand camel case", 1, "file2Name", "file2Name", {{"Separator", " "}}},
    {"Expand camel case", 1, "myCamelCase.txt", "my_Camel_Case.txt", {{"Separator", "_"}}},
    {"Expand camel case", 1, "myCamelCase", "myCamelCase", {{"Separator", ""}}},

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
    for (const ActionCase& c : cases)
        ExpectRenamesOneFile(c, nodes, runner);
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
