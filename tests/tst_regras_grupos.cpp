// Binding driver groups to driving-time rules, through the real main window and the scripted central.
#include "cargateste.h"
#include "cliconf.h"
#include "estruturas.h"
#include "frmregrasxmotgrupo.h"
#include "protocoloteste.h"
#include "registrojanelas.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using P = protocoloTeste;
using J = frmRegrasXMotGrupo;

namespace
{
template <class T>
T* campo(QObject* o, const char* nome)
{
    return o->findChild<T*>(QString::fromLatin1(nome));
}

QByteArray blocoGrupos(const QList<QPair<quint32, QString>>& grupos)
{
    QList<QByteArray> registros;
    for (const auto& g : grupos)
        registros << P::bloco({P::u32(0, g.first), P::latin1(1, g.second)});
    return cargaTeste::blocoArrays(registros);
}

stTempoDirecaoRegra regra(quint32 id, const QString& nome)
{
    stTempoDirecaoRegra r;
    r.id = id;
    r.nome = nome;
    return r;
}

QStringList textos(QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

int contar(servidorTeste& s, quint16 codigo)
{
    int n = 0;
    for (const quadroTeste& q : s.recebidos())
        n += q.tipo == 'C' && q.codigo == codigo;
    return n;
}
} // namespace

class tst_regras_grupos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void botoes_data();
    void botoes();
    void vincular();
};

void tst_regras_grupos::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
}

void tst_regras_grupos::botoes_data()
{
    QTest::addColumn<int>("esquerda");
    QTest::addColumn<int>("direita");
    QTest::addColumn<bool>("substituindo");
    QTest::addColumn<bool>("adicionando");
    QTest::newRow("Todos dos dois lados") << -1 << -1 << false << false;
    QTest::newRow("a mesma regra") << 5 << 5 << false << false;
    QTest::newRow("Todos e uma regra") << -1 << 5 << false << true;
    QTest::newRow("uma regra e Todos") << 5 << -1 << true << false;
    QTest::newRow("duas regras") << 0 << 5 << true << true;
}

void tst_regras_grupos::botoes()
{
    QFETCH(int, esquerda);
    QFETCH(int, direita);
    const J::botoes b = J::estadoBotoes(esquerda, direita);
    QTEST(b.substituindo, "substituindo");
    QTEST(b.adicionando, "adicionando");
}

