// Speed areas of the spoken route sheets: the speed-area editor over a list of arrows (its pages,
// the weather-page sync, saving and the audio preview), the page address and the page calls, and
// the route-sheet window's "Velocidade em área" through the real main window and the scripted
// central (455, 452, 453).
#include "frmitensanaliserotogramavelocidadearea.h"
#include "frmrotogramafalado.h"
#include "gravadorinterface.h"
#include "paginaareasteste.h"
#include "previaaudio.h"
#include "protocoloteste.h"
#include "roteiroareas.h"
#include "roteirorotograma.h"
#include "roteirosetas.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaPlaylist>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBox>
#include <QUrlQuery>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using E = frmItensAnaliseRotogramaVelocidadeArea;

namespace {

// The id is 500 plus the number, so arrow 1 has id 501 and a mix-up of id and number shows up in a
// comparison. The defaults are a dry speed of 60, a rain speed of 40, a wait of 5 and message 12,
// which only the entering list below holds.
areaSeta seta(const char* tipo, qint32 numero, double angulo = 0, qint32 seco = 60, qint32 chuva = 40,
              qint32 espera = 5, qint32 audio = 12)
{
    areaSeta s;
    s.id = quint32(500 + numero);
    s.tipo = QString::fromLatin1(tipo);
    s.numero = numero;
    s.angulo = angulo;
    s.velocidadeSeco = seco;
    s.velocidadeChuva = chuva;
    s.espera = espera;
    s.audio = audio;
    // Non-zero filler for fields the editor has no widgets for, so that outrasDirecoesIntactas()
    // notices if a save drops or resets them. 1.5 and -2.25 are exact in binary, so they compare
    // without rounding trouble.
    s.valor = 77;
    s.flag = 3;
    s.valor1 = 1.5;
    s.valor4 = -2.25;
    return s;
}

// The editor over a list, as the route-sheet window hands it over.
struct editorTeste
{
    // The editor works on this list through a pointer, and the tests read the saved result back
    // from it. Fill it before abrir(). The lists are declared before the editor, so they are
    // destroyed after it and its pointers stay valid until it is gone.
    QList<areaSeta> setas;
    // Ids 12 and 14 share one text on purpose: a choice looked up by text could not tell them
    // apart. Id 0 is here to show that it is left out of the combo boxes.
    MapIntStr entrada{{0, QStringLiteral("Nenhum")}, {12, QStringLiteral("Atenção")}, {13, QStringLiteral("Reduza")},
                      {14, QStringLiteral("Atenção")}, {10001, QStringLiteral("Frase do cliente")}};
    MapIntStr saida{{21, QStringLiteral("Boa viagem")}, {22, QStringLiteral("Só na saída")}};
    std::unique_ptr<E> e;

    // The setters come first because carregarSetas() builds the pages from what they handed over.
    // Changing setas before this call decides which rows exist; the widget accessors below work
    // only after it.
    void abrir(int tipo = 2, quint32 id = 17)
    {
        e.reset(new E(nullptr, nullptr));
        e->setSetas(&setas);
        e->setArea(id, tipo);
        e->setUrl(QString());
        e->setListasAudio(&entrada, &saida);
        e->carregarSetas();
    }
    // Widgets must be looked up inside their page: the dry and the rain page of one direction both
    // hold, for example, an "espera_1", and a search from the editor itself could return either.
    // The name given has to be that of an existing page.
    QWidget* pagina(const char* nome) const { return e->findChild<QWidget*>(QLatin1String(nome)); }
    QLineEdit* espera(const char* pag, int n) const
    {
        return pagina(pag)->findChild<QLineEdit*>(QStringLiteral("espera_%1").arg(n));
    }
    QComboBox* velocidade(const char* pag, int n) const
    {
        return pagina(pag)->findChild<QComboBox*>(QStringLiteral("velocidade_%1").arg(n));
    }
    QComboBox* mensagem(const char* pag, int n) const
    {
        return pagina(pag)->findChild<QComboBox*>(QStringLiteral("mensagem_%1").arg(n));
    }
    QPushButton* audio(const char* pag, int n) const
    {
        return pagina(pag)->findChild<QPushButton*>(QStringLiteral("audio_%1").arg(n));
    }
    QTabWidget* abas(const char* nome) const { return e->findChild<QTabWidget*>(QLatin1String(nome)); }
    // click() runs the connected slots before it returns, so result() and setas can be checked on
    // the next line without waiting.
    void salvar() const { e->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click(); }
};

QStringList arquivosDe(const PreviaAudio* p)
{
    // Keeps the playlist order, because the tests check that the message plays before the speed.
    QStringList r;
    for (int i = 0; i < p->listaReproducao()->mediaCount(); ++i)
        r << p->listaReproducao()->media(i).request().url().toLocalFile();
    return r;
}

using P = protocoloTeste;

// A session with the central's areas, route sheets and speed areas, the stand-in page, and the
// route-sheet window showing the layout "Rota Litoral": page 0 holds points, page 1 the areas
// "Praça" (ZPT 7), "Praça" (circle 9) and "Cliente Sul" (circle 10).
struct cenario
{
    // The scripts are built on this session's central. Declared first, the session is created
    // before them and destroyed after them.
    std::unique_ptr<sessaoTeste> s;
    std::unique_ptr<roteiroAreas> areas;
    std::unique_ptr<roteiroRotograma> rot;
    std::unique_ptr<roteiroSetas> setas;
    paginaAreasTeste pagina;
    // Not owned here. It stays null until abrir() has found the window, and every helper that goes
    // through it needs a successful abrir() first.
    frmRotogramaFalado* w = nullptr;

