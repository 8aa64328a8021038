/*
 * Tests OrderMoves, which arranges planned moves into steps so that each target is free when its
 * move runs, and breaks cycles through a temporary name. Order() builds moves inside /d from
 * compact a>b strings. It then turns the steps back into text, using each step's move index to
 * find its plan entry.
 */
#include "engine/MoveOrder.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// "a>b" plans the move of /d/a to /d/b; the order reads back as "a>b", "a>~" (to the temporary
// name) and "~>b" (from it).
QStringList Order(const QStringList& plan)
{
    std::vector<PlannedMove> moves;
    for (const QString& move : plan) {
        const QStringList ends = move.split(u'>');
        moves.push_back({QStringLiteral("/d/") + ends[0], QStringLiteral("/d/") + ends[1]});
    }
    QStringList order;
    for (const MoveStep& step : OrderMoves(moves)) {
        // step.move indexes the plan given to OrderMoves, so the original a>b text gives both ends
        // of the step.
        const QStringList ends = plan[step.move].split(u'>');
        switch (step.kind) {
        case MoveStep::Direct: order << ends[0] + u'>' + ends[1]; break;
        case MoveStep::ToTemporary: order << ends[0] + QStringLiteral(">~"); break;
        case MoveStep::FromTemporary: order << QStringLiteral("~>") + ends[1]; break;
        }
    }
    return order;
}

} // namespace

TEST(MoveOrder, EachTargetIsFreeWhenItsMoveComes)
{
    struct Row {
        const char* label;
        QStringList plan;
        QStringList order;
    } rows[] = {
        {"independent moves keep their order", {"a>x", "b>y"}, {"a>x", "b>y"}},
        {"numbers up by one: the last moves first", {"1>2", "2>3", "3>4"}, {"3>4", "2>3", "1>2"}},
        {"numbers down by one: already in order", {"2>1", "3>2", "4>3"}, {"2>1", "3>2", "4>3"}},
        {"a swap steps aside once", {"a>b", "b>a"}, {"b>~", "a>b", "~>a"}},
        {"a ring of three", {"a>b", "b>c", "c>a"}, {"c>~", "b>c", "a>b", "~>a"}},
        {"a target held by an item that stays: no waiting", {"a>z"}, {"a>z"}},
        {"two moves into the same vacated name: the first gets it", {"a>c", "b>c", "c>d"},
         {"c>d", "a>c", "b>c"}},
        // x and the ring both want a: the ring's item gets it, x meets the taken name.
        {"a chain into a ring", {"x>a", "a>b", "b>a"}, {"b>~", "a>b", "~>a", "x>a"}},
    };
    // With numbers going up, each target is held by the next item, so the last move runs first. A
    // swap or ring has no free target, so one item steps aside to the temporary name first.
    for (const Row& row : rows)
        EXPECT_EQ(Order(row.plan), row.order) << row.label;
}

TEST(MoveOrder, AChainAsLongAsAFolderNeedsNoDeepStack)
{
    std::vector<PlannedMove> moves;
    // A chain of 200000 moves, each into the next one's name: every move waits for the one after
    // it. Checking the step count and both ends shows the whole order comes out, with the last
    // move first.
    const int count = 200000;
    for (int i = 0; i < count; ++i)
        moves.push_back({QStringLiteral("/d/%1").arg(i), QStringLiteral("/d/%1").arg(i + 1)});
    const std::vector<MoveStep> steps = OrderMoves(moves);
    ASSERT_EQ(steps.size(), std::size_t(count));
    EXPECT_EQ(steps.front().move, count - 1);
    EXPECT_EQ(steps.back().move, 0);
}
