/*
 * Drives a dialog that lists command groups and edits the selected one as a name, a start flag and
 * rows of actions. Opening it disables the window and asks for the list; the reply, recognised by
 * its ticket, refills the list from the client cache. Selecting an item turns its stored
 * configuration text into rows, and saving turns the rows' states back into such a text and sends
 * it. A successful save remembers the group's id and asks for the list again, so that the same
 * group can be selected in it. An item's id of 0 marks a group not saved yet.
 */
#include "frmcadgrupocomando.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadosatuador.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sframeeventoitem.h"
#include "textoalerta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr quint64 kDireitoJanela = 2048;
// With kSalvar, tells ehMinhaResposta which kind of reply a slot is waiting for, so a list reply
// is not taken for a save reply.
constexpr quint32 kLista = 129;
constexpr quint32 kSalvar = 127;
constexpr int kTipoLinha = 8;

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, const char* icone)
{
    auto* b = new QPushButton(texto, pai);
    if (icone)
        b->setIcon(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)));
    b->setObjectName(QLatin1String(nome));
    // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter in the
    // name edit would click one of them.
    b->setAutoDefault(false);
    return b;
}

// The letters the name edit shows at least.
constexpr int kLetrasNome = 24;

} // namespace

// Space-separated triples. The first, "533 y 1", is the start flag, here checked; the other eight,
// from "536 T 0" to "529 I 15", become one row each in carregarItemAcao.
const char* const frmCadGrupoComando::kConfiguracaoPadrao =
    "533 y 1 536 T 0 515 I 120 509 O 0 530 I 60 521 O 0 502 < 60 528 I 30 529 I 15";

frmCadGrupoComando::frmCadGrupoComando(QWidget* parent, cliConf* conf) : QDialog(parent), m_conf(conf)
{
    setObjectName(QStringLiteral("frmCadGrupoComando"));
    registrar("frmCadGrupoComando", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Grupo de Comandos"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_grupo_comando.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    m_lstw = new QListWidget(this);
    m_lstw->setObjectName(QStringLiteral("lstwGrupoComando"));
    m_lblLista = new QLabel(tr("Lista de Grupo de comandos:"), this);
    m_lblLista->setObjectName(QStringLiteral("lblGrupoComando"));
    m_btnAdicionar = botao(this, "btnAdicionar", tr("&Adicionar"), "adicionar.png");
    m_btnExcluir = botao(this, "btnExcluir", tr("E&xcluir"), "excluir.png");
    m_btnSalvar = botao(this, "btnSalvar", tr("&Salvar"), "salvar.png");
    m_btnFechar = botao(this, "btnFechar", tr("&Fechar"), "fechar.png");
    m_btnAplicar = botao(this, "btnAplicar", tr("&Aplicar"), nullptr);
    m_cboVeiculos = new QComboBox(this);
    m_cboVeiculos->setObjectName(QStringLiteral("cboVeiculos"));
    // Filled once the window shows: it grows to its entries then.
    m_cboVeiculos->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    m_fra = new QFrame(this);
    m_fra->setObjectName(QStringLiteral("fraGrupoComando"));
    m_edtNome = new QLineEdit(m_fra);
    m_edtNome->setObjectName(QStringLiteral("edtNome"));
    // Takes unaccented letters, digits, whitespace and the punctuation listed; an accented letter
    // cannot be typed. The outer star lets the empty text through as well.
    m_edtNome->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), this));
    // A name of a few words shows whole, whatever the window's size (the rows below then fit too).
    m_edtNome->setMinimumWidth(m_edtNome->fontMetrics().horizontalAdvance(QLatin1Char('x')) * kLetrasNome);
    m_chkInicio = new QCheckBox(tr("Executar o início de operação"), m_fra);
    m_chkInicio->setObjectName(QStringLiteral("chkExecutarInicioOperacao"));
    m_area = new QScrollArea(m_fra);
    // Lets the inner frame follow the width of the area and grow with its layout as rows are
    // added.
    m_area->setWidgetResizable(true);
    auto* dentro = new QFrame(m_area);
    m_vbloAcoes = new QVBoxLayout(dentro);
    // Keeps a few rows together at the top instead of spreading them over the height of the area.
    m_vbloAcoes->setAlignment(Qt::AlignTop);
    m_area->setWidget(dentro);

    auto* topo = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(m_lblLista);
    esquerda->addWidget(m_lstw);
    topo->addLayout(esquerda, 1);
    auto* direita = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(m_btnAdicionar), static_cast<QWidget*>(m_btnExcluir),
                       static_cast<QWidget*>(m_btnSalvar), static_cast<QWidget*>(m_btnFechar)})
        direita->addWidget(w);
    direita->addStretch();
    direita->addWidget(m_cboVeiculos);
    direita->addWidget(m_btnAplicar);
    topo->addLayout(direita);

    auto* editor = new QVBoxLayout(m_fra);
    editor->setContentsMargins(0, 0, 0, 0);
    auto* linhaNome = new QHBoxLayout;
    linhaNome->addWidget(new QLabel(tr("Nome:"), m_fra));
    linhaNome->addWidget(m_edtNome, 1);
    linhaNome->addWidget(m_chkInicio);
    editor->addLayout(linhaNome);
    editor->addLayout(new QHBoxLayout);
    editor->addWidget(new QLabel(tr("Configuração:"), m_fra));
    editor->addWidget(m_area, 1);

    auto* v = new QVBoxLayout(this);
    // The stretch factors 1 and 2 give the editor twice the list's share of the height.
    v->addLayout(topo, 1);
    v->addWidget(m_fra, 2);

    connect(m_btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnAdicionar, &QPushButton::clicked, this, &frmCadGrupoComando::btnAdicionar_clicked);
    connect(m_btnAplicar, &QPushButton::clicked, this, &frmCadGrupoComando::btnAplicar_clicked);
    connect(m_btnSalvar, &QPushButton::clicked, this, &frmCadGrupoComando::btnSalvar_clicked);
    connect(m_btnExcluir, &QPushButton::clicked, this, &frmCadGrupoComando::btnExcluir_clicked);
    connect(m_lstw, &QListWidget::currentItemChanged, this, &frmCadGrupoComando::itemSelecionado);
}