    // Only prepares what the central will answer; nobody logs in yet. A test can therefore still
    // change the scripts between building the scenario and calling abrir(), as cancelada() does.
    cenario()
    {
        s = std::make_unique<sessaoTeste>();
        areas = std::make_unique<roteiroAreas>(s->principal());
        rot = std::make_unique<roteiroRotograma>(s->principal());
        setas = std::make_unique<roteiroSetas>(s->principal());
        pagina.iniciar();
        setas->endereco = pagina.endereco();
        roteiroAreas::zpt z;
        z.id = 7;
        z.nome = QStringLiteral("Praça");
        roteiroAreas::circular k;
        k.id = 9;
        k.nome = QStringLiteral("Praça");
        roteiroAreas::circular sul;
        sul.id = 10;
        sul.nome = QStringLiteral("Cliente Sul");
        areas->zpts = {z};
        areas->circulares = {k, sul};
        rot->pontos = {{501, QStringLiteral("Depósito Central")}};
        rot->exemplo({{7, z.nome}}, {}, {{9, k.nome}, {10, sul.nome}});
        rot->mensagens << roteiroRotograma::mensagem{4, 'R', QStringLiteral("Reduza a velocidade")}
                       << roteiroRotograma::mensagem{5, 'r', QStringLiteral("Obrigado")};
        QList<areaSeta> circulo = roteiroSetas::exemplo();
        // The key is area id and area type, 2 for a circle and 1 for a ZPT. insert() stores its
        // own copy of the list, so the loop below changes only the arrows meant for ZPT 7: they
        // get a dry speed of 25 while circle 9 keeps the example's speeds. mesmoNome() tells the
        // two areas apart by this.
        setas->setas.insert(qMakePair(quint32(9), quint8(2)), circulo);
        for (areaSeta& a : circulo)
            a.velocidadeSeco = 25;
        setas->setas.insert(qMakePair(quint32(7), quint8(1)), circulo);
    }
    // Points are served before the login so that they are ready when the window asks. Returns
    // false if the login, the window or the menu action fails, or if the wait runs out.
    bool abrir()
    {
        rot->servirPontos();
        if (!s->logar())
            return false;
        w = s->janela<frmRotogramaFalado>();
        if (!w || !s->acionar(QStringLiteral("&Rotograma Falado")))
            return false;
        // A visible window is not enough: its three pages must be there, the central must have
        // received a 414, and no dialog of the window may still be showing. Pressing the button
        // earlier would race with the loading.
        return testsupport::esperarAte([&] { return w->isVisible() && paginas()->count() == 3 && contar(414) > 0 && !aguarde(); });
    }
    bool aguarde() const
    {
        // findChildren() also returns dialogs that exist but are hidden, hence the check for
        // visibility.
        for (QDialog* d : w->findChildren<QDialog*>())
            if (d->isVisible())
                return true;
        return false;
    }
    QToolBox* paginas() const { return w->findChild<QToolBox*>(QStringLiteral("tbGrupos")); }
    // Gives null when the page is not itself a list widget or the index is out of range.
    QListWidget* lista(int pagina) const { return qobject_cast<QListWidget*>(paginas()->widget(pagina)); }
    QPushButton* botao() const { return w->findChild<QPushButton*>(QStringLiteral("btnVelocidadeAreaGrupo")); }
    // Chooses a row of a page (-1: none) and presses the button.
    void velocidadeEmArea(int pagina, int linha)
    {
        // The page is brought up before the row is set, since the button acts on the current page.
        // The click only starts the exchange with the central; callers then wait for the requests
        // it causes.
        paginas()->setCurrentIndex(pagina);
        lista(pagina)->setCurrentRow(linha);
        if (linha < 0)
            lista(pagina)->setCurrentItem(nullptr);
        botao()->click();
    }
    // Counts the 'C' frames with this code received so far, over the whole session and not since
    // the last call. The comparison adds 1 or 0 for each frame.
    int contar(quint16 codigo) const
    {
        int n = 0;
        for (const quadroTeste& q : s->principal().recebidos())
            n += q.tipo == 'C' && q.codigo == codigo;
        return n;
    }
    QStringList textos() const
    {
        QStringList t;
        for (const auto& m : s->prompts().mensagens)
            t << m.texto;
        return t;
    }
};

} // namespace

// QtTest runs the private slots in declared order after initTestCase(), and a slot ending in _data
// supplies the rows for the test of the same name. The editor tests use editorTeste and need no
// session; each window test builds its own cenario, so nothing carries over between them.
class tst_rotograma_setas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // ---- the editor ----
    void numeros_data();
    void numeros();
    void angulos_data();
    void angulos();
    void instrucoes_data();
    void instrucoes();
    void paginasPorDirecao();
    void velocidadeForaDaLista();
    void esperaEntrePaginas();
    void mensagensPeloItem();
    void outrasDirecoesIntactas();
    void previa();

    // ---- the page address ----
    void endereco_data();
    void endereco();

    // ---- the route-sheet window ----
    void escolhaErrada();
    void edicaoAceita();
    void cancelada();
    void enderecoRecusado();
    void respostas();
    void mesmoNome();
};

