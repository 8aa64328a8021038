#pragma once

#include "actions/sequence/RenameFromFileSettings.h"
#include "panels/framework/RenameDlg.h"

#include <QUrl>
#include <functional>
#include <memory>

// The panel of "Rename from file list": the path box, where the list is read as soon as the path
// is known, "Browse ...", "?", and the count of pairs read with "Clear" and "Reload". A list file
// dropped on the box is read too.
class CRenameFromFileDlg : public CRenameDlg {
    Q_OBJECT

public:
    using Settings = CRenameFromFileSettings;
    explicit CRenameFromFileDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>());

    void SetInitialFocus() override;

    // What started a load: typing and showing a stored path stay quiet about a path that is not
    // (yet) a file; the buttons and a drop report every problem.
    enum class Trigger { Typing, Shown, Command };
    // Reads the list at path and shows the count, or reports why it cannot.
    void LoadNameList(const QString& path, Trigger trigger);

    // The open-file dialog of "Browse ..."; tests answer it themselves. Empty: cancelled.
    std::function<QString(QWidget* parent)> chooseListFile;
    // Opens the manual page of the action; tests look at the address instead.
    std::function<void(const QUrl& address)> openManual;
    static QUrl ManualAddress();
    // "3 of 200 items match the list": the status line's second half after a preview.
    static QString MatchText(int matched, int total);

protected:
    void CreateControls() override;
    void UpdateControlStates() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Settings& S() const { return ValuesAs<Settings>(); }
    // Shows what reading the list found: the count, and a message unless trigger keeps quiet.
    void ShowRead(const NameList::LoadResult& result, Trigger trigger);
    void ShowStatus();
    void TakePathFromCommand(const QString& path);

    QString matchText;
};
