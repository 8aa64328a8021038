#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Widgets tests need a QApplication; without a display they run on the offscreen platform.
int main(int argc, char** argv)
{
    // The offscreen screen is a common desktop's (1920x1080), not the plugin's 800x600, which is
    // narrower than the window's default size and would have it shrunk to fit.
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        platform = "offscreen:configfile=" NMR_FIXTURES "/offscreen-1920x1080.json";
    qputenv("QT_QPA_PLATFORM", platform);
    // Runs keep undo journals: never in the user's own state folder.
    QTemporaryDir stateHome;
    qputenv("XDG_STATE_HOME", QFile::encodeName(stateHome.path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
