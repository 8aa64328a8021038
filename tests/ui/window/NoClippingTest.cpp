// Every text whole and the window on the screen: each panel in the window (the step strip hidden
// and shown) and each dialog, at 100% and 200% (QT_SCALE_FACTOR=2) on 1366x768 and 1920x1080.
// The scale and the screen are fixed when the application starts, so each case runs in a child
// test program of its own.

#include "panels/framework/Catalogue.h"
#include "panels/framework/RenameDlg.h"
#include "settings/Registry.h"
#include "support/RunProgram.h"
#include "support/TempTree.h"
#include "support/TemporaryConfigHome.h"
#include "support/TreePaths.h"
#include "ui/list/ListDlg.h"
#include "ui/window/EveryDialog.h"
#include "ui/window/MainDlg.h"
#include "ui/window/MultiStepDlg.h"
#include "ui/window/Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr const char* CaseVariable = "NMR_CLIPPING_CASE";
constexpr const char* LanguageVariable = "NMR_CLIPPING_LANGUAGE";

QString Shown(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The part of control not cut away by the widgets around it, in its own coordinates; inverted
// (right before left, or bottom above top) on a side where nothing of it shows.
QRect Unclipped(const QWidget& control)
{
    int left = 0;
    int top = 0;
    int right = control.width() - 1;
    int bottom = control.height() - 1;
    for (const QWidget* up = control.parentWidget(); up; up = up->parentWidget()) {
        const QPoint at = control.mapTo(up, QPoint(0, 0));
        left = std::max(left, -at.x());
        top = std::max(top, -at.y());
        right = std::min(right, up->width() - 1 - at.x());
        bottom = std::min(bottom, up->height() - 1 - at.y());
        // The window's controls scroll where the screen is too small: scrolled away is not cut.
        if (up->isWindow() || up->objectName() == QLatin1String("windowContent"))
            break;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The width the caption of control needs beside its other parts, and what it has.
struct TextRoom {
    int needed = 0;
    int available = 0;
};

std::optional<TextRoom> RoomOf(const QWidget& control)
{
    const QFontMetrics metrics(control.font());
    int text = 0;
    QString caption;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (!label->pixmap().isNull() || label->wordWrap() || Qt::mightBeRichText(label->text()))
            return std::nullopt;
        caption = Shown(label->text());
        for (const QString& line : caption.split(QLatin1Char('\n')))
            text = std::max(text, metrics.horizontalAdvance(line));
        const QRect contents = label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
        const QRect unclipped = Unclipped(control);
        // Left-aligned text starts at the contents' left: whatever is cut at the right is lost.
        return TextRoom{text, std::min(contents.right(), unclipped.right()) + 1 - std::max(contents.left(), unclipped.left())};
    }
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (!button || button->text().isEmpty())
        return std::nullopt;
    // A picture button shows no caption.
    if (QString::fromLatin1(button->metaObject()->className()) == QLatin1String("Drawing::CBmpButton"))
        return std::nullopt;
    // What the button asks for, and never less than its caption alone (a size hint that counts
    // "Artist && Song" short would hide the cut).
    return TextRoom{std::max(button->sizeHint().width(), metrics.horizontalAdvance(Shown(button->text()))),
                    Unclipped(control).width()};
}

QStringList ClippedTexts(const QWidget& window)
{
    QStringList problems;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || control->window() != &window)
            continue;
        // A row scrolled out of its list is not shown, so not cut.
        const QRect unclipped = Unclipped(*control);
        if (unclipped.top() > unclipped.bottom())
            continue;
        const std::optional<TextRoom> room = RoomOf(*control);
        if (!room || room->needed <= room->available)
            continue;
        QString caption = qobject_cast<const QLabel*>(control) ? qobject_cast<const QLabel*>(control)->text()
                                                                : qobject_cast<const QAbstractButton*>(control)->text();
        // A name longer than its column may be cut when its tool tip gives it whole.
        if (Shown(control->toolTip()) == Shown(caption))
            continue;
        problems << QStringLiteral("\"%1\" needs %2 px, has %3").arg(Shown(caption)).arg(room->needed).arg(room->available);
    }
    return problems;
}

// A step name cut in the strip must give itself whole in its tool tip.
QStringList ClippedSteps(const CMultiStepDlg& steps)
{
    QStringList problems;
    if (!steps.isVisible())
        return problems;
    const QTreeWidget* list = steps.List();
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        const int needed = list->fontMetrics().horizontalAdvance(item->text(0));
        const int available = list->visualItemRect(item).width() - 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) - 2;
        if (needed > available && item->toolTip(0) != item->text(0))
            problems << QStringLiteral("step \"%1\" cut without a tool tip").arg(item->text(0));
    }
    return problems;
}

QStringList OffScreen(const QWidget& window, const QWidget& last)
{
    QStringList problems;
    const QRect screen = window.screen()->availableGeometry();
    if (!screen.contains(window.frameGeometry()))
        problems << QStringLiteral("window %1,%2 %3x%4 (at least %5x%6) leaves the screen %7x%8")
                        .arg(window.x()).arg(window.y()).arg(window.width()).arg(window.height())
                        .arg(window.minimumSizeHint().width()).arg(window.minimumSizeHint().height())
                        .arg(screen.width()).arg(screen.height());
    // Where the screen is smaller than the controls they scroll: "Perform Renames" must be reachable.
    if (auto* area = window.findChild<QScrollArea*>(QStringLiteral("windowArea")))
        area->ensureWidgetVisible(const_cast<QWidget*>(&last));
    const QRect shown(last.mapToGlobal(QPoint(0, 0)), last.size());
    if (!screen.contains(shown) || last.visibleRegion().boundingRect().size() != last.size())
        problems << QStringLiteral("\"Perform Renames\" is not on the screen");
    return problems;
}

