/*
 * Shows the standard Qt save and font dialogs modally and reduces each answer to a string, empty
 * on cancel.
 */
#include "ui/window/SaveDialogs.h"

#include "platform/Translate.h"

#include <QFileDialog>
#include <QFontDialog>

QString SaveDialogs::ChooseSavePath(QWidget* parent, const QString& caption, const QString& initial,
                                    const QString& filter, const QString& suffix)
{
    QFileDialog dialog(parent, caption, initial, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    // With no earlier path nothing is preselected in the name field.
    if (!initial.isEmpty())
        dialog.selectFile(initial);
    // An accepted dialog with no file selected also yields empty, so callers test only isEmpty.
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().constFirst()
                                                                                   : QString();
}

QString SaveDialogs::ChooseFontFamily(QWidget* parent, const QFont& initial)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent, Tr("Select Font"));
    // Only the family is returned; the size and style chosen in the dialog are dropped.
    return ok ? font.family() : QString();
}
