/*
 * Panel whose algorithm puts the expanded image tag pattern in front of each part.
 */
#include "actions/tags/AddTagsAtBeginning.h"

#include "actions/tags/AddTagsAtBeginningExecute.h"

std::unique_ptr<CExecute> CAddTagsAtBeginning::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddTagsAtBeginningExecute>(options, pattern);
}
