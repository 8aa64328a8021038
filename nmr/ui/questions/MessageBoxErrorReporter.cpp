#include "ui/questions/MessageBoxErrorReporter.h"

#include "drawing/Look.h"

#include <QMessageBox>

void MessageBoxErrorReporter::ShowError(const QString& message)
{
    Drawing::ShowMessage(QMessageBox::Critical, owner, QStringLiteral("Error"), message);
}
