// RB72 macro-menu layouts through the real main window and the scripted central: opening, the
// editing walk on the simulated keypad, shortcuts, saving with the main root, deleting, boarding
// after the driver check, and the logout.
#include "cliconf.h"
#include "comandos.h"
#include "dadoslayoutrb72.h"
#include "frmcadlayoutmacrorb72.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "macrosrb72teste.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using P = protocoloTeste;
using E = macrosRb72Teste::entrada;

namespace {

template <class T>
T* filho(QObject* o, const char* nome)
{
    return o->findChild<T*>(QString::fromLatin1(nome));
}

void clicar(QObject* o, const char* nome)
{
    filho<QPushButton>(o, nome)->click();
}

// The cached entries of a layout, one text each: macro|name|pos|next|shortcut|kind|default|send.
QStringList entradas(cliConf& c, quint32 layout)
{
    QStringList r;
    for (const dadosLayoutRb72Menu& m : c.getLayoutRb72(layout).getMenus())
        r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                 .arg(m.getMacroId())
                 .arg(m.getNome())
                 .arg(m.getPos())
                 .arg(m.getLttmmtrboidprox())
                 .arg(m.getAtalho())
                 .arg(m.getTipo())
                 .arg(m.getProxDefault())
                 .arg(m.getEnviar());
    std::sort(r.begin(), r.end());
    return r;
}

QStringList ordenar(QStringList l)
{
    std::sort(l.begin(), l.end());
    return l;
}

// The keys' texts F0 to F6 and which go-to keys are enabled.
QString teclado(frmCadLayoutMacroRb72* w)
{
    QStringList t;
    QString ir;
    for (int i = 0; i <= 6; ++i) {
        t << w->tecla(i)->text();
        ir += w->tecla(10 + i)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    }
    return t.join(QLatin1Char(' ')) + QLatin1Char('/') + ir;
}

// The macro chooser answered: the offered ids recorded, the macro chosen by id (0: none) and
// the title typed (null: left as offered).
std::function<int(QDialog*)> escolher(quint32 id, const char* titulo, QList<quint32>* oferecidas = nullptr,
                                      quint32* atual = nullptr, int* limite = nullptr, QString* padrao = nullptr)
{
    return [=](QDialog* d) {
        auto* lista = filho<QListWidget>(d, "lstwMacros");
        auto* ledt = filho<QLineEdit>(d, "ledtTitulo");
        if (oferecidas)
            for (int i = 0; i < lista->count(); ++i)
                *oferecidas << lista->item(i)->data(Qt::UserRole).toUInt();
        if (atual)
            *atual = lista->currentItem() ? lista->currentItem()->data(Qt::UserRole).toUInt() : 0;
        if (limite)
            *limite = ledt->maxLength();
        if (padrao)
            *padrao = ledt->text();
        for (int i = 0; id && i < lista->count(); ++i)
            if (lista->item(i)->data(Qt::UserRole).toUInt() == id)
                lista->setCurrentRow(i);
        if (titulo)
            ledt->setText(QString::fromUtf8(titulo));
        clicar(d, "btnOk");
        return d->result();
    };
}

std::function<int(QDialog*)> cancelar()
{
    return [](QDialog*) { return int(QDialog::Rejected); };
}

const QList<QPair<quint32, QString>> kLayouts{{5, QStringLiteral("Rota Sul")}, {6, QStringLiteral("Rota Norte")}};
// Layout 5: the main root on macro 11 (the initial one). Layout 6: its root carries shortcut 300.
const QList<E> kEntradas5{{11, QStringLiteral("Principal"), 255, 11, 0, 1, 0, 0}};
const QList<E> kEntradas6{{11, QStringLiteral("Principal"), 255, 11, 300, 1, 0, 0}};

struct sessao
{
    std::unique_ptr<sessaoTeste> s;
    frmCadLayoutMacroRb72* w = nullptr;
};

// Logs in with three RB72 vehicles (the first with accessory 224), the macros of a 363 answer,
// and opens the editor: the list answered, layout 5's detail answered.
sessao abrir(sessaoTeste::opcoes o = {})
{
    o.ajustarFrota = [](frotaTeste::frota& f) {
        for (int i = 0; i < f.veiculos.size(); ++i)
            f.veiculos[i].modelo = 1;
        f.veiculos[0].serial0 = 224;
    };
    sessao r;
    r.s = std::make_unique<sessaoTeste>(o);
    sessaoTeste& s = *r.s;
    if (!s.logar())
        return r;
    quadroTeste q;
    if (!s.aguardarPedido(363, &q))
        return r;
    s.responder(q, macrosRb72Teste::blocoMacros(macrosRb72Teste::exemplos()));
    if (!s.acionar(QStringLiteral("&Layout Macro RB72")) || !s.aguardarPedido(138, &q))
        return r;
    s.responder(q, macrosRb72Teste::blocoLayouts(kLayouts));
    if (!s.aguardarPedido(139, &q) || q.numero(0) != 5)
        return r;
    s.responder(q, macrosRb72Teste::blocoEntradas(kEntradas5));
    auto* w = s.janela<frmCadLayoutMacroRb72>();
    if (!testsupport::esperarAte([w] { return filho<QListWidget>(w, "lstwRaizes")->count() == 1; }))
        return r;
    r.w = w;
    return r;
}

} // namespace

