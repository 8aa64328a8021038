/*
 * CRenameDlg is the base of the action panels. It builds its widget on the first EnsureCreated,
 * makes controls tagged with numbers, and copies values both ways between those controls and the
 * settings' Parameter list. A user's edit runs OnBoundControlChanged, then
 * NotifyParametersChanged, which reads the controls into the settings and tells the owner through
 * a queued call, unless the same panel changed less than 50 ms earlier. That suppression state and
 * its replaceable clock live in one static shared by all panels.
 */
#include "panels/framework/RenameDlg.h"

#include "drawing/ControlTags.h"

#include "actions/framework/ActionTable.h"
#include "panels/framework/PanelOwner.h"
#include "settings/StringTable.h"
#include "engine/Execute.h"
#include "engine/RenameKind.h"
#include "settings/KeyName.h"
#include "settings/Registry.h"
#include "drawing/BmpBar.h"
#include "drawing/Bitmaps.h"
#include "drawing/BmpButton.h"
#include "drawing/CheckButton.h"
#include "drawing/FieldLabels.h"
#include "drawing/ODButton.h"
#include "drawing/ODLabel.h"
#include "platform/Translate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <chrono>

namespace {

constexpr int ChangeLabelId = 1192;
constexpr int ChangeComboId = 1191;
constexpr quint64 SuppressionMs = 50;
constexpr int BackgroundBitmap = 1078;
constexpr int HelpBitmap = 1047;

quint64 SteadyMilliseconds()
{
    using namespace std::chrono;
    // A steady clock, so a change of the wall clock cannot open or close the 50 ms window.
    return static_cast<quint64>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Shared by all panels: a burst of changes in one panel refreshes the preview once.
struct Suppression {
    // Only compared with a panel's address, never dereferenced; the destructor clears it.
    const CRenameDlg* lastPanel = nullptr;
    quint64 lastTick = 0;
    // Empty means SteadyMilliseconds; SetClock replaces it for every panel at once.
    CRenameDlg::Clock clock;
};

Suppression& SharedSuppression()
{
    static Suppression suppression;
    return suppression;
}

quint64 Now()
{
    const Suppression& s = SharedSuppression();
    return s.clock ? s.clock() : SteadyMilliseconds();
}

// A radio button of an auto-exclusive group cannot be cleared while checked; showing a stored
// value that selects none of them needs exclusivity off for the moment.
void SetRadioChecked(QRadioButton* button, bool checked)
{
    // Leaves a button alone when it already shows the state, so exclusivity is toggled only when
    // the check really changes.
    if (button->isChecked() == checked)
        return;
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
}

void SetFlag(QWidget* control, int value)
{
    // Anything but 1 shows as cleared, as a stored flag out of range should.
    if (auto* radio = qobject_cast<QRadioButton*>(control))
        SetRadioChecked(radio, value == 1);
    else if (auto* check = qobject_cast<QCheckBox*>(control))
        check->setChecked(value == 1);
}

} // namespace

// ---- life ----

CRenameDlg::CRenameDlg(std::unique_ptr<CActionSettings> values) : values(std::move(values))
{
}

// QPointer reads null once the widget is gone, and deleting null does nothing.
CRenameDlg::~CRenameDlg()
{
    // The parent window may have deleted the widget already; QPointer knows.
    delete panel.data();
    // Clears the record so a later panel built at the same address is not taken for this one and
    // held back.
    Suppression& s = SharedSuppression();
    if (s.lastPanel == this)
        s.lastPanel = nullptr;
}

void CRenameDlg::SetInitialFocus()
{
}

void CRenameDlg::Load(Registry& node)
{
    values->Load(node);
}

std::unique_ptr<CExecute> CRenameDlg::CreateExecute(int processFiles, int processFolders, int processSubfolders,
                                                    int confirm)
{
    return values->CreateExecute(processFiles, processFolders, processSubfolders, confirm);
}

// ---- widget ----

QWidget* CRenameDlg::EnsureCreated(QWidget* parent)
{
    // Building happens once; later calls return the same widget, whatever parent they pass.
    if (panel)
        return panel;
    // The panel's background: a light wash along its top, the window showing through below.
    panel = new Drawing::CBmpBar(BackgroundBitmap, parent);
    // Named after the template number, for example panel1000 for template 1000.
    panel->setObjectName(QStringLiteral("panel%1").arg(values->templateId));
    panel->setProperty("controlId", values->templateId);
    grid = new QGridLayout(panel);
    grid->setColumnStretch(1, 1);

    // The subclass's controls come first, so the change row always ends the grid.
    CreateControls();
    // The label first: a caption is the buddy of the field made after it.
    QLabel* changeLabel = Label(ChangeLabelId, Tr("Chan&ge:"));
    auto* changeCombo = Combo(ChangeComboId);
    changeLabel->setBuddy(changeCombo);
    AddRow({changeLabel, changeCombo});
    // The stretch sits on the empty row after the last one, so extra height gathers below the
    // controls.
    grid->setRowStretch(nextRow, 1);
    FillRenameKindCombo(changeCombo);
    // Alt+letter of a label reaches its field; screen readers name the field after it.
    Drawing::LinkLabels(*panel);

    // The change combo is not among the Parameters, so it is connected by itself.
    ConnectNotifications(changeCombo);
    for (const Parameter& parameter : values->Parameters())
        for (int id : parameter.controlIds)
            if (QWidget* control = Control(id)) {
                // Parameters flagged ownNotification are left unconnected here.
                if (!parameter.ownNotification)
                    ConnectNotifications(control);
                // A maxLength of zero or less keeps the field's default limit.
                if (auto* edit = qobject_cast<QLineEdit*>(control); edit && parameter.maxLength > 0)
                    edit->setMaxLength(parameter.maxLength);
            }
    return panel;
}

QWidget* CRenameDlg::Control(int controlId) const
{
    if (!panel)
        return nullptr;
    // Controls first: a template number may equal a control's ("Add text to end" is template
    // 1000 and holds edit 1000).
    if (QWidget* child = Drawing::FindTagged(panel, controlId))
        return child;
    // When no child carries the number, the panel itself is matched against it.
    return Drawing::ControlIdOf(panel) == controlId ? panel.data() : nullptr;
}

void CRenameDlg::ConnectNotifications(QWidget* control)
{
    // Only the user's own changes notify: data exchange into the controls must not echo back.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        connect(edit, &QLineEdit::textEdited, this, &CRenameDlg::OnBoundControlChanged);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(control))
        connect(text, &QPlainTextEdit::textChanged, this, &CRenameDlg::OnBoundControlChanged);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        connect(combo, &QComboBox::activated, this, &CRenameDlg::OnBoundControlChanged);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::clicked, this, &CRenameDlg::OnBoundControlChanged);
}

