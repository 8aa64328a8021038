#pragma once

#include <QString>

// The program's string table: display names of actions, key words of settings, combo items,
// addressed by their resource numbers.
namespace StringTable {

// The entry's text; empty for a number that has no entry.
QString Text(int id);

} // namespace StringTable
