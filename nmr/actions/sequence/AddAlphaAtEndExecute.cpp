/*
 * Builds the letter counter that goes after each item's part. Numbering and order come from
 * CAddNumberExecute; only the placement and the letter formatting are its own.
 */
#include "actions/sequence/AddAlphaAtEndExecute.h"

#include "actions/sequence/LetterNumbers.h"

CAddAlphaAtEndExecute::CAddAlphaAtEndExecute(const ExecuteOptions& options, int order, int withinFolders,
                                             const QString& startText, const QString& stepText,
                                             const QString& paddingText, int upper)
    : CAddNumberExecute(options, order, withinFolders, startText, stepText, paddingText), uppercase(upper)
{
}

std::optional<QString> CAddAlphaAtEndExecute::NumberedPart(const CFileDescriptor& item)
{
    // The part stays first and the counter follows: "photo" with counter text "b" gives "photob".
    // No item is left out here.
    return item.part + FormattedCounter();
}

QString CAddAlphaAtEndExecute::FormatCounter(qint64 value) const
{
    // Same formatting as the beginning variant: the base's padding, with capitals when uppercase
    // is nonzero.
    return LetterNumbers::FormatLetters(value, padding, uppercase != 0);
}
