#pragma once

#include <QList>
#include <QSet>
#include <QString>

class QWidget;

// Alt+letter access keys: the letter after '&' in a caption ("&&" is a shown ampersand).
namespace Drawing {

// The caption of a button or label, with its '&'; empty for any other control.
QString CaptionOf(const QWidget& control);
// The access key of a caption, lower case; a null QChar when it has none.
QChar MnemonicOf(const QString& caption);
// The caption as shown and read out: without the '&' that marks the key.
QString WithoutMnemonic(const QString& caption);
// What names a field after its label: the shown caption without a closing colon.
QString LabelName(const QString& caption);

// Whether control should carry an access key: a button, check box or option button the Tab key
// reaches, whose caption holds two letters or more (a "?" or "+" has none to give) and is seen (not
// a picture button's), or a label that names another control (its buddy).
bool TakesMnemonic(const QWidget& control);
// The access key control shows now; null when it has none or takes none.
QChar MnemonicOfControl(const QWidget& control);
// Every control under root that takes an access key, in the order they were made (the reading
// order of the layouts built here), leaving out everything inside `outside`.
QList<QWidget*> MnemonicControls(const QWidget& root, const QWidget* outside = nullptr);

// The access keys the controls under root show, leaving out everything inside `outside`.
QSet<QChar> TakenMnemonics(const QWidget& root, const QWidget* outside = nullptr);

// Gives each of controls without an access key one that is not in taken: a word's first letter
// when free, else any other letter or digit of its caption. The keys given, and those the
// controls already had, are added to taken. A control whose every letter is taken stays without.
void AssignMnemonics(const QList<QWidget*>& controls, QSet<QChar>& taken);
// The same for every control under root, for a dialog that is a window of its own.
void AssignMnemonics(QWidget& root);

} // namespace Drawing
