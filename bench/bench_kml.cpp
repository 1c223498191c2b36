// The local KML feed: one GET over loopback, from the request to the last byte (the document
// built from the cache and "veiculos.kml" rewritten), best and median of 10, for a cache of 10,000
// vehicles and one of N, with clients, positions, occurrences and nearest-point names; and, while
// each GET is served, the longest step of the event loop (the gap between two turns of a
// zero-interval timer: what the live table and the map wait for at most).
//
// Beside it, the plain build: every vehicle read on its own, then its client, position and
// occurrences one query each, the document made by string concatenation.
// The cache read is also timed alone, in the feed's slices: the whole read and its longest slice.
// The two fleets are printed side by side with the ratio of N's figure to 10,000's, and beside them
// a third fleet of N vehicles that all share one plate, the empty one (a fleet whose plates are not
// filled in), with the ratio of its figure to that of N distinct plates.
// Aims (Release): the GET's median at most 30 ms at 10,000 vehicles, and for N at most N / 10,000
// + 1 times that of 10,000 in the same run (6 times at 50,000: it grows with the fleet, not
// faster); with equal plates at most 1.5 times that of N distinct plates; no step of the event
// loop over 50 ms during a GET.
//
//   bench_kml [N]      (default 50000)
#include "cliconf.h"
#include "funcoes.h"
#include "miniservidor.h"
#include "sdebug.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The plain build: four cache reads per vehicle, text glued piece by piece.
QByteArray documentoIngenuo(cliConf& conf)
{
    auto e = [](const QString& t) { return t.toHtmlEscaped(); };
    auto simNao = [](bool sim) { return sim ? QStringLiteral("Sim") : QStringLiteral("N\u00e3o"); };
    QString kml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n");
    kml += QStringLiteral("<Style id=\"estilo1\">\n<IconStyle>\n<Icon>\n<href>") + QDir::currentPath()
           + QStringLiteral("/caminhao_laranja_24px.png</href>\n</Icon>\n</IconStyle>\n</Style>\n");
    for (const dadosVeiculo& v : conf.getVeiculos()) {
        const QString cliente = conf.getCliente(v.getClioid()).getNome();
        const dadosVeiculo_posicao p = conf.getVeiculo_posicao(v.getVeioid());
        const int ocorrencias = conf.getOcorrencias(v.getVeioid()).size();
        const bool sat = p.getSatelite() == 2;
        QString d = QStringLiteral("<body><b>Equipamento: ") + e(v.getPlaca()) + QStringLiteral("</b><br/><br/>Cliente: ")
                    + e(cliente) + QStringLiteral("<br/>Descri\u00e7\u00e3o: ") + e(v.getDescricao())
                    + QStringLiteral("<br/>Modelo: ") + e(v.getModeloMarca()) + QStringLiteral("<br/>Cor: ") + e(v.getCor())
                    + QStringLiteral("<br/>Data Posi\u00e7\u00e3o: ") + e(p.getData()) + QStringLiteral("<br/>Velocidade: ")
                    + (sat ? QStringLiteral("- -") : QString::number(p.getVelocidade()) + QStringLiteral(" Km/h"))
                    + QStringLiteral("<br/>Igni\u00e7\u00e3o: ") + simNao(p.getIgnicao()) + QStringLiteral("<br/>Bloqueio: ")
                    + simNao(p.getBloqueio()) + QStringLiteral("<br/>Bateria: ") + QString::number(p.getBateria())
                    + QStringLiteral(" V<br/>Latitude: ") + e(latitudeGMS(p.getLatitude()))
                    + QStringLiteral("<br/>Longitude: ") + e(longitudeGMS(p.getLongitude()))
                    + QStringLiteral("<br/>Estado: ") + e(p.getEstado()) + QStringLiteral("<br/>Munic\u00edpio: ")
                    + e(p.getMunicipio()) + QStringLiteral("<br/>Rua: ") + e(p.getRua()) + QStringLiteral("<br/>Bairro: ")
                    + e(p.getBairro()) + QStringLiteral("<br/>N\u00famero: ") + QString::number(p.getNumero())
                    + QStringLiteral("<br/>Sat\u00e9lite: ") + simNao(p.getSatelite()) + QStringLiteral("<br/>Mem\u00f3ria: ")
                    + simNao(p.getMemoria()) + QStringLiteral("<br/>Opera\u00e7\u00e3o: ") + simNao(v.getOperacao())
                    + QStringLiteral("<br/>Rota: ") + e(v.getRota()) + QStringLiteral("<br/>Nota1: ") + e(v.getNota1())
                    + QStringLiteral("<br/>Ponto Refer\u00eancia: ") + e(p.getPorenome()) + QStringLiteral("<br/>GPS: Sim")
                    + QStringLiteral("<br/>Alertas: ") + QString::number(ocorrencias) + QStringLiteral("<br/>Od\u00f4metro: ")
                    + e(p.getHodometro()) + QStringLiteral(" Km<br/>Hor\u00edmetro: ") + QString::number(p.getHorimetro() / 60)
                    + QStringLiteral(" h ") + QString::number(p.getHorimetro() % 60) + QStringLiteral(" m<br/>RPM: ")
                    + e(p.getRpm()) + QStringLiteral("<br/>Temperatura1: ") + e(p.getTemperatura1())
                    + QStringLiteral("<br/>Temperatura2: ") + e(p.getTemperatura2()) + QStringLiteral("<br/>Temperatura3: ")
                    + e(p.getTemperatura3()) + QStringLiteral("<br/>Ponto Refer\u00eancia pr\u00f3ximo: ")
                    + QStringLiteral("<br/>Nota2: ") + e(v.getNota2()) + QStringLiteral("<br/>Descri\u00e7\u00e3o1: ")
                    + e(v.getDescr1()) + QStringLiteral("<br/>Descri\u00e7\u00e3o2: ") + e(v.getDescr2())
                    + QStringLiteral("<br/>Frota: ") + e(v.getFrota()) + QStringLiteral("<br/>Grupo: ") + e(v.getGrupo());
        kml += QStringLiteral("<Placemark>\n<description> <![CDATA[") + d
               + QStringLiteral("<br/>]]> </description>\n<name></name>\n<visibility>1</visibility>\n"
                                "<styleUrl>#estilo1</styleUrl>\n<Point>\n<altitudeMode>clampToGround</altitudeMode>"
                                "<coordinates>")
               + QString::number(p.getLongitude(), 'g', 6) + QLatin1Char(',') + QString::number(p.getLatitude(), 'g', 6)
               + QStringLiteral("</coordinates>\n</Point>\n</Placemark>\n");
    }
    kml += QStringLiteral("</Document>\n</kml>\n");
    const QByteArray bytes = kml.toUtf8();
    QFile f(QStringLiteral("veiculos.kml"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return bytes;
}

// n vehicles with distinct plates, or all with the empty one.
void encher(cliConf& conf, int n, bool placasIguais)
{
    conf.iniciarTransacao();
    for (int c = 0; c < qMax(1, n / 40); ++c)
        conf.insCliente(quint32(2000 + c), QStringLiteral("Cliente São %1").arg(c), QStringLiteral("11 5555"),
                        QStringLiteral("Rua A"));
    for (int i = 1; i <= n; ++i) {
        conf.insVeiculo(quint32(i), quint32(2000 + i % qMax(1, n / 40)),
                        placasIguais ? QStringLiteral("") : QStringLiteral("PLC%1").arg(i, 5, 10, QLatin1Char('0')),
                        QStringLiteral("Modelo"), QStringLiteral("Branco"), QStringLiteral("Caminh\u00e3o %1").arg(i), 1, 2,
                        235, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 1, 1, QStringLiteral("rota"),
                        QStringLiteral("nota1"), QStringLiteral("nota2"), QStringLiteral("descr1"), QStringLiteral("descr2"),
                        QStringLiteral("frota"), QStringLiteral("grupo"), 13, 2, 5, 0, 3, false);
        conf.insVeiculo_posicao(quint32(i), QStringLiteral("2024-03-05 14:07:09"), quint8(i % 120), 1, 0, 12,
                                -23.5505199 + i * 1e-5, -46.6333094 - i * 1e-5, QStringLiteral("BR"), QStringLiteral("SP"),
                                QStringLiteral("S\u00e3o Paulo"), QStringLiteral("Rua A"), QStringLiteral("Centro"),
                                quint16(i % 1000), quint8(i % 3), 0, QStringLiteral("Base"), 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1,
                                0, 0, 1, 0, 1, 0, 1, 0, 1, 1, QString::number(1234567 + i), i, QStringLiteral("1800"),
                                QStringLiteral("21"), QStringLiteral(""), QStringLiteral("23"), (i % 2 ? 1 : -1) * (i % 50),
                                1500, 90, 0, QStringLiteral("1"), QStringLiteral("12"));
        for (int k = 0; k < 3; ++k)
            conf.insOcorrencia(quint64(i) * 10 + quint64(k), quint32(i), QStringLiteral("1"), QStringLiteral("Alerta"),
                               QStringLiteral("Ação"), QStringLiteral("2024-03-05 14:07:09"), QString(), QString(), 9,
                               QString());
    }
    conf.finalizarTransacao();
    for (int k = 1; k < 50; ++k)
        conf.adicionarNomePontoReferencia(quint32(k), QStringLiteral("Ponto %1").arg(k));
}

// One GET from the request to the last byte, in ms; -1 on failure or on an answer other than a
// whole document. *passo: the longest gap between two turns of the event loop meanwhile. The reader
// shares that event loop, so it is as light as a reader can be: it reads into one buffer and keeps
// the head of the answer, the count of its body's bytes and their last few (a viewer is a process of
// its own: what it does with the bytes stalls no window of ours).
double umPedido(quint16 porta, qint64* bytes, double* passo)
{
    QElapsedTimer t;
    t.start();
    QTcpSocket s;
    static char buffer[1 << 20];
    QByteArray cabeca;
    qint64 corpo = -1;
    QByteArray fim;
    QEventLoop laco;
    QElapsedTimer volta;
    volta.start();
    double maior = 0;
    QTimer giro;
    giro.setInterval(0);
    QObject::connect(&giro, &QTimer::timeout, [&] {
        maior = std::max(maior, volta.nsecsElapsed() / 1e6);
        volta.restart();
    });
    giro.start();
    auto ler = [&] {
        for (qint64 n; (n = s.read(buffer, sizeof buffer)) > 0;) {
            const char* p = buffer;
            if (corpo < 0) {
                const int antes = cabeca.size();
                cabeca.append(buffer, int(n));
                const int fimCabeca = cabeca.indexOf("\r\n\r\n");
                if (fimCabeca < 0)
                    continue;
                cabeca.truncate(fimCabeca + 4);
                p += cabeca.size() - antes;
                n -= cabeca.size() - antes;
                corpo = 0;
            }
            corpo += n;
            fim = n >= 16 ? QByteArray(p + n - 16, 16) : (fim + QByteArray(p, int(n))).right(16);
        }
    };
    QObject::connect(&s, &QTcpSocket::readyRead, ler);
    QObject::connect(&s, &QTcpSocket::connected, [&] { s.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"); });
    QObject::connect(&s, &QTcpSocket::disconnected, &laco, &QEventLoop::quit);
    QTimer::singleShot(120000, &laco, &QEventLoop::quit);
    s.connectToHost(QHostAddress::LocalHost, porta);
    laco.exec();
    giro.stop();
    maior = std::max(maior, volta.nsecsElapsed() / 1e6);
    if (s.state() != QAbstractSocket::UnconnectedState)
        return -1;
    ler();
    const QByteArray campo = "\r\nContent-Length: ";
    const int valor = cabeca.indexOf(campo) + campo.size();
    const qint64 anunciado =
        valor < campo.size() ? -1 : cabeca.mid(valor, cabeca.indexOf('\r', valor) - valor).toLongLong();
    if (!cabeca.startsWith("HTTP/1.1 200 ") || corpo != anunciado || !fim.endsWith("</kml>\n"))
        return -1;
    *bytes = cabeca.size() + corpo;
    *passo = maior;
    return t.nsecsElapsed() / 1e6;
}

struct figuras
{
    int veiculos = 0;
    double consulta = 0, fatiaMaior = 0, documento = 0, ingenuo = 0;
    double getMelhor = 0, getMediana = 0, passoMediana = 0, passoPior = 0;
    qint64 bytes = 0;
};

// Every figure of one fleet of n vehicles, in a cache of its own; false when the feed failed.
bool medir(int n, bool placasIguais, figuras* r)
{
    r->veiculos = n;
    cliConf conf;
    const QString erro = conf.iniciarBd();
    if (!erro.isEmpty()) {
        std::fprintf(stderr, "cache: %s\n", qPrintable(erro));
        return false;
    }
    encher(conf, n, placasIguais);
    miniServidor feed(nullptr, &conf);
    // Where the time goes: the cache read alone, in the feed's slices of 1,000 vehicles (the whole
    // read, and its longest slice: one step of the event loop), then the whole document without HTTP.
    QElapsedTimer t;
    QElapsedTimer tFatia;
    r->consulta = r->fatiaMaior = r->documento = 1e9;
    for (int i = 0; i < 3; ++i) {
        t.restart();
        cursorVeiculoKml cursor;
        double maior = 0;
        for (;;) {
            tFatia.restart();
            const int lidas = conf.getVeiculosKml(cursor, 1000).size();
            maior = std::max(maior, tFatia.nsecsElapsed() / 1e6);
            if (lidas < 1000)
                break;
        }
        r->consulta = std::min(r->consulta, t.nsecsElapsed() / 1e6);
        r->fatiaMaior = std::min(r->fatiaMaior, maior);
    }
    feed.montarKml();
    for (int i = 0; i < 3; ++i) {
        t.restart();
        feed.montarKml();
        r->documento = std::min(r->documento, t.nsecsElapsed() / 1e6);
    }
    t.restart();
    documentoIngenuo(conf);
    r->ingenuo = t.nsecsElapsed() / 1e6;

    std::vector<double> tempos;
    std::vector<double> passos;
    for (int i = 0; i < 10; ++i) {
        double passo = 0;
        const double ms = umPedido(feed.getPorta(), &r->bytes, &passo);
        if (ms < 0) {
            std::fprintf(stderr, "feed: no whole answer\n");
            return false;
        }
        tempos.push_back(ms);
        passos.push_back(passo);
    }
    std::sort(tempos.begin(), tempos.end());
    std::sort(passos.begin(), passos.end());
    r->getMelhor = tempos.front();
    r->getMediana = (tempos[4] + tempos[5]) / 2;
    r->passoMediana = (passos[4] + passos[5]) / 2;
    r->passoPior = passos.back();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The program's log off, as in the other benchmarks: its lines are not what is measured.
    SDebug::instancia().iniciaDebug(0, QString());
    const int n = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 50000;
    QTemporaryDir pasta;
    QDir::setCurrent(pasta.path());
    figuras a, b, c;
    if (!medir(10000, false, &a) || !medir(n, false, &b) || !medir(n, true, &c))
        return 1;

    // The fleet grows n / 10,000 times: a figure that grows with it stays within that ratio.
    const double escala = n / 10000.0;
    const double limiteRazao = escala + 1;
    const double limiteIguais = 1.5;
    std::printf("\n%d and %d vehicles, 3 occurrences each; %d is %.1f times 10000; then %d with one plate, the empty one\n",
                a.veiculos, b.veiculos, b.veiculos, escala, c.veiculos);
    std::printf("%-36s %12d %12d %8s %12s %8s   %s\n", "", a.veiculos, b.veiculos, "ratio", "equal", "ratio", "aim");
    auto linha = [&](const char* nome, double x, double y, double z, const char* alvo) {
        std::printf("%-36s %9.1f ms %9.1f ms %7.1fx %9.1f ms %7.1fx   %s\n", nome, x, y, y / x, z, z / y, alvo);
    };
    linha("cache read in slices of 1,000", a.consulta, b.consulta, c.consulta, "");
    linha("  its longest slice", a.fatiaMaior, b.fatiaMaior, c.fatiaMaior, "");
    linha("document without HTTP", a.documento, b.documento, c.documento, "");
    linha("plain build, once", a.ingenuo, b.ingenuo, c.ingenuo, "");
    linha("GET best", a.getMelhor, b.getMelhor, c.getMelhor, "");
    char alvo[160];
    std::snprintf(alvo, sizeof alvo, "10000: <= 30 ms; %d: <= %.0fx the 10000 median; equal: <= %.1fx", b.veiculos,
                  limiteRazao, limiteIguais);
    linha("GET median", a.getMediana, b.getMediana, c.getMediana, alvo);
    linha("longest event-loop step: median", a.passoMediana, b.passoMediana, c.passoMediana, "<= 50 ms");
    linha("longest event-loop step: worst", a.passoPior, b.passoPior, c.passoPior, "<= 50 ms");
    std::printf("%-36s %12lld %12lld %8s %12lld bytes\n", "answer", static_cast<long long>(a.bytes),
                static_cast<long long>(b.bytes), "", static_cast<long long>(c.bytes));
    const bool razao = b.getMediana <= limiteRazao * a.getMediana;
    const bool iguais = c.getMediana <= limiteIguais * b.getMediana;
    const bool passo = a.passoPior <= 50 && b.passoPior <= 50 && c.passoPior <= 50;
    std::printf("GET median %s (%.1fx); equal plates %s (%.2fx); longest step %s\n",
                razao ? "within its aim" : "OVER its aim", b.getMediana / a.getMediana,
                iguais ? "within its aim" : "OVER its aim", c.getMediana / b.getMediana,
                passo ? "within its aim" : "OVER its aim");
    return 0;
}
