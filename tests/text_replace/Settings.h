#pragma once

#include "actions/framework/ActionTable.h"
#include "settings/Registry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <variant>
#include <vector>

// A stored value for a test row: the name without the action's prefix, and its value.
struct Stored {
    const char* name;
    std::variant<int, const char*> value;
};

// Fresh settings nodes in one temporary database, and the action's values written into them.
class SettingsNodes {
public:
    std::unique_ptr<Registry> NewNode()
    {
        return std::make_unique<Registry>(QStringLiteral("Node%1").arg(++count),
                                          store.filePath(QStringLiteral("settings.sqlite")));
    }

    // A node holding "Change:" = kind and the given values, all under the action's prefix.
    std::unique_ptr<Registry> NodeFor(const QString& action, int kind, const std::vector<Stored>& values)
    {
        auto node = NewNode();
        const ActionTable::Row* row = ActionTable::FindByName(action);
        EXPECT_NE(row, nullptr) << action.toStdString();
        const QString prefix = row ? QString::fromLatin1(row->keyPrefix) : QString();
        node->WriteInt(prefix + QStringLiteral("renameKind"), kind);
        for (const Stored& v : values) {
            const QString name = prefix + QString::fromUtf8(v.name);
            if (std::holds_alternative<int>(v.value))
                node->WriteInt(name, std::get<int>(v.value));
            else
                node->WriteString(name, QString::fromUtf8(std::get<const char*>(v.value)));
        }
        return node;
    }

private:
    QTemporaryDir store;
    int count = 0;
};
