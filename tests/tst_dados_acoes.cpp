// Report definitions, command groups, embedded actions and holiday tables of the cache.
#include "dados.h"
#include "sdebug.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <functional>

// Each slot works on a cache of its own, filled through the cache's calls and checked through its
// getters or, where these hide something such as NULL, with plain SQL. falhas() picks its calls by
// name from operacoes().
class tst_dados_acoes : public QObject
{
    Q_OBJECT

private:
    // Owned by the fixture: made in init() and deleted in cleanup(), so it is valid in every test
    // slot but not in initTestCase().
    dados* m_d = nullptr;

    // Runs SQL of the test's own on the cache connection (fixtures and checks only).
    bool sql(const QString& texto)
    {
        // With false, Qt hands back the connection as it stands and does not try to open it, so a
        // closed cache shows up as a failed statement.
        QSqlQuery q(QSqlDatabase::database(m_d->nomeConexao(), false));
        const bool ok = q.exec(texto);
        // The warning names the statement that failed, since a QVERIFY on the result alone would
        // not show the database's reason.
        if (!ok)
            qWarning("%s: %s", qPrintable(texto), qPrintable(q.lastError().text()));
        return ok;
    }
    // Every row of a select, columns joined by "|".
    QStringList linhas(const QString& texto)
    {
        QStringList resultado;
        QSqlQuery q(QSqlDatabase::database(m_d->nomeConexao(), false));
        // A failed select gives an empty list, which differs from a count of zero: that one is a
        // list holding "0". Tests that expect "0" therefore also prove that the table exists.
        if (!q.exec(texto)) {
            qWarning("%s: %s", qPrintable(texto), qPrintable(q.lastError().text()));
            return resultado;
        }
        while (q.next()) {
            QStringList colunas;
            // NULL is spelled out so that it can be told from an empty text; the cache's own
            // getters return both as empty.
            for (int i = 0; i < q.record().count(); ++i)
                colunas << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
            resultado << colunas.join(QLatin1Char('|'));
        }
        return resultado;
    }

    // Maps the names used in the rows of falhas_data() to the calls they stand for, "(id)" marking
    // the overload that reads one entry. The checks inside state what a getter returns when its
    // read fails: an empty list or the placeholder. Being inside a lambda, they leave only the
    // lambda when they fail, so falhas() asks for the test's state afterwards.
    static QHash<QString, std::function<void(dados&)>> operacoes()
    {
        return {
            {"insRelatorio", [](dados& d) { d.insRelatorio(1, "r", "", "", 1, 0, 0, "", 0); }},
            {"getRelatorios", [](dados& d) { QVERIFY(d.getRelatorios().isEmpty()); }},
            {"getRelatorio", [](dados& d) { QVERIFY(d.getRelatorio(1).isEmpty()); }},
            {"insGrupoComando", [](dados& d) { d.insGrupoComando(1, "g", "1 = 2"); }},
            {"limparGrupoComando", [](dados& d) { d.limparGrupoComando(); }},
            {"getGrupoComando", [](dados& d) { QVERIFY(d.getGrupoComando().isEmpty()); }},
            {"getGrupoComando(id)",
             [](dados& d) {
                 // A failed read must give the same placeholder as an unknown group: the id asked
                 // for, the fixed name and an empty configuration.
                 QCOMPARE(d.getGrupoComando(3), (QStringList{"3", QStringLiteral("[excluído]"), ""}));
             }},
            {"insAcaoEmbarcada", [](dados& d) { d.insAcaoEmbarcada(1, "a", "l"); }},
            {"limparAcaoEmbarcada", [](dados& d) { d.limparAcaoEmbarcada(); }},
            {"getAcaoEmbarcada", [](dados& d) { QVERIFY(d.getAcaoEmbarcada().isEmpty()); }},
            {"getAcaoEmbarcada(id)",
             [](dados& d) {
                 // Same rule as for groups, but the third field has a placeholder of its own.
                 QCOMPARE(d.getAcaoEmbarcada(4),
                          (QStringList{"4", QStringLiteral("[excluído]"), QStringLiteral("[login]")}));
             }},
            {"insAcaoEmbarcadaKRX600", [](dados& d) { d.insAcaoEmbarcadaKRX600(5, 7, "novo", 9, "c", "a"); }},
            {"getAcaoEmbarcadaKRX600", [](dados& d) { QVERIFY(d.getAcaoEmbarcadaKRX600().isEmpty()); }},
            {"getAcaoEmbarcadaKRX600(id)", [](dados& d) { QVERIFY(d.getAcaoEmbarcadaKRX600(7).isEmpty()); }},
            {"insLayoutAcaoEmbarcadaKRX600", [](dados& d) { d.insLayoutAcaoEmbarcadaKRX600(5, "L"); }},
            {"remLayoutAcaoEmbarcadaKRX600", [](dados& d) { d.remLayoutAcaoEmbarcadaKRX600(5); }},
            {"getLayoutAcaoEmbarcadaKRX600", [](dados& d) { QVERIFY(d.getLayoutAcaoEmbarcadaKRX600().isEmpty()); }},
            {"getLayoutAcaoEmbarcadaDetalheKRX600",
             [](dados& d) { QVERIFY(d.getLayoutAcaoEmbarcadaDetalheKRX600(5).isEmpty()); }},
            {"limparAcaoEmbarcadaKRX600", [](dados& d) { d.limparAcaoEmbarcadaKRX600(); }},
            {"limparLayoutAcaoEmbarcadaKRX600", [](dados& d) { d.limparLayoutAcaoEmbarcadaKRX600(); }},
            {"limparLayoutAcaoKRX600", [](dados& d) { d.limparLayoutAcaoKRX600(); }},
            {"insFeriado", [](dados& d) { d.insFeriado("1", "2", "Natal", "25/12/2024"); }},
            {"insGrupoFeriado", [](dados& d) { d.insGrupoFeriado("2", "Nacionais"); }},
        };
    }

private slots:
    // QtTest calls this once, before the first init(), so logging is already set up when the first
    // cache is created.
    void initTestCase()
    {
        // The cache logs to the screen until configured; these tests need no log.
        SDebug::instancia().iniciaDebug(0, QString());
    }

