/*
 * Edits on-board actions, each with a name and four slots made of an activation time, alert rows
 * and action rows, and sends them to vehicles. Requests leave as signals, and each answer comes
 * back to an ...Ok slot that drops it unless minhaResposta() accepts its ticket. The list answer
 * selects an entry, the selection asks for its details, and the details answer fills the form.
 * limpar() resets the form before each of these fillings. A save reads the rows back as text, and
 * its confirmation starts the cycle again from the list.
 */
#include "frmcadacaoembarcada.h"

#include "apoiojanelas.h"
#include "cliconf.h"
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
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr quint64 kDireitoJanela = 0x10;
// Command codes of the four requests whose answers this window handles. Each ...Ok slot passes its
// own code with the ticket, so an answer to another command is not taken for it.
constexpr quint32 kLista = 88;
constexpr quint32 kDetalhes = 89;
constexpr quint32 kSalvar = 86;
constexpr quint32 kExcluir = 87;
const char* const kSemAcao = " E 0"; // what a slot without any action sends

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, const char* icone)
{
    auto* b = new QPushButton(texto, pai);
    if (icone)
        b->setIcon(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)));
    b->setObjectName(QLatin1String(nome));
    // Push buttons in a QDialog are auto-default, so without this Enter in the name field could
    // press one of them.
    b->setAutoDefault(false);
    return b;
}

QString numerado(const char* prefixo, int n)
{
    // Slots count from 0 in the code and from 1 in object names: "fraMacro" with n = 0 gives
    // "fraMacro1".
    return QLatin1String(prefixo) + QString::number(n + 1);
}

} // namespace