class tst_layoutsRb72 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void semDireitoEModoConfiguracao();
    void edicao();
    void salvarExcluir();
    void embarque();
    void primeiroLayout();
};

void tst_layoutsRb72::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint16_t>("uint16_t");
}

void tst_layoutsRb72::semDireitoEModoConfiguracao()
{
    {
        sessaoTeste::opcoes o;
        o.permVisualizacao = ~0ULL & ~0x2000ULL;
        sessaoTeste s(o);
        QVERIFY(s.logar());
        QVERIFY(s.acionar(QStringLiteral("&Layout Macro RB72")));
        QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Restrição"));
        QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
        // A request sent after it arrives with no list request before it.
        QObject outro;
        s.janela()->principal()->delLayoutRb72(&outro, 1);
        QVERIFY(s.aguardarPedido(137));
        for (const quadroTeste& f : s.principal().recebidos())
            QVERIFY(f.codigo != 138);
        s.sair();
    }
    sessaoTeste::opcoes o;
    o.configuracao = true;
    sessao a = abrir(o);
    QVERIFY(a.w);
    QVERIFY(a.w->isVisible());
    for (const char* n : {"cmbVeiculos", "btnEmbarcar", "btnDesembarcar"})
        QVERIFY2(filho<QWidget>(a.w, n)->isHidden(), n);
    // The list reply selected row 0 and asked for its detail; a layout with only its root shows
    // the keys reset and no go-to key.
    QCOMPARE(filho<QListWidget>(a.w, "lstwLayoutMacroRb72")->currentRow(), 0);
    QCOMPARE(teclado(a.w), QStringLiteral("F&0 F&1 F&2 F&3 F&4 F&5 F&6/0000000"));
    QCOMPARE(filho<QListWidget>(a.w, "lstwRaizes")->item(0)->text(), QStringLiteral("Principal"));
    QCOMPARE(filho<QLineEdit>(a.w, "ledtNome")->text(), QStringLiteral("Rota Sul"));
    a.s->sair();
}

