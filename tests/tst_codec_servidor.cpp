// The connection's codec against the scripted test server over a real socket: frames in
// both directions delivered whole, in pieces down to one byte and coalesced; scripted
// answers that echo the ticket; events and refusals; frames cut by a close or a stall.
#include "protocoloteste.h"
#include "sdebug.h"
#include "sequenciacodec.h"
#include "servidorteste.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QHostAddress>
#include <QTimer>
#include <QtTest>

#include <memory>

using P = protocoloTeste;

namespace {

// Waits for both ends before it returns: waitForConnected covers the client side and
// aguardarCliente the server's accept, so a test may send from either side at once. Null means one
// of the two waits failed, and callers check the result with QVERIFY before they use it. The
// keepAlive timer is optional and stays owned by the caller.
std::unique_ptr<tcpClient> conectar(servidorTeste& servidor, int tipo = tcpClient::PRINCIPAL, QTimer* keepAlive = nullptr)
{
    std::unique_ptr<tcpClient> c(new tcpClient(nullptr, nullptr, nullptr, tipo, keepAlive));
    c->connectToHost(QHostAddress::LocalHost, servidor.porta());
    if (!c->waitForConnected(testsupport::prazoEspera()) || !servidor.aguardarCliente())
        return nullptr;
    return c;
}

// The codec's builders write into the client's one send buffer and return a length, so each frame
// is copied out here before the next build overwrites it. A negative length gives the marker text
// RECUSADO instead of bytes, which enviaEmPedacos looks for before it sends.
QByteArray copia(tcpClient& c, int n)
{
    return n < 0 ? QByteArray("RECUSADO") : QByteArray(reinterpret_cast<const char*>(c.bufferEnvio()), n);
}

// Frames the client writes, built with its codec, and how the server must decode them.
struct quadrosCliente
{
    // The two lists run in step: descricoes[i] is the text that P::descrever must give for
    // quadros[i] once the server has decoded it.
    QList<QByteArray> quadros;
    QStringList descricoes;
};

// Builds eight frames in a fixed order: three 'C' requests, then 'L', 'K', 'R', 'A' and 'N'.
// enviaEmPedacos reads the login at index 3 and the report at index 5, so a frame added before
// either of them moves those indexes.
quadrosCliente montarQuadrosCliente(tcpClient& c)
{
    quadrosCliente saida;
    quint8* b = c.bufferEnvio();
    const int cap = tcpClient::TAMANHO_BUFFER;

    // tempoEnvioPosicoes
    int h = codecParametros::montar_cabecalho(b, cap, 'C', 12, 7);
    // The header takes h bytes, so the parameters start at b + h and have only cap - h bytes of
    // room. Numbers go out low byte first: 1000 is 0x03E8 and appears as E8 03 00 00, and 60 fills
    // two bytes as 3C 00.
    saida.quadros << copia(c, h + c.montar_parametros("UH", b + h, cap - h, true, {{quint32(1000), 0}, {quint16(60), 1}}));
    saida.descricoes << QStringLiteral("C codigo=12 ticket=7 [0:E8 03 00 00] [1:3C 00]");

    // associarEventoVeiculos with a nested array built in the work buffer
    c.iniciar_array(c.bufferTrabalho());
    c.adicionar_registro_array("U", {{quint32(7), 0}});
    c.adicionar_registro_array("U", {{quint32(9), 0}});
    // The size covers a 6-byte array header, whose last two bytes are the record count, and 8
    // bytes for each record: parameter count, id, two length bytes and a four-byte value. Two
    // records give 6 + 16 = 22 bytes.
    const int tamanhoArray = c.finalizar_array();
    h = codecParametros::montar_cabecalho(b, cap, 'C', 20, 3);
    // The array lies in the work buffer while the frame is built in the send buffer, so neither
    // overwrites the other. Its length is passed next to the pointer because the bytes contain
    // zeros and cannot be measured as a string.
    saida.quadros << copia(c, h + c.montar_parametros("Ux", b + h, cap - h, true,
                                                      {{quint32(5), 0}, {c.bufferTrabalho(), 1, tamanhoArray}}));
    saida.descricoes << QStringLiteral("C codigo=20 ticket=3 [0:05 00 00 00] [1:01 00 02 00 02 00 01 00 04 00 07 00 00 00 "
                                       "01 00 04 00 09 00 00 00]");

    // uploadSequenciaMacroRb72: the file follows the frame as a raw payload
    const QByteArray arquivo(1000, 'F');
    // Starts over in the same work buffer and overwrites the previous array, which is harmless by
    // now because copia has already taken the frame that held it.
    c.iniciar_array(c.bufferTrabalho());
    c.adicionar_registro_array("U", {{quint32(7), 0}});
    const int tamanhoArray2 = c.finalizar_array();
    h = codecParametros::montar_cabecalho(b, cap, 'C', 220, 4);
    // Parameter 0 announces the 1000 bytes that come after the block. The payload has no id or
    // length of its own, so the receiver can find its end only through this number.
    saida.quadros << copia(c, h + c.montar_parametros("Ux", b + h, cap - h, true,
                                                      {{quint32(arquivo.size()), 0}, {c.bufferTrabalho(), 1, tamanhoArray2}}))
                         + arquivo;
    saida.descricoes << QStringLiteral("C codigo=220 ticket=4 [0:E8 03 00 00] [1:01 00 02 00 01 00 01 00 04 00 07 00 00 00] "
                                       "payload=1000 bytes");

    // The login frame carries the version where other frames have the ticket. The bytes go out as
    // 01 03 19 05 (25 is 0x19), and the first two, read as a little-endian ticket, give 0x0301 =
    // 769, the ticket in the description below.
    c.setVersao(3, 25, 5, 1);
    c.setPid(0);
    c.setLocalidade(QStringLiteral("pt_BR"));
    c.setVersaoQt(QStringLiteral("5.7.0"));
    saida.quadros << copia(c, c.montar_login(b, cap, QStringLiteral("ana"), QStringLiteral("op1"), QStringLiteral("s3"),
                                             QStringLiteral("127.0.0.1"), QStringLiteral("UTC")));
    // The description masks parameter 2, so this text alone would not notice a wrong password.
    // enviaEmPedacos compares the decoded value separately.
    saida.descricoes << QStringLiteral("L codigo=1 ticket=769 [0:61 6E 61] [1:6F 70 31] [2:<oculta>] "
                                       "[3:31 32 37 2E 30 2E 30 2E 31] [4:00 00] [5:70 74 5F 42 52] [6:35 2E 37 2E 30] "
                                       "[7:55 54 43] [8:00]");

    saida.quadros << copia(c, c.montar_keepalive(b, cap, 5));
    saida.descricoes << QStringLiteral("K codigo=0 ticket=5 [0:]");

    // 0x0102 has two different bytes, so a swapped byte order would be described as 513 instead of
    // 258.
    c.setPid(0x0102);
    c.setSessao(QByteArray(16, 'S'));
    saida.quadros << copia(c, c.montar_report(b, cap, 6));
    saida.descricoes << QStringLiteral("R codigo=85 ticket=6 pid=258 sessao=<oculta>");

    // The ticket comes before the code here, the reverse of montar_cabecalho: 9 is the ticket and
    // 6 the code. montar_nack below takes them in the same order.
    saida.quadros << copia(c, c.montar_ack(b, cap, 9, 6));
    saida.descricoes << QStringLiteral("A codigo=6 ticket=9");

    saida.quadros << copia(c, c.montar_nack(b, cap, 10, 7, QStringLiteral("Erro na quantidade de parametros")));
    saida.descricoes << QStringLiteral("N codigo=7 ticket=10 [0:%1]")
                            .arg(QString::fromLatin1(P::hex("Erro na quantidade de parametros")));
    return saida;
}

} // namespace

