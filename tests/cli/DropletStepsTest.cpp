// Droplets with multi-step chains: written by the rename window, run again by the window and by
// `Nmr --run`, which must give the same names.
#include "support/NmrProcess.h"
#include "support/ScriptedInteraction.h"
#include "settings/Registry.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"
#include "support/TemporaryConfigHome.h"
#include "ui/droplet/DropletDlg.h"
#include "ui/window/MainDlg.h"
#include "support/ModalAnswerer.h"
#include "ui/window/MultiStepDlg.h"

#include <QAbstractButton>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs the host program once with the given arguments through NmrProcess and hands back its
// Outcome, whose status, out and err fields the tests below check.
Outcome RunNmr(const QStringList& args)
{
    return NmrProcess().Run(args);
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE inside a void helper returns only from this helper when it fails, not from the
    // calling test. The test then goes on and fails later on the missing file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // The bytes are written exactly as given, so a droplet text keeps its \r\n line ends and key
    // order unchanged.
    file.write(bytes);
}

// "xb" and "ya" lose their first letter, are numbered in the order of their first names and
// upper-cased; "a.txt" is there already, so a rename after the first step would meet it.
void AddItems(TempTree& tree)
{
    // Each file's content is its own first name, so reading a renamed file later shows which item
    // it came from.
    for (const char* name : {"xb.txt", "ya.txt", "a.txt"})
        tree.AddFile(QString::fromLatin1(name), name);
}

QStringList Items(const TempTree& tree)
{
    // Only xb.txt and ya.txt are handed to a run. a.txt stays in the folder and is never renamed.
    return {tree.Path(QStringLiteral("xb.txt")), tree.Path(QStringLiteral("ya.txt"))};
}

// Traced for xb.txt: losing the first letter gives "b.txt", number 000 as the first item gives
// "000b.txt", and upper-casing gives "000B.txt" with the extension left as it is. ya.txt ends as
// "001A.txt" the same way.
const QStringList Expected{"000B.txt", "001A.txt", "a.txt"};

// The user builds the chain in the window and saves it as a droplet.
void CreateChainDroplet(const QString& droplet)
{
    {
        // The block closes the Registry after its flush, before the window below is built.
        Registry root(QStringLiteral("A Nomora"));
        root.WriteInt(QStringLiteral("confirm"), 0);
        root.Flush();
    }
    CMainDlg window(QStringList{}, nullptr);
    window.show();
    // Lets the events queued by show() be handled before any control is clicked.
    QCoreApplication::processEvents();
    window.SelectActionByName(QStringLiteral("Remove text from beginning"));
    // The first action is chosen before the multi-step button is pressed, so it becomes step 0.
    // Each Add press followed by a choice fills the next step, giving the steps 1 and 2 the test
    // looks for.
    QTest::mouseClick(qobject_cast<QAbstractButton*>(window.Control(CMainDlg::MultiStepId)), Qt::LeftButton);
    for (const char* action : {"Add sequence number at beginning", "Convert to uppercase"}) {
        QTest::mouseClick(window.MultiStepPanel()->Button(CMultiStepDlg::AddId), Qt::LeftButton);
        window.SelectActionByName(QString::fromLatin1(action));
    }
    // Stands in for the save dialog: whatever title, folder or filter is asked for, the droplet
    // goes to the given path.
    window.chooseSavePath = [&](QWidget*, const QString&, const QString&, const QString&, const QString&) {
        return droplet;
    };
    ModalAnswerer answerer;
    // Closes a CDropletDlg with OkId. The return value tells the answerer whether this modal was
    // handled here.
    answerer.other = [](QWidget* modal) {
        auto* explanation = qobject_cast<CDropletDlg*>(modal);
        if (explanation)
            explanation->done(CDropletDlg::OkId);
        return explanation != nullptr;
    };
    window.CreateDroplet();
    // Closes the window once the droplet is saved, without renaming anything.
    window.reject();
}

