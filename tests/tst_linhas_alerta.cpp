// The alert-row text and the condition and action rows that edit its items: the codec's
// readers and writers, each row class loaded and written back, what a row offers per code,
// and malformed or stale input.
#include "cachealertas.h"
#include "cliconf.h"
#include "gravadorinterface.h"
#include "sdebug.h"
#include "sframeeventoitem.h"
#include "sframeeventoitemacaozpt.h"
#include "sframeeventoitemzpt.h"
#include "testsupport.h"
#include "textoalerta.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QValidator>
#include <QtTest>

#include <memory>

// Runs Qt Test tables against the alert-row text codec and against real row widgets. Codec tests
// hand strings or built states straight to textoAlerta; widget tests get a row from novaLinha,
// load an item or choose a code, then compare its lists, visibility and written text. The rows
// share one cliConf, opened and seeded once before the first test, so expected names, ids and list
// orders depend on that seed and a test that changes it must put it back. Declaring the list as a
// metatype lets it be a column type in the data tables.
Q_DECLARE_METATYPE(QList<estadoLinhaEvento>)

namespace {

using textoAlerta::forma;

// The tables store these values as int columns, and novaLinha turns them back into a row class.
enum classeLinha { geral, zpt, acaoZpt };

// Every letter the rows know, in the order the registers group them.
const char kTodasLetras[] = "ELOSnNc<RAIrpMyTiFGHJK";

// One state of a row, for the codec tables: type data, operator data, text and index.
estadoLinhaEvento linha(const QString& tipo, const QString& opDados, const QString& opTexto, int opIndice)
{
    // Fields not set here keep the defaults of estadoLinhaEvento. For a plain on/off code the
    // index is what reaches the text: type "10", data "E", text "ATIVADO", index 1 is written as
    // "10 E 1".
    estadoLinhaEvento e;
    e.tipoDados = tipo;
    e.operadorDados = opDados;
    e.operadorTexto = opTexto;
    e.operadorIndice = opIndice;
    return e;
}

// Takes the state by value, so a base state can be reused unchanged. Visibility is set together
// with the text because the writer treats a visible field with blank text as an incomplete row,
// not as a row without a field.
estadoLinhaEvento comCampo(estadoLinhaEvento e, const QString& texto)
{
    e.campoVisivel = true;
    e.campoTexto = texto;
    return e;
}

// Sets the data of the second list. What it means depends on the code: for areas and points it is
// the operator letter, for the camera action it is the last field of the camera value.
estadoLinhaEvento comValor(estadoLinhaEvento e, const QString& dados)
{
    e.valorDados = dados;
    return e;
}

} // namespace

// Qt Test runs the private slots in declaration order and calls each slot once per row of the
// matching _data slot. The rows get the raw pointers of m_conf and m_pai, so both must outlive
// every row a test creates.
class tst_linhasAlerta : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void itens_data();
    void itens();
    void valores();
    void escrever_data();
    void escrever();

    void idaEVolta_data();
    void idaEVolta();
    void configuracao_data();
    void configuracao();
    void entradaRuim_data();
    void entradaRuim();
    void tecladoReselecionado();
    void escolhaDoUsuario();
    void especies();

private:
    // A row of that class and kind, its type list filled with every seeded actuator after
    // "Nenhuma" (-1) and "Todos os sensores" (0), as the registers fill theirs.
    sFrameEventoItemAbstract* novaLinha(int classe, int tipo);
    // The log lines written while 'acao' runs.
    QByteArray registro(const std::function<void()>& acao);

    // Shared by all tests. Rows keep being created against these objects until cleanupTestCase
    // resets them.
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<GravadorInterface> m_interface;
    std::unique_ptr<QWidget> m_pai;
};

// A failed check here makes Qt Test skip every test function, so no table runs against a store
// that did not open or seed.
void tst_linhasAlerta::initTestCase()
{
    m_interface = std::make_unique<GravadorInterface>();
    m_conf = std::make_unique<cliConf>();
    // An empty string from iniciarBd is the result that lets the run go on; other text is shown as
    // the failure message.
    QCOMPARE(m_conf->iniciarBd(), QString());
    cacheAlertas::semear(*m_conf);
    m_pai = std::make_unique<QWidget>();
    // Opening and seeding must not have raised a message through the interface, or the tests would
    // start from a doubtful state.
    QVERIFY(m_interface->mensagens.isEmpty());
}

void tst_linhasAlerta::cleanupTestCase()
{
    // Released in the reverse of the creation order: the parent widget first, then the
    // configuration, then the interface.
    m_pai.reset();
    m_conf.reset();
    m_interface.reset();
}

// The caller owns the returned row and wraps it in a unique_ptr. The row also has m_pai as parent;
// deleting it first removes it from the parent, so it is not deleted twice.
sFrameEventoItemAbstract* tst_linhasAlerta::novaLinha(int classe, int tipo)
{
    sFrameEventoItemAbstract* l = nullptr;
    switch (classe) {
    case geral:
        l = new sFrameEventoItem(m_pai.get(), m_conf.get(), tipo, 3);
        break;
    case zpt:
        l = new sFrameEventoItemZpt(m_pai.get(), m_conf.get(), tipo, 3);
        break;
    default:
        l = new sFrameEventoItemAcaoZpt(m_pai.get(), m_conf.get(), tipo, 3);
        break;
    }
    // The type list must be filled before carregar or findData is used, since a code is looked up
    // in it. "Nenhuma" takes index 0, which is where rejected items end up, and real codes follow
    // the two fixed entries.
    cacheAlertas::encherTipos(l->cboTipo(),
                              {{QStringLiteral("Nenhuma"), QStringLiteral("-1")},
                               {QStringLiteral("Todos os sensores"), QStringLiteral("0")}},
                              QString::fromLatin1(kTodasLetras), 0xFF);
    // The zone has to be set for the time-zone label that configuracao checks, which must begin
    // with "(UTC-03) ".
    l->setFusoHorario(QStringLiteral("America/Sao_Paulo"));
    return l;
}

