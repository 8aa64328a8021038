// Times the preview refresh of the rename window with many items listed: the window as the user
// has it (offscreen), the action "Add text to beginning", one keystroke in its "Add:" field and
// the refresh that follows. Items are real empty files in a temporary folder.
//
// bench_preview [count...]   (default: 10000 100000)
#include "BenchTiming.h"
#include "panels/framework/RenameDlg.h"
#include "engine/Execute.h"
#include "support/ScriptedInteraction.h"
#include "ui/list/FileListModel.h"
#include "ui/list/ListDlg.h"
#include "ui/window/MainDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {



QStringList CreateFiles(const QString& folder, int count)
{
    QStringList paths;
    paths.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("%1/Holiday Photo %2.jpg").arg(folder).arg(i, 6, 10, QLatin1Char('0'));
        const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::close(fd);
        paths << path;
    }
    return paths;
}


void Measure(int count)
{
    QTemporaryDir folder;
    auto start = Clock::now();
    const QStringList paths = CreateFiles(folder.path(), count);
    std::printf("%d items: files created in %.0f ms\n", count, MillisecondsSince(start));

    ScriptedInteraction answers;
    start = Clock::now();
    CMainDlg window(paths, nullptr);
    window.SetInteraction(&answers);
    window.show();
    while (window.PreviewPending())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("  window opened with its first preview shown in %.0f ms\n", MillisecondsSince(start));
    window.SelectActionByName(QStringLiteral("Add text to beginning"));
    auto* edit = qobject_cast<QLineEdit*>(window.CurrentPanel()->Control(1000));

    std::vector<double> latency;   // keystroke until the list shows the new names
    std::vector<double> longestStall; // the longest single pass of the event loop meanwhile
    std::vector<double> engine;
    for (int round = 0; round < 5; ++round) {
        QTest::qWait(60); // past the panels' 50 ms suppression
        const QString before = window.ListPanel()->Model()->index(0, 1).data().toString();
        start = Clock::now();
        QTest::keyClick(edit, Qt::Key_A);
        double stall = 0;
        while (window.PreviewPending() || window.ListPanel()->Model()->index(0, 1).data().toString() == before) {
            const auto pass = Clock::now();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            stall = std::max(stall, MillisecondsSince(pass));
            if (MillisecondsSince(start) > 60000)
                break;
        }
        latency.push_back(MillisecondsSince(start));
        longestStall.push_back(stall);

        // The engine's share: collection, transform and sort, on this thread without the window.
        std::unique_ptr<CExecute> action = window.CurrentPanel()->CreateExecute(1, 1, 0, 0);
        DescriptorList list;
        start = Clock::now();
        action->Preview(paths, list, true);
        engine.push_back(MillisecondsSince(start));
    }
    std::printf("  keystroke to updated list: median %.0f ms (min %.0f, max %.0f)\n", Median(latency),
                *std::min_element(latency.begin(), latency.end()), *std::max_element(latency.begin(), latency.end()));
    std::printf("  longest pass of the event loop meanwhile: median %.0f ms, max %.0f ms\n", Median(longestStall),
                *std::max_element(longestStall.begin(), longestStall.end()));
    std::printf("  the engine's Preview alone, on one thread: median %.0f ms\n", Median(engine));
    std::printf("  rows shown: %d; first row: %s -> %s\n", window.ListPanel()->RowCount(),
                qPrintable(window.ListPanel()->Model()->index(0, 0).data().toString()),
                qPrintable(window.ListPanel()->Model()->index(0, 1).data().toString()));
    window.reject();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {10000, 100000};
    for (int count : counts)
        Measure(count);
    return 0;
}
