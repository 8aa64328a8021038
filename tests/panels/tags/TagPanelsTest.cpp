/*
 * Drives the tag-based rename panels through their real widgets. Each test finds a panel in a
 * Catalogue by its action name, gives it a settings node from SettingsNodes, shows it, and then
 * clicks category radio buttons, placeholder buttons, presets or the help button. Shown fixes the
 * order Load, MembersToControls, show, so the controls hold the node's values before anything is
 * clicked. Tests call ControlsToMembers before reading ValuesAs, and CreateExecute writes the
 * values back into the node under prefixed keys that the tests then read. The two help tests point
 * XDG_CACHE_HOME at a temporary directory and put the old value back before asserting.
 */
#include "panels/framework/Catalogue.h"
#include "panels/framework/RenameDlg.h"
#include "panels/tags/AddTagsDlg.h"
#include "panels/tags/MusicTagsDlg.h"
#include "panels/framework/HelpBrowser.h"
#include "actions/tags/MusicTagsSettings.h"
#include "support/ModalAnswerer.h"
#include "panels/tags/PatternEdit.h"
#include "panels/tags/RenameUsingTagsChildDlg.h"
#include "drawing/ControlTags.h"
#include "drawing/Mnemonics.h"
#include "engine/Execute.h"
#include "support/SettingsNodes.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class TagPanelsTest : public ::testing::Test {
protected:
    // Looks the panel up by action name, casts it to the requested type and builds its widget with
    // no parent. It loads the node and copies the loaded values into the controls before showing,
    // so each test starts from what the node holds. It waits for the window to be exposed because
    // visibility checks such as ShownRows answer true only for a widget on screen.
    template <class Panel = CRenameDlg>
    Panel* Shown(const char* action, Registry& node, QSize size = QSize(520, 420))
    {
        auto* panel = dynamic_cast<Panel*>(catalogue.FindActionByName(QString::fromUtf8(action)));
        EXPECT_NE(panel, nullptr);
        QWidget* widget = panel->EnsureCreated(nullptr);
        panel->Load(node);
        panel->MembersToControls();
        widget->resize(size);
        widget->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(widget));
        return panel;
    }

    // Counts the visible row buttons among all RowCount slots. Rows beyond the current category's
    // length are hidden, so the count is that length: for example 7 for the first category and 16
    // after a click on 1209.
    int ShownRows(const CRenameUsingTagsChildDlg& list)
    {
        int shown = 0;
        for (int row = 0; row < CRenameUsingTagsChildDlg::RowCount; ++row)
            shown += list.RowButton(row)->isVisible() ? 1 : 0;
        return shown;
    }

    // gtest builds a fresh fixture for each test, so every test gets its own catalogue of panels
    // and its own source of settings nodes.
    Catalogue catalogue;
    SettingsNodes nodes;
};

} // namespace

TEST_F(TagPanelsTest, CategoriesFillTheRowsAndTheScrollBarFollows)
{
    auto node = nodes.NodeFor(QStringLiteral("Add Tags to beginning"), 1, {});
    CRenameDlg* panel = Shown("Add Tags to beginning", *node, QSize(520, 360));
    auto* list = Drawing::FindTagged<CRenameUsingTagsChildDlg>(panel->Widget(), 1097);
    auto* bar = Drawing::FindTagged<QScrollBar>(panel->Widget(), 1210);
    ASSERT_TRUE(list && bar);

    EXPECT_EQ(ShownRows(*list), 7); // opens on "Image"
    EXPECT_EQ(list->RowButton(6)->text(), QStringLiteral("<Tag:NAME>"));
    EXPECT_TRUE(qobject_cast<QRadioButton*>(panel->Control(1208))->isChecked());
    // The bar shows exactly when the rows do not fit.
    auto overflows = [list] { return list->ContentBottom() + 40 > list->height(); };
    // The list overflows when its content bottom plus a 40-pixel margin passes its height; the
    // bar's visibility must match that in either direction.
    EXPECT_EQ(bar->isVisible(), overflows());

    qobject_cast<QRadioButton*>(panel->Control(1209))->click();
    EXPECT_EQ(ShownRows(*list), 16);
    EXPECT_EQ(list->RowButton(3)->text(), QStringLiteral("<ISO>"));
    EXPECT_EQ(list->RowLabel(3)->text(), QStringLiteral("camera - iso"));
    EXPECT_EQ(list->RowButton(15)->text(), QStringLiteral("<FNumber>"));
    EXPECT_FALSE(list->RowButton(16)->isVisible());

    qobject_cast<QRadioButton*>(panel->Control(1211))->click();
    EXPECT_EQ(ShownRows(*list), 18);
    EXPECT_EQ(list->RowButton(17)->text(), QStringLiteral("<ShootingDate_AM_PM_NOON_MIDNIGHT>"));
    // 18 rows do not fit: the scroll bar moves the list by pages of 50 pixels.
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->pageStep(), 50);
    const int overflow = list->ContentBottom() + 40 - list->height();
    // The check lets the scroll maximum fall up to 49 pixels short of the overflow; the lines
    // after it check that the last row still ends inside the list when the bar sits at its
    // maximum.
    EXPECT_GE(bar->maximum() + 49, overflow);
    bar->setValue(bar->maximum());
    EXPECT_LT(list->RowButton(17)->mapTo(list, QPoint(0, 0)).y() + list->RowButton(17)->height(), list->height());

    // Going back to the shorter category must make the bar match the overflow test again and drop
    // the scroll offset left by the longer list.
    qobject_cast<QRadioButton*>(panel->Control(1208))->click();
    EXPECT_EQ(bar->isVisible(), overflows());
    EXPECT_EQ(list->RowButton(0)->mapTo(list, QPoint(0, 0)).y(), list->RowButton(0)->y()); // back at the top
}

