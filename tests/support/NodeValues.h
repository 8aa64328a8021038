#pragma once

#include "settings/Registry.h"

#include <QString>
#include <QStringList>

// A node's values in enumeration order as name=5 and name="text": what a panel wrote, readable in
// a failure message.
inline QStringList NodeValues(const Registry& node)
{
    QStringList values;
    for (const Registry::Value& v : node.Values())
        values << v.name + u'=' + (v.isInt ? QString::number(v.intValue) : u'"' + v.text + u'"');
    return values;
}
