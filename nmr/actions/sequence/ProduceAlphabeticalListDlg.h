#pragma once

#include "actions/sequence/SequenceDlg.h"

// "Produce alphabetical sequence list": prefix, letters and suffix replace the part.
class CProduceAlphabeticalListDlg : public CSequenceDlg {
public:
    CProduceAlphabeticalListDlg();

    QString prefix;
    QString suffix;
    int uppercase = 0;

protected:
    void CreateSequenceControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
