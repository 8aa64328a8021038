/*
 * Converts between the bytes of names on disk and the UTF-16 names the rest of the program uses,
 * and builds paths and folder names from them. Encoding tries two fast paths before the codec:
 * pure ASCII is copied unit for unit, and text without surrogates goes through UTF-8. Only names
 * holding surrogates reach EncodeFileName. Decoding takes a Latin-1 shortcut for ASCII bytes and
 * hands everything else to DecodeFileName, and the system queries decode what they get back the
 * same way.
 */
#include "platform/FileNames.h"

#include "com/NameCodec.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <unistd.h>

namespace Platform {

namespace {

bool IsAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool HasSurrogate(QStringView text)
{
    // Any surrogate, paired or lone, sends the name to the codec, so an escaped byte never passes
    // through toUtf8.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSurrogate(); });
}

// Four units at a time, without a branch per unit: a run encodes several names per item.
bool IsAscii(QStringView text)
{
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    quint64 seen = 0;
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        quint64 word;
        // Copying the four 16-bit units into one 64-bit word avoids reading char16_t memory
        // through a misaligned or differently typed pointer.
        std::memcpy(&word, units + i, sizeof word);
        seen |= word;
    }
    for (; i < size; ++i)
        seen |= units[i];
    // Each 16-bit lane of the mask keeps the bits from 0x80 up. OR-ing every unit together means
    // one unit with such a bit flags the whole text: 'é' (0x00E9) sets 0x80.
    return (seen & 0xFF80FF80FF80FF80ull) == 0;
}

} // namespace

// Most names are ASCII or valid UTF-8 without surrogates; only the rest take the byte-wise codec.
QByteArray EncodeName(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size()); // the size of an ASCII name, the common case
    EncodeNameInto(bytes, name);
    return bytes;
}

void EncodeNameInto(QByteArray& out, QStringView name)
{
    const char16_t* units = name.utf16();
    if (IsAscii(name)) {
        // For ASCII each unit's low byte is the character itself, and out keeps its room from
        // earlier calls.
        out.resize(name.size());
        std::copy(units, units + name.size(), out.data());
        return;
    }
    if (!HasSurrogate(name)) {
        out = name.toUtf8();
        return;
    }
    // Only names with a surrogate get here.
    const std::string bytes = EncodeFileName(std::u16string_view(units, static_cast<std::size_t>(name.size())));
    out = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString DecodeName(QByteArrayView bytes)
{
    // Latin-1 maps each byte below 0x80 to the same code point, so ASCII bytes need no UTF-8
    // check.
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes);
    const std::u16string text = DecodeFileName(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

QStringList DecodeArguments(int argc, const char* const* argv)
{
    QStringList args;
    // argv[0] is the program's name and is skipped; max keeps the reservation at 0 when argc is 0.
    args.reserve(std::max(argc - 1, 0));
    for (int i = 1; i < argc; ++i)
        args << DecodeName(argv[i]);
    return args;
}

bool HasEscapedBytes(const QString& name)
{
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return IsEscapedByte(c.unicode()); });
}

QString LocalFileOfUrl(const QUrl& url)
{
    // The fully encoded path keeps a non-UTF-8 byte as %XX and is pure ASCII, so toLatin1 loses
    // nothing and unescaping gives the name's raw bytes back for DecodeName.
    return DecodeName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

QString Joined(std::initializer_list<QStringView> parts)
{
    qsizetype size = 0;
    for (QStringView part : parts)
        size += part.size();
    // Sized to the sum of the parts, so the copies below fill every unit.
    QString joined(size, Qt::Uninitialized);
    QChar* at = joined.data();
    for (QStringView part : parts) {
        // Skips an empty part, whose data pointer may be null and must not reach memcpy.
        if (part.isEmpty())
            continue;
        std::memcpy(static_cast<void*>(at), part.data(), static_cast<std::size_t>(part.size()) * sizeof(QChar));
        at += part.size();
    }
    return joined;
}

QString PathIn(QStringView folder, QStringView name)
{
    return Joined({folder, u"/", name});
}

QString CurrentFolder()
{
    char buffer[PATH_MAX];
    // When getcwd fails, for instance on a path longer than the buffer, the result is an empty
    // QString.
    return getcwd(buffer, sizeof buffer) ? DecodeName(QByteArrayView(static_cast<const char*>(buffer))) : QString();
}

QString CanonicalPath(const QString& path)
{
    char buffer[PATH_MAX];
    // realpath fails when any part of the path is missing, and the result is then empty.
    return realpath(EncodeName(path).constData(), buffer) ? DecodeName(QByteArrayView(static_cast<const char*>(buffer))) : QString();
}

} // namespace Platform
