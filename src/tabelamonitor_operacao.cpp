// tabelaMonitor: the vehicle information requests that need more than one row of the command
// tables (the shortcuts, the table's own answers), and the operation start: boarded drivers,
// then groups, routes and macro sequences, then the start dialog and its request.

#include "tabelamonitor.h"

#include "cliconf.h"
#include "dadosatuador.h"
#include "dadossequenciamacrorb72.h"
#include "frmrelatoriogrupopontosatual.h"
#include "frmrelatoriomotoristasembarcados.h"
#include "interfaceusuario.h"
#include "modelomonitor.h"
#include "sdebug.h"
#include "sessaologin.h"
#include "sframeeventoitem.h"
#include "stcomando.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {

// Sends the vehicle information requests and handles the answers that belong to this table. An
// operation start is a chain: cmdIniOperacao asks for the boarded drivers, their answer triggers
// the requests for groups, routes and macro sequences, and the sequence answer leads to
// abrirInicioOperacao, which emits one start request. Between the steps the chain lives in
// m_iniciandoOperacao and m_veiculoOperacao, each reset by the step that uses it, and in the
// m_grupos lists. Except for getRotasOk, which only logs, the answers pass respostaDaTabela before
// they change anything.
bool em(int x, std::initializer_list<int> lista)
{
    return std::find(lista.begin(), lista.end(), x) != lista.end();
}

// Both tables below rest on this list, so a model added here changes what the dialog shows and
// also which request is sent.
bool modeloRb72(int m)
{
    return em(m, {1, 8, 13, 15, 18, 22});
}

const QString kPastaImagens = QStringLiteral(":/main/imagens/");

// What the start dialog shows, by equipment model and class: the first row that holds.
struct visibilidadeInicio
{
    bool (*vale)(int m, int c);
    bool sequencia;
    bool grupo;
    bool acoes;
};
// Order counts, since a later row may hold too. Model 6 with class 41 stops at the third row and
// shows the group only; with class 50 it reaches the fourth and shows the actions as well. The
// last row holds for everything, so the search always finds one.
const visibilidadeInicio kVisibilidadeInicio[] = {
    {[](int m, int c) { return (modeloRb72(m) || c == 103) && em(c, {103, 107, 108}); }, false, false, false},
    {[](int m, int) { return modeloRb72(m); }, true, false, false},
    {[](int m, int c) { return em(c, {41, 47}) && em(m, {3, 6, 12, 14}); }, false, true, false},
    {[](int m, int) { return em(m, {6, 12, 14}); }, false, true, true},
    {[](int m, int c) { return m == 10 && c == 113; }, false, false, false},
    {[](int, int) { return true; }, false, true, true},
};

// Which request the start sends, by model and class: the first row that holds. This table and
// the one above differ on purpose (model 14 with class 41/47, class 34, class 103).
enum pedidoInicio { I_SEM_GRUPO, I_SEQUENCIA, I_YRQ, I_ACOES };
struct linhaPedidoInicio
{
    bool (*vale)(int m, int c);
    pedidoInicio pedido;
};
// Order counts here too. Model 8 with class 103 fails the first row and takes the second, so it
// sends I_SEQUENCIA although the dialog hid the sequence. Model 14 with class 41 matches none of
// the special rows and ends at I_ACOES.
const linhaPedidoInicio kPedidosInicio[] = {
    {[](int m, int c) { return modeloRb72(m) && em(c, {107, 108}); }, I_SEM_GRUPO},
    {[](int m, int) { return modeloRb72(m); }, I_SEQUENCIA},
    {[](int m, int c) { return em(c, {41, 47}) && em(m, {3, 6, 12}); }, I_YRQ},
    {[](int m, int c) { return (em(m, {6, 12, 14}) && c == 34) || c == 103; }, I_YRQ},
    {[](int, int) { return true; }, I_ACOES},
};

// The preset action rows: code, and the value typed in (null: the operator list shown instead).
struct acaoPredefinida
{
    quint16 codigo;
    // The null is tested as a pointer in abrirInicioOperacao, so an empty string here would count
    // as a typed value.
    const char* valor;
};
const acaoPredefinida kAcoesFixas[] = {{515, "120"}, {509, nullptr}, {530, "60"}, {521, nullptr}, {502, "60"}};
const acaoPredefinida kAcoesSatelite[] = {{528, "30"}, {529, "15"}};
// Actuators and sensors that get a row when the vehicle has them, in this order.
const quint16 kAcoesDispositivos[] = {196, 241, 249, 250, 251, 248, 247, 246, 231, 229,
                                      227, 234, 232, 233, 240, 245, 252, 253, 254, 228};

} // namespace

