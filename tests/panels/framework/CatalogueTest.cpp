// The fixed table of actions, the registration of their settings and panels, and the catalogues.

#include "actions/framework/ActionTable.h"
#include "actions/framework/SettingsCatalogue.h"
#include "actions/text/LowercaseSettings.h"
#include "actions/text/RevertSettings.h"
#include "actions/text/UppercaseSettings.h"
#include "panels/framework/Catalogue.h"
#include "panels/framework/PanelOwner.h"
#include "panels/framework/RenameDlg.h"

#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Collects the panels' action names in the given order.
QStringList NamesOf(const std::vector<CRenameDlg*>& panels)
{
    QStringList names;
    for (const CRenameDlg* panel : panels)
        names << panel->GetActionName();
    return names;
}

TEST(ActionTable, CategoriesListTheirActionsInCatalogueOrder)
{
    // Catalogue order is not alphabetical: the rename and encoding actions come after the case
    // conversions.
    EXPECT_EQ(ActionTable::NamesOfCategory(CategoryConversions),
              (QStringList{"Convert to lowercase", "Convert to sentence case", "Convert to title case",
                           "Convert to uppercase", "Expand camel case", "Make Proper Case", "Complete rename",
                           "Rename from file list", "Repair name encoding"}));
    EXPECT_EQ(ActionTable::NamesOfCategory(CategoryTags), (QStringList{"Add Tags to beginning", "Add Tags to end"}));
    EXPECT_EQ(ActionTable::NamesOfCategory(CategoryAdvanced),
              (QStringList{"Replace using regular expressions", "Manually rename"}));
    EXPECT_EQ(ActionTable::NamesOfCategory(CategoryText).size(), 13);
    // Reverse is the tenth of the thirteen text actions.
    EXPECT_EQ(ActionTable::NamesOfCategory(CategoryText).at(9), QStringLiteral("Reverse"));

    int total = 0;
    for (int category : ActionTable::CategoryOrder())
        total += ActionTable::NamesOfCategory(category).size();
    // The sum over all categories matches the 46 rows checked below.
    EXPECT_EQ(total, 46);
}

TEST(ActionTable, CategoryListPutsTagsBeforeAdvanced)
{
    QStringList shown;
    for (int category : ActionTable::CategoryOrder())
        shown << ActionTable::CategoryName(category);
    // Tags are listed before Advanced & Special.
    EXPECT_EQ(shown, (QStringList{"Text", "Characters", "Conversions", "Truncation", "Sequence Numbers", "Date & Time",
                                  "Alphabetical Sequences", "MP3/AAC Music", "Tags", "Advanced & Special"}));
}

TEST(ActionTable, EveryActionHasItsOwnNameAndPrefix)
{
    QSet<QString> names;
    QSet<QString> prefixes;
    for (const ActionTable::Row& row : ActionTable::Rows()) {
        const QString name = row.DisplayName();
        EXPECT_FALSE(name.isEmpty()) << row.actionId;
        names.insert(name);
        prefixes.insert(QString::fromLatin1(row.keyPrefix));
        // Comparing addresses proves that the lookup returns this very row and not another row
        // with the same name.
        EXPECT_EQ(ActionTable::FindByName(name), &row);
    }
    EXPECT_EQ(ActionTable::Rows().size(), 46u);
    EXPECT_EQ(names.size(), 46);
    // Set sizes equal to the row count mean that no two rows share a name or a key prefix.
    EXPECT_EQ(prefixes.size(), 46);
    EXPECT_EQ(ActionTable::DefaultActionName(), QStringLiteral("Produce sequence number list"));
    EXPECT_NE(ActionTable::FindByName(ActionTable::DefaultActionName()), nullptr);
}

TEST(ActionTable, AcceptedChangeKinds)
{
    // One flag per change kind 0 to 3, in the order of the Change list's items.
    const struct {
        const char* action;
        bool accepts[4];
    } rows[] = {
        {"Convert to sentence case", {true, true, false, true}},
        {"Add date/time to end", {false, true, false, false}},
        {"Add folder name to end", {true, true, false, false}},
        {"Rename to date/time", {true, true, false, false}},
        {"Convert to uppercase", {true, true, true, true}},
    };
    for (const auto& row : rows) {
        const ActionTable::Row* action = ActionTable::FindByName(QString::fromUtf8(row.action));
        ASSERT_NE(action, nullptr) << row.action;
        for (int kind = 0; kind < 4; ++kind)
            EXPECT_EQ(action->Accepts(kind), row.accepts[kind]) << row.action << " kind " << kind;
    }
}

