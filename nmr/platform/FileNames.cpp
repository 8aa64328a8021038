#include "platform/FileNames.h"

#include "com/NameCodec.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace Platform {

namespace {

bool IsAscii(const QByteArray& bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool HasSurrogate(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSurrogate(); });
}

} // namespace

// Most names are ASCII or valid UTF-8 without surrogates; only the rest take the byte-wise codec.
QByteArray EncodeName(const QString& name)
{
    if (!HasSurrogate(name))
        return name.toUtf8();
    const std::string bytes = EncodeFileName(std::u16string_view(reinterpret_cast<const char16_t*>(name.utf16()),
                                                                 static_cast<std::size_t>(name.size())));
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString DecodeName(const QByteArray& bytes)
{
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes);
    const std::u16string text = DecodeFileName(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

bool HasEscapedBytes(const QString& name)
{
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return IsEscapedByte(c.unicode()); });
}

QString LocalFileOfUrl(const QUrl& url)
{
    return DecodeName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

QString CurrentFolder()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? DecodeName(QByteArray(buffer)) : QString();
}

QString CanonicalPath(const QString& path)
{
    char buffer[PATH_MAX];
    return realpath(EncodeName(path).constData(), buffer) ? DecodeName(QByteArray(buffer)) : QString();
}

} // namespace Platform
