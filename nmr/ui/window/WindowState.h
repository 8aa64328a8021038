#pragma once

#include <QRect>
#include <QString>

class Registry;

// What the rename window keeps between runs in the settings root, read in one place and written
// in one place. -1 stands for a value that is missing.
struct WindowState {
    static constexpr int DefaultWidth = 980;
    static constexpr int DefaultHeight = 540;

    int x = -1;
    int y = -1;
    int width = DefaultWidth;
    int height = DefaultHeight;
    int categorySelection = -1; // written for other versions to read; never read here
    int files = 1;
    int folders = 1;
    int subfolders = 0;
    QString lastDirectory;
    bool listDetached = false;
    // The detached list's client area. x -1: at the right edge of the window; -2: placed already.
    QRect list{-1, -1, -1, -1};
    QString font;

    // readProcess: the "Process:" choices are read only when an action was used before.
    static WindowState Load(const Registry& root, bool readProcess);
    // Writes everything but the font (saved when it is chosen) and flushes the root.
    void Save(Registry& root) const;
    // The window's position (its frame's) and size (its client area's).
    void TakePlace(const QPoint& position, const QSize& size);
    void SaveList(Registry& root) const;
};
