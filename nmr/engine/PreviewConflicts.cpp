#include "engine/PreviewConflicts.h"

#include "engine/PreviewRows.h"
#include "platform/FileNames.h"
#include "platform/MoveFile.h"

#include <QSet>
#include <climits>
#include <sys/stat.h>
#include <vector>

namespace {

bool ExistsOnDisk(const QString& path)
{
    struct stat status;
    return lstat(Platform::EncodeName(path).constData(), &status) == 0;
}

} // namespace

PreviewConflicts FindPreviewConflicts(const DescriptorList& list, bool showFiles, bool showFolders)
{
    std::vector<const CFileDescriptor*> renamed;
    ForEachPreviewRow(list, showFiles, showFolders, [&renamed](const PreviewRow& row) {
        if (!row.changeTo.isEmpty())
            renamed.push_back(row.item);
        return true;
    });
    QSet<QString> leaving;
    leaving.reserve(static_cast<qsizetype>(renamed.size()));
    for (const CFileDescriptor* item : renamed)
        leaving.insert(item->fullPath);

    PreviewConflicts conflicts;
    QHash<QString, const CFileDescriptor*> targets;
    targets.reserve(static_cast<qsizetype>(renamed.size()));
    for (const CFileDescriptor* item : renamed) {
        if (Platform::ComponentError(item->newName) != 0) {
            conflicts.insert(item, QStringLiteral("Illegal name"));
            continue;
        }
        if (Platform::EncodeName(item->newName).size() > NAME_MAX) {
            conflicts.insert(item, QStringLiteral("Too long"));
            continue;
        }
        const QString target = item->folder + u'/' + item->newName;
        const auto first = targets.constFind(target);
        if (first != targets.constEnd())
            conflicts.insert(item, QStringLiteral("Same new name as ") + first.value()->name);
        else if (!leaving.contains(target) && ExistsOnDisk(target))
            conflicts.insert(item, QStringLiteral("Exists"));
        if (first == targets.constEnd())
            targets.insert(target, item);
    }
    return conflicts;
}
