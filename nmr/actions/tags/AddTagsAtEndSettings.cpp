/*
 * Stored settings whose algorithm appends the expanded image tag pattern after each part.
 */
#include "actions/tags/AddTagsAtEndSettings.h"

#include "actions/tags/AddTagsAtEndExecute.h"

std::unique_ptr<CExecute> CAddTagsAtEndSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddTagsAtEndExecute>(options, pattern);
}
