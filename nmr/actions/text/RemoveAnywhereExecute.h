#pragma once

#include "actions/framework/PartExecute.h"

// "Remove text": removes the stretch from a start to an end.
// Start: fromMode 1, a position number (fromSelector = origin); fromMode 0, the start of an
// occurrence of a search text (fromSelector = occurrence). End: toMode 0, a position number
// (toSelector = origin); toMode 1, an occurrence of a search text in the whole part
// (toSelector = occurrence, side 1 its end, else its start); toMode 2, a count of characters
// after the start (toSelector 0 "next") or before it (1 "previous"). A missing occurrence, or an
// end at or before the start, removes nothing.
class CRemoveAnywhereExecute : public CPartExecute {
public:
    // The texts are numbers (read as decimal integers) or search texts as the modes say.
    CRemoveAnywhereExecute(const ExecuteOptions& options, int fromMode, int fromSelector, const QString& fromText,
                           int toMode, int toSelector, const QString& toText, int side);

    int fromMode;
    int fromSelector;
    int fromNumber = 0;
    QString fromSearch;
    int toMode;
    int toSelector;
    int toNumber = 0;
    QString toSearch;
    int side;

protected:
    QString TransformPart(const QString& part) const override;
};
