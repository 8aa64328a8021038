#include "metadata/ReplyAssembler.h"

#include <algorithm>

namespace {

constexpr QByteArrayView kReady = "{ready";
constexpr QByteArrayView kFileHeader = "======== ";

// Longer than any marker: a marker that was incomplete at the end of the text begins after this.
constexpr qsizetype kLookBack = 40;

// Position of the first "{ready<digits>}" at the start of a line, from `from` on, and the index just
// past its "}".
std::optional<std::pair<qsizetype, qsizetype>> FindMarker(const QByteArray& text, qsizetype from)
{
    for (qsizetype at = text.indexOf(kReady, from); at >= 0; at = text.indexOf(kReady, at + 1)) {
        if (at > 0 && text[at - 1] != '\n')
            continue;
        qsizetype end = at + kReady.size();
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        if (end == text.size())
            return std::nullopt; // the rest of the marker is still on its way
        if (text[end] == '}')
            return std::make_pair(at, end + 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> ReplyAssembler::Append(QByteArrayView chunk)
{
    // exiftool may write a line at a time: only the new text is searched, not the whole reply again.
    const qsizetype from = std::max<qsizetype>(0, buffer.size() - kLookBack);
    buffer.append(chunk);
    const auto marker = FindMarker(buffer, from);
    if (!marker)
        return std::nullopt;
    QByteArray reply = buffer.first(marker->first);
    buffer.remove(0, marker->second);
    return reply;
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
