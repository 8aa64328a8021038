// The bitmap-drawn controls as a user sees them: grabbed from the screen and checked at the
// pixels that matter (where the skin's slices land, where the check picture sits, what the key
// colour lets through, what the empty list shows), in their states, and still working as the
// Qt controls they are.

#include "drawing/Bitmaps.h"
#include "drawing/BmpBar.h"
#include "drawing/BmpButton.h"
#include "drawing/CheckButton.h"
#include "drawing/GradientFill.h"
#include "drawing/Look.h"
#include "drawing/ODButton.h"
#include "drawing/ODLabel.h"
#include "drawing/ODListCtrl.h"
#include "drawing/TransparentBmp.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every host and every expected picture starts from this one colour, so a grabbed pixel equal to
// it means the control drew nothing there.
const QColor Backdrop(30, 160, 60);

// A parent filled with one colour, so whatever a control leaves transparent shows as it.
class Stage {
public:
    // Auto-filled with the Window colour, the host paints the backdrop under its children. At
    // 400x200 it is big enough for every geometry the tests use.
    Stage()
    {
        host.setAutoFillBackground(true);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, Backdrop);
        host.setPalette(palette);
        host.resize(400, 200);
    }

    // Reparenting hands the control to the host, which then owns it and deletes it with the stage.
    // It must be shown, or the grab leaves it out. The pointer comes back with its own type, so
    // the test can call the control's own methods on it.
    template <class Control>
    Control* Put(Control* control, QRect geometry)
    {
        control->setParent(&host);
        control->setGeometry(geometry);
        control->show();
        return control;
    }

    // The stage as drawn, in logical pixels.
    QImage Grab() { return host.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Parent of every control that Put places, so all of them go when the Stage goes.
    QWidget host;
};

// What a picture looks like over the backdrop at the given place.
QImage Composite(const QPixmap& picture, QSize canvas, QPoint at)
{
    // Painting the picture over a backdrop-filled image blends any alpha the same way it blends
    // over the stage. A grabbed region matches only if the control draws the picture unscaled at
    // the same spot.
    QImage image(canvas, QImage::Format_RGB32);
    image.fill(Backdrop);
    QPainter painter(&image);
    painter.drawPixmap(at, picture);
    return image;
}

// The grab and Composite both give Format_RGB32, whose alpha byte is always 0xff, so results
// compare directly with Backdrop.rgb().
QRgb At(const QImage& image, int x, int y)
{
    return image.pixel(x, y);
}

} // namespace

TEST(DrawingPictures, EveryNumberedPictureHasItsStatedSize)
{
    const struct {
        int id;
        QSize size;
    } pictures[] = {
        {1065, {13, 13}}, {1066, {13, 13}}, {1067, {12, 12}}, {1068, {12, 12}},
        {1069, {3, 21}},  {1070, {3, 21}},  {1071, {3, 21}},  {1072, {3, 21}},  {1073, {3, 21}}, {1074, {3, 21}},
        {1098, {3, 17}},  {1099, {3, 17}},  {1100, {3, 17}},  {1101, {3, 17}},  {1102, {3, 17}}, {1103, {3, 17}},
        {1047, {18, 18}},
    };
    for (const auto& picture : pictures) {
        EXPECT_EQ(Drawing::BitmapSize(picture.id), picture.size) << picture.id;
        EXPECT_FALSE(Drawing::Bitmap(Drawing::BitmapName(picture.id), 1.0).isNull()) << picture.id;
    }
    // The other pictures the windows use exist too.
    for (int id : {1005, 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 1058, 1059, 1060, 1075, 1076,
                   1077, 1078, 1081, 1082, 1083, 1084, 1085, 1094})
        EXPECT_FALSE(Drawing::BitmapSize(id).isEmpty()) << id;
}

// At scale 2.0 the 13x13 picture holds 26x26 device pixels with ratio 2, so it still covers 13x13
// logical pixels. Unknown names give a null pixmap and an empty size rather than failing.
TEST(DrawingPictures, DrawnAtTwiceTheSizeForAScaledScreen)
{
    const QPixmap sharp = Drawing::Bitmap(Drawing::BitmapName(1066), 2.0);
    EXPECT_EQ(sharp.size(), QSize(26, 26));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_TRUE(Drawing::Bitmap(QStringLiteral("no-such-picture"), 1.0).isNull());
    EXPECT_TRUE(Drawing::BitmapSize(QStringLiteral("no-such-picture")).isEmpty());
}

