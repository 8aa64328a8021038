#pragma once

#include "actions/framework/ExecuteOptions.h"
#include "engine/Execute.h"

class TagList;

// Base of the tag algorithms: each item's tags come from the metadata bridge, and a run asks for
// the tags of all its items in a few batch requests before any name is computed.
class CTagsExecute : public CExecute {
public:
    explicit CTagsExecute(const ExecuteOptions& options);

    void Prepare(const DescriptorList& list) override;

protected:
    // Null when the item has no metadata (unsupported type, exiftool not running).
    static const TagList* TagsOf(const CFileDescriptor& item);
    // The new part from the expanded pattern.
    virtual QString Combine(const QString& part, const QString& expanded) const = 0;
};
