// "Insert sequence number": the number at a position or next to an occurrence, renamed on disk.

#include "support/ActionRunner.h"
#include "support/QtPrinters.h"
#include "support/SettingsNodes.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

namespace {

TEST(InsertSequenceNumber, RenamesFilesOnDisk)
{
    struct Row {
        std::vector<Stored> values;
        QStringList before;
        QStringList after;
    } const rows[] = {
        {{{"toPosition", "2"}}, {"abcd"}, {"ab000cd"}},
        {{{"toPosition", "1"}, {"toOrderType", 1}}, {"abcd.txt"}, {"abc000d.txt"}},
        // Beyond either end: at that end.
        {{{"toPosition", "10"}}, {"abcd"}, {"abcd000"}},
        {{{"toPosition", "10"}, {"toOrderType", 1}}, {"abcd"}, {"000abcd"}},
        {{{"toPosition", "-3"}}, {"abcd"}, {"000abcd"}},
        // Before / after the 2nd "a"; the count runs on.
        {{{"addAnywhereSelection", 1027}, {"toOccurence", "a"}, {"toOccurenceType", 1}},
         {"banana", "cabana"},
         {"ban000ana", "cab001ana"}},
        {{{"addAnywhereSelection", 1027}, {"toOccurence", "a"}, {"toOccurenceType", 6},
          {"toOrderOccurenceType", 1}},
         {"banana"},
         {"banana000"}},
        // A stored side of 2 lands two lengths of "an" past its start; it was taken as "before the".
        {{{"addAnywhereSelection", 1027}, {"toOccurence", "an"}, {"toOrderOccurenceType", 2}},
         {"banana"},
         {"banan000a"}},
        // No occurrence: the name stays, but the item still takes its number.
        {{{"addAnywhereSelection", 1027}, {"toOccurence", "x"}}, {"abc", "bxc"}, {"abc", "b001xc"}},
        {{{"toPosition", "1"}, {"start", "7"}, {"step", "3"}, {"digits", "2"}}, {"ab", "cd"}, {"a07b", "c10d"}},
    };
    SettingsNodes nodes;
    ActionRunner runner;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.before.join(u',').toStdString());
        auto node = nodes.NewNode();
        SettingsNodes::Write(*node, QStringLiteral("AddNumberAnywhere_"), row.values);
        TempTree tree;
        for (const QString& name : row.before)
            tree.AddFile(name);
        EXPECT_EQ(runner.Run(QStringLiteral("Insert sequence number"), *node, tree.Root()), row.after);
        EXPECT_TRUE(runner.built);
    }
}

} // namespace
