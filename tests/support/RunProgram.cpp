/*
 * Starts a child with posix_spawnp and waits for it. The QStringList form turns arguments into
 * file-system-encoded bytes and merges the environment, then hands a ProgramCall to the byte form,
 * which sets standard streams and the working folder as spawn file actions.
 */
#include "support/RunProgram.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

int RunProgram(const QStringList& arguments, const QMap<QString, QString>& extraEnvironment)
{
    ProgramCall call;
    for (const QString& argument : arguments)
        call.arguments.push_back(QFile::encodeName(argument));
    // Copies each inherited variable unless extraEnvironment names it, so an overridden variable
    // appears once, with its new value.
    for (char** entry = environ; *entry; ++entry) {
        const QByteArray variable(*entry);
        // The name is the part before the first '='; an entry without '=' gives indexOf -1, and
        // left(-1) returns the whole entry.
        if (!extraEnvironment.contains(QString::fromLocal8Bit(variable.left(variable.indexOf('=')))))
            call.environment.push_back(variable);
    }
    for (auto it = extraEnvironment.cbegin(); it != extraEnvironment.cend(); ++it)
        call.environment.push_back(it.key().toLocal8Bit() + '=' + QFile::encodeName(it.value()));
    return RunProgram(std::move(call));
}

int RunProgram(ProgramCall call)
{
    if (call.arguments.empty())
        return -1;
    // The pointers point into the byte arrays of call, held by value here, so they stay valid
    // through the spawn.
    auto pointers = [](std::vector<QByteArray>& strings) {
        std::vector<char*> list;
        for (QByteArray& string : strings)
            list.push_back(string.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argv = pointers(call.arguments);
    std::vector<char*> envp = pointers(call.environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!call.inFile.isEmpty())
        posix_spawn_file_actions_addopen(&actions, 0, call.inFile.constData(), O_RDONLY, 0);
    if (!call.outFile.isEmpty())
        posix_spawn_file_actions_addopen(&actions, 1, call.outFile.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!call.errFile.isEmpty())
        posix_spawn_file_actions_addopen(&actions, 2, call.errFile.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!call.workingFolder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, call.workingFolder.constData());
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return -1;
    int status = 0;
    // The wait is retried only when a signal interrupted it; any other error returns -1.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    // A child ended by a signal also gives -1, the same as a failed start; real exit codes are 0
    // to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
