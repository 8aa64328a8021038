#pragma once

class QWidget;

// "About Nomora...": the icon, the version and one line on what the program does.
void ShowAboutBox(QWidget* parent);
