// The route-sheet window: groups, their members and the action summary.

#include "frmrotogramafalado.h"
#include "ui_dlgrotogramafalado.h"

#include "frmeditargruporotograma.h"
#include "frmitensanaliserotograma.h"
#include "inputdialog.h"
#include "interfaceusuario.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QListWidgetItem>
#include <QToolBox>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

// Texts of this window written outside its members.
QString traduzir(const char* texto)
{
    // The context must equal the class name, because the window's own tr() calls use it too. A
    // text without a translation comes back unchanged, so "---" can pass through here as well.
    return QCoreApplication::translate("frmRotogramaFalado", texto);
}

// Undoes paraTitulo: a name typed as "R&D" is held in the page title as "R&&D" and comes back as
// "R&D".
QString doTitulo(const QString& titulo)
{
    // QString::replace changes the string in place, so it works on a copy of the title.
    return QString(titulo).replace(QLatin1String("&&"), QLatin1String("&"));
}

// One value of the action summary: the tree (entering or leaving), the top row and its child,
// the field that decides it, the text when that field is set (or not 0), the text when it is
// clear, and the text of the reset.
struct linhaResumo
{
    // True picks the leaving tree (treeAcoesSair), false the entering one (treeAcoesEntrar).
    bool saida;
    int topo;
    int filho;
    // A pointer to the deciding member lets several rows share one switch: limiteVelocidadeEntrada
    // decides four rows, and so does limiteVelocidadeSaida.
    qint32 acoesEmbarcadas::*condicao;
    // A plain function pointer, so the lambdas of the table must stay without captures. Both
    // message lists come in as parameters because the table belongs to no window.
    QString (*ligado)(const acoesEmbarcadas& a, const MapIntStr& entrada, const MapIntStr& saida);
    const char* desligado;
    const char* vazio;
};

// Leaving speeds are written joined to their unit.
QString velocidadeSaida(const acoesEmbarcadas& a, qint32 velocidade)
{
    // Restoring the default configuration wins over the stored speed, which is then not shown at
    // all.
    if (a.restaurarConfPadrao)
        return traduzir(QT_TRANSLATE_NOOP("frmRotogramaFalado", "PADRÃO"));
    // A speed of 80 gives "80km/h", while the entering rows go through "%1 km/h" and give "80
    // km/h".
    return QString::number(velocidade) + traduzir(QT_TRANSLATE_NOOP("frmRotogramaFalado", "km/h"));
}

// QT_TRANSLATE_NOOP only marks the text for extraction and leaves the source literal here. The
// translation happens in exibirAcoes at each display, so a language change needs no rebuilt table.
const char* const kNaoAlterado = QT_TRANSLATE_NOOP("frmRotogramaFalado", "NÃO SERÁ ALTERADO");
const char* const kTracos = "---";
const char* const kDesligado = QT_TRANSLATE_NOOP("frmRotogramaFalado", "DESLIGADO");

