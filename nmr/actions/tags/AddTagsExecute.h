#pragma once

#include "actions/framework/ExecuteOptions.h"
#include "engine/Execute.h"

// Base of the two image tag algorithms: the pattern filled in from each file's tags; a file that
// lacks a value the pattern needs is marked incomplete and keeps its name.
class CAddTagsExecute : public CExecute {
public:
    CAddTagsExecute(const ExecuteOptions& options, const QString& pattern);

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;
    // Reads the tags of the whole list in a few requests before the names are computed.
    void Sort(DescriptorList& list) override;

    QString pattern;

protected:
    virtual QString Combine(const QString& part, const QString& expanded) const = 0;
};
