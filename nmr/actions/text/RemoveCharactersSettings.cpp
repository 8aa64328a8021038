/*
 * Keeps the four character rows and their "Ignore case" flags of the remove-characters action, and
 * passes both arrays to CRemoveCharactersExecute.
 */
#include "actions/text/RemoveCharactersSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/RemoveCharactersExecute.h"

CRemoveCharactersSettings::CRemoveCharactersSettings() : CActionSettings(ActionId::RemoveCharacters)
{
    PrefixedLastSelection();
    // The id layout matches the dialog: edit FirstEdit + 2*row, with its box one number above. Key
    // suffixes run from 1 to Rows.
    for (int row = 0; row < Rows; ++row) {
        const QString number = QString::number(row + 1);
        Int(Literal(QStringLiteral("RemoveCharacters_IgnoreCase") + number), ignoreCase[row], 0)
            .Control(FirstEdit + 2 * row + 1);
        String(Literal(QStringLiteral("RemoveCharacters_Remove") + number), characters[row])
            .Control(FirstEdit + 2 * row);
    }
}

std::unique_ptr<CExecute> CRemoveCharactersSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRemoveCharactersExecute>(options, characters, ignoreCase);
}
