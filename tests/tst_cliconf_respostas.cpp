// Replies that the client state handles itself: saved, changed and deleted alerts, alert
// vehicles, routes, areas, keypad messages, inhibited devices, drivers, and the relays.

#include "cliconf.h"
#include "dados.h"
#include "gravadorinterface.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>

namespace {

// Runs one statement on the connection named by the client state itself, so a test changes the
// same database that the slots use. The query object is temporary, so this suits statements whose
// rows nobody reads. Callers run iniciarBd() first.
bool sql(cliConf& c, const QString& texto)
{
    return QSqlQuery(QSqlDatabase::database(c.bd()->nomeConexao())).exec(texto);
}

// Reads the first column of the first row as an int. A failed query or an empty result gives -1,
// so a missing table can't pass for a count of 0. It also serves to read a single value, as with
// areregra below.
int contar(cliConf& c, const QString& consulta)
{
    QSqlQuery q(QSqlDatabase::database(c.bd()->nomeConexao()));
    if (!q.exec(consulta) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Works on its own copy, so the caller's list keeps its order. Used where a check is about which
// entries are present and not about the order in which they come.
QStringList ordenada(QStringList l)
{
    l.sort();
    return l;
}

using SlotSalvo = void (cliConf::*)(uint32_t, uint16_t);
using SlotTicket = void (cliConf::*)(uint16_t);
using SlotMensagens = void (cliConf::*)(uint16_t, QStringList);

// The position in this list is the "variante" value that alertaSalvo_data() writes as a literal, 0
// to 4. Reordering the entries would make its rows call other slots, so new ones belong at the
// end.
const QList<std::pair<const char*, SlotSalvo>> kSalvos{
    {"inserirEventoOk", &cliConf::inserirEventoOk},
    {"inserirEventoYrqOk", &cliConf::inserirEventoYrqOk},
    {"inserirEventoPlonvatraOk", &cliConf::inserirEventoPlonvatraOk},
    {"inserirEventoQuenzilLightOk", &cliConf::inserirEventoQuenzilLightOk},
    {"inserirEventoMoviraDadevorizeriOk", &cliConf::inserirEventoMoviraDadevorizeriOk},
};
// Same rule as for kSalvos: alertaAtualizado_data() picks entries by literal position, so the
// order has to stay.
const QList<std::pair<const char*, SlotTicket>> kAtualizados{
    {"atualizarEventoOk", &cliConf::atualizarEventoOk},
    {"atualizarEventoYrqOk", &cliConf::atualizarEventoYrqOk},
    {"atualizarEventoPlonvatraOk", &cliConf::atualizarEventoPlonvatraOk},
    {"atualizarEventoQuenzilLightOk", &cliConf::atualizarEventoQuenzilLightOk},
    {"atualizarEventoMoviraDadevorizeriOk", &cliConf::atualizarEventoMoviraDadevorizeriOk},
};
// alertaExcluido() pairs entry 0 with code 18 and any other entry with 276. A third entry would
// need its own code there.
const QList<std::pair<const char*, SlotTicket>> kExcluidos{
    {"excluirEventoOk", &cliConf::excluirEventoOk},
    {"excluirEventoYrqOk", &cliConf::excluirEventoYrqOk},
};
// The order matches the code list 20, 278, 327 in veiculosDoAlerta(). Both lists have to grow
// together, since the test indexes them with the same number.
const QList<std::pair<const char*, SlotTicket>> kAssociados{
    {"associarEventoVeiculoOk", &cliConf::associarEventoVeiculoOk},
    {"associarEventoVeiculoYrqOk", &cliConf::associarEventoVeiculoYrqOk},
    {"associarEventoVeiculoPlonvatraOk", &cliConf::associarEventoVeiculoPlonvatraOk},
};
// The position doubles as the message kind stored in the table: entry 1 is expected to replace the
// rows of kind 1 and no others.
const QList<std::pair<const char*, SlotMensagens>> kMensagens{
    {"getMensagensRB64Ok", &cliConf::getMensagensRB64Ok},
    {"getMensagensQLTROk", &cliConf::getMensagensQLTROk},
    {"getMensagensRB72Ok", &cliConf::getMensagensRB72Ok},
};

// Adds one data row per entry, named after its slot so that a failure shows which one broke. The
// column holds just the index, so member pointers need not travel through QFETCH, and one template
// serves lists with different slot types.
template <typename Lista>
void linhas(const Lista& lista)
{
    QTest::addColumn<int>("variante");
    for (int i = 0; i < lista.size(); ++i)
        QTest::newRow(lista.at(i).first) << i;
}

// Builds a reply row of 13 fields. The ones the test follows sit at 0 (id), 1 (name), 7 (client),
// 8 (login), 9 (generic), 11 (document type) and 12 (document number). The others hold "x", so
// reading a wrong position gives a visibly wrong value, or 0 once converted to a number.
QStringList driverRow(const QString& id, const QString& nome, const QString& cliente, const QString& login,
                      const QString& generico, const QString& tipoDoc, const QString& numDoc)
{
    return {id, nome, QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"),
            QStringLiteral("x"), cliente, login, generico, QStringLiteral("x"), tipoDoc, numDoc};
}

} // namespace

// Each test builds its own cliConf, so tests and data rows don't share its state. The usual path
// is to register a command with novoComando(), hand the ticket it returns to a reply slot, then
// look at the cache, the signals and the recorded messages. Qt Test runs the private slots and
// feeds each one from the slot of the same name ending in _data.
class tst_cliConfRespostas : public QObject
{
    Q_OBJECT

private slots:
    // The alert is stored with the texts kept with the ticket, the user's login, the family of the
    // device line its command code names and the server zone; the windows are told once to reload.
    void alertaSalvo_data()
    {
        // The columns are filled by position, so the values in each row below follow the order
        // slot index, command code, expected family.
        QTest::addColumn<int>("variante");
        QTest::addColumn<uint>("codigo");
        QTest::addColumn<int>("familia");
        QTest::newRow("generico 17") << 0 << 17u << 1;
        QTest::newRow("yrq 275") << 1 << 275u << 4;
        // Uses the same slot as the row above but expects family 7 instead of 4. This proves that
        // the family comes from the code kept with the ticket and not from the slot that received
        // the reply.
        QTest::newRow("motos 281 pelo slot yrq") << 1 << 281u << 7;
        QTest::newRow("plonvatra 324") << 2 << 324u << 8;
        QTest::newRow("quenzil light 330") << 3 << 330u << 9;
        QTest::newRow("movira dadevorizeri 339") << 4 << 339u << 10;
    }
    void alertaSalvo()
    {
        QFETCH(int, variante);
        QFETCH(uint, codigo);
        QFETCH(int, familia);
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        // Created before the slot runs, so that the final check for zero messages covers it.
        GravadorInterface ui;
        QObject janela;
        // Has to come before the reply, because the stored alert takes its login from the client
        // state and not from the kept parameters.
        c.setLogin(QStringLiteral("joao"));
        QSignalSpy recarga(&c, &cliConf::carregaEventos);
        // The slot gets just the new id 55 and this ticket, so the two texts checked below can
        // only have come from the parameters registered here. A window is the requester, which
        // shows that the alert is cached even when the client state didn't ask for it.
        const quint16 t =
            c.novoComando(codigo, QVariantList{QStringLiteral("10 E 1"), QStringLiteral("20 S 1")}, &janela);
        (c.*kSalvos.at(variante).second)(55, t);

        const dadosEvento e = c.getEvento(55);
        QCOMPARE(e.getEveoid(), 55u);
        QCOMPARE(e.getEvento(), QStringLiteral("10 E 1"));
        QCOMPARE(e.getAcao(), QStringLiteral("20 S 1"));
        QCOMPARE(e.getLogin(), QStringLiteral("joao"));
        QCOMPARE(int(e.getTpEquipamento()), familia);
        QCOMPARE(e.getTimezone(), QStringLiteral("America/Sao_Paulo"));
        QCOMPARE(c.getEventos(familia).size(), 2); // the header row and the alert
        QCOMPARE(recarga.count(), 1);
        QCOMPARE(ui.mensagens.size(), 0);
    }

    // Exactly one row of that id remains, with the new texts and the family of its line.
    void alertaAtualizado_data()
    {
        QTest::addColumn<int>("variante");
        QTest::addColumn<uint>("codigo");
        QTest::addColumn<int>("familia");
        QTest::newRow("generico 19") << 0 << 19u << 1;
        // This row and the ones for 19 and 283 all go through slot 0, yet expect families 2, 1 and
        // 7. Motorcycle alerts differ between the two tables: saving them uses slot 1, changing
        // them uses slot 0.
        QTest::newRow("krx600 149") << 0 << 149u << 2;
        QTest::newRow("yrq 277") << 1 << 277u << 4;
        QTest::newRow("motos 283") << 0 << 283u << 7;
        QTest::newRow("plonvatra 326") << 2 << 326u << 8;
        QTest::newRow("quenzil light 332") << 3 << 332u << 9;
        QTest::newRow("movira dadevorizeri 341") << 4 << 341u << 10;
    }
    void alertaAtualizado()
    {
        QFETCH(int, variante);
        QFETCH(uint, codigo);
        QFETCH(int, familia);
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        c.setLogin(QStringLiteral("joao"));
        // The old row differs from the expected one in both texts, login, family and zone, and no
        // data row expects family 3. Any column left unchanged therefore fails a check. The spy is
        // created afterwards, so this setup can't add to its count.
        c.insEvento(55, QStringLiteral("velho"), QStringLiteral("velha"), QStringLiteral("maria"), 3,
                    QStringLiteral("UTC"));
        QSignalSpy recarga(&c, &cliConf::carregaEventos);
        // A change reply carries no id, so the id leads the kept values: 55, then the event text,
        // then the action text. A saved alert gets its id from the reply instead and keeps just
        // the two texts.
        const quint16 t = c.novoComando(codigo, QVariantList{55u, QStringLiteral("10 E 0"), QStringLiteral("20 S 0")},
                                        nullptr);
        (c.*kAtualizados.at(variante).second)(t);

        // Counted in the table itself, because getEvento() returns a single alert and would not
        // reveal a duplicate.
        QCOMPARE(contar(c, QStringLiteral("select count(*) from evento where eveoid = 55")), 1);
        const dadosEvento e = c.getEvento(55);
        QCOMPARE(e.getEvento(), QStringLiteral("10 E 0"));
        QCOMPARE(e.getAcao(), QStringLiteral("20 S 0"));
        QCOMPARE(e.getLogin(), QStringLiteral("joao"));
        QCOMPARE(int(e.getTpEquipamento()), familia);
        QCOMPARE(e.getTimezone(), QStringLiteral("America/Sao_Paulo"));
        QCOMPARE(recarga.count(), 1);
        QCOMPARE(ui.mensagens.size(), 0);
    }

    void alertaExcluido_data() { linhas(kExcluidos); }
    void alertaExcluido()
    {
        QFETCH(int, variante);
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        // The two alerts differ only in their id, so a deletion that matched on anything else
        // would take 56 as well.
        c.insEvento(55, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("l"), 1, QString());
        c.insEvento(56, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("l"), 1, QString());
        QSignalSpy recarga(&c, &cliConf::carregaEventos);
        const quint16 t = c.novoComando(variante == 0 ? 18 : 276, QVariantList{55u}, nullptr);
        (c.*kExcluidos.at(variante).second)(t);
        QCOMPARE(contar(c, QStringLiteral("select count(*) from evento where eveoid = 55")), 0);
        QCOMPARE(contar(c, QStringLiteral("select count(*) from evento where eveoid = 56")), 1);
        QCOMPARE(recarga.count(), 1);
        QCOMPARE(ui.mensagens.size(), 0);
    }

    // The alert's links are replaced by the vehicles kept with the ticket; no reload is asked.
    void veiculosDoAlerta_data() { linhas(kAssociados); }
    void veiculosDoAlerta()
    {
        QFETCH(int, variante);
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        // Alert 55 starts with a vehicle that the new list lacks, to show that old links are
        // removed and not just added to. The link of alert 56 has to survive.
        c.insEvento_veiculo(55, 3);
        c.insEvento_veiculo(56, 4);
        QSignalSpy recarga(&c, &cliConf::carregaEventos);
        const quint32 codigo = QList<quint32>{20, 278, 327}.at(variante);
        // The first value is the alert and the rest are its vehicles, so 55, 10, 11 leaves alert
        // 55 linked to 10 and 11, with 3 gone.
        const quint16 t = c.novoComando(codigo, QVariantList{55u, 10u, 11u}, nullptr);
        (c.*kAssociados.at(variante).second)(t);
        QCOMPARE(ordenada(c.getEvento_veiculo(55)), (QStringList{QStringLiteral("10"), QStringLiteral("11")}));
        QCOMPARE(c.getEvento_veiculo(56), QStringList{QStringLiteral("4")});
        QCOMPARE(recarga.count(), 0);

        // With the id alone every link goes.
        (c.*kAssociados.at(variante).second)(c.novoComando(codigo, QVariantList{55u}, nullptr));
        QVERIFY(c.getEvento_veiculo(55).isEmpty());
        QCOMPARE(ui.mensagens.size(), 0);
    }

    // Both slots join the id from the reply with the values kept under the ticket. For the route,
    // 9 plus five kept values gives the six fields that getRota() returns, in the same order.
    void rotaEAreaSalvas()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        QSignalSpy rotas(&c, &cliConf::carregaRotas);
        QSignalSpy areas(&c, &cliConf::carregaAreas);
        c.inserirRotaOk(9, c.novoComando(30, QVariantList{QStringLiteral("Rota 1"), 100u, 2u, 3u,
                                                         QStringLiteral("joao")},
                                         nullptr));
        QCOMPARE(c.getRota(9), (QStringList{QStringLiteral("9"), QStringLiteral("Rota 1"), QStringLiteral("100"),
                                            QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("joao")}));
        QCOMPARE(rotas.count(), 1);

        c.inserirAreaOk(8, c.novoComando(40, QVariantList{QStringLiteral("Area"), 4u, QStringLiteral("joao"),
                                                         QStringLiteral("2020-01-01 10:00:00"), true},
                                         nullptr));
        // Only the first four fields are compared, which leaves the date and the rule out. The
        // rule is read directly from the table below.
        QCOMPARE(c.getArea(8).mid(0, 4), (QStringList{QStringLiteral("8"), QStringLiteral("Area"),
                                                      QStringLiteral("4"), QStringLiteral("joao")}));
        // This isn't a row count: it reads the rule column, where the kept true comes back as 1.
        QCOMPARE(contar(c, QStringLiteral("select areregra from area where areoid = 8")), 1);
        QCOMPARE(areas.count(), 1);
        // Still 1 from the route above, so saving an area does not ask for the routes again.
        QCOMPARE(rotas.count(), 1);
        QCOMPARE(ui.mensagens.size(), 0);
    }

    // A cache error is shown by the writer; the reload is asked all the same.
    void erroNoCacheMostraCaixaERecarrega()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        QSignalSpy recarga(&c, &cliConf::carregaEventos);
        // Dropping the table after iniciarBd() makes the insert fail while the connection itself
        // stays usable.
        QVERIFY(sql(c, QStringLiteral("drop table evento")));
        c.inserirEventoOk(55, c.novoComando(17, QVariantList{QStringLiteral("a"), QStringLiteral("b")}, nullptr));
        // Comparing the whole list of titles checks that exactly one box was shown, not merely
        // that one appeared.
        QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Erro")});
        QCOMPARE(recarga.count(), 1);
    }

