#pragma once

#include "metadata/ChildProcess.h"
#include "metadata/Threading.h"

#include <QByteArray>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// One exiftool child in its stay-open mode and the three threads that talk to it: the writer
// hands each request to the child's input, the reader gathers the reply from its output, the error
// reader drains its standard error. One request is outstanding at a time.
class ExifToolConversation {
public:
    ExifToolConversation() = default;
    ~ExifToolConversation();
    ExifToolConversation(const ExifToolConversation&) = delete;
    ExifToolConversation& operator=(const ExifToolConversation&) = delete;

    // Starts `executable -stay_open True -@ -` and the threads; on failure lastError tells why
    // ("CREATE_PIPE_ERROR", "CREATE_PROCESS_ERROR").
    bool Start(const QByteArray& executable, QByteArray& lastError);
    // Started and the child not seen ending.
    bool Alive() const { return threadsRunning && !childGone; }

    // The request for these files (one or many); the reply is the text before "{ready<n>}".
    void Send(const std::vector<QByteArray>& paths);
    // The reply to the last Send, or nothing when the child ended, Abort was called, or
    // timeoutMs passed (the child is then killed, so a late reply cannot be mistaken for another).
    std::optional<QByteArray> Await(int timeoutMs);
    // Releases a waiting Await without a reply.
    void Abort();
    // Whether the last Await gave up because no reply came in time.
    bool TimedOut() const { return timedOut; }

    // Ends the child: "-stay_open False" and up to 10 s for it to leave when it is idle, killed at
    // once when a request is outstanding or it does not leave in time. Then the threads end.
    void BeginEnd();
    void FinishEnd();
    void End()
    {
        BeginEnd();
        FinishEnd();
    }

    // The request text, byte for byte, for a counter value.
    static QByteArray BuildRequest(const std::vector<QByteArray>& paths, int counter);
    // What the child wrote to its standard error since the last Send.
    QByteArray ErrorOutput();

private:
    void WriterLoop();
    void ReaderLoop();
    void ErrorLoop();
    // Waits until fd can be read or the readers are told to stop; false to stop.
    bool WaitReadable(int fd);
    void MarkChildGone();

    ChildProcess child;
    Threading::Event requestEvent;
    Threading::Event replyEvent;
    std::thread readerThread, errorThread, writerThread;
    std::atomic<bool> threadsRunning{false};
    std::atomic<bool> quitting{false};
    std::atomic<bool> childGone{false};
    std::atomic<bool> aborted{false};
    std::atomic<bool> awaiting{false};
    std::atomic<bool> timedOut{false};
    std::atomic<bool> stopReaders{false};
    std::vector<QByteArray> currentPaths;
    int counter = 0;
    std::mutex replyMutex;
    std::optional<QByteArray> latestReply;
    std::mutex errorMutex;
    QByteArray errorOutput;
};
