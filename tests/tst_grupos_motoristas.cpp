// Driver groups through the real main window logged in to the scripted central: the group list
// from the cache and the editor (add, rename, delete with the group's own client, the checks and
// the time stamp), and the dialog that moves drivers between groups, built by its registry factory.
#include "cargateste.h"
#include "cliconf.h"
#include "comandos.h"
#include "frmassociarmotoristasgrupos.h"
#include "frmcadgrpmotorista.h"
#include "frmcadgrupoedit.h"
#include "frmmain.h"
#include "frotateste.h"
#include "protocoloteste.h"
#include "registrojanelas.h"
#include "sessaoteste.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

using P = protocoloTeste;

namespace {

struct grupoTeste
{
    quint32 id;
    const char* nome;
    quint32 cliente;
};

// Clients 2 "Alfa Transportes" and 3 "Beta Cargas".
const grupoTeste kGrupos[] = {{5, "Norte - Turno A", 2}, {6, "Sul", 3}, {9, "Fim -", 3}};

QByteArray blocoGrupos()
{
    QList<QByteArray> r;
    for (const grupoTeste& g : kGrupos)
        r << P::bloco({P::u32(0, g.id), P::latin1(1, QString::fromUtf8(g.nome)), P::u32(2, g.cliente), P::u32(3, 0)});
    return cargaTeste::blocoArrays(r);
}

QByteArray blocoMotoristas()
{
    QList<QByteArray> r;
    const QPair<quint32, const char*> kMotoristas[] = {{41, "Ana"}, {42, "Bruno"}, {43, "Carla"}, {44, "Davi"}};
    for (const auto& m : kMotoristas)
        r << P::bloco({P::u32(0, m.first), P::latin1(1, QString::fromLatin1(m.second)), P::latin1(2, QString()),
                       P::u32(3, 0)});
    return cargaTeste::blocoArrays(r);
}

// Memberships: Ana and Bruno in 5, Carla in 6, Davi in none, 77 (not in the driver list) in 6.
QByteArray blocoMembros()
{
    QList<QByteArray> r;
    const QPair<quint32, quint32> kMembros[] = {{41, 5}, {42, 5}, {43, 6}, {44, 0}, {77, 6}};
    for (const auto& m : kMembros)
        r << P::bloco({P::u32(0, m.first), P::u32(1, m.second)});
    return cargaTeste::blocoArrays(r);
}

QStringList visiveis(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        if (!l->item(i)->isHidden())
            r << l->item(i)->text();
    return r;
}

void escolher(QComboBox* c, const QString& texto)
{
    const int i = c->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    c->setCurrentIndex(i);
}

void selecionar(QListWidget* l, const QStringList& nomes)
{
    l->clearSelection();
    for (int i = 0; i < l->count(); ++i)
        if (nomes.contains(l->item(i)->text()) && !l->item(i)->isHidden())
            l->item(i)->setSelected(true);
}

// Where a frame stands among those the central received.
int indice(servidorTeste& s, const quadroTeste& q)
{
    for (int i = 0; i < s.recebidos().size(); ++i)
        if (s.recebidos().at(i).codigo == q.codigo && s.recebidos().at(i).ticket == q.ticket &&
            s.recebidos().at(i).tipo == q.tipo)
            return i;
    return -1;
}

} // namespace

class tst_grupos_motoristas : public QObject
{
    Q_OBJECT
    std::unique_ptr<sessaoTeste> s;
    frmCadGrpMotorista* j = nullptr;

    int contar(quint16 codigo) const
    {
        int n = 0;
        for (const quadroTeste& q : s->principal().recebidos())
            n += q.tipo == 'C' && q.codigo == codigo ? 1 : 0;
        return n;
    }
    QListWidget* grupos() const { return j->findChild<QListWidget*>(QStringLiteral("lstwGrupos")); }
    bool abrir()
    {
        s->principal().limparRecebidos();
        s->prompts().mensagens.clear();
        s->prompts().respostasBotao.clear();
        if (!s->acionar(QStringLiteral("&Grupo de Motoristas")))
            return false;
        quadroTeste q;
        if (!s->aguardarPedido(207, &q))
            return false;
        s->responder(q, blocoGrupos());
        return testsupport::esperarAte([this] { return grupos()->count() == 3; });
    }
    // Runs the editor of the list's row 'linha' (or "Adicionar" for -1) through 'agir'.
    void editar(const char* botao, int linha, std::function<int(frmCadGrupoEdit*)> agir)
    {
        if (linha >= 0)
            grupos()->setCurrentRow(linha);
        s->prompts().respostasDialogo.enqueue([agir](QDialog* d) { return agir(qobject_cast<frmCadGrupoEdit*>(d)); });
        j->findChild<QPushButton*>(QLatin1String(botao))->click();
    }

private slots:
    void initTestCase();
    void cleanupTestCase() { s.reset(); }
    void listaEEdicao();
    void exclusao();
    void verificacoes();
    void moverMotoristas();
};

