#pragma once

#include <string>
#include <string_view>

// Shows a failure in a message box captioned "Error" with an OK button when the process has a
// QApplication (owner: a QWidget* or null), else on standard error. Each %s of format takes the
// next argument in turn; the text is never cut.
void ReportError(void* owner, std::u16string_view format, std::u16string_view first = {},
                 std::u16string_view second = {});