TEST_F(TagPanelsTest, APlaceholderButtonReplacesTheSelectionAndTheCaretFollowsIt)
{
    // The value is given as "Pattern"; CreateExecute later writes it back under the key
    // AddTagsAtEnd_Pattern.
    auto node = nodes.NodeFor(QStringLiteral("Add Tags to end"), 1, {{"Pattern", "abcdef"}});
    auto* panel = Shown<CAddTagsDlg>("Add Tags to end", *node);
    auto* edit = Drawing::FindTagged<PatternEdit>(panel->Widget(), 1193);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Pattern(), QStringLiteral("abcdef"));

    qobject_cast<QRadioButton*>(panel->Control(1209))->click();
    auto* list = Drawing::FindTagged<CRenameUsingTagsChildDlg>(panel->Widget(), 1097);
    // Both selection directions are tried: anchor 2 with caret 4, then anchor 4 with caret 2.
    // Either way "cd" is replaced, giving "ab<ISO>ef", and the caret lands after the inserted text
    // at 2 + 5 = 7 with no selection left.
    for (bool backwards : {false, true}) {
        edit->SetPattern(QStringLiteral("abcdef"));
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(backwards ? 4 : 2);
        cursor.setPosition(backwards ? 2 : 4, QTextCursor::KeepAnchor); // "cd"
        edit->setTextCursor(cursor);
        QTest::mouseClick(list->RowButton(3), Qt::LeftButton); // <ISO>
        EXPECT_EQ(edit->Pattern(), QStringLiteral("ab<ISO>ef"));
        EXPECT_EQ(edit->textCursor().position(), 7);
        EXPECT_FALSE(edit->textCursor().hasSelection());
    }
    // With nothing selected it goes in at the caret.
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(0);
    edit->setTextCursor(cursor);
    QTest::mouseClick(list->RowButton(4), Qt::LeftButton); // <CameraMake>
    panel->ControlsToMembers(); // as the window does before it builds the algorithm
    EXPECT_EQ(panel->ValuesAs<CAddTagsSettings>().pattern, QStringLiteral("<CameraMake>ab<ISO>ef"));

    // CreateExecute stores the pattern in the node under the panel's prefixed key; its return
    // value is not looked at here.
    panel->CreateExecute(1, 1, 0, 0);
    EXPECT_EQ(node->ReadString(QStringLiteral("AddTagsAtEnd_Pattern")), QStringLiteral("<CameraMake>ab<ISO>ef"));
}

TEST_F(TagPanelsTest, LineBreaksNeverEnterThePattern)
{
    auto node = nodes.NodeFor(QStringLiteral("Add Tags to beginning"), 1, {{"Pattern", "<ISO>"}});
    auto* panel = Shown<CAddTagsDlg>("Add Tags to beginning", *node);
    auto* edit = Drawing::FindTagged<PatternEdit>(panel->Widget(), 1193);
    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    // Return and Enter both leave the pattern untouched, so only the typed underscore is added
    // after "<ISO>".
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    QTest::keyClicks(edit, QStringLiteral("_"));
    panel->ControlsToMembers();
    EXPECT_EQ(panel->ValuesAs<CAddTagsSettings>().pattern, QStringLiteral("<ISO>_"));

    // Each pasted break, "\r\n", "\n" or a lone "\r", becomes one space, with the CRLF pair
    // counted as a single break. The paste therefore adds "<Lens> <Aperture> <ISO> " with a
    // trailing space.
    QApplication::clipboard()->setText(QStringLiteral("<Lens>\r\n<Aperture>\n<ISO>\r"));
    edit->paste();
    panel->ControlsToMembers();
    EXPECT_EQ(panel->ValuesAs<CAddTagsSettings>().pattern, QStringLiteral("<ISO>_<Lens> <Aperture> <ISO> "));
    // OneLine also turns the paragraph separator U+2029 and the line separator U+2028 into spaces.
    EXPECT_EQ(PatternEdit::OneLine(QStringLiteral("a\u2029b\u2028c")), QStringLiteral("a b c"));

    panel->CreateExecute(1, 1, 0, 0);
    EXPECT_FALSE(node->ReadString(QStringLiteral("AddTagsAtBeginning_Pattern")).contains(QLatin1Char('\n')));
}

