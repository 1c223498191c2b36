/*
 * Shows notifications in a two-level tree, with one top item per type and the notifications below
 * it, either as the current list or as a searchable history. Each row carries its id and
 * translated text in item data, which the lookup, removal and conclude steps read back. Concluding
 * and searching only emit signals: rows leave or enter the tree when the remove, clear or insert
 * methods are called. Every change to a group that survives it must be followed by a recount of
 * its total.
 */
#include "framenotificacaomovira.h"

#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Server texts the translation files carry.
const char* const kTextosServidor[] = {
    QT_TRANSLATE_NOOP("FrameNotificacaoMovira", "DIRECIONADO"),
    QT_TRANSLATE_NOOP("FrameNotificacaoMovira", "RETIRADO"),
    QT_TRANSLATE_NOOP("FrameNotificacaoMovira", "Sinal Direcionado"),
    QT_TRANSLATE_NOOP("FrameNotificacaoMovira", "Sinal Retirado"),
};

// Serves both to write the search times as text and to tell the conversion how to read them, so
// the two uses must agree. Seconds are dropped.
const QString kFormatoBusca = QStringLiteral("yyyy-MM-dd hh:mm");

QPushButton* botao(QWidget* pai, const QString& texto, const char* icone, const char* nome)
{
    auto* b = new QPushButton(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)), texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QDateTimeEdit* campoData(QWidget* pai, const char* nome)
{
    auto* d = new QDateTimeEdit(pai);
    d->setObjectName(QLatin1String(nome));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    return d;
}

} // namespace

// The conclude buttons are created for the current list only, and the date and plate fields for
// the history only, so code that touches them must depend on the mode.
FrameNotificacaoMovira::FrameNotificacaoMovira(QWidget* aba, cliConf* conf, int modo)
    : QFrame(aba), m_conf(conf), m_modo(modo)
{
    // The array is there for the translation tools to collect its texts; this use keeps the
    // compiler from warning about it.
    Q_UNUSED(kTextosServidor);
    setObjectName(modo == ATUAIS ? QStringLiteral("frameNotificacoes") : QStringLiteral("frameHistorico"));
    treeNotificacao = new QTreeWidget(this);
    treeNotificacao->setObjectName(QStringLiteral("treeNotificacao"));
    QStringList cabecalhos = {tr("Tipo"), tr("Placa"), tr("Data")};
    if (modo == HISTORICO)
        cabecalhos << tr("Concluído por") << tr("Concluído em");
    treeNotificacao->setColumnCount(cabecalhos.size());
    treeNotificacao->setHeaderLabels(cabecalhos);
    connect(treeNotificacao, &QTreeWidget::itemDoubleClicked, this,
            &FrameNotificacaoMovira::treeNotificacao_itemDoubleClicked);

    if (modo == ATUAIS) {
        auto* linha = new QHBoxLayout(this);
        linha->addWidget(treeNotificacao);
        auto* botoes = new QVBoxLayout;
        btnConcluirTodos = botao(this, tr("Concluir &todos"), "concluir_todos.png", "btnConcluirTodos");
        btnConcluir = botao(this, tr("&Concluir"), "concluir.png", "btnConcluir");
        for (QPushButton* b : {btnConcluirTodos, btnConcluir}) {
            b->setFixedWidth(120);
            botoes->addWidget(b);
        }
        botoes->addStretch();
        linha->addLayout(botoes);
        connect(btnConcluirTodos, &QPushButton::clicked, this, &FrameNotificacaoMovira::concluirTodasNotificacoes);
        connect(btnConcluir, &QPushButton::clicked, this, &FrameNotificacaoMovira::concluirNotificao);
    } else {
        auto* coluna = new QVBoxLayout(this);
        auto* filtro = new QHBoxLayout;
        dtInicio = campoData(this, "dtInicio");
        dtFim = campoData(this, "dtFim");
        edtPlaca = new QLineEdit(this);
        edtPlaca->setObjectName(QStringLiteral("edtPlaca"));
        btnPesquisar = botao(this, QString(), "pesquisar_endereco.png", "btnPesquisar");
        filtro->addWidget(new QLabel(tr("Data início"), this));
        filtro->addWidget(dtInicio);
        filtro->addWidget(new QLabel(tr("Data fim"), this));
        filtro->addWidget(dtFim);
        filtro->addWidget(new QLabel(tr("Placa"), this));
        filtro->addWidget(edtPlaca);
        filtro->addWidget(btnPesquisar);
        filtro->addStretch();
        coluna->addLayout(filtro);
        coluna->addWidget(treeNotificacao, 1);
        // The signal with the search arguments has the same name as this slot, so QOverload<>
        // picks the one without parameters.
        connect(btnPesquisar, &QPushButton::clicked, this,
                QOverload<>::of(&FrameNotificacaoMovira::getNotificacaoMovira));
        // This is the class's own show(), which fills the date fields and does not make the widget
        // visible. The fields must exist by now.
        show();
    }
    // The tab's existing layout is reused, because a widget can have only one; a vertical one is
    // made if there is none.
    if (aba) {
        auto* l = aba->layout() ? aba->layout() : new QVBoxLayout(aba);
        l->addWidget(this);
    }
}

