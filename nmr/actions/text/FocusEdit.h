#pragma once

#include <QLineEdit>
#include <QWidget>

// SetInitialFocus of the panels whose main input is an edit field: focus there, all text selected.
inline void FocusAndSelectAll(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setFocus();
        edit->selectAll();
    }
}
