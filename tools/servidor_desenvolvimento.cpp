// The development server: a scripted central on 127.0.0.1 that accepts any credentials, runs
// the whole login with a generated fleet, draws the map images, then moves part of the fleet every second and raises
// an occurrence every few seconds. A request it has no script for is printed and left
// unanswered. Not part of the program; built from the tests' scripted servers.
//
//   servidor_desenvolvimento [--porta 8515] [--veiculos 2000] [--semente 1]
//
// --porta 0 takes a free port. The first line printed names the address it listens on
// ("Servidor de desenvolvimento em 127.0.0.1:PORT, N veículos (pid P, fuso ZONE)"); each login
// prints a line "login: USER / LOGIN". The users it serves keep the program's language and the
// fleet's zone.
#include "imagensteste.h"
#include "acoesembarcadasteste.h"
#include "centralteste.h"
#include "frotateste.h"
#include "layoutspontosteste.h"
#include "layoutstecladoteste.h"
#include "qltrteste.h"
#include "macrosrb72teste.h"
#include "objetosmapateste.h"
#include "protocoloteste.h"
#include "paginaareasteste.h"
#include "roteiroareas.h"
#include "roteiromapa.h"
#include "roteirofrases.h"
#include "roteirorotograma.h"
#include "servidorteste.h"

#include <QCoreApplication>
#include <QSet>
#include <QGuiApplication>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <iterator>

