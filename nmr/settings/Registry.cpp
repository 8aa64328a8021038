#include "settings/Registry.h"

#include "settings/StringTable.h"
#include "settings/SettingsDatabase.h"

#include <QDir>
#include <algorithm>

namespace {

// Functions rather than global QStrings: a node may be built during static initialisation.
QString KeyFolder()
{
    return QStringLiteral("Software\\Tavrin\\");
}

QString NumberOfChildren()
{
    return QStringLiteral("NumberOfChildren");
}

// A string read fills a buffer of 200 UTF-16 units with its terminator; InitString probes with 512
// bytes. Longer values read as missing.
constexpr qsizetype kReadStringUnits = 199;
constexpr qsizetype kInitStringUnits = 255;

// Size of a value's data as the platform stored it: 4 bytes for a DWORD, the UTF-16 text with its
// terminator for a string. A read whose buffer is smaller fails as if the value were missing.
qsizetype DataBytes(const Registry::Value& value)
{
    return value.isInt ? 4 : (value.text.size() + 1) * 2;
}

} // namespace

QString Registry::DefaultDatabasePath()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty() || QDir::isRelativePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/Tavrin/settings.sqlite");
}

Registry::Registry(const QString& name) : Registry(name, DefaultDatabasePath()) {}

Registry::Registry(const QString& name, const QString& databasePath)
    : name(name), database(std::make_shared<SettingsDatabase>(databasePath))
{
    key = database->OpenKey(KeyFolder() + name, true);
    SettingsDatabase::Transaction transaction(*database);
    const int count = ReadInt(NumberOfChildren());
    for (int i = 0; i < count; ++i)
        new Registry(this, QString::number(i)); // appends itself
    dirty = false;
}

Registry::Registry(Registry* parent, const QString& name) : parent(parent), name(name), database(parent->database)
{
    key = database->OpenKey(ChildKeyPath(*parent, name), true);
    parent->AddChild(this);
    dirty = false;
}

Registry::~Registry()
{
    for (Registry* child : children)
        delete child;
}

// There is no third level: a child's key sits under the key named after its parent alone.
QString Registry::ChildKeyPath(const Registry& parent, const QString& childName)
{
    return KeyFolder() + parent.name + QLatin1Char('\\') + childName;
}

int Registry::ReadInt(const QString& valueName) const
{
    const std::optional<Value> value = database->Read(key, valueName);
    if (!value || DataBytes(*value) > 4)
        return -1;
    if (value->isInt)
        return value->intValue;
    // A string short enough for four bytes reads as its UTF-16 units: "" is 0, "1" is 0x31.
    return value->text.isEmpty() ? 0 : value->text.at(0).unicode();
}

void Registry::WriteInt(const QString& valueName, int value)
{
    StoreInt(valueName, value);
    dirty = true;
}

void Registry::InitInt(const QString& valueName, int value)
{
    const std::optional<Value> stored = database->Read(key, valueName);
    if (!stored || DataBytes(*stored) > 4)
        StoreInt(valueName, value);
}

QString Registry::ReadString(const QString& valueName) const
{
    const std::optional<Value> value = database->Read(key, valueName);
    if (!value)
        return QString();
    if (value->isInt) {
        // The DWORD's four bytes as two UTF-16 units, up to the first NUL.
        const auto bits = static_cast<quint32>(value->intValue);
        QString text;
        for (const char16_t unit : {char16_t(bits & 0xFFFF), char16_t(bits >> 16)}) {
            if (unit == 0)
                break;
            text += QChar(unit);
        }
        return text;
    }
    return value->text.size() > kReadStringUnits ? QString() : value->text;
}

void Registry::WriteString(const QString& valueName, const QString& text)
{
    StoreString(valueName, text);
    dirty = true;
}

