#pragma once

#include <QHash>
#include <QString>

namespace Platform {

// Open descriptors of folders by their path, so that a run resolves each folder's path once and
// addresses its entries relative to it (statx, renameat2 with the descriptor). The descriptors
// only address the folders; they hold no reading position. Closed with the cache, or by Clear,
// which a caller uses when the folders may have moved since (after waiting on the user).
class FolderHandles {
public:
    FolderHandles() = default;
    ~FolderHandles();
    FolderHandles(const FolderHandles&) = delete;
    FolderHandles& operator=(const FolderHandles&) = delete;

    // The descriptor of folder ("" is the root, as in "/a.txt"), or -1 with errno when it cannot
    // be opened. A failure is not remembered: the next call tries again.
    int Open(const QString& folder);
    void Clear();

private:
    // More than this many open folders start the cache afresh, well inside the process's limit.
    static constexpr int MostOpen = 128;

    QHash<QString, int> open;
    QString lastFolder;
    int lastFd = -1;
};

} // namespace Platform
