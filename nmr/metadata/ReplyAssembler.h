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
    // Adds what one read delivered; returns the reply this completed, if any. What follows the
    // marker stays for the next reply.
    std::optional<QByteArray> Append(QByteArrayView chunk);
    void Clear() { buffer.clear(); }

private:
    QByteArray buffer;
};

// A reply to a request for several files: exiftool puts a line "======== <path>" before each
// file's lines. Returns (path, that file's lines) in reply order.
std::vector<std::pair<QByteArray, QByteArray>> SplitBatchReply(const QByteArray& reply);
