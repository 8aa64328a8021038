#pragma once

#include <QScrollArea>

class QHBoxLayout;

// Holds the window's controls whole wherever they fit the screen (it asks for their minimum size,
// as if there were no scroll area), and lets them scroll only where the screen is smaller than
// that minimum: 1366x768 at 200% leaves 683x384 pixels, less than the action panel and the list
// need side by side.
class ScreenFitArea : public QScrollArea {
public:
    ScreenFitArea(QWidget* content, QWidget* parent);
    // Fills window with an area ("windowArea") around a content widget ("windowContent") and
    // returns the content's row, for the window's controls.
    static QHBoxLayout* LayOut(QWidget& window);

    // Follows the content's minimum size, bounded by the screen; called on each layout change.
    void FollowContent();
    // The same at once for the area around content (if any), for a caller that has just laid it
    // out and needs the window's new minimum now, not after the next event.
    static void FollowContentNow(QWidget& content);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void GrowWindowTo(const QSize& need);
};
