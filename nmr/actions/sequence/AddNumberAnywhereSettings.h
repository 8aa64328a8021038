#pragma once

#include "actions/sequence/SequenceSettings.h"

// "Insert sequence number": the number at a position number or next to an occurrence of a text.
// Builds nothing while the chosen field, the start, the step or the padding is empty.
class CAddNumberAnywhereSettings : public CSequenceSettings {
public:
    // The "At:" controls, numbered as those of "Insert text"; PositionRadio and OccurrenceRadio
    // are also the values of insertSelection.
    enum AtControl : int {
        AtLabel = 1135,
        PositionRadio = 1024,
        OriginCombo = 1025,
        PositionEdit = 1026,
        OccurrenceRadio = 1027,
        SideCombo = 1028,
        SelectorCombo = 1029,
        OccurrenceLabel = 1136,
        OccurrenceEdit = 1042,
    };

    CAddNumberAnywhereSettings();

    QString positionText;
    int positionOrigin = 0;
    QString occurrenceText;
    int occurrenceSelector = 0;
    int occurrenceSide = 0;
    int insertSelection = PositionRadio;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
