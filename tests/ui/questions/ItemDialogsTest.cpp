/*
 * Checks the rename question dialogs as a user meets them: captions, label texts, read-only and
 * editable boxes, button order and default, and the number that each way of closing returns. A
 * table of four name dialogs drives the shared tests. Each case builds a fresh dialog through its
 * factory, so no state carries over between runs. Controls are looked up by number through
 * Control, and labels and button texts are compared after Drawing::WithoutMnemonic. Later tests
 * cover the confirm dialog's highlight rule, the generic error and incomplete-information dialogs,
 * and DialogInteraction. Its modal dialogs are answered by a zero-delay timer queued before each
 * call.
 */
#include "drawing/Mnemonics.h"
#include "engine/RenameInteraction.h"
#include "platform/ErrorText.h"
#include "support/QtPrinters.h"
#include "ui/questions/ConfirmDlg.h"
#include "ui/questions/DefaultErrorDlg.h"
#include "ui/questions/DialogInteraction.h"
#include "ui/questions/DuplicateErrorDlg.h"
#include "ui/questions/IllegalErrorDlg.h"
#include "ui/questions/IncompleteMsgDlg.h"
#include "ui/questions/TooLongErrorDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The path is long enough that the box cannot show it whole, which is why the tests check where
// the cursor sits.
const QString kOldPath = QStringLiteral("/home/user/Pictures/a rather long folder name/holiday/photo.jpg");
// Serves as both the computed name and the starting new name, so the new-name box opens holding
// it.
const QString kComputed = QStringLiteral("PHOTO.jpg");

// One row of the name-dialog table: a factory, the expected template number and caption, texts
// that must appear among the labels, buttons left to right, and the default button's number.
struct NameDialogCase {
    const char* label;
    std::function<std::unique_ptr<CItemQuestionDlg>()> make;
    int templateId;
    QString caption;
    QStringList texts;
    std::vector<std::pair<int, QString>> buttons; // left to right
    int defaultButton;
};

std::vector<NameDialogCase> NameDialogs()
{
    // An empty highlight text with start -1 falls under the whole-name rule, so the new-name box
    // opens with all of kComputed selected.
    ConfirmRequest request{kOldPath, kComputed, kComputed, QString(), -1, 0, QString()};
    // Confirm and illegal offer Rename All (1011). Duplicate offers Add Number and Rename (1017)
    // instead, and too long has neither. Rename (1014) is the default in all four.
    return {
        {"confirm", [request] { return std::make_unique<CConfirmDlg>(request, nullptr); }, 1008,
         QStringLiteral("Confirm"),
         {QStringLiteral("Please confirm that you want to rename this file.")},
         {{1012, QStringLiteral("Skip All")}, {1011, QStringLiteral("Rename All")},
          {1013, QStringLiteral("Skip")}, {1014, QStringLiteral("Rename")}},
         1014},
        {"duplicate", [] { return std::make_unique<CDuplicateErrorDlg>(kOldPath, kComputed, nullptr); }, 1005,
         QStringLiteral("Duplicate file name"),
         {QStringLiteral("A file of the same name already exists."),
          QStringLiteral("A file with the same name already exists in this folder and you will need to "
                         "rename this file to make it unique.")},
         {{1012, QStringLiteral("Skip All")}, {1013, QStringLiteral("Skip")},
          {1017, QStringLiteral("Add Number and Rename")}, {1014, QStringLiteral("Rename")}},
         1014},
        {"illegal", [] { return std::make_unique<CIllegalErrorDlg>(kOldPath, kComputed, nullptr); }, 1006,
         QStringLiteral("Bad file name"),
         {QStringLiteral("The new name for the file is illegal."),
          QStringLiteral("The new name for the file is not acceptable for the file system and you will "
                         "need to change it to make it acceptable.")},
         {{1012, QStringLiteral("Skip All")}, {1011, QStringLiteral("Rename All")},
          {1013, QStringLiteral("Skip")}, {1014, QStringLiteral("Rename")}},
         1014},
        {"too long", [] { return std::make_unique<CTooLongErrorDlg>(kOldPath, kComputed, nullptr); }, 1007,
         QStringLiteral("File name too long"),
         {QStringLiteral("The new file name is too long."),
          QStringLiteral("Please edit the name below so that it conforms to the limit imposed by the "
                         "file system.")},
         {{1012, QStringLiteral("Skip All")}, {1013, QStringLiteral("Skip")}, {1014, QStringLiteral("Rename")}},
         1014},
    };
}

