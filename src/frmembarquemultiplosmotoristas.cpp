/*
 * Lets the user pick drivers and vehicles of a client and send boarding or unboarding commands for
 * them. show() loads clients and vehicles from the configuration, asks for the driver list and
 * waits until it arrives or the wait is closed. Choosing a client, a driver or a plate narrows the
 * other lists to that client, and the filters work on the full list kept in memory. Replacing or
 * clearing a vehicle's drivers is sent at once; adding or removing some first asks who is on
 * board, and the reply is merged with the selection and sent back as the new full list. Results
 * gather in one label, which also serves as the memory of what was already reported.
 */
#include "frmembarquemultiplosmotoristas.h"
#include "ui_frmembarquemultiplosmotoristas.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QSet>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr quint64 DIREITO_EMBARQUE = 0x4000;
// Compared with the command number of replies, refusals and failed sends, to recognise the ones
// that end the wait opened by show().
constexpr quint32 CMD_MOTORISTAS = 317;
// Identifies the replies that complete a pending add or remove operation.
constexpr quint32 CMD_EMBARCADOS = 222;
constexpr quint32 CMD_ASSOCIAR = 180;
constexpr int PRAZO_LISTA_MS = apoioJanelas::kPrazoResposta;

// Device models whose units take drivers.
const int kModelosComMotorista[] = {1, 8, 13, 15, 18, 22};

// Driver row indexes of the 317 reply.
enum : int { M_ID = 0, M_NOME = 1, M_CARTEIRA = 2, M_ADMISSAO = 3, M_TIPO = 4, M_FILIAL = 6, M_CLIENTE = 7,
             M_LOGIN = 8, M_OCULTO = 10 };

// Hiring-time bands, by index of the combo: the earliest and the latest hiring date as months
// before today (-1: no bound). Adjacent bands share their boundary day.
struct faixaContratacao
{
    // The bound further back in time, so it is the larger number of months when both are given.
    int mesesInicio;
    int mesesFim;
};
// The position links this table to the combo: entry 0 is the prompt and entry n is text n-1 of
// kTemposContratacao. Both tables must grow together and in the same order.
const faixaContratacao kFaixas[] = {
    {-1, -1},                                                   // "Selecione..."
    {3, 0},   {6, 3},   {9, 6},   {12, 9},  {15, 12}, {18, 15}, // months
    {21, 18}, {24, 21}, {36, 24}, {48, 36}, {60, 48},           // ... and years
    {-1, 60},                                                   // more than five years
};

// Twelve texts for the twelve bands after entry 0 of kFaixas. "12 Meses" is combo index 4 and so
// the band {12, 9}.
const char* const kTemposContratacao[] = {
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "3 Meses"),
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "6 Meses"),
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "9 Meses"),
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "12 Meses"),
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "15 Meses"),
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "18 Meses"),
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "21 Meses"),
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "24 Meses"),
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "3 anos"),
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "4 anos"),
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "5 anos"),
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "mais de 5 anos"),
};
// Shown without translation, because the chosen text is compared with the licence field of the
// driver rows.
const char* const kCarteiras[] = {"A", "AB", "AC", "AD", "AE", "B", "C", "D", "E"};
const char* const kTiposMotorista[] = {
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "Agregado"),
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "Terceiro"),
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "Funcionario"),
};

struct coluna
{
    const char* titulo;
    int largura;
};
// The order must match the setItem calls of preencherMotoristas(). Columns 0 and 8 are hidden but
// read back: the driver id when boarding and the client id when a row is clicked.
const coluna kColunasMotoristas[] = {
    {QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "idMotorista"), 100},
    {QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "Nome"), 110},
    {QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "Login"), 150},
    {QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "Tipo de carteira"), 140},
    {QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "Data de admissão"), 150},
    {QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "Tipo de motorista"), 170},
    {QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "Filial"), 170},
    {QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "Cliente"), 100},
    {QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "idCliente"), 100},
};
// Column 0 is hidden and gives the vehicle id for commands and results; column 3 holds a button
// widget instead of an item.
const coluna kColunasVeiculos[] = {
    {QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "idVeiculo"), 80},
    {QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "Placa"), 80},
    {QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "Modelo"), 100},
    {QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "Relatorio"), 100},
};

// The result messages, in the order the label shows them, in the user's language.
QString textoResultado(const char* texto)
{
    // The context must be the same as in the QT_TRANSLATE_NOOP marks, or the translation is not
    // found.
    return QCoreApplication::translate("frmEmbarqueMultiplosMotoristas", texto);
}
// The messages are functions so that each call translates anew. The same text is written to the
// label and later searched for in it, so both uses must go through these functions.
QString kM0() { return textoResultado(QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "- Comando enviado com sucesso.")); }
QString kM1()
{
    return textoResultado(QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas",
                                            "- Existem motoristas que não puderam ser removidos pois foram embarcados "
                                            "por outro usuário (Consulte o relatório)."));
}
QString kM2()
{
    // Only the translated text is escaped; the font tags around it have to stay markup for the
    // label to show it in red.
    return QStringLiteral("<font color=\"red\">")
           + textoResultado(QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas",
                                              "- Falha no embarque para o(s) veículo(s) marcado(s) em vermelho - Existe o "
                                              "mesmo login já embarcado por outro usuário (Consulte o relatório)."))
                 .toHtmlEscaped()
           + QStringLiteral("</font>");
}
const QString kQuebra = QStringLiteral("<br/>");
const QColor kCorFalha(250, 128, 114);