TEST(Catalogue, BuiltPanelsAppearInTheirCategoriesInCatalogueOrder)
{
    Catalogue catalogue;
    for (int category : ActionTable::CategoryOrder()) {
        // Exactly the table's actions that have a panel, in the table's order.
        QStringList expected;
        // Table names are filtered to those the catalogue built a panel for, and then they must
        // match the category's panels exactly, in the same order.
        for (const QString& name : ActionTable::NamesOfCategory(category))
            if (catalogue.FindActionByName(name))
                expected << name;
        EXPECT_EQ(NamesOf(catalogue.ActionsOfCategory(category)), expected) << category;
    }
    const QStringList conversions = NamesOf(catalogue.ActionsOfCategory(CategoryConversions));
    // The first six conversions have panels, in table order.
    EXPECT_EQ(conversions.mid(0, 6), (QStringList{"Convert to lowercase", "Convert to sentence case",
                                                  "Convert to title case", "Convert to uppercase",
                                                  "Expand camel case", "Make Proper Case"}));
    EXPECT_TRUE(NamesOf(catalogue.ActionsOfCategory(CategoryText)).contains(QStringLiteral("Swap words")));
}

TEST(Catalogue, PanelsTakeTheirTableRow)
{
    Catalogue catalogue;
    ASSERT_FALSE(catalogue.Panels().empty());
    for (const auto& panel : catalogue.Panels()) {
        const ActionTable::Row* row = ActionTable::FindByName(panel->GetActionName());
        ASSERT_NE(row, nullptr) << panel->GetActionName().toStdString();
        EXPECT_EQ(panel->Values().keyPrefix, QString::fromLatin1(row->keyPrefix));
        EXPECT_EQ(panel->Values().templateId, row->templateId);
        EXPECT_EQ(panel->GetCategory(), row->category);
        // A default-built catalogue gives its panels no owner.
        EXPECT_EQ(panel->owner, nullptr);
    }
    CRenameDlg* sentence = catalogue.FindActionByName(QStringLiteral("Convert to sentence case"));
    ASSERT_NE(sentence, nullptr);
    // The prefix "Capital_" does not follow the display name, so both come from the table row.
    EXPECT_EQ(sentence->Values().templateId, 1137);
    EXPECT_EQ(sentence->Values().keyPrefix, QStringLiteral("Capital_"));
    EXPECT_FALSE(sentence->AcceptsRenameKind(2));
    EXPECT_TRUE(sentence->AcceptsRenameKind(3));
}

TEST(Catalogue, FindsActionsByExactName)
{
    Catalogue catalogue;
    const struct {
        const char* name;
        bool found;
    } rows[] = {
        {"Convert to title case", true},
        {"Reverse", true},
        {"convert to title case", false},
        {"Convert to title case ", false},
        {" Reverse", false},
        {"", false},
        {"Convert to Title Case", false},
    };
    // Lookup is exact: a different case, a leading or trailing space, or an empty name finds
    // nothing.
    for (const auto& row : rows) {
        CRenameDlg* panel = catalogue.FindActionByName(QString::fromUtf8(row.name));
        EXPECT_EQ(panel != nullptr, row.found) << '"' << row.name << '"';
        if (panel)
            EXPECT_EQ(panel->GetActionName(), QString::fromUtf8(row.name));
    }
}

TEST(Catalogue, CategoryOfName)
{
    Catalogue catalogue;
    EXPECT_EQ(catalogue.CategoryOfName(QStringLiteral("Convert to title case")), CategoryConversions);
    EXPECT_EQ(catalogue.CategoryOfName(QStringLiteral("Swap words")), CategoryText);
    EXPECT_EQ(catalogue.CategoryOfName(QStringLiteral("Make Proper Case")), CategoryConversions);
    // An unknown name falls back to CategoryText, and since lookup is case-sensitive, "make proper
    // case" falls back too.
    EXPECT_EQ(catalogue.CategoryOfName(QStringLiteral("No such action")), CategoryText);
    EXPECT_EQ(catalogue.CategoryOfName(QStringLiteral("make proper case")), CategoryText);
}

