/*
 * Hands the dialog's patterns to the algorithm whose expanded pattern replaces the part.
 */
#include "actions/tags/RenameUsingMp3Tags.h"

#include "actions/tags/RenameUsingMp3TagsExecute.h"

std::unique_ptr<CExecute> CRenameUsingMp3Tags::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRenameUsingMp3TagsExecute>(options, Patterns());
}
