#pragma once

#include <initializer_list>

class QWidget;

// A box of control rows inside a panel: each row's first control (a radio button, as a rule)
// in one column, the rest of the row side by side after it; a null entry carries the rest on to
// a line of its own under the row, so a long row keeps every control wide enough for its text.
// A text field takes the room left on its line. Radio buttons of one box form one exclusive
// group, apart from those of other boxes of the same panel.
QWidget* ControlRows(QWidget* parent, std::initializer_list<std::initializer_list<QWidget*>> rows);
