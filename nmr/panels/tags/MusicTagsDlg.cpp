/*
 * Builds the music tag panel: a description with a help button, a preset list, a label and field
 * for each pattern, and a placeholder picker. Choosing a preset stores its index and fills the
 * pattern fields from PresetPatterns, then notifies. Placeholder clicks go into the focused
 * pattern field, or else the preferred one. CreateExecute copies the preset list's current index
 * into the settings before the base builds the execute.
 */
#include "panels/tags/MusicTagsDlg.h"

#include "engine/Execute.h"
#include "panels/framework/WholeTextFocus.h"
#include "panels/tags/PlaceholderPicker.h"
#include "panels/tags/TagsManual.h"
#include "actions/tags/MusicPattern.h"
#include "platform/Translate.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using C = CMusicTagsSettings;

CMusicTagsDlg::CMusicTagsDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

std::unique_ptr<CExecute> CMusicTagsDlg::CreateExecute(int processFiles, int processFolders,
                                                       int processSubfolders, int confirm)
{
    // The list opens on "Select a pattern" and only a choice made there is stored.
    if (auto* presets = qobject_cast<QComboBox*>(Control(C::Presets)))
        S().selectedPreset = presets->currentIndex() < 0 ? 0 : presets->currentIndex();
    return CRenameDlg::CreateExecute(processFiles, processFolders, processSubfolders, confirm);
}

void CMusicTagsDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(C::Preferred));
}

void CMusicTagsDlg::CreateControls()
{
    auto* description = Label(C::Description,
                              Tr("This action replaces the placeholder text enclosed in between the < and > "
                                             "symbols with the text from the MP3 or AAC tags in your music files."));
    description->setWordWrap(true);
    auto* help = Button(C::Help, QStringLiteral("?"));
    // Width equals the hint's height, which makes a square button.
    help->setFixedWidth(help->sizeHint().height());
    help->setToolTip(Tr("Placeholders and patterns"));
    QObject::connect(help, &QPushButton::clicked, this, [this] { TagsManual::Open(Widget()); });
    auto* top = new QWidget(Widget());
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(description, 1);
    topLayout->addWidget(help, 0, Qt::AlignTop);
    AddRow({top});

    auto* presets = Combo(C::Presets,
                          {Tr("Select a pattern"), QStringLiteral("<Artist> - <Song>"),
                           QStringLiteral("<Artist> - <Album> - <Song>"),
                           QStringLiteral("<Artist> - <Album> - <Song> (<TrackNum>)"),
                           QStringLiteral("<Artist> - <Album> - <Song> (<TrackNum>/<NumTracks>)")});
    // Each item's data is its own index, which the activated handler reads back.
    for (int i = 0; i < presets->count(); ++i)
        presets->setItemData(i, i);
    presets->setCurrentIndex(0);
    QObject::connect(presets, &QComboBox::activated, this, [this, presets](int index) {
        // An item without data would fall back to preset 2; every item here has data, so the
        // chosen index itself is applied.
        ApplyPreset(presets->itemData(index).isValid() ? presets->itemData(index).toInt() : 2);
    });
    AddRow({Label(C::PresetLabel, Tr("Patterns:")), presets});

    const QStringList captions{Tr("Preferred Patt.:"), Tr("Fallback Patt.1:"),
                               Tr("Fallback Patt.2:"), Tr("Fallback Patt.3:"),
                               Tr("Fallback Patt.4:")};
    // Label and field ids of pattern i count up from PreferredLabel and Preferred. For example,
    // i=2 gives field Preferred+2 with the caption "Fallback Patt.2:".
    for (int i = 0; i < C::PatternCount; ++i)
        AddRow({Label(C::PreferredLabel + i, captions[i]), Edit(C::Preferred + i)});

    // Every placeholder as a button, as the image tag panels have them; the rows carry no template
    // numbers, which this panel's controls use.
    auto* picker = new PlaceholderPicker(MusicPattern::Catalogue(), {}, Widget());
    picker->onPlaceholder = [this](const QString& placeholder) { InsertPlaceholder(placeholder); };
    AddRow({picker});
}

void CMusicTagsDlg::InsertPlaceholder(const QString& placeholder)
{
    // The buttons take no focus: the pattern the user was in keeps it, else the preferred one.
    QLineEdit* target = nullptr;
    // Stops at the first pattern field that has focus.
    for (int i = 0; i < C::PatternCount && !target; ++i)
        if (auto* edit = qobject_cast<QLineEdit*>(Control(C::Preferred + i)); edit && edit->hasFocus())
            target = edit;
    if (!target)
        target = qobject_cast<QLineEdit*>(Control(C::Preferred));
    if (!target)
        return;
    target->insert(placeholder); // replaces the selection
    target->setFocus();
    // Runs control states and then the notification, as a typed edit of a bound field would.
    OnBoundControlChanged();
}

void CMusicTagsDlg::ApplyPreset(int index)
{
    // The index is stored before the fields change, so the controls read by the notification and
    // the stored preset agree.
    S().selectedPreset = index;
    const QStringList patterns = C::PresetPatterns(index);
    // Fields are left untouched while the widget does not exist.
    for (int i = 0; i < C::PatternCount; ++i)
        if (auto* edit = qobject_cast<QLineEdit*>(Control(C::Preferred + i)))
            edit->setText(patterns[i]);
    NotifyParametersChanged();
}
