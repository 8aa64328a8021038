#include "settings/SettingsDatabase.h"

#include "platform/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

// How long a statement waits while another process holds the file before the store gives up on it.
constexpr int kBusyTimeoutMs = 5000;

constexpr int kTypeSz = 1;    // REG_SZ
constexpr int kTypeDword = 4; // REG_DWORD

// Keys never reuse a row number (AUTOINCREMENT): a node of another tree that still holds the row of
// a deleted key must not write into a key created later.
const char* const kSetup =
    "PRAGMA encoding = 'UTF-16le';"
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "PRAGMA foreign_keys = ON;"
    "CREATE TABLE IF NOT EXISTS keys("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
    "  path TEXT NOT NULL UNIQUE);"
    "CREATE TABLE IF NOT EXISTS entries("
    "  seq INTEGER PRIMARY KEY,"
    "  key_id INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE,"
    "  name TEXT NOT NULL,"
    "  type INTEGER NOT NULL,"
    "  int_value INTEGER,"
    "  text_value TEXT,"
    "  UNIQUE(key_id, name));";

// An overwrite updates the row in place, so the value keeps its creation order; writing what is
// already stored changes no row, and the commit then writes nothing to the file.
const char* const kSql[] = {
    "SELECT id FROM keys WHERE path = ?1",
    "INSERT INTO keys(path) VALUES(?1)",
    "DELETE FROM keys WHERE path = ?1",
    "SELECT type, int_value, text_value FROM entries WHERE key_id = ?1 AND name = ?2",
    "INSERT INTO entries(key_id, name, type, int_value, text_value) VALUES(?1, ?2, 4, ?3, NULL) "
    "ON CONFLICT(key_id, name) DO UPDATE SET type = 4, int_value = excluded.int_value, text_value = NULL "
    "WHERE type IS NOT 4 OR int_value IS NOT excluded.int_value",
    "INSERT INTO entries(key_id, name, type, int_value, text_value) VALUES(?1, ?2, 1, NULL, ?3) "
    "ON CONFLICT(key_id, name) DO UPDATE SET type = 1, int_value = NULL, text_value = excluded.text_value "
    "WHERE type IS NOT 1 OR text_value IS NOT excluded.text_value",
    "SELECT name, type, int_value, text_value FROM entries WHERE key_id = ?1 ORDER BY seq",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "PRAGMA wal_checkpoint(FULL)",
    "DELETE FROM entries WHERE key_id = ?1 AND name = ?2",
};
static_assert(std::size(kSql) == 12);

// Resets a statement and drops its bindings when a use of it ends, however it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
    ~StatementUse()
    {
        if (statement) {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    explicit operator bool() const { return statement != nullptr; }
    sqlite3_stmt* operator*() const { return statement; }

    // The text stays owned by the caller until the statement is reset.
    void Bind(int index, const QString& text)
    {
        // An empty QString may have no data pointer, which SQLite would store as NULL.
        const void* data = text.isEmpty() ? static_cast<const void*>(u"") : text.utf16();
        sqlite3_bind_text16(statement, index, data, static_cast<int>(text.size() * 2), SQLITE_STATIC);
    }
    void Bind(int index, qint64 value) { sqlite3_bind_int64(statement, index, value); }

private:
    sqlite3_stmt* statement;
};

QString ColumnText(sqlite3_stmt* statement, int column)
{
    const void* data = sqlite3_column_text16(statement, column);
    const int bytes = sqlite3_column_bytes16(statement, column);
    if (!data)
        return QString();
    return QString::fromUtf16(static_cast<const char16_t*>(data), bytes / 2);
}

Registry::Value ColumnValue(sqlite3_stmt* statement, int typeColumn)
{
    Registry::Value value;
    value.isInt = sqlite3_column_int(statement, typeColumn) == kTypeDword;
    if (value.isInt)
        value.intValue = static_cast<int>(sqlite3_column_int64(statement, typeColumn + 1));
    else
        value.text = ColumnText(statement, typeColumn + 2);
    return value;
}

} // namespace

