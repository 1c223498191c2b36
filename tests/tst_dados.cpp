/*
 * Checks the cache class on its live SQLite connection, which the tests look up through
 * nomeConexao() to compare rows, schema and indexes with what the cache reports. QtTest runs
 * init() and cleanup() around each test slot and each data row, so every run starts on a new cache
 * and needs no other test's writes. Statements go through a subclass that opens executar and
 * executarEmOrdem. Reading ultimoErro() also empties it, so a test with several checks on the text
 * first copies it to a variable, and a later read covers only what failed since.
 */
#include "dados.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include "testsupport.h"

#include <QtTest>

#include <memory>

namespace {
// Opens the statement helper to the test.
class dadosAberto : public dados
{
public:
    dadosAberto() : dados(nullptr) {}
    using dados::executar;
    using dados::executarEmOrdem;
};

// Type and bytes of the two text columns of client 'id', as SQLite stores them.
QStringList comoGravado(const QString& conexao, int id)
{
    QSqlQuery q(QSqlDatabase::database(conexao));
    // typeof tells NULL from an empty text, which hex alone would show alike: "a" gives "text:61",
    // an empty text "text:" and NULL "null:". The coalesce matters because joining with NULL would
    // make the whole column NULL.
    q.prepare(QStringLiteral("select typeof(clinome) || ':' || coalesce(hex(clinome), ''), "
                             "typeof(clitelefone) || ':' || coalesce(hex(clitelefone), '') from cliente where clioid = ?"));
    q.addBindValue(id);
    // A missing row gives a list of one element, so at(1) is valid only for a row that was stored.
    if (!q.exec() || !q.next())
        return {QStringLiteral("sem linha")};
    return {q.value(0).toString(), q.value(1).toString()};
}

// The indexes of a table as the schema holds them, one "name: statement" each, by name.
QStringList indicesDe(const QString& conexao, const QString& tabela)
{
    QStringList indices;
    QSqlQuery q(QSqlDatabase::database(conexao));
    // SQLite keeps no statement for the indexes it makes itself for a unique or primary key;
    // without the coalesce their whole line would be NULL and the name lost.
    q.prepare(QStringLiteral("select name || ': ' || coalesce(sql, '') from sqlite_master where type = 'index' "
                             "and tbl_name = ? order by name"));
    q.addBindValue(tabela);
    q.exec();
    while (q.next())
        indices << q.value(0).toString();
    return indices;
}

QStringList tabelasNaOrdemDeCriacao(const QString& conexao)
{
    QStringList nomes;
    QSqlQuery q(QSqlDatabase::database(conexao));
    // Rowids in sqlite_master grow as objects are created, so this order is the order of the
    // CREATE statements. Names starting with "sqlite_" belong to SQLite itself and are left out.
    q.exec(QStringLiteral("select name from sqlite_master where type = 'table' and name not like 'sqlite_%' order by rowid"));
    while (q.next())
        nomes << q.value(0).toString();
    return nomes;
}
} // namespace

class tst_dados : public QObject
{
    Q_OBJECT

    std::unique_ptr<dadosAberto> cache;

private slots:
    void init()
    {
        cache = std::make_unique<dadosAberto>();
    }
    void cleanup()
    {
        // Must leave no connection behind; recriarDeixaUmaConexao calls this slot directly and
        // checks that.
        testsupport::fecharCache(cache);
    }

    void cacheNovoTem44TabelasEmOrdem()
    {
        // Creating the cache must not have left an error. A failed CREATE would show here before
        // the table lists are compared.
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(dados::tabelas().size(), 44);
        // Joined into one text, the comparison covers names and order together, and a failure
        // prints both lists.
        QCOMPARE(tabelasNaOrdemDeCriacao(cache->nomeConexao()).join(QLatin1Char(' ')), dados::tabelas().join(QLatin1Char(' ')));
    }

