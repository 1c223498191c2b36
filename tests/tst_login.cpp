// The whole login against the scripted central over 127.0.0.1, through the main window (its
// login dialog and every box answered through the prompt seam): the login frame, the load chain
// into the cache, the events connection's login, server events and the one-off connection of a
// session, a connection lost in the middle of the vehicle list and the login after it, and a
// reply without a handler in a running session.
#include "cargateste.h"
#include "centralteste.h"
#include "cliconf.h"
#include "comandos.h"
#include "dados.h"
#include "frmlogin.h"
#include "frmmain.h"
#include "interfaceroteiro.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"
#include "pastasprograma.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimeZone>
#include <QtTest>

#include <memory>

using P = protocoloTeste;
using S = servidorTeste;
namespace C = cargaTeste;

namespace {

const quint16 kPid = 513;
const QString kUsuario = QStringLiteral("Jo\u00e3o Operador");
const QString kLogin = QStringLiteral("op1");
const QString kSenha = QStringLiteral("s3nh@ secreta");
const QByteArray kFuso = QByteArrayLiteral("America/Sao_Paulo");

// What the client state announced.
struct anuncios
{
    QList<quint32> veiculos;
    QList<int> cargasDePosicoes;
    QList<quint32> posicoes;
    QList<dadosVeiculo_posicao> linhasDePosicao;
    QList<quint64> ocorrencias;
};

// Every member of a position, to compare what was announced with what the cache holds.
QVariantList campos(const dadosVeiculo_posicao& p)
{
    return {p.getVeioid(), p.getData(), p.getVelocidade(), p.getIgnicao(), p.getBloqueio(), p.getBateria(),
            p.getLatitude(), p.getLongitude(), p.getPais(), p.getEstado(), p.getMunicipio(), p.getRua(),
            p.getBairro(), p.getNumero(), p.getSatelite(), p.getMemoria(), p.getPorenome(), p.getSensor1(),
            p.getSensor2(), p.getSensor3(), p.getSensor4(), p.getSensor5(), p.getSensor6(), p.getSensor7(),
            p.getSensor8(), p.getSensor9(), p.getSensor10(), p.getSensor11(), p.getSensor12(), p.getAtuador1(),
            p.getAtuador2(), p.getAtuador3(), p.getAtuador4(), p.getAtuador5(), p.getAtuador6(), p.getAtuador7(),
            p.getAtuador8(), p.getGps(), p.getHodometro(), p.getHorimetro(), p.getRpm(), p.getTemperatura1(),
            p.getTemperatura2(), p.getTemperatura3(), p.getPontoReferenciaCod(), p.getPontoReferenciaDist(),
            p.getPontoReferenciaGraus(), p.getMotoristaLogin(), p.getGps2(), p.getBateria2()};
}

// Each announced position is the cache's row, conversions included.
bool anunciadasComoGravadas(const anuncios& a, cliConf& conf)
{
    for (const dadosVeiculo_posicao& p : a.linhasDePosicao) {
        const QVariantList anunciada = campos(p);
        const QVariantList gravada = campos(conf.getVeiculo_posicao(p.getVeioid()));
        for (int i = 0; i < anunciada.size(); ++i) {
            if (anunciada.at(i).toString() != gravada.at(i).toString()) {
                qWarning("position %u, member %d: announced %s, stored %s", p.getVeioid(), i,
                         qPrintable(anunciada.at(i).toString()), qPrintable(gravada.at(i).toString()));
                return false;
            }
        }
    }
    return !a.linhasDePosicao.isEmpty();
}

int contar(cliConf& conf, const char* tabela)
{
    QSqlQuery q(QSqlDatabase::database(conf.bd()->nomeConexao()));
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))) && q.next()
               ? q.value(0).toInt()
               : -1;
}

// The names of a table's indexes, as the cache's schema holds them.
QStringList indices(cliConf& conf, const char* tabela)
{
    QSqlQuery q(QSqlDatabase::database(conf.bd()->nomeConexao()));
    QStringList nomes;
    q.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? ORDER BY name"));
    q.addBindValue(QLatin1String(tabela));
    if (q.exec())
        while (q.next())
            nomes << q.value(0).toString();
    return nomes;
}

QList<int> codigos(const servidorTeste& s, char tipo)
{
    QList<int> saida;
    for (const quadroTeste& q : s.recebidos())
        if (q.tipo == tipo)
            saida << q.codigo;
    return saida;
}

QSettings configuracoes()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral"));
}

// A server event (pop-ups among them), as the window received it.
struct popup
{
    uint16_t codigo;
    QVariantList dados;
};

// A central scripted for a whole login of 3 vehicles, 3 positions and 2 occurrences, and the
// main window pointed at it, built with its login dialog dismissed (no login yet).
struct cenario
{
    InterfaceRoteiro ui;
    centralTeste central;
    cliConf conf;
    std::unique_ptr<frmMain> j;
    anuncios a;
    // Every server event the window was told of (its novoEvento's sources), and the load's steps.
    QList<popup> popups;
    struct passo
    {
        int lidos;
        int total;
        QString rotulo;
    };
    QList<passo> progresso;
    bool modoConfiguracao = false;