QByteArray tst_linhasAlerta::registro(const std::function<void()>& acao)
{
    const QString arquivo = testsupport::caminhoTemporario(QStringLiteral("linhas.log"));
    // Removes what an earlier call left, so a fragment found in the file can come only from this
    // action.
    QFile::remove(arquivo);
    SDebug::instancia().iniciaDebug(SDebug::ENTRADA | SDebug::ARQUIVO, arquivo);
    acao();
    // Logging is restarted with mask 0 and no file name before the file is read, so the text
    // returned covers just the action.
    SDebug::instancia().iniciaDebug(0, QString());
    QFile f(arquivo);
    // A file that cannot be opened gives an empty array, so a caller looking for a fragment fails
    // instead of passing unnoticed.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---------------------------------------------------------------------------
// Codec

void tst_linhasAlerta::itens_data()
{
    // The text is split on single blanks and taken three tokens at a time; a remainder of one or
    // two is dropped. With a double blank, "516 > 08:30  516 < 18:00" has seven tokens, the fourth
    // empty, so the second item is " 516 <" and "18:00" is lost. When no full item is found the
    // result is one empty string, not an empty list, which gives the caller one blank row.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("itens");
    QTest::newRow("vazio: uma linha vazia") << "" << QStringList{QString()};
    QTest::newRow("dois itens") << "516 > 08:30 516 < 18:00" << QStringList{"516 > 08:30", "516 < 18:00"};
    QTest::newRow("516 final ignorado") << "516 > 08:30 516" << QStringList{"516 > 08:30"};
    QTest::newRow("dois tokens: uma linha vazia") << "12 E" << QStringList{QString()};
    // An empty part is a token: everything after it shifts.
    QTest::newRow("branco duplo desloca") << "516 > 08:30  516 < 18:00" << QStringList{"516 > 08:30", " 516 <"};
    // Carets stand for the blanks inside a message, so "FIM^DE^JORNADA" stays one token and the
    // next item starts in the right place.
    QTest::newRow("mensagem e outra condição")
        << "537 M FIM^DE^JORNADA 516 > 08:30" << QStringList{"537 M FIM^DE^JORNADA", "516 > 08:30"};
}

void tst_linhasAlerta::itens()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, itens);
    QCOMPARE(textoAlerta::itens(texto), itens);
}

void tst_linhasAlerta::valores()
{
    // The id ends an area value but opens a point value. An area name may hold commas itself, so
    // in "Zona^Sul,^Norte,12" the id is what follows the last comma.
    QCOMPARE(textoAlerta::idArea(QStringLiteral("Zona^Sul,^Norte,12")), QStringLiteral("12"));
    QCOMPARE(textoAlerta::idPonto(QStringLiteral("7,Posto^A")), QStringLiteral("7"));
    QCOMPARE(textoAlerta::escapar(QStringLiteral("JOAO SILVA")), QStringLiteral("JOAO^SILVA"));
    QCOMPARE(textoAlerta::desescapar(QStringLiteral("JOAO^SILVA")), QStringLiteral("JOAO SILVA"));

    textoAlerta::item item;
    // Fewer than three tokens are refused. An empty code is accepted, as in " E 0 9", which a
    // leading blank produces, and the fourth token stays out of the value.
    QVERIFY(!textoAlerta::partes(QStringLiteral("12 E"), &item));
    QVERIFY(textoAlerta::partes(QStringLiteral(" E 0 9"), &item));
    QCOMPARE(item.codigo, QString());
    QCOMPARE(item.valor, QStringLiteral("0"));

    textoAlerta::valorTeclado t;
    // The keypad value has four parts joined by "&": layout, key, macro and text. The text comes
    // back with blanks in place of carets, and a value with too few parts is refused.
    QVERIFY(textoAlerta::lerValorTeclado(QStringLiteral("12&3&7&FIM^DE^JORNADA"), &t));
    QCOMPARE(QStringList({t.layout, t.tecla, t.macro, t.texto}), QStringList({"12", "3", "7", "FIM DE JORNADA"}));
    QVERIFY(!textoAlerta::lerValorTeclado(QStringLiteral("12&3"), &t));

    QString camera, envio;
    // Of the six comma-separated fields the third is the camera and the sixth the send flag, so
    // "0,1,3,1,1,0" gives "3" and "0", compared here joined as "30". Five fields are refused.
    QVERIFY(textoAlerta::lerValorCamera(QStringLiteral("0,1,3,1,1,0"), &camera, &envio));
    QCOMPARE(camera + envio, QStringLiteral("30"));
    QVERIFY(!textoAlerta::lerValorCamera(QStringLiteral("0,1,3,1,1"), &camera, &envio));
    // The writer puts its two arguments in those same places: camera 5 in the third field and flag
    // 1 in the sixth.
    QCOMPARE(textoAlerta::valorCamera(QStringLiteral("5"), QStringLiteral("1")), QStringLiteral("0,1,5,1,1,1"));
}

