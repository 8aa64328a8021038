#include "metadata/ExifToolBridge.h"

#include "metadata/BridgePictureDates.h"
#include "metadata/ReplyAssembler.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>
#include <algorithm>
#include <thread>

namespace {

// Files per request of a prefetch: few requests, and a child that fails loses little.
constexpr std::size_t kChunkFiles = 50;

class LockHolder {
public:
    explicit LockHolder(Threading::SyncObject& object) : object(object) { object.Lock(); }
    ~LockHolder() { object.Unlock(); }

private:
    Threading::SyncObject& object;
};

QString ExecutableIn(const QString& folder)
{
    const QFileInfo candidate(QDir(folder).filePath(QStringLiteral("exiftool")));
    return candidate.isFile() && candidate.isExecutable() ? candidate.absoluteFilePath() : QString();
}

} // namespace

ExifToolBridge& ExifToolBridge::Instance()
{
    static ExifToolBridge bridge;
    return bridge;
}

const std::set<QByteArray>& ExifToolBridge::SupportedExtensions()
{
    static const std::set<QByteArray> extensions{".bmp", ".gif", ".jpg", ".tif", ".tiff", ".cr2", ".nef",
                                                 ".nrw", ".arw", ".mp3", ".mp4", ".m4p", ".m4a"};
    return extensions;
}

ExifToolBridge::ExifToolBridge() : children(std::thread::hardware_concurrency() >= 2 ? 2 : 1)
{
}

ExifToolBridge::~ExifToolBridge()
{
    Stop();
}

bool ExifToolBridge::IsSupported(const QByteArray& path)
{
    const qsizetype dot = path.lastIndexOf('.');
    return dot >= 0 && SupportedExtensions().count(path.sliced(dot).toLower()) > 0;
}

QString ExifToolBridge::LocateExecutable()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ExifToolBridge::LocateExecutable), &info) && info.dli_fname) {
        const QString beside = ExecutableIn(QFileInfo(Platform::DecodeName(info.dli_fname)).absolutePath());
        if (!beside.isEmpty())
            return beside;
    }
    for (const QString& folder : qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString found = ExecutableIn(folder);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

void ExifToolBridge::StartOnDemand(const QString& executablePath)
{
    Stop();
    LockHolder hold(lock);
    executable = Platform::EncodeName(executablePath);
    lastError.clear();
    if (this == &Instance())
        InstallBridgePictureDates();
    started = true;
}

bool ExifToolBridge::Start(const QString& executablePath)
{
    StartOnDemand(executablePath);
    LockHolder hold(lock);
    return StartChildren();
}

void ExifToolBridge::Warm()
{
    if (!lock.TryLock())
        return;
    if (started && !quitting)
        StartChildren();
    lock.Unlock();
}

bool ExifToolBridge::StartChildren()
{
    if (!EnsureRunning(primary)) {
        started = false;
        return false;
    }
    // The second child loads meanwhile, so the first batch of a run finds both ready.
    if (children > 1)
        EnsureRunning(helper);
    return true;
}

void ExifToolBridge::Stop()
{
    if (!started)
        return;
    // A query or prefetch waiting holds the lock: release it first.
    quitting = true;
    primary.Abort();
    helper.Abort();
    LockHolder hold(lock);
    primary.BeginEnd();
    helper.BeginEnd();
    primary.FinishEnd();
    helper.FinishEnd();
    started = false;
    quitting = false;
}

bool ExifToolBridge::EnsureRunning(ExifToolConversation& conversation)
{
    if (conversation.Alive())
        return true;
    conversation.End();
    QByteArray error = "CREATE_PROCESS_ERROR";
    if (!executable.isEmpty() && conversation.Start(executable, error))
        return true;
    // Only the child that answers queries reports; the helper's failure costs only speed.
    if (&conversation == &primary)
        lastError = error;
    return false;
}

QByteArray ExifToolBridge::ErrorOutput()
{
    return primary.ErrorOutput();
}

const TagList* ExifToolBridge::QueryFile(const QString& fullPath)
{
    return Query(Platform::EncodeName(fullPath));
}

const TagList* ExifToolBridge::Query(const QByteArray& path)
{
    if (!started || !IsSupported(path))
        return nullptr;
    // Each line of the conversation is one argument: such a path would be read as several.
    if (path.contains('\r') || path.contains('\n'))
        return nullptr;

    LockHolder hold(lock);
    if (quitting || !started)
        return nullptr;
    if (auto cached = cache.find(path); cached != cache.end())
        return cached->second.get();
    if (!EnsureRunning(primary))
        return nullptr; // not cached: a later start may succeed

    primary.Send({path});
    ++requestsSent;
    std::optional<QByteArray> reply = primary.Await(replyTimeoutMs);
    if (quitting)
        return nullptr;
    std::unique_ptr<TagList> list = reply ? TagList::Parse(*reply) : nullptr;
    const TagList* result = list.get();
    cache.emplace(path, std::move(list));
    return result;
}

void ExifToolBridge::FetchChunks(ExifToolConversation& conversation, ChunkQueue& queue,
                                 std::map<QByteArray, std::unique_ptr<TagList>>& found)
{
    while (!quitting && EnsureRunning(conversation)) {
        const std::vector<QByteArray> chunk = queue.Next();
        if (chunk.empty())
            return;
        conversation.Send(chunk);
        ++requestsSent;
        const std::optional<QByteArray> reply = conversation.Await(replyTimeoutMs);
        if (!reply)
            continue; // these files are asked one by one later
        if (chunk.size() == 1) {
            // exiftool names the file only when it was given several.
            found.emplace(chunk.front(), TagList::Parse(*reply));
            continue;
        }
        const std::set<QByteArray> asked(chunk.begin(), chunk.end());
        for (auto& [path, lines] : SplitBatchReply(*reply))
            if (asked.count(path))
                found.emplace(path, TagList::Parse(lines));
    }
}

std::vector<QByteArray> ExifToolBridge::ChunkQueue::Next()
{
    std::lock_guard<std::mutex> hold(mutex);
    const std::size_t count = std::min(kChunkFiles, paths.size() - next);
    std::vector<QByteArray> chunk(paths.begin() + static_cast<std::ptrdiff_t>(next),
                                  paths.begin() + static_cast<std::ptrdiff_t>(next + count));
    next += count;
    return chunk;
}

void ExifToolBridge::Prefetch(const QStringList& fullPaths)
{
    if (!started)
        return;
    LockHolder hold(lock);
    if (quitting || !started)
        return;
    ChunkQueue queue;
    std::set<QByteArray> seen;
    for (const QString& fullPath : fullPaths) {
        QByteArray path = Platform::EncodeName(fullPath);
        if (!IsSupported(path) || path.contains('\r') || path.contains('\n') || cache.count(path) ||
            !seen.insert(path).second)
            continue;
        queue.paths.push_back(std::move(path));
    }
    if (queue.paths.size() < 2)
        return; // a single file costs one query either way

    // Both children take the next chunk when they are free, so the helper's start-up delays
    // nothing: the first child goes on meanwhile.
    std::map<QByteArray, std::unique_ptr<TagList>> found, foundByHelper;
    std::thread other;
    if (children > 1 && queue.paths.size() > kChunkFiles)
        other = std::thread([&] { FetchChunks(helper, queue, foundByHelper); });
    FetchChunks(primary, queue, found);
    if (other.joinable())
        other.join();
    if (quitting)
        return;
    for (auto* results : {&found, &foundByHelper})
        for (auto& [path, list] : *results)
            cache.emplace(path, std::move(list));
}