// Scroll bars around the window's controls belong only to a screen too small for them: where the
// controls fit the screen, the window grows to show them whole.
QString ScrolledOnRoom(const QWidget& window)
{
    const auto* area = window.findChild<QScrollArea*>(QStringLiteral("windowArea"));
    if (!area || !area->widget())
        return QStringLiteral("no window area");
    const QSize need = area->widget()->minimumSizeHint();
    const QRect room = window.screen()->availableGeometry();
    const bool fits = need.width() <= room.width() - 8 && need.height() <= room.height() - 32;
    if (fits && (area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible()))
        return QStringLiteral("the controls (%1x%2) scroll in a window of %3x%4 on a screen of %5x%6")
                   .arg(need.width()).arg(need.height()).arg(window.width()).arg(window.height())
                   .arg(room.width()).arg(room.height());
    return QString();
}

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// One case, run by the test below in a child with the scale and screen set; skipped otherwise.
TEST(NoClipping, OneScaleAndScreen)
{
    const QByteArray which = qgetenv(CaseVariable);
    if (which.isEmpty())
        GTEST_SKIP() << "run by NoClipping.AtBothScalesOnBothScreens";
    TemporaryConfigHome home;
    // Longer words of another language must fit as well as the English.
    const QString language = qEnvironmentVariable(LanguageVariable);
    if (!language.isEmpty())
        ASSERT_TRUE(Translations::Install(language)) << language.toStdString();
    TempTree tree;
    tree.AddFile(QStringLiteral("IMG_1203.jpg"));
    auto window = std::make_unique<CMainDlg>(Paths(tree, {QStringLiteral("IMG_1203.jpg")}), nullptr);
    window->show();
    Settle();
    QWidget* perform = window->ListPanel()->Button(CListDlg::PerformRenamesId);
    QSize before; // once every panel has been shown, before the strip is
    for (bool steps : {false, true, false}) {
        if (window->MultiStepShown() != steps) {
            window->ToggleMultiStep();
            Settle();
        }
        if (steps) {
            // A long step name: cut only with its tool tip.
            window->SelectActionByName(QStringLiteral("Add folder name to beginning"));
            window->MultiStepPanel()->AddStep();
            Settle();
        }
        const std::string where = steps ? " (steps shown)" : " (steps hidden)";
        // 1366x768 at 200% leaves 683x384 pixels, less than the left column and the list need side
        // by side (732x406): there the window scrolls.
        EXPECT_EQ(OffScreen(*window, *perform).join(QLatin1Char(10)), QString()) << which.toStdString() << where;
        EXPECT_EQ(ClippedSteps(*window->MultiStepPanel()).join(QLatin1Char(10)), QString()) << which.toStdString() << where;
        for (const auto& panel : window->Panels().Panels()) {
            window->SelectActionByName(panel->GetActionName());
            Settle();
            EXPECT_EQ(ClippedTexts(*window).join(QLatin1Char(10)), QString())
                << which.toStdString() << where << ": " << panel->GetActionName().toStdString();
            EXPECT_EQ(ScrolledOnRoom(*window), QString())
                << which.toStdString() << where << ": " << panel->GetActionName().toStdString();
        }
        if (!before.isValid())
            before = window->size(); // the column is as wide as the widest panel needs
    }
    // Hiding the strip gives its room back.
    EXPECT_LE(window->width(), before.width());

    const EveryDialog dialogs(tree.Path(QStringLiteral("IMG_1203.jpg")));
    for (const auto& [name, make] : dialogs.All()) {
        auto dialog = make();
        dialog->show();
        Settle();
        EXPECT_EQ(ClippedTexts(*dialog).join(QLatin1Char(10)), QString()) << which.toStdString() << ": " << name;
        EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()))
            << which.toStdString() << ": " << name;
        dialog->hide();
    }
}

TEST(NoClipping, AtBothScalesOnBothScreens)
{
    if (!qgetenv(CaseVariable).isEmpty())
        GTEST_SKIP() << "a child case";
    QTemporaryDir folder;
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        const QString config = folder.filePath(QStringLiteral("%1x%2.json").arg(screen.width()).arg(screen.height()));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("{\"screens\":[{\"name\":\"Offscreen\",\"x\":0,\"y\":0,\"width\":%1,\"height\":%2,"
                                  "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}")
                       .arg(screen.width()).arg(screen.height()).toUtf8());
        file.close();
        for (const char* scale : {"1", "2"}) {
            for (const QString& language : QStringList{QString()} + Translations::Shipped()) {
                const QString which = QStringLiteral("%1x%2 at %3%4").arg(screen.width()).arg(screen.height())
                                          .arg(QString::fromLatin1(scale) + QStringLiteral("00%"))
                                          .arg(language.isEmpty() ? QString() : QStringLiteral(" in ") + language);
                EXPECT_EQ(RunProgram({QCoreApplication::applicationFilePath(),
                                      QStringLiteral("--gtest_filter=NoClipping.OneScaleAndScreen")},
                                     {{QString::fromLatin1(CaseVariable), which},
                                      {QString::fromLatin1(LanguageVariable), language},
                                      {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config},
                                      {QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale)}}),
                          0)
                    << which.toStdString();
            }
        }
    }
}