void tst_linhasAlerta::escrever_data()
{
    // The form travels as int and is cast back in the test. In the last column -1 means that no
    // row was incomplete; otherwise it is the zero-based position of the first incomplete row, and
    // the text is then empty even if earlier rows were complete.
    QTest::addColumn<int>("forma");
    QTest::addColumn<QList<estadoLinhaEvento>>("linhas");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("incompleta");

    // Type "-1" is "Nenhuma": the writer passes over such a row without counting it as incomplete.
    const auto nenhuma = linha("-1", QString(), QString(), -1);
    // The three written parts come from different fields: the letter "R" from the second list, the
    // name from the operator text, and the id from behind the "r," prefix in the operator data. An
    // area is written name first, a point id first.
    const auto area = comValor(linha("70", "r,12", "Zona Sul, Norte", 2), "R");
    const auto ponto = comValor(linha("71", "p,7", "Posto A", 0), "p");
    // With a visible field, its text replaces the index as the third token, and the letter "I"
    // comes from the data, not from the "=" shown.
    const auto nome = comCampo(linha("513", "I", "=", 0), "JOAO SILVA");
    const auto mensagem = linha("537", "M", "FIM DE JORNADA", 0);
    // The data is "<" while the text is ">", and the item is written "516 > 08:30". Both entries
    // of a comparison list carry "<" as data, so the sign has to come from the text shown.
    const auto hora = comCampo(linha("516", "<", ">", 0), "08:30");
    const auto porta = linha("10", "E", "ATIVADO", 1);

    // Nothing to write is a valid result: empty text with -1, which differs from empty text with a
    // row position.
    QTest::newRow("só Nenhuma") << int(forma::acaoGeral) << QList<estadoLinhaEvento>{nenhuma, nenhuma} << ""
                                << -1;
    QTest::newRow("área com vírgula") << int(forma::condicaoGeral) << QList<estadoLinhaEvento>{area}
                                      << "70 R Zona^Sul,^Norte,12" << -1;
    QTest::newRow("ponto") << int(forma::condicaoGeral) << QList<estadoLinhaEvento>{ponto} << "71 p 7,Posto^A" << -1;
    QTest::newRow("nome") << int(forma::condicaoGeral) << QList<estadoLinhaEvento>{nome} << "513 I JOAO^SILVA" << -1;
    QTest::newRow("mensagem e outra") << int(forma::condicaoGeral) << QList<estadoLinhaEvento>{mensagem, hora}
                                      << "537 M FIM^DE^JORNADA 516 > 08:30" << -1;
    // In general actions codes 534 and 536 get a fixed second token, 121 and 84, and the chosen
    // entry's data becomes the third. The field text is trimmed before escaping, so " 12 0 "
    // becomes "12^0" with no caret at the ends.
    QTest::newRow("ações de grupo e embarcada, valor aparado")
        << int(forma::acaoGeral)
        << QList<estadoLinhaEvento>{nenhuma, linha("534", "17", "Grupo 17", 0), linha("536", "0", "Desembarcar", 0),
                                    comCampo(linha("515", "I", "=", 0), " 12 0 ")}
        << "534 121 17 536 84 0 515 I 12^0" << -1;
    QTest::newRow("slot: condição em Selecione... é pulada")
        << int(forma::condicaoMacro) << QList<estadoLinhaEvento>{porta, linha("", "", "", -1)} << "10 E 1" << -1;
    QTest::newRow("slot: só condições em Selecione...")
        << int(forma::condicaoMacro) << QList<estadoLinhaEvento>{linha("", "", "", -1)} << "" << -1;
    QTest::newRow("slot: ação em Selecione... é pulada")
        << int(forma::acaoMacro) << QList<estadoLinhaEvento>{porta, linha("", "E", "DESINIBIR", 0)} << "10 E 1" << -1;
    // When every action is unselected the slot form still writes one placeholder item. Its code is
    // empty, hence the leading blank in " E 0", while the condition form writes nothing in the
    // same case.
    QTest::newRow("slot: só ações em Selecione...")
        << int(forma::acaoMacro) << QList<estadoLinhaEvento>{linha("", "", "", -1), linha("", "", "", -1)} << " E 0"
        << -1;
    // The macro form gives 534 no fixed token: data "17" is the second token and index 0 the
    // third, unlike "534 121 17" in the general action form.
    QTest::newRow("slot: grupo sem tratamento próprio")
        << int(forma::acaoMacro) << QList<estadoLinhaEvento>{linha("534", "17", "Grupo 17", 0)} << "534 17 0" << -1;
    // Code 245 offers just "ATIVADO", at index 0, and the written value is the index plus one, so
    // it reads "245 O 1". Code 80 keeps its index as it is, giving "80 F 0".
    QTest::newRow("ZPT: 245 conta de 1, F, ponto e câmera")
        << int(forma::condicaoZpt)
        << QList<estadoLinhaEvento>{linha("245", "O", "ATIVADO", 0), linha("80", "F", "", 0),
                                    comValor(linha("71", "p,17", "Patio Norte", 0), "P")}
        << "245 O 1 80 F 0 71 P 17,Patio^Norte" << -1;
    // The camera comes from the operator data and the flag from the second list; together they
    // fill the six-field value.
    QTest::newRow("ZPT: câmera 5 enviada")
        << int(forma::acaoZpt) << QList<estadoLinhaEvento>{nenhuma, comValor(linha("538", "5", "Todas", 0), "1")}
        << "538 i 0,1,5,1,1,1" << -1;

    // Rows that cannot be written: the position of the first one.
    QTest::newRow("editor nunca montado") << int(forma::condicaoGeral)
                                          << QList<estadoLinhaEvento>{porta, linha("10", "", "", -1)} << "" << 1;
    // The field is trimmed before the test for content, so two blanks count as empty and the row
    // is reported at position 0.
    QTest::newRow("campo visível vazio") << int(forma::acaoGeral)
                                         << QList<estadoLinhaEvento>{comCampo(linha("515", "I", "=", 0), "  ")} << ""
                                         << 0;
    // A letter in the second list is not enough for an area: with no area chosen there is no name
    // or id to write.
    QTest::newRow("área sem entrada") << int(forma::condicaoGeral)
                                      << QList<estadoLinhaEvento>{comValor(linha("70", "", "", -1), "r")} << "" << 0;
    // Left non-const because it is filled in stages. Each row copies it into its list, so the
    // later assignments do not change the case already added.
    auto teclado = linha("673", "M", "", 0);
    teclado.layoutDados = "12";
    QTest::newRow("673 sem tecla") << int(forma::condicaoTeclado) << QList<estadoLinhaEvento>{teclado} << "" << 0;
    // The macro data already holds key and macro joined by "&"; the writer puts the layout before
    // it and the escaped text after it, giving "12&3&7&FIM^DE^JORNADA".
    teclado.macroDados = "3&7";
    teclado.macroTexto = "FIM DE JORNADA";
    QTest::newRow("673 completo") << int(forma::condicaoTeclado) << QList<estadoLinhaEvento>{teclado}
                                  << "673 M 12&3&7&FIM^DE^JORNADA" << -1;
}

