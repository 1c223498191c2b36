// Boarding a route-sheet layout onto vehicles from the route-sheet window, and the popup that
// names the groups some chosen vehicles cannot take.
#include "cliconf.h"
#include "comandos.h"
#include "embarqueaguarde.h"
#include "frmmsgpopup.h"
#include "frmrotogramafalado.h"
#include "frmselecionarveiculos.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "roteiroareas.h"
#include "roteirorotograma.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QString kTextoCurto = QStringLiteral(
    "O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis com os "
    "equipamentos instalados.");

QString textoLongo(int total)
{
    return QStringLiteral("O layout possui no total %1 grupos, porém os grupos abaixo não foram embarcados nos "
                          "veículos listados porque suas configurações não são compatíveis com os equipamentos "
                          "instalados.")
        .arg(total);
}

QStringList textos(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

template <class T>
T* filho(QObject* o, const char* nome)
{
    return o->findChild<T*>(QLatin1String(nome));
}

using P = protocoloTeste;

// The fleet of the boarding tests: two vehicles of model 18, two of model 22 (the CAN-bus classes
// the picker offers) and one of model 22 of another class, which it does not offer.
struct veiculoEmbarque
{
    quint32 id;
    const char* placa;
    quint8 modelo;
    quint8 classe;
};
const veiculoEmbarque kFrota[] = {
    {1001, "MOD18A", 18, 172}, {1002, "MOD22A", 22, 173}, {1003, "MOD18B", 18, 173},
    {1004, "MOD22B", 22, 172}, {1005, "OUTRA22", 22, 41},
};

// Layout 1 "Misto": a group without the direction rule and one with it; layout 2 "Simples": one
// group without it; layout 3 "Regra": one group with it.
grupoRotograma grupo(quint32 id, quint32 layout, const char* nome, qint32 regra)
{
    grupoRotograma g;
    g.id = id;
    g.idLayout = layout;
    g.nome = QString::fromUtf8(nome);
    g.acoes.regra = regra;
    return g;
}

// A session whose central serves that fleet and those route sheets, with the route-sheet window
// opened and loaded.
struct cenario
{
    std::unique_ptr<sessaoTeste> s;
    std::unique_ptr<roteiroAreas> areas;
    std::unique_ptr<roteiroRotograma> rot;
    frmRotogramaFalado* w = nullptr;

    cenario()
    {
        sessaoTeste::opcoes o;
        o.veiculos = int(sizeof(kFrota) / sizeof(kFrota[0]));
        o.ajustarFrota = [](frotaTeste::frota& f) {
            for (int i = 0; i < f.veiculos.size(); ++i) {
                f.veiculos[i].veioid = kFrota[i].id;
                f.veiculos[i].placa = QString::fromLatin1(kFrota[i].placa);
                f.veiculos[i].modelo = kFrota[i].modelo;
                f.veiculos[i].classe = kFrota[i].classe;
            }
            for (auto& pos : f.posicoes)
                pos.veioid = kFrota[0].id;
            for (auto& oc : f.ocorrencias)
                oc.veioid = kFrota[0].id;
        };
        s = std::make_unique<sessaoTeste>(o);
        areas = std::make_unique<roteiroAreas>(s->principal());
        rot = std::make_unique<roteiroRotograma>(s->principal());
        rot->layouts = {{1, QStringLiteral("Misto")}, {2, QStringLiteral("Simples")}, {3, QStringLiteral("Regra")}};
        rot->grupos = {grupo(10, 1, "Cidade", 0), grupo(11, 1, "Serra <b>velha</b>", 1), grupo(20, 2, "Plano", 0),
                       grupo(30, 3, "Só regra", 1)};
    }

    // Logs in and opens the window; true once its chain ended.
    bool abrir()
    {
        rot->servirPontos();
        if (!s->logar())
            return false;
        w = s->janela<frmRotogramaFalado>();
        if (!w || !s->acionar(QStringLiteral("&Rotograma Falado")))
            return false;
        return testsupport::esperarAte(
            [&] {
                auto* aguarde = w->findChild<EmbarqueAguarde*>();
                return w->isVisible() && aguarde && !aguarde->aberta() && lista()->count() == 3;
            });
    }
    QListWidget* lista() const { return filho<QListWidget>(w, "lstwLayouts"); }
    void escolher(const QString& layout)
    {
        for (int i = 0; i < lista()->count(); ++i)
            if (lista()->item(i)->text() == layout)
                lista()->setCurrentRow(i);
    }
    GravadorInterface& p() { return s->prompts(); }
};

// Chooses these plates in the picker's offer.
void escolherPlacas(QDialog* seletor, const QStringList& placas)
{
    auto* oferta = filho<QListWidget>(seletor, "lstwVeiculos");
    for (int i = 0; i < oferta->count(); ++i)
        oferta->item(i)->setSelected(placas.contains(oferta->item(i)->text().section(QStringLiteral(" - "), 0, 0)));
    filho<QPushButton>(seletor, "btnSelecionar")->click();
}

QStringList placasOferecidas(QDialog* seletor)
{
    QStringList r;
    auto* oferta = filho<QListWidget>(seletor, "lstwVeiculos");
    for (int i = 0; i < oferta->count(); ++i)
        r << oferta->item(i)->text().section(QStringLiteral(" - "), 0, 0);
    return r;
}

QList<quint32> idsDoArray(const quadroTeste& q)
{
    QList<QList<parametroTeste>> registros;
    QList<quint32> ids;
    if (q.parametro(1) && P::lerArray(q.parametro(1)->valor, &registros))
        for (const auto& r : registros)
            ids << quint32(r.first().numero());
    return ids;
}

// What a popup showed when it opened.
struct popupVisto
{
    bool aberto = false;
    QString texto;
    QStringList grupos;
    QStringList veiculos;
    const QObject* pai = nullptr;
    bool sobreOSeletor = false;
    int leituras = -1;
};

} // namespace

