/*
 * Builds and fills a tree of occurrences and turns clicks into signals. Single inserts and bulk
 * loads both go through adicionar, which renders the texts, finds or makes the group row and
 * stores the occurrence id in column 0. Callers then write the totals, sort and fit the columns,
 * in that order. The buttons take the other direction: they read the id from the current row,
 * fetch the occurrence from conf, ask the user where needed and emit. An id of 0 means a row that
 * stands for no occurrence, such as the root.
 */
#include "sframeevento.h"

#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const int kRoleId = Qt::UserRole;          // the occurrence's ocooid (group rows: the one that created it)
// Ungrouped rows lack this role, and that absence is how a group is told from a plain row when
// both sit directly under the root.
const int kRoleTipo = Qt::UserRole + 1;    // group rows: the kind
const int kRoleEvento = Qt::UserRole + 2;  // group rows: the occurrence's condition text
const int kLarguraBotao = 120;
const int kLarguraColuna0 = 200;
const uint8_t kStatusVisualizado = 'I';
const uint8_t kStatusConcluido = 'O';

// What each frame type shows and offers.
struct descricaoTipo
{
    const char* titulo;
    bool concluirTodos;           // conclude-all for every login (else only for the administrator's)
    bool abrir;                   // "&Abrir" and the double click open the message
    bool pontoReferencia;
};

// The position in this table is the frame type, so entries cannot be reordered, and descricao's
// upper bound of 4 has to follow its length. QT_TRANSLATE_NOOP only marks the titles for
// extraction; the constructor translates them with tr().
const descricaoTipo kTipos[] = {
    {QT_TRANSLATE_NOOP("sFrameEvento", "Mensagem Livre"), false, true, true},
    {QT_TRANSLATE_NOOP("sFrameEvento", "Macro RB64"), true, false, true},
    {QT_TRANSLATE_NOOP("sFrameEvento", "Alerta"), true, false, false},
    {QT_TRANSLATE_NOOP("sFrameEvento", "Macro"), false, true, true},
};

// An unknown type gets the look of type 2: both -1 and 7 give "Alerta". The frame's own 'tipo'
// keeps the number it was given.
const descricaoTipo& descricao(int tipo)
{
    return kTipos[tipo >= 0 && tipo < 4 ? tipo : 2];
}

// Kinds listed straight under the root, never grouped: free text and the macro messages.
bool semGrupo(quint32 kind)
{
    return kind == 2 || kind == 3 || kind == 5 || kind == 8;
}

// Kinds whose row shows the configuration text itself.
bool mostraConfiguracao(quint32 kind)
{
    // Kind 2 is ungrouped too but is left out here, so its row shows the event text instead.
    return kind == 3 || kind == 5 || kind == 8;
}

const quint32 kTipoAgrupadoUnico = 4; // every occurrence of this kind shares one group

// The tree's delegate. While a column is being fitted to its contents, the size of each distinct
// text of that column is laid out once: every row of the tree holds plain texts and no other look,
// and the view asks every row of the column with the same options, so the size depends on the
// text alone. Laying out a text is what fitting a column costs; a load repeats the same texts
// hundreds of times (logins, dates viewed, totals).
class delegadoArvore : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Sizes are kept by text alone, without the column, so the cache has to start empty for each
    // column.
    void medir(int coluna)
    {
        m_coluna = coluna;
        m_tamanhos.clear();
    }
    void pararDeMedir()
    {
        // With -1 sizeHint goes back to the plain path. If measuring stayed on, ordinary layout of
        // the last column would keep using, and adding to, the cache.
        m_coluna = -1;
        m_tamanhos.clear();
    }
    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        if (m_coluna < 0 || indice.column() != m_coluna)
            return QStyledItemDelegate::sizeHint(opcao, indice);
        const QString texto = indice.data(Qt::DisplayRole).toString();
        auto i = m_tamanhos.constFind(texto);
        if (i == m_tamanhos.cend())
            i = m_tamanhos.insert(texto, QStyledItemDelegate::sizeHint(opcao, indice));
        return *i;
    }

