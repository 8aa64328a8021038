// Times the settings store as the panels use it: many small writes and reads on one root, a start-up
// that loads a root with several steps, a step removal, and a Flush.
#include "settings/Registry.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

const QString kRoot = QStringLiteral("A Nomora");

double Milliseconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main()
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/settings.sqlite");
    constexpr int kOperations = 10000;
    constexpr int kNames = 300; // about the number of values of all panels together
    QStringList names;
    for (int i = 0; i < kNames; ++i)
        names << QStringLiteral("Action%1_parameter").arg(i);

    {
        Registry root(kRoot, path);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kOperations; ++i)
            root.WriteInt(names[i % kNames], i);
        const double changedWrites = Milliseconds(timer);

        timer.restart();
        for (int i = 0; i < kOperations; ++i)
            root.WriteInt(names[i % kNames], kOperations - kNames + i % kNames);
        const double sameWrites = Milliseconds(timer); // the last round's values again: no change

        timer.restart();
        long long sum = 0;
        for (int i = 0; i < kOperations; ++i)
            sum += root.ReadInt(names[i % kNames]);
        const double reads = Milliseconds(timer);

        timer.restart();
        for (int i = 0; i < kOperations; ++i)
            root.WriteString(names[i % kNames], QStringLiteral("text %1").arg(i));
        const double stringWrites = Milliseconds(timer);

        timer.restart();
        root.Flush();
        const double flush = Milliseconds(timer);

        std::printf("%d WriteInt, values changing:  %8.1f ms  (%.1f us each)\n", kOperations, changedWrites,
                    changedWrites * 1000 / kOperations);
        std::printf("%d WriteInt, values unchanged: %8.1f ms  (%.1f us each)\n", kOperations, sameWrites,
                    sameWrites * 1000 / kOperations);
        std::printf("%d ReadInt:                    %8.1f ms  (%.1f us each; checksum %lld)\n", kOperations, reads,
                    reads * 1000 / kOperations, sum);
        std::printf("%d WriteString:                %8.1f ms  (%.1f us each)\n", kOperations, stringWrites,
                    stringWrites * 1000 / kOperations);
        std::printf("Flush after them:                   %8.1f ms\n", flush);

        // Five steps, each a copy of the root's values.
        for (int i = 0; i < 5; ++i)
            root.CopyValuesTo(*new Registry(&root, QString::number(i)));
        root.Flush();
    }

    QElapsedTimer timer;
    timer.start();
    auto root = std::make_unique<Registry>(kRoot, path);
    long long sum = 0;
    for (const QString& name : names)
        sum += root->ReadString(name).size();
    const double startup = Milliseconds(timer);
    std::printf("Start-up: root with %d steps, then %d ReadString: %.1f ms (checksum %lld)\n", root->ChildCount(),
                kNames, startup, sum);

    timer.restart();
    root->RemoveChild(root->Child(0)); // four copies of 300 values and a key deletion
    const double removal = Milliseconds(timer);
    std::printf("RemoveChild of the first of 5 steps (%d values each): %.1f ms\n", kNames, removal);

    timer.restart();
    root->MoveChildUp(root->Child(3));
    std::printf("MoveChildUp (3 copies of %d values): %.1f ms\n", kNames, Milliseconds(timer));
    return 0;
}
