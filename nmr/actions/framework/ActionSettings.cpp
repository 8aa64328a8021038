/*
 * Implements the declared-parameter scheme of CActionSettings. The constructor takes the key
 * prefix and template from the action's ActionTable row. Int and String append a Parameter and
 * return a Declaration that edits it by index. Load binds a Registry node, writes missing defaults
 * and fills the members, and CreateExecute saves them back before asking the subclass's
 * BuildExecute for the algorithm object. Load must come first: until it binds a node, settings is
 * null and saving writes nothing.
 */
#include "actions/framework/ActionSettings.h"

#include "actions/framework/ActionTable.h"
#include "engine/Execute.h"
#include "engine/RenameKind.h"
#include "settings/KeyName.h"
#include "settings/Registry.h"
#include "settings/StringTable.h"

// ---- value names ----

QString CActionSettings::ValueName::Resolve(const QString& prefix) const
{
    // A ValueName made from a bare int has Word form with empty text, so it resolves to
    // MakeKeyName(prefix, id), the same name ValueNameOf gives. With prefix "AddAtBegin_",
    // Suffix("Pattern") gives "AddAtBegin_Pattern", and Literal ignores the prefix.
    switch (form) {
    case Form::Word: return MakeKeyName(prefix + text, keyWordId);
    case Form::Suffix: return prefix + text;
    case Form::Literal: return text;
    }
    // Reached only for a form outside the three enumerators.
    return text;
}

CActionSettings::ValueName CActionSettings::Word(const QString& infix, int keyWordId)
{
    ValueName name;
    name.form = ValueName::Form::Word;
    name.text = infix;
    name.keyWordId = keyWordId;
    return name;
}

CActionSettings::ValueName CActionSettings::Suffix(const QString& text)
{
    ValueName name;
    name.form = ValueName::Form::Suffix;
    name.text = text;
    return name;
}

CActionSettings::ValueName CActionSettings::Literal(const QString& wholeName)
{
    ValueName name;
    name.form = ValueName::Form::Literal;
    name.text = wholeName;
    return name;
}

QString CActionSettings::ValueNameOf(int keyWordId) const
{
    return MakeKeyName(keyPrefix, keyWordId);
}

// ---- declarations ----

CActionSettings::Declaration& CActionSettings::Declaration::Control(int controlId)
{
    // Replaces any ids set before and clears radioGroup, so whichever of Control and Radios is
    // called last decides the binding.
    owner.parameters[index].controlIds = {controlId};
    owner.parameters[index].radioGroup = false;
    return *this;
}

CActionSettings::Declaration& CActionSettings::Declaration::Radios(std::initializer_list<int> controlIds)
{
    owner.parameters[index].controlIds = controlIds;
    owner.parameters[index].radioGroup = true;
    return *this;
}

CActionSettings::Declaration& CActionSettings::Declaration::NoInit()
{
    owner.parameters[index].init = false;
    return *this;
}

CActionSettings::Declaration& CActionSettings::Declaration::MaxLength(int characters)
{
    owner.parameters[index].maxLength = characters;
    return *this;
}

CActionSettings::Declaration& CActionSettings::Declaration::OwnNotification()
{
    owner.parameters[index].ownNotification = true;
    return *this;
}

CActionSettings::Declaration CActionSettings::Int(const ValueName& name, int& member, int defaultValue)
{
    Parameter parameter;
    parameter.name = name;
    parameter.isInt = true;
    parameter.intMember = &member;
    parameter.intDefault = defaultValue;
    parameters.push_back(std::move(parameter));
    // The Declaration keeps the owner and an index rather than a reference to the element, so it
    // stays valid when a later declaration makes the vector reallocate.
    return Declaration(*this, parameters.size() - 1);
}

CActionSettings::Declaration CActionSettings::String(const ValueName& name, QString& member, const QString& defaultValue)
{
    Parameter parameter;
    parameter.name = name;
    parameter.isInt = false;
    parameter.stringMember = &member;
    parameter.stringDefault = defaultValue;
    parameters.push_back(std::move(parameter));
    return Declaration(*this, parameters.size() - 1);
}

