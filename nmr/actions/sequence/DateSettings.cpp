/*
 * Registers the date settings with their panel controls and defaults: creation date, date format
 * 16, time format 1 and a one-character separator defaulting to a space.
 */
#include "actions/sequence/DateSettings.h"

#include "actions/sequence/DateFormats.h"
#include "settings/StringTable.h"

CDateSettings::CDateSettings(int actionId, int spaceKeyWord) : CActionSettings(actionId), spaceKeyWordId(spaceKeyWord)
{
    Int(StringId::Date, date, DateFormats::CreationDate).Control(Use);
    Int(StringId::DateFormat, dateFormat, 16).Control(Date);
    Int(StringId::TimeFormat, timeFormat, 1).Control(Time);
    String(StringId::Seperator, seperator, QStringLiteral(" ")).Control(Separator).MaxLength(1);
    // An action whose key word is 0 stores no space flag.
    if (spaceKeyWordId != 0)
        Int(spaceKeyWordId, space, 0).Control(Space);
}
