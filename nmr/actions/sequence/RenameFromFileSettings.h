#pragma once

#include "actions/framework/ActionSettings.h"
#include "actions/sequence/NameList.h"

#include <functional>
#include <memory>

// "Rename from file list": the path of a list file of old and new names and the list read from
// it. Without a panel (droplet and command-line runs) the list is read from the stored path when
// the algorithm object is built; a list that cannot be read then builds no object and
// CreateFailure says why.
class CRenameFromFileSettings : public CActionSettings {
public:
    enum Control : int {
        PathLabel = 1095,
        Path = 1096,
        Status = 1097,
        Clear = 1098,
        Reload = 1099,
        Browse = 1102,
        Help = 1114,
    };

    CRenameFromFileSettings();

    QString CreateFailure() const override { return failure; }

    // Reads the list at path into nameMap and statusText. A file that is no list leaves none: the
    // pairs before a bad line would rename by half a list the status calls "Nothing loaded.". A
    // file that cannot be read leaves the list as it was.
    NameList::LoadResult LoadNameList(const QString& path);
    // Empties the list: "Nothing loaded.".
    void ClearNameList();
    // Whether the list was last read (or tried) from path; the map belongs to it.
    bool HasRead(const QString& path) const { return attempted && attemptedPath == path; }

    QString listPath;
    // Never changed in place: a new list is a new map, so algorithm objects keep theirs.
    std::shared_ptr<const NameMap> nameMap = std::make_shared<NameMap>();
    QString statusText;

    // Set while a panel shows the action. A build then keeps the list the panel read, unless a
    // step of a chain names another list than the panel shows; what reading that one finds goes
    // to showRead, which reports it in the window, and the build goes on with what was read.
    std::function<void(const NameList::LoadResult&)> showRead;
    // Set while a panel shows the action: each algorithm object built tells it, before each
    // preview and run, how many of the items a pair matches (on the thread that previews).
    std::function<void(int matched, int total)> showMatches;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;

private:
    QString attemptedPath;
    bool attempted = false;
    QString failure;
};
