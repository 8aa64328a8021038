#pragma once

// CRenameDlg: the base of every action's parameter panel.
//
// A panel is a plain object. Its parameters live in members and are declared once, in the
// constructor, with their value names, defaults and controls; Load, CreateExecute and the data
// exchange all walk that list, so a panel only adds its controls and its algorithm object:
//
//     class CExpandCamelCaseDlg : public CRenameDlg {
//     public:
//         CExpandCamelCaseDlg() : CRenameDlg(ActionId::ExpandCamelCase) // prefix, template and
//         {                                            // category come from ActionTable
//             String(Literal("ExpandCamelCase_Separator"), separator).Control(1095);
//         }
//     protected:
//         void CreateControls() override { AddRow({Label(1141, "Separator:"), Edit(1095)}); }
//         std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override
//         {
//             return std::make_unique<CExpandCamelCaseExecute>(options, separator);
//         }
//     private:
//         QString separator;
//     };
//
// Value names: an int is a key word of the string table after keyPrefix (MakeKeyName);
// Word(infix, id) puts literal text between them; Suffix("Pattern") is keyPrefix + text;
// Literal("...") is a whole name. Options on a declaration: Control(id) binds the control whose
// "controlId" property is id (an edit, one-line or plain-text, shows a string, a combo box its item index, a check box or
// radio button a 0/1 flag); Radios({1024, 1027}) binds a group whose value is the id of the
// chosen button; NoInit() leaves a missing value missing on Load; MaxLength(n) limits a text's
// edit to n characters, and Load refuses a longer stored text (the default takes its place). PrefixedLastSelection() in the
// constructor makes CreateExecute also write keyPrefix + "lastSelection".
//
// A panel needing more overrides Load or CreateExecute and calls the base first, or
// UpdateControlStates for enabling that follows the controls. The widget is built on the first
// EnsureCreated; Load and CreateExecute never need it.

#include "actions/framework/ExecuteOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class CExecute;
class PanelOwner;
class QFont;
class QGridLayout;
class Registry;

class CRenameDlg : public QObject {
    Q_OBJECT

public:
    // actionId: the string-table entry of the display name; the action table supplies the rest.
    explicit CRenameDlg(int actionId);
    ~CRenameDlg() override;

    // Saves the parameters into the bound node and builds the algorithm object; null when a
    // parameter the algorithm needs is empty.
    virtual std::unique_ptr<CExecute> CreateExecute(int processFiles, int processFolders,
                                                    int processSubfolders, int confirm);
    virtual void SetInitialFocus();
    virtual int AcceptsRenameKind(int kind) const;
    // Binds the node, writes every missing value with its default, reads the parameters.
    virtual void Load(Registry& node);
    virtual int GetCategory() const;
    // Why the last CreateExecute built no algorithm object although no value was missing: a file
    // the values name could not be read and no window showed it. Empty otherwise. A run without
    // a window stops with this message.
    virtual QString CreateFailure() const { return QString(); }

    // Every value Load reads: its name in the node and whether it is an integer ("Change:" first,
    // then the declared parameters). Command-line runs set values by these names.
    struct DeclaredValue {
        QString name;
        bool isInt = true;
        int maxLength = 0; // of a text; 0: only the store's own limit
    };
    std::vector<DeclaredValue> DeclaredValues() const;

    const QString& GetActionName() const { return actionName; }
    int ActionId() const { return actionId; }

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
    // 50 ms ago (and no other panel since), reads the controls and queues OnPanelChanged to owner.
    void NotifyParametersChanged();

    // Milliseconds of a steady clock; tests put their own in, nullptr restores the real one.
    using Clock = std::function<quint64()>;
    static void SetClock(Clock clock);

    QString actionName;
    Registry* settings = nullptr;
    int renameKind = 0;
    PanelOwner* owner = nullptr;
    int templateId = 0;
    QString keyPrefix;

protected:
    // How a declared value is named in the settings node.
    class ValueName {
    public:
        ValueName(int keyWordId) : keyWordId(keyWordId) {} // keyPrefix + key word
        QString Resolve(const QString& prefix) const;

    private:
        friend class CRenameDlg;
        ValueName() = default;
        int keyWordId = 0;
        QString text;
        enum class Form { Word, Suffix, Literal } form = Form::Word;
    };
    static ValueName Word(const QString& infix, int keyWordId);
    static ValueName Suffix(const QString& text);
    static ValueName Literal(const QString& wholeName);

    // One declared parameter, returned by Int/String for its options.
    class Declaration {
    public:
        Declaration& Control(int controlId);
        Declaration& Radios(std::initializer_list<int> controlIds);
        Declaration& NoInit();
        Declaration& MaxLength(int characters);
        // The panel reports the control's changes itself (a filter that may refuse an edit).
        Declaration& OwnNotification();

    private:
        friend class CRenameDlg;
        Declaration(CRenameDlg& panel, std::size_t index) : panel(panel), index(index) {}
        CRenameDlg& panel;
        std::size_t index;
    };
    Declaration Int(const ValueName& name, int& member, int defaultValue);
    Declaration String(const ValueName& name, QString& member, const QString& defaultValue = QString());
    void PrefixedLastSelection() { writesPrefixedLastSelection = true; }
    QString ValueNameOf(int keyWordId) const;

    // What a change of a bound control does: control states, then NotifyParametersChanged.
    void OnBoundControlChanged();

    // Adds the panel's own controls with the helpers below; the base adds "Change:" after them.
    virtual void CreateControls() {}
    // The action's algorithm object from the members; null when a needed parameter is empty.
    virtual std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) = 0;
    // Enabling and the like that follow the controls' state; after every exchange to the
    // controls and every change of a bound control.
    virtual void UpdateControlStates() {}

    // Writes "Change:", "lastSelection" and the declared parameters into the bound node.
    void SaveParameters();
    ExecuteOptions Options(int processFiles, int processFolders, int processSubfolders, int confirm) const;

    // Control factories for CreateControls: each carries its template number in "controlId".
    QLabel* Label(int controlId, const QString& text);
    QLineEdit* Edit(int controlId, bool digitsOnly = false);
    QComboBox* Combo(int controlId, const QStringList& items = {});
    QCheckBox* Check(int controlId, const QString& text);
    QRadioButton* Radio(int controlId, const QString& text);
    QPushButton* Button(int controlId, const QString& text);
    // Places controls on the next row: one control spans the row, two make label and field.
    void AddRow(std::initializer_list<QWidget*> controls);
    void SetTemplateSize(int widthUnits, int heightUnits) { templateUnits = QSize(widthUnits, heightUnits); }

private:
    struct Parameter {
        ValueName name;
        bool isInt = true;
        int* intMember = nullptr;
        QString* stringMember = nullptr;
        int intDefault = 0;
        QString stringDefault;
        std::vector<int> controlIds;
        bool radioGroup = false;
        bool init = true;
        int maxLength = 0;
        bool ownNotification = false;
    };

    void ConnectNotifications(QWidget* control);
    void ExchangeToControl(const Parameter& parameter);
    void ExchangeFromControl(const Parameter& parameter);

    int actionId;
    std::vector<Parameter> parameters;
    bool writesPrefixedLastSelection = false;
    QPointer<QWidget> panel;
    QGridLayout* grid = nullptr;
    int nextRow = 0;
    QSize templateUnits{215, 120};
    QSize panelSize{-1, -1};
};
