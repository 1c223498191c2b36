// The monitoring table of the main window in a whole session against the scripted central over
// 127.0.0.1: a login of 3 vehicles fills it, and the server's events (position, vehicle, removal, occurrence) change
// its rows; a login of 300 vehicles leaves the table and the three occurrence summaries exactly as
// recorded in tests/esperados/. And the real sound player: our WAV files play to their end on a null audio output.
#include "cargateste.h"
#include "centralteste.h"
#include "cliconf.h"
#include "comandos.h"
#include "frmlogin.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "modelomonitor.h"
#include "protocoloteste.h"
#include "recursos.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "tabelamonitor.h"
#include "testsupport.h"
#include "tocadorsom.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QListWidget>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

using P = protocoloTeste;
using S = servidorTeste;
namespace C = cargaTeste;

// Qt Test runs initTestCase() first and then the other slots in declaration order. The two session
// tests follow one path: write the settings, queue the answer to the login dialog, script the
// server's replies, build the window, and only then let the event loop run. They use the same
// settings file, so each clears it first.
class tst_tabelaMonitorSessao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eventosMudamAsLinhas();
    void loginGrandeComoRegistrado();
    void tocadorRealTocaAteOFim();

private:
    // Holds the settings file of both session tests, so it must live as long as the test object;
    // the directory is deleted with it.
    QTemporaryDir m_pasta;
};

void tst_tabelaMonitorSessao::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    // Qt can queue a signal argument or record it in a QSignalSpy only if its type is known to the
    // meta-type system under the name used in the signal.
    qRegisterMetaType<uint16_t>("uint16_t");
    iniciarRecursos(); // the icons of the rows and summaries
    QVERIFY(m_pasta.isValid());
    // Must run before the first QSettings is created, because setPath() does not affect objects
    // that already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_pasta.path());
}