    // 'registroDesconexao': the window keeps its disconnection record (op1.log, reason code fifth).
    bool iniciar(bool registroDesconexao = false)
    {
        if (!central.iniciar())
            return false;
        QSettings s = configuracoes();
        s.clear();
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), int(central.porta()));
        s.setValue(QStringLiteral("janConfig/enviarLogConexao"), registroDesconexao);
        // The language and zone the scripted central keeps for the user: no restart offer.
        s.setValue(QStringLiteral("regiaoIdioma/idioma"), QStringLiteral("pt_BR"));
        s.setValue(QStringLiteral("regiaoIdioma/timeZone"), kFuso);
        s.sync();
        QFile::remove(pastasPrograma::dadosUsuario() + QStringLiteral("/op1.log"));
        // What main puts into the client state before the window.
        conf.setVersao1(3);
        conf.setVersao2(25);
        conf.setVersao3(5);
        conf.setVersao4(1);
        conf.setEdicao(QStringLiteral("m"));
        roteirizar();
        ui.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
        j.reset(new frmMain(&conf, qApp));
        j->setSaidaDoLaco([](int) {});
        if (j->falhaInicial() || j->getEstadoLogin() != frmMain::DESLOGADO)
            return false;
        linhasDaJanela = linhasDoca().size();
        const auto registrar = [this](uint16_t codigo, QVariantList dados) { popups.append({codigo, dados}); };
        QObject::connect(j->dispatcher(), &comandos::novoEvento, registrar);
        QObject::connect(j->eventos(), &tcpClient::novoEvento, registrar);
        QObject::connect(j->principal(), &tcpClient::novoEvento, registrar);
        QObject::connect(j->dispatcher(), &comandos::loginProgresso, [this](int lidos, int total, QString rotulo) {
            if (!j->getLoginCancelado())
                progresso.append({lidos, total, rotulo});
        });
        QObject::connect(&conf, qOverload<dadosVeiculo&>(&cliConf::insVeiculo),
                         [this](dadosVeiculo& v) { a.veiculos << v.getVeioid(); });
        QObject::connect(&conf, &cliConf::insVeiculo_posicao_carga_inicial, [this](QList<dadosVeiculo_posicao>& l) {
            a.cargasDePosicoes << l.size();
            for (const dadosVeiculo_posicao& p : l) {
                a.posicoes << p.getVeioid();
                a.linhasDePosicao << p;
            }
        });
        QObject::connect(&conf, qOverload<dadosVeiculo_posicao&>(&cliConf::insVeiculo_posicao), [this](dadosVeiculo_posicao& p) {
            a.posicoes << p.getVeioid();
            a.linhasDePosicao << p;
        });
        QObject::connect(&conf, qOverload<dadosOcorrencia&>(&cliConf::insOcorrencia),
                         [this](dadosOcorrencia& o) { a.ocorrencias << o.getOcooid(); });
        return true;
    }

    static QByteArray blocoVeiculos()
    {
        // Two arrays, so that the list is read across outer parameters.
        return C::blocoDeArrays({{C::registroVeiculo(C::veiculoN(0)), C::registroVeiculo(C::veiculoN(1))},
                                 {C::registroVeiculo(C::veiculoN(2))}});
    }

    void roteirizar()
    {
        servidorTeste& p = central.principal();
        p.roteiro('L', 1, {S::ack(C::blocoLogin(kPid))});
        p.roteiro('C', 368, {S::ack(C::blocoArrays({C::registroCliente(2000, QStringLiteral("Transportes \u00c1vila")),
                                                    C::registroCliente(2001, QStringLiteral("Log\u00edstica Sul"))}))});
        p.roteiro('C', 8, {S::ack(C::blocoArrays({C::registroAtuador(516, QStringLiteral("Hor\u00e1rio")),
                                                  C::registroAtuador(5, QStringLiteral("Sirene"))}))});
        p.roteiro('C', 5, {S::ack(blocoVeiculos())});
        p.roteiro('C', 6, {S::ack(C::blocoArrays({C::registroPosicao(C::posicaoN(0)), C::registroPosicao(C::posicaoN(1)),
                                                  C::registroPosicao(C::posicaoN(2))}))});
        p.roteiro('C', 42, {S::ack(C::blocoArrays({C::registroOcorrencia(C::ocorrenciaN(0)),
                                                   C::registroOcorrencia(C::ocorrenciaN(1))}))});
        p.roteiro('C', 123, {S::ack(C::blocoArrays({C::registroRelatorio(5, QStringLiteral("Posi\u00e7\u00f5es"))}))});
        p.roteiro('C', 345, {S::ack(P::bloco({P::u32(0, 1)}))});
        p.roteiro('C', 338, {S::ack(P::bloco({P::u32(0, 1)}))});
        p.roteiro('C', 421, {S::ack(C::blocoArrays({P::bloco({P::u16(0, 2), P::latin1(1, QStringLiteral("pt_BR")),
                                                              P::latin1(2, QStringLiteral("Portugu\u00eas"))})}))});
        p.roteiro('C', 422, {S::ack(P::bloco({P::u32(0, 2), P::latin1(1, QString::fromLatin1(kFuso))}))});
        p.roteiro('C', 385, {S::ack(C::blocoArrays({}))});
        // The window's logout and disconnection record.
        p.roteiro('C', 271, {S::ack(QByteArray())});
        p.roteiro('C', 258, {S::ack(P::bloco({}))});
        central.eventos().roteiro('L', 1, {S::ack(C::blocoLogin(kPid))});
        central.temporaria().roteiro('R', 85, {S::ack(QByteArray())});
    }

    // Starts a login as the operator does: the login dialog, filled in and confirmed.
    void iniciarLogin()
    {
        const bool configuracao = modoConfiguracao;
        ui.respostasDialogo.enqueue([configuracao](QDialog* d) {
            auto* l = qobject_cast<frmLogin*>(d);
            l->ledtUsuario->setText(kUsuario);
            l->ledtLogin->setText(kLogin);
            l->ledtSenha->setText(kSenha);
            for (QCheckBox* caixa : l->findChildren<QCheckBox*>())
                if (caixa->text().contains(QStringLiteral("configura"), Qt::CaseInsensitive))
                    caixa->setChecked(configuracao);
            return int(QDialog::Accepted);
        });
        j->logar();
    }

    // Runs a login to its end; false when it did not complete.
    bool logar()
    {
        QSignalSpy fim(j->dispatcher(), &comandos::loginFinalizado);
        iniciarLogin();
        return fim.wait(testsupport::prazoEspera()) && j->getEstadoLogin() == frmMain::LOGADO;
    }

    // The operator confirms the logoff.
    void logoff()
    {
        ui.respostasBotao.enqueue(0);
        j->logar();
    }

    // The lines of the message dock, oldest first, without their time.
    QStringList linhasDoca() const
    {
        QStringList l;
        for (const QString& s : j->findChild<QTextBrowser*>()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            l.prepend(s.mid(9));
        return l;
    }
    // Those written after the window was built (its greeting line aside).
    QStringList mensagens() const { return linhasDoca().mid(linhasDaJanela); }
    int linhasDaJanela = 0;

    // The disconnection causes of the window's last record (request connection: refused 4,
    // closed 1, not found 2, other 8; events connection: 64, 16, 32, 8); -1 without a record.
    int motivosDesconexao() const
    {
        QFile f(pastasPrograma::dadosUsuario() + QStringLiteral("/op1.log"));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QList<QByteArray> campos = f.readAll().split('|');
        return campos.size() == 7 ? campos.at(5).toInt() : -1;
    }

    // The boxes other than the pop-ups that the window shows.
    QList<InterfaceUsuario::Mensagem> caixas() const
    {
        QList<InterfaceUsuario::Mensagem> l;
        for (const InterfaceUsuario::Mensagem& m : ui.mensagens)
            if (!m.rico)
                l << m;
        return l;
    }
};

