#include "TestExecute.h"

#include "engine/PreviewConflicts.h"
#include "engine/PreviewRows.h"
#include "support/ScriptedInteraction.h"
#include "support/TempTree.h"
#include "support/TreePaths.h"

#include <QFile>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(PreviewConflicts, MarksWhatTheRunWouldMeetAndNothingElse)
{
    TempTree tree;
    for (const char* name : {"dup1.txt", "dup2.txt", "onto.txt", "taken.txt", "slash.txt", "long.txt", "a.txt",
                             "b.txt", "n1.txt", "n2.txt", "stays.txt", "fine.txt"})
        tree.AddFile(name);
    tree.AddFile("outside.txt");
    CTestExecute action(MapPart({{"dup1", "same"},
                                 {"dup2", "same"},
                                 {"onto", "stays"},      // an item of the run that keeps its name
                                 {"taken", "outside"},   // a file that is not in the run
                                 {"slash", "x/y"},
                                 {"long", QString(300, u'l')},
                                 {"a", "b"},             // a swap
                                 {"b", "a"},
                                 {"n1", "n2"},           // a chain
                                 {"n2", "n3"},
                                 {"fine", "FINE"}}),
                        {});
    DescriptorList list;
    action.Preview(Paths(tree, {"dup1.txt", "dup2.txt", "onto.txt", "taken.txt", "slash.txt", "long.txt", "a.txt",
                                "b.txt", "n1.txt", "n2.txt", "stays.txt", "fine.txt"}),
                   list, false);
    const PreviewConflicts conflicts = FindPreviewConflicts(list, true, true);
    QStringList marks;
    ForEachPreviewRow(list, true, true, [&](const PreviewRow& row) {
        if (conflicts.contains(row.item))
            marks << row.name + QStringLiteral(": ") + ConflictText(conflicts.value(row.item));
        return true;
    });
    // Rows come in name order.
    EXPECT_EQ(marks, (QStringList{"dup2.txt: Same new name as dup1.txt", "long.txt: Too long", "onto.txt: Exists",
                                  "slash.txt: Illegal name", "taken.txt: Exists"}));

    // The marks change nothing: the run renames every item it can, chain and swap included.
    ScriptedInteraction answers;
    CTestExecute run(MapPart({{"a", "b"}, {"b", "a"}, {"n1", "n2"}, {"n2", "n3"}}), {});
    run.SetInteraction(&answers);
    run.Execute(Paths(tree, {"a.txt", "b.txt", "n1.txt", "n2.txt"}));
    EXPECT_TRUE(answers.Questions().empty());
    EXPECT_TRUE(tree.Exists("n3.txt") && tree.Exists("n2.txt") && !tree.Exists("n1.txt"));
}

// The window tells the kinds apart without reading the text: each row's kind, and for a name
// taken twice the item that took it first.
TEST(PreviewConflicts, EachConflictHasItsKindAndTheEarlierItem)
{
    using Kind = PreviewConflict::Kind;
    TempTree tree;
    const QStringList relative{"dup1.txt", "dup2.txt", "dup3.txt", "sub/dup1.txt", "a.txt", "b.txt", "n1.txt",
                               "n2.txt", "taken.txt", "slash.txt", "long.txt"};
    for (const QString& path : relative)
        tree.AddFile(path);
    tree.AddFile("outside.txt");
    CTestExecute action(MapPart({{"dup1", "same"},
                                 {"dup2", "same"},
                                 {"dup3", "same"},
                                 {"a", "b"},
                                 {"b", "a"},
                                 {"n1", "n2"},
                                 {"n2", "n3"},
                                 {"taken", "outside"},
                                 {"slash", "x/y"},
                                 {"long", QString(300, u'l')}}),
                        {});
    DescriptorList list;
    action.Preview(Paths(tree, relative), list, false);
    auto item = [&](const QString& path) -> const CFileDescriptor* {
        for (const auto& entry : list)
            if (entry->fullPath == tree.Path(path))
                return entry.get();
        return nullptr;
    };
    struct Expected {
        const char* path;
        Kind kind;
        const char* earlier; // the item that took the name first; none for other kinds
    };
    // The third item onto one name points at the first, not at the second; the same new name in
    // another folder, the swap and the chain are no conflict.
    const Expected table[] = {
        {"dup2.txt", Kind::SameNewName, "dup1.txt"},
        {"dup3.txt", Kind::SameNewName, "dup1.txt"},
        {"taken.txt", Kind::Exists, nullptr},
        {"slash.txt", Kind::IllegalName, nullptr},
        {"long.txt", Kind::TooLong, nullptr},
    };
    const PreviewConflicts conflicts = FindPreviewConflicts(list, true, true);
    EXPECT_EQ(conflicts.size(), static_cast<qsizetype>(std::size(table)));
    for (const Expected& row : table) {
        SCOPED_TRACE(row.path);
        const CFileDescriptor* conflicting = item(QString::fromLatin1(row.path));
        ASSERT_NE(conflicting, nullptr);
        ASSERT_TRUE(conflicts.contains(conflicting));
        const PreviewConflict conflict = conflicts.value(conflicting);
        EXPECT_EQ(conflict.kind, row.kind);
        EXPECT_EQ(conflict.earlier, row.earlier ? item(QString::fromLatin1(row.earlier)) : nullptr);
    }
    EXPECT_EQ(ConflictText(conflicts.value(item("dup3.txt"))), QStringLiteral("Same new name as dup1.txt"));
}

