#pragma once

#include "ui/questions/ItemQuestionDlg.h"

class QCheckBox;

// Tells that items lacking tag information stay unchanged; offers "Do not show this message again".
class CIncompleteMsgDlg : public CItemQuestionDlg {
    Q_OBJECT

public:
    explicit CIncompleteMsgDlg(QWidget* parent);

    // Whether the box was ticked when "OK" closed the dialog; false after any other way of closing.
    bool DoNotShowAgain() const { return ticked; }

    void done(int result) override;

    static constexpr int OkButton = 1;

private:
    QCheckBox* checkBox = nullptr;
    bool ticked = false;
};