void tst_rotograma_setas::initTestCase()
{
    registrarEstruturas();
    // Qt finds the argument types of queued signals by their spelled name, so the alias has to be
    // registered under exactly this spelling even though it is the same type as quint16.
    qRegisterMetaType<uint16_t>("uint16_t");
    // The page names the country of the system's locale (set by main).
    QCOMPARE(QLocale::system().country(), QLocale::Brazil);
}

// The rule fixed here is that the first run of digits counts and the rest is ignored: "a7b8" gives
// 7, not 78. A minus sign is not part of the run, so "-5 seg" gives 5. No digits, or a run too
// long for an int such as 99999999999, gives 0.
void tst_rotograma_setas::numeros_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("numero");
    QTest::newRow("seg") << "12 seg" << 12;
    QTest::newRow("sem digitos") << "abc" << 0;
    QTest::newRow("negativo") << "-5 seg" << 5;
    QTest::newRow("vazio") << "" << 0;
    QTest::newRow("primeiro grupo") << "a7b8" << 7;
    QTest::newRow("longo demais") << "99999999999 seg" << 0;
}

void tst_rotograma_setas::numeros()
{
    QFETCH(QString, texto);
    QFETCH(int, numero);
    QCOMPARE(E::extrairNumero(texto), numero);
}

// The angle is cut towards zero, not rounded or floored: -37.9 shows as -37º, where floor would
// give -38º. NaN and 1e300 have no int value, and converting them directly is undefined in C++, so
// they must come out as 0º.
void tst_rotograma_setas::angulos_data()
{
    QTest::addColumn<double>("angulo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("positivo") << 37.9 << QStringLiteral("37º");
    QTest::newRow("negativo") << -37.9 << QStringLiteral("-37º");
    QTest::newRow("nan") << std::nan("") << QStringLiteral("0º");
    QTest::newRow("enorme") << 1e300 << QStringLiteral("0º");
}

void tst_rotograma_setas::angulos()
{
    QFETCH(double, angulo);
    QFETCH(QString, texto);
    QCOMPARE(E::textoAngulo(angulo), texto);
}

// The area type picks the script call that adds the area: 0, 1 and 2 each have their own, and it
// comes before initMap(). An unknown or negative type adds no area but still starts the map.
void tst_rotograma_setas::instrucoes_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("esperadas");
    QTest::newRow("poligono") << 0 << QStringList{"add_area(17);", "initMap();"};
    QTest::newRow("zpt") << 1 << QStringList{"add_area_zpt(17);", "initMap();"};
    QTest::newRow("circular") << 2 << QStringList{"add_circular(17);", "initMap();"};
    QTest::newRow("outro") << 7 << QStringList{"initMap();"};
    QTest::newRow("negativo") << -1 << QStringList{"initMap();"};
}

void tst_rotograma_setas::instrucoes()
{
    QFETCH(int, tipo);
    QFETCH(QStringList, esperadas);
    QCOMPARE(E::instrucoes(tipo, 17), esperadas);
}

void tst_rotograma_setas::paginasPorDirecao()
{
    editorTeste t;
    // Both arrows leave, so the entering pages must stay empty. Arrow 3 has different speeds for
    // dry and rain, which shows whether each page reads its own field, and message 21, which only
    // the leaving list holds.
    t.setas = {seta("S", 3, -37.9, 100, 80, 10, 21), seta("S", 4, 37.9)};
    t.abrir();
    QCOMPARE(t.e->windowTitle(), QStringLiteral("Velocidades da área"));
    for (const char* pag : {"tabEntrarSeco", "tabEntrarChuva"}) {
        const QList<QLabel*> rotulos = t.pagina(pag)->findChildren<QLabel*>();
        // Exactly one label means that an empty page shows the notice without the column headings.
        QCOMPARE(rotulos.size(), 1);
        QCOMPARE(rotulos.first()->text(), QStringLiteral("Nenhuma seta cadastrada"));
    }
    for (const char* pag : {"tabSairSeco", "tabSairChuva"}) {
        QStringList cabecalhos;
        for (QLabel* r : t.pagina(pag)->findChildren<QLabel*>())
            cabecalhos << r->text();
        // The exact comparison also fails if a row adds labels of its own, since the page holds
        // two rows and only one set of headings may appear.
        QCOMPARE(cabecalhos, QStringList({"Seta", "Ângulo", "Espera", "Velocidade", "Audio", "Descrição do audio"}));
        QVERIFY(t.espera(pag, 3) && t.espera(pag, 4));
        QCOMPARE(t.espera(pag, 3)->text(), QStringLiteral("10 seg"));
        QStringList angulos;
        // The angle fields are the disabled ones, which is how they are told from the editable
        // wait fields. The order of the result also checks that arrow 3 comes before arrow 4.
        for (QLineEdit* l : t.pagina(pag)->findChildren<QLineEdit*>())
            if (!l->isEnabled())
                angulos << l->text();
        QCOMPARE(angulos, QStringList({"-37º", "37º"}));
        // The leaving list: no id 0, ordered by text.
        QCOMPARE(t.mensagem(pag, 3)->count(), 2);
        QCOMPARE(t.mensagem(pag, 3)->currentText(), QStringLiteral("Boa viagem"));
        // Twenty speeds with 100 first and 5 last, which fits steps of 5: 100 - 19 x 5 = 5.
        QCOMPARE(t.velocidade(pag, 3)->count(), 20);
        QCOMPARE(t.velocidade(pag, 3)->itemText(0), QStringLiteral("100"));
        QCOMPARE(t.velocidade(pag, 3)->itemData(19).toInt(), 5);
        // The preview button carries its direction, its arrow number and whether it stands for dry
        // or rain as properties; the last of these is checked after the loop because it differs
        // between the two pages.
        QVERIFY(!t.audio(pag, 3)->property("isEntrada").toBool());
        QCOMPARE(t.audio(pag, 3)->property("idSeta").toInt(), 3);
    }
    QCOMPARE(t.velocidade("tabSairSeco", 3)->currentText(), QStringLiteral("100"));
    QCOMPARE(t.velocidade("tabSairChuva", 3)->currentText(), QStringLiteral("80"));
    QVERIFY(t.audio("tabSairSeco", 3)->property("isSeco").toBool());
    QVERIFY(!t.audio("tabSairChuva", 3)->property("isSeco").toBool());
    // Every tab opens on its first page.
    QCOMPARE(t.abas("tabWidget")->currentIndex(), 0);
    QCOMPARE(t.abas("tabWidget_2")->currentIndex(), 0);
    QCOMPARE(t.abas("tabWidget_3")->currentIndex(), 0);
}

