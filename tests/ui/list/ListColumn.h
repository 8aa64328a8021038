#pragma once

#include "ui/list/FileListModel.h"
#include "ui/list/ListDlg.h"
#include "ui/window/MainDlg.h"

#include <QStringList>

// The texts of one column of the window's file list, top to bottom.
inline QStringList Column(const CMainDlg& window, int column)
{
    QStringList texts;
    const FileListModel* model = window.ListPanel()->Model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}
