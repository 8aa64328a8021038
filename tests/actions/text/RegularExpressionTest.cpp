// "Replace using regular expressions": POSIX extended patterns, Boost's format syntax, every match
// replaced; groups of the first match in the preview's detail columns; patterns that do not
// compile or that the library gives up leave names unchanged without a word.

#include "panels/framework/RenameDlg.h"
#include "engine/Execute.h"
#include "support/ActionRunner.h"
#include "support/SettingsNodes.h"
#include "support/TempTree.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QString Action = QStringLiteral("Replace using regular expressions");

struct Case {
    const char* pattern;
    const char* substitution;
    int ignoreCase;
    int kind;
    const char* before;
    const char* after;
};

// A name the pattern (a+)+b makes the matcher try in exponentially many ways.
const char* const Catastrophic = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaac";

const Case cases[] = {
    {"([a-z]+)_([0-9]+)", "$2-$1", 0, 1, "img_0001.jpg", "0001-img.jpg"},
    {"a", "o", 0, 1, "banana", "bonono"},
    {"IMG", "Photo", 0, 1, "img_1", "img_1"},
    {"IMG", "Photo", 1, 1, "img_1", "Photo_1"},
    {"([a-z]+)-([a-z]+)", "\\2-\\1", 0, 1, "abc-def.txt", "def-abc.txt"},
    {"[0-9]+", "<$&>", 0, 1, "a1b22", "a<1>b<22>"},
    {"\\.txt$", ".md", 0, 0, "notes.txt", "notes.md"},
    {"^(.)", "X", 0, 3, "a.jpg", "a.Xpg"},
    // No match: unchanged.
    {"zzz", "y", 0, 1, "abc", "abc"},
    // Patterns that do not compile: unchanged, silently.
    {"(", "x", 0, 1, "a(b", "a(b"},
    {"[a-", "x", 0, 1, "abc", "abc"},
    // An empty pattern goes to the library as it is: it matches between every two characters,
    // so the panel's default (both fields empty) changes nothing.
    {"", "", 0, 1, "abc", "abc"},
    {"", "x", 0, 1, "abc", "xaxbxcx"},
    // POSIX rule: of the matches starting leftmost, the longest.
    {"a|ab", "X", 0, 1, "abc", "Xc"},
    // Classes and case folding know letters beyond ASCII, whatever the user's locale.
    {"[[:alpha:]]+", "w", 0, 1, "\xC3\xA9" "1", "w1"},
    {"\xC3\xA9", "e", 1, 1, "CAF\xC3\x89", "CAFe"},
    // No Perl extensions: (?i) does not compile in POSIX syntax.
    {"(?i)abc", "x", 0, 1, "ABC", "ABC"},
    // In a bracket expression a backslash is an ordinary character.
    {"[d\\]", "_", 0, 1, "a\\bd", "a_b_"},
    // A whole code point matches ".", never half of a surrogate pair.
    {"^.", "X", 0, 1, "\xF0\x9F\x98\x80" "a", "Xa"},
    // The matcher gives up: counts as no match for that name.
    {"(a+)+b", "X", 0, 1, Catastrophic, Catastrophic},
    {"(a+)+b", "X", 0, 1, "aab", "X"},
    // A substitution that writes a NUL proposed a name no file can have: the name stays.
    {"b", "\\x00", 0, 1, "abc", "abc"},
    {"b", "\\x{0}", 0, 1, "abc", "abc"},
};

TEST(RegularExpression, RenamesFilesOnDisk)
{
    SettingsNodes nodes;
    ActionRunner runner;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " on " + c.before);
        auto node = nodes.NodeFor(Action, c.kind,
                                  {{"pattern", c.pattern}, {"substitution", c.substitution}, {"ignoreCase", c.ignoreCase}});
        TempTree tree;
        tree.AddFile(QString::fromUtf8(c.before), "content");
        EXPECT_EQ(runner.Run(Action, *node, tree.Root()), QStringList{QString::fromUtf8(c.after)});
        EXPECT_TRUE(runner.built);
        EXPECT_TRUE(runner.interaction.Questions().empty());
    }
}

TEST(RegularExpression, PatternTheMatcherGivesUpSparesTheOtherNames)
{
    SettingsNodes nodes;
    ActionRunner runner;
    auto node = nodes.NodeFor(Action, 1, {{"pattern", "(a+)+b"}, {"substitution", "X"}});
    TempTree tree;
    const QString catastrophic = QString::fromLatin1(Catastrophic);
    tree.AddFile(catastrophic);
    tree.AddFile(QStringLiteral("aab.txt"));
    tree.AddFile(QStringLiteral("zab.txt"));
    EXPECT_EQ(runner.Run(Action, *node, tree.Root()), (QStringList{"X.txt", catastrophic, "zX.txt"}));
}

