/*
 * Checks droplet files, line-based text of typed settings values and numbered steps, through
 * WriteDroplet, LoadDroplet, ParseDropletSection and the helpers that judge a loaded tree. Each
 * test gets a fresh Registry root in its own database file, writes or loads a droplet in the
 * temporary folder, and compares every value of the root and its children, gathered by ValuesOf,
 * with what is expected. Errors go to a RecordingErrorReporter instead of a message box, so each
 * test can compare the exact messages. LoadDroplet's result must agree with whether any message
 * was shown.
 */
#include "settings/Droplet.h"
#include "settings/ErrorReporter.h"
#include "settings/Registry.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class RecordingErrorReporter : public ErrorReporter {
public:
    // Keeps every message in order, duplicates included, so a test can check both how many were
    // shown and their wording.
    void ShowError(const QString& message) override { messages << message; }
    QStringList messages;
};

using ValueMap = QMap<QString, QVariant>;

// Flattens one node's own values, not its children's, into a map from name to variant, with
// integers as int variants and strings as text.
ValueMap ValuesOf(const Registry& node)
{
    ValueMap values;
    for (const Registry::Value& value : node.Values())
        values.insert(value.name, value.isInt ? QVariant(value.intValue) : QVariant(value.text));
    return values;
}

QString SystemText(int code)
{
    // The expected text for an errno code, built from strerror and decoded as local 8-bit text, so
    // the tests match the system's own wording.
    return QString::fromLocal8Bit(std::strerror(code));
}

class DropletTest : public ::testing::Test {
protected:
    // Each root lives in a database file of its own, so loaded trees start empty.
    std::unique_ptr<Registry> NewRoot()
    {
        return std::make_unique<Registry>(QStringLiteral("A Nomora"),
                                          dir.filePath(QStringLiteral("settings%1.sqlite").arg(databases++)));
    }

    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        // Any earlier file of that name is overwritten; Load reuses in.dpt for every call.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        // An unreadable file gives an empty array, so a missing file compares equal to an empty
        // droplet.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Loads droplet bytes into a fresh root and returns it; messages go to errors.
    std::unique_ptr<Registry> Load(const QByteArray& bytes)
    {
        auto root = NewRoot();
        // The result goes to lastLoadResult instead of being returned, so the caller gets the root
        // and can still check success.
        lastLoadResult = LoadDroplet(*root, WriteFile(QStringLiteral("in.dpt"), bytes), errors);
        return root;
    }

    QTemporaryDir dir;
    int databases = 0;
    RecordingErrorReporter errors;
    bool lastLoadResult = false;
};

TEST_F(DropletTest, WrittenDropletLoadsBackEveryValueAndStep)
{
    auto source = NewRoot();
    source->WriteString(QStringLiteral("lastSelection"), QStringLiteral("Convert to uppercase"));
    source->WriteInt(QStringLiteral("files"), 1);
    source->WriteInt(QStringLiteral("Uppercase_renameKind"), -1);
    source->WriteString(QStringLiteral("AddAtBegin_add"), QStringLiteral("Ünïcødé 日本 😀"));
    source->WriteString(QStringLiteral("dotted.value.name"), QStringLiteral("a=b=c"));
    source->WriteString(QStringLiteral("emptyText"), QString());
    source->WriteString(QStringLiteral("spaces"), QStringLiteral("  padded  "));
    for (int i = 0; i < 3; ++i) {
        // Three steps named 0, 1 and 2, each with text, a negative integer and the largest 32-bit
        // signed integer, so names, signs and the full range must all survive the round trip.
        auto* step = new Registry(source.get(), QString::number(i));
        step->WriteString(QStringLiteral("lastSelection"), QStringLiteral("Step %1 ✓").arg(i));
        step->WriteInt(QStringLiteral("Uppercase_renameKind"), i - 1);
        step->WriteInt(QStringLiteral("big"), 2147483647);
    }
    const QString path = dir.filePath(QStringLiteral("round.dpt"));
    ASSERT_TRUE(WriteDroplet(*source, path, errors));

    auto loaded = NewRoot();
    // A value only the loaded root has must survive loading: the droplet adds or overwrites values
    // but leaves others, while the user's steps are replaced.
    loaded->WriteString(QStringLiteral("notInDroplet"), QStringLiteral("kept"));
    new Registry(loaded.get(), QStringLiteral("0")); // a step of the user's, replaced by the droplet's
    ASSERT_TRUE(LoadDroplet(*loaded, path, errors));

    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
    ValueMap expected = ValuesOf(*source);
    expected.insert(QStringLiteral("notInDroplet"), QStringLiteral("kept"));
    EXPECT_EQ(ValuesOf(*loaded), expected);
    ASSERT_EQ(loaded->ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded->Child(i)->Name(), QString::number(i));
        EXPECT_EQ(ValuesOf(*loaded->Child(i)), ValuesOf(*source->Child(i))) << "step " << i;
    }
    // The step count is also stored as an integer value on the root, next to what ChildCount
    // reports.
    EXPECT_EQ(loaded->ReadInt(QStringLiteral("NumberOfChildren")), 3);
}