// Rows are found by position in the form's trees: {true, 1, 0} is the first child of the second
// top row of the leaving tree. Reordering rows in the form means changing these numbers too.
const linhaResumo kResumo[] = {
    {false, 0, 0, &acoesEmbarcadas::limiteVelocidadeEntrada,
     [](const acoesEmbarcadas& a, const MapIntStr&, const MapIntStr&) {
         return traduzir(QT_TRANSLATE_NOOP("frmRotogramaFalado", "%1 km/h")).arg(a.velEntradaSeco);
     },
     kNaoAlterado, kTracos},
    {false, 0, 1, &acoesEmbarcadas::limiteVelocidadeEntrada,
     [](const acoesEmbarcadas& a, const MapIntStr&, const MapIntStr&) {
         return traduzir(QT_TRANSLATE_NOOP("frmRotogramaFalado", "%1 km/h")).arg(a.velEntradaChuva);
     },
     kNaoAlterado, kTracos},
    {false, 0, 2, &acoesEmbarcadas::limiteVelocidadeEntrada,
     [](const acoesEmbarcadas& a, const MapIntStr&, const MapIntStr&) {
         return traduzir(QT_TRANSLATE_NOOP("frmRotogramaFalado", "%1 segundos")).arg(a.tempoAtivar);
     },
     kTracos, kTracos},
    {true, 0, 0, &acoesEmbarcadas::limiteVelocidadeSaida,
     [](const acoesEmbarcadas& a, const MapIntStr&, const MapIntStr&) { return velocidadeSaida(a, a.velSaidaSeco); },
     kNaoAlterado, kTracos},
    {true, 0, 1, &acoesEmbarcadas::limiteVelocidadeSaida,
     [](const acoesEmbarcadas& a, const MapIntStr&, const MapIntStr&) { return velocidadeSaida(a, a.velSaidaChuva); },
     kNaoAlterado, kTracos},
    {true, 0, 2, &acoesEmbarcadas::limiteVelocidadeSaida,
     [](const acoesEmbarcadas& a, const MapIntStr&, const MapIntStr&) {
         return a.restaurarConfPadrao ? traduzir(QT_TRANSLATE_NOOP("frmRotogramaFalado", "Sim"))
                                      : traduzir(QT_TRANSLATE_NOOP("frmRotogramaFalado", "Não"));
     },
     kTracos, kTracos},
    // A message id missing from the list shows an empty text.
    {false, 1, 0, &acoesEmbarcadas::audioEntrar,
     [](const acoesEmbarcadas& a, const MapIntStr& entrada, const MapIntStr&) { return entrada.value(a.audioEntrar); },
     kDesligado, ""},
    {false, 1, 1, &acoesEmbarcadas::limiteVelocidadeEntrada,
     [](const acoesEmbarcadas&, const MapIntStr&, const MapIntStr&) {
         return traduzir(QT_TRANSLATE_NOOP("frmRotogramaFalado", "LIGADO"));
     },
     kDesligado, ""},
    {true, 1, 0, &acoesEmbarcadas::audioSair,
     [](const acoesEmbarcadas& a, const MapIntStr&, const MapIntStr& saida) { return saida.value(a.audioSair); },
     kDesligado, ""},
    {true, 1, 1, &acoesEmbarcadas::limiteVelocidadeSaida,
     [](const acoesEmbarcadas&, const MapIntStr&, const MapIntStr&) {
         return traduzir(QT_TRANSLATE_NOOP("frmRotogramaFalado", "LIGADO"));
     },
     kDesligado, ""},
};

// Gives null when the top row or the child does not exist, so both callers test the result before
// writing.
QTreeWidgetItem* celula(QTreeWidget* arvore, int topo, int filho)
{
    QTreeWidgetItem* t = arvore->topLevelItem(topo);
    return t ? t->child(filho) : nullptr;
}

// The vertices of a group's members that the window holds.
int verticesDe(const grupoRotograma& g, const MapPontoArea& pontos, const MapPontoArea& areas)
{
    // A group holds only the keys of its members. The counts come from the candidate maps, so the
    // sum follows the last load of those maps.
    int n = 0;
    for (const chavePontoArea& k : g.pontos)
        n += pontos.value(k).qtdVertices;
    for (const chavePontoArea& k : g.areas)
        n += areas.value(k).qtdVertices;
    return n;
}

} // namespace

QString frmRotogramaFalado::paraTitulo(const QString& texto)
{
    // Every '&' is doubled, including those already in pairs: "A&&B" becomes "A&&&&B", which
    // doTitulo turns back into "A&&B".
    return QString(texto).replace(QLatin1Char('&'), QLatin1String("&&"));
}

// ---- page change ----

void frmRotogramaFalado::on_tbGrupos_currentChanged(int index)
{
    // The four buttons that act on the current group and make no sense without one.
    QPushButton* const botoes[] = {ui->btnExcluirGrupo, ui->btnRenomearGrupo, ui->btnEditarAcoes,
                                   ui->btnEditarGrupo};
    // The tool box reports -1 when its last page has gone.
    if (index < 0) {
        limparAcoes();
        for (QPushButton* b : botoes)
            b->setEnabled(false);
        return;
    }
    // A page can become current before any group id is recorded. There is no group to act on yet,
    // so buttons and summary stay as they are.
    if (idsGrupos.isEmpty())
        return;
    for (QPushButton* b : botoes)
        b->setEnabled(true);
    // idsGrupos runs parallel to the pages: entry i is the group of page i. An index beyond the
    // list gives 0, which counts as no group.
    const uint32_t id = idsGrupos.value(index, 0);
    if (id != 0)
        exibirAcoes(grupos.value(id).acoes);
}

