// Faults of the rename window, one row each: droplet runs that raced the preview or ran a
// stand-in action, droplet settings left behind, an action this build lacks written over, a chain
// that builds nothing showing an empty list, a category without actions leaving a panel active.

#include "ui/list/ListColumn.h"
#include "support/ModalAnswerer.h"
#include "panels/framework/Catalogue.h"
#include "panels/framework/PanelFactories.h"
#include "panels/framework/RenameDlg.h"
#include "actions/text/CaseActions.h"
#include "panels/text/CasePanels.h"
#include "settings/Registry.h"
#include "support/ScriptedInteraction.h"
#include "support/TempTree.h"
#include "support/TemporaryConfigHome.h"
#include "support/TreePaths.h"
#include "ui/window/ActionPicker.h"
#include "ui/window/MainDlg.h"
#include "ui/window/MultiStepDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const QString Unknown = QStringLiteral("Rename by the phase of the moon");

class WindowFaults : public ::testing::Test {
protected:
    TemporaryConfigHome home;
    TempTree tree;

    static Registry Root() { return Registry(QStringLiteral("A Nomora")); }

    // Runs the event loop for a while; the window's queued work happens meanwhile.
    static void Spin(int ms) { QTest::qWait(ms); }
};

// The first question of a run notes whether a preview was still collecting on the worker.
class WatchingInteraction : public ScriptedInteraction {
public:
    explicit WatchingInteraction(const CMainDlg*& window) : ScriptedInteraction({ChoiceRenameAll, {}}), window(window) {}

    RenameAnswer ConfirmRename(const ConfirmRequest& request) override
    {
        if (Questions().empty() && window)
            previewRunningAtFirstQuestion = window->PreviewPending();
        return ScriptedInteraction::ConfirmRename(request);
    }

    const CMainDlg*& window;
    bool previewRunningAtFirstQuestion = false;
};

// A droplet run over a long list once started the rename while the worker still collected the
// same files for the preview.
TEST_F(WindowFaults, DropletRunOfALongListRenamesOnlyAfterThePreviewStopped)
{
    const int count = CMainDlg::BackgroundPreviewItems + 1500;
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("many/f%1.txt").arg(i, 5, 10, QLatin1Char('0'));
        tree.AddFile(name);
        paths << tree.Path(name);
    }
    tree.AddFile(QStringLiteral("x.dpt"), "product=A Nomora\nSZ.lastSelection=Add text to beginning\n"
                                          "SZ.AddAtBegin_add=x_\nDWORD.confirm=1\n");
    const CMainDlg* watched = nullptr;
    WatchingInteraction answers(watched);
    {
        CMainDlg run(tree.Path(QStringLiteral("x.dpt")), paths, nullptr);
        watched = &run;
        run.SetInteraction(&answers);
        EXPECT_EQ(run.exec(), 1);
        watched = nullptr;
    }
    EXPECT_FALSE(answers.Questions().empty());
    EXPECT_FALSE(answers.previewRunningAtFirstQuestion);
    const QStringList names = tree.Names(QStringLiteral("many"));
    EXPECT_EQ(names.size(), count);
    EXPECT_EQ(names.filter(QRegularExpression(QStringLiteral("^x_f\\d{5}\\.txt$"))).size(), count);
}

// A droplet naming an action this build lacks ran "Add text to beginning" in its place.
TEST_F(WindowFaults, DropletRunWithAnUnknownActionRenamesNothingAndSaysWhich)
{
    tree.AddFile(QStringLiteral("a.txt"));
    tree.AddFile(QStringLiteral("odd.dpt"), "product=A Nomora\nSZ.lastSelection=" + Unknown.toUtf8() +
                                                "\nSZ.AddAtBegin_add=x_\nDWORD.confirm=0\n");
    ScriptedInteraction answers({ChoiceRename, {}});
    ModalAnswerer answerer;
    {
        CMainDlg run(tree.Path(QStringLiteral("odd.dpt")), Paths(tree, {QStringLiteral("a.txt")}), nullptr);
        run.SetInteraction(&answers);
        EXPECT_EQ(run.exec(), 0);
    }
    EXPECT_EQ(tree.Names(), (QStringList{QStringLiteral("a.txt"), QStringLiteral("odd.dpt")}));
    ASSERT_EQ(answerer.boxes.size(), 1);
    EXPECT_EQ(answerer.boxes[0].caption, QStringLiteral("Error"));
    EXPECT_TRUE(answerer.boxes[0].text.contains(Unknown));
}