// Each test that needs a peer makes its own server and client, so no frame, slice size or script
// passes from one test to the next.
class tst_codec_servidor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nomesDasConexoes();
    void recebeEmPedacos_data();
    void recebeEmPedacos();
    void enviaEmPedacos_data();
    void enviaEmPedacos();
    void roteiroEcoaTicket();
    void cortadoPorFechamento_data();
    void cortadoPorFechamento();
    void cortadoPorParada();
    void arrayMalformadoNaConexao();
    void escreverAdiaKeepAlive();
};

void tst_codec_servidor::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
}

void tst_codec_servidor::nomesDasConexoes()
{
    const QStringList nomes = {QStringLiteral("tcpClientPrincipal"), QStringLiteral("tcpClientEventos"),
                               QStringLiteral("tcpClientTemporaria")};
    // The type number indexes the list of names, so the list must keep the order of the connection
    // types 0 to 2. No socket is opened: the name, the object name and the zero current command
    // must already be right after construction.
    for (int tipo = 0; tipo < 3; ++tipo) {
        tcpClient c(nullptr, nullptr, nullptr, tipo);
        QCOMPARE(c.getTipo(), tipo);
        QCOMPARE(c.getNome(), nomes.at(tipo));
        QCOMPARE(c.objectName(), nomes.at(tipo));
        QCOMPARE(c.getComandoAtual(), quint16(0));
    }
}

