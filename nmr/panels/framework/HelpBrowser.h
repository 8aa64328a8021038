#pragma once

#include <QString>
#include <functional>

class QUrl;
class QWidget;

// Opens the manual pages of the panels' "?" buttons in the desktop's browser. Where none opens a
// page (the desktop services report a failure, as they do without xdg-open) a message names the
// file, so the user can open it by hand.
namespace HelpBrowser {

void Show(QWidget* parent, const QString& pagePath);

// What opens a page; true when a browser took it. Tests put their own in; nullptr restores the
// desktop services.
using Opener = std::function<bool(const QUrl&)>;
void SetOpener(Opener opener);

// The message's text for a page that no browser opened.
QString NotOpenedText(const QString& pagePath);

} // namespace HelpBrowser