frmCadAcaoEmbarcada::frmCadAcaoEmbarcada(QWidget* parent, cliConf* conf) : QDialog(parent), m_conf(conf)
{
    setObjectName(QStringLiteral("frmCadAcaoEmbarcada"));
    registrar("frmCadAcaoEmbarcada", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Ação Embarcada"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_acao_embarcada.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    m_btnFechar = botao(this, "btnFechar", tr("&Fechar"), "fechar.png");
    m_btnSalvar = botao(this, "btnSalvar", tr("&Salvar"), "salvar.png");
    m_btnAdicionar = botao(this, "btnAdicionar", tr("&Adicionar"), "adicionar.png");
    m_btnExcluir = botao(this, "btnExcluir", tr("E&xcluir"), "excluir.png");
    m_btnEmbarcar = botao(this, "btnEmbarcar", tr("E&mbarcar"), "embarcar.png");
    m_btnDesembarcar = botao(this, "btnDesembarcar", tr("&Desembarcar"), "desembarcar.png");
    m_cboVeiculos = new QComboBox(this);
    m_cboVeiculos->setObjectName(QStringLiteral("cboVeiculos"));
    m_lstw = new QListWidget(this);
    m_lstw->setObjectName(QStringLiteral("lstwAcaoEmbarcada"));
    m_lblLista = new QLabel(tr("Lista de Ações Embarcadas:"), this);
    m_lblLista->setObjectName(QStringLiteral("lblAcaoEmbarcada"));

    m_fra = new QFrame(this);
    m_fra->setObjectName(QStringLiteral("fraAcaoEmbarcada"));
    m_edtNome = new QLineEdit(m_fra);
    m_edtNome->setObjectName(QStringLiteral("edtNome"));
    // Typing is limited to unaccented letters, digits, blanks and ! ? * . ( ) - _. The validator
    // does not act on setText(), so a name from the server or from a list entry is shown as it
    // comes. It also accepts an empty field, which btnSalvar_clicked() checks for.
    m_edtNome->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), this));
    m_tabMacros = new QTabWidget(m_fra);
    m_tabMacros->setObjectName(QStringLiteral("tabMacros"));

    for (int n = 0; n < kSlots; ++n) {
        slotMacro& s = m_slots[size_t(n)];
        s.fra = new QFrame(m_tabMacros);
        s.fra->setObjectName(numerado("fraMacro", n));
        s.chkDesativar = new QCheckBox(tr("Desativar"), s.fra);
        s.chkDesativar->setObjectName(numerado("chkDesativarMacro", n));
        s.spnTempo = new QSpinBox(s.fra);
        s.spnTempo->setObjectName(numerado("spnTempoAtivacao", n));
        // An active slot takes 1 to 254 seconds. desativar() lowers the minimum to 0 while the
        // slot is switched off.
        s.spnTempo->setRange(1, 254);
        auto* lblTempo = new QLabel(tr("Tempo de ativação(s):"), s.fra);
        auto* lblEventos = new QLabel(tr("Alertas:"), s.fra);
        if (n == 0) {
            lblTempo->setObjectName(QStringLiteral("lblTempoAtivacao1"));
            lblEventos->setObjectName(QStringLiteral("lblMacro1Eventos"));
        }
        // Builds one scrolling column and returns its area and row layout through the reference
        // parameters. The layout sits on the inner frame, which adicionarLinha() later finds
        // through parentWidget() and uses as the parent of new rows. Top alignment keeps a few
        // rows together at the top when the area is taller than they are.
        auto area = [&s](QScrollArea*& a, QVBoxLayout*& v, const QString& nome) {
            a = new QScrollArea(s.fra);
            a->setWidgetResizable(true);
            auto* dentro = new QFrame(a);
            v = new QVBoxLayout(dentro);
            v->setObjectName(nome);
            v->setAlignment(Qt::AlignTop);
            a->setWidget(dentro);
        };
        area(s.areaEvento, s.vbloEvento, numerado("vbloEventoMacro", n));
        area(s.areaAcao, s.vbloAcao, numerado("vbloAcaoMacro", n));

        auto* v = new QVBoxLayout(s.fra);
        auto* linhaTempo = new QHBoxLayout;
        linhaTempo->addWidget(s.chkDesativar);
        linhaTempo->addWidget(lblTempo);
        linhaTempo->addWidget(s.spnTempo);
        linhaTempo->addStretch();
        v->addLayout(linhaTempo);
        v->addWidget(lblEventos);
        v->addWidget(s.areaEvento, 1);
        v->addWidget(new QLabel(tr("Ações:"), s.fra));
        v->addWidget(s.areaAcao, 1);
        m_tabMacros->addTab(s.fra, tr("&Ação%1").arg(n + 1));
    }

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
    for (QWidget* w : {static_cast<QWidget*>(m_cboVeiculos), static_cast<QWidget*>(m_btnEmbarcar),
                       static_cast<QWidget*>(m_btnDesembarcar)})
        direita->addWidget(w);
    topo->addLayout(direita);

    auto* editor = new QVBoxLayout(m_fra);
    editor->setContentsMargins(0, 0, 0, 0);
    auto* linhaNome = new QHBoxLayout;
    linhaNome->addWidget(new QLabel(tr("Nome:"), m_fra));
    linhaNome->addWidget(m_edtNome);
    editor->addLayout(linhaNome);
    editor->addWidget(m_tabMacros, 1);

    auto* v = new QVBoxLayout(this);
    v->addLayout(topo, 1);
    v->addWidget(m_fra, 2);

    // The Fechar button, Esc and the window's close button all end in reject(), so the rejected
    // signal is the one place that sees every way of closing.
    connect(this, &QDialog::rejected, this, &frmCadAcaoEmbarcada::btnFechar_clicked);
    connect(m_btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnAdicionar, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnAdicionar_clicked);
    connect(m_btnEmbarcar, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnEmbarcar_clicked);
    connect(m_btnDesembarcar, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnDesembarcar_clicked);
    connect(m_btnSalvar, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnSalvar_clicked);
    connect(m_btnExcluir, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnExcluir_clicked);
    connect(m_lstw, &QListWidget::currentItemChanged, this, &frmCadAcaoEmbarcada::acaoEmbarcadaSelecionada);
    // toggled is used because it also fires on setChecked(). limpar() and the details answer
    // change these boxes from code and rely on desativar() following.
    connect(m_slots[0].chkDesativar, &QCheckBox::toggled, this, &frmCadAcaoEmbarcada::chkDesativarMacro1_clicked);
    connect(m_slots[1].chkDesativar, &QCheckBox::toggled, this, &frmCadAcaoEmbarcada::chkDesativarMacro2_clicked);
    connect(m_slots[2].chkDesativar, &QCheckBox::toggled, this, &frmCadAcaoEmbarcada::chkDesativarMacro3_clicked);
    connect(m_slots[3].chkDesativar, &QCheckBox::toggled, this, &frmCadAcaoEmbarcada::chkDesativarMacro4_clicked);
    // This must come last: it touches the list, the slots, the name field and the Save button,
    // which all have to exist by now. With no entry in the list it leaves the tabs disabled.
    limpar();
}

