#pragma once

#include "platform/FileIdentity.h"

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
    // be opened. A failure is not remembered: the next call tries again. With a known expected
    // identity the folder must still be the one that was listed: a folder swapped for another (or
    // for a link to one) since fails with ESTALE, so that nothing is renamed outside the tree.
    int Open(const QString& folder, const FileIdentity& expected = {});
    void Clear();
    // The identity of folder as Open finds it now; unknown when it cannot be opened.
    FileIdentity IdentityOf(const QString& folder);

private:
    // More than this many open folders start the cache afresh, well inside the process's limit.
    static constexpr int MostOpen = 128;

    struct Handle {
        int fd;
        FileIdentity identity;
    };
    QHash<QString, Handle> open;
    QString lastFolder;
    int lastFd = -1;
    FileIdentity lastIdentity;
};

} // namespace Platform
