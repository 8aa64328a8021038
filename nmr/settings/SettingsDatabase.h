#pragma once

#include "settings/Registry.h"

#include <QHash>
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
//
// A write that fails on an open database (another process holds the file past the busy timeout,
// a full disk) is kept in memory instead: reads of this connection see it for the rest of the
// session, Flush tries to store it again, and the first such failure is reported on standard
// error. After a failure the wait for a busy file is short, so a held lock does not freeze every
// later write for the whole timeout.
class SettingsDatabase {
public:
    explicit SettingsDatabase(const QString& path);
    // The path of a database that lives in memory only, for the settings of one run that must
    // neither touch the user's nor wait for a disk.
    static QString InMemoryPath() { return QStringLiteral(":memory:"); }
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

    // Stores what failed to store before, then makes the writes durable.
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

    // A value write that is not (yet) in the file.
    struct Unsaved {
        qint64 key;
        Registry::Value value;
    };

    sqlite3_stmt* Prepared(Statement statement);
    bool Run(Statement statement); // steps a statement without bound values to its end
    void BeginTransaction();
    void EndTransaction();
    qint64 FindKeyInFile(const QString& path);
    qint64 CreateKeyInFile(const QString& path);
    // A key that lived in memory and has since been created in the file: its row there.
    qint64 Resolve(qint64 key) const;
    bool Store(qint64 key, const Registry::Value& value);
    bool StoreInFile(qint64 key, const Registry::Value& value);
    void KeepUnsaved(qint64 key, const Registry::Value& value);
    void ForgetUnsaved(qint64 key, const QString& name);
    const Unsaved* FindUnsaved(qint64 key, const QString& name) const;
    void RetryUnsaved();
    void WaitShort(bool shortWait);
    // Shortens the busy wait after a failure, restores it after a success; reports the first
    // failure of the session.
    void NoteResult(bool stored);

    sqlite3* db = nullptr;
    QString path;
    std::array<sqlite3_stmt*, StatementCount> statements{};
    int transactionDepth = 0;
    bool transactionOpen = false;
    // Writes of the open transaction: kept in memory should its commit fail.
    std::vector<Unsaved> inTransaction;
    std::vector<Unsaved> unsaved; // in the order first written
    QHash<QString, qint64> memoryKeys;   // path -> key in memory (-2, -3, ...)
    QHash<qint64, qint64> resolvedKeys; // key in memory -> its row, once created in the file
    bool failureReported = false;
    bool waitingShort = false;
    qint64 nextMemoryKey = -2;
};
