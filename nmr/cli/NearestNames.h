#pragma once

#include <QString>
#include <QStringList>

// The names a mistyped one most likely meant, nearest first, at most `most` of them: names that
// hold the typed text (any case) come first, the closer in length the better; then names within
// a few edits of it (a third of its length, at least two). Ties keep the order of `names`.
QStringList NearestNames(const QString& typed, const QStringList& names, int most);
