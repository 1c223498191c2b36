// The client state as the gateway to the cache: error boxes, pending error texts, notifying
// writers and bulk loads.

#include "cliconf.h"
#include "dados.h"
#include "gravadorinterface.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <functional>

namespace {

// Runs a statement on the cache's connection without passing through cliConf. A failure goes to
// the test log and not to the cache's pending error text, so setup done here cannot add to the
// boxes that the tests count.
bool sql(cliConf& c, const QString& texto)
{
    QSqlQuery q(QSqlDatabase::database(c.bd()->nomeConexao()));
    if (!q.exec(texto)) {
        qWarning("%s", qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

// Gives the first column of the first row as a number. A query that fails gives -1, so a missing
// table cannot be mistaken for an empty one.
int contar(cliConf& c, const QString& consulta)
{
    QSqlQuery q(QSqlDatabase::database(c.bd()->nomeConexao()));
    if (!q.exec(consulta) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Stores a vehicle through the real writer, so it is announced or queued as in normal use. Just
// the id, the client and the plate vary; the rest is zero or empty.
void gravarVeiculo(cliConf& c, uint32_t veioid, uint32_t clioid, const QString& placa)
{
    c.insVeiculo(veioid, clioid, placa, QString(), QString(), QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), QString(), QString(), QString(), QString(),
                 QString(), QString(), 0, 0, 0, 0, 0, false);
}

// The date and the address are fixed. The latitude is left to the caller so that a test can
// recognise which position was delivered.
void gravarPosicao(cliConf& c, uint32_t veioid, double latitude)
{
    c.insVeiculo_posicao(veioid, QStringLiteral("2020-01-01 10:00:00"), 50, 1, 0, 1, latitude, -46.6,
                         QStringLiteral("BR"), QStringLiteral("SP"), QStringLiteral("Cidade"), QStringLiteral("Rua"),
                         QStringLiteral("Bairro"), 10, 0, 0, QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         0, 0, 0, 0, 0, 0, 1, QStringLiteral("100"), 0, QStringLiteral("0"), QString(), QString(),
                         QString(), 0, 0, 0, 0, QString(), QString());
}

// The occurrence id is 64 bits wide while the vehicle id has 32; the bulk load test relies on that
// difference.
void gravarOcorrencia(cliConf& c, uint64_t ocooid, uint32_t veioid, const QString& conf)
{
    c.insOcorrencia(ocooid, veioid, conf, QStringLiteral("10 E 1"), QStringLiteral("20 S 1"),
                    QStringLiteral("2020-01-01 10:00:00"), QString(), QString(), 3, QString());
}

// A write or read of the gateway, the table whose absence makes it fail, and its box title.
struct CasoFalha
{
    // Used twice: it is the table dropped before the call, and the name that the text of the box
    // must contain.
    const char* tabela;
    // Compared in full with the title of the box, so it has to match to the letter.
    const char* titulo;
    // Makes a single call to the member under test. A second failing call here would add a box and
    // break the check for exactly one.
    std::function<void(cliConf&)> chamar;
};

// The data function and the test both read this one list, and a row carries only an index into it.
// The list is built at the first call and keeps its order, so an index means the same case in both
// places.
const QList<CasoFalha>& casosFalha()
{
    static const QList<CasoFalha> casos{
        {"cliente", "Erro",
         [](cliConf& c) { c.insCliente(1, QStringLiteral("A"), QString(), QString()); }},
        {"evento", "Erro",
         [](cliConf& c) {
             c.insEvento(1, QStringLiteral("10 E 1"), QString(), QStringLiteral("l"), 1, QStringLiteral("UTC"));
         }},
        {"filial", "Erro insFilial", [](cliConf& c) { c.insFilial(1, QStringLiteral("F"), 2); }},
        {"grupoMotorista", "Erro insGrupoMotorista",
         [](cliConf& c) { c.insGrupoMotorista(1, QStringLiteral("G"), 2, 0); }},
        {"macros_PRV8", "Erro inserirLayoutMacroPRV8",
         [](cliConf& c) { c.inserirLayoutMacroPRV8(1, QStringLiteral("L"), QStringLiteral("l")); }},
        {"ocorrencia", "Erro", [](cliConf& c) { c.isOcorrenciaVisualizada(QStringLiteral("x")); }},
        {"filial", "Erro limparFiliais", [](cliConf& c) { c.limparFiliais(); }},
        {"login", "Erro",
         [](cliConf& c) { c.atuLogin(1, QStringLiteral("n"), QString(), QString(), 1, 2, 3); }},
        {"filial", "Erro getFiliais", [](cliConf& c) { c.getFiliais(0); }},
        {"macro_teclado_rb72_atual", "Erro getMacroRb72Atual",
         [](cliConf& c) {
             // The name is returned through the reference; it is needed just to make the call,
             // since the test looks at the box.
             QString nome;
             c.getMacroRb72Atual(1, nome);
         }},
        {"rota", "Erro", [](cliConf& c) { c.getRotas(); }},
    };
    return casos;
}

} // namespace

// Each test starts with a new cliConf, an empty cache and a recorder for message boxes, so counts
// of boxes begin at zero. Signals are caught by lambdas that write to local lists; the connections
// end when the local cliConf is destroyed.
class tst_cliConfPortal : public QObject
{
    Q_OBJECT

private slots:
    // A failing member shows one critical box with its own title and the cache's text; the next
    // member, whose call succeeds, shows none.
    void falhaMostraUmaCaixaComOTituloDoMembro_data()
    {
        QTest::addColumn<int>("caso");
        // Neither part is unique by itself: several cases share the title "Erro" and three use the
        // table filial. Title and table together give every row its own name.
        for (int i = 0; i < casosFalha().size(); ++i)
            QTest::newRow((QByteArray(casosFalha().at(i).titulo) + " " + casosFalha().at(i).tabela).constData()) << i;
    }
    void falhaMostraUmaCaixaComOTituloDoMembro()
    {
        QFETCH(int, caso);
        const CasoFalha& f = casosFalha().at(caso);
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        // The table is dropped after the cache has started, so the start succeeds and the member's
        // own statement is the one that fails.
        QVERIFY(sql(c, QStringLiteral("drop table ") + QLatin1String(f.tabela)));

        f.chamar(c);
        // Comparing the whole list of titles checks two things at once: that there was one box,
        // and that it bore this member's title.
        QCOMPARE(ui.titulos(), QStringList{QString::fromLatin1(f.titulo)});
        const InterfaceUsuario::Mensagem& m = ui.mensagens.first();
        QCOMPARE(m.tipo, InterfaceUsuario::Tipo::Critico);
        QCOMPARE(m.botoes, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(m.texto.contains(QLatin1String(f.tabela)));
        QCOMPARE(c.bd()->ultimoErro(), QString()); // taken by the box

        // A write and a read that both succeed. The count must stay at 1, which shows that the old
        // error was used up and is not shown again.
        c.insAtuador(5, QStringLiteral("Porta"), 'E', 1);
        c.getAtuadores(0, 0xFF);
        QCOMPARE(ui.mensagens.size(), 1);
    }

    // Without a pending error no member shows a box, whatever its title.
    void semErroNenhumaCaixa()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        c.insFilial(1, QStringLiteral("Filial"), 2);
        c.getFiliais(0);
        c.getGrupoMotorista();
        c.getAudioZpt();
        c.limparSequenciaMacroRb72();
        c.getLayoutMacroPRV8();
        // Neither macro nor vehicle 99 exists. Finding nothing is a normal result and leaves no
        // error text.
        c.getMacroRb72(1);
        c.getVeiculo(99);
        c.remEventoTodos();
        // There is no such menu to delete, and the member still returns true: a delete that
        // matches no row is not a failure.
        QVERIFY(c.remLayoutRb72MacroMenu(1, 2, 0, 0));
        QCOMPARE(ui.mensagens.size(), 0);
    }

    // Members without a box leave the cache's error text for the next member that takes it, which
    // shows it under its own title, together with its own failure.
    void erroPendenteApareceNoProximoMembro()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;

        // Two different missing tables are named, so that the box below can be checked for both
        // errors and not just the last one.
        c.limparTabela(QStringLiteral("tabela_inexistente"));
        c.esvaziarTabela(QStringLiteral("outra_inexistente"));
        // None of these three members may take the pending text or show it, although they use the
        // cache in between.
        c.getListTimezone();
        c.validaMotorista(QStringLiteral("1"), QStringLiteral("CPF"), 1, 0, 1);
        c.isKRX();
        QCOMPARE(ui.mensagens.size(), 0);

        // The table filial is intact, so this read succeeds; its box is due entirely to the errors
        // left before it.
        c.getFiliais(0);
        QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Erro getFiliais")});
        QVERIFY(ui.mensagens.at(0).texto.contains(QLatin1String("tabela_inexistente")));
        QVERIFY(ui.mensagens.at(0).texto.contains(QLatin1String("outra_inexistente")));

        // One box holds the pending text and the member's own failure.
        c.limparTabela(QStringLiteral("tabela_inexistente"));
        // Dropping the table here adds nothing to the pending text. The second error in the coming
        // box is therefore the failure of insCliente itself.
        QVERIFY(sql(c, QStringLiteral("drop table cliente")));
        c.insCliente(1, QStringLiteral("A"), QString(), QString());
        QCOMPARE(ui.titulos(), (QStringList{QStringLiteral("Erro getFiliais"), QStringLiteral("Erro")}));
        QVERIFY(ui.mensagens.at(1).texto.contains(QLatin1String("tabela_inexistente")));
        QVERIFY(ui.mensagens.at(1).texto.contains(QLatin1String("cliente")));
    }

    // A read whose query fails shows one box and gives an empty list or a default record.
    void leiturasComFalhaDevolvemVazio()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        // Records are stored and read back first, so the empty results further down can be blamed
        // on the failed queries and not on an empty cache.
        c.insAtuador(7, QStringLiteral("Porta"), 'E', 1);
        gravarVeiculo(c, 3, 1, QStringLiteral("AAA1111"));
        gravarOcorrencia(c, 10, 3, QStringLiteral("conf"));
        QCOMPARE(c.getVeiculos().size(), 1);
        // This call takes the id of a vehicle, while getOcorrencia further down takes the id of an
        // occurrence.
        QCOMPARE(c.getOcorrencias(3).size(), 1);
        QVERIFY(sql(c, QStringLiteral("drop table veiculo")));
        QVERIFY(sql(c, QStringLiteral("drop table atuador")));
        QVERIFY(sql(c, QStringLiteral("drop table ocorrencia")));

        QVERIFY(c.getVeiculos().isEmpty());
        QCOMPARE(ui.mensagens.size(), 1);
        QVERIFY(c.getOcorrencias(3).isEmpty());
        QCOMPARE(ui.mensagens.size(), 2);
        // The caller receives a record with id 0 and an empty plate, not an exception or a null,
        // so id 0 is how a failed read shows in the result.
        const dadosVeiculo v = c.getVeiculo(3);
        QCOMPARE(v.getVeioid(), 0u);
        QCOMPARE(v.getPlaca(), QString());
        QCOMPARE(ui.mensagens.size(), 3);
        QCOMPARE(c.getAtuador(7).getDescricao(), QString());
        QCOMPARE(c.getOcorrencia(10).getOcooid(), quint64(0));
        // Five failed reads, five boxes: each read takes its own error, and nothing piles up for
        // the next one.
        QCOMPARE(ui.titulos(), QStringList(QVector<QString>(5, QStringLiteral("Erro")).toList()));
    }

    void remLayoutRb72MacroMenuFalsoComErroPendente()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        // Two entries are stored, so that the counts can show that each call removes its own entry
        // and leaves the other.
        c.insLayoutRb72Menu(1, 2, QStringLiteral("Menu"), 0, 0, 0, 0, 0, 0);
        c.insLayoutRb72Menu(1, 3, QStringLiteral("Outro"), 1, 0, 0, 0, 0, 0);
        QCOMPARE(contar(c, QStringLiteral("select count(*) from layout_macro_rb72")), 2);

        c.limparTabela(QStringLiteral("tabela_inexistente"));
        // The result tells whether the error text was empty, not whether the delete worked: here
        // it is false because of the earlier limparTabela, even though the entry is removed.
        QVERIFY(!c.remLayoutRb72MacroMenu(1, 2, 0, 0));
        QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Erro")});
        // Its own delete ran all the same.
        QCOMPARE(contar(c, QStringLiteral("select count(*) from layout_macro_rb72")), 1);

        // The previous box has taken the pending text, so the same kind of call now returns true
        // and shows nothing.
        QVERIFY(c.remLayoutRb72MacroMenu(1, 3, 1, 0));
        QCOMPARE(ui.mensagens.size(), 1);
        QCOMPARE(contar(c, QStringLiteral("select count(*) from layout_macro_rb72")), 0);
    }

    // remPontoReferencia and remAreaZpt announce the removal only when the error text was empty.
    void remocoesEmitemSoSemErro_data()
    {
        QTest::addColumn<bool>("area");
        QTest::newRow("ponto de referencia") << false;
        QTest::newRow("area zpt") << true;
    }
    void remocoesEmitemSoSemErro()
    {
        QFETCH(bool, area);
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        QList<uint32_t> removidos;
        connect(&c, &cliConf::removerPontoReferencia, this, [&](uint32_t id) { removidos << id; });
        // Areas are logged with 1000 added, so one list can tell the two signals apart: removing
        // id 4 is logged as 4 for a point and as 1004 for an area.
        connect(&c, &cliConf::removerAreaZpt, this, [&](uint32_t id) { removidos << id + 1000; });
        auto remover = [&](uint32_t id) {
            if (area)
                c.remAreaZpt(id);
            else
                c.remPontoReferencia(id);
        };
        // Both records get id 4 in either row. If the wrong signal were sent, the logged number
        // would give it away.
        c.insPontoReferencia(4, 0, QStringLiteral("P"), QString(), -23, -46, -23.1, -46.1, QString(), 0,
                             QStringLiteral("l"), 0);
        c.insAreaZpt(4, QStringLiteral("Z"), QString(), -23, -46, -23.1, -46.1, QStringLiteral("l"), QString(), 1);

        remover(4);
        QCOMPARE(removidos, QList<uint32_t>{area ? 1004u : 4u});
        QCOMPARE(ui.mensagens.size(), 0);
        QCOMPARE(contar(c, area ? QStringLiteral("select count(*) from area_zpt")
                                : QStringLiteral("select count(*) from ponto_referencia")),
                 0);

        c.limparTabela(QStringLiteral("tabela_inexistente"));
        // Nothing is stored under id 5, so the delete itself has no cause to fail. It is the
        // leftover error text that brings up the box and holds back the announcement, unlike
        // remVeiculo, which announces whenever its own delete succeeded.
        remover(5);
        QCOMPARE(removidos.size(), 1);
        QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Erro")});
    }

    void escritasDeTabelaEValidacaoDeMotorista()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        // The two lists are parallel: id 1 goes with the first name and id 2 with the second.
        c.insLayoutGrupoPonto({1, 2}, {QStringLiteral("Grupo 1"), QStringLiteral("Grupo 2")});
        const QList<QStringList> grupos = c.getLayoutGrupoPonto();
        QCOMPARE(grupos.size(), 2);
        // Asked for one id, the member returns a list whose element 1 is the name; value() would
        // give an empty string if the group were missing, so the check fails instead of crashing.
        QCOMPARE(c.getLayoutGrupoPonto(2).value(1), QStringLiteral("Grupo 2"));

        c.insFilial(1, QStringLiteral("Filial"), 7);
        c.insMotorista(10, QStringLiteral("Ana"), 0, QStringLiteral("CPF"), QStringLiteral("123"), 55, 7);
        // The stored driver has document 123 and number 55. With 999 and 66 neither matches and
        // the result is empty; the next two calls match one of them each, and either one is enough
        // to find the driver.
        QVERIFY(c.validaMotorista(QStringLiteral("999"), QStringLiteral("CPF"), 66, 0, 1).isEmpty());
        QVERIFY(!c.validaMotorista(QStringLiteral("123"), QStringLiteral("CPF"), 66, 0, 1).isEmpty());
        QVERIFY(!c.validaMotorista(QStringLiteral("999"), QStringLiteral("CPF"), 55, 0, 1).isEmpty());
        QCOMPARE(ui.mensagens.size(), 0);
    }