// Looks up a text known only at run time. The context must stay the one used in kTextosServidor,
// or the entries are not found.
QString FrameNotificacaoMovira::traduzir(const QString& texto)
{
    const QByteArray chave = texto.toLatin1();
    const QString traduzido = QCoreApplication::translate("FrameNotificacaoMovira", chave.constData());
    // Without a translation Qt gives the key back read as UTF-8, which garbles Latin-1 accents.
    return traduzido == QString::fromUtf8(chave) ? texto : traduzido;
}

// Searches every group for the id. Insertion does not ask this, so inserting the same id twice
// gives two rows.
bool FrameNotificacaoMovira::contem(quint32 id) const
{
    for (int g = 0; g < treeNotificacao->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* grupo = treeNotificacao->topLevelItem(g);
        for (int i = 0; i < grupo->childCount(); ++i)
            if (grupo->child(i)->data(0, PAPEL_ID).toUInt() == id)
                return true;
    }
    return false;
}

// Writes the number of rows in the group's second column, for example "Total=3" when tr leaves the
// word as it is.
void FrameNotificacaoMovira::contar(QTreeWidgetItem* grupo)
{
    grupo->setText(1, tr("Total") + QLatin1Char('=') + QString::number(grupo->childCount()));
}

void FrameNotificacaoMovira::insereNotificacaoMovira(notificacaoMovira n)
{
    const QString nomeTipo = traduzir(n.getNomeTipo());
    QTreeWidgetItem* grupo = nullptr;
    // Groups are matched by the type number, not by the name, so a group keeps the title of the
    // notification that created it.
    for (int g = 0; g < treeNotificacao->topLevelItemCount() && !grupo; ++g)
        if (treeNotificacao->topLevelItem(g)->data(0, Qt::UserRole).toInt() == n.getTipo())
            grupo = treeNotificacao->topLevelItem(g);
    if (!grupo) {
        grupo = new QTreeWidgetItem(treeNotificacao);
        grupo->setText(0, nomeTipo);
        grupo->setData(0, Qt::UserRole, n.getTipo());
    }
    auto* linha = new QTreeWidgetItem(grupo);
    linha->setToolTip(0, Qt::convertFromPlainText(nomeTipo, Qt::WhiteSpaceNormal));
    linha->setText(1, n.getPlaca());
    linha->setText(2, n.getData());
    // The current list has three columns, so there these two texts are stored in the item but not
    // displayed.
    linha->setText(3, n.getConcluidoPor());
    linha->setText(4, n.getConcluidoEm());
    linha->setData(0, PAPEL_ID, quint32(n.getId()));
    linha->setData(0, PAPEL_TIPO, n.getTipo());
    linha->setData(0, PAPEL_TEXTO, traduzir(n.getTextoNotificacao()));
    contar(grupo);
    // Only a group's first row opens it, so a group the user collapsed stays collapsed as more
    // rows arrive.
    if (grupo->childCount() == 1)
        grupo->setExpanded(true);
    for (int c = 0; c < treeNotificacao->columnCount(); ++c)
        treeNotificacao->resizeColumnToContents(c);
}