class tst_rotogramaEmbarque : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // The popup over a route-sheet window's two lists.
    void popup_data();
    void popup();
    // Any other parent shows the text with both lists empty.
    void popupSemJanelaDeRotograma();

    // Boarding through the picker, the acceptance arriving while it is open.
    void embarque_data();
    void embarque();
    // Unboarding: its box, whatever the groups; closing the window closes the picker.
    void desembarque();
    // Acceptances that are not this window's boarding: nothing shown; an acceptance after the
    // picker closed: the plain box.
    void outrasAceitacoes();
};

void tst_rotogramaEmbarque::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
}

void tst_rotogramaEmbarque::popup_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QStringList>("grupos");
    QTest::addColumn<QStringList>("veiculos");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("gruposMostrados");
    QTest::addColumn<QStringList>("veiculosMostrados");

    QTest::newRow("um grupo: texto curto") << 1 << QStringList{"Serra"} << QStringList{"ABC1234"} << kTextoCurto
                                           << QStringList{"Serra"} << QStringList{"ABC1234"};
    QTest::newRow("dois grupos, um listado") << 2 << QStringList{"Serra"} << QStringList{"ABC1234"} << textoLongo(2)
                                             << QStringList{"Serra"} << QStringList{"ABC1234"};
    QTest::newRow("zero grupos") << 0 << QStringList{"Serra"} << QStringList{"ABC1234"} << textoLongo(0)
                                 << QStringList{"Serra"} << QStringList{"ABC1234"};
    // Sorted whatever order they came in; an entry given twice shows twice; markup stays text.
    QTest::newRow("ordenadas, repetidas")
        << 28 << QStringList{"Vale", "<b>Centro</b>", "Anel", "Vale"}
        << QStringList{"XYZ9876", "ABC1234", "XYZ9876", "MNO5555"} << textoLongo(28)
        << QStringList{"<b>Centro</b>", "Anel", "Vale", "Vale"}
        << QStringList{"ABC1234", "MNO5555", "XYZ9876", "XYZ9876"};
}

