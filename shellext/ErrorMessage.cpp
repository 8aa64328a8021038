/*
 * Reports a failure either in a modal box or on standard error. Format fills at most two %s
 * markers from the two arguments, and ReportError then picks the output by the kind of application
 * object the process has.
 */
#include "ErrorMessage.h"

#include "com/NameCodec.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <cstdio>

namespace {

std::u16string Format(std::u16string_view format, std::u16string_view first, std::u16string_view second)
{
    std::u16string text;
    const std::u16string_view arguments[] = {first, second};
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Only the first two %s are replaced. A third stays as written, as do a lone % and %
        // followed by anything else. Example: "Unable to write to %s for %s" with a and b gives
        // "Unable to write to a for b".
        if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] == u's' && next < 2) {
            text += arguments[next++];
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

} // namespace

void ReportError(void* owner, std::u16string_view format, std::u16string_view first, std::u16string_view second)
{
    const std::u16string text = Format(format, first, second);
    // The shell's own process decides whether there is a screen: it made the application object.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
                        QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok,
                        static_cast<QWidget*>(owner));
        box.exec();
        return;
    }
    // The text is encoded the way file names are, so the paths in it appear as they are spelled on
    // disk.
    std::fprintf(stderr, "Error: %s\n", EncodeFileName(text).c_str());
}