// Takes a notification whose id is the negative of the one to remove, and returns whether a row
// was found. An id of -7 becomes 4294967289 as unsigned, and 0 minus that wraps to 7.
bool FrameNotificacaoMovira::removeNotificacaoMovira(notificacaoMovira n)
{
    const quint32 id = 0u - quint32(n.getId()); // minus the id, without overflow
    for (int g = 0; g < treeNotificacao->topLevelItemCount(); ++g) {
        QTreeWidgetItem* grupo = treeNotificacao->topLevelItem(g);
        for (int i = grupo->childCount() - 1; i >= 0; --i) {
            if (grupo->child(i)->data(0, PAPEL_ID).toUInt() != id)
                continue;
            // takeChild only detaches the row, so it must be deleted here. A group left empty goes
            // too, and the method returns at once because grupo may no longer exist.
            delete grupo->takeChild(i);
            if (grupo->childCount() == 0)
                delete grupo;
            else
                contar(grupo);
            return true;
        }
    }
    return false;
}

void FrameNotificacaoMovira::clearNotificacoes()
{
    treeNotificacao->clear();
}

// Resets the search period to the last 24 hours on the user's clock; does nothing for the current
// list or without a configuration.
void FrameNotificacaoMovira::show()
{
    if (m_modo != HISTORICO || !m_conf)
        return;
    // The fields hold the user's wall-clock time.
    const QDateTime agora = m_conf->paraFusoUsuario();
    // Built from the date and time alone, which keeps the digits of agora but drops its time zone.
    const QDateTime relogio(agora.date(), agora.time());
    dtInicio->setDateTime(relogio.addDays(-1));
    dtFim->setDateTime(relogio);
}

void FrameNotificacaoMovira::concluirGrupo(QTreeWidgetItem* grupo)
{
    // Counts down so that a receiver may remove each row during the emit without shifting the
    // indices still to come. Removing the last row also deletes the group, but the loop does not
    // touch it after index 0.
    for (int i = grupo->childCount() - 1; i >= 0; --i)
        emit concluirNotificacoes(this, grupo->child(i)->data(0, PAPEL_ID).toUInt());
}

void FrameNotificacaoMovira::concluirTodasNotificacoes()
{
    if (treeNotificacao->topLevelItemCount() == 0)
        return;
    if (!InterfaceUsuario::perguntaSimNao(
            this, tr("Concluir todas as notificações"),
            tr("Concluir todos poderá concluir notificações que não estejam sendo exibidos. Deseja continuar?")))
        return;
    for (int g = 0; g < treeNotificacao->topLevelItemCount(); ++g)
        concluirGrupo(treeNotificacao->topLevelItem(g));
}

// Acts on the current item: a group concludes all its rows without asking, a row only itself.
void FrameNotificacaoMovira::concluirNotificao()
{
    QTreeWidgetItem* item = treeNotificacao->currentItem();
    if (!item)
        return;
    if (!item->parent()) {
        concluirGrupo(item);
        return;
    }
    const quint32 id = item->data(0, PAPEL_ID).toUInt();
    // toUInt also gives 0 when the item holds no number, so 0 is not sent from here.
    if (id != 0)
        emit concluirNotificacoes(this, id);
}

void FrameNotificacaoMovira::treeNotificacao_itemDoubleClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column);
    // Items without a parent are groups and have no message to show.
    if (!item || !item->parent())
        return;
    const QString texto = item->data(0, PAPEL_TEXTO).toString();
    const QString mensagem = tr("Placa ") + item->text(1) + QStringLiteral(" - ") + texto;
    if (m_modo == HISTORICO) {
        InterfaceUsuario::informacao(this, texto, mensagem);
        return;
    }
    // concluirNotificao works on the current item, so the clicked row has to be made current
    // first.
    treeNotificacao->setCurrentItem(item);
    if (InterfaceUsuario::perguntaBotoes(this, texto, mensagem, {tr("&Concluir"), tr("&Fechar")}, 0, 1) == 0)
        concluirNotificao();
}

void FrameNotificacaoMovira::getNotificacaoMovira()
{
    if (!m_conf)
        return;
    const QString inicio = m_conf->horaUsuarioParaServidor(dtInicio->dateTime().toString(kFormatoBusca), kFormatoBusca);
    const QString fim = m_conf->horaUsuarioParaServidor(dtFim->dateTime().toString(kFormatoBusca), kFormatoBusca);
    SLOG("FrameNotificacaoMovira::getNotificacaoMovira", SDebug::ENTRADA, "%s\n", "getNotificacaoMovira()");
    // The old rows go before the signal, so that results inserted by a directly connected receiver
    // are kept.
    clearNotificacoes();
    emit getNotificacaoMovira(this, inicio, fim, edtPlaca->text());
}