TEST_F(DropletTest, WrittenBytesAreUtf8LinesWithCrLf)
{
    auto root = NewRoot();
    root->WriteString(QStringLiteral("lastSelection"), QStringLiteral("Convert to uppercase"));
    root->WriteInt(QStringLiteral("Uppercase_renameKind"), -1);
    auto* step = new Registry(root.get(), QStringLiteral("0"));
    step->WriteString(QStringLiteral("AddAtBegin_add"), QStringLiteral("Äb"));
    step->WriteInt(QStringLiteral("files"), 7);
    const QString path = dir.filePath(QStringLiteral("small.dpt"));
    ASSERT_TRUE(WriteDroplet(*root, path, errors));

    // The root's values come before NumberOfChildren, and each step's values follow with its index
    // as a prefix. Strings are tagged SZ and integers DWORD; a negative integer is written as its
    // unsigned 32-bit value, so -1 becomes 4294967295; Ä is written as its two UTF-8 bytes.
    EXPECT_EQ(ReadFile(path), QByteArray("product=A Nomora\r\n"
                                         "SZ.lastSelection=Convert to uppercase\r\n"
                                         "DWORD.Uppercase_renameKind=4294967295\r\n"
                                         "DWORD.NumberOfChildren=1\r\n"
                                         "0.SZ.AddAtBegin_add=\xC3\x84"
                                         "b\r\n"
                                         "0.DWORD.files=7\r\n"));
    // No temporary file is left next to the droplet after a successful write.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")), QStringList());
}

// Older droplets: older action names, unprefixed value names until "ProduceNumberedList_step".
TEST_F(DropletTest, OlderDropletsLoadWithCurrentNames)
{
    // An invalid QVariant is also what QMap::value returns for a missing key, so one comparison
    // covers both present and absent values.
    struct Expectation {
        const char* fixture;
        int step; // -1: the root
        const char* valueName;
        QVariant value; // invalid: the value must not exist
    };
    const QVariant missing;
    const Expectation cases[] = {
        {"legacy_replace.dpt", -1, "lastSelection", QStringLiteral("Replace text")},
        {"legacy_replace.dpt", -1, "ReplaceAtBegin_find", QStringLiteral("abc")},
        {"legacy_replace.dpt", -1, "ReplaceAtEnd_find", QStringLiteral("abc")},
        {"legacy_replace.dpt", -1, "ReplaceAnywhere_find", QStringLiteral("abc")},
        {"legacy_replace.dpt", -1, "ReplaceCharacters_find", QStringLiteral("abc")},
        {"legacy_replace.dpt", -1, "ReplaceCharacters_replace", QStringLiteral("xyz")},
        {"legacy_replace.dpt", -1, "RegularExpression_ignoreCase", 1},
        {"legacy_replace.dpt", -1, "ReplaceAtBegin_ignoreCase", 1},
        // DWORD.sort=2 before "ProduceNumberedList_step" reaches the nine sort names ...
        {"legacy_replace.dpt", -1, "AddAlphaAtBegin_sort", 2},
        {"legacy_replace.dpt", -1, "ProduceNumberedList_sort", 2},
        {"legacy_replace.dpt", -1, "AddAlphaAtEnd_sort", 2},
        // ... DWORD.sort=3 after it is stored under "sort" itself.
        {"legacy_replace.dpt", -1, "sort", 3},
        {"legacy_replace.dpt", -1, "find", QStringLiteral("late")},
        {"legacy_replace.dpt", -1, "ProduceNumberedList_step", QStringLiteral("1")},
        {"legacy_replace.dpt", -1, "ignoreCase", missing},
        // Each step starts in legacy mode again.
        {"legacy_replace.dpt", 0, "lastSelection", QStringLiteral("Rename to date/time")},
        {"legacy_replace.dpt", 0, "Renumber_sort", 4},
        {"legacy_replace.dpt", 0, "sort", missing},
        {"legacy_replace.dpt", 0, "sortFolders", 1},
        {"legacy_replace.dpt", 0, "Renumber_sortFolders", missing},
        {"legacy_replace.dpt", 0, "find", missing},
        // Unix line ends; integer and string "add" go to different current names.
        {"legacy_date_unix.dpt", -1, "lastSelection", QStringLiteral("Rename to date/time")},
        {"legacy_date_unix.dpt", -1, "ToDate_date", 1},
        {"legacy_date_unix.dpt", -1, "AddDateAtEnd_date", 1},
        {"legacy_date_unix.dpt", -1, "AddDateAtBegin_seperator", QStringLiteral("-")},
        {"legacy_date_unix.dpt", -1, "AddAnywhere_add", QStringLiteral("Copy of ")},
        {"legacy_date_unix.dpt", -1, "ReformatNumber_add", 5},
        {"legacy_date_unix.dpt", -1, "add", missing},
    };
    for (const Expectation& c : cases) {
        auto root = NewRoot();
        // NMR_FIXTURES is the path of the fixture folder; each row reloads its fixture into a
        // fresh root.
        ASSERT_TRUE(LoadDroplet(*root, QStringLiteral(NMR_FIXTURES "/droplets/") + c.fixture, errors));
        const Registry& node = c.step < 0 ? *root : *root->Child(c.step);
        EXPECT_EQ(ValuesOf(node).value(c.valueName), c.value) << c.fixture << " step " << c.step << " " << c.valueName;
    }
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
}