void tst_codec_servidor::recebeEmPedacos_data()
{
    // fatia is the number of bytes the server writes at a time, with 0 for whole frames. The last
    // row sends through enviarAgrupado, and because agrupado is true there, the check on the
    // number of waits does not apply to it although fatia is 1.
    QTest::addColumn<int>("fatia");
    QTest::addColumn<bool>("agrupado");
    QTest::newRow("inteiros") << 0 << false;
    QTest::newRow("um byte por vez") << 1 << false;
    QTest::newRow("tres bytes por vez") << 3 << false;
    QTest::newRow("todos numa escrita") << 1 << true;
}

// The same frames must decode to the same result however the bytes are cut up. The final check on
// bytesAvailable shows that the reader took exactly the frames and left nothing over.
void tst_codec_servidor::recebeEmPedacos()
{
    QFETCH(int, fatia);
    QFETCH(bool, agrupado);
    servidorTeste servidor;
    QVERIFY(servidor.iniciar());
    auto c = conectar(servidor);
    QVERIFY(c);
    servidor.setFatia(fatia);
    const QList<QByteArray> quadros = sequenciaCodec::quadros();
    if (agrupado) {
        servidor.enviarAgrupado(quadros);
    } else {
        for (const QByteArray& q : quadros)
            servidor.enviar(q);
    }
    QCOMPARE(sequenciaCodec::ler(*c, quadros.size()), sequenciaCodec::esperado());
    QCOMPARE(c->bytesAvailable(), 0);
    // Shows that the one-byte row really made the reader wait for more data again and again. If
    // the bytes had arrived together, the row would pass without testing a partial read.
    if (fatia == 1 && !agrupado)
        QVERIFY2(c->esperasLeitura() > 50, qPrintable(QString::number(c->esperasLeitura())));
}

void tst_codec_servidor::enviaEmPedacos_data()
{
    QTest::addColumn<int>("modo");
    QTest::newRow("um quadro por escrita") << 0;
    QTest::newRow("um byte por escrita") << 1;
    QTest::newRow("todos numa escrita") << 2;
}

// Sends the same eight frames in three ways and expects the same decoded list each time. tudo
// collects the bytes in all modes: it is what mode 2 writes and what the raw bytes at the server
// are compared with.
void tst_codec_servidor::enviaEmPedacos()
{
    QFETCH(int, modo);
    servidorTeste servidor;
    QVERIFY(servidor.iniciar());
    // Has to be set before the frames arrive: code 220 is followed by raw bytes whose count is in
    // parameter 0. Without it the server would take the 1000 letters 'F' for the start of further
    // frames.
    servidor.esperarPayload(220, 0);
    auto c = conectar(servidor);
    QVERIFY(c);
    const quadrosCliente esperado = montarQuadrosCliente(*c);

    QByteArray tudo;
    for (const QByteArray& q : esperado.quadros) {
        // A report frame also begins with 'R', but its second byte is 0x55, the low byte of code
        // 85, so it cannot be mistaken for the marker.
        QVERIFY(!q.startsWith("RECUSADO"));
        if (modo == 0) {
            QCOMPARE(c->escrever(reinterpret_cast<const quint8*>(q.constData()), q.size()), qint64(q.size()));
        } else if (modo == 1) {
            for (int i = 0; i < q.size(); ++i) {
                // flush pushes the single byte out instead of leaving it to gather with the next
                // ones, and processEvents lets pending socket events run between bytes.
                c->escrever(reinterpret_cast<const quint8*>(q.constData()) + i, 1);
                c->flush();
                QCoreApplication::processEvents();
            }
        }
        tudo += q;
    }
    if (modo == 2)
        c->escrever(reinterpret_cast<const quint8*>(tudo.constData()), tudo.size());
    c->flush();

    QVERIFY(servidor.aguardarQuantidade(esperado.quadros.size()));
    QStringList obtidas;
    for (const quadroTeste& q : servidor.recebidos())
        obtidas << P::descrever(q);
    QCOMPARE(obtidas, esperado.descricoes);
    // The descriptions hide some values and sum up the payload, so the raw stream is compared as
    // well. An empty pendente then shows that no unfinished frame is left at the server.
    QCOMPARE(servidor.brutoRecebido(), tudo);
    QVERIFY(servidor.pendente().isEmpty());
    // These three values are missing or masked in the descriptions: the version and password of
    // the login at index 3, and the session of the report at index 5.
    QCOMPARE(servidor.recebidos().at(3).versao, P::deHex("01 03 19 05"));
    QCOMPARE(servidor.recebidos().at(3).texto(2), QStringLiteral("s3"));
    QCOMPARE(servidor.recebidos().at(5).sessao, QByteArray(16, 'S'));
}

