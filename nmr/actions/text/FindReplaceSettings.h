#pragma once

#include "actions/framework/ActionSettings.h"

// The settings of "Replace text at beginning", "Replace text at end" and "Replace text": a find
// text, "Ignore case" and a replacement, and for "Replace text" the occurrence to replace.
class CFindReplaceSettings : public CActionSettings {
public:
    enum Control : int {
        Find = 1000,
        Replacement = 1001,
        OccurrenceList = 1021,
        IgnoreCase = 1036,
        FindLabel = 1152,
        ReplacementLabel = 1157,
    };

    // Whether the action has the list of occurrences ("Replace text" only).
    bool WithOccurrenceList() const { return withOccurrenceList; }

    int ignoreCase = 0;
    int replaceType = 0; // "Replace text" only
    QString find;
    QString replacement;

protected:
    CFindReplaceSettings(int actionId, bool withOccurrenceList);

private:
    bool withOccurrenceList;
};
