#pragma once

#include "actions/sequence/AddNumberExecute.h"

// The counter in letters, then the old part.
class CAddAlphaAtBeginningExecute : public CAddNumberExecute {
public:
    // startText is the start letters' value in decimal (LetterNumbers::LettersToNumber).
    CAddAlphaAtBeginningExecute(const ExecuteOptions& options, int sortOrder, int sortWithinFolders,
                                const QString& startText, const QString& stepText,
                                const QString& paddingText, int uppercase);

    int uppercase;

protected:
    std::optional<QString> NumberedPart(const CFileDescriptor& item) override;
    QString FormatCounter(qint64 value) const override;
};
