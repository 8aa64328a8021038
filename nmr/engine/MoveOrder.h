#pragma once

#include <QString>
#include <vector>

// The order in which the moves of one pass run, so that a move into a name that another move of
// the same pass vacates runs after that move, and a ring of moves (a to b, b to a) runs through a
// temporary name. Moves always stay within their own folder, so a move only ever waits for a
// sibling: the order keeps every move beside the ones of its own folder.
struct PlannedMove {
    QString from; // full paths
    QString to;
};

struct MoveStep {
    enum Kind {
        Direct,        // from -> to
        ToTemporary,   // from -> a free name in the same folder, to open a ring
        FromTemporary, // that temporary name -> to, once the ring has moved on
    };
    int move = 0; // index into the planned moves
    Kind kind = Direct;
};

// Each path is the source of one move at most. Every planned move appears once as Direct, or twice as ToTemporary and later FromTemporary.
// Moves nobody waits for keep their given order; a move that waits runs right after the move
// that vacates its target. A target held by something that stays is no reason to wait: that
// move runs in its place and meets the taken name.
std::vector<MoveStep> OrderMoves(const std::vector<PlannedMove>& moves);
