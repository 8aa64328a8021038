#pragma once

#include "actions/framework/ExecuteOptions.h"
#include "engine/Execute.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

// Base of the numbering and lettering actions: a counter that begins at start and grows by step
// for every item numbered, in the order the rename pass visits the items. With "Sort each
// subfolder separately" every folder keeps a count of its own, shared by the two passes.
class CAddNumberExecute : public CExecute {
public:
    // startText, stepText and paddingText as typed (read by TextPosition::ReadNumber).
    CAddNumberExecute(const ExecuteOptions& options, int sortOrder, int sortWithinFolders,
                      const QString& startText, const QString& stepText, const QString& paddingText);

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;

    int start;
    int step;
    int padding;
    // 64 bits: a count that passes the 32-bit range goes on being written correctly.
    qint64 currentNumber;
    std::unique_ptr<QHash<QString, qint64>> folderCounters;

protected:
    // The item's new part with the counter written into it, or none when the item takes no
    // number (the counter then stays where it is).
    virtual std::optional<QString> NumberedPart(const CFileDescriptor& item) = 0;
    // The counter as it goes into a name: digits here, letters in the alphabetical actions.
    virtual QString FormatCounter(qint64 value) const;
    QString FormattedCounter() const { return FormatCounter(currentNumber); }
};
