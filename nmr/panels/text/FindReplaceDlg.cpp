#include "panels/text/FindReplaceDlg.h"

#include "panels/framework/WholeTextFocus.h"

using C = CFindReplaceSettings;

CFindReplaceDlg::CFindReplaceDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CFindReplaceDlg::CreateControls()
{
    AddRow({Label(C::FindLabel, QStringLiteral("Replace:")), Edit(C::Find)});
    AddRow({Check(C::IgnoreCase, QStringLiteral("Ignore case"))});
    AddRow({Label(C::ReplacementLabel, QStringLiteral("With:")), Edit(C::Replacement)});
    if (ValuesAs<Settings>().WithOccurrenceList()) {
        // The spelling of "occurence" is the list's own.
        AddRow({Named(Combo(C::OccurrenceList,
                      {QStringLiteral("Replace all occurences"), QStringLiteral("Replace 1st occurence"),
                       QStringLiteral("Replace 2nd occurence"), QStringLiteral("Replace 3rd occurence"),
                       QStringLiteral("Replace 4th occurence"), QStringLiteral("Replace 5th occurence"),
                       QStringLiteral("Replace last occurence"), QStringLiteral("Replace 2nd to last occurence"),
                       QStringLiteral("Replace 3rd to last occurence"), QStringLiteral("Replace 4th to last occurence"),
                       QStringLiteral("Replace 5th to last occurence")}),
                      QStringLiteral("Which occurences"))});
    }
}

void CFindReplaceDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(C::Find));
}
