/*
 * Reads a file of old/new name pairs. LoadNameListFile checks the path with stat, refuses folders
 * and files over MaxFileBytes, decodes the bytes as UTF-8 through DecodeListFile, and parses them
 * with ParseNameList, first with commas and then with tabs. ForEachPiece does the splitting for
 * both lines and fields, and it stops as soon as a visitor returns false, which lets the parse
 * abort at the first bad line. Each outcome carries a message from Tr or Platform::ErrorText.
 */
#include "actions/sequence/NameList.h"

#include "platform/ErrorText.h"
#include "platform/FileNames.h"
#include "platform/WholeFile.h"
#include "platform/Translate.h"

#include <QStringDecoder>
#include <cerrno>
#include <sys/stat.h>

namespace NameList {

namespace {

// Pieces of text between any of the separators, empty pieces left out.
template <class Visit>
bool ForEachPiece(QStringView text, QStringView separators, Visit visit)
{
    qsizetype start = 0;
    // Running i up to size() treats the end of the text as one more separator, so the last piece
    // is visited; "a,,b" split at ',' visits "a" and "b".
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !separators.contains(text[i]))
            continue;
        // Only non-empty pieces reach visit, so doubled separators and blank lines vanish.
        if (i > start && !visit(text.mid(start, i - start)))
            return false;
        start = i + 1;
    }
    return true;
}

} // namespace

bool ParseNameList(QStringView text, QChar fieldSeparator, QStringView lineSeparators, NameMap& map)
{
    map.clear();
    const QString fieldSeparators(fieldSeparator);
    return ForEachPiece(text, lineSeparators, [&](QStringView line) {
        QStringView fields[2];
        int count = 0;
        // The inner visitor stops after a third field; count is then 3, which fails the check
        // below.
        ForEachPiece(line, fieldSeparators, [&](QStringView field) {
            if (count < 2)
                fields[count] = field;
            return ++count <= 2;
        });
        // A tab never belongs to a name: a tab-separated list whose names hold one comma each
        // would otherwise pass the comma reading with the tab inside the new name.
        if (count != 2 || fields[0].contains(u'\t') || fields[1].contains(u'\t'))
            return false;
        // try_emplace keeps the first new text of a repeated old text.
        map.try_emplace(fields[0].toString(), fields[1].toString());
        return true;
    });
}

std::optional<QString> DecodeListFile(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    if (const qsizetype nul = view.indexOf('\0'); nul >= 0)
        view = view.first(nul);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(view);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString ColumnsMessage()
{
    return Tr("Too many or too few columns in the file, expected two columns, one for the old and "
              "one for the new file.");
}

QString StatusText(const NameMap& map, bool loaded)
{
    return loaded ? Tr("%1 entries loaded.").arg(map.size()) : Tr("Nothing loaded.");
}

LoadResult LoadNameListFile(const QString& path, NameMap& map)
{
    struct stat status {};
    // An empty path is reported as ENOENT without trying stat.
    if (path.isEmpty() || stat(Platform::EncodeName(path).constData(), &status) != 0)
        return {LoadResult::Missing, Platform::ErrorText(path.isEmpty() ? ENOENT : errno)};
    if (S_ISDIR(status.st_mode))
        return {LoadResult::IsFolder, Platform::ErrorText(EISDIR)};
    // Refused before reading, so a wrong choice of file never fills the memory.
    if (status.st_size > MaxFileBytes)
        return {LoadResult::FileError, Tr("The file is larger than 64 MiB; a list of names is not read "
                                          "from a file this large.")};
    QByteArray bytes;
    if (const int code = Platform::ReadWholeFile(path, bytes, MaxFileBytes))
        return {LoadResult::FileError, Platform::ErrorText(code)};
    const std::optional<QString> text = DecodeListFile(bytes);
    if (!text)
        return {LoadResult::NotUtf8, Tr("The file is not UTF-8 text; no names were read from it.")};
    const QStringView lineEnds = u"\r\n";
    // When the comma parse fails, the tab parse clears map and starts over, so pairs from the
    // failed comma reading never mix in.
    if (ParseNameList(*text, QLatin1Char(','), lineEnds, map) || ParseNameList(*text, QLatin1Char('\t'), lineEnds, map))
        return {LoadResult::Loaded, QString()};
    return {LoadResult::WrongColumns, ColumnsMessage()};
}

} // namespace NameList
