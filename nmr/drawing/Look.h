#pragma once

#include <QIcon>
#include <QMessageBox>
#include <QPalette>

class QWidget;

// The program's own look, the same under any desktop theme: the pictures are drawn for a light
// background, so every window keeps one light palette instead of mixing a dark theme's widgets
// with light pictures.
namespace Drawing {

QPalette Palette();
// The program's icon, as its windows and the desktop entry show it.
QIcon WindowIcon();
// Gives a dialog the palette and the icon, and keeps only its title and close button: no
// minimise or maximise.
void ApplyDialogLook(QWidget& dialog);
// Makes dialog wide enough that the window manager shows its title whole (ApplyDialogLook does it
// once; a message box whose layout is rebuilt after, by setDetailedText, needs it again).
void KeepTitleWhole(QWidget& dialog);
// A message box with that look; the button pressed.
QMessageBox::StandardButton ShowMessage(QMessageBox::Icon icon, QWidget* parent, const QString& caption,
                                        const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// While it lives, every window of the application (message boxes, file dialogs, menus and tool
// tips included) takes the program's palette and icon; the caller's come back afterwards.
class LookScope {
public:
    LookScope();
    ~LookScope();
    LookScope(const LookScope&) = delete;
    LookScope& operator=(const LookScope&) = delete;

private:
    QPalette savedPalette;
    QIcon savedIcon;
};

} // namespace Drawing
