#ifndef FRMCADGRUPOTDPARAMETROS_H
#define FRMCADGRUPOTDPARAMETROS_H

#include "estruturas.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QStringList>

#include <cstdint>

class cliConf;
namespace Ui
{
class frmCadGrupoTDParametros;
}

// The client company's driving-time rules: lists them with the active one, adds, edits (the
// default rule only consulted), deletes them and chooses the active rule. Each rule is edited in
// a rule editor made per use.
class frmCadGrupoTDParametros : public QDialog
{
    Q_OBJECT
public:
    frmCadGrupoTDParametros(QWidget* parent, cliConf* conf);
    ~frmCadGrupoTDParametros() override;

signals:
    void getRegrasTempoDirecao(QObject* req);
    // The rule is read during the emission: the connections are direct.
    void inserirRegraTempoDirecao(QObject* req, int acao, stTempoDirecaoRegra* regra);
    void updateRegraTempoDirecao(QObject* req, int acao, stTempoDirecaoRegra* regra);
    void delRegraTempoDirecao(QObject* req, int acao, stTempoDirecaoRegra* regra);
    void killChild(int r);

public slots:
    void show();
    // The list is the parser's and valid only during the call.
    void getRegrasTempoDirecaoOk(uint16_t ticket, QList<stTempoDirecaoRegra>* regras);
    void insereAtualizaRegraTempoDirecaoOK(uint16_t nrTicket);
    void atualizaRegraTempoDirecaoOK(uint16_t nrTicket);
    // Empties the rules and the active rule's name (the logout's step).
    void limpar();

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    void on_btnAdicionar_clicked();
    void on_btnFechar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_twRegras_doubleClicked(const QModelIndex& index);
    void on_twRegras_itemPressed();

private:
    void atualizarBotoes();
    // Runs an editor on the record; its result.
    int editar(stTempoDirecaoRegra& regra);
    void confirmado(uint16_t ticket);

    Ui::frmCadGrupoTDParametros* ui;
    cliConf* conf;
    QList<stTempoDirecaoRegra> regras;
    QStringList nomes;
    // The name of the rule just saved (names are unique): chosen once a list shows it.
    QString m_nomeSalvo;
};

#endif // FRMCADGRUPOTDPARAMETROS_H
