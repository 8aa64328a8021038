#include "panels/tags/AddTagsDlg.h"

#include "drawing/ControlTags.h"
#include "panels/tags/PatternEdit.h"
#include "panels/tags/RenameUsingTagsChildDlg.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QScrollBar>

namespace {

constexpr int kScrollPage = 50;

QFrame* FrameLine(QWidget* parent, int controlId, bool horizontal)
{
    auto* line = Drawing::Tagged(new QFrame(parent), controlId);
    line->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

using C = CAddTagsSettings;

CAddTagsDlg::CAddTagsDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CAddTagsDlg::CreateControls()
{
    patternEdit = Drawing::Tagged(new PatternEdit(Widget()), C::Pattern);
    AddRow({Label(C::PatternLabel, QStringLiteral("Pattern:")), patternEdit});
    AddRow({Label(C::AvailableLabel, QStringLiteral("Available Tags:"))});

    auto* categories = new QWidget(Widget());
    auto* radios = new QHBoxLayout(categories);
    radios->setContentsMargins(0, 0, 0, 0);
    const std::pair<int, QString> choices[] = {{C::Image, QStringLiteral("Image")},
                                               {C::Camera, QStringLiteral("Camera")},
                                               {C::ShootingDate, QStringLiteral("Shooting Date")}};
    for (const auto& [id, name] : choices) {
        QRadioButton* radio = Radio(id, name);
        radio->setParent(categories);
        radio->setChecked(id == C::Image);
        radios->addWidget(radio);
        const QString category = name;
        QObject::connect(radio, &QRadioButton::clicked, this, [this, category] { ShowCategory(category); });
    }
    radios->addStretch(1);
    AddRow({categories});

    // The list with its scroll bar, framed by four thin lines.
    auto* area = new QWidget(Widget());
    auto* frame = new QGridLayout(area);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    list = new CRenameUsingTagsChildDlg(area);
    list->setMinimumHeight(180);
    scrollBar = Drawing::Tagged(new QScrollBar(Qt::Vertical, area), C::ScrollBar);
    frame->addWidget(FrameLine(area, C::FrameTop, true), 0, 0, 1, 4);
    frame->addWidget(FrameLine(area, C::FrameTop + 1, false), 1, 0);
    frame->addWidget(list, 1, 1);
    frame->addWidget(scrollBar, 1, 2);
    frame->addWidget(FrameLine(area, C::FrameTop + 2, false), 1, 3);
    frame->addWidget(FrameLine(area, C::FrameTop + 3, true), 2, 0, 1, 4);
    AddRow({area});

    list->onPlaceholder = [this](const QString& placeholder) { InsertPlaceholder(placeholder); };
    list->onResized = [this] { UpdateScrollBar(); };
    QObject::connect(scrollBar, &QScrollBar::valueChanged, list, &CRenameUsingTagsChildDlg::ScrollTo);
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
    patternEdit->setFocus();
}

void CAddTagsDlg::UpdateScrollBar()
{
    if (!list || !scrollBar)
        return;
    scrollBar->setValue(0);
    list->ScrollTo(0);
    const int overflow = list->ContentBottom() + 40 - list->height();
    if (overflow <= 0) {
        scrollBar->hide();
        return;
    }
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
