#ifndef FRMLOGIN_H
#define FRMLOGIN_H

#include <QDialog>
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class cliConf;

// The modal login dialog. It keeps no value of its own: every edit and option goes straight
// into the client state as it is typed or clicked, and nothing is checked here (the server
// decides). The main window reopens the same dialog at every login.
class frmLogin : public QDialog
{
    Q_OBJECT

public:
    frmLogin(QWidget* parent, cliConf* conf);

    QLineEdit* ledtUsuario;
    QLineEdit* ledtLogin;
    QPushButton* btnConfigurar;
    QLineEdit* ledtSenha;

    // The fields show at least this many characters of the dialog's font (the password as many
    // echo characters).
    static constexpr int kCaracteresVisiveis = 16;
    static constexpr int kCaracteresSenha = 12;
    // Width of an edit that shows 'caracteres' characters, frame and margins included.
    static int larguraPara(const QLineEdit* edit, int caracteres);
    // Width of one character in the edit: the average, or the echo character of a password.
    static int larguraCaractere(const QLineEdit* edit);

public slots:
    // Empties and focuses the password, unticks both options, then runs the dialog modally.
    int exec() override;
    void disableOrEnableNaoCarregarOcorrencias(bool checked);

private:
    QString classe;
    cliConf* conf;
    QFrame* linha;
    QLabel* lblInstrucao;
    QLabel* lblImagem;
    QLabel* lblUsuario;
    QLabel* lblLogin;
    QLabel* lblSenha;
    QCheckBox* chkNaoCarregarOcorrencias;
    QCheckBox* chkModoConfiguracao;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
};

#endif // FRMLOGIN_H
