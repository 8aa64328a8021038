/*
 * Builds the part-replacing tag algorithm from the five stored patterns, preferred first.
 */
#include "actions/tags/RenameUsingMp3TagsSettings.h"

#include "actions/tags/RenameUsingMp3TagsExecute.h"

std::unique_ptr<CExecute> CRenameUsingMp3TagsSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRenameUsingMp3TagsExecute>(options, Patterns());
}