    // Kept parameters shorter than a slot reads, no registry entry at all, or a ticket kept for a
    // command whose reply never reaches that slot: the slot logs and changes nothing.
    void parametrosCurtosNaoMudamNada_data()
    {
        // The number selects a case in the switch of the test: 0 saved, 1 changed, 2 deleted, 3
        // vehicles, 4 route, 5 area.
        QTest::addColumn<int>("slot");
        // A QVariant column lets a row pass a list, a bare value or an invalid variant, which are
        // the different shapes tried here.
        QTest::addColumn<QVariant>("parametros");
        QTest::addColumn<bool>("registrar");
        QTest::addColumn<uint>("codigo");
        QTest::newRow("alerta salvo com um texto") << 0 << QVariant(QVariantList{QStringLiteral("10 E 1")}) << true << 17u;
        QTest::newRow("alerta salvo sem registro") << 0 << QVariant() << false << 17u;
        QTest::newRow("alerta alterado com dois valores")
            << 1 << QVariant(QVariantList{55u, QStringLiteral("x")}) << true << 19u;
        // A bare 55 that isn't wrapped in a list. It has to be treated as too short and not as an
        // alert id.
        QTest::newRow("alerta alterado com valor unico") << 1 << QVariant(55u) << true << 19u;
        QTest::newRow("alerta excluido sem valores") << 2 << QVariant(QVariantList{}) << true << 18u;
        QTest::newRow("alerta excluido sem registro") << 2 << QVariant() << false << 18u;
        QTest::newRow("veiculos do alerta sem valores") << 3 << QVariant(QVariantList{}) << true << 20u;
        QTest::newRow("rota com quatro valores")
            << 4 << QVariant(QVariantList{QStringLiteral("R"), 1u, 2u, 3u}) << true << 23u;
        // A ticket kept for another command, whatever its parameters, changes nothing.
        QTest::newRow("alerta salvo com ticket de rota")
            << 0 << QVariant(QVariantList{QStringLiteral("x"), QStringLiteral("y")}) << true << 23u;
        QTest::newRow("alerta salvo com ticket de exclusao")
            << 0 << QVariant(QVariantList{QStringLiteral("x"), QStringLiteral("y")}) << true << 18u;
        // These three values have the very shape that a change needs, so only the command code can
        // cause the refusal.
        QTest::newRow("alerta alterado com ticket krx600 de insercao")
            << 1 << QVariant(QVariantList{55u, QStringLiteral("x"), QStringLiteral("y")}) << true << 147u;
        QTest::newRow("alerta excluido com ticket de rota") << 2 << QVariant(QVariantList{55u}) << true << 23u;
        // A lone id is all that a deletion needs. If the code were not checked, alert 55 would be
        // gone.
        QTest::newRow("alerta excluido com ticket de alteracao") << 2 << QVariant(QVariantList{55u}) << true << 19u;
        QTest::newRow("veiculos do alerta com codigo desconhecido")
            << 3 << QVariant(QVariantList{55u, 0u}) << true << 9999u;
        // With an accepted code, an id alone clears every link of the alert, as veiculosDoAlerta()
        // shows. Here the link to vehicle 3 has to remain.
        QTest::newRow("veiculos do alerta com ticket de lista")
            << 3 << QVariant(QVariantList{55u}) << true << 22u;
        QTest::newRow("area com quatro valores")
            << 5 << QVariant(QVariantList{QStringLiteral("A"), 1u, QStringLiteral("l"), QStringLiteral("d")}) << true << 32u;
    }
    void parametrosCurtosNaoMudamNada()
    {
        QFETCH(int, slot);
        QFETCH(QVariant, parametros);
        QFETCH(bool, registrar);
        QFETCH(uint, codigo);
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        // One alert and one link are there to be damaged, so the checks below can tell an
        // unchanged cache from an empty one.
        c.insEvento(55, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("l"), 2, QStringLiteral("UTC"));
        c.insEvento_veiculo(55, 3);
        QSignalSpy eventos(&c, &cliConf::carregaEventos);
        QSignalSpy rotas(&c, &cliConf::carregaRotas);
        QSignalSpy areas(&c, &cliConf::carregaAreas);
        // Puts an unrelated command in the registry, so the rows without a registration look up a
        // ticket among existing entries and not in an empty registry.
        c.novoComando(1, QVariant(), nullptr);
        // 500 stands for a ticket that was never handed out. Only one command has been registered
        // at that point.
        const quint16 t = registrar ? c.novoComando(codigo, parametros, nullptr) : quint16(500);
        // A new slot number in the data needs a case here. Without one no slot would run, and the
        // checks below would still pass.
        switch (slot) {
        case 0: c.inserirEventoOk(77, t); break;
        case 1: c.atualizarEventoOk(t); break;
        case 2: c.excluirEventoOk(t); break;
        case 3: c.associarEventoVeiculoOk(t); break;
        case 4: c.inserirRotaOk(9, t); break;
        case 5: c.inserirAreaOk(8, t); break;
        }
        // The saved-alert case uses id 77, so a wrong insert would raise this count from 1 to 2
        // instead of hiding behind alert 55.
        QCOMPARE(contar(c, QStringLiteral("select count(*) from evento")), 1);
        QCOMPARE(c.getEvento(55).getEvento(), QStringLiteral("a"));
        QCOMPARE(c.getEvento_veiculo(55), QStringList{QStringLiteral("3")});
        QCOMPARE(contar(c, QStringLiteral("select count(*) from rota")), 0);
        QCOMPARE(contar(c, QStringLiteral("select count(*) from area")), 0);
        // Counts can't be negative, so a sum of zero means that none of the three reloads was
        // asked for.
        QCOMPARE(eventos.count() + rotas.count() + areas.count(), 0);
        QCOMPARE(ui.mensagens.size(), 0);
    }

