/*
 * Edits QLTR layouts: a list of layouts on top, the buttons of the chosen one on tabs below. show
 * requests the list, choosing a row requests its detail, and the reply puts the macros into
 * m_botoes, whose order is also the order of the saved configuration. limpar brings the form to
 * the state of a new layout and precedes each fill. The enabled state of tabMacros tells whether
 * the buttons belong to the chosen row. A save is answered by a fresh list, in which m_idSalvo
 * finds the layout again.
 */
#include "frmcadlayoutmacro.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "interfaceusuario.h"
#include "macroqltr.h"
#include "sbuttonmacro.h"
#include "sdebug.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// The right that show demands before the window opens.
constexpr quint64 kDireitoJanela = 0x200;
// Command numbers the Ok slots check their ticket against, so that a reply meant for another
// request changes nothing here.
constexpr quint32 kInserir = 97;
constexpr quint32 kListar = 99;
constexpr quint32 kDetalhe = 100;

// The four trip macros of tab F1.
const char* const kViagem[] = {
    QT_TRANSLATE_NOOP("frmCadLayoutMacro", "Inicio de viagem"),
    QT_TRANSLATE_NOOP("frmCadLayoutMacro", "Fim de viagem"),
    QT_TRANSLATE_NOOP("frmCadLayoutMacro", "Pernoite"),
    QT_TRANSLATE_NOOP("frmCadLayoutMacro", "Reinicio de viagem"),
};

// The object name is set apart from the text because the text is translated while the name has to
// stay fixed for lookups.
QPushButton* botaoLateral(QWidget* pai, const char* nome, const QString& texto, const char* icone)
{
    auto* b = new QPushButton(QIcon(QString::fromLatin1(icone)), texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}
} // namespace

frmCadLayoutMacro::frmCadLayoutMacro(QWidget* parent, cliConf* conf) : QDialog(parent), m_conf(conf)
{
    SLOG("frmCadLayoutMacro::frmCadLayoutMacro", SDebug::ENTRADA, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Layout de Macro QLTR"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_layout_macro.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    auto* rotulo = new QLabel(tr("Lista de Layouts de Macro QLTR:"), this);
    rotulo->setObjectName(QStringLiteral("lblLayoutMacro"));
    lstwLayoutMacro = new QListWidget(this);
    lstwLayoutMacro->setObjectName(QStringLiteral("lstwLayoutMacro"));
    esquerda->addWidget(rotulo);
    esquerda->addWidget(lstwLayoutMacro);
    auto* direita = new QVBoxLayout;
    auto* btnAdicionar = botaoLateral(this, "btnAdicionar", tr("&Adicionar"), ":/main/imagens/adicionar.png");
    auto* btnExcluir = botaoLateral(this, "btnExcluir", tr("E&xcluir"), ":/main/imagens/excluir.png");
    auto* btnSalvar = botaoLateral(this, "btnSalvar", tr("&Salvar"), ":/main/imagens/salvar.png");
    auto* btnFechar = botaoLateral(this, "btnFechar", tr("&Fechar"), ":/main/imagens/fechar.png");
    cboVeiculos = new QComboBox(this);
    cboVeiculos->setObjectName(QStringLiteral("cboVeiculos"));
    btnEmbarcar = botaoLateral(this, "btnEmbarcar", tr("E&mbarcar"), ":/main/imagens/embarcar.png");
    btnDesembarcar = botaoLateral(this, "btnDesembarcar", tr("&Desembarcar"), ":/main/imagens/desembarcar.png");
    for (QWidget* w : {static_cast<QWidget*>(btnAdicionar), static_cast<QWidget*>(btnExcluir),
                       static_cast<QWidget*>(btnSalvar), static_cast<QWidget*>(btnFechar)})
        direita->addWidget(w);
    direita->addStretch();
    direita->addWidget(cboVeiculos);
    direita->addWidget(btnEmbarcar);
    direita->addWidget(btnDesembarcar);
    topo->addLayout(esquerda, 1);
    topo->addLayout(direita);
    principal->addLayout(topo);

    auto* quadro = new QFrame(this);
    quadro->setObjectName(QStringLiteral("fraLayoutMacro"));
    auto* grade = new QGridLayout(quadro);
    grade->addWidget(new QLabel(tr("Nome:"), quadro), 0, 0);
    ledtNome = new QLineEdit(quadro);
    ledtNome->setObjectName(QStringLiteral("ledtNome"));
    // Limits typing to unaccented letters, digits, white space and a few signs. setText does not
    // pass through a validator, so names from the server are shown even with other characters.
    ledtNome->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), ledtNome));
    grade->addWidget(ledtNome, 0, 1);
    tabMacros = new QTabWidget(quadro);
    tabMacros->setObjectName(QStringLiteral("tabMacros"));
    // Every tab "F1" to "F9" in sight: the window is as wide as their row.
    tabMacros->setUsesScrollButtons(false);
    for (int aba = 0; aba < macroQltr::kAbas; ++aba) {
        auto* fra = new QFrame(tabMacros);
        fra->setObjectName(QStringLiteral("fraMacro%1").arg(aba));
        auto* g = new QGridLayout(fra);
        for (int tecla = 0; tecla < macroQltr::kTeclas; ++tecla) {
            // The button is given its tab and key, both counted from 0, while its object name
            // counts from 1 across the tabs: with 4 keys, tab 2 and key 1 give 2 * 4 + 1 + 1, so
            // "btnMacro10".
            auto* b = new sButtonMacro(QStringLiteral("M%1").arg(tecla), fra, aba, tecla);
            b->setObjectName(QStringLiteral("btnMacro%1").arg(aba * macroQltr::kTeclas + tecla + 1));
            g->addWidget(b, tecla, 0);
            // Appended tab by tab, key by key. limpar, configuracao and the detail reply all index
            // by this order, so changing the loops changes what a saved position means.
            m_botoes << b;
        }
        tabMacros->addTab(fra, QStringLiteral("F%1").arg(aba + 1));
    }
    grade->addWidget(tabMacros, 1, 0, 1, 2);
    principal->addWidget(quadro, 1);

    // The Fechar button goes through reject, so it ends in the same rejected signal as the Esc
    // key.
    connect(this, &QDialog::rejected, this, &frmCadLayoutMacro::btnFechar_clicked);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadLayoutMacro::btnAdicionar_clicked);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadLayoutMacro::btnExcluir_clicked);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadLayoutMacro::btnSalvar_clicked);
    connect(btnEmbarcar, &QPushButton::clicked, this, &frmCadLayoutMacro::btnEmbarcar_clicked);
    connect(btnDesembarcar, &QPushButton::clicked, this, &frmCadLayoutMacro::btnDesembarcar_clicked);
    connect(lstwLayoutMacro, &QListWidget::currentItemChanged, this, &frmCadLayoutMacro::layoutMacroSelecionada);
    resize(560, 480);
}

