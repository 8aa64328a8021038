/*
 * Alphabetical counter on the shared number-sequence execute: the base holds the counting and
 * padding, and this class writes prefix, counter and suffix, with the counter in letters.
 */
#include "actions/sequence/ProduceAlphabeticalListExecute.h"

#include "actions/sequence/LetterNumbers.h"

CProduceAlphabeticalListExecute::CProduceAlphabeticalListExecute(
    const ExecuteOptions& options, int order, int withinFolders, const QString& startText,
    const QString& stepText, const QString& paddingText, const QString& prefixText,
    const QString& suffixText, int upper)
    : CAddNumberExecute(options, order, withinFolders, startText, stepText, paddingText),
      prefix(prefixText), suffix(suffixText), uppercase(upper)
{
}

std::optional<QString> CProduceAlphabeticalListExecute::NumberedPart(const CFileDescriptor&)
{
    return prefix + FormattedCounter() + suffix;
}

QString CProduceAlphabeticalListExecute::FormatCounter(qint64 value) const
{
    // 27 with padding 3 gives "abb", or "ABB" when uppercase is nonzero.
    return LetterNumbers::FormatLetters(value, padding, uppercase != 0);
}