// ---- add, rename, delete ----

void frmRotogramaFalado::on_btnAdicionarGrupo_clicked()
{
    adicionandoGrupo = true;
    // With 27 pages one more group can still be asked for; with 28 the prompt does not open.
    if (ui->tbGrupos->count() >= kMaxGrupos) {
        InterfaceUsuario::critica(this, tr("Erro"),
                                  tr("Número maximo de grupos permitidos atingido. ") + QStringLiteral("\r\n")
                                      + tr("Não é possivel cadastrar novos Grupos."));
        return;
    }
    QString nome = InputDialog::pedirTexto(this, tr("Adicionar Grupo"), tr("Digite o nome do novo Grupo:"), 30,
                                           QString());
    uint32_t regra = 0;
    // A trailing U+0001 in the prompt's text stands for the direction rule and is not part of the
    // name: "Norte" followed by it gives the name "Norte" and regra 1.
    if (nome.endsWith(QChar(1))) {
        nome.chop(1);
        regra = 1;
    }
    // Tested after the marker is cut off, so a text holding nothing but the marker also counts as
    // empty.
    if (nome.isEmpty())
        return;
    if (grupoJaCadastrado(nome, tr("Nome de Grupo já cadastrado para o Layout")))
        return;
    const uint32_t layout = layoutAtual();
    if (layout == 0)
        return;
    // Id 0 asks for a new group; renaming sends the same command with the group's own id. No page
    // is made here: iuGrupoOk adds it when the record arrives.
    emit iuGrupoRotograma(this, 378, 0, layout, nome, regra);
}

void frmRotogramaFalado::iuGrupoOk(grupoRotograma& registro)
{
    // A late record of a group deleted here (an echo of the deletion) brings nothing back.
    if (gruposExcluidos.contains(registro.id))
        return;
    // The record comes by non-const reference. Working on a copy lets the held members be merged
    // in without changing the caller's object.
    grupoRotograma grupo = registro;
    // The record carries no members: keep the ones held.
    auto anterior = grupos.constFind(grupo.id);
    // The insert below replaces the whole entry, so the members have to be carried over before it.
    if (anterior != grupos.constEnd()) {
        grupo.pontos = anterior->pontos;
        grupo.areas = anterior->areas;
    }
    grupos.insert(grupo.id, grupo);

    const int pagina = idsGrupos.indexOf(grupo.id);
    if (pagina >= 0) {
        // A group already shown: its title and its actions follow the record.
        const int vertices = verticesDe(grupo, pontosDisponiveis, areasDisponiveis);
        // All three texts go into one arg call, which replaces the markers in a single pass. A
        // group named "Km %2" therefore keeps its name; chained calls would put the count inside
        // it.
        QString titulo = tr("%1 (%2 %3)").arg(grupo.nome, QString::number(vertices), tr("vértices"));
        if (grupo.acoes.regra)
            titulo += tr(" ( SENTIDO DA VIA )");
        ui->tbGrupos->setItemText(pagina, paraTitulo(titulo));
        // Other pages need no refresh now: on_tbGrupos_currentChanged reads their actions from
        // grupos when they become current.
        if (ui->tbGrupos->currentIndex() == pagina)
            exibirAcoes(grupo.acoes);
        return;
    }
    // A group of another layout only updates the groups held.
    const uint32_t layout = layoutAtual();
    if (layout == 0 || grupo.idLayout != layout)
        return;

    // The new page has no items, so its title starts with a count of 0.
    const QString titulo = tr("%1 (%2 %3) %4")
                               .arg(grupo.nome, QString::number(0), tr("vértices"),
                                    grupo.acoes.regra ? tr("( SENTIDO DA VIA )") : QString());
    QListWidget* nova = criarPagina();
    // The page goes in with its id, so that the page change it may cause finds the group.
    idsGrupos.append(grupo.id);
    const int indice = ui->tbGrupos->addItem(nova, paraTitulo(titulo));
    // Keeps entry i of idsGrupos the group of page i, should the tool box have placed the page
    // anywhere but last.
    if (indice != idsGrupos.size() - 1) {
        idsGrupos.removeLast();
        idsGrupos.insert(indice, grupo.id);
    }
    exibirAcoes(grupo.acoes);
    // Setting the index that is already current emits no signal, as with the first page of an
    // empty tool box, so the slot is called directly to enable the buttons.
    if (ui->tbGrupos->currentIndex() == indice)
        on_tbGrupos_currentChanged(indice);
    else
        ui->tbGrupos->setCurrentIndex(indice);
}

