/*
 * Binds three rows of characters, replacement and case flag to stored settings and to the controls
 * named in the Control enum, then packs them in order into the Rows of a
 * CReplaceCharactersExecute.
 */
#include "actions/text/ReplaceCharactersSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/ReplaceCharactersExecute.h"
#include "settings/StringTable.h"

CReplaceCharactersSettings::CReplaceCharactersSettings() : CActionSettings(ActionId::ReplaceCharacters)
{
    PrefixedLastSelection();
    Int(StringId::IgnoreCase, ignoreCase1, 0).Control(IgnoreCase1);
    String(StringId::Find, characters1).Control(Characters1);
    String(StringId::Replace, replacement1).Control(Replacement1);
    Int(StringId::IgnoreCase2, ignoreCase2, 0).Control(IgnoreCase2);
    String(StringId::Find2, characters2).Control(Characters2);
    String(StringId::Replace2, replacement2).Control(Replacement2);
    // The third replacement has always been stored as "replace4".
    Int(StringId::IgnoreCase3, ignoreCase3, 0).Control(IgnoreCase3);
    String(StringId::Find3, characters3).Control(Characters3);
    String(StringId::Replace4, replacement3).Control(Replacement3);
}

std::unique_ptr<CExecute> CReplaceCharactersSettings::BuildExecute(const ExecuteOptions& options)
{
    // Example: with characters1 "a" and characters3 "ab", an "a" takes replacement1 and only "b"
    // takes replacement3.
    const CReplaceCharactersExecute::Rows rows{{
        {characters1, replacement1, ignoreCase1},
        {characters2, replacement2, ignoreCase2},
        {characters3, replacement3, ignoreCase3},
    }};
    return std::make_unique<CReplaceCharactersExecute>(options, rows);
}
