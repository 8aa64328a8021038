/*
 * Builds the proper-case panel, which is one row holding a label and a combo of three
 * word-delimiter choices. When the panel opens, focus moves to the combo, and the combo's
 * selection is set from the stored type.
 */
#include "panels/text/PropercaseDlg.h"
#include "platform/Translate.h"

using C = CPropercaseSettings;

CPropercaseDlg::CPropercaseDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CPropercaseDlg::CreateControls()
{
    AddRow({Label(C::TypeLabel, Tr("Replace:")),
            Combo(C::TypeList, {Tr("only spaces delimit words"),
                                Tr("all punctuation marks delimit words"),
                                Tr("all punctuation marks except ' delimit words")})});
}

void CPropercaseDlg::SetInitialFocus()
{
    // If the control is not a combo box, qobject_cast yields null and nothing is focused or
    // selected.
    if (auto* list = qobject_cast<QComboBox*>(Control(C::TypeList))) {
        const int properType = ValuesAs<Settings>().properType;
        list->setFocus();
        // A stored type outside the items, such as 5 or -1, gives index -1 and clears the
        // selection, so the combo does not keep showing an unrelated item.
        list->setCurrentIndex(properType >= 0 && properType < list->count() ? properType : -1);
    }
}
