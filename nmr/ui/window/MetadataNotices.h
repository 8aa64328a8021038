#pragma once

class QWidget;

// The window's side of exiftool: its children start once the list is first shown (unless a
// preview asks before), and files that needed it and got nothing are told once per window.
class MetadataNotices {
public:
    explicit MetadataNotices(QWidget* window) : window(window) {}

    // Without exiftool the window works all the same; files just have no metadata.
    static void StartOnDemand();
    void WarmOnce();
    // Releases a background preview that waits for exiftool, before the window waits for it.
    static void Stop();
    // Not modal to the program: a preview goes on behind the message.
    void TellMissedOnce();

private:
    QWidget* window;
    bool warmed = false;
    bool missedTold = false;
};
