/*
 * Drives a dialog for layouts whose records are spread over numbered groups, from browsing and
 * editing to saving, deleting and sending them to a vehicle. It works by requests and replies:
 * abrir starts the chain, the group names lead to the layout list, and a chosen row leads to its
 * detail, which fills the groups. Reply handlers first ask minha() whether the ticket is theirs.
 * m_editando and m_incluindo tell editing from composing, and both are false while browsing.
 * Prompts and pickers let replies in, so work that spans one compares m_geracao to learn whether
 * its editing is still the current one.
 */
#include "layoutgruposbase.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadosveiculo.h"
#include "frmselecaolistwidget.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"
#include "stcomando.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBox>

#include <memory>

namespace
{
// A name holds only ASCII letters, digits, blanks and ! ? * . ( ) - _ (so never the "@|@" of the
// group names).
const char* const kPadraoNome = "(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)";
} // namespace

// Only stores what it is given; iniciar must hand over the widgets before the methods that use m_w
// are called.
layoutGruposBase::layoutGruposBase(QWidget* parent, cliConf* conf, const codigosLayoutGrupos& codigos)
    : QDialog(parent), m_conf(conf), m_codigos(codigos)
{
}

layoutGruposBase::~layoutGruposBase() = default;

void layoutGruposBase::iniciar(const widgetsLayoutGrupos& w)
{
    m_w = w;
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // The groups need their tabs, boxes and lists before limpar() at the end of this method uses
    // them.
    m_grupos.definir(w.abas, w.caixas, w.listas);
    for (QListWidget* l : w.listas) {
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    // The pattern allows "*", so the "*novo" that novoLayout puts in the field is a valid name.
    // The dialog owns the validator.
    w.nome->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(kPadraoNome)), this));
    connect(w.fechar, &QPushButton::clicked, this, &QDialog::reject);
    limpar();
}

QString layoutGruposBase::tituloPagina(int grupo, const QString& nome) const
{
    // The number plays no part in this title; nomesRecebidos passes it counted from 1.
    Q_UNUSED(grupo);
    return nome;
}

bool layoutGruposBase::minha(uint16_t ticket, quint32 codigo) const
{
    return apoioJanelas::ehMinhaResposta(m_conf, this, ticket, codigo);
}

uint32_t layoutGruposBase::idLinhaAtual() const
{
    return apoioJanelas::idDoItem(m_w.layouts->currentItem());
}

QString layoutGruposBase::nomeLinhaAtual() const
{
    const QListWidgetItem* i = m_w.layouts->currentItem();
    return i ? i->text() : QString();
}

// Empties the groups and locks their lists, but leaves the editing flags and the name field alone,
// so callers set those themselves.
void layoutGruposBase::limpar()
{
    SLOG_EM(metaObject()->className(), SDebug::ENTRADA, " %s\n", "limpar()");
    m_w.abas->setEnabled(true);
    m_grupos.mostrarInicio();
    m_w.layouts->setEnabled(true);
    m_grupos.habilitarListas(false);
    m_grupos.esvaziar();
}

// Two sets of widgets are switched in opposite ways, so the user cannot change layout or close by
// the button in the middle of an editing. The excluir button is in neither set because it serves
// as Cancel during editing and must stay usable.
void layoutGruposBase::habilitarEdicao(bool editar)
{
    for (QWidget* w : {static_cast<QWidget*>(m_w.layouts), static_cast<QWidget*>(m_w.adicionar),
                       static_cast<QWidget*>(m_w.editar), static_cast<QWidget*>(m_w.fechar)})
        w->setEnabled(!editar);
    for (QWidget* w : {static_cast<QWidget*>(m_w.salvar), static_cast<QWidget*>(m_w.nome),
                       static_cast<QWidget*>(m_w.abas), static_cast<QWidget*>(m_w.adicionarItens),
                       static_cast<QWidget*>(m_w.copiar), static_cast<QWidget*>(m_w.excluirItens)})
        w->setEnabled(editar);
}

