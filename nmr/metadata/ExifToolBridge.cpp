/*
 * Gives the program one shared gateway to exiftool. It finds the executable, keeps one or two
 * long-lived child conversations behind a single lock, and caches each file's parsed tags by path
 * and file stamp. Lookup answers one file at a time and asks the primary child only on a cache
 * miss. Prefetch fills the cache in chunks of 50, with both children sharing one queue when there
 * is more than one chunk. StartOnDemand must run before any query is answered, and Stop interrupts
 * waiting requests before it takes the lock to end the children.
 */
#include "metadata/ExifToolBridge.h"

#include "metadata/BridgePictureDates.h"
#include "metadata/ReplyAssembler.h"
#include "platform/FileNames.h"
#include "platform/Translate.h"

#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>
#include <sys/stat.h>
#include <algorithm>
#include <thread>

namespace {

// Files per request of a prefetch: few requests, and a child that fails loses little.
constexpr std::size_t kChunkFiles = 50;

// Scoped hold on the bridge's SyncObject, released on every return path.
class LockHolder {
public:
    explicit LockHolder(Threading::SyncObject& object) : object(object) { object.Lock(); }
    ~LockHolder() { object.Unlock(); }

private:
    Threading::SyncObject& object;
};

QString ExecutableIn(const QString& folder)
{
    // Only a regular file named exiftool with execute permission counts; the path returned is
    // absolute.
    const QFileInfo candidate(QDir(folder).filePath(QStringLiteral("exiftool")));
    return candidate.isFile() && candidate.isExecutable() ? candidate.absoluteFilePath() : QString();
}

} // namespace

ExifToolBridge& ExifToolBridge::Instance()
{
    static ExifToolBridge bridge;
    return bridge;
}

// The one list of what is asked about; the README lists it for users.
const std::set<QByteArray>& ExifToolBridge::ReadableTypes()
{
    // Keys are lower case with their leading dot, matching IsSupported, which lowers the suffix
    // before looking it up.
    static const std::set<QByteArray> extensions{
        // pictures
        ".jpg", ".jpeg", ".png", ".gif", ".bmp", ".tif", ".tiff", ".webp", ".heic", ".heif", ".avif",
        // camera raw files
        ".dng", ".cr2", ".cr3", ".crw", ".nef", ".nrw", ".arw", ".raf", ".orf", ".rw2", ".pef", ".srw",
        // videos
        ".mp4", ".m4v", ".mov", ".3gp", ".avi", ".mkv", ".webm", ".wmv",
        // music
        ".mp3", ".m4a", ".m4p", ".aac", ".flac", ".ogg", ".opus", ".wav", ".wma", ".aiff"};
    return extensions;
}

FileStamp FileStamp::Of(const QByteArray& path)
{
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return {};
    FileStamp stamp;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    // Times are folded into nanoseconds: 3 s and 250 ns gives 3000000250. A change in any field,
    // including the inode change time, makes a cached entry stale.
    stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp.changedNs = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    stamp.folder = S_ISDIR(status.st_mode);
    return stamp;
}

struct ExifToolBridge::Entry {
    FileStamp stamp;
    std::unique_ptr<TagList> list; // null: the child failed on the file
};

QString ExifToolBridge::MissingMessage()
{
    return Tr("exiftool was not found, so dates and tags of pictures and music cannot be read. "
              "Install it (Debian: libimage-exiftool-perl) or put it beside Nmr.");
}

QString ExifToolBridge::MissedMessage() const
{
    // Telling a run that gave up after timeouts apart from one that never found the executable;
    // once unavailable is set, the missing-program text wins.
    if (GaveUp() && !unavailable)
        return Tr("exiftool gave no answer for 10 seconds three times, so dates and tags of pictures "
                  "and music are not read for the rest of this run.");
    return MissingMessage();
}

QString ExifToolBridge::GapText(Gap gap)
{
    switch (gap) {
    case Gap::TypeNotRead:
        return Tr("type not read");
    case Gap::Missing:
        return Tr("exiftool not found");
    case Gap::NoAnswer:
        return Tr("exiftool gave no answer");
    case Gap::None:
    case Gap::NotStarted:
        break;
    }
    return QString();
}

