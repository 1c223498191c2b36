// The monitoring table of the main window (built with its login dialog dismissed, no server) over
// the real client state and cache: the cells a position writes, the nearest-point names, vehicle
// inserts, removals and clearing, the filters and what the map is told, row colours with a fixed
// clock, occurrences under sorting, the sorted order of every column under a feed, alert sounds
// through a recording player, and bad input.
// Rows are read from the model by vehicle id; the view's rows (order, visibility) through the
// proxy the table shows.
#include "cliconf.h"
#include "filteredtablewidget.h"
#include "filtromonitor.h"
#include "frmmain.h"
#include "funcoes.h"
#include "gravadorinterface.h"
#include "modelomonitor.h"
#include "sdebug.h"
#include "tabelamonitor.h"
#include "testsupport.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTimeZone>
#include <QMessageBox>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

const QString kFormato = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QRgb kCorOcorrencia = 0xFFFFC0;
const QRgb kCorSemSinal = 0xAAAAFF;

// The instant of a date text of the server's zone.
qint64 msServidor(const QString& data)
{
    QDateTime d = QDateTime::fromString(data, kFormato);
    d.setTimeZone(QTimeZone(QByteArrayLiteral("America/Sao_Paulo")));
    return d.toMSecsSinceEpoch();
}

// A position with the fields the table shows; the others get fixed values.
struct posicao
{
    uint32_t veioid = 0;
    QString data = QStringLiteral("2024-03-05 14:00:00");
    uint8_t velocidade = 62, ignicao = 1, bloqueio = 0;
    double latitude = -23.5, longitude = -46.6;
    uint8_t satelite = 1, memoria = 0;
    QString hodometro = QStringLiteral("12345.64");
    int32_t horimetro = 7507;
    QString rpm = QStringLiteral("1800");
    QString temperatura1 = QStringLiteral("21"), temperatura2 = QStringLiteral("22"),
            temperatura3 = QStringLiteral("23");
    int32_t codigo = 0;
    uint32_t distancia = 1250;
    uint16_t graus = 45;
    QString gps2 = QStringLiteral("ok"), bateria2 = QStringLiteral("12.4");
    QString pais = QStringLiteral("BR"), estado = QStringLiteral("SP"), municipio = QStringLiteral("S\u00e3o Paulo"),
            rua = QStringLiteral("Av. Paulista"), bairro = QStringLiteral("Bela Vista"),
            porenome = QStringLiteral("Base Norte");
    uint16_t numero = 1578;

    dadosVeiculo_posicao registro() const
    {
        return dadosVeiculo_posicao(veioid, data, velocidade, ignicao, bloqueio, 0, latitude, longitude, pais, estado,
                                    municipio, rua, bairro, numero, satelite, memoria, porenome, 0, 0, 0, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, hodometro, horimetro, rpm, temperatura1,
                                    temperatura2, temperatura3, codigo, distancia, graus, 0, gps2, bateria2);
    }
    // Into the cache through the client state (which announces it as a live position); the
    // cache keeps the odometer, which travels in tenths of a kilometre, in kilometres.
    void gravar(cliConf& c) const
    {
        c.insVeiculo_posicao(veioid, data, velocidade, ignicao, bloqueio, 0, latitude, longitude, pais, estado,
                             municipio, rua, bairro, numero, satelite, memoria, porenome, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, hodometro, horimetro, rpm, temperatura1, temperatura2,
                             temperatura3, codigo, distancia, graus, 0, gps2, bateria2);
    }
};

dadosOcorrencia ocorrenciaDe(uint32_t veioid, uint32_t tipo = 70)
{
    return dadosOcorrencia(0, veioid, QStringLiteral("cfg"), QString(), QString(), QString(), QString(), QString(),
                           tipo, QString());
}

// A session with the table built and joined, a recording sound player, a fixed clock and a
// record of what the map is told.
// The main window with its login dialog dismissed: the table and its filter bar as the window
// builds and wires them, no login.
frmMain* janelaSemLogin(GravadorInterface& ui, cliConf& conf)
{
    ui.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    auto* j = new frmMain(&conf, qApp);
    j->setSaidaDoLaco([](int) {});
    return j;
}

struct bancada
{
    GravadorInterface ui;
    cliConf conf;
    std::unique_ptr<frmMain> j;
    tabelaMonitor* t;
    // The filter bar (holds the table) and its edits, one per column.
    FilteredTableWidget* painel;
    QList<QLineEdit*> filtros;
    QStringList tocados;
    qint64 agora = msServidor(QStringLiteral("2024-03-05 14:10:00"));
    QList<QPair<uint32_t, bool>> mapa;
    quint64 proximaOcorrencia = 1;

    bancada() : j(janelaSemLogin(ui, conf)), t(j->tabela()), painel(j->findChild<FilteredTableWidget*>())
    {
        filtros = painel->findChildren<QLineEdit*>();
        conf.setTimeZone(QTimeZone(QByteArrayLiteral("America/Sao_Paulo")));
        conf.setCorOcorrencia(kCorOcorrencia);
        conf.setCorSemSinal(kCorSemSinal);
        conf.setTempoAnaliseSemSinal(30);
        conf.insCliente(1, QStringLiteral("Transportes \u00c1vila"), QString(), QString());
        t->setRelogio([this] { return agora; });
        t->setTocador([this](const QString& arquivo) { tocados << arquivo; });
        QObject::connect(t, &tabelaMonitor::setVeiculoHidden,
                         [this](uint32_t v, bool oculto) { mapa << qMakePair(v, oculto); });
    }

    void veiculo(uint32_t id, const QString& placa, uint8_t operacao = 0, const QString& nota1 = QStringLiteral("n1"))
    {
        conf.insVeiculo(id, 1, placa, QStringLiteral("Volvo FH"), QStringLiteral("Branco"), QString(), 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, operacao, QStringLiteral("rota"),
                        nota1, QStringLiteral("n2"), QStringLiteral("d1"), QStringLiteral("d2"),
                        QStringLiteral("frota"), QStringLiteral("grupo"), 1, 0, 0, 0, 0, true);
    }
    void aoVivo(const posicao& p)
    {
        dadosVeiculo_posicao r = p.registro();
        emit conf.insVeiculo_posicao(r);
    }
    // A live position of the vehicle at the speed given.
    void aoVivo(uint32_t veioid, uint8_t velocidade)
    {
        posicao p;
        p.veioid = veioid;
        p.velocidade = velocidade;
        aoVivo(p);
    }
    // Vehicles 10, 11 and 12, each at its number in km/h, the table sorted by speed.
    void ordenadosPorVelocidade()
    {
        for (uint32_t v : {10u, 11u, 12u}) {
            veiculo(v, QStringLiteral("PLC-%1").arg(v));
            aoVivo(v, uint8_t(v));
        }
        t->sortByColumn(5, Qt::AscendingOrder);
    }
    // A new occurrence in the cache, announced.
    void ocorrencia(uint32_t veioid, uint32_t tipo = 70)
    {
        conf.insOcorrencia(proximaOcorrencia++, veioid, QStringLiteral("cfg"), QStringLiteral("12 E 1"),
                           QStringLiteral("5 S 1"), QStringLiteral("2024-03-05 10:00:00"), QString(), QString(), tipo,
                           QString());
    }

    // Occurrences written to the cache and announced: as one load, or one by one once all are
    // written.
    void ocorrencias(QList<dadosOcorrencia>& lista, bool emCarga)
    {
        if (emCarga) {
            conf.iniciarTransacao();
            for (const dadosOcorrencia& o : lista)
                conf.insOcorrencia(o.getOcooid(), o.getVeioid(), o.getEventoConf(), o.getEvento(), o.getAcao(),
                                   o.getDtOcorrencia(), o.getLoginVisualizador(), o.getDtVisualizado(), o.getEveoid(),
                                   o.getTextoMacro());
            conf.finalizarTransacao();
            return;
        }
        for (const dadosOcorrencia& o : lista)
            conf.bd()->insOcorrencia(o);
        for (dadosOcorrencia& o : lista)
            emit conf.insOcorrencia(o);
    }

    QString texto(uint32_t v, int c)
    {
        t->descarregar();
        return t->modelo().texto(v, c);
    }
    QVariant dado(uint32_t v, int c, int papel)
    {
        t->descarregar();
        return t->modelo().dado(v, c, papel);
    }
    // The row's background, Qt::NoBrush before the first painting.
    QBrush pincel(uint32_t v) { return dado(v, 1, Qt::BackgroundRole).value<QBrush>(); }
    QRgb cor(uint32_t v) { return pincel(v).color().rgba(); }
    // The vehicles of the rows the view shows, in the view's order.
    QList<uint32_t> visiveis()
    {
        t->descarregar();
        QList<uint32_t> ids;
        const QAbstractItemModel* v = t->model();
        for (int i = 0; i < v->rowCount(); ++i)
            ids << v->index(i, 1).data(Qt::UserRole).toUInt();
        return ids;
    }
    QLineEdit* edit(int coluna) { return filtros.at(coluna); }
};

// Every record of the model as text: cells, roles, brush.
QStringList instantaneo(tabelaMonitor& t)
{
    t.descarregar();
    QStringList linhas;
    const modeloMonitor& m = t.modelo();
    for (int i = 0; i < m.quantidade(); ++i) {
        const registroMonitor& r = m.registroNaLinha(i);
        QStringList l{QString::number(r.veioid), QString::number(r.celulas), QString::number(r.papelPonto),
                      QString::number(r.pincel.style()), QString::number(r.pincel.color().rgba())};
        for (int c = 0; c < registroMonitor::kColunas; ++c)
            l << r.textos[c];
        linhas << l.join(QLatin1Char('|'));
    }
    return linhas;
}

// The rows, colours and roles a scenario leaves when its writes come as one bulk load (true) equal
// those it leaves when each write is announced as it is made (false).
template <typename Cenario>
void mesmaTabelaQueUmaAUma(Cenario cenario, int linhas)
{
    const QStringList carga = cenario(true);
    const QStringList umaAUma = cenario(false);
    QCOMPARE(carga.size(), linhas);
    for (int i = 0; i < linhas; ++i)
        QCOMPARE(carga.at(i), umaAUma.at(i));
}

} // namespace

class tst_tabelaMonitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void colunasECabecalho();
    void celulasDePosicao_data();
    void celulasDePosicao();
    void dataNoFusoDoUsuario();
    void pontoProximoPedidoUmaVez();
    void respostaDeNomeIgnorada_data();
    void respostaDeNomeIgnorada();
    void insVeiculoAtualizaEMantemAlertas();
    void novoVeiculoRecebePosicaoDoCache();
    void removerEVeiculoDesconhecido();
    void limparMantemFiltroDeTexto();
    void finalizarCargaPedeNaOrdem();
    void ajusteDeColunasSoAposCarga();
    void duploCliquePedeVeiculoSelecionado();
    void permutacaoDeColunasRestaurada();
    void filtroDeTexto();
    void filtroDeTextoSemResultado();
    void filtrosDeColunaEstreitam();
    void ocultarColunaLimpaSeuFiltro();
    void filtrosVaziosNaoMudamNada();
    void removerFiltroComEditPreenchido();
    void filtroResumoEventosEMapa();
    void reaplicacaoAvisaSoMudancas();
    void gradeDesligadaInsereDeUmaVez();
    void coresSemSinal_data();
    void coresSemSinal();
    void cicloDeAlertas();
    void ocorrenciasDeUmaCargaComoUmaAUma_data();
    void ocorrenciasDeUmaCargaComoUmaAUma();
    void ocorrenciasDeCargaAposPosicoesDeCarga_data();
    void ocorrenciasDeCargaAposPosicoesDeCarga();
    void veiculosDeCargaComPosicoesNoCache_data();
    void veiculosDeCargaComPosicoesNoCache();
    void atualizacaoRepreencheConformeLatitude_data();
    void atualizacaoRepreencheConformeLatitude();
    void modoConfiguracaoPintaVermelho();
    void ordenadoPorAlertasOcorrenciaMudaSoSuaLinha();
    void ordemPorValor_data();
    void ordemPorValor();
    void selecaoSegueVeiculoReordenado();
    void ordemSegueValoresEmTodasAsColunas();
    void ordemDeMuitasLinhasSeparadasNumaDescarga();
    void cabecalhoDeLinhasSegueAsLinhas();
    void botaoPressionadoAdiaReordenacao();
    void caixaComBotaoPressionado();
    void pinturaSoDasLinhasNaTela();
    void pinturaDeMuitasLinhasEmPartes();
    void textosDaUltimaPosicaoAoLer();
    void sons_data();
    void sons();
    void semSom_data();
    void semSom();
    void duasOcorrenciasDoisSons();
    void entradaParaVeiculoDesconhecido_data();
    void entradaParaVeiculoDesconhecido();
    void posicaoParaVeiculoRemovido();
    void ocorrenciaDeVeiculoFiltrado();

private:
    QTemporaryDir m_pasta;
};

