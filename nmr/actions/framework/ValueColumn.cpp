#include "actions/framework/ValueColumn.h"

void ShowNamedFrom(CFileDescriptor& result, const QString& value)
{
    static const QString title = QStringLiteral("Value");
    result.SetDetails(&title, 1);
    result.SetDetailValue(0, value);
}
