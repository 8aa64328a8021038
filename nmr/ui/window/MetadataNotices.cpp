/*
 * Wraps the shared ExifToolBridge for one window. Starting and stopping go straight to the bridge,
 * while warming and the missed-files warning each happen at most once per object, guarded by their
 * flags.
 */
#include "ui/window/MetadataNotices.h"

#include "metadata/ExifToolBridge.h"

#include <QMessageBox>
#include <QTimer>

void MetadataNotices::StartOnDemand()
{
    ExifToolBridge::Instance().StartOnDemand(ExifToolBridge::LocateExecutable());
}

void MetadataNotices::WarmOnce()
{
    if (warmed)
        return;
    warmed = true;
    // The flag is set before queueing, so repeated calls queue nothing more; with the window as
    // context, warming is dropped if the window dies first.
    QTimer::singleShot(0, window, [] { ExifToolBridge::Instance().Warm(); });
}

void MetadataNotices::Stop()
{
    ExifToolBridge::Instance().Stop();
}

void MetadataNotices::TellMissedOnce()
{
    const ExifToolBridge& metadata = ExifToolBridge::Instance();
    // With no missed files the flag stays unset, so a later call can still warn.
    if (missedTold || metadata.MissedFiles() == 0)
        return;
    missedTold = true;
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Nomora"), metadata.MissedMessage(),
                                QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("metadataMissedBox"));
    box->open();
}
