#ifndef FRMREGRASXMOTGRUPO_H
#define FRMREGRASXMOTGRUPO_H

#include "estruturas.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>

class QComboBox;
class cliConf;
namespace Ui
{
class frmRegrasXMotGrupo;
}

// Binds driver groups to driving-time rules: two panes, each a rule selector above the groups
// bound to that rule; ">>" binds the left pane's selected groups to the right rule, "<<" the
// right pane's to the left rule. Each binding is one request; each own acknowledgement reloads
// both lists.
class frmRegrasXMotGrupo : public QDialog
{
    Q_OBJECT
public:
    frmRegrasXMotGrupo(QWidget* parent, cliConf* conf);
    ~frmRegrasXMotGrupo() override;

    // Which of "<<" and ">>" may act for the rule ids chosen left and right (-1: every rule).
    struct botoes
    {
        bool substituindo; // "<<"
        bool adicionando;  // ">>"
    };
    static botoes estadoBotoes(int esquerda, int direita);

signals:
    void getRegrasTD(QObject* req);
    void carregarGrupoVeiculosRegra1(QObject* solicitante, int32_t regraid);
    void carregarGrupoVeiculosRegra2(QObject* solicitante, int32_t regraid);
    void insertGrupoRegra(QObject* solicitante, int32_t regraid, int32_t idmoto);
    void killChild(int r);

public slots:
    void show();
    // The list is the parser's and valid only during the call.
    void getRegrasTDOk(uint16_t ticket, QList<stTempoDirecaoRegra>* regras);
    void carregarGrupoRegra1Ok(uint16_t ticket, QList<QStringList> lstGruposVeiculos);
    void carregarGrupoRegra2Ok(uint16_t ticket, QList<QStringList> lstGruposVeiculos);
    void insertGrupoRegraOk(uint16_t nrTicket);
    // Empties both rule selectors and both group lists (the logout's step).
    void limpar();

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    void on_cbRegras_currentIndexChanged(int index);
    void on_btnVincularAdicionando_clicked();
    void on_btnVincularSubstituindo_clicked();
    void on_cbRegrasTo_currentIndexChanged(int index);
    void enableDisableButtons();

private:
    bool minhaResposta(uint16_t ticket) const;
    void vincular(const QComboBox* destino, class QListWidget* origem);

    Ui::frmRegrasXMotGrupo* ui;
    cliConf* conf;
    QList<stTempoDirecaoRegra> regras;
    bool preenchendo = false; // a refill of the selectors is running
};

#endif // FRMREGRASXMOTGRUPO_H
