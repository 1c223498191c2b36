#ifndef FROTATESTE_H
#define FROTATESTE_H

#include "cargateste.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class centralTeste;

// A generated fleet and the whole scripted login that serves it, shared by the tests, the
// benchmarks and the development server: clients, vehicles with plates, their last positions
// in one region, pending occurrences and report definitions, and the answers of every request
// of the login's load chain (empty lists where the fleet has no data).
namespace frotaTeste {

struct frota
{
    QList<QPair<quint32, QString>> clientes;
    QList<cargaTeste::veiculo> veiculos;
    QList<cargaTeste::posicao> posicoes;
    QList<cargaTeste::ocorrencia> ocorrencias;
    QList<cargaTeste::relatorio> relatorios;
    // The device descriptions of the login's actuator list (code, description).
    QList<QPair<quint16, QString>> atuadores = {{516, QStringLiteral("Horário")}, {5, QStringLiteral("Sirene")}};
    // Further actuators of the list, of any type and equipment mask (cargaTeste::registroAtuador).
    QList<QByteArray> registrosAtuadores;
};

// 'veiculos' vehicles (clients, positions and occurrences in proportion), the same for the same seed.
frota gerar(int veiculos, quint32 semente = 1);

// Gives one vehicle exactly these pending occurrences (their vehicle id set to it).
void darOcorrencias(frota& f, quint32 veioid, QList<cargaTeste::ocorrencia> ocorrencias);

// One vehicle's 1,000 pending occurrences (ids from 0x0200000001, vehicle id left 0): 550 of 40
// alerts (9, 18 or 19 each), 100 of kind 4 under 10 texts, 50 of kind 6 under 5 texts, 150 free
// texts (the first eight not viewed, the first one exactly its 12-character lead-in) and 150
// macros (30 of kind 1 under 3 texts, 40 each of kinds 3, 5 and 8); every fourth one viewed.
QList<cargaTeste::ocorrencia> milOcorrencias();

// Parks four vehicles (those at indices 5 to 8) on round coordinates around the fleet: multiples
// of 0.2 degrees, where the central's map image draws its grid lines at the "Rodovia" zoom, so a
// picture shows them on the lines. Returns their indices; a feed leaves them parked.
QList<int> estacionarNaGrade(frota& f);

// Scripts a complete login on the central's request and events servers (any credentials).
void roteirizarLogin(centralTeste& central, const frota& f, quint16 pid = 7, const QString& mensagem = QString());

// Server events, ready to send: a new position (5) and a new occurrence (6).
QByteArray eventoPosicao(const cargaTeste::posicao& p, quint16 ticket);
QByteArray eventoOcorrencia(const cargaTeste::ocorrencia& o, quint16 ticket);

// The position moved a little further along its way, one step of a second.
cargaTeste::posicao mover(const cargaTeste::posicao& p, quint32 passo);

} // namespace frotaTeste

#endif // FROTATESTE_H
