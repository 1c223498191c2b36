/*
 * Declares the ZPT area version of the group-layout window, a thin layer between its form and the
 * base class. Button slots call the base's actions, the base calls the protected overrides, and
 * these emit signals with this object as requester. This class connects none of those request
 * signals itself, so a request has effect only once they are connected elsewhere.
 */
#ifndef FRMLAYOUTAREASZPT_H
#define FRMLAYOUTAREASZPT_H

#include "layoutgruposbase.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace Ui
{
class dlgLayoutAreasZpt;
}

// Layouts of ZPT area groups: each places ZPT areas into the fifteen numbered groups named in the
// ZPT group-names window. Lists, composes, edits and deletes the server's layouts, fills a group
// from the cache's ZPT areas or from a server group of ZPT areas, and boards a layout onto one
// vehicle or takes it off.
class frmLayoutAreasZpt : public layoutGruposBase
{
    Q_OBJECT
public:
    frmLayoutAreasZpt(QWidget* parent, cliConf* conf);
    ~frmLayoutAreasZpt() override;

    // Owned: created in the constructor and deleted in the destructor. It holds only pointers; the
    // widgets themselves are children of the window.
    Ui::dlgLayoutAreasZpt* ui;

    // The Part's names of the group searches.
    bool areaEmAlgumGrupo(uint32_t arezptoid) const { return grupos().contem(arezptoid); }
    int grupoDaArea(uint32_t arezptoid) const { return grupos().grupoDe(arezptoid); }
    void removerAreaDosGrupos(uint32_t arezptoid) { m_grupos.remover(arezptoid); }

signals:
    void getAreasZpt(QObject* solicitante);
    void getGrupoAreasZpt(QObject* solicitante);
    void getConfigGrupoAreasZpt(QObject* solicitante);
    void getLayoutsGrupoAreasZpt(QObject* solicitante);
    void getDetalheLayoutGrupoAreasZpt(QObject* solicitante, uint32_t idLayout);
    void excluirLayoutGrupoAreasZpt(QObject* solicitante, uint32_t idLayout);
    // An area's group stands at the same index in the second list, so both lists must have equal
    // length and order.
    void insLayoutGrupoAreasZpt(QObject* solicitante, uint32_t idLayout, QString nomeLayout,
                                QList<uint32_t> lstAreasZpt, QList<uint16_t> lstGruposAreasZpt);
    void embarcarLayoutGrupoAreasZpt(QObject* solicitante, uint32_t veioid, uint32_t idLayout);
    // The second argument carries the vehicle's id, not a layout's: enviarDesembarque() emits its
    // veioid here.
    void desembarcarLayoutGrupoAreasZpt(QObject* solicitante, uint32_t idLayout);
    // The second argument carries the id of a server group, passed on from pedirItensGrupo(), and
    // the answer is that group's areas.
    void getAreasZptGrupo(QObject* solicitante, uint32_t arezptoid);

public slots:
    // QWidget::show() is not virtual, so the rights check runs only when show() is called on this
    // type, not through a QWidget pointer.
    void show();
    void getConfigGrupoAreasZptOk(uint16_t ticket, QStringList stlConfig);
    void getLayoutsGrupoAreasZptOk(uint16_t ticket, QStringList stlNomes, QList<uint32_t> lstIds);
    void getDetalheLayoutGrupoAreasZptOk(uint16_t nrTicket, QStringList stlAreaZptNome, QList<uint32_t> lstAreaZptId,
                                         QList<uint16_t> lstGrupoId);
    void getGrupoAreasZptOk(uint16_t ticket, QList<uint32_t> gprarezptoids, QStringList gprarezptnomes);
    void getAreasZptGrupoOk(uint16_t ticket, QList<uint32_t> arezptoids, QStringList arezptnomes,
                            QStringList arezptdescricoes);

private slots:
    // Qt connects these slots by name in setupUi(), so a slot and its form object must be renamed
    // together. btnFechar has no slot here; the base receives it through iniciar().
    void on_btnAdicionar_clicked() { novoLayout(); }
    void on_btnEditar_clicked() { editarLayout(); }
    void on_btnExcluir_clicked() { excluirOuCancelar(); }
    void on_btnSalvar_clicked() { salvarLayout(); }
    void on_btnEmbarcar_clicked() { embarcarLayout(); }
    void on_btnDesembarcar_clicked() { desembarcarLayout(); }
    void on_btnAdicionarAreaZpt_clicked() { adicionarItens(); }
    void on_btnCopiarAreaZpt_clicked() { copiarGrupos(); }
    void on_btnExcluirAreaZpt_clicked() { excluirItens(); }
    // Also called with -1 when the list is left without a current row, for instance when it is
    // cleared.
    void on_lstwLayoutsAreasZpt_currentRowChanged(int currentRow) { linhaMudou(currentRow); }

protected:
    textosLayoutGrupos textos() const override;
    // Groups 1 and 2 by their fixed names, in the language in use.
    QString tituloPagina(int grupo, const QString& nome) const override;
    bool veiculoOferecido(const dadosVeiculo& v) const override;
    QList<QPair<uint32_t, QString>> itensDoCache() override;
    void pedirInicio() override;
    void pedirLayouts() override { emit getLayoutsGrupoAreasZpt(this); }
    void pedirDetalhe(uint32_t idLayout) override { emit getDetalheLayoutGrupoAreasZpt(this, idLayout); }
    void pedirItensGrupo(uint32_t idGrupo) override { emit getAreasZptGrupo(this, idGrupo); }
    void enviarLayout(uint32_t idLayout, const QString& nome, const QList<uint32_t>& ids,
                      const QList<uint16_t>& grupos) override
    {
        emit insLayoutGrupoAreasZpt(this, idLayout, nome, ids, grupos);
    }
    void enviarExclusao(uint32_t idLayout) override { emit excluirLayoutGrupoAreasZpt(this, idLayout); }
    void enviarEmbarque(uint32_t veioid, uint32_t idLayout) override
    {
        emit embarcarLayoutGrupoAreasZpt(this, veioid, idLayout);
    }
    void enviarDesembarque(uint32_t veioid) override { emit desembarcarLayoutGrupoAreasZpt(this, veioid); }
};

#endif // FRMLAYOUTAREASZPT_H