// The 100-pixel button splits into a left cap at x 0-2 (1071), a right cap at x 97-99 (1073) and
// the tile 1069 over the 94 columns between them. 94 = 31 * 3 + 1.
TEST(DrawingButtons, ThreeSliceSkinOfAHundredPixelButton)
{
    Stage stage;
    auto* button = stage.Put(new Drawing::CODButton(QString()), QRect(0, 0, 100, 21));
    const QImage drawn = stage.Grab();

    // The canvas is the button's size, so the composites line up pixel for pixel with the grab.
    const QSize canvas(100, 21);
    const QImage left = Composite(Drawing::Bitmap(Drawing::BitmapName(1071), 1.0), canvas, {0, 0});
    const QImage tile = Composite(Drawing::Bitmap(Drawing::BitmapName(1069), 1.0), canvas, {0, 0});
    // 97 is 100 minus the cap's width of 3.
    const QImage right = Composite(Drawing::Bitmap(Drawing::BitmapName(1073), 1.0), canvas, {97, 0});
    // Each column is checked from top to bottom except the middle row, where a caption would go.
    for (int y : {0, 1, 2, 5, 15, 18, 19, 20}) {
        // The caps are 3 columns wide, from the stated size {3, 21}.
        for (int x = 0; x <= 2; ++x)
            EXPECT_EQ(At(drawn, x, y), At(left, x, y)) << "left cap " << x << "," << y;
        for (int x = 97; x <= 99; ++x)
            EXPECT_EQ(At(drawn, x, y), At(right, x, y)) << "right cap " << x << "," << y;
        // The middle tile 31 times over 3-96, the last one cut to its first column.
        for (int x = 3; x <= 96; ++x)
            EXPECT_EQ(At(drawn, x, y), At(tile, (x - 3) % 3, y)) << "tile " << x << "," << y;
    }
    // The caps differ from the tile where they round off, so a misplaced cap shows.
    EXPECT_NE(At(left, 0, 0), At(tile, 0, 0));
    EXPECT_NE(At(right, 99, 0), At(tile, 2, 0));
    // The height hint is at least the skin's 21 pixels, or the font height plus 8 when that is
    // larger. A font 16 high gives 24.
    EXPECT_EQ(button->sizeHint().height(), std::max(21, button->fontMetrics().height() + 8));
}

// Two controls share the stage: a plain button at y 0 and a tab button at y 40. Each row holds a
// lambda that sets a state, the tile expected in that state, and the control's top row.
TEST(DrawingButtons, DisabledAndCheckedStatesDrawTheirOwnSkins)
{
    Stage stage;
    auto* plain = stage.Put(new Drawing::CODButton(QString()), QRect(0, 0, 60, 21));
    auto* tab = stage.Put(new Drawing::CODTabButton(QString()), QRect(0, 40, 60, 17));
    const struct {
        const char* state;
        std::function<void()> set;
        int id;
        int top;
    } states[] = {
        {"normal", [] {}, 1069, 0},
        {"disabled", [&] { plain->setEnabled(false); }, 1070, 0},
        {"tab unchecked", [] {}, 1098, 40},
        {"tab checked", [&] { tab->setChecked(true); }, 1099, 40},
    };
    // States are never reset, so they pile up in table order. The "tab unchecked" row must come
    // before the row that checks the tab.
    for (const auto& state : states) {
        state.set();
        const QImage drawn = stage.Grab();
        // Compositing at the tile's own size gives the reference for tile column 0. It is 3x21 for
        // the plain skins and 3x17 for the tab skins.
        const QPixmap tile = Drawing::Bitmap(Drawing::BitmapName(state.id), 1.0);
        const QImage expected = Composite(tile, tile.size(), {0, 0});
        // Column 30 lies inside the tiles, 27 pixels after the left cap: tile column 0.
        for (int y : {0, 3, tile.height() - 3, tile.height() - 1})
            EXPECT_EQ(At(drawn, 30, state.top + y), At(expected, 0, y)) << state.state << " row " << y;
    }
    // A click on a tab button keeps it down, as a check button does.
    tab->setChecked(false);
    // The earlier row left the tab checked. Unchecking it first makes the click the thing that
    // must check it.
    QTest::mouseClick(tab, Qt::LeftButton);
    EXPECT_TRUE(tab->isChecked());
}

