/*
 * Replaces the chosen part of each item's name with the matching part of its short name as read
 * from disk. Transform copies the source descriptor, gets the short name from ShortNameOf and cuts
 * it at its first dot according to the rename kind. ShortNameOf reads a folder's short names once
 * through Platform::ReadShortNames and keeps them in folders for the rest of the run.
 */
#include "actions/text/TruncateToMsDosFormatExecute.h"

#include "platform/ShortName.h"

CTruncateToMsDosFormatExecute::CTruncateToMsDosFormatExecute(const ExecuteOptions& options)
    : CExecute(options.processFiles, options.processFolders, options.processSubfolders, options.confirm,
               options.renameKind, -1, 0, options.settings)
{
}

QString CTruncateToMsDosFormatExecute::ShortNameOf(const QString& fullPath)
{
    const qsizetype slash = fullPath.lastIndexOf(u'/');
    // A path without a slash has no folder to read, so it gets no short name and its part stays as
    // it is.
    if (slash < 0)
        return QString();
    const QString folder = fullPath.left(slash);
    auto it = folders.find(folder);
    if (it == folders.end()) {
        QHash<QString, QString> names;
        // A folder whose names cannot be read is not cached, so each of its items tries the read
        // again.
        if (!Platform::ReadShortNames(folder, names))
            return QString();
        it = folders.insert(folder, names);
    }
    return it->value(fullPath.mid(slash + 1));
}

std::unique_ptr<CFileDescriptor> CTruncateToMsDosFormatExecute::Transform(const CFileDescriptor& source)
{
    auto result = std::make_unique<CFileDescriptor>(source, renameKind);
    if (result->part.isEmpty())
        return result;
    const QString shortName = ShortNameOf(source.fullPath);
    if (shortName.isEmpty())
        return result;

    const qsizetype dot = shortName.indexOf(u'.');
    // A dot at index 0 does not count: for ".ABC" both extension kinds give empty text, and the
    // other kinds keep the whole name.
    const bool hasDot = dot > 0;
    QString part;
    switch (result->renameKind) {
    case EntireName:
        part = shortName;
        break;
    case ExtensionWithSeparator:
        part = hasDot ? shortName.mid(dot) : QString();
        break;
    case ExtensionWithoutSeparator:
        part = hasDot ? shortName.mid(dot + 1) : QString();
        break;
    // Each remaining kind takes the text before the dot: "REPORT~1.TXT" gives "REPORT~1".
    default:
        part = hasDot ? shortName.left(dot) : shortName;
        break;
    }
    result->SetPart(part);
    return result;
}