void CRenameDlg::OnBoundControlChanged()
{
    // Control states are brought up to date before the values are read and sent on.
    UpdateControlStates();
    NotifyParametersChanged();
}

QSize CRenameDlg::GetPanelSize()
{
    // A negative width means not yet measured; the result is cached, so a later ApplyFont does not
    // change it.
    if (panelSize.width() < 0) {
        // Dialog units: a quarter of the average character width, an eighth of the font height.
        const QFontMetrics metrics(panel ? panel->font() : QApplication::font());
        const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        const int baseX = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
        const int baseY = metrics.height();
        // Example: an alphabet 338 px wide gives 338/26 = 13, then (13+1)/2 = 7; 200 units wide
        // give (200·7+2)/4 = 350 px. A font height of 16 and 100 units high give (100·16+4)/8 =
        // 200 px.
        panelSize = QSize((templateUnits.width() * baseX + 2) / 4, (templateUnits.height() * baseY + 4) / 8);
    }
    return panelSize;
}

void CRenameDlg::ApplyFont(const QFont& font)
{
    if (panel)
        panel->setFont(font); // children inherit it
}

void CRenameDlg::FillRenameKindCombo(QComboBox* combo)
{
    // The four items in this order are the index values stored in renameKind (see
    // ControlsToMembers).
    combo->clear();
    combo->addItem(Tr("Entire file name"));
    combo->addItem(Tr("File name only"));
    combo->addItem(Tr("File extension only (including separator)"));
    combo->addItem(Tr("File extension only (excluding separator)"));
    combo->setCurrentIndex(0);
}

