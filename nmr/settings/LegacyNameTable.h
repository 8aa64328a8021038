#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Names used by droplets of older versions and their current equivalents. Built once, on first
// use, and kept for the life of the program. Lookups are exact; a name or text that is not in a
// table stands for itself.
class LegacyNameTable {
public:
    static const LegacyNameTable& Instance();

    // An older action name replaced by the current one (applies to every string value read).
    QString ActionName(const QString& text) const;
    // The current names an older unprefixed integer value is written to.
    QStringList IntegerNames(const QString& valueName) const;
    // The current names an older unprefixed string value is written to.
    QStringList StringNames(const QString& valueName) const;

private:
    LegacyNameTable();

    QHash<QString, QString> actionNames;
    QHash<QString, QStringList> integerNames;
    QHash<QString, QStringList> stringNames;
};