QStringList LabelTexts(const QWidget& dialog)
{
    QStringList texts;
    // findChildren searches at every depth, so labels inside nested layouts' widgets count too.
    // Callers only use contains, so the order does not matter.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << Drawing::WithoutMnemonic(label->text());
    return texts;
}

template <class T>
T* ControlOf(const CItemQuestionDlg& dialog, int id)
{
    // qobject_cast gives null when the control is missing or of another type, which lets callers
    // assert on the result.
    return qobject_cast<T*>(dialog.Control(id));
}

// Buttons that are QPushButtons of the dialog, left to right as laid out.
std::vector<std::pair<int, QString>> ButtonsInOrder(CItemQuestionDlg& dialog)
{
    // Showing the dialog lets its layout place the buttons, so x() reflects their final positions.
    // The dialog is hidden again afterwards so that later checks start from a hidden dialog.
    dialog.show();
    auto buttons = dialog.findChildren<QPushButton*>();
    // Sorting by x alone assumes all the buttons sit on one row.
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    std::vector<std::pair<int, QString>> result;
    for (QPushButton* button : buttons)
        result.push_back({button->property("controlId").toInt(), Drawing::WithoutMnemonic(button->text())});
    dialog.hide();
    return result;
}

} // namespace

TEST(NameDialogs, CaptionsTextsBoxesAndButtons)
{
    for (const NameDialogCase& row : NameDialogs()) {
        SCOPED_TRACE(row.label);
        auto dialog = row.make();
        EXPECT_EQ(dialog->windowTitle(), row.caption);
        // The dialog itself carries its template number in the same controlId property its
        // controls use.
        EXPECT_EQ(dialog->property("controlId").toInt(), row.templateId);
        const QStringList labels = LabelTexts(*dialog);
        for (const QString& text : row.texts)
            EXPECT_TRUE(labels.contains(text)) << text.toStdString();
        // These three box captions are shared by all four dialogs.
        for (const char* caption : {"Old name:", "Computed:", "New name:"})
            EXPECT_TRUE(labels.contains(QString::fromLatin1(caption))) << caption;

        auto* oldBox = ControlOf<QLineEdit>(*dialog, 1015);
        auto* computedBox = ControlOf<QLineEdit>(*dialog, 1016);
        auto* newBox = ControlOf<QLineEdit>(*dialog, 1009);
        // An ASSERT is used because the boxes are dereferenced straight after.
        ASSERT_TRUE(oldBox && computedBox && newBox);
        EXPECT_EQ(oldBox->text(), kOldPath);
        EXPECT_EQ(computedBox->text(), kComputed);
        EXPECT_EQ(newBox->text(), kComputed);
        // Only the new-name box is editable; the old path and the computed name are for reading.
        EXPECT_TRUE(oldBox->isReadOnly());
        EXPECT_TRUE(computedBox->isReadOnly());
        EXPECT_FALSE(newBox->isReadOnly());

        EXPECT_EQ(ButtonsInOrder(*dialog), row.buttons);
        // Among the listed buttons, exactly the expected default reports isDefault.
        for (const auto& [id, text] : row.buttons)
            EXPECT_EQ(ControlOf<QPushButton>(*dialog, id)->isDefault(), id == row.defaultButton) << id;
    }
}

TEST(NameDialogs, EachButtonEndsTheDialogWithItsNumber)
{
    for (const NameDialogCase& row : NameDialogs()) {
        for (const auto& [id, text] : row.buttons) {
            SCOPED_TRACE(std::string(row.label) + " / " + text.toStdString());
            auto dialog = row.make();
            // open shows the dialog window-modal without blocking, so the test can type and click
            // afterwards.
            dialog->open();
            auto* newBox = ControlOf<QLineEdit>(*dialog, 1009);
            // Selecting all first makes the typed text replace the computed name rather than add
            // to it.
            newBox->selectAll();
            QTest::keyClicks(newBox, QStringLiteral("edited.jpg"));
            QTest::mouseClick(ControlOf<QPushButton>(*dialog, id), Qt::LeftButton);
            EXPECT_FALSE(dialog->isVisible());
            // Whichever button ends the dialog, its number becomes the result and the edited name
            // stays readable after closing.
            EXPECT_EQ(dialog->result(), id);
            EXPECT_EQ(dialog->NewName(), QStringLiteral("edited.jpg"));
        }
    }
}