    void init()
    {
        m_d = new dados(nullptr);
        // Creation must leave no error, or a later check of the error text would blame the wrong
        // call.
        QCOMPARE(m_d->ultimoErro(), QString());
    }

    void cleanup()
    {
        // The name has to be read while the cache exists, because it is needed after the delete.
        const QString nome = m_d->nomeConexao();
        delete m_d;
        m_d = nullptr;
        // Comes after the delete, since Qt warns and breaks open queries when a connection is
        // removed while still in use. Without it the connection's name would stay registered for
        // the next test.
        QSqlDatabase::removeDatabase(nome);
    }

    // Each column is given as "name TYPE", in the letter case of the CREATE statement: most tables
    // write the types in capitals, the two holiday tables in small letters. The search in
    // esquemas() is case sensitive, so the case counts.
    void esquemas_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QStringList>("colunas");
        QTest::newRow("relatorio") << "relatorio"
                                   << QStringList{"reloid INTEGER", "relnome TEXT", "relparametros TEXT",
                                                  "relicone TEXT", "reltipo INTEGER", "relmenu INTEGER",
                                                  "relcomando INTEGER", "reldispositivos TEXT",
                                                  "equipamento INTEGER"};
        QTest::newRow("grupo_comando") << "grupo_comando"
                                       << QStringList{"grcooid INTEGER", "grconome TEXT", "grcoconfiguracao TEXT"};
        QTest::newRow("acao_embarcada") << "acao_embarcada"
                                        << QStringList{"acemoid INTEGER", "acemnome TEXT", "acemlogin TEXT"};
        QTest::newRow("layout_acao_embarcada_krx600") << "layout_acao_embarcada_krx600"
                                                      << QStringList{"laemoid INTEGER", "laemnome TEXT"};
        QTest::newRow("layout_acao_krx600") << "layout_acao_krx600"
                                            << QStringList{"lamlaemoid INTEGER", "lamaemoid INTEGER"};
        QTest::newRow("acao_embarcada_krx600")
            << "acao_embarcada_krx600"
            << QStringList{"aemoid INTEGER", "aemnome TEXT", "aemtempo INTEGER", "aemcondicao TEXT", "aemacao TEXT"};
        QTest::newRow("feriado_grupo") << "feriado_grupo" << QStringList{"fegoid integer", "fegdescricao text"};
        QTest::newRow("feriado") << "feriado"
                                 << QStringList{"feroid integer", "ferfegoid integer", "fernome text",
                                                "ferdt_feriado timestamp"};
    }
    void esquemas()
    {
        QFETCH(QString, tabela);
        QFETCH(QStringList, colunas);
        // Names in order, with the declared types as written in the CREATE statement.
        QStringList nomes;
        QSqlQuery q(QSqlDatabase::database(m_d->nomeConexao(), false));
        QVERIFY(q.exec(QStringLiteral("PRAGMA table_info(") + tabela + QLatin1Char(')')));
        while (q.next())
            nomes << q.value(1).toString();
        QStringList esperados;
        // Keeps the part before the first space: "reloid INTEGER" gives "reloid".
        for (const QString& c : colunas)
            esperados << c.section(QLatin1Char(' '), 0, 0);
        // Compares the whole list, so an extra column fails here. The text search below would not
        // notice one.
        QCOMPARE(nomes, esperados);
        const QStringList criacao = linhas(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '") + tabela
                                           + QLatin1Char('\''));
        QCOMPARE(criacao.size(), 1);
        // Each search starts where the last match ended, so the columns must appear in this order.
        // indexOf gives -1 for no match, which is below any pos and fails as well.
        int pos = 0;
        for (const QString& c : colunas) {
            const int achada = criacao.first().indexOf(c, pos, Qt::CaseSensitive);
            QVERIFY2(achada >= pos, qPrintable(c + QLatin1String(" in ") + criacao.first()));
            pos = achada + c.size();
        }
        // A new cache holds no rows in these tables, unlike timezone, which is filled on creation.
        QCOMPARE(linhas(QStringLiteral("SELECT count(*) FROM ") + tabela), QStringList{"0"});
    }

    // Definitions keep their limits, apostrophes and repeated ids; NULL reads as the empty text.
    void relatorios()
    {
        QVERIFY(m_d->getRelatorios().isEmpty());
        QVERIFY(m_d->getRelatorio(1).isEmpty());
        QCOMPARE(m_d->ultimoErro(), QString());

        // 4294967295 is the largest unsigned 32-bit value and would turn into -1 if it passed
        // through a signed int on its way in or out. The apostrophes would break a statement that
        // had the texts pasted in.
        m_d->insRelatorio(4294967295u, "Posições d'água", "01000101Início|Fim,", "rel.png", 255, 4294967295u,
                          65535, "RB72's", -1);
        m_d->insRelatorio(2, "Segundo", "", "", 5, 1, 15, "", 7);
        // The second definition with id 2 is added beside the first and does not replace it.
        m_d->insRelatorio(2, "Segundo bis", "", "", 5, 1, 15, "", 7);
        // Written with plain SQL to leave the other columns NULL, which insRelatorio cannot be
        // seen to do with empty texts.
        QVERIFY(sql("INSERT INTO relatorio (reloid, relnome, reltipo) VALUES (3, 'Nulo', 5)"));
        QCOMPARE(m_d->ultimoErro(), QString());

        const QList<QStringList> todos = m_d->getRelatorios();
        // One large id, the two rows with id 2 and the NULL row.
        QCOMPARE(todos.size(), 4);
        QCOMPARE(todos.at(0), (QStringList{"4294967295", "Posições d'água", "01000101Início|Fim,", "rel.png", "255",
                                           "4294967295", "65535", "RB72's"}));
        // NULL numbers read as empty text too, not as "0": the menu and command fields come back
        // empty.
        QCOMPARE(todos.at(3), (QStringList{"3", "Nulo", "", "", "5", "", "", ""}));
        // The getters return eight fields and leave equipamento out, so it has to be read from the
        // table. It is signed, and -1 must survive.
        QCOMPARE(linhas("SELECT equipamento FROM relatorio WHERE reloid = 4294967295"), QStringList{"-1"});

        QCOMPARE(m_d->getRelatorio(4294967295u), todos.at(0));
        const QStringList repetido = m_d->getRelatorio(2);
        // The rows of a repeated id follow one another in one flat list, 2 x 8 = 16 fields. The
        // second row's name is thus at 8 + 1 = 9.
        QCOMPARE(repetido.size(), 16);
        QCOMPARE(repetido.at(1), QStringLiteral("Segundo"));
        QCOMPARE(repetido.at(9), QStringLiteral("Segundo bis"));
        // An unknown report gives an empty list, with no placeholder and no error, unlike an
        // unknown command group.
        QVERIFY(m_d->getRelatorio(99).isEmpty());
        QCOMPARE(m_d->ultimoErro(), QString());
    }

    void gruposComando()
    {
        // Clearing a table that is already empty is not an error.
        m_d->limparGrupoComando();
        QCOMPARE(m_d->ultimoErro(), QString());
        QCOMPARE(m_d->getGrupoComandoUltimo(), 0u);

        const QString configuracao = QStringLiteral("12 = 'a'\n13 = 1");
        m_d->insGrupoComando(3, "Bloqueio d'emergência", configuracao);
        m_d->insGrupoComando(9, "Vazio", QString());
        m_d->insGrupoComando(4294967295u, "Alto", "1 = 1");
        QCOMPARE(m_d->ultimoErro(), QString());
        // The null QString given for group 9 must be stored as empty text; "IS NULL" yields 0 for
        // it.
        QCOMPARE(linhas("SELECT grcoconfiguracao IS NULL FROM grupo_comando WHERE grcooid = 9"), QStringList{"0"});

        QCOMPARE(m_d->getGrupoComando(),
                 (QList<QStringList>{{"3", "Bloqueio d'emergência", configuracao},
                                     {"9", "Vazio", ""},
                                     {"4294967295", "Alto", "1 = 1"}}));
        QCOMPARE(m_d->getGrupoComando(3), (QStringList{"3", "Bloqueio d'emergência", configuracao}));
        QCOMPARE(m_d->getGrupoComando(4294967295u), (QStringList{"4294967295", "Alto", "1 = 1"}));
        // Still 0 after three groups were stored and read, the highest with id 4294967295.
        QCOMPARE(m_d->getGrupoComandoUltimo(), 0u);

        // A group no longer cached: placeholder, and no error.
        QCOMPARE(m_d->getGrupoComando(99), (QStringList{"99", QStringLiteral("[excluído]"), QString()}));
        QCOMPARE(m_d->ultimoErro(), QString());

        // Each reply mirrors the server's last list.
        m_d->limparGrupoComando();
        m_d->insGrupoComando(5, "Novo", "");
        // Only the new group may be left. Group 3, found a moment ago, is now answered with the
        // placeholder, so the getter keeps no copy from before the clear.
        QCOMPARE(m_d->getGrupoComando(), (QList<QStringList>{{"5", "Novo", ""}}));
        QCOMPARE(m_d->getGrupoComando(3), (QStringList{"3", QStringLiteral("[excluído]"), QString()}));
        QCOMPARE(m_d->ultimoErro(), QString());
    }

    void acoesEmbarcadasGerais()
    {
        m_d->limparAcaoEmbarcada();
        m_d->insAcaoEmbarcada(1, "Trava d'baú", "operador");
        m_d->insAcaoEmbarcada(4294967295u, "Sirene", "");
        QCOMPARE(m_d->ultimoErro(), QString());
        QCOMPARE(m_d->getAcaoEmbarcada(),
                 (QList<QStringList>{{"1", "Trava d'baú", "operador"}, {"4294967295", "Sirene", ""}}));
        QCOMPARE(m_d->getAcaoEmbarcada(1), (QStringList{"1", "Trava d'baú", "operador"}));

        // The id asked for is kept in the first field, so a caller can still show which action is
        // gone.
        QCOMPARE(m_d->getAcaoEmbarcada(42),
                 (QStringList{"42", QStringLiteral("[excluído]"), QStringLiteral("[login]")}));
        QCOMPARE(m_d->ultimoErro(), QString());

        m_d->limparAcaoEmbarcada();
        QVERIFY(m_d->getAcaoEmbarcada().isEmpty());
        // The placeholder also stands in for an action that was cached before the clear, and the
        // list getter gives no such entry.
        QCOMPARE(m_d->getAcaoEmbarcada(1).at(1), QStringLiteral("[excluído]"));
        QCOMPARE(m_d->ultimoErro(), QString());
    }

    // The list reply stores names only; a detail reply then fills one action in place.
    void krx600ListaDepoisDetalhe()
    {
        // For these actions an unknown id gives an empty list; the placeholder belongs to
        // acao_embarcada alone.
        QVERIFY(m_d->getAcaoEmbarcadaKRX600(7).isEmpty());
        QCOMPARE(m_d->ultimoErro(), QString());

        m_d->limparAcaoEmbarcadaKRX600();
        // Layout 0 stands for no layout: the action is stored, but no link is written, as the
        // count of layout_acao_krx600 shows further down.
        m_d->insAcaoEmbarcadaKRX600(0, 7, "Porta", 0, QString(), QString());
        m_d->insAcaoEmbarcadaKRX600(0, 8, "Baú d'carga", 0, QString(), QString());
        QCOMPARE(m_d->ultimoErro(), QString());
        QCOMPARE(m_d->getAcaoEmbarcadaKRX600(), (QList<QStringList>{{"7", "Porta"}, {"8", "Baú d'carga"}}));
        // The list getter gives id and name, while the one by id gives all five fields. A detail
        // not yet received reads as "0" and two empty texts.
        QCOMPARE(m_d->getAcaoEmbarcadaKRX600(7), (QStringList{"7", "Porta", "0", "", ""}));
        // The null texts passed above must not become NULL in the table, which the getters would
        // hide.
        QCOMPARE(linhas("SELECT count(*) FROM acao_embarcada_krx600 WHERE aemcondicao IS NULL OR aemacao IS NULL"),
                 QStringList{"0"});

        // Id 7 is already stored, so this call changes its row instead of adding one: the table
        // still has two rows afterwards, and action 8 keeps its empty detail.
        m_d->insAcaoEmbarcadaKRX600(0, 7, "Porta aberta", 65535, "1 2 3", "4 5^6");
        QCOMPARE(m_d->ultimoErro(), QString());
        QCOMPARE(m_d->getAcaoEmbarcadaKRX600(7), (QStringList{"7", "Porta aberta", "65535", "1 2 3", "4 5^6"}));
        QCOMPARE(m_d->getAcaoEmbarcadaKRX600(8), (QStringList{"8", "Baú d'carga", "0", "", ""}));
        QCOMPARE(linhas("SELECT count(*) FROM acao_embarcada_krx600"), QStringList{"2"});
        QCOMPARE(linhas("SELECT count(*) FROM layout_acao_krx600"), QStringList{"0"});

        // A new list reply starts over.
        m_d->limparAcaoEmbarcadaKRX600();
        QVERIFY(m_d->getAcaoEmbarcadaKRX600().isEmpty());
        QCOMPARE(m_d->ultimoErro(), QString());
    }

    void krx600Layouts()
    {
        // Layout list reply, then the actions of layout 5.
        m_d->limparLayoutAcaoEmbarcadaKRX600();
        m_d->insLayoutAcaoEmbarcadaKRX600(5, "Rota d'ouro");
        m_d->insLayoutAcaoEmbarcadaKRX600(6, "Vazio");
        m_d->limparLayoutAcaoKRX600();
        // With a layout other than 0, one call does two things: it stores the action and links it
        // to layout 5.
        m_d->insAcaoEmbarcadaKRX600(5, 7, "Porta", 10, "c7", "a7");
        m_d->insAcaoEmbarcadaKRX600(5, 8, "Baú", 20, "c8", "a8");
        QCOMPARE(m_d->ultimoErro(), QString());

        QCOMPARE(m_d->getLayoutAcaoEmbarcadaKRX600(), (QList<QStringList>{{"5", "Rota d'ouro"}, {"6", "Vazio"}}));
        QCOMPARE(m_d->getLayoutAcaoEmbarcadaDetalheKRX600(5),
                 (QList<QStringList>{{"7", "Porta", "10", "c7", "a7"}, {"8", "Baú", "20", "c8", "a8"}}));
        // A layout without links is a normal case and gives an empty list.
        QVERIFY(m_d->getLayoutAcaoEmbarcadaDetalheKRX600(6).isEmpty());

        // A link whose action is not stored gives no row; the same pair twice gives the action twice.
        QVERIFY(sql("DELETE FROM acao_embarcada_krx600 WHERE aemoid = 8"));
        QCOMPARE(m_d->getLayoutAcaoEmbarcadaDetalheKRX600(5).size(), 1);
        // The action is known and is updated, but the link is inserted without a check for an
        // equal one. That leaves two links and one action, so the join returns the action twice.
        m_d->insAcaoEmbarcadaKRX600(5, 7, "Porta", 10, "c7", "a7");
        QCOMPARE(linhas("SELECT lamlaemoid, lamaemoid FROM layout_acao_krx600 WHERE lamaemoid = 7"),
                 (QStringList{"5|7", "5|7"}));
        QCOMPARE(m_d->getLayoutAcaoEmbarcadaDetalheKRX600(5),
                 (QList<QStringList>{{"7", "Porta", "10", "c7", "a7"}, {"7", "Porta", "10", "c7", "a7"}}));
        QCOMPARE(linhas("SELECT count(*) FROM acao_embarcada_krx600 WHERE aemoid = 7"), QStringList{"1"});

        // The detail of another layout drops every earlier link.
        m_d->limparLayoutAcaoKRX600();
        m_d->insAcaoEmbarcadaKRX600(6, 9, "Sirene", 1, "", "");
        QVERIFY(m_d->getLayoutAcaoEmbarcadaDetalheKRX600(5).isEmpty());
        QCOMPARE(m_d->getLayoutAcaoEmbarcadaDetalheKRX600(6), (QList<QStringList>{{"9", "Sirene", "1", "", ""}}));
        QCOMPARE(m_d->getLayoutAcaoEmbarcadaKRX600().size(), 2);

        // Removing a layout takes its links, never its actions.
        m_d->remLayoutAcaoEmbarcadaKRX600(6);
        QCOMPARE(m_d->getLayoutAcaoEmbarcadaKRX600(), (QList<QStringList>{{"5", "Rota d'ouro"}}));
        QCOMPARE(linhas("SELECT count(*) FROM layout_acao_krx600"), QStringList{"0"});
        QCOMPARE(m_d->getAcaoEmbarcadaKRX600(9), (QStringList{"9", "Sirene", "1", "", ""}));

        // The layout-list clear takes the links too.
        m_d->insAcaoEmbarcadaKRX600(5, 7, "Porta", 10, "c7", "a7");
        m_d->limparLayoutAcaoEmbarcadaKRX600();
        QVERIFY(m_d->getLayoutAcaoEmbarcadaKRX600().isEmpty());
        QCOMPARE(linhas("SELECT count(*) FROM layout_acao_krx600"), QStringList{"0"});
        QCOMPARE(m_d->ultimoErro(), QString());
    }

    // The holiday replies clear by table name and then replace by id.
    void feriadosSubstituidos()
    {
        m_d->limparTabela("feriado_grupo");
        m_d->insGrupoFeriado("2", "Nacionais");
        m_d->insGrupoFeriado("3", "Estaduais");
        m_d->limparTabela("feriado");
        // The ids come as text and are stored as integers, because the columns are declared
        // integer and SQLite converts text that looks like a whole number.
        m_d->insFeriado("10", "2", "Natal", "25/12/2024");
        m_d->insFeriado("11", "3", "Dia d'São Paulo", "25/01/2024");
        QCOMPARE(m_d->ultimoErro(), QString());

        // The same id a second time replaces the holiday, group and date included: 10 moves from
        // group 2 to group 3 and no second row appears.
        m_d->insFeriado("10", "3", "Natal (estadual)", "24/12/2024");
        m_d->insGrupoFeriado("2", "Nacionais d'agora");
        QCOMPARE(m_d->ultimoErro(), QString());

        QCOMPARE(linhas("SELECT feroid, ferfegoid, fernome, ferdt_feriado FROM feriado ORDER BY feroid"),
                 (QStringList{"10|3|Natal (estadual)|24/12/2024", "11|3|Dia d'São Paulo|25/01/2024"}));
        // A column declared timestamp prefers numbers in SQLite, but "25/01/2024" is not a number
        // and stays text exactly as given.
        QCOMPARE(linhas("SELECT typeof(feroid), typeof(ferfegoid), typeof(ferdt_feriado) FROM feriado WHERE feroid = 11"),
                 QStringList{"integer|integer|text"});
        QCOMPARE(linhas("SELECT fegoid, fegdescricao FROM feriado_grupo ORDER BY fegoid"),
                 (QStringList{"2|Nacionais d'agora", "3|Estaduais"}));

        // A new holiday-table reply replaces the whole list.
        m_d->limparTabela("feriado_grupo");
        m_d->insGrupoFeriado("4", "Municipais");
        QCOMPARE(linhas("SELECT fegoid, fegdescricao FROM feriado_grupo"), QStringList{"4|Municipais"});
        // Clearing the groups does not reach the holidays. Both rows stay, although their group 3
        // is no longer stored.
        QCOMPARE(linhas("SELECT count(*) FROM feriado"), QStringList{"2"});
        QCOMPARE(m_d->ultimoErro(), QString());
    }

    // A failed statement leaves its own message, then the database's text, in the error text.
    void falhas_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QStringList>("preparo");
        QTest::addColumn<QStringList>("mensagens");

        const auto semTabela = [](const char* t) { return QStringList{QStringLiteral("DROP TABLE ") + t}; };
        // The trigger aborts with "bloqueado", the text falhas() looks for. It fires once for each
        // affected row, so an UPDATE or DELETE that matches no row still succeeds, and the rows
        // below that use those must first store one.
        const auto bloqueio = [](const char* quando, const char* t) {
            return QStringList{QStringLiteral("CREATE TRIGGER bloqueio BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, "
                                              "'bloqueado'); END")
                                   .arg(QLatin1String(quando), QLatin1String(t))};
        };

        QTest::newRow("insRelatorio") << "insRelatorio" << semTabela("relatorio")
                                      << QStringList{"Erro ao inserir dados na tabela relatorio.\nDetalhes: "};
        QTest::newRow("getRelatorios") << "getRelatorios" << semTabela("relatorio")
                                       << QStringList{"Erro ao obter dados da tabela relatorio.\nDetalhes: "};
        QTest::newRow("getRelatorio") << "getRelatorio" << semTabela("relatorio")
                                      << QStringList{"Erro ao obter dados da tabela relatorio.\nDetalhes: "};
        QTest::newRow("insGrupoComando") << "insGrupoComando" << semTabela("grupo_comando")
                                         << QStringList{"Erro ao inserir dados na tabela grupo_comando.\nDetalhes: "};
        QTest::newRow("limparGrupoComando") << "limparGrupoComando" << semTabela("grupo_comando")
                                            << QStringList{"Erro ao limpar a tabela grupo_comando.\nDetalhes: "};
        QTest::newRow("getGrupoComando") << "getGrupoComando" << semTabela("grupo_comando")
                                         << QStringList{"Erro ao obter dados da tabela grupo_comando.\nDetalhes: "};
        QTest::newRow("getGrupoComando(id)")
            << "getGrupoComando(id)" << semTabela("grupo_comando")
            << QStringList{"Erro ao obter dados da tabela grupo_comando.\nDetalhes: "};
        QTest::newRow("insAcaoEmbarcada") << "insAcaoEmbarcada" << semTabela("acao_embarcada")
                                          << QStringList{"Erro ao inserir dados na tabela acao_embarcada.\nDetalhes: "};
        QTest::newRow("limparAcaoEmbarcada") << "limparAcaoEmbarcada" << semTabela("acao_embarcada")
                                             << QStringList{"Erro ao limpar a tabela acao_embarcada.\nDetalhes: "};
        QTest::newRow("getAcaoEmbarcada") << "getAcaoEmbarcada" << semTabela("acao_embarcada")
                                          << QStringList{"Erro ao obter dados da tabela acao_embarcada.\nDetalhes: "};
        QTest::newRow("getAcaoEmbarcada(id)")
            << "getAcaoEmbarcada(id)" << semTabela("acao_embarcada")
            << QStringList{"Erro ao obter dados da tabela acao_embarcada.\nDetalhes: "};
        // With the table gone, the search for the action fails and the call goes on to insert, so
        // two messages are left, the read's first.
        QTest::newRow("insAcaoEmbarcadaKRX600: read and insert")
            << "insAcaoEmbarcadaKRX600" << semTabela("acao_embarcada_krx600")
            << QStringList{"Erro ao obter dados da tabela acao_embarcada_krx600.\nDetalhes: ",
                           "Erro ao inserir dados na tabela acao_embarcada_krx600.\nDetalhes: "};
        // Action 7 must exist, since the call updates only what its search finds. The id matches
        // the one used in operacoes().
        QTest::newRow("insAcaoEmbarcadaKRX600: update")
            << "insAcaoEmbarcadaKRX600"
            << (QStringList{"INSERT INTO acao_embarcada_krx600 (aemoid, aemnome) VALUES (7, 'velho')"}
                + bloqueio("UPDATE", "acao_embarcada_krx600"))
            << QStringList{"Erro ao alterar dados na tabela acao_embarcada_krx600.\nDetalhes: "};
        // The action itself is stored without trouble here, so only the link's message is left.
        QTest::newRow("insAcaoEmbarcadaKRX600: link")
            << "insAcaoEmbarcadaKRX600" << semTabela("layout_acao_krx600")
            << QStringList{"Erro ao inserir dados na tabela layout_acao_krx600.\nDetalhes: "};
        QTest::newRow("getAcaoEmbarcadaKRX600")
            << "getAcaoEmbarcadaKRX600" << semTabela("acao_embarcada_krx600")
            << QStringList{"Erro ao obter dados da tabela acao_embarcada_krx600.\nDetalhes: "};
        QTest::newRow("getAcaoEmbarcadaKRX600(id)")
            << "getAcaoEmbarcadaKRX600(id)" << semTabela("acao_embarcada_krx600")
            << QStringList{"Erro ao obter dados da tabela acao_embarcada_krx600.\nDetalhes: "};
        QTest::newRow("insLayoutAcaoEmbarcadaKRX600")
            << "insLayoutAcaoEmbarcadaKRX600" << semTabela("layout_acao_embarcada_krx600")
            << QStringList{"Erro ao inserir dados na tabela layout_acao_embarcada_krx600.\nDetalhes: "};
        // Links and layout are deleted by separate statements, each with its own message; this row
        // breaks the first and the next row the second.
        QTest::newRow("remLayoutAcaoEmbarcadaKRX600: links")
            << "remLayoutAcaoEmbarcadaKRX600" << semTabela("layout_acao_krx600")
            << QStringList{"Erro ao excluir dados na tabela layout_acao_krx600.\nDetalhes: "};
        QTest::newRow("remLayoutAcaoEmbarcadaKRX600: layout")
            << "remLayoutAcaoEmbarcadaKRX600" << semTabela("layout_acao_embarcada_krx600")
            << QStringList{"Erro ao excluir dados na tabela layout_acao_embarcada_krx600.\nDetalhes: "};
        QTest::newRow("getLayoutAcaoEmbarcadaKRX600")
            << "getLayoutAcaoEmbarcadaKRX600" << semTabela("layout_acao_embarcada_krx600")
            << QStringList{"Erro ao obter dados da tabela layout_acao_embarcada_krx600.\nDetalhes: "};
        // The dropped table is the link table, yet the message names the action table: the text
        // belongs to the joined query as a whole.
        QTest::newRow("getLayoutAcaoEmbarcadaDetalheKRX600")
            << "getLayoutAcaoEmbarcadaDetalheKRX600" << semTabela("layout_acao_krx600")
            << QStringList{"Erro ao obter dados da tabela acao_embarcada_krx600.\nDetalhes: "};
        // The clears of these two lists use a wording of their own, so the expected text does not
        // begin with "Erro".
        QTest::newRow("limparAcaoEmbarcadaKRX600")
            << "limparAcaoEmbarcadaKRX600" << semTabela("acao_embarcada_krx600")
            << QStringList{QStringLiteral("Não foi possível excluir de acao_embarcada_krx600.\nDetalhes: ")};
        QTest::newRow("limparLayoutAcaoEmbarcadaKRX600")
            << "limparLayoutAcaoEmbarcadaKRX600" << semTabela("layout_acao_embarcada_krx600")
            << QStringList{QStringLiteral("Não foi possível excluir de layout_acao_embarcada_krx600.\nDetalhes: ")};
        QTest::newRow("limparLayoutAcaoEmbarcadaKRX600: links")
            << "limparLayoutAcaoEmbarcadaKRX600" << semTabela("layout_acao_krx600")
            << QStringList{"Erro ao excluir dados na tabela layout_acao_krx600.\nDetalhes: "};
        QTest::newRow("limparLayoutAcaoKRX600") << "limparLayoutAcaoKRX600" << semTabela("layout_acao_krx600")
                                                << QStringList{"Erro ao excluir dados na tabela layout_acao_krx600.\nDetalhes: "};
        // insFeriado deletes the old row before it inserts. A dropped table would already fail at
        // the delete, so a trigger is needed to reach the insert's message.
        QTest::newRow("insFeriado: insert") << "insFeriado" << bloqueio("INSERT", "feriado")
                                            << QStringList{"Erro ao inserir dados na tabela feriado.\nDetalhes: "};
        // The stored row has the id that the call uses, which gives the delete a row to match and
        // the trigger a reason to fire.
        QTest::newRow("insFeriado: delete") << "insFeriado"
            << (QStringList{"INSERT INTO feriado (feroid) VALUES (1)"} + bloqueio("DELETE", "feriado"))
                                            << QStringList{"Erro ao excluir dados na tabela feriado.\nDetalhes: "};
        QTest::newRow("insGrupoFeriado: insert")
            << "insGrupoFeriado" << bloqueio("INSERT", "feriado_grupo")
            << QStringList{"Erro ao inserir dados na tabela feriado_grupo.\nDetalhes: "};
        // Id 2 is the group that the call in operacoes() writes, so the delete meets this row.
        QTest::newRow("insGrupoFeriado: delete")
            << "insGrupoFeriado"
            << (QStringList{"INSERT INTO feriado_grupo (fegoid) VALUES (2)"} + bloqueio("DELETE", "feriado_grupo"))
            << QStringList{"Erro ao excluir dados na tabela feriado_grupo.\nDetalhes: "};
    }
    void falhas()
    {
        QFETCH(QString, operacao);
        QFETCH(QStringList, preparo);
        QFETCH(QStringList, mensagens);

        const auto ops = operacoes();
        // value() on an unknown name would give an empty function, and calling that throws. This
        // check turns a misspelled name into a plain failure.
        QVERIFY2(ops.contains(operacao), qPrintable(operacao));
        // The setup runs after init(), on a cache that is already complete, so only the call under
        // test sees the damage.
        for (const QString& s : preparo)
            QVERIFY(sql(s));
        ops.value(operacao)(*m_d);
        // A failed check inside the called lambda returns only from the lambda; without this the
        // test would go on with a state already known to be wrong.
        if (QTest::currentTestFailed())
            return;

        // Each message in turn, each followed by the database's own text.
        const QString erro = m_d->ultimoErro();
        // Nothing may come before the first expected message, so an unexpected earlier failure is
        // caught here.
        QVERIFY2(erro.startsWith(mensagens.first()), qPrintable(erro));
        int pos = 0;
        for (const QString& m : mensagens) {
            const int achada = erro.indexOf(m, pos);
            QVERIFY2(achada >= pos, qPrintable(erro));
            pos = achada + m.size();
            // Some text has to follow the message, and it must not be the start of the next one.
            // For the row with two messages this proves that the database's text stands between
            // them.
            QVERIFY2(pos < erro.size() && !erro.mid(pos).startsWith(QLatin1String("Erro")), qPrintable(erro));
        }
        QVERIFY2(erro.contains(QLatin1String("no such table")) || erro.contains(QLatin1String("bloqueado")),
                 qPrintable(erro));
        // The text was handed over by the read above, and no second copy may be left.
        QCOMPARE(m_d->ultimoErro(), QString());
    }

    // Steps that go on after a failed one.
    void passosAposFalha()
    {
        // The link still goes in when the action cannot be stored.
        QVERIFY(sql("DROP TABLE acao_embarcada_krx600"));
        m_d->insAcaoEmbarcadaKRX600(5, 7, "Porta", 1, "", "");
        // This read also empties the error text, which the startsWith check further down relies
        // on.
        QVERIFY(!m_d->ultimoErro().isEmpty());
        QCOMPARE(linhas("SELECT lamlaemoid, lamaemoid FROM layout_acao_krx600"), QStringList{"5|7"});

        // The layout goes even when its links could not be removed.
        m_d->insLayoutAcaoEmbarcadaKRX600(5, "L");
        QVERIFY(sql("CREATE TRIGGER bloqueio BEFORE DELETE ON layout_acao_krx600 BEGIN SELECT RAISE(ABORT, 'x'); END"));
        m_d->remLayoutAcaoEmbarcadaKRX600(5);
        QVERIFY(m_d->ultimoErro().startsWith(QLatin1String("Erro ao excluir dados na tabela layout_acao_krx600")));
        QCOMPARE(linhas("SELECT count(*) FROM layout_acao_embarcada_krx600"), QStringList{"0"});
        // The trigger has to go before the next step, which must be able to delete the link that
        // survived.
        QVERIFY(sql("DROP TRIGGER bloqueio"));

        // The layout-list clear empties the links even when its own delete fails.
        QVERIFY(sql("DROP TABLE layout_acao_embarcada_krx600"));
        m_d->limparLayoutAcaoEmbarcadaKRX600();
        QVERIFY(!m_d->ultimoErro().isEmpty());
        // The surviving link 5|7 is gone, so the links are deleted whether or not the delete of
        // the layouts worked.
        QCOMPARE(linhas("SELECT count(*) FROM layout_acao_krx600"), QStringList{"0"});

        // Unknown table names are refused by the clear.
        m_d->insGrupoFeriado("1", "Nacionais");
        // A refused name must touch neither table: the group stored just before stays, and feriado
        // can still be counted, which would fail had it been dropped.
        m_d->limparTabela("feriado_grupo; DROP TABLE feriado");
        QVERIFY(!m_d->ultimoErro().isEmpty());
        QCOMPARE(linhas("SELECT count(*) FROM feriado_grupo"), QStringList{"1"});
        QCOMPARE(linhas("SELECT count(*) FROM feriado"), QStringList{"0"});
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The include after it brings in
// the moc output for the class, which has to be there because Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(tst_dados_acoes)
#include "tst_dados_acoes.moc"