TEST(DropletSteps, ADropletWithStepsFromTheWindowRenamesAlikeInTheWindowAndByNmrRun)
{
    TemporaryConfigHome home;
    TempTree files;
    const QString droplet = files.Path(QStringLiteral("chain.dpt"));
    CreateChainDroplet(droplet);
    const QByteArray content = files.Read(QStringLiteral("chain.dpt"));
    // The leading \n makes each match begin at a line start, so a longer key that merely ends in
    // the same text does not count.
    EXPECT_TRUE(content.contains("\n0.SZ.lastSelection=Remove text from beginning\r\n")) << content.constData();
    EXPECT_TRUE(content.contains("\n1.SZ.lastSelection=Add sequence number at beginning\r\n"));
    EXPECT_TRUE(content.contains("\n2.SZ.lastSelection=Convert to uppercase\r\n"));

    TempTree inWindow;
    AddItems(inWindow);
    {
        // Every rename question would get ChoiceRename. The empty Questions() afterwards shows
        // that none was asked at all.
        ScriptedInteraction answers{RenameAnswer{ChoiceRename, QString()}};
        CMainDlg run(droplet, Items(inWindow), nullptr);
        run.SetInteraction(&answers);
        // Built with the droplet and the items, the window runs the saved chain. exec() returning
        // 1 is the result this test accepts.
        EXPECT_EQ(run.exec(), 1);
        EXPECT_TRUE(answers.Questions().empty());
    }
    EXPECT_EQ(inWindow.Names(), Expected);
    EXPECT_EQ(inWindow.Read(QStringLiteral("000B.txt")), "xb.txt");

    TempTree byNmr;
    AddItems(byNmr);
    // --preview prints one line per item, the old and new names joined by a tab, in the order the
    // items were passed.
    const Outcome preview = RunNmr(QStringList{QStringLiteral("--run"), droplet, QStringLiteral("--preview")} + Items(byNmr));
    EXPECT_EQ(preview.status, 0) << preview.err.toStdString();
    EXPECT_EQ(preview.out, QStringLiteral("xb.txt\t000B.txt\nya.txt\t001A.txt\n"));
    // The real run works on a second fresh tree and must match the window's names and contents
    // with an empty stderr.
    const Outcome outcome = RunNmr(QStringList{QStringLiteral("--run"), droplet} + Items(byNmr));
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(outcome.err, QString());
    EXPECT_EQ(byNmr.Names(), Expected);
    EXPECT_EQ(byNmr.Read(QStringLiteral("001A.txt")), "ya.txt");
}

TEST(DropletSteps, NmrRunLeavesOutAStepThatBuildsNothingAndRefusesAnUnknownAction)
{
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    const QString gap = tree.Path(QStringLiteral("gap.dpt"));
    // "Insert text" without a position builds nothing: the window leaves such a step out, and so
    // does Nmr, saying so.
    WriteBytes(gap, "product=A Nomora\r\n"
                    "SZ.lastSelection=Convert to lowercase\r\n"
                    "0.SZ.lastSelection=Add text to beginning\r\n"
                    "0.SZ.AddAtBegin_add=p_\r\n"
                    "1.SZ.lastSelection=Insert text\r\n"
                    "1.SZ.AddAnywhere_toPosition=\r\n"
                    "2.SZ.lastSelection=Convert to uppercase\r\n");
    Outcome outcome = RunNmr({QStringLiteral("--run"), gap, tree.Path(QStringLiteral("a.txt"))});
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    // Messages count steps from 1, so stored step 1 is reported as "step 2". The run still ends
    // with 0 and applies the remaining steps: "a.txt" gets "p_" and is then upper-cased to
    // "P_A.txt".
    EXPECT_EQ(outcome.err, QStringLiteral("Nmr: %1: step 2 (\"Insert text\") lacks a value it needs and is left out\n").arg(gap));
    // gap.dpt lies in the same folder but is not passed to the run, so it keeps its name.
    EXPECT_EQ(tree.Names(), (QStringList{"P_A.txt", "gap.dpt"}));

    const QString unknown = tree.Path(QStringLiteral("unknown.dpt"));
    WriteBytes(unknown, "product=A Nomora\r\n"
                        "0.SZ.lastSelection=Convert to uppercase\r\n"
                        "1.SZ.lastSelection=Make it nice\r\n");
    outcome = RunNmr({QStringLiteral("--run"), unknown, tree.Path(QStringLiteral("P_A.txt"))});
    // An unknown action stops the run with status 2, and the names in the folder stay as they
    // were.
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, QStringLiteral("Nmr: %1: step 2 names an unknown action \"Make it nice\"\n").arg(unknown));
    EXPECT_EQ(tree.Names(), (QStringList{"P_A.txt", "gap.dpt", "unknown.dpt"}));
}

} // namespace
