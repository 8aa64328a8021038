#include "panels/framework/HelpBrowser.h"

#include "drawing/Look.h"
#include "platform/Translate.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace HelpBrowser {

namespace {

Opener& OwnOpener()
{
    static Opener opener;
    return opener;
}

// Qt's desktop services answer false where they find no way to open the page (no xdg-open nor
// a browser of the desktop's); a handler set for "file" addresses takes it instead.
bool OpenWithDesktop(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

} // namespace

void SetOpener(Opener opener)
{
    OwnOpener() = std::move(opener);
}

QString NotOpenedText(const QString& pagePath)
{
    return Tr("No browser opened the help page. Open this file in a browser to read it:\n%1")
        .arg(pagePath);
}

void Show(QWidget* parent, const QString& pagePath)
{
    const QUrl address = QUrl::fromLocalFile(pagePath);
    const bool opened = OwnOpener() ? OwnOpener()(address) : OpenWithDesktop(address);
    if (!opened)
        Drawing::ShowMessage(QMessageBox::Information, parent, QStringLiteral("Nomora"), NotOpenedText(pagePath));
}

} // namespace HelpBrowser
