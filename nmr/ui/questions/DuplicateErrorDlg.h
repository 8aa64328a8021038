#pragma once

#include "ui/questions/MoveErrorDlg.h"

// "Duplicate file name": A name that is taken already; the user edits the name or skips.
class CDuplicateErrorDlg : public CMoveErrorDlg {
    Q_OBJECT

public:
    CDuplicateErrorDlg(const QString& oldPath, const QString& computedName, QWidget* parent);
};