void frmCadAcaoEmbarcada::registrar(const char* funcao, const char* texto) const
{
    SDebug& d = SDebug::instancia();
    // The strings are built only when logging is on. The text goes in as an argument of "%s", so a
    // percent sign in it is not read as a format.
    if (d.ativo())
        d.escreverLinha(QStringLiteral("src/frmcadacaoembarcada"),
                        QStringLiteral("frmCadAcaoEmbarcada::") + QLatin1String(funcao), __LINE__, 1, "%s", texto);
}

bool frmCadAcaoEmbarcada::minhaResposta(uint16_t ticket, quint32 codigo, const char* funcao) const
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, codigo))
        return false;
    registrar(funcao, "continuando");
    return true;
}

uint32_t frmCadAcaoEmbarcada::acaoAtual() const
{
    // An id of 0 marks an entry that was added here but not saved yet. Saving sends that 0 along,
    // and deleting such an entry needs no request.
    return apoioJanelas::idDoItem(m_lstw->currentItem());
}

// ---------------------------------------------------------------------------
// Opening and the list

void frmCadAcaoEmbarcada::show()
{
    // Without the right, nothing is requested and the window stays closed.
    if (!apoioJanelas::exigirDireito(m_conf, kDireitoJanela, tr("Restrição")))
        return;
    // The vehicle selector and the two boarding buttons are hidden for an administrator login;
    // editing the actions stays available.
    const bool embarque = !m_conf->getLoginAdministrador();
    for (QWidget* w : {static_cast<QWidget*>(m_cboVeiculos), static_cast<QWidget*>(m_btnEmbarcar),
                       static_cast<QWidget*>(m_btnDesembarcar)})
        w->setVisible(embarque);
    limpar();
    emit getAcaoEmbarcada(this);
    apoioJanelas::preencherVeiculosKrx(m_cboVeiculos, m_conf);
    QDialog::show();
}

void frmCadAcaoEmbarcada::getAcaoEmbarcadaOk(uint16_t ticket)
{
    registrar("getAcaoEmbarcadaOk", "getAcaoEmbarcadaOk()");
    if (!minhaResposta(ticket, kLista, "getAcaoEmbarcadaOk"))
        return;
    // The base class version is called on purpose. This class's own show() would request the list
    // again, and the answer to that request would come back here without end.
    QDialog::show();
    // The action current before (or the one just saved) stays current, else the first: a person
    // sees its details as they arrive instead of an empty form.
    const uint32_t antes = m_salva ? m_salva : acaoAtual();
    // The saved id counts for one reload only; later ones go by the current row again. The id to
    // restore has already been read, because clear() removes the current item.
    m_salva = 0;
    m_lstw->clear();
    QListWidgetItem* atual = nullptr;
    // Column 0 is the id, and the text joins column 2 and column 1: {"7", "Parada", "Frota"}
    // becomes "Frota: Parada" with id 7. value() returns an empty string for a missing column, so
    // a short row does not fail.
    for (const QStringList& a : m_conf->getAcaoEmbarcada()) {
        auto* item = new QListWidgetItem(a.value(2) + QStringLiteral(": ") + a.value(1), m_lstw);
        item->setData(Qt::UserRole, a.value(0).toUInt());
        if (antes && apoioJanelas::idDoItem(item) == antes)
            atual = item;
    }
    if (!atual)
        atual = m_lstw->item(0);
    // Making an item current triggers acaoEmbarcadaSelecionada(), which requests the details. An
    // empty list has no item 0, so nothing is selected and nothing is requested.
    if (atual)
        m_lstw->setCurrentItem(atual);
}

void frmCadAcaoEmbarcada::acaoEmbarcadaSelecionada(QListWidgetItem* current, QListWidgetItem*)
{
    registrar("acaoEmbarcadaSelecionada", "acaoEmbarcadaSelecionada()");
    // The form is emptied before the request goes out, so the former entry's rows are not shown
    // under the new selection while the answer is on its way.
    limpar();
    if (!current)
        return;
    const uint32_t acemoid = apoioJanelas::idDoItem(current);
    if (acemoid != 0) {
        emit getDetalhesAcaoEmbarcada(this, acemoid);
        return;
    }
    // An unsaved entry has no details to fetch, so it starts with its list text as the name and
    // one blank alert row and one blank action row in each slot, 8 rows in all.
    m_edtNome->setText(current->text());
    for (int n = 0; n < kSlots; ++n) {
        adicionarLinha(n, false, QString());
        adicionarLinha(n, true, QString());
    }
}

