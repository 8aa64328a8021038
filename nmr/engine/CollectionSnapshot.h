#pragma once

#include "engine/FileDescriptor.h"
#include "engine/FolderStamp.h"

#include <QStringList>
#include <vector>

// A preview's collection kept for the next preview of the same paths with the same choices, so
// that typing in a panel does not read every item again. It is reused only while every folder it
// was read from is unchanged on disk (FolderStamp). A folder changed shortly before (or while) the
// collection was made is not trusted; such a collection is not kept, nor one that reported a
// problem or met a link (whose target may change unseen).
class CCollectionSnapshot {
public:
    struct Key {
        QStringList paths;
        int renameKind = 0;
        int processFiles = 0;
        int processSubfolders = 0;
        bool operator==(const Key& other) const = default;
    };

    // Keeps a copy of collected (made for key, begun at started) when all its folders allow it.
    void Store(const Key& key, const DescriptorList& collected, timespec started);
    // A copy of the kept collection into list when it was made for key and nothing changed.
    bool Reuse(const Key& key, DescriptorList& list) const;
    void Clear();

private:
    struct FolderState {
        QString path;
        FolderStamp stamp;
    };

    Key key;
    DescriptorList items;
    std::vector<FolderState> folders;
    bool kept = false;
};
