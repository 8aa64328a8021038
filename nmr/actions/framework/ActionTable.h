#pragma once

#include "actions/framework/ActionCategory.h"
#include "engine/RenameKind.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>

// The actions by the string-table numbers of their display names: the one place a number stands
// for an action. Panels and their registrations name these.
namespace ActionId {
enum : int {
    Lowercase = 4,
    Uppercase = 5,
    AddAtEnd = 6,
    RemoveAnywhere = 7,
    Truncate = 9,
    AddAtBegin = 10,
    RemoveVowels = 11,
    RemoveAtEnd = 12,
    RemoveAtBegin = 13,
    Complete = 15,
    ReplaceAtEnd = 17,
    ReplaceAtBegin = 18,
    AddNumberAtBegin = 19,
    AddNumberAtEnd = 20,
    ProduceNumberedList = 21,
    Manually = 22,
    Propercase = 23,
    ReplaceAnywhere = 24,
    ReformatNumber = 25,
    ReplaceCharacters = 26,
    ToDate = 66,
    AddDateAtBegin = 70,
    AddDateAtEnd = 72,
    ProduceAlphabeticalList = 74,
    Renumber = 75,
    AddAnywhere = 77,
    RenameTitleCase = 79,
    AddFolderAtBegin = 81,
    AddAlphaAtBegin = 82,
    Capital = 83,
    AddAlphaAtEnd = 85,
    AddNumberAnywhere = 88,
    Revert = 89,
    SwapWords = 90,
    RegularExpression = 101,
    AddFolderAtEnd = 114,
    ExpandCamelCase = 115,
    RenameFromFile = 116,
    RenameUsingMp3Tags = 125,
    AddMp3TagsAtBeggining = 126,
    AddMp3TagsAtEnd = 127,
    RemoveCharacters = 128,
    TruncateToMsDos = 129,
    AddTagsAtBeginning = 131,
    AddTagsAtEnd = 132,
    RepairEncoding = 133,
};
} // namespace ActionId

// The panel templates by number: the panel's "controlId" and its size. Both tag actions share one.
namespace TemplateId {
enum : int {
    AddAtEnd = 1000,
    Lowercase = 1001,
    RemoveAnywhere = 1009,
    Uppercase = 1011,
    AddAtBegin = 1012,
    ReplaceAtEnd = 1013,
    ReplaceAtBegin = 1014,
    ReplaceAnywhere = 1015,
    AddNumberAtEnd = 1016,
    AddNumberAtBegin = 1017,
    RemoveAtEnd = 1019,
    RemoveAtBegin = 1020,
    Truncate = 1021,
    RemoveVowels = 1023,
    Complete = 1024,
    Manually = 1025,
    ReformatNumber = 1026,
    ReplaceCharacters = 1027,
    Propercase = 1029,
    ProduceNumberedList = 1030,
    ToDate = 1031,
    AddDateAtBegin = 1032,
    AddDateAtEnd = 1033,
    ProduceAlphabeticalList = 1034,
    Renumber = 1035,
    ExpandCamelCase = 1036,
    RenameFromFile = 1037,
    RenameTitleCase = 1048,
    RemoveCharacters = 1086,
    TruncateToMsDos = 1087,
    AddTags = 1091,
    AddAnywhere = 1119,
    AddFolderAtBegin = 1129,
    AddAlphaAtBegin = 1130,
    Capital = 1137,
    RenameUsingMp3Tags = 1145,
    AddAlphaAtEnd = 1151,
    AddNumberAnywhere = 1160,
    Revert = 1161,
    SwapWords = 1162,
    RegularExpression = 1164,
    AddFolderAtEnd = 1168,
    AddMp3TagsAtBeggining = 1169,
    AddMp3TagsAtEnd = 1170,
    RepairEncoding = 1171,
};
} // namespace TemplateId

// The fixed set of actions as plain data, in catalogue order. It needs no panel: the settings read
// their prefix, template, category and accepted "Change:" kinds from here, and the droplet and
// multi-step code can check a name without building anything.
namespace ActionTable {

// Bit k set: the action accepts RenameKind k.
constexpr unsigned Kinds(std::initializer_list<RenameKind> kinds)
{
    unsigned bits = 0;
    for (RenameKind kind : kinds)
        bits |= 1u << kind;
    return bits;
}
constexpr unsigned AllKinds = Kinds({EntireName, NameOnly, ExtensionWithSeparator, ExtensionWithoutSeparator});
constexpr unsigned AllKindsBut(RenameKind kind)
{
    return AllKinds & ~(1u << kind);
}

struct Row {
    int actionId;      // string-table entry of the display name
    int category;      // ActionCategory
    const char* keyPrefix;
    int templateId;
    unsigned acceptedKinds;

    QString DisplayName() const;
    bool Accepts(int renameKind) const;
};

std::span<const Row> Rows();
// Null when no action has this id or this exact display name.
const Row* FindById(int actionId);
const Row* FindByName(const QString& displayName);

// The ten categories in the order the category list offers them: 1 to 8, 10, 9.
std::span<const int> CategoryOrder();
// English, as the tests and the command line know it; the window shows it through Tr.
QString CategoryName(int category);
// Display names of the category's actions in catalogue order, built or not.
QStringList NamesOfCategory(int category);

// Selected when the settings name no action.
QString DefaultActionName();

} // namespace ActionTable
