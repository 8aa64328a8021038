#pragma once

#include "actions/tags/TagsExecute.h"

#include <QStringList>

// Base of the three music tag algorithms: the five patterns (preferred first), tried in order on
// each file's tags; a file no pattern fits keeps its name, and so does every file while a pattern
// holds a "<...>" that is no placeholder (its row says so).
class CMusicTagsExecute : public CTagsExecute {
public:
    CMusicTagsExecute(const ExecuteOptions& options, const QStringList& patterns);

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;

    QStringList patterns;
};
