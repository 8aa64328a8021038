#pragma once

#include "actions/framework/RenameDlg.h"
#include "actions/sequence/DateClock.h"

// Control numbers of the date panels; the separator box and the space check box have none in the
// template, these are our own.
namespace DateControl {
enum : int {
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
}

// Base of the three date panels: "Use:", "Date:", "Separator:" and "Time:", and for the two
// adding actions the space check box ("trailing" or "leading"). The panels hand `clock` to their
// algorithm objects; it is the system's unless a test puts its own in.
class CDateDlg : public CRenameDlg {
public:
    int date = 0;
    int dateFormat = 16;
    int timeFormat = 1;
    QString seperator;
    int space = 0;
    DateClock clock = DateClock::System();

    void SetInitialFocus() override;

protected:
    // spaceKeyWordId: the string-table key word of the space flag, 0 for none; spaceText its box.
    CDateDlg(int actionId, int spaceKeyWordId, const QString& spaceText);

    void CreateControls() override;

private:
    QString spaceText;
};