// SetBitmaps takes the normal, pressed and disabled pictures in that order. The size hint follows
// them, whatever the caption is.
TEST(DrawingButtons, BitmapButtonShowsThePressedPictureWhileHeldAndClicks)
{
    Stage stage;
    auto* button = stage.Put(new Drawing::CBmpButton(QStringLiteral("Add Files...")), QRect(0, 0, 24, 22));
    button->SetBitmaps(1049, 1050, 1057);
    EXPECT_EQ(button->sizeHint(), QSize(24, 22));
    QSignalSpy clicked(button, &QPushButton::clicked);

    const QImage normal = stage.Grab();
    // setDown shows the held look without emitting clicked, so the spy counts only the later real
    // click.
    button->setDown(true);
    const QImage pressed = stage.Grab();
    button->setDown(false);
    button->setEnabled(false);
    const QImage disabled = stage.Grab();
    const QSize canvas(24, 22);
    // Only the button's 24x22 corner of the 400x200 grab is compared, and it must equal the
    // picture exactly.
    for (const auto& [image, id] : {std::pair{normal, 1049}, {pressed, 1050}, {disabled, 1057}}) {
        const QImage expected = Composite(Drawing::Bitmap(Drawing::BitmapName(id), 1.0), canvas, {0, 0});
        EXPECT_EQ(image.copy(0, 0, 24, 22), expected) << id;
    }
    // A disabled button ignores the click, so it is enabled again before the click is sent.
    button->setEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(DrawingButtons, MissingPicturesFallBackToAPlainUsableButton)
{
    Stage stage;
    auto* button = stage.Put(new Drawing::CBmpButton(QStringLiteral("Go")), QRect(0, 0, 60, 24));
    button->SetBitmaps(QStringLiteral("missing-a"), QStringLiteral("missing-b"), QStringLiteral("missing-c"));
    EXPECT_FALSE(button->sizeHint().isEmpty());
    const QImage drawn = stage.Grab();
    // Something is drawn where the button is: not the bare backdrop.
    int covered = 0;
    // Row 12 is the middle of the 24-pixel button. More than half of its 60 pixels must differ
    // from the backdrop.
    for (int x = 0; x < 60; ++x)
        covered += At(drawn, x, 12) != Backdrop.rgb();
    EXPECT_GT(covered, 30);
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

// With integer division, the check box top is 41/2 - 13/2 = 20 - 6 = 14. The option button top is
// 60 + 15 - 6 = 69.
TEST(DrawingChecks, StatePictureSitsAtTheLeftEdgeCentredVertically)
{
    Stage stage;
    auto* check = stage.Put(new Drawing::CCheckButton(QStringLiteral("Files")), QRect(0, 0, 120, 41));
    auto* option = stage.Put(new Drawing::COptionButton(QStringLiteral("Image")), QRect(0, 60, 120, 30));
    const struct {
        const char* what;
        QAbstractButton* button;
        int checkedId;
        int uncheckedId;
        int top; // half the height minus half the picture's
    } rows[] = {
        {"check box", check, 1066, 1065, 41 / 2 - 13 / 2},
        {"option button", option, 1068, 1067, 60 + 30 / 2 - 12 / 2},
    };
    // Both states of each control must draw their picture exactly, at x 0 and the computed top.
    for (const auto& row : rows) {
        for (bool checked : {false, true}) {
            row.button->setChecked(checked);
            const QPixmap picture = Drawing::Bitmap(Drawing::BitmapName(checked ? row.checkedId : row.uncheckedId), 1.0);
            const QImage expected = Composite(picture, picture.size(), {0, 0});
            const QImage drawn = stage.Grab().copy(QRect(QPoint(0, row.top), picture.size()));
            EXPECT_EQ(drawn, expected) << row.what << (checked ? " checked" : " unchecked");
        }
    }
    // Ticked and unticked look different, or the test above proves nothing.
    EXPECT_NE(Drawing::Bitmap(Drawing::BitmapName(1066), 1.0).toImage(), Drawing::Bitmap(Drawing::BitmapName(1065), 1.0).toImage());
}

TEST(DrawingChecks, ClickOnTheCaptionAndTheSpaceKeyToggleAsACheckBoxDoes)
{
    Stage stage;
    auto* check = stage.Put(new Drawing::CCheckButton(QStringLiteral("Subfolders and their contents")),
                            QRect(0, 0, 240, 24));
    QSignalSpy toggled(check, &QCheckBox::toggled);
    // x 150 lies on the caption, well right of the 13-pixel picture. A click there still toggles
    // the box.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(150, 12));
    EXPECT_TRUE(check->isChecked());
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_FALSE(check->isChecked());
    // One toggled signal each for the click and for the space key.
    EXPECT_EQ(toggled.count(), 2);
    check->setEnabled(false);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(150, 12));
    EXPECT_FALSE(check->isChecked());
}

TEST(DrawingChecks, FocusIsVisibleAroundTheCaption)
{
    Stage stage;
    auto* check = stage.Put(new Drawing::CCheckButton(QStringLiteral("Folders")), QRect(0, 0, 120, 24));
    // Focus needs a shown, exposed and active window. Without these the focused grab could not
    // differ.
    stage.host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage.host));
    // The window gives its first control the focus when it is shown: take it away first.
    check->clearFocus();
    ASSERT_FALSE(check->hasFocus());
    const QImage plain = stage.Grab();
    stage.host.activateWindow();
    check->setFocus(Qt::TabFocusReason);
    // Focus arrives through window events, so the test polls until it lands or qWaitFor times out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return check->hasFocus(); }));
    const QImage focused = stage.Grab();
    EXPECT_NE(plain, focused);
    // The picture itself stays as it was: the focus shows around the caption only.
    EXPECT_EQ(plain.copy(0, 0, 13, 24), focused.copy(0, 0, 13, 24));
}