void tst_rotograma_setas::velocidadeForaDaLista()
{
    editorTeste t;
    // 110 lies above the highest speed on offer and 33 falls between two steps, so neither has an
    // entry and both boxes start with nothing selected instead of a nearby speed.
    t.setas = {seta("E", 1, 0, 110, 33)};
    t.abrir();
    QCOMPARE(t.velocidade("tabEntrarSeco", 1)->currentIndex(), -1);
    QCOMPARE(t.velocidade("tabEntrarChuva", 1)->currentIndex(), -1);
    t.velocidade("tabEntrarChuva", 1)->setCurrentIndex(t.velocidade("tabEntrarChuva", 1)->findData(45));
    t.salvar();
    QCOMPARE(t.e->result(), int(QDialog::Accepted));
    // A box left without a selection is saved as 0, so the 110 that came in is not kept. The rain
    // speed, chosen by hand, is saved as 45.
    QCOMPARE(t.setas.first().velocidadeSeco, 0);
    QCOMPARE(t.setas.first().velocidadeChuva, 45);
}

void tst_rotograma_setas::esperaEntrePaginas()
{
    // A wait typed on the dry page shows on the rain page when it comes up; speeds stay apart.
    {
        editorTeste t;
        t.setas = {seta("E", 1), seta("S", 2, 0, 60, 40, 7, 21)};
        t.abrir();
        // The text is carried over as typed and is turned into a number only on saving; otherwise
        // "abc" would show on the rain page as a 0.
        t.espera("tabEntrarSeco", 1)->setText(QStringLiteral("abc"));
        // tabWidget_3 holds the dry and rain pages of the entering direction. Changing its page is
        // what triggers the copy, so the rain field is checked only after this line.
        t.abas("tabWidget_3")->setCurrentIndex(1);
        QCOMPARE(t.espera("tabEntrarChuva", 1)->text(), QStringLiteral("abc"));
        QCOMPARE(t.velocidade("tabEntrarChuva", 1)->currentText(), QStringLiteral("40"));
        // Typed on the rain page and saved while it still shows.
        t.espera("tabEntrarChuva", 1)->setText(QStringLiteral("-5 seg"));
        // The message is shared by the two pages just as the wait is: it is chosen on the rain
        // page and lands in the arrow's single audio field. Only the speeds have separate dry and
        // rain fields.
        t.mensagem("tabEntrarChuva", 1)->setCurrentIndex(t.mensagem("tabEntrarChuva", 1)->findData(13));
        t.salvar();
        QCOMPARE(t.e->result(), int(QDialog::Accepted));
        QCOMPARE(t.setas.at(0).espera, 5);
        QCOMPARE(t.setas.at(0).audio, 13);
        // The untouched leaving arrow keeps its 7, so saving one direction does not disturb the
        // other.
        QCOMPARE(t.setas.at(1).espera, 7);
    }
    // A text without digits is saved as 0.
    {
        editorTeste t;
        t.setas = {seta("E", 1)};
        t.abrir();
        t.espera("tabEntrarSeco", 1)->setText(QStringLiteral("abc"));
        t.salvar();
        QCOMPARE(t.setas.at(0).espera, 0);
    }
    // A rain edit of the leaving tab survives a change of page on the entering tab.
    {
        editorTeste t;
        t.setas = {seta("E", 1), seta("S", 2, 0, 60, 40, 7, 21)};
        t.abrir();
        // Index 1 of the outer tab is the leaving direction, and tabWidget_2 holds its dry and
        // rain pages.
        t.abas("tabWidget")->setCurrentIndex(1);
        t.abas("tabWidget_2")->setCurrentIndex(1);
        t.espera("tabSairChuva", 2)->setText(QStringLiteral("30 seg"));
        t.abas("tabWidget")->setCurrentIndex(0);
        // Both changes may copy only between the entering pages. If they also refreshed the
        // leaving pages from the dry side, the 30 typed there would go back to the old 7.
        t.abas("tabWidget_3")->setCurrentIndex(1);
        t.abas("tabWidget_3")->setCurrentIndex(0);
        QCOMPARE(t.espera("tabSairChuva", 2)->text(), QStringLiteral("30 seg"));
        // Saved while the outer tab shows the entering direction, so the leaving wait must come
        // from the page last shown in its own tab, the rain page, and not from the dry page.
        t.salvar();
        QCOMPARE(t.setas.at(1).espera, 30);
    }
}

