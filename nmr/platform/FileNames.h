#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <initializer_list>

namespace Platform {

// Names on disk are bytes; the rest of the program sees UTF-16. Bytes that are UTF-8 become their
// characters and every other byte the lone surrogate U+DC80 + byte (as the file manager's list
// file carries it), so every name decodes and encodes back to exactly the bytes it had.
QByteArray EncodeName(const QString& name);
// The same into out, which keeps its room: for names encoded one after another (an item, a move).
void EncodeNameInto(QByteArray& out, QStringView name);
QString DecodeName(QByteArrayView bytes);
// A program's arguments after its name, decoded as names are.
QStringList DecodeArguments(int argc, const char* const* argv);

// True when the name's bytes are not valid UTF-8 (it holds an escaped byte).
bool HasEscapedBytes(const QString& name);
inline bool IsEscapedByte(char16_t unit)
{
    return unit >= 0xDC80 && unit <= 0xDCFF;
}

// The path of a file: URL (a drop), decoded as names are: QUrl's own toLocalFile() would turn
// the percent-encoded bytes of a name that is not UTF-8 into U+FFFD.
QString LocalFileOfUrl(const QUrl& url);

// The parts one after the other in one allocation: runs build a few such texts per item.
QString Joined(std::initializer_list<QStringView> parts);
// folder + '/' + name, the same way.
QString PathIn(QStringView folder, QStringView name);

// The current folder, decoded as names are.
QString CurrentFolder();
// The path with every link and "." or ".." resolved; empty when it does not lead to an item.
QString CanonicalPath(const QString& path);

} // namespace Platform