template <size_t N>
void definirColunas(QTableWidget* t, const coluna (&colunas)[N])
{
    // The size of the array gives the column count, so a column is added by extending its table.
    QStringList titulos;
    for (const coluna& c : colunas)
        titulos << QCoreApplication::translate("frmEmbarqueMultiplosMotoristas", c.titulo);
    t->setColumnCount(int(N));
    t->setHorizontalHeaderLabels(titulos);
    for (int i = 0; i < int(N); ++i)
        t->setColumnWidth(i, colunas[i].largura);
    apoioJanelas::alargarAosTitulos(t);
}

// Entry 0 is a prompt, and the filters rely on this: an index above 0 means a choice was made.
template <size_t N>
void preencherFiltro(QComboBox* combo, const char* const (&itens)[N], bool traduzir)
{
    combo->clear();
    combo->addItem(QCoreApplication::translate("frmEmbarqueMultiplosMotoristas", "Selecione..."));
    for (const char* item : itens)
        combo->addItem(traduzir ? QCoreApplication::translate("frmEmbarqueMultiplosMotoristas", item)
                                : QString::fromLatin1(item));
}

QTableWidgetItem* celula(const QString& texto) { return new QTableWidgetItem(texto); }

// Takes the list by value, so sorting does not disturb the caller's order.
QList<uint32_t> ordenada(QList<uint32_t> l)
{
    std::sort(l.begin(), l.end());
    return l;
}

} // namespace

frmEmbarqueMultiplosMotoristas::frmEmbarqueMultiplosMotoristas(QWidget* parent, cliConf* conf_)
    : QDialog(parent), ui(new Ui::frmEmbarqueMultiplosMotoristas), conf(conf_), m_prazoLista(this)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // No boarding has been sent yet: the two real types are 0 for adding and 1 for replacing.
    ultimoTipoEmbarque = 999;
    definirColunas(ui->tbwMotoristas, kColunasMotoristas);
    // Hidden, not left out: the ids travel with their rows, so commands and clicks can read them
    // from the table.
    ui->tbwMotoristas->setColumnHidden(0, true);
    ui->tbwMotoristas->setColumnHidden(8, true);
    definirColunas(ui->tbwPlaca, kColunasVeiculos);
    ui->tbwPlaca->setColumnHidden(0, true);
    // A row chosen with the mouse stays under it: the report button beside it is the next click.
    apoioJanelas::naoRolarAoClicar(ui->tbwMotoristas);
    apoioJanelas::naoRolarAoClicar(ui->tbwPlaca);
    // The result messages carry font and line break tags, so text from the server must be escaped
    // before it joins them.
    ui->label_alert->setTextFormat(Qt::RichText);
    ui->label_alert->setText(QString());
    m_prazoLista.setObjectName(QStringLiteral("prazoLista"));
    // Fires once for each request; show() starts it again for the next one.
    m_prazoLista.setSingleShot(true);
    m_prazoLista.setInterval(PRAZO_LISTA_MS);
    connect(&m_prazoLista, &QTimer::timeout, this, &frmEmbarqueMultiplosMotoristas::prazoListaEsgotado);
}

frmEmbarqueMultiplosMotoristas::~frmEmbarqueMultiplosMotoristas() { delete ui; }

// ---------------------------------------------------------------------------
// Opening, clearing and the wait for the driver list

void frmEmbarqueMultiplosMotoristas::show()
{
    clientes = conf->getClientes();
    // Rebuilt at each opening and limited to the models that take drivers. The plate combo and the
    // vehicle table draw on this list alone.
    veiculos.clear();
    for (const dadosVeiculo& v : conf->getVeiculos())
        if (std::find(std::begin(kModelosComMotorista), std::end(kModelosComMotorista), v.getEquipModelo()) !=
            std::end(kModelosComMotorista))
            veiculos << v;
    // Needs 'clientes' and 'veiculos' loaded above, as it fills the combos from them. Running it
    // before the permission test also empties the tables of an earlier use when access is refused.
    limpar();
    if (!apoioJanelas::exigirDireito(conf, DIREITO_EMBARQUE, tr("Restrição")))
        return;
    // A configuration-mode login may look at drivers but does not board.
    const bool embarca = !conf->getLoginAdministrador();
    ui->groupBoxPlaca->setVisible(embarca);
    ui->tbwPlaca->setVisible(embarca);
    for (QWidget* b : {ui->btnEmbarcarAdicionando, ui->btnEmbarcarSubistituindo, ui->btnDesembarcarMotoristaSel,
                       ui->btnDesembarcarTodos})
        b->setVisible(embarca);
    // Passes this dialog as the requester, which is how the reply is later matched to it.
    emit getMotoristas(this);
    QDialog::show();
    // Keeps a single wait: if one is already open, it is neither reopened nor is its deadline
    // restarted.
    if (m_aguarde.aberta())
        return;
    m_aguarde.setPodeFechar(false);
    // Has to start before abrir(), which returns only once the wait is closed; started afterwards,
    // the deadline could not end it.
    m_prazoLista.start();
    m_aguarde.abrir(); // returns when the list, a refusal, a lost connection or the deadline closes it
}

