/*
 * Builds the image tag panel: a pattern editor, three radio buttons that switch the placeholder
 * category, and a framed placeholder list with its own scroll bar. Clicking a placeholder in the
 * list inserts it at the pattern's caret. A category change or a list resize recomputes the scroll
 * bar, and the bar's value scrolls the list. The handlers check their widget pointers, so before
 * CreateControls has run they do nothing.
 */
#include "actions/tags/AddTagsDlg.h"

#include "actions/tags/PatternEdit.h"
#include "actions/tags/RenameUsingTagsChildDlg.h"
#include "actions/framework/ControlTags.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QScrollBar>

namespace {

namespace Control {
// These mirror CAddTagsSettings::Control value for value, so the panel and the stored settings
// address the same controls.
enum : int {
    PatternLabel = 1161,
    Pattern = 1193,
    AvailableLabel = 1196,
    Image = 1208,
    Camera = 1209,
    ShootingDate = 1211,
    ScrollBar = 1210,
    FrameTop = 1215, // to 1218
};
}

// One page of scrolling in the units ScrollTo takes; UpdateScrollBar rounds the overflow up to
// whole pages of this size.
constexpr int kScrollPage = 50;

QFrame* FrameLine(QWidget* parent, int controlId, bool horizontal)
{
    auto* line = Drawing::Tagged(new QFrame(parent), controlId);
    line->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

CAddTagsDlg::CAddTagsDlg(int actionId) : CRenameDlg(actionId)
{
    // The pattern is stored under this action's name with the "Pattern" suffix and bound to the
    // Pattern control.
    String(Suffix(QStringLiteral("Pattern")), pattern).Control(Control::Pattern);
}

void CAddTagsDlg::CreateControls()
{
    patternEdit = Drawing::Tagged(new PatternEdit(Widget()), Control::Pattern);
    AddRow({Label(Control::PatternLabel, QStringLiteral("Pattern:")), patternEdit});
    AddRow({Label(Control::AvailableLabel, QStringLiteral("Available Tags:"))});

    auto* categories = new QWidget(Widget());
    auto* radios = new QHBoxLayout(categories);
    radios->setContentsMargins(0, 0, 0, 0);
    const std::pair<int, QString> choices[] = {{Control::Image, QStringLiteral("Image")},
                                               {Control::Camera, QStringLiteral("Camera")},
                                               {Control::ShootingDate, QStringLiteral("Shooting Date")}};
    for (const auto& [id, name] : choices) {
        QRadioButton* radio = Radio(id, name);
        radio->setParent(categories);
        // Image starts checked to match the ShowCategory("Image") call at the end of
        // CreateControls.
        radio->setChecked(id == Control::Image);
        radios->addWidget(radio);
        // choices is local to this function, so the lambda keeps its own copy of the name; a
        // reference into the array would dangle once CreateControls returns.
        const QString category = name;
        QObject::connect(radio, &QRadioButton::clicked, this, [this, category] { ShowCategory(category); });
    }
    radios->addStretch(1);
    AddRow({categories});

    // The list with its scroll bar, framed by four thin lines.
    auto* area = new QWidget(Widget());
    // Row 0 holds the top line across all four columns; row 1 holds the left line, the list, the
    // scroll bar and the right line; row 2 holds the bottom line.
    auto* frame = new QGridLayout(area);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    list = new CRenameUsingTagsChildDlg(area);
    list->setMinimumHeight(180);
    scrollBar = Drawing::Tagged(new QScrollBar(Qt::Vertical, area), Control::ScrollBar);
    frame->addWidget(FrameLine(area, Control::FrameTop, true), 0, 0, 1, 4);
    frame->addWidget(FrameLine(area, Control::FrameTop + 1, false), 1, 0);
    frame->addWidget(list, 1, 1);
    frame->addWidget(scrollBar, 1, 2);
    frame->addWidget(FrameLine(area, Control::FrameTop + 2, false), 1, 3);
    frame->addWidget(FrameLine(area, Control::FrameTop + 3, true), 2, 0, 1, 4);
    AddRow({area});

    list->onPlaceholder = [this](const QString& placeholder) { InsertPlaceholder(placeholder); };
    list->onResized = [this] { UpdateScrollBar(); };
    QObject::connect(scrollBar, &QScrollBar::valueChanged, list, &CRenameUsingTagsChildDlg::ScrollTo);
    // Runs only after list and scrollBar exist, since ShowCategory and UpdateScrollBar return
    // early without them.
    ShowCategory(QStringLiteral("Image"));
}

void CAddTagsDlg::SetInitialFocus()
{
    if (!patternEdit)
        return;
    patternEdit->setFocus();
    patternEdit->selectAll();
}

void CAddTagsDlg::ShowCategory(const QString& name)
{
    if (!list)
        return;
    list->ShowCategory(name);
    list->update();
    UpdateScrollBar();
}

void CAddTagsDlg::InsertPlaceholder(const QString& placeholder)
{
    if (!patternEdit)
        return;
    QTextCursor cursor = patternEdit->textCursor();
    cursor.insertText(placeholder); // replaces the selection, whichever way it was made
    patternEdit->setTextCursor(cursor);
    patternEdit->ensureCursorVisible();
    // Focus returns to the pattern so typing carries on after a placeholder button was clicked.
    patternEdit->setFocus();
}

void CAddTagsDlg::UpdateScrollBar()
{
    if (!list || !scrollBar)
        return;
    // Each recompute starts from the top, so a shorter category never opens scrolled past its end.
    scrollBar->setValue(0);
    list->ScrollTo(0);
    // The content's bottom plus a margin of 40, minus the visible height; zero or less means
    // everything fits and the bar is hidden.
    const int overflow = list->ContentBottom() + 40 - list->height();
    if (overflow <= 0) {
        scrollBar->hide();
        return;
    }
    // Overflow 30 gives 0 pages, raised to 1, then 2 for the remainder, so the range is 0 to 51.
    // Overflow 120 gives 2 pages, then 3 for the remainder 20, so the range is 0 to 101. Overflow
    // 50 gives exactly 1 page, so the range is 0 to 1.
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
    // The value is still 0 after setRange, so the list stays at the top, in step with the bar.
    list->ScrollTo(scrollBar->value());
}