private:
    int m_coluna = -1;
    // Mutable because sizeHint is const in the base class and still has to fill it.
    mutable QHash<QString, QSize> m_tamanhos;
};

} // namespace

// Renders alert texts in words, each distinct text once.
class sFrameEvento::renderizador
{
public:
    // One lives for a single insert or load, so texts rendered under an earlier configuration are
    // not carried into the next call.
    explicit renderizador(cliConf* c) : conf(c) {}
    // The result refers to an entry of the cache, and a later call may insert into the same hash.
    // Finish with it, or copy it, before asking for another text.
    const QString& texto(const QString& t, bool acao)
    {
        // The key is the raw text alone, so actions and conditions need separate hashes: the same
        // text may render differently under the two flags.
        QHash<QString, QString>& h = acao ? acoes : condicoes;
        auto it = h.constFind(t);
        // Without a configuration object the raw text is stored and shown as it is.
        if (it == h.constEnd())
            it = h.insert(t, conf ? conf->montarTextoAlerta(t, acao, false) : t);
        return it.value();
    }

private:
    cliConf* conf;
    QHash<QString, QString> condicoes;
    QHash<QString, QString> acoes;
};

// The type's description decides which buttons exist; the pointers of the others stay null.
// Exactly one of the two conclude-all buttons is made, so code touching either must check it
// first, as showEvent does.
sFrameEvento::sFrameEvento(QWidget* parent, int tipo_, cliConf* conf_)
    : QFrame(parent), classe(QStringLiteral("sFrameEvento")), tipo(tipo_), conf(conf_)
{
    SLOG("sFrameEvento::sFrameEvento", 1, "%s", ">Criando objeto");
    const descricaoTipo& d = descricao(tipo);

    layoutBotoes = new QVBoxLayout;
    layoutPrincipal = new QHBoxLayout(this);
    treeEvento = new QTreeWidget(this);
    treeEvento->setObjectName(QStringLiteral("treeEvento"));
    // setItemDelegate does not take ownership; the tree is given as parent so that the delegate is
    // deleted with it.
    treeEvento->setItemDelegate(new delegadoArvore(treeEvento));
    layoutPrincipal->addWidget(treeEvento);

    if (d.concluirTodos) {
        btnConcluirTodos = new QPushButton(QIcon(QStringLiteral(":/main/imagens/concluir_todos.png")),
                                           tr("Concluir &todos"), this);
        btnConcluirTodos->setObjectName(QStringLiteral("btnConcluirTodos"));
        btnConcluirTodos->setFixedWidth(kLarguraBotao);
        layoutBotoes->addWidget(btnConcluirTodos);
        // The cast picks the slot without arguments, since a signal of the same name takes an
        // occurrence.
        connect(btnConcluirTodos, &QPushButton::clicked, this,
                static_cast<void (sFrameEvento::*)()>(&sFrameEvento::concluirTodasOcorrencias));
    } else {
        btnConcluirTodosAutenticado = new QPushButton(QIcon(QStringLiteral(":/main/imagens/concluir_todos.png")),
                                                      tr("Concluir &todos"), this);
        btnConcluirTodosAutenticado->setObjectName(QStringLiteral("btnConcluirTodosAutenticado"));
        layoutBotoes->addWidget(btnConcluirTodosAutenticado);
        connect(btnConcluirTodosAutenticado, &QPushButton::clicked, this,
                &sFrameEvento::concluirTodasOcorrenciasAutenticado);
    }

    btnConcluir = new QPushButton(QIcon(QStringLiteral(":/main/imagens/concluir.png")), tr("&Concluir"), this);
    btnConcluir->setObjectName(QStringLiteral("btnConcluir"));
    layoutBotoes->addWidget(btnConcluir);

    if (d.pontoReferencia) {
        btnCriarPontoRef = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cadastro_ponto_referencia.png")),
                                           tr("Criar ponto ref."), this);
        btnCriarPontoRef->setObjectName(QStringLiteral("btnCriarPontoRef"));
        btnCriarPontoRef->setFixedWidth(kLarguraBotao);
        layoutBotoes->addWidget(btnCriarPontoRef);
        connect(btnCriarPontoRef, &QPushButton::clicked, this, &sFrameEvento::criarPontoReferencia);
    }
    layoutBotoes->addStretch();
    layoutPrincipal->addLayout(layoutBotoes);

    titulo = tr(d.titulo);
    // For these types the same button gets another label and icon but keeps its click slot, which
    // chooses between opening and concluding by 'tipo'.
    if (d.abrir) {
        btnConcluir->setText(tr("&Abrir"));
        btnConcluir->setIcon(QIcon(QStringLiteral(":/main/imagens/abrir.png")));
        connect(treeEvento, &QTreeWidget::itemDoubleClicked, this, &sFrameEvento::treeEvento_itemDoubleClicked);
    }
    btnConcluir->setFixedWidth(kLarguraBotao);
    // The four labels also give the tree its four columns, in the order in which adicionar fills a
    // row.
    treeEvento->setHeaderLabels({titulo, tr("Horário"), tr("Visualizado por"), tr("Visualizado em")});

    // This item stays for the life of the tree; clearing and loading replace only its children. It
    // is given no id, so selecting it counts as selecting no occurrence.
    itemRaiz = new QTreeWidgetItem(treeEvento);
    itemRaiz->setText(0, titulo);
    total = 0;
    itemRaiz->setText(1, textoTotal(0));
    itemRaiz->setExpanded(true);

    connect(btnConcluir, &QPushButton::clicked, this, &sFrameEvento::btnConcluir_clicked);
}

