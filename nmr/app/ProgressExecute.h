#pragma once

#include "engine/Execute.h"

#include <functional>
#include <memory>

// Runs another action unchanged and tells after each item it computed. The base drives the pass
// on this object, which hands the action's own operations (the new name, the confirmation data,
// the order) to the wrapped action; its options are copied from it.
class CProgressExecute : public CExecute {
public:
    // onItem gets the number of items computed so far.
    CProgressExecute(std::unique_ptr<CExecute> action, std::function<void(int)> onItem);

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;
    void PrepareConfirm(ConfirmRequest& request, const CFileDescriptor& source,
                        const CFileDescriptor& result) override;
    void Sort(DescriptorList& list) override;

private:
    std::unique_ptr<CExecute> action;
    std::function<void(int)> onItem;
    int items = 0;
};
