#include "metadata/ExifToolConversation.h"

#include "metadata/ReplyAssembler.h"

#include <cerrno>
#include <poll.h>

namespace {

constexpr int kGracefulExitMs = 10000;
constexpr int kReadPollMs = 200;
// exiftool answers many files per request; a large buffer takes a reply in few reads.
constexpr qsizetype kReadSize = 64 * 1024;

} // namespace

ExifToolConversation::~ExifToolConversation()
{
    End();
}

bool ExifToolConversation::Start(const QByteArray& executable, QByteArray& lastError)
{
    End();
    const ChildProcess::StartError error = child.Start({executable, "-stay_open", "True", "-@", "-"});
    if (error != ChildProcess::StartError::None) {
        lastError = error == ChildProcess::StartError::Pipe ? "CREATE_PIPE_ERROR" : "CREATE_PROCESS_ERROR";
        return false;
    }
    quitting = false;
    childGone = false;
    aborted = false;
    awaiting = false;
    stopReaders = false;
    requestEvent.Set(false);
    replyEvent.Set(false);
    readerThread = std::thread(&ExifToolConversation::ReaderLoop, this);
    errorThread = std::thread(&ExifToolConversation::ErrorLoop, this);
    writerThread = std::thread(&ExifToolConversation::WriterLoop, this);
    threadsRunning = true;
    return true;
}

QByteArray ExifToolConversation::BuildRequest(const std::vector<QByteArray>& paths, int counter)
{
    QByteArray text = "-fast\r\n-G\r\n-t\r\n-m\r\n";
    for (const QByteArray& path : paths)
        text += path + "\r\n";
    text += "-execute" + QByteArray::number(counter) + "\r\n";
    return text;
}

void ExifToolConversation::Send(const std::vector<QByteArray>& paths)
{
    {
        std::lock_guard<std::mutex> hold(replyMutex);
        latestReply.reset();
    }
    {
        std::lock_guard<std::mutex> hold(errorMutex);
        errorOutput.clear();
    }
    currentPaths = paths;
    aborted = false;
    timedOut = false;
    awaiting = true;
    replyEvent.Set(false);
    // A child that ended before the reset must still release the wait.
    if (childGone || !threadsRunning)
        replyEvent.Set(true);
    requestEvent.Set(true);
}

std::optional<QByteArray> ExifToolConversation::Await(int timeoutMs)
{
    const bool signalled = replyEvent.WaitFor(timeoutMs);
    std::optional<QByteArray> reply;
    {
        std::lock_guard<std::mutex> hold(replyMutex);
        reply.swap(latestReply);
    }
    if (reply) {
        awaiting = false;
        return reply;
    }
    if (!signalled && !aborted) {
        // No reply in time: the child is hung on this file and is ended; the next request
        // starts another.
        child.Kill();
        childGone = true;
        timedOut = true;
    }
    return std::nullopt;
}

void ExifToolConversation::Abort()
{
    aborted = true;
    replyEvent.Set(true);
}

QByteArray ExifToolConversation::ErrorOutput()
{
    std::lock_guard<std::mutex> hold(errorMutex);
    return errorOutput;
}

void ExifToolConversation::MarkChildGone()
{
    childGone = true;
    replyEvent.Set(true);
}

void ExifToolConversation::WriterLoop()
{
    for (;;) {
        requestEvent.Lock();
        requestEvent.Set(false);
        const bool last = quitting;
        const QByteArray text = last ? QByteArray("-stay_open\r\nFalse\r\n") : BuildRequest(currentPaths, ++counter);
        if (!ChildProcess::WriteAll(child.inputWrite, text)) {
            MarkChildGone(); // the child closed its input: it is ending
            break;
        }
        if (last)
            break;
    }
    child.CloseInput();
}

bool ExifToolConversation::WaitReadable(int fd)
{
    while (!stopReaders) {
        pollfd watch{fd, POLLIN, 0};
        const int ready = ::poll(&watch, 1, kReadPollMs);
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
    return false;
}

void ExifToolConversation::ReaderLoop()
{
    ReplyAssembler assembler;
    QByteArray buffer(kReadSize, Qt::Uninitialized);
    while (WaitReadable(child.outputRead)) {
        const qsizetype got = ChildProcess::ReadSome(child.outputRead, buffer.data(), buffer.size());
        if (got <= 0)
            break; // end of file: the child is gone
        // A read may complete more than one reply; the last one answers the request outstanding.
        for (std::optional<QByteArray> reply = assembler.Append(QByteArrayView(buffer.constData(), got)); reply;
             reply = assembler.Append({})) {
            {
                std::lock_guard<std::mutex> hold(replyMutex);
                latestReply = std::move(reply);
            }
            replyEvent.Set(true);
        }
    }
    // Whether it was asked to leave or died, nobody may stay blocked waiting for it.
    MarkChildGone();
}

void ExifToolConversation::ErrorLoop()
{
    QByteArray buffer(4096, Qt::Uninitialized);
    while (WaitReadable(child.errorRead)) {
        const qsizetype got = ChildProcess::ReadSome(child.errorRead, buffer.data(), buffer.size());
        if (got <= 0)
            break;
        std::lock_guard<std::mutex> hold(errorMutex);
        errorOutput.append(buffer.constData(), got);
    }
}

void ExifToolConversation::BeginEnd()
{
    if (!threadsRunning)
        return;
    if (childGone || awaiting) {
        child.Kill();
    } else {
        quitting = true;
        requestEvent.Set(true);
    }
}

void ExifToolConversation::FinishEnd()
{
    if (!threadsRunning)
        return;
    if (!child.WaitForExit(kGracefulExitMs))
        child.Kill();
    // The writer may still wait for a request; the readers stop even if something else of the
    // child's holds the pipes open.
    quitting = true;
    requestEvent.Set(true);
    stopReaders = true;
    writerThread.join();
    readerThread.join();
    errorThread.join();
    child.CloseInput();
    child.CloseOutput();
    child.CloseError();
    threadsRunning = false;
    childGone = true;
    replyEvent.Set(true);
}
