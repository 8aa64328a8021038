#pragma once

#include <QColor>
#include <QLabel>

// One picture at the top left of the control, its key colour (white unless set) transparent.
namespace Drawing {

class CTransparentBmp : public QLabel {
    Q_OBJECT

public:
    explicit CTransparentBmp(int bitmapId, QWidget* parent = nullptr, QColor key = Qt::white);

    int BitmapId() const { return bitmapId; }
    QColor KeyColour() const { return key; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int bitmapId;
    QColor key;
};

} // namespace Drawing