// Prepares the dialog without showing it: nomesRecebidos does that once the group names have
// arrived. What an earlier opening had saved is forgotten, so the list does not go back to that
// layout.
void layoutGruposBase::abrir()
{
    SLOG_EM(metaObject()->className(), SDebug::ENTRADA, " %s\n", "show()");
    const QList<dadosVeiculo> veiculos = m_conf->getVeiculos();
    m_w.veiculos->clear();
    habilitarEdicao(false);
    // A composing or editing left open ends here: the button deletes again, so it says so.
    if (m_editando || m_incluindo)
        m_w.excluir->setText(tr("E&xcluir"));
    m_editando = m_incluindo = false;
    m_idSalvo = 0;
    m_nomeSalvo.clear();
    novaGeracao();
    const bool configuracao = m_conf->getLoginAdministrador();
    for (QWidget* w : {static_cast<QWidget*>(m_w.veiculos), static_cast<QWidget*>(m_w.embarcar),
                       static_cast<QWidget*>(m_w.desembarcar)})
        w->setVisible(!configuracao);
    // This entry takes position 0, which is why embarcarLayout and desembarcarLayout refuse an
    // index below 1.
    m_w.veiculos->addItem(tr("Selecione..."));
    for (const dadosVeiculo& v : veiculos)
        if (veiculoOferecido(v))
            m_w.veiculos->addItem(v.getPlaca(), v.getVeioid());
    pedirInicio();
}

void layoutGruposBase::nomesRecebidos(uint16_t ticket, const QStringList& nomes)
{
    if (!minha(ticket, m_codigos.nomes))
        return;
    // Titles are changed only by a full set, with group 1 taking the name at index 0. Any other
    // count keeps the present titles and reports an error, but the steps below still run and the
    // dialog opens.
    if (nomes.size() == gruposNumerados::kGrupos) {
        QStringList titulos;
        for (int g = 1; g <= gruposNumerados::kGrupos; ++g)
            titulos << tituloPagina(g, nomes.at(g - 1));
        m_grupos.titular(titulos);
    } else {
        const QString texto = textos().erroNomes;
        // The message waits until the reading of replies is over, so its text is captured by
        // value.
        sessaoLogin::depoisDasLeituras(
            this, [this, texto] { InterfaceUsuario::informacao(this, windowTitle(), texto); });
    }
    habilitarEdicao(false);
    if (m_editando || m_incluindo)
        m_w.excluir->setText(tr("E&xcluir"));
    m_editando = m_incluindo = false;
    novaGeracao();
    pedirLayouts();
    QDialog::show();
}

// Handles two cases: during an editing only the list is rebuilt, while in browsing the groups are
// emptied and a layout is selected again, which brings its detail.
void layoutGruposBase::layoutsRecebidos(uint16_t ticket, const QStringList& nomes, const QList<uint32_t>& ids)
{
    if (!minha(ticket, m_codigos.layouts))
        return;
    QListWidget* lista = m_w.layouts;
    const int n = qMin(nomes.size(), ids.size());
    if (m_editando || m_incluindo) {
        // The layout being composed or edited stays as it is: the list is refreshed and the
        // selection found again by id, without asking for any layout's detail.
        const uint32_t atual = m_editando ? m_idEditado : idLinhaAtual();
        const QSignalBlocker bloqueio(lista);
        // The id to look for was read above, since clearing the list loses the current row.
        lista->clear();
        int linha = -1;
        for (int i = 0; i < n; ++i) {
            auto* item = new QListWidgetItem(nomes.at(i), lista);
            item->setData(Qt::UserRole, ids.at(i));
            if (ids.at(i) == atual && linha < 0)
                linha = i;
        }
        // Stays at -1, meaning no row, when the layout is no longer in the list; m_idEditado still
        // holds its id for saving.
        lista->setCurrentRow(linha);
        return;
    }
    {
        // Signals are blocked only inside this block, so filling the list starts no detail request
        // but the selection made further down is announced.
        const QSignalBlocker bloqueio(lista);
        lista->clear();
        for (int i = 0; i < n; ++i) {
            auto* item = new QListWidgetItem(nomes.at(i), lista);
            item->setData(Qt::UserRole, ids.at(i));
        }
    }
    m_grupos.esvaziar();
    // The layout just saved stays in view: by its id, or a new one by its name.
    if (apoioJanelas::reselecionar(lista, m_idSalvo, m_nomeSalvo))
        return;
    if (n > 0) {
        lista->setCurrentRow(0);
    } else {
        // An empty list has no row to select, so the view is reset by a direct call.
        linhaMudou(-1);
    }
}