void tst_tabelaMonitor::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<uint32_t>("uint32_t");
    // The window reads its settings from an empty store of its own.
    QVERIFY(m_pasta.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_pasta.path());
}

void tst_tabelaMonitor::colunasECabecalho()
{
    bancada b;
    QVERIFY(!b.j->falhaInicial());
    QCOMPARE(b.t->model()->columnCount(), 38);
    QCOMPARE(b.t->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Placa"));
    QCOMPARE(b.t->model()->headerData(31, Qt::Horizontal).toString(),
             QStringLiteral("Ponto de refer\u00eancia pr\u00f3ximo"));
    // The filter bar names each edit after the header.
    QCOMPARE(b.filtros.size(), 38);
    QVERIFY(b.edit(24)->placeholderText().contains(QStringLiteral("Alertas")));
    QCOMPARE(b.t->horizontalHeader()->sortIndicatorSection(), 1);
    QCOMPARE(b.t->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(b.t->getAtualizarGrade());
}

// One position, live or through the filler of a vehicle insert; one cell checked per row.
void tst_tabelaMonitor::celulasDePosicao_data()
{
    QTest::addColumn<bool>("aoVivo");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("esperado");

    const QString t = QStringLiteral("- -");
    auto linha = [](const char* nome, bool aoVivo, const char* campo, const QString& valor, int coluna,
                    const QString& esperado) {
        QTest::newRow(nome) << aoVivo << QString::fromLatin1(campo) << valor << coluna << esperado;
    };
    // A free-text position.
    for (int c : {5, 6, 7, 8, 18, 23, 25, 26, 27})
        linha(qPrintable(QStringLiteral("texto livre, coluna %1").arg(c)), true, "satelite", "2", c, t);
    linha("texto livre: satelite", true, "satelite", "2", 17, QStringLiteral("Sim - TEXTOLIVRE"));
    linha("texto livre ao vivo: temperatura", true, "satelite", "2", 29, t);
    linha("texto livre preenchido: temperatura", false, "satelite", "2", 28, QStringLiteral("21"));
    linha("satelite 1", true, "satelite", "1", 17, QStringLiteral("Sim"));
    linha("satelite 0", true, "satelite", "0", 17, QStringLiteral("N\u00e3o"));
    linha("satelite 1: velocidade", true, "satelite", "1", 5, QStringLiteral("62 km/h"));
    linha("satelite 1: ignicao", true, "satelite", "1", 6, QStringLiteral("Sim"));
    linha("satelite 1: bloqueio", true, "satelite", "1", 7, QStringLiteral("N\u00e3o"));
    linha("odometro 0.9", true, "hodometro", "0.9", 25, t);
    linha("odometro 12345.64", true, "hodometro", "12345.64", 25, QStringLiteral("12345.6 km"));
    linha("odometro 10000000.0", true, "hodometro", "10000000.0", 25, QStringLiteral("10000000.0 km"));
    linha("odometro ilegivel", true, "hodometro", "sem leitura", 25, t);
    linha("horimetro 0", true, "horimetro", "0", 26, QStringLiteral("0 h 0 m"));
    linha("horimetro 7507", true, "horimetro", "7507", 26, QStringLiteral("125 h 7 m"));
    linha("bateria n/d", true, "bateria2", "n/d", 8, t);
    linha("bateria 12.4", true, "bateria2", "12.4", 8, QStringLiteral("12.4 V"));
    linha("gps 0", true, "gps2", "0", 23, QStringLiteral("N\u00e3o"));
    linha("gps n/d", true, "gps2", "n/d", 23, t);
    linha("gps outro", true, "gps2", "4", 23, QStringLiteral("Sim"));
    linha("ponto 0 preenchido", false, "codigo", "0", 31, t);
    linha("ponto 0 ao vivo", true, "codigo", "0", 31, QString());
    linha("ponto conhecido", true, "codigo", "77", 31, QStringLiteral("1.25 km ao NE de Posto Norte"));
    linha("latitude", true, "satelite", "1", 9, QStringLiteral("23\u00b0 30' 0.00\" S"));
    linha("numero", true, "satelite", "1", 16, QStringLiteral("1578"));
}

void tst_tabelaMonitor::celulasDePosicao()
{
    QFETCH(bool, aoVivo);
    QFETCH(QString, campo);
    QFETCH(QString, valor);
    QFETCH(int, coluna);
    QFETCH(QString, esperado);

    bancada b;
    b.conf.insPontoReferencia(77, 0, QStringLiteral("Posto Norte"), QString(), 0, 0, 0, 0, QString(), 0, QString(), 0);
    b.veiculo(10, QStringLiteral("ABC-1234"));
    posicao p;
    p.veioid = 10;
    if (campo == QLatin1String("satelite"))
        p.satelite = uint8_t(valor.toUInt());
    else if (campo == QLatin1String("hodometro"))
        p.hodometro = valor;
    else if (campo == QLatin1String("horimetro"))
        p.horimetro = valor.toInt();
    else if (campo == QLatin1String("bateria2"))
        p.bateria2 = valor;
    else if (campo == QLatin1String("gps2"))
        p.gps2 = valor;
    else if (campo == QLatin1String("codigo"))
        p.codigo = valor.toInt();
    if (aoVivo) {
        b.aoVivo(p);
    } else {
        // Cached, then written by the filler of the vehicle's next insert.
        p.gravar(b.conf);
        b.veiculo(10, QStringLiteral("ABC-1234"));
    }
    QCOMPARE(b.texto(10, coluna), esperado);
    const bool livre = p.satelite == 2;
    QCOMPARE(b.dado(10, 4, Qt::DecorationRole).value<QIcon>().isNull(), !livre);
    QCOMPARE(b.dado(10, 4, Qt::UserRole).toUInt(), 10u);
    QVERIFY(b.ui.mensagens.isEmpty());
}

// The date cell is the client state's conversion to the user's zone, and the kept instant the
// server zone's reading of it, daylight-time changes and texts of another form included.
void tst_tabelaMonitor::dataNoFusoDoUsuario()
{
    bancada b;
    b.veiculo(10, QStringLiteral("ABC-1234"));
    const QStringList datas{QStringLiteral("2024-03-05 14:00:00"), QStringLiteral("2018-11-04 00:30:00"),
                            QStringLiteral("2019-02-16 23:30:00"), QStringLiteral("2024-02-30 10:00:00"),
                            QStringLiteral("2024-3-5 14:00:00"), QStringLiteral("")};
    for (const char* fuso : {"UTC", "Europe/London", "America/Sao_Paulo", ""}) {
        b.conf.setTimeZone(QTimeZone(QByteArray(fuso)));
        for (const QString& d : datas) {
            posicao p;
            p.veioid = 10;
            p.data = d;
            b.aoVivo(p);
            const QString esperado = b.conf.horaServidorParaUsuario(d, kFormato);
            QCOMPARE(b.texto(10, 4), esperado);
            QCOMPARE(b.t->modelo().registro(10)->msPosicao,
                     dataHoraTextoParaMs(d, kFormato, QTimeZone(QByteArrayLiteral("America/Sao_Paulo"))));
        }
    }
    b.conf.setTimeZone(QTimeZone(QByteArrayLiteral("UTC")));
    posicao p;
    p.veioid = 10;
    b.aoVivo(p);
    QCOMPARE(b.texto(10, 4), QStringLiteral("2024-03-05 17:00:00"));

    // One pass over the rows of a load, dates on both sides of the server's and the user's
    // daylight-time changes, out of order.
    const QStringList passada{
        QStringLiteral("2018-11-03 23:59:59"), QStringLiteral("2018-11-04 00:30:00"), QStringLiteral("2018-11-04 01:00:00"),
        QStringLiteral("2019-02-16 22:59:59"), QStringLiteral("2019-02-16 23:30:00"), QStringLiteral("2019-02-17 00:10:00"),
        QStringLiteral("2024-03-31 00:59:59"), QStringLiteral("2024-03-31 02:00:00"), QStringLiteral("2024-10-27 00:30:00"),
        QStringLiteral("2024-10-27 02:30:00"), QStringLiteral("2018-11-04 00:30:00"), QStringLiteral("2019-02-16 23:59:59")};
    for (const char* fuso : {"Europe/London", "America/Sao_Paulo", "America/New_York"}) {
        b.conf.setTimeZone(QTimeZone(QByteArray(fuso)));
        b.conf.iniciarTransacao();
        for (int i = 0; i < passada.size(); ++i) {
            b.veiculo(uint32_t(100 + i), QStringLiteral("P%1").arg(i));
            p.veioid = uint32_t(100 + i);
            p.data = passada.at(i);
            p.gravar(b.conf);
        }
        b.conf.finalizarTransacao();
        for (int i = 0; i < passada.size(); ++i) {
            QCOMPARE(b.texto(uint32_t(100 + i), 4), b.conf.horaServidorParaUsuario(passada.at(i), kFormato));
            QCOMPARE(b.t->modelo().registro(uint32_t(100 + i))->msPosicao,
                     dataHoraTextoParaMs(passada.at(i), kFormato, QTimeZone(QByteArrayLiteral("America/Sao_Paulo"))));
        }
    }
}

// Two vehicles near point -57 before its name is known: one request, for 57; the reply
// rewrites both rows, and each cell's role keeps -57.
void tst_tabelaMonitor::pontoProximoPedidoUmaVez()
{
    bancada b;
    QSignalSpy pedidos(b.t, &tabelaMonitor::getPontoReferencia);
    b.veiculo(10, QStringLiteral("ABC-1234"));
    b.veiculo(11, QStringLiteral("DEF-5678"));
    posicao p;
    p.veioid = 10;
    p.codigo = -57;
    b.aoVivo(p);
    p.veioid = 11;
    p.distancia = 300;
    p.graus = 180;
    b.aoVivo(p);
    b.aoVivo(p);
    QCOMPARE(pedidos.count(), 1);
    QCOMPARE(pedidos.at(0).at(0).value<QObject*>(), static_cast<QObject*>(b.t));
    QCOMPARE(pedidos.at(0).at(1).value<uint32_t>(), 57u);
    QCOMPARE(b.conf.pontosReferenciaPedidos, QList<uint32_t>{57});
    QCOMPARE(b.texto(10, 31), QString());

    const uint16_t ticket = b.conf.novoComando(112, QVariant(57u), b.t);
    b.t->getPontoReferenciaOk(ticket, QStringLiteral("Posto Sul"));
    QCOMPARE(b.texto(10, 31), QStringLiteral("1.25 km ao NE de Posto Sul"));
    QCOMPARE(b.texto(11, 31), QStringLiteral("0.30 km ao S de Posto Sul"));
    QCOMPARE(b.dado(10, 31, Qt::UserRole).toInt(), -57);
    QCOMPARE(b.conf.pontosReferenciaIds, QList<uint32_t>{57});
    QCOMPARE(b.conf.pontosReferenciaNomes, QStringList{QStringLiteral("Posto Sul")});
    // The name went into the cache as a point.
    const QList<dadosPontoReferencia> pontos = b.conf.getPontosReferencia(false);
    QCOMPARE(pontos.size(), 1);
    QCOMPARE(pontos.at(0).getPoreoid(), 57u);
    // Later positions near it are named at once.
    p.distancia = 2000;
    b.aoVivo(p);
    QCOMPARE(b.texto(11, 31), QStringLiteral("2.00 km ao S de Posto Sul"));
    QCOMPARE(pedidos.count(), 1);
    // A new login asks again.
    b.t->limpar();
    QVERIFY(b.conf.pontosReferenciaIds.isEmpty() && b.conf.pontosReferenciaPedidos.isEmpty());
}

void tst_tabelaMonitor::respostaDeNomeIgnorada_data()
{
    QTest::addColumn<int>("caso");
    QTest::newRow("ticket de outro solicitante") << 0;
    QTest::newRow("pedido registrado com outro codigo") << 1;
    QTest::newRow("pedido sem ponto") << 2;
    QTest::newRow("ticket nunca registrado") << 3;
}

void tst_tabelaMonitor::respostaDeNomeIgnorada()
{
    QFETCH(int, caso);
    bancada b;
    b.veiculo(10, QStringLiteral("ABC-1234"));
    posicao p;
    p.veioid = 10;
    p.codigo = 57;
    b.aoVivo(p);
    QObject outro;
    uint16_t ticket = 0;
    switch (caso) {
    case 0: ticket = b.conf.novoComando(112, QVariant(57u), &outro); break;
    case 1: ticket = b.conf.novoComando(111, QVariant(57u), b.t); break;
    case 2: ticket = b.conf.novoComando(112, QVariant(), b.t); break;
    default: ticket = 900; break;
    }
    const QStringList antes = instantaneo(*b.t);
    b.t->getPontoReferenciaOk(ticket, QStringLiteral("Posto Sul"));
    QCOMPARE(instantaneo(*b.t), antes);
    QVERIFY(b.conf.pontosReferenciaIds.isEmpty());
    QVERIFY(b.conf.getPontosReferencia(false).isEmpty());
}

// A second insert updates the row in place and keeps the count of alerts.
void tst_tabelaMonitor::insVeiculoAtualizaEMantemAlertas()
{
    bancada b;
    b.conf.setCargaConcluida(true);
    b.veiculo(10, QStringLiteral("ABC-1234"));
    QCOMPARE(b.texto(10, 0), QStringLiteral("Transportes \u00c1vila"));
    QCOMPARE(b.texto(10, 24), QStringLiteral("0"));
    QCOMPARE(b.texto(10, 19), QStringLiteral("N\u00e3o"));
    QCOMPARE(b.dado(10, 1, Qt::UserRole).toUInt(), 10u);
    QCOMPARE(b.dado(10, 31, Qt::UserRole).toInt(), 0);
    QVERIFY(b.dado(10, 37, Qt::DisplayRole).isValid());
    QVERIFY(!b.dado(10, 4, Qt::DisplayRole).isValid()); // no position yet: no date cell
    b.ocorrencia(10);
    QCOMPARE(b.texto(10, 24), QStringLiteral("1"));
    b.veiculo(10, QStringLiteral("ABC-9999"), 1, QStringLiteral("nova nota"));
    QCOMPARE(b.t->modelo().quantidade(), 1);
    QCOMPARE(b.texto(10, 1), QStringLiteral("ABC-9999"));
    QCOMPARE(b.texto(10, 19), QStringLiteral("Sim"));
    QCOMPARE(b.texto(10, 21), QStringLiteral("nova nota"));
    QCOMPARE(b.texto(10, 24), QStringLiteral("1"));
}

// The refill of a vehicle insert needs a cached position, not a row other than the first.
void tst_tabelaMonitor::novoVeiculoRecebePosicaoDoCache()
{
    bancada b;
    posicao p;
    p.veioid = 10;
    p.velocidade = 80;
    p.gravar(b.conf); // before the vehicle has a row: not shown
    b.veiculo(10, QStringLiteral("ABC-1234"));
    QCOMPARE(b.texto(10, 5), QStringLiteral("80 km/h"));
    QCOMPARE(b.texto(10, 4), p.data);
    // Without a cached position nothing is filled.
    b.veiculo(11, QStringLiteral("DEF-5678"));
    QVERIFY(!b.dado(11, 4, Qt::DisplayRole).isValid());
    QCOMPARE(b.texto(11, 5), QString());
    // In configuration mode only the vehicle's own columns.
    b.conf.setLoginAdministrador(true);
    b.veiculo(12, QStringLiteral("GHI-0000"));
    QVERIFY(!b.dado(12, 24, Qt::DisplayRole).isValid());
    QVERIFY(!b.dado(12, 19, Qt::DisplayRole).isValid());
    QCOMPARE(b.texto(12, 33), QStringLiteral("d1"));
}

void tst_tabelaMonitor::removerEVeiculoDesconhecido()
{
    bancada b;
    b.veiculo(10, QStringLiteral("ABC-1234"));
    b.veiculo(11, QStringLiteral("DEF-5678"));
    const QStringList antes = instantaneo(*b.t);
    emit b.conf.removerVeiculo(999);
    QCOMPARE(instantaneo(*b.t), antes);
    b.conf.remVeiculo(10);
    QCOMPARE(b.visiveis(), QList<uint32_t>{11});
    QCOMPARE(b.t->modelo().linhaDe(10), -1);
    QCOMPARE(b.texto(11, 1), QStringLiteral("DEF-5678"));
}

// Clearing removes rows and the list filter; a text filter stays for the next rows.
void tst_tabelaMonitor::limparMantemFiltroDeTexto()
{
    bancada b;
    b.veiculo(10, QStringLiteral("ABC-1234"));
    b.t->filtrar(QStringLiteral("xyz"));
    b.t->sortByColumn(2, Qt::DescendingOrder);
    b.t->limpar();
    QCOMPARE(b.visiveis(), QList<uint32_t>());
    QCOMPARE(b.t->horizontalHeader()->sortIndicatorSection(), 1);
    QCOMPARE(b.t->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(b.t->getTextoFiltro(), QStringLiteral("xyz"));
    b.veiculo(20, QStringLiteral("XYZ-0001"));
    b.veiculo(21, QStringLiteral("QQQ-0001"));
    QCOMPARE(b.visiveis(), QList<uint32_t>{20});
}

void tst_tabelaMonitor::finalizarCargaPedeNaOrdem()
{
    bancada b;
    QStringList ordem;
    QObject::connect(b.t, &tabelaMonitor::getMensagemAudioZpt, [&](QObject* s) {
        QCOMPARE(s, static_cast<QObject*>(b.t));
        ordem << QStringLiteral("audio");
    });
    QObject::connect(b.t, &tabelaMonitor::getEventosEntidadeKRX600, [&](QObject*) { ordem << QStringLiteral("krx600"); });
    QObject::connect(b.t, &tabelaMonitor::getEventosEntidade, [&](QObject*) { ordem << QStringLiteral("eventos"); });
    QObject::connect(b.t, &tabelaMonitor::getEventosEntidadeYrq, [&](QObject*) { ordem << QStringLiteral("yrq"); });
    b.t->finalizarCarga(true);
    QCOMPARE(ordem, (QStringList{QStringLiteral("audio"), QStringLiteral("krx600"), QStringLiteral("eventos"),
                                 QStringLiteral("yrq")}));
}

// The resize options take effect only once the load is finished.
void tst_tabelaMonitor::ajusteDeColunasSoAposCarga()
{
    bancada b;
    b.t->ajustarTamColunas(true);
    const int largura = b.t->columnWidth(1);
    b.veiculo(10, QStringLiteral("PLACA-MUITO-MUITO-MUITO-MUITO-LONGA"));
    b.visiveis();
    QCOMPARE(b.t->columnWidth(1), largura);
    b.t->finalizarCarga(true);
    QVERIFY(b.t->columnWidth(1) > largura);
    b.t->limpar();
    b.t->ajustarTamColunas(false);
    b.t->finalizarCarga(true);
    const int depois = b.t->columnWidth(1);
    b.veiculo(11, QStringLiteral("PLACA-AINDA-MAIS-MUITO-MUITO-MUITO-MUITO-LONGA"));
    b.visiveis();
    QCOMPARE(b.t->columnWidth(1), depois);
}

void tst_tabelaMonitor::duploCliquePedeVeiculoSelecionado()
{
    bancada b;
    QSignalSpy pedidos(&b.conf, &cliConf::sigGetDispositivosInibidos);
    QCOMPARE(b.t->getVeioidSelecionado(), 0u);
    b.veiculo(10, QStringLiteral("BBB-0002"));
    b.veiculo(11, QStringLiteral("AAA-0001"));
    QVERIFY(QTest::qWaitForWindowExposed(b.j.get(), testsupport::prazoEspera()));
    b.visiveis();
    // Sorted by plate: the second row is vehicle 10.
    const QRect celula = b.t->visualRect(b.t->model()->index(1, 2));
    QTest::mouseClick(b.t->viewport(), Qt::LeftButton, {}, celula.center());
    QTest::mouseDClick(b.t->viewport(), Qt::LeftButton, {}, celula.center());
    QCOMPARE(b.t->getVeioidSelecionado(), 10u);
    QCOMPARE(pedidos.count(), 1);
    QCOMPARE(pedidos.at(0).at(1).value<uint32_t>(), 10u);
}

// Restoring columns 0 to 37 in increasing order reproduces a saved permutation.
void tst_tabelaMonitor::permutacaoDeColunasRestaurada()
{
    bancada b;
    QList<int> salvas;
    for (int c = 0; c < 38; ++c)
        salvas << (c * 7 + 3) % 38; // a permutation: 7 and 38 are coprime
    QHeaderView* h = b.t->horizontalHeader();
    for (int c = 0; c < 38; ++c)
        h->moveSection(h->visualIndex(c), salvas.at(c));
    QList<int> posicoes;
    for (int c = 0; c < 38; ++c)
        posicoes << b.t->getPosicaoColuna(c);

    QList<QLineEdit*> filtros;
    tabelaMonitor outra(nullptr, &b.conf, &filtros);
    for (int c = 0; c < 38; ++c)
        outra.setPosicaoColuna(c, posicoes.at(c));
    for (int c = 0; c < 38; ++c)
        QCOMPARE(outra.getPosicaoColuna(c), posicoes.at(c));
}

// "abc" finds ABC-1234; a cell of a hidden column matches; the map hears every vehicle once.
void tst_tabelaMonitor::filtroDeTexto()
{
    bancada b;
    b.veiculo(10, QStringLiteral("ABC-1234"));
    b.veiculo(11, QStringLiteral("DEF-5678"), 0, QStringLiteral("abc na nota"));
    b.veiculo(12, QStringLiteral("GHI-0000"));
    b.t->ocultarColuna(21, true);
    b.mapa.clear();
    b.t->filtrar(QStringLiteral("abc"));
    QCOMPARE(b.visiveis(), (QList<uint32_t>{10, 11}));
    QVERIFY(b.t->getFiltroTextoAtivo());
    QCOMPARE(b.mapa, (QList<QPair<uint32_t, bool>>{{0, true}, {10, false}, {11, false}}));
    b.mapa.clear();
    b.t->removerFiltro();
    QCOMPARE(b.visiveis(), (QList<uint32_t>{10, 11, 12}));
    QVERIFY(!b.t->getFiltroTextoAtivo());
    QCOMPARE(b.mapa, (QList<QPair<uint32_t, bool>>{{0, false}}));
}

void tst_tabelaMonitor::filtroDeTextoSemResultado()
{
    bancada b;
    // With no rows the filter is kept but nothing is told.
    b.t->filtrar(QStringLiteral("abc"));
    QVERIFY(b.mapa.isEmpty());
    QCOMPARE(b.t->getTextoFiltro(), QStringLiteral("abc"));
    b.veiculo(10, QStringLiteral("ABC-1234"));
    b.mapa.clear();
    b.t->filtrar(QStringLiteral("nada disso"));
    QCOMPARE(b.visiveis(), QList<uint32_t>());
    QVERIFY(!b.t->getFiltroTextoAtivo());
    QCOMPARE(b.mapa, (QList<QPair<uint32_t, bool>>{{0, true}}));
}

// A column edit narrows the rows the text filter or the event filter left.
void tst_tabelaMonitor::filtrosDeColunaEstreitam()
{
    bancada b;
    b.veiculo(10, QStringLiteral("ABC-1234"), 0, QStringLiteral("norte"));
    b.veiculo(11, QStringLiteral("ABC-5678"), 0, QStringLiteral("sul"));
    b.veiculo(12, QStringLiteral("DEF-0000"), 0, QStringLiteral("norte"));
    b.t->filtrar(QStringLiteral("abc"));
    b.edit(21)->setText(QStringLiteral("NORTE")); // the bar runs the column filters
    QCOMPARE(b.visiveis(), QList<uint32_t>{10});
    b.t->filtroResumoEventos({11, 12});
    QCOMPARE(b.visiveis(), QList<uint32_t>{12});
    // A new vehicle follows all of them.
    b.veiculo(13, QStringLiteral("XYZ-0000"), 0, QStringLiteral("norte"));
    b.veiculo(14, QStringLiteral("XYZ-0001"), 0, QStringLiteral("sul"));
    b.t->filtroResumoEventos({11, 12, 13, 14});
    QCOMPARE(b.visiveis(), (QList<uint32_t>{12, 13}));
}

void tst_tabelaMonitor::ocultarColunaLimpaSeuFiltro()
{
    bancada b;
    b.veiculo(10, QStringLiteral("ABC-1234"), 0, QStringLiteral("norte"));
    b.veiculo(11, QStringLiteral("DEF-5678"), 0, QStringLiteral("sul"));
    b.edit(21)->setText(QStringLiteral("sul"));
    QCOMPARE(b.visiveis(), QList<uint32_t>{11});
    b.t->ocultarColuna(21, true);
    QVERIFY(b.t->isColumnHidden(21));
    QVERIFY(b.edit(21)->text().isEmpty());
    QCOMPARE(b.visiveis(), (QList<uint32_t>{10, 11}));
    b.t->ocultarColuna(21, false);
    QVERIFY(!b.t->isColumnHidden(21));
}

void tst_tabelaMonitor::filtrosVaziosNaoMudamNada()
{
    bancada b;
    b.veiculo(10, QStringLiteral("ABC-1234"));
    b.veiculo(11, QStringLiteral("DEF-5678"));
    b.t->filtrar(QStringLiteral("abc"));
    b.mapa.clear();
    b.t->filtrar(QString());
    b.t->filtroResumoEventos({});
    QCOMPARE(b.t->getTextoFiltro(), QStringLiteral("abc"));
    QCOMPARE(b.visiveis(), QList<uint32_t>{10});
    QVERIFY(b.mapa.isEmpty());
}

// After removerFiltro every row shows even with an edit still filled; the next column pass
// applies it again.
void tst_tabelaMonitor::removerFiltroComEditPreenchido()
{
    bancada b;
    b.veiculo(10, QStringLiteral("ABC-1234"));
    b.veiculo(11, QStringLiteral("DEF-5678"));
    b.edit(1)->setText(QStringLiteral("def"));
    QCOMPARE(b.visiveis(), QList<uint32_t>{11});
    b.t->removerFiltro();
    QCOMPARE(b.visiveis(), (QList<uint32_t>{10, 11}));
    QCOMPARE(b.edit(1)->text(), QStringLiteral("def"));
    b.t->filtrarColunas();
    QCOMPARE(b.visiveis(), QList<uint32_t>{11});
}

void tst_tabelaMonitor::filtroResumoEventosEMapa()
{
    bancada b;
    b.veiculo(10, QStringLiteral("ABC-1234"));
    b.veiculo(11, QStringLiteral("DEF-5678"));
    b.veiculo(12, QStringLiteral("GHI-0000"));
    b.t->filtrar(QStringLiteral("abc"));
    b.mapa.clear();
    b.t->filtroResumoEventos({12, 11});
    QCOMPARE(b.t->getTextoFiltro(), QString());
    QVERIFY(b.t->getFiltroTextoAtivo()); // the list filter leaves it as it was
    QCOMPARE(b.visiveis(), (QList<uint32_t>{11, 12}));
    QCOMPARE(b.mapa, (QList<QPair<uint32_t, bool>>{{10, true}, {11, false}, {12, false}}));
    // A header click re-runs the active filter for the map.
    b.mapa.clear();
    b.t->horizontalHeader()->sectionClicked(2);
    QCOMPARE(b.mapa.size(), 3);
}

// After a write the map hears only about vehicles whose visibility under the active filter
// changed, and about rows made under it, and ends where a whole pass would leave it.
void tst_tabelaMonitor::reaplicacaoAvisaSoMudancas()
{
    bancada b;
    b.veiculo(10, QStringLiteral("ABC-1234"));
    b.veiculo(11, QStringLiteral("DEF-5678"));
    b.t->filtrar(QStringLiteral("rapido"));
    b.mapa.clear();
    posicao p;
    p.veioid = 11;
    b.aoVivo(p);
    b.visiveis();
    QVERIFY(b.mapa.isEmpty());
    b.veiculo(11, QStringLiteral("DEF-5678"), 0, QStringLiteral("rapido"));
    b.veiculo(12, QStringLiteral("GHI-0000"));
    b.veiculo(13, QStringLiteral("RAPIDO-1"));
    QCOMPARE(b.visiveis(), (QList<uint32_t>{11, 13}));
    // A row made under the filter is told either way: the map's hiding of every vehicle may have
    // reached it before its row came.
    QCOMPARE(b.mapa, (QList<QPair<uint32_t, bool>>{{11, false}, {12, true}, {13, false}}));
    b.mapa.clear();
    b.veiculo(11, QStringLiteral("DEF-5678"), 0, QStringLiteral("lento"));
    QCOMPARE(b.visiveis(), QList<uint32_t>{13});
    QCOMPARE(b.mapa, (QList<QPair<uint32_t, bool>>{{11, true}}));
    // A row written in configuration mode follows the filter too.
    b.conf.setLoginAdministrador(true);
    b.veiculo(11, QStringLiteral("DEF-5678"), 0, QStringLiteral("rapido"));
    b.veiculo(14, QStringLiteral("JKL-0000"));
    QCOMPARE(b.visiveis(), (QList<uint32_t>{11, 13}));
}

// With the grid switch off new rows wait; switching it on shows them sorted and painted.
void tst_tabelaMonitor::gradeDesligadaInsereDeUmaVez()
{
    bancada b;
    QSignalSpy insercoes(b.t->model(), &QAbstractItemModel::rowsInserted);
    b.t->disableUpdateGrid();
    QVERIFY(!b.t->getAtualizarGrade());
    for (uint32_t i = 0; i < 5; ++i) {
        b.veiculo(100 + i, QStringLiteral("P%1").arg(9 - i));
        posicao p;
        p.veioid = 100 + i;
        b.aoVivo(p);
    }
    QCOMPARE(b.visiveis(), QList<uint32_t>());
    QCOMPARE(b.texto(102, 1), QStringLiteral("P7")); // the record holds it already
    QCOMPARE(b.pincel(102).style(), Qt::NoBrush);
    b.t->enableUpdateGrid();
    QCOMPARE(b.visiveis(), (QList<uint32_t>{104, 103, 102, 101, 100}));
    QCOMPARE(insercoes.count(), 1);
    QCOMPARE(b.cor(100), QColor(Qt::transparent).rgba());
}

void tst_tabelaMonitor::coresSemSinal_data()
{
    QTest::addColumn<qint64>("idadeMs");
    QTest::addColumn<int>("ocorrencias");
    QTest::addColumn<QString>("data");
    QTest::addColumn<uint>("cor");
    const qint64 limite = 30 * 60000;
    const QString d = QStringLiteral("2024-03-05 14:00:00");
    QTest::newRow("exatamente no limite") << limite << 0 << d << uint(QColor(Qt::transparent).rgba());
    QTest::newRow("1 ms alem do limite") << limite + 1 << 0 << d << uint(kCorSemSinal | 0xFF000000);
    QTest::newRow("31 min sem ocorrencia") << qint64(31 * 60000) << 0 << d << uint(kCorSemSinal | 0xFF000000);
    QTest::newRow("31 min com ocorrencia") << qint64(31 * 60000) << 1 << d << uint(kCorOcorrencia | 0xFF000000);
    QTest::newRow("data ilegivel") << qint64(0) << 0 << QStringLiteral("05/03/2024") << uint(kCorSemSinal | 0xFF000000);
}

void tst_tabelaMonitor::coresSemSinal()
{
    QFETCH(qint64, idadeMs);
    QFETCH(int, ocorrencias);
    QFETCH(QString, data);
    QFETCH(uint, cor);
    bancada b;
    b.veiculo(10, QStringLiteral("ABC-1234"));
    posicao p;
    p.veioid = 10;
    p.data = data;
    p.gravar(b.conf);
    for (int i = 0; i < ocorrencias; ++i)
        b.ocorrencia(10);
    b.agora = msServidor(QStringLiteral("2024-03-05 14:00:00")) + idadeMs;
    b.t->repintarTabela();
    QCOMPARE(b.cor(10), QRgb(cor));
    if (data != QLatin1String("2024-03-05 14:00:00"))
        QCOMPARE(b.texto(10, 4), QString()); // the date as converted: nothing readable
    // One brush for the whole row, cells created later included.
    QCOMPARE(b.dado(10, 36, Qt::BackgroundRole).value<QBrush>().color().rgba(), QRgb(cor));
    b.conf.setLoginAdministrador(true);
    b.veiculo(10, QStringLiteral("ABC-1234"));
    b.conf.setLoginAdministrador(false);
    QCOMPARE(b.t->modelo().registro(10)->pincel.color().rgba(), QRgb(cor));
}

// Alertas 0 -> 1 -> 2 -> 0: colour and refill at 1, nothing at 2, transparent at 0.
void tst_tabelaMonitor::cicloDeAlertas()
{
    bancada b;
    b.veiculo(10, QStringLiteral("ABC-1234"));
    posicao p;
    p.veioid = 10;
    p.velocidade = 40;
    b.aoVivo(p); // shown, not cached
    p.velocidade = 90;
    p.gravar(b.conf);
    b.aoVivo(posicao{}); // nothing: vehicle 0
    p.velocidade = 10;
    b.aoVivo(p); // the row shows 10, the cache 90
    QCOMPARE(b.texto(10, 5), QStringLiteral("10 km/h"));

    b.ocorrencia(10);
    QCOMPARE(b.texto(10, 24), QStringLiteral("1"));
    QCOMPARE(b.cor(10), kCorOcorrencia | 0xFF000000);
    QCOMPARE(b.texto(10, 5), QStringLiteral("90 km/h")); // refilled from the cache

    p.velocidade = 20;
    b.aoVivo(p);
    b.ocorrencia(10);
    QCOMPARE(b.texto(10, 24), QStringLiteral("2"));
    QCOMPARE(b.texto(10, 5), QStringLiteral("20 km/h")); // not refilled
    QCOMPARE(b.cor(10), kCorOcorrencia | 0xFF000000);

    b.conf.remOcorrencia(1, QStringLiteral("cfg"), 'O');
    QCOMPARE(b.texto(10, 24), QStringLiteral("1"));
    b.conf.remOcorrencia(2, QStringLiteral("cfg"), 'O');
    QCOMPARE(b.texto(10, 24), QStringLiteral("0"));
    QCOMPARE(b.cor(10), QColor(Qt::transparent).rgba());
    QCOMPARE(b.texto(10, 5), QStringLiteral("90 km/h"));
}

void tst_tabelaMonitor::ocorrenciasDeUmaCargaComoUmaAUma_data()
{
    QTest::addColumn<int>("veiculos");
    QTest::addColumn<bool>("configuracao");
    QTest::addColumn<bool>("jaTemOcorrencias");
    // A few vehicles read the cache per vehicle, many read it once for all.
    QTest::newRow("poucos") << 6 << false << false;
    QTest::newRow("muitos") << 90 << false << false;
    QTest::newRow("muitos com ocorrências antes") << 90 << false << true;
    QTest::newRow("poucos em configuração") << 6 << true << false;
    QTest::newRow("muitos em configuração") << 90 << true << true;
}

// The occurrences of a bulk load leave the rows, their colours and the sounds exactly as
// announcing each of them to the table after the load would.
void tst_tabelaMonitor::ocorrenciasDeUmaCargaComoUmaAUma()
{
    QFETCH(int, veiculos);
    QFETCH(bool, configuracao);
    QFETCH(bool, jaTemOcorrencias);
    auto cenario = [&](bool emCarga, QStringList* tocados) {
        bancada b;
        b.conf.setLoginAdministrador(configuracao);
        b.conf.setCargaConcluida(true);
        b.conf.setSomPanico(QStringLiteral("panico.wav"));
        b.conf.setSomMacro(QStringLiteral("macro.wav"));
        b.conf.setSomAlerta(QStringLiteral("alerta.wav"));
        b.conf.setSomPanicoHabilitado(true);
        b.conf.setSomMacroHabilitado(true);
        b.conf.setSomAlertaHabilitado(true);
        for (int v = 1; v <= veiculos; ++v) {
            b.veiculo(uint32_t(v), QStringLiteral("P%1").arg(v, 3, 10, QLatin1Char('0')));
            if (v % 5 == 0)
                continue;
            posicao p;
            p.veioid = uint32_t(v);
            p.satelite = v % 7 == 0 ? 2 : 1;
            p.velocidade = uint8_t(v);
            p.gravar(b.conf);
            // What the row shows differs from the cache until it is filled again from it.
            p.velocidade = uint8_t(v + 100);
            b.aoVivo(p);
        }
        if (jaTemOcorrencias)
            for (int v = 1; v <= veiculos; v += 3)
                b.ocorrencia(uint32_t(v));
        QList<dadosOcorrencia> carga;
        const uint32_t tipos[] = {70, 1, 3, 5, 0, 2};
        for (int i = 0; i < 3 * veiculos; ++i) {
            // Some vehicles get none, some several, some are not in the table.
            const uint32_t v = uint32_t(1 + (i * i + i) % (veiculos + 4));
            carga << dadosOcorrencia(1000 + quint64(i), v, QStringLiteral("%1 E 1").arg(i % 4), QString(), QString(),
                                     QStringLiteral("2024-03-05 10:%1:00").arg(i % 3, 2, 10, QLatin1Char('0')),
                                     QString(), QString(), tipos[i % 6], QString());
        }
        b.tocados.clear();
        b.ocorrencias(carga, emCarga);
        *tocados = b.tocados;
        [&] { QVERIFY(b.ui.mensagens.isEmpty()); }();
        return instantaneo(*b.t);
    };
    QStringList somCarga, somUmaAUma;
    const QStringList carga = cenario(true, &somCarga);
    const QStringList umaAUma = cenario(false, &somUmaAUma);
    QCOMPARE(carga.size(), veiculos);
    for (int i = 0; i < veiculos; ++i)
        QCOMPARE(carga.at(i), umaAUma.at(i));
    QCOMPARE(somCarga, somUmaAUma);
    QCOMPARE(somCarga.size(), 3 * veiculos - veiculos / 2); // kind 2 has no sound here
}

void tst_tabelaMonitor::ocorrenciasDeCargaAposPosicoesDeCarga_data()
{
    QTest::addColumn<int>("veiculos");
    QTest::addColumn<QString>("entreCargas");
    // What may happen between the positions' load and the occurrences' load; few vehicles read
    // the cache per vehicle, many read it once for all.
    for (int n : {6, 90}) {
        for (const char* c : {"nada", "duas posicoes na carga", "posicoes antes dos veiculos", "posicao ao vivo",
                              "veiculo regravado",
                              "veiculo sem posicao no cache", "outro fuso", "nome do ponto chegou"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(c).arg(n))) << n << QString::fromLatin1(c);
    }
}

// The rows a load of positions filled, then a load of occurrences for them: the same rows, colours
// and roles as announcing each occurrence to the table after the load, whatever came in between.
void tst_tabelaMonitor::ocorrenciasDeCargaAposPosicoesDeCarga()
{
    QFETCH(int, veiculos);
    QFETCH(QString, entreCargas);
    auto cenario = [&](bool emCarga) {
        bancada b;
        b.conf.setCargaConcluida(true);
        b.conf.insPontoReferencia(501, 0, QStringLiteral("Posto Norte"), QString(), 0, 0, 0, 0, QString(), 0,
                                  QString(), 0);
        auto carregarVeiculos = [&] {
            b.conf.iniciarTransacao();
            for (int v = 1; v <= veiculos; ++v)
                b.veiculo(uint32_t(v), QStringLiteral("P%1").arg(v, 3, 10, QLatin1Char('0')));
            b.conf.finalizarTransacao();
        };
        auto posicaoDe = [](int v) {
            posicao p;
            p.veioid = uint32_t(v);
            p.satelite = v % 7 == 0 ? 2 : (v % 7 == 1 ? 0 : 1);
            p.velocidade = uint8_t(v);
            p.codigo = v % 3 == 0 ? 0 : (v % 3 == 1 ? 501 : -502); // 502: a name the table asks for
            return p;
        };
        const bool posicoesAntes = entreCargas == QLatin1String("posicoes antes dos veiculos");
        if (!posicoesAntes)
            carregarVeiculos();
        b.conf.iniciarTransacao();
        for (int v = 1; v <= veiculos; ++v) {
            if (v % 5 == 0)
                continue;
            posicaoDe(v).gravar(b.conf);
            if (entreCargas == QLatin1String("duas posicoes na carga")) {
                // The load announces both: the row ends with the second, as the cache does.
                posicao p = posicaoDe(v + 1);
                p.veioid = uint32_t(v);
                p.gravar(b.conf);
            }
        }
        b.conf.finalizarTransacao();
        if (posicoesAntes)
            carregarVeiculos();
        for (int v = 1; v <= veiculos; v += 2) {
            if (entreCargas == QLatin1String("posicao ao vivo")) {
                posicao p = posicaoDe(v);
                p.velocidade = uint8_t(v + 100);
                p.gravar(b.conf);
            } else if (entreCargas == QLatin1String("veiculo regravado")) {
                b.veiculo(uint32_t(v), QStringLiteral("Q%1").arg(v, 3, 10, QLatin1Char('0')));
            } else if (entreCargas == QLatin1String("veiculo sem posicao no cache")) {
                // The cache loses the vehicle and its position unannounced, then the vehicle comes
                // again without one: the row keeps the old cells.
                b.conf.bd()->remVeiculo(uint32_t(v));
                b.veiculo(uint32_t(v), QStringLiteral("Q%1").arg(v, 3, 10, QLatin1Char('0')));
            }
        }
        if (entreCargas == QLatin1String("outro fuso"))
            b.conf.setTimeZone(QTimeZone(QByteArrayLiteral("Asia/Tokyo")));
        if (entreCargas == QLatin1String("nome do ponto chegou"))
            b.conf.adicionarNomePontoReferencia(502, QStringLiteral("Posto Sul"));

        QList<dadosOcorrencia> carga;
        for (int i = 0; i < 2 * veiculos; ++i) {
            const uint32_t v = uint32_t(1 + (i * i + i) % (veiculos + 2));
            carga << dadosOcorrencia(1000 + quint64(i), v, QStringLiteral("%1 E 1").arg(i % 4), QString(), QString(),
                                     QStringLiteral("2024-03-05 10:%1:00").arg(i % 3, 2, 10, QLatin1Char('0')),
                                     QString(), QString(), i % 2 ? 1 : 70, QString());
        }
        b.ocorrencias(carga, emCarga);
        [&] { QVERIFY(b.ui.mensagens.isEmpty()); }();
        return instantaneo(*b.t);
    };
    mesmaTabelaQueUmaAUma(cenario, veiculos);
}

void tst_tabelaMonitor::veiculosDeCargaComPosicoesNoCache_data()
{
    QTest::addColumn<int>("veiculos");
    QTest::addColumn<int>("posicoesAMais");
    QTest::addColumn<QString>("escritaNoAnuncio");
    // Few vehicles read their positions one by one; many read them (and the client names) once for
    // the load, unless the cache holds far more positions than the load has vehicles.
    for (int n : {6, 90}) {
        QTest::newRow(qPrintable(QStringLiteral("%1").arg(n))) << n << 0 << QString();
        QTest::newRow(qPrintable(QStringLiteral("%1 posicao gravada no anuncio").arg(n))) << n << 0
                                                                                        << QStringLiteral("posicao");
        QTest::newRow(qPrintable(QStringLiteral("%1 cliente renomeado no anuncio").arg(n)))
            << n << 0 << QStringLiteral("cliente");
    }
    QTest::newRow("90 e muitas outras posicoes") << 90 << 200 << QString();
}

// A load of vehicles whose positions the cache already holds (a second login): each row shows its
// cached position and its client's name, as when each vehicle is announced as it is written, even
// when the cache is written while the load's vehicles are being announced.
void tst_tabelaMonitor::veiculosDeCargaComPosicoesNoCache()
{
    QFETCH(int, veiculos);
    QFETCH(int, posicoesAMais);
    QFETCH(QString, escritaNoAnuncio);
    auto cenario = [&](bool emCarga) {
        bancada b;
        b.conf.setCargaConcluida(true);
        auto posicaoDe = [](int v, uint8_t velocidade) {
            posicao p;
            p.veioid = uint32_t(v);
            p.satelite = v % 7 == 0 ? 2 : 1;
            p.velocidade = velocidade;
            return p;
        };
        for (int v = 1; v <= veiculos + posicoesAMais; ++v)
            if (v % 5 != 0)
                posicaoDe(v, uint8_t(v)).gravar(b.conf);
        // While the first vehicle is announced, the last one's position or the vehicles' client
        // changes in the cache.
        QObject::connect(&b.conf, qOverload<dadosVeiculo&>(&cliConf::insVeiculo), &b.conf,
                         [&b, veiculos, posicaoDe, &escritaNoAnuncio](dadosVeiculo& v) {
                             if (v.getVeioid() != 1)
                                 return;
                             if (escritaNoAnuncio == QLatin1String("posicao"))
                                 posicaoDe(veiculos - 1, 200).gravar(b.conf);
                             else if (escritaNoAnuncio == QLatin1String("cliente"))
                                 b.conf.insCliente(1, QStringLiteral("Transportes Novos"), QString(), QString());
                         });
        if (emCarga)
            b.conf.iniciarTransacao();
        for (int v = 1; v <= veiculos; ++v)
            b.veiculo(uint32_t(v), QStringLiteral("P%1").arg(v, 3, 10, QLatin1Char('0')));
        if (emCarga)
            b.conf.finalizarTransacao();
        [&] { QVERIFY(b.ui.mensagens.isEmpty()); }();
        return instantaneo(*b.t);
    };
    mesmaTabelaQueUmaAUma(cenario, veiculos);
}

void tst_tabelaMonitor::atualizacaoRepreencheConformeLatitude_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<bool>("repreenche");
    QTest::newRow("-0.7") << -0.7 << false;
    QTest::newRow("-1.2") << -1.2 << true;
}

void tst_tabelaMonitor::atualizacaoRepreencheConformeLatitude()
{
    QFETCH(double, latitude);
    QFETCH(bool, repreenche);
    bancada b;
    b.veiculo(10, QStringLiteral("ABC-1234"));
    posicao p;
    p.veioid = 10;
    p.latitude = latitude;
    p.velocidade = 90;
    p.gravar(b.conf);
    p.velocidade = 10;
    b.aoVivo(p);
    dadosOcorrencia o = ocorrenciaDe(10);
    emit b.conf.atualizarOcorrencia(o);
    QCOMPARE(b.texto(10, 24), QStringLiteral("0"));
    QCOMPARE(b.texto(10, 5), repreenche ? QStringLiteral("90 km/h") : QStringLiteral("10 km/h"));
}

void tst_tabelaMonitor::modoConfiguracaoPintaVermelho()
{
    bancada b;
    b.conf.setLoginAdministrador(true);
    b.veiculo(10, QStringLiteral("ABC-1234"));
    b.veiculo(11, QStringLiteral("DEF-5678"));
    posicao p;
    p.veioid = 11;
    b.aoVivo(p);
    b.conf.insOcorrencia(50, 11, QStringLiteral("c"), QString(), QString(), QString(), QString(), QString(), 70,
                         QString());
    b.t->repintarTabela();
    QCOMPARE(b.cor(10), QColor(Qt::red).rgba());
    QCOMPARE(b.cor(11), QColor(Qt::red).rgba());
    QCOMPARE(b.dado(11, 33, Qt::BackgroundRole).value<QBrush>().color().rgba(), QColor(Qt::red).rgba());
}

// Sorted by Alertas, with two vehicles: an occurrence changes only its own vehicle's row,
// although the rows swap places.
void tst_tabelaMonitor::ordenadoPorAlertasOcorrenciaMudaSoSuaLinha()
{
    bancada b;
    b.veiculo(10, QStringLiteral("ABC-1234"));
    b.veiculo(11, QStringLiteral("DEF-5678"));
    for (uint32_t v : {10u, 11u}) {
        posicao p;
        p.veioid = v;
        p.velocidade = uint8_t(v);
        p.gravar(b.conf);
    }
    b.t->sortByColumn(24, Qt::AscendingOrder);
    b.ocorrencia(11);
    b.ocorrencia(11);
    const QStringList antes = instantaneo(*b.t);
    QCOMPARE(b.visiveis(), (QList<uint32_t>{10, 11}));
    b.t->sortByColumn(24, Qt::DescendingOrder);
    QCOMPARE(b.visiveis(), (QList<uint32_t>{11, 10}));
    b.ocorrencia(10); // vehicle 10 sits on the second row
    const QStringList depois = instantaneo(*b.t);
    QCOMPARE(depois.at(1), antes.at(1)); // vehicle 11 untouched
    QCOMPARE(b.texto(10, 24), QStringLiteral("1"));
    QCOMPARE(b.texto(11, 24), QStringLiteral("2"));
    QCOMPARE(b.texto(10, 5), QStringLiteral("10 km/h"));
    QCOMPARE(b.texto(11, 5), QStringLiteral("11 km/h"));
}

// Numeric columns sort by value, not by text; a cell without a number ("- -" of a free-text
// position) goes below the numbers in both orders.
void tst_tabelaMonitor::ordemPorValor_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QStringList>("valores"); // of vehicles 10, 11, 12
    QTest::addColumn<QList<uint32_t>>("crescente");
    QTest::newRow("velocidade") << "velocidade" << 5 << QStringList{"99", "109", "9"} << QList<uint32_t>{12, 10, 11};
    QTest::newRow("bateria") << "bateria2" << 8 << QStringList{"9.8", "12.4", "10.1"} << QList<uint32_t>{10, 12, 11};
    QTest::newRow("latitude") << "latitude" << 9 << QStringList{"-3.25", "12", "-23.5"} << QList<uint32_t>{12, 10, 11};
    QTest::newRow("longitude") << "longitude" << 10 << QStringList{"-46.6", "7.5", "-5.1"} << QList<uint32_t>{10, 12, 11};
    QTest::newRow("odometro") << "hodometro" << 25 << QStringList{"950", "10200.5", "98000"}
                              << QList<uint32_t>{10, 11, 12};
    QTest::newRow("horimetro") << "horimetro" << 26 << QStringList{"59", "600", "125"} << QList<uint32_t>{10, 12, 11};
    QTest::newRow("rpm") << "rpm" << 27 << QStringList{"800", "12000", "1800"} << QList<uint32_t>{10, 12, 11};
    QTest::newRow("temperatura") << "temperatura1" << 28 << QStringList{"8", "-3", "25"} << QList<uint32_t>{11, 10, 12};
    // Instants: the user's zone (London) goes through its repeated hour, where the texts of the
    // cells (01:15, 01:30, 01:45) are not in the order of the instants (01:30 BST comes first).
    QTest::newRow("data") << "data" << 4
                          << QStringList{"2023-10-28 22:15:00", "2023-10-28 21:30:00", "2023-10-28 22:45:00"}
                          << QList<uint32_t>{11, 10, 12};
}

void tst_tabelaMonitor::ordemPorValor()
{
    QFETCH(QString, campo);
    QFETCH(int, coluna);
    QFETCH(QStringList, valores);
    QFETCH(QList<uint32_t>, crescente);
    bancada b;
    b.conf.setTimeZone(QTimeZone(QByteArrayLiteral("Europe/London")));
    for (uint32_t v : {10u, 11u, 12u, 13u}) {
        b.veiculo(v, QStringLiteral("PLC-%1").arg(v));
        posicao p;
        p.veioid = v;
        if (v == 13) {
            // No number in any of the cells: free text ("- -"), no coordinates, no date.
            p.satelite = 2;
            p.latitude = p.longitude = std::nan("");
            p.data = QStringLiteral("2024-03-05 zz");
        } else {
            const QString x = valores.at(int(v - 10));
            if (campo == QLatin1String("velocidade"))
                p.velocidade = uint8_t(x.toUInt());
            else if (campo == QLatin1String("bateria2"))
                p.bateria2 = x;
            else if (campo == QLatin1String("latitude"))
                p.latitude = x.toDouble();
            else if (campo == QLatin1String("longitude"))
                p.longitude = x.toDouble();
            else if (campo == QLatin1String("hodometro"))
                p.hodometro = x;
            else if (campo == QLatin1String("horimetro"))
                p.horimetro = x.toInt();
            else if (campo == QLatin1String("rpm"))
                p.rpm = x;
            else if (campo == QLatin1String("temperatura1"))
                p.temperatura1 = x;
            else if (campo == QLatin1String("data"))
                p.data = x;
        }
        b.aoVivo(p);
    }
    b.t->sortByColumn(coluna, Qt::AscendingOrder);
    QCOMPARE(b.visiveis(), crescente + QList<uint32_t>{13});
    b.t->sortByColumn(coluna, Qt::DescendingOrder);
    QList<uint32_t> decrescente;
    for (uint32_t v : crescente)
        decrescente.prepend(v);
    QCOMPARE(b.visiveis(), decrescente + QList<uint32_t>{13});
}

// Live positions that move the selected vehicle up and down the sorted table: the selection
// stays on that vehicle, never on the row it left.
void tst_tabelaMonitor::selecaoSegueVeiculoReordenado()
{
    bancada b;
    for (uint32_t v = 10; v < 20; ++v) {
        b.veiculo(v, QStringLiteral("PLC-%1").arg(v));
        posicao p;
        p.veioid = v;
        p.velocidade = uint8_t(10 * (v - 10));
        b.aoVivo(p);
    }
    b.t->sortByColumn(5, Qt::AscendingOrder);
    b.t->descarregar();
    const int linha = b.visiveis().indexOf(15);
    b.t->selectRow(linha);
    QCOMPARE(b.t->getVeioidSelecionado(), 15u);
    for (int passo = 0; passo < 10; ++passo) {
        posicao p;
        p.veioid = 15;
        p.velocidade = uint8_t(passo % 2 ? 1 + passo / 2 : 100 + passo); // second and last by turns
        b.aoVivo(p);
        const QList<uint32_t> ordem = b.visiveis();
        QCOMPARE(ordem.indexOf(15), passo % 2 ? 1 : 9);
        QCOMPARE(b.t->getVeioidSelecionado(), 15u);
        const QModelIndexList linhas = b.t->selectionModel()->selectedRows(1);
        QCOMPARE(linhas.size(), 1);
        QCOMPARE(linhas.at(0).data(Qt::UserRole).toUInt(), 15u);
    }
}

namespace {

// A feed that changes every column's values, against a table sorted by each column in turn.
struct alimentacaoAleatoria
{
    bancada& b;
    quint32 semente = 12345;
    uint32_t proximoVeiculo = 100;
    quint64 proximaOcorrencia = 1;
    QList<uint32_t> veiculos;

    explicit alimentacaoAleatoria(bancada& bancada_) : b(bancada_)
    {
        b.conf.insCliente(2, QStringLiteral("Cargas Norte"), QString(), QString());
        b.conf.insCliente(3, QStringLiteral("alfa Log"), QString(), QString());
        const char* const pontos[] = {"Posto Sul", "Base Norte", "Garagem"};
        for (uint32_t id = 57; id < 60; ++id)
            b.conf.insPontoReferencia(id, 0, QString::fromLatin1(pontos[id - 57]), QString(), 0, 0, 0, 0, QString(),
                                      0, QString(), 0);
    }
    int ate(int n)
    {
        semente = semente * 1103515245u + 12345u;
        return int((semente >> 16) % quint32(n));
    }
    QString de(const QStringList& l) { return l.at(ate(l.size())); }
    // A vehicle inserted or written again with other texts in its own columns.
    void veiculo(uint32_t id)
    {
        const QStringList palavras{"Azul", "azul", "Branco", "Verde", "", "Vermelho", "Scania R", "Volvo FH"};
        QStringList t; // model, colour, route, notes 1 and 2, descriptions 1 and 2, fleet, group
        for (int k = 0; k < 9; ++k)
            t << de(palavras);
        const uint32_t cliente = uint32_t(1 + ate(3));
        const QString placa = QStringLiteral("%1%2-%3").arg(QChar('A' + ate(4))).arg(QChar('a' + ate(3))).arg(
            ate(10000), 4, 10, QLatin1Char('0'));
        const uint8_t operacao = uint8_t(ate(2));
        b.conf.insVeiculo(id, cliente, placa, t[0], t[1], QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                          0, 0, 0, 0, 0, 0, 0, 0, operacao, t[2], t[3], t[4], t[5], t[6], t[7], t[8], 1, 0, 0, 0, 0,
                          true);
    }
    void novoVeiculo()
    {
        veiculos << proximoVeiculo;
        veiculo(proximoVeiculo++);
    }
    // A position of the vehicle with every shown value drawn anew; 'estado' fixed when given.
    void posicao(uint32_t id, const QString& estado = QString())
    {
        ::posicao p;
        p.veioid = id;
        p.data = QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC).addSecs(ate(86400)).toString(kFormato);
        p.velocidade = uint8_t(ate(3) == 0 ? 0 : ate(130));
        p.ignicao = uint8_t(ate(2));
        p.bloqueio = uint8_t(ate(2));
        p.latitude = (ate(2000) - 1000) / 37.0;
        p.longitude = (ate(3000) - 1500) / 17.0;
        p.satelite = uint8_t(QList<int>{0, 1, 1, 1, 2}.at(ate(5)));
        p.memoria = uint8_t(ate(2));
        p.hodometro = QString::number(ate(200000) / 10.0, 'f', 2);
        p.horimetro = ate(20000);
        p.rpm = QString::number(ate(4000));
        p.temperatura1 = QString::number(ate(60) - 20);
        p.temperatura2 = QString::number(ate(60) - 20);
        p.temperatura3 = de({"-3", "8", "25", "n/d"});
        p.codigo = QList<int32_t>{0, 57, -58, 59}.at(ate(4));
        p.distancia = uint32_t(ate(90000));
        p.graus = uint16_t(ate(360));
        p.gps2 = de({"0", "ok", "n/d"});
        p.bateria2 = de({"12.4", "9.8", "n/d", "13", "11.95"});
        p.pais = de({"BR", "AR", "PY"});
        p.estado = estado.isEmpty() ? de({"SP", "PR", "RJ", "MG", "PE"}) : estado;
        p.municipio = de({"Santos", "Curitiba", "Niter\u00f3i", "campinas"});
        p.rua = de({"Av. Paulista", "Rua 7", "rua Augusta", ""});
        p.bairro = de({"Centro", "Bela Vista", "Batel"});
        p.numero = uint16_t(ate(3000));
        p.porenome = de({"Base Norte", "", "Porto"});
        p.gravar(b.conf);
    }
    // A new occurrence of a vehicle: a macro or an alert.
    void ocorrencia()
    {
        const uint32_t v = veiculos.at(ate(veiculos.size()));
        const QString texto = QStringLiteral("macro %1").arg(ate(50));
        const QString data = QStringLiteral("2024-03-05 10:%1:00").arg(ate(60), 2, 10, QLatin1Char('0'));
        const uint32_t tipo = ate(2) ? 3 : 70;
        b.conf.insOcorrencia(proximaOcorrencia++, v, texto, QString(), QString(), data, QString(), QString(), tipo,
                             QString());
    }
    // New positions for several vehicles here and there, some vehicles written again, some
    // occurrences (macros or alerts), a vehicle gone and a new one; vehicle 'fixo' stays, in 'estado'.
    void rodada(uint32_t fixo, const QString& estado)
    {
        for (int k = 0; k < 9; ++k) {
            const uint32_t v = veiculos.at(ate(veiculos.size()));
            posicao(v, v == fixo ? estado : QString());
        }
        posicao(fixo, estado);
        for (int k = 0; k < 5; ++k)
            veiculo(veiculos.at(ate(veiculos.size())));
        for (int k = 0; k < 8; ++k)
            ocorrencia();
        const uint32_t sai = veiculos.at(ate(veiculos.size()));
        if (sai != fixo) {
            veiculos.removeOne(sai);
            b.conf.remVeiculo(sai);
            novoVeiculo();
        }
    }
};

// Where the order the view shows, sorted by 'coluna', differs from a fresh sort of the values the
// rows hold now (the same rows, the same column filters); empty when it does not.
QString ordemDiferente(bancada& b, int coluna, Qt::SortOrder ordem)
{
    b.t->descarregar();
    filtroMonitor fresco(&b.t->modelo());
    QStringList textos;
    for (QLineEdit* e : qAsConst(b.filtros))
        textos << e->text();
    fresco.setTextosColunas(textos);
    fresco.sort(coluna, ordem);
    auto celulas = [coluna](const QAbstractItemModel* m, QList<uint32_t>* ids) {
        QStringList l;
        for (int i = 0; i < m->rowCount(); ++i) {
            const QVariant d = m->index(i, coluna).data();
            l << (d.isValid() ? d.toString() : QStringLiteral("(sem c\u00e9lula)"));
            *ids << m->index(i, 1).data(Qt::UserRole).toUInt();
        }
        std::sort(ids->begin(), ids->end());
        return l;
    };
    QList<uint32_t> idsVista, idsFresco;
    const QStringList vista = celulas(b.t->model(), &idsVista), esperada = celulas(&fresco, &idsFresco);
    if (idsVista != idsFresco)
        return QStringLiteral("linhas vistas %1, filtradas de novo %2").arg(idsVista.size()).arg(idsFresco.size());
    for (int i = 0; i < vista.size(); ++i) {
        if (vista.at(i) != esperada.at(i))
            return QStringLiteral("linha %1 mostra \"%2\", deveria \"%3\"").arg(i).arg(vista.at(i), esperada.at(i));
    }
    return QString();
}

// Sorted by each of 'colunas' in either order, with and without a column filter (Estado: the
// rows in SP, PR and PE; the selected vehicle 'fixo' always in SP), 'rodada' changes the rows
// 'voltas' times; after each, the order shown must be a fresh sort's and 'fixo' still selected.
// Returns the cases that went wrong, each named.
QStringList falhasDeOrdem(bancada& b, const QList<int>& colunas, uint32_t fixo, int voltas,
                          const std::function<void(int volta)>& rodada)
{
    QStringList falhas;
    for (const bool comFiltro : {false, true}) {
        b.edit(12)->setText(comFiltro ? QStringLiteral("p") : QString());
        for (const int c : colunas) {
            for (const Qt::SortOrder ordem : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                const QString caso = QStringLiteral("%1 (%2) %3%4")
                                         .arg(b.t->model()->headerData(c, Qt::Horizontal).toString())
                                         .arg(c)
                                         .arg(ordem == Qt::AscendingOrder ? QStringLiteral("crescente")
                                                                           : QStringLiteral("decrescente"))
                                         .arg(comFiltro ? QStringLiteral(", com filtro") : QString());
                b.t->sortByColumn(c, ordem);
                b.t->selectRow(b.visiveis().indexOf(fixo));
                QString falha;
                for (int volta = 0; volta < voltas && falha.isEmpty(); ++volta) {
                    rodada(volta);
                    const QString diferenca = ordemDiferente(b, c, ordem);
                    const QModelIndexList selecionadas = b.t->selectionModel()->selectedRows(1);
                    if (!diferenca.isEmpty())
                        falha = QStringLiteral("%1: volta %2: %3").arg(caso).arg(volta).arg(diferenca);
                    else if (b.t->getVeioidSelecionado() != fixo || selecionadas.size() != 1
                             || selecionadas.at(0).data(Qt::UserRole).toUInt() != fixo)
                        falha = QStringLiteral("%1: volta %2: a sele\u00e7\u00e3o saiu do ve\u00edculo")
                                    .arg(caso)
                                    .arg(volta);
                }
                if (!falha.isEmpty())
                    falhas << falha;
            }
        }
    }
    return falhas;
}

} // namespace

