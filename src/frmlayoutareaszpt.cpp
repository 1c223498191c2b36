/*
 * Fits the shared group-layout window to ZPT areas. The constructor hands this form's widgets to
 * the base class, which then works through the overrides for texts, page titles, the choice of
 * vehicles, cached items and requests. Requests leave as signals carrying this object as
 * requester, and replies come back through the slots ending in Ok, which pass them to the base
 * with their ticket. The groups being composed are kept in the base, not here.
 */
#include "frmlayoutareaszpt.h"
#include "ui_dlglayoutareaszpt.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadosareazpt.h"
#include "dadosveiculo.h"
#include "frmconfiggrupoareaszpt.h"
#include "sdebug.h"

#include <QCoreApplication>

namespace
{
// Bit 23 of the rights value (8388608), which show() requires before it opens the window.
constexpr quint64 kDireitoJanela = 1ULL << 23;
const codigosLayoutGrupos kCodigos{226, 228, 229, 193, 195};
} // namespace

frmLayoutAreasZpt::frmLayoutAreasZpt(QWidget* parent, cliConf* conf)
    : layoutGruposBase(parent, conf, kCodigos), ui(new Ui::dlgLayoutAreasZpt)
{
    ui->setupUi(this);
    widgetsLayoutGrupos w;
    w.layouts = ui->lstwLayoutsAreasZpt;
    w.nome = ui->edtNome;
    w.veiculos = ui->cmbVeiculos;
    w.adicionar = ui->btnAdicionar;
    w.editar = ui->btnEditar;
    w.excluir = ui->btnExcluir;
    w.salvar = ui->btnSalvar;
    w.fechar = ui->btnFechar;
    w.adicionarItens = ui->btnAdicionarAreaZpt;
    w.copiar = ui->btnCopiarAreaZpt;
    w.excluirItens = ui->btnExcluirAreaZpt;
    w.embarcar = ui->btnEmbarcar;
    w.desembarcar = ui->btnDesembarcar;
    w.abas = ui->tabWidget;
    w.caixas = {ui->tab1to5, ui->tab6to10, ui->tab11to15};
    // In group order, five lists to a tab: lstwAreasZpt2_03 is the eighth entry and belongs to the
    // tab for 6 to 10.
    w.listas = {ui->lstwAreasZpt1_01, ui->lstwAreasZpt1_02, ui->lstwAreasZpt1_03, ui->lstwAreasZpt1_04,
                ui->lstwAreasZpt1_05, ui->lstwAreasZpt2_01, ui->lstwAreasZpt2_02, ui->lstwAreasZpt2_03,
                ui->lstwAreasZpt2_04, ui->lstwAreasZpt2_05, ui->lstwAreasZpt3_01, ui->lstwAreasZpt3_02,
                ui->lstwAreasZpt3_03, ui->lstwAreasZpt3_04, ui->lstwAreasZpt3_05};
    // Called from this body and not from the base constructor, because only now do the widgets
    // exist and virtual calls reach this class's overrides.
    iniciar(w);
    SLOG("frmLayoutAreasZpt::frmLayoutAreasZpt", SDebug::ENTRADA, " %s\n", "> Criando objeto");
}

frmLayoutAreasZpt::~frmLayoutAreasZpt()
{
    delete ui;
}

