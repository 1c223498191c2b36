// Alerts in the client state: device-line tests, whether a vehicle can carry an alert, and the
// readable texts of alert conditions and actions.

#include "cliconf.h"
#include "dados.h"
#include "gravadorinterface.h"
#include "recursos.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// Runs one statement straight on the cache's own connection, looked up by the name the cache
// reports, so a test can change the schema without going through cliConf. Only success or failure
// comes back; the reason for a failure is not kept.
bool sql(cliConf& c, const QString& texto)
{
    return QSqlQuery(QSqlDatabase::database(c.bd()->nomeConexao())).exec(texto);
}

// A vehicle with only the given columns filled (every other code reads as 0).
bool inserirVeiculo(cliConf& c, uint32_t veioid, const QVariantMap& colunas)
{
    // Names and values grow side by side from here, so position n of one list always belongs to
    // position n of the other. Vehicle 1 gets the plate "PLACA1".
    QStringList nomes{QStringLiteral("veioid"), QStringLiteral("veiplaca")};
    QVariantList valores{veioid, QStringLiteral("PLACA%1").arg(veioid)};
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
        nomes << it.key();
        valores << it.value();
    }
    QSqlQuery q(QSqlDatabase::database(c.bd()->nomeConexao()));
    // One "?" is made for each name, so three names give "?,?,?". Values are bound, but the column
    // names are pasted into the statement: a key of the map that is not a column of veiculo makes
    // prepare fail and the helper return false.
    const QString marcadores = QStringList(QVector<QString>(nomes.size(), QStringLiteral("?")).toList()).join(',');
    if (!q.prepare(QStringLiteral("insert into veiculo(%1) values (%2)").arg(nomes.join(','), marcadores)))
        return false;
    // Binding is by position, which is why the values must keep the order in which the names were
    // joined.
    for (const QVariant& v : valores)
        q.addBindValue(v);
    return q.exec();
}

// Fills the catalogue in which the tests below look up codes. Codes 99 and 999 are left out
// because rows use them as codes without an entry; adding either here would change what those rows
// test.
void catalogo(cliConf& c)
{
    const struct
    {
        uint16_t codigo;
        const char* descricao;
        // The letter stored with the code need not be the one written in an alert text: 30 is
        // stored with 'A', yet rows below use it with L, R, P, G and others.
        char letra;
    } itens[] = {
        {234, "Ignicao", 'E'},  {541, "Teclado", 'E'},   {10, "Porta", 'E'},       {266, "Sensor 266", 'E'},
        {665, "Velocidade", 'O'}, {508, "Macro", 'M'},   {509, "Outra macro", 'M'}, {20, "Bloqueio", 'S'},
        {514, "Mensagem", 'A'}, {528, "Satelite", 'A'},  {529, "Satelite 2", 'A'}, {30, "Area", 'A'},
        {538, "Camera", 'A'},   {516, "Horario", 'A'},   {40, "Acao", 'A'},        {50, "Grupo", 'A'},
    };
    for (const auto& i : itens)
        c.insAtuador(i.codigo, QString::fromLatin1(i.descricao), uint8_t(i.letra), 0xFF);
}

} // namespace