// Sorted by any column, in either order, with or without a column filter, the rows follow the
// values they hold as a feed changes them, without a new sort being asked; the operator's
// selected vehicle stays selected. Every column whose order goes wrong is named.
void tst_tabelaMonitor::ordemSegueValoresEmTodasAsColunas()
{
    bancada b;
    alimentacaoAleatoria a(b);
    b.conf.setTimeZone(QTimeZone(QByteArrayLiteral("Europe/London")));
    for (int i = 0; i < 30; ++i)
        a.novoVeiculo();
    const uint32_t fixo = a.veiculos.first();
    for (uint32_t v : qAsConst(a.veiculos))
        a.posicao(v, v == fixo ? QStringLiteral("SP") : QString());
    for (int i = 0; i < 12; ++i)
        a.ocorrencia();
    b.t->descarregar();
    // Every column holds more than one value to sort by.
    for (int c = 0; c < registroMonitor::kColunas; ++c) {
        QSet<QString> valores;
        for (uint32_t v : qAsConst(a.veiculos))
            valores.insert(b.t->modelo().texto(v, c));
        QVERIFY2(valores.size() > 1, qPrintable(QStringLiteral("coluna %1").arg(c)));
    }
    QList<int> colunas;
    for (int c = 0; c < registroMonitor::kColunas; ++c)
        colunas << c;
    const QStringList falhas = falhasDeOrdem(b, colunas, fixo, 4, [&](int) { a.rodada(fixo, QStringLiteral("SP")); });
    for (const QString& f : qAsConst(falhas))
        qWarning().noquote() << f;
    QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("%1 casos fora de ordem (acima)").arg(falhas.size())));
}

