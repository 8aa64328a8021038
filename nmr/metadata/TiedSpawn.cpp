#include "metadata/TiedSpawn.h"

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

struct Job {
    const std::vector<char*>* argv = nullptr;
    int fds[3] = {-1, -1, -1};
    pid_t result = -1;
    bool done = false;
};

// The kernel ties a child to the thread that forked it: children are forked on this one thread,
// which lives as long as the program.
class Spawner {
public:
    static Spawner& Instance()
    {
        static Spawner* spawner = new Spawner; // never destroyed: its thread must outlive every child
        return *spawner;
    }

    pid_t Spawn(const std::vector<char*>& argv, int input, int output, int error)
    {
        Job job;
        job.argv = &argv;
        job.fds[0] = input;
        job.fds[1] = output;
        job.fds[2] = error;
        std::unique_lock<std::mutex> hold(mutex);
        changed.wait(hold, [this] { return pending == nullptr; });
        pending = &job;
        changed.notify_all();
        changed.wait(hold, [&job] { return job.done; });
        pending = nullptr;
        changed.notify_all();
        return job.result;
    }

private:
    Spawner()
    {
        std::thread([this] { Loop(); }).detach();
    }

    void Loop()
    {
        std::unique_lock<std::mutex> hold(mutex);
        for (;;) {
            changed.wait(hold, [this] { return pending && !pending->done; });
            pending->result = Fork(*pending);
            pending->done = true;
            changed.notify_all();
        }
    }

    static pid_t Fork(const Job& job)
    {
        // Everything the guard needs is made here: after the fork it calls nothing that allocates.
        posix_spawn_file_actions_t actions;
        posix_spawnattr_t attributes;
        posix_spawn_file_actions_init(&actions);
        for (int target = 0; target < 3; ++target)
            posix_spawn_file_actions_adddup2(&actions, job.fds[target], target);
        posix_spawnattr_init(&attributes);
        sigset_t none, defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        for (int signal : {SIGPIPE, SIGTERM, SIGCHLD, SIGHUP, SIGINT})
            sigaddset(&defaults, signal);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setpgroup(&attributes, 0); // a process group of its own
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

        // exec failures come back through this pipe; it closes when the program runs.
        int status[2];
        if (pipe2(status, O_CLOEXEC) != 0) {
            const int failure = errno;
            posix_spawn_file_actions_destroy(&actions);
            posix_spawnattr_destroy(&attributes);
            return -failure;
        }
        const pid_t parent = getpid();
        const pid_t pid = fork();
        if (pid == 0)
            Guard(job, parent, actions, attributes, status[1]);
        const int forkError = errno;
        ::close(status[1]);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        if (pid < 0) {
            ::close(status[0]);
            return -forkError;
        }
        int failure = 0;
        ssize_t got;
        while ((got = ::read(status[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
        }
        ::close(status[0]);
        if (got == static_cast<ssize_t>(sizeof failure)) {
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
            return -failure;
        }
        return pid;
    }

    // The process between the program and the tool, which leads a process group of its own where
    // whatever it starts runs too (a wrapper script's perl). When the program ends (the kernel's
    // death signal), asks it to (SIGTERM) or the tool leaves, the guard kills the tool's whole group
    // and collects the tool before it ends itself, so a `kill -9` of the program leaves nothing
    // behind, whatever `exiftool` is.
    [[noreturn]] static void Guard(const Job& job, pid_t parent, const posix_spawn_file_actions_t& actions,
                                   const posix_spawnattr_t& attributes, int statusWrite)
    {
        // Only async-signal-safe calls from here on.
        sigset_t watched;
        sigemptyset(&watched);
        for (int signal : {SIGTERM, SIGCHLD, SIGHUP, SIGINT})
            sigaddset(&watched, signal);
        sigprocmask(SIG_BLOCK, &watched, nullptr);
        // Whatever the program made of these signals, the guard waits for them itself.
        struct sigaction plain {};
        plain.sa_handler = SIG_DFL;
        for (int signal : {SIGTERM, SIGCHLD, SIGHUP, SIGINT})
            sigaction(signal, &plain, nullptr);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(127); // the program ended already
        pid_t tool = -1;
        const int failure = posix_spawn(&tool, (*job.argv)[0], &actions, &attributes, job.argv->data(), environ);
        if (failure != 0) {
            (void)!write(statusWrite, &failure, sizeof failure);
            _exit(127);
        }
        // The guard holds none of the program's descriptors: the pipes end when the tool ends.
        close_range(0, ~0U, 0);
        bool collected = false;
        for (;;) {
            const int signal = sigwaitinfo(&watched, nullptr);
            if (signal < 0)
                continue;
            if (signal == SIGCHLD) {
                collected = ::waitpid(tool, nullptr, WNOHANG) == tool;
                if (!collected)
                    continue;
            }
            break;
        }
        ::kill(-tool, SIGKILL);
        while (!collected && ::waitpid(tool, nullptr, 0) < 0 && errno == EINTR) {
        }
        _exit(0);
    }

    std::mutex mutex;
    std::condition_variable changed;
    Job* pending = nullptr;
};

} // namespace

pid_t SpawnTiedToProgram(const std::vector<char*>& argv, int input, int output, int error)
{
    return Spawner::Instance().Spawn(argv, input, output, error);
}
