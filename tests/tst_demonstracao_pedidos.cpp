// The development server's sample central against the program's own tables: every code the
// program's request table names is sent by the real request connection, and the central answers
// it, once (or as often as the table below says), as the real reply parser reads it (no
// unexpected-reply report, no error box), but for the
// codes listed below with the reason no window sends them. Also: each detail a register asks
// for is the record of the id asked.
#include "centraldemonstracao.h"
#include "centralteste.h"
#include "cliconf.h"
#include "comandos.h"
#include "comandos_tabelas.h"
#include "frotateste.h"
#include "gravadorinterface.h"
#include "servidorteste.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QAbstractEventDispatcher>
#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(std::function<void(tcpClient*, QObject*)>)

namespace {

// Codes of the request table that no window sends as a request of its own, with the reason.
const QHash<quint16, QString>& semPedidoProprio()
{
    static const QHash<quint16, QString> k = {
        {0, QStringLiteral("the keep-alive: a 'K' frame, answered by a 'K' frame, not a reply")},
        {85, QStringLiteral("the temporary connection's handshake: an 'R' frame, answered on that connection")},
        {271, QStringLiteral("the logout's record: sent as the session ends, its answer is never read")},
    };
    return k;
}

// Requests a window sends that the sample does not answer yet: each is an expected failure of the
// check until the sample answers it (an answer makes its row fail, so that it leaves this list).
const QSet<quint16> kAindaSemResposta = {};

// Codes the central answers with more than one frame of the request's code and ticket, with how
// many; every other request is answered by exactly one. The map's objects (objetosMapaTeste) and
// the areas (roteiroAreas) both answer the area lists, a polygon's vertices and a ZPT area's save.
const QHash<quint16, int> kRespostasDevidas = {{36, 2}, {190, 2}, {191, 2}, {410, 2}};

// Codes the program sends over the temporary connection that a report handshake opens.
const QSet<quint16> kPelaTemporaria = {106, 124, 144, 386};

} // namespace

class tst_demonstracao_pedidos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void todoPedidoRespondido_data();
    void todoPedidoRespondido();
    void respostasLidas_data();
    void respostasLidas();
    void detalhePorId_data();
    void detalhePorId();
    void sondarSoOProprio_data();
    void sondarSoOProprio();

private:
    // Sends the code with no value on the connection and reads what the central answers: empty
    // when it answered and the reply was read as expected, else what went wrong.
    // 'pedir' sends it (by default with no value); 'ler' also requires the reply parser to read
    // the answer without an unexpected-reply report or an error box.
    // 'temporaria' chooses the connection: by default the temporary one for the codes it carries.
    QString sondar(quint16 codigo, const std::function<void(tcpClient*, QObject*)>& pedir = nullptr, bool ler = true,
                   int temporaria = -1);

    std::unique_ptr<centralTeste> m_central;
    frotaTeste::frota m_frota;
    std::unique_ptr<centralDemonstracao> m_demo;
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<comandos> m_cmd;
    std::unique_ptr<GravadorInterface> m_caixas;
    std::unique_ptr<tcpClient> m_principal;
    std::unique_ptr<tcpClient> m_temporaria;
    QObject m_solicitante;
};

void tst_demonstracao_pedidos::initTestCase()
{
    m_central.reset(new centralTeste);
    QVERIFY(m_central->iniciar());
    m_frota = frotaTeste::gerar(12);
    centralDemonstracao::prepararFrota(m_frota);
    frotaTeste::roteirizarLogin(*m_central, m_frota);
    m_demo.reset(new centralDemonstracao(*m_central, m_frota));
    m_conf.reset(new cliConf);
    m_conf->setLogin(QStringLiteral("op1"));
    m_conf->setTimeZone(QTimeZone(centralDemonstracao::fuso().toLatin1()));
    m_conf->setPermComando(~quint64(0));
    QVERIFY(m_conf->iniciarBd().isEmpty());
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
    m_cmd.reset(new comandos(nullptr, m_conf.get()));
    m_caixas.reset(new GravadorInterface);
    const auto conectar = [this](tcpClient::TipoConexao tipo, servidorTeste& s) {
        auto* c = new tcpClient(nullptr, m_conf.get(), m_cmd.get(), tipo);
        c->setServPorta(QStringLiteral("127.0.0.1"), s.porta());
        return std::make_pair(c, c->conectar() && s.aguardarCliente());
    };
    auto p = conectar(tcpClient::PRINCIPAL, m_central->principal());
    m_principal.reset(p.first);
    QVERIFY(p.second);
    auto t = conectar(tcpClient::TEMPORARIA, m_central->temporaria());
    m_temporaria.reset(t.first);
    QVERIFY(t.second);
}