// A flush of positions for rows far apart (every other row, as a feed's second brings them)
// re-sorts them all at once: the order still follows the values, the column filter still holds
// for the rows that changed and for those that did not, and the selection stays.
void tst_tabelaMonitor::ordemDeMuitasLinhasSeparadasNumaDescarga()
{
    bancada b;
    alimentacaoAleatoria a(b);
    for (int i = 0; i < 160; ++i)
        a.novoVeiculo();
    const uint32_t fixo = a.veiculos.at(1);
    for (uint32_t v : qAsConst(a.veiculos))
        a.posicao(v, v == fixo ? QStringLiteral("SP") : QString());
    b.t->descarregar();
    const QStringList falhas = falhasDeOrdem(b, {1, 4, 5, 9, 12, 26}, fixo, 3, [&](int volta) {
        // Every other vehicle, the selected one among them, moves between two flushes.
        for (int i = volta % 2; i < a.veiculos.size(); i += 2) {
            const uint32_t v = a.veiculos.at(i);
            a.posicao(v, v == fixo ? QStringLiteral("SP") : QString());
        }
        if (volta % 2 == 0)
            a.posicao(fixo, QStringLiteral("SP"));
    });
    for (const QString& f : qAsConst(falhas))
        qWarning().noquote() << f;
    QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("%1 casos fora de ordem (acima)").arg(falhas.size())));
}

