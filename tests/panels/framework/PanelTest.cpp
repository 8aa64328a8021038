// The panel base as the case and word panels use it: settings written and read on Load, the
// values CreateExecute stores, the controls and their data exchange, the change notification.

#include "drawing/Mnemonics.h"
#include "panels/framework/PanelOwner.h"
#include "panels/framework/RenameDlg.h"
#include "actions/text/LowercaseSettings.h"
#include "actions/text/UppercaseSettings.h"
#include "panels/text/ExpandCamelCaseDlg.h"
#include "panels/text/PropercaseDlg.h"
#include "panels/text/RenameTitleCase2Dlg.h"
#include "engine/Execute.h"
#include "settings/Registry.h"
#include "support/ActionRunner.h"
#include "support/ComboItems.h"
#include "support/NodeValues.h"
#include "support/SettingsNodes.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Panels : public ::testing::Test {
protected:
    // Hands out new, empty settings nodes for the tests.
    SettingsNodes nodes;
};

TEST_F(Panels, LoadOnAnEmptyNodeWritesEveryValueWithItsDefault)
{
    // Each row gives the key=value lines Load must leave in an empty node, with string values
    // quoted; the five plain case actions write nothing.
    struct Row {
        const char* action;
        QStringList values;
    } const rows[] = {
        {"Convert to uppercase", {}},
        {"Convert to lowercase", {}},
        {"Convert to sentence case", {}},
        {"Reverse", {}},
        {"Swap words", {}},
        {"Convert to title case",
         {"RenameTitleCase_OnlySpacestype=1", "RenameTitleCase_AllNonLetterstype=0",
          "RenameTitleCase_AllPunctuationstype=0", "RenameTitleCase_Force letters to lower case=0"}},
        {"Make Proper Case", {"Propercase_type=0"}},
        {"Expand camel case", {"ExpandCamelCase_Separator=\"\""}},
    };
    Catalogue catalogue;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        CRenameDlg* panel = catalogue.FindActionByName(QString::fromUtf8(row.action));
        ASSERT_NE(panel, nullptr);
        auto node = nodes.NewNode();
        // Setting 0 first shows that the 1 read afterwards comes from Load and is not left over.
        panel->Values().renameKind = 0;
        panel->Load(*node);
        EXPECT_EQ(NodeValues(*node), row.values);
        EXPECT_EQ(panel->Values().settings, node.get());
        EXPECT_EQ(panel->Values().renameKind, 1);

        panel->EnsureCreated(nullptr);
        // With renameKind at 1, the Change list shows its second item.
        panel->MembersToControls();
        auto* change = qobject_cast<QComboBox*>(panel->Control(1191));
        ASSERT_NE(change, nullptr);
        EXPECT_EQ(change->currentText(), QStringLiteral("File name only"));
    }
}

TEST_F(Panels, StoredChangeChoiceOutOfRangeLoadsAsFileNameOnly)
{
    const struct {
        int stored;
        int loaded;
    } rows[] = {{7, 1}, {-3, 1}, {4, 1}, {0, 0}, {2, 2}, {3, 3}};
    CUppercaseSettings values;
    for (const auto& row : rows) {
        auto node = nodes.NewNode();
        // The key is the action's prefix followed by renameKind.
        node->WriteInt(QStringLiteral("Uppercase_renameKind"), row.stored);
        values.Load(*node);
        EXPECT_EQ(values.renameKind, row.loaded) << "stored " << row.stored;
    }
}