void frmEmbarqueMultiplosMotoristas::limpar()
{
    ui->tbwMotoristas->clearContents();
    ui->tbwMotoristas->setRowCount(0);
    ui->tbwPlaca->clearContents();
    ui->tbwPlaca->setRowCount(0);
    ui->edtNome->clear();
    ui->edtFilial->clear();
    preencherFiltro(ui->cbTempoContratacao, kTemposContratacao, true);
    preencherFiltro(ui->cbCarteira, kCarteiras, false);
    preencherFiltro(ui->cbTipoMotorista, kTiposMotorista, true);
    // No client is chosen after a reset, so the plates of all loaded vehicles are offered.
    preencherPlacas(veiculos);
    ui->label_alert->setText(QString());
    ui->cbCliente->clear();
    ui->cbCliente->addItem(tr("Selecione..."));
    // By name as a person reads it ("Cargas Paraná 2" before "Cargas Paraná 18"); the list itself
    // keeps the cache's order, in which the last client of an id names it.
    QList<QPair<QString, uint32_t>> nomes;
    for (const dadosCliente& c : qAsConst(clientes))
        nomes << qMakePair(c.getNome().trimmed(), c.getClioid());
    // A stable sort keeps clients with equal names in the order of the cache.
    std::stable_sort(nomes.begin(), nomes.end(), [](const QPair<QString, uint32_t>& a, const QPair<QString, uint32_t>& b) {
        return apoioJanelas::antesNaOrdemNatural(a.first, b.first);
    });
    for (const auto& n : qAsConst(nomes))
        ui->cbCliente->addItem(n.first, n.second);
    // Without a client a click on a driver only picks that driver's client, so one row is enough;
    // choosing a client switches to multiple selection.
    ui->tbwMotoristas->setSelectionMode(QAbstractItemView::SingleSelection);
    limparMarcacoes();
    fecharAguarde();
}

void frmEmbarqueMultiplosMotoristas::fecharAguarde()
{
    // The deadline stops even when no wait is open, so it cannot fire for a request that is
    // already settled.
    m_prazoLista.stop();
    if (m_aguarde.aberta())
        m_aguarde.fechar();
}

void frmEmbarqueMultiplosMotoristas::prazoListaEsgotado()
{
    // With the wait already closed there is nothing to report, and no box appears.
    if (!m_aguarde.aberta())
        return;
    fecharAguarde();
    // The timer may fire while a reader waits in the middle of a frame: the box waits for it.
    sessaoLogin::depoisDasLeituras(this, [this] {
        InterfaceUsuario::critica(this, tr("Embarque de Motoristas"), tr("Lista de motoristas não recebida."));
    });
}

void frmEmbarqueMultiplosMotoristas::comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString)
{
    // Only a refusal of this dialog's own driver list ends the wait; refusals of other commands
    // are ignored here.
    if (nrComando == CMD_MOTORISTAS && apoioJanelas::ehMinhaResposta(conf, this, nrTicket, CMD_MOTORISTAS))
        fecharAguarde();
}

void frmEmbarqueMultiplosMotoristas::comandoNaoEnviado(QObject* solicitante, uint16_t nrComando, QString motivo)
{
    if (solicitante != this)
        return;
    // A failed list request just releases the wait; the boxes below are for the other commands of
    // this dialog.
    if (nrComando == CMD_MOTORISTAS) {
        fecharAguarde();
        return;
    }
    // The box is shown later, and the dialog may be destroyed in the meantime. The QPointer then
    // reads null and the box is skipped.
    QPointer<frmEmbarqueMultiplosMotoristas> eu(this);
    sessaoLogin::depoisDasLeituras(this, [eu, motivo] {
        if (eu)
            InterfaceUsuario::critica(eu, tr("Embarque de Motoristas"), motivo);
    });
}

void frmEmbarqueMultiplosMotoristas::conexaoPerdida() { fecharAguarde(); }

void frmEmbarqueMultiplosMotoristas::getMotoristasOk(uint16_t nrTicket, QList<QStringList> infoMotoristas)
{
    // Checks the ticket, so a list that answers another request does not replace this one.
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, CMD_MOTORISTAS))
        return;
    motoristas.clear();
    // Keeps rows that reach index M_OCULTO and have it empty. As that is the highest of the row
    // indexes, the later at() calls on these rows need no size check.
    for (const QStringList& linha : qAsConst(infoMotoristas))
        if (linha.size() > M_OCULTO && linha.at(M_OCULTO).isEmpty())
            motoristas << linha;
    // The table is filled before the wait closes, so the drivers are already there when the window
    // becomes usable.
    preencherMotoristas(motoristas);
    fecharAguarde();
}