void layoutGruposBase::linhaMudou(int linha)
{
    // The old records go before the new detail is asked for; otherwise detalheRecebido would add
    // the new layout's records to them.
    limpar();
    if (m_editando || m_incluindo)
        return;
    // Browsing: the name field shows the layout chosen.
    m_w.nome->setText(linha >= 0 ? m_w.layouts->item(linha)->text() : QString());
    if (linha >= 0)
        pedirDetalhe(apoioJanelas::idDoItem(m_w.layouts->item(linha)));
}

// Places the records of one layout in their groups, after checking that the reply is for the
// layout now in view.
void layoutGruposBase::detalheRecebido(uint16_t ticket, const QStringList& nomes, const QList<uint32_t>& ids,
                                       const QList<uint16_t>& grupos)
{
    if (!minha(ticket, m_codigos.detalhe))
        return;
    // The reply does not name its layout, so the id comes from the request kept under the ticket.
    // If row 7 and then row 9 were chosen, the late reply for 7 finds 9 expected and is dropped.
    const uint32_t pedido = apoioJanelas::idDoDado(m_conf->getComando(ticket).parametros);
    const uint32_t esperado = m_editando ? m_idEditado : m_incluindo ? 0 : idLinhaAtual();
    // Composing is tested separately because its expected id is 0, which a request whose id reads
    // as 0 would match.
    if (m_incluindo || pedido != esperado) {
        SLOG_EM(metaObject()->className(), SDebug::TESTE, " %s %u\n", "detalhe de outro layout descartado:", pedido);
        return;
    }
    const int n = qMin(nomes.size(), qMin(ids.size(), grupos.size()));
    for (int i = 0; i < n; ++i) {
        const int g = grupos.at(i);
        if (g < 1 || g > gruposNumerados::kGrupos) {
            SLOG_EM(metaObject()->className(), SDebug::ERRO, " %s %u %s %d\n", "registro", ids.at(i),
                    "com grupo fora de 1 a 15:", g);
            continue;
        }
        // Overlapping replies for the same layout never place a record twice.
        if (m_grupos.contem(ids.at(i)))
            continue;
        m_grupos.adicionar(g, nomes.at(i), ids.at(i));
    }
    // Browsing has the tabs turned off by habilitarEdicao(false); they come back here so the user
    // can leaf through the groups. The lists keep the state that limpar or editarLayout gave them.
    m_w.abas->setEnabled(true);
    for (QToolBox* c : qAsConst(m_w.caixas))
        c->setEnabled(true);
}

void layoutGruposBase::gruposRecebidos(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& nomes)
{
    SLOG_EM(metaObject()->className(), SDebug::ENTRADA, " %s\n", "grupos de origem");
    if (!minha(ticket, m_codigos.grupos))
        return;
    // Both lists are cut to the shorter length, so an index always pairs an id with its own name
    // when copiarGrupos offers them.
    const int n = qMin(ids.size(), nomes.size());
    m_idsGrupos = ids.mid(0, n);
    m_nomesGrupos = nomes.mid(0, n);
}

// Starts from empty groups and sends nothing until saving. The current row of the list is kept, so
// cancelling returns to that layout.
void layoutGruposBase::novoLayout()
{
    m_grupos.esvaziar();
    m_grupos.habilitarListas(true);
    habilitarEdicao(true);
    m_editando = false;
    m_incluindo = true;
    m_idEditado = 0;
    novaGeracao();
    m_w.excluir->setText(tr("&Cancelar"));
    m_w.nome->setText(QStringLiteral("*novo"));
    m_w.nome->setFocus();
}

void layoutGruposBase::editarLayout()
{
    if (!m_w.layouts->currentItem())
        return;
    habilitarEdicao(true);
    m_editando = true;
    m_incluindo = false;
    // The id is fixed at the start: a refresh of the list during the editing may move or lose the
    // row, and saving must still reach this layout.
    m_idEditado = idLinhaAtual();
    novaGeracao();
    m_w.excluir->setText(tr("&Cancelar"));
    m_w.nome->setText(nomeLinhaAtual());
    m_w.nome->setFocus();
    // The records shown while browsing must go first, or contem() would make detalheRecebido skip
    // the ones read anew.
    m_grupos.esvaziar();
    m_grupos.habilitarListas(true);
    // Comes after the flag and m_idEditado are set, as detalheRecebido compares the reply with
    // them.
    pedirDetalhe(m_idEditado);
}

