// The offer of a launcher after "Create Droplet...", answered as a user would.
#include "support/ModalAnswerer.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"
#include "ui/droplet/DropletLauncherOffer.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(DropletLauncherOffer, YesMakesALauncherBesideTheDropletNoMakesNone)
{
    TempTree tree;
    tree.AddFile(QStringLiteral("photos.dpt"), "product=A Nomora\n");
    // The launcher is expected beside the droplet, with the same base name and a .desktop suffix.
    const QString launcher = tree.Path(QStringLiteral("photos.desktop"));
    {
        // Each block has its own ModalAnswerer, so Captions and Texts hold only the boxes shown by
        // that one call.
        ModalAnswerer answers;
        answers.boxAnswer = QMessageBox::No;
        OfferDropletLauncher(nullptr, tree.Path(QStringLiteral("photos.dpt")), QStringLiteral(NMR_SHELL_BINARY));
        ASSERT_EQ(answers.Captions(), QStringList{"Create Droplet"});
        EXPECT_TRUE(answers.Texts()[0].startsWith("Also create a launcher beside the droplet?"));
        // Answering No to the question must leave no launcher file behind.
        EXPECT_FALSE(QFileInfo::exists(launcher));
    }
    {
        ModalAnswerer answers;
        answers.boxAnswer = QMessageBox::Yes;
        OfferDropletLauncher(nullptr, tree.Path(QStringLiteral("photos.dpt")), QStringLiteral(NMR_SHELL_BINARY));
        EXPECT_EQ(answers.Captions(), QStringList{"Create Droplet"});
        QFile file(launcher);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The command line passes the quoted droplet path after "drop", followed by %F, the
        // desktop-entry field code for the dropped files.
        EXPECT_TRUE(file.readAll().contains("\" drop \"" + QFile::encodeName(tree.Path(QStringLiteral("photos.dpt"))) + "\" %F\n"));
    }
    {
        // A second time the launcher is there already: said so, the file left alone.
        ModalAnswerer answers;
        answers.boxAnswer = QMessageBox::Yes;
        OfferDropletLauncher(nullptr, tree.Path(QStringLiteral("photos.dpt")), QStringLiteral(NMR_SHELL_BINARY));
        EXPECT_EQ(answers.Captions(), (QStringList{"Create Droplet", "Error"}));
        // The error text is the launcher path, a colon, and the system's message.
        EXPECT_EQ(answers.Texts().value(1), launcher + ": File exists");
    }
    {
        ModalAnswerer answers;
        OfferDropletLauncher(nullptr, tree.Path(QStringLiteral("photos.dpt")), QString()); // no nmr-shell installed
        // With no shell path, not even the question box appears.
        EXPECT_TRUE(answers.boxes.isEmpty());
    }
}
