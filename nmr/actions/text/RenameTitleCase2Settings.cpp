/*
 * Title-case settings. There is one stored flag per radio button plus forceLower. BuildExecute
 * folds the flags into the word mode that CTitleCaseExecute2 takes.
 */
#include "actions/text/RenameTitleCase2Settings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/TitleCaseExecute2.h"
#include "settings/StringTable.h"

CRenameTitleCase2Settings::CRenameTitleCase2Settings() : CActionSettings(ActionId::RenameTitleCase)
{
    PrefixedLastSelection();
    // The three radio buttons keep a flag each; the flag word runs straight into "type".
    Int(Word(QStringLiteral("OnlySpaces"), StringId::Type), onlySpaces, 1).Control(OnlySpaces);
    Int(Word(QStringLiteral("AllNonLetters"), StringId::Type), allNonLetters, 0).Control(AllNonLetters);
    Int(Word(QStringLiteral("AllPunctuations"), StringId::Type), allPunctuations, 0).Control(AllPunctuations);
    Int(StringId::ForceLowerCase, forceLower, 0).Control(ForceLower);
}

std::unique_ptr<CExecute> CRenameTitleCase2Settings::BuildExecute(const ExecuteOptions& options)
{
    // allNonLetters takes priority, then allPunctuations, and otherwise mode 0 is used. Flags left
    // set together by stored data still produce a single mode.
    const int wordMode = allNonLetters ? 1 : allPunctuations ? 2 : 0;
    return std::make_unique<CTitleCaseExecute2>(options, wordMode, forceLower);
}