// Two children only when at least two hardware threads are reported; hardware_concurrency may
// report 0, which gives one.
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
    // The suffix from the last dot, lowered: "A.JPG" matches ".jpg". A name whose only dot is in a
    // folder part, such as "x.d/file", compares ".d/file" and fails.
    return dot >= 0 && ReadableTypes().count(path.sliced(dot).toLower()) > 0;
}

QString ExifToolBridge::LocateExecutable()
{
    Dl_info info{};
    // dladdr gives the file this function was loaded from, so an exiftool beside the program's own
    // binary is preferred over one on PATH.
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
    // Ending the earlier children first stops the old executable from answering after the path
    // changes; the counters reset so that earlier failures do not weigh on the new start.
    Stop();
    LockHolder hold(lock);
    executable = Platform::EncodeName(executablePath);
    lastError.clear();
    stops = 0;
    missedFiles = 0;
    unavailable = false;
    // Only the singleton becomes the picture-date source; other instances do not install
    // themselves.
    if (this == &Instance())
        InstallBridgePictureDates();
    // No child is launched here: Start, Warm or the first Lookup does that.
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
    // When a query already holds the lock, warming is skipped rather than waited for.
    if (!lock.TryLock())
        return;
    if (started && !quitting)
        StartChildren();
    lock.Unlock();
}

