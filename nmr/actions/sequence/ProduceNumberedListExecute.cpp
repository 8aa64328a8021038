/*
 * Keeps prefix and suffix next to the counting state of CAddNumberExecute and builds each new part
 * as prefix, formatted counter, suffix.
 */
#include "actions/sequence/ProduceNumberedListExecute.h"

CProduceNumberedListExecute::CProduceNumberedListExecute(const ExecuteOptions& options, int order,
                                                         int withinFolders, const QString& startText,
                                                         const QString& stepText, const QString& paddingText,
                                                         const QString& prefixText, const QString& suffixText)
    : CAddNumberExecute(options, order, withinFolders, startText, stepText, paddingText),
      prefix(prefixText), suffix(suffixText)
{
}

std::optional<QString> CProduceNumberedListExecute::NumberedPart(const CFileDescriptor&)
{
    // The item is not read; with start 1, padding 3 and prefix "Image_", the first part is
    // "Image_001".
    return prefix + FormattedCounter() + suffix;
}
