/*
 * Places the rename window's parts through the references it is given. ShowSteps widens or narrows
 * the window for the step strip and keeps it on the screen. ApplyDetached and ToggleDetached move
 * the list between the outer layout and a window of its own. PlaceDetachedList and RememberList
 * carry the detached list's area through the shared WindowState, which ToggleDetached and
 * PlaceDetachedList also write to the root. FitLeftColumn and FitScreen keep the column wide
 * enough and the window within the screen's available area.
 */
#include "ui/window/WindowGeometry.h"

#include "ui/list/ListDlg.h"
#include "ui/window/MultiStepDlg.h"
#include "ui/window/ScreenFitArea.h"
#include "ui/window/WindowBars.h"
#include "ui/window/WindowState.h"
#include "drawing/BmpBar.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int DetachedListWidth = 420;

} // namespace

WindowGeometry::WindowGeometry(QDialog& window, QHBoxLayout& outer, QWidget& leftColumn, CListDlg& list,
                               CMultiStepDlg& steps, WindowState& state, Registry& root)
    : window(window), outer(outer), leftColumn(leftColumn), list(list), steps(steps), state(state), root(root)
{
}

void WindowGeometry::ShowSteps(bool shown, bool grow)
{
    // isHidden() differing from shown means the strip already matches the request, so nothing
    // moves and grownBy stays as it is.
    if (steps.isHidden() != shown)
        return;
    const QRect before = window.geometry();
    const int strip = steps.StripWidth();
    steps.setVisible(shown);
    outer.activate(); // the minimum width follows the panel
    ScreenFitArea::FollowContentNow(*outer.parentWidget());
    if (!grow)
        return;
    QRect after = before;
    if (!shown) {
        // The strip gives back what it took, no more (the list keeps any width the user gave it).
        const int narrowest = std::max(window.minimumWidth(), window.minimumSizeHint().width());
        // The left edge moves right by what the strip added, but never so far that the window
        // drops below the narrowest width. Example: grownBy 200, width 1100, narrowest 980 gives
        // min(200, 120), so the left edge moves by 120.
        after.setLeft(before.left() + std::min(grownBy, std::max(0, before.width() - narrowest)));
        grownBy = 0;
        window.setGeometry(after);
        if (window.isVisible())
            FitScreen();
        return;
    }
    after.setLeft(before.left() - strip);
    if (const QScreen* screen = window.screen()) {
        // The window stays on the screen: no wider than it (the list gives up the room the strip
        // needs) and, near its left edge, growing to the right instead.
        const QRect room = screen->availableGeometry();
        // The frame's thickness on each side, so the screen limits below apply to the whole frame
        // and not only to the client area.
        const int frameLeft = before.left() - window.frameGeometry().left();
        const int frameRight = window.frameGeometry().right() - before.right();
        const int narrowest = std::max(window.minimumWidth(), window.minimumSizeHint().width());
        // The widest client area the screen allows, but never below what the controls need, so the
        // window may still reach past a very narrow screen.
        const int widest = std::max(room.width() - frameLeft - frameRight, narrowest);
        if (after.width() > widest)
            after.setLeft(after.right() + 1 - widest);
        // A window already left of the screen's edge is not pulled further. Example: room.left 0,
        // frameLeft 8, left 100, strip 300 gives after.left -200, which moves to 8 and widens the
        // window to the right.
        const int leftmost = std::min(room.left() + frameLeft, before.left());
        const int rightmost = room.right() - frameRight;
        if (after.left() < leftmost)
            after.moveLeft(leftmost);
        if (after.right() > rightmost)
            after.moveLeft(std::max(leftmost, rightmost + 1 - after.width()));
    }
    // The growth actually applied, which can be less than the strip after the width limit. The
    // hiding branch gives back only this much.
    grownBy = after.width() - before.width();
    window.setGeometry(after);
}

