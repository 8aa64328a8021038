#include "actions/sequence/RenameFromFileExecute.h"

CRenameFromFileExecute::CRenameFromFileExecute(const ExecuteOptions& options, std::shared_ptr<const NameMap> map)
    : CExecute(options.processFiles, options.processFolders, options.processSubfolders, options.confirm,
               options.renameKind, 0, 0, options.settings),
      nameMap(std::move(map))
{
}

std::unique_ptr<CFileDescriptor> CRenameFromFileExecute::Transform(const CFileDescriptor& source)
{
    auto result = std::make_unique<CFileDescriptor>(source, renameKind);
    if (!nameMap)
        return result;
    if (const auto pair = nameMap->find(result->part); pair != nameMap->end())
        result->SetPart(pair->second);
    return result;
}