void tst_rotograma_setas::mensagensPeloItem()
{
    editorTeste t;
    // Arrow 1 holds 14 (same text as 12), arrow 2 an id its list lacks, arrow 3 leaves.
    t.setas = {seta("E", 1, 0, 60, 40, 5, 14), seta("E", 2, 0, 60, 40, 5, 999), seta("S", 3, 0, 60, 40, 5, 21)};
    t.abrir();
    QComboBox* m1 = t.mensagem("tabEntrarSeco", 1);
    QStringList textos;
    for (int i = 0; i < m1->count(); ++i)
        textos << m1->itemText(i) + QLatin1Char('/') + m1->itemData(i).toString();
    // The entries are ordered by text, and the two equal texts appear as 12 and then 14. Id 0 is
    // missing although the list handed over has it.
    QCOMPARE(textos, QStringList({"Atenção/12", "Atenção/14", "Frase do cliente/10001", "Reduza/13"}));
    QCOMPARE(m1->currentData().toInt(), 14);
    // An id that the list lacks falls back to the first entry, here 12. Saving then writes 12 in
    // place of 999 even though the user touched nothing, as checked below.
    QCOMPARE(t.mensagem("tabEntrarSeco", 2)->currentIndex(), 0);
    // The leaving arrow takes a message that only the leaving list has.
    t.mensagem("tabSairSeco", 3)->setCurrentIndex(t.mensagem("tabSairSeco", 3)->findData(22));
    t.salvar();
    // Still 14: the saved id comes from the chosen item's data. Looking it up by its text
    // "Atenção" could have given 12.
    QCOMPARE(t.setas.at(0).audio, 14);
    QCOMPARE(t.setas.at(1).audio, 12);
    QCOMPARE(t.setas.at(2).audio, 22);
}

void tst_rotograma_setas::outrasDirecoesIntactas()
{
    editorTeste t;
    // A direction that is neither "E" nor "S" gets no row on any page, yet the arrow must stay in
    // the list with its values. The 33 would have no entry in a speed box, so passing through one
    // would lose it.
    areaSeta outra = seta("X", 9, 12.5, 33, 22, 7, 5);
    t.setas = {seta("E", 1), outra};
    t.abrir();
    QVERIFY(!t.e->findChild<QLineEdit*>(QStringLiteral("espera_9")));
    t.velocidade("tabEntrarSeco", 1)->setCurrentIndex(0);
    t.salvar();
    QCOMPARE(t.e->result(), int(QDialog::Accepted));
    const areaSeta& a = t.setas.at(0);
    QCOMPARE(a.velocidadeSeco, 100);
    // Fields the editor does not edit travel as they came.
    QCOMPARE(a.id, 501u);
    QCOMPARE(a.valor, 77);
    QCOMPARE(a.flag, quint8(3));
    QCOMPARE(a.valor1, 1.5);
    QCOMPARE(a.valor4, -2.25);
    const areaSeta& b = t.setas.at(1);
    QCOMPARE(b.velocidadeSeco, 33);
    QCOMPARE(b.velocidadeChuva, 22);
    QCOMPARE(b.espera, 7);
    QCOMPARE(b.audio, 5);
}

void tst_rotograma_setas::previa()
{
    const QLocale antes;
    // The recordings sit in a folder named after the locale, so the default locale is fixed for
    // this test and the previous one is put back at the end.
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    // The recordings of the user's data folder, not those of the working folder.
    QTemporaryDir pasta;
    const QString antesPasta = QDir::currentPath();
    const QByteArray antesDados = qgetenv("XDG_DATA_HOME");
    // On Linux this variable sets the user's data folder. It has to be set before the preview is
    // asked for, since the expected paths lie below it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(pasta.filePath(QStringLiteral("dados"))));
    QVERIFY(QDir().mkpath(pasta.filePath(QStringLiteral("dados/orvan/audios/pt_BR"))));
    // A second folder of the same shape below the working folder: a preview that used a relative
    // path would point here and fail the comparison of paths.
    QVERIFY(QDir().mkpath(pasta.filePath(QStringLiteral("trabalho/audios/pt_BR"))));
    QVERIFY(QDir::setCurrent(pasta.filePath(QStringLiteral("trabalho"))));
    // Collects the message boxes raised while it exists, so the refusal further down can be read
    // from its list.
    GravadorInterface g;
    editorTeste t;
    // Arrow 1 has no rain speed (0), which tests the message on its own. Arrow 2 uses phrase
    // 10001, one of the client's own.
    t.setas = {seta("E", 1, 0, 60, 0, 5, 12), seta("E", 2, 0, 60, 40, 5, 10001)};
    t.abrir();
    t.audio("tabEntrarSeco", 1)->click();
    QList<PreviaAudio*> previas = t.e->findChildren<PreviaAudio*>();
    QCOMPARE(previas.size(), 1);
    const QString base = QDir(pasta.path()).filePath(QStringLiteral("dados/orvan/audios/pt_BR/"));
    // The message comes first, then the speed; the file name is built from the arrow's dry speed,
    // 60 giving v_60.mp3. No recordings are created in the folder, so only the playlist is
    // checked, not the sound.
    QCOMPARE(arquivosDe(previas.first()), QStringList({base + "12.mp3", base + "v_60.mp3"}));
    QCOMPARE(previas.first()->volume(), 100);
    // No speed on the rain page: the message alone, on a second player.
    t.audio("tabEntrarChuva", 1)->click();
    previas = t.e->findChildren<PreviaAudio*>();
    QCOMPARE(previas.size(), 2);
    QCOMPARE(arquivosDe(previas.last()), QStringList({base + "12.mp3"}));
    // A phrase of the client's own: the box, no player, not even for the speed.
    t.audio("tabEntrarSeco", 2)->click();
    QCOMPARE(t.e->findChildren<PreviaAudio*>().size(), 2);
    QCOMPARE(g.mensagens.size(), 1);
    QCOMPARE(g.mensagens.first().titulo, QStringLiteral("Frase"));
    QCOMPARE(g.mensagens.first().texto, QStringLiteral("Prévia da reprodução indisponível para frases personalizadas"));
    QCOMPARE(g.mensagens.first().tipo, InterfaceUsuario::Tipo::Informacao);
    // The editor goes first, and its players with it as its children, before the folder, the
    // environment and the locale they were opened under are put back.
    t.e.reset();
    QDir::setCurrent(antesPasta);
    qputenv("XDG_DATA_HOME", antesDados);
    QLocale::setDefault(antes);
}

