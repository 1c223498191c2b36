/*
 * Runs Qt Test checks on the `dados` cache: logins with their permission masks and vehicle links,
 * then drivers, branches and driver groups. A new cache is made before a test or data row and
 * closed after it, so rows inserted by one case do not reach the next. Tests mostly write through
 * the `ins…` and `atu…` calls and read back through the getters; where the stored form matters, or
 * a table has to be dropped to force failures, they run raw SQL on the cache's own connection.
 * Errors are not returned by these calls, so `ultimoErro()` is read afterwards: empty after good
 * calls, a fixed message plus driver text after failed ones.
 */
#include "dados.h"
#include "dadoslogin.h"
#include "sdebug.h"
#include "testsupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <limits>
#include <memory>

namespace {
// Sets all 64 bits. The value is above the largest signed 64-bit integer, so it only survives
// storage if the mask is never squeezed through a signed number.
const quint64 kTodosOsBits = std::numeric_limits<quint64>::max();

// Builds an expected row from text split at "|"; the input is read as UTF-8 so that accented names
// compare correctly. Empty parts are kept, so `linha("")` would be a list holding one empty
// string, not an empty list. Cases that expect nothing therefore use `QStringList()`.
QStringList linha(const char* lista)
{
    return QString::fromUtf8(lista).split(QLatin1Char('|'));
}
} // namespace

// Qt Test runs the private slots as tests, while the helpers above them stay ordinary methods. A
// slot whose name ends in `_data` supplies the rows for the slot of the same name without that
// ending.
class tst_dados_logins : public QObject
{
    Q_OBJECT

    std::unique_ptr<dados> cache;

    // Looks the connection up by the name the cache gives, so raw SQL sees the same tables the
    // cache works on. It needs a live `cache`.
    QSqlDatabase bd() const { return QSqlDatabase::database(cache->nomeConexao()); }

    // Runs a statement behind the cache's back, to drop tables or plant values. A failed check
    // marks the test as failed but returns only from this helper, so the calling test carries on.
    void executarSql(const QString& sql)
    {
        QSqlQuery q(bd());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }

    // Raw text and storage class of one column of one login, as the table holds it.
    QPair<QString, QString> colunaBruta(const char* coluna, quint32 logoid)
    {
        QSqlQuery q(bd());
        // A column name cannot be a bound value, so it is put into the text, and `arg` fills both
        // `%1` places. Only fixed names from the tests may be passed here. `typeof` tells a mask
        // kept as text from one kept as a number, which the value alone would not show.
        q.prepare(QStringLiteral("select %1, typeof(%1) from login where logoid = ?").arg(QLatin1String(coluna)));
        // Widened to a signed 64-bit value so that ids in the upper half of the 32-bit range stay
        // positive.
        q.addBindValue(qint64(logoid));
        if (!q.exec() || !q.next())
            return {};
        return {q.value(0).toString(), q.value(1).toString()};
    }

    // Reduces rows to one column, the id by default, so that order and membership can be compared
    // in one line. `value` gives an empty string for a row that is too short instead of asserting.
    static QStringList ids(const QList<QStringList>& linhas, int coluna = 0)
    {
        QStringList r;
        for (const QStringList& l : linhas)
            r << l.value(coluna);
        return r;
    }

    // Branches 10 and 11 of client 1, branch 20 of client 2.
    void semearMotoristas()
    {
        cache->insFilial(10, QStringLiteral("Matriz"), 1);
        cache->insFilial(11, QStringLiteral("filial Norte"), 1);
        cache->insFilial(20, QStringLiteral("Outra"), 2);
        // The arguments are id, name, a flag that `getMotoristas` returns as its last column,
        // document type, document number, login and client. Ana and Bruno share client 1 but
        // differ in document type, and Caio is alone in client 2, which lets the validation rows
        // vary one condition at a time.
        cache->insMotorista(1, QStringLiteral("Ana"), 0, QStringLiteral("R"), QStringLiteral("123"), 500, 1);
        cache->insMotorista(2, QStringLiteral("Bruno"), 0, QStringLiteral("F"), QStringLiteral("999"), 600, 1);
        cache->insMotorista(3, QStringLiteral("Caio"), 0, QStringLiteral("R"), QStringLiteral("777"), 700, 2);
        cache->insMotorista(4, QStringLiteral("Geral"), 1, QString(), QString(), 0, 1);
    }

private slots:
    // Runs before each test function and before each data row, so tests can reuse the same ids
    // without clashing.
    void init() { cache = std::make_unique<dados>(nullptr); }
    void cleanup()
    {
        // Qt Test calls this even when a check in the test has failed, so the cache is closed in
        // that case too.
        testsupport::fecharCache(cache);
    }

