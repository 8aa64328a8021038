#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

// Every control carries the number of its template control in the "controlId" property (and an
// object name made from it), so data exchange and tests address controls by those numbers.
namespace Drawing {

template <class T>
T* Tagged(T* control, int controlId)
{
    control->setProperty("controlId", controlId);
    control->setObjectName(QStringLiteral("c%1").arg(controlId));
    return control;
}

inline int ControlIdOf(const QObject* control)
{
    return control->property("controlId").toInt();
}

// The first descendant of root carrying controlId, leaving out everything inside `outside`
// (a nested panel whose own template numbers may repeat the container's); null when none does.
template <class T = QWidget>
T* FindTagged(const QWidget* root, int controlId, const QWidget* outside = nullptr)
{
    const auto children = root->findChildren<T*>();
    for (T* child : children)
        if (ControlIdOf(child) == controlId && !(outside && outside->isAncestorOf(child)))
            return child;
    return nullptr;
}

} // namespace Drawing
