#pragma once

#include <QElapsedTimer>
#include <QTest>

// Runs the event loop until done() holds or a generous limit passes; the test then asserts.
template <class Predicate>
bool ProcessUntil(Predicate done, int limitMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QTest::qWait(5);
    return done();
}
