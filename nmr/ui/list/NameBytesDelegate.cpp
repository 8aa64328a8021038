/*
 * Shows names whose undecodable bytes ride in the name as units that IsEscapedByte accepts.
 * ShownName builds the plain text, and paint draws the same text in runs so that each byte takes
 * its own colour. Both turn such a unit into the HexEscape of the unit minus 0xDC00, and both
 * leave names without one to the default path.
 */
#include "ui/list/NameBytesDelegate.h"

#include "platform/FileNames.h"
#include "platform/TerminalText.h"
#include "platform/Translate.h"

#include <QApplication>
#include <QPainter>

namespace {

QString ByteText(QChar unit)
{
    // The subtraction gives back the byte: the unit U+DCE9 becomes 0xE9.
    return Platform::HexEscape(unit.unicode() - 0xDC00);
}

} // namespace

QString NameBytesDelegate::ShownName(const QString& name)
{
    if (!Platform::HasEscapedBytes(name))
        return name;
    QString shown;
    shown.reserve(name.size() + 16);
    for (const QChar unit : name)
        shown += Platform::IsEscapedByte(unit.unicode()) ? ByteText(unit) : QString(unit);
    return shown;
}

QString NameBytesDelegate::NotUtf8ToolTip()
{
    return Tr("This name is not valid UTF-8 (bytes shown as \\xNN)");
}

void NameBytesDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString name = index.data(NameRole).toString();
    if (!Platform::HasEscapedBytes(name)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The row's background, selection and icon as usual, then the text in runs of two colours.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // Without text, drawControl paints only the background, selection and icon, which leaves the
    // text area to the runs drawn below.
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).adjusted(2, 0, -2, 0);
    const bool selected = option.state & QStyle::State_Selected;
    const QColor textColour = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    // On a selected row the bytes take the highlighted text colour too, so they stay readable
    // against the selection.
    const QColor byteColour = selected ? textColour : QColor(0xC0, 0x20, 0x20);
    painter->save();
    painter->setClipRect(area);
    painter->setFont(item.font);
    const QFontMetrics metrics(item.font);
    int x = area.left();
    QString run;
    // Draws one run at x, left-aligned and vertically centred, then moves x on by the run's width;
    // an empty run draws nothing.
    auto flush = [&](const QString& text, const QColor& colour) {
        if (text.isEmpty())
            return;
        painter->setPen(colour);
        painter->drawText(QRect(x, area.top(), area.right() - x + 1, area.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += metrics.horizontalAdvance(text);
    };
    for (const QChar unit : name) {
        if (!Platform::IsEscapedByte(unit.unicode())) {
            run += unit;
            continue;
        }
        // For the units a, U+DCE9, b this draws "a", then the escape of 0xE9 in the byte colour,
        // and then "b" at the final flush.
        flush(run, textColour);
        run.clear();
        flush(ByteText(unit), byteColour);
    }
    flush(run, textColour);
    painter->restore();
}
