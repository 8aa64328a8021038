#pragma once

#include "ui/list/FileListModel.h"

#include <QStyledItemDelegate>

// Cuts a folder too long for its column at the left: the folders nearest the item tell rows apart,
// the ones they share do not.
class FolderDelegate : public QStyledItemDelegate {
public:
    FolderDelegate(const FileListModel& model, QObject* parent) : QStyledItemDelegate(parent), model(model) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == model.FolderColumn())
            option->textElideMode = Qt::ElideLeft;
    }

private:
    const FileListModel& model;
};
