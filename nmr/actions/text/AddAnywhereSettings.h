#pragma once

#include "actions/framework/ActionSettings.h"

// "Insert text": the text to insert and where, by a position number counted from either end or
// before or after an occurrence of another text.
class CAddAnywhereSettings : public CActionSettings {
public:
    // The panel's controls; ByPosition and ByOccurrence are also the values of insertSelection.
    enum Control : int {
        ByPosition = 1024,
        PositionOrigin = 1025,
        PositionText = 1026,
        ByOccurrence = 1027,
        OccurrenceSide = 1028,
        OccurrenceSelector = 1029,
        OccurrenceText = 1042,
        InsertText = 1047,
        InsertLabel = 1134,
        AtLabel = 1135,
        OccurrenceLabel = 1136,
    };

    CAddAnywhereSettings();

    int occurrenceSelector = 0;
    QString occurrenceText;
    int positionOrigin = 0;
    int occurrenceSide = 0;
    QString positionText;
    QString insertText;
    int insertSelection = ByPosition;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