void tst_rotogramaEmbarque::popup()
{
    QFETCH(int, total);
    QFETCH(QStringList, grupos);
    QFETCH(QStringList, veiculos);
    QFETCH(QString, texto);
    QFETCH(QStringList, gruposMostrados);
    QFETCH(QStringList, veiculosMostrados);

    GravadorInterface ui;
    cliConf conf;
    QCOMPARE(conf.iniciarBd(), QString());
    frmRotogramaFalado janela(nullptr, &conf);
    janela.gruposNaoEmbarcados = grupos;
    janela.veiculosIncompativeis = veiculos;

    frmMsgPopup popup(&janela, total);
    QCOMPARE(popup.objectName(), QStringLiteral("frmMsgPopup"));
    auto* aviso = filho<QPlainTextEdit>(&popup, "pltAviso");
    QVERIFY(aviso);
    QCOMPARE(aviso->toPlainText(), texto);
    // The warning can be neither edited nor selected.
    QVERIFY(aviso->isReadOnly());
    QCOMPARE(aviso->textInteractionFlags(), Qt::NoTextInteraction);
    QCOMPARE(textos(filho<QListWidget>(&popup, "lstwGrupos")), gruposMostrados);
    QCOMPARE(textos(filho<QListWidget>(&popup, "lstwVeiculos")), veiculosMostrados);

    // "&Fechar" closes it once.
    popup.show();
    QSignalSpy fechado(&popup, &QDialog::rejected);
    filho<QPushButton>(&popup, "btnFechar")->click();
    QVERIFY(!popup.isVisible());
    QCOMPARE(fechado.size(), 1);
}

void tst_rotogramaEmbarque::popupSemJanelaDeRotograma()
{
    GravadorInterface ui;
    QDialog outra;
    for (QWidget* pai : {static_cast<QWidget*>(&outra), static_cast<QWidget*>(nullptr)}) {
        frmMsgPopup popup(pai, 3);
        QCOMPARE(filho<QPlainTextEdit>(&popup, "pltAviso")->toPlainText(), textoLongo(3));
        QCOMPARE(filho<QListWidget>(&popup, "lstwGrupos")->count(), 0);
        QCOMPARE(filho<QListWidget>(&popup, "lstwVeiculos")->count(), 0);
    }
}

void tst_rotogramaEmbarque::embarque_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("placas");
    QTest::addColumn<QString>("caixa"); // empty: the popup
    QTest::addColumn<QStringList>("gruposPopup");
    QTest::addColumn<QStringList>("veiculosPopup");

    const QString enviado = QStringLiteral("Comando para Embarque de Layout de Rotograma Falado enviado!");
    QTest::newRow("regra, modelos 18 e 22") << "Misto" << QStringList{"MOD22A", "MOD18B", "MOD18A"} << QString()
                                            << QStringList{"Serra <b>velha</b>"} << QStringList{"MOD18A", "MOD18B"};
    QTest::newRow("sem regra") << "Simples" << QStringList{"MOD18A", "MOD22A"} << enviado << QStringList()
                               << QStringList();
    QTest::newRow("regra, só modelo 22") << "Misto" << QStringList{"MOD22A", "MOD22B"} << enviado << QStringList()
                                         << QStringList();
}

