// The monitoring table of the main window in a whole session against the scripted central over
// 127.0.0.1: a login of 3 vehicles fills it, and the server's events (position, vehicle, removal, occurrence) change
// its rows. And the real sound player: our WAV files play to their end on a null audio output.
#include "cargateste.h"
#include "centralteste.h"
#include "cliconf.h"
#include "comandos.h"
#include "frmlogin.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "modelomonitor.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "tabelamonitor.h"
#include "tocadorsom.h"

#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

using P = protocoloTeste;
using S = servidorTeste;
namespace C = cargaTeste;

class tst_tabelaMonitorSessao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eventosMudamAsLinhas();
    void tocadorRealTocaAteOFim();

private:
    QTemporaryDir m_pasta;
};

void tst_tabelaMonitorSessao::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint16_t>("uint16_t");
    QVERIFY(m_pasta.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_pasta.path());
}

void tst_tabelaMonitorSessao::eventosMudamAsLinhas()
{
    GravadorInterface ui;
    centralTeste central;
    QVERIFY(central.iniciar());
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral"));
    s.clear();
    s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("janConfig/porta"), int(central.porta()));
    s.setValue(QStringLiteral("janConfig/somAlerta"), QStringLiteral("alerta.wav"));
    s.setValue(QStringLiteral("janConfig/somAlertaHabilitado"), true);
    s.setValue(QStringLiteral("regiaoIdioma/timeZone"), QByteArrayLiteral("America/Sao_Paulo"));
    s.sync();
    ui.respostasDialogo.enqueue([](QDialog* d) {
        auto* l = qobject_cast<frmLogin*>(d);
        l->ledtUsuario->setText(QStringLiteral("operador"));
        l->ledtLogin->setText(QStringLiteral("op1"));
        l->ledtSenha->setText(QStringLiteral("senha"));
        return int(QDialog::Accepted);
    });

    servidorTeste& p = central.principal();
    p.roteiro('L', 1, {S::ack(C::blocoLogin(513))});
    p.roteiro('C', 368, {S::ack(C::blocoArrays({C::registroCliente(2000, QStringLiteral("Transportes \u00c1vila"))}))});
    p.roteiro('C', 8, {S::ack(C::blocoArrays({C::registroAtuador(516, QStringLiteral("Hor\u00e1rio"))}))});
    p.roteiro('C', 5, {S::ack(C::blocoArrays({C::registroVeiculo(C::veiculoN(0)), C::registroVeiculo(C::veiculoN(1)),
                                              C::registroVeiculo(C::veiculoN(2))}))});
    p.roteiro('C', 6, {S::ack(C::blocoArrays({C::registroPosicao(C::posicaoN(0)), C::registroPosicao(C::posicaoN(1))}))});
    C::ocorrencia pendente = C::ocorrenciaN(0);
    pendente.veioid = 1001;
    p.roteiro('C', 42, {S::ack(C::blocoArrays({C::registroOcorrencia(pendente)}))});
    p.roteiro('C', 123, {S::ack(C::blocoArrays({}))});
    p.roteiro('C', 345, {S::ack(P::bloco({P::u32(0, 1)}))});
    p.roteiro('C', 338, {S::ack(P::bloco({P::u32(0, 1)}))});
    p.roteiro('C', 422, {S::ack(P::bloco({P::u32(0, 2), P::latin1(1, QStringLiteral("America/Sao_Paulo"))}))});
    p.roteiro('C', 385, {S::ack(C::blocoArrays({}))});
    central.eventos().roteiro('L', 1, {S::ack(C::blocoLogin(513))});

    // The window's login dialog starts the login; the replies come once the constructor is done.
    cliConf conf;
    frmMain j(&conf, qApp);
    j.setSaidaDoLaco([](int) {});
    QVERIFY(!j.falhaInicial());
    tabelaMonitor* t = j.tabela();
    QStringList tocados;
    t->setTocador([&](const QString& f) { tocados << f; });
    QSignalSpy fim(j.dispatcher(), &comandos::loginFinalizado);
    QVERIFY(fim.wait(10000));
    QCOMPARE(j.getEstadoLogin(), int(frmMain::LOGADO));
    t->descarregar();
    modeloMonitor& mod = t->modelo();

    // The load: three rows sorted by plate, two with positions, one pending occurrence (silent).
    QCOMPARE(t->model()->rowCount(), 3);
    QCOMPARE(t->model()->index(0, 1).data().toString(), QStringLiteral("PLC00000"));
    QCOMPARE(mod.texto(1000, 0), QStringLiteral("Transportes \u00c1vila"));
    QCOMPARE(mod.texto(1001, 4), C::posicaoN(1).data);
    QCOMPARE(mod.texto(1001, 24), QStringLiteral("1"));
    QCOMPARE(mod.texto(1002, 4), QString());
    QCOMPARE(mod.texto(1001, 25), QStringLiteral("12345.1 km"));
    QVERIFY(tocados.isEmpty());
    QCOMPARE(t->getVeioidSelecionado(), 1000u);

    // 5: a position.
    C::posicao nova = C::posicaoN(2);
    nova.velocidade = 77;
    nova.municipio = QStringLiteral("Niter\u00f3i");
    central.eventos().enviarEvento(5, 10, C::registroPosicao(nova));
    QTRY_COMPARE(mod.texto(1002, 13), QStringLiteral("Niter\u00f3i"));
    QCOMPARE(mod.texto(1002, 5), QStringLiteral("77 km/h"));

    // 2: a vehicle changed.
    C::veiculo v = C::veiculoN(0);
    v.placa = QStringLiteral("ZZZ-9999");
    central.eventos().enviarEvento(2, 11, C::registroVeiculo(v));
    QTRY_COMPARE(mod.texto(1000, 1), QStringLiteral("ZZZ-9999"));
    t->descarregar();
    QCOMPARE(t->model()->index(2, 1).data().toString(), QStringLiteral("ZZZ-9999"));

    // 6: an occurrence.
    central.eventos().enviarEvento(6, 12, P::bloco({P::u64(0, 77), P::u32(1, 1002), P::latin1(2, QStringLiteral("cfg|")),
                                                    P::latin1(3, QStringLiteral("12 E 1")),
                                                    P::latin1(4, QStringLiteral("5 S 1")),
                                                    P::latin1(5, QStringLiteral("2024-03-05 10:00:00")),
                                                    P::u32(6, 70)}));
    QTRY_COMPARE(mod.texto(1002, 24), QStringLiteral("1"));
    QCOMPARE(tocados, QStringList{QStringLiteral("alerta.wav")});
    QCOMPARE(mod.registro(1002)->pincel.color().rgba(), QColor(QRgb(conf.getCorOcorrencia())).rgba());

    // 4: a removal.
    central.eventos().enviarEvento(4, 13, P::bloco({P::u32(0, 1001), P::u32(1, 0)}));
    QTRY_COMPARE(mod.linhaDe(1001), -1);
    t->descarregar();
    QCOMPARE(t->model()->rowCount(), 2);
    QVERIFY(ui.mensagens.isEmpty());

    // Logout empties the table.
    j.cancelarLogin(true);
    t->descarregar();
    QCOMPARE(t->model()->rowCount(), 0);
}

