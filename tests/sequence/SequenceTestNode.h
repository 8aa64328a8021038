#pragma once

#include "actions/framework/ActionTable.h"
#include "settings/Registry.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

// Fresh settings nodes in a private database, and the value names of an action's parameters.
class SequenceTestNodes {
public:
    std::unique_ptr<Registry> NewNode()
    {
        return std::make_unique<Registry>(QStringLiteral("Node%1").arg(++count),
                                          store.filePath(QStringLiteral("settings.sqlite")));
    }

    static QString Prefix(const QString& action)
    {
        const ActionTable::Row* row = ActionTable::FindByName(action);
        return row ? QString::fromLatin1(row->keyPrefix) : QString();
    }

private:
    QTemporaryDir store;
    int count = 0;
};

// A parameter value for a table row: a text value when text is set, else an integer.
struct SettingValue {
    const char* name; // without the action's prefix
    const char* text = nullptr;
    int number = 0;
};

inline void Store(Registry& node, const QString& prefix, const std::vector<SettingValue>& values)
{
    for (const SettingValue& v : values) {
        const QString name = prefix + QString::fromUtf8(v.name);
        if (v.text)
            node.WriteString(name, QString::fromUtf8(v.text));
        else
            node.WriteInt(name, v.number);
    }
}
