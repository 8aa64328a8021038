#pragma once

#include "ui/questions/MoveErrorDlg.h"

// "File name too long": A name longer than the file system allows; the user edits the name or skips.
class CTooLongErrorDlg : public CMoveErrorDlg {
    Q_OBJECT

public:
    CTooLongErrorDlg(const QString& oldPath, const QString& computedName, QWidget* parent);
};