void frmCadLayoutMacro::limpar()
{
    // All buttons are emptied first, then the first tab gets its trip macros back, so nothing of
    // the layout shown before remains on the other tabs.
    for (sButtonMacro* b : qAsConst(m_botoes))
        b->esvaziar();
    // kViagem is indexed by key, so it needs at least kTeclas entries. The first tab's buttons are
    // the first ones in m_botoes, hence the plain index i.
    for (int i = 0; i < macroQltr::kTeclas; ++i) {
        const QString nome = tr(kViagem[i]);
        m_botoes.at(i)->setNome(nome);
        // For i = 0 and an untranslated name the text is "010101:Inicio de viagem:Inicio de
        // viagem|[0000C000]"; for i = 3 it starts with "010401:". The name appears twice and
        // follows the language of the screen.
        m_botoes.at(i)->setMacro(QString::asprintf("01%02d01:", i + 1) + nome
                                 + QLatin1Char(':') + nome + QStringLiteral("|[0000C000]"));
    }
    ledtNome->clear();
    // The list is refilled whenever the layouts are reloaded: the chosen vehicle stays chosen
    // while it is still offered.
    const QVariant escolhido = cboVeiculos->currentData();
    // The first row carries no data, so an earlier choice of "Selecione..." reads back as invalid
    // and is not searched for. A vehicle no longer offered gives -1 in findData, which max turns
    // into row 0.
    cboVeiculos->clear();
    cboVeiculos->addItem(tr("Selecione..."));
    for (const QStringList& v : m_conf->getPlacasVeiculosQLTR())
        cboVeiculos->addItem(v.value(1), QVariant::fromValue<uint>(v.value(0).toUInt()));
    if (escolhido.isValid())
        cboVeiculos->setCurrentIndex(std::max(0, cboVeiculos->findData(escolhido)));
    // Closed until the buttons belong to a chosen row: the detail reply or the choice of a new
    // layout opens the tabs again, and btnSalvar_clicked refuses while they are closed.
    tabMacros->setEnabled(false);
}

