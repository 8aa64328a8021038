#include "ui/window/ScreenFitArea.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>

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

bool ScreenFitArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        FollowContent();
    return QScrollArea::eventFilter(watched, event);
}
