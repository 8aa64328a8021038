/*
 * Implements a line-oriented file over a stdio stream opened from a raw descriptor, so the open
 * flags map onto open(2) flags and a matching fdopen mode. Reading picks its path once, at open
 * time: a UTF-16LE mark switches to two-byte units, and otherwise lines are read as UTF-8 bytes.
 * Writing converts text to UTF-8 or UTF-16LE, and only Write translates line ends in text mode.
 * Every failure stores errno in lastError, which each Open resets.
 */
#include "platform/StdioFileEx.h"

#include "platform/FileNames.h"
#include "platform/NarrowText.h"

#include <QStringDecoder>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

void RemoveLineEnd(QString& line)
{
    // CR LF is tested first so both characters are removed, not just the LF.
    if (line.endsWith(QLatin1String("\r\n")))
        line.chop(2);
    else if (line.endsWith(QLatin1Char('\r')) || line.endsWith(QLatin1Char('\n')))
        line.chop(1);
}

} // namespace

CStdioFileEx::CStdioFileEx(const QString& path, unsigned openFlags)
{
    Open(path, openFlags);
}

CStdioFileEx::~CStdioFileEx()
{
    Close();
}

bool CStdioFileEx::Open(const QString& path, unsigned openFlags)
{
    Close();
    lastError = 0;
    unicode = false;
    writeUnicode = openFlags & modeWriteUnicode;
    textMode = !(openFlags & typeBinary);

    const bool create = openFlags & modeCreate;
    const bool readWrite = openFlags & modeReadWrite;
    const bool writeOnly = !readWrite && (openFlags & modeWrite);
    // As the standard file class opens its stream: "w" on create, "a" on create without truncation
    // or on write without create, "r" otherwise; read-write adds "+".
    const bool append = create ? bool(openFlags & modeNoTruncate) : writeOnly;
    int flags = O_CLOEXEC | (readWrite ? O_RDWR : writeOnly ? O_WRONLY : O_RDONLY);
    if (create)
        flags |= O_CREAT | ((openFlags & modeNoTruncate) ? 0 : O_TRUNC);
    if (append)
        flags |= O_APPEND;

    // Mode 0666 applies only when the file is created, reduced by the process umask.
    const int fd = ::open(Platform::EncodeName(path).constData(), flags, 0666);
    if (fd < 0) {
        lastError = errno;
        return false;
    }
    // The stdio mode must agree with the descriptor's access: "a" for write-only, "a+" or "r+" for
    // read-write, "r" otherwise.
    const char* mode = readWrite ? (append ? "a+" : "r+") : writeOnly ? "a" : "r";
    file = ::fdopen(fd, mode);
    if (!file) {
        lastError = errno;
        ::close(fd);
        return false;
    }
    if (append)
        std::fseek(file, 0, SEEK_END);

    if ((openFlags & typeText) && textMode && !create && !readWrite && !writeOnly) {
        unsigned char mark[2] = {};
        if (std::fread(mark, 1, 2, file) == 2 && mark[0] == 0xFF && mark[1] == 0xFE) {
            unicode = true;
            textMode = false;
        }
        std::rewind(file); // ReadString skips the mark at position 0
    }
    return true;
}

bool CStdioFileEx::Close()
{
    if (!file)
        return true;
    const bool closed = std::fclose(file) == 0;
    if (!closed)
        lastError = errno;
    file = nullptr;
    return closed;
}

qint64 CStdioFileEx::Position() const
{
    return file ? std::ftell(file) : -1;
}

bool CStdioFileEx::ReadString(QString& line)
{
    line.clear();
    if (!file)
        return false;
    if (unicode)
        return ReadUnicodeLine(line);
    QByteArray bytes;
    if (!ReadNarrowLine(bytes))
        return false;
    // A byte-order mark stays part of the text, as any other character would.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    line = decoder(bytes);
    RemoveLineEnd(line);
    return true;
}

bool CStdioFileEx::ReadNarrowLine(QByteArray& bytes)
{
    char* buffer = nullptr;
    size_t capacity = 0;
    errno = 0;
    // getline allocates the buffer itself, and it is freed on both the success and the failure
    // path.
    const ssize_t length = ::getline(&buffer, &capacity, file);
    if (length < 0) {
        // A plain end of file leaves lastError at 0, which tells it apart from a read error.
        lastError = std::ferror(file) ? errno : 0;
        std::free(buffer);
        return false;
    }
    bytes = QByteArray(buffer, length);
    std::free(buffer);
    if (bytes.endsWith('\n')) {
        bytes.chop(1);
        if (textMode && bytes.endsWith('\r')) // text mode reads CR LF as LF
            bytes.chop(1);
    }
    return true;
}

bool CStdioFileEx::ReadUnicodeLine(QString& line)
{
    // The first read after Open sits at offset 0 and steps over the two mark bytes.
    if (Position() == 0)
        std::fseek(file, 2, SEEK_SET);
    bool readAny = false;
    for (;;) {
        const int low = std::getc(file);
        const int high = low == EOF ? EOF : std::getc(file);
        if (high == EOF) // a lone last byte is no code unit
            break;
        readAny = true;
        // Low byte first: bytes 41 00 give U+0041.
        const auto unit = char16_t(low | (high << 8));
        if (unit == u'\n')
            break;
        line += QChar(unit);
    }
    if (std::ferror(file)) {
        lastError = errno;
        return false;
    }
    RemoveLineEnd(line);
    // An empty line still counts as read; only a read that got no whole unit reports the end.
    return readAny;
}

bool CStdioFileEx::WriteString(const QString& text)
{
    if (!file)
        return false;
    if (!writeUnicode) {
        const QByteArray bytes = Platform::ToNarrowText(text);
        return WriteBytes(bytes.constData(), bytes.size());
    }
    QByteArray bytes;
    // At offset 0 the output starts with the mark FF FE, which Open recognises on reading.
    if (Position() == 0)
        bytes += "\xFF\xFE";
    for (const QChar c : text) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return WriteBytes(bytes.constData(), bytes.size());
}

bool CStdioFileEx::Write(const void* data, qint64 size)
{
    if (!file)
        return false;
    const auto* bytes = static_cast<const char*>(data);
    if (!textMode)
        return WriteBytes(bytes, size);
    QByteArray translated;
    // One extra byte per eight is reserved as a guess at how many LFs will need a CR.
    translated.reserve(size + size / 8);
    for (qint64 i = 0; i < size; ++i) {
        if (bytes[i] == '\n')
            translated += '\r';
        translated += bytes[i];
    }
    return WriteBytes(translated.constData(), translated.size());
}

bool CStdioFileEx::WriteBytes(const char* data, qint64 size)
{
    // A zero size writes nothing and succeeds.
    if (size > 0 && std::fwrite(data, 1, size_t(size), file) != size_t(size)) {
        lastError = errno;
        return false;
    }
    return true;
}
