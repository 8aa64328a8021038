// The rename window by keyboard and screen reader: an access key on every control that takes one,
// none repeated in its window (each panel shown in turn, the step strip hidden and shown) or in a
// dialog; the menu's keys; the Tab order; fields named after their labels; drawn controls with
// their role and name.

#include "drawing/BmpButton.h"
#include "drawing/Mnemonics.h"
#include "panels/framework/Catalogue.h"
#include "panels/framework/RenameDlg.h"
#include "settings/Registry.h"
#include "support/TempTree.h"
#include "support/TemporaryConfigHome.h"
#include "support/TreePaths.h"
#include "ui/list/ListDlg.h"
#include "ui/list/ListOrderBar.h"
#include "ui/window/EveryDialog.h"
#include "ui/window/MainDlg.h"
#include "ui/window/MultiStepDlg.h"
#include "ui/window/Translations.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QCheckBox>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Drawing::CaptionOf;

// The caption as the user sees it: "&&" shows one ampersand, a single one marks the key.
QString Shown(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption.at(i);
    }
    return shown;
}

// A control the user reaches by an access key: a button, check box or option button that Tab
// reaches and whose caption has two letters or more and is seen (a picture button's is not), or a
// label that names another control.
bool NeedsKey(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->buddy() && !label->text().isEmpty();
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (!button || !(button->focusPolicy() & Qt::TabFocus))
        return false;
    if (const auto* picture = qobject_cast<const Drawing::CBmpButton*>(button); picture && !picture->ShowsCaption())
        return false;
    int letters = 0;
    for (QChar c : Shown(button->text()))
        letters += c.isLetterOrNumber() ? 1 : 0;
    return letters >= 2;
}

// Repeated or missing access keys among the controls of window that show together.
QStringList KeyProblems(const QWidget& window, QMap<int, QString> seen = {})
{
    QStringList problems;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || !NeedsKey(*control))
            continue;
        const QString caption = CaptionOf(*control);
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (key.isEmpty()) {
            problems << QStringLiteral("no access key: \"%1\"").arg(caption);
            continue;
        }
        const int combined = key[0].toCombined();
        if (seen.contains(combined))
            problems << QStringLiteral("%1 twice: \"%2\" and \"%3\"").arg(key.toString(), seen.value(combined), caption);
        seen.insert(combined, caption);
    }
    return problems;
}

QStringList MenuKeyProblems(const QMenu& menu)
{
    QStringList problems;
    QMap<int, QString> seen;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (key.isEmpty())
            problems << QStringLiteral("no access key: \"%1\"").arg(action->text());
        else if (seen.contains(key[0].toCombined()))
            problems << QStringLiteral("%1 twice: \"%2\"").arg(key.toString(), action->text());
        else
            seen.insert(key[0].toCombined(), action->text());
    }
    return problems;
}

bool IsField(const QWidget& control)
{
    if (qobject_cast<const QLineEdit*>(&control))
        return !qobject_cast<const QComboBox*>(control.parent()) && !qobject_cast<const QAbstractSpinBox*>(control.parent());
    return qobject_cast<const QComboBox*>(&control) != nullptr;
}

QPushButton* MenuButton(const CMainDlg& window)
{
    return window.findChild<QPushButton*>(QStringLiteral("menuButton"));
}

class Keyboard : public ::testing::Test {
protected:
    TemporaryConfigHome home;
    TempTree tree;

    std::unique_ptr<CMainDlg> Open()
    {
        tree.AddFile(QStringLiteral("a.txt"));
        auto window = std::make_unique<CMainDlg>(Paths(tree, {QStringLiteral("a.txt")}), nullptr);
        window->show();
        QCoreApplication::processEvents();
        return window;
    }

    // Runs check with each panel shown in the window in turn, the step strip hidden, then shown.
    static void ForEachPanel(CMainDlg& window, const std::function<void(const QString& where)>& check)
    {
        for (bool steps : {false, true}) {
            if (window.MultiStepShown() != steps)
                window.ToggleMultiStep();
            for (const auto& panel : window.Panels().Panels()) {
                window.SelectActionByName(panel->GetActionName());
                QCoreApplication::processEvents();
                ASSERT_EQ(window.CurrentPanel(), panel.get());
                check(panel->GetActionName() + (steps ? QStringLiteral(" (steps shown)") : QString()));
            }
        }
    }
};

} // namespace

// In every shipped language, no access key twice: translated captions bring their own keys, and a
// key shared by two controls reaches only one. (A short translated caption in a crowded panel may
// find all its letters taken and stay without a key; English has one on every control, below.)
TEST_F(Keyboard, EveryPanelInEveryLanguageHasNoAccessKeyTwice)
{
    const QMap<int, QString> menuKey{{QKeySequence(Qt::ALT | Qt::Key_M)[0].toCombined(), QStringLiteral("Menu")}};
    for (const QString& language : Translations::Shipped()) {
        ASSERT_TRUE(Translations::Install(language));
        auto window = Open();
        ForEachPanel(*window, [&](const QString& where) {
            EXPECT_EQ(KeyProblems(*window, menuKey).filter(QStringLiteral(" twice: ")).join(QLatin1Char(10)), QString())
                << language.toStdString() << ": " << where.toStdString();
        });
        EXPECT_EQ(MenuKeyProblems(*window->WindowMenu()).join(QLatin1Char(10)), QString()) << language.toStdString();
    }
    Translations::Install(QString());
}