sFrameEvento::~sFrameEvento()
{
    // Added to the main layout, so it is owned there; deleted by Qt with the frame.
}

// Type 1 is never returned. Kind 1 goes to the macros tree but, unlike 3, 5 and 8, is grouped
// there. Kinds 4 and 6 are among those that fall through to alerts.
int sFrameEvento::tipoDaOcorrencia(quint32 kind)
{
    if (kind == 2)
        return 0;
    if (kind == 1 || kind == 3 || kind == 5 || kind == 8)
        return 3;
    return 2;
}

QString sFrameEvento::textoTotal(int n) const
{
    return tr("Total") + QLatin1Char('=') + QString::number(n);
}

quint64 sFrameEvento::idDaLinha(const QTreeWidgetItem* item)
{
    // A row without the role yields an invalid QVariant, which converts to 0.
    return item ? item->data(0, kRoleId).toULongLong() : 0;
}

// Returns the item that received the row, a group or the root, so that the caller can refresh its
// total. Only the counter is raised here; the displayed totals are left to the callers. Ids are
// not compared with those in the tree, so an occurrence passed twice gets two rows.
QTreeWidgetItem* sFrameEvento::adicionar(const dadosOcorrencia& oco, renderizador& r,
                                         QHash<QString, QTreeWidgetItem*>* grupos)
{
    const quint32 kind = oco.getEveoid();
    // This local hides the member 'conf'. It refers into the renderer's cache and is last read
    // before the event text is rendered into that same cache; keep that order.
    const QString& conf = r.texto(oco.getEventoConf(), false);
    QTreeWidgetItem* pai = itemRaiz;
    if (!semGrupo(kind)) {
        // One group per kind and rendered configuration text; kind 4 in one group whatever its text.
        const QString chaveTexto = kind == kTipoAgrupadoUnico ? QString() : conf;
        QTreeWidgetItem* grupo = nullptr;
        if (grupos) {
            // The key is the kind, a line break and the text: kind 6 with text "X" gives "6\nX",
            // and kind 4 always gives "4\n". The number holds only digits, so two different pairs
            // cannot share a key.
            grupo = grupos->value(QString::number(kind) + QLatin1Char('\n') + chaveTexto);
        } else {
            for (int i = 0; i < itemRaiz->childCount() && !grupo; ++i) {
                QTreeWidgetItem* c = itemRaiz->child(i);
                const QVariant k = c->data(0, kRoleTipo);
                // The isValid() test matters for kind 0, because an ungrouped row's missing role
                // would also read as 0.
                if (k.isValid() && k.toUInt() == kind && (kind == kTipoAgrupadoUnico || c->text(0) == conf))
                    grupo = c;
            }
        }
        if (!grupo) {
            grupo = new QTreeWidgetItem;
            grupo->setText(0, conf);
            // The group keeps the id of the occurrence that created it, so acting on the group row
            // acts on that occurrence. Later members do not change it.
            grupo->setData(0, kRoleId, QVariant::fromValue<quint64>(oco.getOcooid()));
            grupo->setData(0, kRoleTipo, QVariant::fromValue<uint>(kind));
            grupo->setData(0, kRoleEvento, oco.getEvento());
            itemRaiz->addChild(grupo);
            if (grupos)
                grupos->insert(QString::number(kind) + QLatin1Char('\n') + chaveTexto, grupo);
        }
        pai = grupo;
    }

    // Kinds 3, 5 and 8 show the configuration text, kind 6 the event text behind a prefix, and the
    // rest the event text alone. An action, when present, goes on a second line.
    QString texto;
    if (mostraConfiguracao(kind))
        texto = conf;
    else if (kind == 6)
        texto = tr("Alarme: ") + r.texto(oco.getEvento(), false);
    else
        texto = r.texto(oco.getEvento(), false);
    if (!oco.getAcao().isEmpty())
        texto += QLatin1Char('\n') + tr("Ação") + QLatin1Char(':') + r.texto(oco.getAcao(), true);

    auto* linha = new QTreeWidgetItem({texto, oco.getDtOcorrencia(), oco.getLoginVisualizador(), oco.getDtVisualizado()});
    linha->setData(0, kRoleId, QVariant::fromValue<quint64>(oco.getOcooid()));
    pai->addChild(linha);
    // Counts occurrences, not children of the root: a group with three rows adds 3 here while the
    // root has one child for it.
    ++total;
    return pai;
}

