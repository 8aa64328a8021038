/*
 * Joins an action's prefix to a string-table word to name a parameter value.
 */
#include "settings/KeyName.h"

#include "settings/StringTable.h"

QString MakeKeyName(const QString& prefix, int stringId)
{
    return prefix + StringTable::Text(stringId);
}
