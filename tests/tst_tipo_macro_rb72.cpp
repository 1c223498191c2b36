// The driving-time type of each RB72 macro, through the real main window and the scripted central.
#include "cargateste.h"
#include "cliconf.h"
#include "frmcadtipomacrorb72.h"
#include "gravadorinterface.h"
#include "macrosrb72teste.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using P = protocoloTeste;
using M = macrosRb72Teste::macro;

namespace
{
QListWidget* lista(QWidget* w) { return w->findChild<QListWidget*>(QStringLiteral("lstwLista_2")); }
QComboBox* tipos(QWidget* w) { return w->findChild<QComboBox*>(QStringLiteral("comboBox")); }
void salvar(QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click(); }

QStringList textos(QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

QStringList textos(QComboBox* c)
{
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

int contar(servidorTeste& s, quint16 codigo)
{
    int n = 0;
    for (const quadroTeste& q : s.recebidos())
        n += q.tipo == 'C' && q.codigo == codigo;
    return n;
}

// Three macros; 'fim' names the last, so that a test sees which reply the list shows.
QList<M> macros(quint32 tipoB, const QString& fim = QStringLiteral("Fim"))
{
    M a;
    a.id = 10;
    a.nome = QStringLiteral("Início <b>");
    a.tipo = 2;
    M b;
    b.id = 11;
    b.nome = QStringLiteral("Parada");
    b.sequencia = 5;
    b.tipo = tipoB;
    M c;
    c.id = 12;
    c.nome = fim;
    c.sequencia = 9; // not in the cache
    c.tipo = 7;      // no such type
    return {a, b, c};
}
} // namespace

class tst_tipo_macro_rb72 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void semDireito();
    void tiposDasMacros();
};

void tst_tipo_macro_rb72::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
}

void tst_tipo_macro_rb72::semDireito()
{
    sessaoTeste::opcoes o;
    o.permVisualizacao = ~0ULL & ~0x1000ULL;
    sessaoTeste s(o);
    QVERIFY(s.logar());
    QVERIFY(s.aguardarPedido(363)); // the login's own
    s.principal().limparRecebidos();
    auto* w = s.janela<frmCadTipoMacroRb72>();
    QVERIFY(w);
    QVERIFY(s.acionar(QStringLiteral("&Configuração de Macro RB72")));
    QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Restrição"));
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
    // A later frame shows that none went before it.
    emit w->getTiposTempoDirecao(w);
    QVERIFY(s.aguardarPedido(362));
    QCOMPARE(contar(s.principal(), 261) + contar(s.principal(), 363), 0);
    QCOMPARE(contar(s.principal(), 362), 1);
    QVERIFY(!w->isVisible());
}

