/*
 * Keeps a QPlainTextEdit to one line of pattern text while it still looks and scrolls like a
 * two-line edit: Return and Enter are swallowed, and text arriving by paste, drop or SetPattern
 * passes through OneLine first.
 */
#include "panels/tags/PatternEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>

PatternEdit::PatternEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const int lines = 2;
    setFixedHeight(fontMetrics().lineSpacing() * lines + 2 * frameWidth() + 2 * static_cast<int>(document()->documentMargin()));
}

QString PatternEdit::OneLine(const QString& text)
{
    // CR LF is tried before the single characters, so a Windows line end gives one space rather
    // than two.
    static const QRegularExpression lineBreaks(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]"));
    QString line = text;
    return line.replace(lineBreaks, QStringLiteral(" "));
}

void PatternEdit::SetPattern(const QString& text)
{
    const QString line = OneLine(text);
    // Comparing first spares the caret, the undo history and a textChanged signal when nothing
    // would change.
    if (line != toPlainText())
        setPlainText(line);
}

void PatternEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void PatternEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return;
    insertPlainText(OneLine(source->text()));
}
