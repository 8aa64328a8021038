/*
 * Focuses a control and, when it is a line edit, selects all its text.
 */
#include "panels/framework/WholeTextFocus.h"

#include <QLineEdit>

void FocusWithWholeText(QWidget* control)
{
    if (!control)
        return;
    control->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}
