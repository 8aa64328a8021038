/*
 * Maps ExecuteOptions onto the CExecute base and gives every part-changing action one Transform,
 * which copies the source and lets the subclass rewrite its part.
 */
#include "actions/framework/PartExecute.h"

CPartExecute::CPartExecute(const ExecuteOptions& options, int sortOrder, int sortWithinFolders)
    : CExecute(options.processFiles, options.processFolders, options.processSubfolders, options.confirm,
               options.renameKind, sortOrder, sortWithinFolders, options.settings)
{
}

std::unique_ptr<CFileDescriptor> CPartExecute::Transform(const CFileDescriptor& source)
{
    auto result = std::make_unique<CFileDescriptor>(source, renameKind);
    // TransformPart reads the part of the copy built with renameKind, not the source's own part.
    result->SetPart(TransformPart(result->part));
    return result;
}
