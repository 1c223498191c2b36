#ifndef FRMMSGPOPUP_H
#define FRMMSGPOPUP_H

#include <QDialog>

#include <cstdint>

namespace Ui {
class frmMsgPopup;
}

// The warning after a route-sheet layout was sent for boarding: the layout's groups that the
// equipment of some chosen vehicles cannot take, and those vehicles' plates. It reads both lists
// from its parent route-sheet window; with any other parent both lists stay empty.
class frmMsgPopup : public QDialog
{
    Q_OBJECT
public:
    // 'totalGrupos': how many groups the boarded layout has (all of them, not only those listed).
    frmMsgPopup(QWidget* parent, int32_t totalGrupos);
    ~frmMsgPopup() override;

    // The warning text for a layout of 'totalGrupos' groups.
    static QString textoAviso(int32_t totalGrupos);

private slots:
    void on_btnFechar_clicked();

private:
    Ui::frmMsgPopup* ui;
};

#endif // FRMMSGPOPUP_H
