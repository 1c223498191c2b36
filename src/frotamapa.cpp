/*
 * Keeps vehicles in a vector sorted by id, one entry per id, so that a lookup can use binary
 * search. The constructor establishes that order; lookups rely on it and remember the last
 * position found, which even const calls update.
 */
#include "frotamapa.h"

#include <algorithm>

frotaMapa::frotaMapa(std::vector<veiculoMapa> veiculos) : m_veiculos(std::move(veiculos))
{
    auto menor = [](const veiculoMapa& a, const veiculoMapa& b) { return a.veioid < b.veioid; };
    if (std::is_sorted(m_veiculos.begin(), m_veiculos.end(), menor)
        && std::adjacent_find(m_veiculos.begin(), m_veiculos.end(),
                              [](const veiculoMapa& a, const veiculoMapa& b) { return a.veioid == b.veioid; })
               == m_veiculos.end())
        return;
    // Equal ids keep their order: the last of each is the one kept.
    std::stable_sort(m_veiculos.begin(), m_veiculos.end(), menor);
    // Compacts in place: ids 3a, 3b, 5 skip 3a, move 3b to slot 0 and 5 to slot 1, leaving destino
    // at 2.
    size_t destino = 0;
    for (size_t i = 0; i < m_veiculos.size(); ++i) {
        if (i + 1 < m_veiculos.size() && m_veiculos[i + 1].veioid == m_veiculos[i].veioid)
            continue;
        // Avoids moving an element onto itself.
        if (destino != i)
            m_veiculos[destino] = std::move(m_veiculos[i]);
        ++destino;
    }
    m_veiculos.erase(m_veiculos.begin() + std::ptrdiff_t(destino), m_veiculos.end());
}

const veiculoMapa* frotaMapa::procurar(quint32 veioid) const
{
    if (m_veiculos.empty())
        return nullptr;
    // Tries the slot after the last hit first, so walking the ids in ascending order needs no
    // search.
    for (size_t i : {m_ultimo + 1, m_ultimo}) {
        if (i < m_veiculos.size() && m_veiculos[i].veioid == veioid) {
            m_ultimo = i;
            return &m_veiculos[i];
        }
    }
    const auto v = std::lower_bound(m_veiculos.begin(), m_veiculos.end(), veioid,
                                    [](const veiculoMapa& a, quint32 id) { return a.veioid < id; });
    if (v == m_veiculos.end() || v->veioid != veioid)
        return nullptr;
    m_ultimo = size_t(v - m_veiculos.begin());
    return &*v;
}

// Returns a copy, default-constructed when the id is absent.
veiculoMapa frotaMapa::value(quint32 veioid) const
{
    const veiculoMapa* v = procurar(veioid);
    return v ? *v : veiculoMapa();
}
