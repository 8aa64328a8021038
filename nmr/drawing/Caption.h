#pragma once

#include <QRect>
#include <QString>

class QPainter;
class QWidget;

// What the drawn controls share when they write their text and show their focus.
namespace Drawing {

// Draws text into area of widget through a transparent text layer, in the widget's text colour
// (its disabled colour when disabled), with Qt's alignment and text flags. A single line is cut
// with "..." rather than drawn past the area; text with line breaks keeps them. Returns the rectangle the text took.
QRect DrawCaption(QWidget& widget, QPainter& painter, const QRect& area, const QString& text, int flags,
                  bool buttonText = false);

// A dotted rectangle around area: the control has the keyboard focus.
void DrawFocus(QWidget& widget, QPainter& painter, const QRect& area);

// A light tint over a button the mouse is over (and not pressing).
void DrawHover(QWidget& widget, QPainter& painter, const QRect& area, bool pressed);

} // namespace Drawing
