/*
 * Shows the modal About box: the window icon at 64 by 64, the program name with its build version
 * in bold, and one line on what it does.
 */
#include "ui/window/AboutBox.h"

#include "drawing/Look.h"
#include "platform/Translate.h"

#include <QMessageBox>

void ShowAboutBox(QWidget* parent)
{
    QMessageBox box(parent);
    Drawing::ApplyDialogLook(box);
    box.setObjectName(QStringLiteral("aboutBox"));
    box.setWindowTitle(Tr("About Nomora"));
    box.setIconPixmap(Drawing::WindowIcon().pixmap(64, 64));
    // Rich text makes the bold name and version show as formatting rather than as literal tags.
    box.setTextFormat(Qt::RichText);
    box.setText(QStringLiteral("<b>Nomora %1</b>").arg(QStringLiteral(NMR_VERSION)));
    box.setInformativeText(Tr("Renames many files and folders at once, with a preview of every new name."));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}