// ---------------------------------------------------------------------------
// The shortcuts

void tabelaMonitor::ultimosComandos()
{
    SLOG("tabelaMonitor::ultimosComandos", 1, " %s\n", "ultimosComandos()");
    const uint32_t veioid = getVeioidSelecionado();
    if (!veioid)
        return;
    // Typed for the user's clock, read by the server in its own zone.
    const QString fmt = QStringLiteral("dd/MM/yyyy hh:mm");
    // The clock is read once, so both ends of the period come from the same instant. addMonths
    // keeps to the length of the month: three months before 31 May is the last day of February.
    const QDateTime agora = agoraUsuario();
    const QStringList valores{conf->horaUsuarioParaServidor(agora.addMonths(-3).toString(fmt), fmt),
                              conf->horaUsuarioParaServidor(agora.toString(fmt), fmt), QStringLiteral("10")};
    // The format has one letter for each value, three strings here, so the two must change
    // together.
    reportGetRelatorio(19, veioid, QStringLiteral("sss"), valores, 1);
}

void tabelaMonitor::ultimasPosicoes()
{
    SLOG("tabelaMonitor::ultimasPosicoes", 1, " %s\n", "ultimasPosicoes()");
    const uint32_t veioid = getVeioidSelecionado();
    if (!veioid)
        return;
    // Emptied before the request goes out, so that positions of an earlier report do not mix with
    // the new answer.
    conf->limparRelatorioPosicoes();
    // The same format writes the time and tells horaUsuarioParaServidor how to read it. It differs
    // from the one in ultimosComandos, so the two are not interchangeable.
    const QString fmt = QStringLiteral("yyyy-MM-dd hh:mm");
    const QDateTime agora = agoraUsuario();
    emit relatorioPosicoes(this, veioid, conf->horaUsuarioParaServidor(agora.addMonths(-3).toString(fmt), fmt),
                           conf->horaUsuarioParaServidor(agora.toString(fmt), fmt), 10);
}

void tabelaMonitor::cmdRelatorioLoginOnline()
{
    emit relatorioLoginOnline(this);
}

void tabelaMonitor::recuperaRelatorioMotoristasEmbarcados(uint32_t veioid)
{
    // The start flag stays as it is: a start in progress takes the next answer.
    emit getMotoristasEmbarcados(this, veioid);
}

// ---------------------------------------------------------------------------
// The table's own answers

bool tabelaMonitor::respostaDaTabela(uint16_t ticket, quint32 codigo, uint32_t* veioid)
{
    const stComando c = conf->getComando(ticket);
    // An answer counts only if this table made the request its ticket belongs to.
    if (c.solicitante != this)
        return false;
    // The ticket must also belong to the kind of command the calling slot answers, or one reply
    // could be taken for another.
    if (c.codigo != codigo) {
        SLOG("tabelaMonitor::respostaDaTabela", 1, " %s%u\n", "resposta de outro comando ignorada: ", unsigned(c.codigo));
        return false;
    }
    // Callers that need the vehicle get it from the parameters stored with the request, not from
    // the current row. Text that is no number converts to 0 and is refused, as is a plain 0, so
    // the output is to be used only when the result is true.
    if (veioid) {
        bool ok = false;
        *veioid = c.parametros.toUInt(&ok);
        if (!ok || !*veioid) {
            SLOG("tabelaMonitor::respostaDaTabela", 1, " %s\n", "resposta sem veículo guardado ignorada");
            return false;
        }
    }
    return true;
}

void tabelaMonitor::getLayoutGruposPontoAtualOk(uint16_t nrTicket, uint32_t, QString nomeLayout,
                                                QList<uint32_t> lytGrpPontosAtuaisIds,
                                                QStringList lytGrpPontosAtuaisNomes,
                                                QStringList gprNomelayoutPontosAtuais)
{
    if (!respostaDaTabela(nrTicket, 218, nullptr))
        return;
    // Each answer opens its own window, once the reply has been read.
    sessaoLogin::depoisDasLeituras(this, [this, nomeLayout, lytGrpPontosAtuaisIds, lytGrpPontosAtuaisNomes,
                                               gprNomelayoutPontosAtuais] {
        // The lists were captured by value, because the slot's arguments are gone by the time this
        // runs.
        auto* janela = new frmRelatorioGrupoPontosAtual(this, conf);
        janela->preencherTabela(nomeLayout, lytGrpPontosAtuaisIds, lytGrpPontosAtuaisNomes, gprNomelayoutPontosAtuais);
    });
}

