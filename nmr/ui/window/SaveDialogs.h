#pragma once

#include <QFont>
#include <QString>

class QWidget;

// The system dialogs the rename window asks for a file name or a font; tests put their own
// answers in their place.
namespace SaveDialogs {

// A save-file dialog: caption, initial path, filter, default suffix; empty when cancelled.
QString ChooseSavePath(QWidget* parent, const QString& caption, const QString& initial, const QString& filter,
                       const QString& suffix);
// The font dialog; the chosen family, or empty when cancelled.
QString ChooseFontFamily(QWidget* parent, const QFont& initial);

} // namespace SaveDialogs