TEST(DrawingText, WhiteTextIsTheKeyColourAndLetsTheBackgroundThrough)
{
    Stage stage;
    auto* check = stage.Put(new Drawing::CCheckButton(QStringLiteral("MMMM WWWW")), QRect(0, 0, 160, 24));
    auto* label = stage.Put(new Drawing::CODLabel(QStringLiteral("MMMM WWWW")), QRect(0, 40, 160, 24));
    // Counts non-backdrop pixels in an area of a fresh grab.
    auto countInk = [&](QRect area) {
        const QImage drawn = stage.Grab().copy(area);
        int ink = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                ink += drawn.pixel(x, y) != Backdrop.rgb();
        return ink;
    };
    // The caption area starts at x 20, past the picture.
    const QRect checkCaption(20, 0, 140, 24);
    const QRect labelArea(0, 40, 160, 24);
    // Over 20 inked pixels in dark text proves the caption is drawn at all. Only then does the
    // white case below mean anything.
    EXPECT_GT(countInk(checkCaption), 20);
    EXPECT_GT(countInk(labelArea), 20);
    // The casts give both pointers one type for the braced list.
    for (QWidget* control : {static_cast<QWidget*>(check), static_cast<QWidget*>(label)}) {
        QPalette palette = control->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        control->setPalette(palette);
    }
    // Only the blend of white into the text's own edges could remain; pure white is gone.
    const QImage drawn = stage.Grab();
    for (QRect area : {checkCaption, labelArea})
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ASSERT_NE(drawn.pixel(x, y), QColor(Qt::white).rgb()) << x << "," << y;
}

TEST(DrawingText, LabelCutsALongLineInsteadOfDrawingPastItself)
{
    Stage stage;
    stage.Put(new Drawing::CODLabel(QStringLiteral("A very long caption that cannot fit")), QRect(10, 0, 60, 20));
    // The label covers x 10-69, so every pixel from x 70 on must stay backdrop.
    const QImage drawn = stage.Grab();
    for (int y = 0; y < 20; ++y)
        for (int x = 70; x < 200; ++x)
            ASSERT_EQ(drawn.pixel(x, y), Backdrop.rgb()) << x << "," << y;
}

TEST(DrawingPictures, KeyColourOfATransparentPictureShowsTheParent)
{
    Stage stage;
    // The incomplete-information picture is drawn on magenta, its transparent colour.
    auto* keyed = stage.Put(new Drawing::CTransparentBmp(1094, nullptr, QColor(255, 0, 255)), QRect(0, 0, 48, 48));
    auto* unkeyed = stage.Put(new Drawing::CTransparentBmp(1094), QRect(60, 0, 48, 48));
    EXPECT_EQ(keyed->sizeHint(), QSize(48, 48));
    const QImage drawn = stage.Grab();
    // Pixel (1,1) is magenta in the picture. With the key it shows the backdrop; without it, the
    // magenta stays.
    EXPECT_EQ(At(drawn, 1, 1), Backdrop.rgb());
    EXPECT_EQ(At(drawn, 61, 1), QColor(255, 0, 255).rgb());
    (void)unkeyed;
}