// An empty droplet renamed the dropped files with the user's own action (or the default one); a
// droplet over the limits made every preview slow and large.
TEST_F(WindowFaults, DropletRunOfADropletWithoutActionOrOverTheLimitsRenamesNothingAndSaysWhy)
{
    {
        Registry root = Root();
        root.WriteString(QStringLiteral("lastSelection"), QStringLiteral("Convert to uppercase"));
        root.WriteInt(QStringLiteral("confirm"), 0);
        root.Flush();
    }
    QByteArray manySteps = "product=A Nomora\r\n";
    for (int step = 0; step <= 1000; ++step)
        manySteps += QByteArray::number(step) + ".SZ.lastSelection=Convert to uppercase\r\n";
    const struct {
        const char* label;
        QByteArray droplet;
        const char* message; // %1: the droplet's path
    } rows[] = {
        {"empty", "", "The droplet %1 holds no action."},
        {"header only", "product=A Nomora\r\nDWORD.confirm=0\r\n", "The droplet %1 holds no action."},
        {"1001 steps", manySteps, "The droplet holds more than 1000 steps, the most a droplet may hold."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        TempTree files;
        files.AddFile(QStringLiteral("a.txt"));
        files.AddFile(QStringLiteral("x.dpt"), row.droplet);
        ScriptedInteraction answers({ChoiceRenameAll, {}});
        ModalAnswerer answerer;
        {
            CMainDlg run(files.Path(QStringLiteral("x.dpt")), Paths(files, {QStringLiteral("a.txt")}), nullptr);
            run.SetInteraction(&answers);
            // Queued after the droplet run the window would start: the run comes first.
            QTimer::singleShot(0, &run, [&run] { run.reject(); });
            run.exec();
        }
        EXPECT_EQ(files.Names(), (QStringList{QStringLiteral("a.txt"), QStringLiteral("x.dpt")}));
        EXPECT_TRUE(answers.Questions().empty());
        ASSERT_EQ(answerer.boxes.size(), 1);
        EXPECT_EQ(answerer.boxes[0].caption, QStringLiteral("Error"));
        QString message = QString::fromLatin1(row.message);
        if (message.contains(QStringLiteral("%1")))
            message = message.arg(files.Path(QStringLiteral("x.dpt")));
        EXPECT_EQ(answerer.boxes[0].text, message);
        EXPECT_EQ(Root().ReadString(QStringLiteral("lastSelection")), QStringLiteral("Convert to uppercase"));
    }
}

// A fresh user who ran a droplet with "confirm" 0 kept confirmations off for good.
TEST_F(WindowFaults, DropletRunLeavesNoValueOfTheDropletInTheUsersSettings)
{
    {
        Registry root = Root();
        root.WriteString(QStringLiteral("AddAtBegin_add"), QStringLiteral("mine_"));
        root.Flush();
    }
    tree.AddFile(QStringLiteral("a.txt"));
    tree.AddFile(QStringLiteral("x.dpt"), "product=A Nomora\nSZ.lastSelection=Add text to beginning\n"
                                          "SZ.AddAtBegin_add=x_\nDWORD.confirm=0\nDWORD.quit=1\n");
    {
        CMainDlg run(tree.Path(QStringLiteral("x.dpt")), Paths(tree, {QStringLiteral("a.txt")}), nullptr);
        EXPECT_EQ(run.exec(), 1);
    }
    EXPECT_TRUE(tree.Exists(QStringLiteral("x_a.txt")));
    Registry root = Root();
    EXPECT_EQ(root.ReadString(QStringLiteral("AddAtBegin_add")), QStringLiteral("mine_"));
    EXPECT_EQ(root.ReadInt(QStringLiteral("confirm")), -1);
    EXPECT_EQ(root.ReadInt(QStringLiteral("quit")), -1);
}

// Opening settings that name an action from a newer build selected "Add text to beginning",
// and closing the window stored that name over the unknown one.
TEST_F(WindowFaults, AnUnknownActionIsShownAsUnavailableAndKeptWithItsValues)
{
    {
        Registry root = Root();
        root.WriteString(QStringLiteral("lastSelection"), Unknown);
        root.WriteString(QStringLiteral("Moon_phase"), QStringLiteral("waxing"));
        root.Flush();
    }
    tree.AddFile(QStringLiteral("a.txt"));
    ModalAnswerer answerer;
    {
        CMainDlg window(Paths(tree, {QStringLiteral("a.txt")}), nullptr);
        window.show();
        Spin(50);
        EXPECT_EQ(window.CurrentPanel(), nullptr);
        EXPECT_EQ(window.ActionCombo()->currentIndex(), -1);
        auto* note = window.findChild<QLabel*>(QStringLiteral("unavailableAction"));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().contains(Unknown));
        EXPECT_EQ(Column(window, 0), QStringList{QStringLiteral("a.txt")});
        EXPECT_EQ(Column(window, 1), QStringList{QString()});
        window.reject();
    }
    ASSERT_EQ(answerer.boxes.size(), 1);
    EXPECT_TRUE(answerer.boxes[0].text.contains(Unknown));
    Registry root = Root();
    EXPECT_EQ(root.ReadString(QStringLiteral("lastSelection")), Unknown);
    EXPECT_EQ(root.ReadString(QStringLiteral("Moon_phase")), QStringLiteral("waxing"));
}

