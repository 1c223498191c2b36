#ifndef FRMSENHA_H
#define FRMSENHA_H

#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class cliConf;

// The logged-in operator's password change: three masked fields checked here, then one request
// with the current and the new password. The new password replaces the one the client state
// holds only when the server accepts this dialog's own request; nothing of it is ever logged.
class frmSenha : public QDialog
{
    Q_OBJECT
public:
    frmSenha(QWidget* parent, cliConf* conf);
    ~frmSenha() override;

    static constexpr int kMinimo = 5;
    static constexpr int kMaximo = 32;

    QLineEdit* ledtSenhaAtual = nullptr;
    QLineEdit* ledtNovaSenha = nullptr;
    QLineEdit* ledtRepitaSenha = nullptr;
    QLabel* lblSenhaAtual = nullptr;
    QLabel* lblNovaSenha = nullptr;
    QLabel* lblRepitaSenha = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancelar = nullptr;

    // Whether a sent change waits for the server's answer.
    bool aguardandoResposta() const { return m_ticketPendente; }

public slots:
    void show();
    void reject() override;
    // The server's answers: only the answer to this dialog's own request acts.
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);
    // Logout: the fields and any password waiting for its answer are dropped.
    void limpar();

signals:
    void alterarSenha(QObject* solicitante, QString senhaAtual, QString senhaNova);

private slots:
    void alterarSenha();

private:
    void limparCampos();
    void esquecerPendente();

    QString nomeClasse;
    cliConf* conf;
    // The new password of a change sent, until its answer arrives.
    QString m_novaPendente;
    bool m_ticketPendente = false;
};

#endif // FRMSENHA_H