TEST_F(TagPanelsTest, MusicPresetsFillTheFivePatterns)
{
    auto fresh = nodes.NewNode();
    auto* panel = Shown<CMusicTagsDlg>("Add MP3/AAC tags to end", *fresh);
    EXPECT_EQ(qobject_cast<QLineEdit*>(panel->Control(1170))->text(), QStringLiteral("<Artist> - <Album> - <Song>"));
    auto* presets = qobject_cast<QComboBox*>(panel->Control(1169));
    ASSERT_NE(presets, nullptr);
    EXPECT_EQ(presets->currentIndex(), 0);
    EXPECT_EQ(presets->itemText(4), QStringLiteral("<Artist> - <Album> - <Song> (<TrackNum>/<NumTracks>)"));

    // Opened and run without choosing: the list stays on "Select a pattern".
    panel->CreateExecute(1, 1, 0, 0);
    // Running without a choice stores preset 0 and still fills the numbered fallback keys, here
    // FallbackPattern2 with "<Song>".
    EXPECT_EQ(fresh->ReadInt(QStringLiteral("AddMp3TagsAtEnd_SelectedPreset")), 0);
    EXPECT_EQ(fresh->ReadString(QStringLiteral("AddMp3TagsAtEnd_FallbackPattern2")), QStringLiteral("<Song>"));

    presets->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // signal is emitted by hand to make the panel apply preset 3.
    emit presets->activated(3);
    const QStringList expected{"<Artist> - <Album> - <Song> (<TrackNum>)", "<Artist> - <Album> - <Song>",
                               "<Artist> - <Song>", "<Song>", ""};
    // The preset fills the five pattern edits, ids 1170 to 1174, in order; the fifth is left
    // empty.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(qobject_cast<QLineEdit*>(panel->Control(1170 + i))->text(), expected[i]) << i;
    EXPECT_EQ(panel->ValuesAs<CMusicTagsSettings>().Patterns(), expected);
    panel->CreateExecute(1, 1, 0, 0);
    EXPECT_EQ(fresh->ReadInt(QStringLiteral("AddMp3TagsAtEnd_SelectedPreset")), 3);
    EXPECT_EQ(fresh->ReadString(QStringLiteral("AddMp3TagsAtEnd_FallbackPattern3")), QStringLiteral("<Song>"));

    // A preset out of range is settings this panel never wrote: the default patterns apply.
    auto odd = nodes.NodeFor(QStringLiteral("Add MP3/AAC tags to end"), 7,
                             {{"SelectedPreset", 9}, {"PreferredPattern", "<Song>!"}});
    // Loading a version 7 node with SelectedPreset 9 yields preset 2, rename kind 1 and the
    // default preferred pattern rather than the stored "<Song>!".
    panel->Load(*odd);
    EXPECT_EQ(panel->ValuesAs<CMusicTagsSettings>().selectedPreset, 2);
    EXPECT_EQ(panel->Values().renameKind, 1);
    EXPECT_EQ(panel->ValuesAs<CMusicTagsSettings>().preferredPattern, QStringLiteral("<Artist> - <Album> - <Song>"));
}

TEST_F(TagPanelsTest, TheHelpButtonOpensThePageThatShipsWithTheProgram)
{
    QTemporaryDir cache;
    const QByteArray previousCache = qgetenv("XDG_CACHE_HOME");
    // The help page is written under the cache directory, so pointing XDG_CACHE_HOME at a
    // temporary one keeps it out of the real cache and lets the test check where it went.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    // A browser of our own takes the address instead of the desktop's.
    QTextBrowser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "setSource");
    auto node = nodes.NewNode();
    CRenameDlg* panel = Shown("Rename music files using MP3/AAC tags", *node);
    auto* help = qobject_cast<QPushButton*>(panel->Control(1114));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), QStringLiteral("?"));
    help->click();
    // The handler and the environment are restored before any assertion, since a failing ASSERT
    // returns from the test and would leave them changed for later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    if (previousCache.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", previousCache);
    EXPECT_TRUE(browser.source().toLocalFile().startsWith(cache.path()));

    ASSERT_TRUE(browser.source().isLocalFile());
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Renaming from music and image tags")));
    // Besides the rendered text, the raw file is read: placeholders must appear HTML-escaped, as
    // in &lt;0TrackNum&gt;, and "http" may not occur anywhere in it.
    QFile page(browser.source().toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    EXPECT_TRUE(html.contains("&lt;0TrackNum&gt;"));
    EXPECT_TRUE(html.contains("&lt;ShootingDate_AM_PM_NOON_MIDNIGHT&gt;"));
    EXPECT_FALSE(html.contains("http"));
}

