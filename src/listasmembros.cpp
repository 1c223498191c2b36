#include "listasmembros.h"

#include <QListWidget>
#include <QSet>
#include <QSignalBlocker>

namespace
{
uint32_t idDe(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}
} // namespace

listasMembros::listasMembros(QListWidget* grupos, QListWidget* fora, QListWidget* dentro, const QString& textoNovo)
    : m_grupos(grupos), m_fora(fora), m_dentro(dentro), m_textoNovo(textoNovo)
{
}

void listasMembros::preencherGrupos(const QList<uint32_t>& ids, const QStringList& nomes)
{
    m_grupos->clear();
    const int n = qMin(ids.size(), nomes.size());
    for (int i = 0; i < n; ++i) {
        auto* item = new QListWidgetItem(nomes.at(i), m_grupos);
        item->setData(Qt::UserRole, ids.at(i));
    }
}

QListWidgetItem* listasMembros::novo()
{
    auto* item = new QListWidgetItem(m_textoNovo, m_grupos);
    item->setData(Qt::UserRole, 0u);
    m_grupos->setCurrentItem(item);
    return item;
}

bool listasMembros::temAtual() const
{
    return m_grupos->currentItem() != nullptr;
}

uint32_t listasMembros::idAtual() const
{
    return idDe(m_grupos->currentItem());
}

void listasMembros::preencherFora(const QList<membro>& candidatos)
{
    m_fora->setUpdatesEnabled(false);
    m_fora->clear();
    m_dentro->clear();
    m_foraPorId.clear();
    m_foraPorId.reserve(candidatos.size());
    for (const membro& m : candidatos) {
        auto* item = new QListWidgetItem(m.nome, m_fora);
        item->setData(Qt::UserRole, m.id);
        item->setToolTip(m.dica);
        m_foraPorId.insert(m.id, item);
    }
    m_fora->setUpdatesEnabled(true);
}

namespace
{
// Takes these entries out of the list (not deleted), keeping the others in their order: one pass
// over the list instead of a search per entry.
void extrair(QListWidget* lista, const QSet<QListWidgetItem*>& tirar)
{
    if (tirar.isEmpty())
        return;
    QList<QListWidgetItem*> ficam;
    ficam.reserve(lista->count());
    for (int i = lista->count() - 1; i >= 0; --i) {
        QListWidgetItem* item = lista->takeItem(i);
        if (!tirar.contains(item))
            ficam.prepend(item);
    }
    for (QListWidgetItem* item : qAsConst(ficam))
        lista->addItem(item);
}
} // namespace

void listasMembros::colocarDentro(const QList<uint32_t>& ids)
{
    QList<QListWidgetItem*> ordem;
    QSet<QListWidgetItem*> tirar;
    for (uint32_t id : ids)
        if (QListWidgetItem* item = m_foraPorId.take(id)) {
            ordem << item;
            tirar.insert(item);
        }
    m_fora->setUpdatesEnabled(false);
    m_dentro->setUpdatesEnabled(false);
    extrair(m_fora, tirar);
    for (QListWidgetItem* item : qAsConst(ordem))
        m_dentro->addItem(item);
    m_fora->setUpdatesEnabled(true);
    m_dentro->setUpdatesEnabled(true);
}

void listasMembros::mover(QListWidget* de, QListWidget* para, bool paraDentro)
{
    const QList<QListWidgetItem*> escolhidos = de->selectedItems();
    const QSet<QListWidgetItem*> tirar(escolhidos.begin(), escolhidos.end());
    de->setUpdatesEnabled(false);
    para->setUpdatesEnabled(false);
    extrair(de, tirar);
    for (QListWidgetItem* item : escolhidos) {
        item->setSelected(false);
        para->addItem(item);
        if (paraDentro)
            m_foraPorId.remove(idDe(item));
        else
            m_foraPorId.insert(idDe(item), item);
    }
    de->setUpdatesEnabled(true);
    para->setUpdatesEnabled(true);
}

void listasMembros::moverParaDentro()
{
    mover(m_fora, m_dentro, true);
}

void listasMembros::moverParaFora()
{
    mover(m_dentro, m_fora, false);
}

QList<uint32_t> listasMembros::idsDentro() const
{
    QList<uint32_t> ids;
    ids.reserve(m_dentro->count());
    for (int i = 0; i < m_dentro->count(); ++i)
        ids << idDe(m_dentro->item(i));
    return ids;
}

int listasMembros::quantidadeDentro() const
{
    return m_dentro->count();
}

void listasMembros::limpar()
{
    m_grupos->clear();
    m_fora->clear();
    m_dentro->clear();
    m_foraPorId.clear();
}