void Registry::InitString(const QString& valueName, const QString& text)
{
    const std::optional<Value> stored = database->Read(key, valueName);
    if (!stored || DataBytes(*stored) > (kInitStringUnits + 1) * 2)
        StoreString(valueName, text);
}

int Registry::ReadInt(int stringId) const
{
    return ReadInt(StringTable::Text(stringId));
}

void Registry::WriteInt(int stringId, int value)
{
    WriteInt(StringTable::Text(stringId), value);
}

QString Registry::ReadString(int stringId) const
{
    return ReadString(StringTable::Text(stringId));
}

void Registry::WriteString(int stringId, const QString& text)
{
    WriteString(StringTable::Text(stringId), text);
}

void Registry::StoreInt(const QString& valueName, int value)
{
    database->WriteInt(key, valueName, value);
}

void Registry::StoreString(const QString& valueName, const QString& text)
{
    database->WriteText(key, valueName, text);
}

void Registry::DeleteValue(const QString& valueName)
{
    database->DeleteValue(key, valueName);
    dirty = true;
}

void Registry::Flush()
{
    if (!dirty)
        return;
    database->Flush();
    dirty = false;
}

void Registry::AddChild(Registry* child)
{
    children.push_back(child);
    StoreInt(NumberOfChildren(), ChildCount());
}

void Registry::RemoveChild(Registry* child)
{
    const auto found = std::find(children.begin(), children.end(), child);
    if (found == children.end())
        return;
    SettingsDatabase::Transaction transaction(*database);
    // The later steps' values move down one place; the nodes keep their names and keys, and the last
    // key goes.
    for (auto j = found + 1; j != children.end(); ++j)
        (*j)->CopyValuesTo(**(j - 1));
    Registry* last = children.back();
    database->DeleteKey(ChildKeyPath(*this, last->name));
    delete last;
    children.pop_back();
    StoreInt(NumberOfChildren(), ChildCount());
}

void Registry::RemoveAllChildren()
{
    SettingsDatabase::Transaction transaction(*database);
    while (!children.empty())
        RemoveChild(children.back());
}

void Registry::MoveChildUp(Registry* child)
{
    const auto found = std::find(children.begin(), children.end(), child);
    if (found == children.end() || found == children.begin())
        return;
    const int index = static_cast<int>(found - children.begin());
    ExchangeChildValues(index, index - 1);
}

void Registry::MoveChildDown(Registry* child)
{
    const auto found = std::find(children.begin(), children.end(), child);
    if (found == children.end() || found + 1 == children.end())
        return;
    const int index = static_cast<int>(found - children.begin());
    ExchangeChildValues(index, index + 1);
}

// Exchanges through a temporary last child; copying never deletes, so a value only one of the two
// has ends up in both.
void Registry::ExchangeChildValues(int index, int neighbour)
{
    SettingsDatabase::Transaction transaction(*database);
    auto* temporary = new Registry(this, QString::number(ChildCount()));
    children[index]->CopyValuesTo(*temporary);
    children[neighbour]->CopyValuesTo(*children[index]);
    temporary->CopyValuesTo(*children[neighbour]);
    RemoveChild(temporary);
}

// Names and texts of any length are carried whole: the enumeration has no fixed buffers.
void Registry::CopyValuesTo(Registry& destination) const
{
    SettingsDatabase::Transaction transaction(*destination.database);
    for (const Value& value : Values()) {
        if (value.isInt)
            destination.StoreInt(value.name, value.intValue);
        else
            destination.StoreString(value.name, value.text);
    }
}

void Registry::PruneChildKeys()
{
    SettingsDatabase::Transaction transaction(*database);
    StoreInt(NumberOfChildren(), ChildCount());
    for (int n = ChildCount();; ++n) {
        const QString path = ChildKeyPath(*this, QString::number(n));
        if (database->OpenKey(path, false) < 0)
            break;
        database->DeleteKey(path);
    }
}

std::vector<Registry::Value> Registry::Values() const
{
    return database->Values(key);
}
