// The local KML feed: one GET over loopback, from the request to the last byte (the document
// built from the cache and "veiculos.kml" rewritten), best and median of 10, for a cache of N
// vehicles with clients, positions, occurrences and nearest-point names.
//
// Beside it, through the same server and the same HTTP path, the plain build: every vehicle read
// on its own, then its client, position and occurrences one query each, the document made by
// string concatenation. Aim: the feed's median at most 30 ms for 10,000 vehicles (Release).
//
//   bench_kml [N]      (default 10000)
#include "cliconf.h"
#include "funcoes.h"
#include "miniservidor.h"
#include "sdebug.h"
#include "veiculokml.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QHostAddress>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The plain build: four cache reads per vehicle, text glued piece by piece.
class servidorIngenuo : public miniServidor
{
public:
    servidorIngenuo(cliConf* c) : miniServidor(nullptr, c), m_conf(c) {}

protected:
    QByteArray documento() override
    {
        QString kml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n");
        kml += QStringLiteral("<Style id=\"estilo1\">\n<IconStyle>\n<Icon>\n<href>") + QDir::currentPath()
               + QStringLiteral("/caminhao_laranja_24px.png</href>\n</Icon>\n</IconStyle>\n</Style>\n");
        for (const dadosVeiculo& v : m_conf->getVeiculos()) {
            veiculoKml linha;
            linha.veiculo = v;
            linha.cliente = m_conf->getCliente(v.getClioid()).getNome();
            linha.posicao = m_conf->getVeiculo_posicao(v.getVeioid());
            linha.ocorrencias = m_conf->getOcorrencias(v.getVeioid()).size();
            kml += QStringLiteral("<Placemark>\n<description> <![CDATA[") + descricao(linha)
                   + QStringLiteral("<br/>]]> </description>\n<name></name>\n<visibility>1</visibility>\n"
                                    "<styleUrl>#estilo1</styleUrl>\n<Point>\n<altitudeMode>clampToGround</altitudeMode>"
                                    "<coordinates>")
                   + QString::number(linha.posicao.getLongitude(), 'g', 6) + QLatin1Char(',')
                   + QString::number(linha.posicao.getLatitude(), 'g', 6)
                   + QStringLiteral("</coordinates>\n</Point>\n</Placemark>\n");
        }
        kml += QStringLiteral("</Document>\n</kml>\n");
        const QByteArray bytes = kml.toUtf8();
        QFile f(QStringLiteral("veiculos.kml"));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
        return bytes;
    }

private:
    cliConf* m_conf;
};

void encher(cliConf& conf, int n)
{
    conf.iniciarTransacao();
    for (int c = 0; c < qMax(1, n / 40); ++c)
        conf.insCliente(quint32(2000 + c), QStringLiteral("Cliente São %1").arg(c), QStringLiteral("11 5555"),
                        QStringLiteral("Rua A"));
    for (int i = 1; i <= n; ++i) {
        conf.insVeiculo(quint32(i), quint32(2000 + i % qMax(1, n / 40)), QStringLiteral("PLC%1").arg(i, 5, 10, QLatin1Char('0')),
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

// One GET from the request to the last byte, in ms; -1 on failure.
double umPedido(quint16 porta, qint64* bytes)
{
    QElapsedTimer t;
    t.start();
    QTcpSocket s;
    QByteArray recebido;
    QEventLoop laco;
    QObject::connect(&s, &QTcpSocket::readyRead, [&] { recebido += s.readAll(); });
    QObject::connect(&s, &QTcpSocket::connected, [&] { s.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"); });
    QObject::connect(&s, &QTcpSocket::disconnected, &laco, &QEventLoop::quit);
    QTimer::singleShot(60000, &laco, &QEventLoop::quit);
    s.connectToHost(QHostAddress::LocalHost, porta);
    laco.exec();
    if (s.state() != QAbstractSocket::UnconnectedState)
        return -1;
    recebido += s.readAll();
    *bytes = recebido.size();
    return t.nsecsElapsed() / 1e6;
}

void medir(const char* nome, miniServidor& servidor)
{
    std::vector<double> tempos;
    qint64 bytes = 0;
    for (int i = 0; i < 10; ++i) {
        const double ms = umPedido(servidor.getPorta(), &bytes);
        if (ms < 0) {
            std::fprintf(stderr, "%s: no answer\n", nome);
            std::exit(1);
        }
        tempos.push_back(ms);
    }
    std::sort(tempos.begin(), tempos.end());
    std::printf("%-14s best %8.1f ms   median %8.1f ms   answer %lld bytes\n", nome, tempos.front(),
                (tempos[4] + tempos[5]) / 2, static_cast<long long>(bytes));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int n = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 10000;
    QTemporaryDir pasta;
    QDir::setCurrent(pasta.path());
    cliConf conf;
    const QString erro = conf.iniciarBd();
    if (!erro.isEmpty()) {
        std::fprintf(stderr, "cache: %s\n", qPrintable(erro));
        return 1;
    }
    encher(conf, n);
    std::printf("%d vehicles, 3 occurrences each (%d in the cache)\n", n, int(conf.getListaVeioid().size()));
    {
        // Where the time goes: the cache query alone, then the whole document without HTTP.
        QElapsedTimer t;
        int linhas = 0;
        double consulta = 1e9;
        for (int i = 0; i < 3; ++i) {
            t.restart();
            linhas = conf.getVeiculosKml().size();
            consulta = std::min(consulta, t.nsecsElapsed() / 1e6);
        }
        miniServidor s(nullptr, &conf);
        s.montarKml();
        t.restart();
        const int tamanho = s.montarKml().size();
        std::printf("query %.1f ms (%d rows); document %.1f ms (%d chars)\n", consulta, linhas, t.nsecsElapsed() / 1e6,
                    tamanho);
    }
    miniServidor feed(nullptr, &conf);
    servidorIngenuo ingenuo(&conf);
    medir("feed", feed);
    medir("plain build", ingenuo);
    return 0;
}
