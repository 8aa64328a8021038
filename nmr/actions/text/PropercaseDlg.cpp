/*
 * Stores properType under StringId::Type with default 0 and edits it through combo 1021, whose
 * three entries stand for types 0 to 2. The value is passed to CPropercaseExecute when the rename
 * is built.
 */
#include "actions/text/PropercaseDlg.h"

#include "settings/StringTable.h"
#include "actions/text/PropercaseExecute.h"

#include <QComboBox>

namespace {
constexpr int TypeListId = 1021;
}

CPropercaseDlg::CPropercaseDlg() : CRenameDlg(23)
{
    PrefixedLastSelection();
    Int(StringId::Type, properType, 0).Control(TypeListId);
}

void CPropercaseDlg::CreateControls()
{
    AddRow({Label(1152, QStringLiteral("Replace:")),
            Combo(TypeListId, {QStringLiteral("only spaces delimit words"),
                               QStringLiteral("all punctuation marks delimit words"),
                               QStringLiteral("all punctuation marks except ' delimit words")})});
}

void CPropercaseDlg::SetInitialFocus()
{
    if (auto* list = qobject_cast<QComboBox*>(Control(TypeListId))) {
        list->setFocus();
        // An out-of-range stored type selects no entry (index -1) rather than a wrong one. For
        // example, a stored 5 with three entries clears the selection.
        list->setCurrentIndex(properType >= 0 && properType < list->count() ? properType : -1);
    }
}

std::unique_ptr<CExecute> CPropercaseDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CPropercaseExecute>(options, properType);
}
