#include "drawing/Mnemonics.h"

#include "drawing/BmpButton.h"

#include <QAbstractButton>
#include <QShortcut>
#include <QLabel>
#include <QWidget>

namespace Drawing {

QString CaptionOf(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    return QString();
}

namespace {

void SetCaption(QWidget& control, const QString& caption)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(&control))
        label->setText(caption);
}

// Positions of the caption's letters and digits in the order they are tried: the first letter of
// each word, then the rest.
QList<qsizetype> Candidates(const QString& caption)
{
    QList<qsizetype> first;
    QList<qsizetype> rest;
    bool wordStart = true;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (!c.isLetterOrNumber() || c.unicode() > 0x7f) {
            // An ampersand of the caption itself stays as it is.
            wordStart = c != QLatin1Char('&') || wordStart;
            if (c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char('('))
                wordStart = true;
            continue;
        }
        (wordStart ? first : rest) << i;
        wordStart = false;
    }
    return first + rest;
}

} // namespace

QChar MnemonicOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toLower();
    }
    return QChar();
}

QString WithoutMnemonic(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption.at(i);
    }
    return shown;
}

QString LabelName(const QString& caption)
{
    QString name = WithoutMnemonic(caption).trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

bool TakesMnemonic(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->buddy() != nullptr && !label->text().isEmpty();
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (!button || !(button->focusPolicy() & Qt::TabFocus))
        return false;
    if (const auto* picture = qobject_cast<const CBmpButton*>(button); picture && !picture->ShowsCaption())
        return false;
    int letters = 0;
    for (QChar c : WithoutMnemonic(button->text()))
        letters += c.isLetterOrNumber() ? 1 : 0;
    return letters >= 2;
}

QChar MnemonicOfControl(const QWidget& control)
{
    return TakesMnemonic(control) ? MnemonicOf(CaptionOf(control)) : QChar();
}

QList<QWidget*> MnemonicControls(const QWidget& root, const QWidget* outside)
{
    QList<QWidget*> controls;
    const auto children = root.findChildren<QWidget*>();
    for (QWidget* child : children)
        if (TakesMnemonic(*child) && !(outside && (outside == child || outside->isAncestorOf(child))))
            controls << child;
    return controls;
}

QSet<QChar> TakenMnemonics(const QWidget& root, const QWidget* outside)
{
    QSet<QChar> taken;
    // A control hidden for itself belongs to another mode of the window (or shows in a window of
    // its own); one inside a hidden part (the step strip) shows with that part.
    for (const QWidget* control : MnemonicControls(root, outside))
        if (const QChar key = MnemonicOfControl(*control); !key.isNull() && !control->isHidden())
            taken.insert(key);
    // Alt+letter shortcuts of the window (its menu's Alt+M).
    for (const QShortcut* shortcut : root.findChildren<QShortcut*>()) {
        const QKeySequence keys = shortcut->key();
        if (keys.count() != 1 || keys[0].keyboardModifiers() != Qt::AltModifier)
            continue;
        const int key = keys[0].key();
        if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
            taken.insert(QChar(key).toLower());
    }
    return taken;
}

void AssignMnemonics(const QList<QWidget*>& controls, QSet<QChar>& taken)
{
    QList<QWidget*> without;
    for (QWidget* control : controls) {
        const QChar key = MnemonicOf(CaptionOf(*control));
        if (key.isNull())
            without << control;
        else
            taken.insert(key);
        // A label reads out its text as it is, '&' and all; a button leaves the '&' out.
        if (auto* label = qobject_cast<QLabel*>(control); label && label->accessibleName().isEmpty())
            label->setAccessibleName(WithoutMnemonic(label->text()));
    }
    // The control with the fewest letters left chooses first, so that a short caption ("To:")
    // is not left without one by a long caption that had others to choose from.
    auto freeLetters = [&](QWidget* control) {
        QList<qsizetype> free;
        QSet<QChar> seen;
        const QString caption = CaptionOf(*control);
        for (qsizetype at : Candidates(caption)) {
            const QChar letter = caption.at(at).toLower();
            if (!taken.contains(letter) && !seen.contains(letter)) {
                free << at;
                seen.insert(letter);
            }
        }
        return free;
    };
    while (!without.isEmpty()) {
        qsizetype chosen = 0;
        QList<qsizetype> choices = freeLetters(without.constFirst());
        for (qsizetype i = 1; i < without.size(); ++i)
            if (QList<qsizetype> other = freeLetters(without.at(i)); other.size() < choices.size()) {
                chosen = i;
                choices = other;
            }
        QWidget* control = without.takeAt(chosen);
        if (choices.isEmpty())
            continue;
        const QString caption = CaptionOf(*control);
        taken.insert(caption.at(choices.constFirst()).toLower());
        SetCaption(*control, caption.left(choices.constFirst()) + QLatin1Char('&') + caption.mid(choices.constFirst()));
    }
}

void AssignMnemonics(QWidget& root)
{
    QSet<QChar> taken;
    AssignMnemonics(MnemonicControls(root), taken);
}

} // namespace Drawing
