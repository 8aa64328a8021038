#pragma once

#include "ui/questions/MoveErrorDlg.h"

// "Bad file name": A name the file system refuses; the user edits the name or skips.
class CIllegalErrorDlg : public CMoveErrorDlg {
    Q_OBJECT

public:
    CIllegalErrorDlg(const QString& oldPath, const QString& computedName, QWidget* parent);
};
