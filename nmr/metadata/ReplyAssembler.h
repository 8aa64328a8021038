#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <utility>
#include <vector>

// Gathers exiftool's standard output, read in chunks of any size, into whole replies: a reply is
// everything before a line "{ready<number>}". The marker must begin a line, so a tag value that
// holds "{ready" cannot end a reply early.
class ReplyAssembler {
public:
    // Adds what one read delivered; returns the first reply now complete, if any. What follows its
    // marker stays for the next call: Append({}) takes the next reply one read may have completed.
    std::optional<QByteArray> Append(QByteArrayView chunk);
    void Clear();

private:
    QByteArray buffer;
    // No marker begins before this index of buffer: text once searched is not searched again.
    qsizetype searchedUpTo = 0;
    // Whether buffer begins a line; after a marker it continues the marker's line.
    bool bufferStartsLine = true;
};

// A reply to a request for several files: exiftool puts a line "======== <path>" before each
// file's lines. Returns (path, that file's lines) in reply order.
std::vector<std::pair<QByteArray, QByteArray>> SplitBatchReply(const QByteArray& reply);
