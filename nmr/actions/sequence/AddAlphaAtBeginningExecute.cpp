/*
 * Builds the letter counter that goes before each item's part. Sorting, the start, step and
 * padding come from CAddNumberExecute; this class only decides where the counter goes and formats
 * it as letters.
 */
#include "actions/sequence/AddAlphaAtBeginningExecute.h"

#include "actions/sequence/LetterNumbers.h"

CAddAlphaAtBeginningExecute::CAddAlphaAtBeginningExecute(const ExecuteOptions& options, int order,
                                                         int withinFolders, const QString& startText,
                                                         const QString& stepText, const QString& paddingText,
                                                         int upper)
    : CAddNumberExecute(options, order, withinFolders, startText, stepText, paddingText), uppercase(upper)
{
}

std::optional<QString> CAddAlphaAtBeginningExecute::NumberedPart(const CFileDescriptor& item)
{
    // The counter text comes first, then the unchanged part: part "photo" with counter text "b"
    // gives "bphoto". The result is never an empty optional.
    return FormattedCounter() + item.part;
}

QString CAddAlphaAtBeginningExecute::FormatCounter(qint64 value) const
{
    // padding comes from the base. A nonzero uppercase selects capital letters.
    return LetterNumbers::FormatLetters(value, padding, uppercase != 0);
}
