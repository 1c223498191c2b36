// The vehicle groups of a login in the users register, served by the scripted central, next to
// their floor.
//
// G groups (half not allowed, half allowed) of V vehicles each. Timed, as the median of R runs:
// from selecting a login to the return of the controls (both group lists and one children reply
// per group). The floor is G sequential round trips of a request whose reply is empty, on the same
// connection, in the same run. Prints the ratio (load / floor).
//
//   bench_grupos_login [G] [V] [R]      (defaults 500 50 5)
#include "cargateste.h"
#include "comandos.h"
#include "frmcadlogin.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "sessaoteste.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using P = protocoloTeste;

double mediana(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int grupos = argc > 1 ? std::max(2, std::atoi(argv[1])) : 500;
    const int veiculos = argc > 2 ? std::max(0, std::atoi(argv[2])) : 50;
    const int repeticoes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint16_t>("uint16_t");

    sessaoTeste s;
    if (!s.logar()) {
        std::fprintf(stderr, "no login\n");
        return 1;
    }
    servidorTeste& srv = s.principal();
    QList<QByteArray> logins;
    for (quint32 id : {5u, 6u})
        logins << P::bloco({P::u32(0, id), P::latin1(1, QStringLiteral("login%1").arg(id)), P::latin1(2, QStringLiteral("L")),
                            P::latin1(3, QString()), P::latin1(4, QStringLiteral("s")), P::u64(5, 0), P::u64(6, 0), P::u64(7, 0)});
    srv.roteiro('C', 62, {servidorTeste::ack(cargaTeste::blocoArrays(logins))});
    srv.roteiro('C', 257, {servidorTeste::ack(cargaTeste::blocoArrays({}))});
    srv.roteiro('C', 68, {servidorTeste::ack(cargaTeste::blocoArrays({}))});
    QList<QByteArray> naoPerm, perm;
    for (int g = 0; g < grupos; ++g)
        (g < grupos / 2 ? naoPerm : perm)
            << P::bloco({P::u32(0, quint32(1000 + g)), P::utf8(1, QStringLiteral("Grupo %1").arg(g))});
    srv.roteiro('C', 401, {servidorTeste::ack(cargaTeste::blocoArrays(naoPerm))});
    srv.roteiro('C', 402, {servidorTeste::ack(cargaTeste::blocoArrays(perm))});
    // Each group's vehicles, built before any timing; the reply echoes the request's index and side.
    QHash<quint32, QList<QStringList>> veiculosDe;
    for (int g = 0; g < grupos; ++g) {
        QList<QStringList> v;
        for (int k = 0; k < veiculos; ++k)
            v << QStringList{QStringLiteral("%1").arg(100000 + g * veiculos + k), QStringLiteral("PLC%1").arg(k),
                             QStringLiteral("Cliente %1").arg(g)};
        veiculosDe.insert(quint32(1000 + g), v);
    }
    QObject::connect(&srv, &servidorTeste::quadroRecebido, &srv, [&](const quadroTeste& q) {
        if (q.tipo != 'C' || q.codigo != 404)
            return;
        QList<QByteArray> r;
        for (const QStringList& v : veiculosDe.value(quint32(q.numero(0))))
            r << P::bloco({P::u32(0, v.at(0).toUInt()), P::utf8(1, v.at(1)), P::utf8(2, v.at(2)),
                           P::u32(3, quint32(q.numero(1))), P::u32(4, quint32(q.numero(2)))});
        srv.enviarQuadro('A', 404, q.ticket, cargaTeste::blocoArrays(r));
    });

    auto* w = s.janela<frmCadLogin>();
    if (!w || !s.acionar(QStringLiteral("&Logins")) || !QTest::qWaitFor([w] { return w->lstwLogins->count() == 2; }) ||
        !QTest::qWaitFor([w] { return !w->carregandoGrupos() && w->lstGrpVeicPerm->topLevelItemCount() > 0; }, 60000)) {
        std::fprintf(stderr, "the register did not open\n");
        return 1;
    }
    std::vector<double> cargas;
    for (int i = 0; i < repeticoes; ++i) {
        QElapsedTimer t;
        t.start();
        w->lstwLogins->setCurrentRow((i + 1) % 2);
        if (!QTest::qWaitFor([w] { return w->carregandoGrupos(); }, 60000) ||
            !QTest::qWaitFor([w] { return !w->carregandoGrupos(); }, 60000)) {
            std::fprintf(stderr, "the load did not complete\n");
            return 1;
        }
        cargas.push_back(t.nsecsElapsed() / 1e6);
    }
    // The floor: the same number of round trips, one after the other, each reply empty.
    std::vector<double> pisos;
    QSignalSpy resposta(s.janela()->dispatcher(), &comandos::carregarFilhosGruposVeiculosOk);
    for (int i = 0; i < repeticoes; ++i) {
        QElapsedTimer t;
        t.start();
        for (int k = 0; k < grupos; ++k) {
            emit w->carregarFilhosGruposVeiculos(w, 999999, 0, 0);
            if (!resposta.wait(10000)) {
                std::fprintf(stderr, "no reply\n");
                return 1;
            }
        }
        pisos.push_back(t.nsecsElapsed() / 1e6);
    }
    const double carga = mediana(cargas), piso = mediana(pisos);
    std::printf("%d groups x %d vehicles, median of %d runs\n", grupos, veiculos, repeticoes);
    std::printf("select to controls back %9.2f ms\nfloor (%d round trips)  %9.2f ms\nratio %5.2f\n", carga, grupos, piso,
                carga / piso);
    return 0;
}
