#pragma once

#include <QString>

// The program's string table: display names of actions, key words of settings, combo items,
// addressed by their resource numbers.
namespace StringTable {

// The entry's text; empty for a number that has no entry.
QString Text(int id);

} // namespace StringTable

// Numbers of the string-table entries that code refers to by meaning. Display names of actions are
// addressed through the action table (ActionTable.h) by their numbers instead.
namespace StringId {
enum : int {
    // Key words of the action settings
    New = 36,
    Type = 39,
    Remove = 41,
    Occurence = 43,
    OrderType = 44,
    Position = 45,
    ToOccurenceType = 46,
    ToOccurence = 47,
    ToOrderType = 48,
    ToPosition = 49,
    ToOrderOccurenceType = 50,
    ToRemoveType = 51,
    ToRemove = 52,
    IgnoreCase = 53,
    Find = 54,
    Replace = 55,
    Truncate = 56,
    IgnoreCase2 = 57,
    Find2 = 58,
    Replace2 = 59,
    IgnoreCase3 = 60,
    Find3 = 61,
    Replace4 = 62,
    RemoveAnywhereSelection = 64,
    ToRemoveAnywhereSelection = 65,
    Add = 28,
    LastSelection = 27,
    RenameKind = 76,
    AddAnywhereSelection = 78,
    Pattern = 102,
    Substitution = 103,
    ForceLowerCase = 119,
    OccurenceTypeRemove = 124,

    // Display names that double as key words
    ConvertToUppercase = 5,
    RenameFromFileList = 116,

    // Key words whose resource numbers are our own (1001 and up)
    X = 1001,
    Y = 1002,
    Width = 1003,
    Height = 1004,
    CategorySelection = 1005,
    Files = 1006,
    Folders = 1007,
    Subfolders = 1008,
    LastDirectory = 1009,
    Split = 1010,
    ListX = 1011,
    ListY = 1012,
    ListWidth = 1013,
    ListHeight = 1014,
    List1 = 1015,
    List2 = 1016,
    Font = 1017,
    Confirm = 1018,
    Quit = 1019,
    FirstTime = 1020,
    IgnoreIncompleteWarning = 1021,
    RootName = 1022, // the settings root's key, not a value name
    KeepRenamed = 1029,
    Start = 1030,
    Step = 1031,
    Digits = 1032,
    PrefixNum = 1033,
    PostfixNum = 1034,
    Number = 1035,
    Sort = 1036,
    SortFolders = 1037,
    DefaultsLoaded = 1038,
    PrefixAlpha = 1039,
    PostfixAlpha = 1040,
    Date = 1041,
    DateFormat = 1042,
    TimeFormat = 1043,
    Seperator = 1044,
    Trailing = 1045,
    Leading = 1046,
    SelectedPreset = 1050,
    PreferredPattern = 1051,
    FallbackPattern1 = 1052,
    FallbackPattern2 = 1053,
    FallbackPattern3 = 1054,
    FallbackPattern4 = 1055,
    TagPattern = 1056,
};
} // namespace StringId