// ---- life ----

CActionSettings::CActionSettings(int actionId)
    : actionName(StringTable::Text(actionId)), actionId(actionId)
{
    // An id with no row leaves templateId at 0 and keyPrefix empty, so Word and Suffix names then
    // resolve without a prefix.
    if (const ActionTable::Row* row = ActionTable::FindById(actionId)) {
        templateId = row->templateId;
        keyPrefix = QString::fromLatin1(row->keyPrefix);
    }
}

CActionSettings::~CActionSettings() = default;

int CActionSettings::AcceptsRenameKind(int kind) const
{
    const ActionTable::Row* row = ActionTable::FindById(actionId);
    // An id missing from the table accepts every kind.
    return row ? (row->Accepts(kind) ? 1 : 0) : 1;
}

int CActionSettings::GetCategory() const
{
    const ActionTable::Row* row = ActionTable::FindById(actionId);
    // An id missing from the table falls back to the Text category.
    return row ? row->category : CategoryText;
}

// ---- settings ----

void CActionSettings::Load(Registry& node)
{
    settings = &node;
    // All defaults are written before any value is read. Parameters declared with NoInit are not
    // written here and are read as the node holds them.
    for (const Parameter& parameter : parameters) {
        const QString name = parameter.name.Resolve(keyPrefix);
        if (parameter.isInt) {
            *parameter.intMember = parameter.intDefault;
            if (parameter.init)
                node.InitInt(name, parameter.intDefault);
        } else {
            *parameter.stringMember = parameter.stringDefault;
            if (parameter.init)
                node.InitString(name, parameter.stringDefault);
        }
    }
    renameKind = NormalizeRenameKind(node.ReadInt(ValueNameOf(StringId::RenameKind)));
    for (const Parameter& parameter : parameters) {
        const QString name = parameter.name.Resolve(keyPrefix);
        if (parameter.isInt) {
            *parameter.intMember = node.ReadInt(name);
        } else {
            *parameter.stringMember = node.ReadString(name);
            // A maxLength of 0 skips the check. With maxLength 5, a stored "abcdefg" of 7
            // characters is replaced by the default.
            if (parameter.maxLength > 0 && parameter.stringMember->size() > parameter.maxLength)
                *parameter.stringMember = parameter.stringDefault;
        }
    }
}

std::vector<CActionSettings::DeclaredValue> CActionSettings::DeclaredValues() const
{
    // The rename kind comes first, as an integer with maxLength 0.
    std::vector<DeclaredValue> values{{ValueNameOf(StringId::RenameKind), true}};
    for (const Parameter& parameter : parameters)
        values.push_back({parameter.name.Resolve(keyPrefix), parameter.isInt, parameter.maxLength});
    return values;
}

void CActionSettings::SaveParameters()
{
    // Without a bound node, that is before the first Load, nothing is written.
    if (!settings)
        return;
    settings->WriteInt(ValueNameOf(StringId::RenameKind), renameKind);
    settings->WriteString(StringTable::Text(StringId::LastSelection), actionName);
    if (writesPrefixedLastSelection)
        settings->WriteString(ValueNameOf(StringId::LastSelection), actionName);
    for (const Parameter& parameter : parameters) {
        const QString name = parameter.name.Resolve(keyPrefix);
        if (parameter.isInt)
            settings->WriteInt(name, *parameter.intMember);
        else
            settings->WriteString(name, *parameter.stringMember);
    }
}

ExecuteOptions CActionSettings::Options(int processFiles, int processFolders, int processSubfolders, int confirm) const
{
    // The settings pointer passed on is the node bound by the last Load.
    return ExecuteOptions{processFiles, processFolders, processSubfolders, confirm, renameKind, settings};
}

std::unique_ptr<CExecute> CActionSettings::CreateExecute(int processFiles, int processFolders,
                                                    int processSubfolders, int confirm)
{
    // Saving comes first, so the node holds the current values even when BuildExecute returns
    // null.
    SaveParameters();
    return BuildExecute(Options(processFiles, processFolders, processSubfolders, confirm));
}