void tst_linhasAlerta::escrever()
{
    QFETCH(int, forma);
    QFETCH(QList<estadoLinhaEvento>, linhas);
    QFETCH(QString, texto);
    QFETCH(int, incompleta);
    // The local variable hides the imported type name, so the cast has to use the qualified one.
    const textoAlerta::escrito e = textoAlerta::escrever(textoAlerta::forma(forma), linhas);
    QCOMPARE(e.linhaIncompleta, incompleta);
    QCOMPARE(e.texto, texto);
}

// ---------------------------------------------------------------------------
// Rows

void tst_linhasAlerta::idaEVolta_data()
{
    QTest::addColumn<int>("classe");
    QTest::addColumn<int>("tipo");
    // A value of 0 or more selects a form of textoAlerta::escrever. Negative values select the
    // single-item module writer instead: -1 passes false as its flag and -2 passes true, which the
    // kind 8 case uses.
    QTest::addColumn<int>("forma");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("escrito"); // empty: the item itself

    const int cg = int(forma::condicaoGeral), ag = int(forma::acaoGeral), cz = int(forma::condicaoZpt),
              az = int(forma::acaoZpt);
    const struct
    {
        int classe, tipo, forma;
        const char* item;
        const char* escrito;
    } casos[] = {
        {geral, 0, cg, "10 E 1", ""},
        {geral, 0, cg, "11 E 0", ""},
        {geral, 0, cg, "20 O 1", ""},
        {geral, 0, cg, "30 n 1", ""},
        {geral, 0, cg, "31 N 0", ""},
        {geral, 0, cg, "40 c 1", ""},
        {geral, 0, cg, "502 < 60", ""},
        {geral, 0, cg, "516 > 08:30", ""},
        {geral, 0, cg, "50 < 30", ""},
        {geral, 0, cg, "513 I JOAO^SILVA", ""},
        {geral, 0, cg, "60 I 42", ""},
        {geral, 0, cg, "70 R Zona^Sul,^Norte,12", ""},
        {geral, 0, cg, "71 p 7,Posto^A", ""},
        {geral, 0, cg, "508 M CHEGADA", ""},
        {geral, 0, cg, "537 M FIM^DE^JORNADA", ""},
        {geral, 0, int(forma::condicaoTeclado), "673 M 12&3&7&FIM^DE^JORNADA", ""},
        {geral, 1, ag, "0 E 1", ""},
        {geral, 1, ag, "21 O 0", ""},
        {geral, 1, ag, "515 I 120", ""},
        {geral, 1, ag, "534 121 17", ""},
        {geral, 1, ag, "536 84 0", ""},
        {geral, 1, ag, "536 84 9", ""},
        {geral, 1, ag, "538 5 0", ""},
        {geral, 1, ag, "538 3 1", ""},
        {geral, 8, ag, "652 O 1", ""},
        {zpt, 0, cz, "10 E 1", ""},
        {zpt, 0, cz, "245 O 1", ""},
        {zpt, 0, cz, "50 < 30", ""},
        {zpt, 0, cz, "221 > -40", ""},
        {zpt, 0, cz, "513 I JOAO^SILVA", ""},
        {zpt, 0, cz, "40 c 0", ""},
        {zpt, 0, cz, "80 F 0", ""},
        {zpt, 0, cz, "70 R Patio^Norte,17", ""},
        {zpt, 0, cz, "71 p 17,Patio^Norte", ""},
        {zpt, 0, cz, "537 M INICIO", ""},
        {zpt, 1, az, "0 E 1", ""},
        {zpt, 1, az, "21 O 1", ""},
        {zpt, 1, az, "528 I 30", ""},
        {zpt, 1, az, "534 121 17", ""},
        {zpt, 1, az, "536 84 6", ""},
        {zpt, 1, az, "538 i 0,1,3,1,1,0", ""},
        {zpt, 1, az, "538 3 0", "538 i 0,1,3,1,1,0"}, // the register's form of the camera item
        {acaoZpt, 0, -1, "90 G 2 1", ""},
        {acaoZpt, 0, -1, "50 R 3 0", ""},
        {acaoZpt, 0, -1, "20 O 2 1", ""},
        {acaoZpt, 0, -1, "40 c 1 1", ""},
        {acaoZpt, 8, -2, "21 S 1 1", ""},
    };
    // Class, kind and item make up the row name, since the same item appears under more than one
    // class. The first character of the last string is tested, so "" means that the text must come
    // back unchanged.
    for (const auto& c : casos)
        QTest::addRow("%d/%d %s", c.classe, c.tipo, c.item)
            << c.classe << c.tipo << c.forma << QString::fromLatin1(c.item)
            << QString::fromLatin1(*c.escrito ? c.escrito : c.item);
}

