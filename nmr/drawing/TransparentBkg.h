#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

// The text layer of one paint: an off-screen image the size of the control, transparent to begin
// with, that the caller draws text into; Copy puts it onto the control, every pixel of the key
// colour left out, so the parent's background shows everywhere except where text was drawn.
namespace Drawing {

class TransparentBkg {
public:
    TransparentBkg(const QRect& area, qreal pixelRatio, QColor key = Qt::white);
    virtual ~TransparentBkg() = default;

    // Paints into the layer; set up with the given font and pen by the caller.
    QPainter& Painter() { return painter; }
    virtual void Copy(QPainter& target);

private:
    QRect area;
    QColor key;
    QImage layer;
    QPainter painter;
};

} // namespace Drawing