TEST(PreviewConflicts, LongListsAreLookedUpByListingOrByName)
{
    // Two folders with enough names to be listed once, and enough small folders for their names
    // to be looked up one by one by two threads; names on disk at both ends of each kind.
    TempTree tree;
    QStringList relative;
    auto add = [&](const QString& folder, int count) {
        for (int i = 0; i < count; ++i)
            relative << QStringLiteral("%1/f%2.txt").arg(folder).arg(i, 4, 10, QLatin1Char('0'));
    };
    add(QStringLiteral("a"), 2500);
    add(QStringLiteral("b"), 2500);
    for (int folder = 0; folder < 20; ++folder)
        add(QStringLiteral("c%1").arg(folder, 2, 10, QLatin1Char('0')), 210);
    for (const QString& path : relative)
        tree.AddFile(path);
    for (const char* taken : {"a/x_f0010.txt", "b/x_f2490.txt", "c00/x_f0005.txt", "c19/x_f0200.txt"})
        tree.AddFile(taken);
    CTestExecute action([](CFileDescriptor& result) { result.SetPart(QStringLiteral("x_") + result.part); }, {});
    DescriptorList list;
    action.Preview(Paths(tree, relative), list, false);
    const PreviewConflicts conflicts = FindPreviewConflicts(list, true, false);
    QStringList marks;
    for (auto it = conflicts.cbegin(); it != conflicts.cend(); ++it)
        marks << it.key()->fullPath.mid(tree.Path(QString()).size() + 1) + u' ' + ConflictText(it.value());
    marks.sort();
    EXPECT_EQ(marks, (QStringList{"a/f0010.txt Exists", "b/f2490.txt Exists", "c00/f0005.txt Exists",
                                  "c19/f0200.txt Exists"}));
}

// A listing kept from the previous preview (typing) must never hide a name that appeared on disk
// since, nor mark one that went.
TEST(PreviewConflicts, KeptListingsFollowTheDisk)
{
    TempTree tree;
    QStringList relative;
    for (int i = 0; i < 300; ++i)
        relative << QStringLiteral("many/f%1.txt").arg(i, 4, 10, QLatin1Char('0'));
    for (const QString& path : relative)
        tree.AddFile(path);
    std::this_thread::sleep_for(std::chrono::milliseconds(150)); // long enough for a listing to be kept
    CTestExecute action([](CFileDescriptor& result) { result.SetPart(QStringLiteral("x_") + result.part); }, {});
    DescriptorList list;
    action.Preview(Paths(tree, relative), list, false);
    FolderListingCache listings;
    auto marks = [&] {
        QStringList found;
        const PreviewConflicts conflicts = FindPreviewConflicts(list, true, false, &listings);
        for (auto it = conflicts.cbegin(); it != conflicts.cend(); ++it)
            found << it.key()->name + u' ' + ConflictText(it.value());
        return found;
    };
    EXPECT_EQ(marks(), QStringList());
    EXPECT_EQ(marks(), QStringList());
    tree.AddFile(QStringLiteral("many/x_f0005.txt"));
    EXPECT_EQ(marks(), QStringList{"f0005.txt Exists"});
    ASSERT_TRUE(QFile::remove(tree.Path(QStringLiteral("many/x_f0005.txt"))));
    EXPECT_EQ(marks(), QStringList());
}