TEST_F(Keyboard, EveryPanelInTheWindowHasAnAccessKeyOnEachControlAndNoneTwice)
{
    auto window = Open();
    // Alt+M opens the window's menu.
    const QMap<int, QString> menuKey{{QKeySequence(Qt::ALT | Qt::Key_M)[0].toCombined(), QStringLiteral("Menu")}};
    int checked = 0;
    ForEachPanel(*window, [&](const QString& where) {
        EXPECT_EQ(KeyProblems(*window, menuKey).join(QLatin1Char(10)), QString()) << where.toStdString();
        ++checked;
    });
    EXPECT_GT(checked, 60);
    EXPECT_EQ(MenuKeyProblems(*window->WindowMenu()).join(QLatin1Char(10)), QString());
    // The captions read as before: "&Perform Renames" shows "Perform Renames".
    EXPECT_EQ(Shown(window->ListPanel()->Button(CListDlg::PerformRenamesId)->text()), QStringLiteral("Perform Renames"));
    EXPECT_EQ(QKeySequence::mnemonic(window->ListPanel()->Button(CListDlg::PerformRenamesId)->text()),
              QKeySequence(Qt::ALT | Qt::Key_P));
}

TEST_F(Keyboard, AnAccessKeyOfALabelFocusesItsField)
{
    auto window = Open();
    window->SelectActionByName(QStringLiteral("Add text to beginning"));
    QCoreApplication::processEvents();
    QLabel* add = nullptr;
    for (QLabel* label : window->CurrentPanel()->Widget()->findChildren<QLabel*>())
        if (Shown(label->text()) == QStringLiteral("Add:"))
            add = label;
    ASSERT_NE(add, nullptr);
    ASSERT_NE(add->buddy(), nullptr);
    EXPECT_EQ(add->buddy(), window->CurrentPanel()->Control(1000));
    EXPECT_FALSE(QKeySequence::mnemonic(add->text()).isEmpty());
}

TEST_F(Keyboard, EveryDialogHasAnAccessKeyOnEachControlAndNoneTwice)
{
    TemporaryConfigHome config;
    const EveryDialog dialogs(QStringLiteral("/tmp/a.jpg"));
    for (const auto& [name, make] : dialogs.All()) {
        auto dialog = make();
        int controls = 0;
        for (const QWidget* control : dialog->findChildren<QWidget*>())
            controls += control->isVisibleTo(dialog.get()) && NeedsKey(*control) ? 1 : 0;
        EXPECT_GT(controls, 0) << name;
        EXPECT_EQ(KeyProblems(*dialog).join(QLatin1Char(10)), QString()) << name;
    }
}

TEST_F(Keyboard, TheMenuOpensOnAltMF10ReturnAndSpaceAndSaysSo)
{
    using Press = std::function<void(CMainDlg&, QPushButton&)>;
    const std::vector<std::pair<const char*, Press>> keys{
        {"F10", [](CMainDlg& window, QPushButton&) { QTest::keyClick(window.ActionCombo(), Qt::Key_F10); }},
        {"Alt+M", [](CMainDlg& window, QPushButton&) { QTest::keyClick(window.ActionCombo(), Qt::Key_M, Qt::AltModifier); }},
        {"Return", [](CMainDlg&, QPushButton& button) { button.setFocus(); QTest::keyClick(&button, Qt::Key_Return); }},
        {"Space", [](CMainDlg&, QPushButton& button) { button.setFocus(); QTest::keyClick(&button, Qt::Key_Space); }},
    };
    // Each key on a window of its own: offscreen, a closed popup leaves no window active to take
    // the next key (a window manager gives the activation back).
    for (const auto& [name, press] : keys) {
        auto window = Open();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())) << name;
        QPushButton* button = MenuButton(*window);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), QStringLiteral("Menu (Alt+M, F10)"));
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
        bool opened = false;
        // The menu runs its own loop while open: look until it shows, then close it.
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, window.get(), [&] {
            if (window->WindowMenu()->isVisible()) {
                opened = true;
                window->WindowMenu()->close();
            }
        });
        look.start();
        press(*window, *button);
        (void)QTest::qWaitFor([&] { return opened; }, 3000); // the check below tells which key failed
        look.stop();
        EXPECT_TRUE(opened) << name;
        EXPECT_FALSE(window->WindowMenu()->isVisible()) << name;
    }
}