void sFrameEvento::ordenarEAjustar()
{
    // Column 1 holds the time on occurrence rows and the total on group rows, so totals must be
    // written before this call: they take part in the sort and in the fitted width.
    treeEvento->sortItems(1, Qt::DescendingOrder);
    // Column 0 takes its fixed width in the end, so it is not fitted first.
    ajustarColunas(1);
    treeEvento->setColumnWidth(0, kLarguraColuna0);
}

void sFrameEvento::ajustarColunas(int primeira)
{
    // The delegate class has no Q_OBJECT, so dynamic_cast is used to recognise it. With another
    // delegate the columns are still fitted, just without the cache.
    auto* d = dynamic_cast<delegadoArvore*>(treeEvento->itemDelegate());
    for (int c = primeira; c < treeEvento->columnCount(); ++c) {
        if (d)
            d->medir(c);
        treeEvento->resizeColumnToContents(c);
    }
    if (d)
        d->pararDeMedir();
}

void sFrameEvento::inserirOcorrencia(dadosOcorrencia oco)
{
    renderizador r(conf);
    QTreeWidgetItem* pai = adicionar(oco, r, nullptr);
    pai->setText(1, textoTotal(pai->childCount()));
    // Must come after the parent's total. For an ungrouped kind the parent is the root itself, and
    // the line above wrote its number of children: with one group of 3 rows and one plain row that
    // is 2, which this corrects to 4.
    itemRaiz->setText(1, textoTotal(total));
    itemRaiz->setExpanded(true);
    pai->setExpanded(true);
    ordenarEAjustar();
}