SettingsDatabase::SettingsDatabase(const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(Platform::EncodeName(path).constData(), &handle, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(handle);
        return;
    }
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    // A file that is not a settings database (or not a database at all) fails here and is left
    // untouched: the nodes then work without a store rather than overwrite it.
    if (sqlite3_exec(handle, kSetup, nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(handle);
        return;
    }
    db = handle;
}

SettingsDatabase::~SettingsDatabase()
{
    if (transactionOpen)
        Run(Rollback);
    for (sqlite3_stmt* statement : statements)
        sqlite3_finalize(statement);
    sqlite3_close(db);
}

sqlite3_stmt* SettingsDatabase::Prepared(Statement statement)
{
    if (!db)
        return nullptr;
    sqlite3_stmt*& prepared = statements[statement];
    if (!prepared
        && sqlite3_prepare_v3(db, kSql[statement], -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) != SQLITE_OK) {
        sqlite3_finalize(prepared);
        prepared = nullptr;
    }
    return prepared;
}

bool SettingsDatabase::Run(Statement statement)
{
    StatementUse use(Prepared(statement));
    if (!use)
        return false;
    int rc;
    while ((rc = sqlite3_step(*use)) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE;
}

qint64 SettingsDatabase::OpenKey(const QString& path, bool create)
{
    {
        StatementUse find(Prepared(FindKey));
        if (!find)
            return -1;
        find.Bind(1, path);
        if (sqlite3_step(*find) == SQLITE_ROW)
            return sqlite3_column_int64(*find, 0);
    }
    if (!create)
        return -1;
    StatementUse insert(Prepared(InsertKey));
    if (!insert)
        return -1;
    insert.Bind(1, path);
    if (sqlite3_step(*insert) == SQLITE_DONE)
        return sqlite3_last_insert_rowid(db);
    // Another process may have created the key between the two statements.
    sqlite3_reset(*insert);
    return OpenKey(path, false);
}

void SettingsDatabase::DeleteKey(const QString& path)
{
    StatementUse remove(Prepared(RemoveKey));
    if (!remove)
        return;
    remove.Bind(1, path);
    sqlite3_step(*remove);
}

void SettingsDatabase::DeleteValue(qint64 key, const QString& name)
{
    StatementUse remove(Prepared(RemoveValue));
    if (!remove || key < 0)
        return;
    remove.Bind(1, key);
    remove.Bind(2, name);
    sqlite3_step(*remove);
}

std::optional<Registry::Value> SettingsDatabase::Read(qint64 key, const QString& name)
{
    StatementUse read(Prepared(ReadValue));
    if (!read || key < 0)
        return std::nullopt;
    read.Bind(1, key);
    read.Bind(2, name);
    if (sqlite3_step(*read) != SQLITE_ROW)
        return std::nullopt;
    Registry::Value value = ColumnValue(*read, 0);
    value.name = name;
    return value;
}

void SettingsDatabase::WriteInt(qint64 key, const QString& name, int value)
{
    StatementUse write(Prepared(WriteIntValue));
    if (!write || key < 0)
        return;
    write.Bind(1, key);
    write.Bind(2, name);
    write.Bind(3, qint64(value));
    sqlite3_step(*write);
}

void SettingsDatabase::WriteText(qint64 key, const QString& name, const QString& text)
{
    StatementUse write(Prepared(WriteTextValue));
    if (!write || key < 0)
        return;
    write.Bind(1, key);
    write.Bind(2, name);
    write.Bind(3, text);
    sqlite3_step(*write);
}

std::vector<Registry::Value> SettingsDatabase::Values(qint64 key)
{
    std::vector<Registry::Value> values;
    StatementUse list(Prepared(ListValues));
    if (!list || key < 0)
        return values;
    list.Bind(1, key);
    while (sqlite3_step(*list) == SQLITE_ROW) {
        Registry::Value value = ColumnValue(*list, 1);
        value.name = ColumnText(*list, 0);
        values.push_back(std::move(value));
    }
    return values;
}

void SettingsDatabase::Flush()
{
    Run(Checkpoint);
}

void SettingsDatabase::BeginTransaction()
{
    if (transactionDepth++ == 0)
        transactionOpen = Run(Begin);
}

void SettingsDatabase::EndTransaction()
{
    if (--transactionDepth > 0 || !transactionOpen)
        return;
    transactionOpen = false;
    if (!Run(Commit))
        Run(Rollback);
}

SettingsDatabase::Transaction::Transaction(SettingsDatabase& database) : database(database)
{
    database.BeginTransaction();
}

SettingsDatabase::Transaction::~Transaction()
{
    database.EndTransaction();
}
