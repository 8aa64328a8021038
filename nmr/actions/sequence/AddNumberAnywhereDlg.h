#pragma once

#include "actions/sequence/SequenceDlg.h"

// "Insert sequence number": the number at a position number or next to an occurrence of a text.
// Builds nothing while the chosen field, the start, the step or the padding is empty.
class CAddNumberAnywhereDlg : public CSequenceDlg {
public:
    CAddNumberAnywhereDlg();

    QString positionText;
    int positionOrigin = 0;
    QString occurrenceText;
    int occurrenceSelector = 0;
    int occurrenceSide = 0;
    int insertSelection = 1024; // radio button 1024 "position number" or 1027 (occurrence)

protected:
    void CreateSequenceControls() override;
    void UpdateControlStates() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