void tst_tabelaMonitorSessao::eventosMudamAsLinhas()
{
    // Locals are destroyed in reverse order: the window goes before the cliConf it points to, and
    // both before the server and this recorder.
    GravadorInterface ui;
    centralTeste central;
    QVERIFY(central.iniciar());
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral"));
    s.clear();
    s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
    // The port is read from the running server, so iniciar() has to come before this.
    s.setValue(QStringLiteral("janConfig/porta"), int(central.porta()));
    s.setValue(QStringLiteral("janConfig/somAlerta"), QStringLiteral("alerta.wav"));
    s.setValue(QStringLiteral("janConfig/somAlertaHabilitado"), true);
    s.setValue(QStringLiteral("regiaoIdioma/timeZone"), QByteArrayLiteral("America/Sao_Paulo"));
    s.sync();
    // Queued before the window is built, because its constructor runs the login dialog. The
    // function fills in the fields and its return value stands for the dialog's result.
    ui.respostasDialogo.enqueue([](QDialog* d) {
        auto* l = qobject_cast<frmLogin*>(d);
        l->ledtUsuario->setText(QStringLiteral("operador"));
        l->ledtLogin->setText(QStringLiteral("op1"));
        l->ledtSenha->setText(QStringLiteral("senha"));
        return int(QDialog::Accepted);
    });

    servidorTeste& p = central.principal();
    // The login is scripted on both connections, here and on eventos() below.
    p.roteiro('L', 1, {S::ack(C::blocoLogin(513))});
    p.roteiro('C', 368, {S::ack(C::blocoArrays({C::registroCliente(2000, QStringLiteral("Transportes \u00c1vila"))}))});
    p.roteiro('C', 8, {S::ack(C::blocoArrays({C::registroAtuador(516, QStringLiteral("Hor\u00e1rio"))}))});
    p.roteiro('C', 5, {S::ack(C::blocoArrays({C::registroVeiculo(C::veiculoN(0)), C::registroVeiculo(C::veiculoN(1)),
                                              C::registroVeiculo(C::veiculoN(2))}))});
    // Vehicle 1002 gets no position on purpose: its column 4 must be empty after the load, and the
    // first event below then fills it.
    p.roteiro('C', 6, {S::ack(C::blocoArrays({C::registroPosicao(C::posicaoN(0)), C::registroPosicao(C::posicaoN(1))}))});
    C::ocorrencia pendente = C::ocorrenciaN(0);
    // Put on 1001, so the counter in column 24 can be checked after the load and the later removal
    // takes out a vehicle that has an occurrence.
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
    // Collects the file names instead of playing them. It is set before the event loop runs, so a
    // sound wrongly asked for during the load would be caught too.
    t->setTocador([&](const QString& f) { tocados << f; });
    // Creating the spy after the constructor misses nothing, since the replies are handled only
    // when wait() runs the event loop.
    QSignalSpy fim(j.dispatcher(), &comandos::loginFinalizado);
    QVERIFY(fim.wait(testsupport::prazoEspera()));
    QCOMPARE(j.getEstadoLogin(), int(frmMain::LOGADO));
    // Checks made through the view's model (row count, order) come after a descarregar(); those
    // made through mod go by vehicle id and do not depend on the row order.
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
    // The event travels over a socket, so the first check has to wait. The speed arrived in the
    // same record and can be compared at once.
    ESPERAR_IGUAL(mod.texto(1002, 13), QStringLiteral("Niter\u00f3i"));
    QCOMPARE(mod.texto(1002, 5), QStringLiteral("77 km/h"));

    // 2: a vehicle changed.
    C::veiculo v = C::veiculoN(0);
    // A plate that sorts after the other two: once flushed, the row must move from index 0 to
    // index 2, not just change its text.
    v.placa = QStringLiteral("ZZZ-9999");
    central.eventos().enviarEvento(2, 11, C::registroVeiculo(v));
    ESPERAR_IGUAL(mod.texto(1000, 1), QStringLiteral("ZZZ-9999"));
    t->descarregar();
    QCOMPARE(t->model()->index(2, 1).data().toString(), QStringLiteral("ZZZ-9999"));

    // 6: an occurrence.
    central.eventos().enviarEvento(6, 12, P::bloco({P::u64(0, 77), P::u32(1, 1002), P::latin1(2, QStringLiteral("cfg|")),
                                                    P::latin1(3, QStringLiteral("12 E 1")),
                                                    P::latin1(4, QStringLiteral("5 S 1")),
                                                    P::latin1(5, QStringLiteral("2024-03-05 10:00:00")),
                                                    P::u32(6, 70)}));
    ESPERAR_IGUAL(mod.texto(1002, 24), QStringLiteral("1"));
    // The exact list also proves that the load and the position and vehicle events made no sound,
    // and that this occurrence made just one.
    QCOMPARE(tocados, QStringList{QStringLiteral("alerta.wav")});
    // Building a QColor from a QRgb ignores the alpha, so the expected colour is opaque whatever
    // the configured value holds there.
    QCOMPARE(mod.registro(1002)->pincel.color().rgba(), QColor(QRgb(conf.getCorOcorrencia())).rgba());

    // 4: a removal.
    central.eventos().enviarEvento(4, 13, P::bloco({P::u32(0, 1001), P::u32(1, 0)}));
    // linhaDe() gives -1 for a vehicle that is no longer in the model.
    ESPERAR_IGUAL(mod.linhaDe(1001), -1);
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
    // Checked first so that a wrong sound directory is reported as such and not as a playback
    // failure.
    QVERIFY2(QFile::exists(arquivo), qPrintable(arquivo));
    tocadorSom tocador;
    QSignalSpy terminados(&tocador, &tocadorSom::terminado);
    tocador.tocar(arquivo);
    tocador.tocar(QStringLiteral(ORVAN_DIR_SONS "/panico.wav"));
    // Read before the event loop runs again, so both sounds must count as playing as soon as
    // tocar() returns.
    QCOMPARE(tocador.tocando(), 2);
    ESPERAR_IGUAL(terminados.count(), 2);
    // Argument 1 of the signal says whether the sound reached its end; argument 0 is the text
    // shown if it did not.
    for (const QList<QVariant>& t : qAsConst(terminados))
        QVERIFY2(t.at(1).toBool(), qPrintable(t.at(0).toString()));
    QCOMPARE(tocador.tocando(), 0);
    // A file that does not exist fails without a sound.
    tocador.tocar(QStringLiteral(ORVAN_DIR_SONS "/nao-existe.wav"));
    // A failure is also announced by terminado(), as the third signal, with false in argument 1.
    ESPERAR_IGUAL(terminados.count(), 3);
    QVERIFY(!terminados.at(2).at(1).toBool());
}