void frmCadAcaoEmbarcada::btnAdicionar_clicked()
{
    registrar("btnAdicionar_clicked", "btnAdicionar_clicked()");
    limpar();
    apoioJanelas::novoItem(m_lstw);
}

void frmCadAcaoEmbarcada::btnFechar_clicked()
{
    registrar("btnFechar_clicked", "btnFechar_clicked()");
}

// ---------------------------------------------------------------------------
// Rows

void frmCadAcaoEmbarcada::adicionarLinha(int n, bool acao, const QString& texto)
{
    // Appends one row to the alert or action column of slot n, blank when texto is empty and
    // otherwise loaded from it. The steps go in order: the row enters the layout, its type
    // selector is filled, its signals are connected, and only then is its content set.
    slotMacro& s = m_slots[size_t(n)];
    QVBoxLayout* vblo = acao ? s.vbloAcao : s.vbloEvento;
    auto* linha = new sFrameEventoItem(vblo->parentWidget(), m_conf, acao ? 3 : 2, 3);
    vblo->addWidget(linha);
    QComboBox* tipos = linha->cboTipo();
    // Index 0 carries no data and stands for a type not chosen yet; the real types start at index
    // 1.
    tipos->addItem(tr("Selecione..."));
    // The types of both letters are joined in one selector, each with its id as data. Looping over
    // a QByteArray covers just the two letters, while a plain string literal would add its
    // terminating zero as a third.
    for (char letra : acao ? QByteArray("Sn") : QByteArray("EN"))
        for (const QStringList& a : m_conf->getAtuadores(quint8(letra), 1))
            tipos->addItem(a.value(1), a.value(0));
    // The row's add button appends a blank row of the same kind to the same slot. n and acao are
    // captured by value because the connection outlives this call.
    connect(linha->btnAdd(), &QPushButton::clicked, this, [this, n, acao] { adicionarLinha(n, acao, QString()); });
    if (acao)
        connect(linha, &sFrameEventoItemAbstract::removerItemAcao, this, [this, n](QWidget* w) { removerLinha(n, true, w); });
    else
        connect(linha, &sFrameEventoItemAbstract::removerItemEvento, this,
                [this, n](QWidget* w) { removerLinha(n, false, w); });
    // activated fires only when the user picks an entry, not on setCurrentIndex(). The blank case
    // below therefore calls cboEventoAtivado() itself.
    connect(tipos, qOverload<int>(&QComboBox::activated), linha, [linha](int i) { linha->cboEventoAtivado(i); });
    if (texto.isEmpty()) {
        tipos->setCurrentIndex(0);
        linha->cboEventoAtivado(0, QString(), QString());
    } else {
        linha->carregar(texto);
    }
}

void frmCadAcaoEmbarcada::removerLinha(int n, bool acao, QWidget* w)
{
    QVBoxLayout* vblo = acao ? m_slots[size_t(n)].vbloAcao : m_slots[size_t(n)].vbloEvento;
    // The last row of a column is never removed, since its add button is the way to get further
    // rows. A widget that is not in this column is ignored.
    if (vblo->count() < 2 || vblo->indexOf(w) < 0)
        return;
    // The row asked from inside its own button's click: it goes once that returns.
    vblo->removeWidget(w);
    // Deletion waits for the event loop, so the row is hidden now. It has already left the layout,
    // so textoDe() no longer reads it.
    w->hide();
    w->deleteLater();
}

