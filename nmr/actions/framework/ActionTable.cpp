#include "actions/framework/ActionTable.h"

#include "settings/StringTable.h"

#include <array>

namespace ActionTable {

namespace {

// Kinds 2 and 3 select the extension, which these actions must not change.
constexpr unsigned NoExtension = (1u << 0) | (1u << 1);

constexpr std::array<Row, 45> rows = {{
    {10, CategoryText, "AddAtBegin_", 1012, AllKinds},
    {6, CategoryText, "AddAtEnd_", 1000, AllKinds},
    {77, CategoryText, "AddAnywhere_", 1119, AllKinds},
    {7, CategoryText, "RemoveAnywhere_", 1009, AllKinds},
    {13, CategoryText, "RemoveAtBegin_", 1020, AllKinds},
    {12, CategoryText, "RemoveAtEnd_", 1019, AllKinds},
    {18, CategoryText, "ReplaceAtBegin_", 1014, AllKinds},
    {17, CategoryText, "ReplaceAtEnd_", 1013, AllKinds},
    {24, CategoryText, "ReplaceAnywhere_", 1015, AllKinds},
    {26, CategoryCharacters, "ReplaceCharacters_", 1027, AllKinds},
    {128, CategoryCharacters, "RemoveCharacters_", 1086, AllKinds},
    {11, CategoryCharacters, "RemoveVowels_", 1023, AllKinds},
    {9, CategoryTruncation, "Truncate_", 1021, AllKinds},
    {129, CategoryTruncation, "TruncateToMsDos_", 1087, AllKinds},
    {66, CategoryDateTime, "ToDate_", 1031, NoExtension},
    {70, CategoryDateTime, "AddDateAtBegin_", 1032, NoExtension},
    {72, CategoryDateTime, "AddDateAtEnd_", 1033, 1u << 1},
    {4, CategoryConversions, "Lowercase_", 1001, AllKinds},
    {83, CategoryConversions, "Capital_", 1137, AllKinds & ~(1u << 2)},
    {79, CategoryConversions, "RenameTitleCase_", 1048, AllKinds},
    {5, CategoryConversions, "Uppercase_", 1011, AllKinds},
    {115, CategoryConversions, "ExpandCamelCase_", 1036, AllKinds},
    {23, CategoryConversions, "Propercase_", 1029, AllKinds},
    {89, CategoryText, "Revert_", 1161, AllKinds},
    {90, CategoryText, "SwapWords_", 1162, AllKinds},
    {21, CategorySequenceNumbers, "ProduceNumberedList_", 1030, AllKinds},
    {19, CategorySequenceNumbers, "AddNumberAtBegin_", 1017, AllKinds},
    {20, CategorySequenceNumbers, "AddNumberAtEnd_", 1016, AllKinds},
    {75, CategorySequenceNumbers, "Renumber_", 1035, AllKinds},
    {25, CategorySequenceNumbers, "ReformatNumber_", 1026, AllKinds},
    {88, CategorySequenceNumbers, "AddNumberAnywhere_", 1160, AllKinds},
    {74, CategoryAlphabetical, "ProduceAlphabeticalList_", 1034, AllKinds},
    {82, CategoryAlphabetical, "AddAlphaAtBegin_", 1130, AllKinds},
    {85, CategoryAlphabetical, "AddAlphaAtEnd_", 1151, AllKinds},
    {125, CategoryMusic, "RenameUsingMp3Tags_", 1145, AllKinds},
    {126, CategoryMusic, "AddMp3TagsAtBeggining_", 1169, AllKinds},
    {127, CategoryMusic, "AddMp3TagsAtEnd_", 1170, AllKinds},
    {131, CategoryTags, "AddTagsAtBeginning_", 1091, AllKinds},
    {132, CategoryTags, "AddTagsAtEnd_", 1091, AllKinds},
    {81, CategoryText, "AddFolderAtBegin_", 1129, NoExtension},
    {114, CategoryText, "AddFolderAtEnd_", 1168, NoExtension},
    {101, CategoryAdvanced, "RegularExpression_", 1164, AllKinds},
    {15, CategoryConversions, "Complete_", 1024, AllKinds},
    {22, CategoryAdvanced, "Manually_", 1025, AllKinds},
    {116, CategoryConversions, "RenameFromFile_", 1037, AllKinds},
}};

constexpr std::array<int, 10> categoryOrder = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9};

} // namespace

QString Row::DisplayName() const
{
    return StringTable::Text(actionId);
}

bool Row::Accepts(int renameKind) const
{
    return renameKind >= 0 && renameKind <= 3 && (acceptedKinds & (1u << renameKind)) != 0;
}

std::span<const Row> Rows()
{
    return rows;
}

const Row* FindById(int actionId)
{
    for (const Row& row : rows)
        if (row.actionId == actionId)
            return &row;
    return nullptr;
}

const Row* FindByName(const QString& displayName)
{
    for (const Row& row : rows)
        if (row.DisplayName() == displayName)
            return &row;
    return nullptr;
}

std::span<const int> CategoryOrder()
{
    return categoryOrder;
}

QString CategoryName(int category)
{
    switch (category) {
    case CategoryText: return QStringLiteral("Text");
    case CategoryCharacters: return QStringLiteral("Characters");
    case CategoryConversions: return QStringLiteral("Conversions");
    case CategoryTruncation: return QStringLiteral("Truncation");
    case CategorySequenceNumbers: return QStringLiteral("Sequence Numbers");
    case CategoryDateTime: return QStringLiteral("Date & Time");
    case CategoryAlphabetical: return QStringLiteral("Alphabetical Sequences");
    case CategoryMusic: return QStringLiteral("MP3/AAC Music");
    case CategoryAdvanced: return QStringLiteral("Advanced & Special");
    case CategoryTags: return QStringLiteral("Tags");
    default: return QString();
    }
}

QStringList NamesOfCategory(int category)
{
    QStringList names;
    for (const Row& row : rows)
        if (row.category == category && row.Accepts(1))
            names << row.DisplayName();
    return names;
}

QString DefaultActionName()
{
    return StringTable::Text(21);
}

} // namespace ActionTable
