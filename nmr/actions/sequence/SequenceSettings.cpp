/*
 * Holds the parameters shared by the sequence actions and the conversions around them. A subclass
 * constructor calls DeclareCounter and DeclareOrder to register start, step, padding digits, sort
 * and folder sort with their controls. Load lets the base read them, then replaces a sort still
 * reading -1 with sortWhenMissing. StartText turns a letter start into decimal text for the
 * algorithm.
 */
#include "actions/sequence/SequenceSettings.h"

#include "actions/sequence/LetterNumbers.h"
#include "settings/StringTable.h"

#include <algorithm>

CSequenceSettings::CSequenceSettings(int actionId, Counting countingKind, int missingSort)
    : CActionSettings(actionId), counting(countingKind), sortWhenMissing(missingSort)
{
}

void CSequenceSettings::DeclareCounter(const QString& startDefault)
{
    Declaration startValue = String(StringId::Start, start, startDefault).Control(Start);
    // Only letter counting takes the notification over, so digit counting keeps the declaration's
    // default behaviour.
    if (counting == Counting::Letters)
        startValue.OwnNotification(); // the panel's letters filter: a refused keystroke must not notify
    String(StringId::Step, step, QStringLiteral("1")).Control(Step);
    DeclarePadding();
}

void CSequenceSettings::DeclarePadding()
{
    String(StringId::Digits, digits, QStringLiteral("3")).Control(Padding);
}

void CSequenceSettings::DeclareOrder(int sortDefault, bool initSort)
{
    Declaration order = Int(StringId::Sort, sort, sortDefault).Control(Order);
    // Leaving sort missing here is what lets Load's -1 check put sortWhenMissing in its place.
    if (!initSort)
        order.NoInit();
    Int(StringId::SortFolders, sortFolders, 0).Control(SortFolders);
}

bool CSequenceSettings::Declares(int controlId) const
{
    // True when any declared parameter lists controlId among its controls; with no parameters
    // declared it is false.
    return std::any_of(Parameters().begin(), Parameters().end(), [controlId](const Parameter& parameter) {
        return std::find(parameter.controlIds.begin(), parameter.controlIds.end(), controlId) !=
               parameter.controlIds.end();
    });
}

void CSequenceSettings::Load(Registry& node)
{
    CActionSettings::Load(node);
    // A value that is missing (not stored, or a store that could not be written) reads as -1.
    if (sort == -1)
        sort = sortWhenMissing;
}

QString CSequenceSettings::StartText() const
{
    // The algorithm always receives decimal text: letters become their number, and digit counting
    // passes start through as typed.
    if (counting == Counting::Letters)
        return QString::number(LetterNumbers::LettersToNumber(start));
    return start;
}
