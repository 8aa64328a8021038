/*
 * Builds the shared body of the move-error questions and, once the dialog is shown, puts the focus
 * in the "New name" box with all its text selected.
 */
#include "ui/questions/MoveErrorDlg.h"

#include <QLineEdit>

CMoveErrorDlg::CMoveErrorDlg(QWidget* parent, int templateId, const QString& caption,
                             int heightUnits, const QString& heading, const QString& explanation,
                             const QString& oldPath, const QString& computedName)
    : CItemQuestionDlg(parent, templateId, caption, 284, heightUnits, DialogFont())
{
    AddText(heading);
    AddText(explanation);
    // The computed name fills both the read-only "Computed" box and the editable box the user
    // starts from.
    AddNameBoxes(oldPath, computedName, computedName);
}

void CMoveErrorDlg::showEvent(QShowEvent* event)
{
    // The base handler runs first, so the focus and selection land on a box that is already
    // showing.
    CItemQuestionDlg::showEvent(event);
    newNameBox->setFocus(Qt::OtherFocusReason);
    newNameBox->selectAll();
}
