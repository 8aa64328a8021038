#pragma once

#include <QString>
#include <string>
#include <vector>

struct sqlite3;

// The settings file read directly with SQLite, as another program would see it: what the store
// really holds, independent of the Registry code under test.
class SettingsFile {
public:
    explicit SettingsFile(const QString& path);
    ~SettingsFile();

    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    bool IsOpen() const { return db != nullptr; }
    // Every key path, sorted.
    std::vector<std::string> Keys() const;
    // The key's values in enumeration order as "DWORD name=5" and "SZ name=text".
    std::vector<std::string> Values(const QString& keyPath) const;
    // "ok" for a sound file.
    std::string IntegrityCheck() const;

private:
    sqlite3* db = nullptr;
};

// "Software\Tavrin\A Nomora" and its child keys.
inline QString RootKey()
{
    return QStringLiteral("Software\\Tavrin\\A Nomora");
}

inline QString ChildKey(int index)
{
    return RootKey() + QLatin1Char('\\') + QString::number(index);
}