// The functions from here to removerItemAcaoMacro4() are fixed-slot forms of adicionarLinha() and
// removerLinha(). The number in the name is one more than the slot index, so Macro1 works on
// m_slots[0].
void frmCadAcaoEmbarcada::adicionarItemEventoMacro1(QString eveevento) { adicionarLinha(0, false, eveevento); }
void frmCadAcaoEmbarcada::adicionarItemEventoMacro1() { adicionarLinha(0, false, QString()); }
void frmCadAcaoEmbarcada::adicionarItemAcaoMacro1(QString eveacao) { adicionarLinha(0, true, eveacao); }
void frmCadAcaoEmbarcada::adicionarItemAcaoMacro1() { adicionarLinha(0, true, QString()); }
void frmCadAcaoEmbarcada::removerItemEventoMacro1(QWidget* w) { removerLinha(0, false, w); }
void frmCadAcaoEmbarcada::removerItemAcaoMacro1(QWidget* w) { removerLinha(0, true, w); }
void frmCadAcaoEmbarcada::adicionarItemEventoMacro2(QString eveevento) { adicionarLinha(1, false, eveevento); }
void frmCadAcaoEmbarcada::adicionarItemEventoMacro2() { adicionarLinha(1, false, QString()); }
void frmCadAcaoEmbarcada::adicionarItemAcaoMacro2(QString eveacao) { adicionarLinha(1, true, eveacao); }
void frmCadAcaoEmbarcada::adicionarItemAcaoMacro2() { adicionarLinha(1, true, QString()); }
void frmCadAcaoEmbarcada::removerItemEventoMacro2(QWidget* w) { removerLinha(1, false, w); }
void frmCadAcaoEmbarcada::removerItemAcaoMacro2(QWidget* w) { removerLinha(1, true, w); }
void frmCadAcaoEmbarcada::adicionarItemEventoMacro3(QString eveevento) { adicionarLinha(2, false, eveevento); }
void frmCadAcaoEmbarcada::adicionarItemEventoMacro3() { adicionarLinha(2, false, QString()); }
void frmCadAcaoEmbarcada::adicionarItemAcaoMacro3(QString eveacao) { adicionarLinha(2, true, eveacao); }
void frmCadAcaoEmbarcada::adicionarItemAcaoMacro3() { adicionarLinha(2, true, QString()); }
void frmCadAcaoEmbarcada::removerItemEventoMacro3(QWidget* w) { removerLinha(2, false, w); }
void frmCadAcaoEmbarcada::removerItemAcaoMacro3(QWidget* w) { removerLinha(2, true, w); }
void frmCadAcaoEmbarcada::adicionarItemEventoMacro4(QString eveevento) { adicionarLinha(3, false, eveevento); }
void frmCadAcaoEmbarcada::adicionarItemEventoMacro4() { adicionarLinha(3, false, QString()); }
void frmCadAcaoEmbarcada::adicionarItemAcaoMacro4(QString eveacao) { adicionarLinha(3, true, eveacao); }
void frmCadAcaoEmbarcada::adicionarItemAcaoMacro4() { adicionarLinha(3, true, QString()); }
void frmCadAcaoEmbarcada::removerItemEventoMacro4(QWidget* w) { removerLinha(3, false, w); }
void frmCadAcaoEmbarcada::removerItemAcaoMacro4(QWidget* w) { removerLinha(3, true, w); }

// ---------------------------------------------------------------------------
// Switching a slot off

void frmCadAcaoEmbarcada::desativar(int n, bool desativado)
{
    slotMacro& s = m_slots[size_t(n)];
    // The minimum has to change first: with it still at 1, setValue(0) would be raised back to 1.
    // Switching a slot on again starts at 1 second, not at the time it had before.
    s.spnTempo->setMinimum(desativado ? 0 : 1);
    s.spnTempo->setValue(desativado ? 0 : 1);
    // The rows are disabled but kept, so switching the slot back on brings them back as they were.
    // The check box itself stays enabled for that.
    for (QWidget* w : {static_cast<QWidget*>(s.spnTempo), static_cast<QWidget*>(s.areaEvento),
                       static_cast<QWidget*>(s.areaAcao)})
        w->setEnabled(!desativado);
}

void frmCadAcaoEmbarcada::chkDesativarMacro1_clicked(bool checked) { desativar(0, checked); }
void frmCadAcaoEmbarcada::chkDesativarMacro2_clicked(bool checked) { desativar(1, checked); }
void frmCadAcaoEmbarcada::chkDesativarMacro3_clicked(bool checked) { desativar(2, checked); }
void frmCadAcaoEmbarcada::chkDesativarMacro4_clicked(bool checked) { desativar(3, checked); }

// ---------------------------------------------------------------------------
// Slot texts

int frmCadAcaoEmbarcada::slotDe(QVBoxLayout* vblo, bool* acao) const
{
    // A layout belonging to no slot gives -1 and leaves *acao as it was.
    for (int n = 0; n < kSlots; ++n)
        if (vblo == m_slots[size_t(n)].vbloEvento || vblo == m_slots[size_t(n)].vbloAcao) {
            *acao = vblo == m_slots[size_t(n)].vbloAcao;
            return n;
        }
    return -1;
}

