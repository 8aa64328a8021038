/*
 * Title-case dialog. Each of the three radio buttons stores its own 0/1 flag, and a check box
 * stores forceLower. BuildExecute folds the three flags into one word mode for CTitleCaseExecute2.
 */
#include "actions/text/RenameTitleCase2Dlg.h"

#include "settings/StringTable.h"
#include "actions/text/TitleCaseExecute2.h"

#include <QWidget>

CRenameTitleCase2Dlg::CRenameTitleCase2Dlg() : CRenameDlg(79)
{
    PrefixedLastSelection();
    // The three radio buttons keep a flag each; the flag word runs straight into "type".
    Int(Word(QStringLiteral("OnlySpaces"), StringId::Type), onlySpaces, 1).Control(1120);
    Int(Word(QStringLiteral("AllNonLetters"), StringId::Type), allNonLetters, 0).Control(1121);
    Int(Word(QStringLiteral("AllPunctuations"), StringId::Type), allPunctuations, 0).Control(1122);
    Int(StringId::ForceLowerCase, forceLower, 0).Control(1123);
}

void CRenameTitleCase2Dlg::CreateControls()
{
    AddRow({Label(1163, QStringLiteral("Word Limits:"))});
    AddRow({Radio(1120, QStringLiteral("Only spaces delimit words"))});
    AddRow({Radio(1121, QStringLiteral("All non-letter characters delimit words"))});
    AddRow({Radio(1122, QStringLiteral("All punctuation signs and spaces delimit words"))});
    AddRow({Check(1123, QStringLiteral("Force letters to lowercase where appropriate"))});
}

void CRenameTitleCase2Dlg::SetInitialFocus()
{
    // Focus is set only when Control returns the first radio button.
    if (QWidget* radio = Control(1120))
        radio->setFocus();
}

std::unique_ptr<CExecute> CRenameTitleCase2Dlg::BuildExecute(const ExecuteOptions& options)
{
    // allNonLetters takes priority over allPunctuations, and mode 0 (only spaces) applies when
    // neither is set. For example, flags 0, 1, 1 still give mode 1.
    const int wordMode = allNonLetters ? 1 : allPunctuations ? 2 : 0;
    return std::make_unique<CTitleCaseExecute2>(options, wordMode, forceLower);
}