void tst_demonstracao_pedidos::cleanupTestCase()
{
    m_temporaria.reset();
    m_principal.reset();
    m_demo.reset();
    m_central.reset();
    m_cmd.reset();
    m_caixas.reset();
    m_conf.reset();
}

namespace {
QString codigos(const QList<quint16>& lista)
{
    QStringList l;
    for (quint16 c : lista)
        l << QString::number(c);
    return l.join(QLatin1Char(' '));
}
} // namespace

QString tst_demonstracao_pedidos::sondar(quint16 codigo, const std::function<void(tcpClient*, QObject*)>& pedir,
                                         bool ler, int pelaTemporaria)
{
    const bool temporaria = pelaTemporaria < 0 ? kPelaTemporaria.contains(codigo) : pelaTemporaria > 0;
    servidorTeste& s = temporaria ? m_central->temporaria() : m_central->principal();
    tcpClient* c = temporaria ? m_temporaria.get() : m_principal.get();
    QSignalSpy inesperadas(c, &tcpClient::novoEvento);
    // The codes of the frames the connection reads meanwhile, seen where its reader turns the event
    // loop after each frame.
    QList<quint16> lidos;
    QObject marcas;
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &marcas, [&lidos, c] {
        if (tcpClient::leiturasAtivas() > 0 && tcpClient::quadrosEmCurso() == 0
            && (lidos.isEmpty() || lidos.last() != c->getComandoAtual()))
            lidos << c->getComandoAtual();
    });
    QSignalSpy aceitos(m_cmd.get(), &comandos::comandoAceito);
    QSignalSpy tickets(m_conf.get(), &cliConf::comandoRegistrado);
    const int caixas = m_caixas->mensagens.size();
    const int recebidos = s.recebidos().size();
    if (pedir)
        pedir(c, &m_solicitante);
    else
        c->getInfoSemParametro(&m_solicitante, codigo);
    // The row's own request: the ticket taken for this code while it was sent, the last one.
    int ticket = -1;
    for (const QList<QVariant>& t : tickets)
        if (t.at(1).toUInt() == codigo && t.at(2).value<QObject*>() == &m_solicitante)
            ticket = t.at(0).toInt();
    if (ticket < 0)
        return QStringLiteral("o pedido não foi enviado");
    // Frames the client sends of its own meanwhile (a follow-up of an earlier reply) are not it.
    int proprio = -1;
    const bool chegou = testsupport::esperarAte([&] {
        for (int i = recebidos; i < s.recebidos().size(); ++i) {
            const quadroTeste& q = s.recebidos().at(i);
            if (q.tipo == 'C' && q.codigo == codigo && q.ticket == ticket) {
                proprio = i;
                return true;
            }
        }
        return false;
    });
    if (!chegou)
        return QStringLiteral("o pedido não chegou à central");
    // Whatever answers a request is queued while the central reads it.
    const int respostas = s.respostasA(proprio);
    if (respostas == 0)
        return QStringLiteral("sem resposta");
    const int devidas = kRespostasDevidas.value(codigo, 1);
    if (respostas != devidas)
        return QStringLiteral("%1 respostas ao código %2 (devidas: %3)").arg(respostas).arg(codigo).arg(devidas);
    if (!ler)
        return QString();
    // A request whose answer shows follows on the same connection (a plain acceptance on the
    // request connection, an address search on the temporary one): it shows once the answer
    // before it has been read.
    QSignalSpy enderecos(m_cmd.get(), &comandos::getMapaEnderecoOk);
    const quint16 barreira = temporaria ? 106 : 11;
    const int aceitosAntes = aceitos.size();
    c->getInfoSemParametro(&m_solicitante, barreira);
    const bool lida = testsupport::esperarAte([&] {
        if (c->state() != QAbstractSocket::ConnectedState || !enderecos.isEmpty())
            return true;
        for (int i = aceitosAntes; i < aceitos.size(); ++i)
            if (aceitos.at(i).at(0).toUInt() == barreira)
                return true;
        return false;
    });
    // Boxes a reply raises open once the readers have unwound.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QStringList falhas;
    if (!lida || c->state() != QAbstractSocket::ConnectedState)
        falhas << QStringLiteral("a resposta não foi lida (conexão %1)").arg(int(c->state()));
    for (const QList<QVariant>& e : inesperadas)
        if (e.at(0).toUInt() == 8)
            falhas << QStringLiteral("aviso \"%1\"").arg(e.at(1).toList().value(0).toString());
    for (int i = caixas; i < m_caixas->mensagens.size(); ++i)
        if (m_caixas->mensagens.at(i).tipo == InterfaceUsuario::Tipo::Critico)
            falhas << QStringLiteral("caixa de erro \"%1\"").arg(m_caixas->mensagens.at(i).texto);
    // The reply read is the row's own: a frame of its code was read (the central's answers carry
    // the request's ticket, counted above). A frame of another code may be an earlier row's answer.
    if (!lidos.contains(quint16(codigo)))
        falhas << QStringLiteral("nenhum quadro lido com o código do pedido (lidos: %1)").arg(codigos(lidos));
    return falhas.join(QStringLiteral("; "));
}

