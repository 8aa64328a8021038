#pragma once

#include <QColor>
#include <QRect>
#include <vector>

class QPainter;

// A vertical gradient through a list of vertices: each one a point, a colour and a brightness
// factor applied to that colour. The rectangle runs from the first vertex to the last, shading
// from the first one's colour at its top to the last one's at its bottom; the vertices between
// are kept but take no part, as with a two-vertex gradient rectangle.
namespace Drawing {

class GradientFill {
public:
    struct Vertex {
        int x;
        int y;
        QColor colour;
        double factor;
    };

    void Add(const Vertex& vertex) { vertices.push_back(vertex); }
    void Draw(QPainter& painter) const;
    // The colour a vertex stands for: each component scaled by its factor.
    static QColor Shade(const Vertex& vertex);

    // The file list's background: RGB (243, 243, 238) shading down to 0.8984 of it.
    static GradientFill ListBackground(const QRect& area);

private:
    std::vector<Vertex> vertices;
};

} // namespace Drawing