// Every test, and every data row, builds its own cliConf and starts its cache, so no vehicle,
// alert or pending error passes from one to the next. An empty string from iniciarBd means that
// the start succeeded. GravadorInterface records the message boxes, which lets a test count them
// and read their titles.
class tst_cliConfAlertas : public QObject
{
    Q_OBJECT

private slots:
    void veiculoAceitaEvento_data()
    {
        // A row holds the vehicle's filled columns, the condition text, the action text, the two
        // check flags and the expected answer. Alert texts are runs of three fields separated by
        // blanks: code, letter and value.
        QTest::addColumn<QVariantMap>("veiculo");
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<bool>("verificarCondicoes");
        QTest::addColumn<bool>("verificarAcoes");
        QTest::addColumn<bool>("aceita");
        const QVariantMap nada;
        // Builds the column map from braced pairs, so that a row names just the columns that
        // matter to it.
        auto v = [](std::initializer_list<std::pair<QString, QVariant>> l) {
            QVariantMap m;
            for (const auto& p : l)
                m.insert(p.first, p.second);
            return m;
        };
        QTest::newRow("textos vazios") << nada << "" << "" << true << true << true;
        // Accessory 224 sits on port 1, not port 0, so the search has to look past the first port.
        // The next row has an accessory too, but 235 is not the one that 541 needs.
        QTest::newRow("541 com acessorio 224 na porta 1")
            << v({{"veiserial1", 224}}) << "541 E 1" << "" << true << true << true;
        QTest::newRow("541 sem acessorio 224") << v({{"veiserial0", 235}}) << "541 E 1" << "" << true << true << false;
        // The match is in sensor column 12, so a search that stopped at an earlier column would
        // refuse this vehicle.
        QTest::newRow("sensor 12 tem o codigo") << v({{"veisensor12", 10}}) << "10 E 1" << "" << true << true << true;
        QTest::newRow("nenhum sensor tem o codigo") << v({{"veisensor1", 11}}) << "10 E 1" << "" << true << true
                                                    << false;
        QTest::newRow("234 passa sempre") << nada << "234 E 1" << "" << true << true << true;
        // 266 is 256 + 10, so its low byte equals the 10 held by sensor 1. Comparing a single byte
        // would accept the vehicle by mistake.
        QTest::newRow("codigo acima de 255 nao e o sensor do byte")
            << v({{"veisensor1", 10}}) << "266 E 1" << "" << true << true << false;
        // The same trap one size up: 65546 is 65536 + 10 and would become 10 if it were cut to 16
        // bits.
        QTest::newRow("codigo acima de 16 bits nao e o sensor")
            << v({{"veisensor1", 10}}) << "65546 E 1" << "" << true << true << false;
        QTest::newRow("665 no modelo 2") << v({{"veiEquipModelo", 2}}) << "665 O 1" << "" << true << true << false;
        QTest::newRow("665 no modelo 14") << v({{"veiEquipModelo", 14}}) << "665 O 1" << "" << true << true << true;
        QTest::newRow("508 com teclado 235") << v({{"veiserial0", 235}}) << "508 M 1" << "" << true << true << true;
        QTest::newRow("508 sem teclado") << nada << "508 M 1" << "" << true << true << false;
        // The vehicle is the one that passes with 508, which shows that the keypad rule belongs to
        // that code and not to the letter M as such.
        QTest::newRow("outro codigo M") << v({{"veiserial0", 235}}) << "509 M 1" << "" << true << true << false;
        QTest::newRow("S no atuador 8") << v({{"veiatuador8", 20}}) << "20 S 1" << "" << true << true << true;
        QTest::newRow("S sem atuador") << nada << "20 S 1" << "" << true << true << false;
        // This is the condition refused in the row above, on the same empty vehicle; it passes
        // because the condition check is switched off.
        QTest::newRow("condicoes nao verificadas") << nada << "20 S 1" << "" << false << true << true;
        // 999 has no catalogue entry, and such a condition does not exclude a vehicle, even one
        // without sensors.
        QTest::newRow("codigo fora do catalogo") << nada << "999 E 1" << "" << true << true << true;
        // Fields are taken three at a time. "541 E" is left over as an incomplete item; if it were
        // tested, this vehicle without accessory 224 would be refused.
        QTest::newRow("campos que sobram sao ignorados") << nada << "234 E 1 541 E" << "" << true << true << true;
        // One refused item is enough to refuse the alert: 10 is found on sensor 1, but 541 finds
        // no accessory 224.
        QTest::newRow("segundo item falha") << v({{"veisensor1", 10}}) << "10 E 1 541 E 1" << "" << true << true
                                            << false;
        // Both checks are off and the answer is still no, so the satellite requirement of 528 does
        // not depend on the flags. Compare 514 below, which passes once the action check is off.
        QTest::newRow("528 sem satelite mesmo sem verificar acoes")
            << v({{"veisatelital", 0}}) << "" << "528 A 1" << false << false << false;
        // Having satellite is not sufficient: class 130 is refused although veisatelital is 1.
        QTest::newRow("528 na classe 130") << v({{"veisatelital", 1}, {"veiEquipClasse", 130}}) << "" << "528 A 1"
                                           << true << true << false;
        QTest::newRow("529 com satelite") << v({{"veisatelital", 1}, {"veiEquipClasse", 5}}) << "" << "529 A 1"
                                          << true << true << true;
        QTest::newRow("514 com acessorio 239") << v({{"veiserial0", 239}}) << "" << "514 A 1" << true << true << true;
        QTest::newRow("514 sem acessorio") << nada << "" << "514 A 1" << true << true << false;
        QTest::newRow("514 sem verificar acoes") << nada << "" << "514 A 1" << true << false << true;
        QTest::newRow("acao S sem atuador") << nada << "" << "20 S 1" << true << true << false;
        QTest::newRow("acao S com atuador") << v({{"veiatuador1", 20}}) << "" << "20 S 1" << true << true << true;
    }
    void veiculoAceitaEvento()
    {
        QFETCH(QVariantMap, veiculo);
        QFETCH(QString, condicao);
        QFETCH(QString, acao);
        QFETCH(bool, verificarCondicoes);
        QFETCH(bool, verificarAcoes);
        QFETCH(bool, aceita);
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        catalogo(c);
        QVERIFY(inserirVeiculo(c, 1, veiculo));
        // The alert is stored under id 7 and the question below passes ids only, so both the
        // vehicle and the alert have to be in the cache first.
        c.insEvento(7, condicao, acao, QStringLiteral("l"), 1, QStringLiteral("America/Sao_Paulo"));
        QCOMPARE(c.veiculoAceitaEvento(1, 7, verificarCondicoes, verificarAcoes), aceita);
        // Refusing a vehicle is an ordinary answer and must not raise a box.
        QCOMPARE(ui.mensagens.size(), 0);
    }

