#ifndef FRMCHATLOGIN_H
#define FRMCHATLOGIN_H

#include <QDialog>
#include <QString>

class cliConf;

namespace Ui {
class dlgChatLogin;
}

// The addresses of the service's web chat, in one place: the chat server, the two style sheets
// and the provider's site.
namespace enderecosChat {
constexpr const char kServidorChat[] = "http://chat.orvan.com.br";
constexpr const char kCssPortal[] = "https://portal.orvan.com.br/css/main_chat.css";
constexpr const char kCssIntranet[] = "http://chat.orvan.com.br/includes/css/chat.css";
constexpr const char kSitePrestador[] = "https://www.orvan.com.br";
// The chat page's address template: the Argentine one or the general one.
QString modelo(bool argentina);
} // namespace enderecosChat

// The name (and, from the monitoring table, the vehicle plate) asked before the service's web
// chat opens in the desktop's browser. Nothing is sent to the central.
class frmChatLogin : public QDialog
{
    Q_OBJECT
public:
    frmChatLogin(QWidget* parent, const QString& modelo, cliConf* conf);
    ~frmChatLogin() override;

    const QString& modelo() const { return m_modelo; }
    // The template with its placeholders filled by these values, each percent-encoded and put in
    // one pass (a value is never read again as a placeholder).
    static QString preencher(const QString& modelo, const QString& nome, const QString& placa,
                             const QString& servico);

public slots:
    void mostraTelaLogin(QString placa);
    void mostraTelaLogin();

private slots:
    void on_btnOk_clicked();
    void on_btnCancelar_clicked();

private:
    Ui::dlgChatLogin* ui;
    const QString m_modelo;
    cliConf* m_conf;
};

#endif // FRMCHATLOGIN_H