    // A new icon colour is stored and the vehicle's position announced again at once.
    void corDoIconeReanunciaAPosicao()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        gravarVeiculo(c, 3, 1, QStringLiteral("AAA1111"));
        gravarPosicao(c, 3, -23.5);
        QList<uint32_t> anunciados;
        // The writer and the signal share a name, so qOverload picks the signal by its argument
        // type. Connecting after the position was stored keeps that first announcement out of the
        // list.
        connect(&c, qOverload<dadosVeiculo_posicao&>(&cliConf::insVeiculo_posicao), this,
                [&](dadosVeiculo_posicao& p) { anunciados << p.getVeioid(); });
        // The colour comes first and the vehicle second: colour 4 for vehicle 3.
        c.atuCorIconeVeiculo(4, 3);
        QCOMPARE(anunciados, QList<uint32_t>{3});
        QCOMPARE(c.getVeiculo(3).getCorIcone(), quint8(4));
        QCOMPARE(ui.mensagens.size(), 0);

        // A vehicle without a position has nothing to redraw: nothing is announced.
        gravarVeiculo(c, 8, 1, QStringLiteral("SEM0000"));
        c.atuCorIconeVeiculo(6, 8);
        // Vehicle 99 does not exist. The update changes no row, which is not an error, so there is
        // neither an announcement nor a box.
        c.atuCorIconeVeiculo(6, 99);
        QCOMPARE(anunciados, QList<uint32_t>{3});
        // The colour is stored even though nothing was announced.
        QCOMPARE(c.getVeiculo(8).getCorIcone(), quint8(6));
        QCOMPARE(ui.mensagens.size(), 0);

