#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// Numbers written with letters: "a" to "z" are the digits 0 to 25 of a base-26 number, most
// significant first, so 25 is "z", 26 "ba", 676 "baa".
namespace LetterNumbers {

// The letters of value; a negative value has no letter form and is written as 0 ("a").
QString ToLetters(qint64 value);

// The value of a start text. Only 'a' to 'z' count (the "Start with:" box admits nothing else;
// other characters can only come from stored settings); the empty text is 0; a value beyond
// 32 bits is held at the largest 32-bit value.
int LettersToNumber(QStringView text);

// ToLetters with 'a' put in front until there are padding letters, in upper case when asked.
QString FormatLetters(qint64 value, int padding, bool uppercase);

// text without the characters that are not 'a' to 'z'.
QString KeepLetters(QStringView text);

} // namespace LetterNumbers