// The preview of the given names: each name's proposed new name and detail values.
class PreviewOfRegex {
public:
    PreviewOfRegex(const char* pattern, const char* substitution, const QStringList& names, bool copyDetails = true)
    {
        for (const QString& name : names)
            tree.AddFile(name);
        auto node = nodes.NodeFor(Action, 1, {{"pattern", pattern}, {"substitution", substitution}});
        CRenameDlg* panel = runner.catalogue.FindActionByName(Action);
        panel->Load(*node);
        std::unique_ptr<CExecute> action = panel->CreateExecute(1, 1, 0, 0);
        QStringList paths;
        for (const QString& name : names)
            paths << QDir(tree.Root()).filePath(name);
        action->Preview(paths, list, copyDetails);
    }

    const CFileDescriptor& Item(const QString& name) const
    {
        for (const auto& item : list)
            if (item->name == name)
                return *item;
        ADD_FAILURE() << "no item " << name.toStdString();
        return *list.front();
    }

    // The detail values as shown: "-" for a value never set.
    static QStringList Details(const CFileDescriptor& item)
    {
        QStringList values;
        for (int i = 0; i < 10; ++i) {
            const QString* value = item.DetailValue(i);
            values << (value ? *value : QStringLiteral("-"));
        }
        return values;
    }

    SettingsNodes nodes;
    ActionRunner runner;
    TempTree tree;
    DescriptorList list;
};

TEST(RegularExpression, PreviewShowsTheGroupsOfTheFirstMatch)
{
    PreviewOfRegex preview("([a-z]+)_([0-9]+)", "$2-$1", {"img_0001.jpg", "x_1 y_2.txt", "plain.txt"});
    const CFileDescriptor& img = preview.Item(QStringLiteral("img_0001.jpg"));
    EXPECT_EQ(img.newName, QStringLiteral("0001-img.jpg"));
    ASSERT_EQ(img.DetailCount(), 9);
    QStringList titles;
    for (int i = 0; i < img.DetailCount(); ++i)
        titles << img.DetailTitles()[i];
    EXPECT_EQ(titles, (QStringList{"\\1", "\\2", "\\3", "\\4", "\\5", "\\6", "\\7", "\\8", "\\9"}));
    EXPECT_EQ(PreviewOfRegex::Details(img), (QStringList{"img", "0001", "", "", "", "", "", "", "", "-"}));

    // Every match is replaced; the columns show the first.
    const CFileDescriptor& two = preview.Item(QStringLiteral("x_1 y_2.txt"));
    EXPECT_EQ(two.newName, QStringLiteral("1-x 2-y.txt"));
    EXPECT_EQ(PreviewOfRegex::Details(two).mid(0, 2), (QStringList{"x", "1"}));

    // No match: the name stays and no column has a value.
    const CFileDescriptor& plain = preview.Item(QStringLiteral("plain.txt"));
    EXPECT_EQ(plain.newName, QStringLiteral("plain.txt"));
    EXPECT_EQ(PreviewOfRegex::Details(plain), QStringList(10, QStringLiteral("-")));
}

TEST(RegularExpression, PreviewShowsOnlyTheFirstNineGroups)
{
    PreviewOfRegex preview("(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)", "$12$1", {"abcdefghijkl"});
    const CFileDescriptor& item = preview.Item(QStringLiteral("abcdefghijkl"));
    EXPECT_EQ(item.newName, QStringLiteral("la"));
    EXPECT_EQ(PreviewOfRegex::Details(item), (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "-"}));
}

TEST(RegularExpression, GroupThatTookNoPartShowsEmpty)
{
    PreviewOfRegex preview("(x)?(a)", "[$1$2]", {"ba"});
    const CFileDescriptor& item = preview.Item(QStringLiteral("ba"));
    EXPECT_EQ(item.newName, QStringLiteral("b[a]"));
    EXPECT_EQ(PreviewOfRegex::Details(item).mid(0, 3), (QStringList{"", "a", ""}));
}

TEST(RegularExpression, FailedPatternsShowNoDetails)
{
    for (const char* pattern : {"(", "(a+)+b"}) {
        SCOPED_TRACE(pattern);
        const QString catastrophic = QString::fromLatin1(Catastrophic);
        PreviewOfRegex preview(pattern, "X", {catastrophic});
        const CFileDescriptor& item = preview.Item(catastrophic);
        EXPECT_EQ(item.newName, catastrophic);
        EXPECT_EQ(PreviewOfRegex::Details(item), QStringList(10, QStringLiteral("-")));
    }
}

TEST(RegularExpression, PreviewWithoutDetailColumnsLeavesThemEmpty)
{
    PreviewOfRegex preview("([a-z]+)_([0-9]+)", "$2-$1", {"img_0001.jpg"}, false);
    const CFileDescriptor& item = preview.Item(QStringLiteral("img_0001.jpg"));
    EXPECT_EQ(item.newName, QStringLiteral("0001-img.jpg"));
    EXPECT_EQ(PreviewOfRegex::Details(item), QStringList(10, QStringLiteral("-")));
}

} // namespace
