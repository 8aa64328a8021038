#pragma once

#include <QStringList>

// The choices of the date panels, shared by the panels (their combo texts) and the algorithm
// (the strftime formats behind an index).
namespace DateFormats {

// "Use:": where the time comes from, stored as the index.
enum DateSource : int {
    CreationDate = 0,
    ModificationDate = 1,
    LastAccessDate = 2,
    PictureTakenDate = 3,
    Today = 4,
};

struct TimeFormat {
    const char* pattern;
    // "am"/"pm" after the time, the "%p" text, or nothing (24-hour formats).
    enum Suffix { None, LowerAmPm, UpperAmPm } suffix;
};

QStringList DateSourceTexts();
// Index 0 is the empty entry (no date, no time).
QStringList DateFormatTexts();
QStringList TimeFormatTexts();

// The compact time formats added after the first twelve ("HHMMSS", "HH.MM.SS"): names made with
// them number their same-second duplicates as _1, _2.
constexpr int kFirstCompactTimeFormat = 13;

// Null for 0 and for an index outside the list.
const char* DatePattern(int index);
const TimeFormat* TimePattern(int index);

} // namespace DateFormats
