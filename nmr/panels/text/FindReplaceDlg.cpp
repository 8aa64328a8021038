/*
 * Builds the find-and-replace panel shared by the replace-at-beginning, replace-at-end and
 * replace-anywhere actions: rows for the find text, an ignore-case box and the replacement, then
 * an optional occurrence list. Focus starts in the find edit.
 */
#include "panels/text/FindReplaceDlg.h"

#include "panels/framework/WholeTextFocus.h"
#include "platform/Translate.h"

using C = CFindReplaceSettings;

CFindReplaceDlg::CFindReplaceDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CFindReplaceDlg::CreateControls()
{
    AddRow({Label(C::FindLabel, Tr("Replace:")), Edit(C::Find)});
    AddRow({Check(C::IgnoreCase, Tr("Ignore case"))});
    AddRow({Label(C::ReplacementLabel, Tr("With:")), Edit(C::Replacement)});
    // The occurrence list is added only when the settings ask for it, so a panel without it has
    // three rows. Its items run all, first to fifth, then last to fifth to last.
    if (ValuesAs<Settings>().WithOccurrenceList()) {
        // The spelling of "occurence" is the list's own.
        AddRow({Named(Combo(C::OccurrenceList,
                      {Tr("Replace all occurences"), Tr("Replace 1st occurence"),
                       Tr("Replace 2nd occurence"), Tr("Replace 3rd occurence"),
                       Tr("Replace 4th occurence"), Tr("Replace 5th occurence"),
                       Tr("Replace last occurence"), Tr("Replace 2nd to last occurence"),
                       Tr("Replace 3rd to last occurence"), Tr("Replace 4th to last occurence"),
                       Tr("Replace 5th to last occurence")}),
                      Tr("Which occurences"))});
    }
}

void CFindReplaceDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(C::Find));
}
