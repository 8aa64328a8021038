#pragma once

#include <QCache>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

// Small pictures of image files for the list's tool tips. A tool tip asked for before its picture
// exists shows the text alone and starts the picture on a thread of its own; the pictures made
// are kept (the latest ones, up to a limit) for the next tool tip.
class Thumbnails : public QObject {
    Q_OBJECT

public:
    // The longer side of a picture, in pixels.
    static constexpr int Side = 160;

    explicit Thumbnails(QObject* parent = nullptr);
    ~Thumbnails() override;

    // text as the tool tip shows it: under the picture of path when mime is a picture's and the
    // picture is made, else alone (and the picture is started).
    QString ToolTip(const QString& path, const QString& mime, const QString& text);

    // Text a tool tip shows as it is, line breaks kept, whatever markup it seems to hold.
    static QString AsRichText(const QString& text);
    // text itself unless a tool tip would take it for markup.
    static QString AsToolTip(const QString& text);

signals:
    // The picture of path is made (or could not be, and is not tried again).
    void ready(const QString& path);

private:
    void Store(const QString& path, const QByteArray& png);

    QThreadPool pool;
    QCache<QString, QByteArray> made; // PNG bytes, empty when the file gave no picture
    QSet<QString> pending;
};