TEST(NameDialogs, EscapeGivesClosedAndEnterTheDefaultButton)
{
    for (const NameDialogCase& row : NameDialogs()) {
        SCOPED_TRACE(row.label);
        auto escaped = row.make();
        escaped->open();
        QTest::keyClick(ControlOf<QLineEdit>(*escaped, 1009), Qt::Key_Escape);
        // Escape gives result 2 for every name dialog, a number that none of their buttons
        // carries.
        EXPECT_EQ(escaped->result(), 2);

        auto entered = row.make();
        entered->open();
        QTest::keyClick(ControlOf<QLineEdit>(*entered, 1009), Qt::Key_Return);
        // Return in the new-name box activates the default button, 1014 in all four dialogs.
        EXPECT_EQ(entered->result(), row.defaultButton);
    }
}

TEST(NameDialogs, PathBoxShowsItsEndAndTheNewNameIsFocusedAndSelected)
{
    for (const NameDialogCase& row : NameDialogs()) {
        SCOPED_TRACE(row.label);
        auto dialog = row.make();
        dialog->show();
        // processEvents lets the focus and selection made on showing settle before they are read.
        QApplication::processEvents();
        auto* oldBox = ControlOf<QLineEdit>(*dialog, 1015);
        EXPECT_EQ(oldBox->cursorPosition(), kOldPath.size()); // the file name is in view
        EXPECT_FALSE(oldBox->hasSelectedText());
        auto* newBox = ControlOf<QLineEdit>(*dialog, 1009);
        EXPECT_EQ(QApplication::focusWidget(), newBox);
        EXPECT_EQ(newBox->selectedText(), kComputed); // no highlight: the whole name
        dialog->hide();
    }
}

