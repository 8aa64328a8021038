#pragma once

#include <QItemSelection>
#include <QWidget>

class StepHost;
class QAbstractButton;
class QHBoxLayout;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class Registry;

// The narrow panel at the left of the main window that lists the steps of a multi-step chain
// (the numbered children of the settings root) and adds, removes and reorders them. It keeps no
// state beyond its list: the selected row is the selected step, whose action and parameters the
// main window shows.
class CMultiStepDlg : public QWidget {
    Q_OBJECT

public:
    enum : int {
        TemplateId = 1163,
        AddId = 1080,
        RemoveId = 1081,
        UpId = 1082,
        DownId = 1083,
        StepListId = 1084,
        SeparatorId = 1061,
    };
    // The template's size in dialog units.
    static constexpr int TemplateWidthUnits = 127;
    static constexpr int TemplateHeightUnits = 225;

    CMultiStepDlg(StepHost& host, QWidget* parent);

    // Refills the list from the root's children, keeping the selected row index (0 when none).
    void RefreshSteps();
    // The selected step's node; row 0's when no row is selected; null without steps.
    Registry* CurrentStep() const;
    Registry* StepAt(int row) const;
    int SelectedRow() const;
    int RowCount() const;
    // The width of the strip the panel takes at the left of the window, in pixels.
    int StripWidth() const;

    QTreeWidget* List() const { return list; }
    QAbstractButton* Button(int controlId) const;

    // The buttons' commands, public for tests.
    void AddStep();
    void RemoveStep();
    void MoveStepUp();
    void MoveStepDown();

private:
    void BuildControls();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    // Selects row without telling the main window (the caller shows the step itself).
    void SelectQuietly(int row);
    void UpdateButtons();
    // Saves the shown parameters into the selected step before its tree changes.
    void BeforeChange();
    // Shows the selected step's action and asks for a preview.
    void AfterChange();
    static Registry* NodeOf(const QTreeWidgetItem* item);

    StepHost& host;
    QTreeWidget* list = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* upButton = nullptr;
    QPushButton* downButton = nullptr;
    QHBoxLayout* buttonRow = nullptr;
    bool quiet = false;
};
