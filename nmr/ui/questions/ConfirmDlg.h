#pragma once

#include "ui/questions/ItemQuestionDlg.h"

struct ConfirmRequest;

// "Confirm": asks before one item is renamed, with the new name editable.
class CConfirmDlg : public CItemQuestionDlg {
    Q_OBJECT

public:
    CConfirmDlg(const ConfirmRequest& request, QWidget* parent);

    // The part of newName selected on opening: the first occurrence of text at or after start
    // when it begins before start + length, else the whole name. Returns {start, length}.
    static std::pair<int, int> HighlightRange(const QString& newName, const QString& text, int start,
                                              int length);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::pair<int, int> highlight;
};