// The row header's size is the one a header made afresh on the same rows would take, through
// re-sorts, as rows come and go (by a filter too) and when its font changes.
void tst_tabelaMonitor::cabecalhoDeLinhasSegueAsLinhas()
{
    bancada b;
    QHeaderView* cabecalho = b.t->verticalHeader();
    auto diferenca = [&](const char* passo) {
        b.t->descarregar();
        QHeaderView fresco(Qt::Vertical);
        fresco.setFont(cabecalho->font());
        fresco.setModel(b.t->model());
        const QSize vista = cabecalho->sizeHint(), esperada = fresco.sizeHint();
        return vista == esperada ? QString()
                                 : QStringLiteral("%1: %2x%3, deveria %4x%5")
                                       .arg(QLatin1String(passo))
                                       .arg(vista.width())
                                       .arg(vista.height())
                                       .arg(esperada.width())
                                       .arg(esperada.height());
    };
    QStringList falhas;
    for (uint32_t v = 10; v < 19; ++v)
        b.veiculo(v, QStringLiteral("PLC-%1").arg(v));
    falhas << diferenca("9 linhas");
    const int estreita = cabecalho->sizeHint().width();
    for (uint32_t v = 19; v < 1200; ++v)
        b.veiculo(v, QStringLiteral("PLC-%1").arg(v));
    falhas << diferenca("1191 linhas");
    QVERIFY(cabecalho->sizeHint().width() > estreita);
    for (uint32_t v = 10; v < 1200; v += 3)
        b.aoVivo(v, uint8_t(v % 120));
    b.t->sortByColumn(5, Qt::DescendingOrder);
    falhas << diferenca("reordenadas");
    b.edit(1)->setText(QStringLiteral("PLC-11"));
    falhas << diferenca("filtradas");
    b.edit(1)->clear();
    QFont fonte = cabecalho->font();
    if (fonte.pointSize() > 0)
        fonte.setPointSize(fonte.pointSize() * 3);
    else
        fonte.setPixelSize(fonte.pixelSize() * 3);
    cabecalho->setFont(fonte);
    falhas << diferenca("fonte maior");
    falhas.removeAll(QString());
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QStringLiteral("; "))));
}

