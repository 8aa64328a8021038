// The six number actions and the three letter actions run end to end: a settings node holds the
// parameters, the panel loads them and builds its algorithm object, and the files on disk are
// renamed. Each file holds its old name, so a row checks which file received which name.

#include "support/ActionRunner.h"
#include "support/QtPrinters.h"
#include "support/SettingsNodes.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

namespace {

struct Rename {
    const char* before;
    const char* after;
};

struct Case {
    const char* action;
    std::vector<Stored> values;
    std::vector<Rename> files;
    int kind = 1; // "Change:"
};

const Case numberCases[] = {
    // Defaults: start 0, step 1, padding 3, order 0.
    {"Add sequence number at beginning", {}, {{"a.txt", "000a.txt"}, {"b.txt", "001b.txt"}}},
    {"Add sequence number to end", {{"start", "10"}, {"step", "5"}},
     {{"a.txt", "a010.txt"}, {"b.txt", "b015.txt"}, {"c.txt", "c020.txt"}}},
    {"Add sequence number to end", {{"start", "8"}, {"digits", "0"}},
     {{"a", "a8"}, {"b", "b9"}, {"c", "c10"}}},
    {"Add sequence number to end", {{"start", "8"}, {"digits", ""}},
     {{"a", "a8"}, {"b", "b9"}, {"c", "c10"}}},
    // A number longer than the padding is written whole.
    {"Add sequence number at beginning", {{"start", "1234"}}, {{"a", "1234a"}}},
    // Order 0 puts numbers in their value order; the count follows it.
    {"Add sequence number at beginning", {},
     {{"img10.jpg", "002img10.jpg"}, {"img9.jpg", "001img9.jpg"}, {"IMG1.jpg", "000IMG1.jpg"}}},
    {"Add sequence number at beginning", {{"sort", 1}},
     {{"a", "002a"}, {"b", "001b"}, {"c", "000c"}}},
    {"Add sequence number at beginning", {{"sort", 2}},
     {{"img10.jpg", "001img10.jpg"}, {"img9.jpg", "002img9.jpg"}, {"IMG1.jpg", "000IMG1.jpg"}}},
    // Order 0 reads only the part "Change:" selects: here the extensions 2 and 10.
    {"Add sequence number at beginning", {}, {{"b.2", "b.0002"}, {"a.10", "a.00110"}}, 3},
    {"Add sequence number to end", {}, {{"a.txt", "a.txt000"}}, 0},

    // A node that held this action before: the first-time defaults stay out of the way.
    {"Produce sequence number list", {{"DefaultsLoaded", 1}, {"prefixNum", "Image_"}, {"postfixNum", "_x"}},
     {{"b.jpg", "Image_002_x.jpg"}, {"a.jpg", "Image_001_x.jpg"}}},
    {"Produce sequence number list", {{"DefaultsLoaded", 1}, {"prefixNum", "p"}, {"digits", "2"}},
     {{"x.tar.gz", "p01.gz"}}},

    // Names without digits keep their name and use up no number; only the first run changes.
    {"Change existing sequence numbers", {{"start", "1"}, {"digits", "2"}},
     {{"x.txt", "x.txt"}, {"y12.txt", "y01.txt"}, {"z7b3.txt", "z02b3.txt"}}},
    {"Change existing sequence numbers", {{"start", "5"}, {"digits", "1"}},
     {{"track 007 of 9", "track 5 of 9"}}},

    {"Add/ subtract from existing sequence numbers", {{"number", "5"}},
     {{"IMG_0007.JPG", "IMG_012.JPG"}}},
    {"Add/ subtract from existing sequence numbers", {{"number", "1"}, {"digits", "2"}},
     {{"track 9 part 10", "track 10 part 11"}}},
    // Every run on its own, and the text just written is not read again.
    {"Add/ subtract from existing sequence numbers", {{"number", "10"}, {"digits", "0"}},
     {{"1-2-3", "11-12-13"}, {"nothing", "nothing"}}},
    {"Add/ subtract from existing sequence numbers", {{"number", "3"}, {"add", 1}, {"digits", "0"}},
     {{"a12b30", "a9b27"}}},
    {"Add/ subtract from existing sequence numbers", {{"number", "2"}, {"digits", "3"}},
     {{"v8.9", "v010.9"}}},
    {"Add/ subtract from existing sequence numbers", {{"number", "2"}, {"digits", "3"}},
     {{"v8.9", "v8.011"}}, 3},
};

// Texts that are empty or not numbers, negative numbers and values beyond 32 bits.
const Case badInputCases[] = {
    // Text without digits reads as 0.
    {"Add sequence number at beginning", {{"start", "abc"}}, {{"a", "000a"}}},
    {"Add sequence number to end", {{"step", ""}}, {{"a", "a000"}, {"b", "b000"}}},
    {"Add sequence number at beginning", {{"start", "7x"}, {"digits", "2x"}}, {{"a", "07a"}}},
    // Padding counts digits: the minus sign goes in front of them.
    {"Add sequence number at beginning", {{"start", "  -3"}}, {{"a", "-003a"}, {"b", "-002b"}}},
    {"Add sequence number at beginning", {{"start", "-3"}, {"digits", "0"}}, {{"a", "-3a"}}},
    {"Add sequence number at beginning", {{"digits", "abc"}}, {{"a", "0a"}}},
    {"Add sequence number at beginning", {{"digits", "-5"}}, {{"a", "0a"}}},
    // A start beyond 32 bits is held at the largest value; the count goes on past it.
    {"Add sequence number at beginning", {{"start", "99999999999"}, {"digits", "0"}},
     {{"a", "2147483647a"}, {"b", "2147483648b"}}},
    // Signed 32-bit arithmetic would overflow on the second item.
    {"Add sequence number at beginning", {{"start", "2147483647"}, {"step", "2147483647"}},
     {{"a", "2147483647a"}, {"b", "4294967294b"}, {"c", "6442450941c"}}},
    {"Add sequence number at beginning", {{"start", "-2147483648"}, {"step", "-2147483648"}},
     {{"a", "-2147483648a"}, {"b", "-4294967296b"}}},
    // No file name can be this long: the move fails as too long and the file keeps its name.
    {"Add sequence number at beginning", {{"digits", "99999"}}, {{"a", "a"}}},

    {"Add/ subtract from existing sequence numbers", {{"number", ""}}, {{"a7", "a007"}}},
    {"Add/ subtract from existing sequence numbers", {{"number", "x"}, {"digits", "0"}}, {{"a7", "a7"}}},
    {"Add/ subtract from existing sequence numbers", {{"number", "10"}, {"add", 1}},
     {{"x3", "x-007"}}},
    // Runs beyond 32 bits are computed exactly.
    {"Add/ subtract from existing sequence numbers", {{"number", "1"}, {"digits", "0"}},
     {{"v3000000000", "v3000000001"}}},
    {"Add/ subtract from existing sequence numbers", {{"number", "1"}, {"digits", "0"}},
     {{"999999999999999999", "1000000000000000000"}}},
    {"Add/ subtract from existing sequence numbers", {{"number", "1"}, {"digits", "0"}},
     {{"000000000000000000000042", "43"}}},
    // A run too long to compute is left as it is; the other runs still change.
    {"Add/ subtract from existing sequence numbers", {{"number", "1"}},
     {{"12345678901234567890 x 7", "12345678901234567890 x 008"}}},
    // Decimal digits of other scripts count with their value.
    {"Add/ subtract from existing sequence numbers", {{"number", "1"}},
     {{"a\xD9\xA3", "a004"}}},
    {"Change existing sequence numbers", {}, {{"img\xD9\xA3\xD9\xA4.txt", "img000.txt"}}},
};

// Letters: a is 0, z 25, ba 26; padding puts a in front.
const Case letterCases[] = {
    {"Add alphabetical sequence at beginning", {}, {{"x", "aaax"}, {"y", "aaby"}, {"z", "aacz"}}},
    {"Add alphabetical sequence to end", {{"start", "y"}, {"digits", "1"}},
     {{"p", "py"}, {"q", "qz"}, {"r", "rba"}, {"s", "sbb"}}},
    {"Add alphabetical sequence at beginning", {{"start", "ba"}, {"digits", "0"}}, {{"p.txt", "bap.txt"}}},
    {"Add alphabetical sequence at beginning", {{"start", "b"}, {"digits", "4"}}, {{"p", "aaabp"}}},
    {"Add alphabetical sequence to end", {{"step", "26"}, {"digits", "0"}},
     {{"p", "pa"}, {"q", "qba"}, {"r", "rca"}}},
    // The list's order defaults to Z to A.
    {"Produce alphabetical sequence list", {{"Convert to uppercase", 1}, {"prefixAlpha", "Pic-"}},
     {{"a.jpg", "Pic-AAC.jpg"}, {"b.jpg", "Pic-AAB.jpg"}, {"c.jpg", "Pic-AAA.jpg"}}},
    {"Produce alphabetical sequence list", {{"sort", 0}, {"prefixAlpha", "("}, {"postfixAlpha", ")"}},
     {{"a.jpg", "(aaa).jpg"}, {"b.jpg", "(aab).jpg"}}},
    // Values below zero have no letters: they are written as a.
    {"Add alphabetical sequence to end", {{"start", "b"}, {"step", "-1"}, {"digits", "0"}},
     {{"p", "pb"}, {"q", "qa"}, {"r", "ra"}}},
    // Only a to z of a stored start count.
    {"Add alphabetical sequence at beginning", {{"start", "B1c"}, {"digits", "0"}}, {{"p", "cp"}}},
    {"Add alphabetical sequence to end", {{"start", "zzzzzzzzzzzz"}, {"digits", "0"}}, {{"p", "pgytisyx"}}},
    {"Add alphabetical sequence to end", {{"start", "c"}, {"digits", "x"}}, {{"p", "pc"}}},
};

void RunCases(const Case* begin, const Case* end)
{
    SettingsNodes nodes;
    ActionRunner runner;
    for (const Case* c = begin; c != end; ++c) {
        SCOPED_TRACE(std::string(c->action) + ": " + c->files.front().before);
        const QString action = QString::fromUtf8(c->action);
        auto node = nodes.NodeFor(action, c->kind, c->values);

        TempTree tree;
        QStringList expected;
        for (const Rename& f : c->files) {
            tree.AddFile(QString::fromUtf8(f.before), f.before);
            expected << QString::fromUtf8(f.after);
        }
        expected.sort();
        EXPECT_EQ(runner.Run(action, *node, tree.Root()), expected);
        EXPECT_TRUE(runner.built);
        for (const Rename& f : c->files)
            EXPECT_EQ(tree.Read(QString::fromUtf8(f.after)), QByteArray(f.before)) << f.after;
    }
}

TEST(SequenceNumbers, RenameFilesOnDisk)
{
    RunCases(std::begin(numberCases), std::end(numberCases));
}

TEST(SequenceNumbers, BadInputGivesSoundNames)
{
    RunCases(std::begin(badInputCases), std::end(badInputCases));
}

TEST(AlphabeticalSequences, RenameFilesOnDisk)
{
    RunCases(std::begin(letterCases), std::end(letterCases));
}

TEST(AlphabeticalSequences, LettersRunFromAToZThenBa)
{
    SettingsNodes nodes;
    auto node = nodes.NewNode();
    node->WriteString(QStringLiteral("AddAlphaAtEnd_digits"), QStringLiteral("1"));
    TempTree tree;
    QStringList expected;
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    for (int i = 0; i < 28; ++i) {
        const QString name = QStringLiteral("f%1").arg(i, 2, 10, QChar(u'0'));
        tree.AddFile(name);
        expected << name + (i < 26 ? QString(letters.at(i)) : i == 26 ? QStringLiteral("ba") : QStringLiteral("bb"));
    }
    ActionRunner runner;
    EXPECT_EQ(runner.Run(QStringLiteral("Add alphabetical sequence to end"), *node, tree.Root()), expected);
}

} // namespace