void sFrameEvento::carregarOcorrencias(const QList<dadosOcorrencia>& ocorrencias)
{
    // An empty list leaves rows, order and widths as they were.
    if (ocorrencias.isEmpty())
        return;
    renderizador r(conf);
    // Groups already in the tree are indexed first, so that a load on top of existing rows joins
    // them instead of making a second group. The key must be built exactly as in adicionar.
    QHash<QString, QTreeWidgetItem*> grupos;
    for (int i = 0; i < itemRaiz->childCount(); ++i) {
        QTreeWidgetItem* c = itemRaiz->child(i);
        const QVariant k = c->data(0, kRoleTipo);
        if (k.isValid())
            grupos.insert(QString::number(k.toUInt()) + QLatin1Char('\n')
                              + (k.toUInt() == kTipoAgrupadoUnico ? QString() : c->text(0)),
                          c);
    }
    // The rows are built away from the view, which then takes them in one step (the root stays;
    // only its children move).
    const bool atualizando = treeEvento->updatesEnabled();
    treeEvento->setUpdatesEnabled(false);
    QList<QTreeWidgetItem*> soltos = itemRaiz->takeChildren();
    // An item deletes the children it still holds when it is destroyed, so this local one must be
    // emptied into the real root before the function returns.
    QTreeWidgetItem temporaria;
    temporaria.addChildren(soltos);
    QTreeWidgetItem* raizReal = itemRaiz;
    // adicionar attaches to itemRaiz, so pointing it at the detached item sends new rows there. It
    // has to point back before anything works on the visible root again.
    itemRaiz = &temporaria;
    for (const dadosOcorrencia& o : ocorrencias)
        adicionar(o, r, &grupos);
    // Each group's total is written once, after all rows are in, and not once per row.
    for (QTreeWidgetItem* g : qAsConst(grupos))
        g->setText(1, textoTotal(g->childCount()));
    itemRaiz = raizReal;
    raizReal->addChildren(temporaria.takeChildren());
    // Expansion belongs to the view and is lost when items are taken out, so it is set again once
    // they are back in. A group the user had collapsed therefore opens after a load.
    for (QTreeWidgetItem* g : qAsConst(grupos))
        g->setExpanded(true);
    itemRaiz->setText(1, textoTotal(total));
    itemRaiz->setExpanded(true);
    ordenarEAjustar();
    treeEvento->setUpdatesEnabled(atualizando);
}

void sFrameEvento::limpar()
{
    // takeChildren hands over ownership, so the items must be deleted here; deleting a group
    // deletes its rows too.
    qDeleteAll(itemRaiz->takeChildren());
    total = 0;
    itemRaiz->setText(1, textoTotal(0));
    itemRaiz->setExpanded(true);
    // Column 0 is fitted as well here; the next insert or non-empty load gives it back its fixed
    // width.
    ajustarColunas(0);
}

void sFrameEvento::btnConcluir_clicked()
{
    SLOG("sFrameEvento::btnConcluir_clicked", 1, "%s", "btnConcluir_clicked()");
    QTreeWidgetItem* item = treeEvento->currentItem();
    if (!item)
        return;
    const quint64 id = idDaLinha(item);
    SLOG("sFrameEvento::btnConcluir_clicked", 1, "ocooid=%llu", static_cast<unsigned long long>(id));
    if (id == 0)
        return;
    // The signals take a non-const reference to this local copy, so a receiver can use it only
    // while the emit lasts.
    dadosOcorrencia oco = conf->getOcorrencia(id);
    if (tipo == 3)
        verMacroQLTR(oco);
    else if (tipo == 0)
        verMensagemLivre(oco);
    else
        emit concluirOcorrencia(oco);
}

void sFrameEvento::treeEvento_itemDoubleClicked(QTreeWidgetItem* item, int)
{
    // Types 0 and 3 are the ones for which the constructor connects this slot, so the final else
    // below can only mean type 0. A double click on a group opens the occurrence whose id it
    // keeps.
    if (!item || (tipo != 0 && tipo != 3))
        return;
    const quint64 id = idDaLinha(item);
    SLOG("sFrameEvento::treeEvento_itemDoubleClicked", 1, "ocooid=%llu", static_cast<unsigned long long>(id));
    if (id == 0)
        return;
    dadosOcorrencia oco = conf->getOcorrencia(id);
    if (tipo == 3)
        verMacroQLTR(oco);
    else
        verMensagemLivre(oco);
}

