// exiftool's standard output as it may arrive: any bytes, cut into reads of any sizes. The replies
// gathered must be those a plain reading of the whole text finds, whatever the cuts; each reply then
// goes through the tag list parser, the batch splitter and the picture-taken date.

#include "FuzzCheck.h"
#include "metadata/ReplyAssembler.h"
#include "metadata/TagList.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <vector>

namespace {

bool IsLineStart(const QByteArray& text, qsizetype at)
{
    return at == 0 || text[at - 1] == '\n';
}

// The replies of a whole stream: the text before each "{ready<digits>}" that begins a line.
std::vector<QByteArray> PlainReplies(const QByteArray& stream)
{
    std::vector<QByteArray> replies;
    qsizetype from = 0;
    for (qsizetype at = 0; at < stream.size(); ++at) {
        if (!IsLineStart(stream, at) || !QByteArrayView(stream).sliced(at).startsWith("{ready"))
            continue;
        qsizetype end = at + 6;
        while (end < stream.size() && stream[end] >= '0' && stream[end] <= '9')
            ++end;
        if (end < stream.size() && stream[end] == '}' && at >= from) {
            replies.push_back(stream.sliced(from, at - from));
            from = end + 1;
        }
    }
    return replies;
}

void CheckReply(const QByteArray& reply)
{
    const auto tags = TagList::Parse(reply);
    for (const auto& entry : tags->entries) {
        FUZZ_CHECK(!entry->group.contains('\t') && !entry->group.contains('\n'));
        FUZZ_CHECK(!entry->tag.contains('\t') && !entry->tag.contains('\n'));
        FUZZ_CHECK(!entry->value.contains('\n'));
    }
    for (const QByteArray& group : tags->Groups())
        FUZZ_CHECK(!tags->GroupValues(group).empty());
    const qint64 taken = tags->PictureTakenDate();
    (void)taken;
    for (const auto& [path, lines] : SplitBatchReply(reply)) {
        // Only the header line's own CR LF end is taken off: "name\r\r\n" names "name\r", which
        // matches no path asked for, as paths holding CR are never sent.
        FUZZ_CHECK(!path.contains('\n'));
        TagList::Parse(lines);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    std::vector<size_t> cuts(provider.ConsumeIntegralInRange<size_t>(0, 8));
    for (size_t& cut : cuts)
        cut = provider.ConsumeIntegralInRange<size_t>(1, 200);
    const std::string rest = provider.ConsumeRemainingBytesAsString();
    const QByteArray stream(rest.data(), static_cast<qsizetype>(rest.size()));

    ParseExifDate(stream);

    ReplyAssembler assembler;
    std::vector<QByteArray> replies;
    auto take = [&](QByteArrayView chunk) {
        for (auto reply = assembler.Append(chunk); reply; reply = assembler.Append({}))
            replies.push_back(*reply);
    };
    qsizetype at = 0;
    for (size_t i = 0; at < stream.size(); ++i) {
        const qsizetype length = cuts.empty() ? stream.size() : std::min<qsizetype>(cuts[i % cuts.size()], stream.size() - at);
        take(QByteArrayView(stream).sliced(at, length));
        at += length;
    }
    FUZZ_CHECK(replies == PlainReplies(stream));
    for (const QByteArray& reply : replies)
        CheckReply(reply);
    return 0;
}