// Tab from the menu button: the step strip (when shown) is before it, the action and its panel
// after it, then "Process:", the commands, the list and "Perform Renames" last.
TEST_F(Keyboard, TabFollowsTheLayoutFromTopLeftToBottomRight)
{
    auto window = Open();
    // A panel made after the first keeps its place after the action list.
    window->SelectActionByName(QStringLiteral("Convert to uppercase"));
    window->SelectActionByName(QStringLiteral("Add text to beginning"));
    window->ToggleMultiStep();
    QCoreApplication::processEvents();
    QWidget* first = window->MultiStepPanel()->List();
    QList<QWidget*> order;
    QWidget* next = first;
    do {
        if (next->isVisibleTo(window.get()) && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus) &&
            next->window() == window.get())
            order << next;
        next = next->nextInFocusChain();
    } while (next != first && order.size() < 500);

    CListDlg* list = window->ListPanel();
    const std::vector<std::pair<const char*, QWidget*>> landmarks{
        {"step list", first},
        {"Up/Down or +", window->MultiStepPanel()->Button(CMultiStepDlg::AddId)},
        {"menu", MenuButton(*window)},
        {"category", window->CategoryCombo()},
        {"action", window->ActionCombo()},
        {"Add:", window->CurrentPanel()->Control(1000)},
        {"Change:", window->CurrentPanel()->Control(1191)},
        {"Files", window->Control(CMainDlg::FilesId)},
        {"Folders", window->Control(CMainDlg::FoldersId)},
        {"Subfolders", window->Control(CMainDlg::SubfoldersId)},
        {"Create Droplet...", window->Control(CMainDlg::CreateDropletId)},
        {"Multi-Step", window->Control(CMainDlg::MultiStepId)},
        {"List order", list->OrderBar()->Combo()},
        {"list", list->View()},
        {"Add Files...", list->Button(CListDlg::AddFilesId)},
        {"Perform Renames", list->Button(CListDlg::PerformRenamesId)},
    };
    qsizetype previous = -1;
    for (const auto& [name, control] : landmarks) {
        ASSERT_NE(control, nullptr) << name;
        const qsizetype at = order.indexOf(control);
        EXPECT_GT(at, previous) << name;
        previous = at;
    }
    EXPECT_EQ(order.constLast(), list->Button(CListDlg::PerformRenamesId));
}

TEST_F(Keyboard, EveryFieldIsNamedAfterItsLabelForScreenReaders)
{
    auto window = Open();
    EXPECT_EQ(window->CategoryCombo()->accessibleName(), QStringLiteral("Category"));
    EXPECT_EQ(window->ActionCombo()->accessibleName(), QStringLiteral("Action"));
    ForEachPanel(*window, [&](const QString& where) {
        QWidget* panel = window->CurrentPanel()->Widget();
        QMap<const QWidget*, QString> labelOf;
        for (const QLabel* label : panel->findChildren<QLabel*>())
            if (label->buddy()) {
                QString name = Shown(label->text()).trimmed();
                if (name.endsWith(QLatin1Char(':')))
                    name.chop(1);
                labelOf.insert(label->buddy(), name);
            }
        for (const QWidget* control : panel->findChildren<QWidget*>()) {
            if (!IsField(*control) || !control->isVisibleTo(panel))
                continue;
            const std::string trace = where.toStdString() + " / " + control->objectName().toStdString();
            EXPECT_FALSE(control->accessibleName().isEmpty()) << trace;
            if (labelOf.contains(control))
                EXPECT_EQ(control->accessibleName(), labelOf.value(control)) << trace;
        }
        // "Change:" is each panel's own label of its combo.
        EXPECT_EQ(window->CurrentPanel()->Control(1191)->accessibleName(), QStringLiteral("Change")) << where.toStdString();
    });
}

// What a screen reader is told of the drawn controls: the role of the control they stand for and
// the caption as shown.
TEST_F(Keyboard, DrawnControlsReportTheirRoleAndName)
{
    auto window = Open();
    window->SelectActionByName(QStringLiteral("Replace using regular expressions"));
    QCoreApplication::processEvents();
    int checked = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window.get()))
            continue;
        const QString className = QString::fromLatin1(control->metaObject()->className());
        if (!className.startsWith(QLatin1String("Drawing::C")))
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(face, nullptr) << className.toStdString();
        const QString name = face->text(QAccessible::Name);
        const QAccessible::Role role = face->role();
        if (qobject_cast<QCheckBox*>(control))
            EXPECT_EQ(role, QAccessible::CheckBox) << name.toStdString();
        else if (qobject_cast<QRadioButton*>(control))
            EXPECT_EQ(role, QAccessible::RadioButton) << name.toStdString();
        else if (auto* button = qobject_cast<QPushButton*>(control))
            EXPECT_EQ(role, button->menu() ? QAccessible::ButtonMenu : QAccessible::PushButton) << name.toStdString();
        else if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty())
            EXPECT_EQ(role, QAccessible::StaticText) << name.toStdString();
        else
            continue;
        ++checked;
        EXPECT_FALSE(name.isEmpty()) << className.toStdString();
        EXPECT_FALSE(name.contains(QLatin1Char('&'))) << name.toStdString();
    }
    EXPECT_GT(checked, 15);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(MenuButton(*window))->text(QAccessible::Name), QStringLiteral("Menu"));
}
