/*
 * Counter logic shared by the numbering actions. The constructor parses the start, step and
 * padding once and sets currentNumber to start. Transform copies the item, asks the subclass for
 * the numbered part and advances the counter by step only when a part comes back. With per-folder
 * sorting, a hash carries each folder's count from one item to the next.
 */
#include "actions/sequence/AddNumberExecute.h"

#include "actions/framework/ValueColumn.h"
#include "actions/sequence/NumberText.h"
#include "actions/text/TextPosition.h"
#include "engine/SortOrders.h"

CAddNumberExecute::CAddNumberExecute(const ExecuteOptions& options, int order, int withinFolders,
                                     const QString& startText, const QString& stepText,
                                     const QString& paddingText)
    : CExecute(options.processFiles, options.processFolders, options.processSubfolders, options.confirm,
               options.renameKind, order, withinFolders, options.settings),
      start(TextPosition::ReadNumber(startText)), step(TextPosition::ReadNumber(stepText)),
      padding(NumberText::ReadPadding(paddingText)), currentNumber(start)
{
    // The hash exists only with per-folder sorting, so Transform tests the pointer and not the
    // flag.
    if (sortWithinFolders)
        folderCounters = std::make_unique<QHash<QString, qint64>>();
}

std::unique_ptr<CFileDescriptor> CAddNumberExecute::Transform(const CFileDescriptor& source)
{
    auto result = std::make_unique<CFileDescriptor>(source, renameKind);
    // Each folder's count, keyed by the folder's path exactly as collected.
    if (folderCounters)
        currentNumber = folderCounters->value(source.folder, start);
    if (const std::optional<QString> part = NumberedPart(*result)) {
        result->SetPart(*part);
        currentNumber = NumberText::SaturatingAdd(currentNumber, step);
    }
    if (folderCounters)
        folderCounters->insert(source.folder, currentNumber);
    // Numbered by when the pictures were taken: the preview shows each one's date.
    if (sortOrder == SortPictureDateAsc || sortOrder == SortPictureDateDesc)
        ShowNamedFrom(*result, PictureDateValue(source));
    return result;
}

QString CAddNumberExecute::FormatCounter(qint64 value) const
{
    return NumberText::FormatSequenceNumber(value, padding);
}
