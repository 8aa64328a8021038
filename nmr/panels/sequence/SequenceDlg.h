#pragma once

#include "actions/sequence/SequenceSettings.h"
#include "panels/framework/RenameDlg.h"

#include <QStringList>

// The panel of the sequence actions: a row for each shared parameter its settings declare
// (prefix, start, step and padding or the calculation, suffix, uppercase), then the rows a
// subclass adds, then "Order:" and "Sort each subfolder separately". Letters are counted in a
// start box that takes only 'a' to 'z'.
class CSequenceDlg : public CRenameDlg {
public:
    using Settings = CSequenceSettings;
    explicit CSequenceDlg(std::unique_ptr<CActionSettings> values);

    // The texts of the "Order:" list; an entry's index is its SortOrder.
    static QStringList OrderTexts();

    void SetInitialFocus() override;

protected:
    // Rows of a subclass's own controls, below those of the shared parameters.
    virtual void CreateSequenceControls() {}
    void CreateControls() final;
    // A row of controls side by side in the field column after a label, or across the panel
    // without one.
    void AddInlineRow(QWidget* label, std::initializer_list<QWidget*> controls);

private:
    Settings& S() const { return ValuesAs<Settings>(); }
    bool CountsLetters() const { return S().CountingKind() == Settings::Counting::Letters; }
    void AddCounterRows();
    void AddPaddingRow();
    void OnStartEdited(const QString& text);
};