void tst_layoutsRb72::edicao()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& ui = s.prompts();
    frmCadLayoutMacroRb72* w = a.w;
    cliConf& c = s.conf();
    const QString raiz = QStringLiteral("11|Principal|255|11|0|1|0|0");

    // F2 opens macro 12 as "Ent": the key entry and 12's own entry; the sequence macro is never offered.
    QList<quint32> oferecidas;
    int limite = 0;
    ui.respostasDialogo.enqueue(escolher(12, "Ent", &oferecidas, nullptr, &limite));
    clicar(w, "btnF2");
    QCOMPARE(oferecidas, (QList<quint32>{11, 12, 13, 14}));
    QCOMPARE(limite, 3);
    QCOMPARE(entradas(c, 5), ordenar(QStringList{raiz, "11|Ent|2|12|0|0|0|0", "12||255|0|0|0|0|1"}));
    QCOMPARE(teclado(w), QStringLiteral("F&0 F&1 Ent F&3 F&4 F&5 F&6/0010000"));

    // F4: 12 is taken; reopening F2 offers and selects it.
    oferecidas.clear();
    ui.respostasDialogo.enqueue(escolher(13, "Ab", &oferecidas));
    clicar(w, "btnF4");
    QCOMPARE(oferecidas, (QList<quint32>{11, 13, 14}));
    oferecidas.clear();
    quint32 atual = 0;
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        escolher(0, nullptr, &oferecidas, &atual)(d);
        return int(QDialog::Rejected);
    });
    clicar(w, "btnF2");
    QCOMPARE(oferecidas, (QList<quint32>{11, 12, 14}));
    QCOMPARE(atual, 12u);

    // A shortcut used elsewhere is refused; the shown macro's own is not.
    c.insLayoutRb72Menu(5, 13, QString(), 255, 0, 7, 0, 0, 1);
    clicar(w, "btnEsc");
    auto* atalho = filho<QLineEdit>(w, "ledtAtalho");
    QString duzentos = QStringLiteral("201");
    int p = 0;
    QVERIFY(atalho->validator()->validate(duzentos, p) != QValidator::Acceptable);

    // Go to Ir2: history 1, macro 12 shown, the root's properties stored.
    clicar(w, "btnIr2");
    QCOMPARE(w->historico(), 1);
    QCOMPARE(w->macroAtual(), 12u);
    QCOMPARE(filho<QTextEdit>(w, "txtMacroFinal")->toPlainText(), QStringLiteral("Motivo [r] [R]\nHora [hh:hh]"));
    atalho->setText(QStringLiteral("7"));
    int antes = ui.mensagens.size();
    emit atalho->editingFinished();
    QCOMPARE(ui.mensagens.size(), antes + 1);
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Atalho existente neste layout."));
    QVERIFY(atalho->text().isEmpty());
    // BACK stores nothing of the sub-macro.
    atalho->setText(QStringLiteral("9"));
    clicar(w, "btnBack");
    QCOMPARE(w->historico(), 0);
    QCOMPARE(w->macroAtual(), 11u);
    QVERIFY(entradas(c, 5).contains(QStringLiteral("12||255|0|0|0|0|1")));
    // Macro 13's own stored shortcut is not taken by itself.
    clicar(w, "btnIr4");
    QCOMPARE(atalho->text(), QStringLiteral("7"));
    antes = ui.mensagens.size();
    emit atalho->editingFinished();
    QCOMPARE(ui.mensagens.size(), antes);
    clicar(w, "btnEsc");
    QCOMPARE(w->historico(), 0);
    QCOMPARE(w->macroAtual(), 11u);

    // A hidden root: "Oculta" by default, any length; a duplicate name is refused.
    QString padrao;
    ui.respostasDialogo.enqueue(escolher(14, nullptr, nullptr, nullptr, &limite, &padrao));
    clicar(w, "btnAdicionarRaiz");
    QCOMPARE(padrao, QStringLiteral("Oculta"));
    QVERIFY(limite > 3);
    QVERIFY(entradas(c, 5).contains(QStringLiteral("14|Oculta|255|0|0|2|0|1")));
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        auto* lista = filho<QListWidget>(d, "lstwMacros");
        lista->setCurrentRow(0);
        clicar(d, "btnOk");
        return d->result();
    });
    clicar(w, "btnAdicionarRaiz");
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Nome da função existente."));
    auto* raizes = filho<QListWidget>(w, "lstwRaizes");
    QCOMPARE(raizes->count(), 2);

    // A kind-0 entry of the root's macro at 255 beside its kind-2 root: writes of either kind keep both.
    c.insLayoutRb72Menu(5, 14, QString(), 255, 0, 0, 0, 0, 1);
    c.insLayoutRb72Menu(5, 14, QStringLiteral("Oculta"), 255, 0, 3, 2, 0, 1);
    QVERIFY(entradas(c, 5).contains(QStringLiteral("14|Oculta|255|0|3|2|0|1")));
    QVERIFY(entradas(c, 5).contains(QStringLiteral("14||255|0|0|0|0|1")));

    // Removing the root: "&Não" leaves everything, "&Sim" removes its entries.
    raizes->setCurrentRow(1);
    QCOMPARE(w->macroAtual(), 14u);
    const QStringList comRaiz = entradas(c, 5);
    ui.respostasBotao.enqueue(1);
    clicar(w, "btnRemoverRaiz");
    QCOMPARE(entradas(c, 5), comRaiz);
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Tem certeza que deseja remover a raiz selecionada?"));
    ui.respostasBotao.enqueue(0);
    clicar(w, "btnRemoverRaiz");
    QCOMPARE(raizes->count(), 1);
    for (const QString& e : entradas(c, 5))
        QVERIFY2(!e.startsWith(QLatin1String("14|")), qPrintable(e));

    // "Limpar Macro" on the sub-macro behind F2: its entries and F2's go.
    clicar(w, "btnEsc");
    clicar(w, "btnIr2");
    ui.respostasBotao.enqueue(0);
    clicar(w, "btnLimparMacro");
    // The key named is F2 as the sub-macro's own menu shows it.
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Deseja mesmo excluir este a macro associado ao botão F2?"));
    QCOMPARE(w->historico(), 0);
    QCOMPARE(w->macroAtual(), 11u);
    QCOMPARE(teclado(w), QStringLiteral("F&0 F&1 F&2 F&3 Ab F&5 F&6/0000100"));
    for (const QString& e : entradas(c, 5))
        QVERIFY2(!e.startsWith(QLatin1String("12|")) && !e.contains(QLatin1String("|2|12|")), qPrintable(e));

    // Replacing F4's macro: 13's own entry goes.
    ui.respostasDialogo.enqueue(escolher(14, "Ab"));
    clicar(w, "btnF4");
    QCOMPARE(entradas(c, 5), ordenar(QStringList{raiz, "11|Ab|4|14|0|0|0|0", "14||255|0|0|0|0|1"}));
    // Renaming F4 only: the key entry written, 14's own entry reset.
    c.insLayoutRb72Menu(5, 14, QString(), 255, 0, 4, 0, 12, 0);
    ui.respostasDialogo.enqueue(escolher(0, "Xy"));
    clicar(w, "btnF4");
    QCOMPARE(entradas(c, 5), ordenar(QStringList{raiz, "11|Xy|4|14|0|0|0|0", "14||255|0|0|0|0|1"}));

    // The next-macro conflict: on 14, F0 opens 12, chosen as next macro; its key dialog refuses.
    clicar(w, "btnIr4");
    ui.respostasDialogo.enqueue(escolher(12, "Aa"));
    clicar(w, "btnF0");
    auto* proxima = filho<QComboBox>(w, "cmbProximaMacro");
    proxima->setCurrentIndex(proxima->findData(12u));
    QVERIFY(proxima->currentIndex() > 0);
    const QStringList antesConflito = entradas(c, 5);
    ui.respostasDialogo.enqueue(escolher(13, "Bb"));
    clicar(w, "btnF0");
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Não é possível alterar uma macro que esta sendo usada como próxima macro!"));
    QCOMPARE(entradas(c, 5), antesConflito);

    // Logout clears the editor and closes it.
    s.prompts().respostasBotao.enqueue(0);
    s.janela()->logar();
    ESPERAR_VERDADE(!w->isVisible());
    QVERIFY(filho<QLineEdit>(w, "ledtNome")->text().isEmpty());
    QCOMPARE(raizes->count(), 0);
}