// ---------------------------------------------------------------------------
// Tables and combos

void frmEmbarqueMultiplosMotoristas::preencherMotoristas(const QList<QStringList>& linhas)
{
    // Built once per fill, so the client name of each row is a lookup and not a search through the
    // list.
    QHash<uint32_t, QString> nomes;
    for (const dadosCliente& c : qAsConst(clientes))
        nomes.insert(c.getClioid(), c.getNome()); // the last match wins
    QTableWidget* t = ui->tbwMotoristas;
    // Holds back repainting while the rows are rebuilt; it must be switched on again at the end or
    // the table stays frozen.
    t->setUpdatesEnabled(false);
    t->clear();
    t->setRowCount(linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        const QStringList& l = linhas.at(i);
        t->setItem(i, 0, celula(l.at(M_ID)));
        t->setItem(i, 1, celula(l.at(M_NOME)));
        t->setItem(i, 2, celula(l.at(M_LOGIN)));
        t->setItem(i, 3, celula(l.at(M_CARTEIRA)));
        t->setItem(i, 4, celula(l.at(M_ADMISSAO)));
        t->setItem(i, 5, celula(l.at(M_TIPO)));
        t->setItem(i, 6, celula(l.at(M_FILIAL)));
        // An unknown client gives an empty name, but its id still goes into hidden column 8, so
        // the row can be clicked like the others.
        t->setItem(i, 7, celula(nomes.value(l.at(M_CLIENTE).toUInt())));
        t->setItem(i, 8, celula(l.at(M_CLIENTE)));
    }
    // clear() also drops the header texts, so the columns are set up again. The column count does
    // not change, and the hidden columns stay hidden.
    definirColunas(t, kColunasMotoristas);
    t->setUpdatesEnabled(true);
}

void frmEmbarqueMultiplosMotoristas::preencherVeiculos(const QList<dadosVeiculo>& lista)
{
    // Loaded once, on the first call, and shared by all buttons. It cannot be a global, because a
    // QPixmap needs the application object to exist.
    static const QPixmap kIcone(QStringLiteral(":/main/imagens/relatorio_motorista.png"), "PNG");
    QTableWidget* t = ui->tbwPlaca;
    t->setUpdatesEnabled(false);
    t->clear();
    t->setRowCount(lista.size());
    for (int i = 0; i < lista.size(); ++i) {
        const dadosVeiculo& v = lista.at(i);
        t->setItem(i, 0, celula(QString::number(v.getVeioid())));
        t->setItem(i, 1, celula(v.getPlaca()));
        t->setItem(i, 2, celula(v.getModeloMarca()));
        // The panel exists to centre the button in its cell. setCellWidget hands it to the table,
        // which then owns it together with the button.
        auto* painel = new QWidget;
        auto* layout = new QHBoxLayout(painel);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* botao = new QToolButton(painel);
        botao->setIcon(QIcon(kIcone));
        // The vehicle id travels on the button itself, so the click handler does not depend on the
        // row's position.
        botao->setProperty("veioid", v.getVeioid());
        connect(botao, &QToolButton::clicked, this, [this, botao] { on_btn_relatorio_clicked(botao); });
        layout->addWidget(botao, 0, Qt::AlignCenter);
        t->setCellWidget(i, 3, painel);
    }
    definirColunas(t, kColunasVeiculos);
    t->setUpdatesEnabled(true);
}

void frmEmbarqueMultiplosMotoristas::preencherPlacas(const QList<dadosVeiculo>& lista)
{
    // Refilling puts the combo back on its prompt, so a plate chosen earlier is no longer
    // selected.
    ui->cbPlaca->clear();
    ui->cbPlaca->addItem(tr("Selecione..."));
    for (const dadosVeiculo& v : lista)
        ui->cbPlaca->addItem(v.getPlaca(), v.getVeioid());
}

QList<QStringList> frmEmbarqueMultiplosMotoristas::filtrarMotoristasCliente(uint32_t clioid) const
{
    // Drivers of client 1 are offered to every client.
    QList<QStringList> r;
    for (const QStringList& l : motoristas) {
        // The id is kept as text in the row; text that is not a number becomes 0.
        const uint32_t c = l.at(M_CLIENTE).toUInt();
        if (c == clioid || c == 1)
            r << l;
    }
    return r;
}

QList<dadosVeiculo> frmEmbarqueMultiplosMotoristas::veiculosCliente(uint32_t clioid) const
{
    QList<dadosVeiculo> r;
    for (const dadosVeiculo& v : veiculos)
        if (v.getClioid() == clioid)
            r << v;
    return r;
}

uint32_t frmEmbarqueMultiplosMotoristas::clienteEscolhido() const
{
    // The prompt and an empty combo both give 0, which stands for no client.
    return ui->cbCliente->currentIndex() > 0 ? apoioJanelas::idDoItem(ui->cbCliente) : 0;
}

// ---------------------------------------------------------------------------
// Filters

