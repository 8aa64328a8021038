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

// The process-wide link to exiftool: one stay-open child answers one file per request, and the
// reply of every file asked is kept for the life of the process. Tag actions and the picture-date
// orders see only Query and the TagList it returns.
//
// A child that ends while a query waits releases the query at once (the file has no metadata);
// a reply that does not come within the reply time-out (30 s) is given up and the child is killed.
// The next query then starts a new child. Stop ends the conversation; Start may begin another.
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

    // The tags of the file at path (the bytes of the name on disk). Null when the bridge is not
    // started, the extension is not one of the supported ones, the path holds CR or LF, or the
    // child failed on this file. The list is owned by the bridge and lives until the process ends.
    const TagList* Query(const QByteArray& path);
    const TagList* QueryFile(const QString& fullPath);
    // Fills the cache for many files with few requests (many files per request, on two children
    // where there are two cores). The lists are the ones Query would give, file by file.
    void Prefetch(const QStringList& fullPaths);

    // ".jpg" and the other twelve, compared with the extension lower-cased.
    static bool IsSupported(const QByteArray& path);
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
    static const std::set<QByteArray>& SupportedExtensions();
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
    std::map<QByteArray, std::unique_ptr<TagList>> cache; // null: the child failed on the file
    Threading::CriticalSection lock;
    std::atomic<int> replyTimeoutMs{30000};
    std::atomic<int> requestsSent{0};
};