namespace {

// A login of 300 vehicles with every kind of row: clients known and unknown, vehicles without a
// position, free-text and satellite-less positions, missing readings, nearest points or none,
// dates that are not of the usual form; occurrences of every kind, some already viewed, several
// per alert text, some for vehicles not in the list.
void roteirizarLoginGrande(centralTeste& central)
{
    QList<QByteArray> clientes, atuadores, veiculos, posicoes, ocorrencias;
    // Clients 2000 to 2249 exist, while the vehicles below refer to 2000 to 2259. Vehicle 36, for
    // example, gets 2000 + 252 = 2252, a client that is not in the list.
    for (int c = 0; c < 250; ++c)
        clientes << C::registroCliente(quint32(2000 + c), QStringLiteral("Cliente \u00e9 %1").arg(c));
    atuadores << C::registroAtuador(516, QStringLiteral("Hor\u00e1rio")) << C::registroAtuador(12, QStringLiteral("Porta"))
              << C::registroAtuador(13, QStringLiteral("Ba\u00fa"));
    for (int k = 0; k < 300; ++k) {
        C::veiculo v = C::veiculoN(k);
        v.clioid = quint32(2000 + (k * 7) % 260);
        // 37 and 300 have no common factor, so the 300 plates are all different but arrive
        // unsorted: k = 1 gives P0037, k = 9 gives P0033.
        v.placa = QStringLiteral("P%1").arg((k * 37) % 300, 4, 10, QLatin1Char('0'));
        veiculos << C::registroVeiculo(v);
        // Leaves 30 vehicles without a position, whatever the cases below would give them.
        if (k % 10 == 9)
            continue;
        C::posicao p = C::posicaoN(k);
        // The order of the tests decides shared multiples: 221 is 13 * 17 and gets 2, not 0.
        p.satelite = k % 13 == 0 ? 2 : k % 17 == 0 ? 0 : 9;
        p.pontoCodigo = k % 4 == 0 ? 0 : k % 4 == 1 ? 77 : -78;
        p.gps2 = k % 11 == 0 ? QStringLiteral("n/d") : k % 11 == 1 ? QStringLiteral("0") : QStringLiteral("ok");
        p.bateria2 = k % 7 == 0 ? QStringLiteral("n/d") : QStringLiteral("12.%1").arg(k % 10);
        if (k % 23 == 0)
            p.hodometro = QStringLiteral("0");
        // Vehicle 19 was already skipped above, so the first ones with this date form are 0 and
        // 38.
        if (k % 19 == 0)
            p.data = QStringLiteral("05/03/2024 14:00");
        posicoes << C::registroPosicao(p);
    }
    const quint32 tipos[] = {0, 1, 2, 3, 5, 6, 8, 9, 70, 71};
    for (int k = 0; k < 600; ++k) {
        // 131 and 320 have no common factor, so the first 320 values are all different and the
        // next 80 repeat the earliest ones. From 400 on, squares modulo 320 take few values and
        // pile up on a few vehicles. Results from 300 to 319 are vehicles that do not exist.
        C::ocorrencia o = C::ocorrenciaN(k);
        // One or two for most vehicles, more for a few, none for an eighth; some for vehicles not in the list.
        int v = k < 400 ? (k * 131) % 320 : (k * k) % 320;
        // Moves these to vehicles outside the list, for example 45 to 300 + 5 = 305, so listed
        // vehicles with v % 8 == 5 have no occurrence at all.
        if (v % 8 == 5)
            v = 300 + v % 20;
        o.veioid = quint32(1000 + v);
        o.eveoid = tipos[k % 10];
        // The leading 12, 13 and 516 are the codes of the actuators above. The small remainders
        // make texts repeat, so that one alert text gathers several occurrences.
        o.configuracao = k % 3 == 0   ? QStringLiteral("%1 E 1").arg(12 + k % 2)
                         : k % 3 == 1 ? QStringLiteral("Texto da ocorr\u00eancia %1").arg(k % 41)
                                      : QStringLiteral("516 I 08:00 %1").arg(k % 29);
        // One minute apart: k = 125 gives 10:05 and the last, 599, gives 17:59, still before the
        // 18:00 at which some are viewed.
        o.dtOcorrencia = QStringLiteral("2024-03-05 %1:%2:00").arg(8 + k / 60, 2, 10, QLatin1Char('0')).arg(k % 60, 2, 10, QLatin1Char('0'));
        // Of these, every k divisible by 20 also gets a "Vista" text, such as "Vista 6 E 1" for k
        // = 20. No unviewed occurrence uses such a text.
        if (k % 5 == 0) {
            o.loginVisualizador = QStringLiteral("op2");
            o.dtVisualizado = QStringLiteral("2024-03-05 18:00:00");
            // Alerts whose occurrences were all viewed.
            if (k % 4 == 0)
                o.configuracao = QStringLiteral("Vista %1 E 1").arg(k % 7);
        }
        ocorrencias << C::registroOcorrencia(o);
    }
    servidorTeste& p = central.principal();
    p.roteiro('L', 1, {S::ack(C::blocoLogin(513))});
    p.roteiro('C', 368, {S::ack(C::blocoArrays(clientes))});
    p.roteiro('C', 8, {S::ack(C::blocoArrays(atuadores))});
    p.roteiro('C', 5, {S::ack(C::blocoArrays(veiculos))});
    p.roteiro('C', 6, {S::ack(C::blocoArrays(posicoes))});
    p.roteiro('C', 42, {S::ack(C::blocoArrays(ocorrencias))});
    p.roteiro('C', 123, {S::ack(C::blocoArrays({}))});
    p.roteiro('C', 345, {S::ack(P::bloco({P::u32(0, 1)}))});
    p.roteiro('C', 338, {S::ack(P::bloco({P::u32(0, 0)}))});
    p.roteiro('C', 422, {S::ack(P::bloco({P::u32(0, 2), P::latin1(1, QStringLiteral("America/Sao_Paulo"))}))});
    p.roteiro('C', 385, {S::ack(C::blocoArrays({}))});
    central.eventos().roteiro('L', 1, {S::ack(C::blocoLogin(513))});
}

// An icon as drawn at 16 pixels, in bytes.
QByteArray desenho(const QIcon& icone)
{
    // The fixed pixel format makes equal pictures give equal bytes, whatever format the pixmap
    // had. The QByteArray copies them, so they outlive the image.
    const QImage img = icone.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes()));
}