void tst_grupos_motoristas::initTestCase()
{
    sessaoTeste::opcoes o;
    o.veiculos = 2;
    o.ajustarFrota = [](frotaTeste::frota& f) {
        f.clientes = {{2, QStringLiteral("Alfa Transportes")}, {3, QStringLiteral("Beta Cargas")}};
        for (cargaTeste::veiculo& v : f.veiculos)
            v.clioid = 2;
    };
    s = std::make_unique<sessaoTeste>(o);
    QVERIFY(s->logar());
    j = s->janela<frmCadGrpMotorista>();
    QVERIFY(j);
}

void tst_grupos_motoristas::listaEEdicao()
{
    QVERIFY(abrir());
    // From the cache, by upper-cased name.
    QStringList nomes;
    for (int i = 0; i < grupos()->count(); ++i)
        nomes << grupos()->item(i)->text();
    QCOMPARE(nomes, QStringList({"Fim -", "Norte - Turno A", "Sul"}));

    // Rename: the editor shows the part after the last "-"; the group's own client goes.
    QDateTime aberto;
    editar("btnEditar", 1, [&](frmCadGrupoEdit* e) {
        aberto = e->dataHora();
        auto* nome = e->findChild<QLineEdit*>(QStringLiteral("ledGrupo"));
        [&] { QCOMPARE(nome->text(), QStringLiteral("Turno A")); }();
        [&] { QVERIFY(e->findChild<QComboBox*>(QStringLiteral("cbClientes"))->isHidden()); }();
        nome->setText(QStringLiteral("Turno B"));
        e->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        return e->result();
    });
    quadroTeste q, l;
    QVERIFY(s->aguardarPedido(437, &q));
    QVERIFY(s->aguardarPedido(207, &l));
    QVERIFY(indice(s->principal(), q) < indice(s->principal(), l));
    QCOMPARE(q.numero(0), 2u); // client
    QCOMPARE(q.numero(1), 5u); // group
    QCOMPARE(q.texto(2), QStringLiteral("Turno B"));
    // The time stamp of the opening, to the minute, seconds "00".
    QCOMPARE(q.texto(3), aberto.toString(QStringLiteral("yyyy-MM-dd hh:mm:00")));

    // Add: the selector's client and group 0; cancel sends nothing but still reloads.
    QVERIFY(abrir());
    editar("btnAdicionar", -1, [](frmCadGrupoEdit* e) {
        e->findChild<QLineEdit*>(QStringLiteral("ledGrupo"))->setText(QStringLiteral("Noite"));
        e->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        return e->result();
    });
    QVERIFY(s->aguardarPedido(437, &q));
    QCOMPARE(q.numero(0), 2u); // the first client by name
    QCOMPARE(q.numero(1), 0u);
    QVERIFY(s->aguardarPedido(207));
    editar("btnAdicionar", -1, [](frmCadGrupoEdit* e) {
        e->findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
        return e->result();
    });
    QVERIFY(s->aguardarPedido(207));
    QCOMPARE(contar(437), 1);

    // A group-list reply of another requester refreshes the list as well.
    grupos()->clear();
    s->principal().enviarQuadro('A', 207, 60000, blocoGrupos());
    ESPERAR_IGUAL(grupos()->count(), 3);
}

void tst_grupos_motoristas::exclusao()
{
    // Delete a group of the second client: 439 at the editor's opening and 438, both with client 3.
    for (int resposta : {1, 0}) {
        QVERIFY(abrir());
        s->prompts().respostasBotao.enqueue(resposta);
        editar("btnExcluir", 2, [](frmCadGrupoEdit* e) {
            auto* salvar = e->findChild<QPushButton*>(QStringLiteral("btnSalvar"));
            [&] { QCOMPARE(salvar->text(), QStringLiteral("Excluir")); }();
            [&] { QVERIFY(!e->findChild<QLineEdit*>(QStringLiteral("ledGrupo"))->isEnabled()); }();
            salvar->click();
            return e->result();
        });
        quadroTeste q;
        QVERIFY(s->aguardarPedido(439, &q));
        QCOMPARE(q.numero(0), 6u);
        QCOMPARE(q.numero(1), 3u);
        QVERIFY(s->aguardarPedido(207));
        if (resposta == 1) { // "&Não": nothing, the list still reloads
            QCOMPARE(contar(438), 0);
            continue;
        }
        QVERIFY(s->aguardarPedido(438, &q));
        QCOMPARE(q.numero(0), 3u);
        QCOMPARE(q.numero(1), 6u);
        QCOMPARE(s->prompts().mensagens.last().titulo, QStringLiteral("Excluir Grupo de Motorista"));
    }
}