frmEmbarqueMultiplosMotoristas::filtrosMotorista frmEmbarqueMultiplosMotoristas::filtrosAtuais() const
{
    filtrosMotorista f;
    // simplified() trims the ends and joins runs of spaces, so a filter of blanks counts as empty,
    // and an empty filter lets every row through.
    f.nome = ui->edtNome->text().simplified();
    f.carteira = ui->cbCarteira->currentIndex() > 0 ? ui->cbCarteira->currentText().simplified() : QString();
    f.tempoContratacao = ui->cbTempoContratacao->currentIndex();
    f.tipo = ui->cbTipoMotorista->currentIndex() > 0 ? ui->cbTipoMotorista->currentText().simplified() : QString();
    f.filial = ui->edtFilial->text().simplified();
    return f;
}

QList<QStringList> frmEmbarqueMultiplosMotoristas::aplicarFiltros(const QList<QStringList>& linhas,
                                                                  const filtrosMotorista& f, const QDate& hoje)
{
    const int nFaixas = int(sizeof(kFaixas) / sizeof(kFaixas[0]));
    // An index outside the table, such as -1 for no entry, falls back to entry 0 and filters
    // nothing by date.
    const faixaContratacao faixa =
        f.tempoContratacao > 0 && f.tempoContratacao < nFaixas ? kFaixas[f.tempoContratacao] : kFaixas[0];
    // Both limits are counted back from 'hoje'. On 15 June, "6 Meses" is the band {6, 3}, from 15
    // December to 15 March, with both days included.
    const QDate inicio = faixa.mesesInicio >= 0 ? hoje.addMonths(-faixa.mesesInicio) : QDate();
    const QDate fim = faixa.mesesFim >= 0 ? hoje.addMonths(-faixa.mesesFim) : QDate();
    auto rejeitada = [&](const QStringList& l) {
        if (!f.nome.isEmpty() && !l.at(M_NOME).contains(f.nome, Qt::CaseInsensitive))
            return true;
        if (!f.carteira.isEmpty() && l.at(M_CARTEIRA).simplified() != f.carteira)
            return true;
        // Every band except entry 0 has a latest date, so this test alone tells whether hiring
        // time is filtered.
        if (fim.isValid()) {
            // An empty or unparsable date is earlier than every date.
            const QDate d = QDate::fromString(l.at(M_ADMISSAO), QStringLiteral("yyyy-MM-dd"));
            // A row without a readable date fails the bands that have an earliest date but passes
            // "mais de 5 anos", which has none.
            if (!d.isValid()) {
                if (inicio.isValid())
                    return true;
            } else if ((inicio.isValid() && d < inicio) || d > fim) {
                return true;
            }
        }
        if (!f.tipo.isEmpty() && l.at(M_TIPO).simplified() != f.tipo)
            return true;
        if (!f.filial.isEmpty() && !l.at(M_FILIAL).contains(f.filial, Qt::CaseInsensitive))
            return true;
        return false;
    };
    // A rejected id takes away the first row carrying that id (one row per rejection).
    QHash<qlonglong, int> aRemover;
    // Counts the rejections for each id, to be used up in the second pass. With two rows of id 7
    // and only the second rejected, the count is 1: the first row is dropped and the second stays.
    for (const QStringList& l : linhas)
        if (rejeitada(l))
            ++aRemover[l.at(M_ID).toLongLong()];
    if (aRemover.isEmpty())
        return linhas;
    QList<QStringList> r;
    r.reserve(linhas.size());
    for (const QStringList& l : linhas) {
        auto it = aRemover.find(l.at(M_ID).toLongLong());
        if (it != aRemover.end() && *it > 0) {
            // Uses up one rejection, so further rows of the same id are kept once the count
            // reaches 0.
            --*it;
            continue;
        }
        r << l;
    }
    return r;
}

// ---------------------------------------------------------------------------
// Client, plate and driver coupling

void frmEmbarqueMultiplosMotoristas::on_cbCliente_activated(int index)
{
    // The prompt gives id 0. The vehicle table at the end is then left with just the vehicles
    // whose client id is 0.
    const uint32_t clioid = index > 0 ? apoioJanelas::idDoDado(ui->cbCliente->itemData(index)) : 0;
    if (index != 0) {
        // The filters on screen stay in force when the client changes: first the client's rows are
        // taken, then the filters are applied to them.
        preencherMotoristas(aplicarFiltros(filtrarMotoristasCliente(clioid), filtrosAtuais(), QDate::currentDate()));
        preencherPlacas(veiculosCliente(clioid));
        // Boarding several drivers at once becomes possible only here, when the rows are limited
        // to one client and the drivers shared by all.
        ui->tbwMotoristas->setSelectionMode(QAbstractItemView::MultiSelection);
    } else {
        preencherMotoristas(aplicarFiltros(motoristas, filtrosAtuais(), QDate::currentDate()));
        ui->tbwMotoristas->setSelectionMode(QAbstractItemView::SingleSelection);
        preencherPlacas(veiculos);
    }
    preencherVeiculos(veiculosCliente(clioid));
}