void frmRotogramaFalado::on_btnRenomearGrupo_clicked()
{
    adicionandoGrupo = false;
    const int index = ui->tbGrupos->currentIndex();
    if (index < 0)
        return;
    const uint32_t id = idsGrupos.value(index, 0);
    if (id == 0 || !grupos.contains(id))
        return;
    const QString antigo = grupos.value(id).nome;
    const QString nome =
        InputDialog::pedirTexto(this, tr("Renomear Grupo"), tr("Digite o novo nome do Grupo:"), 30, antigo);
    // An unchanged name has to leave here: grupos still holds it, and the duplicate test would
    // report the group as its own duplicate.
    if (nome.isEmpty() || nome == antigo)
        return;
    if (grupoJaCadastrado(nome, tr("Nome de Grupo já cadastrado para o Layout")))
        return;
    // The prompt ran its own loop: the page may have gone meanwhile.
    const int pagina = idsGrupos.indexOf(id);
    // Looked up only after the prompt, since a reply handled meanwhile may have changed the map
    // and made an earlier iterator invalid.
    auto g = grupos.find(id);
    if (g == grupos.end())
        return;
    g->nome = nome;
    // The title shows the bare name for now; iuGrupoOk writes it again with the vertex count and
    // the rule when a record of this group arrives.
    if (pagina >= 0)
        ui->tbGrupos->setItemText(pagina, paraTitulo(nome));
    // The layout comes from the group and not from the list, whose selection may have moved while
    // the prompt was open. The rule is sent back as it was.
    emit iuGrupoRotograma(this, 378, id, g->idLayout, nome, uint32_t(g->acoes.regra));
}

void frmRotogramaFalado::on_btnExcluirGrupo_clicked()
{
    const int index = ui->tbGrupos->currentIndex();
    if (index < 0)
        return;
    // The id is taken before the question, because the index may belong to another group once it
    // is answered.
    const uint32_t idPergunta = idsGrupos.value(index, 0);
    if (!InterfaceUsuario::perguntaSimNao(this, tr("Excluir Grupo Rotograma Falado"),
                                          tr("Tem certeza que deseja excluir o Grupo %1?")
                                              .arg(doTitulo(ui->tbGrupos->itemText(index)))))
        return;
    // The question ran its own loop: delete the group that was asked about, where it is now.
    const uint32_t id = idPergunta;
    const int pagina = idsGrupos.indexOf(id);
    if (id == 0 || pagina < 0)
        return;
    // Sent before the local removal, as the group's layout is still read from grupos here. The
    // page then goes without waiting for a reply.
    emit iuGrupoRotograma(this, 379, id, grupos.value(id).idLayout, QString(), 0);
    gruposExcluidos.append(id);
    // The id goes before the page, so that the page change caused by the removal finds matching
    // positions. With groups A, B, C and B deleted, index 1 must already mean C.
    idsGrupos.removeAt(pagina);
    grupos.remove(id);
    // Removing the page makes another one current (or none), which shows its own actions.
    QWidget* w = ui->tbGrupos->widget(pagina);
    // removeItem takes the page out but does not delete its widget, which is why the pointer was
    // fetched first and is deleted afterwards.
    ui->tbGrupos->removeItem(pagina);
    delete w;
}