void WindowGeometry::ApplyDetached()
{
    if (state.listDetached) {
        // The list leaves the layout, and SetDetached(true) turns it into a window of its own.
        outer.removeWidget(&list);
        list.SetDetached(true);
    } else {
        list.SetDetached(false);
        // With stretch 1 the docked list takes the width the fixed left column leaves.
        outer.addWidget(&list, 1);
        list.show();
    }
}

void WindowGeometry::ToggleDetached()
{
    if (state.listDetached) {
        // The detached list's last place is stored and written before docking, so the next detach
        // can restore it.
        RememberList();
        state.SaveList(root);
    }
    state.listDetached = !state.listDetached;
    ApplyDetached();
    // The strip's width counts only while it is shown.
    const int strip = steps.isHidden() ? 0 : steps.StripWidth();
    if (state.listDetached) {
        // A detached list leaves the window only its left column plus the strip; docking restores
        // the default width plus the strip.
        window.resize(leftColumn.width() + strip, window.height());
        PlaceDetachedList();
    } else {
        window.resize(WindowState::DefaultWidth + strip, window.height());
    }
}

void WindowGeometry::PlaceDetachedList()
{
    if (!state.listDetached)
        return;
    // x -1 means no stored place, so the list goes just right of the window's frame, at its top
    // and height, 420 wide. x -2 means the list was placed already and keeps its current geometry.
    if (state.list.x() == -1) {
        list.setGeometry(window.frameGeometry().right() + 1, window.y(), DetachedListWidth, window.height());
    } else if (state.list.x() != -2) {
        list.setGeometry(state.list);
        // The stored area is applied once. The -2 marker is written to the root too.
        state.list.moveLeft(-2);
        state.SaveList(root);
    }
    list.show();
}

void WindowGeometry::RememberList()
{
    if (state.listDetached)
        state.list = list.geometry();
}

void WindowGeometry::FitLeftColumn(const WindowBars& bars, const QWidget* panel)
{
    // The widest of the template's width, the two bars' preferred widths and the panel's minimum
    // width.
    leftColumn.setFixedWidth(std::max({LeftColumnWidth, bars.bottomBar->sizeHint().width(),
                                       bars.processBar->sizeHint().width(), panel ? panel->minimumSizeHint().width() : 0}));
    // A wider column must not push the window past the screen's edge.
    if (window.isVisible()) {
        outer.activate();
        ScreenFitArea::FollowContentNow(*outer.parentWidget());
        FitScreen();
    }
}

void WindowGeometry::FitScreen()
{
    const QScreen* shown = window.screen();
    if (!shown)
        return;
    const QRect room = shown->availableGeometry();
    // The frame is taken as at least 8 wide and 32 high, so a frame reporting less still leaves
    // room for borders and title bar.
    const int frameWidth = std::max(window.frameGeometry().width() - window.width(), 8);
    const int frameHeight = std::max(window.frameGeometry().height() - window.height(), 32);
    const QSize fits(room.width() - frameWidth, room.height() - frameHeight);
    // Example: a screen with 500 pixels of client room lowers the minimum height from 540 to 500.
    window.setMinimumHeight(std::min<int>(WindowState::DefaultHeight, fits.height()));
    if (window.height() > fits.height())
        window.resize(window.width(), fits.height());
    // Likewise no wider than the screen, as far as the controls allow: at 200% the default width
    // would push "Perform Renames" past the screen's edge.
    if (window.width() > fits.width())
        window.resize(std::max(fits.width(), window.minimumSizeHint().width()), window.height());
    // Each coordinate is clamped so the frame fits inside the room. The max keeps the range valid
    // when the window is larger than the room, pinning it to the top-left.
    if (!room.contains(window.frameGeometry()))
        window.move(std::clamp(window.x(), room.left(),
                               std::max(room.left(), room.right() + 1 - frameWidth - window.width())),
                    std::clamp(window.y(), room.top(),
                               std::max(room.top(), room.bottom() + 1 - frameHeight - window.height())));
}