void tst_linhasAlerta::idaEVolta()
{
    QFETCH(int, classe);
    QFETCH(int, tipo);
    QFETCH(int, forma);
    QFETCH(QString, item);
    QFETCH(QString, escrito);
    std::unique_ptr<sFrameEventoItemAbstract> l(novaLinha(classe, tipo));
    l->carregar(item);
    // The state is read from the widgets right after loading, so this comparison covers both the
    // reader and what the row offers. An entry the row failed to select shows up as different or
    // empty text.
    const estadoLinhaEvento e = l->estado();
    const QString texto = forma < 0 ? textoAlerta::itemModulo(e, forma == -2)
                                    : textoAlerta::escrever(textoAlerta::forma(forma), {e}).texto;
    QCOMPARE(texto, escrito);
}

void tst_linhasAlerta::configuracao_data()
{
    // Each case chooses a code and lists the whole operator list in order, as texts and as data.
    // The data often repeats, as in "E|E", where just the position tells the entries apart.
    QTest::addColumn<int>("classe");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QStringList>("dados");
    QTest::addColumn<QString>("visiveis"); // o operator list, v value list, c field, f time zone, t layouts, + add
    QTest::addColumn<QStringList>("aceitos");
    QTest::addColumn<QStringList>("recusados");

    // An empty list means that the operator list has no entries. That is not the same as
    // QStringList{QString()}, which expects one entry with blank text.
    const QStringList nada;
    auto n = [](const char* texto) { return QString::fromUtf8(texto).split('|'); };
    QTest::newRow("geral condição E") << int(geral) << 0 << "10" << n("DESATIVADO|ATIVADO") << n("E|E") << "o+"
                                      << nada << nada;
    QTest::newRow("geral todos os sensores") << int(geral) << 1 << "0" << n("DESINIBIR|INIBIR") << n("E|E") << "o+"
                                             << nada << nada;
    QTest::newRow("geral ação S") << int(geral) << 1 << "21" << n("DESATIVAR|ATIVAR") << n("O|O") << "o+" << nada
                                  << nada;
    QTest::newRow("geral 510") << int(geral) << 0 << "510" << n(">") << n("<") << "oc+" << nada << nada;
    // The validator takes a 24-hour time with one or two hour digits: "0:00" and "23:59" pass,
    // while "24:00" and "12:60" go past the hour and minute limits.
    QTest::newRow("geral 516") << int(geral) << 0 << "516" << n(">|<") << n("<|<") << "ocf+" << n("23:59|0:00")
                               << n("24:00|12:60");
    QTest::newRow("geral nome 513") << int(geral) << 0 << "513" << n("=") << n("I") << "oc+"
                                    << n("JOAO SILVA|Rua (1) - ok?!") << n("a/b|JOÃO");
    // The operator list is filled but hidden, and configuracao also checks that index 1,
    // "ATIVADO", is selected, so the row's value is fixed without the user choosing it.
    QTest::newRow("geral 652 forçado") << int(geral) << 0 << "652" << n("DESATIVADO|ATIVADO") << n("O|O") << "+"
                                       << nada << nada;
    // The id is carried in the data behind "r,". The expected order follows the names, not the
    // ids: 5, 17, 12.
    QTest::newRow("geral áreas") << int(geral) << 0 << "70" << n("Deposito|Patio Norte|Zona Sul, Norte")
                                 << n("r,5|r,17|r,12") << "ov+" << nada << nada;
    QTest::newRow("geral pontos já embarcados") << int(geral) << 0 << "71" << n("Posto A|Posto C") << n("p,7|p,11")
                                                << "ov+" << nada << nada;
    QTest::newRow("geral mensagens RB64") << int(geral) << 0 << "508" << n("CHEGADA|SAIDA") << n("M|M") << "o+"
                                          << nada << nada;
    // The operator list holds a single blank "M" entry and stays hidden, because the layout and
    // key lists take over the choice.
    QTest::newRow("geral 673") << int(geral) << 0 << "673" << QStringList{QString()} << n("M") << "t+" << nada
                               << nada;
    QTest::newRow("geral grupos") << int(geral) << 1 << "534" << n("Grupo 17|Entrega") << n("17|3") << "o+" << nada
                                  << nada;
    QTest::newRow("geral embarcadas") << int(geral) << 1 << "536" << n("Desembarcar|Acao quatro|Acao nove")
                                      << n("0|4|9") << "o+" << nada << nada;
    QTest::newRow("geral Nenhuma") << int(geral) << 1 << "-1" << nada << nada << "o+" << nada << nada;
    // An unknown kind still gets its two entries with the right data, but their texts are blank.
    QTest::newRow("geral espécie 9 sem palavras") << int(geral) << 9 << "10" << QStringList{QString(), QString()}
                                                  << n("E|E") << "o+" << nada << nada;
    // The ZPT row hides its add button for this code, while the general row keeps it for the same
    // code.
    QTest::newRow("ZPT 510") << int(zpt) << 0 << "510" << n(">") << n("<") << "oc" << nada << nada;
    // Both ends of the range are accepted, -40 and 40; one step beyond either end is not.
    QTest::newRow("ZPT 221") << int(zpt) << 0 << "221" << n(">|<") << n("<|<") << "oc+" << n("-40|40|0")
                             << n("41|-41");
    QTest::newRow("ZPT 245") << int(zpt) << 0 << "245" << n("ATIVADO") << n("O") << "o+" << nada << nada;
    QTest::newRow("ZPT 653 forçado") << int(zpt) << 0 << "653" << n("DESATIVADO|ATIVADO") << n("O|O") << "+" << nada
                                     << nada;
    QTest::newRow("ZPT F") << int(zpt) << 0 << "80" << QStringList{QString()} << n("F") << "o+" << nada << nada;
    // Different points are listed here than in the general row for the same code: ids 17 and 18
    // instead of 7 and 11.
    QTest::newRow("ZPT pontos") << int(zpt) << 0 << "71" << n("Patio Norte|Garagem") << n("p,17|p,18") << "ov+"
                                << nada << nada;
    QTest::newRow("ZPT mensagens RB72") << int(zpt) << 0 << "537" << n("FIM DE JORNADA|INICIO") << n("M|M") << "o+"
                                        << nada << nada;
    QTest::newRow("ZPT M fora de 537") << int(zpt) << 0 << "508" << nada << nada << "o+" << nada << nada;
    QTest::newRow("ZPT layouts") << int(zpt) << 1 << "536" << n("Desembarcar|Layout seis|Layout oito") << n("0|6|8")
                                 << "o+" << nada << nada;
    QTest::newRow("ZPT câmeras") << int(zpt) << 1 << "538"
                                 << n("Todas as câmeras|Câmera 1|Câmera 2|Câmera 3|Câmera 4") << n("5|1|2|3|4")
                                 << "ov+" << nada << nada;
    QTest::newRow("ZPT Nenhuma sem editores") << int(zpt) << 1 << "-1" << nada << nada << "o+" << nada << nada;
    QTest::newRow("ZPT todos os sensores") << int(zpt) << 1 << "0" << n("DESINIBIR|INIBIR") << n("E|E") << "o+"
                                           << nada << nada;
    QTest::newRow("módulo E") << int(acaoZpt) << 0 << "10" << n("Ativar|Desativar|Inverter estado") << n("E|E|E")
                              << "o+" << nada << nada;
    QTest::newRow("módulo 541") << int(acaoZpt) << 0 << "541" << n("Não verificar|Verificar") << n("E|E") << "o+"
                                << nada << nada;
    QTest::newRow("módulo áreas sem prefixo") << int(acaoZpt) << 0 << "70"
                                              << n("Deposito|Patio Norte|Zona Sul, Norte") << n("5|17|12") << "ov+"
                                              << nada << nada;
    QTest::newRow("módulo R") << int(acaoZpt) << 0 << "50"
                              << n("Abaixo da temp. mínima|Entre o mínimo e o máximo|Acima da temp. máxima")
                              << n("R|R|R") << "o+" << nada << nada;
    QTest::newRow("acionamento S") << int(acaoZpt) << 8 << "21" << n("Desligado|Ligado") << n("S|S") << "o+" << nada
                                   << nada;
    // The third entry has data but no text, so it still takes position 2 in the list.
    QTest::newRow("acionamento E") << int(acaoZpt) << 8 << "10" << QStringList{"Desinibir", "Inibir", QString()}
                                   << n("E|E|E") << "o+" << nada << nada;
    QTest::newRow("acionamento K") << int(acaoZpt) << 8 << "93" << nada << nada << "o+" << nada << nada;
}

