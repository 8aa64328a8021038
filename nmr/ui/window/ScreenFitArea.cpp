#include "ui/window/ScreenFitArea.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace {

// Room the window manager's frame and title take, as the window's placement reckons it.
constexpr int FrameWidth = 8;
constexpr int FrameHeight = 32;

} // namespace

ScreenFitArea::ScreenFitArea(QWidget* content, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus); // Tab goes from control to control, never to the area itself
    setWidgetResizable(true);
    setWidget(content);
    content->installEventFilter(this);
    FollowContent();
}

QHBoxLayout* ScreenFitArea::LayOut(QWidget& window)
{
    auto* whole = new QVBoxLayout(&window);
    whole->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("windowContent"));
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* area = new ScreenFitArea(content, &window);
    area->setObjectName(QStringLiteral("windowArea"));
    whole->addWidget(area);
    return row;
}

void ScreenFitArea::FollowContent()
{
    QWidget* content = widget();
    QSize need = content->minimumSizeHint();
    // Wrapped texts (a panel's description) take the height they need at the width they get.
    if (content->hasHeightForWidth())
        need.setHeight(std::max(need.height(), content->heightForWidth(std::max(window()->width(), need.width()))));
    QSize scrolled; // the content's own size while it scrolls; none while it fits
    if (const QScreen* shown = screen()) {
        const QRect room = shown->availableGeometry();
        const QSize fits(room.width() - FrameWidth, room.height() - FrameHeight);
        if (need.width() > fits.width() || need.height() > fits.height()) {
            // Scrolling anyway, the controls take the room they ask for, so no text is cut.
            scrolled = content->sizeHint().expandedTo(need);
            // Where the content scrolls one way, the other way loses a scroll bar's room.
            if (need.width() > fits.width())
                need.rheight() += horizontalScrollBar()->sizeHint().height();
            if (need.height() > fits.height())
                need.rwidth() += verticalScrollBar()->sizeHint().width();
            need = need.boundedTo(fits);
        }
    }
    if (content->minimumSize() != scrolled)
        content->setMinimumSize(scrolled.isValid() ? scrolled : QSize(0, 0));
    if (minimumSize() != need)
        setMinimumSize(need);
    GrowWindowTo(need);
}

void ScreenFitArea::GrowWindowTo(const QSize& need)
{
    // The window's own minimum is set by hand (its default height), so its layout does not make
    // it grow when a taller panel comes: grow it here, as far as the screen allows.
    // The area fills the window; it is held at its minimum even where the window is smaller.
    QWidget* top = window();
    const QSize missing(std::max(0, need.width() - top->width()), std::max(0, need.height() - top->height()));
    if (top == this || missing.isNull() || !isVisible())
        return;
    top->resize(top->size() + missing);
    if (const QScreen* shown = top->screen()) {
        const QRect room = shown->availableGeometry();
        const QRect frame = top->frameGeometry();
        top->move(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())),
                  std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height())));
    }
}

void ScreenFitArea::FollowContentNow(QWidget& content)
{
    QWidget* viewport = content.parentWidget();
    auto* area = viewport ? dynamic_cast<ScreenFitArea*>(viewport->parentWidget()) : nullptr;
    if (!area)
        return;
    area->FollowContent();
    // The window's own minimum follows only when its layout runs again.
    if (QWidget* window = area->parentWidget(); window && window->layout())
        window->layout()->activate();
}

void ScreenFitArea::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    FollowContent(); // the window opens at its remembered size, which a tall panel may outgrow
}

bool ScreenFitArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        FollowContent();
    return QScrollArea::eventFilter(watched, event);
}
