// The preview ends on the last change of every kind of field, however fast the changes come: the
// panels' 50 ms suppression holds changes back, and the window must still show the last one.

#include "actions/tags/AddTagsSettings.h"
#include "actions/text/FindReplaceSettings.h"
#include "panels/framework/RenameDlg.h"
#include "panels/tags/RenameUsingTagsChildDlg.h"
#include "support/MetadataFiles.h"
#include "support/ProcessUntil.h"
#include "support/ScriptedInteraction.h"
#include "support/TempTree.h"
#include "support/TemporaryConfigHome.h"
#include "ui/list/ListColumn.h"
#include "ui/window/MainDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int AddEditId = 1000;     // "Add text to beginning"
constexpr int ChangeComboId = 1191; // "Change:" of every panel

// Each key reaches the field with the event loop running in between, as a user's keys do; with
// the clock frozen every change after a panel's first falls inside its suppression.
void TypeQuickly(QWidget* field, const QString& text)
{
    for (const QChar c : text) {
        QTest::keyClicks(field, QString(c));
        QCoreApplication::processEvents();
    }
}

void KeyQuickly(QWidget* field, Qt::Key key)
{
    QTest::keyClick(field, key);
    QCoreApplication::processEvents();
}

class FreshPreview : public ::testing::Test {
protected:
    TemporaryConfigHome home;
    TempTree tree;
    ScriptedInteraction answers;

    void SetUp() override { CRenameDlg::SetClock([] { return quint64(1000); }); }
    void TearDown() override { CRenameDlg::SetClock(nullptr); }

    std::unique_ptr<CMainDlg> Open(const QString& file, const QString& action)
    {
        auto window = std::make_unique<CMainDlg>(QStringList{tree.Path(file)}, nullptr);
        window->SetInteraction(&answers);
        window->show();
        window->SelectActionByName(action);
        QCoreApplication::processEvents();
        return window;
    }

    template <class Control>
    static Control* Field(const CMainDlg& window, int id)
    {
        return qobject_cast<Control*>(window.CurrentPanel()->Control(id));
    }

    // The rows once nothing is pending any more; the refresh held back included.
    static bool Settles(const CMainDlg& window, const QStringList& expected)
    {
        return ProcessUntil([&] { return !window.PreviewPending() && Column(window, 1) == expected; }, 20000);
    }
};

TEST_F(FreshPreview, EveryKindOfFieldEndsOnTheLastChange)
{
    tree.AddFile(QStringLiteral("a.txt"));
    tree.AddFile(QStringLiteral("p.jpg"), MetadataFiles::SmallJpeg()); // 8 x 8 pixels
    const QString addTags = QStringLiteral("Add Tags to beginning");
    using Tags = CAddTagsSettings;
    using Find = CFindReplaceSettings;
    const struct {
        const char* label;
        QString file;
        QString action;
        std::function<void(CMainDlg&)> edit;
        QString expected;
    } cases[] = {
        {"one-line field", "a.txt", "Add text to beginning",
         [](CMainDlg& w) { TypeQuickly(Field<QLineEdit>(w, AddEditId), QStringLiteral("xyz_")); }, "xyz_a.txt"},
        {"plain-text pattern", "p.jpg", addTags,
         [](CMainDlg& w) {
             auto* pattern = Field<QPlainTextEdit>(w, Tags::Pattern);
             pattern->selectAll();
             TypeQuickly(pattern, QStringLiteral("XYZ "));
         },
         "XYZ p.jpg"},
        {"placeholder buttons of the tag list", "p.jpg", addTags,
         [](CMainDlg& w) {
             auto* pattern = Field<QPlainTextEdit>(w, Tags::Pattern);
             pattern->selectAll();
             TypeQuickly(pattern, QStringLiteral("w"));
             auto* list = static_cast<CRenameUsingTagsChildDlg*>(w.CurrentPanel()->Widget()->findChild<QWidget*>(QStringLiteral("placeholderList")));
             QTest::mouseClick(list->RowButton(0), Qt::LeftButton); // <ImageWidth>
             QCoreApplication::processEvents();
             TypeQuickly(pattern, QStringLiteral("x"));
             QTest::mouseClick(list->RowButton(1), Qt::LeftButton); // <ImageHeight>
             QCoreApplication::processEvents();
         },
         "w8x8p.jpg"},
        {"combo", "a.txt", "Add text to beginning",
         [](CMainDlg& w) {
             TypeQuickly(Field<QLineEdit>(w, AddEditId), QStringLiteral("x_"));
             auto* change = Field<QComboBox>(w, ChangeComboId);
             EXPECT_EQ(change->currentIndex(), 1); // "File name only"
             change->setFocus();
             KeyQuickly(change, Qt::Key_Down); // "File extension only (including separator)"
             KeyQuickly(change, Qt::Key_Down); // "File extension only (excluding separator)"
         },
         "a.x_txt"},
        {"check box", "a.txt", "Replace text at beginning",
         [](CMainDlg& w) {
             TypeQuickly(Field<QLineEdit>(w, Find::Find), QStringLiteral("A"));
             TypeQuickly(Field<QLineEdit>(w, Find::Replacement), QStringLiteral("z"));
             auto* ignore = Field<QCheckBox>(w, Find::IgnoreCase);
             ignore->setFocus();
             KeyQuickly(ignore, Qt::Key_Space);
         },
         "z.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto window = Open(c.file, c.action);
        ASSERT_NE(window->CurrentPanel(), nullptr);
        ASSERT_EQ(window->CurrentPanel()->GetActionName(), c.action);
        c.edit(*window);
        EXPECT_TRUE(Settles(*window, {c.expected})) << Column(*window, 1).join(',').toStdString();
    }
}

} // namespace
