#pragma once

#include <QString>
#include <QTreeView>

// A report list on a soft vertical gradient. While it holds no rows it paints itself: a strip
// repeated along its top, a picture in its middle and, under the picture, a line telling what
// to do. With rows the view paints them over the gradient.
namespace Drawing {

class CODListCtrl : public QTreeView {
    Q_OBJECT

public:
    explicit CODListCtrl(QWidget* parent = nullptr);

    void SetEmptyBitmaps(int strip, int picture);
    void SetEmptyText(const QString& text);
    // Whether the empty-list look shows now.
    bool ShowsEmptyLook() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int stripBitmap = 0;
    int pictureBitmap = 0;
    QString emptyText;
};

} // namespace Drawing