void tst_layoutsRb72::salvarExcluir()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& ui = s.prompts();
    frmCadLayoutMacroRb72* w = a.w;
    auto* lista = filho<QListWidget>(w, "lstwLayoutMacroRb72");
    quadroTeste q;

    // A new layout: the cached macros offered; 136 with id 0, the root built from the initial macro first.
    clicar(w, "btnAdicionar");
    QCOMPARE(lista->currentItem()->text(), QStringLiteral("*novo"));
    QCOMPARE(filho<QLineEdit>(w, "ledtNome")->text(), QStringLiteral("novo"));
    QList<quint32> oferecidas;
    ui.respostasDialogo.enqueue(escolher(13, "Ab", &oferecidas));
    clicar(w, "btnF1");
    QCOMPARE(oferecidas, (QList<quint32>{11, 12, 13, 14}));
    filho<QLineEdit>(w, "ledtNome")->setText(QStringLiteral("Nova"));
    clicar(w, "btnSalvar");
    QVERIFY(s.aguardarPedido(136, &q));
    QCOMPARE(q.numero(0), quint64(0));
    QCOMPARE(q.texto(1), QStringLiteral("Nova"));
    QList<QList<parametroTeste>> regs;
    QVERIFY(P::lerArray(q.parametro(2)->valor, &regs));
    QStringList enviados;
    for (const auto& r : regs)
        enviados << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                        .arg(r.value(0).numero())
                        .arg(r.value(1).latin1())
                        .arg(r.value(2).numero())
                        .arg(r.value(3).numero())
                        .arg(r.value(4).numero())
                        .arg(r.value(5).numero())
                        .arg(r.value(6).numero())
                        .arg(r.value(7).numero());
    QCOMPARE(enviados, (QStringList{"11|Principal|255|11|0|1|0|0", "11|Ab|1|13|0|0|0|0", "13||255|0|0|0|0|1"}));
    QCOMPARE(regs.first().value(3).valor.size(), 4); // "U" next macro
    QCOMPARE(regs.first().value(4).valor.size(), 2); // "H" shortcut
    // Its reply lists the layouts again.
    s.responder(q, P::bloco({P::u32(0, 9)}));
    QVERIFY(s.aguardarPedido(138, &q));
    s.responder(q, macrosRb72Teste::blocoLayouts(kLayouts));
    QVERIFY(s.aguardarPedido(139, &q));
    s.responder(q, macrosRb72Teste::blocoEntradas(kEntradas5));

    // A blank name: "Nome inválido!" and the focus on the name.
    w->activateWindow();
    filho<QLineEdit>(w, "ledtNome")->setText(QStringLiteral("   "));
    clicar(w, "btnSalvar");
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Nome inválido!"));
    QCOMPARE(w->focusWidget(), filho<QWidget>(w, "ledtNome"));

    // Layout 6, whose root stores shortcut 300: refused at save, nothing sent.
    lista->setCurrentRow(1);
    QVERIFY(s.aguardarPedido(139, &q));
    QCOMPARE(q.numero(0), quint64(6));
    s.responder(q, macrosRb72Teste::blocoEntradas(kEntradas6));
    ESPERAR_IGUAL(filho<QLineEdit>(w, "ledtAtalho")->text(), QStringLiteral("300"));
    clicar(w, "btnSalvar");
    QCOMPARE(ui.mensagens.last().titulo, QStringLiteral("Erro"));
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Atalho inválido. Escolha entre 0 e 255."));

    // Delete: the question, then 137 with the item's id and the item gone (no 136 before it).
    ui.respostasBotao.enqueue(0);
    clicar(w, "btnExcluir");
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Tem certeza que deseja excluir este layout?"));
    QVERIFY(s.aguardarPedido(137, &q));
    QCOMPARE(q.numero(0), quint64(6));
    QCOMPARE(lista->count(), 1);
    int salvos = 0;
    for (const quadroTeste& f : s.principal().recebidos())
        salvos += f.codigo == 136;
    QCOMPARE(salvos, 1);
    // Cancelling a new layout sends 137 with id 0.
    clicar(w, "btnAdicionar");
    ui.respostasBotao.enqueue(0);
    clicar(w, "btnCancelar");
    QVERIFY(s.aguardarPedido(137, &q));
    QCOMPARE(q.numero(0), quint64(0));
    QCOMPARE(lista->count(), 1);
    s.sair();
}