// The program's picture an icon shows, by name: both sides are drawn through the same path here,
// so the name does not depend on how this processor rounds a semi-transparent pixel. An icon that
// is none of the pictures shows as '?' and its digest.
QString nomeDoIcone(const QIcon& icone)
{
    // Built once, at the first call, so the resources must already be registered by
    // initTestCase().
    static const QHash<QByteArray, QString> nomes = [] {
        QHash<QByteArray, QString> h;
        QStringList arquivos = QDir(QStringLiteral(":/main/imagens")).entryList(QDir::Files, QDir::Name);
        for (const QString& a : arquivos) {
            const QByteArray d = desenho(QIcon(QStringLiteral(":/main/imagens/") + a));
            // Pictures that look alike at this size share one key. The first in name order wins,
            // which keeps the recorded name stable.
            if (!h.contains(d))
                h.insert(d, a);
        }
        return h;
    }();
    const QByteArray d = desenho(icone);
    const auto it = nomes.constFind(d);
    if (it != nomes.constEnd())
        return it.value();
    return QStringLiteral("?") + QString::fromLatin1(QCryptographicHash::hash(d, QCryptographicHash::Md5).toHex().left(12));
}

// What a person sees of a value, on one line: '~' for no value.
QString mostrar(const QVariant& v)
{
    // Keeps a missing value apart from an empty text, which shows as nothing.
    if (!v.isValid())
        return QStringLiteral("~");
    // Brushes and icons are handled before toString(), which has no text for them. A solid opaque
    // red brush gives "brush:1:#ffff0000".
    if (v.userType() == QMetaType::QBrush) {
        const QBrush b = v.value<QBrush>();
        return QStringLiteral("brush:%1:%2").arg(int(b.style())).arg(b.color().name(QColor::HexArgb));
    }
    if (v.userType() == QMetaType::QIcon)
        return QStringLiteral("icon:") + nomeDoIcone(v.value<QIcon>());
    QString t = v.toString();
    // The backslash is escaped first; done later, it would double the ones added for tabs and line
    // breaks. Those two must go because they separate the fields and lines of the record.
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

// Gives one line per entry in a fixed order: for each summary a heading with its counter and then
// its items, then the table's size and its rows.
QStringList retrato(frmMain& j)
{
    QStringList linhas;
    const struct
    {
        const char* doca;
        const char* acao;
    } resumos[] = {{"dockAlertas", "&Resumo de Alertas"}, {"dockMensagens", "&Resumo de Mensagens"},
                   {"dockMacros", "&Resumo de Macros"}};
    for (const auto& r : resumos) {
        QString contador;
        // findChildren() searches the whole tree, so the parent test keeps only the window's own
        // action. The counter is read from its icon text.
        for (QAction* a : j.findChildren<QAction*>())
            if (a->text() == QLatin1String(r.acao) && a->parent() == &j)
                contador = a->iconText();
        linhas << QStringLiteral("%1 %2").arg(QLatin1String(r.doca), contador);
        auto* l = qobject_cast<QListWidget*>(j.findChild<QDockWidget*>(QLatin1String(r.doca))->widget());
        for (int i = 0; i < l->count(); ++i) {
            const QListWidgetItem* it = l->item(i);
            linhas << QStringList{mostrar(it->data(Qt::DisplayRole)), mostrar(it->data(Qt::ToolTipRole)),
                                  mostrar(it->data(Qt::UserRole)), mostrar(it->data(Qt::BackgroundRole)),
                                  mostrar(it->data(Qt::DecorationRole))}
                          .join(QLatin1Char('\t'));
        }
    }
    const QAbstractItemModel* m = j.tabela()->model();
    linhas << QStringLiteral("table %1x%2").arg(m->rowCount()).arg(m->columnCount());
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList campos;
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            QString campo = mostrar(i.data(Qt::DisplayRole));
            // Added in braces only where the cell has such a value, so plain cells stay short.
            for (int papel : {int(Qt::UserRole), int(Qt::DecorationRole)}) {
                const QVariant v = i.data(papel);
                if (v.isValid())
                    campo += QStringLiteral(" {") + mostrar(v) + QLatin1Char('}');
            }
            campos << campo;
        }
        // The background is recorded once per row, taken from column 0, as the last field.
        campos << mostrar(m->index(r, 0).data(Qt::BackgroundRole));
        linhas << campos.join(QLatin1Char('\t'));
    }
    return linhas;
}

} // namespace