// Unlike renameKind, these values are taken as stored, whatever their range.
TEST_F(Panels, LoadKeepsStoredValuesWithoutRangeChecks)
{
    auto node = nodes.NewNode();
    node->WriteInt(QStringLiteral("RenameTitleCase_OnlySpacestype"), 0);
    node->WriteInt(QStringLiteral("RenameTitleCase_AllNonLetterstype"), 2);
    node->WriteInt(QStringLiteral("Propercase_type"), 5);
    node->WriteString(QStringLiteral("ExpandCamelCase_Separator"), QStringLiteral(" - "));

    CRenameTitleCase2Dlg title;
    title.Load(*node);
    EXPECT_EQ(title.ValuesAs<CRenameTitleCase2Settings>().onlySpaces, 0);
    EXPECT_EQ(title.ValuesAs<CRenameTitleCase2Settings>().allNonLetters, 2);
    title.EnsureCreated(nullptr);
    title.MembersToControls();
    // A flag out of range shows as a cleared button.
    EXPECT_FALSE(qobject_cast<QRadioButton*>(title.Control(1121))->isChecked());

    CPropercaseSettings proper;
    proper.Load(*node);
    EXPECT_EQ(proper.properType, 5);

    CExpandCamelCaseSettings camel;
    camel.Load(*node);
    EXPECT_EQ(camel.separator, QStringLiteral(" - "));
    // What was stored stays stored.
    EXPECT_EQ(node->ReadInt(QStringLiteral("RenameTitleCase_AllNonLetterstype")), 2);
}

TEST_F(Panels, CreateExecuteStoresTheChoicesAndNamesTheAction)
{
    auto node = nodes.NewNode();
    CRenameTitleCase2Settings title;
    title.Load(*node);
    title.renameKind = 0;
    title.onlySpaces = 0;
    title.allPunctuations = 1;
    title.forceLower = 1;
    // CreateExecute writes every choice, renameKind, and the action's name both unprefixed and
    // under its prefix.
    ASSERT_NE(title.CreateExecute(1, 1, 0, 0), nullptr);
    EXPECT_EQ(NodeValues(*node),
              (QStringList{"RenameTitleCase_OnlySpacestype=0", "RenameTitleCase_AllNonLetterstype=0",
                           "RenameTitleCase_AllPunctuationstype=1", "RenameTitleCase_Force letters to lower case=1",
                           "RenameTitleCase_renameKind=0", "lastSelection=\"Convert to title case\"",
                           "RenameTitleCase_lastSelection=\"Convert to title case\""}));

    // Uppercase and expand camel case write no prefixed "lastSelection"; the shared one moves on.
    CUppercaseSettings upper;
    upper.Load(*node);
    // The arguments land, in order, in processFiles, processFolders, processSubfolders and
    // confirmEach; renameKind 1 is Load's default, because the node holds no Uppercase value.
    std::unique_ptr<CExecute> action = upper.CreateExecute(1, 0, 1, 1);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->renameKind, 1);
    EXPECT_EQ(action->processFiles, 1);
    EXPECT_EQ(action->processFolders, 0);
    EXPECT_EQ(action->processSubfolders, 1);
    EXPECT_EQ(action->confirmEach, 1);
    EXPECT_EQ(action->settings, node.get());
    CExpandCamelCaseSettings camel;
    camel.Load(*node);
    camel.separator = QStringLiteral("_");
    camel.CreateExecute(1, 1, 0, 0);
    // The unprefixed lastSelection always holds the action that was run last.
    EXPECT_EQ(node->ReadString(QStringLiteral("lastSelection")), QStringLiteral("Expand camel case"));
    EXPECT_EQ(node->ReadString(QStringLiteral("ExpandCamelCase_Separator")), QStringLiteral("_"));
    // Uppercase's CreateExecute stored the renameKind it loaded.
    EXPECT_EQ(node->ReadInt(QStringLiteral("Uppercase_renameKind")), 1);
    EXPECT_FALSE(NodeValues(*node).join(' ').contains(QStringLiteral("Uppercase_lastSelection")));
    EXPECT_FALSE(NodeValues(*node).join(' ').contains(QStringLiteral("ExpandCamelCase_lastSelection")));
}