void tst_layoutsRb72::embarque()
{
    sessao a = abrir();
    QVERIFY(a.w);
    sessaoTeste& s = *a.s;
    GravadorInterface& ui = s.prompts();
    frmCadLayoutMacroRb72* w = a.w;
    auto* veiculos = filho<QComboBox>(w, "cmbVeiculos");
    quadroTeste q;
    const quint32 com224 = s.frota().veiculos.at(0).veioid;
    const quint32 sem224 = s.frota().veiculos.at(1).veioid;

    // "Selecione...": the notice and no frame.
    QCOMPARE(veiculos->itemText(0), QStringLiteral("Selecione..."));
    clicar(w, "btnEmbarcar");
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Você deve selecionar um layout e um veículo para embarcar!"));

    // With 224 and no driver: "Atenção", no 140.
    veiculos->setCurrentIndex(veiculos->findData(com224));
    clicar(w, "btnEmbarcar");
    QVERIFY(s.aguardarPedido(222, &q));
    QCOMPARE(q.numero(0), quint64(com224));
    s.responder(q, macrosRb72Teste::blocoMotoristas({}));
    ESPERAR_IGUAL(ui.mensagens.last().titulo, QStringLiteral("Atenção"));
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Para Embarque de Layout de Macros é necessário embarcar motorista."));

    // Changed before the reply: nothing. A 222 kept for another requester: nothing.
    veiculos->setCurrentIndex(veiculos->findData(sem224));
    clicar(w, "btnEmbarcar");
    QVERIFY(s.aguardarPedido(222, &q));
    veiculos->setCurrentIndex(veiculos->findData(com224));
    const int antes = ui.mensagens.size();
    QSignalSpy respostas(s.janela()->dispatcher(), &comandos::getMotoristasEmbarcadosOk);
    s.responder(q, macrosRb72Teste::blocoMotoristas({3}));
    QObject outro;
    s.janela()->principal()->getMotoristasEmbarcados(&outro, com224);
    QVERIFY(s.aguardarPedido(222, &q));
    s.responder(q, macrosRb72Teste::blocoMotoristas({3}));
    // Both replies handled before the vehicle changes back: a late one would meet "sem224" again.
    ESPERAR_IGUAL(respostas.count(), 2);

    // Without 224: the question, then 140 (vehicle, layout).
    veiculos->setCurrentIndex(veiculos->findData(sem224));
    ui.respostasBotao.enqueue(0);
    clicar(w, "btnEmbarcar");
    QVERIFY(s.aguardarPedido(222, &q));
    s.responder(q, macrosRb72Teste::blocoMotoristas({}));
    QVERIFY(s.aguardarPedido(140, &q));
    QCOMPARE(q.numero(0), quint64(sem224));
    QCOMPARE(q.numero(1), quint64(5));
    QStringList novas;
    for (int i = antes; i < ui.mensagens.size(); ++i)
        novas << ui.mensagens.at(i).texto;
    QVERIFY2(ui.mensagens.size() == antes + 1, qPrintable(novas.join(QStringLiteral(" | "))));
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Tem certeza que deseja embarcar \"Rota Sul\" no veículo%1?")
                                            .arg(veiculos->currentText()));

    // Unboarding needs no layout.
    filho<QListWidget>(w, "lstwLayoutMacroRb72")->setCurrentRow(-1);
    ui.respostasBotao.enqueue(0);
    clicar(w, "btnDesembarcar");
    QVERIFY(s.aguardarPedido(141, &q));
    QCOMPARE(q.numero(0), quint64(sem224));
    s.sair();
}