TEST_F(DropletTest, UppercaseDropletMadeByHandLoads)
{
    auto root = NewRoot();
    // A droplet kept as a fixture file rather than made by WriteDroplet: its selection and integer
    // load, and it has no steps.
    ASSERT_TRUE(LoadDroplet(*root, QStringLiteral(NMR_FIXTURES "/droplets/uppercase.dpt"), errors));
    EXPECT_EQ(root->ReadString(QStringLiteral("lastSelection")), QStringLiteral("Convert to uppercase"));
    EXPECT_EQ(root->ReadInt(QStringLiteral("Uppercase_renameKind")), 0);
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_TRUE(errors.messages.isEmpty());
}

TEST_F(DropletTest, LineEndsAndBlankLinesReadTheSame)
{
    // The same content five ways: CR LF; LF with no end on the last line; lone CR; blank and
    // whitespace-only lines scattered around; and leading blanks or tabs on each line. All five
    // must give the same tree.
    const QByteArray variants[] = {
        "product=A Nomora\r\nSZ.a=x y\r\nDWORD.n=4\r\n0.SZ.s=1\r\n1.DWORD.t=2\r\nSZ.after=z\r\n",
        "product=A Nomora\nSZ.a=x y\nDWORD.n=4\n0.SZ.s=1\n1.DWORD.t=2\nSZ.after=z",
        "product=A Nomora\rSZ.a=x y\rDWORD.n=4\r0.SZ.s=1\r1.DWORD.t=2\rSZ.after=z\r",
        "\r\n\n\rproduct=A Nomora\n\n\r\nSZ.a=x y\r\r\n  \t \nDWORD.n=4\n\n0.SZ.s=1\n  \n1.DWORD.t=2\r\n\r\nSZ.after=z\n\n",
        "  product=A Nomora\n\tSZ.a=x y\n DWORD.n=4\n  0.SZ.s=1\n 1.DWORD.t=2\n   SZ.after=z\n",
    };
    std::vector<std::pair<ValueMap, std::vector<ValueMap>>> trees;
    for (const QByteArray& bytes : variants) {
        auto root = Load(bytes);
        EXPECT_TRUE(lastLoadResult) << bytes.toStdString();
        std::vector<ValueMap> steps;
        for (int i = 0; i < root->ChildCount(); ++i)
            steps.push_back(ValuesOf(*root->Child(i)));
        trees.emplace_back(ValuesOf(*root), steps);
    }
    EXPECT_EQ(trees[0].first.value(QStringLiteral("a")), QStringLiteral("x y"));
    EXPECT_EQ(trees[0].first.value(QStringLiteral("after")), QStringLiteral("z"));
    EXPECT_EQ(trees[0].second.size(), 2u);
    // Every variant is compared with the first, whose values are checked directly above, so a
    // wrong variant shows by its index.
    for (size_t i = 1; i < trees.size(); ++i)
        EXPECT_EQ(trees[i], trees[0]) << "variant " << i;
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
}

