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
};

QStringList tabelasNaOrdemDeCriacao(const QString& conexao)
{
    QStringList nomes;
    QSqlQuery q(QSqlDatabase::database(conexao));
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
        testsupport::fecharCache(cache);
    }

    void cacheNovoTem44TabelasEmOrdem()
    {
        QCOMPARE(cache->ultimoErro(), QString());
        QCOMPARE(dados::tabelas().size(), 44);
        QCOMPARE(tabelasNaOrdemDeCriacao(cache->nomeConexao()).join(QLatin1Char(' ')), dados::tabelas().join(QLatin1Char(' ')));
    }

    void timezoneTemUmaLinhaPorFuso()
    {
        QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        QSqlQuery q(QSqlDatabase::database(cache->nomeConexao()));
        QVERIFY(q.exec(QStringLiteral("select tzid, tznome from timezone order by tzid")));
        int i = 0;
        while (q.next()) {
            QCOMPARE(q.value(0).toInt(), i);
            QCOMPARE(q.value(1).toString(), QString::fromLatin1(ids.value(i)));
            ++i;
        }
        QCOMPARE(i, ids.size());
        QVERIFY(i > 300);
    }

    void falhasAcumulamEmOrdem()
    {
        QSqlDatabase bd = QSqlDatabase::database(cache->nomeConexao());
        QSqlQuery q(bd);
        QVERIFY(q.exec(QStringLiteral("drop table idioma")));
        QVERIFY(q.exec(QStringLiteral("drop table feriado")));
        cache->esvaziarTabela(QStringLiteral("idioma"));
        cache->esvaziarTabela(QStringLiteral("feriado"));
        const QString erro = cache->ultimoErro();
        const int a = erro.indexOf(QStringLiteral("Erro ao limpar a tabela idioma.\nDetalhes: no such table: idioma"));
        const int b = erro.indexOf(QStringLiteral("Erro ao limpar a tabela feriado.\nDetalhes: no such table: feriado"));
        QVERIFY2(a == 0 && b > a, qPrintable(erro));
        QCOMPARE(cache->ultimoErro(), QString());
    }

    void nomeDeTabelaForaDaListaRecusado()
    {
        cache->esvaziarTabela(QStringLiteral("veiculo; drop table cliente"));
        cache->limparTabela(QStringLiteral("sqlite_master"));
        const QString erro = cache->ultimoErro();
        QVERIFY(erro.contains(QStringLiteral("Erro ao limpar a tabela veiculo; drop table cliente.")));
        QVERIFY(erro.contains(QStringLiteral("Erro ao limpar a tabela sqlite_master.")));
        QCOMPARE(tabelasNaOrdemDeCriacao(cache->nomeConexao()).join(QLatin1Char(' ')), dados::tabelas().join(QLatin1Char(' ')));
    }

    void esvaziarTabelaApagaLinhas()
    {
        QSqlQuery q(QSqlDatabase::database(cache->nomeConexao()));
        QVERIFY(q.exec(QStringLiteral("insert into idioma values (2, 'pt_BR', 'Portugu\u00eas')")));
        cache->esvaziarTabela(QStringLiteral("idioma"));
        cache->limparTabela(QStringLiteral("timezone"));
        QCOMPARE(cache->ultimoErro(), QString());
        QVERIFY(q.exec(QStringLiteral("select (select count(*) from idioma) + (select count(*) from timezone)")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    void escritaPreparadaFalhaComMensagemEDriver()
    {
        const QString sql = QStringLiteral("insert into idioma(idioid, idilocale, idinome) values (:id, :l, :n)");
        {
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

    void consultaAninhadaDoMesmoTexto()
    {
        const QString sql = QStringLiteral("select tzid from timezone where tzid < :n order by tzid");
        auto externa = cache->executar(sql, {{":n", 3}}, "Erro.\nDetalhes: ");
        QVERIFY(externa.next());
        {
            auto interna = cache->executar(sql, {{":n", 2}}, "Erro.\nDetalhes: ");
            int n = 0;
            while (interna.next())
                ++n;
            QCOMPARE(n, 2);
        }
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
        QCOMPARE(cache->ultimoErro(), QString());
        QVERIFY(q.exec(QStringLiteral("select count(*) from idioma")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }

    void recriarDeixaUmaConexao()
    {
        QSqlQuery(QSqlDatabase::database(cache->nomeConexao()))
            .exec(QStringLiteral("insert into idioma values (3, 'es_AR', 'Espa\u00f1ol')"));
        cleanup();
        QCOMPARE(QSqlDatabase::connectionNames().size(), 0);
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