// Scripts answer each request with its own code and ticket; events and refusals come
// through in between, and the client's answer to an event reaches the server.
void tst_codec_servidor::roteiroEcoaTicket()
{
    servidorTeste servidor;
    QVERIFY(servidor.iniciar());
    servidor.setFatia(2);
    // The scripted answers name neither code nor ticket. The server has to fill them in from the
    // request, which is what the checks for 71 and 3333, and later 72 and 3334, establish.
    servidor.roteiro('C', 71, {servidorTeste::ack(P::bloco({P::u32(0, 5), P::latin1(1, QStringLiteral("pendente"))}))});
    servidor.roteiro('C', 72, {servidorTeste::nack(QString::fromUtf8("Permissão negada"))});
    auto c = conectar(servidor);
    QVERIFY(c);

    quint8* b = c->bufferEnvio();
    int h = codecParametros::montar_cabecalho(b, tcpClient::TAMANHO_BUFFER, 'C', 71, 3333);
    // montar_parametros returns only the size of the parameter block, so the frame written is h +
    // n bytes long.
    int n = c->montar_parametros("U", b + h, tcpClient::TAMANHO_BUFFER - h, true, {{quint32(7), 0}});
    c->escrever(b, h + n);

    quint8 tipo = 0;
    quint16 codigo = 0, ticket = 0;
    QVERIFY(c->lerCabecalho(&tipo, &codigo, &ticket));
    QCOMPARE(QChar::fromLatin1(char(tipo)), QLatin1Char('A'));
    QCOMPARE(codigo, quint16(71));
    QCOMPARE(ticket, quint16(3333));
    quint32 valor = 0;
    QString texto;
    QCOMPARE(c->parser({&valor, &texto}), 2);
    QCOMPARE(valor, 5u);
    QCOMPARE(texto, QStringLiteral("pendente"));

    // A pushed event, then the refusal of the next request.
    servidor.enviarEvento(6, 44, P::bloco({P::u64(0, 99), P::u32(1, 7)}));
    h = codecParametros::montar_cabecalho(b, tcpClient::TAMANHO_BUFFER, 'C', 72, 3334);
    n = c->montar_parametros("0", b + h, tcpClient::TAMANHO_BUFFER - h, true, {{0, 0}});
    c->escrever(b, h + n);

    // The event was sent before the second request was written, so it is first in the stream. A
    // client waiting for its reply must therefore be ready to meet an 'E' frame with a ticket that
    // is not its own.
    QVERIFY(c->lerCabecalho(&tipo, &codigo, &ticket));
    QCOMPARE(QChar::fromLatin1(char(tipo)), QLatin1Char('E'));
    QCOMPARE(codigo, quint16(6));
    QCOMPARE(ticket, quint16(44));
    quint64 ocooid = 0;
    QCOMPARE(c->parser({&ocooid, &valor}), 2);
    QCOMPARE(ocooid, quint64(99));
    QCOMPARE(valor, 7u);
    // The event's answer is built in the work buffer.
    c->escrever(c->bufferTrabalho(), c->montar_ack(c->bufferTrabalho(), tcpClient::TAMANHO_BUFFER, ticket, codigo));

    QVERIFY(c->lerCabecalho(&tipo, &codigo, &ticket));
    QCOMPARE(QChar::fromLatin1(char(tipo)), QLatin1Char('N'));
    QCOMPARE(codigo, quint16(72));
    QCOMPARE(ticket, quint16(3334));
    QCOMPARE(c->parser({&texto}), 1);
    QCOMPARE(texto, QString::fromUtf8("Permissão negada"));

    quadroTeste resposta;
    // Picks the client's acknowledgement out from among its requests. It repeats the event's code
    // 6 and ticket 44 and is 5 bytes long: a header with no parameter count after it.
    QVERIFY(servidor.aguardarQuadro('A', 6, &resposta));
    QCOMPARE(resposta.ticket, quint16(44));
    QCOMPARE(resposta.bruto.size(), 5);
    QVERIFY(servidor.aguardarQuadro('C', 71));
    QVERIFY(servidor.aguardarQuadro('C', 72));
    QVERIFY(!servidor.aguardarQuadro('C', 71, nullptr, 50)); // already taken
}

