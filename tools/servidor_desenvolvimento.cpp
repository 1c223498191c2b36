// The development server: a scripted central on 127.0.0.1 that accepts any credentials, runs
// the whole login with a generated fleet, answers what every window and command asks with one
// sample (centralDemonstracao, tests/support), then moves part of the fleet every second and
// raises an occurrence every few seconds. A request it has no script for is printed and left
// unanswered. Not part of the program; built from the tests' scripted servers.
//
//   servidor_desenvolvimento [--porta 8515] [--veiculos 2000] [--semente 1]
//
// It serves from 1 to 50,000 vehicles; a number outside those bounds, or no number, is said in a
// line after the first and the nearest bound (or 2000) is served.
// 8515 is the program's own port; --porta 0 takes a free port. The first line printed names
// the address it listens on ("Servidor de desenvolvimento em 127.0.0.1:PORT, N veículos (pid P,
// fuso ZONE)"), or says "Não foi possível escutar em 127.0.0.1:PORT" when the port is taken;
// each login prints a line "login: USER / LOGIN". The users it serves keep the program's
// language and the fleet's zone.
#include "centraldemonstracao.h"
#include "centralteste.h"
#include "frotateste.h"
#include "servidorteste.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

namespace {

// The largest fleet it serves: the program loads and shows it.
constexpr int kMaximoVeiculos = 50000;

int valorOpcao(const QStringList& a, const QString& nome, int padrao)
{
    const int i = a.indexOf(nome);
    bool ok = false;
    const int v = i > 0 && i + 1 < a.size() ? a.at(i + 1).toInt(&ok) : padrao;
    return ok ? v : padrao;
}

void escrever(const QString& texto)
{
    std::fprintf(stdout, "%s\n", texto.toLocal8Bit().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // The map images it draws need fonts, hence a GUI application, but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    const int porta = valorOpcao(a, QStringLiteral("--porta"), 8515);
    const int opcao = a.indexOf(QStringLiteral("--veiculos"));
    const QString pedido = opcao > 0 && opcao + 1 < a.size() ? a.at(opcao + 1) : QString();
    bool numero = false;
    const int pedidos = pedido.toInt(&numero);
    const int veiculos = numero ? qBound(1, pedidos, kMaximoVeiculos) : 2000;
    const quint32 semente = quint32(valorOpcao(a, QStringLiteral("--semente"), 1));

    centralTeste central;
    if (porta < 0 || porta > 65535 || !central.iniciar(quint16(porta))) {
        escrever(QStringLiteral("Não foi possível escutar em 127.0.0.1:%1").arg(porta));
        return 1;
    }
    frotaTeste::frota frota = frotaTeste::gerar(veiculos, semente);
    const QList<int> parados = centralDemonstracao::prepararFrota(frota);
    frotaTeste::roteirizarLogin(central, frota);
    centralDemonstracao demonstracao(central, frota);
    escrever(QStringLiteral("Servidor de desenvolvimento em 127.0.0.1:%1, %2 veículos (pid %3, fuso %4)")
                 .arg(central.porta())
                 .arg(veiculos)
                 .arg(QCoreApplication::applicationPid())
                 .arg(centralDemonstracao::fuso()));
    if (opcao > 0 && (!numero || pedidos != veiculos))
        escrever(QStringLiteral("--veiculos %1 não é um número de 1 a %2: servindo %3 veículos")
                     .arg(pedido, QString::number(kMaximoVeiculos), QString::number(veiculos)));
    QObject::connect(&central.principal(), &servidorTeste::quadroRecebido, [](const quadroTeste& q) {
        if (q.tipo == 'L')
            escrever(QStringLiteral("login: %1 / %2").arg(q.texto(0), q.texto(1)));
    });
    QObject::connect(&demonstracao, &centralDemonstracao::pedidoSemResposta,
                     [](const QString& pedido) { escrever(QStringLiteral("sem roteiro: %1").arg(pedido)); });
    demonstracao.moverFrota(parados);
    return app.exec();
}
