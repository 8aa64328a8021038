/*
 * Looks texts up in Qt's translations under the single context Nomora, passing QString keys as
 * UTF-8.
 */
#include "platform/Translate.h"

#include <QCoreApplication>

QString Tr(const char* english)
{
    return QCoreApplication::translate("Nomora", english);
}

QString Tr(const QString& english)
{
    return QCoreApplication::translate("Nomora", english.toUtf8().constData());
}
