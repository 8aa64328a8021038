/*
 * The constructor hands the order, start, step and padding texts to CAddNumberExecute and keeps
 * prefix and suffix for NumberedPart.
 */
#pragma once

#include "actions/sequence/AddNumberExecute.h"

// prefix, number, suffix in place of the old part.
class CProduceNumberedListExecute : public CAddNumberExecute {
public:
    CProduceNumberedListExecute(const ExecuteOptions& options, int sortOrder, int sortWithinFolders,
                                const QString& startText, const QString& stepText,
                                const QString& paddingText, const QString& prefix, const QString& suffix);

    QString prefix;
    QString suffix;

protected:
    // This is the only override; counting and digit formatting stay in the base.
    std::optional<QString> NumberedPart(const CFileDescriptor& item) override;
};
