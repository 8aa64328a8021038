/*
 * Builds the shared music tag panel and keeps its five patterns. The constructor pairs
 * selectedPreset and the pattern members with their StringId entries, and each pattern with its
 * edit control. CreateControls lays out the description, the "?" button, the preset list and the
 * five edits, and choosing a preset row fills the edits through ApplyPreset. Load repairs a preset
 * number outside 0 to 4, and CreateExecute records the list's current row before handing over to
 * CRenameDlg.
 */
#include "actions/tags/MusicTagsDlg.h"

#include "settings/StringTable.h"
#include "actions/tags/TagsManual.h"
#include "actions/text/WholeTextFocus.h"
#include "engine/Execute.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace {

namespace Control {
// Control ids. The five pattern edits take consecutive ids starting at Preferred, and
// CreateControls gives their labels 1175 to 1179.
enum : int {
    Description = 1133,
    Help = 1114,
    PresetLabel = 1168,
    Presets = 1169,
    Preferred = 1170, // and the fallbacks 1171 to 1174
};
}

// The preferred pattern plus four fallbacks; each PresetPatterns row and the members array hold
// this many.
constexpr int kPatternCount = 5;

} // namespace

CMusicTagsDlg::CMusicTagsDlg(int actionId) : CRenameDlg(actionId)
{
    // Defaults come from preset 2, matching the selectedPreset default of 2, so a fresh panel
    // shows "<Artist> - <Album> - <Song>" with two fallbacks.
    const QStringList defaults = PresetPatterns(2);
    Int(StringId::SelectedPreset, selectedPreset, 2);
    QString* members[kPatternCount] = {&preferredPattern, &fallbackPattern1, &fallbackPattern2,
                                       &fallbackPattern3, &fallbackPattern4};
    // StringId::PreferredPattern + i relies on the five pattern ids being consecutive, in the
    // order of members.
    for (int i = 0; i < kPatternCount; ++i)
        String(StringId::PreferredPattern + i, *members[i], defaults[i]).Control(Control::Preferred + i);
}

QStringList CMusicTagsDlg::PresetPatterns(int preset)
{
    const QString artistSong = QStringLiteral("<Artist> - <Song>");
    const QString song = QStringLiteral("<Song>");
    const QString album = QStringLiteral("<Artist> - <Album> - <Song>");
    const QString track = QStringLiteral("<Artist> - <Album> - <Song> (<TrackNum>)");
    const QString tracks = QStringLiteral("<Artist> - <Album> - <Song> (<TrackNum>/<NumTracks>)");
    // Row numbers match the combo rows built in CreateControls. Row 0, "Select a pattern", gives
    // five empty slots. Each richer preset keeps the simpler patterns as its fallbacks; row 4, for
    // example, tries track and total first and ends with "<Song>".
    switch (preset) {
    case 0: return {QString(), QString(), QString(), QString(), QString()};
    case 1: return {artistSong, song, QString(), QString(), QString()};
    case 3: return {track, album, artistSong, song, QString()};
    case 4: return {tracks, track, album, artistSong, song};
    default: return {album, artistSong, song, QString(), QString()};
    }
}

QStringList CMusicTagsDlg::Patterns() const
{
    return {preferredPattern, fallbackPattern1, fallbackPattern2, fallbackPattern3, fallbackPattern4};
}

void CMusicTagsDlg::Load(Registry& node)
{
    CRenameDlg::Load(node);
    // A preset out of range means settings nobody made with this panel: start from the defaults.
    if (selectedPreset < 0 || selectedPreset > 4) {
        // All five patterns are reset along with the number, so the stored preset and the patterns
        // match preset 2.
        selectedPreset = 2;
        const QStringList defaults = PresetPatterns(2);
        preferredPattern = defaults[0];
        fallbackPattern1 = defaults[1];
        fallbackPattern2 = defaults[2];
        fallbackPattern3 = defaults[3];
        fallbackPattern4 = defaults[4];
    }
}

std::unique_ptr<CExecute> CMusicTagsDlg::CreateExecute(int processFiles, int processFolders,
                                                       int processSubfolders, int confirm)
{
    // The list opens on "Select a pattern" and only a choice made there is stored.
    if (auto* presets = qobject_cast<QComboBox*>(CRenameDlg::Control(Control::Presets)))
        selectedPreset = presets->currentIndex() < 0 ? 0 : presets->currentIndex();
    return CRenameDlg::CreateExecute(processFiles, processFolders, processSubfolders, confirm);
}

void CMusicTagsDlg::SetInitialFocus()
{
    FocusWithWholeText(CRenameDlg::Control(Control::Preferred));
}

void CMusicTagsDlg::CreateControls()
{
    auto* description = Label(Control::Description,
                              QStringLiteral("This action replaces the placeholder text enclosed in between the < and > "
                                             "symbols with the text from the MP3 or AAC tags in your music files."));
    description->setWordWrap(true);
    auto* help = Button(Control::Help, QStringLiteral("?"));
    // Setting the width to the hint's height makes the button square.
    help->setFixedWidth(help->sizeHint().height());
    help->setToolTip(QStringLiteral("Placeholders and patterns"));
    QObject::connect(help, &QPushButton::clicked, this, [] { TagsManual::Open(); });
    auto* top = new QWidget(Widget());
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(description, 1);
    topLayout->addWidget(help, 0, Qt::AlignTop);
    AddRow({top});

    auto* presets = Combo(Control::Presets,
                          {QStringLiteral("Select a pattern"), QStringLiteral("<Artist> - <Song>"),
                           QStringLiteral("<Artist> - <Album> - <Song>"),
                           QStringLiteral("<Artist> - <Album> - <Song> (<TrackNum>)"),
                           QStringLiteral("<Artist> - <Album> - <Song> (<TrackNum>/<NumTracks>)")});
    // Each row carries its own index as data, which the activated handler passes to ApplyPreset; a
    // row without valid data falls back to preset 2.
    for (int i = 0; i < presets->count(); ++i)
        presets->setItemData(i, i);
    // Starting on row 0 means CreateExecute stores 0 unless the user picks another row.
    presets->setCurrentIndex(0);
    // activated fires only for a user's choice. Picking row 0 applies preset 0 and empties all
    // five edits.
    QObject::connect(presets, &QComboBox::activated, this, [this, presets](int index) {
        ApplyPreset(presets->itemData(index).isValid() ? presets->itemData(index).toInt() : 2);
    });
    AddRow({Label(Control::PresetLabel, QStringLiteral("Patterns:")), presets});

    const QStringList captions{QStringLiteral("Preferred Patt.:"), QStringLiteral("Fallback Patt.1:"),
                               QStringLiteral("Fallback Patt.2:"), QStringLiteral("Fallback Patt.3:"),
                               QStringLiteral("Fallback Patt.4:")};
    for (int i = 0; i < kPatternCount; ++i)
        AddRow({Label(1175 + i, captions[i]), Edit(Control::Preferred + i)});
}

void CMusicTagsDlg::ApplyPreset(int index)
{
    selectedPreset = index;
    const QStringList patterns = PresetPatterns(index);
    // Controls that are missing or not QLineEdits are skipped by the cast. NotifyParametersChanged
    // runs once, after all five edits are set.
    for (int i = 0; i < kPatternCount; ++i)
        if (auto* edit = qobject_cast<QLineEdit*>(CRenameDlg::Control(Control::Preferred + i)))
            edit->setText(patterns[i]);
    NotifyParametersChanged();
}
