#pragma once

#include "actions/framework/ActionSettings.h"
#include "actions/sequence/DateClock.h"

// Base of the three date actions: "Use:", "Date:", "Separator:" and "Time:", and for the two
// adding actions the space flag ("trailing" or "leading"). The actions hand `clock` to their
// algorithm objects; it is the system's unless a test puts its own in.
class CDateSettings : public CActionSettings {
public:
    // The controls of the date panels; the separator box and the space check box have none in the
    // template, these are our own.
    enum Control : int {
        Use = 1021,
        Time = 1022,
        Date = 1023,
        UseLabel = 1330,
        DateLabel = 1331,
        TimeLabel = 1332,
        SeparatorLabel = 1333,
        Separator = 1334,
        Space = 1036,
    };

    // The string-table key word of the space flag: StringId::Trailing, StringId::Leading, or 0
    // for an action without one.
    int SpaceKeyWord() const { return spaceKeyWordId; }

    int date = 0;
    int dateFormat = 16;
    int timeFormat = 1;
    QString seperator;
    int space = 0;
    DateClock clock = DateClock::System();

protected:
    CDateSettings(int actionId, int spaceKeyWordId);

private:
    int spaceKeyWordId;
};