bool ExifToolBridge::StartChildren()
{
    // A primary that cannot start marks the bridge unavailable, and later lookups then report
    // Gap::Missing without trying again until the next StartOnDemand.
    if (!EnsureRunning(primary)) {
        started = false;
        unavailable = true;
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
    // This text remains the error when no executable is set and Start is never called.
    QByteArray error = "CREATE_PROCESS_ERROR";
    if (!executable.isEmpty() && conversation.Start(executable, error))
        return true;
    // Only the child that answers queries reports; the helper's failure costs only speed.
    if (&conversation == &primary) {
        lastError = error;
        unavailable = true;
    }
    return false;
}

QByteArray ExifToolBridge::ErrorOutput()
{
    return primary.ErrorOutput();
}

const TagList* ExifToolBridge::QueryFile(const QString& fullPath)
{
    return Lookup(Platform::EncodeName(fullPath)).tags;
}

ExifToolBridge::Answer ExifToolBridge::LookupFile(const QString& fullPath)
{
    return Lookup(Platform::EncodeName(fullPath));
}

const ExifToolBridge::Entry* ExifToolBridge::Cached(const QByteArray& path, const FileStamp& stamp) const
{
    const auto cached = cache.find(path);
    // A hit needs an equal stamp; a changed file misses, and the next Store replaces its entry.
    return cached != cache.end() && cached->second.stamp == stamp ? &cached->second : nullptr;
}

void ExifToolBridge::Store(const QByteArray& path, const FileStamp& stamp, std::unique_ptr<TagList> list)
{
    Entry& entry = cache[path];
    // The old list is moved to retired instead of being destroyed, so a pointer that Lookup handed
    // out earlier is not freed by this Store.
    if (entry.list)
        retired.push_back(std::move(entry.list));
    entry.stamp = stamp;
    entry.list = std::move(list);
}

void ExifToolBridge::CountStop()
{
    ++stops;
}

ExifToolBridge::Answer ExifToolBridge::Lookup(const QByteArray& path)
{
    // Each line of the conversation is one argument: a path holding a line break would be read as
    // several.
    if (!IsSupported(path) || path.contains('\r') || path.contains('\n'))
        return {nullptr, Gap::TypeNotRead};
    const FileStamp stamp = FileStamp::Of(path);
    if (stamp.folder)
        return {nullptr, Gap::TypeNotRead};
    // Checked before the lock, so a missing or abandoned exiftool costs no waiting.
    if (unavailable || GaveUp()) {
        ++missedFiles;
        return {nullptr, unavailable ? Gap::Missing : Gap::NoAnswer};
    }
    if (!started)
        return {nullptr, Gap::NotStarted};

    LockHolder hold(lock);
    if (quitting || !started)
        return {nullptr, Gap::NotStarted};
    if (const Entry* cached = Cached(path, stamp))
        return {cached->list.get(), cached->list ? Gap::None : Gap::NoAnswer};
    if (GaveUp() || !EnsureRunning(primary)) {
        ++missedFiles; // not cached: a later start may succeed
        return {nullptr, unavailable ? Gap::Missing : Gap::NoAnswer};
    }

    primary.Send({path});
    ++requestsSent;
    std::optional<QByteArray> reply = primary.Await(replyTimeoutMs);
    // Stop aborted the wait; nothing is stored.
    if (quitting)
        return {nullptr, Gap::NotStarted};
    if (primary.TimedOut()) {
        CountStop();
        ++missedFiles;
        return {nullptr, Gap::NoAnswer}; // not kept: it may answer another time
    }
    // A reply that does not parse, or no reply without a timeout, is cached as null, so the file
    // is not asked again until its stamp changes.
    std::unique_ptr<TagList> list = reply ? TagList::Parse(*reply) : nullptr;
    const TagList* result = list.get();
    Store(path, stamp, std::move(list));
    return {result, result ? Gap::None : Gap::NoAnswer};
}

void ExifToolBridge::FetchChunks(ExifToolConversation& conversation, ChunkQueue& queue,
                                 std::map<QByteArray, std::unique_ptr<TagList>>& found)
{
    // Each worker loops until the queue is empty, the bridge quits or gives up, or its child
    // cannot be started; a failed chunk's files stay out of found.
    while (!quitting && !GaveUp() && EnsureRunning(conversation)) {
        const std::vector<QByteArray> chunk = queue.Next();
        if (chunk.empty())
            return;
        conversation.Send(chunk);
        ++requestsSent;
        const std::optional<QByteArray> reply = conversation.Await(replyTimeoutMs);
        if (!reply) {
            if (conversation.TimedOut())
                CountStop();
            continue; // these files are asked one by one later
        }
        if (chunk.size() == 1) {
            // exiftool names the file only when it was given several.
            found.emplace(chunk.front(), TagList::Parse(*reply));
            continue;
        }
        const std::set<QByteArray> asked(chunk.begin(), chunk.end());
        // Only paths of this chunk are kept; emplace keeps the first entry if a path comes back
        // twice.
        for (auto& [path, lines] : SplitBatchReply(*reply))
            if (asked.count(path))
                found.emplace(path, TagList::Parse(lines));
    }
}

std::vector<QByteArray> ExifToolBridge::ChunkQueue::Next()
{
    std::lock_guard<std::mutex> hold(mutex);
    // The mutex lets both workers share the queue. Since next never passes paths.size(), the
    // subtraction cannot wrap; with 120 paths the calls give 50, 50 and 20, then an empty chunk
    // that ends the worker.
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
    if (unavailable || GaveUp())
        return;
    ChunkQueue queue;
    std::map<QByteArray, FileStamp> stamps;
    for (const QString& fullPath : fullPaths) {
        QByteArray path = Platform::EncodeName(fullPath);
        // The same filters as Lookup, and in addition repeated paths and files whose current stamp
        // is already cached are dropped.
        if (!IsSupported(path) || path.contains('\r') || path.contains('\n') || stamps.count(path))
            continue;
        const FileStamp stamp = FileStamp::Of(path);
        if (stamp.folder || Cached(path, stamp))
            continue;
        stamps.emplace(path, stamp);
        queue.paths.push_back(std::move(path));
    }
    if (queue.paths.size() < 2)
        return; // a single file costs one query either way

    // Both children take the next chunk when they are free, so the helper's start-up delays
    // nothing: the first child goes on meanwhile.
    std::map<QByteArray, std::unique_ptr<TagList>> found, foundByHelper;
    std::thread other;
    // The helper thread runs only when there is more than one chunk, and it fills its own map, so
    // the two threads never write one result container.
    if (children > 1 && queue.paths.size() > kChunkFiles)
        other = std::thread([&] { FetchChunks(helper, queue, foundByHelper); });
    FetchChunks(primary, queue, found);
    if (other.joinable())
        other.join();
    // After a Stop, partial results are dropped.
    if (quitting)
        return;
    // Stamps were read before asking, so a file that changed while exiftool read it is stored
    // under its old stamp, misses the cache later and is asked again.
    for (auto* results : {&found, &foundByHelper})
        for (auto& [path, list] : *results)
            Store(path, stamps[path], std::move(list));
}
