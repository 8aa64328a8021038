#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers the modal dialogs a command opens while the test waits in it: every message box is
// recorded (caption and text) and closed; any other modal dialog goes to `other`, which closes it
// as the test wishes. Windows of the type under test can be ignored by returning false.
class ModalAnswerer {
public:
    struct Box {
        QString caption;
        QString text;
    };

    ModalAnswerer()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { Tick(); });
        timer.start();
    }

    // Returns true when it handled (closed) the dialog.
    std::function<bool(QWidget*)> other;
    // The button that closes every message box.
    QMessageBox::StandardButton boxAnswer = QMessageBox::Ok;
    QList<Box> boxes;

    QStringList Texts() const
    {
        QStringList texts;
        for (const Box& box : boxes)
            texts << box.text;
        return texts;
    }

    QStringList Captions() const
    {
        QStringList captions;
        for (const Box& box : boxes)
            captions << box.caption;
        return captions;
    }

private:
    void Tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == handled)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            handled = box;
            boxes.append({box->windowTitle(), box->text()});
            // A chosen answer is clicked, so the box reports that button as its result.
            if (QAbstractButton* button = boxAnswer != QMessageBox::Ok ? box->button(boxAnswer) : nullptr)
                button->click();
            else
                box->done(boxAnswer);
            return;
        }
        if (other && other(modal))
            handled = modal;
    }

    QTimer timer;
    QPointer<QWidget> handled;
};