// Turns the rows of one column into the text sent to the server. completo becomes false only for
// an incomplete row; a column without rows shows its own message, returns an empty text and still
// counts as complete. The caller must therefore look at completo and not judge by the text.
QString frmCadAcaoEmbarcada::textoDe(QVBoxLayout* vblo, bool acao, bool* completo)
{
    *completo = true;
    QList<estadoLinhaEvento> estados;
    // The cast passes over layout entries that are not event rows.
    for (int i = 0; i < vblo->count(); ++i)
        if (auto* l = qobject_cast<sFrameEventoItemAbstract*>(vblo->itemAt(i)->widget()))
            estados << l->estado();
    if (estados.isEmpty()) {
        InterfaceUsuario::critica(this, windowTitle(), acao ? tr("Não há nenhuma ação!") : tr("Não há nenhum alerta!"));
        return QString();
    }
    const textoAlerta::escrito e =
        textoAlerta::escrever(acao ? textoAlerta::forma::acaoMacro : textoAlerta::forma::condicaoMacro, estados);
    if (!e.ok()) {
        *completo = false;
        bool ehAcao = false;
        m_tabMacros->setCurrentIndex(slotDe(vblo, &ehAcao));
        InterfaceUsuario::critica(this, windowTitle(),
                                  (acao ? tr("Há uma ação incompleta na linha %1.")
                                        : tr("Há uma condição incompleta na linha %1."))
                                      .arg(e.linhaIncompleta + 1));
    }
    return e.texto;
}

QString frmCadAcaoEmbarcada::getCondicao(QVBoxLayout* vblo)
{
    // Same boxes and text as textoDe(), but whether the rows were complete is not passed on. Code
    // that must stop on an incomplete row calls textoDe() itself, as btnSalvar_clicked() does.
    registrar("getCondicao", "getCondicao()");
    bool completo = false;
    return textoDe(vblo, false, &completo);
}

QString frmCadAcaoEmbarcada::getAcao(QVBoxLayout* vblo)
{
    registrar("getAcao", "getAcao()");
    bool completo = false;
    return textoDe(vblo, true, &completo);
}

// ---------------------------------------------------------------------------
// Details, save, delete

void frmCadAcaoEmbarcada::getAcaoEmbarcadaDetalheOk(uint16_t ticket, QString nome, int tempo1, QString condicao1,
                                                    QString acao1, int tempo2, QString condicao2, QString acao2,
                                                    int tempo3, QString condicao3, QString acao3, int tempo4,
                                                    QString condicao4, QString acao4)
{
    registrar("getAcaoEmbarcadaDetalheOk", "getAcaoEmbarcadaDetalheOk()");
    if (!minhaResposta(ticket, kDetalhes, "getAcaoEmbarcadaDetalheOk"))
        return;
    // The details of an entry that is no longer the current one are not shown in its place.
    const stComando pedido = m_conf->getComando(ticket);
    // The id asked for is read from the stored request and compared with the current entry. If the
    // user selects 7 and then 9 before the first answer arrives, the details of 7 find 9 current
    // and are dropped.
    if (!m_lstw->currentItem() || apoioJanelas::idDoDado(pedido.parametros) != acaoAtual()) {
        registrar("getAcaoEmbarcadaDetalheOk", "detalhes de outra entrada: ignorados");
        return;
    }
    limpar();
    m_edtNome->setText(nome);
    const int tempos[kSlots] = {tempo1, tempo2, tempo3, tempo4};
    // limpar() has left the slots switched on with time 1. A time equal to kDesativado ticks the
    // check box, whose signal makes desativar() set the time to 0 and disable the rows. Any other
    // value goes to the spin box, which limits it to its range.
    for (int n = 0; n < kSlots; ++n) {
        if (tempos[n] == kDesativado)
            m_slots[size_t(n)].chkDesativar->setChecked(true);
        else
            m_slots[size_t(n)].spnTempo->setValue(tempos[n]);
    }
    const QString condicoes[kSlots] = {condicao1, condicao2, condicao3, condicao4};
    const QString acoes[kSlots] = {acao1, acao2, acao3, acao4};
    // itens() splits a stored text into pieces and each piece becomes one row, in text order.
    // Slots that are switched off get their rows too, so they are there if the slot is enabled
    // again.
    for (int n = 0; n < kSlots; ++n)
        for (const QString& i : textoAlerta::itens(condicoes[n]))
            adicionarLinha(n, false, i);
    for (int n = 0; n < kSlots; ++n)
        for (const QString& i : textoAlerta::itens(acoes[n]))
            adicionarLinha(n, true, i);
}

