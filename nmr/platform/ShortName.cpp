/*
 * Builds 8.3 short names for a folder's entries. Names that already fit 8.3 keep themselves; every
 * other name is cleaned into a tilde candidate, and after four tries it falls back to a checksum
 * stem. A case-folded set of claimed names is shared across the folder, so each generated name is
 * unique. Long names are handled in sorted order, so the outcome depends only on the folder's
 * contents. ReadShortNames lists the folder through FolderReader, and ShortName looks one entry up
 * in the result.
 */
#include "platform/ShortName.h"

#include "platform/FolderReader.h"

#include <QSet>
#include <algorithm>

namespace Platform {

namespace {

constexpr int BaseLimit = 8;
constexpr int ExtensionLimit = 3;
// Six base characters plus "~N" make up the eight characters a base may hold.
constexpr int TildeBaseLength = 6;
constexpr int TildeTries = 4;
constexpr int HashPrefixLength = 2;

bool IsShortNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
        return true;
    return QStringView(u"!#$%&'()-@^_`{}~").contains(c);
}

// One character of a long name as a short name holds it: empty for the characters that are
// dropped, '_' for those a short name cannot hold (including every character beyond ASCII).
QString ShortCharacter(QChar c)
{
    if (c == u' ' || c == u'.')
        return QString();
    if (!IsShortNameCharacter(c))
        return QStringLiteral("_");
    const char16_t u = c.unicode();
    return QString(u >= u'a' && u <= u'z' ? QChar(u - (u'a' - u'A')) : c);
}

QString Clean(QStringView text)
{
    QString cleaned;
    for (QChar c : text)
        cleaned += ShortCharacter(c);
    return cleaned;
}

// A 16-bit checksum of the long name, stable across runs and machines.
quint16 Checksum(const QString& name)
{
    // FNV-1a runs over the UTF-16 units, then its two 16-bit halves are XORed together.
    quint32 hash = 2166136261u;
    for (QChar c : name) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return static_cast<quint16>((hash >> 16) ^ (hash & 0xFFFF));
}

QString WithTilde(const QString& stem, int number, const QString& extension)
{
    const QString tail = QStringLiteral("~%1").arg(number);
    // The stem shrinks as the number grows: "~1" leaves six characters, "~10" only five.
    QString name = stem.left(BaseLimit - tail.size()) + tail;
    if (!extension.isEmpty())
        name += u'.' + extension;
    return name;
}

// The first candidate of the classic sequence that no entry holds yet.
QString Generate(const QString& longName, const QSet<QString>& taken)
{
    QStringView rest(longName);
    // Leading dots are dropped, so ".profile" has no extension and becomes PROFIL~1.
    while (rest.startsWith(u'.'))
        rest = rest.mid(1);
    const qsizetype dot = rest.lastIndexOf(u'.');
    const QString base = Clean(dot < 0 ? rest : rest.left(dot));
    // For "Long File Name.html": base LONGFILENAME, extension HTM, first candidate LONGFI~1.HTM.
    const QString extension = dot < 0 ? QString() : Clean(rest.mid(dot + 1)).left(ExtensionLimit);

    for (int n = 1; n <= TildeTries; ++n) {
        const QString candidate = WithTilde(base.left(TildeBaseLength), n, extension);
        if (!taken.contains(candidate.toUpper()))
            return candidate;
    }
    // Two base characters and four hex digits give six, the same room the tilde form uses.
    const QString hashed = base.left(HashPrefixLength)
        + QStringLiteral("%1").arg(Checksum(longName), 4, 16, QLatin1Char('0')).toUpper();
    // This ends because taken is finite and each number yields a new candidate.
    for (int n = 1;; ++n) {
        const QString candidate = WithTilde(hashed, n, extension);
        if (!taken.contains(candidate.toUpper()))
            return candidate;
    }
}

} // namespace

bool IsShortName(const QString& name)
{
    const qsizetype dot = name.indexOf(u'.');
    // More than one dot cannot fit the 8.3 form.
    if (dot != name.lastIndexOf(u'.'))
        return false;
    const qsizetype baseLength = dot < 0 ? name.size() : dot;
    const qsizetype extensionLength = dot < 0 ? 0 : name.size() - dot - 1;
    if (baseLength < 1 || baseLength > BaseLimit || extensionLength > ExtensionLimit)
        return false;
    // A trailing dot, as in "NAME.", leaves an empty extension and does not count as 8.3.
    if (dot >= 0 && extensionLength == 0)
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c == u'.' || IsShortNameCharacter(c); });
}

QHash<QString, QString> GenerateShortNames(const QStringList& names)
{
    QHash<QString, QString> shortNames;
    QSet<QString> taken; // upper case: short names compare without regard to case
    QStringList others;
    for (const QString& name : names) {
        if (IsShortName(name)) {
            shortNames.insert(name, name);
            taken.insert(name.toUpper());
        } else {
            others << name;
        }
    }
    // Sorting fixes which long name takes ~1 when two clean to the same stem, whatever order the
    // folder listed them in.
    std::sort(others.begin(), others.end());
    for (const QString& name : others) {
        const QString shortName = Generate(name, taken);
        shortNames.insert(name, shortName);
        taken.insert(shortName.toUpper());
    }
    return shortNames;
}

bool ReadShortNames(const QString& folderPath, QHash<QString, QString>& shortNames)
{
    FolderReader reader;
    // An empty folder path comes from an item directly under the root, such as "/etc".
    if (reader.Open(folderPath.isEmpty() ? QStringLiteral("/") : folderPath) != 0)
        return false;
    QStringList names;
    FolderReader::Entry entry;
    for (;;) {
        const FolderReader::Status status = reader.Next(entry);
        if (status == FolderReader::Status::End)
            break;
        // Without every name the generated ones could clash with an unseen entry's.
        if (status == FolderReader::Status::Error)
            return false;
        names << entry.name;
    }
    shortNames = GenerateShortNames(names);
    return true;
}

QString ShortName(const QString& fullPath)
{
    const qsizetype slash = fullPath.lastIndexOf(u'/');
    if (slash < 0)
        return QString();
    QHash<QString, QString> shortNames;
    if (!ReadShortNames(fullPath.left(slash), shortNames))
        return QString();
    // Empty when the name is not among the folder's entries.
    return shortNames.value(fullPath.mid(slash + 1));
}

} // namespace Platform