void tst_linhasAlerta::configuracao()
{
    QFETCH(int, classe);
    QFETCH(int, tipo);
    QFETCH(QString, codigo);
    QFETCH(QStringList, textos);
    QFETCH(QStringList, dados);
    QFETCH(QString, visiveis);
    QFETCH(QStringList, aceitos);
    QFETCH(QStringList, recusados);

    std::unique_ptr<sFrameEventoItemAbstract> l(novaLinha(classe, tipo));
    // findData returns -1 for a code missing from the list. Stopping there keeps a wrong table row
    // from being tested as "no selection".
    const int posicao = l->cboTipo()->findData(codigo);
    QVERIFY(posicao >= 0);
    // Selecting from code does not emit activated, so the handler has to be called by hand to
    // rebuild the row's editors.
    l->cboTipo()->setCurrentIndex(posicao);
    l->cboEventoAtivado(posicao);

    QStringList t, d;
    for (int i = 0; i < l->cboOperador()->count(); ++i) {
        t << l->cboOperador()->itemText(i);
        d << l->cboOperador()->itemData(i).toString();
    }
    QCOMPARE(t, textos);
    QCOMPARE(d, dados);
    // isHidden is used because the parent is never shown, which would make isVisible false for
    // every widget. A null pointer counts as not shown, so a row may lack one of these widgets.
    auto mostra = [](QWidget* w) { return w && !w->isHidden(); };
    QCOMPARE(mostra(l->cboOperador()), visiveis.contains('o'));
    QCOMPARE(mostra(l->cboValor()), visiveis.contains('v'));
    QCOMPARE(mostra(l->edtValor()), visiveis.contains('c'));
    QCOMPARE(mostra(l->lblFuso()), visiveis.contains('f'));
    QCOMPARE(mostra(l->cboLayout()) && mostra(l->cboMacro()), visiveis.contains('t'));
    QCOMPARE(mostra(l->btnAdd()), visiveis.contains('+'));
    QVERIFY(!mostra(l->cboValor2()));
    // These two codes hide the operator list, so the index is the sole sign that the forced choice
    // was made.
    if (codigo == QLatin1String("652") || codigo == QLatin1String("653"))
        QCOMPARE(l->cboOperador()->currentIndex(), 1);
    if (visiveis.contains('f'))
        QVERIFY2(l->lblFuso()->text().startsWith(QStringLiteral("(UTC-03) ")), qPrintable(l->lblFuso()->text()));

    const QValidator* v = l->edtValor()->validator();
    // The loop copies each string because validate takes a modifiable reference. The null check
    // sits inside the loops, so cases without samples do not need a validator.
    for (QString s : aceitos) {
        int pos = 0;
        QVERIFY(v);
        QVERIFY2(v->validate(s, pos) == QValidator::Acceptable, qPrintable(s));
    }
    // Intermediate counts as refused too: text that could still become valid must not pass as
    // finished.
    for (QString s : recusados) {
        int pos = 0;
        QVERIFY(v);
        QVERIFY2(v->validate(s, pos) != QValidator::Acceptable, qPrintable(s));
    }
}