// Outside input: each malformed droplet gives its message or its defined result, never a crash.
TEST_F(DropletTest, MalformedDropletsGiveTheirMessageOrDefinedResult)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList messages;
        ValueMap root;                  // every value of the root after loading, NumberOfChildren aside
        std::vector<ValueMap> steps;    // every value of each step
    };
    const QByteArray head = "product=A Nomora\r\n";
    // Similar-looking lines fall into different cases. A name=text line with no SZ or DWORD tag is
    // stored as a string holding everything after the first =, while a line with no = at all stops
    // the reading. The selection text "Add to end" loads under its current name "Add text to end".
    // A DWORD must be unsigned decimal that fits 32 bits: 4294967295 loads as -1, while
    // 4294967296, a sign, letters or nothing is illegal.
    const Case cases[] = {
        {"a line without = ends the reading in the root",
         head + "SZ.a=1\r\nx\r\nSZ.b=2\r\n", {"Illegal syntax: x"}, {{"a", "1"}}, {}},
        {"a name=text line without a type is a string; text after the first = is the value",
         head + "plain=some=text\r\nSZ.lastSelection=Add to end\r\n", {},
         {{"plain", "some=text"}, {"lastSelection", "Add text to end"}}, {}},
        {"comments and product lines are skipped, also inside a step",
         head + "// SZ.c=1\r\n  //x\r\nproductVersion=5\r\n0.product=A Nomora\r\n0.// note\r\n0.SZ.s=1\r\n", {},
         {}, {{{"s", "1"}}}},
        {"an empty value name is illegal",
         head + "SZ.=x\r\nSZ.b=2\r\n", {"Illegal syntax: SZ.=x"}, {}, {}},
        {"a value name may hold further dots",
         head + "SZ.a.b.c=1\r\nDWORD.x.y=2\r\n", {}, {{"a.b.c", "1"}, {"x.y", 2}}, {}},
        // %u would have read these as some number; here they are refused like any malformed line.
        {"a DWORD with letters", head + "DWORD.n=abc\r\nSZ.b=2\r\n", {"Illegal syntax: DWORD.n=abc"}, {}, {}},
        {"a DWORD with trailing garbage", head + "DWORD.n=12x\r\n", {"Illegal syntax: DWORD.n=12x"}, {}, {}},
        {"a DWORD with a sign", head + "DWORD.n=-1\r\n", {"Illegal syntax: DWORD.n=-1"}, {}, {}},
        {"a DWORD over 32 bits", head + "DWORD.n=4294967296\r\n", {"Illegal syntax: DWORD.n=4294967296"}, {}, {}},
        {"an empty DWORD", head + "DWORD.n=\r\n", {"Illegal syntax: DWORD.n="}, {}, {}},
        {"DWORD limits and blanks around the number",
         head + "DWORD.max=4294967295\r\nDWORD.zero=0000\r\nDWORD.blank= 7 \r\n", {},
         {{"max", -1}, {"zero", 0}, {"blank", 7}}, {}},
        {"a step inside a step is illegal; the rest of that step is dropped, the root goes on",
         head + "SZ.a=1\r\n0.SZ.s=1\r\n0.1.SZ.t=2\r\n0.SZ.u=3\r\n1.SZ.v=4\r\nSZ.b=2\r\n",
         {"Illegal syntax: 0.1.SZ.t=2"}, {{"a", "1"}, {"b", "2"}}, {{{"s", "1"}}, {{"v", "4"}}}},
        {"an illegal line inside a step drops the rest of the step",
         head + "0.SZ.s=1\r\n0.bad\r\n0.SZ.u=3\r\nSZ.b=2\r\n",
         {"Illegal syntax: 0.bad"}, {{"b", "2"}}, {{{"s", "1"}}}},
        // Such lines opened a step that kept no value and still counted as one.
        {"a step whose lines set nothing is no step",
         head + "7.// note=1\r\n8.product=A Nomora\r\n9.SZ.s=1\r\n", {}, {}, {{{"s", "1"}}}},
        {"a step whose first line is illegal is no step",
         head + "7.DWORD.n=x\r\n9.SZ.s=1\r\n", {"Illegal syntax: 7.DWORD.n=x"}, {}, {{{"s", "1"}}}},
        {"a step prefix without anything after it is illegal",
         head + "0.SZ.s=1\r\n0.\r\n", {"Illegal syntax: 0."}, {}, {{{"s", "1"}}}},
        // The prefix "1" also began the lines of step "10", which then landed in step 1.
        {"step 10 is not part of step 1",
         head + "1.SZ.a=x\r\n10.SZ.b=y\r\n", {}, {}, {{{"a", "x"}}, {{"b", "y"}}}},
        // A step named by the file rather than its index broke the tree's "0" to count - 1 names.
        {"steps are numbered by their order, not by the name in the file",
         head + "5.SZ.a=x\r\nname.SZ.b=y\r\n5.SZ.c=z\r\n", {}, {},
         {{{"a", "x"}}, {{"b", "y"}}, {{"c", "z"}}}},
        {"a leading byte-order mark is not part of the first line",
         "\xEF\xBB\xBFproduct=A Nomora\r\nSZ.a=1\r\n", {}, {{"a", "1"}}, {}},
        {"a byte-order mark before a value line",
         "\xEF\xBB\xBFSZ.a=1\r\n", {}, {{"a", "1"}}, {}},
        {"invalid UTF-8 becomes replacement characters",
         head + "SZ.a=\xFF\xFEok\xC3\r\nSZ.b=\xE6\x97\xA5\r\n", {},
         {{"a", QStringLiteral("\uFFFD\uFFFDok\uFFFD")}, {"b", QStringLiteral("日")}}, {}},
        {"reading stops at the first NUL byte",
         head + QByteArray("SZ.a=1\r\nSZ.b=2", 14) + QByteArray(1, '\0') + "SZ.c=3\r\n", {}, {{"a", "1"}, {"b", "2"}}, {}},
        {"an empty file", QByteArray(), {}, {}, {}},
    };
    // The reporter is shared by all cases, so its messages are cleared first; a load counts as
    // successful exactly when it showed no message.
    for (const Case& c : cases) {
        errors.messages.clear();
        auto root = Load(c.bytes);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errors.messages, c.messages);
        EXPECT_EQ(lastLoadResult, c.messages.isEmpty());
        ValueMap rootValues = ValuesOf(*root);
        // NumberOfChildren is checked on its own against the step count below, so it is left out
        // of the root comparison.
        rootValues.remove(QStringLiteral("NumberOfChildren"));
        EXPECT_EQ(rootValues, c.root);
        ASSERT_EQ(root->ChildCount(), static_cast<int>(c.steps.size()));
        EXPECT_EQ(root->ReadInt(QStringLiteral("NumberOfChildren")), static_cast<int>(c.steps.size()));
        for (size_t i = 0; i < c.steps.size(); ++i) {
            // Steps are named 0, 1, 2 in the order they first appear, whatever index the file gave
            // them.
            EXPECT_EQ(root->Child(static_cast<int>(i))->Name(), QString::number(i));
            EXPECT_EQ(ValuesOf(*root->Child(static_cast<int>(i))), c.steps[i]) << "step " << i;
        }
    }
}

