/*
 * Copies the built extension library into a private temporary folder beside a shell script named
 * Nmr, loads the copy with dlopen and looks up its two exported entry points. The script saves
 * each start's arguments to a file named arguments in that folder, so callers first call
 * ReapStartedHosts, which waits until the script has finished, and then read them with
 * StandInArguments. TemporaryFolderVariables points TMP and TMPDIR elsewhere for the life of one
 * object.
 */
#include "LoadedExtension.h"

#include <QFile>
#include <cerrno>
#include <dlfcn.h>
#include <sys/wait.h>

// Each failed step returns early with handle still null, so Loaded() reports false and the
// fixtures stop in SetUp.
LoadedExtension::LoadedExtension()
{
    const QString library = folder.filePath(QStringLiteral("libNmrExt.so"));
    const QString standIn = folder.filePath(QStringLiteral("Nmr"));
    if (!QFile::copy(QStringLiteral(NMR_EXT_LIBRARY), library))
        return;
    QFile script(standIn);
    if (!script.open(QIODevice::WriteOnly))
        return;
    // Each argument is written followed by a NUL, so spaces, quotes and line feeds survive; the
    // redirection truncates the file, so it holds only the latest start.
    script.write("#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$(dirname \"$0\")/arguments\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    handle = dlopen(QFile::encodeName(library).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return;
    getClassObject = reinterpret_cast<DllGetClassObjectFunction>(dlsym(handle, "DllGetClassObject"));
    canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction>(dlsym(handle, "DllCanUnloadNow"));
}

LoadedExtension::~LoadedExtension()
{
    ReapStartedHosts();
    if (handle)
        dlclose(handle);
}

HRESULT LoadedExtension::CreateObject(REFIID iid, void** object)
{
    IClassFactory* factory = nullptr;
    HRESULT result = getClassObject(CLSID_NmrShellExt, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(result))
        return result;
    result = factory->CreateInstance(nullptr, iid, object);
    factory->Release();
    return result;
}

int LoadedExtension::ReapStartedHosts()
{
    int count = 0;
    int status = 0;
    // Blocks until any child ends and stops once waitpid fails with something other than EINTR,
    // normally ECHILD when no child is left: one started host gives its pid, then -1, so 1 is
    // returned.
    while (waitpid(-1, &status, 0) > 0 || errno == EINTR)
        ++count;
    return count;
}

QStringList LoadedExtension::StandInArguments() const
{
    QFile file(folder.filePath(QStringLiteral("arguments")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList arguments;
    const QByteArray bytes = file.readAll();
    for (const QByteArray& argument : bytes.split('\0'))
        arguments << QFile::decodeName(argument);
    // "a\0b\0" splits into a, b and an empty entry, which is the one dropped here.
    arguments.removeLast(); // after the last NUL
    return arguments;
}

// Both the value and whether it was set are kept, because qgetenv gives empty bytes for an unset
// variable and an empty one alike.
TemporaryFolderVariables::TemporaryFolderVariables(const QByteArray& tmp, const QByteArray& tmpdir)
    : oldTmp(qgetenv("TMP")), oldTmpDir(qgetenv("TMPDIR")), hadTmp(qEnvironmentVariableIsSet("TMP")),
      hadTmpDir(qEnvironmentVariableIsSet("TMPDIR"))
{
    qputenv("TMP", tmp);
    if (tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
}

TemporaryFolderVariables::~TemporaryFolderVariables()
{
    hadTmp ? qputenv("TMP", oldTmp) : qunsetenv("TMP");
    hadTmpDir ? qputenv("TMPDIR", oldTmpDir) : qunsetenv("TMPDIR");
}