    // ---- logins ----

    void mascaraGuardadaComoTextoDecimal_data()
    {
        QTest::addColumn<quint64>("mascara");
        QTest::addColumn<QString>("texto");
        QTest::newRow("zero") << quint64(0) << QStringLiteral("0");
        QTest::newRow("bit 0") << quint64(1) << QStringLiteral("1");
        // 2^63 is 9223372036854775808, one more than the largest signed 64-bit integer. This is
        // the first mask that a signed conversion would turn negative.
        QTest::newRow("bit 63") << (quint64(1) << 63) << QStringLiteral("9223372036854775808");
        QTest::newRow("2^64-1") << kTodosOsBits << QStringLiteral("18446744073709551615");
    }

    void mascaraGuardadaComoTextoDecimal()
    {
        QFETCH(quint64, mascara);
        QFETCH(QString, texto);
        const char* colunas[] = {"logpermissao_visualizacao", "logpermissao_comando", "logpermissao_especial"};

        // Each mask in its own column, the others different, so a swapped column shows.
        cache->insLogin(dadosLogin(7, QStringLiteral("u"), QStringLiteral("n"), QStringLiteral("e"),
                                   QStringLiteral("s"), mascara, 5, 6));
        cache->atuLogin(8, QString(), QString(), QString(), 0, 0, 0); // no such id: nothing changes
        QCOMPARE(cache->ultimoErro(), QString());
        // Both parts matter: the digits must be exact and the storage class must be text.
        QCOMPARE(colunaBruta(colunas[0], 7), qMakePair(texto, QStringLiteral("text")));
        QCOMPARE(colunaBruta(colunas[1], 7).first, QStringLiteral("5"));

        dadosLogin l = cache->getLogin(7);
        QCOMPARE(l.getPermVisualizacao(), mascara);
        QCOMPARE(l.getPermComandos(), quint64(5));
        QCOMPARE(l.getPermEspecial(), quint64(6));
        // Row 0 is the header, so row 1 is the login. Its first five columns are id, login, name,
        // email and password, and `mid(5)` leaves the three masks.
        QCOMPARE(cache->getLogins().value(1).mid(5), (QStringList{texto, QStringLiteral("5"), QStringLiteral("6")}));

        // The update writes the same text form, into all three columns.
        cache->atuLogin(7, QStringLiteral("n"), QStringLiteral("e"), QStringLiteral("s"), 1, mascara, mascara);
        QCOMPARE(cache->ultimoErro(), QString());
        // The first mask is now 1 and the other two hold the large value, the reverse of the
        // insert, so the large value is checked in all three columns over the test.
        QCOMPARE(colunaBruta(colunas[0], 7).first, QStringLiteral("1"));
        for (int i = 1; i < 3; ++i)
            QCOMPARE(colunaBruta(colunas[i], 7), qMakePair(texto, QStringLiteral("text")));
        l = cache->getLogin(7);
        QCOMPARE(l.getPermComandos(), mascara);
        QCOMPARE(l.getPermEspecial(), mascara);
    }

    void mascaraIlegivelLidaComoZero()
    {
        // Plants three masks that do not fit an unsigned 64-bit number: letters, a negative
        // number, and 2^64, which is one above the maximum. Raw SQL is needed because the
        // `dadosLogin` constructor takes numbers.
        executarSql(QStringLiteral("insert into login values (3, 'x', 'n', 'e', 's', 'abc', '-1', "
                                   "'18446744073709551616')"));
        const dadosLogin l = cache->getLogin(3);
        // The id must still be read, which shows that the zeros below come from the masks and not
        // from a default record returned for a missing row.
        QCOMPARE(l.getLogoid(), quint32(3));
        QCOMPARE(l.getPermVisualizacao(), quint64(0));
        QCOMPARE(l.getPermComandos(), quint64(0));
        QCOMPARE(l.getPermEspecial(), quint64(0));
    }

