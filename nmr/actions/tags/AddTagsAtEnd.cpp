/*
 * Panel whose algorithm appends the expanded image tag pattern after each part.
 */
#include "actions/tags/AddTagsAtEnd.h"

#include "actions/tags/AddTagsAtEndExecute.h"

std::unique_ptr<CExecute> CAddTagsAtEnd::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddTagsAtEndExecute>(options, pattern);
}
