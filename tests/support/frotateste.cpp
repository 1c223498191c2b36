#include "frotateste.h"

#include "centralteste.h"
#include "protocoloteste.h"
#include "servidorteste.h"

#include <QDateTime>
#include <QRandomGenerator>

using P = protocoloTeste;
using S = servidorTeste;
namespace C = cargaTeste;

namespace frotaTeste {

frota gerar(int veiculos, quint32 semente)
{
    static const char* const kNomes[] = {"Transportes Ávila", "Logística Sul", "Cargas Paraná", "Rodo Minas",
                                         "Expresso Litoral", "TransNorte", "Frota Azul"};
    QRandomGenerator rnd(semente);
    frota f;
    const int clientes = qMax(1, veiculos / 40);
    for (int c = 0; c < clientes; ++c)
        f.clientes << qMakePair(quint32(2000 + c),
                                QString::fromUtf8(kNomes[c % 7]) + (c >= 7 ? QStringLiteral(" %1").arg(c / 7) : QString()));
    const QString agora = QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    for (int k = 0; k < veiculos; ++k) {
        C::veiculo v = C::veiculoN(k);
        v.clioid = f.clientes.at(k % clientes).first;
        v.placa = QStringLiteral("%1%2%3-%4")
                      .arg(QChar('A' + rnd.bounded(26)))
                      .arg(QChar('A' + rnd.bounded(26)))
                      .arg(QChar('A' + rnd.bounded(26)))
                      .arg(rnd.bounded(10000), 4, 10, QLatin1Char('0'));
        f.veiculos << v;
        C::posicao p = C::posicaoN(k);
        // Around the city, within about 50 km.
        p.latitude = -23.55 + (rnd.generateDouble() - 0.5) * 0.9;
        p.longitude = -46.63 + (rnd.generateDouble() - 0.5) * 0.9;
        p.velocidade = quint8(rnd.bounded(100));
        p.data = agora;
        f.posicoes << p;
    }
    for (int k = 0; k < veiculos / 10; ++k) {
        C::ocorrencia o = C::ocorrenciaN(k);
        o.veioid = f.veiculos.at(rnd.bounded(veiculos)).veioid;
        f.ocorrencias << o;
    }
    for (const auto& r : {qMakePair(5u, QStringLiteral("Posições")), qMakePair(7u, QStringLiteral("Mensagens")),
                          qMakePair(9u, QStringLiteral("Operações"))}) {
        C::relatorio d;
        d.reloid = r.first;
        d.nome = r.second;
        f.relatorios << d;
    }
    return f;
}

void roteirizarLogin(centralTeste& central, const frota& f, quint16 pid, const QString& mensagem)
{
    QList<QByteArray> clientes, veiculos, posicoes, ocorrencias, relatorios;
    for (const auto& c : f.clientes)
        clientes << C::registroCliente(c.first, c.second);
    for (const C::veiculo& v : f.veiculos)
        veiculos << C::registroVeiculo(v);
    for (const C::posicao& p : f.posicoes)
        posicoes << C::registroPosicao(p);
    for (const C::ocorrencia& o : f.ocorrencias)
        ocorrencias << C::registroOcorrencia(o);
    for (const C::relatorio& r : f.relatorios)
        relatorios << C::registroRelatorio(r);

    servidorTeste& p = central.principal();
    p.roteiro('L', 1, {S::ack(C::blocoLogin(pid, mensagem))});
    p.roteiro('C', 368, {S::ack(C::blocoArrays(clientes))});
    p.roteiro('C', 8, {S::ack(C::blocoArrays({C::registroAtuador(516, QStringLiteral("Horário")),
                                              C::registroAtuador(5, QStringLiteral("Sirene"))}))});
    p.roteiro('C', 5, {S::ack(C::blocoArrays(veiculos))});
    p.roteiro('C', 6, {S::ack(C::blocoArrays(posicoes))});
    p.roteiro('C', 42, {S::ack(C::blocoArrays(ocorrencias))});
    p.roteiro('C', 123, {S::ack(C::blocoArrays(relatorios))});
    p.roteiro('C', 345, {S::ack(P::bloco({P::u32(0, 1)}))});
    p.roteiro('C', 338, {S::ack(P::bloco({P::u32(0, 0)}))});
    p.roteiro('C', 421, {S::ack(C::blocoArrays({P::bloco({P::u16(0, 2), P::latin1(1, QStringLiteral("pt_BR")),
                                                          P::latin1(2, QStringLiteral("Português"))})}))});
    p.roteiro('C', 422, {S::ack(P::bloco({P::u32(0, 2), P::latin1(1, QStringLiteral("America/Sao_Paulo"))}))});
    p.roteiro('C', 385, {S::ack(C::blocoArrays({}))});
    p.roteiro('C', 317, {S::ack(C::blocoArrays({}))});
    p.roteiro('C', 41, {S::ack(C::blocoArrays({}))});
    // Keep-alive and logout carry no data back.
    p.roteiro('K', 0, {});
    p.roteiro('C', 271, {S::ack(QByteArray())});
    central.eventos().roteiro('L', 1, {S::ack(C::blocoLogin(pid))});
    central.temporaria().roteiro('R', 85, {S::ack(QByteArray())});
}

QByteArray eventoPosicao(const C::posicao& p, quint16 ticket)
{
    return P::quadro('E', 5, ticket, C::registroPosicao(p));
}

QByteArray eventoOcorrencia(const C::ocorrencia& o, quint16 ticket)
{
    return P::quadro('E', 6, ticket,
                     P::bloco({P::u64(0, o.ocooid), P::u32(1, o.veioid), P::latin1(2, o.configuracao + QLatin1Char('|') + o.macro),
                               P::latin1(3, o.evento), P::latin1(4, QStringLiteral("5 S 1")),
                               P::latin1(5, QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString(
                                                QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
                               P::u32(6, o.eveoid)}));
}

C::posicao mover(const C::posicao& p, quint32 passo)
{
    C::posicao n = p;
    QRandomGenerator rnd(p.veioid * 7919u + passo);
    n.latitude += (rnd.generateDouble() - 0.5) * 0.002;
    n.longitude += (rnd.generateDouble() - 0.5) * 0.002;
    n.velocidade = quint8(rnd.bounded(110));
    n.data = QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return n;
}

} // namespace frotaTeste
