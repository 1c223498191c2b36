/*
 * Builds a synthetic fleet in memory and turns it into scripted answers for the servers of a
 * centralTeste. gerar draws plates, places and speeds from a seeded generator, darOcorrencias and
 * estacionarNaGrade adjust the result, and roteirizarLogin encodes it. The scripts hold bytes
 * encoded at that moment, so the fleet must be adjusted before roteirizarLogin for the login to
 * show it. Afterwards mover yields a vehicle's next position and the evento functions frame
 * changes as server events.
 */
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
    // One client per 40 vehicles: 1000 vehicles give 25 clients with ids 2000 to 2024. The minimum
    // of 1 also keeps the k % clientes below from dividing by zero.
    const int clientes = qMax(1, veiculos / 40);
    for (int c = 0; c < clientes; ++c)
        f.clientes << qMakePair(quint32(2000 + c),
                                QString::fromUtf8(kNomes[c % 7]) + (c >= 7 ? QStringLiteral(" %1").arg(c / 7) : QString()));
    // The current time at UTC-3, formatted once so that all positions share it. It comes from the
    // clock and not from the seed.
    const QString agora = QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    for (int k = 0; k < veiculos; ++k) {
        C::veiculo v = C::veiculoN(k);
        v.clioid = f.clientes.at(k % clientes).first;
        // Three letters and a number padded to four digits, so 42 ends the plate as "-0042".
        v.placa = QStringLiteral("%1%2%3-%4")
                      .arg(QChar('A' + rnd.bounded(26)))
                      .arg(QChar('A' + rnd.bounded(26)))
                      .arg(QChar('A' + rnd.bounded(26)))
                      .arg(rnd.bounded(10000), 4, 10, QLatin1Char('0'));
        f.veiculos << v;
        C::posicao p = C::posicaoN(k);
        // Around the city, within about 50 km.
        p.latitude = -23.55 + (rnd.generateDouble() - 0.5) * 0.9;
        // Subtracting 0.5 centres the draw, so the longitude lies within 0.45 degrees of the
        // middle, from -47.08 to -46.18.
        p.longitude = -46.63 + (rnd.generateDouble() - 0.5) * 0.9;
        p.velocidade = quint8(rnd.bounded(100));
        p.data = agora;
        f.posicoes << p;
    }
    // One occurrence per ten vehicles, rounded down: 25 vehicles give 2, fewer than ten give none,
    // which also keeps bounded from being called with 0. The same vehicle may be drawn more than
    // once.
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

QList<int> estacionarNaGrade(frota& f)
{
    static const double kPontos[4][2] = {{-23.6, -46.6}, {-23.4, -46.8}, {-23.6, -46.4}, {-23.4, -46.6}};
    QList<int> indices;
    // A small fleet parks fewer vehicles: with 7 positions only indices 5 and 6 are moved, and
    // with 5 or fewer the returned list is empty.
    for (int i = 0; i < 4 && 5 + i < f.posicoes.size(); ++i) {
        f.posicoes[5 + i].latitude = kPontos[i][0];
        f.posicoes[5 + i].longitude = kPontos[i][1];
        indices << 5 + i;
    }
    return indices;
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
    QList<QByteArray> atuadores;
    for (const auto& a : f.atuadores)
        atuadores << C::registroAtuador(a.first, a.second);
    // These records are already encoded, so they join the list as they are, after the code and
    // description pairs.
    atuadores << f.registrosAtuadores;
    p.roteiro('C', 8, {S::ack(C::blocoArrays(atuadores))});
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
    // The events login answers with the same pid as the request login but without the message. It
    // is scripted on its own server because the central routes a login with a nonzero session id
    // there.
    central.eventos().roteiro('L', 1, {S::ack(C::blocoLogin(pid))});
    central.temporaria().roteiro('R', 85, {S::ack(QByteArray())});
}

QByteArray eventoPosicao(const C::posicao& p, quint16 ticket)
{
    return P::quadro('E', 5, ticket, C::registroPosicao(p));
}