void frmEmbarqueMultiplosMotoristas::escolherCliente(uint32_t clioid)
{
    // Calls the slot by hand because setCurrentIndex does not emit activated. An id that is not in
    // the combo changes nothing.
    for (int i = 0; i < ui->cbCliente->count(); ++i) {
        if (i > 0 && apoioJanelas::idDoDado(ui->cbCliente->itemData(i)) == clioid) {
            ui->cbCliente->setCurrentIndex(i);
            on_cbCliente_activated(i);
            return;
        }
    }
}

void frmEmbarqueMultiplosMotoristas::on_tbwMotoristas_clicked(const QModelIndex& index)
{
    // Once a client is chosen, clicks only select rows. Without this test each click would refill
    // the table and lose the selection.
    if (clienteEscolhido() != 0 || ui->cbCliente->currentIndex() > 0 || !index.isValid())
        return;
    // Hidden column 8 holds the client id; the visible name could be shared by two clients.
    const QTableWidgetItem* item = ui->tbwMotoristas->item(index.row(), 8);
    if (item)
        escolherCliente(item->text().toUInt());
}

void frmEmbarqueMultiplosMotoristas::on_cbPlaca_activated(int index)
{
    const bool comCliente = ui->cbCliente->currentIndex() > 0;
    // Read before anything else, since the steps below may refill this combo and move its entries.
    const uint32_t veioid = index > 0 ? apoioJanelas::idDoDado(ui->cbPlaca->itemData(index)) : 0;
    // A plate chosen without a client leads to the client of that vehicle, and all of that
    // client's vehicles are then listed.
    if (!comCliente && index > 0) {
        dadosVeiculo escolhido;
        for (const dadosVeiculo& v : qAsConst(veiculos))
            if (v.getVeioid() == veioid)
                escolhido = v; // the last match wins
        // escolherCliente() fills the plates again when it finds the client; this call narrows
        // them also when the client is not in the combo.
        preencherPlacas(veiculosCliente(escolhido.getClioid()));
        escolherCliente(escolhido.getClioid());
    } else if (comCliente && index > 0) {
        QList<dadosVeiculo> um;
        for (const dadosVeiculo& v : qAsConst(veiculos))
            if (v.getVeioid() == veioid)
                um = {v};
        // With a client already chosen, the plate acts as a filter and leaves that one vehicle in
        // the table.
        preencherVeiculos(um);
    } else {
        preencherVeiculos(veiculosCliente(clienteEscolhido()));
    }
}

void frmEmbarqueMultiplosMotoristas::on_btnPesquisar_clicked()
{
    const uint32_t clioid = clienteEscolhido();
    // Always starts from the full list and not from the rows shown, so loosening a filter brings
    // drivers back.
    const QList<QStringList> base = ui->cbCliente->currentIndex() > 0 ? filtrarMotoristasCliente(clioid) : motoristas;
    preencherMotoristas(aplicarFiltros(base, filtrosAtuais(), QDate::currentDate()));
}

void frmEmbarqueMultiplosMotoristas::on_btnLimpar_clicked()
{
    ui->edtNome->clear();
    ui->edtFilial->clear();
    ui->cbCarteira->setCurrentIndex(0);
    ui->cbTempoContratacao->setCurrentIndex(0);
    ui->cbTipoMotorista->setCurrentIndex(0);
    // The client choice survives this reset. All filters are now empty, so the rows go in without
    // aplicarFiltros().
    preencherMotoristas(ui->cbCliente->currentIndex() > 0 ? filtrarMotoristasCliente(clienteEscolhido())
                                                           : motoristas);
    limparMarcacoes();
}

// ---------------------------------------------------------------------------
// Boarding commands

QList<uint32_t> frmEmbarqueMultiplosMotoristas::idsSelecionados(QTableWidget* tabela) const
{
    QList<uint32_t> ids;
    for (const QTableWidgetItem* item : tabela->selectedItems()) {
        // selectedItems() returns one item per selected cell. Counting only those of column 1
        // gives each selected row once, as long as whole rows are selected.
        if (item->column() != 1)
            continue;
        const QTableWidgetItem* id = tabela->item(item->row(), 0);
        ids << (id ? id->text().toUInt() : 0u);
    }
    return ids;
}

bool frmEmbarqueMultiplosMotoristas::embarqueRepetido(QList<uint32_t> veiculos_, QList<uint32_t> motoristas_,
                                                      int tipo) const
{
    // Nothing was sent since the dialog was created or last closed, so nothing can be repeated.
    if (ultimosVeiculos.isEmpty() && ultimosMotoristas.isEmpty())
        return false;
    // Compares sorted copies, so the order of selection does not matter: vehicles 5 and 9 followed
    // by 9 and 5 are the same boarding if drivers and type match too.
    return ordenada(ultimosVeiculos) == ordenada(veiculos_) && ordenada(ultimosMotoristas) == ordenada(motoristas_) &&
           ultimoTipoEmbarque == tipo;
}

