#pragma once

#include "settings/Registry.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <variant>
#include <vector>

// A stored value for a test row: the name without the action's prefix, and its value.
struct Stored {
    const char* name;
    std::variant<int, const char*> value;
};

class CActionSettings;
class CRenameDlg;

// Fresh settings nodes in one private temporary database, and an action's values written into them.
class SettingsNodes {
public:
    std::unique_ptr<Registry> NewNode();

    // A node holding "Change:" = kind and the given values, all under the action's prefix. An
    // unknown action fails the current test.
    std::unique_ptr<Registry> NodeFor(const QString& action, int kind, const std::vector<Stored>& values);

    // The prefix of the action's value names ("ReplaceAtEnd_"); empty for an unknown action.
    static QString Prefix(const QString& action);
    static void Write(Registry& node, const QString& prefix, const std::vector<Stored>& values);

    // Loads the panel on a fresh node and returns what it wrote there (NodeValues).
    QStringList DefaultsWrittenBy(CActionSettings& values);
    QStringList DefaultsWrittenBy(CRenameDlg& panel);

private:
    QTemporaryDir store;
    int count = 0;
};
