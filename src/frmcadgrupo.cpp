/*
 * Edits named groups of embedded points by moving points between an outside and an inside list.
 * Choosing a group puts the cached points outside and requests its members, and the reply splits
 * the points between the two lists. Saving emits the whole group; its reply clears the form and
 * asks for the groups again, after which the saved one is chosen anew. m_listas holds the current
 * group and the remembered one through all these steps. Boarding onto vehicles goes through the
 * picker, whose signals come back to this window.
 */
#include "frmcadgrupo.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadospontoreferencia.h"
#include "frmselecionarveiculos.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{
constexpr quint64 kDireitoJanela = 1ULL << 3;
// Command numbers that replies are matched against: the group list, the members of a group, and a
// save.
constexpr quint32 kGrupos = 46;
constexpr quint32 kMembros = 47;
constexpr quint32 kSalvar = 111;

// The group id kept with a member request.
uint32_t idGuardado(const QVariant& v)
{
    // The parameters are either a list with the id first or the bare id. value(0) on an empty list
    // gives an invalid QVariant instead of an out-of-range access.
    return apoioJanelas::idDoDado(v.type() == QVariant::List ? v.toList().value(0) : v);
}

// The button has no parent yet; the layout it is added to gives it one. Without an icon name it
// shows its text alone.
QPushButton* botao(const QString& texto, const char* icone = nullptr)
{
    auto* b = new QPushButton(texto);
    if (icone)
        b->setIcon(QIcon(QStringLiteral(":/main/imagens/%1").arg(QLatin1String(icone))));
    return b;
}
} // namespace

// The widgets are created without a parent and join the dialog through the layouts, so Qt deletes
// them with it. m_listas and the connections come last because they need the finished widgets.
frmCadGrupo::frmCadGrupo(QWidget* parent, cliConf* conf) : QDialog(parent), m_conf(conf)
{
    SLOG("frmCadGrupo::frmCadGrupo", SDebug::ENTRADA, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Cadastro de grupo de pontos embarcados"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_grupo_pontos_embarcados.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    lstGrupos = new QListWidget;
    lstFora = new QListWidget;
    lstDentro = new QListWidget;
    for (QListWidget* l : {lstFora, lstDentro})
        l->setSelectionMode(QAbstractItemView::MultiSelection);
    edtNome = new QLineEdit;
    chkAlvo = new QCheckBox(tr("&Alvo"));
    btnAdicionar = botao(tr("&Adicionar"), "adicionar.png");
    btnExcluir = botao(tr("E&xcluir"), "excluir.png");
    btnFechar = botao(tr("&Fechar"), "fechar.png");
    btnEnviar = botao(tr("Enviar grupo de pontos"), "enviar_dados.png");
    btnParaDentro = botao(tr("&>>"));
    btnParaFora = botao(tr("&<<"));
    btnSalvar = botao(tr("&Salvar"), "salvar.png");

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* colunaGrupos = new QVBoxLayout;
    colunaGrupos->addWidget(new QLabel(tr("Lista de Grupos de pontos embarcados:")));
    colunaGrupos->addWidget(lstGrupos);
    topo->addLayout(colunaGrupos);
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(btnAdicionar);
    botoes->addWidget(btnExcluir);
    botoes->addWidget(btnFechar);
    botoes->addStretch();
    botoes->addWidget(btnEnviar);
    topo->addLayout(botoes);
    principal->addLayout(topo);
    auto* linha = new QFrame;
    linha->setFrameShape(QFrame::HLine);
    linha->setFrameShadow(QFrame::Sunken);
    principal->addWidget(linha);
    auto* nome = new QHBoxLayout;
    nome->addWidget(new QLabel(tr("Nome:")));
    nome->addWidget(edtNome);
    nome->addWidget(chkAlvo);
    principal->addLayout(nome);
    auto* quadro = new QFrame;
    auto* colunas = new QHBoxLayout(quadro);
    colunas->setContentsMargins(0, 0, 0, 0);
    auto* fora = new QVBoxLayout;
    fora->addWidget(new QLabel(tr("Pontos fora do grupo:")));
    fora->addWidget(lstFora);
    colunas->addLayout(fora);
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    meio->addWidget(btnParaDentro);
    meio->addWidget(btnParaFora);
    meio->addWidget(btnSalvar);
    meio->addStretch();
    colunas->addLayout(meio);
    auto* dentro = new QVBoxLayout;
    dentro->addWidget(new QLabel(tr("Pontos no grupo:")));
    dentro->addWidget(lstDentro);
    colunas->addLayout(dentro);
    principal->addWidget(quadro);

    // Takes unaccented letters, digits, blanks and ! ? * . ( ) - _, so the "ã" of "São" cannot be
    // typed. The pattern also matches an empty text, which is why saving checks the name again.
    edtNome->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), this));
    m_listas = std::make_unique<listasMembros>(lstGrupos, lstFora, lstDentro, QStringLiteral("*novo"));
    m_seletor = new frmSelecionarVeiculos(this, conf, tr("grupo de pontos"), 0, 0, 0);
    // The picker supplies the vehicles and this window supplies the group: the slots here join the
    // two into one request.
    connect(m_seletor, &frmSelecionarVeiculos::embarcar, this, &frmCadGrupo::embarcar);
    connect(m_seletor, &frmSelecionarVeiculos::desembarcar, this, &frmCadGrupo::desembarcar);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadGrupo::adicionar);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadGrupo::excluir);
    connect(btnEnviar, &QPushButton::clicked, this, &frmCadGrupo::selecionarVeiculos);
    connect(btnParaDentro, &QPushButton::clicked, this, &frmCadGrupo::ponFora2dentro);
    connect(btnParaFora, &QPushButton::clicked, this, &frmCadGrupo::ponDentro2fora);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadGrupo::associarGrupoPontos);
    // This signal also fires when code changes the current row, hence the signal blockers in
    // limpar() and getGrupoOk().
    connect(lstGrupos, &QListWidget::currentItemChanged, this, &frmCadGrupo::grupoSelecionado);
}

