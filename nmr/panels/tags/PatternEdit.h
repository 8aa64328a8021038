#pragma once

#include <QPlainTextEdit>

// The pattern edit of the image tag panels: it looks and scrolls like a multi-line edit and takes
// Return for itself (so Return never reaches the window's default button), but a pattern is one
// line: Return inserts nothing and every line break of pasted or set text becomes one space.
class PatternEdit : public QPlainTextEdit {
public:
    explicit PatternEdit(QWidget* parent = nullptr);

    // Sets the text with its line breaks made spaces; no change signal when it is the same.
    void SetPattern(const QString& text);
    QString Pattern() const { return toPlainText(); }

    // CR LF, CR, LF and the Unicode line and paragraph separators, each as one space.
    static QString OneLine(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};