// The rows and the summaries after a login are exactly those recorded (ORVAN_GRAVAR_ESPERADOS=1
// records them again).
void tst_tabelaMonitorSessao::loginGrandeComoRegistrado()
{
    const QString arquivo = QStringLiteral(ORVAN_DIR_ESPERADOS "/login_300.txt");
    const bool gravar = qEnvironmentVariableIsSet("ORVAN_GRAVAR_ESPERADOS");
    QStringList esperado;
    if (!gravar) {
        QFile f(arquivo);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(arquivo));
        // Skipping empty parts drops only the piece after the final line break, because retrato()
        // gives no empty lines.
        esperado = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    GravadorInterface ui;
    centralTeste central;
    QVERIFY(central.iniciar());
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral"));
    // Also removes what the previous session test stored, such as its alert sound.
    s.clear();
    s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("janConfig/porta"), int(central.porta()));
    // The same number as the occurrences scripted in roteirizarLoginGrande().
    s.setValue(QStringLiteral("janConfig/numOcorrencias"), QStringLiteral("600"));
    s.setValue(QStringLiteral("regiaoIdioma/timeZone"), QByteArrayLiteral("America/Sao_Paulo"));
    s.sync();
    ui.respostasDialogo.enqueue([](QDialog* d) {
        auto* l = qobject_cast<frmLogin*>(d);
        l->ledtUsuario->setText(QStringLiteral("operador"));
        l->ledtLogin->setText(QStringLiteral("op1"));
        l->ledtSenha->setText(QStringLiteral("senha"));
        return int(QDialog::Accepted);
    });
    roteirizarLoginGrande(central);

    cliConf conf;
    frmMain j(&conf, qApp);
    j.setSaidaDoLaco([](int) {});
    QVERIFY(!j.falhaInicial());
    QSignalSpy fim(j.dispatcher(), &comandos::loginFinalizado);
    QVERIFY(fim.wait(testsupport::prazoEspera()));
    QCOMPARE(j.getEstadoLogin(), int(frmMain::LOGADO));
    // The summaries are rebuilt at a later turn of the event loop.
    auto* macros = qobject_cast<QListWidget*>(j.findChild<QDockWidget*>(QStringLiteral("dockMacros"))->widget());
    // The macros list stands for all three summaries here, so the scripted load must produce at
    // least one macro entry or this wait fails.
    ESPERAR_VERDADE(macros->count() > 0);
    j.tabela()->descarregar();
    QVERIFY(ui.mensagens.isEmpty());

    const QStringList obtido = retrato(j);
    // When recording, nothing is compared: the result replaces the file and the test ends here.
    if (gravar) {
        QFile f(arquivo);
        QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(arquivo));
        f.write((obtido.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    // Comparing line by line first makes a failure show the line that differs; the size check
    // afterwards catches missing or extra lines at the end.
    for (int i = 0; i < qMin(obtido.size(), esperado.size()); ++i)
        QCOMPARE(obtido.at(i), esperado.at(i));
    QCOMPARE(obtido.size(), esperado.size());
}

QTEST_MAIN(tst_tabelaMonitorSessao)
#include "tst_tabelamonitor_sessao.moc"
