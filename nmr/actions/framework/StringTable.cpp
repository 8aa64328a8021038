/*
 * Keeps the entries in a function-local static QHash, built once on the first lookup and shared by
 * every later call.
 */
#include "actions/framework/StringTable.h"

#include <QHash>

namespace {

const QHash<int, QString>& Entries()
{
    static const QHash<int, QString> entries = {
        {27, QStringLiteral("lastSelection")},
        {76, QStringLiteral("renameKind")},
    };
    return entries;
}

} // namespace

QString StringTable::Text(int id)
{
    return Entries().value(id);
}
