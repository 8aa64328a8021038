#pragma once

#include "support/SettingsNodes.h"

#include <vector>

class ActionRunner;

// One row of an action's table: with "Change:" = kind and the stored values, the action renames a
// single file called before to after (after = before: nothing renamed).
struct ActionCase {
    const char* action;
    int kind;
    const char* before;
    const char* after;
    std::vector<Stored> values = {};
    bool built = true; // whether the panel builds an algorithm object
};

// Runs the row on a folder holding only that file and checks the name on disk, whether an
// algorithm object was built, and that the content went along with the name.
void ExpectRenamesOneFile(const ActionCase& row, SettingsNodes& nodes, ActionRunner& runner);