// A record without one of its parameters, or with that parameter four bytes wider.
QByteArray semParametro(const QByteArray& registro, int id, bool alargar = false)
{
    QByteArray saida(1, '\0');
    int n = 0;
    int pos = 1;
    for (int i = 0; i < quint8(registro.at(0)); ++i) {
        const int pid = quint8(registro.at(pos));
        const int tamanho = quint8(registro.at(pos + 1)) | (quint8(registro.at(pos + 2)) << 8);
        QByteArray valor = registro.mid(pos + 3, tamanho);
        pos += 3 + tamanho;
        if (pid == id && !alargar)
            continue;
        if (pid == id)
            valor.append(4, '\0');
        saida.append(char(pid)).append(char(valor.size() & 0xFF)).append(char(valor.size() >> 8)).append(valor);
        ++n;
    }
    saida[0] = char(n);
    return saida;
}

} // namespace

class tst_login : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loginCompleto_data();
    void loginCompleto();
    void eventoNaSessao();
    void cargaDeixaOsIndices();
    void conexaoTemporaria();
    void logoffEnviaRegistro();
    void perdaNoMeioDosVeiculos_data();
    void perdaNoMeioDosVeiculos();
    void perdaDaConexaoDeEventos();
    void cancelamentoDuranteCarga();
    void loginRecusadoPeloServidor();
    void registroRuimNoMeioDoLogin_data();
    void registroRuimNoMeioDoLogin();
    void loginSemSucessoLimpaSegredos_data();
    void loginSemSucessoLimpaSegredos();
    void respostaSemTratadorNaSessao_data();
    void respostaSemTratadorNaSessao();

private:
    QTemporaryDir m_pasta;
};

void tst_login::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<tcpClient*>("tcpClient*");
    qRegisterMetaType<QAbstractSocket::SocketError>();
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    // The window's settings store and its disconnection records (the user's data folder) live in a
    // folder of their own.
    QVERIFY(m_pasta.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_pasta.path());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_pasta.path()));
    QDir::setCurrent(m_pasta.path());
}

void tst_login::loginCompleto_data()
{
    QTest::addColumn<bool>("modoConfiguracao");
    QTest::newRow("login normal") << false;
    QTest::newRow("modo configuracao") << true;
}

