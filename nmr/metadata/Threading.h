#pragma once

#include <QByteArray>
#include <condition_variable>
#include <mutex>

// The synchronisation objects the metadata bridge hands requests and replies over with.
namespace Threading {

class SyncObject {
public:
    virtual ~SyncObject();
    // 0 once held (an event: once signalled).
    virtual int Lock() = 0;
    virtual void Unlock() = 0;
};

// A manual-reset event: stays signalled until reset. It starts signalled; the name only labels it.
class Event final : public SyncObject {
public:
    explicit Event(const QByteArray& name = QByteArray());

    int Lock() override;   // waits without a time limit
    void Unlock() override; // signals
    void Set(bool signalled);
    // Waits at most timeoutMs; true when the event was signalled.
    bool WaitFor(int timeoutMs);

    const QByteArray name;

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool signalled = true;
};

class CriticalSection final : public SyncObject {
public:
    int Lock() override;
    void Unlock() override;
    // Holds it when no one else does; false at once otherwise.
    bool TryLock();

private:
    std::mutex mutex;
};

} // namespace Threading
