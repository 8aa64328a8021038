#pragma once

#include "actions/framework/RenameDlg.h"
#include "actions/sequence/NameList.h"

#include <QUrl>
#include <functional>
#include <memory>

// "Rename from file list": the path of a list file of old and new names, loaded as soon as the
// path is known, and the count of pairs read. Without a widget (droplet and command-line runs)
// the list is read from the stored path when the algorithm object is built; a list that cannot
// be read then builds no object and CreateFailure says why.
class CRenameFromFileDlg : public CRenameDlg {
    Q_OBJECT

public:
    enum ControlId : int {
        PathLabel = 1095,
        Path = 1096,
        Status = 1097,
        Clear = 1098,
        Reload = 1099,
        Browse = 1102,
        Help = 1114,
    };

    CRenameFromFileDlg();

    void SetInitialFocus() override;
    QString CreateFailure() const override { return failure; }

    // What started a load: typing and showing a stored path stay quiet about a path that is not
    // (yet) a file; the buttons and a drop report every problem.
    enum class Trigger { Typing, Shown, Command };
    // Reads the list at path into nameMap and shows the count, or reports why it cannot.
    void LoadNameList(const QString& path, Trigger trigger);
    // Empties the list: "Nothing loaded.".
    void ClearNameList();

    QString listPath;
    // Never changed in place: a new list is a new map, so algorithm objects keep theirs.
    std::shared_ptr<const NameMap> nameMap = std::make_shared<NameMap>();
    QString statusText;

    // The open-file dialog of "Browse ..."; tests answer it themselves. Empty: cancelled.
    std::function<QString(QWidget* parent)> chooseListFile;
    // Opens the manual page of the action; tests look at the address instead.
    std::function<void(const QUrl& address)> openManual;
    static QUrl ManualAddress();

protected:
    void CreateControls() override;
    void UpdateControlStates() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetStatus(const QString& text);
    void TakePathFromCommand(const QString& path);

    // The path the list was last read from (or tried); the map belongs to it.
    QString attemptedPath;
    bool attempted = false;
    QString failure;
};
