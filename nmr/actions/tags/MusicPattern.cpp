/*
 * Fills a music rename pattern from a file's tags. Expand picks the first tag group the file has
 * among ID3, QuickTime, Vorbis and ASF. For each placeholder of kPlaceholders that the pattern
 * contains, it looks up the group's tag with FindValue, makes it name-safe, reduces totals with
 * ReduceToTotal and shapes the value with Format before replacing it. A single missing value makes
 * the whole expansion fail, which lets ExpandFirst move on to the next pattern. Catalogue and
 * UnknownPlaceholder serve the panel: one lists the placeholders by category, the other finds a
 * "<...>" that kPlaceholders lacks.
 */
#include "actions/tags/MusicPattern.h"

#include "actions/text/CaseMapping.h"
#include "metadata/TagList.h"

#include <QByteArray>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <map>

namespace MusicPattern {

namespace {

// How Format shapes a tag value. Number and Total format alike; Total and Total2 differ only in
// that Expand first reduces their value to the part after the separator. The "2" forms pad to two
// digits.
enum class Form { AsStored, Lower, Upper, Sentence, Capitalized, Number, Number2, Total, Total2, Year };

// The groups a music file's tags come from, in the order they are looked for: the first the file
// has is the one all its placeholders read.
enum TagGroup { Id3, QuickTime, Vorbis, Asf, GroupCount };
// Indexed by TagGroup, so the name at each position is the group whose column of Placeholder::tags
// is read.
constexpr const char* kGroupNames[GroupCount] = {"ID3", "QuickTime", "Vorbis", "ASF"};

// One row per placeholder text, matched exactly and case-sensitively, so "<Album>", "<ALBUM>" and
// "<album>" are three rows reading the same tags with different forms.
struct Placeholder {
    const char16_t* text;
    // The tag description in each group; alternatives separated by '|', the first present wins.
    const char* tags[GroupCount];
    Form form;
};

// In ascending code-unit order of the placeholder text, the order the replacements are made in.
constexpr std::array<Placeholder, 28> kPlaceholders = {{
    {u"<0CDNum>", {"Part Of Set", "Disk Number", "Discnumber", "Part Of Set"}, Form::Number2},
    {u"<0NumCDs>", {"Part Of Set", "Disk Number", "Discnumber", "Part Of Set"}, Form::Total2},
    {u"<0NumTracks>", {"Track", "Track Number", "Track Number", "Track Number"}, Form::Total2},
    {u"<0TrackNum>", {"Track", "Track Number", "Track Number", "Track Number"}, Form::Number2},
    {u"<ALBUM>", {"Album", "Album", "Album", "Album Title"}, Form::Upper},
    {u"<ARTIST>", {"Artist", "Artist", "Artist", "Author"}, Form::Upper},
    {u"<Album>", {"Album", "Album", "Album", "Album Title"}, Form::AsStored},
    {u"<AlbumArtist>", {"Band", "Album Artist", "Albumartist|Album Artist", "Album Artist"}, Form::AsStored},
    {u"<Album_Capitalized>", {"Album", "Album", "Album", "Album Title"}, Form::Capitalized},
    {u"<Album_sentence_case>", {"Album", "Album", "Album", "Album Title"}, Form::Sentence},
    {u"<Artist>", {"Artist", "Artist", "Artist", "Author"}, Form::AsStored},
    {u"<Artist_Capitalized>", {"Artist", "Artist", "Artist", "Author"}, Form::Capitalized},
    {u"<Artist_sentence_case>", {"Artist", "Artist", "Artist", "Author"}, Form::Sentence},
    {u"<CDNum>", {"Part Of Set", "Disk Number", "Discnumber", "Part Of Set"}, Form::Number},
    {u"<Composer>", {"Composer", "Composer", "Composer", "Composer"}, Form::AsStored},
    {u"<DiscNum>", {"Part Of Set", "Disk Number", "Discnumber", "Part Of Set"}, Form::Number},
    {u"<Genre>", {"Genre", "Genre", "Genre", "Genre"}, Form::AsStored},
    {u"<NumCDs>", {"Part Of Set", "Disk Number", "Discnumber", "Part Of Set"}, Form::Total},
    {u"<NumTracks>", {"Track", "Track Number", "Track Number", "Track Number"}, Form::Total},
    {u"<SONG>", {"Title", "Title", "Title", "Title"}, Form::Upper},
    {u"<Song>", {"Title", "Title", "Title", "Title"}, Form::AsStored},
    {u"<Song_Capitalized>", {"Title", "Title", "Title", "Title"}, Form::Capitalized},
    {u"<Song_sentence_case>", {"Title", "Title", "Title", "Title"}, Form::Sentence},
    {u"<TrackNum>", {"Track", "Track Number", "Track Number", "Track Number"}, Form::Number},
    {u"<Year>", {"Year|Recording Time|Date/Time Original", "Content Create Date|Year", "Date|Year", "Year"}, Form::Year},
    {u"<album>", {"Album", "Album", "Album", "Album Title"}, Form::Lower},
    {u"<artist>", {"Artist", "Artist", "Artist", "Author"}, Form::Lower},
    {u"<song>", {"Title", "Title", "Title", "Title"}, Form::Lower},
}};

// The value of the first of the '|'-separated tags the group has with a value.
const QByteArray* FindValue(const std::map<QByteArray, QByteArray>& group, const char* tags)
{
    // Alternatives are tried left to right. For the Vorbis "<AlbumArtist>" entry
    // "Albumartist|Album Artist", an absent or empty "Albumartist" falls through to "Album
    // Artist".
    for (const QByteArray& tag : QByteArray(tags).split('|')) {
        const auto found = group.find(tag);
        // An empty value counts as absent, so the next alternative is taken, or the placeholder
        // fails, instead of yielding an empty name part.
        if (found != group.end() && !found->second.isEmpty())
            return &found->second;
    }
    return nullptr;
}

bool IsWordSeparator(QChar c)
{
    // Characters after which Capitalize starts a new word; any other non-letter, such as a digit,
    // does not start one.
    static const QString separators = QStringLiteral(" !\"'(),-./:;?[]_");
    return separators.contains(c);
}

QString Format(const QString& value, Form form)
{
    // Every form but AsStored trims the value; AsStored returns it untouched, surrounding spaces
    // included.
    switch (form) {
    case Form::AsStored: return value;
    case Form::Lower: return CaseMapping::ToLower(value.trimmed());
    case Form::Upper: return CaseMapping::ToUpper(value.trimmed());
    case Form::Sentence: return CaseMapping::ToSentenceCase(value.trimmed());
    case Form::Capitalized: return Capitalize(value);
    case Form::Number:
    case Form::Total: return FormatNumber(value, false);
    case Form::Number2:
    case Form::Total2: return FormatNumber(value, true);
    // "1978", "1978-10-13", "1978:10:13 12:00:00": the year alone.
    case Form::Year: return value.trimmed().left(4);
    }
    // Reached only for a value outside the enumerators.
    return value;
}

} // namespace

QString ReduceToTotal(const QString& value, bool id3)
{
    // Example: ID3 "3/12", or "3-12" after the name-safe step, splits on runs of '/', '\' or '-'
    // into "3" and "12" and yields "12", while a single token such as "3" yields empty. QuickTime
    // "3 of 12" finds "of" at 2 and the next space at 4, and yields "12". Without "of", or without
    // a space after it, the result is empty.
    const QString text = value.trimmed();
    if (id3) {
        static const QRegularExpression separators(QStringLiteral("[/\\\\-]+"));
        const QStringList tokens = text.split(separators, Qt::SkipEmptyParts);
        return tokens.size() >= 2 ? tokens[1].trimmed() : QString();
    }
    // The search for "of" is case-sensitive and matches anywhere in the text, not only as a word.
    const qsizetype of = text.indexOf(QLatin1String("of"));
    if (of < 0)
        return QString();
    const qsizetype space = text.indexOf(QLatin1Char(' '), of);
    return space < 0 ? QString() : text.mid(space).trimmed();
}

QString Capitalize(const QString& text)
{
    QString result = text.trimmed();
    bool wordStart = true;
    for (QChar& c : result) {
        if (CaseMapping::IsLetter(c)) {
            c = wordStart ? CaseMapping::UpperUnit(c) : CaseMapping::LowerUnit(c);
            wordStart = false;
        } else {
            // A non-letter that is not a separator, such as the digit in "3rd", clears wordStart,
            // so the letters after it are lowered.
            wordStart = IsWordSeparator(c);
        }
    }
    return result;
}

QString FormatNumber(const QString& value, bool twoDigits)
{
    const QByteArray text = value.trimmed().toUtf8();
    // strtol stops at the first non-digit, so "3/12" gives 3, and "" or "abc" gives 0.
    long number = std::strtol(text.constData(), nullptr, 10);
    // long can be wider than int; clamping keeps the cast in range for "%02d", which pads 7 to
    // "07" but leaves "-5" and "123" as they are.
    number = std::clamp<long>(number, INT_MIN, INT_MAX);
    return twoDigits ? QString::asprintf("%02d", static_cast<int>(number)) : QString::number(number);
}

std::optional<QString> Expand(const QString& pattern, const TagList& tags)
{
    std::map<QByteArray, QByteArray> group;
    int kind = 0;
    // Groups are tried in TagGroup order. The increment runs once more after the assignment that
    // finds values, so kind ends one past the chosen group and is stepped back below. When no
    // group has values, kind is GroupCount and the function returns before using it.
    for (; kind < GroupCount && group.empty(); ++kind)
        group = tags.GroupValues(kGroupNames[kind]);
    if (group.empty())
        return std::nullopt;
    --kind;

    QString result = pattern;
    for (const Placeholder& placeholder : kPlaceholders) {
        const QString text = QString::fromUtf16(placeholder.text);
        // Presence is tested in the unchanged pattern while replacements go into result, so a
        // placeholder is looked up only when the user wrote it, and in kPlaceholders order.
        if (!pattern.contains(text))
            continue;
        // A missing value fails the whole pattern even when other placeholders were found, so
        // ExpandFirst can try the next one.
        const QByteArray* found = FindValue(group, placeholder.tags[kind]);
        if (!found)
            return std::nullopt;
        // The name-safe value, not the raw tag, feeds both the total reduction and Format.
        QString value = NameSafeValue(*found);
        if (placeholder.form == Form::Total || placeholder.form == Form::Total2) {
            // ID3 and WMA write "3/12" (here "3-12"), QuickTime "3 of 12"; Vorbis has no total.
            value = ReduceToTotal(value, kind != QuickTime);
            if (value.isEmpty())
                return std::nullopt;
        }
        // All occurrences are replaced at once. For example, a track tag "3/12" becomes "03" for
        // "<0TrackNum>" and "12" for "<0NumTracks>".
        result.replace(text, Format(value, placeholder.form));
    }
    return result;
}

const std::vector<PlaceholderCatalogue::Category>& Catalogue()
{
    // Built once on the first call and shared by reference. The two categories together list each
    // of the 28 placeholders of kPlaceholders once. QT_TRANSLATE_NOOP only marks the texts for
    // translation tools and yields them untranslated.
    static const std::vector<PlaceholderCatalogue::Category> categories = [] {
        // Takes the description first but builds the Item with the placeholder first.
        auto item = [](const char* description, const char16_t* placeholder) {
            return PlaceholderCatalogue::Item{QString::fromUtf16(placeholder), QString::fromLatin1(description)};
        };
        std::vector<PlaceholderCatalogue::Category> list;
        list.push_back({QString::fromUtf8(QT_TRANSLATE_NOOP("Nomora", "Artist & Song")), 1,
                        {item(QT_TRANSLATE_NOOP("Nomora", "artist"), u"<Artist>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "artist in upper case"), u"<ARTIST>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "artist in lower case"), u"<artist>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "artist, Each Word Capitalized"), u"<Artist_Capitalized>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "artist, sentence case"), u"<Artist_sentence_case>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "album artist"), u"<AlbumArtist>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "composer"), u"<Composer>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "song title"), u"<Song>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "song title in upper case"), u"<SONG>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "song title in lower case"), u"<song>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "song title, Each Word Capitalized"), u"<Song_Capitalized>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "song title, sentence case"), u"<Song_sentence_case>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "genre"), u"<Genre>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "year"), u"<Year>")}});
        list.push_back({QString::fromUtf8(QT_TRANSLATE_NOOP("Nomora", "Album & Track")), 2,
                        {item(QT_TRANSLATE_NOOP("Nomora", "album"), u"<Album>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "album in upper case"), u"<ALBUM>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "album in lower case"), u"<album>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "album, Each Word Capitalized"), u"<Album_Capitalized>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "album, sentence case"), u"<Album_sentence_case>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "track number"), u"<TrackNum>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "track number, two digits"), u"<0TrackNum>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "tracks on the album"), u"<NumTracks>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "tracks on the album, two digits"), u"<0NumTracks>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "disc number"), u"<CDNum>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "disc number, two digits"), u"<0CDNum>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "disc number (the same)"), u"<DiscNum>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "discs of the album"), u"<NumCDs>"),
                         item(QT_TRANSLATE_NOOP("Nomora", "discs of the album, two digits"), u"<0NumCDs>")}});
        return list;
    }();
    return categories;
}

QString UnknownPlaceholder(const QString& pattern)
{
    // A candidate is known only when it equals a placeholder text exactly, so a variant in another
    // case, such as "<SONG_Capitalized>", is reported as unknown.
    return PlaceholderCatalogue::FirstUnknown(pattern, [](const QString& candidate) {
        return std::any_of(kPlaceholders.begin(), kPlaceholders.end(), [&](const Placeholder& placeholder) {
            return candidate == QStringView(placeholder.text);
        });
    });
}

bool HasMusicTags(const TagList& tags)
{
    // Checks the same groups Expand picks from. A true result does not promise that a pattern
    // expands, since Expand can still fail on a missing value.
    for (const char* name : kGroupNames)
        if (!tags.GroupValues(name).empty())
            return true;
    return false;
}

std::optional<QString> ExpandFirst(const QStringList& patterns, const TagList& tags)
{
    for (const QString& pattern : patterns)
        // An empty slot would "succeed" with an empty text and, in the renaming action, leave
        // nothing of the name: it is an unused slot, not a pattern.
        if (std::optional<QString> expanded = pattern.isEmpty() ? std::nullopt : Expand(pattern, tags))
            return expanded;
    return std::nullopt;
}

} // namespace MusicPattern