// Editing a droplet with a step of an unknown action and saving it rewrote that step.
TEST_F(WindowFaults, SavingADropletKeepsItsUnknownStepLineForLine)
{
    const QByteArray steps = "0.SZ.lastSelection=Convert to uppercase\n0.DWORD.Uppercase_renameKind=0\n"
                             "1.SZ.lastSelection=" + Unknown.toUtf8() + "\n1.SZ.Moon_phase=waning\n";
    tree.AddFile(QStringLiteral("edit.dpt"), "product=A Nomora\nSZ.lastSelection=Convert to uppercase\n" + steps);
    ModalAnswerer answerer;
    {
        CMainDlg editing(tree.Path(QStringLiteral("edit.dpt")), nullptr);
        editing.show();
        Spin(50);
        const QTreeWidget* list = editing.MultiStepPanel()->List();
        ASSERT_EQ(list->topLevelItemCount(), 2);
        EXPECT_EQ(list->topLevelItem(1)->text(0), Unknown + QStringLiteral(" (not available)"));
        editing.MultiStepPanel()->List()->setCurrentItem(list->topLevelItem(1));
        Spin(20);
        EXPECT_EQ(editing.CurrentPanel(), nullptr);
        editing.CreateDroplet(); // "Save" in this mode
        editing.reject();
    }
    const QByteArray saved = tree.Read(QStringLiteral("edit.dpt"));
    for (const QByteArray& line : steps.split('\n'))
        EXPECT_TRUE(saved.contains(line)) << line.constData();
    EXPECT_EQ(answerer.boxes.size(), 1);
}

// With no step that builds an action and "Files" off, the list stayed empty instead of showing
// the paths.
TEST_F(WindowFaults, AChainThatBuildsNothingShowsThePlainPaths)
{
    {
        Registry root = Root();
        root.WriteString(QStringLiteral("lastSelection"), QStringLiteral("Convert to uppercase"));
        auto* step = new Registry(&root, QStringLiteral("0"));
        step->WriteString(QStringLiteral("lastSelection"), Unknown);
        root.Flush();
    }
    tree.AddFolder(QStringLiteral("sub"));
    tree.AddFile(QStringLiteral("a.txt"));
    ModalAnswerer answerer;
    CMainDlg window(Paths(tree, {QStringLiteral("sub"), QStringLiteral("a.txt")}), nullptr);
    window.show();
    Spin(50);
    qobject_cast<QCheckBox*>(window.Control(CMainDlg::FilesId))->click();
    Spin(20);
    EXPECT_EQ(Column(window, 0), (QStringList{QStringLiteral("sub"), QStringLiteral("a.txt")}));
    window.reject();
}

TEST_F(WindowFaults, TheWindowHasAnIcon)
{
    CMainDlg window(QStringList{}, nullptr);
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_FALSE(window.windowIcon().availableSizes().isEmpty());
}

// Choosing a category without actions left the previous panel active under an empty list.
TEST_F(WindowFaults, ACategoryWithoutActionsLeavesNoPanelActive)
{
    SettingsFactories settings;
    RegisterCaseSettings(settings);
    PanelFactories panels;
    RegisterCasePanels(panels);
    Catalogue catalogue(settings, panels, nullptr);
    QWidget host;
    ActionPicker picker(&host);
    picker.SetCatalogue(catalogue);
    picker.SelectActionByName(QStringLiteral("Convert to uppercase"));
    ASSERT_NE(picker.CurrentPanel(), nullptr);
    QWidget* shown = picker.CurrentPanel()->Widget();
    const int empty = picker.CategoryCombo()->findText(QStringLiteral("Sequence Numbers"));
    ASSERT_GE(empty, 0);
    picker.CategoryCombo()->setCurrentIndex(empty);
    EXPECT_EQ(picker.ActionCombo()->count(), 0);
    EXPECT_EQ(picker.CurrentPanel(), nullptr);
    EXPECT_TRUE(shown->isHidden());
}

} // namespace
