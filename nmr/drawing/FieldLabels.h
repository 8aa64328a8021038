#pragma once

class QWidget;

// Ties the labels of a built form to the fields they name, for the keyboard and screen readers.
namespace Drawing {

// Whether control is a field a label names: a line or text edit, a combo box or a spin box (not
// the edit inside a combo or spin box).
bool IsNamedField(const QWidget& control);

// Walks the controls under root in the order they were made (the reading order of the forms built
// here). A label without a buddy becomes the buddy label of the next control the Tab key reaches,
// when that is a field beside it or the label ends with ':' (a caption over a row of option
// buttons). Each field without an accessible name then takes its buddy label's text (without the
// '&' and the colon), or else the caption of the label or button before it.
void LinkLabels(QWidget& root);

// A dialog that is a window of its own: LinkLabels, then an access key for every control that
// takes one (Mnemonics.h).
void PrepareKeyboard(QWidget& dialog);

} // namespace Drawing
