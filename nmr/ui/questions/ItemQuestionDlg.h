#pragma once

#include "drawing/ControlTags.h"

#include <QDialog>
#include <QString>
#include <initializer_list>
#include <utility>

class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// Base of the per-item questions: a fixed-size modal dialog sized in dialog units, whose buttons end
// it with their own number. Escape and the close box end it with 2, which the engine reads as
// "Skip". The three name questions (confirm, and the move errors through CMoveErrorDlg) add the
// "Old name:", "Computed:" and "New name:" boxes with AddNameBoxes.
class CItemQuestionDlg : public QDialog {
    Q_OBJECT

public:
    // The control carrying this template number; null for an unknown id.
    QWidget* Control(int controlId) const;
    // The "New name" box as the user left it.
    QString NewName() const;

    void reject() override;

    // The font the per-item dialogs use unless stated otherwise: "Microsoft Sans Serif" 8, or the
    // nearest sans-serif face this system has.
    static QFont DialogFont();
    // Scrolls a read-only path box so that its end (the file name) shows: select all, scroll to the
    // caret, remove the selection.
    static void ShowEnd(QLineEdit* box);

    // Template numbers of the shared controls.
    static constexpr int OldNameBox = 1015;
    static constexpr int ComputedBox = 1016;
    static constexpr int NewNameBox = 1009;

protected:
    CItemQuestionDlg(QWidget* parent, int templateId, const QString& caption, int widthUnits,
                     int heightUnits, const QFont& font);

    QLabel* AddText(const QString& text, int controlId = -1);
    // Read-only old path and computed name, editable new name (starting as newName).
    void AddNameBoxes(const QString& oldPath, const QString& computed, const QString& newName);
    // Buttons left to right, each ending the dialog with its number; defaultId is the default.
    // The edited name is read afterwards through NewName().
    void AddButtons(std::initializer_list<std::pair<int, QString>> buttons, int defaultId);
    // Fixes the size at the template's size in dialog units of the dialog's font, or larger when
    // this system's font needs more room.
    void FixSize();

    QVBoxLayout* layout = nullptr;
    QLineEdit* oldNameBox = nullptr;
    QLineEdit* computedBox = nullptr;
    QLineEdit* newNameBox = nullptr;

private:
    int widthUnits;
    int heightUnits;
};
