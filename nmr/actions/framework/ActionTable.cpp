#include "actions/framework/ActionTable.h"

#include "settings/StringTable.h"

#include <array>

namespace ActionTable {

namespace {

// Kinds 2 and 3 select the extension, which these actions must not change.
constexpr unsigned NoExtension = (1u << 0) | (1u << 1);

constexpr std::array<Row, 46> rows = {{
    {ActionId::AddAtBegin, CategoryText, "AddAtBegin_", 1012, AllKinds},
    {ActionId::AddAtEnd, CategoryText, "AddAtEnd_", 1000, AllKinds},
    {ActionId::AddAnywhere, CategoryText, "AddAnywhere_", 1119, AllKinds},
    {ActionId::RemoveAnywhere, CategoryText, "RemoveAnywhere_", 1009, AllKinds},
    {ActionId::RemoveAtBegin, CategoryText, "RemoveAtBegin_", 1020, AllKinds},
    {ActionId::RemoveAtEnd, CategoryText, "RemoveAtEnd_", 1019, AllKinds},
    {ActionId::ReplaceAtBegin, CategoryText, "ReplaceAtBegin_", 1014, AllKinds},
    {ActionId::ReplaceAtEnd, CategoryText, "ReplaceAtEnd_", 1013, AllKinds},
    {ActionId::ReplaceAnywhere, CategoryText, "ReplaceAnywhere_", 1015, AllKinds},
    {ActionId::ReplaceCharacters, CategoryCharacters, "ReplaceCharacters_", 1027, AllKinds},
    {ActionId::RemoveCharacters, CategoryCharacters, "RemoveCharacters_", 1086, AllKinds},
    {ActionId::RemoveVowels, CategoryCharacters, "RemoveVowels_", 1023, AllKinds},
    {ActionId::Truncate, CategoryTruncation, "Truncate_", 1021, AllKinds},
    {ActionId::TruncateToMsDos, CategoryTruncation, "TruncateToMsDos_", 1087, AllKinds},
    {ActionId::ToDate, CategoryDateTime, "ToDate_", 1031, NoExtension},
    {ActionId::AddDateAtBegin, CategoryDateTime, "AddDateAtBegin_", 1032, NoExtension},
    {ActionId::AddDateAtEnd, CategoryDateTime, "AddDateAtEnd_", 1033, 1u << 1},
    {ActionId::Lowercase, CategoryConversions, "Lowercase_", 1001, AllKinds},
    {ActionId::Capital, CategoryConversions, "Capital_", 1137, AllKinds & ~(1u << 2)},
    {ActionId::RenameTitleCase, CategoryConversions, "RenameTitleCase_", 1048, AllKinds},
    {ActionId::Uppercase, CategoryConversions, "Uppercase_", 1011, AllKinds},
    {ActionId::ExpandCamelCase, CategoryConversions, "ExpandCamelCase_", 1036, AllKinds},
    {ActionId::Propercase, CategoryConversions, "Propercase_", 1029, AllKinds},
    {ActionId::Revert, CategoryText, "Revert_", 1161, AllKinds},
    {ActionId::SwapWords, CategoryText, "SwapWords_", 1162, AllKinds},
    {ActionId::ProduceNumberedList, CategorySequenceNumbers, "ProduceNumberedList_", 1030, AllKinds},
    {ActionId::AddNumberAtBegin, CategorySequenceNumbers, "AddNumberAtBegin_", 1017, AllKinds},
    {ActionId::AddNumberAtEnd, CategorySequenceNumbers, "AddNumberAtEnd_", 1016, AllKinds},
    {ActionId::Renumber, CategorySequenceNumbers, "Renumber_", 1035, AllKinds},
    {ActionId::ReformatNumber, CategorySequenceNumbers, "ReformatNumber_", 1026, AllKinds},
    {ActionId::AddNumberAnywhere, CategorySequenceNumbers, "AddNumberAnywhere_", 1160, AllKinds},
    {ActionId::ProduceAlphabeticalList, CategoryAlphabetical, "ProduceAlphabeticalList_", 1034, AllKinds},
    {ActionId::AddAlphaAtBegin, CategoryAlphabetical, "AddAlphaAtBegin_", 1130, AllKinds},
    {ActionId::AddAlphaAtEnd, CategoryAlphabetical, "AddAlphaAtEnd_", 1151, AllKinds},
    {ActionId::RenameUsingMp3Tags, CategoryMusic, "RenameUsingMp3Tags_", 1145, AllKinds},
    {ActionId::AddMp3TagsAtBeggining, CategoryMusic, "AddMp3TagsAtBeggining_", 1169, AllKinds},
    {ActionId::AddMp3TagsAtEnd, CategoryMusic, "AddMp3TagsAtEnd_", 1170, AllKinds},
    {ActionId::AddTagsAtBeginning, CategoryTags, "AddTagsAtBeginning_", 1091, AllKinds},
    {ActionId::AddTagsAtEnd, CategoryTags, "AddTagsAtEnd_", 1091, AllKinds},
    {ActionId::AddFolderAtBegin, CategoryText, "AddFolderAtBegin_", 1129, NoExtension},
    {ActionId::AddFolderAtEnd, CategoryText, "AddFolderAtEnd_", 1168, NoExtension},
    {ActionId::RegularExpression, CategoryAdvanced, "RegularExpression_", 1164, AllKinds},
    {ActionId::Complete, CategoryConversions, "Complete_", 1024, AllKinds},
    {ActionId::Manually, CategoryAdvanced, "Manually_", 1025, AllKinds},
    {ActionId::RenameFromFile, CategoryConversions, "RenameFromFile_", 1037, AllKinds},
    {ActionId::RepairEncoding, CategoryConversions, "RepairEncoding_", 1171, AllKinds},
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
    return StringTable::Text(ActionId::ProduceNumberedList);
}

} // namespace ActionTable
