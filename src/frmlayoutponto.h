/*
 * Declares the window for layouts of point groups and ties together the form's buttons, the
 * actions of the base class and the signals and slots that exchange data with the rest of the
 * program. A click runs a base action, and data is asked for or sent through a protected override
 * that emits the matching signal with this window as requester. Results return by the public slots
 * ending in Ok.
 */
#ifndef FRMLAYOUTPONTO_H
#define FRMLAYOUTPONTO_H

#include "layoutgruposbase.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace Ui
{
class dlgLayoutPonto;
}

// Layouts of point groups: each places boarded reference points into the fifteen point groups
// named in the group-names window. Lists, composes, edits and deletes the server's layouts, fills
// a group from the cache's boarded points or from a group of embedded points, and boards a layout
// onto one vehicle or takes it off.
class frmLayoutPonto : public layoutGruposBase
{
    Q_OBJECT
public:
    frmLayoutPonto(QWidget* parent, cliConf* conf);
    ~frmLayoutPonto() override;

    // Set in the constructor and deleted in the destructor, so code outside may use the widgets
    // but must not delete it.
    Ui::dlgLayoutPonto* ui;

    // The Part's names of the group searches.
    bool existePonto(uint32_t poreoid) const { return grupos().contem(poreoid); }
    int grupoDoPonto(uint32_t poreoid) const { return grupos().grupoDe(poreoid); }
    void removerPonto(uint32_t poreoid) { m_grupos.remover(poreoid); }

signals:
    void getPontosReferencia(QObject* solicitante);
    void getGrupo(QObject* solicitante);
    void getConfigGrupoPonto(QObject* solicitante);
    void getLayoutsGrupoPonto(QObject* solicitante);
    void getDetalheLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout);
    // lstPontos and lstGrupos are parallel: points {5, 8} with groups {2, 2} place both points in
    // group 2.
    void insLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout, QString nomeLayout, QList<uint32_t> lstPontos,
                             QList<uint16_t> lstGrupos);
    void excluirLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout);
    void embarcarLayoutGrupoPonto(QObject* solicitante, uint32_t veioid, uint32_t idLayout);
    // Despite the parameter's name, the value sent is a vehicle's id, the veioid given to
    // enviarDesembarque().
    void desembarcarLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout);
    // Takes a group's id in poreoid, as pedirItensGrupo() emits its idGrupo here;
    // getPontosGrupoOk() brings the points back.
    void getPontosGrupo(QObject* solicitante, uint32_t poreoid);

public slots:
    void show();
    void getConfigGrupoPontoOk(uint16_t ticket, QStringList stlConfig);
    void getLayoutsGrupoPontoOk(uint16_t ticket, QStringList stlNomes, QList<uint32_t> lstIds);
    void getDetalheLayoutGrupoPontoOk(uint16_t nrTicket, QStringList stlNomePonto, QList<uint32_t> lstPontoId,
                                      QList<uint16_t> lstGrupoId);
    void getGrupoOk(uint16_t ticket, QList<uint32_t> grpooids, QStringList grponomes, QList<uint8_t> grpoalvos);
    // Descriptions and actions are accepted but unused; only ids and names reach the base.
    void getPontosGrupoOk(uint16_t ticket, QList<uint32_t> poreoids, QStringList porenomes,
                          QStringList poredescricoes, QStringList poreacoes);

private slots:
    // Linked to the buttons by name through setupUi(); connecting them again by hand would run
    // each action twice.
    void on_btnAdicionar_clicked() { novoLayout(); }
    void on_btnEditar_clicked() { editarLayout(); }
    void on_btnExcluir_clicked() { excluirOuCancelar(); }
    void on_btnExcluirPonto_clicked() { excluirItens(); }
    void on_btnSalvar_clicked() { salvarLayout(); }
    void on_btnEmbarcar_clicked() { embarcarLayout(); }
    void on_btnDesembarcar_clicked() { desembarcarLayout(); }
    void on_btnAdicionarPonto_clicked() { adicionarItens(); }
    void on_btnCopiarPonto_clicked() { copiarGrupos(); }
    // currentRow is -1 when no row is current, and linhaMudou() receives that value unchanged.
    void on_lstwLayouts_currentRowChanged(int currentRow) { linhaMudou(currentRow); }

protected:
    textosLayoutGrupos textos() const override;
    bool veiculoOferecido(const dadosVeiculo& v) const override;
    QList<QPair<uint32_t, QString>> itensDoCache() override;
    QString tituloPagina(int grupo, const QString& nome) const override;
    void pedirInicio() override;
    void pedirLayouts() override { emit getLayoutsGrupoPonto(this); }
    void pedirDetalhe(uint32_t idLayout) override { emit getDetalheLayoutGrupoPonto(this, idLayout); }
    void pedirItensGrupo(uint32_t idGrupo) override { emit getPontosGrupo(this, idGrupo); }
    void enviarLayout(uint32_t idLayout, const QString& nome, const QList<uint32_t>& ids,
                      const QList<uint16_t>& grupos) override
    {
        emit insLayoutGrupoPonto(this, idLayout, nome, ids, grupos);
    }
    void enviarExclusao(uint32_t idLayout) override { emit excluirLayoutGrupoPonto(this, idLayout); }
    void enviarEmbarque(uint32_t veioid, uint32_t idLayout) override
    {
        emit embarcarLayoutGrupoPonto(this, veioid, idLayout);
    }
    void enviarDesembarque(uint32_t veioid) override { emit desembarcarLayoutGrupoPonto(this, veioid); }
};

#endif // FRMLAYOUTPONTO_H
