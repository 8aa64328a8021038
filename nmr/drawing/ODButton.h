#pragma once

#include <QPushButton>
#include <array>

// A push button drawn from a three-slice skin: left cap, middle tile repeated across the width
// (the last tile cut to fit) and right cap ending at the right edge, then the caption centred on
// one line. Enabled and disabled have a skin each. Without its pictures the button is a plain
// rounded box.
namespace Drawing {

class CODButton : public QPushButton {
    Q_OBJECT

public:
    // Left cap, middle tile, right cap.
    using Skin = std::array<int, 3>;
    static constexpr Skin NormalSkin{1071, 1069, 1073};
    static constexpr Skin DisabledSkin{1072, 1070, 1074};

    explicit CODButton(const QString& caption, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Draws the skin over area (as tall as area); false when one of its pictures is missing.
    static bool DrawSkin(QPainter& painter, const QWidget& widget, const QRect& area, const Skin& skin);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The skin the button shows now.
    virtual Skin CurrentSkin() const;
};

// A button that stays down: a second skin for its checked state.
class CODTabButton : public CODButton {
    Q_OBJECT

public:
    static constexpr Skin UncheckedSkin{1100, 1098, 1102};
    static constexpr Skin CheckedSkin{1101, 1099, 1103};

    explicit CODTabButton(const QString& caption, QWidget* parent = nullptr);

protected:
    Skin CurrentSkin() const override;
};

} // namespace Drawing
