#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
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
    // When the picture was taken, as the camera's clock read (WallClockSeconds), from the first
    // source that holds a valid date: EXIF "Date/Time Original", XMP "Date/Time Original", EXIF
    // "Create Date", QuickTime "Create Date" (stored in UTC, shown in local time), the last EXIF
    // "Modify Date". 0 when none does.
    qint64 PictureTakenDate() const;
    // The entry a date source above took, for showing where a date came from; null when none.
    const TagEntry* PictureDateEntry() const;

    std::vector<std::unique_ptr<TagEntry>> entries;
};

// A tag value as it can stand in a file name (UTF-8 text): the characters no name can hold, '/'
// and NUL, become '-', so "AC/DC" gives "AC-DC" and "1/250" gives "1-250".
QString NameSafeValue(const QByteArray& value);

// A wall-clock reading counted in seconds as if it were UTC: the digits a camera wrote survive the
// trip unchanged in any time zone (no daylight-saving hour skipped or repeated), and two readings
// still compare in time order. Turn it back with gmtime, never localtime.
// exiftool's "YYYY:MM:DD HH:MM:SS" (sub-seconds and a zone suffix ignored) as such a reading; 0 when
// a field is out of range (the all-zero date of cameras without a set clock, for one).
qint64 ParseExifDate(const QByteArray& value);
// A UTC time in the same form, moved to the local wall clock of its day; 0 as above.
qint64 ParseUtcDateAsLocal(const QByteArray& value);