TEST(ConfirmDlg, HighlightRule)
{
    // Each case gives the new name, the text to find, where searching starts and how far past the
    // start an occurrence may begin, and the expected (start, length) selection.
    struct Case {
        const char* label;
        QString newName;
        QString text;
        int start;
        int length;
        std::pair<int, int> expected;
    } cases[] = {
        {"found inside the range", "Holiday 2024 photo.jpg", "2024", 8, 4, {8, 4}},
        {"found after start, begins before start + length", "ab-ab-ab", "ab", 1, 3, {3, 2}},
        {"first occurrence from start begins at start + length: whole name", "ab-ab-ab", "ab", 1, 2, {0, 8}},
        {"not found: whole name", "photo.jpg", "xyz", 0, 5, {0, 9}},
        {"empty text: whole name", "photo.jpg", "", 0, 5, {0, 9}},
        {"negative start: whole name", "photo.jpg", "photo", -1, 5, {0, 9}},
        {"start beyond the name: whole name", "photo.jpg", "photo", 10, 5, {0, 9}},
        {"start at the end is allowed, nothing found there", "photo.jpg", "jpg", 9, 3, {0, 9}},
        {"exact match only", "Photo.jpg", "photo", 0, 5, {0, 9}},
        {"occurrence before start is not taken", "x.x.x", "x", 3, 2, {4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Traced: in "ab-ab-ab", searching for "ab" from 1 finds it at 3. With length 3 the limit
        // is 1 + 3 = 4, and 3 < 4 gives (3, 2). With length 2 the limit is 3, so the same find
        // falls back to the whole name, (0, 8).
        EXPECT_EQ(CConfirmDlg::HighlightRange(c.newName, c.text, c.start, c.length), c.expected);
    }
}

TEST(ConfirmDlg, OpensWithTheHighlightSelectedAndTheGivenFont)
{
    // "2024" is found at 8, inside 8 to 12, so exactly those four characters are selected. The
    // font family is also given here.
    ConfirmRequest request{kOldPath, QStringLiteral("Holiday 2024.jpg"), QStringLiteral("Holiday 2024.jpg"),
                           QStringLiteral("2024"), 8, 4, QStringLiteral("DejaVu Serif")};
    CConfirmDlg dialog(request, nullptr);
    dialog.show();
    QApplication::processEvents();
    auto* newBox = ControlOf<QLineEdit>(dialog, 1009);
    EXPECT_EQ(newBox->selectedText(), QStringLiteral("2024"));
    EXPECT_EQ(newBox->selectionStart(), 8);
    // The given family reaches all three name boxes, checked through the first family of each
    // font.
    for (int id : {1015, 1016, 1009})
        EXPECT_EQ(dialog.Control(id)->font().families().value(0), QStringLiteral("DejaVu Serif")) << id;
}

TEST(DefaultErrorDlg, ShowsPathCodeMessageAndSystemText)
{
    // Caption, path, error code, message and system text, in the order the checks below read them
    // back.
    CDefaultErrorDlg dialog(QStringLiteral("Cannot rename"), kOldPath, EACCES,
                            QStringLiteral("The file cannot be renamed."), QStringLiteral("Permission denied"), nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Cannot rename"));
    // Control numbers belong to each dialog. Here 1009 is a read-only path box and 1017 a label,
    // while in the name dialogs they are the new-name box and a button.
    EXPECT_EQ(dialog.property("controlId").toInt(), 1004);
    auto* pathBox = ControlOf<QLineEdit>(dialog, 1009);
    ASSERT_NE(pathBox, nullptr);
    EXPECT_EQ(pathBox->text(), kOldPath);
    EXPECT_TRUE(pathBox->isReadOnly());
    // As in the name dialogs, the cursor sits at the end so the file name part of the long path is
    // visible.
    EXPECT_EQ(pathBox->cursorPosition(), kOldPath.size());
    // The error code is shown as its plain decimal number.
    EXPECT_EQ(ControlOf<QLabel>(dialog, 1010)->text(), QString::number(EACCES));
    EXPECT_EQ(ControlOf<QLabel>(dialog, 1017)->text(), QStringLiteral("The file cannot be renamed."));
    EXPECT_EQ(ControlOf<QLabel>(dialog, 1018)->text(), QStringLiteral("Permission denied"));
    const QStringList labels = LabelTexts(dialog);
    EXPECT_TRUE(labels.contains(QStringLiteral("File name:")));
    EXPECT_TRUE(labels.contains(QStringLiteral("OS error code:")));
    EXPECT_EQ(ButtonsInOrder(dialog),
              (std::vector<std::pair<int, QString>>{{1012, QStringLiteral("Skip All")}, {1013, QStringLiteral("Skip")}}));
    EXPECT_TRUE(ControlOf<QPushButton>(dialog, 1013)->isDefault());
    EXPECT_FALSE(ControlOf<QPushButton>(dialog, 1012)->isDefault());

    for (int id : {1012, 1013}) {
        // A fresh dialog for each button. Empty message and system texts still leave both buttons
        // working.
        CDefaultErrorDlg clicked(QStringLiteral("Cannot access"), kOldPath, ENOENT, QString(), QString(), nullptr);
        clicked.open();
        QTest::mouseClick(ControlOf<QPushButton>(clicked, id), Qt::LeftButton);
        EXPECT_EQ(clicked.result(), id);
    }
    CDefaultErrorDlg escaped(QStringLiteral("Cannot access"), kOldPath, ENOENT, QString(), QString(), nullptr);
    escaped.open();
    // Escape is sent to the dialog itself with no box targeted, and it still gives 2.
    QTest::keyClick(&escaped, Qt::Key_Escape);
    EXPECT_EQ(escaped.result(), 2);
}

TEST(IncompleteMsgDlg, TextsBoldHeadingAndTheBoxReadOnlyByOk)
{
    CIncompleteMsgDlg dialog(nullptr);
    // The incomplete-information dialog has no caption at all.
    EXPECT_TRUE(dialog.windowTitle().isEmpty());
    EXPECT_EQ(dialog.property("controlId").toInt(), 1093);
    auto* heading = ControlOf<QLabel>(dialog, 1201);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), QStringLiteral("Some file will not be renamed as they do\nnot contain all the "
                                              "required information."));
    EXPECT_EQ(heading->font().weight(), QFont::Bold);
    // The heading's size is set in pixels, not points.
    EXPECT_EQ(heading->font().pixelSize(), 14);
    EXPECT_NE(ControlOf<QLabel>(dialog, 1200), nullptr);
    const QStringList labels = LabelTexts(dialog);
    EXPECT_TRUE(labels.contains(QStringLiteral(
        "A Nomora 5 will only change the names\nof the files that contain all the information required\nto "
        "process all the tags in the pattern you have\nchosen.")));
    EXPECT_TRUE(labels.contains(QStringLiteral(
        "Files that do not contain any or only part of the\nrequired information will be left entirely unchanged.")));
    auto* box = ControlOf<QCheckBox>(dialog, 1199);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Drawing::WithoutMnemonic(box->text()), QStringLiteral("Do not show this message again"));
    // Button 1 is OK, and it is the default.
    EXPECT_TRUE(ControlOf<QPushButton>(dialog, 1)->isDefault());

    // DoNotShowAgain reports the tick only when OK closed the dialog; closing with Escape discards
    // the tick.
    struct Case {
        const char* label;
        bool tick;
        bool useOk;
        bool expected;
    } cases[] = {
        {"ticked, OK", true, true, true},
        {"not ticked, OK", false, true, false},
        {"ticked, Escape counts as not ticked", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CIncompleteMsgDlg shown(nullptr);
        shown.open();
        if (c.tick) {
            auto* tickBox = ControlOf<QCheckBox>(shown, 1199);
            QTest::mouseClick(tickBox, Qt::LeftButton, {}, QPoint(4, tickBox->height() / 2)); // the indicator
            // An ASSERT here stops the case if the click missed the indicator, before the result
            // is judged.
            ASSERT_TRUE(tickBox->isChecked());
        }
        if (c.useOk)
            QTest::mouseClick(ControlOf<QPushButton>(shown, 1), Qt::LeftButton);
        else
            QTest::keyClick(&shown, Qt::Key_Escape);
        // OK gives result 1 and Escape gives 2.
        EXPECT_EQ(shown.result(), c.useOk ? 1 : 2);
        EXPECT_EQ(shown.DoNotShowAgain(), c.expected);
    }
}

namespace {

// Answers the next modal dialog by clicking the button with this number, after reading it.
void ClickWhenShown(int buttonId, std::function<void(CItemQuestionDlg&)> inspect = nullptr)
{
    // A zero-delay timer queues the answer before the modal call starts. The call's own event loop
    // then runs it while the dialog is the active modal widget.
    QTimer::singleShot(0, [buttonId, inspect] {
        auto* dialog = qobject_cast<CItemQuestionDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // inspect runs before the click, while the dialog is still open and its boxes can be read
        // or changed.
        if (inspect)
            inspect(*dialog);
        QTest::mouseClick(qobject_cast<QPushButton*>(dialog->Control(buttonId)), Qt::LeftButton);
    });
}

} // namespace

TEST(DialogInteraction, AsksWithTheDialogsAndReturnsTheirAnswers)
{
    QWidget owner;
    DialogInteraction interaction(&owner);

    // Each ClickWhenShown must come right before the call that opens a dialog, because its timer
    // fires inside that call's modal loop.
    ClickWhenShown(1011, [](CItemQuestionDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Confirm"));
        auto* box = qobject_cast<QLineEdit*>(dialog.Control(1009));
        // Editing the box before the click is how the answer's newName becomes "chosen.jpg".
        box->setText(QStringLiteral("chosen.jpg"));
    });
    const RenameAnswer confirmed = interaction.ConfirmRename({kOldPath, kComputed, kComputed, {}, -1, 0, {}});
    // Button 1011, Rename All, comes back as ChoiceRenameAll.
    EXPECT_EQ(confirmed.choice, ChoiceRenameAll);
    EXPECT_EQ(confirmed.newName, QStringLiteral("chosen.jpg"));

    const struct {
        MoveErrorKind kind;
        QString caption;
        int button;
    } moveErrors[] = {
        {MoveErrorKind::Duplicate, QStringLiteral("Duplicate file name"), 1017},
        {MoveErrorKind::Illegal, QStringLiteral("Bad file name"), 1013},
        {MoveErrorKind::TooLong, QStringLiteral("File name too long"), 1014},
    };
    for (const auto& row : moveErrors) {
        SCOPED_TRACE(row.caption.toStdString());
        ClickWhenShown(row.button, [&row](CItemQuestionDlg& dialog) {
            EXPECT_EQ(dialog.windowTitle(), row.caption);
        });
        const RenameAnswer answer = interaction.ResolveMoveError(row.kind, kOldPath, kComputed);
        // The answer's choice is the clicked button's number. The box is left untouched, so
        // newName stays the computed name.
        EXPECT_EQ(answer.choice, row.button);
        EXPECT_EQ(answer.newName, kComputed);
    }

    // The system's own text for the code is added to the message.
    ClickWhenShown(1012, [](CItemQuestionDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Cannot access"));
        EXPECT_EQ(qobject_cast<QLabel*>(dialog.Control(1018))->text(), Platform::ErrorText(ENOENT));
        EXPECT_EQ(qobject_cast<QLabel*>(dialog.Control(1017))->text(), QStringLiteral("The file cannot be accessed."));
    });
    // Button 1012, Skip All, comes back as ChoiceSkipAll.
    EXPECT_EQ(interaction.ReportAccessError(kOldPath, ENOENT), ChoiceSkipAll);

    ClickWhenShown(1, [](CItemQuestionDlg& dialog) {
        qobject_cast<QCheckBox*>(dialog.Control(1199))->setChecked(true);
    });
    // Ticking the box and clicking OK makes WarnIncomplete return true.
    EXPECT_TRUE(interaction.WarnIncomplete());
}
