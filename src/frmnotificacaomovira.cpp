/*
 * Splits notifications between two frames of one dialog, current ones and history search results.
 * Insertions and removals act on the current frame and report a step of one through
 * atualizarNotificacoes, while search replies go to the history frame uncounted. Requests travel
 * the other way, from the frames' signals straight to the tcpClient.
 */
#include "frmnotificacaomovira.h"

#include "framenotificacaomovira.h"
#include "sdebug.h"
#include "tcpclient.h"

#include "ui_frmnotificacaomovira.h"

frmNotificacaoMovira::frmNotificacaoMovira(QWidget* parent, cliConf* conf, tcpClient* conexao)
    : QDialog(parent), ui(new Ui::frmNotificacaoMovira)
{
    ui->setupUi(this);
    setWindowTitle(tr("Notificações"));
    m_atuais = new FrameNotificacaoMovira(ui->tabNotificacoes, conf, FrameNotificacaoMovira::ATUAIS);
    m_historico = new FrameNotificacaoMovira(ui->tabHistorico, conf, FrameNotificacaoMovira::HISTORICO);
    // With a null conexao the dialog still takes notifications, but these two requests are not
    // connected to a client.
    if (conexao) {
        connect(m_historico, QOverload<QObject*, QString, QString, QString>::of(&FrameNotificacaoMovira::getNotificacaoMovira),
                conexao, &tcpClient::getNotificacaoMovira);
        connect(m_atuais, &FrameNotificacaoMovira::concluirNotificacoes, conexao, &tcpClient::concluirNotificacoes);
    }
}

frmNotificacaoMovira::~frmNotificacaoMovira()
{
    delete ui;
}

void frmNotificacaoMovira::insereNotificacaoMovira(notificacaoMovira notificacao)
{
    // The list of the login and the server's event can both carry one notification: it counts once.
    if (m_atuais->contem(quint32(notificacao.getId())))
        return;
    // Emitted before the insertion, so a directly connected slot runs while the row is not yet
    // listed.
    emit atualizarNotificacoes(1);
    m_atuais->insereNotificacaoMovira(notificacao);
}

void frmNotificacaoMovira::removeNotificacaoMovira(notificacaoMovira notificacao)
{
    if (m_atuais->removeNotificacaoMovira(notificacao))
        emit atualizarNotificacoes(uint32_t(-1));
}

void frmNotificacaoMovira::getNotificacaoMoviraOk(notificacaoMovira notificacao)
{
    m_historico->insereNotificacaoMovira(notificacao);
}

void frmNotificacaoMovira::clearNotificacoes()
{
    m_atuais->clearNotificacoes();
    m_historico->clearNotificacoes();
}

// QWidget::show is not virtual, so a call through a QWidget or QDialog pointer skips this
// clearing.
void frmNotificacaoMovira::show()
{
    SLOG("frmNotificacaoMovira::show", SDebug::ENTRADA, "%s\n", "show()");
    m_historico->clearNotificacoes();
    m_historico->show();
    QDialog::show();
}

void frmNotificacaoMovira::on_pushOk_clicked()
{
    close();
}