namespace {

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

// The first vehicles carry each kind of unit the vehicle window tells apart (model, class and
// serial-port keypads), and the device codes of the fleet get descriptions.
void variarUnidades(frotaTeste::frota& f)
{
    struct unidade { quint8 modelo, classe, serial0, serial1; };
    const unidade unidades[] = {{1, 50, 224, 0},  {10, 41, 203, 0}, {3, 41, 235, 0},  {3, 106, 236, 0}, {15, 0, 202, 0},
                                {22, 0, 224, 0}, {0, 24, 0, 0},    {5, 0, 235, 224}, {8, 107, 0, 0}};
    for (int i = 0; i < int(std::size(unidades)) && i < f.veiculos.size(); ++i) {
        cargaTeste::veiculo& v = f.veiculos[i];
        v.modelo = unidades[i].modelo;
        v.classe = unidades[i].classe;
        v.serial0 = unidades[i].serial0;
        v.serial1 = unidades[i].serial1;
        v.cameras = quint8(i % 16);
        v.mpba = i % 2 ? 1 : 0;
    }
    QSet<quint16> codigos;
    for (const auto& a : f.atuadores)
        codigos.insert(a.first);
    for (const cargaTeste::veiculo& v : f.veiculos) {
        QList<quint8> usados = {v.serial0, v.serial1};
        for (quint8 c : v.sensores)
            usados << c;
        for (quint8 c : v.atuadores)
            usados << c;
        for (quint8 c : usados) {
            if (c != 0 && !codigos.contains(c)) {
                codigos.insert(c);
                f.atuadores << qMakePair(quint16(c), QStringLiteral("Dispositivo %1").arg(c));
            }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The map images it draws need fonts, hence a GUI application, but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    const int porta = valorOpcao(a, QStringLiteral("--porta"), 8515);
    const int veiculos = qBound(1, valorOpcao(a, QStringLiteral("--veiculos"), 2000), 10000);
    const quint32 semente = quint32(valorOpcao(a, QStringLiteral("--semente"), 1));

    centralTeste central;
    if (!central.iniciar(quint16(porta))) {
        escrever(QStringLiteral("Não foi possível escutar em 127.0.0.1:%1").arg(porta));
        return 1;
    }
    frotaTeste::frota frota = frotaTeste::gerar(veiculos, semente);
    // A few vehicles stay parked on grid lines of the map image.
    const QList<int> parados = frotaTeste::estacionarNaGrade(frota);
    variarUnidades(frota);
    frotaTeste::roteirizarLogin(central, frota);
    roteiroMapa mapa(central);
    objetosMapaTeste::roteirizar(central.principal());
    objetosMapaTeste::roteirizarEnderecos(central.temporaria());
    // The user's language and zone: the program's own language and the fleet's zone, which
    // run.sh --demo also gives the program, so it never offers to restart in another one.
    const QString fuso = QStringLiteral("America/Sao_Paulo");
    central.principal().roteiro('C', 422, {servidorTeste::ack(protocoloTeste::bloco(
                                              {protocoloTeste::u32(0, 1), protocoloTeste::latin1(1, fuso)}))});
    escrever(QStringLiteral("Servidor de desenvolvimento em 127.0.0.1:%1, %2 veículos (pid %3, fuso %4)")
                 .arg(central.porta())
                 .arg(veiculos)
                 .arg(QCoreApplication::applicationPid())
                 .arg(fuso));
    QObject::connect(&central.principal(), &servidorTeste::quadroRecebido, [](const quadroTeste& q) {
        if (q.tipo == 'L')
            escrever(QStringLiteral("login: %1 / %2").arg(q.texto(0), q.texto(1)));
    });
    // The vehicle window: no inhibited device, one driver's name, the panic-test state of the
    // vehicle asked for (off), and its password tools.
    central.principal().roteiro('C', 131, {servidorTeste::ack(cargaTeste::blocoArrays({}))});
    central.principal().roteiro('C', 217, {servidorTeste::ack(protocoloTeste::bloco(
                                              {protocoloTeste::latin1(0, QStringLiteral("Motorista de teste"))}))});
    // The keypad passwords: every decoding is a position in São Paulo made on the first of the
    // month at noon, asking for output 1; every counter-password is "ABC12".
    {
        using P = protocoloTeste;
        servidorTeste& s = central.principal();
        const QByteArray contraSenha = P::bloco({P::latin1(0, QStringLiteral("ABC12"))});
        for (quint16 codigo : {146, 200, 370, 432})
            s.roteiro('C', codigo, {servidorTeste::ack(contraSenha)});
        s.roteiro('C', 201, {servidorTeste::ack(P::bloco({P::real(0, -23.5505), P::real(1, -46.6333), P::u8(2, 1),
                                                          P::latin1(3, QStringLiteral("12:00")), P::u8(4, 'S'),
                                                          P::u8(5, 1), P::u8(6, 0)}))});
        s.roteiro('C', 360, {servidorTeste::ack(P::bloco({P::latin1(0, QStringLiteral("ABC12")), P::u8(1, 1),
                                                          P::latin1(2, QStringLiteral("12:00")), P::real(3, -23.5505),
                                                          P::real(4, -46.6333), P::u8(5, 1)}))});
        QList<parametroTeste> tovlin{P::u8(0, 1), P::latin1(1, QStringLiteral("12:00")), P::real(2, -23.5505),
                                     P::real(3, -46.6333), P::u8(4, 0)};
        for (int i = 0; i < 13; ++i)
            tovlin << P::i32(5 + i, i == 0 ? -1 : i == 8 ? 2 : 0);
        for (quint16 codigo : {369, 431})
            s.roteiro('C', codigo, {servidorTeste::ack(P::bloco(tovlin))});
        s.roteiro('C', 319, {servidorTeste::ack(cargaTeste::blocoArrays(
                                 {P::bloco({P::u32(0, 1001), P::u32(1, 4321)}), P::bloco({P::u32(0, 1001), P::u32(1, 8765)})}))});
    }
    // The vehicle window's occurrences and free text: status changes, reference points and free
    // texts accepted; a vehicle's pending list asked again comes back empty.
    for (quint16 codigo : {37, 260, 11})
        central.principal().roteiro('C', codigo, {servidorTeste::ack(protocoloTeste::bloco({}))});
    central.principal().roteiro('C', 405, {servidorTeste::ack(cargaTeste::blocoArrays({}))});
    QObject::connect(&central.principal(), &servidorTeste::quadroRecebido, [&central](const quadroTeste& q) {
        if (q.tipo == 'C' && q.codigo == 336)
            central.principal().enviar(protocoloTeste::quadro(
                'A', 336, q.ticket,
                protocoloTeste::bloco({protocoloTeste::u32(0, quint32(q.numero(0))), protocoloTeste::u8(1, 0)})));
    });
    acoesEmbarcadasTeste::roteirizar(central.principal());
    // The camera-image report: a search, its points, images and image requests.
    imagensTeste::roteirizar(central.principal());
    roteiroFrases frases(central.principal());
    frases.frases = roteiroFrases::exemplo();
    // The area register: one area of each kind, and the stand-in area-map page on 127.0.0.1.
    paginaAreasTeste paginaAreas;
    roteiroAreas areas(central.principal());
    if (paginaAreas.iniciar())
        areas.endereco = paginaAreas.endereco();
    {
        roteiroAreas::zpt z;
        z.id = 7;
        z.nome = QStringLiteral("ZPT Centro");
        z.descricao = QStringLiteral("Centro da cidade");
        z.latitude1 = -25.42;
        z.longitude1 = -49.28;
        z.latitude2 = -25.44;
        z.longitude2 = -49.26;
        z.regra = 1;
        roteiroAreas::poligono p;
        p.id = 5;
        p.nome = QStringLiteral("Pátio Norte");
        p.vertices = {{-25.40, -49.30}, {-25.41, -49.29}, {-25.42, -49.31}};
        roteiroAreas::circular c;
        c.id = 9;
        c.nome = QStringLiteral("Cliente Sul");
        c.descricao = QStringLiteral("Raio de entrega");
        c.raio = QStringLiteral("350");
        areas.zpts = {z};
        areas.poligonos = {p};
        areas.circulares = {c};
    }
    // The spoken route sheets: two layouts over those areas and the boarded points below.
    roteiroRotograma rotogramas(central.principal());
    rotogramas.pontos = {{501, QStringLiteral("Depósito Central")}, {502, QStringLiteral("Cliente Norte")},
                         {503, QStringLiteral("Posto Rodovia")}, {504, QStringLiteral("Oficina"), false}};
    rotogramas.exemplo({{7, QStringLiteral("ZPT Centro")}}, {{5, QStringLiteral("Pátio Norte")}},
                       {{9, QStringLiteral("Cliente Sul")}});
    macrosRb72Teste::roteirizar(central.principal(), macrosRb72Teste::exemplos());
    macrosRb72Teste::roteirizarLayouts(central.principal(), {{5, QStringLiteral("Rota Sul")}},
                                       {{11, QStringLiteral("Principal"), 255, 11, 0, 1, 0, 0},
                                        {11, QStringLiteral("Ent"), 1, 12, 0, 0, 0, 0},
                                        {12, QString(), 255, 0, 0, 0, 0, 1}});
    layoutsTecladoTeste::roteirizar(
        central.principal(), {{5, QStringLiteral("Rota Sul"), QStringLiteral("operador")}},
        {{8, QStringLiteral("Padrão"), QString()}}, {{7, QStringLiteral("Entregas"), QStringLiteral("operador")}});
    qltrTeste::roteirizar(central.principal(),
                          {{5, QStringLiteral("Entregas"), QStringLiteral("operador"), qltrTeste::configuracaoExemplo()}});
    layoutsPontosTeste::roteirizar(
        central.principal(), layoutsPontosTeste::nomesExemplo(), {{31, QStringLiteral("Entregas Sul")}},
        {{501, QStringLiteral("Depósito Central"), 1}, {502, QStringLiteral("Cliente Norte"), 6}},
        {{501, QStringLiteral("Depósito Central")}, {502, QStringLiteral("Cliente Norte")},
         {503, QStringLiteral("Posto Rodovia")}, {504, QStringLiteral("Oficina"), false}},
        {{61, QStringLiteral("Clientes Zona Sul")}},
        {{61, {{502, QStringLiteral("Cliente Norte")}, {503, QStringLiteral("Posto Rodovia")}}}});
    layoutsPontosTeste::roteirizarZpt(
        central.principal(), layoutsPontosTeste::nomesExemplo(), {{41, QStringLiteral("Distribuição Sul")}},
        {{701, QStringLiteral("Doca 3"), 1}, {703, QStringLiteral("Centro Campinas"), 2}},
        {{701, QStringLiteral("Doca 3")}, {702, QStringLiteral("Pátio de manobras")}, {703, QStringLiteral("Centro Campinas")}},
        {{81, QStringLiteral("Áreas de risco")}}, {{81, {{702, QStringLiteral("Pátio de manobras")}}}});
    QList<quint32> veiculosRb72;
    for (const cargaTeste::veiculo& v : frota.veiculos)
        veiculosRb72 << v.veioid;
    macrosRb72Teste::roteirizarEmbarcados(central.principal(), macrosRb72Teste::exemplos(),
                                          {{1, QStringLiteral("Sequência de entregas")}, {2, QStringLiteral("Coleta")}},
                                          veiculosRb72);

    for (servidorTeste* s : {&central.principal(), &central.eventos(), &central.temporaria()}) {
        QObject::connect(s, &servidorTeste::quadroRecebido, [s](const quadroTeste& q) {
            if (q.tipo == 'A' || s->temRoteiro(q.tipo, q.codigo) || q.codigo == 386 || q.codigo == 457 || q.codigo == 336 ||
                QList<int>{27, 32, 34, 36, 38, 165, 190, 191, 192, 262, 268, 382, 383, 394, 395, 397, 398, 399, 410, 411, 412,
                           413, 414, 416, 417}.contains(q.codigo) ||
                (q.codigo >= 446 && q.codigo <= 448))
                return;
            escrever(QStringLiteral("sem roteiro: %1 %2 (ticket %3)").arg(QChar(q.tipo)).arg(q.codigo).arg(q.ticket));
        });
    }

    // Each second a tenth of the fleet moves; every fifth second an occurrence.
    quint32 passo = 0;
    quint16 ticket = 1;
    quint64 proximaOcorrencia = 0x0200000000ULL;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        QTcpSocket* c = central.eventos().cliente();
        if (!c || c->state() != QAbstractSocket::ConnectedState)
            return;
        ++passo;
        QList<QByteArray> quadros;
        const int n = frota.posicoes.size();
        for (int k = int(passo % 10); k < n; k += 10) {
            if (parados.contains(k))
                continue;
            frota.posicoes[k] = frotaTeste::mover(frota.posicoes.at(k), passo);
            quadros << frotaTeste::eventoPosicao(frota.posicoes.at(k), ticket++);
        }
        if (passo % 5 == 0) {
            cargaTeste::ocorrencia o = cargaTeste::ocorrenciaN(int(passo));
            o.ocooid = proximaOcorrencia++;
            o.veioid = frota.veiculos.at(int(passo * 13 % quint32(n))).veioid;
            quadros << frotaTeste::eventoOcorrencia(o, ticket++);
        }
        central.eventos().enviarAgrupado(quadros);
    });
    relogio.start(1000);
    return app.exec();
}
