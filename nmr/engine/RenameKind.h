#pragma once

// Which part of a name an action changes: the "Change:" choice of every panel.
enum RenameKind : int {
    EntireName = 0,
    NameOnly = 1,
    ExtensionWithSeparator = 2,
    ExtensionWithoutSeparator = 3,
};

// -1 (nothing chosen) and stray values from the store behave as NameOnly.
inline int NormalizeRenameKind(int kind)
{
    return kind >= EntireName && kind <= ExtensionWithoutSeparator ? kind : NameOnly;
}
