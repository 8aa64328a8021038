#include "settings/SettingsDatabase.h"

#include "platform/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <sqlite3.h>

namespace {

// How long a statement waits while another process holds the file before the store gives up on it;
// after a write has failed, the shorter wait, so that a held lock does not stall every write.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kBusyTimeoutAfterFailureMs = 100;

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
    "  UNIQUE(key_id, name));"
    // A key's values are read in creation order: without this index each read sorts them.
    "CREATE INDEX IF NOT EXISTS entries_in_order ON entries(key_id, seq);";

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
        if (text.startsWith(QChar(0xFEFF)) || text.startsWith(QChar(0xFFFE))) {
            // SQLite takes such a first character of UTF-16 text for a byte-order mark and drops it
            // (or reads the rest in the other order): a mark of this machine's order goes first, for
            // SQLite to drop, and the text is kept whole.
            const QString marked = QChar(0xFEFF) + text;
            sqlite3_bind_text16(statement, index, marked.utf16(), static_cast<int>(marked.size() * 2),
                                SQLITE_TRANSIENT);
            return;
        }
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
    // Not QString::fromUtf16, which would take a first U+FEFF or U+FFFE for a byte-order mark.
    return QString(static_cast<const QChar*>(data), bytes / 2);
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

SettingsDatabase::SettingsDatabase(const QString& path) : path(path)
{
    if (path != InMemoryPath() && !QDir().mkpath(QFileInfo(path).absolutePath()))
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
    if (const auto known = memoryKeys.constFind(path); known != memoryKeys.cend())
        return *known;
    if (const qint64 found = FindKeyInFile(path); found >= 0 || !create || !db)
        return found;
    if (const qint64 created = CreateKeyInFile(path); created >= 0)
        return created;
    // The key cannot be written now: it lives in memory until a Flush can store it.
    NoteResult(false);
    const qint64 key = nextMemoryKey--;
    memoryKeys.insert(path, key);
    return key;
}

qint64 SettingsDatabase::FindKeyInFile(const QString& path)
{
    StatementUse find(Prepared(FindKey));
    if (!find)
        return -1;
    find.Bind(1, path);
    return sqlite3_step(*find) == SQLITE_ROW ? sqlite3_column_int64(*find, 0) : -1;
}

qint64 SettingsDatabase::CreateKeyInFile(const QString& path)
{
    {
        StatementUse insert(Prepared(InsertKey));
        if (!insert)
            return -1;
        insert.Bind(1, path);
        if (sqlite3_step(*insert) == SQLITE_DONE)
            return sqlite3_last_insert_rowid(db);
    }
    // Another process may have created the key between the two statements.
    return FindKeyInFile(path);
}

qint64 SettingsDatabase::Resolve(qint64 key) const
{
    return key <= -2 ? resolvedKeys.value(key, key) : key;
}

void SettingsDatabase::DeleteKey(const QString& path)
{
    const qint64 inMemory = memoryKeys.take(path);
    const qint64 inFile = FindKeyInFile(path);
    std::erase_if(unsaved, [&](const Unsaved& entry) {
        return (inMemory != 0 && entry.key == inMemory) || (inFile >= 0 && entry.key == inFile);
    });
    StatementUse remove(Prepared(RemoveKey));
    if (!remove || inFile < 0)
        return;
    remove.Bind(1, path);
    NoteResult(sqlite3_step(*remove) == SQLITE_DONE);
}

void SettingsDatabase::DeleteValue(qint64 key, const QString& name)
{
    key = Resolve(key);
    ForgetUnsaved(key, name);
    StatementUse remove(Prepared(RemoveValue));
    if (!remove || key < 0)
        return;
    remove.Bind(1, key);
    remove.Bind(2, name);
    NoteResult(sqlite3_step(*remove) == SQLITE_DONE);
}

std::optional<Registry::Value> SettingsDatabase::Read(qint64 key, const QString& name)
{
    key = Resolve(key);
    if (const Unsaved* kept = FindUnsaved(key, name))
        return kept->value;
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
    Store(key, {name, true, value, QString()});
}

void SettingsDatabase::WriteText(qint64 key, const QString& name, const QString& text)
{
    Store(key, {name, false, 0, text});
}

bool SettingsDatabase::Store(qint64 key, const Registry::Value& value)
{
    if (!db || key == -1)
        return false;
    key = Resolve(key);
    if (key < 0) {
        KeepUnsaved(key, value);
        return false;
    }
    const bool stored = StoreInFile(key, value);
    if (stored) {
        ForgetUnsaved(key, value.name);
        if (transactionOpen)
            inTransaction.push_back({key, value});
    } else {
        KeepUnsaved(key, value);
    }
    NoteResult(stored);
    return stored;
}

bool SettingsDatabase::StoreInFile(qint64 key, const Registry::Value& value)
{
    StatementUse write(Prepared(value.isInt ? WriteIntValue : WriteTextValue));
    if (!write)
        return false;
    write.Bind(1, key);
    write.Bind(2, value.name);
    if (value.isInt)
        write.Bind(3, qint64(value.intValue));
    else
        write.Bind(3, value.text);
    return sqlite3_step(*write) == SQLITE_DONE;
}

void SettingsDatabase::KeepUnsaved(qint64 key, const Registry::Value& value)
{
    for (Unsaved& entry : unsaved) {
        if (entry.key == key && entry.value.name == value.name) {
            entry.value = value;
            return;
        }
    }
    unsaved.push_back({key, value});
}

void SettingsDatabase::ForgetUnsaved(qint64 key, const QString& name)
{
    std::erase_if(unsaved, [&](const Unsaved& entry) { return entry.key == key && entry.value.name == name; });
}

const SettingsDatabase::Unsaved* SettingsDatabase::FindUnsaved(qint64 key, const QString& name) const
{
    for (const Unsaved& entry : unsaved)
        if (entry.key == key && entry.value.name == name)
            return &entry;
    return nullptr;
}

void SettingsDatabase::RetryUnsaved()
{
    for (auto it = memoryKeys.begin(); it != memoryKeys.end();) {
        const qint64 created = CreateKeyInFile(it.key());
        if (created < 0)
            return; // the file still takes no writes: everything stays in memory
        resolvedKeys.insert(*it, created);
        for (Unsaved& entry : unsaved)
            if (entry.key == *it)
                entry.key = created;
        it = memoryKeys.erase(it);
    }
    std::vector<Unsaved> pending;
    pending.swap(unsaved);
    bool fileTakesWrites = true; // after the first failure the rest stay in memory untried
    for (const Unsaved& entry : pending) {
        if (fileTakesWrites && entry.key >= 0)
            fileTakesWrites = Store(entry.key, entry.value);
        else
            KeepUnsaved(entry.key, entry.value);
    }
}

void SettingsDatabase::WaitShort(bool shortWait)
{
    if (!db || shortWait == waitingShort)
        return;
    waitingShort = shortWait;
    sqlite3_busy_timeout(db, shortWait ? kBusyTimeoutAfterFailureMs : kBusyTimeoutMs);
}

void SettingsDatabase::NoteResult(bool stored)
{
    WaitShort(!stored);
    if (stored || failureReported)
        return;
    failureReported = true;
    std::fprintf(stderr, "nmr: settings cannot be saved in %s (%s); this session keeps them in memory\n",
                 Platform::EncodeName(path).constData(), sqlite3_errmsg(db));
    std::fflush(stderr);
}

std::vector<Registry::Value> SettingsDatabase::Values(qint64 key)
{
    key = Resolve(key);
    std::vector<Registry::Value> values;
    if (StatementUse list(Prepared(ListValues)); list && key >= 0) {
        list.Bind(1, key);
        while (sqlite3_step(*list) == SQLITE_ROW) {
            Registry::Value value = ColumnValue(*list, 1);
            value.name = ColumnText(*list, 0);
            values.push_back(std::move(value));
        }
    }
    for (const Unsaved& entry : unsaved) {
        if (entry.key != key)
            continue;
        auto same = std::find_if(values.begin(), values.end(),
                                 [&entry](const Registry::Value& value) { return value.name == entry.value.name; });
        if (same != values.end())
            *same = entry.value;
        else
            values.push_back(entry.value);
    }
    return values;
}

void SettingsDatabase::Flush()
{
    RetryUnsaved();
    Run(Checkpoint);
}

void SettingsDatabase::BeginTransaction()
{
    if (transactionDepth++ == 0) {
        transactionOpen = Run(Begin);
        WaitShort(!transactionOpen);
    }
}

void SettingsDatabase::EndTransaction()
{
    if (--transactionDepth > 0 || !transactionOpen)
        return;
    transactionOpen = false;
    std::vector<Unsaved> written;
    written.swap(inTransaction);
    if (Run(Commit))
        return;
    Run(Rollback);
    // The rollback took the transaction's writes out of the file; memory keeps them.
    for (const Unsaved& entry : written)
        KeepUnsaved(entry.key, entry.value);
    NoteResult(false);
}

SettingsDatabase::Transaction::Transaction(SettingsDatabase& database) : database(database)
{
    database.BeginTransaction();
}

SettingsDatabase::Transaction::~Transaction()
{
    database.EndTransaction();
}
