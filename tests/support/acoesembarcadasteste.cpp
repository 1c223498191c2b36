/*
 * Composes the replies a test server gives to the requests about embedded actions and the lists
 * they draw on. Most builders make one block per entry, with numbered parameters, and hand the
 * blocks to cargaTeste::blocoArrays; the group names travel as a single text instead. roteirizar
 * ties a reply to each request code, using the sample data of exemplos and nomesGrupos.
 */
#include "acoesembarcadasteste.h"

#include "cargateste.h"
#include "protocoloteste.h"
#include "servidorteste.h"

namespace acoesEmbarcadasTeste
{

using P = protocoloTeste;

// Parameters 0 and 1 are the same as in blocoDetalhe, so a list and its details built from the
// same actions agree on id and name.
QByteArray blocoAcoes(const QList<acao>& acoes)
{
    QList<QByteArray> registros;
    for (const acao& a : acoes)
        registros << P::bloco({P::u32(0, a.id), P::latin1(1, a.nome)});
    return cargaTeste::blocoArrays(registros);
}

QByteArray blocoDetalhe(const QList<acao>& acoes)
{
    QList<QByteArray> registros;
    for (const acao& a : acoes)
        registros << P::bloco({P::u32(0, a.id), P::latin1(1, a.nome), P::u8(2, 0), P::latin1(3, a.condicao),
                               P::latin1(4, a.acao), P::u16(5, a.tempo)});
    return cargaTeste::blocoArrays(registros);
}

// Builds all 13 parameters and keeps the first 'valores', which gives shorter records: 7 leaves
// the id, the name and the texts t2 to t6. Parameters 8 and 12 derive from the id, so for id 2
// they are 102 and "14" and differ between drivers.
QByteArray registroMotorista(quint32 id, const QString& nome, int valores)
{
    QList<parametroTeste> p{P::u32(0, id), P::latin1(1, nome)};
    for (int i = 2; i <= 6; ++i)
        p << P::latin1(i, QStringLiteral("t%1").arg(i));
    p << P::u32(7, 1) << P::u32(8, id + 100) << P::u8(9, 0) << P::latin1(10, QString())
      << P::latin1(11, QStringLiteral("CPF")) << P::latin1(12, QStringLiteral("%1").arg(id * 7));
    return P::bloco(p.mid(0, valores));
}

QByteArray blocoMotoristas(const QList<QPair<quint32, QString>>& motoristas)
{
    QList<QByteArray> registros;
    for (const auto& m : motoristas)
        registros << registroMotorista(m.first, m.second);
    return cargaTeste::blocoArrays(registros);
}

// Only the id and the name vary. The four coordinates are the same for every area, so a test
// cannot tell areas apart by position.
QByteArray blocoAreas(const QList<QPair<quint32, QString>>& areas)
{
    QList<QByteArray> registros;
    for (const auto& a : areas)
        registros << P::bloco({P::u32(0, a.first), P::latin1(1, a.second), P::latin1(2, QString()),
                               P::real(3, -23.6), P::real(4, -46.6), P::real(5, -23.61), P::real(6, -46.59),
                               P::latin1(7, QStringLiteral("operador")), P::latin1(8, QString()), P::u32(9, 0)});
    return cargaTeste::blocoArrays(registros);
}

// Here the name is parameter 2, after a fixed zero, and not parameter 1 as in the areas. As there,
// the coordinates are shared by all entries.
QByteArray blocoPontos(const QList<QPair<quint32, QString>>& pontos)
{
    QList<QByteArray> registros;
    for (const auto& p : pontos)
        registros << P::bloco({P::u32(0, p.first), P::u32(1, 0), P::latin1(2, p.second), P::latin1(3, QString()),
                               P::real(4, -23.58), P::real(5, -46.61), P::real(6, -23.59), P::real(7, -46.60),
                               P::latin1(8, QString()), P::u8(9, 0), P::latin1(10, QStringLiteral("operador")),
                               P::u8(11, 0)});
    return cargaTeste::blocoArrays(registros);
}

QByteArray blocoLayoutsGrupoPonto(const QList<QPair<quint32, QString>>& layouts)
{
    QList<QByteArray> registros;
    for (const auto& l : layouts)
        registros << P::bloco({P::u32(0, l.first), P::latin1(1, l.second)});
    return cargaTeste::blocoArrays(registros);
}

// The id takes 16 bits here, while the other lists send 32.
QByteArray blocoAudios(const QList<QPair<quint16, QString>>& audios)
{
    QList<QByteArray> registros;
    for (const auto& a : audios)
        registros << P::bloco({P::u16(0, a.first), P::latin1(1, a.second)});
    return cargaTeste::blocoArrays(registros);
}

// A name has no id of its own, only its place in the joined text, so the order of the list matters
// and a name must not contain the separator "@|@".
QByteArray blocoNomesGrupos(const QStringList& nomes)
{
    return P::bloco({P::latin1(0, nomes.join(QStringLiteral("@|@")))});
}

// Fifteen names: two fixed ones and "Grupo 2" to "Grupo 14", where the number equals the index in
// the list.
QStringList nomesGrupos()
{
    QStringList n{QStringLiteral("PONTO PARADA NO CLIENTE"), QStringLiteral("PONTO DE CHECAGEM")};
    for (int i = 2; i < 15; ++i)
        n << QStringLiteral("Grupo %1").arg(i);
    return n;
}

// The two actions differ in every field, so a value taken from the wrong record shows up.
QList<acao> exemplos()
{
    return {{31, QStringLiteral("Bloqueio noturno"), 30, QStringLiteral("556 @ 2 0 567 U 1320 0"), QStringLiteral("621 K 1 0")},
            {32, QStringLiteral("Aviso de porta"), 10, QStringLiteral("572 Z 3 0"), QStringLiteral("640 Z 2 0")}};
}

// Call it before the client sends these requests. Codes 168 and 169 answer from the same list, so
// the details match the ids listed. The areas and points have builders above but no reply here.
void roteirizar(servidorTeste& s)
{
    const QList<acao> acoes = exemplos();
    s.roteiro('C', 168, {servidorTeste::ack(blocoAcoes(acoes))});
    s.roteiro('C', 169, {servidorTeste::ack(blocoDetalhe(acoes))});
    // 900 lies apart from the sample ids 31 and 32, so it cannot be confused with an action
    // already listed.
    s.roteiro('C', 166, {servidorTeste::ack(P::bloco({P::u32(0, 900)}))});
    s.roteiro('C', 167, {servidorTeste::ack(P::bloco({}))});
    s.roteiro('C', 317, {servidorTeste::ack(blocoMotoristas({{1, QStringLiteral("Ana Souza")},
                                                             {2, QStringLiteral("Bruno Lima")}}))});
    s.roteiro('C', 184, {servidorTeste::ack(blocoLayoutsGrupoPonto({{7, QStringLiteral("Entregas")}}))});
    s.roteiro('C', 210, {servidorTeste::ack(blocoAudios({{1, QStringLiteral("Atenção")}}))});
    s.roteiro('C', 182, {servidorTeste::ack(blocoNomesGrupos(nomesGrupos()))});
}

} // namespace acoesEmbarcadasTeste
