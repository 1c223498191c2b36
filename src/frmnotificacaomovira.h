#ifndef FRMNOTIFICACAOMOVIRA_H
#define FRMNOTIFICACAOMOVIRA_H

#include "notificacaomovira.h"

#include <QDialog>

#include <cstdint>

class FrameNotificacaoMovira;
class cliConf;
class tcpClient;

namespace Ui {
class frmNotificacaoMovira;
}

// The central's notifications: the current ones grouped by type, concluded from here, and a
// history searched by period and plate. It keeps receiving notifications while it is closed;
// the main window's count follows atualizarNotificacoes.
class frmNotificacaoMovira : public QDialog
{
    Q_OBJECT
public:
    frmNotificacaoMovira(QWidget* parent, cliConf* conf, tcpClient* conexao);
    ~frmNotificacaoMovira() override;

    FrameNotificacaoMovira* atuais() const { return m_atuais; }
    FrameNotificacaoMovira* historico() const { return m_historico; }

signals:
    // +1 for a row added, minus one (all bits set) for a row removed.
    void atualizarNotificacoes(uint32_t cont);

public slots:
    void insereNotificacaoMovira(notificacaoMovira notificacao);
    void removeNotificacaoMovira(notificacaoMovira notificacao);
    void getNotificacaoMoviraOk(notificacaoMovira notificacao);
    void clearNotificacoes();
    // Empties the history and resets its period, then shows the dialog.
    void show();

private slots:
    void on_pushOk_clicked();

private:
    Ui::frmNotificacaoMovira* ui;
    FrameNotificacaoMovira* m_atuais;
    FrameNotificacaoMovira* m_historico;
};

#endif // FRMNOTIFICACAOMOVIRA_H