void tst_rotograma_setas::endereco_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("esperado");
    // In a query, a raw "&" would end the value, a raw "#" would start the fragment and a "+" is
    // often read as a space. All three must therefore appear percent-encoded, as %26, %23 and %2B.
    const QString consulta = QStringLiteral("?orvan=true&locale=Brazil&login=1234&key=k%2By%26z%231&areaSeta=true");
    QTest::newRow("http") << "http://127.0.0.1:8080/mapa_areas.html"
                          << "http://127.0.0.1:8080/mapa_areas.html" + consulta;
    // A query already in the base is kept and the new parameters follow after "&"; mid(1) drops
    // the leading "?" that the other row needs.
    QTest::newRow("https com consulta") << "https://mapa.exemplo/setas?a=1"
                                        << "https://mapa.exemplo/setas?a=1&" + consulta.mid(1);
    QTest::newRow("file") << "file:///etc/passwd" << QString();
    QTest::newRow("javascript") << "javascript:alert(1)" << QString();
    QTest::newRow("sem host") << "http:///x" << QString();
    QTest::newRow("vazio") << "" << QString();
}

void tst_rotograma_setas::endereco()
{
    QFETCH(QString, base);
    QFETCH(QString, esperado);
    const QUrl url =
        frmRotogramaFalado::enderecoPaginaSetas(base, 1234, QStringLiteral("k+y&z#1"), QLocale(QLocale::Portuguese, QLocale::Brazil));
    QCOMPARE(url.isValid(), !esperado.isEmpty());
    if (esperado.isEmpty())
        return;
    QCOMPARE(url.toString(QUrl::FullyEncoded), esperado);
    QUrlQuery q(url);
    // Reading the key back fully decoded shows that the encoding loses nothing: what the page
    // receives is what was passed in.
    QCOMPARE(q.queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded), QStringLiteral("k+y&z#1"));
}


// A point, or no row: the box, nothing asked; the button is never disabled.
void tst_rotograma_setas::escolhaErrada()
{
    cenario c;
    QVERIFY(c.abrir());
    QVERIFY(c.botao()->isEnabled());
    // Drops the boxes recorded while opening the window, so that the comparison below sees only
    // those of the two presses.
    c.s->prompts().mensagens.clear();
    c.velocidadeEmArea(0, 0);
    c.velocidadeEmArea(1, -1);
    QCOMPARE(c.textos(), QStringList({"O item selecionado é um ponto e não uma área!", "Favor selecionar uma área com setas"}));
    for (const auto& m : c.s->prompts().mensagens) {
        QCOMPARE(m.tipo, InterfaceUsuario::Tipo::Critico);
        QCOMPARE(m.titulo, c.w->windowTitle());
    }
    // The request must not arrive within the short wait, which shows that the choice is checked
    // before the central is contacted.
    QVERIFY(!c.s->aguardarPedido(455, nullptr, 300));
    QVERIFY(c.botao()->isEnabled());
}

