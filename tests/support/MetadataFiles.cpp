/*
 * Builds real media files for tests: a tiny JPEG drawn and encoded by QImage, tags written by the
 * exiftool program through RunProgram, and an MP3 whose ID3v2.4 tag is assembled byte by byte.
 */
#include "support/MetadataFiles.h"

#include "support/RunProgram.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace MetadataFiles {

namespace {

// Fills the four bytes from the last one back; with syncSafe each byte carries 7 bits, so 200
// gives 00 00 01 48, and without it 00 00 00 C8.
QByteArray BigEndian32(quint32 value, bool syncSafe)
{
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i) {
        bytes[i] = static_cast<char>(syncSafe ? (value & 0x7F) : (value & 0xFF));
        value >>= syncSafe ? 7 : 8;
    }
    return bytes;
}

} // namespace

QByteArray SmallJpeg()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG"));
    return bytes;
}

void TagWithExiftool(const QString& path, const QStringList& assignments)
{
    EXPECT_EQ(RunProgram(QStringList{QStringLiteral("exiftool"), QStringLiteral("-overwrite_original"),
                                     QStringLiteral("-q")} +
                         assignments + QStringList{path}),
              0);
}

QByteArray Mp3WithFrames(const std::vector<std::pair<QByteArray, QString>>& frames)
{
    QByteArray body;
    for (const auto& [id, text] : frames) {
        // The frame content is the encoding byte followed by the text, and its size counts both:
        // "Queen" gives 6.
        const QByteArray data = QByteArray(1, '\x03') + text.toUtf8(); // 3: UTF-8
        // Each frame is its four-byte ID, the sync-safe content size, two zero flag bytes, then
        // the content.
        body += id + BigEndian32(static_cast<quint32>(data.size()), true) + QByteArray(2, '\0') + data;
    }
    // The tag header is "ID3", version 4.0, zero flags, then the sync-safe size of all frames, not
    // counting these ten bytes.
    QByteArray file = QByteArray("ID3\x04\x00\x00", 6) + BigEndian32(static_cast<quint32>(body.size()), true) + body;
    // MPEG-1 layer III, 128 kbit/s, 44.1 kHz: 417-byte frames of silence.
    for (int i = 0; i < 4; ++i)
        file += QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(413, '\0');
    return file;
}

} // namespace MetadataFiles
