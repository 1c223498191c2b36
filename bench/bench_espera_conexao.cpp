// The fine figures behind the tests that only guard against a freeze at the fault's own scale,
// through the real main window against the scripted central (offscreen):
// - the largest gap between two turns of a 1 ms timer while a download's connection is made from
//   inside the handler of an accepted command, to a closed port and to a listener that never
//   accepts, from the request until its failure box (tst_registro bounds it at 2 s);
// - the time from a report's reply to its viewer showing the second of two pages whose images and
//   links name a pipe and a web server that never answers (tst_relatorio_visor checks that
//   nothing is read or reached).
// Printed per case: the median and the largest of the rounds, in ms. It fails only when a step
// does not happen, never on a time. The listener that never accepts holds each round for the
// connection's whole time-out (10 s).
//
//   bench_espera_conexao [rounds]      (default 3)
#include "comandos.h"
#include "conexoesteste.h"
#include "frmmain.h"
#include "frmrelatorio.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/stat.h>

namespace {

using P = protocoloTeste;

struct medida
{
    const char* nome;
    std::vector<double> ms;
};

void imprimir(const medida& m)
{
    std::vector<double> v = m.ms;
    std::sort(v.begin(), v.end());
    std::printf("%-52s median %8.1f ms   largest %8.1f ms   (%zu rounds)\n", m.nome, v[v.size() / 2], v.back(),
                v.size());
}

// One download to this port, asked for inside the handler of an accepted command: the largest
// gap of the loop until its failure box; -1 when the box never came.
double maiorIntervaloDoDownload(sessaoTeste& s, quint16 porta)
{
    frmMain* j = s.janela();
    s.conf().setPortaTexto(QString::number(porta));
    const int caixas = s.prompts().mensagens.size();
    QElapsedTimer relogio;
    qint64 ultimo = -1;
    qint64 maior = 0;
    QTimer pulso;
    QObject::connect(&pulso, &QTimer::timeout, [&] {
        const qint64 agora = relogio.elapsed();
        if (ultimo >= 0)
            maior = std::max(maior, agora - ultimo);
        ultimo = agora;
    });
    relogio.start();
    pulso.start(1);
    QObject outro;
    const quint16 ticket = s.conf().novoComando(216, QVariant(7u), &outro);
    auto ligacao = std::make_shared<QMetaObject::Connection>();
    *ligacao = QObject::connect(j->dispatcher(), &comandos::comandoAceito, j, [j, ligacao] {
        QObject::disconnect(*ligacao);
        j->report(j);
    });
    s.principal().enviarQuadro('A', 216, ticket, P::bloco({}));
    const bool caixa = testsupport::esperarAte([&] { return s.prompts().mensagens.size() > caixas; },
                                               2 * tcpClient::TEMPO_CONEXAO + testsupport::prazoEspera());
    pulso.stop();
    return caixa ? double(maior) : -1;
}

// A report of these pages, answered at once: ms from the reply until the viewer shows the second
// page; -1 when it never did.
double aberturaDoVisor(sessaoTeste& s, const QByteArray& paginas)
{
    frmMain* j = s.janela();
    comandos* cmd = j->dispatcher();
    QPointer<QWidget> anterior = cmd->relatorioAberto();
    if (anterior)
        anterior->close();
    j->principal()->getRelatorio2(j->tabela(), 11, 22, QStringLiteral("s"), {QStringLiteral("1")}, 1);
    quadroTeste q;
    if (!s.aguardarPedido(124, &q))
        return -1;
    const QByteArray z = qCompress(paginas).mid(4); // the zlib stream without Qt's length
    QElapsedTimer relogio;
    relogio.start();
    s.responder(q, P::bloco({P::u32(0, quint32(paginas.size())), P::u32(1, quint32(z.size()))}), z);
    frmRelatorio* v = nullptr;
    if (!testsupport::esperarAte([&] {
            v = qobject_cast<frmRelatorio*>(cmd->relatorioAberto());
            return v && v != anterior && v->isVisible();
        }))
        return -1;
    v->findChild<QAction*>(QStringLiteral("actPgProx"))->trigger();
    QCoreApplication::processEvents();
    const double ms = relogio.nsecsElapsed() / 1e6;
    const bool segunda = v->findChild<QTextEdit*>(QStringLiteral("edtRelatorio"))->toPlainText().startsWith(
        QLatin1String("rede"));
    return segunda ? ms : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    sessaoTeste s;
    if (!s.logar()) {
        std::fprintf(stderr, "the login did not complete\n");
        return 1;
    }
    servidorSemAceite cheio;
    if (!cheio.iniciar()) {
        std::fprintf(stderr, "no listener that never accepts\n");
        return 1;
    }
    QTemporaryDir pasta;
    const QString fifo = pasta.filePath(QStringLiteral("fifo"));
    QTcpServer http;
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0 || !http.listen(QHostAddress::LocalHost)) {
        std::fprintf(stderr, "no pipe or no web server\n");
        return 1;
    }
    const QByteArray paginas =
        QStringLiteral("<p>cano</p><img src=\"file://%1\"><a href=\"file://%1\">l</a>").arg(fifo).toLatin1() + '\0'
        + QStringLiteral("<p>rede</p><img src=\"http://127.0.0.1:%1/x.png\">").arg(http.serverPort()).toLatin1()
        + '\0';

    medida fechada{"download to a closed port: largest loop gap", {}};
    medida semAceite{"download to a listener that never accepts: same", {}};
    medida visor{"viewer of a pipe and an unanswered server: open", {}};
    for (int r = 0; r < rodadas; ++r) {
        for (auto [m, porta] : {std::make_pair(&fechada, portaFechada()), std::make_pair(&semAceite, cheio.porta)}) {
            const double ms = maiorIntervaloDoDownload(s, porta);
            if (ms < 0) {
                std::fprintf(stderr, "%s: no failure box\n", m->nome);
                return 1;
            }
            m->ms.push_back(ms);
        }
        const double ms = aberturaDoVisor(s, paginas);
        if (ms < 0) {
            std::fprintf(stderr, "%s: the viewer did not show the pages\n", visor.nome);
            return 1;
        }
        visor.ms.push_back(ms);
    }
    for (const medida* m : {&fechada, &semAceite, &visor})
        imprimir(*m);
    s.sair();
    return 0;
}
