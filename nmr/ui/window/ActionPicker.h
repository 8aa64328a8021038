#pragma once

#include <QString>
#include <QWidget>

class Catalogue;
class CRenameDlg;
class QComboBox;
class QLabel;
class QVBoxLayout;

// The category and action lists with the area below them where the chosen action's panel shows.
// It shows panels; loading them and previewing is the window's part, told by ActionChosen.
class ActionPicker : public QWidget {
    Q_OBJECT

public:
    enum : int { ActionComboId = 1001, CategoryComboId = 1009 };

    explicit ActionPicker(QWidget* parent);

    // Fills the category list; the panels come from catalogue, which must outlive the picker.
    void SetCatalogue(Catalogue& catalogue);
    // Selects the action by display name, its category first. A name no panel has shows a text
    // naming it instead of a panel, and no panel is current.
    void SelectActionByName(const QString& name);

    CRenameDlg* CurrentPanel() const { return current; }
    // The action name asked for that no panel has; empty otherwise.
    const QString& UnknownAction() const { return unknownAction; }
    QComboBox* CategoryCombo() const { return categoryCombo; }
    QComboBox* ActionCombo() const { return actionCombo; }
    QWidget* PanelArea() const { return panelArea; }
    // Whether the change being told came from arrowing through a closed list: the keyboard focus
    // then stays in the list, so the user can go on choosing.
    bool BrowsingByKeys() const { return browsingByKeys; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A panel became current (its widget exists and shows), or none did (panel null).
    void ActionChosen(CRenameDlg* panel);
    // Return in a closed list: the user is done choosing and goes on to the panel.
    void ChoiceConfirmed();

private:
    void FillActionCombo(int category);
    int RowOf(CRenameDlg* panel) const;
    void OnCategoryChanged();
    void OnActionChanged();
    void Show(CRenameDlg* panel);

    Catalogue* catalogue = nullptr;
    CRenameDlg* current = nullptr;
    QString unknownAction;
    QComboBox* categoryCombo = nullptr;
    QComboBox* actionCombo = nullptr;
    QWidget* panelArea = nullptr;
    QVBoxLayout* panelLayout = nullptr;
    QLabel* unavailable = nullptr;
    bool handlingCategory = false;
    bool handlingAction = false;
    bool browsingByKeys = false;
};
