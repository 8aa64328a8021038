/*
 * Implements the two synchronisation objects, each on a standard mutex; an event adds a condition
 * variable and a flag that Set changes, and a waiter blocks until the flag is true.
 */
#include "metadata/Threading.h"

#include <chrono>

namespace Threading {

SyncObject::~SyncObject() = default;

Event::Event(const QByteArray& eventName) : name(eventName)
{
}

int Event::Lock()
{
    std::unique_lock<std::mutex> hold(mutex);
    changed.wait(hold, [this] { return signalled; });
    return 0;
}

void Event::Unlock()
{
    Set(true);
}

void Event::Set(bool on)
{
    {
        std::lock_guard<std::mutex> hold(mutex);
        signalled = on;
    }
    // Only setting the flag wakes waiters; a reset has no waiter to release.
    if (on)
        changed.notify_all();
}

bool Event::WaitFor(int timeoutMs)
{
    std::unique_lock<std::mutex> hold(mutex);
    return changed.wait_for(hold, std::chrono::milliseconds(timeoutMs), [this] { return signalled; });
}

int CriticalSection::Lock()
{
    mutex.lock();
    return 0;
}

bool CriticalSection::TryLock()
{
    return mutex.try_lock();
}

void CriticalSection::Unlock()
{
    mutex.unlock();
}

} // namespace Threading
