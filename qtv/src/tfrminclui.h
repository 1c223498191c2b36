#ifndef TFRMINCLUI_H
#define TFRMINCLUI_H

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TfrmMain;

// The new-macro dialog: OK closes it only when DadosValidos passes; the main window then reads
// the controls to build the record.
class TfrmInclui : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmInclui(TfrmMain* principal);

    // Runs the tests in order; the first that fails shows its message, puts the focus on its
    // field and gives false.
    bool DadosValidos();

    QLineEdit* edtNumero;
    QLineEdit* EdtNome;
    QLineEdit* edtAtalho;
    QLineEdit* medtSigla;
    QComboBox* cbbtipo;
    QRadioButton* rbSeguranca;
    QRadioButton* rbInformacao;
    QPushButton* btnIncluir;
    QPushButton* btnCancelar;

private:
    TfrmMain* m_principal;
};

#endif
