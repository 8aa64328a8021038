#pragma once

#include "actions/framework/ActionCategory.h"

#include <QString>
#include <QStringList>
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

// The fixed set of actions as plain data, in catalogue order. It needs no panel: panels read
// their prefix, template, category and accepted "Change:" kinds from here, and the droplet and
// multi-step code can check a name without building anything.
namespace ActionTable {

// Bit k set: the panel accepts RenameKind k.
constexpr unsigned AllKinds = 0xF;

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
QString CategoryName(int category);
// Display names of the category's actions in catalogue order, built or not.
QStringList NamesOfCategory(int category);

// Selected when the settings name no action.
QString DefaultActionName();

} // namespace ActionTable