// The line number logged is the one inside this helper, the same for each caller, so funcao is
// what tells the calls apart. The text goes through "%s", so a percent sign in it is not read as a
// format.
void frmCadGrupoComando::registrar(const char* funcao, const char* texto) const
{
    SDebug& d = SDebug::instancia();
    if (d.ativo())
        d.escreverLinha(QStringLiteral("src/frmcadgrupocomando"),
                        QStringLiteral("frmCadGrupoComando::") + QLatin1String(funcao), __LINE__, 1, "%s", texto);
}

QList<sFrameEventoItemAbstract*> frmCadGrupoComando::linhas() const
{
    QList<sFrameEventoItemAbstract*> l;
    // Follows the layout from top to bottom, which is the order the actions are saved in. The cast
    // drops layout items that hold no row widget.
    for (int i = 0; i < m_vbloAcoes->count(); ++i)
        if (auto* w = qobject_cast<sFrameEventoItemAbstract*>(m_vbloAcoes->itemAt(i)->widget()))
            l << w;
    return l;
}

// ---------------------------------------------------------------------------
// Opening and the list

void frmCadGrupoComando::show()
{
    // QWidget::show is not virtual, so this runs only when called through this class or its slot;
    // a call through a QDialog pointer skips the right check and the list request.
    registrar("show", "show()");
    if (!apoioJanelas::exigirDireito(m_conf, kDireitoJanela, tr("Restrição")))
        return;
    // An administrator login gets neither the vehicle combo nor the apply button.
    const bool aplicar = !m_conf->getLoginAdministrador();
    m_cboVeiculos->setVisible(aplicar);
    m_btnAplicar->setVisible(aplicar);
    // Forgets a save from an earlier opening, which would otherwise decide what the first list
    // selects.
    m_idSalvo = 0;
    QDialog::show();
    // Disabled before the requests are emitted, so that an answer delivered during the emit can
    // still enable the window. getGrupoComandoOk, comandoRecusado and comandoNaoEnviado are the
    // ways back.
    setEnabled(false); // until the list comes
    emit getAcaoEmbarcada(this);
    emit getGrupoComando(this, 0);
}