void tst_login::loginCompleto()
{
    QFETCH(bool, modoConfiguracao);
    cenario c;
    QVERIFY(c.iniciar());
    c.modoConfiguracao = modoConfiguracao;
    QSignalSpy aceito(c.j->dispatcher(), &comandos::loginAceito);
    QSignalSpy fim(c.j->dispatcher(), &comandos::loginFinalizado);
    QSignalSpy configuracoes(c.j->dispatcher(), &comandos::tratarConfiguracoesLogin);
    // The login's own requests: what the server received when the login completed (the window's
    // requests of a completed login follow).
    QList<quadroTeste> doLogin;
    QObject::connect(c.j->dispatcher(), &comandos::loginFinalizado,
                     [&] { doLogin = c.central.principal().recebidos(); });
    QVERIFY(c.logar());

    // The login frame: 'L', code 1, the version bytes fourth, first, second, third, and the
    // nine parameters.
    servidorTeste& p = c.central.principal();
    quadroTeste login;
    QVERIFY(p.aguardarQuadro('L', 1, &login));
    QCOMPARE(login.versao, P::deHex("01 03 19 05"));
    const QByteArray bloco = P::bloco({P::latin1(0, kUsuario), P::latin1(1, kLogin), P::latin1(2, kSenha),
                                       P::latin1(3, QStringLiteral("127.0.0.1")), P::u16(4, 0),
                                       P::latin1(5, QStringLiteral("pt_BR")), P::latin1(6, QStringLiteral("5.7.0")),
                                       P::latin1(7, QString::fromLatin1(kFuso)), P::u8(8, 0)});
    QCOMPARE(P::hex(login.bruto), P::hex(QByteArray("L") + P::deHex("01 00 01 03 19 05") + bloco));

    QCOMPARE(aceito.count(), 1);
    QCOMPARE(aceito.at(0).at(0).value<uint16_t>(), kPid);
    QCOMPARE(c.conf.getPid(), kPid);
    QCOMPARE(c.conf.getSessao(), QByteArrayLiteral("TOKEN-0123456789"));

    // Every request of the login went out, the load chain in its order, each registered
    // with the dispatcher as requester. Beside them, the window's table asks for the names of
    // the positions' nearest points itself (112), and for nothing else.
    QList<int> pedidos;
    QList<int> daTabela;
    for (const quadroTeste& q : doLogin) {
        if (q.tipo != 'C')
            continue;
        QObject* solicitante = c.conf.getComando(q.ticket).solicitante.data();
        if (solicitante == c.j->tabela()) {
            daTabela << q.codigo;
            continue;
        }
        QCOMPARE(solicitante, static_cast<QObject*>(c.j->dispatcher()));
        pedidos << q.codigo;
    }
    QCOMPARE(daTabela.isEmpty(), modoConfiguracao);
    for (int codigo : daTabela)
        QCOMPARE(codigo, 112);
    for (int codigo : {368, 41, 338, 317, 385, 421, 422})
        QVERIFY2(pedidos.contains(codigo), qPrintable(QString::number(codigo)));
    const QList<int> cadeiaEsperada =
        modoConfiguracao ? QList<int>{368, 8, 5, 123, 345} : QList<int>{368, 8, 5, 6, 42, 123, 345};
    QList<int> cadeia;
    for (int codigo : pedidos)
        if (QList<int>{368, 8, 5, 6, 42, 123, 345}.contains(codigo))
            cadeia << codigo;
    QCOMPARE(cadeia, cadeiaEsperada);
    QCOMPARE(pedidos.size(), cadeiaEsperada.size() + 6); // nothing twice

    // The cache holds the load.
    cliConf& conf = c.conf;
    QCOMPARE(contar(conf, "cliente"), 2);
    QCOMPARE(contar(conf, "atuador"), 2);
    QCOMPARE(contar(conf, "veiculo"), 3);
    QCOMPARE(conf.getQtdVeiculos(), 3);
    const C::veiculo v = C::veiculoN(1);
    const dadosVeiculo vc = conf.getVeiculo(v.veioid);
    QCOMPARE(vc.getPlaca(), v.placa);
    QCOMPARE(vc.getDescricao(), v.descricao);
    QCOMPARE(vc.getSensor1(), v.sensores[0]);
    QCOMPARE(vc.getSensor9(), v.sensores[8]);
    QCOMPARE(vc.getEquipModelo(), v.modelo);
    QCOMPARE(vc.getCorIcone(), v.corIcone);
    QCOMPARE(conf.getCliente(2000).getNome(), QStringLiteral("Transportes \u00c1vila"));
    QCOMPARE(conf.getAtuador(516).getDescricao(), QStringLiteral("Hor\u00e1rio"));
    QCOMPARE(conf.getRelatorios().size(), 1);
    QVERIFY(conf.isGerenciadora());
    QVERIFY(conf.getAutorizacaoChat());
    QCOMPARE(contar(conf, "idioma"), 1);
    QCOMPARE(configuracoes.count(), 1);
    // Vehicles are announced after their commit, in arrival order.
    QCOMPARE(c.a.veiculos, (QList<quint32>{1000, 1001, 1002}));

    if (modoConfiguracao) {
        QCOMPARE(contar(conf, "veiculo_posicao"), 0);
        QCOMPARE(contar(conf, "ocorrencia"), 0);
        QVERIFY(c.a.posicoes.isEmpty());
        QVERIFY(c.a.ocorrencias.isEmpty());
    } else {
        QCOMPARE(contar(conf, "veiculo_posicao"), 3);
        const C::posicao pe = C::posicaoN(2);
        const dadosVeiculo_posicao pc = conf.getVeiculo_posicao(pe.veioid);
        QCOMPARE(pc.getLatitude(), pe.latitude);
        QCOMPARE(pc.getLongitude(), pe.longitude);
        QCOMPARE(pc.getPais(), pe.pais);
        QCOMPARE(pc.getMunicipio(), pe.municipio);
        QCOMPARE(pc.getSensor5(), qint16(pe.sensor5));
        QCOMPARE(pc.getHodometro(), QStringLiteral("12345.2"));
        QCOMPARE(pc.getTemperatura2(), QString());
        // The positions arrive as one list after their commit, as the cache holds them.
        QCOMPARE(c.a.cargasDePosicoes, QList<int>{3});
        QCOMPARE(c.a.posicoes, (QList<quint32>{1000, 1001, 1002}));
        QVERIFY(anunciadasComoGravadas(c.a, conf));

        QCOMPARE(contar(conf, "ocorrencia"), 2);
        const C::ocorrencia oe = C::ocorrenciaN(1);
        const dadosOcorrencia oc = conf.getOcorrencia(oe.ocooid);
        QCOMPARE(oc.getVeioid(), oe.veioid);
        QCOMPARE(oc.getEventoConf(), oe.configuracao);
        QCOMPARE(oc.getTextoMacro(), oe.macro);
        QCOMPARE(oc.getEveoid(), oe.eveoid);
        QCOMPARE(c.a.ocorrencias, (QList<quint64>{C::ocorrenciaN(0).ocooid, oe.ocooid}));
        QVERIFY(conf.getOcorrenciasCarregadas());
    }
    QVERIFY(!conf.emCargaEmMassa());

    // Progress: one step per load reply, of a total of 7.
    const QStringList rotulos = modoConfiguracao
                                    ? QStringList{QStringLiteral("Obtendo dados: Clientes"),
                                                  QStringLiteral("Obtendo dados: Atuadores"),
                                                  QStringLiteral("Obtendo dados: Veículos"),
                                                  QStringLiteral("Obtendo dados: Cadastro de relatórios")}
                                    : QStringList{QStringLiteral("Obtendo dados: Clientes"),
                                                  QStringLiteral("Obtendo dados: Atuadores"),
                                                  QStringLiteral("Obtendo dados: Veículos"),
                                                  QStringLiteral("Obtendo dados: últimas posições dos veículos"),
                                                  QStringLiteral("Obtendo dados: Ocorrências pendentes"),
                                                  QStringLiteral("Obtendo dados: Cadastro de relatórios")};
    QCOMPARE(c.progresso.size(), rotulos.size());
    for (int i = 0; i < rotulos.size(); ++i) {
        QCOMPARE(c.progresso.at(i).lidos, i + 1);
        QCOMPARE(c.progresso.at(i).total, 7);
        QCOMPARE(c.progresso.at(i).rotulo, rotulos.at(i));
    }

    // The events connection logged in with the same credentials and the returned session id.
    quadroTeste segundo;
    QVERIFY(c.central.eventos().aguardarQuadro('L', 1, &segundo));
    QCOMPARE(segundo.versao, login.versao);
    for (int id : {0, 1, 2, 5, 6, 7})
        QCOMPARE(segundo.parametro(id)->valor, login.parametro(id)->valor);
    QCOMPARE(segundo.numero(4), quint64(kPid));
    QCOMPARE(c.central.eventos().recebidos().size(), 1);
    QCOMPARE(fim.count(), 1);
    QCOMPARE(fim.at(0).at(0).toBool(), false);
    QVERIFY(conf.getCargaConcluida());
    // The login's two connections, and the one-off connection of the dock map's first image.
    ESPERAR_IGUAL(c.central.conexoesAceitas(), 3);

    // Nothing went wrong on the way: no box (configuration mode's notice aside), no pop-up, no
    // lost connection.
    QCOMPARE(c.ui.titulos(), modoConfiguracao ? QStringList{QStringLiteral("Modo Configura\u00e7\u00e3o")} : QStringList());
    QVERIFY(c.popups.isEmpty());
    QCOMPARE(c.mensagens(), (QStringList{QStringLiteral("Efetuando login no sistema"), QStringLiteral("Logado com sucesso")}));
}