bool frmEmbarqueMultiplosMotoristas::lerSelecao(QList<uint32_t>& v, QList<uint32_t>* d, const QString& textoVazio,
                                                const QString& pergunta)
{
    // Reads the ids before asking, so the command goes to exactly what was selected when the
    // button was pressed. A null 'd' means the operation needs no drivers.
    v = idsSelecionados(ui->tbwPlaca);
    if (d)
        *d = idsSelecionados(ui->tbwMotoristas);
    if (v.isEmpty() || (d && d->isEmpty())) {
        InterfaceUsuario::aviso(this, windowTitle(), textoVazio);
        return false;
    }
    return apoioJanelas::perguntar(this, windowTitle(), pergunta);
}

void frmEmbarqueMultiplosMotoristas::pedirEmbarcados(const QList<uint32_t>& lista, operacaoEmbarque::Tipo tipo,
                                                     const QList<uint32_t>& motoristasOperacao)
{
    for (uint32_t veioid : lista) {
        // The number of commands is taken before and after the request, to find the ticket it
        // received. If it goes from 40 to 41, the ticket is 40.
        const int antes = conf->quantidadeComandos();
        emit getMotoristasEmbarcados(this, veioid);
        // The ticket just taken, when the request went out: its reply completes this operation.
        const int depois = conf->quantidadeComandos();
        // The count did not move, so no request went out for this vehicle and no reply is to be
        // expected; the loop goes on with the next one.
        if (depois == 0 || depois == antes)
            continue;
        const quint16 ticket = quint16(depois - 1);
        const stComando c = conf->getComando(ticket);
        // Confirms that the last command really is this request before linking the operation to
        // it, as a wrong ticket would attach the drivers to another reply.
        if (c.solicitante == this && c.codigo == CMD_EMBARCADOS) {
            QHash<quint16, operacaoEmbarque> operacoes = m_operacoes;
            // Keeps the drivers chosen now, so a later change of the selection does not alter an
            // operation already under way.
            operacoes.insert(ticket, operacaoEmbarque{tipo, motoristasOperacao});
            m_operacoes = operacoes;
        }
    }
}

void frmEmbarqueMultiplosMotoristas::on_btnEmbarcarAdicionando_clicked()
{
    QList<uint32_t> v, d;
    if (!lerSelecao(v, &d, tr("Selecione pelo menos um motorista e um veículo para embarcar!"),
                    tr("Tem certeza que deseja embarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?")))
        return;
    if (embarqueRepetido(v, d, 0)) {
        InterfaceUsuario::critica(this, windowTitle(),
                                  tr("Embarque já enviado.") + QLatin1Char('\n') +
                                      tr("Acompanhe a execução através do relatório de comandos!"));
        return;
    }
    // Stored before sending, so pressing the button again with the same selection is refused by
    // embarqueRepetido().
    ultimoTipoEmbarque = 0;
    ultimosVeiculos = v;
    ultimosMotoristas = d;
    limparMarcacoes();
    // Adding needs the drivers already on board, because the association command carries the whole
    // list. The final command is sent from getMotoristasEmbarcadosOk().
    pedirEmbarcados(v, operacaoEmbarque::ADICIONAR, d);
}

void frmEmbarqueMultiplosMotoristas::on_btnEmbarcarSubistituindo_clicked()
{
    QList<uint32_t> v, d;
    if (!lerSelecao(v, &d, tr("Selecione pelo menos um motorista e um veículo para embarcar!"),
                    tr("Tem certeza que deseja embarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?")))
        return;
    if (embarqueRepetido(v, d, 1)) {
        InterfaceUsuario::critica(this, windowTitle(),
                                  tr("Embarque já enviado.") + QLatin1Char('\n') +
                                      tr("Acompanhe a execução através do relatório de comandos!"));
        return;
    }
    ultimoTipoEmbarque = 1;
    ultimosVeiculos = v;
    ultimosMotoristas = d;
    limparMarcacoes();
    // The selection is the complete new list, so it can be sent without asking who is on board.
    for (uint32_t veioid : qAsConst(v))
        emit associarMotoristasVeiculo(this, veioid, d);
}

void frmEmbarqueMultiplosMotoristas::on_btnDesembarcarMotoristaSel_clicked()
{
    QList<uint32_t> v, d;
    if (!lerSelecao(v, &d, tr("Selecione pelo menos um motorista e um veículo para desembarcar!"),
                    tr("Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?")))
        return;
    limparMarcacoes();
    // Takes the same two steps as adding: the drivers that remain are known only after the
    // vehicle's current list arrives.
    pedirEmbarcados(v, operacaoEmbarque::REMOVER, d);
}

void frmEmbarqueMultiplosMotoristas::on_btnDesembarcarTodos_clicked()
{
    QList<uint32_t> v;
    // Passes no driver list, so selecting a vehicle is enough.
    if (!lerSelecao(v, nullptr, tr("Selecione pelo menos um veículo para desembarcar!"),
                    tr("Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) veículo(s) selecionado(s) ?")))
        return;
    limparMarcacoes();
    for (uint32_t veioid : qAsConst(v))
        emit desassociarMotoristasVeiculo(this, veioid);
}

void frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> ids, QStringList,
                                                               QList<uint32_t>, QStringList, QStringList, char,
                                                               QString)
{
    // Only replies to this dialog's own requests go on; the others could carry a list for a
    // different purpose.
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, CMD_EMBARCADOS))
        return;
    QHash<quint16, operacaoEmbarque> operacoes = m_operacoes;
    const auto it = operacoes.find(nrTicket);
    if (it == operacoes.end())
        return; // no operation waits for this reply
    const operacaoEmbarque op = it.value();
    // Removed before the new list is sent, so a second reply with the same ticket finds no
    // operation and sends nothing twice.
    operacoes.erase(it);
    m_operacoes = operacoes;
    // The reply does not name the vehicle here; its id is taken from the parameters stored with
    // the command.
    const uint32_t veioid = apoioJanelas::idDoDado(conf->getComando(nrTicket).parametros);
    // Starts from the drivers on board. With 1 and 2 on board and 2 and 3 selected, adding sends
    // 1, 2, 3 and removing sends only 1.
    QList<uint32_t> nova = ids;
    if (op.tipo == operacaoEmbarque::ADICIONAR) {
        for (uint32_t m : op.motoristas)
            if (!nova.contains(m))
                nova << m;
    } else {
        for (uint32_t m : op.motoristas)
            nova.removeOne(m);
    }
    emit associarMotoristasVeiculo(this, veioid, nova);
}

// ---------------------------------------------------------------------------
// Results

void frmEmbarqueMultiplosMotoristas::comandoAceitoEmbarqueMotoristaMultiplo(uint16_t, uint16_t nrTicket,
                                                                             uint32_t tipo)
{
    // The label is the only record of earlier results, so the flags are read back from its text.
    // kM1 implies kM0, since type 1 sets both.
    const QString atual = ui->label_alert->text();
    bool m1 = atual.contains(kM1());
    bool m0 = m1 || atual.contains(kM0());
    bool m2 = atual.contains(kM2());
    if (tipo == 0) {
        m0 = true;
    } else if (tipo == 1) {
        m0 = m1 = true;
    } else if (tipo == 2) {
        // A failure needs its vehicle, which is found through the command of the ticket. When
        // another window asked for it, the label stays untouched.
        const stComando c = conf->getComando(nrTicket);
        if (c.solicitante != this)
            return;
        m2 = true;
        const QString id = c.parametros.toString();
        QTableWidget* t = ui->tbwPlaca;
        for (int i = 0; i < t->rowCount(); ++i) {
            const QTableWidgetItem* item = t->item(i, 0);
            if (!item || item->text() != id)
                continue;
            // Only plate and model are coloured: the id is hidden and the report column holds a
            // widget.
            for (int col : {1, 2})
                if (QTableWidgetItem* c2 = t->item(i, col))
                    c2->setForeground(kCorFalha);
            // Takes the failed vehicle out of the selection, so the next command leaves it out
            // unless the user selects it again.
            t->selectionModel()->select(t->model()->index(i, 0),
                                        QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
            break;
        }
    }
    // Rebuilt from the flags, so each message appears once and in the same order, whatever order
    // the results arrive in.
    QString texto;
    if (m0)
        texto += kM0() + kQuebra;
    if (m1)
        texto += kM1() + kQuebra;
    if (m2)
        texto += kM2() + kQuebra;
    ui->label_alert->setText(texto);
}

void frmEmbarqueMultiplosMotoristas::adicionarMensagem(const QString& mensagem)
{
    // The server's text is shown as text, never as markup.
    const QString m = mensagem.toHtmlEscaped();
    // The search uses the escaped text, since that is the form the label holds; a message already
    // shown is not added again.
    const QString atual = ui->label_alert->text();
    if (m.isEmpty() || atual.contains(m))
        return;
    // The result messages end with a line break of their own, so one is inserted only when the
    // present text lacks it.
    ui->label_alert->setText(atual.isEmpty() || atual.endsWith(kQuebra) ? atual + m : atual + kQuebra + m);
}

void frmEmbarqueMultiplosMotoristas::limparMarcacoes()
{
    QTableWidget* t = ui->tbwPlaca;
    // Undoes the colouring of failed vehicles and empties the label, so what appears next belongs
    // to the new command.
    for (int i = 0; i < t->rowCount(); ++i)
        for (int col : {1, 2})
            if (QTableWidgetItem* c = t->item(i, col))
                c->setForeground(QColor(0, 0, 0));
    ui->label_alert->setText(QString());
}

void frmEmbarqueMultiplosMotoristas::on_btn_relatorio_clicked(const QObject* botao)
{
    // Reads the id that preencherVeiculos() stored on the button.
    emit recuperaRelatorioMotoristasEmbarcados(uint32_t(botao->property("veioid").toInt()));
}

void frmEmbarqueMultiplosMotoristas::on_frmEmbarqueMultiplosMotoristas_finished(int)
{
    // The pending operations stay: replies that arrive after closing still complete their boardings.
    ultimosVeiculos.clear();
    ultimosMotoristas.clear();
    // Back to the initial value, which matches neither type, so the same boarding can be sent
    // again after the dialog is reopened.
    ultimoTipoEmbarque = 999;
}
