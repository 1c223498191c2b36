#ifndef TFRMNOVOGRUPO_H
#define TFRMNOVOGRUPO_H

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TfrmMain;

// Name and description of a group (new group, save of an unnamed group, save as). OK sets the
// main window's group name, description and labels before the dialog closes.
class TfrmNovoGrupo : public QDialog
{
    Q_OBJECT

public:
    static constexpr int TamanhoNome = 50;
    static constexpr int TamanhoDescricao = 296;

    // For a save (save-as, or save of a group without a file) the fields start with the group's
    // name and description and OK reads "Ok".
    explicit TfrmNovoGrupo(TfrmMain* principal, bool salvarComo = false);

    QLineEdit* edtNome;
    QPlainTextEdit* mmoDescricao;
    QPushButton* btnNovo;
    QPushButton* btnCancelar;

private:
    void btnOkClick();
    TfrmMain* m_principal;
};

#endif