// Opening, the type of the chosen macro, the saves and their boxes, the row kept over a reload.
void tst_tipo_macro_rb72::tiposDasMacros()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    QVERIFY(s.aguardarPedido(363)); // the login's own
    s.principal().limparRecebidos();
    s.conf().insSequenciaMacroRb72(5, QStringLiteral("Viagem"));
    auto* w = s.janela<frmCadTipoMacroRb72>();
    QVERIFY(w);
    QVERIFY(s.acionar(QStringLiteral("&Configuração de Macro RB72")));
    quadroTeste q261, q362, q363;
    QVERIFY(s.aguardarPedido(261, &q261));
    QVERIFY(s.aguardarPedido(362, &q362));
    QVERIFY(s.aguardarPedido(363, &q363));
    QList<quint16> ordem;
    for (const quadroTeste& q : s.principal().recebidos())
        ordem << q.codigo;
    QCOMPARE(ordem, (QList<quint16>{261, 362, 363}));
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Tempo de Direção - Configuração de Macros"));

    s.responder(q362, cargaTeste::blocoArrays({P::bloco({P::latin1(0, "1"), P::latin1(1, "Direção")}),
                                               P::bloco({P::latin1(0, "2"), P::latin1(1, "Espera <i>")})}));
    ESPERAR_IGUAL(textos(tipos(w)), (QStringList{"Selecione", "Direção", "Espera <i>"}));
    s.responder(q363, macrosRb72Teste::blocoMacros(macros(0)));
    ESPERAR_IGUAL(textos(lista(w)), (QStringList{"Início <b>", "Parada (Viagem)", "Fim ()"}));
    // Row 0 current: its type shown; a macro without a type shows "Selecione"; an unknown type none.
    QCOMPARE(lista(w)->currentRow(), 0);
    QCOMPARE(tipos(w)->currentText(), QStringLiteral("Espera <i>"));
    lista(w)->setCurrentRow(1);
    QCOMPARE(tipos(w)->currentIndex(), 0);
    lista(w)->setCurrentRow(2);
    QCOMPARE(tipos(w)->currentIndex(), -1);
    // No type chosen: nothing at all (a later frame shows that none went before it).
    salvar(w);
    emit w->getTiposTempoDirecao(w);
    QVERIFY(s.aguardarPedido(362));
    QCOMPARE(contar(s.principal(), 363) + contar(s.principal(), 364), 1);

    // Saving "Direção" for "Parada": 364 with the macro and the type, then the list again, which
    // comes back on the same row with the new type.
    lista(w)->setCurrentRow(1);
    tipos(w)->setCurrentIndex(1);
    const int caixas = s.prompts().mensagens.size();
    salvar(w);
    quadroTeste q364;
    QVERIFY(s.aguardarPedido(364, &q364));
    QCOMPARE(q364.numero(0), quint64(11));
    QCOMPARE(q364.numero(1), quint64(1));
    QVERIFY(s.aguardarPedido(363, &q363));
    // Another window's accepted 364 gives no box here; this window's own gives one.
    emit w->setTipoTempoDirecaoMacroRb72(s.janela(), 10, 2);
    quadroTeste alheio;
    QVERIFY(s.aguardarPedido(364, &alheio));
    s.responder(alheio, P::bloco({}));
    s.responder(q364, P::bloco({}));
    s.responder(q363, macrosRb72Teste::blocoMacros(macros(1)));
    ESPERAR_IGUAL(s.prompts().mensagens.size(), caixas + 1);
    QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Confirmação"));
    QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Tipo salvo com sucesso!"));
    QCOMPARE(s.prompts().leiturasNaAbertura.last(), 0);
    ESPERAR_IGUAL(tipos(w)->currentText(), QStringLiteral("Direção"));
    QCOMPARE(lista(w)->currentRow(), 1);

    // "Selecione" sends type 0.
    tipos(w)->setCurrentIndex(0);
    salvar(w);
    QVERIFY(s.aguardarPedido(364, &q364));
    QCOMPARE(q364.numero(0), quint64(11));
    QCOMPARE(q364.numero(1), quint64(0));
    QVERIFY(s.aguardarPedido(363, &q363));

    // No macro selected: only the reload; a reload shorter than the kept row leaves no current
    // item, and the combo keeps what it had.
    s.responder(q363, macrosRb72Teste::blocoMacros(macros(0, QStringLiteral("Fim 2"))));
    ESPERAR_IGUAL(lista(w)->item(2)->text(), QStringLiteral("Fim 2 ()"));
    QCOMPARE(lista(w)->currentRow(), 1);
    QCOMPARE(tipos(w)->currentIndex(), 0);
    lista(w)->setCurrentRow(2);
    lista(w)->clearSelection();
    const int enviados364 = contar(s.principal(), 364);
    tipos(w)->setCurrentIndex(1);
    salvar(w);
    QVERIFY(s.aguardarPedido(363, &q363));
    QCOMPARE(contar(s.principal(), 364), enviados364);
    s.responder(q363, macrosRb72Teste::blocoMacros(macros(0).mid(0, 1)));
    ESPERAR_IGUAL(lista(w)->count(), 1);
    QVERIFY(!lista(w)->currentItem());
    QCOMPARE(tipos(w)->currentIndex(), 1);
    QCOMPARE(s.prompts().mensagens.size(), caixas + 1);
}

QTEST_MAIN(tst_tipo_macro_rb72)
#include "tst_tipo_macro_rb72.moc"
