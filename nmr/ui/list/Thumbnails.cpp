/*
 * ToolTip answers from the cache of made pictures when it can. Otherwise it queues MakePicture on
 * a one-thread pool, marks the path pending so it is queued only once, and returns the text alone.
 * The worker hands its PNG bytes back through a queued call to Store, which caches them, clears
 * the mark and emits ready. A file that gave no picture is cached as empty bytes and is not tried
 * again while the cache keeps it.
 */
#include "ui/list/Thumbnails.h"

#include "platform/FileNames.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Each insert has the default cost of one, so this limit counts pictures.
constexpr int KeptPictures = 2000;

// The picture scaled while it is read (a JPEG decodes at the smaller size), turned by its
// orientation tag. The file is opened by its bytes: its name need not be UTF-8.
QByteArray MakePicture(const QString& path)
{
    const int descriptor = ::open(Platform::EncodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {};
    }
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // A size that is unknown before decoding is invalid; the image is then read whole and shrunk
    // below, for example 4000×3000 to 160×120.
    if (size.isValid())
        reader.setScaledSize(size.scaled(Thumbnails::Side, Thumbnails::Side, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.width() > Thumbnails::Side || image.height() > Thumbnails::Side)
        image = image.scaled(Thumbnails::Side, Thumbnails::Side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

Thumbnails::Thumbnails(QObject* parent) : QObject(parent), made(KeptPictures)
{
    pool.setMaxThreadCount(1);
}

Thumbnails::~Thumbnails()
{
    // A picture in the making reports to this object: it must end first.
    pool.clear();
    pool.waitForDone();
}

QString Thumbnails::ToolTip(const QString& path, const QString& mime, const QString& text)
{
    if (!mime.startsWith(QLatin1String("image/")))
        return AsToolTip(text);
    // A held empty entry means the file gave no picture.
    if (const QByteArray* png = made.object(path)) {
        if (png->isEmpty())
            return AsToolTip(text);
        return QStringLiteral("<img src=\"data:image/png;base64,%1\">%2").arg(QString::fromLatin1(png->toBase64()), AsRichText(text));
    }
    if (!pending.contains(path)) {
        pending.insert(path);
        pool.start([this, path] {
            const QByteArray png = MakePicture(path);
            // The worker never touches the cache or pending itself; Store runs on this object's
            // thread.
            QMetaObject::invokeMethod(this, [this, path, png] { Store(path, png); }, Qt::QueuedConnection);
        });
    }
    return AsToolTip(text);
}

QString Thumbnails::AsRichText(const QString& text)
{
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}

QString Thumbnails::AsToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? AsRichText(text) : text;
}

void Thumbnails::Store(const QString& path, const QByteArray& png)
{
    pending.remove(path);
    made.insert(path, new QByteArray(png));
    emit ready(path);
}