TEST_F(Panels, TitleCasePanelShowsItsControls)
{
    CRenameTitleCase2Dlg panel;
    QWidget* widget = panel.EnsureCreated(nullptr);
    ASSERT_NE(widget, nullptr);
    // A second call returns the same widget instead of building another.
    EXPECT_EQ(panel.EnsureCreated(nullptr), widget);

    const struct {
        int id;
        const char* text;
    } texts[] = {
        {1163, "Word Limits:"},
        {1120, "Only spaces delimit words"},
        {1121, "All non-letter characters delimit words"},
        {1122, "All punctuation signs and spaces delimit words"},
        {1123, "Force letters to lowercase where appropriate"},
        {1192, "Change:"},
    };
    for (const auto& t : texts) {
        QWidget* control = panel.Control(t.id);
        ASSERT_NE(control, nullptr) << t.id;
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(control))
            shown = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            shown = button->text();
        // WithoutMnemonic drops the accelerator mark, so the texts compare without it.
        EXPECT_EQ(Drawing::WithoutMnemonic(shown), QString::fromUtf8(t.text)) << t.id;
    }
    auto* change = qobject_cast<QComboBox*>(panel.Control(1191));
    ASSERT_NE(change, nullptr);
    // The item index is the renameKind value.
    EXPECT_EQ(ComboItems(*change), (QStringList{"Entire file name", "File name only",
                                                "File extension only (including separator)",
                                                "File extension only (excluding separator)"}));
    // Only the last option is a check box; the three word-limit options are radio buttons.
    EXPECT_TRUE(qobject_cast<QCheckBox*>(panel.Control(1123)));

    // The stored choices show in the controls; the user's clicks come back into the members.
    auto node = nodes.NewNode();
    node->WriteInt(QStringLiteral("RenameTitleCase_OnlySpacestype"), 0);
    node->WriteInt(QStringLiteral("RenameTitleCase_AllNonLetterstype"), 1);
    node->WriteInt(QStringLiteral("RenameTitleCase_renameKind"), 3);
    panel.Load(*node);
    panel.MembersToControls();
    // AllNonLetters 1 checks its button, and OnlySpaces 0 leaves its own cleared.
    EXPECT_TRUE(qobject_cast<QRadioButton*>(panel.Control(1121))->isChecked());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(panel.Control(1120))->isChecked());
    EXPECT_EQ(change->currentIndex(), 3);

    // The widget is shown so that the mouse clicks reach the buttons.
    widget->show();
    // Checking 1122 clears 1121 in the same radio group, which is why allNonLetters reads back 0.
    QTest::mouseClick(qobject_cast<QRadioButton*>(panel.Control(1122)), Qt::LeftButton);
    QTest::mouseClick(qobject_cast<QCheckBox*>(panel.Control(1123)), Qt::LeftButton);
    change->setCurrentIndex(0);
    panel.ControlsToMembers();
    const auto& values = panel.ValuesAs<CRenameTitleCase2Settings>();
    EXPECT_EQ(values.onlySpaces, 0);
    EXPECT_EQ(values.allNonLetters, 0);
    EXPECT_EQ(values.allPunctuations, 1);
    EXPECT_EQ(values.forceLower, 1);
    EXPECT_EQ(values.renameKind, 0);
}

TEST_F(Panels, ProperCaseListAndCamelCaseSeparatorExchangeTheirValues)
{
    CPropercaseDlg proper;
    proper.EnsureCreated(nullptr);
    auto* list = qobject_cast<QComboBox*>(proper.Control(1021));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(2), QStringLiteral("all punctuation marks except ' delimit words"));
    EXPECT_EQ(qobject_cast<QLabel*>(proper.Control(1152))->text(), QStringLiteral("Replace:"));
    proper.ValuesAs<CPropercaseSettings>().properType = 2;
    // After SetInitialFocus the list shows properType 2, so the members reach the controls on this
    // call.
    proper.SetInitialFocus();
    EXPECT_EQ(list->currentIndex(), 2);
    list->setCurrentIndex(1);
    proper.ControlsToMembers();
    EXPECT_EQ(proper.ValuesAs<CPropercaseSettings>().properType, 1);

    CExpandCamelCaseDlg camel;
    camel.EnsureCreated(nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(camel.Control(1141))->text(), QStringLiteral("Separator:"));
    auto* edit = qobject_cast<QLineEdit*>(camel.Control(1095));
    ASSERT_NE(edit, nullptr);
    camel.ValuesAs<CExpandCamelCaseSettings>().separator = QStringLiteral("+");
    camel.MembersToControls();
    EXPECT_EQ(edit->text(), QStringLiteral("+"));
}