// Closes an editing without asking for data: the caller then requests the detail after a cancel or
// the list after a save. The new generation makes queued copies and an open picker's result void.
void layoutGruposBase::encerrarEdicao()
{
    habilitarEdicao(false);
    m_editando = m_incluindo = false;
    novaGeracao();
    m_w.excluir->setText(tr("E&xcluir"));
    m_grupos.esvaziar();
    m_grupos.mostrarInicio();
    m_w.nome->setText(nomeLinhaAtual());
    m_w.layouts->setFocus();
}

// One button with two roles: during an editing it cancels, otherwise it deletes the chosen layout
// after a question.
void layoutGruposBase::excluirOuCancelar()
{
    if (m_editando || m_incluindo) {
        encerrarEdicao();
        // The layout chosen shows again as it was saved: its records are read anew.
        if (m_w.layouts->currentItem())
            pedirDetalhe(idLinhaAtual());
        return;
    }
    if (!m_w.layouts->currentItem())
        return;
    // Read before the question, since a reply may rebuild the list while it is open and change the
    // current row.
    const uint32_t id = idLinhaAtual();
    if (apoioJanelas::perguntar(this, windowTitle(), textos().perguntaExcluir + nomeLinhaAtual()))
        enviarExclusao(id);
    // The list is asked for again whichever way the question was answered.
    pedirLayouts();
    QDialog::show();
}

// Gives an empty list when the picker is cancelled, so callers simply have nothing to loop over.
// The choices are copied as id and text pairs before the picker is deleted.
QList<QPair<uint32_t, QString>> layoutGruposBase::escolher(const QStringList& nomes, const QList<uint32_t>& ids)
{
    QList<QPair<uint32_t, QString>> escolhidos;
    auto* seletor = new frmSelecaoListWidget(this);
    seletor->carregarLista(nomes, ids, textos().tituloSelecao);
    if (InterfaceUsuario::executar(seletor) == QDialog::Accepted)
        for (const QListWidgetItem* i : seletor->getItensSelecionados())
            escolhidos.append({apoioJanelas::idDoItem(i), i->text()});
    delete seletor;
    return escolhidos;
}

void layoutGruposBase::adicionarItens()
{
    QStringList nomes;
    QList<uint32_t> ids;
    // A record belongs to one group at most, so those already placed in any group are not offered.
    for (const QPair<uint32_t, QString>& p : itensDoCache())
        if (!m_grupos.contem(p.first)) {
            ids << p.first;
            nomes << p.second;
        }
    // Target group and generation are taken before the picker opens: the choice goes to the group
    // that was current then, or nowhere if the editing has changed meanwhile.
    const int alvo = m_grupos.grupoAtual();
    const quint32 geracao = m_geracao;
    const QList<QPair<uint32_t, QString>> escolhidos = escolher(nomes, ids);
    if (geracao != m_geracao)
        return;
    for (const QPair<uint32_t, QString>& p : escolhidos)
        if (!m_grupos.contem(p.first)) // placed by a reply while the picker was open
            m_grupos.adicionar(alvo, p.second, p.first);
}

// Only asks for the contents of each chosen group; the records are placed later, when
// itensDoGrupoRecebidos gets each reply.
void layoutGruposBase::copiarGrupos()
{
    for (const QPair<uint32_t, QString>& p : escolher(m_nomesGrupos, m_idsGrupos))
        pedirItensGrupo(p.first);
}

void layoutGruposBase::itensDoGrupoRecebidos(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& nomes)
{
    if (!minha(ticket, m_codigos.itensGrupo))
        return;
    if (!m_editando && !m_incluindo) {
        SLOG_EM(metaObject()->className(), SDebug::TESTE, " %s\n", "cópia fora da edição descartada");
        return;
    }
    const int n = qMin(ids.size(), nomes.size());
    // No drain under way: what the queue still holds waited for a drain that an ended session
    // dropped.
    if (!m_copiando)
        m_copias.clear();
    // Each entry remembers the group current when the reply arrived, so changing tab before the
    // queue is processed does not divert the records.
    m_copias.enqueue({ids.mid(0, n), nomes.mid(0, n), m_grupos.grupoAtual(), m_geracao});
    // One drain serves the whole queue. Starting a second while a question is open would let two
    // loops place records at once.
    if (!m_copiando) {
        m_copiando = true;
        // Copies of an editing that has ended are skipped by their generation.
        sessaoLogin::depoisDasLeituras(this, [this] { processarCopias(); });
    }
}

