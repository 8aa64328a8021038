#pragma once

#include "actions/sequence/AddNumberExecute.h"

// prefix, the counter in letters, suffix in place of the old part.
class CProduceAlphabeticalListExecute : public CAddNumberExecute {
public:
    // startText is the start letters' value in decimal (LetterNumbers::LettersToNumber).
    CProduceAlphabeticalListExecute(const ExecuteOptions& options, int sortOrder, int sortWithinFolders,
                                    const QString& startText, const QString& stepText,
                                    const QString& paddingText, const QString& prefix,
                                    const QString& suffix, int uppercase);

    QString prefix;
    QString suffix;
    int uppercase;

protected:
    std::optional<QString> NumberedPart(const CFileDescriptor& item) override;
    QString FormatCounter(qint64 value) const override;
};
