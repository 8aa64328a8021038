#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <sys/types.h>
#include <vector>

// A child program with its standard input, output and error on pipes of ours. The parent's
// ends are close-on-exec, so no other child inherits them; the child dies with the program.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    enum class StartError { None, Pipe, Process };
    // argv[0] is the program's path (not searched on PATH).
    StartError Start(const std::vector<QByteArray>& argv);

    // Writes all of text; false when the child closed its input (no SIGPIPE reaches the program).
    static bool WriteAll(int fd, QByteArrayView text);
    // One read of at most size bytes, retried on EINTR; 0 at end of file, -1 on another error.
    static qsizetype ReadSome(int fd, char* buffer, qsizetype size);

    // Waits up to timeoutMs for the child to end and collects it; true when it has ended.
    bool WaitForExit(int timeoutMs);
    // Kills the child and all it started at once, and collects it.
    void Kill();
    bool Running() const { return pid > 0; }

    void CloseInput();
    void CloseOutput();
    void CloseError();

    pid_t pid = -1;
    int inputWrite = -1;
    int outputRead = -1;
    int errorRead = -1;
};