// The first layout of a client: no detail ever loaded, "&Adicionar" still offers the cached
// macros; a key name is shown as typed, "&" included.
void tst_layoutsRb72::primeiroLayout()
{
    sessaoTeste::opcoes o;
    sessaoTeste s(o);
    QVERIFY(s.logar());
    quadroTeste q;
    QVERIFY(s.aguardarPedido(363, &q));
    s.responder(q, macrosRb72Teste::blocoMacros(macrosRb72Teste::exemplos()));
    // The window offers what is cached: the macros must be in before it opens.
    ESPERAR_VERDADE(!s.conf().getMacroRb72().isEmpty());
    QVERIFY(s.acionar(QStringLiteral("&Layout Macro RB72")));
    QVERIFY(s.aguardarPedido(138, &q));
    s.responder(q, macrosRb72Teste::blocoLayouts({}));
    auto* w = s.janela<frmCadLayoutMacroRb72>();
    ESPERAR_VERDADE(w->isVisible());
    clicar(w, "btnAdicionar");
    QList<quint32> oferecidas;
    s.prompts().respostasDialogo.enqueue(escolher(12, "A&B", &oferecidas));
    clicar(w, "btnF1");
    QCOMPARE(oferecidas, (QList<quint32>{11, 12, 13, 14}));
    QCOMPARE(w->tecla(1)->text(), QStringLiteral("A&&B"));
    const dadosLayoutRb72Menu tecla = s.conf().getLayoutRb72Menu(0, 11, 1);
    QCOMPARE(tecla.getNome(), QStringLiteral("A&B"));
    QCOMPARE(tecla.getLttmmtrboidprox(), 12u);
    // Still unsaved, the layout's keys count: F4 does not offer F1's macro.
    oferecidas.clear();
    s.prompts().respostasDialogo.enqueue([&](QDialog* d) {
        escolher(0, nullptr, &oferecidas)(d);
        return int(QDialog::Rejected);
    });
    clicar(w, "btnF4");
    QCOMPARE(oferecidas, (QList<quint32>{11, 13, 14}));
    s.sair();
}

QTEST_MAIN(tst_layoutsRb72)
#include "tst_layouts_rb72.moc"
