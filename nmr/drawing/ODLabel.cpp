/*
 * Paints plain-text labels itself through DrawCaption, and hands rich text and pictures back to
 * QLabel's own painting.
 */
#include "drawing/ODLabel.h"

#include "drawing/Caption.h"

#include <QPainter>
#include <QTextDocument>

namespace Drawing {

CODLabel::CODLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
}

void CODLabel::paintEvent(QPaintEvent* event)
{
    // AutoText counts as rich only when Qt::mightBeRichText guesses that it is.
    const bool rich = textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    if (rich || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    // With no horizontal alignment set, the text sits on the left.
    int flags = static_cast<int>(horizontal ? horizontal : Qt::AlignLeft);
    // Lines the text breaks itself stay lines; one line is centred vertically and cut to fit.
    if (wordWrap() || text().contains(QLatin1Char('\n')))
        flags |= (wordWrap() ? Qt::TextWordWrap : 0) | static_cast<int>(alignment() & Qt::AlignVertical_Mask);
    else
        flags |= Qt::AlignVCenter | Qt::TextSingleLine;
    // Only a label with a buddy shows its access key.
    if (buddy())
        flags |= Qt::TextShowMnemonic;
    // The label's margin is taken off every side of the contents rectangle.
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    DrawCaption(*this, painter, area, text(), flags);
}

} // namespace Drawing