// m_listas goes first, while the list widgets it was given still exist; the QDialog base deletes
// those afterwards.
frmCadGrupo::~frmCadGrupo() = default;

// Without the right, nothing is requested and the window stays closed. The remembered group is
// reset so that a save from an earlier opening does not choose a row in this one.
void frmCadGrupo::show()
{
    if (!apoioJanelas::exigirDireito(m_conf, kDireitoJanela, tr("Restrição")))
        return;
    btnEnviar->setVisible(!m_conf->getLoginAdministrador());
    limpar();
    m_listas->lembrarSalvo(0, QString());
    emit getPontosReferencia(this);
    emit getGrupo(this);
    QDialog::show();
}

void frmCadGrupo::limpar()
{
    // Emptying the group list must not reach grupoSelecionado, which would fill the form again and
    // request members.
    const QSignalBlocker bloqueio(lstGrupos);
    edtNome->clear();
    chkAlvo->setChecked(false);
    m_listas->limpar();
}

void frmCadGrupo::getGrupoOk(uint16_t ticket, QList<uint32_t> grpooids, QStringList grponomes,
                             QList<uint8_t> grpoalvos)
{
    SLOG("frmCadGrupo::getGrupoOk", SDebug::ENTRADA, " %s\n", "getGrupoOk()");
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kGrupos))
        return;
    SLOG("frmCadGrupo::getGrupoOk", SDebug::ENTRADA, " %s\n", "continuando");
    // The base version on purpose: this class's own show() would clear the form and request the
    // groups again, so each reply would cause another.
    QDialog::show();
    // The list is replaced: overlapping loads never list a group twice.
    {
        const QSignalBlocker bloqueio(lstGrupos);
        m_listas->preencherGrupos(grpooids, grponomes);
        // Flags are matched by row index, so the rows must stand in the order of the reply.
        // value(i) gives 0 past the end: with three groups and two flags, the third counts as not
        // a target.
        for (int i = 0; i < lstGrupos->count(); ++i)
            lstGrupos->item(i)->setData(Qt::StatusTipRole, int(grpoalvos.value(i)));
        // With no current row, choosing any group afterwards is a change and fires the signal,
        // even for the first row. The blocker ends with this block so that selecionarSalvo() can
        // load the points.
        lstGrupos->setCurrentItem(nullptr);
    }
    // The group just saved stays in view, its points loaded.
    m_listas->selecionarSalvo();
}