TEST_F(DropletTest, HugeLinesAndLargeFilesLoad)
{
    // One value of 1 MiB (the most a value may hold), a line without "=" of 2 MB, and a few
    // hundred thousand short lines.
    QByteArray bytes = "product=A Nomora\r\nSZ.huge=" + QByteArray(1 << 20, 'h') + "\r\n";
    // 200,000 comment lines of 17 bytes each, about 3.4 MB, which are read and skipped.
    for (int i = 0; i < 200000; ++i)
        bytes += "// comment line\r\n";
    for (int i = 0; i < 500; ++i)
        bytes += "0.DWORD.v" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    // 2 << 20 is 2 MiB of x with no = in it: an illegal line that must end the reading, so notRead
    // is never stored.
    bytes += QByteArray(2 << 20, 'x') + "\r\nSZ.notRead=1\r\n";

    auto root = Load(bytes);
    ASSERT_EQ(errors.messages.size(), 1);
    EXPECT_TRUE(errors.messages[0].startsWith(QStringLiteral("Illegal syntax: xxxx")));
    EXPECT_LT(errors.messages[0].size(), 300) << "the message box shows a shortened line";
    const ValueMap values = ValuesOf(*root);
    EXPECT_EQ(values.value(QStringLiteral("huge")).toString().size(), 1 << 20);
    EXPECT_FALSE(values.contains(QStringLiteral("notRead")));
    // The 500 step lines all come before the illegal line, so all of them load into one step.
    ASSERT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(ValuesOf(*root->Child(0)).value(QStringLiteral("v499")), 499);
}

