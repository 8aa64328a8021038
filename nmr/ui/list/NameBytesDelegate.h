#pragma once

#include <QStyledItemDelegate>

// Paints a name that is not valid UTF-8 with each of its undecodable bytes as \xNN in a colour of
// its own, so that it cannot pass for the text it resembles; other names paint as usual.
class NameBytesDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The role under which the model gives the name itself (bytes still carried as U+DC80 + byte).
    static constexpr int NameRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The name as the list shows it: every undecodable byte as \xNN.
    static QString ShownName(const QString& name);
    static QString NotUtf8ToolTip();

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