// Built anew at each call, so the member reply is split against the cache as it stands then, not
// as it was when the group was chosen.
QList<listasMembros::membro> frmCadGrupo::pontosEmbarcados()
{
    QList<listasMembros::membro> candidatos;
    for (const dadosPontoReferencia& p : m_conf->getPontosReferencia(true))
        candidatos.append({p.getPoreoid(), p.getNome(), p.getDescricao()});
    return candidatos;
}

void frmCadGrupo::carregaPontosFora()
{
    m_listas->preencherFora(pontosEmbarcados());
}

// Until the member reply arrives, the candidates are listed as outside the group. A null current
// means that the selection was cleared, and the form is left as it is.
void frmCadGrupo::grupoSelecionado(QListWidgetItem* current, QListWidgetItem* previous)
{
    Q_UNUSED(previous);
    SLOG("frmCadGrupo::grupoSelecionado", SDebug::ENTRADA, " %s\n", "grupoSelecionado()");
    if (!current)
        return;
    carregaPontosFora();
    emit getPontosGrupo(this, apoioJanelas::idDoItem(current));
    edtNome->setText(current->text());
    chkAlvo->setChecked(current->data(Qt::StatusTipRole).toInt() != 0);
}

// Just the ids of the reply are used; names and descriptions come from the cache. If group 5 and
// then group 8 are clicked, the reply for 5 still carries 5 in its command parameters, differs
// from the current 8 and is dropped.
void frmCadGrupo::getPontosGrupoOk(uint16_t ticket, QList<uint32_t> poreoids, QStringList porenomes,
                                   QStringList poredescricoes, QStringList poreacoes)
{
    Q_UNUSED(porenomes);
    Q_UNUSED(poredescricoes);
    Q_UNUSED(poreacoes);
    SLOG("frmCadGrupo::getPontosGrupoOk", SDebug::ENTRADA, " %s\n", "getPontosGrupoOk()");
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kMembros))
        return;
    // Only the members of the group shown now: a late reply of another group is dropped.
    if (!m_listas->temAtual() || idGuardado(m_conf->getComando(ticket).parametros) != m_listas->idAtual())
        return;
    SLOG("frmCadGrupo::getPontosGrupoOk", SDebug::ENTRADA, " %s\n", "continuando");
    m_listas->preencher(pontosEmbarcados(), poreoids);
}

void frmCadGrupo::ponFora2dentro()
{
    m_listas->moverParaDentro();
}

void frmCadGrupo::ponDentro2fora()
{
    m_listas->moverParaFora();
}

void frmCadGrupo::adicionar()
{
    SLOG("frmCadGrupo::adicionar", SDebug::ENTRADA, " %s\n", "adicionar()");
    m_listas->novo();
}