void sFrameEvento::verMacroQLTR(dadosOcorrencia& oco)
{
    SLOG("sFrameEvento::verMacroQLTR", 1, "%s", "verMacroQLTR()");
    SLOG("sFrameEvento::verMacroQLTR", 1, "%s", "visualizado");
    // The viewed status goes out before the prompt opens, so closing without concluding still
    // reports the message as viewed. One that already has a viewing date is not reported again.
    if (oco.getDtVisualizado().isEmpty())
        emit atualizarOcorrenciaStatus(oco, kStatusVisualizado);
    // An occurrence without macro text shows its configuration text as the body, the same text
    // that serves as title.
    const QString macro = oco.getTextoMacro().isEmpty() ? oco.getEventoConf() : oco.getTextoMacro();
    const int r = InterfaceUsuario::perguntaBotoes(this, conf->montarTextoAlerta(oco.getEventoConf(), false, false),
                                                   conf->montarTextoAlerta(macro, false, false),
                                                   {tr("&Concluir"), tr("&Fechar")}, 0, -1);
    // 0 stands for the first button listed; any other result leaves the occurrence open.
    if (r == 0) {
        emit atualizarOcorrenciaStatus(oco, kStatusConcluido);
        SLOG("sFrameEvento::verMacroQLTR", 1, "%s", "verMacroQLTR() concluido");
    }
}

void sFrameEvento::verMensagemLivre(dadosOcorrencia& oco)
{
    SLOG("sFrameEvento::verMensagemLivre", 1, "%s", "verMensagemLivre()");
    SLOG("sFrameEvento::verMensagemLivre", 1, "%s", "visualizado");
    if (oco.getDtVisualizado().isEmpty())
        emit atualizarOcorrenciaStatus(oco, kStatusVisualizado);
    // With 15 rendered characters the last 3 are shown; with 11, all of them.
    QString texto = conf->montarTextoAlerta(oco.getEventoConf(), false, false);
    // The rendered text starts with a 12-character lead-in; a shorter text is shown whole.
    if (texto.size() >= 12)
        texto = texto.mid(12);
    // Done after the cut, since the 12 characters are counted in the text as rendered. Turning a
    // four-character <br> into one line break earlier could shift the cut.
    texto.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    const int r = InterfaceUsuario::perguntaBotoes(this, QStringLiteral("Texto Livre"), texto,
                                                   {tr("&Concluir"), tr("&Fechar")}, 0, -1);
    if (r == 0) {
        emit atualizarOcorrenciaStatus(oco, kStatusConcluido);
        SLOG("sFrameEvento::verMensagemLivre", 1, "%s", "verMensagemLivre() concluido");
    }
}

void sFrameEvento::criarPontoReferencia()
{
    // Each pass reads the current row again and builds a new dialog, so after an empty name the
    // selection may point to another occurrence. The loop ends on cancel, on a valid name or when
    // no occurrence is selected.
    for (;;) {
        SLOG("sFrameEvento::criarPontoReferencia", 1, "%s", "criarPontoReferencia()");
        QTreeWidgetItem* item = treeEvento->currentItem();
        if (!item)
            return;
        const quint64 id = idDaLinha(item);
        // The root lands here and gets a message, whereas having no current row at all returns
        // silently.
        if (id == 0) {
            InterfaceUsuario::informacao(nullptr, tr("Alerta"), tr("Deve ser selecionada uma ocorrência!"));
            return;
        }

        QDialog dlg(this);
        dlg.setObjectName(QStringLiteral("dlgPontoReferenciaEvento"));
        dlg.setModal(true);
        dlg.setWindowTitle(tr("Cria ponto de referência"));
        auto* vertical = new QVBoxLayout(&dlg);
        auto* linha1 = new QHBoxLayout;
        auto* nome = new QLineEdit(&dlg);
        // Accepts unaccented letters, digits, whitespace and ! ? * . ( ) - _ in any number,
        // including none. An empty or blank name therefore passes the validator and is caught
        // after the dialog closes.
        nome->setObjectName(QStringLiteral("ledtNome"));
        nome->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), nome));
        auto giro = [&dlg](const char* nomeObjeto) {
            auto* s = new QSpinBox(&dlg);
            s->setObjectName(QLatin1String(nomeObjeto));
            // Both sizes stay between 60 and 10000000, so the conversion to uint32_t at the emit
            // loses nothing.
            s->setRange(60, 10000000);
            s->setValue(60);
            return s;
        };
        QSpinBox* altura = giro("spbAltura");
        QSpinBox* largura = giro("spbLargura");
        linha1->addWidget(new QLabel(tr("Nome:"), &dlg));
        linha1->addWidget(nome);
        linha1->addWidget(new QLabel(tr("Altura:"), &dlg));
        linha1->addWidget(altura);
        linha1->addWidget(new QLabel(tr("Largura:"), &dlg));
        linha1->addWidget(largura);
        auto* linha2 = new QHBoxLayout;
        auto* ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), &dlg);
        ok->setObjectName(QStringLiteral("btnOk"));
        auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), &dlg);
        cancelar->setObjectName(QStringLiteral("btnCancelar"));
        connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
        connect(cancelar, &QPushButton::clicked, &dlg, &QDialog::reject);
        linha2->addStretch();
        linha2->addWidget(ok);
        linha2->addWidget(cancelar);
        linha2->addStretch();
        vertical->addLayout(linha1);
        vertical->addLayout(linha2);

        if (InterfaceUsuario::executar(&dlg) != QDialog::Accepted)
            return;
        // Trims the ends and reduces inner runs of whitespace to one space: "  Posto   Sul "
        // becomes "Posto Sul", and a name of spaces becomes empty.
        const QString porenome = nome->text().simplified();
        if (porenome.isEmpty())
            continue; // a new, empty dialog for the current row
        // The id was read before the dialog opened, so a change of selection meanwhile does not
        // move the point to another occurrence.
        emit inserirPontoReferenciaEvento(id, porenome, uint32_t(altura->value()), uint32_t(largura->value()));
        return;
    }
}

