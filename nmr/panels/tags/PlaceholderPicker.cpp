/*
 * Builds a tag panel's placeholder chooser: a row of option buttons, one per catalogue category,
 * above the placeholder list, which is framed by four sunken lines with a vertical scroll bar
 * beside it. Choosing an option shows that category in the list. The list's button clicks are
 * passed on to onPlaceholder. Each category change or list resize sends the scroll bar back to the
 * top and recomputes its range.
 */
#include "panels/tags/PlaceholderPicker.h"

#include "drawing/CheckButton.h"
#include "drawing/ControlTags.h"
#include "panels/tags/RenameUsingTagsChildDlg.h"
#include "platform/Translate.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Pixels per scroll-bar page; the range is counted in whole pages of this size.
constexpr int kScrollPage = 50;

template <class T>
T* TaggedIf(T* control, int controlId)
{
    // An id of 0 means the panel's template has no number for this part, so the control stays
    // untagged.
    return controlId ? Drawing::Tagged(control, controlId) : control;
}

QFrame* FrameLine(QWidget* parent, int controlId, bool horizontal)
{
    auto* line = TaggedIf(new QFrame(parent), controlId);
    line->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

PlaceholderPicker::PlaceholderPicker(const std::vector<PlaceholderCatalogue::Category>& catalogue, const Ids& ids,
                                     QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* radios = new QHBoxLayout;
    radios->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const QString name = catalogue[i].name;
        // "Artist & Song" shows its ampersand; the panel gives the button an access key of its own.
        // The name stays the category's key; only the caption is translated.
        QString caption = Tr(name);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Categories past the end of ids.categories get 0 and stay untagged.
        auto* radio = TaggedIf(new Drawing::COptionButton(caption, this), i < ids.categories.size() ? ids.categories[i] : 0);
        radio->setChecked(i == 0);
        radios->addWidget(radio);
        connect(radio, &QAbstractButton::clicked, this, [this, name] { ShowCategory(name); });
    }
    radios->addStretch(1);
    layout->addLayout(radios);

    // The list with its scroll bar, framed by four thin lines.
    auto* area = new QWidget(this);
    auto* frame = new QGridLayout(area);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    list = new CRenameUsingTagsChildDlg(area, &catalogue, ids.rows);
    list->setMinimumHeight(180);
    scrollBar = TaggedIf(new QScrollBar(Qt::Vertical, area), ids.scrollBar);
    // The four frame lines take frameTop, +1, +2 and +3 in the order top, left, right, bottom;
    // with frameTop 0 all four stay untagged.
    const auto lineId = [&](int k) { return ids.frameTop ? ids.frameTop + k : 0; };
    frame->addWidget(FrameLine(area, lineId(0), true), 0, 0, 1, 4);
    frame->addWidget(FrameLine(area, lineId(1), false), 1, 0);
    frame->addWidget(list, 1, 1);
    frame->addWidget(scrollBar, 1, 2);
    frame->addWidget(FrameLine(area, lineId(2), false), 1, 3);
    frame->addWidget(FrameLine(area, lineId(3), true), 2, 0, 1, 4);
    layout->addWidget(area, 1);

    // The lambda reads onPlaceholder at click time, so the panel may set it after construction;
    // while it is unset, clicks are dropped.
    list->onPlaceholder = [this](const QString& placeholder) {
        if (onPlaceholder)
            onPlaceholder(placeholder);
    };
    list->onResized = [this] { UpdateScrollBar(); };
    connect(scrollBar, &QScrollBar::valueChanged, list, &CRenameUsingTagsChildDlg::ScrollTo);
    // The catalogue must not be empty, since front() is read; this matches the first radio button
    // being the checked one.
    ShowCategory(catalogue.front().name);
}

void PlaceholderPicker::ShowCategory(const QString& name)
{
    list->ShowCategory(name);
    list->update();
    UpdateScrollBar();
}

// Starts from the top on every call, so a new category never keeps the previous one's offset.
void PlaceholderPicker::UpdateScrollBar()
{
    scrollBar->setValue(0);
    list->ScrollTo(0);
    // The overflow is how far the last shown button, plus a 40-pixel margin, reaches below the
    // list's height; with none, the bar is hidden.
    const int overflow = list->ContentBottom() + 40 - list->height();
    if (overflow <= 0) {
        scrollBar->hide();
        return;
    }
    // Traced: an overflow of 120 gives 2 pages, plus 1 for the remainder 20, so 3 pages and a
    // maximum of 101; an overflow of 30 gives 0, raised to 1, plus 1 for the remainder, so a
    // maximum of 51.
    int pages = overflow / kScrollPage;
    if (pages == 0)
        pages = 1;
    if (overflow % kScrollPage != 0)
        ++pages;
    // A range up to pages * 50 with a page of 50, in the way of a scroll bar whose last position
    // shows the last page.
    scrollBar->setRange(0, pages * kScrollPage - kScrollPage + 1);
    scrollBar->setPageStep(kScrollPage);
    scrollBar->setSingleStep(1);
    scrollBar->show();
    list->ScrollTo(scrollBar->value());
}
