#include "metadata/ReplyAssembler.h"

#include <algorithm>

namespace {

constexpr QByteArrayView kReady = "{ready";
constexpr QByteArrayView kFileHeader = "======== ";

struct Marker {
    qsizetype start = 0; // where "{ready" begins
    qsizetype end = 0;   // just past its "}"
};

// The first "{ready<digits>}" at the start of a line from `from` on. `incomplete` is where a marker
// begins whose rest has not arrived yet (the end of text when there is none): the next search
// starts there.
std::optional<Marker> FindMarker(const QByteArray& text, qsizetype from, bool textStartsLine, qsizetype& incomplete)
{
    // Text after the last possible beginning of "{ready" may still become one.
    incomplete = std::max<qsizetype>(from, text.size() - kReady.size() + 1);
    for (qsizetype at = text.indexOf(kReady, from); at >= 0; at = text.indexOf(kReady, at + 1)) {
        if (at > 0 ? text[at - 1] != '\n' : !textStartsLine)
            continue;
        qsizetype end = at + kReady.size();
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        if (end == text.size()) {
            incomplete = at; // the rest of the marker is still on its way
            return std::nullopt;
        }
        if (text[end] == '}')
            return Marker{at, end + 1};
    }
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> ReplyAssembler::Append(QByteArrayView chunk)
{
    // exiftool may write a line at a time: only text not searched before is searched.
    buffer.append(chunk);
    qsizetype incomplete = 0;
    const std::optional<Marker> marker = FindMarker(buffer, searchedUpTo, bufferStartsLine, incomplete);
    if (!marker) {
        searchedUpTo = incomplete;
        return std::nullopt;
    }
    QByteArray reply = buffer.first(marker->start);
    buffer.remove(0, marker->end);
    searchedUpTo = 0;
    bufferStartsLine = false;
    return reply;
}

void ReplyAssembler::Clear()
{
    buffer.clear();
    searchedUpTo = 0;
    bufferStartsLine = true;
}

std::vector<std::pair<QByteArray, QByteArray>> SplitBatchReply(const QByteArray& reply)
{
    std::vector<std::pair<QByteArray, QByteArray>> files;
    qsizetype at = 0;
    while (at < reply.size()) {
        qsizetype end = reply.indexOf('\n', at);
        if (end < 0)
            end = reply.size();
        const QByteArrayView line = QByteArrayView(reply).sliced(at, end - at);
        if (line.startsWith(kFileHeader)) {
            QByteArrayView path = line.sliced(kFileHeader.size());
            if (path.endsWith('\r'))
                path.chop(1);
            files.emplace_back(path.toByteArray(), QByteArray());
        } else if (!files.empty()) {
            files.back().second.append(line).append('\n');
        }
        at = end + 1;
    }
    return files;
}