// Two sounds at once, each to its end, on GStreamer's null sink.
void tst_tabelaMonitorSessao::tocadorRealTocaAteOFim()
{
    const QString arquivo = QStringLiteral(ORVAN_DIR_SONS "/alerta.wav");
    QVERIFY2(QFile::exists(arquivo), qPrintable(arquivo));
    tocadorSom tocador;
    QSignalSpy terminados(&tocador, &tocadorSom::terminado);
    tocador.tocar(arquivo);
    tocador.tocar(QStringLiteral(ORVAN_DIR_SONS "/panico.wav"));
    QCOMPARE(tocador.tocando(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(terminados.count(), 2, 15000);
    for (const QList<QVariant>& t : qAsConst(terminados))
        QVERIFY2(t.at(1).toBool(), qPrintable(t.at(0).toString()));
    QCOMPARE(tocador.tocando(), 0);
    // A file that does not exist fails without a sound.
    tocador.tocar(QStringLiteral(ORVAN_DIR_SONS "/nao-existe.wav"));
    QTRY_COMPARE_WITH_TIMEOUT(terminados.count(), 3, 15000);
    QVERIFY(!terminados.at(2).at(1).toBool());
}

QTEST_MAIN(tst_tabelaMonitorSessao)
#include "tst_tabelamonitor_sessao.moc"
