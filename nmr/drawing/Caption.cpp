/*
 * Draws what the controls share: captions, the focus rectangle and the hover tint. DrawCaption
 * renders text on a TransparentBkg layer the size of the area and then copies the layer onto the
 * caller's painter. The caller's flags go unchanged to drawText.
 */
#include "drawing/Caption.h"

#include "drawing/TransparentBkg.h"

#include <QPainter>
#include <QWidget>

namespace Drawing {

QRect DrawCaption(QWidget& widget, QPainter& painter, const QRect& area, const QString& text, int flags,
                  bool buttonText)
{
    if (text.isEmpty() || area.isEmpty())
        return QRect();
    const QFontMetrics metrics(widget.font());
    QString shown = text;
    // Only unwrapped single-line text is elided; with TextShowMnemonic, elidedText does not count
    // the "&" markers as width.
    if (!(flags & Qt::TextWordWrap) && !text.contains(QLatin1Char('\n')))
        shown = metrics.elidedText(text, Qt::ElideRight, area.width(), flags & Qt::TextShowMnemonic);
    const QPalette::ColorGroup group = widget.isEnabled() ? QPalette::Active : QPalette::Disabled;
    TransparentBkg layer(area, widget.devicePixelRatioF());
    QPainter& textPainter = layer.Painter();
    textPainter.setFont(widget.font());
    textPainter.setPen(widget.palette().color(group, buttonText ? QPalette::ButtonText : QPalette::WindowText));
    QRect used;
    textPainter.drawText(area, flags, shown, &used);
    layer.Copy(painter);
    // drawText can report a rectangle wider than the area when the text overflows, so the result
    // is clipped to the area.
    return used & area;
}

void DrawFocus(QWidget& widget, QPainter& painter, const QRect& area)
{
    if (area.isEmpty())
        return;
    painter.save();
    QPen pen(widget.palette().color(QPalette::Highlight));
    pen.setStyle(Qt::DotLine);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Shrunk by one pixel so the right and bottom lines fall inside area rather than just past it.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.restore();
}

void DrawHover(QWidget& widget, QPainter& painter, const QRect& area, bool pressed)
{
    if (!widget.isEnabled() || !widget.underMouse() || pressed)
        return;
    QColor tint = widget.palette().color(QPalette::Highlight);
    // An alpha of 36 out of 255, about 14 percent of the highlight colour.
    tint.setAlpha(36);
    painter.fillRect(area, tint);
}

} // namespace Drawing
