// The route-sheet window: boarding the chosen layout onto vehicles.

#include "frmrotogramafalado.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "frmmsgpopup.h"
#include "frmselecionarveiculos.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QPointer>

namespace {

constexpr uint16_t kEmbarcar = 382;
constexpr uint16_t kDesembarcar = 383;
// The only equipment model that takes the groups with the direction rule.
constexpr int kModeloCompleto = 22;

} // namespace

void frmRotogramaFalado::on_btnEmbarcarLayout_clicked()
{
    SLOG("frmRotogramaFalado::on_btnEmbarcarLayout_clicked", SDebug::ENTRADA, "%s\n", "inicio");
    QPointer<frmRotogramaFalado> vivo(this);
    QPointer<frmSelecionarVeiculos> seletor =
        new frmSelecionarVeiculos(this, conf, tr("Layout de Rotograma Falado"), QList<int>{18, 22}, 0);
    selecionarVeiculos = seletor;
    seletor->ocultarFiltroIgnicao();
    seletor->setValidadorFiltros(20, QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"));
    connect(seletor, &frmSelecionarVeiculos::embarcar, this, &frmRotogramaFalado::embarcar);
    connect(seletor, &frmSelecionarVeiculos::desembarcar, this, &frmRotogramaFalado::desembarcar);
    // Closing this window (a refused request, logout) closes the picker with it.
    connect(this, &QDialog::rejected, seletor, &QDialog::reject);

    InterfaceUsuario::executar(seletor);

    // The picker is this window's child: when the window went while it ran, both are gone.
    if (!vivo)
        return;
    delete seletor.data();
    selecionarVeiculos = nullptr;
}

void frmRotogramaFalado::embarcar()
{
    if (!selecionarVeiculos)
        return;
    const uint32_t layout = layoutAtual();
    if (layout == 0)
        return;
    emit embarqueRotograma(this, kEmbarcar, layout, selecionarVeiculos->getVeiculosSelecionados());
}

void frmRotogramaFalado::desembarcar()
{
    if (!selecionarVeiculos)
        return;
    const uint32_t layout = layoutAtual();
    if (layout == 0)
        return;
    emit embarqueRotograma(this, kDesembarcar, layout, selecionarVeiculos->getVeiculosSelecionados());
}

void frmRotogramaFalado::comandoAceito(uint16_t nrComando, uint16_t nrTicket)
{
    SLOG("frmRotogramaFalado::comandoAceito", SDebug::ENTRADA, "comando %d ticket %d\n", int(nrComando),
         int(nrTicket));
    const int totalGrupos = idsGrupos.size();

    // The shown layout's groups with the direction rule, in page order, and, only when there are
    // such groups and the picker is open, the chosen vehicles whose equipment cannot take them, in
    // the order they were chosen.
    gruposNaoEmbarcados.clear();
    veiculosIncompativeis.clear();
    for (uint32_t id : qAsConst(idsGrupos)) {
        const auto it = grupos.constFind(id);
        if (it != grupos.constEnd() && it->acoes.regra != 0)
            gruposNaoEmbarcados << it->nome;
    }
    if (!gruposNaoEmbarcados.isEmpty() && selecionarVeiculos) {
        for (uint32_t veioid : selecionarVeiculos->getVeiculosSelecionados()) {
            const dadosVeiculo v = conf->getVeiculo(veioid);
            // A vehicle the cache no longer holds has no known model: it is not listed.
            if (v.getVeioid() == veioid && v.getEquipModelo() != kModeloCompleto)
                veiculosIncompativeis << v.getPlaca();
        }
    }

    if (nrComando != kEmbarcar && nrComando != kDesembarcar)
        return;
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, nrComando))
        return;

    // The box opens once the connection's reader has unwound, over the picker still open. What it
    // shows is decided now: a later acceptance may rebuild the lists before it opens.
    const QString titulo = tr("Comando Enviado");
    if (nrComando == kDesembarcar) {
        sessaoLogin::depoisDasLeituras(this, [this, titulo] {
            InterfaceUsuario::informacao(this, titulo,
                                         tr("Comando para Desembarque de Layout de Rotograma Falado enviado!"));
        });
        return;
    }
    if (gruposNaoEmbarcados.isEmpty() || veiculosIncompativeis.isEmpty()) {
        sessaoLogin::depoisDasLeituras(this, [this, titulo] {
            InterfaceUsuario::informacao(this, titulo,
                                         tr("Comando para Embarque de Layout de Rotograma Falado enviado!"));
        });
        return;
    }
    const QStringList grupos_ = gruposNaoEmbarcados;
    const QStringList veiculos = veiculosIncompativeis;
    sessaoLogin::depoisDasLeituras(this, [this, totalGrupos, grupos_, veiculos] {
        gruposNaoEmbarcados = grupos_;
        veiculosIncompativeis = veiculos;
        // A child of this window: should the window go while it runs, the popup goes with it.
        QPointer<frmMsgPopup> popup = new frmMsgPopup(this, totalGrupos);
        InterfaceUsuario::executar(popup);
        delete popup.data();
    });
}