void frmCadAcaoEmbarcada::btnSalvar_clicked()
{
    registrar("btnSalvar_clicked", "btnSalvar_clicked()");
    if (!m_lstw->currentItem())
        return;
    // Each text once per click, so each box shows at most once.
    QString condicoes[kSlots], acoes[kSlots];
    // All texts are collected before anything is judged or sent. The first incomplete row ends the
    // save, after textoDe() has shown where it is. Switched-off slots are read as well, since
    // their texts are sent too.
    for (int n = 0; n < kSlots; ++n) {
        bool completo = false;
        condicoes[n] = textoDe(m_slots[size_t(n)].vbloEvento, false, &completo);
        if (!completo)
            return;
        acoes[n] = textoDe(m_slots[size_t(n)].vbloAcao, true, &completo);
        if (!completo)
            return;
    }
    // The two conditions are judged over all slots together, and a switched-off slot meets both.
    // With every slot on, an alert in slot 1 and " E 0" as the action of all four, alerta is true
    // and acao false, so the user is asked for an action.
    bool alerta = false, acao = false;
    for (int n = 0; n < kSlots; ++n) {
        const bool desativado = m_slots[size_t(n)].chkDesativar->isChecked();
        alerta = alerta || desativado || !condicoes[n].isEmpty();
        acao = acao || desativado || acoes[n] != QLatin1String(kSemAcao);
    }
    if (!alerta) {
        InterfaceUsuario::informacao(nullptr, tr("Alerta não selecionado"),
                                     tr("é necessário que um alerta seja selecionado!"));
        return;
    }
    if (!acao) {
        InterfaceUsuario::informacao(nullptr, tr("Ação não selecionada"), tr("é necessário que uma ação seja selecionada!"));
        return;
    }
    // A name of blanks only becomes empty here and is refused. The focus then goes to the field to
    // be corrected.
    const QString nome = m_edtNome->text().simplified();
    if (nome.isEmpty()) {
        InterfaceUsuario::critica(this, tr("Erro"), tr("Nome inválido!"));
        m_edtNome->setFocus();
        return;
    }
    int tempos[kSlots];
    // A switched-off slot sends the marker kDesativado and not the 0 its spin box shows. The
    // details answer recognises the same marker when the entry is loaded again.
    for (int n = 0; n < kSlots; ++n)
        tempos[n] = m_slots[size_t(n)].chkDesativar->isChecked() ? kDesativado : m_slots[size_t(n)].spnTempo->value();
    emit insAcaoEmbarcada(this, acaoAtual(), nome, tempos[0], condicoes[0], acoes[0], tempos[1], condicoes[1], acoes[1],
                          tempos[2], condicoes[2], acoes[2], tempos[3], condicoes[3], acoes[3]);
    // Blocks a second click from sending the same entry twice. limpar() enables the button again,
    // which happens on the confirmation, on selecting another entry or on opening the window.
    m_btnSalvar->setEnabled(false);
}

void frmCadAcaoEmbarcada::insAcaoEmbarcadaOk(uint16_t ticket, uint32_t acemoid)
{
    registrar("insAcaoEmbarcadaOk", "insAcaoEmbarcadaOk()");
    if (!minhaResposta(ticket, kSalvar, "insAcaoEmbarcadaOk"))
        return;
    // Keeps the id for the coming list answer. A new entry had id 0 until now, so its row could
    // not be found by the current id: saved as 12, it is row 12 that gets selected after the
    // reload.
    m_salva = acemoid;
    limpar();
    emit getAcaoEmbarcada(this);
}

