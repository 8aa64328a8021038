/*
 * Returns an unchanged copy of each item from Transform and forces both confirmation and renaming
 * of unchanged items. The typed name thus comes only from the question, whose highlight covers the
 * result's part.
 */
#include "actions/text/ManuallyExecute.h"

CManuallyExecute::CManuallyExecute(const ExecuteOptions& options, const QString& selectText)
    // Confirmation is the point of the action, whatever the user's "confirm" setting.
    : CExecute(options.processFiles, options.processFolders, options.processSubfolders, 1, options.renameKind, -1,
               0, options.settings),
      selectText(selectText)
{
    // Transform never changes a name, so every item this executor produces counts as unchanged.
    renameUnchanged = 1;
}

std::unique_ptr<CFileDescriptor> CManuallyExecute::Transform(const CFileDescriptor& source)
{
    return std::make_unique<CFileDescriptor>(source, renameKind);
}

void CManuallyExecute::PrepareConfirm(ConfirmRequest& request, const CFileDescriptor& source,
                                      const CFileDescriptor& result)
{
    CExecute::PrepareConfirm(request, source, result);
    request.highlightText = selectText;
    // The highlight covers the whole part of the result. For a part "report" starting at 0, it
    // spans characters 0 to 6.
    request.highlightStart = result.partStart;
    request.highlightLength = result.part.size();
}