        // A failed update is shown once, by the read that follows it; the position is announced anyway.
        QVERIFY(sql(c, QStringLiteral("drop table veiculo")));
        // Only the vehicle table is gone. The position is still there to be read, which is why the
        // announcement count goes from 1 to 2 in spite of the failure.
        c.atuCorIconeVeiculo(5, 3);
        QCOMPARE(anunciados.size(), 2);
        QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Erro")});
    }

    // ---- bulk loads ----

    // Whatever the order of arrival: every vehicle, then all positions in one list, then the
    // occurrences, and nothing before the commit.
    void cargaEmMassaEntregaEmOrdem()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        // All four signals write to this one list, so comparing it checks the order between
        // different kinds of record as well as their number.
        QStringList log;
        connect(&c, qOverload<dadosVeiculo&>(&cliConf::insVeiculo), this,
                [&](dadosVeiculo& v) { log << QStringLiteral("veiculo %1").arg(v.getVeioid()); });
        // The signal for a single position is watched too. If a load used it in place of the list
        // signal, an extra "posicao" entry would show up.
        connect(&c, qOverload<dadosVeiculo_posicao&>(&cliConf::insVeiculo_posicao), this,
                [&](dadosVeiculo_posicao& p) { log << QStringLiteral("posicao %1").arg(p.getVeioid()); });
        connect(&c, &cliConf::insVeiculo_posicao_carga_inicial, this, [&](QList<dadosVeiculo_posicao>& l) {
            QStringList ids;
            for (const dadosVeiculo_posicao& p : l)
                ids << QString::number(p.getVeioid()) + QLatin1Char('/') + QString::number(p.getLatitude());
            log << QStringLiteral("posicoes ") + ids.join(QLatin1Char(' '));
        });
        connect(&c, qOverload<dadosOcorrencia&>(&cliConf::insOcorrencia), this,
                [&](dadosOcorrencia& o) { log << QStringLiteral("ocorrencia %1").arg(o.getOcooid()); });

        // The writes below are mixed on purpose: the occurrence arrives before the second vehicle
        // and its position, so delivering in order of arrival would give a different log.
        c.iniciarTransacao();
        QVERIFY(c.emCargaEmMassa());
        gravarVeiculo(c, 1, 9, QStringLiteral("AAA1111"));
        gravarPosicao(c, 1, -23.25);
        // 5000000000 is larger than 4294967295, the highest 32-bit value, so an id cut to 32 bits
        // anywhere between the writer and the signal would change the log.
        gravarOcorrencia(c, 5000000000ull, 1, QStringLiteral("conf"));
        gravarVeiculo(c, 2, 9, QStringLiteral("BBB2222"));
        gravarPosicao(c, 2, -22.5);
        QVERIFY(log.isEmpty());
        c.finalizarTransacao();

        QVERIFY(!c.emCargaEmMassa());
        QCOMPARE(log, (QStringList{QStringLiteral("veiculo 1"), QStringLiteral("veiculo 2"),
                                   QStringLiteral("posicoes 1/-23.25 2/-22.5"),
                                   QStringLiteral("ocorrencia 5000000000")}));
        QCOMPARE(ui.mensagens.size(), 0);
        // The rows were really stored; the signals alone would not prove it.
        QCOMPARE(contar(c, QStringLiteral("select count(*) from veiculo")), 2);

        // The queues were emptied: a second load without writes delivers nothing.
        log.clear();
        c.iniciarTransacao();
        c.finalizarTransacao();
        QVERIFY(log.isEmpty());

        // A load with no position delivers no list.
        c.iniciarTransacao();
        gravarVeiculo(c, 3, 9, QStringLiteral("CCC3333"));
        gravarOcorrencia(c, 7, 3, QStringLiteral("conf"));
        c.finalizarTransacao();
        // No "posicoes" entry appears between the two: an empty position queue sends no signal,
        // not a signal with an empty list.
        QCOMPARE(log, (QStringList{QStringLiteral("veiculo 3"), QStringLiteral("ocorrencia 7")}));

        // Outside a load each writer announces at once.
        log.clear();
        gravarVeiculo(c, 4, 9, QStringLiteral("DDD4444"));
        QCOMPARE(log, QStringList{QStringLiteral("veiculo 4")});
        gravarPosicao(c, 4, -21);
        gravarOcorrencia(c, 8, 4, QStringLiteral("conf"));
        // Outside a load the position comes through the single signal, logged as "posicao", and
        // not through the list.
        QCOMPARE(log, (QStringList{QStringLiteral("veiculo 4"), QStringLiteral("posicao 4"),
                                   QStringLiteral("ocorrencia 8")}));
    }

    // A failed write shows one box and announces nothing, neither at once nor after the commit.
    void falhaNaOcorrenciaNaoEAnunciada()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        // Counts announcements of both kinds, since the test expects none at all.
        int anuncios = 0;
        connect(&c, qOverload<dadosOcorrencia&>(&cliConf::insOcorrencia), this, [&](dadosOcorrencia&) { ++anuncios; });
        connect(&c, qOverload<dadosVeiculo&>(&cliConf::insVeiculo), this, [&](dadosVeiculo&) { ++anuncios; });
        QVERIFY(sql(c, QStringLiteral("drop table ocorrencia")));
        QVERIFY(sql(c, QStringLiteral("drop table veiculo")));

        gravarOcorrencia(c, 1, 1, QStringLiteral("conf"));
        QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Erro")});
        QCOMPARE(anuncios, 0);

        // During a load the failures are collected and shown in one box when it ends.
        c.iniciarTransacao();
        gravarOcorrencia(c, 2, 1, QStringLiteral("conf"));
        gravarVeiculo(c, 1, 1, QStringLiteral("AAA1111"));
        // Still the one box from before the load: the two failures above wait for its end.
        QCOMPARE(ui.mensagens.size(), 1);
        c.finalizarTransacao();
        // Two failed writes during the load add one box and not two.
        QCOMPARE(ui.titulos(), (QStringList{QStringLiteral("Erro"), QStringLiteral("Erro")}));
        // The commit must not deliver records whose write failed, so a failed write may not enter
        // the queue.
        QCOMPARE(anuncios, 0);
    }

    // A cache released while a load runs (logout during the load) takes the load with it.
    void cacheNovoEncerraACarga()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        QList<uint32_t> anunciados;
        connect(&c, qOverload<dadosVeiculo&>(&cliConf::insVeiculo), this,
                [&](dadosVeiculo& v) { anunciados << v.getVeioid(); });
        c.iniciarTransacao();
        gravarVeiculo(c, 1, 9, QStringLiteral("AAA1111"));
        // Starting the cache again in the middle of a load replaces the data and drops the queue,
        // which held vehicle 1.
        QCOMPARE(c.iniciarBd(), QString());
        QVERIFY(!c.emCargaEmMassa());
        gravarVeiculo(c, 2, 9, QStringLiteral("BBB2222"));
        // No load is running any more, so vehicle 2 is announced at once, and vehicle 1 does not
        // come with it.
        QCOMPARE(anunciados, QList<uint32_t>{2});
        // This end has no load to close. It must neither deliver vehicle 1 late nor raise a box.
        c.finalizarTransacao();
        QCOMPARE(anunciados, QList<uint32_t>{2});
        QCOMPARE(ui.mensagens.size(), 0);
    }

    // Points and areas are announced at once, even during a load.
    void pontosEAreasNuncaEsperam()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        QStringList log;
        connect(&c, qOverload<dadosPontoReferencia&>(&cliConf::insPontoReferencia), this,
                [&](dadosPontoReferencia& p) { log << QStringLiteral("ponto ") + p.getNome(); });
        connect(&c, qOverload<dadosAreaZpt&>(&cliConf::insAreaZpt), this,
                [&](dadosAreaZpt& a) { log << QStringLiteral("zpt %1").arg(a.getId()); });
        connect(&c, qOverload<dadosAreaCircular&>(&cliConf::insAreaCircular), this,
                [&](dadosAreaCircular& a) { log << QStringLiteral("circular %1").arg(a.getId()); });
        c.iniciarTransacao();
        c.insPontoReferencia(4, 0, QStringLiteral("Base"), QString(), -23, -46, -23.1, -46.1, QString(), 0,
                             QStringLiteral("l"), 0);
        c.insAreaZpt(5, QStringLiteral("Z"), QString(), -23, -46, -23.1, -46.1, QStringLiteral("l"), QString(), 1);
        c.insAreaCircular(6, QStringLiteral("C"), QString(), -23, -46, 100, QStringLiteral("l"), QString(), 0);
        // Checked while the load is still open, which is what proves that these writers do not
        // queue.
        QCOMPARE(log, (QStringList{QStringLiteral("ponto Base"), QStringLiteral("zpt 5"),
                                   QStringLiteral("circular 6")}));
        c.finalizarTransacao();
        // The end of the load must not announce them a second time.
        QCOMPARE(log.size(), 3);

        // Being announced at once does not mean being announced regardless: with the table gone
        // the write fails, and a box appears in place of the signal.
        QVERIFY(sql(c, QStringLiteral("drop table area_circular")));
        c.insAreaCircular(7, QStringLiteral("C"), QString(), -23, -46, 100, QStringLiteral("l"), QString(), 0);
        QCOMPARE(log.size(), 3);
        QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Erro")});
    }

    // ---- removals and updates that announce ----

    // Each vehicle of the client is announced as removed once the client and its vehicles are gone.
    void remClienteAnunciaCadaVeiculo()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        c.insCliente(7, QStringLiteral("Cliente"), QString(), QString());
        c.insCliente(8, QStringLiteral("Outro"), QString(), QString());
        gravarVeiculo(c, 1, 7, QStringLiteral("AAA1111"));
        gravarVeiculo(c, 2, 7, QStringLiteral("BBB2222"));
        // This vehicle belongs to the other client; it must be neither announced nor deleted.
        gravarVeiculo(c, 3, 8, QStringLiteral("CCC3333"));
        gravarVeiculo(c, 4, 7, QStringLiteral("DDD4444"));
        QList<uint32_t> removidos;
        QList<int> clientesPresentes;
        connect(&c, &cliConf::removerVeiculo, this, [&](uint32_t id) {
            removidos << id;
            // Counted inside the signal handler, so it shows the cache as a listener finds it. The
            // sum of the client's row and its vehicles is 0 when both have been deleted before the
            // announcement.
            clientesPresentes << contar(c, QStringLiteral("select count(*) from cliente where clioid = 7"))
                                     + contar(c, QStringLiteral("select count(*) from veiculo where veiclioid = 7"));
        });
        c.remCliente(7);
        // Sorted because the order of the announcements is not part of what is promised here.
        std::sort(removidos.begin(), removidos.end());
        QCOMPARE(removidos, (QList<uint32_t>{1, 2, 4}));
        QCOMPARE(clientesPresentes, (QList<int>{0, 0, 0}));
        QCOMPARE(contar(c, QStringLiteral("select count(*) from cliente where clioid = 7")), 0);
        QCOMPARE(contar(c, QStringLiteral("select count(*) from cliente")), 1);
        QCOMPARE(ui.mensagens.size(), 0);
    }

    // A removal is announced only when its delete succeeded; a refused delete shows one box, and an
    // error left pending by an earlier member does not hold back a removal that succeeded.
    void remocaoDeVeiculoSoQuandoApagou()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        c.insCliente(7, QStringLiteral("Cliente"), QString(), QString());
        gravarVeiculo(c, 1, 7, QStringLiteral("AAA1111"));
        gravarVeiculo(c, 2, 7, QStringLiteral("BBB2222"));
        QList<uint32_t> removidos;
        connect(&c, &cliConf::removerVeiculo, this, [&](uint32_t id) { removidos << id; });
        c.remVeiculo(1);
        QCOMPARE(removidos, QList<uint32_t>{1});
        QCOMPARE(ui.mensagens.size(), 0);

        // The trigger makes SQLite abort a delete on veiculo while the table stays readable. That
        // tests a refused delete, which dropping the table could not do.
        QVERIFY(sql(c, QStringLiteral("create trigger recusa before delete on veiculo "
                                      "begin select raise(abort, 'recusado'); end")));
        c.remVeiculo(2);
        QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Erro")});
        // Removing the client includes deleting its vehicle, so it meets the same trigger and must
        // not announce vehicle 2, which is still stored.
        c.remCliente(7);
        QCOMPARE(ui.titulos(), (QStringList{QStringLiteral("Erro"), QStringLiteral("Erro")}));
        QCOMPARE(removidos, QList<uint32_t>{1});
        QCOMPARE(contar(c, QStringLiteral("select count(*) from veiculo where veioid = 2")), 1);

        QVERIFY(sql(c, QStringLiteral("drop trigger recusa")));
        c.limparTabela(QStringLiteral("nao_existe")); // leaves an error pending
        // The box shows the text left by limparTabela, but the removal is announced because the
        // decision rests on this delete's own result.
        c.remVeiculo(2);
        QCOMPARE(removidos, (QList<uint32_t>{1, 2}));
        QCOMPARE(ui.mensagens.size(), 3);
    }

    // A commit that fails rolls the load back, shows one box, delivers nothing; the next load works.
    void commitRecusadoDesfazACarga()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        QList<uint32_t> anunciados;
        connect(&c, qOverload<dadosVeiculo&>(&cliConf::insVeiculo), this,
                [&](dadosVeiculo& v) { anunciados << v.getVeioid(); });
        int posicoes = 0;
        connect(&c, &cliConf::insVeiculo_posicao_carga_inicial, this,
                [&](QList<dadosVeiculo_posicao>& l) { posicoes += l.size(); });
        // SQLite does not enforce foreign keys on a connection unless told to, and it ignores this
        // setting inside a transaction, so it has to be made before the load begins.
        QVERIFY(sql(c, QStringLiteral("pragma foreign_keys = on")));
        QVERIFY(sql(c, QStringLiteral("create table pai_teste (id integer primary key)")));
        // A deferred constraint is checked at commit and not at the insert. That gives a load in
        // which every write succeeds and only the commit fails.
        QVERIFY(sql(c, QStringLiteral("create table filho_teste (id integer, pai integer references pai_teste(id) "
                                      "deferrable initially deferred)")));

        c.iniciarTransacao();
        gravarVeiculo(c, 1, 9, QStringLiteral("AAA1111"));
        gravarPosicao(c, 1, -23.5);
        // There is no parent 99. The helper uses the cache's own connection, so this row becomes
        // part of the open load and makes its commit fail.
        QVERIFY(sql(c, QStringLiteral("insert into filho_teste values (1, 99)")));
        c.finalizarTransacao();

        // The load counts as finished even though the commit was refused; otherwise later writes
        // would go on being queued.
        QVERIFY(!c.emCargaEmMassa());
        QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Erro")});
        QVERIFY(anunciados.isEmpty());
        QCOMPARE(posicoes, 0);
        // Both tables are empty again, so the rollback undid the vehicle as well as the offending
        // row.
        QCOMPARE(contar(c, QStringLiteral("select count(*) from veiculo")), 0);
        QCOMPARE(contar(c, QStringLiteral("select count(*) from filho_teste")), 0);

        c.iniciarTransacao();
        gravarVeiculo(c, 2, 9, QStringLiteral("BBB2222"));
        c.finalizarTransacao();
        // Only vehicle 2 is announced. Vehicle 1, queued in the failed load, must not turn up with
        // the next successful one.
        QCOMPARE(anunciados, QList<uint32_t>{2});
        QCOMPARE(ui.mensagens.size(), 1);
        // Committed: a rollback now has nothing to undo.
        sql(c, QStringLiteral("rollback"));
        QCOMPARE(contar(c, QStringLiteral("select count(*) from veiculo")), 1);
    }

    // An inner load neither commits the outer one nor releases its notifications.
    void cargasAninhadas()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        QList<uint32_t> anunciados;
        connect(&c, qOverload<dadosVeiculo&>(&cliConf::insVeiculo), this,
                [&](dadosVeiculo& v) { anunciados << v.getVeioid(); });
        c.iniciarTransacao();
        gravarVeiculo(c, 1, 9, QStringLiteral("AAA1111"));
        c.iniciarTransacao();
        gravarVeiculo(c, 2, 9, QStringLiteral("BBB2222"));
        c.finalizarTransacao();
        // The inner end closes just its own level, so the outer load still holds both vehicles
        // back.
        QVERIFY(c.emCargaEmMassa());
        QVERIFY(anunciados.isEmpty());
        c.finalizarTransacao();
        QVERIFY(!c.emCargaEmMassa());
        // Vehicles from both levels share one queue and come out in the order in which they were
        // written.
        QCOMPARE(anunciados, (QList<uint32_t>{1, 2}));
        c.finalizarTransacao(); // one too many: ignored
        QVERIFY(!c.emCargaEmMassa());

        // The outer transaction was still open after the inner end: a rollback there undoes both.
        anunciados.clear();
        c.iniciarTransacao();
        gravarVeiculo(c, 3, 9, QStringLiteral("CCC3333"));
        c.iniciarTransacao();
        gravarVeiculo(c, 4, 9, QStringLiteral("DDD4444"));
        c.finalizarTransacao();
        // Had the inner end committed, this statement would fail for want of an open transaction,
        // and vehicles 3 and 4 would stay in the table.
        QVERIFY(sql(c, QStringLiteral("rollback")));
        QCOMPARE(contar(c, QStringLiteral("select count(*) from veiculo where veioid in (3, 4)")), 0);
        QCOMPARE(ui.mensagens.size(), 0);
    }

    // Removal announces the record read before it went; an update the record as now stored; a failed
    // update shows one box and announces nothing.
    void ocorrenciasRemovidasEAtualizadas()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        gravarOcorrencia(c, 10, 1, QStringLiteral("conf"));
        gravarOcorrencia(c, 11, 1, QStringLiteral("conf"));
        // The signals hand over references, so the records are copied here to be examined after
        // the call has returned.
        QList<dadosOcorrencia> removidas, atualizadas;
        connect(&c, &cliConf::removerOcorrencia, this, [&](dadosOcorrencia& o) { removidas << o; });
        connect(&c, &cliConf::atualizarOcorrencia, this, [&](dadosOcorrencia& o) { atualizadas << o; });

        c.atuOcorrencia(11, QStringLiteral("conf"), QStringLiteral("joao"), QStringLiteral("2020-01-02 10:00:00"),
                        'I');
        QCOMPARE(atualizadas.size(), 1);
        QCOMPARE(atualizadas.at(0).getOcooid(), quint64(11));
        // The record was stored with other texts and no viewer, so finding "joao" shows that it
        // was read again after the update.
        QCOMPARE(atualizadas.at(0).getLoginVisualizador(), QStringLiteral("joao"));

        c.remOcorrencia(10, QStringLiteral("conf"), 'O');
        QCOMPARE(removidas.size(), 1);
        QCOMPARE(removidas.at(0).getOcooid(), quint64(10));
        // The vehicle id is still filled in, which is possible only because the record was read
        // before its row was deleted.
        QCOMPARE(removidas.at(0).getVeioid(), 1u);
        // After the removal the same read gives the default record with id 0 and, as the next
        // check shows, no box.
        QCOMPARE(c.getOcorrencia(10).getOcooid(), quint64(0));
        QCOMPARE(ui.mensagens.size(), 0);

        QVERIFY(sql(c, QStringLiteral("drop table ocorrencia")));
        // The table is missing, so the update fails; the count of announced updates must stay at
        // the 1 reached above.
        c.atuOcorrencia(11, QStringLiteral("conf"), QStringLiteral("joao"), QString(), 'I');
        QCOMPARE(atualizadas.size(), 1);
        QCOMPARE(ui.mensagens.size(), 1);
    }
};

QTEST_MAIN(tst_cliConfPortal)
#include "tst_cliconf_portal.moc"
