/*
 * Builds, on the first call to Instance(), three hash tables that map names from older droplets to
 * current ones. Action texts map to their new wording. Unprefixed integer and string value names
 * map to the lists of prefixed names they now stand for. Each lookup falls back to its own
 * argument, so a name missing from a table passes through unchanged.
 */
#include "settings/LegacyNameTable.h"

const LegacyNameTable& LegacyNameTable::Instance()
{
    static const LegacyNameTable table;
    return table;
}

LegacyNameTable::LegacyNameTable()
{
    // Keyed by the older text, with the current wording as value: ActionName("Add to end") gives
    // "Add text to end".
    actionNames = {
        {"Insert anywhere", "Insert text"},
        {"Add to beginning", "Add text to beginning"},
        {"Add to end", "Add text to end"},
        {"Add folder to beginning", "Add folder name to beginning"},
        {"Add folder to end", "Add folder name to end"},
        {"Remove anywhere", "Remove text"},
        {"Remove at beginning", "Remove text from beginning"},
        {"Remove at end", "Remove text from end"},
        {"Replace anywhere", "Replace text"},
        {"Replace at beginning", "Replace text at beginning"},
        {"Replace at end", "Replace text at end"},
        {"Replace characters", "Replace specific characters"},
        {"Produce alphabetical list", "Produce alphabetical sequence list"},
        {"Produce numbered list", "Produce sequence number list"},
        {"Add alphabetical sequence to beginning", "Add alphabetical sequence at beginning"},
        {"Insert number anywhere", "Insert sequence number"},
        {"Add number to beginning", "Add sequence number at beginning"},
        {"Add number to end", "Add sequence number to end"},
        {"Change numbers", "Add/ subtract from existing sequence numbers"},
        {"Renumber existing number sequence", "Change existing sequence numbers"},
        {"Rename to date", "Rename to date/time"},
    };

    // The actions whose sort and sortFolders settings one older unprefixed value stands for. The
    // order here is the order of the lists IntegerNames returns.
    const QStringList sortedActions = {"AddAlphaAtBegin_", "ProduceNumberedList_", "AddNumberAtBegin_",
                                       "AddNumberAtEnd_", "Renumber_", "ReformatNumber_",
                                       "AddNumberAnywhere_", "ProduceAlphabeticalList_", "AddAlphaAtEnd_"};
    // Makes one name per prefix in the prefixes' order: prefixed({"ToDate_", "AddDateAtBegin_"},
    // "date") gives {"ToDate_date", "AddDateAtBegin_date"}.
    auto prefixed = [](const QStringList& prefixes, const QString& word) {
        QStringList names;
        for (const QString& prefix : prefixes)
            names << prefix + word;
        return names;
    };
    // Prefix groups shared by several entries below, so each older name reaches every action that
    // took it over.
    const QStringList anywhere = {"RemoveAnywhere_", "AddAnywhere_", "AddNumberAnywhere_"};
    const QStringList dates = {"ToDate_", "AddDateAtBegin_", "AddDateAtEnd_"};
    const QStringList replaces = {"ReplaceAtBegin_", "ReplaceAtEnd_", "ReplaceAnywhere_", "ReplaceCharacters_"};

    // One older integer name maps to every name in its list, so "sort" yields nine names. Its
    // "ignoreCase" entry adds RegularExpression_ignoreCase after the four replace actions.
    integerNames = {
        {"toOccurenceType", prefixed(anywhere, "toOccurenceType")},
        {"toOrderType", prefixed(anywhere, "toOrderType")},
        {"toOrderOccurenceType", prefixed(anywhere, "toOrderOccurenceType")},
        {"add", {"ReformatNumber_add"}},
        {"addAnywhereSelection", {"AddAnywhere_addAnywhereSelection", "AddNumberAnywhere_addAnywhereSelection"}},
        {"date", prefixed(dates, "date")},
        {"dateFormat", prefixed(dates, "dateFormat")},
        {"timeFormat", prefixed(dates, "timeFormat")},
        {"trailing", {"AddDateAtBegin_trailing", "AddFolderAtBegin_trailing", "AddFolderAtEnd_trailing"}},
        {"sort", prefixed(sortedActions, "sort")},
        {"sortFolders", prefixed(sortedActions, "sortFolders")},
        {"ignoreCase", prefixed(replaces, "ignoreCase") << "RegularExpression_ignoreCase"},
        {"type", {"ReplaceAnywhere_type"}},
        // The older name lacked the "Remove" that the current one carries.
        {"occurenceType", {"RemoveAnywhere_occurenceTypeRemove"}},
        {"orderType", {"RemoveAnywhere_orderType"}},
        {"toRemoveType", {"RemoveAnywhere_toRemoveType"}},
        {"removeAnywhereSelection", {"RemoveAnywhere_removeAnywhereSelection"}},
        {"toRemoveAnywhereSelection", {"RemoveAnywhere_toRemoveAnywhereSelection"}},
    };

    // The same key may name different settings by type. An older string "add" goes to the three
    // text-adding actions, while an integer "add" maps only to ReformatNumber_add.
    stringNames = {
        {"toOccurence", prefixed(anywhere, "toOccurence")},
        {"toPosition", prefixed(anywhere, "toPosition")},
        {"add", {"AddAtBegin_add", "AddAtEnd_add", "AddAnywhere_add"}},
        {"seperator", prefixed(dates, "seperator")},
        {"find", prefixed(replaces, "find")},
        {"replace", prefixed(replaces, "replace")},
        {"pattern", {"RegularExpression_pattern"}},
        {"substitution", {"RegularExpression_substitution"}},
        {"occurence", {"RemoveAnywhere_occurence"}},
        {"position", {"RemoveAnywhere_position"}},
        {"toRemove", {"RemoveAnywhere_toRemove"}},
    };
}

// Returns the text itself when it is not a key, so current names and ordinary text come back as
// they are.
QString LegacyNameTable::ActionName(const QString& text) const
{
    return actionNames.value(text, text);
}

// Every list in the table has at least one name, and an unknown name gives a list holding itself,
// so the result is never empty.
QStringList LegacyNameTable::IntegerNames(const QString& valueName) const
{
    return integerNames.value(valueName, QStringList{valueName});
}

QStringList LegacyNameTable::StringNames(const QString& valueName) const
{
    // Same fallback as IntegerNames, but looked up in the string table. An older name can appear
    // in both tables with different targets.
    return stringNames.value(valueName, QStringList{valueName});
}