void tst_rotogramaEmbarque::embarque()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, placas);
    QFETCH(QString, caixa);
    QFETCH(QStringList, gruposPopup);
    QFETCH(QStringList, veiculosPopup);

    cenario c;
    QVERIFY(c.abrir());
    c.escolher(layout);
    const quint32 idLayout = c.lista()->currentItem()->data(Qt::UserRole).toUInt();
    auto* botao = filho<QPushButton>(c.w, "btnEmbarcarLayout");
    QVERIFY(botao->isEnabled());
    GravadorInterface& p = c.p();
    p.mensagens.clear();
    p.pais.clear();

    QPointer<QDialog> seletor;
    bool seletorAberto = false;
    QStringList oferecidas;
    QString titulo, textoFechar;
    bool ignicaoVisivel = true;
    int tamanhoFiltro = 0;
    quadroTeste pedido;
    bool pedidoVisto = false;
    popupVisto visto;
    bool respondido = false;
    QStringList confirmacao;
    p.respostasDialogo.enqueue([&](QDialog* d) {
        seletor = d;
        seletorAberto = true;
        titulo = d->windowTitle();
        oferecidas = placasOferecidas(d);
        ignicaoVisivel = !filho<QComboBox>(d, "cmbIgnicao")->isHidden();
        textoFechar = filho<QPushButton>(d, "btnCancelar")->text();
        tamanhoFiltro = filho<QLineEdit>(d, "ledtPlaca")->maxLength();
        for (const QString& placa : placas)
            escolherPlacas(d, {placa});
        filho<QPushButton>(d, "btnEmbarcar")->click();
        // Only the picker's own confirmation so far.
        confirmacao = p.titulos();
        p.mensagens.clear();
        p.pais.clear();
        pedidoVisto = c.s->aguardarPedido(382, &pedido);
        // The central accepts at once; the answer shows while the picker is still open.
        respondido = testsupport::esperarAte([&] { return visto.aberto || !p.mensagens.isEmpty(); });
        seletorAberto = false;
        return int(QDialog::Rejected);
    });
    p.respostasDialogo.enqueue([&](QDialog* d) {
        visto.aberto = true;
        visto.pai = d->parent();
        visto.sobreOSeletor = seletorAberto;
        visto.leituras = p.leiturasNaAbertura.last();
        visto.texto = filho<QPlainTextEdit>(d, "pltAviso")->toPlainText();
        visto.grupos = textos(filho<QListWidget>(d, "lstwGrupos"));
        visto.veiculos = textos(filho<QListWidget>(d, "lstwVeiculos"));
        return int(QDialog::Rejected);
    });

    botao->click();
    QVERIFY(pedidoVisto);
    QVERIFY(respondido);
    // Only the picker's own confirmation before the request.
    QCOMPARE(confirmacao, QStringList{"Embarque de Layout de Rotograma Falado"});
    QCOMPARE(titulo, QStringLiteral("Embarque de Layout de Rotograma Falado"));
    // Models 18 and 22 of the CAN-bus classes only; the ignition filter gone.
    QCOMPARE(oferecidas, QStringList({"MOD18A", "MOD18B", "MOD22A", "MOD22B"}));
    QVERIFY(ignicaoVisivel == false);
    QCOMPARE(textoFechar, QStringLiteral("Fechar"));
    QCOMPARE(tamanhoFiltro, 20);
    // The picker is gone once closed.
    QVERIFY(!seletor);

    // 382 with the layout and the vehicles in the order chosen.
    QCOMPARE(pedido.numero(0), quint64(idLayout));
    QList<quint32> ids;
    for (const QString& placa : placas)
        for (const veiculoEmbarque& v : kFrota)
            if (placa == QLatin1String(v.placa))
                ids << v.id;
    QCOMPARE(idsDoArray(pedido), ids);

    if (caixa.isEmpty()) {
        QVERIFY(visto.aberto);
        QCOMPARE(visto.pai, c.w);
        QVERIFY(visto.sobreOSeletor);
        QCOMPARE(visto.leituras, 0);
        // The layout's two groups, one listed; the model-18 vehicles in plain text order.
        QCOMPARE(visto.texto, textoLongo(2));
        QCOMPARE(visto.grupos, gruposPopup);
        QCOMPARE(visto.veiculos, veiculosPopup);
        QVERIFY(p.mensagens.isEmpty());
        // The popup was discarded when it closed.
        QVERIFY(c.w->findChildren<frmMsgPopup*>().isEmpty());
    } else {
        QVERIFY(!visto.aberto);
        QCOMPARE(p.mensagens.size(), 1);
        QCOMPARE(p.mensagens.first().titulo, QStringLiteral("Comando Enviado"));
        QCOMPARE(p.mensagens.first().texto, caixa);
        QCOMPARE(p.pais.first(), c.w);
        QCOMPARE(p.leiturasNaAbertura.last(), 0);
    }
}

