#pragma once

class CListDlg;
class CMultiStepDlg;
class QDialog;
class QHBoxLayout;
class QWidget;
class Registry;
class WindowBars;
struct WindowState;

// Where the rename window's parts sit: the step strip at its left while steps are shown, and the
// file list docked at its right or in a window of its own. The detached list's client area is
// what is stored and restored, so the list comes back exactly where it was.
class WindowGeometry {
public:
    // The left-hand column's width in the window's template.
    static constexpr int LeftColumnWidth = 410;

    WindowGeometry(QDialog& window, QHBoxLayout& outer, QWidget& leftColumn, CListDlg& list,
                   CMultiStepDlg& steps, WindowState& state, Registry& root);

    // Shows the step strip exactly while shown is set; with grow, the window grows to the left
    // by the strip's width (or gives that strip back).
    void ShowSteps(bool shown, bool grow);
    // Docks or detaches the list as the state says.
    void ApplyDetached();
    void ToggleDetached();
    // Puts the detached list where it was stored (once), or beside the window.
    void PlaceDetachedList();
    // Copies the detached list's client area into the state.
    void RememberList();
    // The left-hand column as wide as the template's, or wider where the bars' captions or the
    // shown panel's controls need it (a row of option buttons and fields, whose captions are
    // never cut).
    void FitLeftColumn(const WindowBars& bars, const QWidget* panel = nullptr);
    // No lower than the default height, unless the screen itself has less room (a scaled laptop
    // screen): then the window fits the screen's height, title bar included, and so does a stored
    // height; the same for the width, down to what the controls need; a window reaching past the
    // screen's edge is moved onto it.
    void FitScreen();

private:
    QDialog& window;
    QHBoxLayout& outer;
    QWidget& leftColumn;
    CListDlg& list;
    CMultiStepDlg& steps;
    WindowState& state;
    Registry& root;
    // How much wider the window grew when the strip was last shown.
    int grownBy = 0;
};
