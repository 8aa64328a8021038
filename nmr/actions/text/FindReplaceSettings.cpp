/*
 * Binds the same stored values as the find-and-replace panel to the Control enum ids. replaceType
 * is bound only when the action has the occurrence list, and otherwise stays 0.
 */
#include "actions/text/FindReplaceSettings.h"

#include "settings/StringTable.h"

CFindReplaceSettings::CFindReplaceSettings(int actionId, bool withOccurrenceList)
    : CActionSettings(actionId), withOccurrenceList(withOccurrenceList)
{
    PrefixedLastSelection();
    Int(StringId::IgnoreCase, ignoreCase, 0).Control(IgnoreCase);
    if (withOccurrenceList)
        Int(StringId::Type, replaceType, 0).Control(OccurrenceList);
    String(StringId::Find, find).Control(Find);
    String(StringId::Replace, replacement).Control(Replacement);
}
