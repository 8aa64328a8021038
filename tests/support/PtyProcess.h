#pragma once

// A program run on a terminal of its own, as a user runs it: it reads the typed answers from the
// terminal and is hung up on (SIGHUP) when the terminal closes.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QElapsedTimer>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

class PtyProcess {
public:
    PtyProcess(const QString& program, const QStringList& args, const QProcessEnvironment& environment)
    {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            return;
        const std::string slave = ptsname(master);
        std::vector<std::string> strings{program.toStdString()};
        for (const QString& arg : args)
            strings.push_back(arg.toStdString());
        std::vector<std::string> variables;
        for (const QString& entry : environment.toStringList())
            variables.push_back(entry.toStdString());
        std::vector<char*> argv, envp;
        for (std::string& s : strings)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        for (std::string& s : variables)
            envp.push_back(s.data());
        envp.push_back(nullptr);
        pid = fork();
        if (pid == 0) {
            // Only what is safe after fork: a session of its own, whose controlling terminal is
            // the first terminal it opens.
            setsid();
            const int terminal = open(slave.c_str(), O_RDWR);
            if (terminal < 0)
                _exit(127);
            ioctl(terminal, TIOCSCTTY, 0);
            dup2(terminal, 0);
            dup2(terminal, 1);
            dup2(terminal, 2);
            if (terminal > 2)
                close(terminal);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
    }

    ~PtyProcess()
    {
        if (pid > 0 && status < 0) {
            kill(pid, SIGKILL);
            Wait();
        }
        if (master >= 0)
            close(master);
    }

    bool Started() const { return pid > 0; }

    // Reads what the program writes until text has appeared count times in all; false when it did
    // not within timeoutMs or the program ended first.
    bool WaitFor(const QByteArray& text, int count, int timeoutMs = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        while (output.count(text) < count) {
            if (clock.elapsed() > timeoutMs)
                return false;
            pollfd ready{master, POLLIN, 0};
            if (poll(&ready, 1, 100) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0)
                return output.count(text) >= count;
            output.append(buffer, n);
        }
        return true;
    }

    void Type(const QByteArray& bytes) { [[maybe_unused]] const ssize_t n = write(master, bytes.constData(), bytes.size()); }

    // The terminal goes away, as when its window is closed.
    void HangUp()
    {
        close(master);
        master = -1;
    }

    void Kill() { kill(pid, SIGKILL); }

    // The wait status of the ended program.
    int Wait()
    {
        if (status < 0)
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        return status;
    }

    const QByteArray& Output() const { return output; }

private:
    int master = -1;
    pid_t pid = -1;
    int status = -1;
    QByteArray output;
};