// The server closes in the middle of a frame: the read fails and the part that arrived
// is not stored.
void tst_codec_servidor::cortadoPorFechamento_data()
{
    // corte is the number of bytes sent before the close, so bytes 0 to corte - 1 arrive. With 5
    // the header is complete and only the count is missing; with 20 the number is whole and 4 of
    // the 9 letters have come.
    QTest::addColumn<int>("corte");
    QTest::addColumn<bool>("cabecalhoLido");
    // header 0-4 | count 5 | id 6, length 7-8, value 9-12 | id 13, length 14-15, text 16-24
    QTest::newRow("no cabecalho") << 3 << false;
    QTest::newRow("antes da contagem") << 5 << true;
    QTest::newRow("no comprimento") << 8 << true;
    QTest::newRow("no primeiro valor") << 11 << true;
    QTest::newRow("no texto") << 20 << true;
    QTest::newRow("ultimo byte") << 24 << true;
}

void tst_codec_servidor::cortadoPorFechamento()
{
    QFETCH(int, corte);
    QFETCH(bool, cabecalhoLido);
    const QByteArray quadro = P::quadro('A', 10, 1, P::bloco({P::u32(0, 1234), P::latin1(1, QStringLiteral("abcdefghi"))}));
    // 5 header bytes, 1 count, 3 + 4 for the number and 3 + 9 for the text make 25. The cut
    // positions in the data rows rely on this layout.
    QCOMPARE(quadro.size(), 25);
    servidorTeste servidor;
    QVERIFY(servidor.iniciar());
    auto c = conectar(servidor);
    QVERIFY(c);
    servidor.setFatia(1);
    servidor.enviarCortado(quadro, corte);

    // A value that is no frame type in this test, so that the check below can tell that a failed
    // header read left the variable alone.
    quint8 tipo = 0x5A;
    quint16 codigo = 0, ticket = 0;
    QCOMPARE(c->lerCabecalho(&tipo, &codigo, &ticket), cabecalhoLido);
    if (!cabecalhoLido) {
        QCOMPARE(tipo, quint8(0x5A));
        return;
    }
    quint32 veioid = 0xEEEEEEEEu;
    QString texto = QStringLiteral("antes");
    QCOMPARE(c->parser({&veioid, &texto}), -1);
    // parser may store a parameter as soon as it is complete. The number ends at byte 12, so only
    // a cut at 13 or later may leave 1234 here; with an earlier cut the marker must survive. The
    // text is never complete in these rows and must stay unchanged.
    QVERIFY(veioid == 0xEEEEEEEEu || (corte >= 13 && veioid == 1234u));
    QCOMPARE(texto, QStringLiteral("antes"));
    // The connection is gone: further reads fail at once.
    quint8 byte = 0;
    QCOMPARE(c->leia(&byte, 1), qint64(0));
}

// A stall in the middle of a frame only delays the read.
void tst_codec_servidor::cortadoPorParada()
{
    const QByteArray quadro = P::quadro('A', 10, 1, P::bloco({P::u32(0, 1234), P::latin1(1, QStringLiteral("abcdefghi"))}));
    servidorTeste servidor;
    QVERIFY(servidor.iniciar());
    auto c = conectar(servidor);
    QVERIFY(c);
    // Stops after 14 bytes, between the id of the text and its length, and goes on after 150 ms.
    // The 100 ms checked at the end leave some slack for the clock, which starts only after this
    // call.
    servidor.enviarCortado(quadro, 14, 150);
    QElapsedTimer relogio;
    relogio.start();
    quint8 tipo = 0;
    quint16 codigo = 0, ticket = 0;
    QVERIFY(c->lerCabecalho(&tipo, &codigo, &ticket));
    quint32 veioid = 0;
    QString texto;
    QCOMPARE(c->parser({&veioid, &texto}), 2);
    QCOMPARE(veioid, 1234u);
    QCOMPARE(texto, QStringLiteral("abcdefghi"));
    QVERIFY(relogio.elapsed() >= 100);
}