// ---- data exchange ----

void CRenameDlg::MembersToControls()
{
    // Before EnsureCreated there are no controls; the settings keep their values.
    if (!panel)
        return;
    if (auto* combo = qobject_cast<QComboBox*>(Control(ChangeComboId)))
        combo->setCurrentIndex(values->renameKind >= 0 && values->renameKind < combo->count() ? values->renameKind : -1);
    for (const Parameter& parameter : values->Parameters())
        ExchangeToControl(parameter);
    UpdateControlStates();
}

void CRenameDlg::ControlsToMembers()
{
    if (!panel)
        return;
    // With no selection, -1 is stored.
    if (auto* combo = qobject_cast<QComboBox*>(Control(ChangeComboId)))
        values->renameKind = combo->currentIndex();
    for (const Parameter& parameter : values->Parameters())
        ExchangeFromControl(parameter);
}

void CRenameDlg::ExchangeToControl(const Parameter& parameter)
{
    // A radio group's member holds the control id of the checked button, not an index. With radios
    // 1010 and 1011 and a stored 1011, the second is checked and the first cleared; a stored value
    // matching neither clears both.
    if (parameter.radioGroup) {
        for (int id : parameter.controlIds)
            if (auto* radio = qobject_cast<QRadioButton*>(Control(id)))
                SetRadioChecked(radio, *parameter.intMember == id);
        return;
    }
    if (parameter.controlIds.empty())
        return;
    // Apart from radio groups, only the first control id carries the value.
    QWidget* control = Control(parameter.controlIds.front());
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // setText does not emit textEdited, so showing a value does not notify.
        edit->setText(parameter.isInt ? QString::number(*parameter.intMember) : *parameter.stringMember);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
        // This edit has no signal for the user's changes alone: showing a value must not echo.
        const QString value = parameter.isInt ? QString::number(*parameter.intMember) : *parameter.stringMember;
        // An equal text is left as it is, and its cursor with it.
        if (text->toPlainText() != value) {
            const QSignalBlocker quiet(text);
            text->setPlainText(value);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // A string-held index is parsed; text that is not a number reads as 0.
        const int index = parameter.isInt ? *parameter.intMember : parameter.stringMember->toInt();
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    } else if (control && parameter.isInt) {
        SetFlag(control, *parameter.intMember);
    }
}

void CRenameDlg::ExchangeFromControl(const Parameter& parameter)
{
    // When no radio of the group is checked, the member keeps its old value.
    if (parameter.radioGroup) {
        for (int id : parameter.controlIds)
            if (auto* radio = qobject_cast<QRadioButton*>(Control(id)); radio && radio->isChecked())
                *parameter.intMember = id;
        return;
    }
    if (parameter.controlIds.empty())
        return;
    QWidget* control = Control(parameter.controlIds.front());
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (parameter.isInt)
            *parameter.intMember = edit->text().toInt();
        else
            *parameter.stringMember = edit->text();
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
        if (parameter.isInt)
            *parameter.intMember = text->toPlainText().toInt();
        else
            *parameter.stringMember = text->toPlainText();
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (parameter.isInt)
            *parameter.intMember = combo->currentIndex();
        else
            *parameter.stringMember = QString::number(combo->currentIndex());
    } else if (auto* button = qobject_cast<QAbstractButton*>(control); button && parameter.isInt) {
        *parameter.intMember = button->isChecked() ? 1 : 0;
    }
}

// ---- change notification ----

void CRenameDlg::NotifyParametersChanged()
{
    Suppression& s = SharedSuppression();
    const quint64 now = Now();
    // Example: a passed change at tick 1000 holds back one at 1030; one at 1050 passes, since 50
    // is not below 50. A held-back change neither reads the controls nor moves lastTick, so the
    // window runs from the last change that passed.
    if (s.lastPanel == this && now - s.lastTick < SuppressionMs) {
        if (owner)
            owner->OnPanelChangeHeldBack(this);
        return;
    }
    // A change in another panel always passes and takes the record over.
    s.lastPanel = this;
    s.lastTick = now;
    // The settings are updated even when no owner listens.
    ControlsToMembers();
    if (!owner)
        return;
    // Queued with the panel as context: a panel destroyed before delivery drops the call.
    QMetaObject::invokeMethod(
        this, [this] { if (owner) owner->OnPanelChanged(this); }, Qt::QueuedConnection);
}