// The circle: 455, the address, 452 for the circle, the editor on the arrows; accepted, 453 carries
// the edits and every field the editor does not touch. Boxes and the editor open outside any reader.
void tst_rotograma_setas::edicaoAceita()
{
    cenario c;
    QVERIFY(c.abrir());
    // Opening the window may already have recorded dialogs, so later checks count from these two
    // starting values.
    const int dialogos = c.s->prompts().dialogos.size();
    const int prompts = c.s->prompts().leiturasNaAbertura.size();
    QTemporaryDir pasta;
    const QString log = pasta.filePath(QStringLiteral("log.txt"));
    // Turns on the debug flags in 0xFF except the TELA one and writes to a file in the temporary
    // folder, which the end of the test searches.
    SDebug::instancia().iniciaDebug(0xFF & ~SDebug::TELA, log);
    QString endereco;
    QStringList mensagensEntrada;
    // Queued before the button is pressed, because it runs when the dialog opens. It captures
    // local variables by reference, so they must live until it has run. A dialog of another type
    // is rejected, and then the 453 awaited below never comes.
    c.s->prompts().respostasDialogo.enqueue([&](QDialog* d) {
        auto* e = qobject_cast<frmItensAnaliseRotogramaVelocidadeArea*>(d);
        if (!e)
            return int(QDialog::Rejected);
        endereco = e->endereco().toString(QUrl::FullyEncoded);
        QWidget* seco = e->findChild<QWidget*>(QStringLiteral("tabEntrarSeco"));
        auto* m = seco->findChild<QComboBox*>(QStringLiteral("mensagem_1"));
        for (int i = 0; i < m->count(); ++i)
            mensagensEntrada << m->itemText(i);
        seco->findChild<QLineEdit*>(QStringLiteral("espera_1"))->setText(QStringLiteral("9 seg"));
        auto* v = seco->findChild<QComboBox*>(QStringLiteral("velocidade_2"));
        v->setCurrentIndex(v->findData(45));
        m->setCurrentIndex(m->findData(4));
        e->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        return e->result();
    });
    // Row 1 of page 1 is the circle "Praça" with id 9; the 452 below must carry that id and type
    // 2.
    c.velocidadeEmArea(1, 1);
    quadroTeste q455, q452, q453;
    QVERIFY(c.s->aguardarPedido(455, &q455));
    QVERIFY(c.s->aguardarPedido(452, &q452));
    QCOMPARE(q452.numero(0), quint64(9));
    QCOMPARE(q452.numero(1), quint64(2));
    QVERIFY(c.s->aguardarPedido(453, &q453));
    // Logging is switched off once the exchange is over and before the file is read back.
    SDebug::instancia().iniciaDebug(0, QString());
    QCOMPARE(endereco, c.pagina.endereco()
                           + QStringLiteral("?orvan=true&locale=Brazil&login=1234&key=k%2By%26z%231&areaSeta=true"));
    // The same text appears twice because message 4, added in cenario, repeats one that is already
    // there. That is why the answer above chooses by id 4 and not by text.
    QCOMPARE(mensagensEntrada, QStringList({"Entrada em área escolar", "Reduza a velocidade", "Reduza a velocidade"}));
    roteiroSetas::gravacao g;
    QVERIFY(roteiroSetas::lerGravacao(q453, &g));
    QCOMPARE(g.idArea, 9u);
    QCOMPARE(g.tipoArea, 2u);
    QCOMPARE(g.quantidade, 3u);
    // Starts from the arrows the central served and changes only what the dialog edited, so any
    // other difference in the fields compared below is a fault in the round trip.
    QList<areaSeta> esperado = roteiroSetas::exemplo();
    esperado[0].espera = 9;
    esperado[0].audio = 4;
    esperado[1].velocidadeSeco = 45;
    // Messages missing from their lists come back as the first entry of the list shown.
    esperado[1].audio = 2;
    esperado[2].audio = 3;
    QCOMPARE(g.setas.size(), esperado.size());
    for (int i = 0; i < esperado.size(); ++i) {
        const areaSeta& a = g.setas.at(i);
        const areaSeta& b = esperado.at(i);
        QCOMPARE(a.id, b.id);
        QCOMPARE(a.tipo, b.tipo);
        QCOMPARE(a.numero, b.numero);
        QCOMPARE(a.angulo, b.angulo);
        QCOMPARE(a.velocidadeSeco, b.velocidadeSeco);
        QCOMPARE(a.velocidadeChuva, b.velocidadeChuva);
        QCOMPARE(a.espera, b.espera);
        QCOMPARE(a.audio, b.audio);
    }
    QCOMPARE(c.s->prompts().dialogos.size(), dialogos + 1);
    // mid() leaves only what was recorded since the button was pressed: one entry, and its 0 means
    // that no read was in progress when the editor opened.
    QCOMPARE(c.s->prompts().leiturasNaAbertura.mid(prompts), QList<int>({0}));
    // Neither the key nor the address reached the log.
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    // Proves that the log did record this exchange. Without it, the searches below would also pass
    // on an empty file.
    QVERIFY(texto.contains("autenticacaoAreaSetas"));
    // The key is searched for both as it is and in its encoded form, since a logged address would
    // hold only the latter.
    for (const QByteArray& segredo : {QByteArray("k+y&z#1"), QByteArray("k%2By"), QByteArray("mapa_areas"),
                                      QByteArray("login=1234")})
        QVERIFY2(!texto.contains(segredo), segredo.constData());
}

// Cancelled: nothing is sent; an area without arrows: the box, no editor.
void tst_rotograma_setas::cancelada()
{
    cenario c;
    // Makes sure that the central has no arrows for circle 10, "Cliente Sul", for the second half
    // of the test.
    c.setas->setas.remove(qMakePair(quint32(10), quint8(2)));
    QVERIFY(c.abrir());
    const int dialogos = c.s->prompts().dialogos.size();
    c.s->prompts().respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    c.velocidadeEmArea(1, 1);
    QVERIFY(c.s->aguardarPedido(452));
    // The editor opens only after the reply to 452 has been read, so the count has to be waited
    // for and not compared at once.
    ESPERAR_IGUAL(c.s->prompts().dialogos.size(), dialogos + 1);
    QVERIFY(!c.s->aguardarPedido(453, nullptr, 300));

    c.s->prompts().mensagens.clear();
    // Row 2 is the circle without arrows. The 452 still goes out, since only its reply can tell
    // that there are none.
    c.velocidadeEmArea(1, 2);
    quadroTeste q;
    QVERIFY(c.s->aguardarPedido(452, &q));
    QCOMPARE(q.numero(0), quint64(10));
    ESPERAR_IGUAL(c.textos(), QStringList({"Erro zero setas"}));
    QCOMPARE(c.s->prompts().dialogos.size(), dialogos + 1);
    QCOMPARE(c.s->prompts().leiturasNaAbertura.last(), 0);
}