// show() sends 442; both panes on "Todos"; the buttons follow the selectors; three selected
// groups give three 445; each own acknowledgement reloads both lists; another requester's list
// reply leaves a list as it was; reopening goes back to "Todos".
void tst_regras_grupos::vincular()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* w = s.janela<J>();
    QVERIFY(w);
    QVERIFY(s.acionar(QStringLiteral("&Vinculo de Regras a Grupos")));
    quadroTeste q;
    QVERIFY(s.aguardarPedido(442, &q));
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Vinculo de Regras a Grupos"));
    s.responder(q, cargaTeste::blocoRegras({regra(0, QStringLiteral("Padrão")), regra(5, QStringLiteral("Longa"))}, true));
    auto* esquerda = campo<QComboBox>(w, "cbRegras");
    auto* direita = campo<QComboBox>(w, "cbRegrasTo");
    ESPERAR_IGUAL(direita->count(), 3);
    QCOMPARE(esquerda->currentText(), QStringLiteral("Todos"));
    QCOMPARE(direita->currentText(), QStringLiteral("Todos"));
    auto* adicionando = campo<QPushButton>(w, "btnVincularAdicionando");
    auto* substituindo = campo<QPushButton>(w, "btnVincularSubstituindo");
    QVERIFY(!adicionando->isEnabled());
    QVERIFY(!substituindo->isEnabled());
    quadroTeste q443, q444;
    QVERIFY(s.aguardarPedido(443, &q443));
    QVERIFY(s.aguardarPedido(444, &q444));
    QCOMPARE(qint32(q443.numero(0)), -1);
    s.responder(q443, blocoGrupos({{12, QStringLiteral("Norte")}, {10, QStringLiteral("Sul")}, {11, QStringLiteral("Leste")}}));
    auto* lista1 = campo<QListWidget>(w, "tbwGruposRegra1");
    ESPERAR_IGUAL(textos(lista1), (QStringList{"Leste", "Norte", "Sul"}));
    QVERIFY(lista1->selectedItems().isEmpty());

    // The same rule on both sides disables both; "Todos" left and a rule right enables ">>" only.
    esquerda->setCurrentIndex(2);
    direita->setCurrentIndex(2);
    QVERIFY(!adicionando->isEnabled());
    QVERIFY(!substituindo->isEnabled());
    esquerda->setCurrentIndex(0);
    QVERIFY(adicionando->isEnabled());
    QVERIFY(!substituindo->isEnabled());
    // Answer the newest left list (for "Todos") and wait for it.
    for (int i = 0; i < 2; ++i)
        QVERIFY(s.aguardarPedido(443, &q443));
    QVERIFY(s.aguardarPedido(444, &q444));
    s.responder(q443, blocoGrupos({{12, QStringLiteral("Norte")}, {10, QStringLiteral("Sul")}, {11, QStringLiteral("Leste")}}));
    ESPERAR_IGUAL(lista1->count(), 3);
    // Another requester's list reply leaves the list as it was.
    emit w->carregarGrupoVeiculosRegra1(s.janela(), 5);
    quadroTeste alheio;
    QVERIFY(s.aguardarPedido(443, &alheio));
    s.responder(alheio, blocoGrupos({{99, QStringLiteral("Alheio")}}));
    emit w->getRegrasTD(w); // a later reply shows that the other one was handled
    QVERIFY(s.aguardarPedido(442, &q));
    s.responder(q, cargaTeste::blocoRegras({regra(0, QStringLiteral("Padrão")), regra(5, QStringLiteral("Longa"))}, true));
    QVERIFY(s.aguardarPedido(443, &q443)); // the refill asks for "Todos" again
    QCOMPARE(textos(lista1), (QStringList{"Leste", "Norte", "Sul"}));
    QVERIFY(s.aguardarPedido(444, &q444));

    // ">>": three selected groups give three 445 to the right rule.
    direita->setCurrentIndex(2);
    QVERIFY(s.aguardarPedido(444, &q444));
    QVERIFY(adicionando->isEnabled());
    for (int i = 0; i < 3; ++i)
        lista1->item(i)->setSelected(true);
    const int antes443 = contar(s.principal(), 443);
    adicionando->click();
    QList<quadroTeste> vinculos;
    QList<qint64> grupos;
    for (int i = 0; i < 3; ++i) {
        quadroTeste v;
        QVERIFY(s.aguardarPedido(445, &v));
        QCOMPARE(qint32(v.numero(0)), 5);
        grupos << qint64(v.numero(1));
        vinculos << v;
    }
    std::sort(grupos.begin(), grupos.end());
    QCOMPARE(grupos, (QList<qint64>{10, 11, 12}));
    // Each own acknowledgement reloads both lists.
    for (const quadroTeste& v : vinculos)
        s.responder(v, QByteArray()); // a header only
    for (int i = 0; i < 3; ++i) {
        QVERIFY(s.aguardarPedido(443, &q443));
        QCOMPARE(qint32(q443.numero(0)), -1);
        QVERIFY(s.aguardarPedido(444, &q444));
        QCOMPARE(qint32(q444.numero(0)), 5);
    }
    QCOMPARE(contar(s.principal(), 443), antes443 + 3);

    // Reopening refills the selectors: both panes back on "Todos".
    w->hide();
    QVERIFY(s.acionar(QStringLiteral("&Vinculo de Regras a Grupos")));
    QVERIFY(s.aguardarPedido(442, &q));
    s.responder(q, cargaTeste::blocoRegras({regra(0, QStringLiteral("Padrão")), regra(5, QStringLiteral("Longa"))}, true));
    ESPERAR_IGUAL(direita->currentText(), QStringLiteral("Todos"));
    QCOMPARE(esquerda->currentText(), QStringLiteral("Todos"));
}

QTEST_MAIN(tst_regras_grupos)
#include "tst_regras_grupos.moc"
