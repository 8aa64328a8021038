#pragma once

#include "actions/framework/ExecuteOptions.h"
#include "engine/Execute.h"
#include "metadata/ExifToolBridge.h"

// Base of the tag algorithms: each item's tags come from the metadata bridge, and a run asks for
// the tags of all its items in a few batch requests before any name is computed.
class CTagsExecute : public CExecute {
public:
    explicit CTagsExecute(const ExecuteOptions& options);

    void Prepare(const DescriptorList& list) override;

protected:
    // The item's tags, or why it has none (a type not read, a folder, exiftool missing).
    static ExifToolBridge::Answer TagsOf(const CFileDescriptor& item);
    // The new part from the expanded pattern.
    virtual QString Combine(const QString& part, const QString& expanded) const = 0;
};
