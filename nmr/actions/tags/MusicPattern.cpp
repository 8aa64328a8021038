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

enum class Form { AsStored, Lower, Upper, Sentence, Capitalized, Number, Number2, Total, Total2 };

struct Placeholder {
    const char16_t* text;
    const char* id3Tag;
    const char* quickTimeTag;
    Form form;
};

// In ascending code-unit order of the placeholder text, the order the replacements are made in.
constexpr std::array<Placeholder, 23> kPlaceholders = {{
    {u"<0CDNum>", "Part Of Set", "Disk Number", Form::Number2},
    {u"<0NumCDs>", "Part Of Set", "Disk Number", Form::Total2},
    {u"<0NumTracks>", "Track", "Track Number", Form::Total2},
    {u"<0TrackNum>", "Track", "Track Number", Form::Number2},
    {u"<ALBUM>", "Album", "Album", Form::Upper},
    {u"<ARTIST>", "Artist", "Artist", Form::Upper},
    {u"<Album>", "Album", "Album", Form::AsStored},
    {u"<Album_Capitalized>", "Album", "Album", Form::Capitalized},
    {u"<Album_sentence_case>", "Album", "Album", Form::Sentence},
    {u"<Artist>", "Artist", "Artist", Form::AsStored},
    {u"<Artist_Capitalized>", "Artist", "Artist", Form::Capitalized},
    {u"<Artist_sentence_case>", "Artist", "Artist", Form::Sentence},
    {u"<CDNum>", "Part Of Set", "Disk Number", Form::Number},
    {u"<NumCDs>", "Part Of Set", "Disk Number", Form::Total},
    {u"<NumTracks>", "Track", "Track Number", Form::Total},
    {u"<SONG>", "Title", "Title", Form::Upper},
    {u"<Song>", "Title", "Title", Form::AsStored},
    {u"<Song_Capitalized>", "Title", "Title", Form::Capitalized},
    {u"<Song_sentence_case>", "Title", "Title", Form::Sentence},
    {u"<TrackNum>", "Track", "Track Number", Form::Number},
    {u"<album>", "Album", "Album", Form::Lower},
    {u"<artist>", "Artist", "Artist", Form::Lower},
    {u"<song>", "Title", "Title", Form::Lower},
}};

bool IsWordSeparator(QChar c)
{
    static const QString separators = QStringLiteral(" !\"'(),-./:;?[]_");
    return separators.contains(c);
}

QString Format(const QString& value, Form form)
{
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
    }
    return value;
}

} // namespace

QString ReduceToTotal(const QString& value, bool id3)
{
    const QString text = value.trimmed();
    if (id3) {
        static const QRegularExpression separators(QStringLiteral("[/\\\\-]+"));
        const QStringList tokens = text.split(separators, Qt::SkipEmptyParts);
        return tokens.size() >= 2 ? tokens[1].trimmed() : QString();
    }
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
            wordStart = IsWordSeparator(c);
        }
    }
    return result;
}

QString FormatNumber(const QString& value, bool twoDigits)
{
    const QByteArray text = value.trimmed().toUtf8();
    long number = std::strtol(text.constData(), nullptr, 10);
    number = std::clamp<long>(number, INT_MIN, INT_MAX);
    return twoDigits ? QString::asprintf("%02d", static_cast<int>(number)) : QString::number(number);
}

std::optional<QString> Expand(const QString& pattern, const TagList& tags)
{
    bool id3 = true;
    std::map<QByteArray, QByteArray> group = tags.GroupValues("ID3");
    if (group.empty()) {
        id3 = false;
        group = tags.GroupValues("QuickTime");
    }
    if (group.empty())
        return std::nullopt;

    QString result = pattern;
    for (const Placeholder& placeholder : kPlaceholders) {
        const QString text = QString::fromUtf16(placeholder.text);
        if (!pattern.contains(text))
            continue;
        const auto found = group.find(id3 ? placeholder.id3Tag : placeholder.quickTimeTag);
        if (found == group.end() || found->second.isEmpty())
            return std::nullopt;
        QString value = QString::fromUtf8(found->second);
        if (placeholder.form == Form::Total || placeholder.form == Form::Total2) {
            value = ReduceToTotal(value, id3);
            if (value.isEmpty())
                return std::nullopt;
        }
        result.replace(text, Format(value, placeholder.form));
    }
    return result;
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
