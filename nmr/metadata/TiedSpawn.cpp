#include "metadata/TiedSpawn.h"

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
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
        // exec failures come back through this pipe; a successful exec closes it.
        int status[2];
        if (pipe2(status, O_CLOEXEC) != 0)
            return -errno;
        const pid_t parent = getpid();
        const pid_t pid = fork();
        if (pid == 0) {
            // Only async-signal-safe calls from here on.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent)
                _exit(127); // the program ended already
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            signal(SIGPIPE, SIG_DFL);
            for (int target = 0; target < 3; ++target)
                dup2(job.fds[target], target); // the copies lose close-on-exec
            execve((*job.argv)[0], job.argv->data(), environ);
            const int failure = errno;
            (void)!write(status[1], &failure, sizeof failure);
            _exit(127);
        }
        const int forkError = errno;
        ::close(status[1]);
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

    std::mutex mutex;
    std::condition_variable changed;
    Job* pending = nullptr;
};

} // namespace

pid_t SpawnTiedToProgram(const std::vector<char*>& argv, int input, int output, int error)
{
    return Spawner::Instance().Spawn(argv, input, output, error);
}
