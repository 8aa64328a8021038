/*
 * Paints and sizes CCheckButton and COptionButton the same way. The state picture sits at the
 * left, or a plain box or circle when the picture is missing; a hover ring goes around it. The
 * caption follows after a gap, with a dotted focus rectangle around the text it took. The size
 * hint repeats the paint arithmetic (box width, CaptionGap, FocusMargin), so it leaves room for
 * exactly what is painted.
 */
#include "drawing/CheckButton.h"

#include "drawing/Mnemonics.h"

#include "drawing/Bitmaps.h"
#include "drawing/Caption.h"

#include <QPainter>

namespace Drawing {

namespace {

constexpr int CaptionGap = 2;
constexpr int FocusMargin = 2;

QSize BoxSize(const StateBoxLook& look)
{
    const QSize size = BitmapSize(look.uncheckedBitmap);
    // Only the unchecked picture sets the box size; the checked one is drawn at the same top-left
    // corner. Without a picture the box is 13×13.
    return size.isEmpty() ? QSize(13, 13) : size;
}

QString Shown(const QAbstractButton& button)
{
    return WithoutMnemonic(button.text()); // "Artist && Song" shows one ampersand
}

void PaintPlainBox(QAbstractButton& button, QPainter& painter, const QRect& box, bool round)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& palette = button.palette();
    painter.setPen(palette.color(QPalette::Dark));
    painter.setBrush(palette.color(QPalette::Base));
    // The half-pixel inset keeps the one-pixel outline sharp.
    const QRectF outline = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    if (round)
        painter.drawEllipse(outline);
    else
        painter.drawRect(outline);
    if (!button.isChecked())
        return;
    painter.setBrush(palette.color(QPalette::Text));
    painter.setPen(Qt::NoPen);
    if (round)
        painter.drawEllipse(QRectF(box).adjusted(3.5, 3.5, -3.5, -3.5));
    else
        painter.drawRect(QRectF(box).adjusted(3, 3, -3, -3));
}

} // namespace

void PaintStateBox(QAbstractButton& button, const StateBoxLook& look)
{
    QPainter painter(&button);
    const QSize boxSize = BoxSize(look);
    // Centred vertically: in a 20-pixel-high button a 13-pixel box starts at 10 - 6 = 4.
    const QRect box(QPoint(0, button.height() / 2 - boxSize.height() / 2), boxSize);
    const QPixmap picture = Bitmap(button.isChecked() ? look.checkedBitmap : look.uncheckedBitmap, &button);
    painter.save();
    // Fading applies only between save and restore, so the caption is not faded; DrawCaption gives
    // it the disabled palette colour instead.
    if (!button.isEnabled())
        painter.setOpacity(0.45);
    if (picture.isNull())
        PaintPlainBox(button, painter, box, look.round);
    else
        painter.drawPixmap(box.topLeft(), picture);
    painter.restore();
    if (button.underMouse() && button.isEnabled()) {
        QColor ring = button.palette().color(QPalette::Highlight);
        ring.setAlpha(110);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        painter.setRenderHint(QPainter::Antialiasing);
        if (look.round)
            painter.drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
        else
            painter.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    // With a 13-wide box, right() is 12, so the caption starts at 12 + 1 + 2 + 2 = 17, leaving
    // room for the focus rectangle's margin.
    const int captionLeft = box.right() + 1 + CaptionGap + FocusMargin;
    const QRect captionArea(captionLeft, 0, button.width() - captionLeft - FocusMargin, button.height());
    const QRect used = DrawCaption(button, painter, captionArea, button.text(),
                                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic);
    if (button.hasFocus() && !used.isEmpty())
        DrawFocus(button, painter, used.adjusted(-FocusMargin, -1, FocusMargin, 1) & button.rect());
}

QSize StateBoxSizeHint(const QAbstractButton& button, const StateBoxLook& look)
{
    const QSize box = BoxSize(look);
    const QFontMetrics metrics(button.font());
    // Width is box, gap, both focus margins, the shown text and one pixel for the focus line: 13 +
    // 2 + 4 + text + 1 with the plain box. Height is the box or the text line plus 2, whichever is
    // taller.
    return QSize(box.width() + CaptionGap + 2 * FocusMargin + metrics.horizontalAdvance(Shown(button)) + 1,
                 std::max(box.height(), metrics.height() + 2));
}

QSize StateBoxMinimumSize(const QAbstractButton& button, const StateBoxLook& look)
{
    // The whole caption: the fields beside it give way first (a cut "position nu" reads as nothing).
    return StateBoxSizeHint(button, look);
}

CCheckButton::CCheckButton(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    setAttribute(Qt::WA_Hover);
}

COptionButton::COptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    setAttribute(Qt::WA_Hover);
}

} // namespace Drawing
