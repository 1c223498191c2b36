/*
 * Runs a list window around a QListWidget: asks for the rows, shows and filters them, and hands
 * the selected ids on to the map or to delete requests. A derived window first calls usar or
 * construir, since the other methods use m_lista without testing it. mostrarLista sends the
 * request and disables the window; respostaPropria recognises the reply by its ticket and enables
 * it again, after which the caller fills the list with preencher. An item's id travels in its
 * Qt::UserRole data, and what differs between windows is read from m_descricao.
 */
#include "slistamapa.h"

#include "cliconf.h"
#include "interfaceusuario.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The row is kept by reference, not copied, so it must outlive the window; a temporary passed here
// would leave m_descricao dangling.
sListaMapa::sListaMapa(QWidget* parent, cliConf* conf, const descricaoLista& descricao)
    : QDialog(parent), conf(conf), m_descricao(descricao)
{
}

uint32_t sListaMapa::idDe(const QListWidgetItem* item)
{
    // 0 means "no id": a null item, or an item whose role was never set, since toUInt() of an
    // invalid QVariant gives 0.
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

QString sListaMapa::traduzir(const char* texto) const
{
    return QCoreApplication::translate(m_descricao.contexto, texto);
}

void sListaMapa::usar(QListWidget* lista, QLineEdit* filtro)
{
    m_lista = lista;
    m_filtro = filtro;
    m_lista->setSelectionMode(m_descricao.selecao);
}

QList<QPushButton*> sListaMapa::construir(const QString& rotulo, const QVector<botao>& botoes)
{
    auto* colunas = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(rotulo, this));
    esquerda->addWidget(new QLabel(QCoreApplication::translate(m_descricao.contexto, "Filtro:"), this));
    auto* filtro = new QLineEdit(this);
    filtro->setObjectName(QStringLiteral("edtFiltro"));
    esquerda->addWidget(filtro);
    auto* lista = new QListWidget(this);
    lista->setObjectName(QStringLiteral("lista"));
    // Room for "login: name" at the registry's small default size.
    lista->setMinimumWidth(260);
    esquerda->addWidget(lista);
    colunas->addLayout(esquerda);

    auto* direita = new QVBoxLayout;
    QList<QPushButton*> criados;
    for (const botao& b : botoes) {
        auto* p = new QPushButton(b.texto, this);
        if (b.icone)
            p->setIcon(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(b.icone)));
        // Push buttons in a QDialog are auto-default, so Enter typed in the filter would press one
        // of them without this.
        p->setAutoDefault(false);
        direita->addWidget(p);
        criados << p;
    }
    direita->addStretch();
    colunas->addLayout(direita);
    usar(lista, filtro);
    return criados;
}

bool sListaMapa::mostrarLista(const std::function<void()>& pedir)
{
    if (!(conf->getPermVisualizacao() & m_descricao.bitDireito)) {
        InterfaceUsuario::critica(nullptr, traduzir(m_descricao.tituloRecusa), traduzir("Permissão negada!"));
        return false;
    }
    if (m_descricao.limparCache)
        (conf->*m_descricao.limparCache)();
    pedir();
    // Disabled until respostaPropria accepts the reply, so the user cannot act on the rows of an
    // earlier request meanwhile.
    setEnabled(false);
    QDialog::show();
    return true;
}

bool sListaMapa::respostaPropria(uint16_t ticket)
{
    // A reply to some other requester changes nothing here: a window still waiting for its own
    // reply stays disabled.
    if (conf->getComando(ticket).solicitante.data() != this)
        return false;
    setEnabled(true);
    return true;
}

void sListaMapa::esvaziar()
{
    m_lista->clear();
}

