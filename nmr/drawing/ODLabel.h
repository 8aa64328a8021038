#pragma once

#include <QLabel>

// A static text drawn through a transparent text layer over whatever lies behind it, aligned as
// the label says; on one line (vertically centred, cut with "..." when too long) unless it wraps
// its words. Rich text is left to the label itself.
namespace Drawing {

class CODLabel : public QLabel {
    Q_OBJECT

public:
    explicit CODLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Drawing
