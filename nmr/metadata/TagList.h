#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <map>
#include <memory>
#include <vector>

// One line of exiftool's tab-separated reply: family-0 group, tag description, value (UTF-8).
struct TagEntry {
    QByteArray group;
    QByteArray tag;
    QByteArray value;
};

// The parsed reply for one file, in the order of the reply's lines; may be empty.
class TagList {
public:
    // Lines end with LF or CR LF; a line with fewer than two tabs is skipped, tabs after the
    // second stay in the value, and the binary-data hint is taken out of the value.
    static std::unique_ptr<TagList> Parse(QByteArrayView reply);

    // Tag description -> value of every entry of the group; the first of a repeated tag wins.
    std::map<QByteArray, QByteArray> GroupValues(const QByteArray& group) const;
    // The distinct group names in ascending byte order.
    std::vector<QByteArray> Groups() const;
    // Seconds since the epoch of the first EXIF "Date/Time Original", else of the last EXIF
    // "Modify Date", read as local time; 0 without either or when the value is no valid date.
    qint64 PictureTakenDate() const;

    std::vector<std::unique_ptr<TagEntry>> entries;
};

// exiftool's "YYYY:MM:DD HH:MM:SS" as local time in seconds since the epoch; 0 when a field is
// out of range (the all-zero date of cameras without a set clock, for one).
qint64 ParseExifDate(const QByteArray& value);