    // Only the lists that the client state asked for itself replace the cached messages of their kind.
    void mensagensDoTeclado_data() { linhas(kMensagens); }
    void mensagensDoTeclado()
    {
        QFETCH(int, variante);
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        QObject janela;
        for (int tipo = 0; tipo < 3; ++tipo)
            QVERIFY(sql(c, QStringLiteral("insert into mensagem_teclado values ('velha%1', %1)").arg(tipo)));
        const SlotMensagens slot = kMensagens.at(variante).second;
        // Given out of order on purpose: the cached list is expected back as a, b.
        const QStringList novas{QStringLiteral("b"), QStringLiteral("a")};

        (c.*slot)(c.novoComando(100, QVariant(), &janela), novas);
        (c.*slot)(500, novas);
        // By now the slot has had a reply for a window's ticket and one for the unknown ticket
        // 500. The old message of each kind has to be in place still.
        for (int tipo = 0; tipo < 3; ++tipo)
            QCOMPARE(c.getMensagensTeclado(tipo), QStringList{QStringLiteral("velha%1").arg(tipo)});

        (c.*slot)(c.novoComando(100, QVariant(), &c), novas);
        for (int tipo = 0; tipo < 3; ++tipo) {
            // With variante 1, kind 1 has to read a, b while kinds 0 and 2 keep velha0 and velha2.
            // This catches a clear that isn't limited to one kind as well as a list stored under
            // the wrong kind.
            const QStringList esperadas =
                tipo == variante ? QStringList{QStringLiteral("a"), QStringLiteral("b")}
                                 : QStringList{QStringLiteral("velha%1").arg(tipo)};
            QCOMPARE(c.getMensagensTeclado(tipo), esperadas);
        }
        QCOMPARE(ui.mensagens.size(), 0);
    }

