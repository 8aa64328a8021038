#pragma once

#include <QDialog>

// "About Droplets": what a droplet is, shown before "Create Droplet..." asks for the file name.
// Ends with OkId to go on or CancelId to stop.
class CDropletDlg : public QDialog {
    Q_OBJECT

public:
    enum : int { TemplateId = 1159, OkId = 1, CancelId = 1074 };

    explicit CDropletDlg(QWidget* parent = nullptr);

    void reject() override { done(CancelId); }
};