// Every code of the program's request table: the sample central answers it, and the reply
// parser reads the answer without an error.
void tst_demonstracao_pedidos::todoPedidoRespondido_data()
{
    QTest::addColumn<int>("codigo");
    for (int codigo = 0; codigo < comandos::QTD_COMANDOS; ++codigo) {
        const QString r = tabelasComandos::requisicao(quint16(codigo));
        if (!r.isEmpty())
            QTest::addRow("%d %s", codigo, qPrintable(r)) << codigo;
    }
}

void tst_demonstracao_pedidos::todoPedidoRespondido()
{
    QFETCH(int, codigo);
    if (semPedidoProprio().contains(quint16(codigo)))
        QSKIP(qPrintable(semPedidoProprio().value(quint16(codigo))));
    const QString falha = sondar(quint16(codigo), nullptr, false);
    if (kAindaSemResposta.contains(quint16(codigo)))
        QEXPECT_FAIL("", "the sample does not answer this request yet", Continue);
    QVERIFY2(falha.isEmpty(), qPrintable(falha));
}

// The saves that link records, and the check before a vehicle group is deleted, sent as their
// windows send them: the central's answer is read as accepted, with no error box.
void tst_demonstracao_pedidos::respostasLidas_data()
{
    using F = std::function<void(tcpClient*, QObject*)>;
    QTest::addColumn<int>("codigo");
    QTest::addColumn<F>("pedir");
    QTest::newRow("390 veículos do grupo de veículos")
        << 390 << F([](tcpClient* c, QObject* s) { c->associarVeiculosGruposVeiculos(s, 70, {1000, 1001}); });
    QTest::newRow("403 grupos de veículos do login")
        << 403 << F([](tcpClient* c, QObject* s) { c->associarGruposVeiculosLogin(s, 5, {70, 71}); });
    QTest::newRow("393 logins antes de excluir um grupo")
        << 393 << F([](tcpClient* c, QObject* s) { c->checkLoginsAntesDeExcluir(s, 72); });
    QTest::newRow("59 novo login") << 59 << F([](tcpClient* c, QObject* s) {
        c->inserirLogin(s, QStringLiteral("marcia"), QStringLiteral("Marcia Antunes"),
                        QStringLiteral("marcia@transportes.com"), QStringLiteral("senha"), 0x1F0000E1ull, 0x8C3, 0);
    });
    QTest::newRow("66 login editado") << 66 << F([](tcpClient* c, QObject* s) {
        c->atualizarLogin(s, 7, QStringLiteral("Carla Dias Moura"), QStringLiteral("carla@transportes.com"),
                          QStringLiteral("senha"), 0x1F0000E1ull, 0x8C3, 0);
    });
    QTest::newRow("61 login excluído") << 61 << F([](tcpClient* c, QObject* s) { c->excluirLogin(s, 8); });
    for (int codigo : {58, 78, 80, 81, 121, 144, 170, 176, 178, 218, 235, 236, 346, 377, 450, 454})
        QTest::addRow("%d lista", codigo) << codigo << F([codigo](tcpClient* c, QObject* s) {
            c->getInfoSemParametro(s, quint16(codigo));
        });
    QTest::newRow("15 relatório de posições") << 15 << F([this](tcpClient* c, QObject* s) {
        c->relatorioPosicoes(s, m_frota.veiculos.at(1).veioid, QStringLiteral("01/01/2024 00:00:00"),
                             QStringLiteral("02/01/2024 00:00:00"), 5);
    });
    QTest::newRow("274 ícones dos veículos")
        << 274 << F([](tcpClient* c, QObject* s) { c->configurarCorIconeVeiculos(s, 1, {1000}); });
}

void tst_demonstracao_pedidos::respostasLidas()
{
    QFETCH(int, codigo);
    QFETCH(std::function<void(tcpClient*, QObject*)>, pedir);
    const QString falha = sondar(quint16(codigo), pedir);
    QVERIFY2(falha.isEmpty(), qPrintable(falha));
}

namespace {

// A detail request of a register: the kept list whose records it details, how the request is sent
// for an id, and the signal of its reply with the place of the record's name in it (or of its id,
// for a detail that names the record by a text the list does not show).
struct pedidoDetalhe
{
    quint16 lista;
    std::function<void(tcpClient*, QObject*, quint32)> pedir;
    std::function<QSignalSpy*(comandos*)> espiar;
    int nome;
    bool porId = false;
};

} // namespace