// A re-sort never moves the row under a pressed mouse button: it waits for the release.
void tst_tabelaMonitor::botaoPressionadoAdiaReordenacao()
{
    bancada b;
    b.ordenadosPorVelocidade();
    QCOMPARE(b.visiveis(), (QList<uint32_t>{10, 11, 12}));
    b.j->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.j.get(), testsupport::prazoEspera()));
    const QRect celula = b.t->visualRect(b.t->model()->index(0, 1));
    QTest::mousePress(b.t->viewport(), Qt::LeftButton, Qt::NoModifier, celula.center());
    b.aoVivo(10, 90);
    QCOMPARE(b.visiveis(), (QList<uint32_t>{10, 11, 12}));
    QCOMPARE(b.texto(10, 5), QStringLiteral("90 km/h"));
    QTest::mouseRelease(b.t->viewport(), Qt::LeftButton, Qt::NoModifier, celula.center());
    ESPERAR_IGUAL(b.visiveis(), (QList<uint32_t>{11, 12, 10}));
    QCOMPARE(b.t->getVeioidSelecionado(), 10u);
}

// What a widget painted, gathered from its paint events.
// Sixty vehicles, PLC-100 to PLC-159 (rows 0 to 59 by plate), each given its first position, in a
// shown window where the first rows are on screen and the last is not.
bool frotaNaTela(bancada& b, const std::function<void(uint32_t)>& posicionar)
{
    for (uint32_t v = 100; v < 160; ++v) {
        b.veiculo(v, QStringLiteral("PLC-%1").arg(v));
        posicionar(v);
    }
    b.t->setMinimumHeight(300);
    b.j->resize(900, 700);
    b.j->show();
    return QTest::qWaitForWindowExposed(b.j.get(), testsupport::prazoEspera());
}

