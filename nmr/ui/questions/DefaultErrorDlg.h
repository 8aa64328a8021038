#pragma once

#include "ui/questions/ItemQuestionDlg.h"

// Any other failure of one item ("Cannot rename", "Cannot access"): the path, the error number,
// the message and the system's text for the number.
class CDefaultErrorDlg : public CItemQuestionDlg {
    Q_OBJECT

public:
    CDefaultErrorDlg(const QString& title, const QString& path, int code, const QString& message,
                     const QString& systemText, QWidget* parent);
};
