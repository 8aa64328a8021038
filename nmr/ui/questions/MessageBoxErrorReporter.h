#pragma once

#include "settings/ErrorReporter.h"

class QWidget;

// Shows each error in a modal message box captioned "Error" over the given window.
class MessageBoxErrorReporter : public ErrorReporter {
public:
    explicit MessageBoxErrorReporter(QWidget* owner = nullptr) : owner(owner) {}
    void ShowError(const QString& message) override;

private:
    QWidget* owner;
};
