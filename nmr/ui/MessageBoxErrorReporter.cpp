/*
 * Shows each reported error as a critical message box over the owner widget.
 */
#include "ui/MessageBoxErrorReporter.h"

#include <QMessageBox>

void MessageBoxErrorReporter::ShowError(const QString& message)
{
    QMessageBox::critical(owner, QStringLiteral("Error"), message);
}