TEST_F(DropletTest, StepsAndValuesOverTheLimitsAreRefusedAndEndTheReading)
{
    // 100,000 steps took 35 s and 631 MB to preview one file.
    const auto steps = [](int count) {
        QByteArray bytes = "product=A Nomora\r\n";
        for (int step = 0; step < count; ++step)
            bytes += QByteArray::number(step) + ".SZ.lastSelection=Convert to uppercase\r\n";
        return bytes + "SZ.after=read\r\n";
    };
    const QByteArray twoByteLetter = "\xC3\xA9"; // é: one UTF-16 unit, two bytes in the file
    const QString stepsMessage = QStringLiteral("The droplet holds more than 1000 steps, the most a droplet may hold.");
    const QString valueMessage = QStringLiteral("The value \"big\" is larger than 1 MiB, the most a droplet value may hold.");
    const struct {
        const char* label;
        QByteArray droplet;
        QString message; // empty: loads
        int steps;
    } rows[] = {
        {"1000 steps", steps(1000), {}, 1000},
        {"1001 steps", steps(1001), stepsMessage, 1000},
        {"a value of 1 MiB", "SZ.big=" + QByteArray(1 << 20, 'v') + "\r\nSZ.after=read\r\n", {}, 0},
        {"a value of 1 MiB and a byte", "SZ.big=" + QByteArray((1 << 20) + 1, 'v') + "\r\nSZ.after=read\r\n", valueMessage, 0},
        {"counted in the file's bytes", "SZ.big=" + twoByteLetter.repeated((1 << 19) + 1) + "\r\nSZ.after=read\r\n",
         valueMessage, 0},
        {"an untyped value", "big=" + QByteArray((1 << 20) + 1, 'v') + "\r\nSZ.after=read\r\n", valueMessage, 0},
        {"inside a step", "0.SZ.big=" + QByteArray((1 << 20) + 1, 'v') + "\r\nSZ.after=read\r\n", valueMessage, 1},
    };
    // 1000 steps load, while 1001 stop at the step over the limit and keep 1000. A value of 1 <<
    // 20 = 1,048,576 bytes loads, and one byte more is refused. With é, (1 << 19) + 1 letters are
    // 524,289 UTF-16 units but 1,048,578 bytes, so the limit counts the file's bytes.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        errors.messages.clear();
        auto root = Load(row.droplet);
        EXPECT_EQ(lastLoadResult, row.message.isEmpty());
        EXPECT_EQ(errors.messages, row.message.isEmpty() ? QStringList() : QStringList{row.message});
        // A refused value inside a step still leaves that step in the tree, as the last row's
        // count of 1 shows.
        EXPECT_EQ(root->ChildCount(), row.steps);
        // A refusal ends the reading: no later line is applied.
        EXPECT_EQ(root->ReadString(QStringLiteral("after")), row.message.isEmpty() ? QStringLiteral("read") : QString());
    }
}

TEST_F(DropletTest, AFifoOrDeviceIsRefusedWithoutWaitingAndKeepsTheTree)
{
    // A FIFO given as a droplet waited for ever for a writer; a device read as an empty droplet.
    const QString fifo = dir.filePath(QStringLiteral("fifo.dpt"));
    // Opening a FIFO for reading blocks until a writer appears, so this test would hang if the
    // loader opened it to read; /dev/null is a character device that reads as empty.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(path.toStdString());
        errors.messages.clear();
        auto root = NewRoot();
        root->WriteString(QStringLiteral("lastSelection"), QStringLiteral("Convert to uppercase"));
        new Registry(root.get(), QStringLiteral("0"));
        EXPECT_FALSE(LoadDroplet(*root, path, errors));
        EXPECT_EQ(errors.messages, QStringList{QStringLiteral("Not a regular file")});
        // The step and the selection set before the refusal are still there, so a refused file
        // leaves the tree unchanged.
        EXPECT_EQ(root->ChildCount(), 1);
        EXPECT_EQ(root->ReadString(QStringLiteral("lastSelection")), QStringLiteral("Convert to uppercase"));
    }
}

