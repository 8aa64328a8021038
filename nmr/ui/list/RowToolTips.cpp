#include "ui/list/RowToolTips.h"

#include "ui/list/FileListModel.h"
#include "ui/list/Thumbnails.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

RowToolTips::RowToolTips(QAbstractItemView& view, Thumbnails& thumbnails) : QObject(&view), view(view)
{
    view.viewport()->installEventFilter(this);
    connect(&thumbnails, &Thumbnails::ready, this, &RowToolTips::PictureMade);
}

bool RowToolTips::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view.viewport() && event->type() == QEvent::ToolTip)
        shown = view.indexAt(static_cast<QHelpEvent*>(event)->pos());
    return QObject::eventFilter(watched, event);
}

void RowToolTips::PictureMade(const QString& path)
{
    const auto* model = qobject_cast<const FileListModel*>(view.model());
    if (!model || !shown.isValid() || !QToolTip::isVisible() || model->RowAt(shown.row()).path != path)
        return;
    QToolTip::showText(QCursor::pos(), shown.data(Qt::ToolTipRole).toString(), view.viewport(),
                       view.visualRect(shown));
}
