// The add, insert and remove actions run end to end: a settings node holds the parameters, the
// panel loads them and builds its algorithm object, and the files on disk are renamed.

#include "settings/Registry.h"
#include "support/ActionCase.h"
#include "support/ActionRunner.h"
#include "support/QtPrinters.h"
#include "support/SettingsNodes.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

namespace {

// Occurrence lists: 0 "1st" ... 6 "last", 7 "2nd to last" ...
const ActionCase cases[] = {
    {"Add text to beginning", 1, "1234.jpg", "IMG_1234.jpg", {{"add", "IMG_"}}},
    {"Add text to end", 1, "1234.jpg", "1234_old.jpg", {{"add", "_old"}}},
    {"Add text to end", 3, "1234.jpg", "1234.jpgx", {{"add", "x"}}},
    {"Add text to beginning", 0, "a.txt", "\xF0\x9F\x98\x80 a.txt", {{"add", "\xF0\x9F\x98\x80 "}}},
    {"Add text to beginning", 1, "a.txt", "a.txt", {{"add", ""}}},
    {"Add text to end", 2, "a.txt", "a.txt.bak", {{"add", ".bak"}}},

    // Position numbers, from either end and beyond them.
    {"Insert text", 1, "abcdef", "abXcdef", {{"add", "X"}, {"toPosition", "2"}}},
    {"Insert text", 1, "abcdef", "abcdXef", {{"add", "X"}, {"toPosition", "2"}, {"toOrderType", 1}}},
    {"Insert text", 1, "abcdef", "Xabcdef", {{"add", "X"}, {"toPosition", "0"}}},
    {"Insert text", 1, "abcdef", "abcdefX", {{"add", "X"}, {"toPosition", "0"}, {"toOrderType", 1}}},
    {"Insert text", 1, "abcdef", "abcdefX", {{"add", "X"}, {"toPosition", "10"}}},
    {"Insert text", 1, "abcdef", "Xabcdef", {{"add", "X"}, {"toPosition", "10"}, {"toOrderType", 1}}},
    {"Insert text", 1, "abcdef", "Xabcdef", {{"add", "X"}, {"toPosition", "7"}, {"toOrderType", 1}}},
    {"Insert text", 1, "ab.txt", "aXb.txt", {{"add", "X"}, {"toPosition", "1"}}},
    {"Insert text", 2, "ab.txt", "ab.Xtxt", {{"add", "X"}, {"toPosition", "1"}}},
    // Occurrences, before and after.
    {"Insert text", 1, "banana", "banXana",
     {{"add", "X"}, {"addAnywhereSelection", 1027}, {"toOccurence", "a"}, {"toOccurenceType", 1}}},
    {"Insert text", 1, "banana", "banaXna",
     {{"add", "X"},
      {"addAnywhereSelection", 1027},
      {"toOccurence", "a"},
      {"toOccurenceType", 1},
      {"toOrderOccurenceType", 1}}},
    {"Insert text", 1, "banana", "bananaX",
     {{"add", "X"},
      {"addAnywhereSelection", 1027},
      {"toOccurence", "a"},
      {"toOccurenceType", 6},
      {"toOrderOccurenceType", 1}}},
    {"Insert text", 1, "banana", "bXanana",
     {{"add", "X"}, {"addAnywhereSelection", 1027}, {"toOccurence", "a"}, {"toOccurenceType", 8}}},
    // Matches from the right do not overlap either: "nan" is there once.
    {"Insert text", 1, "banana", "banana",
     {{"add", "X"}, {"addAnywhereSelection", 1027}, {"toOccurence", "nan"}, {"toOccurenceType", 7}}},
    {"Insert text", 1, "banana", "banana",
     {{"add", "X"}, {"addAnywhereSelection", 1027}, {"toOccurence", "a"}, {"toOccurenceType", 3}}},
    {"Insert text", 1, "banana", "banana", // case-sensitive
     {{"add", "X"}, {"addAnywhereSelection", 1027}, {"toOccurence", "A"}}},
    {"Insert text", 1, "banana", "banana", {{"add", "X"}, {"addAnywhereSelection", 1027}, {"toOccurence", ""}}, false},
    {"Insert text", 1, "banana", "banana", {{"add", "X"}, {"toPosition", ""}}, false},
    // The empty field that counts is the chosen one.
    {"Insert text", 1, "banana", "Xbanana", {{"add", "X"}, {"toPosition", "0"}, {"toOccurence", ""}}},
    // Values no panel would store, as a droplet may carry them.
    {"Insert text", 1, "abcdef", "abcXdef", {{"add", "X"}, {"toPosition", "3abc"}}},
    {"Insert text", 1, "abcdef", "Xabcdef", {{"add", "X"}, {"toPosition", "abc"}}},
    {"Insert text", 1, "abcdef", "Xabcdef", {{"add", "X"}, {"toPosition", "-2"}}},
    {"Insert text", 1, "abcdef", "abcdefX", {{"add", "X"}, {"toPosition", "-99999999999"}, {"toOrderType", 1}}},
    {"Insert text", 1, "abcdef", "abcdefX", {{"add", "X"}, {"toPosition", "99999999999"}}},
    {"Insert text", 1, "abcdef", "abXcdef", {{"add", "X"}, {"toPosition", "2"}, {"toOrderType", 5}}},
    {"Insert text", 1, "banana", "banana",
     {{"add", "X"}, {"addAnywhereSelection", 1027}, {"toOccurence", "a"}, {"toOccurenceType", 12}}},
    // A side beyond "after the" counts as start + side x length; it was taken as "before the".
    {"Insert text", 1, "banana", "bananXa",
     {{"add", "X"}, {"addAnywhereSelection", 1027}, {"toOccurence", "a"}, {"toOrderOccurenceType", 4}}},
    {"Insert text", 1, "banana", "bananXa",
     {{"add", "X"}, {"addAnywhereSelection", 1027}, {"toOccurence", "an"}, {"toOrderOccurenceType", 2}}},
    // A position inside a surrogate pair would split the character: the counted one is taken whole.
    {"Insert text", 1, "a\xF0\x9F\x98\x80" "b", "a\xF0\x9F\x98\x80X" "b", {{"add", "X"}, {"toPosition", "2"}}},
    {"Insert text", 1, "a\xF0\x9F\x98\x80" "b", "aX\xF0\x9F\x98\x80" "b",
     {{"add", "X"}, {"toPosition", "2"}, {"toOrderType", 1}}},

    {"Remove text from beginning", 1, "IMG_1234.jpg", "_1234.jpg", {{"remove", "3"}}},
    {"Remove text from beginning", 1, "IMG_1234.jpg", ".jpg", {{"remove", "8"}}},
    {"Remove text from beginning", 1, "IMG_1234.jpg", "IMG_1234.jpg", {{"remove", "9"}}},
    {"Remove text from end", 1, "IMG_1234.jpg", "IMG_12.jpg", {{"remove", "2"}}},
    {"Remove text from end", 0, "IMG_1234.jpg", "IMG_1234", {{"remove", "4"}}},
    {"Remove text from beginning", 1, "IMG_1.jpg", "MG_1.jpg", {}}, // default 1
    {"Remove text from beginning", 1, "IMG_1.jpg", "IMG_1.jpg", {{"remove", ""}}},
    {"Remove text from beginning", 1, "IMG_1.jpg", "IMG_1.jpg", {{"remove", "abc"}}},
    {"Remove text from end", 1, "IMG_1.jpg", "IMG_.jpg", {{"remove", "1x"}}},
    // A negative count from a droplet removes nothing rather than cutting at a wrong place.
    {"Remove text from end", 1, "IMG_1.jpg", "IMG_1.jpg", {{"remove", "-2"}}},
    {"Remove text from beginning", 1, "IMG_1.jpg", "IMG_1.jpg", {{"remove", "-2"}}},
    {"Remove text from beginning", 1, "\xF0\x9F\x98\x80" "ab", "ab", {{"remove", "1"}}},
    {"Remove text from end", 1, "ab\xF0\x9F\x98\x80", "ab", {{"remove", "1"}}},

    {"Remove text", 1, "abcdefgh", "abfgh", {{"position", "2"}, {"toPosition", "5"}}},
    {"Remove text", 1, "abcdefgh", "abcdefgh", {{"position", "5"}, {"toPosition", "2"}}},
    {"Remove text", 1, "abcdefgh", "abcdef",
     {{"position", "2"}, {"orderType", 1}, {"toPosition", "0"}, {"toOrderType", 1}}},
    {"Remove text", 1, "a-b-c", "ac",
     {{"removeAnywhereSelection", 1020},
      {"occurence", "-"},
      {"toRemoveAnywhereSelection", 1027},
      {"toOccurence", "-"},
      {"toOccurenceType", 1},
      {"toOrderOccurenceType", 1}}},
    {"Remove text", 1, "a-b-c", "a-c", {{"position", "1"}, {"toRemoveAnywhereSelection", 1030}, {"toRemove", "2"}}},
    {"Remove text", 1, "a-b-c", "a-c",
     {{"removeAnywhereSelection", 1020},
      {"occurence", "-"},
      {"occurenceTypeRemove", 6},
      {"toRemoveAnywhereSelection", 1030},
      {"toRemoveType", 1},
      {"toRemove", "2"}}},
    {"Remove text", 1, "a-b-c", "a-b-c",
     {{"removeAnywhereSelection", 1020}, {"occurence", "-"}, {"toRemoveAnywhereSelection", 1027}, {"toOccurence", "x"}}},
    {"Remove text", 1, "a-b-c", "a-b-c",
     {{"removeAnywhereSelection", 1020}, {"occurence", "x"}, {"toPosition", "5"}}},
    // The end occurrence lies before the start.
    {"Remove text", 1, "a-b-c", "a-b-c",
     {{"removeAnywhereSelection", 1020},
      {"occurence", "-"},
      {"occurenceTypeRemove", 1},
      {"toRemoveAnywhereSelection", 1027},
      {"toOccurence", "-"}}},
    // The end occurrence is searched in the whole part, not only after the start.
    {"Remove text", 1, "xa-b-c", "-b-c",
     {{"toRemoveAnywhereSelection", 1027}, {"toOccurence", "-"}, {"toOrderOccurenceType", 0}}},
    {"Remove text", 1, "abcdefgh", "abcdefgh", {{"position", ""}, {"toPosition", "5"}}, false},
    {"Remove text", 1, "abcdefgh", "abcdefgh", {{"position", "2"}, {"toPosition", ""}}, false},
    {"Remove text", 1, "abcdefgh", "abcdefgh",
     {{"position", "2"}, {"toRemoveAnywhereSelection", 1030}, {"toRemove", ""}}, false},
    {"Remove text", 1, "abcdefgh", "abcdefgh",
     {{"removeAnywhereSelection", 1020}, {"occurence", ""}, {"position", "2"}}, false},
    // Counts and positions beyond the part.
    {"Remove text", 1, "abcdefgh", "ab",
     {{"position", "2"}, {"toRemoveAnywhereSelection", 1030}, {"toRemove", "99999999999"}}},
    {"Remove text", 1, "abcdefgh", "fgh",
     {{"position", "5"}, {"toRemoveAnywhereSelection", 1030}, {"toRemoveType", 1}, {"toRemove", "99999999999"}}},
    {"Remove text", 1, "abcdefgh", "abcdefgh", {{"position", "20"}, {"toPosition", "30"}}},
    {"Remove text", 1, "abcdefgh", "a", {{"position", "1"}, {"toPosition", "30"}}},
    {"Remove text", 1, "abcdefgh", "bcdefgh", {{"position", "-4"}, {"toPosition", "1"}}},
    {"Remove text", 1, "abcdefgh", "abcdefgh",
     {{"position", "2"}, {"toRemoveAnywhereSelection", 1030}, {"toRemove", "-3"}}},
    {"Remove text", 1, "abcdefgh", "adefgh", {{"position", "1x"}, {"toPosition", "3 "}}},
    {"Remove text", 3, "a.abcdef", "a.af", {{"position", "1"}, {"toPosition", "5"}}},
    // A stretch that ends or starts inside a surrogate pair takes the whole character.
    {"Remove text", 1, "a\xF0\x9F\x98\x80" "bc", "abc", {{"position", "2"}, {"toPosition", "3"}}},
    {"Remove text", 1, "a\xF0\x9F\x98\x80" "bc", "abc", {{"position", "1"}, {"toPosition", "2"}}},

    {"Remove specific characters", 1, "My_File-Name", "MyFilNam",
     {{"Remove1", "_-"}, {"Remove2", "E"}, {"IgnoreCase2", 1}}},
    {"Remove specific characters", 1, "aAbB", "AbB", {{"Remove1", "a"}}},
    {"Remove specific characters", 1, "aAbB", "bB", {{"Remove3", "a"}, {"IgnoreCase3", 1}}},
    {"Remove specific characters", 1, "xabcab", "xc", {{"Remove4", "ab"}}},
    {"Remove specific characters", 1, "ABC.abc", "C.abc", {{"Remove1", "ab"}, {"IgnoreCase1", 1}}},
    {"Remove specific characters", 0, "ABC.abc", "C.c", {{"Remove1", "ab"}, {"IgnoreCase1", 1}}},
    {"Remove specific characters", 1, "abc", "abc", {}},
    // Characters, not UTF-16 units: removing one emoji must not leave half of another.
    {"Remove specific characters", 1, "x\xF0\x9F\x98\x80y\xF0\x9F\x98\x81", "xy\xF0\x9F\x98\x81",
     {{"Remove1", "\xF0\x9F\x98\x80"}}},

    {"Remove vowels", 0, "\xC3\x89ric \xC3\x80pfel", "rc pfl", {}},
    {"Remove vowels", 1, "audio.mp3", "d.mp3", {}},
    {"Remove vowels", 1, "Yay", "Yy", {}},
    {"Remove vowels", 1, "\xC3\x86sop \xC3\x85se \xC3\xA6x", "sp s x", {}},
};

// Fixture for the two tests below. gtest builds a new instance for each test, so each test starts
// from its own SettingsNodes, while all rows inside RenameFilesOnDisk share one. In the occurrence
// rows of the table, the side value places the insertion at the start of the match plus side times
// its length. Side 0 is before the match and 1 after it. Side 4 on the first "a" of "banana" gives
// 1 + 4 × 1 = 5, so "bananXa"; side 2 on "an" gives 1 + 2 × 2 = 5 as well.
class InsertRemoveActions : public ::testing::Test {
protected:
    // Gives out the settings node each row's parameters are written into; all rows of one test
    // draw from this same instance.
    SettingsNodes nodes;
};

// Runs every row of the insert and remove tables. Position rows trace like this on "abcdef".
// toPosition 2 inserts at index 2, giving "abXcdef". With toOrderType 1 it counts from the right
// end: 6 - 2 = 4, giving "abcdXef". Positions 10 and 99999999999 are past the end and land at the
// end, or at the start when counted from the right. "3abc" is read as 3, while "abc" and "-2" land
// at index 0. An order type of 5 behaves like counting from the left.
TEST_F(InsertRemoveActions, RenameFilesOnDisk)
{
    // One runner serves every row; each row brings its own node and file through
    // ExpectRenamesOneFile.
    ActionRunner runner;
    // In "Remove text" the end position is exclusive: 2 to 5 on "abcdefgh" drops indices 2, 3 and
    // 4, leaving "abfgh". A start after the end, 5 to 2, removes nothing. A count running past the
    // part is cut at its end, so position 2 with 99999999999 characters leaves "ab". "Remove text
    // from beginning" with 8 on "IMG_1234.jpg" leaves ".jpg", but 9, more than the 8 characters
    // before the dot, leaves the name as it was.
    for (const ActionCase& c : cases)
        ExpectRenamesOneFile(c, nodes, runner);
}

// Points the action at a folder rather than one file. Each item inside it, files and subfolders
// alike, goes through the same settings, and an item with no match keeps its name.
TEST_F(InsertRemoveActions, EveryItemOfTheFolderIsRenamed)
{
    // Runner for the single run below; it records the names after renaming.
    ActionRunner runner;
    // The keys are written by hand here, so the AddAnywhere_ prefix of the stored setting names is
    // spelled out.
    auto node = nodes.NewNode();
    node->WriteString(QStringLiteral("AddAnywhere_add"), QStringLiteral("-"));
    // The same selection value that the table's occurrence rows use.
    node->WriteInt(QStringLiteral("AddAnywhere_addAnywhereSelection"), 1027);
    node->WriteString(QStringLiteral("AddAnywhere_toOccurence"), QStringLiteral("a"));
    // 6 picks the last occurrence: 0 is the first and 7 the second to last, per the list at the
    // top of the file. With no side written, the text goes before it. In "banana" the last "a" is
    // at index 5, so "-" lands there, giving "banan-a". With 8, the third "a" from the right sits
    // at index 1, which gives "bXanana" as in the table.
    node->WriteInt(QStringLiteral("AddAnywhere_toOccurenceType"), 6);
    // Temporary folder that holds the items to rename.
    TempTree tree;
    tree.AddFile(QStringLiteral("banana.txt"));
    tree.AddFile(QStringLiteral("cherry.txt")); // no "a": stays
    // A folder is renamed like a file: "papaya" has its last "a" at index 5 and becomes "papay-a".
    tree.AddFolder(QStringLiteral("papaya"));
    // Run is given the folder itself; the expected list holds the name of every item in it after
    // the run, changed or not.
    EXPECT_EQ(runner.Run(QStringLiteral("Insert text"), *node, tree.Root()),
              (QStringList{QStringLiteral("banan-a.txt"), QStringLiteral("cherry.txt"), QStringLiteral("papay-a")}));
}

} // namespace