// A list reply whose array announces more records than it holds: the records present are
// read, the next read reports the fault, and the stream stays at the next frame.
void tst_codec_servidor::arrayMalformadoNaConexao()
{
    auto registro = [](quint32 id) { return P::bloco({P::u32(0, id)}); };
    // The second argument is the record count written in the array header: it says 3 while two
    // records follow.
    const QByteArray array = P::array({registro(1), registro(2)}, 3);
    servidorTeste servidor;
    QVERIFY(servidor.iniciar());
    auto c = conectar(servidor);
    QVERIFY(c);
    servidor.setFatia(5);
    // A second complete frame follows in the same send. Reading it at the end proves that the bad
    // array used up its own bytes and no more.
    servidor.enviar(P::quadro('A', 5, 8, P::bloco({P::bytes(1, array)})) + P::quadro('A', 40, 9, P::bloco({})));

    quint8 tipo = 0;
    quint16 codigo = 0, ticket = 0;
    QVERIFY(c->lerCabecalho(&tipo, &codigo, &ticket));
    quint8 externos = 0;
    // The count byte of the outer block is read by hand because parser_array starts at the
    // parameter itself.
    QCOMPARE(c->leia(&externos, 1), qint64(1));
    QCOMPARE(externos, quint8(1));
    QCOMPARE(c->parser_array(), 1); // the id; not to be mistaken for a failure
    // This is the announced number, not the number of records present, so a caller cannot rely on
    // it to bound its reads.
    QCOMPARE(c->abrir_array(), 3);
    quint32 id = 0;
    QCOMPARE(c->ler_registro_array({&id}), 1);
    QCOMPARE(id, 1u);
    QCOMPARE(c->ler_registro_array({&id}), 1);
    QCOMPARE(id, 2u);
    // Asked twice on purpose: the fault must be reported again and not turn into a normal end of
    // the list.
    QCOMPARE(c->ler_registro_array({&id}), int(tcpClient::ERRO_ARRAY));
    QCOMPARE(c->ler_registro_array({&id}), int(tcpClient::ERRO_ARRAY));
    QVERIFY(c->lerCabecalho(&tipo, &codigo, &ticket));
    QCOMPARE(codigo, quint16(40));
    QCOMPARE(c->parser({}), 0);
}

// Every frame written postpones the keep-alive by a full interval, when the timer runs.
void tst_codec_servidor::escreverAdiaKeepAlive()
{
    servidorTeste servidor;
    QVERIFY(servidor.iniciar());
    // Running on an interval of its own, far longer than the program's and than any wait here: the
    // write restarts it on the program's interval, so it has less left than before (a precise
    // timer: a coarse one may be due a little past its interval).
    QTimer keepAlive;
    keepAlive.setSingleShot(true);
    keepAlive.setTimerType(Qt::PreciseTimer);
    // Ten times the normal interval, so a remaining time within a single interval can only come
    // from a restart by escrever.
    keepAlive.start(10 * tcpClient::INTERVALO_KEEPALIVE);
    auto c = conectar(servidor, tcpClient::PRINCIPAL, &keepAlive);
    QVERIFY(c);
    QVERIFY(keepAlive.isActive());
    const int n = c->montar_keepalive(c->bufferEnvio(), tcpClient::TAMANHO_BUFFER, 1);
    QCOMPARE(c->escrever(c->bufferEnvio(), n), qint64(n));
    QVERIFY(keepAlive.isActive());
    QCOMPARE(keepAlive.interval(), tcpClient::INTERVALO_KEEPALIVE);
    QVERIFY(keepAlive.remainingTime() <= tcpClient::INTERVALO_KEEPALIVE);

    // A stopped timer must stay stopped: escrever restarts a running one but does not start it.
    // The send buffer still holds the keep-alive frame, so the same n is written again, and the
    // server must receive both frames.
    keepAlive.stop();
    c->escrever(c->bufferEnvio(), n);
    QVERIFY(!keepAlive.isActive());
    QVERIFY(servidor.aguardarQuantidade(2));
}

// Runs the tests under a QCoreApplication: sockets and timers need an event loop, but nothing here
// needs a display.
QTEST_GUILESS_MAIN(tst_codec_servidor)
#include "tst_codec_servidor.moc"