// The lists that fill emptied tables leave them, after the login and after the next one, with
// every index of their schema, and the rows they brought found through them.
void tst_login::cargaDeixaOsIndices()
{
    cenario c;
    QVERIFY(c.iniciar());
    const QStringList doVeiculo{QStringLiteral("veiculo_veioid"), QStringLiteral("veiculo_veiplaca")};
    const QStringList daOcorrencia{QStringLiteral("ocorrencia_ocoeventoconf"), QStringLiteral("ocorrencia_ocooid"),
                                   QStringLiteral("ocorrencia_ocoveioid")};
    for (int vez = 0; vez < 2; ++vez) {
        if (vez == 1) {
            c.logoff();
            ESPERAR_VERDADE(c.j->getEstadoLogin() == frmMain::DESLOGADO);
        }
        QVERIFY(c.logar());
        QCOMPARE(indices(c.conf, "veiculo"), doVeiculo);
        QCOMPARE(indices(c.conf, "ocorrencia"), daOcorrencia);
        QSqlQuery q(QSqlDatabase::database(c.conf.bd()->nomeConexao()));
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM ocorrencia INDEXED BY ocorrencia_ocooid WHERE ocooid > 0")) && q.next());
        QCOMPARE(q.value(0).toInt(), contar(c.conf, "ocorrencia"));
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM veiculo INDEXED BY veiculo_veiplaca WHERE veiplaca > ''")) && q.next());
        QCOMPARE(q.value(0).toInt(), contar(c.conf, "veiculo"));
        QCOMPARE(contar(c.conf, "ocorrencia"), 2);
        QCOMPARE(contar(c.conf, "veiculo"), 3);
    }
}

// After the login, a position event on the events connection is answered, updates the cache
// and is announced to the windows.
void tst_login::eventoNaSessao()
{
    cenario c;
    QVERIFY(c.iniciar());
    QVERIFY(c.logar());
    c.a = anuncios();
    QSignalSpy eventos(c.j->dispatcher(), &comandos::novoEvento);

    // The vehicle has a row: the event updates it. An odometer that is not a number keeps the
    // stored one, and what is announced is the updated row.
    C::posicao nova = C::posicaoN(1);
    nova.latitude = -22.9068;
    nova.longitude = -43.1729;
    nova.municipio = QStringLiteral("Niter\u00f3i");
    nova.hodometro = QStringLiteral("sem leitura");
    c.central.eventos().enviarEvento(5, 4321, C::registroPosicao(nova));
    quadroTeste resposta;
    QVERIFY(c.central.eventos().aguardarQuadro('A', 5, &resposta));
    QCOMPARE(resposta.ticket, quint16(4321));
    QCOMPARE(resposta.bruto.size(), 5);
    ESPERAR_IGUAL(c.a.posicoes, QList<quint32>{nova.veioid});

    const dadosVeiculo_posicao pc = c.conf.getVeiculo_posicao(nova.veioid);
    QCOMPARE(pc.getLatitude(), nova.latitude);
    QCOMPARE(pc.getMunicipio(), nova.municipio);
    QCOMPARE(pc.getHodometro(), QStringLiteral("12345.1"));
    QVERIFY(anunciadasComoGravadas(c.a, c.conf));
    QCOMPARE(contar(c.conf, "veiculo_posicao"), 3);
    QVERIFY(c.a.cargasDePosicoes.isEmpty());
    QCOMPARE(eventos.count(), 1);
    QCOMPARE(eventos.at(0).at(0).value<uint16_t>(), uint16_t(5));
    QCOMPARE(eventos.at(0).at(1).toList().value(0).toUInt(), nova.veioid);
    QCOMPARE(c.j->getEstadoLogin(), int(frmMain::LOGADO));
    QVERIFY(c.ui.mensagens.isEmpty());
}