void frmCadGrupoComando::getGrupoComandoOk(uint16_t ticket)
{
    registrar("getGrupoComandoOk", "getGrupoComandoOk()");
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kLista))
        return;
    registrar("getGrupoComandoOk", "continuando");
    const QList<QStringList> grupos = m_conf->getGrupoComando();
    limpar();
    m_lstw->clear();
    // Each entry holds the id at 0 and the name at 1. value() yields an empty text for a short
    // entry, which gives an id of 0.
    for (const QStringList& g : grupos) {
        auto* item = new QListWidgetItem(g.value(1), m_lstw);
        item->setData(Qt::UserRole, g.value(0).toUInt());
    }
    setEnabled(true);
    // The group just saved stays in view.
    apoioJanelas::reselecionar(m_lstw, m_idSalvo);
}

void frmCadGrupoComando::comandoRecusado(uint16_t, uint16_t nrTicket, QString)
{
    // Just a refused list request matters here. After a refused save the window is already enabled
    // and the editor keeps its contents for another try.
    if (apoioJanelas::ehMinhaResposta(m_conf, this, nrTicket, kLista))
        setEnabled(true);
}

void frmCadGrupoComando::comandoNaoEnviado(QObject* solicitante, uint16_t, QString)
{
    // An unsent request is matched by its sender, not by a ticket. The command is not checked,
    // since enabling a window that is already enabled changes nothing.
    if (solicitante == this)
        setEnabled(true);
}

void frmCadGrupoComando::inserirGrupoComandoOk(uint16_t ticket, uint32_t oid)
{
    registrar("inserirGrupoComandoOk", "inserirGrupoComandoOk()");
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kSalvar))
        return;
    registrar("inserirGrupoComandoOk", "continuando");
    // A new group by the id the central gave it, an edited one (when the reply has no id) by its own.
    m_idSalvo = oid != 0 ? oid : apoioJanelas::idDoItem(m_lstw->currentItem());
    limpar();
    // The list is read again rather than patched; getGrupoComandoOk then rebuilds it and uses
    // m_idSalvo for the selection.
    emit getGrupoComando(this, 0);
}

// Empties the editor but leaves the list alone. The vehicle combo is filled here too, so it is
// renewed on each list reply, successful save and new group.
void frmCadGrupoComando::limpar()
{
    registrar("limpar", "limpar()");
    m_edtNome->clear();
    apoioJanelas::preencherVeiculosKrx(m_cboVeiculos, m_conf);
    removerLinhas();
}

void frmCadGrupoComando::removerLinhas()
{
    // takeAt hands over the layout item, and deleting that item does not delete its widget, so
    // both are deleted. The widgets go at once, so this must not run from inside a signal of one
    // of the rows; removerItemAcao defers its deletion for that reason.
    while (m_vbloAcoes->count() > 0) {
        QLayoutItem* item = m_vbloAcoes->takeAt(m_vbloAcoes->count() - 1);
        delete item->widget();
        delete item;
    }
}

void frmCadGrupoComando::itemSelecionado(QListWidgetItem* current, QListWidgetItem*)
{
    registrar("itemSelecionado", "itemSelecionado()");
    // Clearing the list, or deleting its last item, leaves no current item and arrives here as
    // null. The editor is then left as it is.
    if (!current)
        return;
    // A new group left unsaved for another one is not kept in the list.
    apoioJanelas::descartarNovos(m_lstw);
    const uint32_t id = apoioJanelas::idDoItem(current);
    // An unsaved group has nothing in the cache to read, so its name comes from the item and its
    // rows from the default configuration.
    if (id == 0) {
        m_edtNome->setText(current->text());
        carregarItemAcao(QLatin1String(kConfiguracaoPadrao));
        return;
    }
    // A group gone from the cache reads as "[excluído]" with no configuration.
    const QStringList grupo = m_conf->getGrupoComando(id);
    m_edtNome->setText(grupo.value(1));
    carregarItemAcao(grupo.value(2));
}

