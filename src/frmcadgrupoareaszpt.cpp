/*
 * Edits named groups of ZPT areas and boards one group onto one vehicle, or takes the boarded
 * areas off it. Choosing a group lists the cached areas as outside and requests its members, whose
 * reply splits them between the two lists. A save is remembered in m_listas, confirmed by its
 * reply and followed by a fresh group list in which that group is chosen again. Replies count only
 * when their ticket belongs to this window and to the expected command.
 */
#include "frmcadgrupoareaszpt.h"
#include "ui_dlgcadgrupoareaszpt.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadosareazpt.h"
#include "dadosveiculo.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace
{
constexpr quint64 kDireitoJanela = 1ULL << 18;
// Command numbers expected in replies: 193 for the group list, 195 for a group's members and 194
// for a save.
constexpr quint32 kGrupos = 193;
constexpr quint32 kMembros = 195;
constexpr quint32 kSalvar = 194;

uint32_t idGuardado(const QVariant& v)
{
    // Accepts the id alone or as the first element of a list; an empty list gives an invalid
    // QVariant rather than an out-of-range access.
    return apoioJanelas::idDoDado(v.type() == QVariant::List ? v.toList().value(0) : v);
}
} // namespace

frmCadGrupoAreasZPT::frmCadGrupoAreasZPT(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::dlgCadGrupoAreasZPT), m_conf(conf)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    ui->ledtNome->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), this));
    connect(ui->btnSair, &QPushButton::clicked, this, &QDialog::reject);
    // Has to follow setupUi, which creates the three list widgets passed here.
    m_listas = std::make_unique<listasMembros>(ui->lstwGrupoAreasZpt, ui->lstwAreaZptFora, ui->lstwAreaZptDentro,
                                               QStringLiteral("*novaAreaZPT"));
    SLOG("frmCadGrupoAreasZPT::frmCadGrupoAreasZPT", SDebug::ENTRADA, " %s\n", "> Criando objeto");
}

frmCadGrupoAreasZPT::~frmCadGrupoAreasZPT()
{
    // limpar() uses the widgets through ui, so it must run before ui is deleted. That delete frees
    // just the structure; the widgets belong to the dialog and go with it later.
    limpar();
    delete ui;
}

// Checks the right before anything is requested or shown, then starts from an empty form with no
// remembered group. The vehicle box is rebuilt at each opening.
void frmCadGrupoAreasZPT::show()
{
    if (!apoioJanelas::exigirDireito(m_conf, kDireitoJanela, tr("Restrição de acesso")))
        return;
    const bool configuracao = m_conf->getLoginAdministrador();
    // An administrator login gets the group editing without the vehicle controls.
    for (QWidget* w : {static_cast<QWidget*>(ui->cbmVeiculos), static_cast<QWidget*>(ui->btnEmbarcar),
                       static_cast<QWidget*>(ui->btnDesembarcar)})
        w->setVisible(!configuracao);
    limpar();
    m_listas->lembrarSalvo(0, QString());
    emit getAreasZpt(this);
    emit getGrupoAreasZpt(this);
    ui->cbmVeiculos->clear();
    // Takes index 0, so an index below 1 means that no vehicle is chosen; both boarding slots rely
    // on this.
    ui->cbmVeiculos->addItem(tr("Selecione..."));
    for (const dadosVeiculo& v : m_conf->getVeiculos()) {
        const int modelo = v.getEquipModelo();
        // Vehicles with other equipment models are not offered: one of model 2 stays out of the
        // box, one of model 8 goes in with its plate as text and its id as data.
        if (modelo == 1 || modelo == 8 || modelo == 13 || modelo == 22)
            ui->cbmVeiculos->addItem(v.getPlaca(), v.getVeioid());
    }
    QDialog::show();
}

void frmCadGrupoAreasZPT::limpar()
{
    // Keeps the emptying of the list from reaching the currentItemChanged slot, which would
    // request members again.
    const QSignalBlocker bloqueio(ui->lstwGrupoAreasZpt);
    ui->ledtNome->clear();
    m_listas->limpar();
}

void frmCadGrupoAreasZPT::getGrupoAreasZptOk(uint16_t ticket, QList<uint32_t> gprarezptoids,
                                             QStringList gprarezptnomes)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kGrupos))
        return;
    // Calls the base directly, since this class's show() would clear the form and ask for the
    // groups once more.
    QDialog::show();
    {
        const QSignalBlocker bloqueio(ui->lstwGrupoAreasZpt);
        m_listas->preencherGrupos(gprarezptoids, gprarezptnomes);
        // Leaves no current row, so the next choice always counts as a change. The blocker ends
        // here, letting the choice made by selecionarSalvo() request its areas.
        ui->lstwGrupoAreasZpt->setCurrentItem(nullptr);
    }
    // The group just saved stays in view, its areas loaded.
    m_listas->selecionarSalvo();
}

QList<listasMembros::membro> frmCadGrupoAreasZPT::areasDoCache()
{
    QList<listasMembros::membro> candidatos;
    for (const dadosAreaZpt& a : m_conf->getAreasZpt())
        candidatos.append({a.getId(), a.getNome(), a.getDescricao()});
    return candidatos;
}

void frmCadGrupoAreasZPT::carregarAreasFora()
{
    m_listas->preencherFora(areasDoCache());
}

// Connected by name in setupUi. The outside list is filled before the request, so the member reply
// has the last word on both lists.
void frmCadGrupoAreasZPT::on_lstwGrupoAreasZpt_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    Q_UNUSED(previous);
    if (!current)
        return;
    carregarAreasFora();
    emit getAreasZptGrupo(this, apoioJanelas::idDoItem(current));
    ui->ledtNome->setText(current->text());
}

