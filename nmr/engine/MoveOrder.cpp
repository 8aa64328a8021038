#include "engine/MoveOrder.h"

#include <QHash>

namespace {

enum class State { Pending, Waiting, InTemporary, Done };

class Planner {
public:
    explicit Planner(const std::vector<PlannedMove>& moves)
        : moves(moves), state(moves.size(), State::Pending), waitsOn(moves.size(), -1), waiters(moves.size()),
          closesRing(moves.size(), -1)
    {
        holders.reserve(static_cast<qsizetype>(moves.size()));
        for (int i = 0; i < static_cast<int>(moves.size()); ++i)
            holders.insert(moves[i].from, i);
    }

    std::vector<MoveStep> Order()
    {
        for (int i = 0; i < static_cast<int>(moves.size()); ++i)
            if (state[i] == State::Pending)
                Run(i);
        return std::move(steps);
    }

private:
    // The move that still has to leave path, or -1.
    int Holder(const QString& path, int self) const
    {
        const int holder = holders.value(path, -1);
        if (holder < 0 || holder == self)
            return -1;
        return state[holder] == State::Pending || state[holder] == State::Waiting ? holder : -1;
    }

    // Iterative: a renumbering of a whole folder is one chain as long as the folder.
    void Run(int first)
    {
        struct Work {
            int move;
            bool closeRing; // the temporary name of move goes to its target now
        };
        std::vector<Work> work{{first, false}};
        auto release = [&](int move) {
            std::vector<int>& waiting = waiters[move];
            for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
                state[*it] = State::Pending;
                work.push_back({*it, false});
            }
            waiting.clear();
            // The ring's own item takes the name before anything else waiting for it.
            if (closesRing[move] >= 0)
                work.push_back({closesRing[move], true});
        };
        while (!work.empty()) {
            const Work next = work.back();
            work.pop_back();
            const int i = next.move;
            if (next.closeRing) {
                steps.push_back({i, MoveStep::FromTemporary});
                state[i] = State::Done;
                continue;
            }
            if (state[i] != State::Pending)
                continue;
            const int holder = Holder(moves[i].to, i);
            if (holder < 0) {
                steps.push_back({i, MoveStep::Direct});
                state[i] = State::Done;
                release(i);
                continue;
            }
            int end = holder;
            while (state[end] == State::Waiting)
                end = waitsOn[end];
            if (end == i) {
                // The chain of waiting moves leads back here: step aside, let it move, come back.
                steps.push_back({i, MoveStep::ToTemporary});
                state[i] = State::InTemporary;
                closesRing[holder] = i;
                release(i);
                continue;
            }
            state[i] = State::Waiting;
            waitsOn[i] = holder;
            waiters[holder].push_back(i);
        }
    }

    const std::vector<PlannedMove>& moves;
    QHash<QString, int> holders;
    std::vector<State> state;
    std::vector<int> waitsOn;
    std::vector<std::vector<int>> waiters;
    std::vector<int> closesRing; // the item in a temporary name that waits for this move's name
    std::vector<MoveStep> steps;
};

} // namespace

std::vector<MoveStep> OrderMoves(const std::vector<PlannedMove>& moves)
{
    return Planner(moves).Order();
}
