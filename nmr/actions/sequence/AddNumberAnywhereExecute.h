#pragma once

#include "actions/sequence/AddNumberExecute.h"

// The number inserted at a position number (mode 0; which = origin) or before or after an
// occurrence of a text (mode 1; which = occurrence, side 0 before, 1 after), addressed as
// "Insert text" addresses its text. A missing occurrence leaves the part as it is; the item
// still uses up its number.
class CAddNumberAnywhereExecute : public CAddNumberExecute {
public:
    CAddNumberAnywhereExecute(const ExecuteOptions& options, int sortOrder, int sortWithinFolders,
                              const QString& startText, const QString& stepText, const QString& paddingText,
                              int mode, int which, const QString& positionOrOccurrence, int side);

    int mode;
    int which;
    int position = 0;    // mode 0
    QString occurrence;  // mode 1
    int side;            // mode 1; -1 in mode 0

protected:
    std::optional<QString> NumberedPart(const CFileDescriptor& item) override;
};