void tabelaMonitor::getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> ids, QStringList nomes,
                                              QList<uint32_t> logins, QStringList clientes,
                                              QStringList gerenciadoras, char embStatus, QString embDtStatus)
{
    uint32_t veioid = 0;
    if (!respostaDaTabela(nrTicket, 222, &veioid))
        return;
    // The same answer serves the report and the operation start, and only this flag tells them
    // apart.
    if (!m_iniciandoOperacao) {
        sessaoLogin::depoisDasLeituras(this, [=] {
            auto* janela = new frmRelatorioMotoristasEmbarcados(this, conf);
            janela->carregarMotoristasEmbarcados(veioid, ids, nomes, logins, clientes, gerenciadoras, embStatus,
                                                 embDtStatus);
        });
        return;
    }
    // Lowered before the exits below, so that a start refused for want of a driver does not turn
    // the next report into a start.
    m_iniciandoOperacao = false;
    // Only vehicles with accessory 224 need a driver: with an empty list they stop here, while a
    // vehicle without it goes on.
    if (conf->temAcessorio(veioid, 224) && ids.isEmpty()) {
        sessaoLogin::depoisDasLeituras(this, [this] {
            InterfaceUsuario::informacao(this, QStringLiteral("Atenção!"),
                                         tr("Para Início de Operação é necessário embarcar motorista."));
        });
        return;
    }
    // The dialog is for this vehicle, whatever row is current when the last answer comes.
    m_veiculoOperacao = veioid;
    // The sequences are asked for last because their answer opens the dialog, which also shows the
    // groups and routes. Asked for earlier, they could open it with the lists of a previous
    // request.
    emit getGrupo(this);
    emit getRotas(this);
    emit getSequenciaMacroRb72(this);
}

void tabelaMonitor::getGrupoOk(uint16_t ticket, QList<uint32_t> grpooids, QStringList grponomes,
                               QList<uint8_t> grpoalvos)
{
    SLOG("tabelaMonitor::getGrupoOk", 1, " %s\n", "getGrupoOk()");
    if (!respostaDaTabela(ticket, 46, nullptr))
        return;
    SLOG("tabelaMonitor::getGrupoOk", 1, " %s\n", "continuando");
    // The three lists go together by index and are replaced as a whole; abrirInicioOperacao reads
    // them when it fills the group box.
    m_gruposIds = grpooids;
    m_gruposNomes = grponomes;
    m_gruposAlvos = grpoalvos;
}

// Nothing is stored here: the dialog reads the routes from conf->getRotas().
void tabelaMonitor::getRotasOk(uint16_t ticket)
{
    SLOG("tabelaMonitor::getRotasOk", 1, " %s%u\n", "getRotasOk() ", unsigned(ticket));
}

void tabelaMonitor::getSequenciaMacroRb72Ok(uint16_t nrTicket)
{
    if (!respostaDaTabela(nrTicket, 261, nullptr))
        return;
    SLOG("tabelaMonitor::getSequenciaMacroRb72Ok", 1, " %s\n", "continuando");
    // The vehicle is taken and reset in one go, so a second sequence answer finds 0 and opens no
    // second dialog.
    const uint32_t veioid = m_veiculoOperacao;
    m_veiculoOperacao = 0;
    if (!veioid)
        return;
    sessaoLogin::depoisDasLeituras(this, [this, veioid] { abrirInicioOperacao(veioid); });
}

// ---------------------------------------------------------------------------
// Operation start

void tabelaMonitor::cmdIniOperacao()
{
    m_iniciandoOperacao = true;
    const veiculoComando v = veiculoDoComando();
    if (!v.veioid) {
        // Without a vehicle no request goes out, and a flag left up would make the next drivers
        // report look like a start.
        m_iniciandoOperacao = false;
        return;
    }
    emit getMotoristasEmbarcados(this, v.veioid);
}

// Joins the rows as code, operator and value, parted by spaces. With operator data "1" in both,
// code 515 with value "120" and code 509 with no value and operator index 2 give "515 1 120 509 1
// 2".
QString tabelaMonitor::textoAcoesOperacao(const QList<linhaAcaoOperacao>& linhas)
{
    QString texto;
    for (const linhaAcaoOperacao& l : linhas) {
        if (l.codigo == QLatin1String("-1"))
            continue;
        // Tests the text and not the row number, so a skipped first row leaves no leading space.
        if (!texto.isEmpty())
            texto += QLatin1Char(' ');
        texto += l.codigo + QLatin1Char(' ') + l.operador + QLatin1Char(' ');
        // Spaces part the fields, so those inside a value become "^": " 10 20 " is written as
        // "10^20". A blank value gives way to the index of the chosen operator.
        if (!l.valor.simplified().isEmpty())
            texto += l.valor.trimmed().replace(QLatin1Char(' '), QLatin1Char('^'));
        else
            texto += QString::number(l.indiceOperador);
    }
    return texto;
}