Q_DECLARE_METATYPE(pedidoDetalhe)

// The detail a register asks for when a record is chosen is that record's: its name is the one
// the list gives the record's id.
void tst_demonstracao_pedidos::detalhePorId_data()
{
    QTest::addColumn<pedidoDetalhe>("pedido");
    QTest::newRow("89 ação embarcada") << pedidoDetalhe{
        88, [](tcpClient* c, QObject* s, quint32 id) { c->getDetalhesAcaoEmbarcada(s, id); },
        [](comandos* c) { return new QSignalSpy(c, &comandos::getAcaoEmbarcadaDetalheOk); }, 1};
    QTest::newRow("315 motorista") << pedidoDetalhe{
        316, [](tcpClient* c, QObject* s, quint32 id) { c->getDetalheMotorista(s, id); },
        [](comandos* c) { return new QSignalSpy(c, &comandos::getDetalheMotoristaOk); }, 1};
    QTest::newRow("55 layout de teclado RB64") << pedidoDetalhe{
        54, [](tcpClient* c, QObject* s, quint32 id) { c->getDetalhesLayoutTeclado(s, id); },
        [](comandos* c) { return new QSignalSpy(c, &comandos::getDetalhesLayoutTecladoOk); }, 1};
    QTest::newRow("118 layout AVL") << pedidoDetalhe{
        117, [](tcpClient* c, QObject* s, quint32 id) { c->getDetalheLayoutAvl(s, id); },
        [](comandos* c) { return new QSignalSpy(c, &comandos::getDetalheLayoutAvlOk); }, 1};
    QTest::newRow("262 sequência de macros RB72") << pedidoDetalhe{
        261, [](tcpClient* c, QObject* s, quint32 id) { c->getDetalheSequenciaMacroRb72(s, id); },
        [](comandos* c) { return new QSignalSpy(c, &comandos::getDetalheSequenciaMacroRb72Ok); }, 1, true};
}

void tst_demonstracao_pedidos::detalhePorId()
{
    QFETCH(pedidoDetalhe, pedido);
    const QList<QList<parametroTeste>> registros = m_demo->registros(pedido.lista);
    QVERIFY(!registros.isEmpty());
    for (const QList<parametroTeste>& r : registros) {
        quint32 id = 0;
        QString nome;
        for (const parametroTeste& p : r) {
            if (p.id == 0)
                id = quint32(p.numero());
            if (p.id == 1)
                nome = p.latin1();
        }
        std::unique_ptr<QSignalSpy> espiao(pedido.espiar(m_cmd.get()));
        pedido.pedir(m_principal.get(), &m_solicitante, id);
        ESPERAR_VERDADE(!espiao->isEmpty());
        if (pedido.porId)
            QCOMPARE(espiao->first().at(pedido.nome).toUInt(), id);
        else
            QCOMPARE(espiao->first().at(pedido.nome).toString(), nome);
    }
}

// The probe sees its own request: a frame the client sent before it (a follow-up of an earlier
// reply) is not taken for it, whether the central answered that frame or not.
void tst_demonstracao_pedidos::sondarSoOProprio_data()
{
    QTest::addColumn<int>("antes");
    QTest::addColumn<int>("proprio");
    QTest::addColumn<QString>("falha");
    // On the request connection the central answers the vehicle groups' list and leaves the
    // report request (the temporary connection's) unanswered.
    QTest::newRow("um quadro sem resposta antes do pedido") << 124 << 388 << QString();
    QTest::newRow("um quadro respondido antes de um pedido sem resposta") << 388 << 124 << QStringLiteral("sem resposta");
}

void tst_demonstracao_pedidos::sondarSoOProprio()
{
    QFETCH(int, antes);
    QFETCH(int, proprio);
    QFETCH(QString, falha);
    servidorTeste& s = m_central->principal();
    const QString obtida = sondar(
        quint16(proprio),
        [&](tcpClient* c, QObject* solicitante) {
            // The other frame has reached the central, and been answered when it is answered,
            // before the row's own is sent.
            const int recebidos = s.recebidos().size();
            c->getInfoSemParametro(solicitante, quint16(antes));
            QVERIFY(s.aguardarQuantidade(recebidos + 1));
            QCoreApplication::processEvents();
            c->getInfoSemParametro(solicitante, quint16(proprio));
        },
        false, 0);
    QCOMPARE(obtida, falha);
}

QTEST_MAIN(tst_demonstracao_pedidos)
#include "tst_demonstracao_pedidos.moc"
