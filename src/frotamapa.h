#ifndef FROTAMAPA_H
#define FROTAMAPA_H

#include "veiculomapa.h"

#include <vector>

// The map's fleet for a login's first load: each vehicle once, in the order of its id. One block
// of records instead of a node per vehicle: it is filled, looked up once per position and dropped,
// and at tens of thousands of vehicles a hash's nodes cost more to free than to fill.
class frotaMapa
{
public:
    frotaMapa() = default;
    // The fleet of these records; of records that share an id, the last one counts.
    explicit frotaMapa(std::vector<veiculoMapa> veiculos);

    int size() const { return int(m_veiculos.size()); }
    bool isEmpty() const { return m_veiculos.empty(); }
    // The vehicle of this id, or null. A lookup of the next id after the last one found (the
    // positions of a load come in the fleet's order) costs no search.
    const veiculoMapa* procurar(quint32 veioid) const;
    // The vehicle of this id, or the default record.
    veiculoMapa value(quint32 veioid) const;

private:
    std::vector<veiculoMapa> m_veiculos; // by id, one per id
    mutable size_t m_ultimo = 0;         // where the last lookup found its vehicle
};

#endif // FROTAMAPA_H