// A base that is not http or https with a host: the box, no 452, no editor.
void tst_rotograma_setas::enderecoRecusado()
{
    cenario c;
    QVERIFY(c.abrir());
    const int dialogos = c.s->prompts().dialogos.size();
    for (const char* ruim : {"file:///etc/passwd", "javascript:alert(1)", "http:///x", ""}) {
        // The base is delivered in the reply to 455, so each round still sees that request and
        // must stop before the 452. Going round on the same window also shows that a refusal does
        // not block the next attempt.
        c.setas->endereco = QString::fromLatin1(ruim);
        c.s->prompts().mensagens.clear();
        c.velocidadeEmArea(1, 1);
        QVERIFY(c.s->aguardarPedido(455));
        ESPERAR_IGUAL(c.textos(), QStringList({"Endereço da página de velocidades inválido."}));
        QVERIFY(!c.s->aguardarPedido(452, nullptr, 200));
    }
    QCOMPARE(c.s->prompts().dialogos.size(), dialogos);
}

// A 455 reply of another ticket is not this window's; a 452 reply nobody asked for opens nothing.
void tst_rotograma_setas::respostas()
{
    cenario c;
    QVERIFY(c.abrir());
    const int dialogos = c.s->prompts().dialogos.size();
    // The scripted central stops answering by itself, so the test decides which reply arrives and
    // when.
    c.setas->automatico = false;
    c.velocidadeEmArea(1, 1);
    quadroTeste q;
    QVERIFY(c.s->aguardarPedido(455, &q));
    // Registers a 455 that belongs to a different window. The reply sent with its number has valid
    // content, so only the number can make the route-sheet window ignore it.
    const quint16 alheio = c.s->conf().novoComando(455, QVariant(), c.s->janela());
    c.s->principal().enviarQuadro('A', 455, alheio, c.setas->blocoAcesso());
    QVERIFY(!c.s->aguardarPedido(452, nullptr, 300));
    c.s->principal().enviarQuadro('A', 452, 999, roteiroSetas::blocoSetas(roteiroSetas::exemplo()));
    // The window's own reply goes on (read after the stray one).
    c.setas->responder(q);
    // q now holds the 452 request instead of the 455, and the second call to responder() below
    // answers that one.
    QVERIFY(c.s->aguardarPedido(452, &q));
    QCOMPARE(c.s->prompts().dialogos.size(), dialogos);
    c.s->prompts().respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    c.setas->responder(q);
    ESPERAR_IGUAL(c.s->prompts().dialogos.size(), dialogos + 1);
}

// Two areas of one name: each row edits its own area's arrows.
void tst_rotograma_setas::mesmoNome()
{
    cenario c;
    QVERIFY(c.abrir());
    // Confirms the setup: the two rows read the same, so only the area behind the row can tell
    // them apart.
    QCOMPARE(c.lista(1)->item(0)->text(), c.lista(1)->item(1)->text());
    QList<int> velocidades;
    for (int linha : {0, 1}) {
        // The answer refers to the loop variable, so it must run within this round. Waiting for
        // the 453 below ensures that, because the request follows from the save made here.
        c.s->prompts().respostasDialogo.enqueue([&](QDialog* d) {
            auto* v = d->findChild<QWidget*>(QStringLiteral("tabEntrarSeco"))->findChild<QComboBox*>(QStringLiteral("velocidade_1"));
            velocidades << v->currentData().toInt();
            v->setCurrentIndex(v->findData(linha == 0 ? 15 : 35));
            d->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
            return d->result();
        });
        c.velocidadeEmArea(1, linha);
        QVERIFY(c.s->aguardarPedido(453));
    }
    // 25 is the dry speed given to ZPT 7 and 60 that of circle 9, so each row opened its own
    // arrows. A search by name would have read the same area twice.
    QCOMPARE(velocidades, QList<int>({25, 60}));
    QCOMPARE(c.setas->gravacoes.size(), 2);
    QCOMPARE(c.setas->gravacoes.at(0).idArea, 7u);
    QCOMPARE(c.setas->gravacoes.at(0).tipoArea, 1u);
    // The first row was changed to 15 and the second to 35. With id and type checked as well, this
    // shows that each edit went back to the area it came from.
    QCOMPARE(c.setas->gravacoes.at(0).setas.first().velocidadeSeco, 15);
    QCOMPARE(c.setas->gravacoes.at(1).idArea, 9u);
    QCOMPARE(c.setas->gravacoes.at(1).tipoArea, 2u);
    QCOMPARE(c.setas->gravacoes.at(1).setas.first().velocidadeSeco, 35);
}

int main(int argc, char** argv)
{
    // The system's locale as a Brazilian desktop has it.
    qputenv("LC_ALL", "pt_BR.UTF-8");
    // LC_ALL takes precedence over LANG on Unix. Both are set before the application object
    // exists, so that initTestCase() finds Brazil as the system's country.
    qputenv("LANG", "pt_BR.UTF-8");
    // Qt requires this attribute to be set before the application object is created; setting it
    // later has no proper effect.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    tst_rotograma_setas t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_rotograma_setas.moc"