// Hides QWidget::show, which is not virtual, so it has to be called on this class for the right to
// be checked and the list to be requested.
void frmCadLayoutMacro::show()
{
    if (!apoioJanelas::exigirDireito(m_conf, kDireitoJanela, tr("Restrição")))
        return;
    // Administrator logins edit layouts without boarding them, so the vehicle controls are hidden
    // for them.
    const bool configuracao = m_conf->getLoginAdministrador();
    cboVeiculos->setVisible(!configuracao);
    btnEmbarcar->setVisible(!configuracao);
    btnDesembarcar->setVisible(!configuracao);
    // Forgets the save of an earlier opening, so that the list does not come back with that layout
    // chosen.
    m_idSalvo = 0;
    QDialog::show();
    // The whole window waits for the list; getLayoutMacroOk enables it again once the rows are in
    // place.
    setEnabled(false);
    emit getLayoutMacro(this);
}

void frmCadLayoutMacro::getLayoutMacroOk(uint16_t ticket, QList<uint32_t> acemoid, QStringList acemnomes,
                                         QStringList acemlogins)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kListar))
        return;
    // Brings the buttons, the name and the vehicles up to date before the rows are replaced.
    limpar();
    lstwLayoutMacro->clear();
    for (int i = 0; i < acemoid.size(); ++i) {
        auto* item =
            new QListWidgetItem(acemlogins.value(i) + QStringLiteral(": ") + acemnomes.value(i), lstwLayoutMacro);
        // The id travels with the row and is read back through idDoItem; 0 is kept for a layout
        // not yet saved.
        item->setData(Qt::UserRole, QVariant::fromValue<uint>(acemoid.at(i)));
    }
    setEnabled(true);
    // The layout just saved stays in view.
    apoioJanelas::reselecionar(lstwLayoutMacro, m_idSalvo);
}

void frmCadLayoutMacro::layoutMacroSelecionada(QListWidgetItem* current, QListWidgetItem* previous)
{
    Q_UNUSED(previous);
    // The current row is null when the list is emptied, and then there is nothing to show.
    if (!current)
        return;
    apoioJanelas::descartarNovos(lstwLayoutMacro);
    // Until the chosen layout's detail comes, its buttons are a new layout's, not those of the
    // layout shown before.
    limpar();
    const QString texto = current->text();
    // The row text is "login: name", so the name starts two characters after the first colon:
    // "ana: Rota" has it at 4 and mid(6) gives "Rota". "*novo" has no colon, so -1 + 2 gives
    // mid(1), "novo".
    ledtNome->setText(texto.mid(texto.indexOf(QLatin1Char(':')) + 2));
    const uint32_t id = apoioJanelas::idDoItem(current);
    // A saved layout keeps its tabs closed until the detail reply. A new one has no detail to wait
    // for and can be edited at once with the contents limpar has just set.
    if (id != 0)
        emit getDetalhesLayoutMacro(this, id, ledtNome->text());
    else
        tabMacros->setEnabled(true);
}

void frmCadLayoutMacro::getLayoutMacroDetalheOk(uint16_t ticket, QString configuracao)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kDetalhe))
        return;
    // The reply carries only the configuration. The name comes from the parameters kept with the
    // request, where it is the second one, and not from the row that is current by now.
    const QVariantList pedido = m_conf->getComando(ticket).parametros.toList();
    limpar();
    ledtNome->setText(pedido.value(1).toString());
    const QStringList botoes = macroQltr::botoesDaConfiguracao(configuracao);
    // Bounded by both sizes: a shorter configuration leaves the remaining buttons as limpar set
    // them, and a longer one is cut.
    for (int i = 0; i < botoes.size() && i < m_botoes.size(); ++i) {
        // An empty position also keeps what limpar put there, which on the first tab is the trip
        // macro.
        if (botoes.at(i).isEmpty())
            continue;
        m_botoes.at(i)->setMacro(botoes.at(i));
        m_botoes.at(i)->setNome(macroQltr::nomeDaMacro(botoes.at(i)));
    }
    tabMacros->setEnabled(true);
}

void frmCadLayoutMacro::btnAdicionar_clicked()
{
    limpar();
    auto* item = new QListWidgetItem(tr("*novo"), lstwLayoutMacro);
    // Id 0 has to be set before the row becomes current, because setCurrentItem runs
    // layoutMacroSelecionada, which reads it to decide between requesting a detail and opening the
    // tabs.
    item->setData(Qt::UserRole, QVariant::fromValue<uint>(0));
    lstwLayoutMacro->setCurrentItem(item);
}

// Connected to rejected; the closing itself is done by QDialog.
void frmCadLayoutMacro::btnFechar_clicked() {}

