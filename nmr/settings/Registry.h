#pragma once

#include "settings/KeyName.h"

#include <QString>
#include <memory>
#include <vector>

class SettingsDatabase;

// One node of the two-level settings tree: the root "A Nomora" with the global settings and the
// parameters of every action, and numbered children "0", "1", ... for the steps of a multi-step
// chain. Nodes live in an SQLite file; see SettingsDatabase.
class Registry {
public:
    struct Value {
        QString name;
        bool isInt = false;
        int intValue = 0;
        QString text;
    };

    // Root node, in the user's database ($XDG_CONFIG_HOME/Tavrin/settings.sqlite).
    explicit Registry(const QString& name);
    // Root node in another database file (private trees of command-line runs, tests).
    Registry(const QString& name, const QString& databasePath);
    // Child node: appends itself to the parent.
    Registry(Registry* parent, const QString& name);
    virtual ~Registry();

    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    static QString DefaultDatabasePath();

    int ReadInt(const QString& valueName) const;   // -1 when missing
    void WriteInt(const QString& valueName, int value);
    void InitInt(const QString& valueName, int value);
    QString ReadString(const QString& valueName) const; // empty when missing or over 199 units
    void WriteString(const QString& valueName, const QString& text);
    void InitString(const QString& valueName, const QString& text);

    // The same, with the value name taken from the string table.
    int ReadInt(int stringId) const;
    void WriteInt(int stringId, int value);
    QString ReadString(int stringId) const;
    void WriteString(int stringId, const QString& text);

    void DeleteValue(const QString& valueName);

    void Flush();

    void AddChild(Registry* child);
    void RemoveChild(Registry* child);
    void RemoveAllChildren();
    void MoveChildUp(Registry* child);
    void MoveChildDown(Registry* child);
    void CopyValuesTo(Registry& destination) const;
    void PruneChildKeys();

    // Every value of this node in creation order (droplet writer, copying).
    std::vector<Value> Values() const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Registry* Child(int index) const { return children.at(index); }
    Registry* Parent() const { return parent; }
    const QString& Name() const { return name; }
    // This node or, for a step, its root: where the global settings live.
    Registry& Root() { return parent ? *parent : *this; }

private:
    // Value writes of the tree operations, which leave `dirty` alone.
    void StoreInt(const QString& valueName, int value);
    void StoreString(const QString& valueName, const QString& text);
    void ExchangeChildValues(int index, int neighbour);
    static QString ChildKeyPath(const Registry& parent, const QString& childName);

    std::vector<Registry*> children;
    Registry* parent = nullptr;
    QString name;
    std::shared_ptr<SettingsDatabase> database;
    qint64 key = -1; // row of this node's key in the database; -1 when it could not be opened
    bool dirty = false;
};