    void timezoneTemUmaLinhaPorFuso()
    {
        QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
        std::sort(ids.begin(), ids.end());
        // Repeats must go, since the table holds one row for each distinct zone. unique only drops
        // neighbours, hence the sort before it, which also gives the order of the ids.
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        QSqlQuery q(QSqlDatabase::database(cache->nomeConexao()));
        QVERIFY(q.exec(QStringLiteral("select tzid, tznome from timezone order by tzid")));
        int i = 0;
        while (q.next()) {
            QCOMPARE(q.value(0).toInt(), i);
            // value(i) gives an empty array past the end, so a surplus row fails the comparison
            // instead of reading outside the list.
            QCOMPARE(q.value(1).toString(), QString::fromLatin1(ids.value(i)));
            ++i;
        }
        // The loop alone would accept a table that stops early; this catches missing rows.
        QCOMPARE(i, ids.size());
        // Guards against a vacuous pass: with no zones known to Qt and an empty table, the checks
        // above would all hold.
        QVERIFY(i > 300);
    }

    void falhasAcumulamEmOrdem()
    {
        QSqlDatabase bd = QSqlDatabase::database(cache->nomeConexao());
        QSqlQuery q(bd);
        // Dropping the tables behind the cache's back makes both clears below fail with a text
        // known in advance.
        QVERIFY(q.exec(QStringLiteral("drop table idioma")));
        QVERIFY(q.exec(QStringLiteral("drop table feriado")));
        cache->esvaziarTabela(QStringLiteral("idioma"));
        cache->esvaziarTabela(QStringLiteral("feriado"));
        const QString erro = cache->ultimoErro();
        const int a = erro.indexOf(QStringLiteral("Erro ao limpar a tabela idioma.\nDetalhes: no such table: idioma"));
        const int b = erro.indexOf(QStringLiteral("Erro ao limpar a tabela feriado.\nDetalhes: no such table: feriado"));
        // The first message must open the text and the second must come later, so a second failure
        // adds to the first and does not replace it.
        QVERIFY2(a == 0 && b > a, qPrintable(erro));
        // The read above took the text, so a second read finds nothing.
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void nomeDeTabelaForaDaListaRecusado()
    {
        // The name is looked for as a whole. The first one begins with something that looks like a
        // table name, yet must be refused together with its tail, and the message repeats it
        // unchanged.
        cache->esvaziarTabela(QStringLiteral("veiculo; drop table cliente"));
        cache->limparTabela(QStringLiteral("sqlite_master"));
        const QString erro = cache->ultimoErro();
        QVERIFY(erro.contains(QStringLiteral("Erro ao limpar a tabela veiculo; drop table cliente.")));
        QVERIFY(erro.contains(QStringLiteral("Erro ao limpar a tabela sqlite_master.")));
        // Had the tail of the first name run, cliente would be missing from this list.
        QCOMPARE(tabelasNaOrdemDeCriacao(cache->nomeConexao()).join(QLatin1Char(' ')), dados::tabelas().join(QLatin1Char(' ')));
    }

    void esvaziarTabelaApagaLinhas()
    {
        QSqlQuery q(QSqlDatabase::database(cache->nomeConexao()));
        QVERIFY(q.exec(QStringLiteral("insert into idioma values (2, 'pt_BR', 'Portugu\u00eas')")));
        cache->esvaziarTabela(QStringLiteral("idioma"));
        // The cache fills timezone when it is created, so this clear has rows to remove without
        // any insert here.
        cache->limparTabela(QStringLiteral("timezone"));
        QCOMPARE(cache->ultimoErro(), QString());
        // Counts cannot be negative, so the sum is 0 only when both tables are empty.
        QVERIFY(q.exec(QStringLiteral("select (select count(*) from idioma) + (select count(*) from timezone)")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    void escritaPreparadaFalhaComMensagemEDriver()
    {
        const QString sql = QStringLiteral("insert into idioma(idioid, idilocale, idinome) values (:id, :l, :n)");
        {
            // The same text first runs with success, so the failure below comes from the dropped
            // table and not from the statement or its names. The block ends this result before the
            // drop.
            auto r = cache->executar(sql, {{":id", 2}, {":l", "pt_BR"}, {":n", "x"}}, "Erro A.\nDetalhes: ");
            QVERIFY(r);
        }
        QSqlQuery q(QSqlDatabase::database(cache->nomeConexao()));
        QVERIFY(q.exec(QStringLiteral("drop table idioma")));
        auto r = cache->executar(sql, {{":id", 3}, {":l", "es_AR"}, {":n", "y"}},
                                 "Erro ao inserir dados na tabela IDIOMA.\nDetalhes: ", "tst::escrita");
        QVERIFY(!r);
        const QString erro = cache->ultimoErro();
        QVERIFY2(erro.startsWith(QStringLiteral("Erro ao inserir dados na tabela IDIOMA.\nDetalhes: ")), qPrintable(erro));
        QVERIFY2(erro.contains(QStringLiteral("idioma")), qPrintable(erro));
        // The connection's own error stays empty: failure is judged by the query.
        QVERIFY(!QSqlDatabase::database(cache->nomeConexao()).lastError().isValid());
    }

    void valoresSaoSempreVinculados()
    {
        // Pasted into the statement, the quote would close the literal and the rest would read as
        // SQL. Bound, it is plain data and must come back unchanged.
        const QString texto = QStringLiteral("x'); drop table cliente; --");
        auto r = cache->executar(QStringLiteral("insert into idioma values (:id, :l, :n)"),
                                 {{":id", 7}, {":l", texto}, {":n", QString()}}, "Erro.\nDetalhes: ");
        QVERIFY(r);
        auto s = cache->executar(QStringLiteral("select idilocale from idioma where idioid = :id"), {{":id", 7}},
                                 "Erro.\nDetalhes: ");
        QVERIFY(s.next());
        QCOMPARE(s.valor(s.coluna("idilocale")).toString(), texto);
        QCOMPARE(tabelasNaOrdemDeCriacao(cache->nomeConexao()).size(), 44);
    }

    // Values given in the statement's order are bound by position: stored exactly as by name.
    void emOrdemGravaComoPorNome_data()
    {
        QTest::addColumn<QVariant>("valor");
        // Both a null and an empty QString must be stored as empty text, not as NULL: the check at
        // the end of the test expects "text:" with no bytes for each.
        QTest::newRow("texto nulo") << QVariant(QString());
        QTest::newRow("texto vazio") << QVariant(QString(QLatin1String("")));
        QTest::newRow("ascii") << QVariant(QStringLiteral("ABC-123 x"));
        QTest::newRow("acentos") << QVariant(QStringLiteral("S\u00e3o Jo\u00e3o \u00e7\u00e9\u00ff"));
        QTest::newRow("tres bytes") << QVariant(QStringLiteral("\u4e2d\u6587 \u20ac \uffff \ufeff"));
        // One character outside the 16-bit range: two QChars in memory, but the four bytes f0 9f
        // 9a 97 in UTF-8.
        QTest::newRow("par substituto") << QVariant(QString::fromUtf8("carro \xf0\x9f\x9a\x97 fim"));
        // The "a" keeps the two halves from forming a pair, so neither has a UTF-8 form of its
        // own. The expected bytes are the ones toUtf8 puts in their place.
        QTest::newRow("substituto sozinho") << QVariant(QString(QChar(0xd800)) + QLatin1String("a") + QChar(0xdc00));
        QTest::newRow("inteiro") << QVariant(int(-7));
        // This id is larger than a signed 64-bit integer can hold; both ways of binding must store
        // the same thing for it.
        QTest::newRow("id de 64 bits") << dados::vinculoId(0xfffffffffffffffeULL);
        QTest::newRow("real") << QVariant(-23.5501234);
        // The length is given because the zero byte in the middle would otherwise end the array
        // after "a".
        QTest::newRow("bytes") << QVariant(QByteArray("a\0b", 3));
        QTest::newRow("nulo") << QVariant();
    }
    void emOrdemGravaComoPorNome()
    {
        QFETCH(QVariant, valor);
        const QString sql = QStringLiteral("insert into cliente(clioid, clinome, clitelefone) values (:id, :l, :n)");
        // Names for executarEmOrdem are written without the colon, while the keys given to
        // executar carry it.
        static const char* const nomes[] = {"id", "l", "n"};
        const QVariant longo(QString(300, QChar(0xe9)));
        // Twice by position: the second row reuses the texts' memory of a longer first one.
        for (int id : {2, 3}) {
            // Row 2 gets the long text, then the value; row 3 gets the value twice. The first
            // parameter thus goes from 600 bytes of UTF-8 to the tested value, and any leftover of
            // the long text would show in row 3.
            const QVariant valores[] = {id, id == 2 ? longo : valor, valor};
            QVERIFY(cache->executarEmOrdem(sql, nomes, valores, 3, "Erro.\nDetalhes: "));
        }
        QVERIFY(cache->executar(sql, {{":id", 1}, {":l", valor}, {":n", valor}}, "Erro.\nDetalhes: "));
        QCOMPARE(cache->ultimoErro(), QString());
        const QStringList porNome = comoGravado(cache->nomeConexao(), 1);
        QCOMPARE(comoGravado(cache->nomeConexao(), 3), porNome);
        // Only the second column of row 2 can be compared, as its first one holds the long text.
        QCOMPARE(comoGravado(cache->nomeConexao(), 2).at(1), porNome.at(1));
        // A text is stored as its UTF-8.
        if (valor.userType() == QMetaType::QString)
            QCOMPARE(porNome.at(0), QStringLiteral("text:") + QString::fromLatin1(valor.toString().toUtf8().toHex().toUpper()));
    }

    // A statement run again keeps the values an equal value left bound: each run still reads exactly
    // what it was given, after values that changed in place, a run by name that bound fewer of them
    // and a run of other values in order.
    void reusoGuardaSoValoresIguais()
    {
        // A repeated name is one parameter in SQLite, so three values fill four columns. The last
        // column shows the type bound to :t, which tells the integer 0 from the text "0".
        const QString sql = QStringLiteral("select :i, :r, :t, typeof(:t)");
        static const char* const nomes[] = {"i", "r", "t"};
        QString texto = QString::fromLatin1("abc"); // its own memory, changed in place below
        // A null pointer binds the integer 0 in place of the text, so the third parameter changes
        // type between runs. The result ends with the lambda, before the same statement runs
        // again.
        auto emOrdem = [&](qint64 i, double r, const QString* t) {
            const dados::ValorSql v[] = {dados::ValorSql::de(i), dados::ValorSql::de(r),
                                         t ? dados::ValorSql::de(*t) : dados::ValorSql::de(qint64(0))};
            auto res = cache->executarEmOrdem(sql, nomes, v, 3, "Erro.\nDetalhes: ");
            if (!res.next())
                return QStringLiteral("sem linha");
            return QStringList{res.texto(0), res.texto(1), res.texto(2), res.texto(3)}.join(QLatin1Char('|'));
        };
        const QString vazio = QLatin1String("");
        QCOMPARE(emOrdem(1, 2.5, &texto), QStringLiteral("1|2.5|abc|text"));
        QCOMPARE(emOrdem(1, 2.5, &texto), QStringLiteral("1|2.5|abc|text"));
        texto[2] = QLatin1Char('d'); // the same text object, changed in place
        QCOMPARE(emOrdem(1, 2.5, &texto), QStringLiteral("1|2.5|abd|text"));
        // From here one value changes at a time, first the integer and then the real, so a value
        // wrongly taken as unchanged shows in its own column.
        QCOMPARE(emOrdem(2, 2.5, &texto), QStringLiteral("2|2.5|abd|text"));
        QCOMPARE(emOrdem(2, -7.25, &texto), QStringLiteral("2|-7.25|abd|text"));
        // The type changes from text to integer and back, then the text goes empty and back. Old
        // text kept bound at any step would show in the third or fourth column.
        QCOMPARE(emOrdem(2, -7.25, nullptr), QStringLiteral("2|-7.25|0|integer"));
        QCOMPARE(emOrdem(2, -7.25, &texto), QStringLiteral("2|-7.25|abd|text"));
        QCOMPARE(emOrdem(2, -7.25, &vazio), QStringLiteral("2|-7.25||text"));
        QCOMPARE(emOrdem(2, -7.25, &texto), QStringLiteral("2|-7.25|abd|text"));
        {
            // By name with one value: the others are NULL for that run only.
            auto res = cache->executar(sql, {{":i", 9}}, "Erro.\nDetalhes: ");
            QVERIFY(res.next());
            QCOMPARE(res.texto(0), QStringLiteral("9"));
            QVERIFY(res.valor(1).isNull());
            QCOMPARE(res.texto(3), QStringLiteral("null"));
        }
        // The run by name left two parameters NULL, so the values of the run before it must be
        // bound again even though they are equal.
        QCOMPARE(emOrdem(2, -7.25, &texto), QStringLiteral("2|-7.25|abd|text"));
        {
            const QVariant outros[] = {5, 1.5, QStringLiteral("xyz")};
            auto res = cache->executarEmOrdem(sql, nomes, outros, 3, "Erro.\nDetalhes: ");
            QVERIFY(res.next());
            QCOMPARE(res.texto(2), QStringLiteral("xyz"));
        }
        QCOMPARE(emOrdem(2, -7.25, &texto), QStringLiteral("2|-7.25|abd|text"));
        QCOMPARE(cache->ultimoErro(), QString());
    }

    // Names in another order than the statement's, or fewer of them: bound by name, as by executar.
    void foraDeOrdemVinculaPorNome()
    {
        const QString sql = QStringLiteral("insert into cliente(clioid, clinome, clitelefone) values (:id, :l, :n)");
        static const char* const emOrdem[] = {"id", "l", "n"};
        static const char* const trocados[] = {"n", "id", "l"};
        static const char* const semNome[] = {"id", "l"};
        const QVariant a[] = {1, QStringLiteral("pt_BR"), QStringLiteral("um")};
        // The values follow the order of their own names: "dois" goes to :n, 2 to :id and "es_AR"
        // to :l, which is read back as 2|es_AR|dois.
        const QVariant b[] = {QStringLiteral("dois"), 2, QStringLiteral("es_AR")};
        const QVariant c[] = {3, QStringLiteral("en_GB")};
        QVERIFY(cache->executarEmOrdem(sql, emOrdem, a, 3, "Erro.\nDetalhes: "));
        QVERIFY(cache->executarEmOrdem(sql, trocados, b, 3, "Erro.\nDetalhes: "));
        // :n gets no value here and must be NULL, not the "dois" bound by the run before.
        QVERIFY(cache->executarEmOrdem(sql, semNome, c, 2, "Erro.\nDetalhes: "));
        QCOMPARE(cache->ultimoErro(), QString());
        auto r = cache->executar(QStringLiteral("select clioid, clinome, typeof(clitelefone), clitelefone from cliente "
                                                "order by clioid"),
                                 {}, "Erro.\nDetalhes: ");
        QStringList linhas;
        while (r.next())
            linhas << QStringList{r.valor(0).toString(), r.valor(1).toString(), r.valor(2).toString(),
                                  r.valor(3).toString()}
                          .join(QLatin1Char('|'));
        QCOMPARE(linhas, (QStringList{QStringLiteral("1|pt_BR|text|um"), QStringLiteral("2|es_AR|text|dois"),
                                      QStringLiteral("3|en_GB|null|")}));
    }

    // Texts built at run time and dropped after each use: each one runs its own statement, even when
    // a later text lands where an earlier one was.
    void textosTemporariosNaoSeConfundem()
    {
        for (int volta = 0; volta < 3; ++volta) {
            for (int i = 10; i < 42; ++i) { // texts of one length
                // The number is part of the text, so the 32 texts differ but have equal length.
                // For i = 10 in the last pass the result must be 10 + 2000; a statement mixed up
                // with another text's would give a different sum.
                auto r = cache->executar(QStringLiteral("select %1 + :n").arg(i), {{":n", 1000 * volta}},
                                         "Erro.\nDetalhes: ");
                QVERIFY(r.next());
                QCOMPARE(r.valor(0).toInt(), i + 1000 * volta);
            }
        }
    }

    void consultaAninhadaDoMesmoTexto()
    {
        const QString sql = QStringLiteral("select tzid from timezone where tzid < :n order by tzid");
        // The outer query stays open on its first row while the same text runs inside. The inner
        // run must not move it or change its bound limit.
        auto externa = cache->executar(sql, {{":n", 3}}, "Erro.\nDetalhes: ");
        QVERIFY(externa.next());
        {
            auto interna = cache->executar(sql, {{":n", 2}}, "Erro.\nDetalhes: ");
            int n = 0;
            while (interna.next())
                ++n;
            QCOMPARE(n, 2);
        }
        // Starts at 1 for the row read before the inner query; ids 1 and 2 are still to come.
        int n = 1;
        while (externa.next())
            ++n;
        QCOMPARE(n, 3);
    }

    void transacoes()
    {
        cache->iniciarTransacao();
        cache->iniciarTransacao(); // refused by the driver, only logged
        QSqlQuery q(QSqlDatabase::database(cache->nomeConexao()));
        QVERIFY(q.exec(QStringLiteral("insert into idioma values (4, 'en_GB', 'English')")));
        cache->finalizarTransacao();
        cache->finalizarTransacao(); // nothing open: refused, only logged
        // The two refused calls leave nothing in the error text, and the row between them is still
        // stored.
        QCOMPARE(cache->ultimoErro(), QString());
        QVERIFY(q.exec(QStringLiteral("select count(*) from idioma")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }

    // A load into an empty table makes its plain indexes once, from every row, as it commits; a
    // table that holds a row, a unique index and a load that does not commit keep theirs.
    void cargaAdiaIndicesDeTabelaVazia_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<bool>("comLinha");  // the table holds a row before the load
        QTest::addColumn<QString>("fim");    // "commit", "desfeita" (rolled back under the load), "conflito"
        QTest::addColumn<int>("adiados");    // indexes missing during the load
        QTest::newRow("vazia") << "ocorrencia" << false << "commit" << 3;
        QTest::newRow("frota vazia") << "veiculo" << false << "commit" << 2;
        QTest::newRow("com linha") << "ocorrencia" << true << "commit" << 0;
        QTest::newRow("so indice unico") << "veiculo_posicao" << false << "commit" << 0;
        QTest::newRow("desfeita durante a carga") << "ocorrencia" << false << "desfeita" << 3;
        QTest::newRow("indice nao refeito") << "ocorrencia" << false << "conflito" << 3;
    }
    void cargaAdiaIndicesDeTabelaVazia()
    {
        QFETCH(QString, tabela);
        QFETCH(bool, comLinha);
        QFETCH(QString, fim);
        QFETCH(int, adiados);
        const QString conexao = cache->nomeConexao();
        QSqlQuery q(QSqlDatabase::database(conexao));
        // The column depends on the table because each test row loads a different one; the other
        // columns are left to their defaults.
        const QString inserir = QStringLiteral("insert into %1 (%2) values (?)")
                                    .arg(tabela, tabela == QLatin1String("ocorrencia") ? QStringLiteral("ocoveioid")
                                                 : tabela == QLatin1String("veiculo")  ? QStringLiteral("veioid")
                                                                                       : QStringLiteral("veipveioid"));
        // Writes ate - de rows, the end not included. A QVERIFY2 in here leaves only the lambda.
        auto gravar = [&](int de, int ate) {
            for (int i = de; i < ate; ++i) {
                q.prepare(inserir);
                q.addBindValue(i);
                QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            }
        };
        if (comLinha)
            gravar(0, 1);
        // Each entry holds the name and the full statement, sorted by name. Equality later means
        // the same definitions, in whatever order they were made again.
        const QStringList antes = indicesDe(conexao, tabela);
        QVERIFY(!antes.isEmpty());
        auto tamanhoCache = [&q] { return q.exec(QStringLiteral("pragma cache_size")) && q.next() ? q.value(0) : QVariant(); };
        const QVariant cacheAntes = tamanhoCache();

        cache->adiarIndices(tabela); // no transaction open: nothing dropped
        QCOMPARE(indicesDe(conexao, tabela), antes);
        cache->iniciarTransacao();
        cache->adiarIndices(tabela);
        QCOMPARE(indicesDe(conexao, tabela).size(), antes.size() - adiados);
        gravar(1, 50);
        // What the load reads before it commits finds its rows all the same.
        QVERIFY(q.exec(QStringLiteral("select count(*) from %1").arg(tabela)) && q.next());
        QCOMPARE(q.value(0).toInt(), comLinha ? 50 : 49);
        // Ends the transaction without the cache knowing. SQLite undoes dropped indexes along with
        // rows, so they are back before confirmarTransacao() runs, which must still report
        // failure.
        if (fim == QLatin1String("desfeita"))
            QVERIFY(q.exec(QStringLiteral("rollback")));
        // Index names are unique in the whole schema, so taking this one on another table makes
        // the rebuild fail. The load must then be undone as a whole, this index included.
        if (fim == QLatin1String("conflito"))
            QVERIFY(q.exec(QStringLiteral("create index ocorrencia_ocooid on idioma(idioid)")));
        const bool gravada = cache->confirmarTransacao();

        QCOMPARE(gravada, fim == QLatin1String("commit"));
        QCOMPARE(cache->ultimoErro().isEmpty(), gravada);
        QCOMPARE(indicesDe(conexao, tabela), antes);
        // The load may change the page cache size while it runs, but the old value must be back
        // whatever the ending.
        QCOMPARE(tamanhoCache(), cacheAntes);
        QVERIFY(q.exec(QStringLiteral("select count(*) from %1").arg(tabela)) && q.next());
        // A committed load leaves 49 rows plus the earlier one, if any; a failed load leaves just
        // that earlier row.
        QCOMPARE(q.value(0).toInt(), gravada ? 49 + int(comLinha) : int(comLinha));
        // The indexes made again hold every row: a read by them finds each.
        if (gravada && tabela == QLatin1String("ocorrencia")) {
            // "indexed by" makes SQLite refuse the query if it cannot use that index, so the count
            // cannot come from a plain table scan.
            QVERIFY(q.exec(QStringLiteral("select count(*) from ocorrencia indexed by ocorrencia_ocoveioid "
                                          "where ocoveioid between 1 and 49")) && q.next());
            QCOMPARE(q.value(0).toInt(), 49);
        }
        QVERIFY(q.exec(QStringLiteral("pragma integrity_check")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
        // No transaction is left open: a write outside commits at once.
        QVERIFY(q.exec(QStringLiteral("insert into idioma values (4, 'en_GB', 'English')")));
        // SQLite refuses a commit when no transaction is open, so success here would mean the
        // cache had left one.
        QVERIFY(!q.exec(QStringLiteral("commit")));
    }

    void recriarDeixaUmaConexao()
    {
        // The query is a temporary, gone at the end of the statement, so it does not hold the
        // connection when cleanup() closes it.
        QSqlQuery(QSqlDatabase::database(cache->nomeConexao()))
            .exec(QStringLiteral("insert into idioma values (3, 'es_AR', 'Espa\u00f1ol')"));
        cleanup();
        QCOMPARE(QSqlDatabase::connectionNames().size(), 0);
        // Leaves a live cache for the cleanup() that QtTest runs after this slot.
        init();
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList{QStringLiteral(":memory:")});
        QSqlQuery q(QSqlDatabase::database(cache->nomeConexao()));
        QVERIFY(q.exec(QStringLiteral("select count(*) from idioma")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        QCOMPARE(tabelasNaOrdemDeCriacao(cache->nomeConexao()).size(), 44);
    }
};

QTEST_GUILESS_MAIN(tst_dados)
#include "tst_dados.moc"
