#pragma once

class ActionPicker;
class CListDlg;
class CMultiStepDlg;
class WindowBars;

// The Tab order of the rename window: the layout from top left to bottom right, the step strip,
// then the left column (menu, action, the panel's controls, "Process:", the commands), then the
// list and its buttons. A panel made later takes its place after the action list (ActionPicker).
namespace WindowKeys {

void SetTabOrder(CMultiStepDlg& steps, WindowBars& bars, ActionPicker& picker, CListDlg& list);

} // namespace WindowKeys