QByteArray eventoOcorrencia(const C::ocorrencia& o, quint16 ticket)
{
    // Parameter 2 carries the configuration and the macro in one text, joined by '|'. The time
    // sent is that of this call, not the occurrence's own dtOcorrencia.
    return P::quadro('E', 6, ticket,
                     P::bloco({P::u64(0, o.ocooid), P::u32(1, o.veioid), P::latin1(2, o.configuracao + QLatin1Char('|') + o.macro),
                               P::latin1(3, o.evento), P::latin1(4, o.acao),
                               P::latin1(5, QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString(
                                                QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
                               P::u32(6, o.eveoid)}));
}

C::posicao mover(const C::posicao& p, quint32 passo)
{
    C::posicao n = p;
    // Seeding with vehicle and step makes a move repeatable: the same position and step give the
    // same shift, at most 0.001 degrees on each axis. The shift is relative to p, so a caller must
    // pass in the previous result to make a vehicle travel.
    QRandomGenerator rnd(p.veioid * 7919u + passo);
    n.latitude += (rnd.generateDouble() - 0.5) * 0.002;
    n.longitude += (rnd.generateDouble() - 0.5) * 0.002;
    n.velocidade = quint8(rnd.bounded(110));
    n.data = QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return n;
}

} // namespace frotaTeste

void frotaTeste::darOcorrencias(frota& f, quint32 veioid, QList<cargaTeste::ocorrencia> ocorrencias)
{
    // Going backwards keeps the indices still to be visited valid after a removal. An empty list
    // passed in simply clears the vehicle's occurrences.
    for (int i = f.ocorrencias.size() - 1; i >= 0; --i)
        if (f.ocorrencias.at(i).veioid == veioid)
            f.ocorrencias.removeAt(i);
    for (cargaTeste::ocorrencia& o : ocorrencias)
        o.veioid = veioid;
    f.ocorrencias += ocorrencias;
}

QList<cargaTeste::ocorrencia> frotaTeste::milOcorrencias()
{
    QList<cargaTeste::ocorrencia> l;
    int n = 0;
    auto nova = [&](quint32 kind, const QString& conf) {
        cargaTeste::ocorrencia o;
        // n runs on through all the groups below, so ids are unique and follow the order of the
        // list. It also sets the time, one second per occurrence: n = 1000 gives 10:16:40.
        o.ocooid = quint64(0x0200000000ULL) + quint64(++n);
        o.eveoid = kind;
        o.configuracao = conf;
        o.evento = QStringLiteral("12 E %1").arg(n % 7);
        o.acao = n % 3 ? QStringLiteral("5 S 1") : QString();
        o.dtOcorrencia = QStringLiteral("2024-03-05 %1:%2:%3")
                             .arg(n / 3600 + 10, 2, 10, QLatin1Char('0'))
                             .arg(n / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(n % 60, 2, 10, QLatin1Char('0'));
        if (n % 4 == 0) {
            o.loginVisualizador = QStringLiteral("op2");
            o.dtVisualizado = QStringLiteral("2024-03-06 09:00:00");
        }
        l << o;
    };
    for (int a = 0; a < 40; ++a) {
        // 20 alerts of 9, 10 of 18 and 10 of 19 make 180 + 180 + 190 = 550.
        const int vezes = a < 20 ? 9 : a < 30 ? 18 : 19;
        for (int k = 0; k < vezes; ++k)
            nova(100 + a, QStringLiteral("12 = %1").arg(a + 1));
    }
    for (int k = 0; k < 100; ++k)
        nova(4, QStringLiteral("12 = %1").arg(200 + k % 10));
    for (int k = 0; k < 50; ++k)
        nova(6, QStringLiteral("12 = %1").arg(300 + k % 5));
    for (int k = 0; k < 150; ++k)
    {
        nova(2, k == 0 ? QStringLiteral("TEXTO^LIVRE:") : QStringLiteral("TEXTO^LIVRE:ola<br>n%1").arg(k));
        // This group starts at n = 701, so the every-fourth rule has marked n = 704 and 708 as
        // viewed; clearing the first eight undoes that.
        if (k < 8) { // the first ones not viewed yet
            l.last().loginVisualizador.clear();
            l.last().dtVisualizado.clear();
        }
    }
    for (int k = 0; k < 30; ++k)
        nova(1, QStringLiteral("MACRO^RB64^%1").arg(k % 3));
    // k is part of the text, so these 120 texts are all different, unlike the repeated ones of the
    // other macros.
    for (quint32 kind : {3u, 5u, 8u})
        for (int k = 0; k < 40; ++k)
            nova(kind, QStringLiteral("MACRO^%1^%2").arg(kind).arg(k));
    return l;
}
