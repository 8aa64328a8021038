/*
 * Holds the shared panel of the three find-and-replace actions. Its constructor is protected, so
 * only derived panels create it. The constructor binds ignoreCase, find and replacement to stored
 * values and control ids, and binds replaceType as well when withOccurrenceList is set.
 * CreateControls builds the matching rows, adding the occurrence combo only in that case.
 */
#include "actions/text/FindReplaceDlg.h"

#include "settings/StringTable.h"
#include "actions/text/WholeTextFocus.h"

namespace {

constexpr int FindEdit = 1000;
constexpr int ReplacementEdit = 1001;
constexpr int IgnoreCaseCheck = 1036;
constexpr int OccurrenceList = 1021;

} // namespace

CFindReplaceDlg::CFindReplaceDlg(int actionId, bool withOccurrenceList)
    : CRenameDlg(actionId), withOccurrenceList(withOccurrenceList)
{
    PrefixedLastSelection();
    Int(StringId::IgnoreCase, ignoreCase, 0).Control(IgnoreCaseCheck);
    // Without the list, replaceType is never bound and keeps its initial 0.
    if (withOccurrenceList)
        Int(StringId::Type, replaceType, 0).Control(OccurrenceList);
    String(StringId::Find, find).Control(FindEdit);
    String(StringId::Replace, replacement).Control(ReplacementEdit);
}

void CFindReplaceDlg::CreateControls()
{
    AddRow({Label(1152, QStringLiteral("Replace:")), Edit(FindEdit)});
    AddRow({Check(IgnoreCaseCheck, QStringLiteral("Ignore case"))});
    AddRow({Label(1157, QStringLiteral("With:")), Edit(ReplacementEdit)});
    // The entries run from index 0 to 10: "all occurrences" first, then the first to fifth
    // occurrence, then the last to fifth-to-last.
    if (withOccurrenceList) {
        // The spelling of "occurence" is the list's own.
        AddRow({Combo(OccurrenceList,
                      {QStringLiteral("Replace all occurences"), QStringLiteral("Replace 1st occurence"),
                       QStringLiteral("Replace 2nd occurence"), QStringLiteral("Replace 3rd occurence"),
                       QStringLiteral("Replace 4th occurence"), QStringLiteral("Replace 5th occurence"),
                       QStringLiteral("Replace last occurence"), QStringLiteral("Replace 2nd to last occurence"),
                       QStringLiteral("Replace 3rd to last occurence"), QStringLiteral("Replace 4th to last occurence"),
                       QStringLiteral("Replace 5th to last occurence")})});
    }
}

void CFindReplaceDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(FindEdit));
}
