/*
 * Wraps another CExecute. The constructor copies the wrapped action's options into the base.
 * Transform, PrepareConfirm and Sort forward to the action, and Transform also reports a running
 * item count to onItem.
 */
#include "app/ProgressExecute.h"

CProgressExecute::CProgressExecute(std::unique_ptr<CExecute> wrapped, std::function<void(int)> onItem)
    : CExecute(wrapped->processFiles, wrapped->processFolders, wrapped->processSubfolders,
               wrapped->confirmEach, wrapped->renameKind, wrapped->sortOrder, wrapped->sortWithinFolders,
               wrapped->settings),
      action(std::move(wrapped)), onItem(std::move(onItem))
{
    // renameUnchanged is not a constructor argument of the base, so it is copied on its own;
    // without it the base's own setting would decide instead of the action's.
    renameUnchanged = action->renameUnchanged;
}

std::unique_ptr<CFileDescriptor> CProgressExecute::Transform(const CFileDescriptor& source)
{
    std::unique_ptr<CFileDescriptor> result = action->Transform(source);
    // The count is taken only after the action returned a result, and only when a callback is set,
    // so the first report is 1.
    if (onItem)
        onItem(++items);
    return result;
}

void CProgressExecute::PrepareConfirm(ConfirmRequest& request, const CFileDescriptor& source,
                                      const CFileDescriptor& result)
{
    action->PrepareConfirm(request, source, result);
}

void CProgressExecute::Sort(DescriptorList& list)
{
    action->Sort(list);
}
