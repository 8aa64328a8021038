#pragma once

#include "actions/framework/RenameDlg.h"

// "Insert text": the text to insert and where, by a position number counted from either end or
// before or after an occurrence of another text.
class CAddAnywhereDlg : public CRenameDlg {
public:
    CAddAnywhereDlg();

    void SetInitialFocus() override;

    int occurrenceSelector = 0;
    QString occurrenceText;
    int positionOrigin = 0;
    int occurrenceSide = 0;
    QString positionText;
    QString insertText;
    int insertSelection = 1024; // 1024 position number, 1027 occurrence

protected:
    void CreateControls() override;
    void UpdateControlStates() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
