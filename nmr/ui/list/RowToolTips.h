#pragma once

#include <QObject>
#include <QPersistentModelIndex>

class QAbstractItemView;
class Thumbnails;

// Shows a row's tool tip again when the picture it waited for is made, while the tool tip is
// still up for that row: Qt's tool tips do not follow their model.
class RowToolTips : public QObject {
    Q_OBJECT

public:
    RowToolTips(QAbstractItemView& view, Thumbnails& thumbnails);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PictureMade(const QString& path);

    QAbstractItemView& view;
    QPersistentModelIndex shown; // the cell whose tool tip was asked for last
};
