/*
 * Shows each reported error as a critical message box captioned "Error" over the owner window.
 */
#include "ui/questions/MessageBoxErrorReporter.h"

#include "drawing/Look.h"
#include "platform/Translate.h"

#include <QMessageBox>

void MessageBoxErrorReporter::ShowError(const QString& message)
{
    Drawing::ShowMessage(QMessageBox::Critical, owner, Tr("Error"), message);
}
