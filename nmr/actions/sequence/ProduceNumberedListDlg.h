#pragma once

#include "actions/sequence/SequenceDlg.h"

// "Produce sequence number list": prefix, number and suffix replace the part. A node that never
// held this action's values gets the first-time defaults, which propose Image_001, Image_002, ...
class CProduceNumberedListDlg : public CSequenceDlg {
public:
    CProduceNumberedListDlg();

    void Load(Registry& node) override;

    QString prefix;
    QString suffix;

protected:
    void CreateSequenceControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
