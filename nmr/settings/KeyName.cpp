#include "settings/KeyName.h"

#include "actions/framework/StringTable.h"

QString MakeKeyName(const QString& prefix, int stringId)
{
    return prefix + StringTable::Text(stringId);
}