void sListaMapa::preencher(const QStringList& textos, const QVector<uint32_t>& ids)
{
    // One insertion of every row, then the ids: tens of thousands of points fill at once.
    m_lista->setUpdatesEnabled(false);
    m_lista->clear();
    m_lista->addItems(textos);
    // Lists of unequal length are paired up to the shorter one. Three texts with two ids leave the
    // third row without an id, and idDe gives 0 for it.
    const int n = std::min(textos.size(), ids.size());
    for (int i = 0; i < n; ++i)
        m_lista->item(i)->setData(Qt::UserRole, ids.at(i));
    m_lista->setUpdatesEnabled(true);
}

void sListaMapa::filtrar(const QString& texto)
{
    m_lista->setUpdatesEnabled(false);
    const int n = m_lista->count();
    for (int i = 0; i < n; ++i) {
        QListWidgetItem* item = m_lista->item(i);
        // An empty filter hides nothing, so clearing the edit brings back all the rows.
        const bool oculto = !texto.isEmpty() && !item->text().contains(texto, Qt::CaseInsensitive);
        if (item->isHidden() != oculto)
            item->setHidden(oculto);
    }
    m_lista->setUpdatesEnabled(true);
}

void sListaMapa::selecionarTodos()
{
    // Hidden items too (the view's own select-all leaves them out): the whole range at once.
    const int n = m_lista->count();
    // Without rows, index(n - 1, 0) would ask for row -1 and there is no range to select.
    if (n == 0)
        return;
    QAbstractItemModel* modelo = m_lista->model();
    m_lista->selectionModel()->select(QItemSelection(modelo->index(0, 0), modelo->index(n - 1, 0)),
                                      QItemSelectionModel::Select);
}

QList<uint32_t> sListaMapa::idsSelecionados() const
{
    QList<uint32_t> ids;
    const QList<QListWidgetItem*> itens = m_lista->selectedItems();
    ids.reserve(itens.size());
    for (const QListWidgetItem* i : itens)
        ids << idDe(i);
    return ids;
}

bool sListaMapa::idsParaMapa(bool exibir, QList<uint32_t>* ids)
{
    *ids = idsSelecionados();
    if (ids->isEmpty()) {
        const char* titulo = exibir ? m_descricao.tituloSemSelecaoExibir : m_descricao.tituloSemSelecaoRemover;
        const char* texto = exibir ? m_descricao.textoSemSelecaoExibir : m_descricao.textoSemSelecaoRemover;
        if (titulo)
            InterfaceUsuario::critica(nullptr, traduzir(titulo), traduzir(texto));
        return false;
    }
    if (exibir || m_descricao.removerOculta)
        hide();
    return true;
}

bool sListaMapa::confirmarExclusao()
{
    return InterfaceUsuario::perguntaSimNao(this, windowTitle(), traduzir(m_descricao.pergunta));
}

void sListaMapa::excluirSelecao(const std::function<void()>& removerDoMapa,
                                const std::function<void(uint32_t)>& pedir)
{
    if (!m_lista->currentItem())
        return;
    if (!confirmarExclusao())
        return;
    // Must come before the loop: once the items are deleted the selection is gone, and
    // idsSelecionados would have nothing to return.
    if (m_descricao.excluirRemoveAntes)
        removerDoMapa();
    // One request per item; the item goes at once, without waiting for the answer.
    const QList<QListWidgetItem*> itens = m_lista->selectedItems();
    // selectedItems() returned a separate list, so deleting items does not disturb the iteration.
    // The id is read before the delete, which also takes the item out of the widget.
    for (QListWidgetItem* i : itens) {
        pedir(idDe(i));
        delete i;
    }
}

bool sListaMapa::umSelecionado(const char* semNenhum, const char* maisDeUm, uint32_t* id)
{
    const QList<QListWidgetItem*> itens = m_lista->selectedItems();
    // '*id' is written only when exactly one item is selected; on false it keeps the caller's
    // value.
    if (itens.size() != 1) {
        InterfaceUsuario::critica(this, traduzir("Editar"), traduzir(itens.isEmpty() ? semNenhum : maisDeUm));
        return false;
    }
    *id = idDe(itens.first());
    return true;
}
