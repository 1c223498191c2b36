/*
 * Keeps a group list and two record lists, outside and inside the current group, in step. Each
 * entry carries its record id in the user role, so the widgets themselves hold the membership and
 * idsDentro reads it back from them. Moving a record hands the same item from one list to the
 * other. Around a save, the group's id and name are remembered so that, after preencherGrupos has
 * rebuilt the list, selecionarSalvo can find it again.
 */
#include "listasmembros.h"

#include "apoiojanelas.h"

#include <QListWidget>
#include <QSet>
#include <QVector>
#include <QSignalBlocker>

namespace
{
// Gives 0 both for no item and for the unsaved entry; temAtual tells the two apart.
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
    // If the two lists differ in length, the surplus ids or names are ignored.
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
    // Comes after the id is set, because the change of current item sends signals and a directly
    // connected slot may call idAtual.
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
    for (const membro& m : candidatos) {
        auto* item = new QListWidgetItem(m.nome, m_fora);
        item->setData(Qt::UserRole, m.id);
        item->setToolTip(m.dica);
    }
    m_fora->setUpdatesEnabled(true);
}

namespace
{
// Takes these entries out of the list (not deleted), keeping the others in their order: one pass
// finds their rows, then they leave from the bottom up, so no entry is searched for.
void extrair(QListWidget* lista, const QSet<QListWidgetItem*>& tirar)
{
    if (tirar.isEmpty())
        return;
    QVector<int> linhas;
    linhas.reserve(tirar.size());
    for (int i = 0; i < lista->count(); ++i)
        if (tirar.contains(lista->item(i)))
            linhas << i;
    // Taking a row shifts those below it: with rows 1 and 3 to remove, taking 1 first would turn 3
    // into 2.
    for (int k = linhas.size() - 1; k >= 0; --k)
        lista->takeItem(linhas.at(k));
}
} // namespace

// With candidates 5, 7, 9 and members 9, 4, 5, 9, ordem becomes rows 2, 0: the inside list shows
// 9, 5 and the outside one 7. The unknown 4 and the repeated 9 are skipped.
void listasMembros::preencher(const QList<membro>& candidatos, const QList<uint32_t>& membros)
{
    QHash<uint32_t, int> posicao;
    posicao.reserve(candidatos.size());
    // Should two candidates share an id, the later row wins the index and the earlier one stays
    // outside.
    for (int i = 0; i < candidatos.size(); ++i)
        posicao.insert(candidatos.at(i).id, i);
    QVector<bool> dentro(candidatos.size(), false);
    QVector<int> ordem;
    ordem.reserve(membros.size());
    for (uint32_t id : membros) {
        const int i = posicao.value(id, -1);
        if (i >= 0 && !dentro.at(i)) {
            dentro[i] = true;
            ordem << i;
        }
    }
    m_fora->setUpdatesEnabled(false);
    m_dentro->setUpdatesEnabled(false);
    m_fora->clear();
    m_dentro->clear();
    auto novoItem = [](const membro& m) {
        auto* item = new QListWidgetItem(m.nome);
        item->setData(Qt::UserRole, m.id);
        item->setToolTip(m.dica);
        return item;
    };
    for (int i = 0; i < candidatos.size(); ++i)
        if (!dentro.at(i)) {
            m_fora->addItem(novoItem(candidatos.at(i)));
        }
    for (int i : qAsConst(ordem))
        m_dentro->addItem(novoItem(candidatos.at(i)));
    m_fora->setUpdatesEnabled(true);
    m_dentro->setUpdatesEnabled(true);
}

void listasMembros::mover(QListWidget* de, QListWidget* para)
{
    // The selection is copied before any item is taken out, as removal changes it. Taken items
    // belong to no list until addItem hands them over, and they keep their id and tooltip.
    const QList<QListWidgetItem*> escolhidos = de->selectedItems();
    const QSet<QListWidgetItem*> tirar(escolhidos.begin(), escolhidos.end());
    de->setUpdatesEnabled(false);
    para->setUpdatesEnabled(false);
    extrair(de, tirar);
    for (QListWidgetItem* item : escolhidos) {
        item->setSelected(false);
        para->addItem(item);
    }
    de->setUpdatesEnabled(true);
    para->setUpdatesEnabled(true);
}

void listasMembros::moverParaDentro()
{
    mover(m_fora, m_dentro);
}

void listasMembros::moverParaFora()
{
    mover(m_dentro, m_fora);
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
}

void listasMembros::lembrarSalvo(uint32_t id, const QString& nome)
{
    m_idSalvo = id;
    m_nomeSalvo = nome;
}

void listasMembros::aceitoComId(uint32_t id)
{
    // A zero id leaves the remembered one alone. For a new group, lembrarSalvo(0, name) followed
    // by aceitoComId(42) makes 42 the id to look for; without it the id stays 0 and the name is
    // what identifies the group.
    if (id != 0)
        m_idSalvo = id;
}

bool listasMembros::selecionarSalvo()
{
    return apoioJanelas::reselecionar(m_grupos, m_idSalvo, m_nomeSalvo);
}
