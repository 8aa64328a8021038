#include "drawing/Mnemonics.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace Drawing {

namespace {

QString CaptionOf(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    return QString();
}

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

QString TipWithKey(const QString& tip, const QString& caption)
{
    const QChar key = MnemonicOf(caption);
    return key.isNull() ? tip : QStringLiteral("%1 (Alt+%2)").arg(tip, key.toUpper());
}

bool TakesMnemonic(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->buddy() != nullptr && !label->text().isEmpty();
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (!button || !(button->focusPolicy() & Qt::TabFocus))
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
    for (const QWidget* control : MnemonicControls(root, outside))
        if (const QChar key = MnemonicOfControl(*control); !key.isNull())
            taken.insert(key);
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
    }
    for (QWidget* control : without) {
        const QString caption = CaptionOf(*control);
        for (qsizetype at : Candidates(caption)) {
            const QChar key = caption.at(at).toLower();
            if (taken.contains(key))
                continue;
            taken.insert(key);
            SetCaption(*control, caption.left(at) + QLatin1Char('&') + caption.mid(at));
            break;
        }
    }
}

void AssignMnemonics(QWidget& root)
{
    QSet<QChar> taken;
    AssignMnemonics(MnemonicControls(root), taken);
}

} // namespace Drawing