TEST_F(DropletTest, ADropletNamesAnActionByItsSelectionOrAStep)
{
    const struct {
        const char* label;
        QByteArray droplet;
        bool namesAction;
    } rows[] = {
        {"empty", "", false},
        {"header only", "product=A Nomora\r\n", false},
        {"values only", "product=A Nomora\r\nDWORD.files=1\r\n", false},
        {"an empty selection", "product=A Nomora\r\nSZ.lastSelection=\r\n", false},
        {"a selection", "product=A Nomora\r\nSZ.lastSelection=Convert to uppercase\r\n", true},
        {"a step", "product=A Nomora\r\n0.DWORD.files=1\r\n", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        auto root = Load(row.droplet);
        EXPECT_TRUE(lastLoadResult);
        // A tree names an action only when it has a non-empty lastSelection or at least one step;
        // other values alone, or an empty selection, do not count.
        EXPECT_EQ(DropletNamesAction(*root), row.namesAction);
    }
    // The file name goes into the message as given, spaces and extension included.
    EXPECT_EQ(DropletWithoutActionText(QStringLiteral("a b.dpt")), QStringLiteral("The droplet a b.dpt holds no action."));
}

TEST_F(DropletTest, FileThatCannotBeReadGivesTheSystemTextAndKeepsTheTree)
{
    const QString oversized = dir.filePath(QStringLiteral("oversized.dpt"));
    {
        QFile file(oversized);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 65 << 20 bytes is 65 MiB, or 68,157,440 bytes.
        ASSERT_TRUE(file.resize(65 << 20)); // sparse: no disk space used
    }
    const struct {
        QString path;
        int code;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing.dpt")), ENOENT},
        {dir.path(), EISDIR},
        {oversized, EFBIG}, // not a droplet; refused instead of exhausting memory
    };
    // Each failure shows exactly the system text for its code and leaves the earlier selection and
    // step in place.
    for (const auto& c : cases) {
        errors.messages.clear();
        auto root = NewRoot();
        root->WriteString(QStringLiteral("lastSelection"), QStringLiteral("Convert to uppercase"));
        new Registry(root.get(), QStringLiteral("0"));
        EXPECT_FALSE(LoadDroplet(*root, c.path, errors));
        EXPECT_EQ(errors.messages, QStringList{SystemText(c.code)}) << c.path.toStdString();
        EXPECT_EQ(root->ChildCount(), 1) << "the user's steps stay when nothing was read";
        EXPECT_EQ(root->ReadString(QStringLiteral("lastSelection")), QStringLiteral("Convert to uppercase"));
    }
}

TEST_F(DropletTest, WriteFailureGivesTheSystemTextAndLeavesNoFile)
{
    auto root = NewRoot();
    root->WriteString(QStringLiteral("lastSelection"), QStringLiteral("Convert to uppercase"));
    const QString readOnly = dir.filePath(QStringLiteral("readonly"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("readonly")));
    // Read and search but no write for the owner, so creating a file inside fails with EACCES for
    // an ordinary user.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString plainFile = WriteFile(QStringLiteral("plain"), "not a folder");
    const struct {
        QString path;
        int code;
        bool needsPermissions;
    } cases[] = {
        {dir.filePath(QStringLiteral("no/such/folder/d.dpt")), ENOENT, false},
        {plainFile + QStringLiteral("/d.dpt"), ENOTDIR, false},
        {readOnly + QStringLiteral("/d.dpt"), EACCES, true},
        {dir.path(), EISDIR, false}, // the droplet path names a folder: it stays a folder
    };
    for (const auto& c : cases) {
        if (c.needsPermissions && ::geteuid() == 0)
            continue; // the superuser writes into read-only folders
        errors.messages.clear();
        EXPECT_FALSE(WriteDroplet(*root, c.path, errors));
        EXPECT_EQ(errors.messages, QStringList{SystemText(c.code)}) << c.path.toStdString();
        // No regular file appears at the target path, so a failed write leaves nothing
        // half-written; in the folder case the path stays a folder.
        EXPECT_FALSE(QFileInfo(c.path).isFile());
    }
    EXPECT_TRUE(QDir(readOnly).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // Neither the read-only folder nor the test folder keeps a temporary file from the failed
    // writes.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")), QStringList());
    // Write permission is restored so that QTemporaryDir can delete the folder when the fixture
    // ends.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(DropletTest, ExistingDropletIsReplacedWhole)
{
    // The old file is far longer than the new content, so the exact comparison below proves that
    // no old bytes remain past the new end.
    const QString path = WriteFile(QStringLiteral("old.dpt"),
                                   "product=A Nomora\r\nSZ.lastSelection=Rename to date\r\n" + QByteArray(10000, '/') + "\r\n");
    auto root = NewRoot();
    root->WriteInt(QStringLiteral("files"), 1);
    ASSERT_TRUE(WriteDroplet(*root, path, errors));
    EXPECT_EQ(ReadFile(path), QByteArray("product=A Nomora\r\nDWORD.files=1\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")), QStringList());

    // Saved through a symbolic link, the droplet it points to is replaced and the link stays.
    const QString link = dir.filePath(QStringLiteral("link.dpt"));
    ASSERT_TRUE(QFile::link(path, link));
    root->WriteInt(QStringLiteral("files"), 2);
    ASSERT_TRUE(WriteDroplet(*root, link, errors));
    // The link is still a link after saving, and the new bytes are in the file it points to.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFile(path), QByteArray("product=A Nomora\r\nDWORD.files=2\r\n"));
}

// A line break inside a value would split its line and the rest would read as illegal syntax.
TEST_F(DropletTest, ValueThatCannotBeALineRefusesTheWrite)
{
    const QByteArray oldBytes = "product=A Nomora\r\nSZ.a=old\r\n";
    const struct {
        const char* valueName;
        QString text;
        bool inStep;
        QString message;
    } cases[] = {
        {"AddAtBegin_add", QStringLiteral("two\nlines"), false,
         QStringLiteral("The value \"AddAtBegin_add\" contains a line break and cannot be saved in a droplet.")},
        {"AddAtEnd_add", QStringLiteral("carriage\rreturn"), true,
         QStringLiteral("The value \"AddAtEnd_add\" contains a line break and cannot be saved in a droplet.")},
        {"nul", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), false,
         QStringLiteral("The value \"nul\" contains a null character and cannot be saved in a droplet.")},
        {"a=b", QStringLiteral("x"), false,
         QStringLiteral("The value name \"a=b\" contains a character that cannot be saved in a droplet.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.valueName);
        errors.messages.clear();
        auto root = NewRoot();
        root->WriteString(QStringLiteral("lastSelection"), QStringLiteral("Add text to beginning"));
        Registry* target = root.get();
        if (c.inStep)
            target = new Registry(root.get(), QStringLiteral("0"));
        // With a = in the name, "SZ.a=b=x" would read back as the name a with the value b=x,
        // because the reader splits at the first =.
        target->WriteString(c.valueName, c.text);

        const QString existing = WriteFile(QStringLiteral("existing.dpt"), oldBytes);
        // Each case tries both an existing file and a new path: the existing file keeps its old
        // bytes, the new path gets no file, and the message is shown once per attempt, so twice in
        // all.
        EXPECT_FALSE(WriteDroplet(*root, existing, errors));
        EXPECT_EQ(ReadFile(existing), oldBytes);
        const QString fresh = dir.filePath(QStringLiteral("fresh.dpt"));
        EXPECT_FALSE(WriteDroplet(*root, fresh, errors));
        EXPECT_FALSE(QFile::exists(fresh));
        EXPECT_EQ(errors.messages, (QStringList{c.message, c.message}));
    }
}

TEST_F(DropletTest, SectionParserStopsAtTheFirstForeignLine)
{
    auto root = NewRoot();
    auto* step = new Registry(root.get(), QStringLiteral("0"));
    const QString text = QStringLiteral("0.SZ.a=1\r\n0.DWORD.b=2\r\n\r\n1.SZ.c=3\r\n");
    qsizetype position = 0;
    // ParseDropletSection stores each line of one step with its prefix removed, moving position
    // past every line it takes, the blank one included. It stops with position at the first line
    // of another step, which it leaves unread.
    EXPECT_TRUE(ParseDropletSection(*step, text, position, errors));
    EXPECT_EQ(text.mid(position), QStringLiteral("1.SZ.c=3\r\n"));
    EXPECT_EQ(ValuesOf(*step), (ValueMap{{"a", "1"}, {"b", 2}}));
}

} // namespace
