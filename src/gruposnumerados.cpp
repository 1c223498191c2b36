/*
 * Keeps the numbered lists of a tabbed window and an index of the ids they hold in step with each
 * other. definir must run first, since it hands over the widgets the other methods walk, and it
 * also empties the index. Adding or taking a single entry ends in contar, which keeps a count per
 * id and group and a bit mask per id. Lookups by id read the mask alone, so they cost the same
 * however long the lists are.
 */
#include "gruposnumerados.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBox>

namespace
{
uint32_t idDe(const QListWidgetItem* item)
{
    return item->data(Qt::UserRole).toUInt();
}

// The group takes the low 8 bits and the id the bits above them, so two pairs cannot share a key
// while the group is below 256: id 3 in group 2 gives 3 * 256 + 2 = 770.
quint64 chave(uint32_t id, int grupo)
{
    return (quint64(id) << 8) | quint64(grupo);
}
} // namespace

void gruposNumerados::definir(QTabWidget* abas, const QList<QToolBox*>& caixas, const QList<QListWidget*>& listas)
{
    m_abas = abas;
    m_caixas = caixas;
    m_listas = listas;
    m_mascaras.clear();
    m_contagens.clear();
}

QListWidget* gruposNumerados::lista(int grupo) const
{
    return grupo >= 1 && grupo <= m_listas.size() ? m_listas.at(grupo - 1) : nullptr;
}

int gruposNumerados::grupoAtual() const
{
    // Qt gives index -1 for an empty tab widget or tool box; the clamp raises it to 0. Tab 1 with
    // page 2 gives 1 * 5 + 2 + 1 = 8.
    const int aba = qBound(0, m_abas ? m_abas->currentIndex() : 0, 2);
    QToolBox* caixa = m_caixas.value(aba);
    const int pagina = qBound(0, caixa ? caixa->currentIndex() : 0, 4);
    return aba * 5 + pagina + 1;
}

void gruposNumerados::mostrarInicio()
{
    for (QToolBox* c : qAsConst(m_caixas))
        c->setCurrentIndex(0);
    if (m_abas)
        m_abas->setCurrentIndex(0);
}

void gruposNumerados::titular(const QStringList& nomes)
{
    for (int g = 1; g <= kGrupos && g <= nomes.size(); ++g)
        if (QToolBox* c = m_caixas.value((g - 1) / 5))
            c->setItemText((g - 1) % 5, nomes.at(g - 1));
}

// One id may stand several times in the same group, so its bit is cleared only when the count
// reaches zero. A mask that becomes zero must be erased, because contem and vazio test for the key
// and not for its value.
void gruposNumerados::contar(uint32_t id, int grupo, int delta)
{
    const quint64 k = chave(id, grupo);
    const int n = m_contagens.value(k) + delta;
    const quint16 bit = quint16(1u << grupo);
    if (n > 0) {
        m_contagens.insert(k, n);
        m_mascaras[id] |= bit;
        return;
    }
    m_contagens.remove(k);
    auto it = m_mascaras.find(id);
    if (it == m_mascaras.end())
        return;
    *it &= quint16(~bit);
    if (*it == 0)
        m_mascaras.erase(it);
}

bool gruposNumerados::adicionar(int grupo, const QString& nome, uint32_t id)
{
    QListWidget* l = lista(grupo);
    if (!l)
        return false;
    auto* item = new QListWidgetItem(nome);
    item->setData(Qt::UserRole, id);
    l->addItem(item);
    // NoUpdate moves the current item without selecting it, so a later removerSelecionados does
    // not take the new entry by accident.
    l->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    contar(id, grupo, 1);
    return true;
}

int gruposNumerados::grupoDe(uint32_t id) const
{
    const quint16 m = m_mascaras.value(id);
    for (int g = 1; g <= kGrupos; ++g)
        if (m & (1u << g))
            return g;
    return 0;
}

void gruposNumerados::tirar(int grupo, int linha)
{
    QListWidget* l = lista(grupo);
    QListWidgetItem* item = l->takeItem(linha);
    if (!item)
        return;
    // takeItem has passed ownership to this method; the id must be read before the item is
    // deleted.
    contar(idDe(item), grupo, -1);
    delete item;
}

void gruposNumerados::remover(uint32_t id)
{
    const int g = grupoDe(id);
    if (g == 0)
        return;
    QListWidget* l = lista(g);
    for (int i = 0; i < l->count(); ++i)
        if (idDe(l->item(i)) == id) {
            tirar(g, i);
            return;
        }
}

void gruposNumerados::removerSelecionados(int grupo)
{
    QListWidget* l = lista(grupo);
    if (!l)
        return;
    // Runs from the bottom up because taking a row shifts those below it; going down would skip
    // the entry after each one taken.
    for (int i = l->count() - 1; i >= 0; --i)
        if (l->item(i)->isSelected())
            tirar(grupo, i);
}

void gruposNumerados::esvaziar()
{
    for (QListWidget* l : qAsConst(m_listas))
        l->clear();
    m_mascaras.clear();
    m_contagens.clear();
}

void gruposNumerados::habilitarListas(bool habilitar)
{
    for (QListWidget* l : qAsConst(m_listas))
        l->setEnabled(habilitar);
}

void gruposNumerados::coletar(QList<uint32_t>* ids, QList<uint16_t>* grupos) const
{
    for (int g = 1; g <= m_listas.size(); ++g) {
        const QListWidget* l = m_listas.at(g - 1);
        for (int i = 0; i < l->count(); ++i) {
            ids->append(idDe(l->item(i)));
            grupos->append(uint16_t(g));
        }
    }
}