void tst_rotogramaEmbarque::desembarque()
{
    cenario c;
    QVERIFY(c.abrir());
    c.escolher(QStringLiteral("Regra"));
    GravadorInterface& p = c.p();
    p.mensagens.clear();
    p.pais.clear();
    p.dialogos.clear();

    quadroTeste pedido;
    bool pedidoVisto = false, respondido = false, fechado = false;
    p.respostasDialogo.enqueue([&](QDialog* d) {
        escolherPlacas(d, {QStringLiteral("MOD18A")});
        filho<QPushButton>(d, "btnDesembarcar")->click();
        p.mensagens.clear(); // the picker's confirmation
        p.pais.clear();
        pedidoVisto = c.s->aguardarPedido(383, &pedido);
        respondido = testsupport::esperarAte([&] { return !p.mensagens.isEmpty(); });
        // Closing the window (a refusal, the logout) closes the picker with it.
        QSignalSpy rejeitado(d, &QDialog::rejected);
        c.w->reject();
        fechado = rejeitado.size() == 1;
        return int(QDialog::Rejected);
    });
    filho<QPushButton>(c.w, "btnEmbarcarLayout")->click();
    QVERIFY(pedidoVisto);
    QCOMPARE(pedido.numero(0), quint64(3));
    QCOMPARE(idsDoArray(pedido), QList<quint32>{1001});
    QVERIFY(respondido);
    QCOMPARE(p.titulos(), QStringList{"Comando Enviado"});
    QCOMPARE(p.mensagens.first().texto, QStringLiteral("Comando para Desembarque de Layout de Rotograma Falado enviado!"));
    QCOMPARE(p.pais.first(), c.w);
    QVERIFY(fechado);
    // Only the picker and no popup went through the seam.
    QCOMPARE(p.dialogos.size(), 1);
}

void tst_rotogramaEmbarque::outrasAceitacoes()
{
    cenario c;
    QVERIFY(c.abrir());
    c.escolher(QStringLiteral("Misto"));
    c.rot->automatico = false;
    GravadorInterface& p = c.p();
    p.mensagens.clear();
    p.dialogos.clear();
    servidorTeste& central = c.s->principal();

    quadroTeste pedido;
    bool pedidoVisto = false;
    bool nadaMostrado = false;
    QStringList gruposApos415, veiculosApos415;
    p.respostasDialogo.enqueue([&](QDialog* d) {
        escolherPlacas(d, {QStringLiteral("MOD18A"), QStringLiteral("MOD22A")});
        filho<QPushButton>(d, "btnEmbarcar")->click();
        p.mensagens.clear(); // the picker's confirmation
        pedidoVisto = c.s->aguardarPedido(382, &pedido);
        const int dialogos = p.dialogos.size();
        // A 415 acceptance of this window: the lists are rebuilt and nothing is shown.
        QSignalSpy aceito(c.s->janela()->dispatcher(), &comandos::comandoAceito);
        central.enviarQuadro('A', 415, c.s->conf().novoComando(415, QVariant(), c.w), P::bloco({}));
        // A boarding acceptance of another requester: nothing either.
        QObject outro;
        central.enviarQuadro('A', 382, c.s->conf().novoComando(382, QVariant(), &outro), P::bloco({}));
        if (!testsupport::esperarAte([&] { return aceito.size() == 2; }))
            return int(QDialog::Rejected);
        gruposApos415 = c.w->gruposNaoEmbarcados;
        veiculosApos415 = c.w->veiculosIncompativeis;
        nadaMostrado =
            !QTest::qWaitFor([&] { return !p.mensagens.isEmpty() || p.dialogos.size() > dialogos; }, 300);
        return int(QDialog::Rejected);
    });
    filho<QPushButton>(c.w, "btnEmbarcarLayout")->click();
    QVERIFY(pedidoVisto);
    QVERIFY(nadaMostrado);
    QCOMPARE(gruposApos415, QStringList{"Serra <b>velha</b>"});
    QCOMPARE(veiculosApos415, QStringList{"MOD18A"});

    // This window's acceptance after the picker closed: no vehicle to list, the plain box.
    c.rot->responder(pedido);
    ESPERAR_IGUAL(p.titulos(), QStringList{"Comando Enviado"});
    QCOMPARE(p.mensagens.first().texto, QStringLiteral("Comando para Embarque de Layout de Rotograma Falado enviado!"));
    QCOMPARE(c.w->veiculosIncompativeis, QStringList());
    QCOMPARE(p.dialogos.size(), 1);
}

QTEST_MAIN(tst_rotogramaEmbarque)
#include "tst_rotograma_embarque.moc"
