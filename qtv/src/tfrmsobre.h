#ifndef TFRMSOBRE_H
#define TFRMSOBRE_H

#include <QDialog>

// The about box.
class TfrmSobre : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSobre(QWidget* pai = nullptr);

    // The maker's logo, drawn.
    static QPixmap logo(int lado);
};

#endif