void tst_grupos_motoristas::verificacoes()
{
    GravadorInterface& g = s->prompts();
    // No group chosen.
    QVERIFY(abrir());
    grupos()->setCurrentRow(-1);
    j->findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
    QCOMPARE(g.mensagens.last().titulo, QStringLiteral("Grupo não selecionado"));
    QCOMPARE(g.mensagens.last().texto, QStringLiteral("Grupo deve ser informado para edição!"));

    // A name ending in "-" reaches the editor empty: even a delete stops at the name.
    g.mensagens.clear();
    editar("btnExcluir", 0, [](frmCadGrupoEdit* e) {
        e->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        return e->result();
    });
    QCOMPARE(g.mensagens.size(), 1);
    QCOMPARE(g.mensagens.first().texto, QStringLiteral("Nome do Grupo de Motorista deve ser informado!"));
    QCOMPARE(g.mensagens.first().titulo, QStringLiteral("Campo não pode ser em branco!"));
    QVERIFY(s->aguardarPedido(207));
    QCOMPARE(contar(438), 0);

    // A managing company adding with "Selecione..." must choose a client first.
    s->conf().setGerenciadora(true);
    g.mensagens.clear();
    editar("btnAdicionar", -1, [&g](frmCadGrupoEdit* e) {
        auto* clientes = e->findChild<QComboBox*>(QStringLiteral("cbClientes"));
        [&] { QCOMPARE(clientes->itemText(0), QStringLiteral("Selecione...")); }();
        e->findChild<QLineEdit*>(QStringLiteral("ledGrupo"))->setText(QStringLiteral("Noite"));
        e->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        [&] { QCOMPARE(g.mensagens.last().texto, QStringLiteral("Cliente deve ser informado!")); }();
        escolher(clientes, QStringLiteral("Beta Cargas"));
        e->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        return e->result();
    });
    s->conf().setGerenciadora(false);
    quadroTeste q;
    QVERIFY(s->aguardarPedido(437, &q));
    QCOMPARE(q.numero(0), 3u);
    QCOMPARE(q.numero(1), 0u);
    QCOMPARE(q.texto(2), QStringLiteral("Noite"));
}

