/*
 * Holds the fixed action table and the lookups over it. Each Row ties a display-name id to its
 * category, key prefix, panel template and a bit set of accepted rename kinds, and CActionSettings
 * and Catalogue read these rows instead of keeping copies. Lookups scan the array in order and
 * return the first match. The row order is also the order in which Catalogue builds panels.
 * CategoryOrder and CategoryName give the category list its order and its English labels.
 */
#include "actions/framework/ActionTable.h"

#include "engine/RenameKind.h"
#include "settings/StringTable.h"


namespace ActionTable {

namespace {

// The extension parts select what these actions must not change.
constexpr unsigned NoExtension = Kinds({EntireName, NameOnly});

// Sized by the compiler: a new action is one more row.
constexpr Row rows[] = {
    {ActionId::AddAtBegin, CategoryText, "AddAtBegin_", TemplateId::AddAtBegin, AllKinds},
    {ActionId::AddAtEnd, CategoryText, "AddAtEnd_", TemplateId::AddAtEnd, AllKinds},
    {ActionId::AddAnywhere, CategoryText, "AddAnywhere_", TemplateId::AddAnywhere, AllKinds},
    {ActionId::RemoveAnywhere, CategoryText, "RemoveAnywhere_", TemplateId::RemoveAnywhere, AllKinds},
    {ActionId::RemoveAtBegin, CategoryText, "RemoveAtBegin_", TemplateId::RemoveAtBegin, AllKinds},
    {ActionId::RemoveAtEnd, CategoryText, "RemoveAtEnd_", TemplateId::RemoveAtEnd, AllKinds},
    {ActionId::ReplaceAtBegin, CategoryText, "ReplaceAtBegin_", TemplateId::ReplaceAtBegin, AllKinds},
    {ActionId::ReplaceAtEnd, CategoryText, "ReplaceAtEnd_", TemplateId::ReplaceAtEnd, AllKinds},
    {ActionId::ReplaceAnywhere, CategoryText, "ReplaceAnywhere_", TemplateId::ReplaceAnywhere, AllKinds},
    {ActionId::ReplaceCharacters, CategoryCharacters, "ReplaceCharacters_", TemplateId::ReplaceCharacters, AllKinds},
    {ActionId::RemoveCharacters, CategoryCharacters, "RemoveCharacters_", TemplateId::RemoveCharacters, AllKinds},
    {ActionId::RemoveVowels, CategoryCharacters, "RemoveVowels_", TemplateId::RemoveVowels, AllKinds},
    {ActionId::Truncate, CategoryTruncation, "Truncate_", TemplateId::Truncate, AllKinds},
    {ActionId::TruncateToMsDos, CategoryTruncation, "TruncateToMsDos_", TemplateId::TruncateToMsDos, AllKinds},
    {ActionId::ToDate, CategoryDateTime, "ToDate_", TemplateId::ToDate, NoExtension},
    {ActionId::AddDateAtBegin, CategoryDateTime, "AddDateAtBegin_", TemplateId::AddDateAtBegin, NoExtension},
    {ActionId::AddDateAtEnd, CategoryDateTime, "AddDateAtEnd_", TemplateId::AddDateAtEnd, Kinds({NameOnly})},
    {ActionId::Lowercase, CategoryConversions, "Lowercase_", TemplateId::Lowercase, AllKinds},
    {ActionId::Capital, CategoryConversions, "Capital_", TemplateId::Capital, AllKindsBut(ExtensionWithSeparator)},
    {ActionId::RenameTitleCase, CategoryConversions, "RenameTitleCase_", TemplateId::RenameTitleCase, AllKinds},
    {ActionId::Uppercase, CategoryConversions, "Uppercase_", TemplateId::Uppercase, AllKinds},
    {ActionId::ExpandCamelCase, CategoryConversions, "ExpandCamelCase_", TemplateId::ExpandCamelCase, AllKinds},
    {ActionId::Propercase, CategoryConversions, "Propercase_", TemplateId::Propercase, AllKinds},
    {ActionId::Revert, CategoryText, "Revert_", TemplateId::Revert, AllKinds},
    {ActionId::SwapWords, CategoryText, "SwapWords_", TemplateId::SwapWords, AllKinds},
    {ActionId::ProduceNumberedList, CategorySequenceNumbers, "ProduceNumberedList_", TemplateId::ProduceNumberedList, AllKinds},
    {ActionId::AddNumberAtBegin, CategorySequenceNumbers, "AddNumberAtBegin_", TemplateId::AddNumberAtBegin, AllKinds},
    {ActionId::AddNumberAtEnd, CategorySequenceNumbers, "AddNumberAtEnd_", TemplateId::AddNumberAtEnd, AllKinds},
    {ActionId::Renumber, CategorySequenceNumbers, "Renumber_", TemplateId::Renumber, AllKinds},
    {ActionId::ReformatNumber, CategorySequenceNumbers, "ReformatNumber_", TemplateId::ReformatNumber, AllKinds},
    {ActionId::AddNumberAnywhere, CategorySequenceNumbers, "AddNumberAnywhere_", TemplateId::AddNumberAnywhere, AllKinds},
    {ActionId::ProduceAlphabeticalList, CategoryAlphabetical, "ProduceAlphabeticalList_", TemplateId::ProduceAlphabeticalList, AllKinds},
    {ActionId::AddAlphaAtBegin, CategoryAlphabetical, "AddAlphaAtBegin_", TemplateId::AddAlphaAtBegin, AllKinds},
    {ActionId::AddAlphaAtEnd, CategoryAlphabetical, "AddAlphaAtEnd_", TemplateId::AddAlphaAtEnd, AllKinds},
    {ActionId::RenameUsingMp3Tags, CategoryMusic, "RenameUsingMp3Tags_", TemplateId::RenameUsingMp3Tags, AllKinds},
    {ActionId::AddMp3TagsAtBeggining, CategoryMusic, "AddMp3TagsAtBeggining_", TemplateId::AddMp3TagsAtBeggining, AllKinds},
    {ActionId::AddMp3TagsAtEnd, CategoryMusic, "AddMp3TagsAtEnd_", TemplateId::AddMp3TagsAtEnd, AllKinds},
    {ActionId::AddTagsAtBeginning, CategoryTags, "AddTagsAtBeginning_", TemplateId::AddTags, AllKinds},
    {ActionId::AddTagsAtEnd, CategoryTags, "AddTagsAtEnd_", TemplateId::AddTags, AllKinds},
    {ActionId::AddFolderAtBegin, CategoryText, "AddFolderAtBegin_", TemplateId::AddFolderAtBegin, NoExtension},
    {ActionId::AddFolderAtEnd, CategoryText, "AddFolderAtEnd_", TemplateId::AddFolderAtEnd, NoExtension},
    {ActionId::RegularExpression, CategoryAdvanced, "RegularExpression_", TemplateId::RegularExpression, AllKinds},
    {ActionId::Complete, CategoryConversions, "Complete_", TemplateId::Complete, AllKinds},
    {ActionId::Manually, CategoryAdvanced, "Manually_", TemplateId::Manually, AllKinds},
    {ActionId::RenameFromFile, CategoryConversions, "RenameFromFile_", TemplateId::RenameFromFile, AllKinds},
    {ActionId::RepairEncoding, CategoryConversions, "RepairEncoding_", TemplateId::RepairEncoding, AllKinds},
};

// CategoryOrder returns a view of this array, so the order is set here alone. Each of the ten
// ActionCategory values appears exactly once.
constexpr int categoryOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9};

} // namespace

