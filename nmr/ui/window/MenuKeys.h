#pragma once

#include <QtGlobal>

class QPushButton;
class QWidget;

// The keys of the window's menu button: Alt+M and F10 anywhere in the window (Alt+Space belongs to
// the window manager), Return and Space on the focused button.
namespace MenuKeys {

// The tool tip the button shows, naming its keys.
inline constexpr const char* ToolTip = QT_TRANSLATE_NOOP("Nomora", "Menu (Alt+M, F10)");

// The letter of Alt+M, which no access key of a panel may take.
inline constexpr char Letter = 'm';

void Attach(QPushButton& button, QWidget& window);

} // namespace MenuKeys
