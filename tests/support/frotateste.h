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
};

// 'veiculos' vehicles (clients, positions and occurrences in proportion), the same for the same seed.
frota gerar(int veiculos, quint32 semente = 1);

// Scripts a complete login on the central's request and events servers (any credentials).
void roteirizarLogin(centralTeste& central, const frota& f, quint16 pid = 7, const QString& mensagem = QString());

// Server events, ready to send: a new position (5) and a new occurrence (6).
QByteArray eventoPosicao(const cargaTeste::posicao& p, quint16 ticket);
QByteArray eventoOcorrencia(const cargaTeste::ocorrencia& o, quint16 ticket);

// The position moved a little further along its way, one step of a second.
cargaTeste::posicao mover(const cargaTeste::posicao& p, quint32 passo);

} // namespace frotaTeste

#endif // FROTATESTE_H
