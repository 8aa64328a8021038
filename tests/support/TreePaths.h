#pragma once

#include "support/TempTree.h"

#include <QString>
#include <QStringList>

// Full paths of entries of a tree, given relative to its root: the list a run is started on.
inline QStringList Paths(const TempTree& tree, const QStringList& relative)
{
    QStringList paths;
    for (const QString& path : relative)
        paths << tree.Path(path);
    return paths;
}
