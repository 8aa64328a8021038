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
    // The type first: the viewport still has this filter while the view is destroyed, when the
    // view can no longer be asked for it.
    if (event->type() == QEvent::ToolTip && watched == view.viewport())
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
