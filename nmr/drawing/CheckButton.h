#pragma once

#include <QCheckBox>
#include <QRadioButton>

// A check box and an option button drawn from pictures: the picture of the check state at the
// left edge, centred vertically, then the caption on one line 2 pixels to its right, with a
// focus rectangle around the caption while the control has the keyboard focus. Clicking anywhere
// on the control toggles it. Without its pictures a plain box or circle stands in.
namespace Drawing {

// The painting both share.
struct StateBoxLook {
    int checkedBitmap;
    int uncheckedBitmap;
    bool round;
};
void PaintStateBox(QAbstractButton& button, const StateBoxLook& look);
QSize StateBoxSizeHint(const QAbstractButton& button, const StateBoxLook& look);
// Room for the picture and the whole caption.
QSize StateBoxMinimumSize(const QAbstractButton& button, const StateBoxLook& look);

class CCheckButton : public QCheckBox {
    Q_OBJECT

public:
    static constexpr StateBoxLook Look{1066, 1065, false};

    explicit CCheckButton(const QString& caption, QWidget* parent = nullptr);

    QSize sizeHint() const override { return StateBoxSizeHint(*this, Look); }
    QSize minimumSizeHint() const override { return StateBoxMinimumSize(*this, Look); }

protected:
    void paintEvent(QPaintEvent*) override { PaintStateBox(*this, Look); }
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

class COptionButton : public QRadioButton {
    Q_OBJECT

public:
    static constexpr StateBoxLook Look{1068, 1067, true};

    explicit COptionButton(const QString& caption, QWidget* parent = nullptr);

    QSize sizeHint() const override { return StateBoxSizeHint(*this, Look); }
    QSize minimumSizeHint() const override { return StateBoxMinimumSize(*this, Look); }

protected:
    void paintEvent(QPaintEvent*) override { PaintStateBox(*this, Look); }
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

} // namespace Drawing
