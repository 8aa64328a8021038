#pragma once

#include "actions/framework/RenameDlg.h"

// "Remove text": where the removed stretch starts (a position number, or an occurrence of a
// text) and where it ends (a position number, an occurrence of a text, or a count of characters
// after or before the start).
class CRemoveAnywhereDlg : public CRenameDlg {
public:
    CRemoveAnywhereDlg();

    // Without a start text nothing is built and nothing is stored.
    std::unique_ptr<CExecute> CreateExecute(int processFiles, int processFolders, int processSubfolders,
                                            int confirm) override;
    void SetInitialFocus() override;

    int fromOccurrenceSelector = 0;
    QString fromOccurrenceText;
    int fromPositionOrigin = 0;
    QString fromPositionText;
    int toOccurrenceSelector = 0;
    QString toOccurrenceText;
    int toPositionOrigin = 0;
    int toOccurrenceSide = 0;
    QString toPositionText;
    int toCountDirection = 0;
    QString toCountText;
    int fromSelection = 1019; // 1019 position number, 1020 occurrence
    int toSelection = 1024;   // 1024 position number, 1027 occurrence, 1030 count

protected:
    void CreateControls() override;
    void UpdateControlStates() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;

private:
    const QString& FromText() const;
    const QString& ToText() const;
};