class RecordingOwner : public PanelOwner {
public:
    void OnPanelChanged(CRenameDlg* panel) override { changed.push_back(panel); }
    std::vector<CRenameDlg*> changed;
};

TEST_F(Panels, ChangesWithin50msNotifyOncePerPanel)
{
    // A fixed fake clock in milliseconds; only the additions below move it.
    quint64 now = 100000;
    // The clock is reset to nullptr at the end so that other tests get the real one.
    CRenameDlg::SetClock([&now] { return now; });
    RecordingOwner owner;
    CExpandCamelCaseDlg camel;
    CRenameDlg lower(std::make_unique<CLowercaseSettings>());
    camel.owner = &owner;
    lower.owner = &owner;
    camel.EnsureCreated(nullptr);
    auto* edit = qobject_cast<QLineEdit*>(camel.Control(1095));
    lower.EnsureCreated(nullptr);
    auto* lowerChange = qobject_cast<QComboBox*>(lower.Control(1191));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(lowerChange, nullptr);

    // Both key presses happen at t=100000: the panel gets one notification, not two.
    QTest::keyClicks(edit, QStringLiteral("ab")); // two changes at the same instant
    // Notifications are posted events, delivered only when events are processed.
    EXPECT_TRUE(owner.changed.empty()); // posted, not sent
    lowerChange->setCurrentIndex(2);    // the user picks an item in another panel,
    emit lowerChange->activated(2);     // within the same 50 ms
    now += 49;
    // At t=100049, only 49 ms later, camel is notified again, because lower's notification came in
    // between.
    QTest::keyClicks(edit, QStringLiteral("c")); // another panel notified in between
    QCoreApplication::processEvents();
    EXPECT_EQ(owner.changed, (std::vector<CRenameDlg*>{&camel, &lower, &camel}));
    // The notification read the controls into the members.
    EXPECT_EQ(camel.ValuesAs<CExpandCamelCaseSettings>().separator, QStringLiteral("abc"));
    EXPECT_EQ(lower.Values().renameKind, 2);

    owner.changed.clear();
    now += 49;
    // At t=100098, 49 ms after camel's last notification at t=100049, the change is suppressed.
    QTest::keyClicks(edit, QStringLiteral("d")); // 49 ms after this panel's last one: suppressed
    now += 1;
    // At t=100099, exactly 50 ms after the last notification, the change notifies again; 50 ms is
    // enough.
    QTest::keyClicks(edit, QStringLiteral("e")); // 50 ms: notifies
    QCoreApplication::processEvents();
    EXPECT_EQ(owner.changed, (std::vector<CRenameDlg*>{&camel}));
    // The suppressed "d" is still in the members, read with the later notification.
    EXPECT_EQ(camel.ValuesAs<CExpandCamelCaseSettings>().separator, QStringLiteral("abcde"));
    CRenameDlg::SetClock(nullptr);
}

TEST_F(Panels, PanelSizeFollowsThePanelFont)
{
    CRenameDlg small(std::make_unique<CUppercaseSettings>());
    CRenameDlg large(std::make_unique<CUppercaseSettings>());
    QFont font = small.EnsureCreated(nullptr)->font();
    // Pixel sizes 10 and 20 give the two panels clearly different fonts.
    font.setPixelSize(10);
    small.Widget()->setFont(font);
    font.setPixelSize(20);
    large.EnsureCreated(nullptr)->setFont(font);
    const QSize smallSize = small.GetPanelSize();
    EXPECT_GT(smallSize.width(), 0);
    // A larger font gives a panel that is both wider and taller.
    EXPECT_GT(large.GetPanelSize().width(), smallSize.width());
    EXPECT_GT(large.GetPanelSize().height(), smallSize.height());
    // Computed once: a later font does not change it.
    small.ApplyFont(font);
    // The size was fixed by the first GetPanelSize call, so ApplyFont afterwards leaves it
    // unchanged.
    EXPECT_EQ(small.GetPanelSize(), smallSize);
}

} // namespace