uint32_t frmCadLayoutMacro::idAtual() const
{
    return apoioJanelas::idDoItem(lstwLayoutMacro->currentItem());
}

QString frmCadLayoutMacro::configuracao() const
{
    // Empty macros are included, so that a text's place in the list is its button's place.
    QStringList macros;
    for (const sButtonMacro* b : m_botoes)
        macros << b->macro();
    return macroQltr::escreverConfiguracao(macros);
}

void frmCadLayoutMacro::btnSalvar_clicked()
{
    // A saved layout whose buttons are still on their way would be saved with a new layout's.
    if (!lstwLayoutMacro->currentItem() || !tabMacros->isEnabled())
        return;
    // simplified trims the ends and joins inner white space, so a name of blanks only counts as
    // empty.
    const QString nome = ledtNome->text().simplified();
    if (nome.isEmpty()) {
        InterfaceUsuario::critica(this, tr("Erro"), tr("Nome inválido!"));
        ledtNome->setFocus();
        return;
    }
    // Buttons without a macro are left out, since their names do not take part in the check. The
    // rest are compared trimmed and in capitals: "Pausa" and " PAUSA" are the same name.
    QStringList nomes;
    for (const sButtonMacro* b : qAsConst(m_botoes))
        if (!b->macro().isEmpty())
            nomes << b->nome().trimmed().toUpper();
    for (const QString& n : qAsConst(nomes))
        if (nomes.count(n) > 1) {
            InterfaceUsuario::critica(this, tr("Erro"), tr("Macro com nome repetido: \"%1\".").arg(n));
            return;
        }
    // Id 0 goes out for a new layout. The form stays as it is until insLayoutMacroOk answers.
    emit insLayoutMacro(this, idAtual(), nome, configuracao());
}

void frmCadLayoutMacro::insLayoutMacroOk(uint16_t ticket, uint32_t acemoid)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kInserir))
        return;
    // Read before anything is cleared: a reply with id 0 names no layout, so the row still chosen
    // supplies it. getLayoutMacroOk uses the value once the new list has come.
    m_idSalvo = acemoid != 0 ? acemoid : idAtual();
    limpar();
    emit getLayoutMacro(this);
}

void frmCadLayoutMacro::btnExcluir_clicked()
{
    QListWidgetItem* item = lstwLayoutMacro->currentItem();
    if (!item)
        return;
    // Taken before the question opens, so that the id sent is that of the row asked about.
    const uint32_t id = apoioJanelas::idDoItem(item);
    if (!apoioJanelas::perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir este layout?")))
        return;
    emit excluirLayoutMacro(this, id);
    // The item asked about, even if another one became current meanwhile.
    const int linha = lstwLayoutMacro->row(item);
    if (linha >= 0)
        delete lstwLayoutMacro->takeItem(linha);
}

void frmCadLayoutMacro::btnEmbarcar_clicked()
{
    QListWidgetItem* item = lstwLayoutMacro->currentItem();
    // Row 0 of the vehicles is the prompt, so an index below 1 means that none is chosen.
    if (cboVeiculos->currentIndex() < 1 || !item) {
        InterfaceUsuario::informacao(this, windowTitle(),
                                     tr("Você deve selecionar um layout e um veículo para embarcar!"));
        return;
    }
    // Both ids are fixed before the question, so the answer applies to what was chosen when it was
    // asked.
    const uint32_t veioid = apoioJanelas::idDoItem(cboVeiculos);
    const uint32_t id = apoioJanelas::idDoItem(item);
    if (!apoioJanelas::perguntarNoVeiculo(this, windowTitle(), tr("Tem certeza que deseja embarcar \"%1\" no veículo %2?"),
                                          item->text(), cboVeiculos->currentText()))
        return;
    emit embarcarLayoutMacro(this, veioid, id);
}

void frmCadLayoutMacro::btnDesembarcar_clicked()
{
    if (cboVeiculos->currentIndex() < 1) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("Você deve selecionar um veículo para desembarcar!"));
        return;
    }
    // Only the vehicle matters here: whatever layout is on it is taken off, so no row needs to be
    // chosen.
    const uint32_t veioid = apoioJanelas::idDoItem(cboVeiculos);
    if (!apoioJanelas::perguntar(this, windowTitle(),
                                 tr("Tem certeza que deseja desembarcar a macro do veículo  %1?")
                                     .arg(cboVeiculos->currentText())))
        return;
    emit desembarcarLayoutMacro(this, veioid);
}
