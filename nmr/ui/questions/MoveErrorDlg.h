#pragma once

#include "ui/questions/ItemQuestionDlg.h"

// Base of the three questions after a failed move (duplicate, illegal, too long): two texts, the
// name boxes and the buttons of the kind; the "New name" box starts as the computed name, focused
// with all its text selected.
class CMoveErrorDlg : public CItemQuestionDlg {
    Q_OBJECT

protected:
    CMoveErrorDlg(QWidget* parent, int templateId, const QString& caption, int heightUnits,
                  const QString& heading, const QString& explanation, const QString& oldPath,
                  const QString& computedName);

    void showEvent(QShowEvent* event) override;
};
