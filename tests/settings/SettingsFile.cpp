/*
 * Reads a settings database through the SQLite C API alone, independent of the Registry code, so
 * tests see exactly what the file holds. The constructor opens the file read-only. Keys, Values
 * and IntegrityCheck each prepare one statement, step through its rows and finalize it. If the
 * open fails, db is reset to null and IsOpen reports false.
 */
#include "SettingsFile.h"

#include <QFile>
#include <sqlite3.h>

namespace {

std::string Column(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length comes from sqlite3_column_bytes, so text with embedded zero bytes is copied
    // whole; a NULL column yields an empty string.
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

} // namespace

SettingsFile::SettingsFile(const QString& path)
{
    // A failed open can still return a handle, which must be closed before it is dropped.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        db = nullptr;
        return;
    }
    // Waits up to 5000 ms for a lock held by another writer instead of failing at once as busy.
    sqlite3_busy_timeout(db, 5000);
}

SettingsFile::~SettingsFile()
{
    sqlite3_close(db);
}

std::vector<std::string> SettingsFile::Keys() const
{
    std::vector<std::string> keys;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT path FROM keys ORDER BY path", -1, &statement, nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
        keys.push_back(Column(statement, 0));
    sqlite3_finalize(statement);
    return keys;
}

std::vector<std::string> SettingsFile::Values(const QString& keyPath) const
{
    std::vector<std::string> values;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT e.type, e.name, e.int_value, e.text_value FROM entries e "
                       "JOIN keys k ON k.id = e.key_id WHERE k.path = ?1 ORDER BY e.seq",
                       -1, &statement, nullptr);
    const QByteArray path = keyPath.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at bind time.
    sqlite3_bind_text(statement, 1, path.constData(), int(path.size()), SQLITE_TRANSIENT);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        // Rows whose type column is 4 are shown as DWORD with int_value; every other row is shown
        // as SZ with text_value.
        const bool isInt = sqlite3_column_int(statement, 0) == 4;
        values.push_back((isInt ? "DWORD " : "SZ ") + Column(statement, 1) + "="
                         + Column(statement, isInt ? 2 : 3));
    }
    sqlite3_finalize(statement);
    return values;
}

std::string SettingsFile::IntegrityCheck() const
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    // Only the first row is read, and a sound file answers with the single row "ok".
    std::string result = statement && sqlite3_step(statement) == SQLITE_ROW ? Column(statement, 0) : "no answer";
    sqlite3_finalize(statement);
    return result;
}
