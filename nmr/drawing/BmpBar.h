#pragma once

#include <QColor>
#include <QFrame>
#include <optional>

// A strip: a picture repeated from the left edge across the width, no taller than the strip,
// with its key colour transparent; and up to four 1-pixel edge lines in colours the owner sets.
// It holds other controls as any frame does. Without its picture it shows its parent through.
namespace Drawing {

class CBmpBar : public QFrame {
    Q_OBJECT

public:
    enum class Edge { Top, Right, Bottom, Left };

    explicit CBmpBar(int bitmapId, QWidget* parent = nullptr, QColor key = Qt::white);

    void SetEdgeColour(Edge edge, QColor colour);
    std::optional<QColor> EdgeColour(Edge edge) const { return edges[static_cast<int>(edge)]; }
    int BitmapId() const { return bitmapId; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int bitmapId;
    QColor key;
    std::optional<QColor> edges[4];
};

} // namespace Drawing
