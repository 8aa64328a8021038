#pragma once

// CRenameDlg: the parameter panel of an action, the widget half over its CActionSettings.
//
// The panel owns the action's settings (actions/, no widgets) and shows the members they declare
// in the controls bound to them; what the window asks of an action (Load, CreateExecute, the
// category, the accepted "Change:" kinds) it passes on to them. An action whose panel has no
// controls of its own is a plain CRenameDlg over its settings; one with controls derives:
//
//     class CExpandCamelCaseDlg : public CRenameDlg {
//     public:
//         using Settings = CExpandCamelCaseSettings;
//         explicit CExpandCamelCaseDlg(std::unique_ptr<CActionSettings> values = std::make_unique<Settings>())
//             : CRenameDlg(std::move(values)) {}
//     protected:
//         void CreateControls() override
//         {
//             AddRow({Label(Settings::SeparatorLabel, "Separator:"), Edit(Settings::Separator)});
//         }
//     };
//
// A panel needing more overrides UpdateControlStates for enabling that follows the controls, or
// SetInitialFocus. The widget is built on the first EnsureCreated; Load and CreateExecute never
// need it.

#include "actions/framework/ActionSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>

class CExecute;
class PanelOwner;
class QFont;
class QGridLayout;
class Registry;

class CRenameDlg : public QObject {
    Q_OBJECT

public:
    explicit CRenameDlg(std::unique_ptr<CActionSettings> values);
    ~CRenameDlg() override;

    // The action's settings, and the same typed as the panel's own settings class.
    CActionSettings& Values() const { return *values; }
    template <class Settings>
    Settings& ValuesAs() const
    {
        return static_cast<Settings&>(*values);
    }

    // What the window asks of the action, passed on to its settings.
    virtual std::unique_ptr<CExecute> CreateExecute(int processFiles, int processFolders,
                                                    int processSubfolders, int confirm);
    virtual void Load(Registry& node);
    virtual void SetInitialFocus();
    int AcceptsRenameKind(int kind) const { return values->AcceptsRenameKind(kind); }
    int GetCategory() const { return values->GetCategory(); }
    QString CreateFailure() const { return values->CreateFailure(); }
    std::vector<CActionSettings::DeclaredValue> DeclaredValues() const { return values->DeclaredValues(); }
    const QString& GetActionName() const { return values->GetActionName(); }
    int ActionId() const { return values->ActionId(); }

    // Builds the panel's widget as a child of parent on the first call; returns it.
    QWidget* EnsureCreated(QWidget* parent);
    QWidget* Widget() const { return panel; }
    // The control carrying this template number; null before EnsureCreated or for an unknown id.
    QWidget* Control(int controlId) const;
    // The template's size in pixels through the dialog units of the panel's font; cached.
    QSize GetPanelSize();
    void ApplyFont(const QFont& font);
    static void FillRenameKindCombo(QComboBox* combo);

    // Data exchange; both do nothing while the widget does not exist.
    void MembersToControls();
    void ControlsToMembers();

    // Called on every parameter change in the controls: unless this panel notified less than
    // 50 ms ago (and no other panel since), reads the controls and queues OnPanelChanged to owner;
    // else tells owner OnPanelChangeHeldBack.
    void NotifyParametersChanged();

    // Milliseconds of a steady clock; tests put their own in, nullptr restores the real one.
    using Clock = std::function<quint64()>;
    static void SetClock(Clock clock);

    PanelOwner* owner = nullptr;

protected:
    // What a change of a bound control does: control states, then NotifyParametersChanged.
    void OnBoundControlChanged();

    // Adds the panel's own controls with the helpers below; the base adds "Change:" after them.
    virtual void CreateControls() {}
    // Enabling and the like that follow the controls' state; after every exchange to the
    // controls and every change of a bound control.
    virtual void UpdateControlStates() {}

    // Control factories for CreateControls: each carries its template number in "controlId".
    QLabel* Label(int controlId, const QString& text);
    QLineEdit* Edit(int controlId, bool digitsOnly = false);
    QComboBox* Combo(int controlId, const QStringList& items = {});
    QCheckBox* Check(int controlId, const QString& text);
    QRadioButton* Radio(int controlId, const QString& text);
    QPushButton* Button(int controlId, const QString& text);
    // The name a screen reader gives a field that no label names (one inside a sentence of
    // controls, "at position number [3] [from the beginning]").
    template <class T>
    static T* Named(T* control, const QString& name)
    {
        control->setAccessibleName(name);
        return control;
    }
    // Places controls on the next row: one control spans the row, two make label and field.
    void AddRow(std::initializer_list<QWidget*> controls);
    // Enables the controls of a radio button's row while it is chosen, those of the other row while
    // it is not; nothing before the widget exists.
    void EnableRowsOfChoice(int radioId, std::initializer_list<int> chosenRow, std::initializer_list<int> otherRow);
    void SetTemplateSize(int widthUnits, int heightUnits) { templateUnits = QSize(widthUnits, heightUnits); }

private:
    using Parameter = CActionSettings::Parameter;
    void ConnectNotifications(QWidget* control);
    void ExchangeToControl(const Parameter& parameter);
    void ExchangeFromControl(const Parameter& parameter);

    std::unique_ptr<CActionSettings> values;
    QPointer<QWidget> panel;
    QGridLayout* grid = nullptr;
    int nextRow = 0;
    QSize templateUnits{215, 120};
    QSize panelSize{-1, -1};
};
