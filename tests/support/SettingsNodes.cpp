/*
 * Creates settings nodes in one temporary SQLite database, each under a new name, and fills them
 * with an action's values under its key prefix; it can also report what a panel's settings write
 * to an empty node on load.
 */
#include "support/SettingsNodes.h"

#include "actions/framework/ActionTable.h"
#include "panels/framework/RenameDlg.h"
#include "support/NodeValues.h"

#include <gtest/gtest.h>

std::unique_ptr<Registry> SettingsNodes::NewNode()
{
    // Pre-incrementing gives Node1, Node2 and so on, so no two nodes of one object share a name.
    return std::make_unique<Registry>(QStringLiteral("Node%1").arg(++count),
                                      store.filePath(QStringLiteral("settings.sqlite")));
}

std::unique_ptr<Registry> SettingsNodes::NodeFor(const QString& action, int kind, const std::vector<Stored>& values)
{
    auto node = NewNode();
    // Only a reported failure: for an unknown action the node is still written, with an empty
    // prefix.
    EXPECT_NE(ActionTable::FindByName(action), nullptr) << action.toStdString();
    const QString prefix = Prefix(action);
    node->WriteInt(prefix + QStringLiteral("renameKind"), kind);
    Write(*node, prefix, values);
    return node;
}

QString SettingsNodes::Prefix(const QString& action)
{
    const ActionTable::Row* row = ActionTable::FindByName(action);
    return row ? QString::fromLatin1(row->keyPrefix) : QString();
}

void SettingsNodes::Write(Registry& node, const QString& prefix, const std::vector<Stored>& values)
{
    for (const Stored& v : values) {
        const QString name = prefix + QString::fromUtf8(v.name);
        if (const int* number = std::get_if<int>(&v.value))
            node.WriteInt(name, *number);
        else
            node.WriteString(name, QString::fromUtf8(std::get<const char*>(v.value)));
    }
}

QStringList SettingsNodes::DefaultsWrittenBy(CActionSettings& values)
{
    auto node = NewNode();
    values.Load(*node);
    return NodeValues(*node);
}

QStringList SettingsNodes::DefaultsWrittenBy(CRenameDlg& panel)
{
    return DefaultsWrittenBy(panel.Values());
}
