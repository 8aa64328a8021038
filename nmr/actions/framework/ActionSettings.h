#pragma once

// CActionSettings: the settings half of every action, free of widgets.
//
// An action's parameters live in members and are declared once, in the constructor, with their
// value names, defaults and the controls of its panel that show them; Load, CreateExecute and the
// panel's data exchange all walk that list:
//
//     class CExpandCamelCaseSettings : public CActionSettings {
//     public:
//         enum Control : int { SeparatorLabel = 1141, Separator = 1095 };
//         CExpandCamelCaseSettings() : CActionSettings(ActionId::ExpandCamelCase)
//         {                                  // prefix, template and category come from ActionTable
//             String(Literal("ExpandCamelCase_Separator"), separator).Control(Separator);
//         }
//         QString separator;
//     protected:
//         std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override
//         {
//             return std::make_unique<CExpandCamelCaseExecute>(options, separator);
//         }
//     };
//
// The panel (panels/, CRenameDlg) shows these members in controls and adds nothing to what is
// stored; a command-line run uses the settings alone.
//
// Value names: an int is a key word of the string table after keyPrefix (MakeKeyName);
// Word(infix, id) puts literal text between them; Suffix("Pattern") is keyPrefix + text;
// Literal("...") is a whole name. Options on a declaration: Control(id) binds the panel's control
// whose "controlId" property is id (an edit, one-line or plain-text, shows a string, a combo box its
// item index, a check box or radio button a 0/1 flag); Radios({1024, 1027}) binds a group whose
// value is the id of the chosen button; NoInit() leaves a missing value missing on Load;
// MaxLength(n) limits a text's edit to n characters, and Load refuses a longer stored text (the
// default takes its place). PrefixedLastSelection() in the constructor makes CreateExecute also
// write keyPrefix + "lastSelection".

#include "actions/framework/ExecuteOptions.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

class CExecute;
class Registry;

class CActionSettings {
public:
    // actionId: the string-table entry of the display name; the action table supplies the rest.
    explicit CActionSettings(int actionId);
    virtual ~CActionSettings();

    CActionSettings(const CActionSettings&) = delete;
    CActionSettings& operator=(const CActionSettings&) = delete;

    // Saves the parameters into the bound node and builds the algorithm object; null when a
    // parameter the algorithm needs is empty.
    virtual std::unique_ptr<CExecute> CreateExecute(int processFiles, int processFolders,
                                                    int processSubfolders, int confirm);
    virtual int AcceptsRenameKind(int kind) const; // 1: the action may change this part of a name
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

    // How a declared value is named in the settings node.
    class ValueName {
    public:
        ValueName(int keyWordId) : keyWordId(keyWordId) {} // keyPrefix + key word
        QString Resolve(const QString& prefix) const;

    private:
        friend class CActionSettings;
        ValueName() = default;
        int keyWordId = 0;
        QString text;
        enum class Form { Word, Suffix, Literal } form = Form::Word;
    };

    // One declared parameter and the controls that show it.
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
        bool ownNotification = false; // the panel reports this control's changes itself
    };
    const std::vector<Parameter>& Parameters() const { return parameters; }

    QString actionName;
    Registry* settings = nullptr;
    int renameKind = 0;
    int templateId = 0;
    QString keyPrefix;

protected:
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
        friend class CActionSettings;
        Declaration(CActionSettings& owner, std::size_t index) : owner(owner), index(index) {}
        CActionSettings& owner;
        std::size_t index;
    };
    Declaration Int(const ValueName& name, int& member, int defaultValue);
    Declaration String(const ValueName& name, QString& member, const QString& defaultValue = QString());
    void PrefixedLastSelection() { writesPrefixedLastSelection = true; }
    QString ValueNameOf(int keyWordId) const;

    // The action's algorithm object from the members; null when a needed parameter is empty.
    virtual std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) = 0;

    // Writes "Change:", "lastSelection" and the declared parameters into the bound node.
    void SaveParameters();
    ExecuteOptions Options(int processFiles, int processFolders, int processSubfolders, int confirm) const;

private:
    int actionId;
    std::vector<Parameter> parameters;
    bool writesPrefixedLastSelection = false;
};
