// "Replace text at beginning", "Replace text at end", "Replace text" and "Replace specific
// characters", run end to end: settings in a node, the panel builds the algorithm object, the
// file on disk is renamed.

#include "support/ActionCase.h"
#include "support/ActionRunner.h"
#include "support/SettingsNodes.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

namespace {

// Rows read: action, kind, old name, expected name, settings. For "Replace text", type 0 replaces
// every match, 1 to 5 pick the first to fifth from the left, and 6 picks the last. From 7 on, the
// count runs from the right: 7 is the second to last. On "banana", "an" occurs at 1 and 3: type 1
// gives "bXana", 2 and 6 give "banXa", 7 gives "bXana", and 3 or 8 find nothing. On "aaaaa", type
// 10 counts five back from the right and reaches the first "a".
const ActionCase cases[] = {
    {"Replace text at end", 0, "index.html", "index.htm", {{"find", ".html"}, {"replace", ".htm"}}},
    {"Replace text at end", 0, "index.HTML", "index.HTML", {{"find", ".html"}, {"replace", ".htm"}}},
    {"Replace text at end", 0, "index.HTML", "index.htm", {{"find", ".html"}, {"replace", ".htm"}, {"ignoreCase", 1}}},
    {"Replace text at end", 3, "photo.jpeg", "photo.jpg", {{"find", "jpeg"}, {"replace", "jpg"}}},
    // Only a match at the very end counts.
    {"Replace text at end", 1, "ab_ab_x.txt", "ab_ab_x.txt", {{"find", "ab"}, {"replace", "Z"}}},
    {"Replace text at end", 1, "a.txt", "a_x.txt", {{"find", ""}, {"replace", "_x"}}},
    {"Replace text at end", 1, "ab.txt", "ab.txt", {{"find", "xab"}, {"replace", "Z"}}},

    {"Replace text at beginning", 1, "IMG_0001.jpg", "Photo_0001.jpg", {{"find", "img"}, {"replace", "Photo"}, {"ignoreCase", 1}}},
    {"Replace text at beginning", 1, "IMG_0001.jpg", "IMG_0001.jpg", {{"find", "img"}, {"replace", "Photo"}}},
    {"Replace text at beginning", 1, "IM.jpg", "IM.jpg", {{"find", "IMG"}, {"replace", "Photo"}}},
    {"Replace text at beginning", 1, "a.txt", "x_a.txt", {{"find", ""}, {"replace", "x_"}}},
    {"Replace text at beginning", 1, "IMG_IMG.jpg", "_IMG.jpg", {{"find", "IMG"}, {"replace", ""}}},
    {"Replace text at beginning", 2, "a.txt", "a-txt", {{"find", "."}, {"replace", "-"}}},

    {"Replace text", 1, "banana", "baanaanaa", {{"find", "a"}, {"replace", "aa"}}},
    {"Replace text", 1, "banana", "bXXa", {{"find", "an"}, {"replace", "X"}, {"type", 0}}},
    {"Replace text", 1, "banana", "bXana", {{"find", "an"}, {"replace", "X"}, {"type", 1}}},
    {"Replace text", 1, "banana", "banXa", {{"find", "an"}, {"replace", "X"}, {"type", 2}}},
    {"Replace text", 1, "banana", "banana", {{"find", "an"}, {"replace", "X"}, {"type", 3}}},
    {"Replace text", 1, "banana", "banXa", {{"find", "an"}, {"replace", "X"}, {"type", 6}}},
    {"Replace text", 1, "banana", "bXana", {{"find", "an"}, {"replace", "X"}, {"type", 7}}},
    {"Replace text", 1, "banana", "banana", {{"find", "an"}, {"replace", "X"}, {"type", 8}}},
    {"Replace text", 1, "aaaaa", "Xaaaa", {{"find", "a"}, {"replace", "X"}, {"type", 10}}},
    {"Replace text", 1, "aaaaa", "aaaaX", {{"find", "a"}, {"replace", "X"}, {"type", 5}}},
    // "last" is the last match of the left scan, "2nd to last" counts from the right end.
    {"Replace text", 1, "aaa", "Xa", {{"find", "aa"}, {"replace", "X"}, {"type", 6}}},
    {"Replace text", 1, "aaa", "aaa", {{"find", "aa"}, {"replace", "X"}, {"type", 7}}},
    {"Replace text", 1, "banana", "banana", {{"find", "an"}, {"replace", "X"}, {"type", 11}}},
    {"Replace text", 1, "banana", "banana", {{"find", "an"}, {"replace", "X"}, {"type", -1}}},
    {"Replace text", 1, "banana", "banana", {{"find", ""}, {"replace", "X"}}},
    {"Replace text", 1, "ab", "ab", {{"find", "abc"}, {"replace", "X"}}},
    {"Replace text", 1, "bAnAna", "b__a", {{"find", "an"}, {"replace", "_"}, {"ignoreCase", 1}}},
    {"Replace text", 1, "bAnana", "bAnXa", {{"find", "an"}, {"replace", "X"}, {"ignoreCase", 0}, {"type", 6}}},
    // The replacement goes in as typed, in either case.
    {"Replace text", 1, "x-Y.txt", "x_and_Y.txt", {{"find", "-"}, {"replace", "_and_"}, {"ignoreCase", 1}}},
    // Only ASCII letters fold: é and É stay apart.
    {"Replace text", 1, "éÉ", "éE", {{"find", "É"}, {"replace", "E"}, {"ignoreCase", 1}}},
    {"Replace text", 0, "a.b.c", "a_b_c", {{"find", "."}, {"replace", "_"}}},

    {"Replace specific characters", 1, "my_file-name.ver.txt", "my filename ver.txt",
     {{"find", "_."}, {"replace", " "}, {"find2", "-"}, {"replace2", ""}}},
    // The first row that holds a character decides.
    {"Replace specific characters", 1, "banana", "b1n1n1", {{"find", "a"}, {"replace", "1"}, {"find2", "a"}, {"replace2", "2"}}},
    {"Replace specific characters", 1, "banana", "b2n2n2", {{"find", ""}, {"replace", "1"}, {"find2", "a"}, {"replace2", "2"}}},
    {"Replace specific characters", 1, "Aardvark", "@ardvark", {{"find", "A"}, {"replace", "@"}}},
    {"Replace specific characters", 1, "Aardvark", "@@rdv@rk", {{"find", "A"}, {"replace", "@"}, {"ignoreCase", 1}}},
    {"Replace specific characters", 1, "Aardvark", "#@rv@rk", {{"find", "A"}, {"replace", "#"}, {"find2", "a"}, {"replace2", "@"}, {"find3", "d"}, {"replace4", ""}, {"ignoreCase2", 0}}},
    {"Replace specific characters", 1, "abc", "abyz", {{"find3", "c"}, {"replace4", "yz"}}},
    {"Replace specific characters", 1, "abc", "ab!", {{"find3", "C"}, {"replace4", "!"}, {"ignoreCase3", 1}}},
    {"Replace specific characters", 1, "éÉ", "éE", {{"find", "É"}, {"replace", "E"}, {"ignoreCase", 1}}},
    {"Replace specific characters", 3, "a_b.t_t", "a_b.t-t", {{"find", "_"}, {"replace", "-"}}},
    // An emoji was replaced half by half (xZZ.txt), and one that shares a half with it became a
    // broken name: characters are compared whole.
    {"Replace specific characters", 1, "x\xF0\x9F\x98\x80.txt", "xZ.txt", {{"find", "\xF0\x9F\x98\x80"}, {"replace", "Z"}}},
    {"Replace specific characters", 1, "\xF0\x9F\x98\x81\xF0\x9F\x98\x80y.txt", "\xF0\x9F\x98\x81Zy.txt",
     {{"find", "\xF0\x9F\x98\x80"}, {"replace", "Z"}, {"ignoreCase", 1}}},
};

// Runs every row of the table through ExpectRenamesOneFile, with one node set and one runner
// shared by all rows.
TEST(ReplaceText, RenamesFilesOnDisk)
{
    SettingsNodes nodes;
    ActionRunner runner;
    // With "aa" on "aaa", matches do not overlap. Type 6 takes the last match of the left-to-right
    // scan, at index 0, and gives "Xa". Type 7 scans from the right and finds "aa" only once, at
    // index 1, so there is no second to last and the name stays.
    for (const ActionCase& c : cases)
        ExpectRenamesOneFile(c, nodes, runner);
}

// Kind 0 takes the whole name, so the match at the end includes the dot. With ignoreCase on,
// ".HTML" and ".Html" match as well.
TEST(ReplaceText, ExtensionReplacedOnEveryFileOfAFolder)
{
    SettingsNodes nodes;
    ActionRunner runner;
    // One node holds the settings for every item of the folder.
    auto node = nodes.NodeFor(QStringLiteral("Replace text at end"), 0,
                              {{"find", ".html"}, {"replace", ".htm"}, {"ignoreCase", 1}});
    TempTree tree;
    tree.AddFile(QStringLiteral("a.html"));
    tree.AddFile(QStringLiteral("b.HTML"));
    // No ".html" ending, so c.txt keeps its name.
    tree.AddFile(QStringLiteral("c.txt"));
    // A folder whose name ends in ".Html" also gets ".htm", like the files.
    tree.AddFolder(QStringLiteral("pages.Html"));
    EXPECT_EQ(runner.Run(QStringLiteral("Replace text at end"), *node, tree.Root()),
              (QStringList{"a.htm", "b.htm", "c.txt", "pages.htm"}));
    // The whole run completes without raising any question.
    EXPECT_TRUE(runner.interaction.Questions().empty());
}

} // namespace
