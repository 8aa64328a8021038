#pragma once

#include "settings/Registry.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The SQLite file behind a settings tree: keys addressed by their path ("Software\Tavrin\A Nomora",
// "Software\Tavrin\A Nomora\0"), each with named DWORD and SZ values kept in creation order.
// One connection serves a root node and all its children; its statements are prepared once.
//
// Every write commits at once (WAL, synchronous=NORMAL): another process sees it immediately and a
// killed process loses nothing it wrote. Flush checkpoints the log, which syncs it to disk, so the
// writes also survive a power loss. A file that cannot be opened leaves a closed database: it
// finds no keys and stores nothing.
class SettingsDatabase {
public:
    explicit SettingsDatabase(const QString& path);
    ~SettingsDatabase();

    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    bool IsOpen() const { return db != nullptr; }

    // Row of the key with this path, created when missing and `create` is set; -1 otherwise.
    qint64 OpenKey(const QString& path, bool create);
    // Removes the key with all its values; nothing when it does not exist.
    void DeleteKey(const QString& path);

    std::optional<Registry::Value> Read(qint64 key, const QString& name);
    // A value that already exists keeps its place in the enumeration order.
    void WriteInt(qint64 key, const QString& name, int value);
    void WriteText(qint64 key, const QString& name, const QString& text);
    std::vector<Registry::Value> Values(qint64 key);
    // Nothing when the value does not exist.
    void DeleteValue(qint64 key, const QString& name);

    void Flush();

    // Groups the writes of its lifetime into one transaction, so a tree operation lands whole or not
    // at all and costs one commit. Nested scopes join the outermost one.
    class Transaction {
    public:
        explicit Transaction(SettingsDatabase& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        SettingsDatabase& database;
    };

private:
    enum Statement {
        FindKey,
        InsertKey,
        RemoveKey,
        ReadValue,
        WriteIntValue,
        WriteTextValue,
        ListValues,
        Begin,
        Commit,
        Rollback,
        Checkpoint,
        RemoveValue,
        StatementCount
    };

    sqlite3_stmt* Prepared(Statement statement);
    bool Run(Statement statement); // steps a statement without bound values to its end
    void BeginTransaction();
    void EndTransaction();

    sqlite3* db = nullptr;
    std::array<sqlite3_stmt*, StatementCount> statements{};
    int transactionDepth = 0;
    bool transactionOpen = false;
};