void frmCadGrupoAreasZPT::getAreasZptGrupoOk(uint16_t ticket, QList<uint32_t> arezptoids, QStringList arezptnomes,
                                             QStringList arezptdescricoes)
{
    Q_UNUSED(arezptnomes);
    Q_UNUSED(arezptdescricoes);
    // The ticket must be this window's own; the id kept with the command then tells which group
    // was asked for. A reply for group 3 is ignored once group 4 is current.
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kMembros))
        return;
    // Only the members of the group shown now: a late reply of another group is dropped.
    if (!m_listas->temAtual() || idGuardado(m_conf->getComando(ticket).parametros) != m_listas->idAtual())
        return;
    m_listas->preencher(areasDoCache(), arezptoids);
}

void frmCadGrupoAreasZPT::on_btnAreaAdi_clicked()
{
    m_listas->moverParaDentro();
}

void frmCadGrupoAreasZPT::on_btnAreaExc_clicked()
{
    m_listas->moverParaFora();
}

void frmCadGrupoAreasZPT::on_btnAdicionar_clicked()
{
    m_listas->novo();
}

// Checks the name, then that at least one area is inside, then the maximum, stopping at the first
// failure. A new group goes out with id 0 through the same signal as a changed one.
void frmCadGrupoAreasZPT::on_btnSalvar_clicked()
{
    const QString nome = listasMembros::nomeSimplificado(ui->ledtNome->text());
    if (nome.isEmpty()) {
        InterfaceUsuario::critica(this, tr("Erro"), tr("Nome para grupo de áreas ZPT inválido!"));
        ui->ledtNome->setFocus();
        return;
    }
    if (m_listas->quantidadeDentro() == 0) {
        InterfaceUsuario::critica(this, tr("Erro"), tr("Insira ao menos uma área ZPT no grupo!"));
        return;
    }
    // Exactly kMaximoAreas areas are still accepted.
    if (m_listas->quantidadeDentro() > kMaximoAreas) {
        InterfaceUsuario::informacao(this, windowTitle(),
                                     tr("Número máximo de áreas ZPT:") + QLatin1Char(' ') + QString::number(kMaximoAreas)
                                         + QLatin1Char('\n') + tr("Remova algumas áreas ZPT."));
        return;
    }
    if (!m_listas->temAtual())
        return;
    // Stored before the emit so that the reply can add the server's id to it.
    m_listas->lembrarSalvo(m_listas->idAtual(), nome);
    emit inserirGrupoAreasZpt(this, m_listas->idAtual(), nome, m_listas->idsDentro());
}

void frmCadGrupoAreasZPT::inserirGrupoAreasZptOk(uint16_t ticket, uint32_t gprarezptoid)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kSalvar))
        return;
    // Must come before the new request, whose reply chooses the saved group by what is remembered
    // here.
    m_listas->aceitoComId(gprarezptoid);
    limpar();
    emit getGrupoAreasZpt(this);
}

void frmCadGrupoAreasZPT::on_btnExcluir_clicked()
{
    if (!m_listas->temAtual())
        return;
    if (!apoioJanelas::perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir este Grupo de áreas ZPT?")))
        return;
    // Fetched after the question, as a group-list reply may have replaced the items while it was
    // open.
    QListWidgetItem* atual = ui->lstwGrupoAreasZpt->currentItem();
    if (!atual)
        return;
    // An unsaved entry names no group on the server: it only leaves the list.
    const uint32_t id = apoioJanelas::idDoItem(atual);
    if (id != 0)
        emit excluirGrupoAreasZpt(this, id);
    // The item's destructor removes its row from the list; the id was read above because the item
    // is gone after this.
    delete atual;
}

void frmCadGrupoAreasZPT::on_btnEmbarcar_clicked()
{
    if (ui->cbmVeiculos->currentIndex() < 1) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("Veículo deve ser selecionado para a embarcação"));
        return;
    }
    // An entry with id 0 has not been saved, so there is nothing to board yet.
    if (!m_listas->temAtual() || m_listas->idAtual() == 0) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("É necessario selecionar um grupo de áreas ZPT!"));
        return;
    }
    // Reading the current item's text relies on the temAtual() check above. The question names
    // both the group and the plate, so a wrong choice in either can be noticed before sending.
    const QString pergunta = tr("Tem certeza que deseja embarcar as áreas ZPT do grupo") + QStringLiteral(" \"")
                             + ui->lstwGrupoAreasZpt->currentItem()->text() + QStringLiteral("\" ")
                             + tr("no veículo") + QLatin1Char(' ') + ui->cbmVeiculos->currentText() + QLatin1Char('?');
    if (apoioJanelas::perguntar(this, windowTitle(), pergunta))
        emit embarcarGrupoAreasZpt(this, apoioJanelas::idDoItem(ui->cbmVeiculos), m_listas->idAtual());
}

// Needs a vehicle but no group, since the request carries just the vehicle's id.
void frmCadGrupoAreasZPT::on_btnDesembarcar_clicked()
{
    if (ui->cbmVeiculos->currentIndex() < 1) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("Veículo deve ser selecionado para a desembarcação"));
        return;
    }
    const QString pergunta = tr("Tem certeza que deseja desembarcar as áreas ZPT do veículo") + QLatin1Char(' ')
                             + ui->cbmVeiculos->currentText() + QLatin1Char('?');
    if (apoioJanelas::perguntar(this, windowTitle(), pergunta))
        emit desembarcarGrupoAreasZPT(this, apoioJanelas::idDoItem(ui->cbmVeiculos));
}
