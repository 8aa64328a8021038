#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The paths the window works on, in the order they were added. A path is refused when it is
// listed already, lies inside a listed folder, or is a folder that holds a listed item: renaming
// both a folder's contents (with "Subfolders") and an item inside it would rename that item twice.
class ItemList {
public:
    enum class Refusal { None, Nested };

    ItemList() = default;
    explicit ItemList(const QStringList& paths) : paths(paths) {}

    Refusal Add(const QString& path);
    // Removes the first entry equal to path.
    void Remove(const QString& path);
    void Clear() { paths.clear(); }
    // Each path the map holds becomes its new path there (a run renamed the item).
    void Rename(const QHash<QString, QString>& newPaths);
    // Removes the paths that name nothing any more; how many.
    int RemoveMissing();

    const QStringList& Paths() const { return paths; }
    int Count() const { return static_cast<int>(paths.size()); }
    bool IsEmpty() const { return paths.isEmpty(); }

private:
    QStringList paths;
};