// ---- members ----

void frmRotogramaFalado::on_btnEditarGrupo_clicked()
{
    const int index = ui->tbGrupos->currentIndex();
    if (index < 0)
        return;
    const uint32_t id = idsGrupos.value(index, 0);
    if (id == 0 || !grupos.contains(id))
        return;

    // The editor works on copies: a reload while it is open replaces what the window holds.
    grupoRotograma grupo = grupos.value(id);
    MapIntStr copiaLayouts = layouts;
    GruposRotograma copiaGrupos = grupos;
    frmEditarGrupoRotograma editor(this, &grupo, &copiaLayouts, &copiaGrupos, pontosDisponiveis, areasDisponiveis);
    // When this window is closed, the editor's loop ends as rejected and nothing below is applied.
    connect(this, &QDialog::rejected, &editor, &QDialog::reject);
    if (InterfaceUsuario::executar(&editor) != QDialog::Accepted)
        return;

    // The editor hands back one kind of member, either areas or points, and the rest of the method
    // follows that choice.
    const bool areas = editor.isListaAreas();
    const MapPontoArea& escolhidos = areas ? editor.areasSelecionadas : editor.pontosSelecionados;
    QList<chavePontoArea> chaves;
    QList<QListWidgetItem*> itens;
    int vertices = 0;
    chaves.reserve(escolhidos.size());
    for (auto it = escolhidos.constBegin(); it != escolhidos.constEnd(); ++it) {
        chaves.append(it.key());
        // Members without a name are counted too, because their keys stay in the group.
        vertices += it.value().qtdVertices;
        // A member the window no longer holds keeps its key but is not shown.
        if (it.value().nome.isEmpty())
            continue;
        auto* item = new QListWidgetItem(it.value().nome);
        item->setData(kPapelChave, it.key().texto());
        itens.append(item);
    }

    // Fallback from the copy, used for the title if the group left grupos while the editor was
    // open. Otherwise the current name and rule below replace it, as a record may have changed
    // them.
    QString nome = grupo.nome;
    uint32_t regra = uint32_t(grupo.acoes.regra);
    auto g = grupos.find(id);
    if (g != grupos.end()) {
        // Both lists are emptied, so a group that switches from points to areas keeps no old
        // points.
        g->pontos.clear();
        g->areas.clear();
        (areas ? g->areas : g->pontos) = chaves;
        nome = g->nome;
        regra = uint32_t(g->acoes.regra);
    }

    const int pagina = idsGrupos.indexOf(id);
    auto* lista = pagina >= 0 ? qobject_cast<QListWidget*>(ui->tbGrupos->widget(pagina)) : nullptr;
    if (lista) {
        // Painting is held back until the list is full, which avoids a repaint for each item.
        lista->setUpdatesEnabled(false);
        lista->clear();
        for (QListWidgetItem* item : itens)
            lista->addItem(item);
        lista->setUpdatesEnabled(true);
        ui->tbGrupos->setItemText(pagina, paraTitulo(tr("%1 (%2 %3) %4")
                                                         .arg(nome, QString::number(vertices), tr("vértices"),
                                                              regra ? tr("( SENTIDO DA VIA )") : QString())));
        ui->btnEmbarcarLayout->setEnabled(true);
        ui->lblMensagemErro->hide();
    } else {
        // The items were created without a list, so nothing owns them when the page is gone and
        // they must be deleted here.
        qDeleteAll(itens);
    }

    // The request takes one id list per kind. Area keys 5 "AREA ZPT" and 7 "CIRCULAR" give zpt {5}
    // and circulares {7}; for a group of points only pontos is filled.
    QList<uint32_t> pontos, zpt, poligonos, circulares;
    for (const chavePontoArea& k : chaves) {
        if (!areas)
            pontos.append(k.id);
        else if (k.tipo == QLatin1String("AREA ZPT"))
            zpt.append(k.id);
        else if (k.tipo == QLatin1String("AREA"))
            poligonos.append(k.id);
        else if (k.tipo == QLatin1String("CIRCULAR"))
            circulares.append(k.id);
    }
    // The lists carry the group's whole new membership, not just what changed.
    emit associarPontoAreaGrupoRotograma(this, id, pontos, zpt, poligonos, circulares);
}

