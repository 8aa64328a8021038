#include "ui/questions/ConfirmDlg.h"

#include "engine/RenameInteraction.h"
#include "platform/Translate.h"

#include <QFont>
#include <QLineEdit>

CConfirmDlg::CConfirmDlg(const ConfirmRequest& request, QWidget* parent)
    : CItemQuestionDlg(parent, 1008, Tr("Confirm"), 284, 92, DialogFont())
{
    AddText(Tr("Please confirm that you want to rename this file."));
    AddNameBoxes(request.oldPath, request.computedName, request.newName);
    AddButtons({{ChoiceSkipAll, Tr("Skip All")},
                {ChoiceRenameAll, Tr("Rename All")},
                {ChoiceSkip, Tr("Skip")},
                {ChoiceRename, Tr("Rename")}},
               ChoiceRename);
    if (!request.fontFace.isEmpty()) {
        // The face the action renders its names in (the manual-rename panel's font); a face this
        // system lacks falls back to a near one, never to no font.
        QFont face = font();
        face.setFamilies({request.fontFace});
        setFont(face);
        for (QLineEdit* box : {oldNameBox, computedBox, newNameBox})
            box->setFont(face);
    }
    highlight = HighlightRange(request.newName, request.highlightText, request.highlightStart,
                               request.highlightLength);
    FixSize();
}

std::pair<int, int> CConfirmDlg::HighlightRange(const QString& newName, const QString& text,
                                                int start, int length)
{
    const std::pair<int, int> whole{0, static_cast<int>(newName.size())};
    if (text.isEmpty() || start < 0 || start > newName.size())
        return whole;
    const qsizetype found = newName.indexOf(text, start, Qt::CaseSensitive);
    if (found < 0 || found >= static_cast<qsizetype>(start) + length)
        return whole;
    return {static_cast<int>(found), static_cast<int>(text.size())};
}

void CConfirmDlg::showEvent(QShowEvent* event)
{
    CItemQuestionDlg::showEvent(event);
    newNameBox->setFocus(Qt::OtherFocusReason);
    // setSelection leaves the caret at the selection's end, which scrolls it into view.
    newNameBox->setSelection(highlight.first, highlight.second);
}
