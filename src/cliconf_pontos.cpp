// cliConf: the monitoring table's cache of reference-point names.

#include "cliconf.h"

// Caches reference-point names in two parallel lists, with an index from id to position, and keeps
// a separate record of ids already marked as requested. Adding fills both lists before indexing;
// lookup returns a position, and clearing resets names, index and requests together.
void cliConf::adicionarNomePontoReferencia(uint32_t poreoid, const QString& nome)
{
    pontosReferenciaIds.append(poreoid);
    pontosReferenciaNomes.append(nome);
    // The first entry for an id wins. If id 7 is added at position 0 and again at position 2, both
    // rows stay in the lists but the index still gives 0. The appends must come first, since
    // size() - 1 is then the new row's position.
    if (!pontosReferenciaIndice.contains(poreoid))
        pontosReferenciaIndice.insert(poreoid, pontosReferenciaIds.size() - 1);
}

// Returns a position valid in both lists, or -1 for an id that was not added, so test it before
// indexing.
int cliConf::indiceNomePontoReferencia(uint32_t poreoid) const
{
    return pontosReferenciaIndice.value(poreoid, -1);
}

// Returns true just on the first call for an id since the last clear; repeats return false and
// leave the list without duplicates.
bool cliConf::marcarPontoReferenciaPedido(uint32_t poreoid)
{
    if (m_pontosReferenciaPedidos.contains(poreoid))
        return false;
    m_pontosReferenciaPedidos.insert(poreoid, true);
    pontosReferenciaPedidos.append(poreoid);
    return true;
}

// The five containers must be emptied together: an index entry left behind would point past the
// end of the emptied lists, and a leftover request mark would make a new request for that id
// return false.
void cliConf::limparNomesPontosReferencia()
{
    pontosReferenciaIds.clear();
    pontosReferenciaNomes.clear();
    pontosReferenciaPedidos.clear();
    pontosReferenciaIndice.clear();
    m_pontosReferenciaPedidos.clear();
}
