/*
 * Adds the nearest folder's name after the part by handing the work to the shared AddFolderName.
 */
#include "actions/sequence/AddFolderAtEndExecute.h"

#include "actions/sequence/FolderName.h"

CAddFolderAtEndExecute::CAddFolderAtEndExecute(const ExecuteOptions& options, int spaceFlag)
    : CExecute(options.processFiles, options.processFolders, options.processSubfolders, options.confirm,
               options.renameKind, -1, 0, options.settings),
      space(spaceFlag)
{
}

std::unique_ptr<CFileDescriptor> CAddFolderAtEndExecute::Transform(const CFileDescriptor& source)
{
    // renameKind and the space flag go unchanged to AddFolderName, which builds the new
    // descriptor.
    return AddFolderName(source, renameKind, space, false);
}