void tabelaMonitor::abrirInicioOperacao(uint32_t veioid)
{
    veiculoComando v = veiculoDe(veioid);
    // The row may have gone while the answers were on their way.
    if (!veiculoAindaNaTabela(v))
        return;
    // Model and class are read once and serve both the dialog and the request, so the two agree
    // even if the cache changes while the dialog is open.
    const dadosVeiculo vei = conf->getVeiculo(veioid);
    const int m = vei.getEquipModelo();
    const int c = vei.getEquipClasse();

    // The dialog is a child of this table and dies with it, which can happen while its event loop
    // runs; the guarded pointer shows that afterwards.
    QPointer<QDialog> dialogo = new QDialog(this);
    dialogo->setWindowTitle(v.placa + QStringLiteral(" - ") + tr("Início de operação"));
    auto* cboRota = new QComboBox(dialogo);
    cboRota->setObjectName(QStringLiteral("cboRota"));
    auto* cboSequencia = new QComboBox(dialogo);
    cboSequencia->setObjectName(QStringLiteral("cboSequencia"));
    auto* cboGrupo = new QComboBox(dialogo);
    cboGrupo->setObjectName(QStringLiteral("cboGrupo"));
    auto* lblRota = new QLabel(tr("Rota:"), dialogo);
    auto* lblSequencia = new QLabel(tr("Sequência macro:"), dialogo);
    auto* lblGrupo = new QLabel(tr("Grupo alvo:"), dialogo);
    auto* rolagem = new QScrollArea(dialogo);
    rolagem->setObjectName(QStringLiteral("acoes"));
    rolagem->setWidgetResizable(true);
    auto* quadro = new QFrame(rolagem);
    auto* coluna = new QVBoxLayout(quadro);
    rolagem->setWidget(quadro);

    // The action rows, in order.
    QList<sFrameEventoItem*> linhas;
    // Builds a row fixed to one code. The code is stored as text because it is read back as a
    // string for textoAcoesOperacao, and the add and remove buttons are hidden so that 'linhas'
    // stays the full list. The rows belong to the dialog and are valid only until it is deleted.
    auto linha = [&](quint16 codigo) {
        auto* l = new sFrameEventoItem(quadro, conf, 7, 0);
        l->cboTipo()->clear();
        l->cboTipo()->addItem(conf->getAtuador(codigo).getDescricao(), QString::number(codigo));
        l->cboEventoAtivado(0, QString(), QString());
        l->btnAdd()->hide();
        l->btnRem()->hide();
        coluna->addWidget(l);
        linhas << l;
        return l;
    };
    auto predefinida = [&](const acaoPredefinida& a) {
        sFrameEventoItem* l = linha(a.codigo);
        if (a.valor) {
            l->edtValor()->setText(QString::fromLatin1(a.valor));
        } else {
            l->cboOperador()->show();
            l->cboValor()->hide();
        }
    };
    for (const acaoPredefinida& a : kAcoesFixas)
        predefinida(a);
    if (vei.getSatelital() != 0)
        for (const acaoPredefinida& a : kAcoesSatelite)
            predefinida(a);
    // One row for code 514, however many of the four accessories the vehicle has.
    if (conf->temAcessorio(veioid, 235) || conf->temAcessorio(veioid, 236) || conf->temAcessorio(veioid, 238) ||
        conf->temAcessorio(veioid, 239))
        linha(514);
    // A code present both as actuator and as sensor still gets a single row.
    for (quint16 codigo : kAcoesDispositivos)
        if (conf->temAtuador(veioid, codigo) || conf->temSensor(veioid, codigo))
            linha(codigo);
    coluna->addStretch();

    const visibilidadeInicio* vis = nullptr;
    for (const visibilidadeInicio& r : kVisibilidadeInicio)
        if (r.vale(m, c)) {
            vis = &r;
            break;
        }
    lblSequencia->setVisible(vis->sequencia);
    cboSequencia->setVisible(vis->sequencia);
    lblGrupo->setVisible(vis->grupo);
    cboGrupo->setVisible(vis->grupo);
    // Hiding the area does not empty it: its rows are still read after the dialog closes.
    rolagem->setVisible(vis->acoes);

    // The id 0 stands for no route. As the first item it is also the initial choice, and the two
    // boxes below start at 0 in the same way.
    cboRota->addItem(tr("Nenhuma"), 0u);
    const QList<QStringList> rotas = conf->getRotas();
    // Starts at 1, so the first record is never offered. A record with missing fields gives an
    // empty name and id 0 instead of an index error.
    for (int i = 1; i < rotas.size(); ++i)
        cboRota->addItem(rotas.at(i).value(1), rotas.at(i).value(0).toUInt());
    cboSequencia->addItem(tr("Manter sequenciamento atual"), 0u);
    for (const dadosSequenciaMacroRb72& s : conf->getSequenciaMacroRb72())
        cboSequencia->addItem(s.getNome(), s.getId());
    cboGrupo->addItem(tr("Nenhum"), 0u);
    // Only groups with a target value other than 0 are listed. value() returns 0 past the end, so
    // with three ids and targets {1, 0} only the first group appears.
    for (int i = 0; i < m_gruposIds.size(); ++i)
        if (m_gruposAlvos.value(i) != 0)
            cboGrupo->addItem(m_gruposNomes.value(i), m_gruposIds.at(i));

    auto* grade = new QGridLayout(dialogo);
    grade->addWidget(lblRota, 0, 0);
    grade->addWidget(cboRota, 0, 1);
    grade->addWidget(lblSequencia, 1, 0);
    grade->addWidget(cboSequencia, 1, 1);
    grade->addWidget(lblGrupo, 2, 0);
    grade->addWidget(cboGrupo, 2, 1);
    grade->addWidget(rolagem, 3, 0, 1, 2);
    auto* botoes = new QHBoxLayout;
    auto* ok = new QPushButton(QIcon(kPastaImagens + QStringLiteral("ok.png")), tr("&Ok"), dialogo);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    auto* cancelar = new QPushButton(QIcon(kPastaImagens + QStringLiteral("cancelar.png")), tr("&Cancelar"), dialogo);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(ok, &QPushButton::clicked, dialogo, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, dialogo, &QDialog::reject);
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    botoes->addStretch();
    grade->addLayout(botoes, 4, 0, 1, 2);

    QPointer<tabelaMonitor> viva(this);
    const bool aceito = executarDialogoComando(dialogo);
    // The table or the dialog may have been destroyed while the dialog ran, and from here on both
    // are used.
    if (!viva || !dialogo)
        return;
    // Everything is copied out before the dialog is deleted, because its boxes and rows go with
    // it. Hidden boxes are read as well and give their initial id, 0.
    QList<linhaAcaoOperacao> itens;
    for (sFrameEventoItem* l : qAsConst(linhas))
        itens << linhaAcaoOperacao{l->cboTipo()->currentData().toString(), l->cboOperador()->currentData().toString(),
                                   l->edtValor()->text(), l->cboOperador()->currentIndex()};
    const QString acoes = textoAcoesOperacao(itens);
    const uint32_t rotoid = cboRota->currentData().toUInt();
    const uint32_t sqmoid = cboSequencia->currentData().toUInt();
    const uint32_t grpooid = cboGrupo->currentData().toUInt();
    delete dialogo;
    if (!aceito)
        return;
    // Only button 0, Sim, goes on. The question may run an event loop too, so 'viva' is tested
    // after it and before any member is used.
    if (InterfaceUsuario::perguntaBotoes(this, tituloComando(v, tr("Envio de comando")),
                                         tr("Tem certeza que deseja iniciar operação?"), {tr("&Sim"), tr("&Não")}, 0,
                                         -1) != 0 || !viva)
        return;
    // Checked again because the vehicle may have left the table while the dialog or the question
    // was open.
    if (!veiculoAindaNaTabela(v))
        return;
    // The search runs on the model and class that chose the visible fields; its last row gives
    // this same value.
    pedidoInicio pedido = I_ACOES;
    for (const linhaPedidoInicio& r : kPedidosInicio)
        if (r.vale(m, c)) {
            pedido = r.pedido;
            break;
        }
    switch (pedido) {
    // Sends group 0 and no actions, whatever the boxes hold.
    case I_SEM_GRUPO: emit iniOperacao(this, veioid, rotoid, 0, QString()); break;
    case I_SEQUENCIA: emit iniOperacaoSequenciamentoMacroRb72(this, veioid, rotoid, sqmoid); break;
    case I_YRQ: emit iniOperacaoYrq(this, veioid, rotoid, grpooid); break;
    // The only request that carries the action text. Model 14 with class 41 comes here with the
    // area hidden, so its preset rows are sent as they were filled in.
    case I_ACOES: emit iniOperacao(this, veioid, rotoid, grpooid, acoes); break;
    }
}