    // A failed read shows its box and the test goes on with the default record (every code 0).
    void veiculoAceitaEventoComCacheComFalha()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        catalogo(c);
        // Condition 234 passes on any vehicle in the rows above, so the refusal expected here
        // comes from action 528, which finds no satellite in a record whose codes are all 0.
        c.insEvento(7, QStringLiteral("234 E 1"), QStringLiteral("528 A 1"), QStringLiteral("l"), 1, QString());
        QVERIFY(sql(c, QStringLiteral("drop table veiculo")));
        QVERIFY(!c.veiculoAceitaEvento(1, 7, true, true));
        QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Erro")});
    }

    void predicadosDeLinha()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        // Each call is paired with its name so that a failed check can say which predicate broke.
        // The same list is run three times: with no vehicle, with one vehicle, and with the table
        // gone.
        const QList<std::pair<const char*, std::function<bool()>>> predicados{
            {"isKRX", [&] { return c.isKRX(); }},
            {"isKRX600", [&] { return c.isKRX600(); }},
            {"isKRX550", [&] { return c.isKRX550(); }},
            {"isKRX700", [&] { return c.isKRX700(); }},
            {"isLMUCarga", [&] { return c.isLMUCarga(); }},
            {"isVNP830", [&] { return c.isVNP830(); }},
            {"isYRQGSM", [&] { return c.isYRQGSM(); }},
            {"isMotos", [&] { return c.isMotos(); }},
            {"isPlonvatra", [&] { return c.isPlonvatra(); }},
            {"isXordel", [&] { return c.isXordel(); }},
            {"isQuenzilLight", [&] { return c.isQuenzilLight(); }},
            {"isMoviraDadevorizeri", [&] { return c.isMoviraDadevorizeri(); }},
            {"temTecladoPRV8", [&] { return c.temTecladoPRV8(); }},
        };
        for (const auto& p : predicados)
            QVERIFY2(!p.second(), p.first);

        // A vehicle of model 8 and class 172 with the PRV8 keypad on port 1.
        QVERIFY(inserirVeiculo(c, 1, {{QStringLiteral("veiEquipModelo"), 8}, {QStringLiteral("veiEquipClasse"), 172},
                                      {QStringLiteral("veiserial1"), 203}}));
        QStringList verdadeiros;
        // Names are collected in the order of the list, so the expected list has to follow that
        // order as well.
        for (const auto& p : predicados)
            if (p.second())
                verdadeiros << QLatin1String(p.first);
        QCOMPARE(verdadeiros, (QStringList{QStringLiteral("isKRX550"), QStringLiteral("isXordel"),
                                           QStringLiteral("temTecladoPRV8")}));

        // Their failures wait for the next member that shows the error text.
        QVERIFY(sql(c, QStringLiteral("drop table veiculo")));
        // With the table gone each predicate answers false and keeps quiet; the error text stays
        // in the cache.
        for (const auto& p : predicados)
            QVERIFY2(!p.second(), p.first);
        QCOMPARE(ui.mensagens.size(), 0);
        // The table behind getRotas is intact, so what its box shows was left there by the
        // predicates.
        c.getRotas();
        QCOMPARE(ui.titulos(), QStringList{QStringLiteral("Erro")});
        // Thirteen failed predicates must leave at least thirteen mentions of the table, which
        // proves that pending errors are added together and do not replace one another.
        QVERIFY(ui.mensagens.at(0).texto.count(QLatin1String("veiculo")) >= predicados.size());
    }

    // ---- alert texts ----

    void montarTextoAlerta_data()
    {
        // Each item is rendered as the catalogue name followed by a text chosen from the letter
        // and the value. A '^' inside a value stands for a blank, because real blanks separate the
        // fields.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("acao");
        QTest::addColumn<bool>("inibido");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("vazio") << "" << false << false << "";
        // Two fields do not make an item, so the text comes back as it is, with '^' turned into a
        // blank.
        QTest::newRow("menos de tres campos") << "10 a^b" << false << false << "10 a b";
        QTest::newRow("todos os sensores") << "0 E 1" << false << false << "Todos os sensores INIBIR";
        // Code 0 keeps its own wording whatever the flags say; only the value selects the word, 1
        // for INIBIR and 0 for DESINIBIR.
        QTest::newRow("todos os sensores mesmo inibido em acao") << "0 E 0" << true << true
                                                                 << "Todos os sensores DESINIBIR";
        QTest::newRow("codigo nao numerico") << "x E 1" << false << false << "Todos os sensores INIBIR";
        // 70000 does not fit in 16 bits and is read as 0, like the non-numeric code above. It is
        // not wrapped to 4464 (70000 - 65536).
        QTest::newRow("codigo acima de 16 bits") << "70000 E 1" << false << false << "Todos os sensores INIBIR";
        QTest::newRow("condicao E") << "10 E 1" << false << false << "Porta ATIVADO";
        QTest::newRow("condicao E inibida") << "10 E 1" << false << true << "Porta INIBIDO";
        QTest::newRow("condicao E desligada inibida") << "10 E 0" << false << true << "Porta DESINIBIDO";
        // The inhibited flag changes the wording of E items but not of S items, which stay with
        // ATIVADO and DESATIVADO.
        QTest::newRow("condicao S inibida") << "20 S 0" << false << true << "Bloqueio DESATIVADO";
        QTest::newRow("acao S") << "20 S 1" << true << false << "Bloqueio ATIVAR";
        // As an action, E is worded as an order to inhibit or release the sensor, not as a state.
        QTest::newRow("acao E usa o modo 2") << "10 E 0" << true << false << "Porta DESINIBIR";
        QTest::newRow("acao L") << "30 L 1" << true << false << "Area ATIVAR";
        QTest::newRow("dois itens") << "10 E 1 20 S 0" << false << false << "Porta ATIVADO _E_ Bloqueio DESATIVADO";
        // "99 F 1" produces nothing, since 99 has no name and F adds no text. The joiner must
        // depend on text already written, not on the item's position, or the result would start
        // with it.
        QTest::newRow("item vazio nao abre separador") << "99 F 1 10 E 1" << false << false << "Porta ATIVADO";
        QTest::newRow("campos que sobram") << "10 E 1 20" << false << false << "Porta ATIVADO";
        // The missing name leaves just the item text, and the blank that normally separates the
        // two stays in front.
        QTest::newRow("codigo fora do catalogo") << "99 S 1" << false << false << " ATIVADO";
        // R shows the part of the value before the comma and P the part after it. The capital
        // letters mean inside and the small ones outside.
        QTest::newRow("R") << "30 R 12,Casa^Azul" << false << false << "Area 12 DENTRO";
        // Without a comma the whole value is taken as the number.
        QTest::newRow("r sem virgula") << "30 r 12" << false << false << "Area 12 FORA";
        QTest::newRow("P") << "30 P 12,Casa^Azul" << false << false << "Area Casa Azul DENTRO";
        QTest::newRow("p") << "30 p 12,Casa" << false << false << "Area Casa FORA";
        QTest::newRow("G valido") << "30 G 1" << false << false << "Area VALIDO";
        QTest::newRow("G violado") << "30 G 3" << false << false << "Area VIOLADO";
        // Value 4 adds no word, and no blank is left after the name either.
        QTest::newRow("G 4 nada") << "30 G 4" << false << false << "Area";
        // Value 0 has a fixed text of its own; other numbers, such as 5 in the next row, are
        // looked up among the stored actions.
        QTest::newRow("T zero") << "40 T 0" << true << false << "Acao Desembarcar";
        QTest::newRow("T acao guardada") << "40 T 5" << true << false << "Acao Desligar motor";
        QTest::newRow("y grupo guardado") << "50 y 3" << true << false << "Grupo Grupo A";
        QTest::newRow("F") << "30 F 1" << false << false << "Area";
        QTest::newRow("menor") << "30 < 50" << false << false << "Area < 50";
        QTest::newRow("I") << "30 I 50" << false << false << "Area = 50";
        QTest::newRow("cifrao") << "30 $ a^b" << false << false << "Area a b";
        QTest::newRow("c dentro") << "30 c 1" << false << false << "Area DENTRO";
        QTest::newRow("c fora") << "30 c 0" << false << false << "Area FORA";
        // A letter without a rule of its own is printed as it stands, followed by the value.
        QTest::newRow("letra desconhecida") << "30 Z v" << false << false << "Area Z v";
        // The camera value is a list separated by commas. Its third field selects the camera, with
        // 5 meaning all of them, and a sixth field of 1 asks for immediate sending. Here both are
        // absent, so the number stays empty and the text says not to send at once.
        QTest::newRow("camera com dois campos") << "538 C 1,2" << true << false
                                                << "Camera de camera ,  nao enviar imediatamente";
        QTest::newRow("camera com tres campos") << "538 C 1,2,3" << true << false
                                                << "Camera de camera 3,  nao enviar imediatamente";
        QTest::newRow("camera todas com cinco campos") << "538 C 1,2,5,4,5" << true << false
                                                       << "Camera de todas as cameras,  nao enviar imediatamente";
        QTest::newRow("camera imediata") << "538 C 1,2,4,4,5,1" << true << false
                                         << "Camera de camera 4,  enviar imediatamente";
        // This call is given no zone, so the time item is worded like any other; the tests of
        // montarTextoAlertaFuso cover the form with a zone.
        QTest::newRow("516 sem fuso e item comum") << "516 I 10" << false << false << "Horario = 10";
    }
    void montarTextoAlerta()
    {
        QFETCH(QString, texto);
        QFETCH(bool, acao);
        QFETCH(bool, inibido);
        QFETCH(QString, esperado);
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        catalogo(c);
        // Rows "40 T 5" and "50 y 3" depend on these two entries for their names.
        c.insAcaoEmbarcada(5, QStringLiteral("Desligar motor"), QStringLiteral("l"));
        c.insGrupoComando(3, QStringLiteral("Grupo A"), QStringLiteral("cfg"));
        QCOMPARE(c.montarTextoAlerta(texto, acao, inibido), esperado);
        QCOMPARE(ui.mensagens.size(), 0);
    }

    // Two items are joined by the language's "and".
    void juncaoPorIdioma_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("juncao");
        QTest::newRow("pt_BR") << "pt_BR" << " _E_ ";
        QTest::newRow("es_AR") << "es_AR" << " _Y_ ";
        QTest::newRow("en_GB") << "en_GB" << " _AND_ ";
    }
    void juncaoPorIdioma()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, juncao);
        // The translation is read from a ":/" resource path, hence the resources are set up before
        // the load.
        iniciarRecursos();
        QTranslator tradutor;
        QVERIFY(tradutor.load(QStringLiteral(":/translations/orvan_%1.qm").arg(idioma)));
        // Installed before the text is built, because translated strings are looked up at the
        // moment they are used.
        QCoreApplication::installTranslator(&tradutor);
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        catalogo(c);
        const QString texto = c.montarTextoAlerta(QStringLiteral("10 E 1 20 S 0 30 c 1"), false, false);
        QCoreApplication::removeTranslator(&tradutor);
        // Three items need two joiners.
        QCOMPARE(texto.count(juncao), 2);
        QVERIFY2(idioma == QLatin1String("pt_BR") || !texto.contains(QLatin1String("_E_")), qPrintable(texto));
    }

    void montarTextoAlertaFuso_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("fuso");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("516 com o fuso do servidor") << "516 I 10" << "America/Sao_Paulo" << "Horario = 10_(UTC-03) ";
        // The zone is attached to the time item alone, and that item is still joined to the one
        // before it in the usual way.
        QTest::newRow("516 depois de outro item") << "10 E 1 516 I 10" << "America/Manaus"
                                                  << "Porta ATIVADO _E_ Horario = 10_(UTC-04) ";
        // An alert cached without a zone id still renders its time item with a zone text.
        QTest::newRow("516 sem id de fuso") << "516 I 10" << QString() << "Horario = 10_(UTC+00) ";
        QTest::newRow("camera continua camera") << "538 C 1,2,5" << "America/Sao_Paulo"
                                                << "Camera de todas as cameras,  nao enviar imediatamente";
        QTest::newRow("outros itens como sem fuso") << "30 R 1,a^b" << "America/Sao_Paulo" << "Area 1 DENTRO";
    }
    void montarTextoAlertaFuso()
    {
        QFETCH(QString, texto);
        QFETCH(QString, fuso);
        QFETCH(QString, esperado);
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        catalogo(c);
        QCOMPARE(c.montarTextoAlertaFuso(texto, false, fuso, false), esperado);
        QCOMPARE(ui.mensagens.size(), 0);
    }

    void montarTextoItemAlerta()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        // This member returns only what follows the name, starting with a blank. For letter E,
        // mode 3 has no word, so the blank is all that remains.
        QCOMPARE(c.montarTextoItemAlerta('E', QStringLiteral("1"), 3, false), QStringLiteral(" "));
        QCOMPARE(c.montarTextoItemAlerta('O', QStringLiteral("1"), 0, true), QStringLiteral(" ATIVADO"));
        // A value that is not a number counts as 0 and selects the "off" word.
        QCOMPARE(c.montarTextoItemAlerta('E', QStringLiteral("abc"), 1, false), QStringLiteral(" DESINIBIR"));
        QCOMPARE(c.montarTextoItemAlerta('V', QStringLiteral("a^b"), 0, false), QStringLiteral(" a b"));
    }

    // A catalogue read that fails shows its box; the text is built with empty names.
    void textoComCatalogoComFalha()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        GravadorInterface ui;
        QVERIFY(sql(c, QStringLiteral("drop table atuador")));
        // Both names come back empty. The double blank after the joiner is the joiner's own last
        // blank followed by the one that starts the item text.
        QCOMPARE(c.montarTextoAlerta(QStringLiteral("10 E 1 20 S 0"), false, false),
                 QStringLiteral(" ATIVADO _E_  DESATIVADO"));
        // The name is read once for each item, so two items give two boxes.
        QCOMPARE(ui.titulos(), (QStringList{QStringLiteral("Erro"), QStringLiteral("Erro")}));
    }
};

QTEST_MAIN(tst_cliConfAlertas)
#include "tst_cliconf_alertas.moc"