void frmCadAcaoEmbarcada::btnExcluir_clicked()
{
    registrar("btnExcluir_clicked", "btnExcluir_clicked()");
    QListWidgetItem* item = m_lstw->currentItem();
    if (!item || !apoioJanelas::perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir esta Ação Embarcada?")))
        return;
    const uint32_t acemoid = apoioJanelas::idDoItem(item);
    if (acemoid == 0) {
        // takeItem() only detaches the item and hands it over, so it has to be deleted here.
        delete m_lstw->takeItem(m_lstw->row(item)); // never saved: nothing to ask the server
        return;
    }
    // The row stays in the list until excluirAcaoEmbarcadaOk() confirms the deletion.
    emit excluirAcaoEmbarcada(this, acemoid);
}

void frmCadAcaoEmbarcada::excluirAcaoEmbarcadaOk(uint16_t ticket)
{
    registrar("excluirAcaoEmbarcadaOk", "excluirAcaoEmbarcadaOk()");
    if (!minhaResposta(ticket, kExcluir, "excluirAcaoEmbarcadaOk"))
        return;
    // The id comes from the original request, because the user may have selected another entry in
    // the meantime.
    const uint32_t acemoid = apoioJanelas::idDoDado(m_conf->getComando(ticket).parametros);
    for (int i = 0; i < m_lstw->count(); ++i)
        if (apoioJanelas::idDoItem(m_lstw->item(i)) == acemoid) {
            delete m_lstw->takeItem(i);
            return;
        }
}

// ---------------------------------------------------------------------------
// Boarding

void frmCadAcaoEmbarcada::btnEmbarcar_clicked()
{
    registrar("btnEmbarcar_clicked", "btnEmbarcar_clicked()");
    // Index 0 is not accepted as a vehicle, and -1 means that nothing is selected; the test covers
    // both.
    if (m_cboVeiculos->currentIndex() <= 0) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("Veículo deve ser selecionado para a embarcação"));
        return;
    }
    QListWidgetItem* item = m_lstw->currentItem();
    if (!item) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("é necessario selecionar uma ação!"));
        return;
    }
    if (!apoioJanelas::perguntarNoVeiculo(this, windowTitle(), tr("Tem certeza que deseja embarcar \"%1\" no veículo %2?"),
                                          item->text(), m_cboVeiculos->currentText()))
        return;
    // The vehicle goes first and the action second; both are ids read from the item data, while
    // the question above used their visible texts.
    emit embarcarAcaoEmbarcada(this, apoioJanelas::idDoItem(m_cboVeiculos), apoioJanelas::idDoItem(item));
}

void frmCadAcaoEmbarcada::btnDesembarcar_clicked()
{
    registrar("btnDesembarcar_clicked", "btnDesembarcar_clicked()");
    if (m_cboVeiculos->currentIndex() <= 0) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("Veículo deve ser selecionado!"));
        return;
    }
    if (!apoioJanelas::perguntar(this, windowTitle(),
                                 tr("Tem certeza que deseja desembarcar a macro do veículo  %1?")
                                     .arg(m_cboVeiculos->currentText())))
        return;
    // Only the vehicle is sent, so the action selected in the list plays no part in this request.
    emit desembarcarAcaoEmbarcada(this, apoioJanelas::idDoItem(m_cboVeiculos));
}

// ---------------------------------------------------------------------------

void frmCadAcaoEmbarcada::esvaziar(QVBoxLayout* vblo)
{
    // Taking the last item each time avoids shifting the others. A layout item does not own its
    // widget, so both are deleted, the widget first while the item can still return it. The
    // deletion is immediate, unlike in removerLinha(), so this must not run from inside a signal
    // of one of these rows.
    while (vblo->count() > 0) {
        QLayoutItem* item = vblo->takeAt(vblo->count() - 1);
        delete item->widget();
        delete item;
    }
}

void frmCadAcaoEmbarcada::limpar()
{
    registrar("limpar", "limpar()");
    for (slotMacro& s : m_slots) {
        esvaziar(s.vbloEvento);
        esvaziar(s.vbloAcao);
    }
    m_edtNome->clear();
    for (slotMacro& s : m_slots) {
        s.spnTempo->clear();
        s.spnTempo->setValue(1);
    }
    // Unticking a box that was set runs desativar(), which restores the minimum of 1 and enables
    // the slot's fields. A box already clear emits nothing, which is why the time is also reset
    // separately above.
    for (slotMacro& s : m_slots)
        s.chkDesativar->setChecked(false);
    // The slots can be edited only while an entry is current. Both the selection handler and the
    // list reload depend on this line to lock or unlock the tabs.
    m_tabMacros->setEnabled(m_lstw->currentItem() != nullptr);
    m_tabMacros->setCurrentIndex(0);
    m_btnSalvar->setEnabled(true);
}