// True only for the first button; any other result counts as a no.
bool sFrameEvento::perguntarConclusao(const QString& texto)
{
    return InterfaceUsuario::perguntaBotoes(this, tr("Concluir todas as ocorrências"), texto, {tr("&Sim"), tr("&Não")},
                                            0, -1)
           == 0;
}

void sFrameEvento::concluirTodasOcorrencias()
{
    SLOG("sFrameEvento::concluirTodasOcorrencias", 1, "%s", "concluirTodasOcorrencias()");
    if (itemRaiz->childCount() == 0)
        return;
    if (!perguntarConclusao(tr("Concluir todos poderá concluir alertas que não estejam sendo exibidos. "
                               "Deseja continuar?")))
        return;
    // Walks the children of the root, not every row, so a group produces one signal however many
    // rows it has. A kind 4 group with 30 rows and a kind 6 group with 5 give two signals, the
    // first of them the conclude-all one.
    for (int i = 0; i < itemRaiz->childCount(); ++i) {
        const quint64 id = idDaLinha(itemRaiz->child(i));
        if (id == 0)
            continue;
        dadosOcorrencia oco = conf->getOcorrencia(id);
        if (oco.getEveoid() == kTipoAgrupadoUnico)
            emit concluirTodasOcorrencias(oco);
        else
            emit concluirOcorrencia(oco);
    }
    // Asked once, after all the signals of the loop have gone out.
    emit requestMorePending();
}

void sFrameEvento::concluirTodasOcorrenciasAutenticado()
{
    SLOG("sFrameEvento::concluirTodasOcorrenciasAutenticado", 1, "%s", "concluirTodasOcorrenciasAutenticado()");
    if (itemRaiz->childCount() == 0)
        return;
    if (!perguntarConclusao(tr("Tem certeza que deseja concluir todas as ocorrências?")))
        return;
    // The button's visibility is set only when the frame is shown, so the login is checked again
    // here, at the moment of concluding. For any other login a yes changes nothing.
    if (!conf->ehLoginAdministrador())
        return;
    for (int i = 0; i < itemRaiz->childCount(); ++i) {
        const quint64 id = idDaLinha(itemRaiz->child(i));
        if (id == 0)
            continue;
        dadosOcorrencia oco = conf->getOcorrencia(id);
        // Sends the concluded status directly, without the viewed status that opening a message
        // sends first.
        emit atualizarOcorrenciaStatus(oco, kStatusConcluido);
    }
    emit requestMorePending();
}

void sFrameEvento::showEvent(QShowEvent* event)
{
    // Null for the types that have the other conclude-all button. Checking at each showing lets
    // the button follow a change of login without rebuilding the frame.
    if (btnConcluirTodosAutenticado)
        btnConcluirTodosAutenticado->setVisible(conf->ehLoginAdministrador());
    QFrame::showEvent(event);
}