TEST(DrawingBars, StripIsTiledAndEdgesAreOnePixelLines)
{
    Stage stage;
    // The 100x30 bar gets colours for its top and bottom edges only.
    auto* bar = stage.Put(new Drawing::CBmpBar(1076), QRect(0, 0, 100, 30));
    bar->SetEdgeColour(Drawing::CBmpBar::Edge::Top, Qt::red);
    bar->SetEdgeColour(Drawing::CBmpBar::Edge::Bottom, Qt::blue);
    const QImage drawn = stage.Grab();
    const QPixmap strip = Drawing::Bitmap(Drawing::BitmapName(1076), 1.0);
    const QImage expected = Composite(strip, strip.size(), {0, 0});
    // The strip repeats across the bar, so bar column x matches strip column x mod the strip
    // width.
    for (int x : {1, 8, 57, 98})
        EXPECT_EQ(At(drawn, x, 10), At(expected, x % strip.width(), 10)) << x;
    for (int x : {0, 50, 99}) {
        // Rows 0 and 29 are the bar's first and last rows, drawn as one-pixel lines of the set
        // colours.
        EXPECT_EQ(At(drawn, x, 0), QColor(Qt::red).rgb());
        EXPECT_EQ(At(drawn, x, 29), QColor(Qt::blue).rgb());
    }
    // No line at the sides that were left unset.
    EXPECT_EQ(At(drawn, 0, 10), At(expected, 0, 10));
    // x 100 is the first column past the bar.
    EXPECT_EQ(At(drawn, 100, 10), Backdrop.rgb());
}

TEST(DrawingList, EmptyListDrawsItsPictureAndAListWithRowsDoesNot)
{
    // One model with no rows and two columns feeds both lists. Rows added later reach both.
    QStandardItemModel model(0, 2);
    Stage stage;
    auto* withPicture = stage.Put(new Drawing::CODListCtrl, QRect(0, 0, 300, 200));
    withPicture->SetEmptyBitmaps(1084, 1085);
    withPicture->setModel(&model);
    // The stage host is resized to the list's 300x200, the same size plainHost gets.
    stage.host.resize(300, 200);
    QWidget plainHost;
    plainHost.resize(300, 200);
    auto* withoutPicture = new Drawing::CODListCtrl(&plainHost);
    withoutPicture->setGeometry(0, 0, 300, 200);
    withoutPicture->setModel(&model);

    // Only the viewport is grabbed, so frames and headers stay out. The 60x60 square around its
    // centre is where an empty picture would show.
    auto centre = [](Drawing::CODListCtrl& list) {
        const QImage image = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return image.copy(image.width() / 2 - 30, image.height() / 2 - 30, 60, 60);
    };
    EXPECT_TRUE(withPicture->ShowsEmptyLook());
    EXPECT_NE(centre(*withPicture), centre(*withoutPicture));

    // With one row, the list that has pictures must look exactly like the one without.
    model.appendRow({new QStandardItem(QStringLiteral("a.txt")), new QStandardItem(QStringLiteral("b.txt"))});
    EXPECT_FALSE(withPicture->ShowsEmptyLook());
    EXPECT_EQ(centre(*withPicture), centre(*withoutPicture));
}

TEST(DrawingList, BackgroundShadesFromTheListColourDownward)
{
    const QColor colour(243, 243, 238);
    // The last field scales each channel. 243 * 0.8984 is about 218.3 and 238 * 0.8984 about
    // 213.8; the expected 218 and 213 are both products cut to whole numbers.
    EXPECT_EQ(Drawing::GradientFill::Shade({0, 0, colour, 1.0}), colour);
    EXPECT_EQ(Drawing::GradientFill::Shade({0, 0, colour, 0.8984}), QColor(218, 218, 213));
    QImage image(10, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        // The fill runs from the list colour at the top (243) to about 218 at the bottom, falling
        // steadily in between.
        Drawing::GradientFill::ListBackground(image.rect()).Draw(painter);
    }
    EXPECT_EQ(QColor(image.pixel(5, 0)).red(), 243);
    EXPECT_NEAR(QColor(image.pixel(5, 99)).red(), 218, 1);
    EXPECT_GT(QColor(image.pixel(5, 30)).red(), QColor(image.pixel(5, 70)).red());
}

TEST(DrawingLook, TheProgramsPaletteHoldsUnderADarkThemeAndTheCallersComesBack)
{
    // QPalette(button, window) makes (30, 30, 30) the Window colour checked after the scope.
    QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark);
    {
        // While the scope lives, the program's light palette and window icon replace the dark
        // theme. When it ends, the palette it found comes back.
        Drawing::LookScope look;
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), Drawing::Palette().color(QPalette::Window));
        EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 200);
        EXPECT_LT(QApplication::palette().color(QPalette::WindowText).lightness(), 80);
        EXPECT_FALSE(QApplication::windowIcon().isNull());
    }
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(30, 30, 30));
    // The test's own dark palette is removed, so later tests see the palette from before this one.
    QApplication::setPalette(before);
}

TEST(DrawingLook, DialogsKeepTitleAndCloseButtonOnly)
{
    QWidget dialog;
    // The dialog look keeps only the close button among the title bar buttons and sets an icon.
    Drawing::ApplyDialogLook(dialog);
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(dialog.windowIcon().isNull());
}
