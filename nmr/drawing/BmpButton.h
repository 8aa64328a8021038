#pragma once

#include <QPushButton>
#include <QString>

// A push button drawn as one of three whole pictures: normal, pressed (while the mouse holds it
// down over it) and disabled, all at the normal picture's size. The caption is not drawn; it names
// the button for the keyboard, tool tips and screen readers. Without its pictures the button is a
// plain box with its caption.
namespace Drawing {

class CBmpButton : public QPushButton {
    Q_OBJECT

public:
    explicit CBmpButton(const QString& caption, QWidget* parent = nullptr);

    void SetBitmaps(int normal, int pressed, int disabled);
    void SetBitmaps(const QString& normal, const QString& pressed, const QString& disabled);

    // False while a picture stands for the button: the caption, and its access key, are not seen.
    bool ShowsCaption() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString normalBitmap;
    QString pressedBitmap;
    QString disabledBitmap;
};

} // namespace Drawing
