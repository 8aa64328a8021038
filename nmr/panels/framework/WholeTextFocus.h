#pragma once

class QWidget;

// Puts the keyboard focus on an edit field with its whole text selected, as the text panels'
// SetInitialFocus does; nothing for a null control (the panel's widget not built yet).
void FocusWithWholeText(QWidget* control);
