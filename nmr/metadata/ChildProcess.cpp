/*
 * Runs a helper program on three pipes, wrapping the raw system calls. Start creates the pipes
 * close-on-exec, hands the child's ends to SpawnTiedToProgram and closes them here. It keeps the
 * input's write end and the output and error read ends in the public fields. WriteAll and ReadSome
 * are static and work on any of those descriptors. WaitForExit, Kill and the destructor reap the
 * child and set pid to -1, so it is collected only once.
 */
#include "metadata/ChildProcess.h"

#include "metadata/TiedSpawn.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void CloseFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// A write to a pipe whose reader is gone raises SIGPIPE, which would end the whole program:
// the signal is blocked in this thread for the write and a pending one is taken back.
class SigpipeGuard {
public:
    SigpipeGuard()
    {
        sigemptyset(&pipeSet);
        sigaddset(&pipeSet, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // A SIGPIPE that was already pending belongs to someone else; remembering it lets the
        // destructor discard only what this guard's writes raised.
        wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeSet, &previous);
    }
    ~SigpipeGuard()
    {
        if (!wasPending) {
            const timespec none{0, 0};
            // Each SIGPIPE raised while blocked is consumed by a zero-timeout wait before the old
            // mask comes back, so unblocking delivers nothing.
            while (sigtimedwait(&pipeSet, nullptr, &none) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }

private:
    sigset_t pipeSet;
    sigset_t previous;
    bool wasPending = false;
};

} // namespace

ChildProcess::~ChildProcess()
{
    CloseInput();
    CloseOutput();
    CloseError();
    if (pid > 0)
        Kill();
}

ChildProcess::StartError ChildProcess::Start(const std::vector<QByteArray>& argv)
{
    int input[2] = {-1, -1}, output[2] = {-1, -1}, error[2] = {-1, -1};
    // If a later pipe2 fails, the earlier pipes are closed; slots never filled still hold -1 and
    // are skipped.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || pipe2(error, O_CLOEXEC) != 0) {
        for (int fd : {input[0], input[1], output[0], output[1], error[0], error[1]})
            if (fd >= 0)
                ::close(fd);
        return StartError::Pipe;
    }

    std::vector<char*> args;
    for (const QByteArray& arg : argv)
        args.push_back(const_cast<char*>(arg.constData()));
    args.push_back(nullptr);
    const pid_t child = SpawnTiedToProgram(args, input[0], output[1], error[1]);
    // Any non-positive return from the spawn counts as failure, and its negation is kept as the
    // error.
    const int result = child > 0 ? 0 : -child;

    // The child's ends are the child's alone; with ours closed, the readers see the end of file
    // when the child ends.
    ::close(input[0]);
    ::close(output[1]);
    ::close(error[1]);
    if (result != 0) {
        ::close(input[1]);
        ::close(output[0]);
        ::close(error[0]);
        return StartError::Process;
    }
    pid = child;
    inputWrite = input[1];
    outputRead = output[0];
    errorRead = error[0];
    return StartError::None;
}

bool ChildProcess::WriteAll(int fd, QByteArrayView text)
{
    SigpipeGuard guard;
    const char* data = text.data();
    qsizetype left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A write to a pipe may take only part of the data; the loop moves past what was taken
        // until everything is written.
        data += written;
        left -= written;
    }
    return true;
}

qsizetype ChildProcess::ReadSome(int fd, char* buffer, qsizetype size)
{
    for (;;) {
        const ssize_t got = ::read(fd, buffer, static_cast<size_t>(size));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

bool ChildProcess::WaitForExit(int timeoutMs)
{
    if (pid <= 0)
        return true;
    // Polls every 5 ms with WNOHANG so that the timeout can be kept; a timeout of 0 still makes
    // one check. With timeoutMs 12 it checks at 0, 5, 10 and 15 ms waited, then returns false.
    for (int waited = 0;; waited += 5) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        // A waitpid error other than EINTR, such as ECHILD when there is no such child, also
        // counts as ended, so the pid is dropped.
        if (done == pid || (done < 0 && errno != EINTR)) {
            pid = -1;
            return true;
        }
        if (waited >= timeoutMs)
            return false;
        const timespec pause{0, 5 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
}

void ChildProcess::Kill()
{
    if (pid <= 0)
        return;
    // The guard takes the child's whole group down: a wrapper script's children too.
    ::kill(pid, SIGTERM);
    int status = 0;
    // Blocks until the child is reaped, retrying on EINTR, so no zombie remains.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
}

void ChildProcess::CloseInput()
{
    CloseFd(inputWrite);
}

void ChildProcess::CloseOutput()
{
    CloseFd(outputRead);
}

void ChildProcess::CloseError()
{
    CloseFd(errorRead);
}
