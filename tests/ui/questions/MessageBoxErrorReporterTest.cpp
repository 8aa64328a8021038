/*
 * Checks that the reporter's box is captioned Error and shows the given text, read by a timer that
 * then closes it.
 */
#include "ui/questions/MessageBoxErrorReporter.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

TEST(MessageBoxErrorReporterTest, ShowsTheMessageInABoxCaptionedError)
{
    QString caption;
    QString text;
    // With zero delay this fires inside the box's event loop, so it runs before ShowError returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        box->accept();
    });
    MessageBoxErrorReporter reporter;
    reporter.ShowError(QStringLiteral("Illegal syntax: x"));
    EXPECT_EQ(caption, QStringLiteral("Error"));
    EXPECT_EQ(text, QStringLiteral("Illegal syntax: x"));
}
