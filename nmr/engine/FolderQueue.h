#pragma once

#include <QString>
#include <cstddef>
#include <set>

// Folder renames held back to the end of a pass: deepest paths first, so a folder is renamed
// before its parent and its own path is still valid when its turn comes.
class CFolderQueue {
public:
    struct Entry {
        QString oldPath;
        QString newPath;
        QString newName;
        std::size_t move = 0; // the pass's own number for this folder's move
    };

    // An old path already queued keeps its first pair.
    void Insert(Entry entry) { entries.insert(std::move(entry)); }
    void Clear() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    // More separators first; then case-insensitive; paths that differ only in case are still two
    // folders here, so the exact comparison decides between them.
    struct Before {
        bool operator()(const Entry& a, const Entry& b) const
        {
            const auto depthA = a.oldPath.count(u'/');
            const auto depthB = b.oldPath.count(u'/');
            if (depthA != depthB)
                return depthA > depthB;
            if (const int order = a.oldPath.compare(b.oldPath, Qt::CaseInsensitive))
                return order < 0;
            return a.oldPath < b.oldPath;
        }
    };

private:
    std::set<Entry, Before> entries;
};
