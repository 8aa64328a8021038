#pragma once

#include "actions/framework/ExecuteOptions.h"
#include "engine/Execute.h"

#include <QStringList>

// Base of the three music tag algorithms: the five patterns (preferred first), tried in order on
// each file's tags; a subclass puts the expanded text into the name.
class CMusicTagsExecute : public CExecute {
public:
    CMusicTagsExecute(const ExecuteOptions& options, const QStringList& patterns);

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;
    // Reads the tags of the whole list in a few requests before the names are computed.
    void Sort(DescriptorList& list) override;

    QStringList patterns;

protected:
    // The new part from the expanded pattern; a file no pattern fits keeps its name.
    virtual QString Combine(const QString& part, const QString& expanded) const = 0;
};