void tst_linhasAlerta::entradaRuim_data()
{
    // An empty log fragment means that the log is not checked, and -1 in the last column means
    // that the mandatory list is not looked at.
    QTest::addColumn<int>("classe");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("registro"); // a fragment of the log line
    QTest::addColumn<QString>("tipoTexto");
    QTest::addColumn<QString>("operador"); // the operator list's current text ("-" for no current entry)
    QTest::addColumn<int>("obrigatorio");

    // Two kinds of failure are told apart in the log: an item whose structure cannot be read, and
    // a readable item whose code or value is no longer in a list.
    const QString malFormada = QStringLiteral("Evento ou ação mal formada: ");
    const QString semEntrada = QStringLiteral("valor sem entrada na lista: ");
    QTest::newRow("dois tokens") << int(geral) << 0 << "12 E" << malFormada + "12 E" << "Nenhuma" << "-" << -1;
    QTest::newRow("código não numérico") << int(geral) << 0 << "x1 E 1" << malFormada + "x1 E 1" << "Nenhuma" << "-"
                                         << -1;
    QTest::newRow("código que a lista não tem") << int(geral) << 0 << "999 E 1" << semEntrada + "999 E 1" << "Nenhuma"
                                                << "-" << -1;
    // The code is still known, so the type stays selected and the operator falls back to the first
    // entry. A malformed item or an unknown code sends the whole row back to "Nenhuma".
    QTest::newRow("mensagem apagada") << int(geral) << 0 << "508 M APAGADA" << semEntrada + "APAGADA"
                                      << "Mensagem RB64" << "CHEGADA" << -1;
    QTest::newRow("ponto apagado") << int(geral) << 0 << "71 P 99,Velho" << semEntrada + "99,Velho" << "Ponto"
                                   << "Posto A" << -1;
    QTest::newRow("673 com menos de três campos") << int(geral) << 0 << "673 M 12&3" << malFormada + "673 M 12&3"
                                                  << "Nenhuma" << "-" << -1;
    QTest::newRow("câmera ZPT com menos de seis campos")
        << int(zpt) << 1 << "538 i 0,1,3" << malFormada + "538 i 0,1,3" << "Nenhuma" << "-" << -1;
    QTest::newRow("módulo de três tokens") << int(acaoZpt) << 0 << "10 E 1" << malFormada + "10 E 1" << "Nenhuma"
                                           << "-" << 1;
    // Just the first four tokens are used: "21 S 1 1" selects position 1, "Ligado", and mandatory
    // 1. The second group of four is passed over without a log line being expected.
    QTest::newRow("módulo de oito tokens") << int(acaoZpt) << 8 << "21 S 1 1 10 E 0 1" << "" << "Sirene" << "Ligado"
                                           << 1;
    // The fourth token sets the mandatory list: "20 O 1 0" selects "Desativar" at position 1 and
    // leaves mandatory at 0.
    QTest::newRow("obrigação 0 guardada") << int(acaoZpt) << 0 << "20 O 1 0" << "" << "Saida" << "Desativar" << 0;
    // For letter G the number is a code, not a list position: 2 selects "Inválido" and 0 selects
    // "Válido".
    QTest::newRow("G 2 é Inválido") << int(acaoZpt) << 0 << "90 G 2 1" << "" << "GPS" << "Inválido" << 1;
    QTest::newRow("G 0 é Válido") << int(acaoZpt) << 0 << "90 G 0 1" << "" << "GPS" << "Válido" << 1;
    // The list for R has three entries and 3 selects the last of them, so the stored number cannot
    // be used directly as a zero-based index.
    QTest::newRow("R 3 acima da máxima") << int(acaoZpt) << 0 << "50 R 3 1" << "" << "Temperatura"
                                         << "Acima da temp. máxima" << 1;
    // The list has two entries, so position 5 leaves no current entry instead of falling back to
    // the first.
    QTest::newRow("posição fora da lista") << int(acaoZpt) << 8 << "21 S 5 1" << "" << "Sirene" << "-" << 1;
}

void tst_linhasAlerta::entradaRuim()
{
    QFETCH(int, classe);
    QFETCH(int, tipo);
    QFETCH(QString, item);
    QFETCH(QString, registro);
    QFETCH(QString, tipoTexto);
    QFETCH(QString, operador);
    QFETCH(int, obrigatorio);

    std::unique_ptr<sFrameEventoItemAbstract> l(novaLinha(classe, tipo));
    // The member needs this-> because the fetched column of the same name hides it.
    const QByteArray log = this->registro([&] { l->carregar(item); });
    if (!registro.isEmpty())
        QVERIFY2(log.contains(registro.toUtf8()), log.constData());
    QCOMPARE(l->cboTipo()->currentText(), tipoTexto);
    QCOMPARE(l->cboOperador()->currentIndex() < 0 ? QStringLiteral("-") : l->cboOperador()->currentText(), operador);
    if (obrigatorio >= 0) {
        QCOMPARE(l->cboObrigatorio()->currentIndex(), obrigatorio);
        // The mandatory list is expected to be hidden exactly when a type after "Nenhuma" is
        // selected.
        QCOMPARE(l->cboObrigatorio()->isHidden(), l->cboTipo()->currentIndex() > 0);
    }
}

