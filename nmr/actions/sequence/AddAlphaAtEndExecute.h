#pragma once

#include "actions/sequence/AddNumberExecute.h"

// The old part, then the counter in letters.
class CAddAlphaAtEndExecute : public CAddNumberExecute {
public:
    // startText is the start letters' value in decimal (LetterNumbers::LettersToNumber).
    CAddAlphaAtEndExecute(const ExecuteOptions& options, int sortOrder, int sortWithinFolders,
                                const QString& startText, const QString& stepText,
                                const QString& paddingText, int uppercase);

    int uppercase;

protected:
    std::optional<QString> NumberedPart(const CFileDescriptor& item) override;
    QString FormatCounter(qint64 value) const override;
};