// A one-off connection in a session: its report frame carries the session id and token of
// the login, the server's 'A' 85 reaches every listener as reportOk with the ticket and the
// new connection, and a second request drops the first connection.
void tst_login::conexaoTemporaria()
{
    cenario c;
    QVERIFY(c.iniciar());
    QVERIFY(c.logar());
    QSignalSpy relatorio(c.j->dispatcher(), &comandos::reportOk);
    QObject solicitante;
    c.j->report(&solicitante);
    QVERIFY(relatorio.wait(testsupport::prazoEspera()));

    quadroTeste r;
    QVERIFY(c.central.temporaria().aguardarQuadro('R', 85, &r));
    QCOMPARE(r.bruto.size(), 23);
    QCOMPARE(r.pid, kPid);
    QCOMPARE(r.sessao, QByteArrayLiteral("TOKEN-0123456789"));
    QCOMPARE(relatorio.count(), 1);
    const quint16 ticket = relatorio.at(0).at(0).value<uint16_t>();
    QCOMPARE(ticket, r.ticket);
    QCOMPARE(relatorio.at(0).at(1).value<tcpClient*>(), c.j->temporaria());
    QCOMPARE(c.conf.getComando(ticket).solicitante.data(), &solicitante);
    QCOMPARE(c.j->temporaria()->getNome(), QStringLiteral("tcpClientTemporaria"));

    QPointer<tcpClient> primeira = c.j->temporaria();
    c.j->report(&solicitante);
    QVERIFY(relatorio.wait(testsupport::prazoEspera()));
    QCOMPARE(relatorio.at(1).at(1).value<tcpClient*>(), c.j->temporaria());
    ESPERAR_VERDADE(primeira.isNull());
    // The session's own connections are untouched.
    QCOMPARE(c.j->principal()->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(c.j->eventos()->state(), QAbstractSocket::ConnectedState);
    QVERIFY(c.ui.mensagens.isEmpty());
}

// The logoff sends the logout record before it closes both connections, and leaves an
// empty cache.
void tst_login::logoffEnviaRegistro()
{
    cenario c;
    QVERIFY(c.iniciar());
    QVERIFY(c.logar());
    c.logoff();
    QVERIFY(c.central.principal().aguardarQuadro('C', 271));
    QCOMPARE(c.j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QCOMPARE(c.j->principal()->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(c.j->eventos()->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(contar(c.conf, "veiculo"), 0);
    QVERIFY(!c.conf.getCargaConcluida());
    QVERIFY(!c.conf.getOcorrenciasCarregadas());
    // The only box is the logoff's confirmation.
    QCOMPARE(c.ui.mensagens.size(), 1);
    QCOMPARE(c.ui.mensagens.at(0).texto, QStringLiteral("Tem certeza que deseja efetuar logoff?"));
}

// The server closes the request connection in the middle of the vehicle list: one loss is
// reported, the cache's transaction is not left open, nothing stays held back, and a new
// login on a fresh cache loads the vehicles.
void tst_login::perdaNoMeioDosVeiculos_data()
{
    QTest::addColumn<int>("corte");
    QTest::addColumn<int>("veiculosGravados");
    const QByteArray quadro = P::quadro('A', 5, 0, cenario::blocoVeiculos());
    // Header, count byte, first outer parameter's id and length, then the first array.
    const int primeiroArray = 5 + 1 + 3
                              + P::array({C::registroVeiculo(C::veiculoN(0)), C::registroVeiculo(C::veiculoN(1))}).size();
    QTest::newRow("dentro do primeiro registro") << 40 << 0;
    QTest::newRow("dentro do segundo array") << primeiroArray + 20 << 2;
    QTest::newRow("antes do ultimo byte") << int(quadro.size()) - 1 << 2;
}

void tst_login::perdaNoMeioDosVeiculos()
{
    QFETCH(int, corte);
    QFETCH(int, veiculosGravados);
    cenario c;
    QVERIFY(c.iniciar(true));
    servidorTeste& p = c.central.principal();
    p.roteiro('C', 5, {}); // answered by hand below
    QSignalSpy perdas(c.j->principal(), &tcpClient::conexaoPerdida);
    QSignalSpy perdasEventos(c.j->eventos(), &tcpClient::conexaoPerdida);
    QSignalSpy veiculosOk(c.j->dispatcher(), &comandos::loginVeiculosOk);

    // The state of the cache when the loss is reported: the dock's line comes before the session
    // is torn down (its box opens after that).
    bool observado = false;
    bool emCarga = true;
    bool transacaoLivre = false;
    int gravados = -1;
    int anunciados = -1;
    QString conexaoAntiga;
    auto* doca = c.j->findChild<QTextBrowser*>();
    QVERIFY(doca);
    QMetaObject::Connection aoRelatar;
    aoRelatar = connect(doca, &QTextBrowser::textChanged, this, [&] {
        if (observado || c.mensagens().count(QStringLiteral("Falha na conexão.")) != 1)
            return;
        disconnect(aoRelatar);
        observado = true;
        cliConf& conf = c.conf;
        emCarga = conf.emCargaEmMassa();
        conexaoAntiga = conf.bd()->nomeConexao();
        gravados = contar(conf, "veiculo");
        anunciados = c.a.veiculos.size();
        // A write and its commit work: no transaction was left open.
        QSqlDatabase bd = QSqlDatabase::database(conexaoAntiga);
        transacaoLivre = bd.transaction();
        QSqlQuery q(bd);
        transacaoLivre = transacaoLivre && q.exec(QStringLiteral("INSERT INTO cliente (clioid, clinome) VALUES (9, 'x')"))
                         && bd.commit();
    });

    c.iniciarLogin();
    quadroTeste pedido;
    QVERIFY(p.aguardarQuadro('C', 5, &pedido));
    p.enviarCortado(P::quadro('A', 5, pedido.ticket, cenario::blocoVeiculos()), corte);
    QVERIFY(perdas.wait(testsupport::prazoEspera()));
    QTest::qWait(100);

    QVERIFY(observado);
    QCOMPARE(perdas.count(), 1);
    QCOMPARE(perdas.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
    QCOMPARE(perdasEventos.count(), 0);
    QCOMPARE(c.ui.titulos(), QStringList{QStringLiteral("Falha na conexão")});
    QCOMPARE(c.mensagens().count(QStringLiteral("Falha na conexão.")), 1);
    QCOMPARE(c.motivosDesconexao(), 1);
    QVERIFY(!emCarga);
    QVERIFY(transacaoLivre);
    QCOMPARE(gravados, veiculosGravados);
    QCOMPARE(anunciados, veiculosGravados);
    QCOMPARE(veiculosOk.count(), 0);
    // The load's reply failed only because the connection went: no pop-up of its own.
    QVERIFY(c.popups.isEmpty());
    QCOMPARE(c.j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QCOMPARE(codigos(p, 'C').count(6), 0); // the chain stopped there

    // The session was torn down: a new, empty cache.
    QCOMPARE(contar(c.conf, "cliente"), 0);
    QCOMPARE(contar(c.conf, "veiculo"), 0);
    QVERIFY(!c.conf.emCargaEmMassa());

    // A new login loads everything on the fresh cache.
    p.roteiro('C', 5, {S::ack(cenario::blocoVeiculos())});
    c.a = anuncios();
    c.ui.mensagens.clear();
    QVERIFY(c.logar());
    QCOMPARE(contar(c.conf, "veiculo"), 3);
    QCOMPARE(contar(c.conf, "veiculo_posicao"), 3);
    QCOMPARE(contar(c.conf, "ocorrencia"), 2);
    QCOMPARE(contar(c.conf, "cliente"), 2);
    QCOMPARE(c.a.veiculos, (QList<quint32>{1000, 1001, 1002}));
    QCOMPARE(c.a.cargasDePosicoes, QList<int>{3});
    QCOMPARE(c.conf.getVeiculo(1002).getPlaca(), C::veiculoN(2).placa);
    QCOMPARE(perdas.count(), 1);
    QVERIFY(c.ui.mensagens.isEmpty());
}

// The events connection lost after the login ends the session once, with one loss box; tearing
// down the request connection reports nothing more.
void tst_login::perdaDaConexaoDeEventos()
{
    cenario c;
    QVERIFY(c.iniciar(true));
    QVERIFY(c.logar());
    QSignalSpy perdas(c.j->principal(), &tcpClient::conexaoPerdida);
    QSignalSpy perdasEventos(c.j->eventos(), &tcpClient::conexaoPerdida);
    const int linhasAntes = c.mensagens().size();
    c.central.eventos().fechar();
    QVERIFY(perdasEventos.wait(testsupport::prazoEspera()));
    QTest::qWait(100);
    QCOMPARE(perdasEventos.count(), 1);
    QCOMPARE(perdas.count(), 0);
    const QStringList novas = c.mensagens().mid(linhasAntes);
    QCOMPARE(novas.count(QStringLiteral("Falha na segunda conexão.")), 1);
    QCOMPARE(novas.count(QStringLiteral("Falha na conexão.")), 0);
    QCOMPARE(c.motivosDesconexao(), 16);
    QCOMPARE(c.ui.titulos(), QStringList{QStringLiteral("Falha na conexão")});
    QCOMPARE(c.ui.mensagens.at(0).texto, QStringLiteral("Conexão encerrada pelo servidor."));
    QCOMPARE(c.j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QCOMPARE(c.j->principal()->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(contar(c.conf, "veiculo"), 0);
}

// The operator cancels while the vehicle list is still arriving: the reply handler waiting for
// its bytes unwinds without a pop-up or a lost-connection report, the transaction it opened does
// not outlive the cache it was opened on, and the next login loads normally.
void tst_login::cancelamentoDuranteCarga()
{
    cenario c;
    QVERIFY(c.iniciar());
    servidorTeste& p = c.central.principal();
    p.roteiro('C', 5, {});
    QSignalSpy perdas(c.j->principal(), &tcpClient::conexaoPerdida);
    QSignalSpy veiculosOk(c.j->dispatcher(), &comandos::loginVeiculosOk);
    c.iniciarLogin();
    quadroTeste pedido;
    QVERIFY(p.aguardarQuadro('C', 5, &pedido));
    const QByteArray resposta = P::quadro('A', 5, pedido.ticket, cenario::blocoVeiculos());
    // The first array and part of the second; the rest never comes. The cancel comes as a user
    // action does, from the event loop that the waiting read runs, once that read waits.
    bool lendoNoCancelamento = false;
    QTimer passo;
    connect(&passo, &QTimer::timeout, c.j.get(), [&] {
        if (!p.ocioso() || tcpClient::quadrosEmCurso() == 0)
            return;
        passo.stop();
        lendoNoCancelamento = tcpClient::leiturasAtivas() > 0;
        c.j->cancelarLogin(false);
    });
    p.enviar(resposta.left(resposta.size() - 30));
    passo.start(1);
    ESPERAR_IGUAL(c.j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QVERIFY(lendoNoCancelamento);
    ESPERAR_IGUAL(tcpClient::leiturasAtivas(), 0);
    QTest::qWait(100);

    QCOMPARE(perdas.count(), 0);
    QCOMPARE(veiculosOk.count(), 0);
    QVERIFY(c.popups.isEmpty());
    QVERIFY(c.ui.mensagens.isEmpty());
    QVERIFY(c.mensagens().contains(QStringLiteral("Login cancelado")));
    QVERIFY(!c.conf.emCargaEmMassa());
    QCOMPARE(contar(c.conf, "veiculo"), 0);
    // The fresh cache takes a transaction of its own.
    QVERIFY(QSqlDatabase::database(c.conf.bd()->nomeConexao()).transaction());
    QVERIFY(QSqlDatabase::database(c.conf.bd()->nomeConexao()).commit());

    p.roteiro('C', 5, {S::ack(cenario::blocoVeiculos())});
    c.a = anuncios();
    QVERIFY(c.logar());
    QCOMPARE(contar(c.conf, "veiculo"), 3);
    QCOMPARE(c.a.veiculos, (QList<quint32>{1000, 1001, 1002}));
    QCOMPARE(perdas.count(), 0);
    QVERIFY(c.ui.mensagens.isEmpty());
}

// A refused login: the client is reset, then the server's text is shown; no load request and no
// events connection follow.
void tst_login::loginRecusadoPeloServidor()
{
    cenario c;
    QVERIFY(c.iniciar());
    c.central.principal().roteiro('L', 1, {S::nack(QStringLiteral("Usu\u00e1rio bloqueado"))});
    QSignalSpy recusado(c.j->dispatcher(), &comandos::loginRecusado);
    QSignalSpy perdas(c.j->principal(), &tcpClient::conexaoPerdida);
    c.iniciarLogin();
    QVERIFY(recusado.wait(testsupport::prazoEspera()));
    QTest::qWait(100);
    QCOMPARE(c.j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QCOMPARE(c.ui.mensagens.size(), 1);
    QCOMPARE(c.ui.mensagens.at(0).texto, QStringLiteral("Usu\u00e1rio bloqueado"));
    QCOMPARE(perdas.count(), 0);
    QVERIFY(codigos(c.central.principal(), 'C').isEmpty());
    QCOMPARE(c.central.conexoesAceitas(), 1);
    QCOMPARE(c.j->principal()->state(), QAbstractSocket::UnconnectedState);
}

// A bad record in the middle of a list of the load (no key id, a number wider than its field) is
// skipped: the good records are stored, the reply shows one pop-up, and the load goes on to the end.
void tst_login::registroRuimNoMeioDoLogin_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QByteArray>("bloco");
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<int>("guardados");

    const QByteArray v0 = C::registroVeiculo(C::veiculoN(0));
    const QByteArray v1 = C::registroVeiculo(C::veiculoN(1));
    const QByteArray v2 = C::registroVeiculo(C::veiculoN(2));
    QTest::newRow("veiculo sem veioid") << 5 << C::blocoArrays({v0, semParametro(v1, 0), v2}) << "veiculo" << 2;
    QTest::newRow("veiculo com veioid largo")
        << 5 << C::blocoArrays({semParametro(v0, 0, true), semParametro(v1, 0, true), v2}) << "veiculo" << 1;
    QTest::newRow("posicao sem veioid")
        << 6
        << C::blocoArrays({C::registroPosicao(C::posicaoN(0)), semParametro(C::registroPosicao(C::posicaoN(1)), 0),
                           C::registroPosicao(C::posicaoN(2))})
        << "veiculo_posicao" << 2;
    QTest::newRow("ocorrencia sem ocooid")
        << 42
        << C::blocoArrays({semParametro(C::registroOcorrencia(C::ocorrenciaN(0)), 0),
                           C::registroOcorrencia(C::ocorrenciaN(1))})
        << "ocorrencia" << 1;
    QTest::newRow("cliente sem clioid")
        << 368
        << C::blocoArrays({semParametro(C::registroCliente(2000, QStringLiteral("A")), 0),
                           C::registroCliente(2001, QStringLiteral("B"))})
        << "cliente" << 1;
    const auto ponto = [](quint32 id) {
        return P::bloco({P::u32(0, id), P::latin1(2, QStringLiteral("P%1").arg(id)), P::real(4, -23.5), P::real(5, -46.5)});
    };
    QTest::newRow("ponto de referencia sem poreoid")
        << 41 << C::blocoArrays({ponto(1), semParametro(ponto(2), 0), ponto(3)}) << "ponto_referencia" << 2;
    // Two records announced; the second says three parameters and ends inside the first.
    QTest::newRow("ponto de referencia com registro cortado")
        << 41
        << P::bloco({P::bytes(0, QByteArray::fromHex("010002000200") + ponto(1) + QByteArray::fromHex("0300040001"))})
        << "ponto_referencia" << 1;
    const auto motorista = [](quint32 id) {
        return P::bloco({P::u32(0, id), P::latin1(1, QStringLiteral("M%1").arg(id)), P::u32(7, 2000)});
    };
    QTest::newRow("motorista sem motoid")
        << 317 << C::blocoArrays({motorista(1), semParametro(motorista(2), 0), motorista(3)}) << "motorista" << 2;
    QTest::newRow("motorista com motoid largo")
        << 317 << C::blocoArrays({motorista(1), semParametro(motorista(2), 0, true), motorista(3)}) << "motorista" << 2;
}

void tst_login::registroRuimNoMeioDoLogin()
{
    QFETCH(int, codigo);
    QFETCH(QByteArray, bloco);
    QFETCH(QString, tabela);
    QFETCH(int, guardados);
    cenario c;
    QVERIFY(c.iniciar());
    c.central.principal().roteiro('C', quint16(codigo), {S::ack(bloco)});
    QVERIFY(c.logar());
    QCOMPARE(contar(c.conf, qPrintable(tabela)), guardados);
    QCOMPARE(c.popups.size(), 1);
    QCOMPARE(c.popups.at(0).dados.value(0).toString(), QStringLiteral("Resposta inesperada do servidor"));
    // No box but the pop-up itself, which the window shows in its turn.
    QVERIFY(c.caixas().isEmpty());
    c.j->mostrarPopup();
    QCOMPARE(c.ui.titulos(), QStringList{QStringLiteral("Resposta inesperada do servidor")});
    QVERIFY(!c.conf.emCargaEmMassa());
}

// A refused login and a login whose acceptance cannot be read leave neither the password nor the
// session value behind; a completed login keeps them for the session.
void tst_login::loginSemSucessoLimpaSegredos_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<bool>("aceito");
    QTest::newRow("recusado") << 0 << false;
    QTest::newRow("aceite ilegivel") << 1 << false;
    QTest::newRow("aceito") << 2 << true;
}

void tst_login::loginSemSucessoLimpaSegredos()
{
    QFETCH(int, caso);
    QFETCH(bool, aceito);
    cenario c;
    QVERIFY(c.iniciar());
    const S::resposta respostas[] = {S::nack(QStringLiteral("Senha incorreta")), S::ack(P::bloco({P::u16(0, kPid)})),
                                     S::ack(C::blocoLogin(kPid))};
    c.central.principal().roteiro('L', 1, {respostas[caso]});
    c.conf.setSessao(QByteArray("SESSAO-ANTERIOR1"));
    QSignalSpy recusado(c.j->dispatcher(), &comandos::loginRecusado);
    QSignalSpy fim(c.j->dispatcher(), &comandos::loginFinalizado);
    QSignalSpy aceite(c.j->dispatcher(), &comandos::loginAceito);
    c.iniciarLogin();
    ESPERAR_VERDADE(recusado.count() + fim.count() + aceite.count() > 0);
    // An unsuccessful login ends once the reply's handler has returned.
    if (!aceito)
        ESPERAR_IGUAL(c.j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QCOMPARE(c.conf.getSenha().isEmpty(), !aceito);
    QCOMPARE(c.conf.getSessao() == QByteArray(16, '\0'), !aceito);
}

// A reply with a code that has no handler, followed by a valid frame, in a running session:
// one "Resposta inesperada do servidor" pop-up, and the next frame is handled.
void tst_login::respostaSemTratadorNaSessao_data()
{
    QTest::addColumn<int>("codigo");
    QTest::newRow("codigo sem tratador") << 16;
    QTest::newRow("tratador ainda por escrever") << 41;
    QTest::newRow("resposta de evento na conexao de pedidos") << 0;
}

void tst_login::respostaSemTratadorNaSessao()
{
    QFETCH(int, codigo);
    cenario c;
    QVERIFY(c.iniciar());
    QVERIFY(c.logar());
    QVERIFY(c.conf.isGerenciadora());
    QSignalSpy aceitos(c.j->dispatcher(), &comandos::comandoAceito);
    QSignalSpy perdas(c.j->principal(), &tcpClient::conexaoPerdida);

    const QByteArray semTratador = P::quadro('A', quint16(codigo), 900,
                                             P::bloco({P::u32(0, 7), P::latin1(1, QStringLiteral("texto")),
                                                       P::bytes(2, QByteArray(3000, 'z'))}));
    c.central.principal().enviar(semTratador + P::quadro('A', 338, 901, P::bloco({P::u32(0, 0)}))
                                 + P::quadro('A', 2, 902, P::bloco({})));
    QVERIFY(aceitos.wait(testsupport::prazoEspera()));

    QCOMPARE(aceitos.count(), 1);
    QCOMPARE(aceitos.at(0).at(1).value<uint16_t>(), uint16_t(902));
    QVERIFY(!c.conf.isGerenciadora()); // the frame right after it was handled
    QCOMPARE(c.popups.size(), 1);
    QCOMPARE(c.popups.at(0).codigo, uint16_t(8));
    QCOMPARE(c.popups.at(0).dados.value(0).toString(), QStringLiteral("Resposta inesperada do servidor"));
    QCOMPARE(c.popups.at(0).dados.value(1).toString(),
             QStringLiteral("Ocorreu uma resposta inesperada do servidor ao executar o comando: |")
                 + comandos::descricaoComando(quint16(codigo)));
    QTest::qWait(50);
    QCOMPARE(perdas.count(), 0);
    QCOMPARE(c.j->getEstadoLogin(), int(frmMain::LOGADO));
    QCOMPARE(c.j->principal()->state(), QAbstractSocket::ConnectedState);
    // No box but the pop-up itself, which the window shows in its turn.
    QVERIFY(c.caixas().isEmpty());
    c.j->mostrarPopup();
    QCOMPARE(c.ui.titulos(), QStringList{QStringLiteral("Resposta inesperada do servidor")});
}

QTEST_MAIN(tst_login)
#include "tst_login.moc"
