/*
 * Supplies what is particular to reference points to the shared group-layout window. The
 * constructor gives the base the form's widgets, the overrides answer its questions about texts,
 * vehicles, titles and cached points, and pedirInicio() sends the opening requests as signals. The
 * reply slots drop the fields the window does not use and forward the rest, ticket included, to
 * handlers of the base, where the composed groups are kept.
 */
#include "frmlayoutponto.h"
#include "ui_dlglayoutponto.h"

#include "cliconf.h"
#include "dadospontoreferencia.h"
#include "dadosveiculo.h"
#include "sdebug.h"

namespace
{
// Matched by position, so the order has to follow codigosLayoutGrupos; frmLayoutAreasZpt passes a
// set of its own to the same base.
const codigosLayoutGrupos kCodigos{182, 184, 186, 46, 47};
} // namespace

frmLayoutPonto::frmLayoutPonto(QWidget* parent, cliConf* conf)
    : layoutGruposBase(parent, conf, kCodigos), ui(new Ui::dlgLayoutPonto)
{
    // Must run before the pointers are copied into w, since it creates the widgets they point to.
    ui->setupUi(this);
    widgetsLayoutGrupos w;
    w.layouts = ui->lstwLayouts;
    w.nome = ui->edtNome;
    w.veiculos = ui->cbVeiculos;
    w.adicionar = ui->btnAdicionar;
    w.editar = ui->btnEditar;
    w.excluir = ui->btnExcluir;
    w.salvar = ui->btnSalvar;
    w.fechar = ui->btnFechar;
    w.adicionarItens = ui->btnAdicionarPonto;
    w.copiar = ui->btnCopiarPonto;
    w.excluirItens = ui->btnExcluirPonto;
    w.embarcar = ui->btnEmbarcar;
    w.desembarcar = ui->btnDesembarcar;
    w.abas = ui->tabWidget;
    w.caixas = {ui->tb15, ui->tb610, ui->tb1115};
    // Five lists for each box, in the order of caixas, so lstwPontos3_02 is the twelfth entry.
    w.listas = {ui->lstwPontos1_01, ui->lstwPontos1_02, ui->lstwPontos1_03, ui->lstwPontos1_04, ui->lstwPontos1_05,
                ui->lstwPontos2_01, ui->lstwPontos2_02, ui->lstwPontos2_03, ui->lstwPontos2_04, ui->lstwPontos2_05,
                ui->lstwPontos3_01, ui->lstwPontos3_02, ui->lstwPontos3_03, ui->lstwPontos3_04, ui->lstwPontos3_05};
    iniciar(w);
    SLOG("frmLayoutPonto::frmLayoutPonto", SDebug::ENTRADA, " %s\n", "> Criando objeto");
}

frmLayoutPonto::~frmLayoutPonto()
{
    // Frees only the struct of pointers; the widgets belong to the window and go with it.
    delete ui;
}

textosLayoutGrupos frmLayoutPonto::textos() const
{
    textosLayoutGrupos t;
    t.erroNomes = tr("Erro na recepção dos nomes dos grupos!");
    t.semItens = tr("Por favor, selecione pelo menos um ponto antes de salvar!");
    t.tituloSelecao = tr("Lista de pontos");
    // %1 is the point and %2 the list where it was found; a translation has to keep both markers.
    t.perguntaMover = tr("O ponto %1 já foi encontrado na lista %2!\n"
                         "Você deseja manter o ponto no grupo ou mover para o novo grupo?");
    t.perguntaExcluir = tr("Tem certeza que deseja excluir o seguinte layout? \n");
    t.semVeiculoEmbarcar = tr("Você deve selecionar um veículo para embarcar!");
    t.perguntaEmbarcar = tr("Tem certeza que deseja embarcar o layout de grupos de pontos \"%1\" no veículo %2?");
    t.notaEmbarque = tr("\n\nObs. Para este veículo serão embarcados apenas os grupos \"PONTO PARADA NO CLIENTE\" e "
                        "\"PONTO DE CHECAGEM\" \nNão serão embarcados os demais pontos.");
    t.semVeiculoDesembarcar = tr("Veículo deve ser selecionado para a desembarcação");
    t.perguntaDesembarcar = tr("Tem certeza que deseja desembarcar o layout de grupos de pontos do veículo %1?");
    return t;
}

bool frmLayoutPonto::veiculoOferecido(const dadosVeiculo& v) const
{
    // The on-board computers (models 1, 8, 13), model 22 and the cargo trackers (15, 18), less the
    // light classes 107 and 108.
    switch (v.getEquipModelo()) {
    case 1:
    case 8:
    case 13:
    case 15:
    case 18:
    case 22:
        // The model alone is not enough: model 8 with class 106 is offered, model 8 with class 107
        // is not.
        return v.getEquipClasse() != 107 && v.getEquipClasse() != 108;
    default:
        return false;
    }
}

QList<QPair<uint32_t, QString>> frmLayoutPonto::itensDoCache()
{
    QList<QPair<uint32_t, QString>> r;
    for (const dadosPontoReferencia& p : m_conf->getPontosReferencia(true))
        r.append({p.getPoreoid(), p.getNome()});
    return r;
}

QString frmLayoutPonto::tituloPagina(int grupo, const QString& nome) const
{
    // For groups 1 and 2 the received name is itself translated, where the ZPT window puts a fixed
    // name in its place. From group 3 on the name is shown as received.
    return grupo <= 2 ? m_conf->traduzirNomeGrupoPonto(nome) : nome;
}

void frmLayoutPonto::show()
{
    abrir();
}

void frmLayoutPonto::pedirInicio()
{
    // The points have no reply slot here and are read later from m_conf by itensDoCache().
    emit getPontosReferencia(this);
    emit getGrupo(this);
    emit getConfigGrupoPonto(this);
}

void frmLayoutPonto::getConfigGrupoPontoOk(uint16_t ticket, QStringList stlConfig)
{
    nomesRecebidos(ticket, stlConfig);
}

void frmLayoutPonto::getLayoutsGrupoPontoOk(uint16_t ticket, QStringList stlNomes, QList<uint32_t> lstIds)
{
    layoutsRecebidos(ticket, stlNomes, lstIds);
}

void frmLayoutPonto::getDetalheLayoutGrupoPontoOk(uint16_t nrTicket, QStringList stlNomePonto,
                                                  QList<uint32_t> lstPontoId, QList<uint16_t> lstGrupoId)
{
    // One index describes one placement across the three lists: the point's name, its id and its
    // group.
    detalheRecebido(nrTicket, stlNomePonto, lstPontoId, lstGrupoId);
}

void frmLayoutPonto::getGrupoOk(uint16_t ticket, QList<uint32_t> grpooids, QStringList grponomes,
                                QList<uint8_t> grpoalvos)
{
    Q_UNUSED(grpoalvos);
    SLOG("frmLayoutPonto::getGrupoOk", SDebug::ENTRADA, " %s\n", "getGrupoOk()");
    gruposRecebidos(ticket, grpooids, grponomes);
}

void frmLayoutPonto::getPontosGrupoOk(uint16_t ticket, QList<uint32_t> poreoids, QStringList porenomes,
                                      QStringList poredescricoes, QStringList poreacoes)
{
    Q_UNUSED(poredescricoes);
    Q_UNUSED(poreacoes);
    itensDoGrupoRecebidos(ticket, poreoids, porenomes);
}
