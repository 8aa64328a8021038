#pragma once

// libNmrExt.so loaded with dlopen from a folder of the test's own, beside a stand-in Nmr that
// records the arguments it is started with, and driven as a file manager drives it.
#include "com/ShellInterfaces.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

class LoadedExtension {
public:
    LoadedExtension();
    ~LoadedExtension();

    bool Loaded() const { return handle != nullptr; }
    QString Folder() const { return folder.path(); }

    DllGetClassObjectFunction getClassObject = nullptr;
    DllCanUnloadNowFunction canUnloadNow = nullptr;

    // A new extension object asked for iid; null on failure. The factory is released again.
    template <class Interface>
    Interface* Create(REFIID iid)
    {
        void* object = nullptr;
        return SUCCEEDED(CreateObject(iid, &object)) ? static_cast<Interface*>(object) : nullptr;
    }
    HRESULT CreateObject(REFIID iid, void** object);

    // Reaps the children the extension started and returns how many there were: the stand-in
    // has finished when this returns. Each start's arguments are in StandInArguments().
    int ReapStartedHosts();
    QStringList StandInArguments() const;

private:
    QTemporaryDir folder;
    void* handle = nullptr;
};

// The temporary folder and $TMPDIR for the list files, restored when it goes.
class TemporaryFolderVariables {
public:
    TemporaryFolderVariables(const QByteArray& tmp, const QByteArray& tmpdir = QByteArray());
    ~TemporaryFolderVariables();

private:
    QByteArray oldTmp, oldTmpDir;
    bool hadTmp, hadTmpDir;
};