// The keypad-layout condition reselects layout, key and macro by number, whatever the key's
// text has become; a missing layout gives the first layout and its first key.
void tst_linhasAlerta::tecladoReselecionado()
{
    dados& d = *m_conf->bd();
    // The keys of layout 12 are replaced so that key 3 with macro 7 keeps its numbers but gets
    // another text than the item about to be loaded.
    QVERIFY(d.apagarDetalheMacroPRV8(12));
    d.inserirDetalheMacroPRV8(12, 1, 5, QStringLiteral("INICIO"));
    d.inserirDetalheMacroPRV8(12, 3, 7, QStringLiteral("FIM^DO^DIA"));
    std::unique_ptr<sFrameEventoItemAbstract> l(novaLinha(geral, 0));
    l->carregar(QStringLiteral("673 M 12&3&7&FIM^DE^JORNADA"));
    QCOMPARE(l->cboLayout()->currentText(), QStringLiteral("Layout Doze"));
    QCOMPARE(l->cboMacro()->currentData().toString(), QStringLiteral("3&7"));
    // The written text comes from the stored key, not from the loaded item: "FIM^DE^JORNADA" goes
    // in and "FIM^DO^DIA" comes out, with the same numbers.
    QCOMPARE(textoAlerta::escrever(forma::condicaoTeclado, {l->estado()}).texto,
             QStringLiteral("673 M 12&3&7&FIM^DO^DIA"));

    // Layout 99 does not exist, so key 3 and macro 7 are ignored as well and the first key of the
    // first layout is selected.
    l->carregar(QStringLiteral("673 M 99&3&7&X"));
    QCOMPARE(l->cboLayout()->currentIndex(), 0);
    QCOMPARE(l->cboLayout()->currentText(), QStringLiteral("Layout Treze"));
    QCOMPARE(l->cboMacro()->currentText(), QStringLiteral("PARADA"));

    // Changing the layout by hand refills the keys.
    l->cboLayout()->setCurrentIndex(1);
    QCOMPARE(l->cboMacro()->count(), 2);

    // Puts back the key texts other tests expect from the shared store, such as the 673 round trip
    // that must return "FIM^DE^JORNADA".
    QVERIFY(d.apagarDetalheMacroPRV8(12));
    d.inserirDetalheMacroPRV8(12, 1, 5, QStringLiteral("INICIO"));
    d.inserirDetalheMacroPRV8(12, 3, 7, QStringLiteral("FIM^DE^JORNADA"));
}

// The owners connect the type list's activated(int): a choice by keyboard sets the row up
// again, a selection made by the program does not.
void tst_linhasAlerta::escolhaDoUsuario()
{
    std::unique_ptr<sFrameEventoItemAbstract> l(novaLinha(geral, 0));
    // The row itself is the context object, so the connection ends with it and the lambda cannot
    // run on a deleted row.
    connect(l->cboTipo(), qOverload<int>(&QComboBox::activated), l.get(),
            [&](int i) { l->cboEventoAtivado(i); });
    // Starts from a row set up for "Nenhuma", whose operator list is empty, so entries that appear
    // later show that the handler ran.
    l->cboTipo()->setCurrentIndex(0);
    l->cboEventoAtivado(0);
    QCOMPARE(l->cboOperador()->count(), 0);

    // The selection changes but activated is not emitted, so the operator list must still be
    // empty.
    l->cboTipo()->setCurrentIndex(l->cboTipo()->findData(QStringLiteral("10")));
    QCOMPARE(l->cboOperador()->count(), 0);

    // The Down key moves to the entry after code 10 and emits activated. The code expected next,
    // 541, depends on the order in which the type list was filled.
    QTest::keyClick(l->cboTipo(), Qt::Key_Down);
    QCOMPARE(l->cboTipo()->currentData().toString(), QStringLiteral("541"));
    QCOMPARE(l->cboOperador()->count(), 2);
    // The label follows the chosen type even though it is hidden for this kind, where the type
    // list is shown instead.
    QCOMPARE(l->lblTipo()->text(), QStringLiteral("Teclado"));
}

// Kinds: the side decides the removal signal; kind 7 is a label without buttons; a kind
// above 8 has an inert "-".
void tst_linhasAlerta::especies()
{
    // Crosses the three classes with a set of kinds, because the signal and visibility rules must
    // be the same for each class.
    for (int classe : {int(geral), int(zpt), int(acaoZpt)}) {
        for (int tipo : {0, 1, 2, 3, 5, 7, 8, 9}) {
            std::unique_ptr<sFrameEventoItemAbstract> l(novaLinha(classe, tipo));
            QSignalSpy evento(l.get(), &sFrameEventoItemAbstract::removerItemEvento);
            QSignalSpy acao(l.get(), &sFrameEventoItemAbstract::removerItemAcao);
            // The event goes straight to the button, so it works although nothing is on screen,
            // and kind 7 still signals with its button hidden.
            QTest::mouseClick(l->btnRem(), Qt::LeftButton);
            // Kinds 0 and 2 are conditions and emit the event signal; the others up to 8 emit the
            // action signal. Kind 9 emits neither.
            const bool condicao = tipo == 0 || tipo == 2;
            QCOMPARE(evento.count(), condicao ? 1 : 0);
            QCOMPARE(acao.count(), !condicao && tipo <= 8 ? 1 : 0);
            // The signal carries the row itself, which tells the receiver which one to remove.
            if (!evento.isEmpty())
                QCOMPARE(evento.at(0).at(0).value<QWidget*>(), static_cast<QWidget*>(l.get()));
            QCOMPARE(l->btnAdd()->isHidden(), tipo == 7);
            QCOMPARE(l->btnRem()->isHidden(), tipo == 7);
            QCOMPARE(l->cboTipo()->isHidden(), tipo == 7);
            QCOMPARE(l->lblTipo()->isHidden(), tipo != 7);
        }
    }
    // The type list is hidden for kind 7 but still drives the row: selecting 515 puts "Tempo" in
    // the label and shows the value field.
    std::unique_ptr<sFrameEventoItemAbstract> l(novaLinha(geral, 7));
    l->cboTipo()->setCurrentIndex(l->cboTipo()->findData(QStringLiteral("515")));
    l->cboEventoAtivado(l->cboTipo()->currentIndex());
    QCOMPARE(l->lblTipo()->text(), QStringLiteral("Tempo"));
    QVERIFY(!l->edtValor()->isHidden());
}

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(tst_linhasAlerta)
#include "tst_linhas_alerta.moc"