// An owner that ignores notifications, used here only for its address.
class NullOwner : public PanelOwner {
public:
    void OnPanelChanged(CRenameDlg*) override {}
};

TEST(Catalogue, BuildsRegisteredPanelsInCatalogueOrderWithTheirOwner)
{
    SettingsFactories settings;
    settings.Add<CRevertSettings>(ActionId::Revert);
    settings.Add<CUppercaseSettings>(ActionId::Uppercase);
    // Settings alone build no panel; a panel needs both registrations.
    settings.Add<CLowercaseSettings>(ActionId::Lowercase); // settings without a panel: not built
    PanelFactories panels;
    panels.Add<CRenameDlg>(ActionId::Revert);
    panels.Add<CRenameDlg>(ActionId::Uppercase);
    NullOwner owner;
    // Revert was registered before Uppercase, yet Uppercase is built first, so registration order
    // does not decide the panels' order.
    Catalogue catalogue(settings, panels, &owner);
    ASSERT_EQ(catalogue.Panels().size(), 2u);
    EXPECT_EQ(catalogue.Panels()[0]->GetActionName(), QStringLiteral("Convert to uppercase"));
    EXPECT_EQ(catalogue.Panels()[1]->GetActionName(), QStringLiteral("Reverse"));
    // The given owner is handed to every built panel.
    EXPECT_EQ(catalogue.Panels()[0]->owner, &owner);
    EXPECT_EQ(catalogue.FindActionByName(QStringLiteral("Convert to lowercase")), nullptr);
    // An action without a built panel falls back to CategoryText as an unknown name does.
    EXPECT_EQ(catalogue.CategoryOfName(QStringLiteral("Convert to lowercase")), CategoryText);
}

// Adding an action is a row of the table, its settings and its panel: a registration left out of
// either group function fails here, by the action's name.
TEST(Catalogue, EveryActionOfTheTableHasItsSettingsAndAPanelShowingThem)
{
    const SettingsFactories settings = SettingsFactories::All();
    const PanelFactories panels = PanelFactories::All();
    // One parent widget is shared by every panel created in the loop.
    QWidget parent;
    for (const ActionTable::Row& row : ActionTable::Rows()) {
        const std::string name = row.DisplayName().toStdString();
        const SettingsFactories::Factory* makeSettings = settings.Find(row.actionId);
        const PanelFactories::Factory* makePanel = panels.Find(row.actionId);
        EXPECT_NE(makeSettings, nullptr) << "no settings registered for \"" << name << '"';
        EXPECT_NE(makePanel, nullptr) << "no panel registered for \"" << name << '"';
        // Skipping rows with a missing registration reports every missing action by name in one
        // run instead of stopping at the first.
        if (!makeSettings || !makePanel)
            continue;
        std::unique_ptr<CActionSettings> values = (*makeSettings)();
        EXPECT_EQ(values->ActionId(), row.actionId) << name;
        // The panel takes ownership of the settings made by the settings factory.
        std::unique_ptr<CRenameDlg> panel = (*makePanel)(std::move(values));
        QWidget* widget = panel->EnsureCreated(&parent);
        // The created widget carries the row's template id as its "controlId" property.
        EXPECT_EQ(widget->property("controlId").toInt(), row.templateId) << name;
        // A panel that does not show what its settings declare (the plain panel registered for an
        // action that has controls) leaves the user no way to set them.
        for (const CActionSettings::Parameter& parameter : panel->Values().Parameters())
            for (int id : parameter.controlIds)
                EXPECT_NE(panel->Control(id), nullptr) << name << ": no control " << id;
    }
    // The settings catalogue and the default catalogue each hold one entry per table row.
    EXPECT_EQ(SettingsCatalogue().Actions().size(), ActionTable::Rows().size());
    EXPECT_EQ(Catalogue().Panels().size(), ActionTable::Rows().size());
}

} // namespace
