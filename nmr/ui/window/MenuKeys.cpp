/*
 * Gives the window's menu button its keys. Return or Enter on the focused button opens its menu
 * through an event filter that lives as a child of the button. Alt+M and F10 are shortcuts on the
 * window that move focus to the button and then open its menu. The tool tip and the accessible
 * description name these keys.
 */
#include "ui/window/MenuKeys.h"

#include "platform/Translate.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

namespace MenuKeys {

namespace {

// A push button opens its menu on Space by itself; Return it leaves to the dialog's default button.
class ReturnOpensMenu : public QObject {
public:
    explicit ReturnOpensMenu(QPushButton& button) : QObject(&button), button(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &button && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Only an unmodified Return or Enter opens the menu; Ctrl+Return and the like go on to
            // the dialog as before.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
                button.showMenu();
                // Consuming the key keeps the dialog's default button from firing as well.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton& button;
};

} // namespace

void Attach(QPushButton& button, QWidget& window)
{
    button.setToolTip(Tr(ToolTip));
    button.setAccessibleDescription(Tr(ToolTip));
    button.setFocusPolicy(Qt::StrongFocus);
    button.installEventFilter(new ReturnOpensMenu(button));
    // 'm' - 'a' + 'A' is 'M', whose code Qt::Key_M shares, so changing Letter without changing the
    // shortcut fails to compile.
    static_assert(Qt::Key_M == Letter - 'a' + 'A', "the shortcut is the letter the panels leave free");
    for (const QKeySequence& keys : {QKeySequence(Qt::ALT | Qt::Key_M), QKeySequence(Qt::Key_F10)}) {
        // The shortcut is a child of the window, so it fires from any focused widget in that
        // window; the button is the connection's context, so the lambda's reference to it is never
        // called once the button is gone.
        auto* shortcut = new QShortcut(keys, &window);
        QObject::connect(shortcut, &QShortcut::activated, &button, [&button] {
            button.setFocus(Qt::ShortcutFocusReason);
            button.showMenu();
        });
    }
}

} // namespace MenuKeys
