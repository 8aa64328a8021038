#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <optional>

class CListDlg;
class CRenameDlg;
class QWidget;
class Registry;

// The font chosen with "Select Font...": the face name only, stored as "font", applied to the
// window, the panel shown and the file list.
class WindowFont {
public:
    using ChooseFamily = std::function<QString(QWidget*, const QFont&)>;

    // The stored face, when there is one.
    void Load(const QString& face);
    // Asks for a face; true when one was chosen (and stored in root).
    bool Select(QWidget& window, const ChooseFamily& choose, Registry& root);
    void ApplyTo(QWidget& window, CRenameDlg* panel, CListDlg& list) const;
    void ApplyTo(CRenameDlg& panel) const;

private:
    std::optional<QFont> font;
};
