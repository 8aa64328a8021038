#pragma once

#include <QString>

// Where file and syntax errors of droplets go: the window shows a message box captioned "Error",
// a command-line run writes to standard error. Keeps the settings code free of widgets.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void ShowError(const QString& message) = 0;
};