void layoutGruposBase::processarCopias()
{
    // Replies that arrive while a question is open wait in the queue for their turn.
    while (!m_copias.isEmpty()) {
        // Taken out as a copy, since replies may add to the queue while a question about this
        // entry is open.
        const copia c = m_copias.dequeue();
        // The generation is tested again for every record, so a cancel or save during a question
        // stops the rest of this copy.
        for (int i = 0; i < c.ids.size() && c.geracao == m_geracao; ++i) {
            const uint32_t id = c.ids.at(i);
            // 0 means the record is in no group yet and can be added without a question.
            const int n = m_grupos.grupoDe(id);
            if (n != 0) {
                const textosLayoutGrupos t = textos();
                const int resposta = InterfaceUsuario::perguntaBotoes(
                    this, windowTitle(), t.perguntaMover.arg(c.nomes.at(i), QString::number(n)),
                    {tr("Manter"), tr("Mover")}, 0, -1);
                // Only answer 1, Mover, goes on. For a record in group 2 copied to group 5, that
                // removes it from 2 before adding it to 5, so it is never in both.
                if (resposta != 1 || c.geracao != m_geracao)
                    continue;
                m_grupos.remover(id);
            }
            m_grupos.adicionar(c.alvo, c.nomes.at(i), id);
        }
    }
    // Cleared only once the queue is empty; until then new replies just join it and the loop above
    // takes them.
    m_copiando = false;
}

void layoutGruposBase::excluirItens()
{
    // Changes only the groups on screen; the stored layout stays the same until salvarLayout sends
    // it.
    m_grupos.removerSelecionados(m_grupos.grupoAtual());
}

void layoutGruposBase::salvarLayout()
{
    QList<uint32_t> ids;
    QList<uint16_t> grupos;
    m_grupos.coletar(&ids, &grupos);
    // An empty layout is not sent, and the editing stays open so that items can be added.
    if (ids.isEmpty()) {
        InterfaceUsuario::informacao(this, windowTitle(), textos().semItens);
        return;
    }
    // Id 0 stands for a new layout. Both fields outlive the editing so that layoutsRecebidos can
    // select the saved layout, by id or by name.
    m_idSalvo = m_editando ? m_idEditado : 0;
    m_nomeSalvo = m_w.nome->text();
    enviarLayout(m_idSalvo, m_nomeSalvo, ids, grupos);
    // Must follow the sending and the reading of the name, because it empties the groups and puts
    // the list's name back in the field.
    encerrarEdicao();
    pedirLayouts();
    QDialog::show();
}

void layoutGruposBase::embarcarLayout()
{
    const textosLayoutGrupos t = textos();
    if (m_w.veiculos->currentIndex() < 1) {
        InterfaceUsuario::informacao(this, windowTitle(), t.semVeiculoEmbarcar);
        return;
    }
    if (!m_w.layouts->currentItem())
        return;
    // The layout id and the vehicle are read before the question, so the sending uses what the
    // user was asked about even if the list changes meanwhile.
    const uint32_t idLayout = idLinhaAtual();
    const dadosVeiculo v = m_conf->getVeiculo(apoioJanelas::idDoItem(m_w.veiculos));
    QString pergunta = t.perguntaEmbarcar.arg(nomeLinhaAtual(), m_w.veiculos->currentText());
    // For these two equipment models the question carries an extra note; the sending itself is the
    // same.
    if (v.getEquipModelo() == 15 || v.getEquipModelo() == 18)
        pergunta += t.notaEmbarque;
    if (apoioJanelas::perguntar(this, windowTitle(), pergunta))
        enviarEmbarque(v.getVeioid(), idLayout);
}

// Needs only a vehicle, not a chosen layout, and takes its id before the question is asked.
void layoutGruposBase::desembarcarLayout()
{
    const textosLayoutGrupos t = textos();
    if (m_w.veiculos->currentIndex() < 1) {
        InterfaceUsuario::informacao(this, windowTitle(), t.semVeiculoDesembarcar);
        return;
    }
    const uint32_t veioid = apoioJanelas::idDoItem(m_w.veiculos);
    if (apoioJanelas::perguntar(this, windowTitle(), t.perguntaDesembarcar.arg(m_w.veiculos->currentText())))
        enviarDesembarque(veioid);
}