struct pinturasDaTela : QObject
{
    QRegion area;
    int vezes = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            area += static_cast<QPaintEvent*>(e)->region();
            ++vezes;
        }
        return QObject::eventFilter(o, e);
    }
};

// A flush repaints the rows it changed where they are on screen, and nothing for rows off it.
void tst_tabelaMonitor::pinturaSoDasLinhasNaTela()
{
    bancada b;
    QVERIFY(frotaNaTela(b, [&b](uint32_t v) { b.aoVivo(v, 10); }));
    QCOMPARE(b.visiveis().first(), 100u);
    QWidget* vp = b.t->viewport();
    // Rows 0 and 1 on screen, the last one below it.
    QVERIFY(b.t->rowAt(vp->height() - 1) >= 1 && b.t->rowAt(vp->height() - 1) < 59);
    pinturasDaTela p;
    vp->installEventFilter(&p);
    // The shown table's first paint, then a clean slate.
    vp->update();
    ESPERAR_VERDADE(p.vezes > 0);
    p.area = QRegion();
    p.vezes = 0;

    auto linha = [&](int i) { return QRect(0, b.t->rowViewportPosition(i), vp->width(), b.t->rowHeight(i)); };
    // Each position changes several cells of its row: speed and RPM.
    auto mover = [&](uint32_t v) {
        posicao pos;
        pos.veioid = v;
        pos.velocidade = 20;
        pos.rpm = QStringLiteral("2500");
        b.aoVivo(pos);
        b.t->descarregar();
    };
    mover(159); // off screen
    mover(100); // row 0
    ESPERAR_VERDADE(p.area.contains(linha(0)));
    QCOMPARE(b.texto(100, 5), QStringLiteral("20 km/h"));
    QCOMPARE(b.texto(100, 27), QStringLiteral("2500"));
    QVERIFY2(!p.area.intersects(linha(1)), "a row that did not change was painted again");
}

// A flush that changes several rows on screen paints them one row at a time, the event loop
// turning between two paints (what waits there, a reader's next frame, a timer, runs in between),
// until each changed row is painted; rows that did not change are not, nor the cells of a changed
// row that kept their text.
void tst_tabelaMonitor::pinturaDeMuitasLinhasEmPartes()
{
    bancada b;
    QVERIFY(frotaNaTela(b, [&b](uint32_t v) { b.aoVivo(v, 10); }));
    QWidget* vp = b.t->viewport();
    QVERIFY2(b.t->rowAt(vp->height() - 1) >= 4, "five rows on screen");
    // Each paint of the view, and how many times the loop had turned by then.
    struct pinturas : QObject
    {
        QVector<QRegion> areas;
        QVector<int> voltas;
        const int* volta = nullptr;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) {
                areas << static_cast<QPaintEvent*>(e)->region();
                voltas << *volta;
            }
            return QObject::eventFilter(o, e);
        }
    } p;
    int voltas = 0;
    p.volta = &voltas;
    QTimer laco;
    QObject::connect(&laco, &QTimer::timeout, [&voltas] { ++voltas; });
    laco.start(0);
    vp->installEventFilter(&p);
    vp->update();
    ESPERAR_VERDADE(!p.areas.isEmpty());
    p.areas.clear();
    p.voltas.clear();

    auto linha = [&](int i) { return QRect(0, b.t->rowViewportPosition(i), vp->width(), b.t->rowHeight(i)); };
    for (uint32_t v = 100; v < 104; ++v) {
        posicao pos;
        pos.veioid = v;
        pos.velocidade = 30;
        b.aoVivo(pos);
    }
    auto pintadas = [&] {
        QRegion r;
        for (const QRegion& a : p.areas)
            r += a;
        return r;
    };
    auto celula = [&](int i, int coluna) { return b.t->visualRect(b.t->model()->index(i, coluna)); };
    QRegion mudadas;
    for (int i = 0; i < 4; ++i)
        mudadas += celula(i, 5);
    // In the window's own loop (a nested one gives timers their turn on other terms), until the
    // changed rows are painted or the shared bound runs out.
    QEventLoop principal;
    QTimer fim, olhar;
    fim.setSingleShot(true);
    QObject::connect(&fim, &QTimer::timeout, &principal, &QEventLoop::quit);
    QObject::connect(&olhar, &QTimer::timeout, [&] {
        if (mudadas.subtracted(pintadas()).isEmpty())
            principal.quit();
    });
    QTimer::singleShot(0, b.t, &tabelaMonitor::descarregar);
    fim.start(testsupport::prazoEspera());
    olhar.start(0);
    principal.exec();
    QVERIFY2(mudadas.subtracted(pintadas()).isEmpty(), "the changed rows were not all painted");
    QVERIFY2(p.areas.size() >= 4, qPrintable(QStringLiteral("%1 paints for four rows").arg(p.areas.size())));
    for (int i = 0; i < p.areas.size(); ++i) {
        QVERIFY2(p.areas.at(i).boundingRect().height() <= b.t->rowHeight(0),
                 qPrintable(QStringLiteral("paint %1 covers %2 px").arg(i).arg(p.areas.at(i).boundingRect().height())));
        if (i > 0)
            QVERIFY2(p.voltas.at(i) > p.voltas.at(i - 1), "two paints in one turn of the loop");
    }
    QVERIFY2(!pintadas().intersects(linha(4)), "a row that did not change was painted");
    QVERIFY2(!pintadas().intersects(celula(0, 1)), "the plate of a moved vehicle was painted again");
    QCOMPARE(b.texto(103, 5), QStringLiteral("30 km/h"));
}

