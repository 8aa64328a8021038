#include "panels/text/RemoveAnywhereDlg.h"

#include "actions/text/TextPosition.h"
#include "panels/framework/ControlRows.h"
#include "panels/framework/WholeTextFocus.h"

using C = CRemoveAnywhereSettings;

namespace {

bool IsChecked(QWidget* control)
{
    auto* radio = qobject_cast<QRadioButton*>(control);
    return radio && radio->isChecked();
}

} // namespace

CRemoveAnywhereDlg::CRemoveAnywhereDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CRemoveAnywhereDlg::CreateControls()
{
    QWidget* panel = Widget();
    const QString occurrenceOf = QStringLiteral("occurence of");

    AddRow({Label(C::FromLabel, QStringLiteral("Starting From:"))});
    QRadioButton* fromPosition = Radio(C::FromPosition, QStringLiteral("position number"));
    QRadioButton* fromOccurrence = Radio(C::FromOccurrence, QStringLiteral("the"));
    // Two boxes: the start and the end choices are separate groups of buttons.
    AddRow({ControlRows(panel, {{fromPosition, Named(Edit(C::FromPositionText, true), QStringLiteral("starting from position number")),
                                 Named(Combo(C::FromPositionOrigin, TextPosition::OriginItems()), QStringLiteral("starting position counted"))},
                                {fromOccurrence, Named(Combo(C::FromOccurrenceSelector, TextPosition::SelectorItems()),
                                                       QStringLiteral("starting from which occurence")),
                                 Label(C::FromOccurrenceLabel, occurrenceOf), Edit(C::FromOccurrenceText)}})});

    AddRow({Label(C::ToLabel, QStringLiteral("To:"))});
    QRadioButton* toPosition = Radio(C::ToPosition, QStringLiteral("position number"));
    QRadioButton* toOccurrence = Radio(C::ToOccurrence, QStringLiteral("the"));
    QRadioButton* toCount = Radio(C::ToCount, QStringLiteral("Remove the"));
    AddRow({ControlRows(
        panel,
        {{toPosition, Named(Edit(C::ToPositionText, true), QStringLiteral("to position number")),
          Named(Combo(C::ToPositionOrigin, TextPosition::OriginItems()), QStringLiteral("end position counted"))},
         {toOccurrence,
          Named(Combo(C::ToOccurrenceSide, {QStringLiteral("start of the"), QStringLiteral("end of the")}),
                QStringLiteral("to the start or end")),
          Named(Combo(C::ToOccurrenceSelector, TextPosition::SelectorItems()), QStringLiteral("to which occurence")),
          Label(C::ToOccurrenceLabel, occurrenceOf), Edit(C::ToOccurrenceText)},
         {toCount, Named(Combo(C::ToCountDirection, {QStringLiteral("next"), QStringLiteral("previous")}),
                         QStringLiteral("next or previous")),
          Named(Edit(C::ToCountText, true), QStringLiteral("how many characters")),
          Label(C::CharactersLabel, QStringLiteral("characters"))}})});

    // Enabling follows the buttons however they change, a program's setChecked included.
    for (QRadioButton* radio : {fromPosition, fromOccurrence, toPosition, toOccurrence, toCount})
        connect(radio, &QRadioButton::toggled, this, [this] { UpdateControlStates(); });
    SetTemplateSize(280, 190);
}

void CRemoveAnywhereDlg::UpdateControlStates()
{
    if (!Widget())
        return;
    // A stored choice that names no button counts as an occurrence, as in the algorithm.
    const bool fromPosition = IsChecked(Control(C::FromPosition));
    for (int id : {C::FromPositionText, C::FromPositionOrigin})
        Control(id)->setEnabled(fromPosition);
    for (int id : {C::FromOccurrenceSelector, C::FromOccurrenceText})
        Control(id)->setEnabled(!fromPosition);

    const bool toPosition = IsChecked(Control(C::ToPosition));
    const bool toCount = IsChecked(Control(C::ToCount));
    for (int id : {C::ToPositionText, C::ToPositionOrigin})
        Control(id)->setEnabled(toPosition);
    for (int id : {C::ToOccurrenceSide, C::ToOccurrenceSelector, C::ToOccurrenceText})
        Control(id)->setEnabled(!toPosition && !toCount);
    for (int id : {C::ToCountDirection, C::ToCountText})
        Control(id)->setEnabled(toCount);
}

void CRemoveAnywhereDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(C::FromPositionText));
}
