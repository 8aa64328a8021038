#pragma once

#include "metadata/ExifToolConversation.h"
#include "metadata/TagList.h"
#include "metadata/Threading.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

// What a file on disk was when its tags were read; an entry is reused only while it is unchanged.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool folder = false;
    bool operator==(const FileStamp&) const = default;
    // Unknown (all zero) when the path cannot be read.
    static FileStamp Of(const QByteArray& path);
};

// The process-wide link to exiftool: one stay-open child answers one file per request, and the
// reply of every file asked is kept, reused while the file on disk is the same one unchanged
// (device, inode, size, modification and change times). Tag actions and the picture-date orders see
// only Query and the TagList it returns. Folders are never asked about: exiftool would answer for
// the files inside.
//
// A child that ends while a query waits releases the query at once (the file has no metadata);
// a reply that does not come within the reply time-out (10 s) is given up and the child's process
// group is killed. The next query then starts a new child, until three children were stopped so:
// then the bridge asks nothing more until the next Start. Stop ends the conversation; Start may
// begin another.
class ExifToolBridge {
public:
    // The one the program uses, created on first use and stopped at exit.
    static ExifToolBridge& Instance();
    // A bridge of its own, with its own children and cache (tests, benchmarks).
    ExifToolBridge();
    ~ExifToolBridge();
    ExifToolBridge(const ExifToolBridge&) = delete;
    ExifToolBridge& operator=(const ExifToolBridge&) = delete;

    // Starts the child, and a second one for Prefetch where there are two cores. False when it
    // cannot run; lastError then says why and every Query answers null.
    bool Start(const QString& executablePath);
    // As Start, but the child starts with the first Query or Prefetch (command-line runs that may
    // need no metadata at all).
    void StartOnDemand(const QString& executablePath);
    // After StartOnDemand: starts the children now, so that the first metadata asked for later is
    // answered at once (the window, once its list is shown: loading them takes the processor for
    // a while). Left to the query while one holds the bridge.
    void Warm();
    // Ends the children; a Query waiting meanwhile returns null. The cache stays.
    void Stop();
    bool Started() const { return started; }

    // Why a file has no tag list.
    enum class Gap {
        None,       // it has one
        TypeNotRead, // not one of the readable types, a folder, or a path exiftool cannot be given
        NotStarted, // nobody started the bridge
        Missing,    // exiftool could not be started
        NoAnswer,   // the child gave no answer for the file, or the bridge gave up after three stops
    };
    struct Answer {
        const TagList* tags = nullptr;
        Gap gap = Gap::None;
    };
    // The tags of the file at path (the bytes of the name on disk). Null with the reason when the
    // file has none to give. The list is owned by the bridge and lives until the process ends.
    Answer Lookup(const QByteArray& path);
    const TagList* Query(const QByteArray& path) { return Lookup(path).tags; }
    const TagList* QueryFile(const QString& fullPath);
    Answer LookupFile(const QString& fullPath);
    // Fills the cache for many files with few requests (many files per request, on two children
    // where there are two cores). The lists are the ones Query would give, file by file.
    void Prefetch(const QStringList& fullPaths);

    // The readable types (ReadableTypes), the extension compared lower-cased.
    static bool IsSupported(const QByteArray& path);
    // Every extension the bridge asks exiftool about, lower case with the dot.
    static const std::set<QByteArray>& ReadableTypes();

    // Files of a readable type asked for while exiftool could not be started, or after the bridge
    // gave up on a hung one, since the last Start: a run that needed metadata and got none.
    int MissedFiles() const { return missedFiles; }
    // Whether the bridge gave up after three children gave no answer in time.
    bool GaveUp() const { return stops >= kStopsBeforeGivingUp; }
    static constexpr int kStopsBeforeGivingUp = 3;
    // What the user is told, once, when files needed metadata and got none.
    QString MissedMessage() const;
    static QString MissingMessage();
    // The reason shown beside an item left unchanged for want of metadata.
    static QString GapText(Gap gap);
    // exiftool beside the library holding this code, else the first on PATH; empty when none.
    static QString LocateExecutable();

    // Stay-open children to run (1 or 2); before Start. Two where the machine has two cores.
    void SetChildren(int count) { children = count > 1 ? 2 : 1; }
    // For tests: the reply time-out, and the number of requests written so far.
    void SetReplyTimeout(int milliseconds) { replyTimeoutMs = milliseconds; }
    int RequestsSent() const { return requestsSent; }
    // Text the child wrote to its standard error for the last request; nothing shows it.
    QByteArray ErrorOutput();

    QByteArray lastError;

private:
    struct Entry;
    // The cached entry for path, valid only while the file is the one it was read from.
    const Entry* Cached(const QByteArray& path, const FileStamp& stamp) const;
    void Store(const QByteArray& path, const FileStamp& stamp, std::unique_ptr<TagList> list);
    // Counts a child stopped for giving no reply in time (GaveUp after the third).
    void CountStop();
    // The child that answers queries, started again if it ended; false when it cannot start.
    bool EnsureRunning(ExifToolConversation& conversation);
    // Starts what is not running; with the lock held. False when the first child cannot run.
    bool StartChildren();
    // The files of a prefetch, handed out a chunk (one request) at a time.
    struct ChunkQueue {
        std::vector<QByteArray> Next(); // empty when all are handed out
        std::vector<QByteArray> paths;
        std::size_t next = 0;
        std::mutex mutex;
    };
    // Takes chunks from the queue until it is empty; results go to found.
    void FetchChunks(ExifToolConversation& conversation, ChunkQueue& queue,
                     std::map<QByteArray, std::unique_ptr<TagList>>& found);

    std::atomic<bool> started{false};
    std::atomic<bool> quitting{false};
    QByteArray executable;
    ExifToolConversation primary;
    ExifToolConversation helper;
    int children;
    std::map<QByteArray, Entry> cache;
    // Lists replaced in the cache: a caller may still hold them.
    std::vector<std::unique_ptr<TagList>> retired;
    Threading::CriticalSection lock;
    std::atomic<int> replyTimeoutMs{10000};
    std::atomic<int> stops{0};
    std::atomic<int> missedFiles{0};
    std::atomic<bool> unavailable{false};
    std::atomic<int> requestsSent{0};
};
