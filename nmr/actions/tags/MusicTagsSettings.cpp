/*
 * Holds the music tag actions' preset choice and five patterns as stored settings, each pattern
 * bound to its own control. PresetPatterns gives a preset's five strings, with shorter presets
 * padded by empty ones. Load replaces a stored preset outside 0 to 4 with preset 2 and its
 * patterns.
 */
#include "actions/tags/MusicTagsSettings.h"

#include "settings/StringTable.h"

CMusicTagsSettings::CMusicTagsSettings(int actionId) : CActionSettings(actionId)
{
    const QStringList defaults = PresetPatterns(2);
    Int(StringId::SelectedPreset, selectedPreset, 2);
    // The array order matches the StringId and control offsets: i = 0 binds PreferredPattern to
    // control Preferred (1170), and i = 4 binds the fourth fallback to 1174.
    QString* members[PatternCount] = {&preferredPattern, &fallbackPattern1, &fallbackPattern2, &fallbackPattern3,
                                      &fallbackPattern4};
    for (int i = 0; i < PatternCount; ++i)
        String(StringId::PreferredPattern + i, *members[i], defaults[i]).Control(Preferred + i);
}

QStringList CMusicTagsSettings::PresetPatterns(int preset)
{
    const QString artistSong = QStringLiteral("<Artist> - <Song>");
    const QString song = QStringLiteral("<Song>");
    const QString album = QStringLiteral("<Artist> - <Album> - <Song>");
    const QString track = QStringLiteral("<Artist> - <Album> - <Song> (<TrackNum>)");
    const QString tracks = QStringLiteral("<Artist> - <Album> - <Song> (<TrackNum>/<NumTracks>)");
    switch (preset) {
    case 0: return {QString(), QString(), QString(), QString(), QString()};
    case 1: return {artistSong, song, QString(), QString(), QString()};
    case 3: return {track, album, artistSong, song, QString()};
    case 4: return {tracks, track, album, artistSong, song};
    // Preset 2 and any other number, negative ones included, share this row.
    default: return {album, artistSong, song, QString(), QString()};
    }
}

QStringList CMusicTagsSettings::Patterns() const
{
    return {preferredPattern, fallbackPattern1, fallbackPattern2, fallbackPattern3, fallbackPattern4};
}

void CMusicTagsSettings::Load(Registry& node)
{
    CActionSettings::Load(node);
    // A preset out of range means settings nobody made with this panel: start from the defaults.
    if (selectedPreset < 0 || selectedPreset > 4) {
        selectedPreset = 2;
        const QStringList defaults = PresetPatterns(2);
        preferredPattern = defaults[0];
        fallbackPattern1 = defaults[1];
        fallbackPattern2 = defaults[2];
        fallbackPattern3 = defaults[3];
        fallbackPattern4 = defaults[4];
    }
}