void CRenameDlg::SetClock(Clock clock)
{
    SharedSuppression().clock = std::move(clock);
}

// ---- control factories ----

QLabel* CRenameDlg::Label(int controlId, const QString& text)
{
    // Every factory parents to panel, so it may only run once EnsureCreated has made it, as in
    // CreateControls.
    return Drawing::Tagged(new Drawing::CODLabel(text, panel), controlId);
}

QLineEdit* CRenameDlg::Edit(int controlId, bool digitsOnly)
{
    auto* edit = Drawing::Tagged(new QLineEdit(panel), controlId);
    if (digitsOnly)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

QComboBox* CRenameDlg::Combo(int controlId, const QStringList& items)
{
    auto* combo = Drawing::Tagged(new QComboBox(panel), controlId);
    combo->addItems(items);
    return combo;
}

QCheckBox* CRenameDlg::Check(int controlId, const QString& text)
{
    return Drawing::Tagged(new Drawing::CCheckButton(text, panel), controlId);
}

QRadioButton* CRenameDlg::Radio(int controlId, const QString& text)
{
    return Drawing::Tagged(new Drawing::COptionButton(text, panel), controlId);
}

QPushButton* CRenameDlg::Button(int controlId, const QString& text)
{
    // The help and information buttons are round pictures; the others skinned push buttons.
    const QString picture = text == QLatin1String("?") ? Drawing::BitmapName(HelpBitmap)
                            : text == QLatin1String("i") ? QStringLiteral("info")
                                                         : QString();
    if (picture.isEmpty()) {
        auto* button = Drawing::Tagged(new Drawing::CODButton(text, panel), controlId);
        // Not auto-default, so Enter in a field of the panel does not press it.
        button->setAutoDefault(false);
        return button;
    }
    auto* button = Drawing::Tagged(new Drawing::CBmpButton(text, panel), controlId);
    // One picture serves every state of the button.
    button->SetBitmaps(picture, picture, picture);
    button->setToolTip(text == QLatin1String("?") ? Tr("Help") : QString());
    button->setAccessibleName(text == QLatin1String("?") ? Tr("Help") : Tr("Information"));
    return button;
}

void CRenameDlg::EnableRowsOfChoice(int radioId, std::initializer_list<int> chosenRow,
                                    std::initializer_list<int> otherRow)
{
    auto* radio = qobject_cast<QRadioButton*>(Control(radioId));
    // When the id names no radio button, no control changes.
    if (!radio)
        return;
    // Each id in both lists must name an existing control, since the result is used unchecked.
    for (int id : chosenRow)
        Control(id)->setEnabled(radio->isChecked());
    for (int id : otherRow)
        Control(id)->setEnabled(!radio->isChecked());
}

void CRenameDlg::AddRow(std::initializer_list<QWidget*> controls)
{
    // A label before a field names it, whichever of the two was made first.
    if (controls.size() >= 2)
        if (auto* label = qobject_cast<QLabel*>(*controls.begin()); label && !label->buddy()) {
            QWidget* next = *(controls.begin() + 1);
            QWidget* field = Drawing::IsNamedField(*next) ? next : nullptr;
            for (QWidget* inside : next->findChildren<QWidget*>())
                if (!field && Drawing::IsNamedField(*inside))
                    field = inside;
            if (field)
                label->setBuddy(field);
        }
    const int row = nextRow++;
    int column = 0;
    for (QWidget* control : controls) {
        // A lone control spans both columns.
        const bool alone = controls.size() == 1;
        // A control of fixed size (a picture button) keeps it, at the left of its place.
        const bool fixed = control->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed;
        // A fixed-size control aligns left in its cell instead of being spread across it.
        grid->addWidget(control, row, column, 1, alone ? 2 : 1, fixed ? Qt::AlignLeft : Qt::Alignment());
        column += alone ? 2 : 1;
    }
}