    void loginGuardadoSemAlterarTextos()
    {
        const QString nome = QStringLiteral("D'Ávila");
        const QString email = QStringLiteral("o'neil@x.com");
        // Quotes, a semicolon and a comment mark would break or alter a statement built by joining
        // strings. The value has to come back unchanged.
        const QString senha = QStringLiteral("a'b\"; drop table login; --");
        // 4294967295 is the largest 32-bit unsigned id; handled as a signed 32-bit number it would
        // become -1 and the lookup or the listed text would differ.
        cache->insLogin(dadosLogin(4294967295u, QStringLiteral("joão"), nome, email, senha, 1, 2, 3));
        QCOMPARE(cache->ultimoErro(), QString());

        const dadosLogin l = cache->getLogin(4294967295u);
        QCOMPARE(l.getLogoid(), 4294967295u);
        QCOMPARE(l.getLogin(), QStringLiteral("joão"));
        QCOMPARE(l.getNome(), nome);
        QCOMPARE(l.getEmail(), email);
        QCOMPARE(l.getSenha(), senha);
        QCOMPARE(cache->getLogins().value(1),
                 (QStringList{QStringLiteral("4294967295"), QStringLiteral("joão"), nome, email, senha,
                              QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));

        // Absent id: the default record, and no error.
        const dadosLogin ausente = cache->getLogin(5);
        QCOMPARE(ausente.getLogoid(), quint32(0));
        QVERIFY(ausente.getLogin().isEmpty() && ausente.getSenha().isEmpty());
        // The OR of the three masks is zero only when each of them is zero.
        QCOMPARE(ausente.getPermVisualizacao() | ausente.getPermComandos() | ausente.getPermEspecial(), quint64(0));
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void atuLoginMudaSoAsLinhasDoId()
    {
        cache->insLogin(dadosLogin(1, QStringLiteral("um"), QStringLiteral("Um"), QStringLiteral("1@x"),
                                   QStringLiteral("s1"), 1, 1, 1));
        cache->insLogin(dadosLogin(2, QStringLiteral("dois"), QStringLiteral("Dois"), QStringLiteral("2@x"),
                                   QStringLiteral("s2"), 2, 2, 2));
        // The arguments after the id are name, email, password and the masks for viewing, commands
        // and special rights. There is none for the login name. The masks 9, 8 and 7 differ so
        // that a swap would show.
        cache->atuLogin(1, QStringLiteral("Novo"), QStringLiteral("n@x"), QStringLiteral("n'1"), 9, 8, 7);
        QCOMPARE(cache->ultimoErro(), QString());

        const dadosLogin um = cache->getLogin(1);
        QCOMPARE(um.getLogin(), QStringLiteral("um")); // the login name is not changed
        QCOMPARE(um.getNome(), QStringLiteral("Novo"));
        QCOMPARE(um.getEmail(), QStringLiteral("n@x"));
        QCOMPARE(um.getSenha(), QStringLiteral("n'1"));
        QCOMPARE(um.getPermVisualizacao(), quint64(9));
        QCOMPARE(um.getPermComandos(), quint64(8));
        QCOMPARE(um.getPermEspecial(), quint64(7));
        // The second login guards the condition on the id: an update without it would rename this
        // row as well.
        QCOMPARE(cache->getLogin(2).getNome(), QStringLiteral("Dois"));
        QCOMPARE(cache->getLogin(2).getPermVisualizacao(), quint64(2));
    }

    void getLoginsCabecalhoEOrdemSemCaixa()
    {
        const QStringList cabecalho = linha("logoid|loglogin|lognome|logemail|logsenha|"
                                            "logpermissao_visualizacao|logpermissao_comando|logpermissao_especial");
        // With no logins the result still holds the header row, so callers must not take a
        // non-empty list to mean that logins exist.
        QCOMPARE(cache->getLogins(), QList<QStringList>{cabecalho});

        // Ids follow insertion order: beta 1, Alfa 2, alfa2 3, Ágata 4. Sorted by login name they
        // read 2, 3, 1, 4, so the order cannot come from the id.
        int id = 1;
        for (const char* nome : {"beta", "Alfa", "alfa2", "Ágata"})
            cache->insLogin(dadosLogin(id++, QString::fromUtf8(nome), QString(), QString(), QString(), 0, 0, 0));
        const QList<QStringList> logins = cache->getLogins();
        QCOMPARE(logins.value(0), cabecalho);
        // Only ASCII letters are folded: a name beginning with an accented letter sorts after Z.
        QCOMPARE(ids(logins.mid(1), 1), linha("Alfa|alfa2|beta|Ágata"));
        QCOMPARE(ids(logins.mid(1), 0), linha("2|3|1|4"));

        cache->remLogin(2);
        cache->limparLogins();
        // One row is left, the header.
        QCOMPARE(cache->getLogins().size(), 1);
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void vinculosDoUltimoLoginPedido()
    {
        // The plate is passed before the name, but the getters return id, name, plate.
        cache->insVeiculoGerenciadora(1, QStringLiteral("BBB1111"), QStringLiteral("beta"));
        cache->insVeiculoGerenciadora(2, QStringLiteral("CCC2222"), QStringLiteral("Alfa"));
        cache->insVeiculoGerenciadora(3, QStringLiteral("AAA3333"), QStringLiteral("alfa"));
        cache->insVeiculoGerenciadora(4, QStringLiteral("ZZZ0000"), QStringLiteral("beta"));

        // No links: everything outside, nothing inside.
        QCOMPARE(ids(cache->getLoginVeiculosFora(10)), linha("3|2|1|4"));
        QCOMPARE(cache->getLoginVeiculosDentro(10), QList<QStringList>());

        // Reply for login 10, then for login 20: the table keeps the last login's links only.
        cache->limparLogin_veiculo();
        cache->insLogin_veiculo(10, 1);
        cache->insLogin_veiculo(10, 2);
        cache->limparLogin_veiculo();
        cache->insLogin_veiculo(20, 4);
        cache->insLogin_veiculo(20, 1);
        cache->insLogin_veiculo(20, 99); // vehicle not in veiculo_gerenciadora
        QCOMPARE(cache->ultimoErro(), QString());

        // The second clear removed login 10's links along with the rest, so only the login asked
        // for last has any.
        QCOMPARE(cache->getLogin_veiculo(10), QStringList());
        // The raw link list keeps insertion order and includes 99, although no such vehicle is
        // stored.
        QCOMPARE(cache->getLogin_veiculo(20), linha("4|1|99"));
        // Vehicle 99 is left out here because there is no vehicle row to supply its name and
        // plate. Rows 1 and 4 follow the name and plate order, not the order of linking.
        QCOMPARE(cache->getLoginVeiculosDentro(20),
                 (QList<QStringList>{linha("1|beta|BBB1111"), linha("4|beta|ZZZ0000")}));
        QCOMPARE(cache->getLoginVeiculosFora(20), (QList<QStringList>{linha("3|alfa|AAA3333"),
                                                                    linha("2|Alfa|CCC2222")}));
        // Links of login 20 must not count against login 10, so all four vehicles are outside for
        // it.
        QCOMPARE(ids(cache->getLoginVeiculosFora(10)).size(), 4);

        // Removing a login keeps its links; removing the links is its own operation.
        cache->insLogin(dadosLogin(20, QStringLiteral("l"), QString(), QString(), QString(), 0, 0, 0));
        cache->remLogin(20);
        QCOMPARE(cache->getLogin(20).getLogoid(), quint32(0));
        QCOMPARE(cache->getLogin_veiculo(20).size(), 3);
        cache->remLogin_veiculo(20);
        QCOMPARE(cache->getLogin_veiculo(20), QStringList());

        // Opening the user window again empties the manager's vehicles before the next reply.
        cache->limparVeiculoGerenciadora();
        cache->insVeiculoGerenciadora(5, QStringLiteral("NEW0005"), QStringLiteral("c"));
        // Vehicle 5 is the only one left in the list and login 20 has no links by now, so it alone
        // is outside.
        QCOMPARE(ids(cache->getLoginVeiculosFora(20)), linha("5"));
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void falhasDasOperacoesDeLogin()
    {
        // With the tables gone, each call below must fail in the driver, which reaches the error
        // branches without any mock.
        executarSql(QStringLiteral("drop table login"));
        executarSql(QStringLiteral("drop table login_veiculo"));
        executarSql(QStringLiteral("drop table veiculo_gerenciadora"));

        // Each operation leaves its own message followed by the driver's text.
        const QList<QPair<std::function<void()>, QString>> casos = {
            {[&] { cache->insLogin(dadosLogin()); }, QStringLiteral("Erro ao inserir dados na tabela login.\nDetalhes: ")},
            {[&] { cache->atuLogin(1, QString(), QString(), QString(), 0, 0, 0); },
             QStringLiteral("Não foi possível atualizar o login em memória.\nDetalhes: ")},
            {[&] { cache->remLogin(1); }, QStringLiteral("Não foi possível excluir o login.\nDetalhes: ")},
            {[&] { cache->limparLogins(); }, QStringLiteral("Erro ao limpar a tabela login.\nDetalhes: ")},
            {[&] { cache->insLogin_veiculo(1, 2); },
             QStringLiteral("Erro ao inserir dados na tabela login_veiculo.\nDetalhes: ")},
            {[&] { cache->remLogin_veiculo(1); }, QStringLiteral("Não foi possível excluir de login_veiculo.\nDetalhes: ")},
            {[&] { cache->limparLogin_veiculo(); }, QStringLiteral("Erro ao limpar a tabela login_veiculo.\nDetalhes: ")},
            {[&] { cache->insVeiculoGerenciadora(1, QString(), QString()); },
             QStringLiteral("Erro ao inserir dados na tabela veiculo_gerenciadora.\nDetalhes: ")},
            {[&] { cache->limparVeiculoGerenciadora(); },
             QStringLiteral("Erro ao limpar a tabela veiculo_gerenciadora.\nDetalhes: ")},
            {[&] { QCOMPARE(cache->getLogins().size(), 1); },
             QStringLiteral("Erro ao obter dados da tabela logins.\nDetalhes: ")},
            {[&] { QCOMPARE(cache->getLogin(1).getLogoid(), quint32(0)); },
             QStringLiteral("Erro ao obter dados da tabela login.\nDetalhes: ")},
            {[&] { QCOMPARE(cache->getLogin_veiculo(1), QStringList()); },
             QStringLiteral("Erro ao obter dados da tabela login_veiculo.\nDetalhes: ")},
            {[&] { QCOMPARE(cache->getLoginVeiculosFora(1), QList<QStringList>()); },
             QStringLiteral("Erro ao obter dados na consulta login_veiculo.\nDetalhes: ")},
            {[&] { QCOMPARE(cache->getLoginVeiculosDentro(1), QList<QStringList>()); },
             QStringLiteral("Erro ao obter dados na consulta login_veiculos.\nDetalhes: ")},
        };
        for (const auto& caso : casos) {
            // A `QCOMPARE` inside a case returns only from its lambda, so the message check below
            // still runs. The getters differ on failure: `getLogins` still gives its header row,
            // while the link and vehicle getters give empty lists and `getLogin` a default record.
            caso.first();
            const QString erro = cache->ultimoErro();
            // The length test makes sure that driver text follows the fixed prefix, since
            // `startsWith` alone would accept a message with no details.
            QVERIFY2(erro.startsWith(caso.second) && erro.size() > caso.second.size(), qPrintable(erro));
        }
    }

    void senhaNuncaVaiAoLog()
    {
        SDebug& log = SDebug::instancia();
        // The logger is one shared instance, so its mask and file are saved here and put back
        // before the final checks. Otherwise later tests would write to this temporary log.
        const quint8 mascara = log.mascara();
        const QString arquivo = log.arquivo();
        const QString caminho = testsupport::caminhoTemporario(QStringLiteral("logins.log"));
        log.iniciaDebug(SDebug::BANCO | SDebug::ARQUIVO, caminho);

        // The text appears nowhere else in the data, so finding it in the log could only mean that
        // a password was written.
        const QString senha = QStringLiteral("S3gr3d0-unico");
        cache->insLogin(dadosLogin(1, QStringLiteral("u"), QStringLiteral("n"), QStringLiteral("e"), senha, 1, 2, 3));
        cache->getLogins();
        cache->getLogin(1);
        // The first calls cover the successful path. Dropping the table makes the next insert,
        // update and read fail, since error logging is another place where bound values could be
        // written out.
        executarSql(QStringLiteral("drop table login"));
        cache->insLogin(dadosLogin(2, QStringLiteral("u"), QStringLiteral("n"), QStringLiteral("e"), senha, 1, 2, 3));
        cache->atuLogin(1, QStringLiteral("n"), QStringLiteral("e"), senha, 1, 2, 3);
        cache->getLogins();
        log.iniciaDebug(mascara, arquivo);

        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray texto = f.readAll();
        // Without this check an empty log would pass the password check below and prove nothing.
        QVERIFY2(texto.contains("erro="), texto.constData()); // the failures were logged...
        QVERIFY(!texto.contains(senha.toUtf8()));            // ...without the password
        // The last error comes from the final `getLogins` and must still be kept while logging is
        // on.
        QVERIFY(cache->ultimoErro().contains(QLatin1String("login")));
    }

    // ---- drivers, branches and driver groups ----

    void motoristasListaERemocao()
    {
        // A driver-list reply handled twice (the embedded-action list asked for it too).
        for (int vez = 0; vez < 2; ++vez) {
            // The first pass clears through `limparMotoristas` and the second through
            // `limparTabelaMotorista`, so both are exercised. The second has to remove the four
            // drivers from the first pass, or seeding the same ids again would not give the clean
            // list expected below.
            vez == 0 ? cache->limparMotoristas() : cache->limparTabelaMotorista();
            semearMotoristas();
            cache->limparFiliais();
        }
        // Branches were cleared at the end of each pass, yet every driver is still listed, so the
        // listing does not depend on them.
        QCOMPARE(cache->getMotoristas(), (QList<QStringList>{linha("1|Ana|0"), linha("2|Bruno|0"),
                                                              linha("3|Caio|0"), linha("4|Geral|1")}));
        cache->remMotorista(42); // absent: nothing changes, no error
        cache->remMotorista(2);
        QCOMPARE(ids(cache->getMotoristas()), linha("1|3|4"));
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void validaMotorista_data()
    {
        // `motoid` is the driver to leave out of the search, with 0 matching none of the seeded
        // ids, and `filioid` selects the client whose drivers are searched. The expected list is
        // the conflicting driver's name followed by a marker for each thing that matches, or empty
        // when there is no conflict.
        QTest::addColumn<QString>("numDoc");
        QTest::addColumn<QString>("tipoDoc");
        QTest::addColumn<quint32>("login");
        QTest::addColumn<quint32>("motoid");
        QTest::addColumn<quint32>("filioid");
        QTest::addColumn<QStringList>("esperado");

        QTest::newRow("login e documento") << "123" << "R" << 500u << 0u << 10u << linha("Ana|LOGIN|DOCUMENTO");
        QTest::newRow("so documento") << "123" << "R" << 555u << 0u << 10u << linha("Ana|DOCUMENTO");
        // Branch 11 belongs to client 1, and so does Bruno. The search covers the client and not
        // just the one branch; the document matches nobody, so only LOGIN is reported.
        QTest::newRow("so login, outra filial do cliente") << "000" << "R" << 600u << 0u << 11u << linha("Bruno|LOGIN");
        // Ana's 123 is of type R, so number and type must match together, and the next row shows
        // that the case of the type counts too.
        QTest::newRow("mesmo numero, outro tipo") << "123" << "F" << 555u << 0u << 10u << QStringList();
        QTest::newRow("tipo em outra caixa") << "123" << "r" << 555u << 0u << 10u << QStringList();
        QTest::newRow("outro cliente") << "777" << "R" << 700u << 0u << 10u << QStringList();
        // Same document and login as the row above, but branch 20 leads to client 2, where Caio
        // is. Only the branch changes the outcome.
        QTest::newRow("no cliente do outro") << "777" << "R" << 700u << 0u << 20u << linha("Caio|LOGIN|DOCUMENTO");
        // Saving Ana again under her own id must not report her as a conflict with herself.
        QTest::newRow("o proprio id excluido") << "123" << "R" << 500u << 1u << 10u << QStringList();
        QTest::newRow("outro id nao exclui") << "123" << "R" << 500u << 2u << 10u << linha("Ana|LOGIN|DOCUMENTO");
        // An unknown branch leads to no client, so nothing matches even though Ana has this
        // document and login. An empty answer therefore does not prove that the branch exists.
        QTest::newRow("filial ausente") << "123" << "R" << 500u << 0u << 99u << QStringList();
        QTest::newRow("sem conflito") << "555" << "C" << 1u << 0u << 10u << QStringList();
    }

    void validaMotorista()
    {
        QFETCH(QString, numDoc);
        QFETCH(QString, tipoDoc);
        QFETCH(quint32, login);
        QFETCH(quint32, motoid);
        QFETCH(quint32, filioid);
        QFETCH(QStringList, esperado);
        semearMotoristas();
        QCOMPARE(cache->validaMotorista(numDoc, tipoDoc, login, motoid, filioid), esperado);
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void validaMotoristaDoisConflitantesNomeiaUm()
    {
        semearMotoristas();
        // Ana holds the document, Bruno the login: only the first row found is named, with its markers.
        const QStringList r = cache->validaMotorista(QStringLiteral("123"), QStringLiteral("R"), 600, 0, 10);
        // No order is promised between the two, so either name is accepted. The markers must
        // belong to the named driver: Ana with LOGIN would be wrong, because 600 is Bruno's.
        QVERIFY2(r == linha("Ana|DOCUMENTO") || r == linha("Bruno|LOGIN"), qPrintable(r.join(QLatin1Char(','))));
    }

    void filiais()
    {
        semearMotoristas();
        const QStringList cab = linha("filioid|filinome");
        // Ordered by name without regard to case: "filial Norte" comes before "Matriz", whereas
        // byte order would put the capital M first.
        const QList<QStringList> todas{cab, linha("11|filial Norte"), linha("10|Matriz"), linha("20|Outra")};
        // Zero or a negative number asks for the branches of every client.
        QCOMPARE(cache->getFiliais(0), todas);
        QCOMPARE(cache->getFiliais(-5), todas);
        // A positive argument is a branch id, not a client id: branch 10 leads to client 1, and
        // both branches of that client come back.
        QCOMPARE(cache->getFiliais(10), (QList<QStringList>{cab, linha("11|filial Norte"), linha("10|Matriz")}));
        QCOMPARE(cache->getFiliais(20), (QList<QStringList>{cab, linha("20|Outra")}));
        // An unknown branch gives only the header, and it is not an error.
        QCOMPARE(cache->getFiliais(99), QList<QStringList>{cab});
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void gruposDeMotoristas()
    {
        semearMotoristas();
        cache->limparGrupoMotorista();
        // The last two arguments are the client and a status. Status 0 is listed; 1 and 2 are both
        // treated as deleted.
        cache->insGrupoMotorista(1, QStringLiteral("noite"), 1, 0);
        cache->insGrupoMotorista(2, QStringLiteral("Dia"), 1, 0);
        cache->insGrupoMotorista(3, QStringLiteral("Antigo"), 1, 1);
        cache->insGrupoMotorista(4, QStringLiteral("Velho"), 1, 2);
        cache->insGrupoMotorista(5, QStringLiteral("Externo"), 2, 0);

        const QStringList cab = linha("mogroid|mogrnome");
        QCOMPARE(cache->getGrupoMotorista(),
                 (QList<QStringList>{cab, linha("2|Dia"), linha("5|Externo"), linha("1|noite")}));
        // Despite the method's name, the argument is a branch id: 11 leads to client 1 and 20 to
        // client 2, and 99 leads nowhere.
        QCOMPARE(cache->getGrupoMotoristaClioid(11), (QList<QStringList>{cab, linha("2|Dia"), linha("1|noite")}));
        QCOMPARE(cache->getGrupoMotoristaClioid(20), (QList<QStringList>{cab, linha("5|Externo")}));
        QCOMPARE(cache->getGrupoMotoristaClioid(99), QList<QStringList>{cab});

        QCOMPARE(cache->getNomeGrupoMotorista(1, true), QStringLiteral("noite"));
        QCOMPARE(cache->getNomeGrupoMotorista(1, false), QStringLiteral("noite"));
        // With `true`, deleted groups are found as well and the name gets a suffix saying so. With
        // `false`, a deleted group gives an empty string, the same answer as an unknown id.
        QCOMPARE(cache->getNomeGrupoMotorista(3, true), QStringLiteral("Antigo - Grupo Excluído"));
        QCOMPARE(cache->getNomeGrupoMotorista(4, true), QStringLiteral("Velho - Grupo Excluído"));
        QCOMPARE(cache->getNomeGrupoMotorista(4, false), QString());
        QCOMPARE(cache->getNomeGrupoMotorista(77, true), QString());
        QCOMPARE(cache->ultimoErro(), QString());

        cache->limparGrupoMotorista();
        QCOMPARE(cache->getGrupoMotorista(), QList<QStringList>{cab});
    }

    void falhasDasOperacoesDeMotorista()
    {
        executarSql(QStringLiteral("drop table motorista"));
        executarSql(QStringLiteral("drop table filial"));
        executarSql(QStringLiteral("drop table grupoMotorista"));

        // The two group lists and both forms of the name lookup share one message, so the text
        // alone does not tell which of them failed.
        const QString grupo = QStringLiteral("Erro ao obter dados da tabela grupoMotorista.\nDetalhes: ");
        const QList<QPair<std::function<void()>, QString>> casos = {
            {[&] { cache->insMotorista(1, QString(), 0, QString(), QString(), 0, 0); },
             QStringLiteral("Erro ao inserir dados na tabela motorista.\nDetalhes: ")},
            {[&] { cache->remMotorista(1); }, QStringLiteral("Erro ao deletar motorista da tabela motorista.\nDetalhes: ")},
            {[&] { cache->limparMotoristas(); },
             QStringLiteral("Erro ao deletar motoristas da tabela motorista.\nDetalhes: ")},
            {[&] { cache->limparTabelaMotorista(); },
             QStringLiteral("Erro ao excluir dados na tabela motorista.\nDetalhes: ")},
            {[&] { cache->insFilial(1, QString(), 0); }, QStringLiteral("Erro ao inserir dados na tabela filial.\nDetalhes: ")},
            {[&] { cache->limparFiliais(); }, QStringLiteral("Erro ao limpar a tabela filial.\nDetalhes: ")},
            {[&] { cache->insGrupoMotorista(1, QString(), 0, 0); },
             QStringLiteral("Erro ao inserir dados na tabela grupoMotorista.\nDetalhes: ")},
            {[&] { cache->limparGrupoMotorista(); }, QStringLiteral("Erro ao limpar a tabela grupoMotorista.\nDetalhes: ")},
            {[&] { QCOMPARE(cache->getMotoristas(), QList<QStringList>()); },
             QStringLiteral("Erro ao obter dados da tabela motorista.\nDetalhes: ")},
            {[&] { QCOMPARE(cache->validaMotorista(QStringLiteral("1"), QStringLiteral("R"), 1, 0, 1), QStringList()); },
             QStringLiteral("Erro ao obter dados da tabela.\nDetalhes: ")},
            {[&] { QCOMPARE(cache->getFiliais(0), QList<QStringList>{linha("filioid|filinome")}); },
             QStringLiteral("Erro ao obter dados da tabela filial.\nDetalhes: ")},
            {[&] { QCOMPARE(cache->getGrupoMotorista(), QList<QStringList>{linha("mogroid|mogrnome")}); }, grupo},
            {[&] { QCOMPARE(cache->getGrupoMotoristaClioid(1), QList<QStringList>{linha("mogroid|mogrnome")}); }, grupo},
            {[&] { QCOMPARE(cache->getNomeGrupoMotorista(1, true), QString()); }, grupo},
            {[&] { QCOMPARE(cache->getNomeGrupoMotorista(1, false), QString()); }, grupo},
        };
        for (const auto& caso : casos) {
            // On failure the branch and group lists keep their header row, while the driver list,
            // the validation result and the group name are empty. An empty validation result can
            // therefore mean a failed query as well as no conflict, and only `ultimoErro()` tells
            // them apart.
            caso.first();
            const QString erro = cache->ultimoErro();
            QVERIFY2(erro.startsWith(caso.second) && erro.size() > caso.second.size(), qPrintable(erro));
        }
    }
};

// Supplies a `main` with a core application and no GUI, so the tests need no display. The class is
// declared in a .cpp, so the generated moc code has to be included after it.
QTEST_GUILESS_MAIN(tst_dados_logins)
#include "tst_dados_logins.moc"