void tst_grupos_motoristas::moverMotoristas()
{
    // The dialog as the main window's entry builds it for one use: from its registry row, wired
    // by the registry's per-use rows, run through the prompt seam and deleted afterwards.
    using F = frmassociarmotoristasgrupos;
    QPointer<F> d;
    s->principal().limparRecebidos();
    bool rodou = false;
    s->prompts().respostasDialogo.enqueue([&](QDialog* dialogo) {
        rodou = true;
        d = qobject_cast<F*>(dialogo);
        if (!d)
            return int(QDialog::Rejected);
        auto* esquerda = d->findChild<QComboBox*>(QStringLiteral("comboBox"));
        auto* direita = d->findChild<QComboBox*>(QStringLiteral("comboBox_3"));
        auto* listaEsquerda = d->findChild<QListWidget*>(QStringLiteral("listWidget_2"));
        auto* listaDireita = d->findChild<QListWidget*>(QStringLiteral("listWidget"));
        auto* paraDireita = d->findChild<QPushButton*>(QStringLiteral("pushButton_2"));
        auto* paraEsquerda = d->findChild<QPushButton*>(QStringLiteral("pushButton"));
        [&] {
            // 207, 316, 440 in that order.
            quadroTeste g, l, m;
            QVERIFY(s->aguardarPedido(207, &g));
            QVERIFY(s->aguardarPedido(316, &l));
            QVERIFY(s->aguardarPedido(440, &m));
            const auto& r = s->principal().recebidos();
            QVERIFY(indice(s->principal(), g) < indice(s->principal(), l) && indice(s->principal(), l) < indice(s->principal(), m));
            s->responder(g, blocoGrupos());
            s->responder(l, blocoMotoristas());
            // Another requester's memberships change nothing.
            s->principal().enviarQuadro('A', 440, quint16(m.ticket + 500), blocoMembros());
            s->responder(m, blocoMembros());
            ESPERAR_IGUAL(listaDireita->count(), 5);
            QCOMPARE(listaEsquerda->count(), 5);
            QVERIFY(listaEsquerda->findItems(QStringLiteral("Sem nome"), Qt::MatchExactly).size() == 1);
            // Names after the last " - "; "Todos" on both sides: both buttons off, everybody shown.
            QCOMPARE(esquerda->itemText(0), QStringLiteral("Todos"));
            QCOMPARE(esquerda->itemText(1), QStringLiteral("Sem Grupo"));
            QVERIFY(esquerda->findText(QStringLiteral("Turno A")) >= 0);
            QVERIFY(!paraDireita->isEnabled() && !paraEsquerda->isEnabled());
            QCOMPARE(visiveis(listaEsquerda).size(), 5);

            // Estado dos botões, one table.
            const struct
            {
                const char* esquerda;
                const char* direita;
                bool menos, mais;
            } kEstados[] = {{"-1", "-1", false, false}, {"5", "5", false, false}, {"5", "-1", true, false},
                            {"-1", "6", false, true},  {"0", "6", true, true}};
            for (const auto& e : kEstados) {
                const auto r2 = F::estadoBotoes(QLatin1String(e.esquerda), QLatin1String(e.direita));
                QCOMPARE(r2.first, e.menos);
                QCOMPARE(r2.second, e.mais);
            }

            // "Sem Grupo" shows only group "0".
            escolher(esquerda, QStringLiteral("Sem Grupo"));
            QCOMPARE(visiveis(listaEsquerda), QStringList({"Davi"}));
            escolher(esquerda, QStringLiteral("Turno A"));
            escolher(direita, QStringLiteral("Turno A"));
            QVERIFY(!paraDireita->isEnabled() && !paraEsquerda->isEnabled());
            escolher(direita, QStringLiteral("Sul"));
            QVERIFY(paraDireita->isEnabled() && paraEsquerda->isEnabled());
            QCOMPARE(visiveis(listaEsquerda), QStringList({"Ana", "Bruno"}));
            QCOMPARE(visiveis(listaDireita), QStringList({"Carla", "Sem nome"}));

            // Three drivers, one already in the target: two requests with their old groups.
            escolher(esquerda, QStringLiteral("Todos"));
            selecionar(listaEsquerda, {QStringLiteral("Ana"), QStringLiteral("Carla"), QStringLiteral("Davi")});
            s->principal().limparRecebidos();
            paraDireita->click();
            quadroTeste a, b;
            QVERIFY(s->aguardarPedido(441, &a));
            QVERIFY(s->aguardarPedido(441, &b));
            QList<QList<quint64>> enviados = {{a.numero(0), a.numero(1), a.numero(2)},
                                              {b.numero(0), b.numero(1), b.numero(2)}};
            std::sort(enviados.begin(), enviados.end());
            QCOMPARE(enviados, (QList<QList<quint64>>{{41, 5, 6}, {44, 0, 6}}));

            // Another requester's confirmation changes nothing; each own one moves its driver.
            s->principal().enviarQuadro('A', 441, quint16(a.ticket + 500), P::bloco({P::u32(0, 42), P::u32(1, 6)}));
            escolher(esquerda, QStringLiteral("Turno A"));
            s->responder(a, P::bloco({P::u32(0, quint32(a.numero(0))), P::u32(1, 6)}));
            const QString movido = a.numero(0) == 41 ? QStringLiteral("Ana") : QStringLiteral("Davi");
            ESPERAR_VERDADE(visiveis(listaDireita).contains(movido));
            QCOMPARE(visiveis(listaEsquerda).contains(QStringLiteral("Bruno")), true);
            QCOMPARE(visiveis(listaEsquerda).contains(QStringLiteral("Ana")), movido != QStringLiteral("Ana"));
            QCOMPARE(listaEsquerda->selectedItems().size(), 0);
        }();
        return int(QDialog::Rejected);
    });
    QVERIFY(s->acionar(QStringLiteral("Vínculo Motoristas Grupo")));
    QVERIFY(rodou);
    // The opener deletes the dialog after each use.
    QVERIFY(!d);
}

QTEST_MAIN(tst_grupos_motoristas)
#include "tst_grupos_motoristas.moc"
