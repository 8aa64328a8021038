#include "support/RunProgram.h"

#include <QFile>

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

int RunProgram(const QStringList& arguments, const QMap<QString, QString>& extraEnvironment)
{
    if (arguments.isEmpty())
        return -1;
    std::vector<QByteArray> argumentBytes;
    for (const QString& argument : arguments)
        argumentBytes.push_back(QFile::encodeName(argument));
    std::vector<QByteArray> environmentBytes;
    for (char** entry = environ; *entry; ++entry) {
        const QByteArray variable(*entry);
        if (!extraEnvironment.contains(QString::fromLocal8Bit(variable.left(variable.indexOf('=')))))
            environmentBytes.push_back(variable);
    }
    for (auto it = extraEnvironment.cbegin(); it != extraEnvironment.cend(); ++it)
        environmentBytes.push_back(it.key().toLocal8Bit() + '=' + QFile::encodeName(it.value()));
    auto pointers = [](std::vector<QByteArray>& strings) {
        std::vector<char*> list;
        for (QByteArray& string : strings)
            list.push_back(string.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argv = pointers(argumentBytes);
    std::vector<char*> envp = pointers(environmentBytes);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
