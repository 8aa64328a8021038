#pragma once

#include "actions/framework/ActionCategory.h"

#include <QString>
#include <QStringList>
#include <span>

// The fixed set of 45 actions as plain data, in catalogue order. It needs no panel: panels read
// their prefix, template, category and accepted "Change:" kinds from here, and the droplet and
// multi-step code can check a name without building anything.
namespace ActionTable {

// Bit k set: the panel accepts RenameKind k.
constexpr unsigned AllKinds = 0xF;

struct Row {
    int actionId;      // string-table entry of the display name
    int category;      // ActionCategory
    const char* keyPrefix;
    int templateId;
    unsigned acceptedKinds;

    QString DisplayName() const;
    bool Accepts(int renameKind) const;
};

std::span<const Row> Rows();
// Null when no action has this id or this exact display name.
const Row* FindById(int actionId);
const Row* FindByName(const QString& displayName);

// The ten categories in the order the category list offers them: 1 to 8, 10, 9.
std::span<const int> CategoryOrder();
QString CategoryName(int category);
// Display names of the category's actions in catalogue order, built or not.
QStringList NamesOfCategory(int category);

// Selected when the settings name no action.
QString DefaultActionName();

} // namespace ActionTable