// ---------------------------------------------------------------------------
// Rows

void frmCadGrupoComando::carregarItemAcao(QString configuracao)
{
    registrar("carregarItemAcao", "carregarItemAcao()");
    removerLinhas();
    // Empty parts are kept so that each triple stays at its own position; dropping an empty field
    // would shift those after it.
    const QStringList partes = configuracao.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    SDebug& d = SDebug::instancia();
    if (d.ativo())
        d.escreverLinha(QStringLiteral("src/frmcadgrupocomando"), QStringLiteral("frmCadGrupoComando::carregarItemAcao"),
                        __LINE__, 1, "lsteveacao.count() %d %s\n", int(partes.size()),
                        configuracao.toLatin1().constData());
    // The flag is the group's own: a configuration without the flag item (or with no action)
    // clears it rather than leaving the one of the group shown before.
    m_chkInicio->setChecked(partes.size() >= 3 && partes.at(0) == QLatin1String("533") && partes.at(2).toInt() != 0);
    // An empty text splits into 1 part and a flag alone, "533 y 1", into 3. Both show one blank
    // row, which gives the operator an add button to go on from.
    if (partes.size() <= 4) {
        adicionarItemAcao(QString());
        return;
    }
    // Starts at 3 to pass over the flag triple. With 9 parts, i takes 3 and 6 and makes two rows;
    // with 8 it takes only 3, and the incomplete tail is left out.
    for (int i = 3; i + 2 < partes.size(); i += 3)
        adicionarItemAcao(partes.mid(i, 3).join(QLatin1Char(' ')));
}

// Target of a row's add button, whose click carries no configuration; the blank row goes to the
// end, whichever row asked for it.
void frmCadGrupoComando::adicionarItemAcao()
{
    adicionarItemAcao(QString());
}

void frmCadGrupoComando::adicionarItemAcao(QString eveacao)
{
    registrar("adicionarItemAcao", "adicionarItemAcao()");
    // The parent is the frame inside the scroll area, the owner of the layout, so the rows scroll
    // with it.
    auto* linha = new sFrameEventoItem(m_vbloAcoes->parentWidget(), m_conf, kTipoLinha, 3);
    m_vbloAcoes->addWidget(linha);
    QComboBox* tipos = linha->cboTipo();
    // Must stay the first entry, because a blank row selects index 0. The data of each entry is
    // text, "-1" here and "0" for all the sensors.
    tipos->addItem(tr("Nenhuma"), QStringLiteral("-1"));
    // One actuator at a time by code; one missing from the cache is simply not offered.
    for (quint16 codigo : {509, 521, 502}) {
        const dadosAtuador a = m_conf->getAtuador(codigo);
        if (a.getId() == codigo)
            tipos->addItem(a.getDescricao(), QString::number(codigo));
    }
    tipos->addItem(tr("Todos os sensores"), QStringLiteral("0"));
    for (char letra : {'E', 'S', 'A', 'T'})
        for (const QStringList& a : m_conf->getAtuadores(quint8(letra), 1))
            tipos->addItem(a.value(1), a.value(0));
    connect(linha->btnAdd(), &QPushButton::clicked, this, qOverload<>(&frmCadGrupoComando::adicionarItemAcao));
    connect(linha, &sFrameEventoItemAbstract::removerItemAcao, this, &frmCadGrupoComando::removerItemAcao);
    // activated comes from the operator's choice and not from setCurrentIndex, which is why the
    // blank row below calls cboEventoAtivado itself. With the row as context, the connection ends
    // when the row is deleted.
    connect(tipos, qOverload<int>(&QComboBox::activated), linha, [linha](int i) { linha->cboEventoAtivado(i); });
    if (eveacao.isEmpty()) {
        tipos->setCurrentIndex(0);
        linha->cboEventoAtivado(0, QString(), QString());
    } else {
        linha->carregar(eveacao);
    }
}

