#pragma once

#include "actions/tags/TagsExecute.h"

// Base of the two image tag algorithms: the pattern filled in from each file's tags; a file that
// lacks a value the pattern needs is marked incomplete and keeps its name; while the pattern holds
// a "<...>" that is no placeholder, every file keeps its name and its row says so.
class CAddTagsExecute : public CTagsExecute {
public:
    CAddTagsExecute(const ExecuteOptions& options, const QString& pattern);

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;

    QString pattern;
};
