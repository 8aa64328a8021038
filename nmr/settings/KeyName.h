#pragma once

#include <QString>

// A value name of an action's parameter: the action's prefix followed by the key word of string-table
// entry `stringId` ("Uppercase_" + "renameKind").
QString MakeKeyName(const QString& prefix, int stringId);
