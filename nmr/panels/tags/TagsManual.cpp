/*
 * Opens the manual of the music and image tag actions. Open writes a fixed HTML page under a fixed
 * file name into the help folder, then shows that file in the help browser. When the write fails,
 * an error box appears and the browser is not opened. The page is written again on every call, so
 * the file on disk always holds this page's text. The page is an English literal passed as bytes;
 * unlike the message box, it is never run through Tr.
 */
#include "panels/tags/TagsManual.h"

#include "actions/framework/HelpPage.h"
#include "drawing/Look.h"
#include "panels/framework/HelpBrowser.h"
#include "platform/ErrorText.h"
#include "platform/Translate.h"

#include <QMessageBox>

namespace TagsManual {

namespace {

// The same name is used for writing and for finding the path, so the browser opens the very file
// just written.
const char fileName[] = "tags.html";

// A raw string, so its quotes and backslash-free HTML need no escaping. The angle brackets of the
// placeholders are written as &lt; and &gt;, because bare brackets would be read as HTML tags. The
// page declares UTF-8, and its bytes reach the file unchanged through QByteArray. The placeholder
// names, extension lists and tag orders here are plain text. A placeholder added or renamed in the
// catalogue appears here only once this text is edited.
const char page[] = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Nomora: renaming from music and image tags</title>
<style>
body { font-family: sans-serif; max-width: 52em; margin: 2em auto; line-height: 1.4; }
code { background: #eee; padding: 0 .2em; }
table { border-collapse: collapse; margin: .5em 0 1.5em; }
td, th { border: 1px solid #bbb; padding: .2em .6em; text-align: left; vertical-align: top; }
</style>
</head>
<body>
<h1>Renaming from music and image tags</h1>
<p>These actions read the tags of your files with <em>exiftool</em> and put them into the names.
You write a <em>pattern</em>: text with placeholders in angle brackets, such as
<code>&lt;Artist&gt; - &lt;Song&gt;</code>. Each placeholder is replaced by a tag of the file; all other
text stays as you typed it. Placeholders are case-sensitive: <code>&lt;Artist&gt;</code>,
<code>&lt;artist&gt;</code> and <code>&lt;ARTIST&gt;</code> are three different placeholders, and an unknown
word in brackets, such as <code>&lt;Mood&gt;</code>, stays in the name as it is.</p>
<p>Pictures (.jpg, .jpeg, .png, .gif, .bmp, .tif, .tiff, .webp, .heic, .heif, .avif), camera raw files
(.dng, .cr2, .cr3, .crw, .nef, .nrw, .arw, .raf, .orf, .rw2, .pef, .srw), videos (.mp4, .m4v, .mov, .3gp,
.avi, .mkv, .webm, .wmv) and music (.mp3, .m4a, .m4p, .aac, .flac, .ogg, .opus, .wav, .wma, .aiff) are
read, whatever the case of their extension. Folders and other files keep their names; the preview's
"Value" column says why ("type not read"). If exiftool is not installed, the window says so once and the
rows that needed it say "exiftool not found".</p>

<h2>Music: "Rename music files using MP3/AAC tags", "Add MP3/AAC tags to beginning", "Add MP3/AAC tags to end"</h2>
<p>Music files are often tagged incompletely, so these actions hold five patterns: the preferred
pattern and four fallbacks. For each file the first pattern whose tags are all present is used; if no
pattern fits, the file keeps its name. Empty patterns are skipped. The "Patterns:" list fills the five
patterns with ready-made sets.</p>
<p>Tags come from the ID3 tags of a file that has them, otherwise from its QuickTime (AAC) tags, otherwise
from its Vorbis comments (FLAC, Ogg, Opus), otherwise from its WMA tags.</p>
<table>
<tr><th>Placeholder</th><th>Put into the name</th></tr>
<tr><td><code>&lt;Artist&gt;</code>, <code>&lt;Album&gt;</code>, <code>&lt;Song&gt;</code></td><td>the artist, album or title exactly as stored</td></tr>
<tr><td><code>&lt;artist&gt;</code>, <code>&lt;album&gt;</code>, <code>&lt;song&gt;</code></td><td>the same in lower case, spaces at both ends removed</td></tr>
<tr><td><code>&lt;ARTIST&gt;</code>, <code>&lt;ALBUM&gt;</code>, <code>&lt;SONG&gt;</code></td><td>in upper case</td></tr>
<tr><td><code>&lt;Artist_sentence_case&gt;</code>, <code>&lt;Album_sentence_case&gt;</code>, <code>&lt;Song_sentence_case&gt;</code></td><td>first letter upper case, the rest lower case</td></tr>
<tr><td><code>&lt;Artist_Capitalized&gt;</code>, <code>&lt;Album_Capitalized&gt;</code>, <code>&lt;Song_Capitalized&gt;</code></td><td>each word with an upper-case first letter</td></tr>
<tr><td><code>&lt;TrackNum&gt;</code>, <code>&lt;0TrackNum&gt;</code></td><td>the track number (3), or with two digits (03)</td></tr>
<tr><td><code>&lt;NumTracks&gt;</code>, <code>&lt;0NumTracks&gt;</code></td><td>the number of tracks, from a track tag such as 3/12 or "3 of 12"</td></tr>
<tr><td><code>&lt;CDNum&gt;</code>, <code>&lt;0CDNum&gt;</code></td><td>the disc number</td></tr>
<tr><td><code>&lt;NumCDs&gt;</code>, <code>&lt;0NumCDs&gt;</code></td><td>the number of discs</td></tr>
<tr><td><code>&lt;DiscNum&gt;</code></td><td>the disc number, as <code>&lt;CDNum&gt;</code></td></tr>
<tr><td><code>&lt;Year&gt;</code></td><td>the year of the recording (its first four characters)</td></tr>
<tr><td><code>&lt;Genre&gt;</code>, <code>&lt;AlbumArtist&gt;</code>, <code>&lt;Composer&gt;</code></td><td>genre, album artist, composer, as stored</td></tr>
</table>

<h2>Images: "Add Tags to beginning", "Add Tags to end"</h2>
<p>One pattern is put in front of or after the name. A file that lacks a tag the pattern needs keeps
its name, and the preview tells you that some files lack information. The buttons below the pattern
insert a placeholder where the cursor is.</p>
<table>
<tr><th>Placeholder</th><th>Put into the name</th></tr>
<tr><td><code>&lt;ImageWidth&gt;</code>, <code>&lt;ImageHeight&gt;</code></td><td>image width and height in pixels</td></tr>
<tr><td><code>&lt;BitDepth&gt;</code>, <code>&lt;ColorMode&gt;</code></td><td>bits per sample, colour mode</td></tr>
<tr><td><code>&lt;Aperture&gt;</code>, <code>&lt;ShutterSpeed&gt;</code>, <code>&lt;ExposureTime&gt;</code>, <code>&lt;ISO&gt;</code></td><td>exposure settings of the camera</td></tr>
<tr><td><code>&lt;CameraMake&gt;</code>, <code>&lt;CameraModel&gt;</code>, <code>&lt;Lens&gt;</code>, <code>&lt;LensModel&gt;</code></td><td>camera and lens</td></tr>
<tr><td><code>&lt;ColorComponents&gt;</code>, <code>&lt;ColorSpace&gt;</code></td><td>colour components and colour space</td></tr>
<tr><td><code>&lt;ExifImageWidth&gt;</code>, <code>&lt;ExifImageHeight&gt;</code></td><td>the size the camera recorded</td></tr>
<tr><td><code>&lt;FocusMode&gt;</code>, <code>&lt;ShutterCount&gt;</code></td><td>focus mode and shutter count, where the camera records them</td></tr>
<tr><td><code>&lt;FocalLength&gt;</code>, <code>&lt;FNumber&gt;</code></td><td>focal length (35.0 mm) and f-number (2.8)</td></tr>
<tr><td><code>&lt;GPSLatitude&gt;</code>, <code>&lt;GPSLongitude&gt;</code></td><td>where the picture was taken, as exiftool writes it (48 deg 30' 0.00" N)</td></tr>
<tr><td><code>&lt;Tag:NAME&gt;</code></td><td>any tag exiftool reports, by its name or description: <code>&lt;Tag:LensMake&gt;</code> or <code>&lt;Tag:Lens Make&gt;</code></td></tr>
<tr><td><code>&lt;ShootingDateDay&gt;</code>, <code>&lt;ShootingDate0Day&gt;</code></td><td>day of the month (4, 04)</td></tr>
<tr><td><code>&lt;ShootingDateMonth&gt;</code>, <code>&lt;ShootingDate0Month&gt;</code></td><td>month (7, 07)</td></tr>
<tr><td><code>&lt;ShootingDate2DigitYear&gt;</code>, <code>&lt;ShootingDate4DigitYear&gt;</code></td><td>year (21, 2021)</td></tr>
<tr><td><code>&lt;ShootingDateHour24&gt;</code>, <code>&lt;ShootingDate0Hour24&gt;</code></td><td>hour on the 24-hour clock</td></tr>
<tr><td><code>&lt;ShootingDateHour12&gt;</code>, <code>&lt;ShootingDate0Hour12&gt;</code></td><td>hour on the 12-hour clock</td></tr>
<tr><td><code>&lt;ShootingDateMinute&gt;</code>, <code>&lt;ShootingDate0Minute&gt;</code>, <code>&lt;ShootingDateSecond&gt;</code>, <code>&lt;ShootingDate0Second&gt;</code></td><td>minute and second</td></tr>
<tr><td><code>&lt;ShootingDate_am_pm&gt;</code>, <code>&lt;ShootingDate_AM_PM&gt;</code></td><td>am or pm</td></tr>
<tr><td><code>&lt;ShootingDate_am_pm_noon_midnight&gt;</code>, <code>&lt;ShootingDate_AM_PM_NOON_MIDNIGHT&gt;</code></td><td>am, pm, noon or midnight</td></tr>
</table>
<p>Tag values go into the name as exiftool reports them, except for the characters a file name cannot
hold: <code>/</code> (and NUL) become <code>-</code>, so AC/DC gives AC-DC and an exposure time 1/250
gives 1-250.</p>
<h2>Dates</h2>
<p>"Use Picture Taken Date" and the picture-date orders take the first date a file has of: EXIF
Date/Time Original, XMP Date/Time Original, EXIF Create Date (when it was digitized), QuickTime Create
Date (videos; stored in UTC and turned into your local time), the EXIF Modify Date. The digits the camera
wrote are used as they are: no daylight-saving hour is added or taken away. Fractions of a second are
ignored. The time formats HHMMSS and HH.MM.SS number photos of the same second as _1, _2 when the
command line is given <code>--on-duplicate=number</code> (the window's "Add Number and Rename" does the
same).</p>
</body>
</html>
)";

} // namespace

void Open(QWidget* parent)
{
    // A nonzero result is an error code. In that case the page is not shown, because the browser
    // would open a missing or stale file.
    if (const int code = HelpPage::Write(QString::fromLatin1(fileName), QByteArray(page))) {
        // Platform::ErrorText turns the code into the message's text; only the title "Error" is
        // translated.
        Drawing::ShowMessage(QMessageBox::Critical, parent, Tr("Error"), Platform::ErrorText(code));
        return;
    }
    // Shows the path that HelpPage builds from the same file name used in the write above.
    HelpBrowser::Show(parent, HelpPage::Path(QString::fromLatin1(fileName)));
}

} // namespace TagsManual
