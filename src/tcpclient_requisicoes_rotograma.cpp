// Request slots of the custom phrases and the spoken route sheets, and the request without
// parameters whose code the caller gives.
#include "tcpclient.h"
#include "tcpclient_requisicoes_apoio.h"

using namespace requisicoes;

namespace {

using R = tcpClient::requisicao;

// name, code, format[, command-rights bit[, entry message of the log line ("": none)]];
// code 0: the caller gives it.
constexpr R rCarregaFrases{"carregaFrases", 446, "s"};
constexpr R rAtualizaFrases{"atualizaFrases", 447, "Usss"};
constexpr R rApagaFrases{"apagaFrases", 448, "U"};
constexpr R rGetInfoSemParametro{"getInfoSemParametro", 0, "0", 0, ""};
constexpr R rIuLayoutRotograma{"iuLayoutRotograma", 0, "Us", 0, ""};
constexpr R rIuGrupoRotograma{"iuGrupoRotograma", 0, "UUsU", 0, ""};
constexpr R rSetAcoesRotograma{"setAcoesRotograma", 396, "UUUUUUUUUUc", 0, ""};
constexpr R rAssociarPontoAreaGrupoRotograma{"associarPontoAreaGrupoRotograma", 415, "UUUUUx", 0,
                                             "> associarPontoAreaGrupoRotograma();"};
constexpr R rEmbarqueLayoutRotograma{"embarqueLayoutRotograma", 0, "Ux", 0, "> embarqueLayoutRotograma();"};
constexpr R rGetRotogramaEmbarque{"getRotogramaEmbarque", 454, "U"};

// The row with the caller's code, which goes out and is registered unchanged.
R comCodigo(R r, uint16_t comando)
{
    r.codigo = comando;
    return r;
}

} // namespace

// --- phrases -----------------------------------------------------------------------------------

void tcpClient::carregaFrases(QObject* solicitante, QString status)
{
    enviar(rCarregaFrases, solicitante, QVariant(), {{latin1Cortado(status, 256), 0}});
}

void tcpClient::atualizaFrases(QObject* solicitante, int32_t id, QString status, QString titulo, QString frase)
{
    enviar(rAtualizaFrases, solicitante, QVariant(),
           {{id, 0}, {latin1(status), 1}, {latin1(titulo), 2}, {latin1(frase), 3}});
}

void tcpClient::apagaFrases(QObject* solicitante, int32_t id) { enviar(rApagaFrases, solicitante, QVariant(), {{id, 0}}); }

// --- route sheets ---------------------------------------------------------------------------------

void tcpClient::getInfoSemParametro(QObject* solicitante, uint16_t comando)
{
    enviar(comCodigo(rGetInfoSemParametro, comando), solicitante, QVariant());
}

void tcpClient::iuLayoutRotograma(QObject* solicitante, uint16_t comando, uint32_t id, QString nome)
{
    enviar(comCodigo(rIuLayoutRotograma, comando), solicitante, QVariant(), {{id, 0}, {latin1(nome), 1}});
}

void tcpClient::iuGrupoRotograma(QObject* solicitante, uint16_t comando, uint32_t id, uint32_t idLayout,
                                 QString nome, uint32_t regra)
{
    enviar(comCodigo(rIuGrupoRotograma, comando), solicitante, QVariant(),
           {{id, 0}, {idLayout, 1}, {latin1(nome), 2}, {regra, 3}});
}

void tcpClient::setAcoesRotograma(QObject* solicitante, uint32_t idGrupo, acoesEmbarcadas& ae)
{
    // The entering values, then the leaving ones, then the restore flag; the group's own
    // value does not travel.
    enviar(rSetAcoesRotograma, solicitante, QVariant(),
           {{idGrupo, 0},
            {ae.velEntradaSeco, 1},
            {ae.velEntradaChuva, 2},
            {ae.tempoAtivar, 3},
            {ae.audioEntrar, 4},
            {ae.limiteVelocidadeEntrada, 5},
            {ae.velSaidaSeco, 6},
            {ae.velSaidaChuva, 7},
            {ae.audioSair, 8},
            {ae.limiteVelocidadeSaida, 9},
            {ae.restaurarConfPadrao, 10}});
}

void tcpClient::associarPontoAreaGrupoRotograma(QObject* solicitante, uint32_t grupoid, QList<uint32_t> lstPontos,
                                                QList<uint32_t> lstAreasZpt, QList<uint32_t> lstAreas,
                                                QList<uint32_t> lstAreasCircular)
{
    // One array of the four lists in this order; the counts tell where each ends.
    const int tamanho = montarArrayIds(lstPontos + lstAreasZpt + lstAreas + lstAreasCircular);
    enviar(rAssociarPontoAreaGrupoRotograma, solicitante, QVariantList(),
           {{grupoid, 0},
            {quint32(lstPontos.size()), 1},
            {quint32(lstAreasZpt.size()), 2},
            {quint32(lstAreas.size()), 3},
            {quint32(lstAreasCircular.size()), 4},
            {bufferArray(), 5, tamanho}});
}

void tcpClient::embarqueLayoutRotograma(QObject* solicitante, uint16_t comando, uint32_t layoutId,
                                        QList<uint32_t> veioids)
{
    const int tamanho = montarArrayIds(veioids);
    enviar(comCodigo(rEmbarqueLayoutRotograma, comando), solicitante, QVariantList(),
           {{layoutId, 0}, {bufferArray(), 1, tamanho}});
}

void tcpClient::getRotogramaEmbarque(QObject* solicitante, uint32_t idLayout)
{
    enviar(rGetRotogramaEmbarque, solicitante, QVariant(), {{idLayout, 0}});
}
