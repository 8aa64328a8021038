#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

// Numbers typed into the sequence panels and written into names.
namespace NumberText {

// The longest padding honoured. No file name can be this long, so a larger request still ends in
// a "too long" name; it only keeps a mistyped padding from building a gigantic text.
constexpr int MaxPadding = 1024;

// Start, step and amount fields are read with TextPosition::ReadNumber (text without digits is 0,
// a value beyond 32 bits is held at the end of the range).

// The padding of a "Padding:" field: TextPosition::ReadNumber, with a negative value meaning none and a huge
// one held at MaxPadding.
int ReadPadding(const QString& text);

// value in decimal with '0' in front until it has at least padding digits; a negative value keeps
// its minus sign in front of the padded digits (-7 with padding 3 is "-007").
QString FormatSequenceNumber(qint64 value, int padding);

// The value of a run of decimal digits (any script's decimal digits); none when the run is empty
// or its value needs more than 18 digits, which no arithmetic here can keep exact.
std::optional<qint64> DigitRunValue(QStringView run);

// a + b held at the ends of the 64-bit range instead of overflowing.
qint64 SaturatingAdd(qint64 a, qint64 b);

} // namespace NumberText