QString Row::DisplayName() const
{
    // The name is fetched from the string table on each call instead of being stored in the row,
    // which lets the rows stay constexpr.
    return StringTable::Text(actionId);
}

bool Row::Accepts(int renameKind) const
{
    // The range test comes before the shift, so a kind below EntireName or above
    // ExtensionWithoutSeparator is refused without shifting 1u by a negative or oversized amount.
    // Example: AddDateAtEnd's mask holds only the NameOnly bit, so Accepts(NameOnly) is true and
    // Accepts(EntireName) is false.
    return renameKind >= EntireName && renameKind <= ExtensionWithoutSeparator &&
           (acceptedKinds & (1u << renameKind)) != 0;
}

std::span<const Row> Rows()
{
    // The span views the static array, so it stays valid for the life of the program.
    return rows;
}

const Row* FindById(int actionId)
{
    // A linear scan in catalogue order; the first row with the id wins.
    for (const Row& row : rows)
        if (row.actionId == actionId)
            return &row;
    return nullptr;
}

const Row* FindByName(const QString& displayName)
{
    // Compares the full display name exactly and case-sensitively, rebuilding it from the string
    // table for each row.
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
    // QT_TRANSLATE_NOOP only marks each literal for translation extraction and yields it
    // unchanged, so these return English. Any number that is not an ActionCategory gives an empty
    // string.
    switch (category) {
    case CategoryText: return QStringLiteral(QT_TRANSLATE_NOOP("Nomora", "Text"));
    case CategoryCharacters: return QStringLiteral(QT_TRANSLATE_NOOP("Nomora", "Characters"));
    case CategoryConversions: return QStringLiteral(QT_TRANSLATE_NOOP("Nomora", "Conversions"));
    case CategoryTruncation: return QStringLiteral(QT_TRANSLATE_NOOP("Nomora", "Truncation"));
    case CategorySequenceNumbers: return QStringLiteral(QT_TRANSLATE_NOOP("Nomora", "Sequence Numbers"));
    case CategoryDateTime: return QStringLiteral(QT_TRANSLATE_NOOP("Nomora", "Date & Time"));
    case CategoryAlphabetical: return QStringLiteral(QT_TRANSLATE_NOOP("Nomora", "Alphabetical Sequences"));
    case CategoryMusic: return QStringLiteral(QT_TRANSLATE_NOOP("Nomora", "MP3/AAC Music"));
    case CategoryAdvanced: return QStringLiteral(QT_TRANSLATE_NOOP("Nomora", "Advanced & Special"));
    case CategoryTags: return QStringLiteral(QT_TRANSLATE_NOOP("Nomora", "Tags"));
    default: return QString();
    }
}

QStringList NamesOfCategory(int category)
{
    QStringList names;
    // Every row in the table accepts NameOnly, so this test passes for all of them. It narrows the
    // list only for a row whose mask leaves that bit out.
    for (const Row& row : rows)
        if (row.category == category && row.Accepts(NameOnly))
            names << row.DisplayName();
    return names;
}

QString DefaultActionName()
{
    // The display name of ProduceNumberedList, fetched through the string table like the rows'
    // names, so it compares equal with Row::DisplayName.
    return StringTable::Text(ActionId::ProduceNumberedList);
}

} // namespace ActionTable
