#pragma once

#include "actions/sequence/AddNumberAnywhereSettings.h"
#include "panels/sequence/SequenceDlg.h"

// The panel of "Insert sequence number": below the counter, a position number or an occurrence,
// each row enabled by its button.
class CAddNumberAnywhereDlg : public CSequenceDlg {
public:
    using Settings = CAddNumberAnywhereSettings;
    explicit CAddNumberAnywhereDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

protected:
    void CreateSequenceControls() override;
    void UpdateControlStates() override;
};