// The texts of a row's position cells are those of its last position whenever something reads
// them: a row scrolled into view, a sort and a column filter on those columns, a repaint of a row
// on screen whose only change is one of them; and a text not yet read when the user's zone
// changes keeps the zone it was written in, as every other text of the row does.
void tst_tabelaMonitor::textosDaUltimaPosicaoAoLer()
{
    bancada b;
    auto posicaoDe = [](uint32_t v, int volta) {
        posicao p;
        p.veioid = v;
        const int i = int(v) - 100;
        // The second position reverses the first's order in every column checked below.
        const int k = volta == 0 ? i : 59 - i;
        p.velocidade = uint8_t(k);
        p.latitude = -20.0 - k / 100.0;
        p.longitude = -40.0 - k / 100.0;
        p.hodometro = QString::number(1000 + k) + QStringLiteral(".34");
        p.horimetro = 60 * k + 7;
        p.bateria2 = QString::number(10 + k);
        p.data = QStringLiteral("2024-03-05 14:%1:00").arg(k, 2, 10, QLatin1Char('0'));
        return p;
    };
    auto esperados = [](const posicao& p) {
        return QStringList{p.data,
                           QString::number(p.velocidade) + QStringLiteral(" km/h"),
                           p.bateria2 + QStringLiteral(" V"),
                           latitudeGMS(p.latitude),
                           longitudeGMS(p.longitude),
                           p.hodometro.left(p.hodometro.size() - 1) + QStringLiteral(" km"),
                           QString::number(p.horimetro / 60) + QStringLiteral(" h 7 m")};
    };
    const int colunas[] = {4, 5, 8, 9, 10, 25, 26};
    QVERIFY(frotaNaTela(b, [&b, &posicaoDe](uint32_t v) { b.aoVivo(posicaoDe(v, 0)); }));
    QCOMPARE(b.visiveis().first(), 100u);
    QWidget* vp = b.t->viewport();
    QVERIFY(b.t->rowAt(vp->height() - 1) >= 1 && b.t->rowAt(vp->height() - 1) < 59);
    // A row on screen whose only change is its speed is painted again, with the new speed.
    pinturasDaTela p;
    vp->installEventFilter(&p);
    vp->update();
    ESPERAR_VERDADE(p.vezes > 0);
    p.area = QRegion();
    auto linha = [&](int i) { return QRect(0, b.t->rowViewportPosition(i), vp->width(), b.t->rowHeight(i)); };
    posicao mais = posicaoDe(100, 0);
    mais.velocidade = 99;
    b.aoVivo(mais);
    b.t->descarregar();
    ESPERAR_VERDADE(p.area.contains(linha(0)));
    QVERIFY(!p.area.intersects(linha(1)));
    QCOMPARE(b.t->model()->index(0, 5).data().toString(), QStringLiteral("99 km/h"));
    vp->removeEventFilter(&p);

    for (uint32_t v = 100; v < 160; ++v)
        b.aoVivo(posicaoDe(v, 1));
    b.t->descarregar();

    // The last row, off screen until scrolled to.
    const QAbstractItemModel* vista = b.t->model();
    b.t->scrollTo(vista->index(59, 1));
    vp->repaint();
    QCOMPARE(vista->index(59, 1).data(Qt::UserRole).toUInt(), 159u);
    QStringList lidos;
    for (int c : colunas)
        lidos << vista->index(59, c).data().toString();
    QCOMPARE(lidos, esperados(posicaoDe(159, 1)));

    // Sorted by each of those columns, the rows follow the last positions (the reverse order of
    // the first ones).
    for (int c : colunas) {
        b.t->sortByColumn(c, c == 9 || c == 10 ? Qt::DescendingOrder : Qt::AscendingOrder);
        const QList<uint32_t> ordem = b.visiveis();
        QCOMPARE(ordem.size(), 60);
        QVERIFY2(ordem.first() == 159u && ordem.last() == 100u, qPrintable(QStringLiteral("coluna %1").arg(c)));
    }
    b.t->sortByColumn(1, Qt::AscendingOrder);
    // A column filter on one of them finds the row by its last text.
    const QStringList de130 = esperados(posicaoDe(130, 1));
    for (int k = 0; k < de130.size(); ++k) {
        b.edit(colunas[k])->setText(de130.at(k));
        QCOMPARE(b.visiveis(), QList<uint32_t>{130u});
        b.edit(colunas[k])->clear();
    }
    QCOMPARE(b.visiveis().size(), 60);

    // A position not yet read when the zone changes: written in Sao Paulo's time, it reads so.
    b.t->scrollTo(vista->index(59, 1));
    posicao tarde = posicaoDe(101, 1);
    tarde.data = QStringLiteral("2024-03-05 15:00:00");
    b.aoVivo(tarde);
    b.conf.setTimeZone(QTimeZone(QByteArrayLiteral("UTC")));
    posicao outra = posicaoDe(102, 1);
    outra.data = QStringLiteral("2024-03-05 15:00:00");
    b.aoVivo(outra);
    QCOMPARE(b.texto(102, 4), QStringLiteral("2024-03-05 18:00:00"));
    QCOMPARE(b.texto(101, 4), QStringLiteral("2024-03-05 15:00:00"));
}

// A modal box that opens while the button is held takes its release (the blocked window never
// gets it): the rows do not wait for that release, the next position re-sorts them.
void tst_tabelaMonitor::caixaComBotaoPressionado()
{
    bancada b;
    b.ordenadosPorVelocidade();
    b.j->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.j.get(), testsupport::prazoEspera()));
    QWindow* janela = b.j->windowHandle();
    QVERIFY(janela);
    const QPoint ponto = b.t->viewport()->mapTo(b.j.get(), b.t->visualRect(b.t->model()->index(0, 1)).center());
    QTest::mousePress(janela, Qt::LeftButton, Qt::NoModifier, ponto);
    b.aoVivo(10, 90);
    QCOMPARE(b.visiveis(), (QList<uint32_t>{10, 11, 12}));
    QCOMPARE(b.texto(10, 5), QStringLiteral("90 km/h"));

    QMessageBox caixa(QMessageBox::Information, QStringLiteral("Aviso"), QStringLiteral("texto"), QMessageBox::Ok,
                      b.j.get());
    caixa.setWindowModality(Qt::ApplicationModal);
    caixa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&caixa, testsupport::prazoEspera()));
    QTest::mouseRelease(janela, Qt::LeftButton, Qt::NoModifier, ponto);
    caixa.close();
    ESPERAR_VERDADE(!caixa.isVisible());

    b.aoVivo(10, 95);
    ESPERAR_IGUAL(b.texto(10, 5), QStringLiteral("95 km/h"));
    ESPERAR_IGUAL(b.visiveis(), (QList<uint32_t>{11, 12, 10}));
}

void tst_tabelaMonitor::sons_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("arquivo");
    QTest::newRow("0 panico") << 0 << QStringLiteral("panico.wav");
    QTest::newRow("1 macro") << 1 << QStringLiteral("macro.wav");
    QTest::newRow("3 macro") << 3 << QStringLiteral("macro.wav");
    QTest::newRow("5 macro") << 5 << QStringLiteral("macro.wav");
    QTest::newRow("2 texto livre") << 2 << QStringLiteral("textolivre.wav");
    QTest::newRow("7 alerta") << 7 << QStringLiteral("alerta.wav");
}

void tst_tabelaMonitor::sons()
{
    QFETCH(int, tipo);
    QFETCH(QString, arquivo);
    bancada b;
    b.conf.setSomPanico(QStringLiteral("panico.wav"));
    b.conf.setSomMacro(QStringLiteral("macro.wav"));
    b.conf.setSomTextoLivre(QStringLiteral("textolivre.wav"));
    b.conf.setSomAlerta(QStringLiteral("alerta.wav"));
    b.conf.setSomPanicoHabilitado(true);
    b.conf.setSomMacroHabilitado(true);
    b.conf.setSomTextoLivreHabilitado(true);
    b.conf.setSomAlertaHabilitado(true);
    b.conf.setCargaConcluida(true);
    b.veiculo(10, QStringLiteral("ABC-1234"));
    b.ocorrencia(10, uint32_t(tipo));
    QCOMPARE(b.tocados, QStringList{arquivo});
}

void tst_tabelaMonitor::semSom_data()
{
    QTest::addColumn<bool>("carga");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<bool>("habilitado");
    QTest::newRow("carga nao concluida") << false << QStringLiteral("alerta.wav") << true;
    QTest::newRow("caminho vazio") << true << QString() << true;
    QTest::newRow("tipo desabilitado") << true << QStringLiteral("alerta.wav") << false;
}

void tst_tabelaMonitor::semSom()
{
    QFETCH(bool, carga);
    QFETCH(QString, arquivo);
    QFETCH(bool, habilitado);
    bancada b;
    b.conf.setSomAlerta(arquivo);
    b.conf.setSomAlertaHabilitado(habilitado);
    b.conf.setCargaConcluida(carga);
    b.veiculo(10, QStringLiteral("ABC-1234"));
    b.ocorrencia(10, 70);
    QVERIFY(b.tocados.isEmpty());
    QCOMPARE(b.texto(10, 24), QStringLiteral("1"));
}

void tst_tabelaMonitor::duasOcorrenciasDoisSons()
{
    bancada b;
    b.conf.setSomAlerta(QStringLiteral("alerta.wav"));
    b.conf.setSomAlertaHabilitado(true);
    b.conf.setCargaConcluida(true);
    b.ocorrencia(10, 70); // no row: still sounds
    b.ocorrencia(11, 71);
    QCOMPARE(b.tocados, (QStringList{QStringLiteral("alerta.wav"), QStringLiteral("alerta.wav")}));
    QCOMPARE(b.t->modelo().quantidade(), 0);
}

// Positions, occurrence changes and removals for a vehicle without a row, or for id 0, change
// nothing; a new occurrence for one still sounds.
void tst_tabelaMonitor::entradaParaVeiculoDesconhecido_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<uint>("veioid");
    for (uint v : {0u, 999u}) {
        const char* const casos[] = {"posicao", "ocorrencia alterada", "remocao", "ocorrencia nova"};
        for (int c = 0; c < 4; ++c)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(casos[c])).arg(v))) << c << v;
    }
}

void tst_tabelaMonitor::entradaParaVeiculoDesconhecido()
{
    QFETCH(int, caso);
    QFETCH(uint, veioid);
    bancada b;
    b.conf.setSomAlerta(QStringLiteral("alerta.wav"));
    b.conf.setSomAlertaHabilitado(true);
    b.conf.setCargaConcluida(true);
    b.veiculo(10, QStringLiteral("ABC-1234"));
    posicao p;
    p.veioid = 10;
    p.gravar(b.conf);
    b.t->filtrar(QStringLiteral("abc"));
    b.mapa.clear();
    const QStringList antes = instantaneo(*b.t);
    dadosOcorrencia o = ocorrenciaDe(veioid);
    switch (caso) {
    case 0: {
        p.veioid = veioid;
        b.aoVivo(p);
        break;
    }
    case 1: emit b.conf.atualizarOcorrencia(o); break;
    case 2: emit b.conf.removerVeiculo(veioid); break;
    default: emit b.conf.insOcorrencia(o); break;
    }
    QCOMPARE(instantaneo(*b.t), antes);
    QVERIFY(b.mapa.isEmpty());
    QCOMPARE(b.tocados.size(), caso == 3 ? 1 : 0);
}

// A position for a removed vehicle is dropped, also one that follows the removal in the same
// turn of the event loop; no other row changes.
void tst_tabelaMonitor::posicaoParaVeiculoRemovido()
{
    bancada b;
    b.veiculo(10, QStringLiteral("ABC-1234"));
    b.veiculo(11, QStringLiteral("DEF-5678"));
    posicao p;
    p.veioid = 10;
    b.aoVivo(p);
    const QStringList antes = instantaneo(*b.t);
    p.veioid = 11;
    p.velocidade = 99;
    b.aoVivo(p); // queued change, not yet flushed
    b.conf.remVeiculo(11);
    b.aoVivo(p);
    QCOMPARE(instantaneo(*b.t), QStringList{antes.at(0)});
    QCOMPARE(b.visiveis(), QList<uint32_t>{10});
    b.aoVivo(p);
    QCOMPARE(instantaneo(*b.t), QStringList{antes.at(0)});
}

// An occurrence for a vehicle hidden by a filter counts, colours and sounds as usual; the row
// stays hidden and the map is not told; removing the filter shows it as it now is.
void tst_tabelaMonitor::ocorrenciaDeVeiculoFiltrado()
{
    bancada b;
    b.conf.setSomAlerta(QStringLiteral("alerta.wav"));
    b.conf.setSomAlertaHabilitado(true);
    b.conf.setCargaConcluida(true);
    b.veiculo(10, QStringLiteral("ABC-1234"));
    b.veiculo(11, QStringLiteral("DEF-5678"));
    posicao p;
    p.veioid = 11;
    p.gravar(b.conf);
    b.t->filtrar(QStringLiteral("abc"));
    QCOMPARE(b.visiveis(), QList<uint32_t>{10});
    b.mapa.clear();
    b.ocorrencia(11);
    QCOMPARE(b.visiveis(), QList<uint32_t>{10});
    QVERIFY(b.mapa.isEmpty());
    QCOMPARE(b.tocados.size(), 1);
    QCOMPARE(b.texto(11, 24), QStringLiteral("1"));
    QCOMPARE(b.cor(11), kCorOcorrencia | 0xFF000000);
    b.t->removerFiltro();
    QCOMPARE(b.visiveis(), (QList<uint32_t>{10, 11}));
    const QModelIndex i = b.t->model()->index(1, 24);
    QCOMPARE(i.data().toString(), QStringLiteral("1"));
    QCOMPARE(i.data(Qt::BackgroundRole).value<QBrush>().color().rgba(), kCorOcorrencia | 0xFF000000);
}

QTEST_MAIN(tst_tabelaMonitor)
#include "tst_tabelamonitor.moc"