// ---- duplicate names ----

bool frmRotogramaFalado::grupoJaCadastrado(const QString& nome, const QString& mensagem)
{
    const uint32_t layout = layoutAtual();
    // grupos holds the groups of other layouts too, hence the layout test: the same name may exist
    // in two layouts. The comparison is exact, so "Norte" and "norte" are different names.
    for (const grupoRotograma& g : qAsConst(grupos)) {
        if (g.idLayout == layout && g.nome == nome) {
            InterfaceUsuario::informacao(this, tr("Nome já cadastrado"), mensagem);
            return true;
        }
    }
    return false;
}

// ---- action summary ----

void frmRotogramaFalado::exibirAcoes(const acoesEmbarcadas& acoes)
{
    // A group with the direction rule has no editable actions on show: both trees, the label and
    // the edit button are hidden.
    const bool visivel = !acoes.regra;
    ui->btnEditarAcoes->setVisible(visivel);
    ui->treeAcoesEntrar->setVisible(visivel);
    ui->treeAcoesSair->setVisible(visivel);
    ui->label->setVisible(visivel);
    for (const linhaResumo& l : kResumo) {
        QTreeWidgetItem* c = celula(l.saida ? ui->treeAcoesSair : ui->treeAcoesEntrar, l.topo, l.filho);
        if (!c)
            continue;
        // Column 1 holds the value. With limiteVelocidadeEntrada set and velEntradaSeco 80 the
        // first row reads "80 km/h"; with it 0 the row reads "NÃO SERÁ ALTERADO", whatever the
        // speed.
        c->setText(1, acoes.*l.condicao != 0 ? l.ligado(acoes, mensagensEntrada, mensagensSaida)
                                              : traduzir(l.desligado));
    }
    // Undoes the disabling done by limparAcoes.
    ui->btnEditarAcoes->setEnabled(true);
}

void frmRotogramaFalado::limparAcoes()
{
    for (const linhaResumo& l : kResumo) {
        QTreeWidgetItem* c = celula(l.saida ? ui->treeAcoesSair : ui->treeAcoesEntrar, l.topo, l.filho);
        if (c)
            c->setText(1, QString::fromUtf8(l.vazio));
    }
    // No group: the empty summary is shown again (a group with the direction rule hid it).
    ui->treeAcoesEntrar->setVisible(true);
    ui->treeAcoesSair->setVisible(true);
    ui->label->setVisible(true);
    ui->btnEditarAcoes->setVisible(true);
    ui->btnEditarAcoes->setEnabled(false);
}

// ---- actions ----

void frmRotogramaFalado::on_btnEditarAcoes_clicked()
{
    const int index = ui->tbGrupos->currentIndex();
    if (index < 0)
        return;
    const uint32_t id = idsGrupos.value(index, 0);
    if (id < 1 || !grupos.contains(id))
        return;
    // The editor changes this copy, so cancelling leaves the group as it was.
    acoesEmbarcadas copia = grupos.value(id).acoes;
    frmItensAnaliseRotograma editor(conf, this, doTitulo(ui->tbGrupos->itemText(index)), &copia,
                                    &mensagensEntrada, &mensagensSaida);
    connect(this, &QDialog::rejected, &editor, &QDialog::reject);
    if (InterfaceUsuario::executar(&editor) != QDialog::Accepted)
        return;
    // The editor ran its own loop: the summary shows the copy only while its group is current.
    if (idsGrupos.value(ui->tbGrupos->currentIndex(), 0) == id)
        exibirAcoes(copia);
    // Searched again after the editor's loop, as the group may have been deleted or reloaded
    // meanwhile. Storing the copy makes a later return to this page show the new actions.
    auto g = grupos.find(id);
    if (g != grupos.end())
        g->acoes = copia;
    emit setAcoesRotograma(this, id, copia);
}