void frmCadGrupoComando::removerItemAcao(QWidget* w)
{
    registrar("removerItemAcao", "removerItemAcao()");
    // The last row stays, so the editor is not left without an add button. The indexOf test
    // ignores a row already taken out but still waiting for its deletion.
    if (m_vbloAcoes->count() < 2 || m_vbloAcoes->indexOf(w) < 0)
        return;
    // The row asked from inside its own button's click: it goes once that returns.
    m_vbloAcoes->removeWidget(w);
    // Out of the layout the row is still a child of the frame, and would stay painted at its old
    // place until it is deleted.
    w->hide();
    w->deleteLater();
}

// ---------------------------------------------------------------------------
// Buttons

void frmCadGrupoComando::btnAdicionar_clicked()
{
    registrar("btnAdicionar_clicked", "btnAdicionar_clicked()");
    // Clears before the item is made: once the new item becomes current, itemSelecionado fills the
    // editor, and clearing after that would empty it again.
    limpar();
    apoioJanelas::novoItem(m_lstw);
}

void frmCadGrupoComando::btnSalvar_clicked()
{
    registrar("btnSalvar_clicked", "btnSalvar_clicked()");
    const QList<sFrameEventoItemAbstract*> rows = linhas();
    if (rows.isEmpty()) {
        InterfaceUsuario::critica(this, windowTitle(), tr("Não há nenhuma ação!"));
        return;
    }
    QListWidgetItem* item = m_lstw->currentItem();
    if (!item) {
        // The rows of a deleted group: there is nothing to save them into.
        removerLinhas();
        return;
    }
    QList<estadoLinhaEvento> estados;
    for (sFrameEventoItemAbstract* l : rows)
        estados << l->estado();
    const textoAlerta::escrito e = textoAlerta::configuracaoGrupoComando(m_chkInicio->isChecked(), estados);
    if (!e.ok()) {
        InterfaceUsuario::critica(this, windowTitle(), tr("Há uma ação incompleta na linha %1.").arg(e.linhaIncompleta + 1));
        return;
    }
    // An id of 0 asks for a new group. simplified() trims the name and joins inner runs of spaces,
    // so "  a   b " is sent as "a b". The editor is not cleared until the reply comes.
    emit inserirGrupoComando(this, apoioJanelas::idDoItem(item), m_edtNome->text().simplified(), e.texto);
}

void frmCadGrupoComando::btnExcluir_clicked()
{
    registrar("btnExcluir_clicked", "btnExcluir_clicked()");
    QListWidgetItem* item = m_lstw->currentItem();
    if (!item || !apoioJanelas::perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir este grupo de comandos?")))
        return;
    const uint32_t id = apoioJanelas::idDoItem(item);
    if (id != 0) // a group never saved goes without a request
        emit excluirGrupoComando(this, id);
    // The item leaves the list without waiting for the reply. takeItem gives up the list's
    // ownership, hence the delete; the id was read before it.
    delete m_lstw->takeItem(m_lstw->row(item));
}

void frmCadGrupoComando::btnAplicar_clicked()
{
    registrar("btnAplicar_clicked", "btnAplicar_clicked()");
    QListWidgetItem* item = m_lstw->currentItem();
    if (!item) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("é necessario selecionar um grupo de comandos!"));
        return;
    }
    // -1 is an empty combo and 0 its first entry, which does not count as a vehicle.
    if (m_cboVeiculos->currentIndex() <= 0) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("Veículo deve ser selecionado!"));
        return;
    }
    const uint32_t id = apoioJanelas::idDoItem(item);
    if (id == 0) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("Salve o grupo de comandos antes de aplicá-lo."));
        return;
    }
    if (!apoioJanelas::perguntarNoVeiculo(this, windowTitle(), tr("Tem certeza que deseja aplicar \"%1\" no veículo %2?"),
                                          item->text(), m_cboVeiculos->currentText()))
        return;
    // Only the two ids are sent, so edits not yet saved in the rows are not part of what is
    // applied.
    emit aplicarGrupoComando(this, apoioJanelas::idDoItem(m_cboVeiculos), id);
}
