#pragma once

#include "actions/framework/ExecuteOptions.h"
#include "engine/Execute.h"

#include <QHash>

// The part replaced by the matching part of the item's short (8.3) name. The short name belongs
// to the item as it lies on disk, whatever earlier steps of a chain proposed.
class CTruncateToMsDosFormatExecute : public CExecute {
public:
    explicit CTruncateToMsDosFormatExecute(const ExecuteOptions& options);

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;

private:
    // Empty when the item is not on disk or its folder cannot be read.
    QString ShortNameOf(const QString& fullPath);

    // Short names of each folder met in this run, as the folder was when first met: renames of
    // the run do not shift the names of the items still to come.
    QHash<QString, QHash<QString, QString>> folders;
};