// Creates and changes through the same signal; the id is 0 for an entry not saved yet. The checks
// run in order and the first that fails ends the save, leaving the form untouched.
void frmCadGrupo::associarGrupoPontos()
{
    const QString nome = listasMembros::nomeSimplificado(edtNome->text());
    if (nome.isEmpty()) {
        InterfaceUsuario::critica(this, tr("Erro"), tr("Nome inválido!"));
        edtNome->setFocus();
        return;
    }
    if (m_listas->quantidadeDentro() == 0) {
        InterfaceUsuario::critica(this, tr("Erro"), tr("Insira ao menos um ponto no grupo!"));
        return;
    }
    // Exactly 800 points pass; 801 are refused.
    if (m_listas->quantidadeDentro() > kMaximoPontos) {
        InterfaceUsuario::informacao(this, windowTitle(),
                                     tr("Número máximo de pontos de referência: ") + QString::number(kMaximoPontos)
                                         + QLatin1Char('\n') + tr("Remova alguns pontos."));
        return;
    }
    if (!m_listas->temAtual())
        return;
    // Remembered before the request goes out, so that inserirGrupoOk() has an entry to complete
    // with the id from the server.
    m_listas->lembrarSalvo(m_listas->idAtual(), nome);
    emit manipularGrupoPontoAlvo(this, m_listas->idAtual(), nome, m_listas->idsDentro(),
                                 chkAlvo->isChecked() ? 1 : 0);
}

void frmCadGrupo::inserirGrupoOk(uint16_t ticket, uint32_t grpooid)
{
    SLOG("frmCadGrupo::inserirGrupoOk", SDebug::ENTRADA, " %s\n", "inserirGrupoOk()");
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kSalvar))
        return;
    // The id has to be stored before the groups are read again: getGrupoOk() chooses the saved
    // group from it.
    m_listas->aceitoComId(grpooid);
    SLOG("frmCadGrupo::inserirGrupoOk", SDebug::ENTRADA, " %s\n", "continuando");
    limpar();
    emit getGrupo(this);
}

void frmCadGrupo::excluir()
{
    if (!m_listas->temAtual())
        return;
    if (!apoioJanelas::perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir este Grupo de pontos?")))
        return;
    // Read again after the question, since the list may have been refilled while it was open.
    QListWidgetItem* atual = lstGrupos->currentItem();
    if (!atual)
        return;
    // An unsaved entry names no group on the server: it only leaves the list.
    const uint32_t id = apoioJanelas::idDoItem(atual);
    if (id != 0)
        emit excluirGrupo(this, id);
    // Deleting an item also takes its row out of the QListWidget, so the id is read first. The row
    // goes at once, without waiting for the server's answer.
    delete atual;
}

// An unsaved entry has id 0 and cannot be boarded, so the picker opens just for a group that has
// been saved.
void frmCadGrupo::selecionarVeiculos()
{
    if (!m_listas->temAtual() || m_listas->idAtual() == 0) {
        InterfaceUsuario::informacao(nullptr, tr("Alerta"), tr("Deve ser selecionado um grupo de pontos!"));
        return;
    }
    m_seletor->show();
}

void frmCadGrupo::embarcar()
{
    SLOG("frmCadGrupo::embarcar", SDebug::ENTRADA, " %s\n", "embarcar()");
    // Checked again because the selected group may have changed since the picker was opened.
    if (!m_listas->temAtual() || m_listas->idAtual() == 0)
        return;
    emit embarcarGrupoPontosMulti(this, m_listas->idAtual(), m_seletor->getVeiculosSelecionados());
}

// No group is needed: the request names just the vehicles to be cleared.
void frmCadGrupo::desembarcar()
{
    SLOG("frmCadGrupo::desembarcar", SDebug::ENTRADA, " %s\n", "desembarcar()");
    emit desembarcarGrupoPontosMulti(this, m_seletor->getVeiculosSelecionados());
}

void frmCadGrupo::mensagemDoServidor(const QString& mensagem)
{
    // The text is captured by value because the callback may run after the caller's string is
    // gone.
    sessaoLogin::depoisDasLeituras(this, [this, mensagem] { InterfaceUsuario::informacao(this, windowTitle(), mensagem); });
}

void frmCadGrupo::embarcarGrupoPontosMultiOk(uint16_t nrTicket, QString mensagem)
{
    Q_UNUSED(nrTicket);
    mensagemDoServidor(mensagem);
}

void frmCadGrupo::desembarcarGrupoPontosMultiOk(uint16_t nrTicket, QString mensagem)
{
    Q_UNUSED(nrTicket);
    mensagemDoServidor(mensagem);
}
