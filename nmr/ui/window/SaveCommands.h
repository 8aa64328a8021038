#pragma once

#include <QString>
#include <functional>
#include <memory>

class CExecute;
class ItemList;
class QWidget;
class Registry;

// "Save File List..." and "Create Droplet...": each builds the current action (which stores the
// values the user typed), asks where to save, and writes the file.
class SaveCommands {
public:
    using ChooseSavePath =
        std::function<QString(QWidget*, const QString&, const QString&, const QString&, const QString&)>;

    // Reads the window's controls, saves its state when asked, and builds the current action;
    // null when there is none.
    using Prepare = std::function<std::unique_ptr<CExecute>(bool saveState)>;

    // dropletPath is the droplet being edited or run; empty in normal mode, where "Create
    // Droplet..." explains droplets and asks for a path.
    SaveCommands(QWidget& window, Registry& root, const ItemList& items, const QString& dropletPath,
                 const ChooseSavePath& choose, Prepare prepare);

    void SaveFileList();
    void CreateDroplet();
    const QString& LastSavePath() const { return lastSavePath; }

private:
    QString AskSavePath(const QString& filter, const QString& suffix);

    QWidget& window;
    Registry& root;
    const ItemList& items;
    QString dropletPath;
    const ChooseSavePath& choose;
    Prepare prepare;
    QString lastSavePath;
};
