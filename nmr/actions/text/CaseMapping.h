#pragma once

#include <QChar>
#include <QString>

// Letter case and character classes of the case and word actions, from Qt's Unicode data: the
// same on every machine whatever its locale. A mapping never changes the length of a text: a
// character whose mapping would need more or fewer UTF-16 units (as "ß" to "SS") stays as it is.
namespace CaseMapping {

QString ToUpper(const QString& text);
QString ToLower(const QString& text);
// Lower case throughout, then the first character upper case.
QString ToSentenceCase(const QString& text);
// The one unit at index upper- or lower-cased.
QChar UpperUnit(QChar unit);
QChar LowerUnit(QChar unit);

bool IsLetter(QChar unit);
// Blanks, tabs, line breaks and the Unicode separators.
bool IsSpace(QChar unit);
// Everything printable that is neither letter, digit nor space: the punctuation and symbol
// categories, so "+" and "$" delimit words as "," and "-" do.
bool IsPunctuation(QChar unit);

} // namespace CaseMapping
