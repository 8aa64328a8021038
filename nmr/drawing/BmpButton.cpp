/*
 * Paints a CBmpButton from three named pictures, choosing one by state on each paint, and falls
 * back to a rounded box with the caption when the chosen picture cannot be drawn. Both the size
 * hint and the painted area come from the normal picture alone, so they agree. The hover tint and
 * the focus ring are drawn over either look.
 */
#include "drawing/BmpButton.h"

#include "drawing/Bitmaps.h"
#include "drawing/Caption.h"

#include <QPainter>

namespace Drawing {

CBmpButton::CBmpButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // Hover events make Qt repaint on enter and leave, which DrawHover's underMouse test relies
    // on.
    setAttribute(Qt::WA_Hover);
    // Keeps the button from becoming a dialog's default button when it takes the focus.
    setAutoDefault(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CBmpButton::SetBitmaps(int normal, int pressed, int disabled)
{
    SetBitmaps(BitmapName(normal), BitmapName(pressed), BitmapName(disabled));
}

void CBmpButton::SetBitmaps(const QString& normal, const QString& pressed, const QString& disabled)
{
    normalBitmap = normal;
    pressedBitmap = pressed;
    disabledBitmap = disabled;
    // The normal picture may have another size, so the layout has to ask sizeHint again.
    updateGeometry();
    update();
}

bool CBmpButton::ShowsCaption() const
{
    return BitmapSize(normalBitmap).isEmpty();
}

QSize CBmpButton::sizeHint() const
{
    const QSize size = BitmapSize(normalBitmap);
    if (!size.isEmpty())
        return size;
    const QFontMetrics metrics(font());
    // With no picture, padding of 12 pixels across and 8 down around the caption.
    return QSize(metrics.horizontalAdvance(text()) + 12, metrics.height() + 8);
}

void CBmpButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QSize size = BitmapSize(normalBitmap);
    // Disabled comes first: a disabled button shows its disabled picture even while held down.
    const QString& chosen = !isEnabled() ? disabledBitmap : isDown() ? pressedBitmap : normalBitmap;
    // The pressed and disabled pictures are drawn at the normal picture's size, so all three fill
    // the same area.
    const QPixmap picture = Bitmap(chosen, this, size);
    // With a picture, the area is the picture's size at the top left even when the widget is
    // larger; without one, the whole widget.
    const QRect area = size.isEmpty() ? rect() : QRect(QPoint(0, 0), size);
    if (!picture.isNull()) {
        painter.drawPixmap(area.topLeft(), picture);
    } else {
        // No picture: a plain box that still shows what the button is and that it is pressed.
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Mid));
        painter.setBrush(palette().color(isDown() ? QPalette::Mid : QPalette::Button));
        // The half-pixel inset puts the one-pixel outline on whole pixels instead of blurring it
        // across two.
        painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        DrawCaption(*this, painter, area, text(), Qt::AlignCenter | Qt::TextShowMnemonic, true);
    }
    DrawHover(*this, painter, area, isDown());
    if (hasFocus()) {
        // A picture may be dark or light: a ring of the highlight colour inside a light line shows on both.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 255, 255, 220), 1));
        painter.drawRoundedRect(QRectF(area).adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRoundedRect(QRectF(area).adjusted(1, 1, -1, -1), 3, 3);
        painter.restore();
    }
}

} // namespace Drawing