    // A failed clear is shown once and the list is not stored.
    void mensagensDoTecladoComFalha()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        // With the table gone the clear fails first. The list has two entries, so a single box at
        // the end shows that the slot stopped there and did not go on to try storing them.
        QVERIFY(sql(c, QStringLiteral("drop table mensagem_teclado")));
        c.getMensagensRB64Ok(c.novoComando(100, QVariant(), &c), {QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Erro")});
    }

    // Opening a vehicle: request with the client state as requester, then the reply opens it with
    // the inhibited devices; a reply for another requester does nothing.
    void dispositivosInibidos()
    {
        // No database is opened, since this exchange is checked through signals alone.
        cliConf c;
        QObject janela;
        QList<std::pair<QObject*, uint32_t>> pedidos;
        QList<std::pair<uint32_t, QList<uint32_t>>> abertos;
        // Everything lives in one thread, so the lambda runs before the emitting call returns and
        // the lists can be checked at once, without waiting for events.
        connect(&c, &cliConf::sigGetDispositivosInibidos, this,
                [&](QObject* s, uint32_t id) { pedidos.append({s, id}); });
        connect(&c, &cliConf::sigMostrarVeiculo, this,
                [&](uint32_t id, QList<uint32_t> l) { abertos.append({id, l}); });

        c.pedirMostrarVeiculo(42);
        QCOMPARE(pedidos.size(), 1);
        // The requester has to be the client state itself, because that is what marks the later
        // reply as its own. The cast gives both sides of QCOMPARE the same type.
        QCOMPARE(pedidos.at(0).first, static_cast<QObject*>(&c));
        QCOMPARE(pedidos.at(0).second, 42u);

        // Neither the window's ticket nor the unregistered 999 may open the vehicle.
        c.getDispositivosInibidosOk(c.novoComando(200, 42u, &janela), {1, 2});
        c.getDispositivosInibidosOk(999, {1, 2});
        QVERIFY(abertos.isEmpty());
        // The reply brings just the device list. The vehicle id 42 comes from the parameter kept
        // with the ticket, here a bare number and not a list.
        c.getDispositivosInibidosOk(c.novoComando(200, 42u, &c), {1, 2});
        QCOMPARE(abertos.size(), 1);
        QCOMPARE(abertos.at(0).first, 42u);
        QCOMPARE(abertos.at(0).second, (QList<uint32_t>{1, 2}));
    }

    // The driver list replaces the cached drivers; an empty list empties them; a row too short is
    // left out.
    void motoristas()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        // Neither old id appears in the reply, so drivers that were merged instead of replaced
        // would show up as extra rows.
        c.insMotorista(1, QStringLiteral("Velho"), 0, QStringLiteral("RG"), QStringLiteral("1"), 1, 1);
        c.insMotorista(2, QStringLiteral("Velha"), 0, QStringLiteral("RG"), QStringLiteral("2"), 2, 1);

        QStringList curta = driverRow(QStringLiteral("22"), QStringLiteral("Curta"), QStringLiteral("70"),
                                      QStringLiteral("89"), QStringLiteral("0"), QStringLiteral("RG"),
                                      QStringLiteral("9"));
        // Leaves 12 of the 13 fields, the smallest shortage possible, with only the document
        // number missing.
        curta.removeLast();
        // The ticket 3 was never registered with novoComando(). Unlike the keypad messages, the
        // driver list is applied all the same.
        c.getMotoristasOk(3, {driverRow(QStringLiteral("21"), QStringLiteral("Ana"), QStringLiteral("70"),
                                        QStringLiteral("88"), QStringLiteral("1"), QStringLiteral("CPF"),
                                        QStringLiteral("123")),
                              curta});
        QSqlQuery q(QSqlDatabase::database(c.bd()->nomeConexao()));
        // The columns are named in an order of the test's own. The values checked below come from
        // reply fields 0, 1, 9, 11, 12, 8 and 7, so swapping login (88) and client (70) would be
        // noticed.
        QVERIFY(q.exec(QStringLiteral("select motoid, motnome, motogenerico, tipodoc, numdoc, motologin, motoclioid "
                                      "from motorista")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 21);
        QCOMPARE(q.value(1).toString(), QStringLiteral("Ana"));
        QCOMPARE(q.value(2).toInt(), 1);
        QCOMPARE(q.value(3).toString(), QStringLiteral("CPF"));
        QCOMPARE(q.value(4).toString(), QStringLiteral("123"));
        QCOMPARE(q.value(5).toInt(), 88);
        QCOMPARE(q.value(6).toInt(), 70);
        // No second row: the two old drivers are gone and the short row was skipped without
        // stopping the valid one before it.
        QVERIFY(!q.next());

        c.getMotoristasOk(4, {});
        QCOMPARE(contar(c, QStringLiteral("select count(*) from motorista")), 0);
        QCOMPARE(ui.mensagens.size(), 0);
    }

    // Checks that each call emits its signal once and passes its arguments on unchanged. No cache
    // is involved, so iniciarBd() isn't called.
    void relays()
    {
        cliConf c;
        QObject janela;
        QList<QObject*> logins;
        QList<std::pair<QObject*, uint64_t>> grupos;
        // getLogins is overloaded, so qOverload is needed to name the version that takes the
        // requester.
        connect(&c, qOverload<QObject*>(&cliConf::getLogins), this, [&](QObject* s) { logins << s; });
        connect(&c, &cliConf::carregarGrupoVeiculos, this,
                [&](QObject* s, uint64_t n) { grupos.append({s, n}); });
        QList<uint16_t> loginsOk;
        connect(&c, &cliConf::getLoginsOk, this, [&](uint16_t t) { loginsOk << t; });
        QList<std::pair<uint16_t, QList<QStringList>>> gruposOk;
        connect(&c, &cliConf::carregarGrupoVeiculosOk, this,
                [&](uint16_t n, QList<QStringList> l) { gruposOk.append({n, l}); });

        c.pedirLogins(&janela);
        c.pedirGrupoVeiculos(&janela);
        c.emit_getLoginsOk(9);
        const QList<QStringList> lista{{QStringLiteral("1"), QStringLiteral("Grupo")}};
        c.emit_carregarGrupoVeiculosOk(3, lista);

        QCOMPARE(logins, QList<QObject*>{&janela});
        QCOMPARE(grupos.size(), 1);
        QCOMPARE(grupos.at(0).first, &janela);
        // The caller gives only the requester. The number 1 is added by pedirGrupoVeiculos()
        // itself.
        QCOMPARE(grupos.at(0).second, uint64_t(1));
        QCOMPARE(loginsOk, QList<uint16_t>{9});
        QCOMPARE(gruposOk.size(), 1);
        QCOMPARE(gruposOk.at(0).first, uint16_t(3));
        QCOMPARE(gruposOk.at(0).second, lista);
    }
};

// Supplies main(), which creates the application object and runs the test class. The .moc include
// after it is needed because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(tst_cliConfRespostas)
#include "tst_cliconf_respostas.moc"