// The music panels offer every placeholder as a button, as the image panels do, in two
// categories; a button puts its placeholder into the preferred pattern in place of its selection.
TEST_F(TagPanelsTest, TheMusicPanelsOfferEveryPlaceholderAsAButton)
{
    auto node = nodes.NodeFor(QStringLiteral("Add MP3/AAC tags to beginning"), 1, {{"PreferredPattern", "ab - cd"}});
    auto* panel = Shown<CMusicTagsDlg>("Add MP3/AAC tags to beginning", *node, QSize(520, 600));
    // Unlike the image panels' list, this one is found by its object name and not by a tag number.
    auto* list = static_cast<CRenameUsingTagsChildDlg*>(panel->Widget()->findChild<QWidget*>(QStringLiteral("placeholderList")));
    ASSERT_NE(list, nullptr);
    // The rows carry none of the template numbers this panel's own controls use.
    EXPECT_NE(qobject_cast<QComboBox*>(panel->Control(1169)), nullptr);
    EXPECT_NE(qobject_cast<QLineEdit*>(panel->Control(1170)), nullptr);
    QStringList offered;
    QList<QRadioButton*> categories = panel->Widget()->findChildren<QRadioButton*>();
    ASSERT_EQ(categories.size(), 2);
    EXPECT_EQ(Drawing::WithoutMnemonic(categories[0]->text()), QStringLiteral("Artist & Song"));
    EXPECT_EQ(Drawing::WithoutMnemonic(categories[1]->text()), QStringLiteral("Album & Track"));
    // Each category is clicked in turn and its non-hidden rows are collected; 28 placeholders are
    // expected across both.
    for (QRadioButton* category : categories) {
        category->click();
        for (int row = 0; row < CRenameUsingTagsChildDlg::RowCount; ++row)
            if (!list->RowButton(row)->isHidden())
                offered << list->RowButton(row)->text();
    }
    EXPECT_EQ(offered.size(), 28);
    EXPECT_TRUE(offered.contains(QStringLiteral("<0NumCDs>")));
    EXPECT_TRUE(offered.contains(QStringLiteral("<Song_sentence_case>")));

    auto* preferred = qobject_cast<QLineEdit*>(panel->Control(1170));
    // With "ab" selected in the preferred pattern edit, the first row of the first category
    // replaces it. Category 0 is clicked again because the loop left the second one chosen.
    preferred->setSelection(0, 2); // "ab"
    categories[0]->click();
    QTest::mouseClick(list->RowButton(0), Qt::LeftButton); // <Artist>
    EXPECT_EQ(preferred->text(), QStringLiteral("<Artist> - cd"));
    panel->ControlsToMembers();
    EXPECT_EQ(panel->ValuesAs<CMusicTagsSettings>().preferredPattern, QStringLiteral("<Artist> - cd"));
}

// Without a browser that opens the page, the "?" button names the page's file.
TEST_F(TagPanelsTest, TheHelpButtonNamesThePageWhenNoBrowserOpensIt)
{
    QTemporaryDir cache;
    const QByteArray previousCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QList<QUrl> tried;
    // The opener records each address and returns false, the failure case.
    HelpBrowser::SetOpener([&tried](const QUrl& address) {
        tried << address;
        return false;
    });
    auto node = nodes.NewNode();
    CRenameDlg* panel = Shown("Rename music files using MP3/AAC tags", *node);
    // Collects the caption and text of each message box that the click opens.
    ModalAnswerer boxes;
    qobject_cast<QPushButton*>(panel->Control(1114))->click();
    HelpBrowser::SetOpener(nullptr);
    if (previousCache.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", previousCache);

    // The opener was tried once, with a file that exists under the temporary cache, and the single
    // message box quotes that file's path.
    ASSERT_EQ(tried.size(), 1);
    const QString page = tried[0].toLocalFile();
    EXPECT_TRUE(page.startsWith(cache.path())) << page.toStdString();
    EXPECT_TRUE(QFile::exists(page));
    EXPECT_EQ(boxes.Captions(), QStringList{"Nomora"});
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].contains(page)) << boxes.Texts()[0].toStdString();
}