// Built anew on each call, so tr() gives the texts in the language installed at that moment. The
// group names in notaEmbarque are looked up in the context of frmConfigGrupoAreasZpt, to share
// that window's translations.
textosLayoutGrupos frmLayoutAreasZpt::textos() const
{
    textosLayoutGrupos t;
    t.erroNomes = tr("Erro na recepção dos nomes dos grupos de áreas ZPT!");
    t.semItens = tr("Por favor, selecione pelo menos uma área ZPT antes de salvar!");
    t.tituloSelecao = tr("Lista de áreas ZPT");
    t.perguntaMover = tr("A área zpt %1 já foi encontrada na lista %2!\n"
                         " Você deseja manter a área zpt no grupo ou mover para um novo grupo?");
    t.perguntaExcluir = tr("Tem certeza que deseja excluir o seguinte layout? ") + QLatin1Char('\n');
    t.semVeiculoEmbarcar = tr("Você deve selecionar um veículo para embarcar!");
    t.perguntaEmbarcar = tr("Tem certeza que deseja embarcar o layout de grupos de áreas ZPT ")
                         + QStringLiteral("\"%1\"no veículo %2?");
    // The fixed names of groups 1 and 2 as the names window shows them.
    t.notaEmbarque = tr("\n\nObs. Para este veículo serão embarcados apenas os grupos ") + QLatin1Char('"')
                     + QCoreApplication::translate("frmConfigGrupoAreasZpt", "ÁREA DE RISCO")
                     + QStringLiteral("\" e \"")
                     + QCoreApplication::translate("frmConfigGrupoAreasZpt", "CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)")
                     + QLatin1Char('"');
    t.semVeiculoDesembarcar = tr("Você deve selecionar um veículo para desembarcar!");
    t.perguntaDesembarcar =
        tr("Tem certeza que deseja desembarcar o layout de grupos de áreas ZPT do veículo ") + QStringLiteral("%1?");
    return t;
}

bool frmLayoutAreasZpt::veiculoOferecido(const dadosVeiculo& v) const
{
    // The equipment class plays no part here, unlike in frmLayoutPonto: a vehicle of one of these
    // six models is offered whatever its class.
    switch (v.getEquipModelo()) {
    case 1:
    case 8:
    case 13:
    case 15:
    case 18:
    case 22:
        return true;
    default:
        return false;
    }
}

QList<QPair<uint32_t, QString>> frmLayoutAreasZpt::itensDoCache()
{
    QList<QPair<uint32_t, QString>> r;
    for (const dadosAreaZpt& a : m_conf->getAreasZpt())
        r.append({a.getId(), a.getNome()});
    return r;
}

void frmLayoutAreasZpt::show()
{
    if (!apoioJanelas::exigirDireito(m_conf, kDireitoJanela, tr("Restrição de acesso")))
        return;
    abrir();
}

void frmLayoutAreasZpt::pedirInicio()
{
    // This request has no reply slot in this class; itensDoCache() reads the areas from m_conf
    // when they are needed.
    emit getAreasZpt(this);
    emit getGrupoAreasZpt(this);
    emit getConfigGrupoAreasZpt(this);
}

void frmLayoutAreasZpt::getConfigGrupoAreasZptOk(uint16_t ticket, QStringList stlConfig)
{
    nomesRecebidos(ticket, stlConfig);
}

void frmLayoutAreasZpt::getLayoutsGrupoAreasZptOk(uint16_t ticket, QStringList stlNomes, QList<uint32_t> lstIds)
{
    layoutsRecebidos(ticket, stlNomes, lstIds);
}

void frmLayoutAreasZpt::getDetalheLayoutGrupoAreasZptOk(uint16_t nrTicket, QStringList stlAreaZptNome,
                                                        QList<uint32_t> lstAreaZptId, QList<uint16_t> lstGrupoId)
{
    // The three lists run in parallel: ids {7, 9} with groups {1, 3} put area 7 in group 1 and
    // area 9 in group 3.
    detalheRecebido(nrTicket, stlAreaZptNome, lstAreaZptId, lstGrupoId);
}

void frmLayoutAreasZpt::getGrupoAreasZptOk(uint16_t ticket, QList<uint32_t> gprarezptoids, QStringList gprarezptnomes)
{
    gruposRecebidos(ticket, gprarezptoids, gprarezptnomes);
}

void frmLayoutAreasZpt::getAreasZptGrupoOk(uint16_t ticket, QList<uint32_t> arezptoids, QStringList arezptnomes,
                                           QStringList arezptdescricoes)
{
    Q_UNUSED(arezptdescricoes);
    itensDoGrupoRecebidos(ticket, arezptoids, arezptnomes);
}

QString frmLayoutAreasZpt::tituloPagina(int grupo, const QString& nome) const
{
    // A fixed name wins over the name received; an empty result means the group has none, and the
    // received name is shown.
    const QString fixo = frmConfigGrupoAreasZpt::nomeFixo(grupo);
    return fixo.isEmpty() ? nome : fixo;
}
