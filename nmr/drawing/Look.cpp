/*
 * Builds the program's fixed light palette and its cached window icon, and applies them either to
 * one dialog or, through LookScope, to the whole application. ApplyDialogLook sets the palette,
 * the icon and a frame with only a title and a close button, then widens the dialog so its title
 * fits. ShowMessage runs a message box with that treatment and returns the button pressed.
 * LookScope puts the application palette and icon in place for its lifetime and restores the saved
 * ones when destroyed, so nested scopes have to end in the reverse order of their creation.
 */
#include "drawing/Look.h"

#include "drawing/Bitmaps.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWidget>

namespace Drawing {

QPalette Palette()
{
    const QColor text(0x1f, 0x23, 0x28);
    const QColor dimmed(0x98, 0x9c, 0x95);
    // setColor without a group sets every colour group, so the roles below hold in all of them;
    // only the Disabled and Inactive entries after the loop differ by group.
    QPalette palette(QColor(0xe8, 0xea, 0xe4), QColor(0xf4, 0xf5, 0xf1));
    auto all = [&](QPalette::ColorRole role, QColor colour) { palette.setColor(role, colour); };
    all(QPalette::Window, QColor(0xf4, 0xf5, 0xf1));
    all(QPalette::WindowText, text);
    all(QPalette::Base, QColor(0xfe, 0xfe, 0xfd));
    all(QPalette::AlternateBase, QColor(0xee, 0xf0, 0xeb));
    all(QPalette::Text, text);
    all(QPalette::Button, QColor(0xe8, 0xea, 0xe4));
    all(QPalette::ButtonText, text);
    all(QPalette::BrightText, QColor(0xfe, 0xfe, 0xfe));
    all(QPalette::Light, QColor(0xfe, 0xfe, 0xfd));
    all(QPalette::Midlight, QColor(0xf7, 0xf8, 0xf5));
    all(QPalette::Mid, QColor(0xb4, 0xb9, 0xb1));
    all(QPalette::Dark, QColor(0x7e, 0x84, 0x7b));
    all(QPalette::Shadow, QColor(0x3c, 0x40, 0x3a));
    all(QPalette::Highlight, QColor(0x2b, 0x74, 0xc4));
    all(QPalette::HighlightedText, QColor(0xfe, 0xfe, 0xfe));
    all(QPalette::Link, QColor(0x1c, 0x5a, 0x9e));
    all(QPalette::LinkVisited, QColor(0x55, 0x3c, 0x9a));
    all(QPalette::ToolTipBase, QColor(0xff, 0xfa, 0xe3));
    all(QPalette::ToolTipText, text);
    all(QPalette::PlaceholderText, QColor(0x6e, 0x73, 0x6b));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xb4, 0xc4, 0xd6));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0x8f, 0xb0, 0xd6));
    return palette;
}

QIcon WindowIcon()
{
    // Drawn from the same picture as the desktop entry's icon, at the sizes title bars, task
    // bars and switchers ask for, sharp at twice those for scaled screens.
    static const QIcon icon = [] {
        QIcon drawn;
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            const QPixmap pixmap = Bitmap(BitmapName(1005), 1.0, QSize(size, size), QColor());
            if (!pixmap.isNull())
                drawn.addPixmap(pixmap);
        }
        if (drawn.isNull())
            drawn.addFile(QStringLiteral(":/nomora.png"));
        return drawn;
    }();
    return icon;
}

void ApplyDialogLook(QWidget& dialog)
{
    dialog.setPalette(Palette());
    dialog.setWindowIcon(WindowIcon());
    // Setting the window flags hides a widget that is already shown, so this belongs before show
    // or exec.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    KeepTitleWhole(dialog);
}

void KeepTitleWhole(QWidget& dialog)
{
    // The title bar's font is the window manager's: a bold face a fifth larger than ours is the
    // common case; its buttons and margins take about 120 pixels.
    QFont title = dialog.font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.2);
    // For a title 200 pixels wide in the enlarged bold font, this asks for 320 pixels.
    const int wanted = QFontMetrics(title).horizontalAdvance(dialog.windowTitle()) + 120;
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        // A message box sizes itself to its text; a spacer across its grid makes room.
        if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
            grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                          1, grid->columnCount());
        return;
    }
    // Never narrows a dialog that is already wider than wanted.
    dialog.setMinimumWidth(std::max(dialog.minimumWidth(), wanted));
}

QMessageBox::StandardButton ShowMessage(QMessageBox::Icon icon, QWidget* parent, const QString& caption,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    ApplyDialogLook(box);
    // With NoButton, QMessageBox chooses the default itself.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Saves the application's current palette and icon before replacing them.
LookScope::LookScope() : savedPalette(QApplication::palette()), savedIcon(QApplication::windowIcon())
{
    QApplication::setPalette(Palette());
    QApplication::setWindowIcon(WindowIcon());
}

LookScope::~LookScope()
{
    QApplication::setPalette(savedPalette);
    QApplication::setWindowIcon(savedIcon);
}

} // namespace Drawing
