// The cache's RB72 macros and layouts, PRV8 layouts, keypad messages and macro sequences.

#include "dados.h"
#include "dadoslayoutrb72.h"
#include "dadoslayoutrb72menu.h"
#include "dadosmacrorb72.h"
#include "dadosmacrorb72campo.h"
#include "dadossequenciamacrorb72.h"
#include "sdebug.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <functional>

// Lets a data row carry the operation to run, as falhasPrv8Relatadas does. It has to stand at
// global scope because it specialises a Qt template.
Q_DECLARE_METATYPE(std::function<bool(dados*)>)

class TstDadosTerminais : public QObject
{
    Q_OBJECT

private:
    // Owned by this class: init creates it, cleanup deletes it, and it is null between tests.
    dados* m_bd = nullptr;

    // Runs one statement straight on the cache's connection (to set up a fixture or break a table).
    void sql(const QString& texto)
    {
        // The false argument asks for the connection without trying to open it, so these helpers
        // work only while the cache holds it open.
        QSqlQuery q(QSqlDatabase::database(m_bd->nomeConexao(), false));
        QVERIFY2(q.exec(texto), qPrintable(q.lastError().text() + QStringLiteral(" / ") + texto));
    }
    QVariant valor(const QString& texto)
    {
        // A failed statement and an empty result both give an invalid QVariant, which toInt turns
        // into 0 and toString into an empty text. No failure is reported from here, unlike in sql.
        QSqlQuery q(QSqlDatabase::database(m_bd->nomeConexao(), false));
        if (!q.exec(texto) || !q.next())
            return QVariant();
        return q.value(0);
    }
    // Takes whatever may follow "from": a table name alone, or a table with a where clause. Since
    // valor hides errors, a mistyped condition also counts as 0.
    int contar(const QString& tabelaECondicao)
    {
        return valor(QStringLiteral("select count(*) from ") + tabelaECondicao).toInt();
    }
    // Makes every delete of the rows that match 'condicao' fail, as a database error would.
    void bloquearDelete(const QString& tabela, const QString& condicao)
    {
        // The trigger fires per matching row, so a delete that finds none still succeeds. The
        // abort undoes the whole statement, including rows it had already removed. The condition
        // may use old.column, and "1" blocks each row. The trigger name is fixed, so one test can
        // hold only one such block at a time and removes it by that name.
        sql(QStringLiteral("create trigger bloqueio before delete on %1 when %2 begin "
                           "select raise(abort, 'exclusao bloqueada'); end")
                .arg(tabela, condicao));
    }
    // Shortens the fixtures. Note that prox comes last here but fifth in insLayoutRb72Menu; the
    // shortcut, the default next macro and the send flag are set to 0.
    void menu(quint32 layout, quint32 macro, const QString& nome, quint8 pos, quint8 tipo, quint32 prox = 0)
    {
        m_bd->insLayoutRb72Menu(layout, macro, nome, pos, prox, 0, tipo, 0, 0);
    }

private slots:
    void initTestCase()
    {
        // Logging is not under test here: keep the output to the results.
        SDebug::instancia().iniciaDebug(0, QString());
    }
    void init()
    {
        m_bd = new dados(nullptr);
        // The result is dropped on purpose: text recorded during construction must not turn up in
        // the test's own error checks.
        m_bd->ultimoErro();
    }
    void cleanup()
    {
        // The name has to be fetched while the object still exists. The connection is removed only
        // after the delete, because Qt warns when a connection is removed while something still
        // uses it.
        const QString nome = m_bd->nomeConexao();
        delete m_bd;
        m_bd = nullptr;
        QSqlDatabase::removeDatabase(nome);
    }

    void tabelasCriadas()
    {
        const QStringList tabelas = QSqlDatabase::database(m_bd->nomeConexao(), false).tables(QSql::AllTables);
        // Nothing has been inserted at this point, so the constructor alone must have created
        // these tables.
        for (const char* t : {"macro_teclado_rb72", "detalhe_macro_teclado_rb72", "layout_teclado_rb72",
                              "layout_macro_rb72", "macro_teclado_rb72_atual", "tipo_macro_tempo_direcao",
                              "mensagem_teclado", "sequenciamento_macros", "macros_PRV8", "macros_detalhe_PRV8"})
            QVERIFY2(tabelas.contains(QLatin1String(t)), t);
    }

    // ---- row classes ----

    void linhasPadrao()
    {
        const dadosLayoutRb72Menu menu;
        // Kind 2 is the default, not 0. Reads that find no entry return such an object, so its
        // kind is 2 while its layout and macro ids are 0.
        QCOMPARE(int(menu.getTipo()), 2);
        QCOMPARE(menu.getLayoutId(), 0u);
        QCOMPARE(menu.getMacroId(), 0u);
        QCOMPARE(int(menu.getPos()), 0);
        QCOMPARE(menu.getLttmmtrboidprox(), 0u);
        QCOMPARE(int(menu.getAtalho()), 0);
        QCOMPARE(menu.getProxDefault(), 0u);
        QCOMPARE(int(menu.getEnviar()), 0);
        QVERIFY(menu.getNome().isEmpty());

        const dadosMacroRb72 macro;
        QCOMPARE(macro.getId(), 0u);
        QCOMPARE(int(macro.getInicial()), 0);
        QVERIFY(macro.getNome().isEmpty() && macro.getConteudo().isEmpty() && macro.getMacro().isEmpty());
        QVERIFY(macro.getCampos().isEmpty());

        const dadosMacroRb72Campo campo;
        // Adds six getters so that one comparison covers them: a single default other than 0
        // changes the sum.
        QCOMPARE(campo.getId() + campo.getMacroId() + campo.getTipo() + campo.getFuncao() + campo.getColuna()
                     + campo.getObrigatorio(),
                 0u);

        const dadosLayoutRb72 layout;
        QCOMPARE(layout.getId(), 0u);
        QVERIFY(layout.getNome().isEmpty() && layout.getMenus().isEmpty());

        const dadosSequenciaMacroRb72 seq;
        QCOMPARE(seq.getId(), 0u);
        QVERIFY(seq.getNome().isEmpty());
    }

    void macroGuardaCamposNaOrdem()
    {
        dadosMacroRb72 macro(9, QStringLiteral("N"), QStringLiteral("C"), QStringLiteral("M"), 1);
        // The ids 30, 10, 20 and the columns 40, 5, 20 are both unsorted, so only the order of the
        // insCampo calls can explain the result below.
        macro.insCampo(dadosMacroRb72Campo(30, 9, 3, 0, 40, 1));
        macro.insCampo(dadosMacroRb72Campo(10, 9, 1, 2, 5, 0));
        macro.insCampo(dadosMacroRb72Campo(20, 9, 2, 0, 20, 1));
        const QList<dadosMacroRb72Campo> campos = macro.getCampos();
        QCOMPARE(campos.size(), 3);
        QCOMPARE(campos.at(0).getId(), 30u);
        QCOMPARE(campos.at(1).getId(), 10u);
        QCOMPARE(campos.at(2).getId(), 20u);
        QCOMPARE(int(campos.at(1).getFuncao()), 2);
        QCOMPARE(int(campos.at(0).getColuna()), 40);
        QCOMPARE(macro.getNome(), QStringLiteral("N"));
        QCOMPARE(int(macro.getInicial()), 1);
    }

    void copiaDeLayoutCopiaMenus()
    {
        dadosLayoutRb72 original(4, QStringLiteral("L"));
        original.insMenu(dadosLayoutRb72Menu(4, 1, QStringLiteral("a"), 1, 0, 0, 0, 0, 0));
        // This is the copy constructor, in spite of the equals sign. Adding a menu to the copy
        // must leave the original with one.
        dadosLayoutRb72 copia = original;
        copia.insMenu(dadosLayoutRb72Menu(4, 2, QStringLiteral("b"), 2, 0, 0, 0, 0, 0));
        QCOMPARE(copia.getMenus().size(), 2);
        QCOMPARE(original.getMenus().size(), 1);
        QCOMPARE(original.getMenus().at(0).getNome(), QStringLiteral("a"));

        dadosLayoutRb72 atribuida;
        // Real assignment to an existing object, a separate path from the copy above.
        atribuida = original;
        QCOMPARE(atribuida.getId(), 4u);
        QCOMPARE(atribuida.getMenus().size(), 1);
    }

    // ---- RB72 macros ----

    void macroSubstituidaCamposMantidos()
    {
        // 4294967295 is the largest quint32; read as a signed 32-bit number it would turn into -1.
        // The trailing 3 and 8 give the first version types that the second call leaves out.
        m_bd->insMacroRb72(4294967295u, QStringLiteral("velha"), QStringLiteral("c"), QStringLiteral("m"), 0, 3, 8);
        m_bd->insMacroRb72Campo(4294967295u, 1, 0, 0, 1);
        m_bd->insMacroRb72(4294967295u, QStringLiteral("nova"), QString(), QStringLiteral("[T]"), 1);
        QCOMPARE(m_bd->ultimoErro(), QString());

        const QList<QStringList> lista = m_bd->getMacroRb72();
        // Still one macro: a second insert under the same id replaces the row instead of adding
        // one.
        QCOMPARE(lista.size(), 1);
        QCOMPARE(lista.at(0), (QStringList{QStringLiteral("4294967295"), QStringLiteral("nova"), QString(),
                                           QStringLiteral("[T]"), QStringLiteral("1"), QStringLiteral("0")}));
        // The types left out default to 0; an empty text stays a text, not NULL.
        QCOMPARE(valor(QStringLiteral("select mtrbtmttoid from macro_teclado_rb72")).toInt(), 0);
        QCOMPARE(valor(QStringLiteral("select typeof(mtrbconteudo) from macro_teclado_rb72")).toString(),
                 QStringLiteral("text"));
        // The field inserted before the replacement is still there. Storing a macro again does not
        // clear its fields; that takes remMacroRb72Campos.
        QCOMPARE(m_bd->getMacroRb72(4294967295u).getCampos().size(), 1);
    }

    void camposVoltamNaOrdemInserida()
    {
        m_bd->insMacroRb72(5, QStringLiteral("Entrega"), QStringLiteral("Nota: "), QStringLiteral("Nota: [N]"), 0);
        m_bd->insMacroRb72(6, QStringLiteral("Outra"), QString(), QString(), 0);
        // Kinds and positions deliberately out of order: only the order of appending counts.
        m_bd->insMacroRb72Campo(5, 9, 0, 30, 1);
        // Put between the fields of macro 5 to show that the read filters by macro and keeps the
        // order across the gap.
        m_bd->insMacroRb72Campo(6, 1, 0, 0, 0);
        m_bd->insMacroRb72Campo(5, 2, 3, 7, 0);
        // 65535 and 255 are the largest 16-bit and 8-bit unsigned values, and both must come back
        // unchanged.
        m_bd->insMacroRb72Campo(5, 65535, 255, 1, 1);
        QCOMPARE(m_bd->ultimoErro(), QString());

        const dadosMacroRb72 macro = m_bd->getMacroRb72(5);
        QCOMPARE(macro.getId(), 5u);
        QCOMPARE(macro.getNome(), QStringLiteral("Entrega"));
        QCOMPARE(macro.getMacro(), QStringLiteral("Nota: [N]"));
        const QList<dadosMacroRb72Campo> campos = macro.getCampos();
        QCOMPARE(campos.size(), 3);
        QCOMPARE(int(campos.at(0).getTipo()), 9);
        QCOMPARE(int(campos.at(0).getColuna()), 30);
        QCOMPARE(int(campos.at(1).getTipo()), 2);
        QCOMPARE(int(campos.at(1).getFuncao()), 3);
        QCOMPARE(int(campos.at(2).getTipo()), 65535);
        QCOMPARE(int(campos.at(2).getFuncao()), 255);
        // The caller passes no field id; the stored ids must rise in the order of insertion. The
        // checks ask for "less than" and not for consecutive numbers, since a field of macro 6 was
        // added in between.
        QVERIFY(campos.at(0).getId() < campos.at(1).getId());
        QVERIFY(campos.at(1).getId() < campos.at(2).getId());
        for (const dadosMacroRb72Campo& c : campos)
            QCOMPARE(c.getMacroId(), 5u);

        // Deleting one macro's fields leaves the other's.
        m_bd->remMacroRb72Campos(5);
        QVERIFY(m_bd->getMacroRb72(5).getCampos().isEmpty());
        QCOMPARE(m_bd->getMacroRb72(6).getCampos().size(), 1);

        // A macro not stored: the empty macro, and no error.
        const dadosMacroRb72 ausente = m_bd->getMacroRb72(77);
        QCOMPARE(ausente.getId(), 0u);
        QVERIFY(ausente.getCampos().isEmpty());
        QCOMPARE(m_bd->ultimoErro(), QString());
    }

    void macroInicial()
    {
        m_bd->insMacroRb72(1, QStringLiteral("A"), QString(), QString(), 0);
        // A macro is stored but not flagged as initial, so the result is the empty macro with id
        // 0. That is no error either, as the check at the end confirms.
        QCOMPARE(m_bd->getMacroRb72Inicial().getId(), 0u);

        m_bd->insMacroRb72(2, QStringLiteral("Inicio"), QString(), QString(), 1);
        m_bd->insMacroRb72Campo(2, 4, 0, 0, 1);
        const dadosMacroRb72 inicial = m_bd->getMacroRb72Inicial();
        QCOMPARE(inicial.getId(), 2u);
        QCOMPARE(inicial.getNome(), QStringLiteral("Inicio"));
        QCOMPARE(inicial.getCampos().size(), 1);
        QCOMPARE(m_bd->ultimoErro(), QString());
    }

    void tipoTempoDirecaoSubstituido()
    {
        // The id is handed over as text. The second call with "12" must replace the description,
        // leaving one row with Descanso.
        m_bd->insTipoMacroTempoDirecao(QStringLiteral("12"), QStringLiteral("Parada"));
        m_bd->insTipoMacroTempoDirecao(QStringLiteral("12"), QStringLiteral("Descanso"));
        m_bd->insTipoMacroTempoDirecao(QStringLiteral("3"), QStringLiteral("Refeição"));
        QCOMPARE(m_bd->ultimoErro(), QString());
        QCOMPARE(contar(QStringLiteral("tipo_macro_tempo_direcao where tmttoid = 12")), 1);
        QCOMPARE(valor(QStringLiteral("select tmttdescricao from tipo_macro_tempo_direcao where tmttoid = 12")).toString(),
                 QStringLiteral("Descanso"));
        // Although the id arrives as a text, it has to be stored as an integer, so that
        // comparisons and sorting work on numbers.
        QCOMPARE(valor(QStringLiteral("select typeof(tmttoid) from tipo_macro_tempo_direcao where tmttoid = 3")).toString(),
                 QStringLiteral("integer"));
    }

    void macrosDoLayoutAtual()
    {
        // First vehicle's layout, then a second one that shares macro 2.
        m_bd->insMacroRb72Atual(1, QStringLiteral("Chegada"));
        m_bd->insMacroRb72Atual(2, QStringLiteral("Saída"));
        // Macro 2 is inserted again under another name: the later name wins and the count stays at
        // one row.
        m_bd->insMacroRb72Atual(2, QStringLiteral("Partida"));
        m_bd->insMacroRb72Atual(3, QStringLiteral("Pausa"));
        QCOMPARE(m_bd->ultimoErro(), QString());

        QString nome;
        QVERIFY(m_bd->getMacroRb72Atual(1, nome));
        QCOMPARE(nome, QStringLiteral("Chegada"));
        QVERIFY(m_bd->getMacroRb72Atual(2, nome));
        QCOMPARE(nome, QStringLiteral("Partida"));
        QCOMPARE(contar(QStringLiteral("macro_teclado_rb72_atual where mtrbaoid = 2")), 1);

        // The name is an output parameter that is written only when the macro is found, so a
        // caller's earlier value survives a miss.
        nome = QStringLiteral("anterior");
        QVERIFY(!m_bd->getMacroRb72Atual(99, nome));
        QCOMPARE(nome, QStringLiteral("anterior"));
        QCOMPARE(m_bd->ultimoErro(), QString());
    }

    // ---- RB72 layouts ----

    void entradaDeMenuPorTipo_data()
    {
        QTest::addColumn<int>("tipoAnterior"); // -1: no entry at that place yet
        QTest::addColumn<int>("tipoNovo");
        QTest::addColumn<int>("linhas");

        QTest::newRow("nenhuma: insere") << -1 << 0 << 1;
        QTest::newRow("mesmo tipo 0: altera") << 0 << 0 << 1;
        QTest::newRow("mesmo tipo 2: altera") << 2 << 2 << 1;
        // The kind is part of what identifies an entry: kind 0 written where kind 2 stands adds a
        // row and leaves the old one as it was.
        QTest::newRow("outro tipo: segunda linha") << 2 << 0 << 2;
    }
    void entradaDeMenuPorTipo()
    {
        QFETCH(int, tipoAnterior);
        QFETCH(int, tipoNovo);
        QFETCH(int, linhas);

        // Another place of the same layout and macro must never be touched.
        menu(1, 10, QStringLiteral("vizinho"), 4, 0);
        if (tipoAnterior >= 0)
            menu(1, 10, QStringLiteral("velho"), 3, quint8(tipoAnterior), 20);
        // Every value differs from those of the earlier entry except the place, so a column that
        // was not written would show up in the count below.
        m_bd->insLayoutRb72Menu(1, 10, QStringLiteral("novo"), 3, 21, 300, quint8(tipoNovo), 22, 1);
        QCOMPARE(m_bd->ultimoErro(), QString());

        QCOMPARE(contar(QStringLiteral("layout_macro_rb72 where lttmpos = 3")), linhas);
        QCOMPARE(contar(QStringLiteral("layout_macro_rb72 where lttmpos = 4 and lttmnome = 'vizinho'")), 1);
        // The old name survives only when a second row was added: 2 - 1 = 1 for the other kind,
        // and 1 - 1 = 0 when the row was changed in place or never existed.
        QCOMPARE(contar(QStringLiteral("layout_macro_rb72 where lttmpos = 3 and lttmnome = 'velho'")), linhas - 1);

        // All columns go into one condition, so a count of 1 proves that the values sit together
        // in the same row. The kind is appended at the end of the text.
        const QString novo = QStringLiteral("layout_macro_rb72 where lttmpos = 3 and lttmnome = 'novo' and "
                                            "lttmltrboid = 1 and lttmmtrboid = 10 and lttmmtrboidprox = 21 and "
                                            "atalho = 300 and prox_default = 22 and enviar = 1 and tipo = ");
        QCOMPARE(contar(novo + QString::number(tipoNovo)), 1);

        // The single-entry read gives the stored values back.
        if (linhas == 1) {
            const dadosLayoutRb72Menu lido = m_bd->getLayoutRb72Menu(1, 10, 3);
            QCOMPARE(lido.getNome(), QStringLiteral("novo"));
            QCOMPARE(lido.getLayoutId(), 1u);
            QCOMPARE(lido.getMacroId(), 10u);
            QCOMPARE(int(lido.getPos()), 3);
            QCOMPARE(lido.getLttmmtrboidprox(), 21u);
            QCOMPARE(int(lido.getAtalho()), 300);
            QCOMPARE(int(lido.getTipo()), tipoNovo);
            QCOMPARE(lido.getProxDefault(), 22u);
            QCOMPARE(int(lido.getEnviar()), 1);
        }
    }

    // A hidden root (kind 2) and a menu entry (kind 0) of the same macro at 255: a write of either
    // kind changes only the row of that kind; the other survives.
    void entradaDeMenuDosDoisTipos_data()
    {
        QTest::addColumn<int>("tipoNovo");
        QTest::newRow("escreve o tipo 0") << 0;
        QTest::newRow("escreve o tipo 2") << 2;
    }
    void entradaDeMenuDosDoisTipos()
    {
        QFETCH(int, tipoNovo);
        menu(1, 10, QStringLiteral("raiz"), 255, 2, 0);
        menu(1, 10, QString(), 255, 0, 0);
        // Shortcut 5 marks the written row, while both rows from the fixture have shortcut 0.
        m_bd->insLayoutRb72Menu(1, 10, QStringLiteral("novo"), 255, 0, 5, quint8(tipoNovo), 0, 1);
        QCOMPARE(m_bd->ultimoErro(), QString());
        QCOMPARE(contar(QStringLiteral("layout_macro_rb72 where lttmpos = 255")), 2);
        QCOMPARE(contar(QStringLiteral("layout_macro_rb72 where lttmpos = 255 and atalho = 5 and tipo = %1").arg(tipoNovo)), 1);
        // 2 - tipoNovo gives the other kind: 2 when 0 was written, and 0 when 2 was written. Its
        // row must still have the old shortcut.
        QCOMPARE(contar(QStringLiteral("layout_macro_rb72 where lttmpos = 255 and atalho = 0 and tipo = %1").arg(2 - tipoNovo)), 1);
    }

    void layoutComEntradas()
    {
        m_bd->insLayoutRb72(1, QStringLiteral("Principal"));
        // Same id again: the name is replaced, so the list below has two layouts and not three.
        m_bd->insLayoutRb72(1, QStringLiteral("Principal 2"));
        m_bd->insLayoutRb72(2, QStringLiteral("Vazio"));
        menu(1, 5, QStringLiteral("F1"), 1, 0, 6);
        // Belongs to macro 0. Such entries stay in the table but are left out when the layout is
        // read.
        menu(1, 0, QStringLiteral("solto"), 2, 0);
        menu(1, 3, QStringLiteral("Raiz"), 255, 0);
        menu(2, 0, QStringLiteral("solto"), 1, 0);
        QCOMPARE(m_bd->ultimoErro(), QString());

        QCOMPARE(m_bd->getLayoutRb72().size(), 2);
        const dadosLayoutRb72 layout = m_bd->getLayoutRb72(1);
        QCOMPARE(layout.getId(), 1u);
        QCOMPARE(layout.getNome(), QStringLiteral("Principal 2"));
        const QList<dadosLayoutRb72Menu> menus = layout.getMenus();
        // Three entries are stored for layout 1, and the one of macro 0 is left out. Raiz comes
        // first although it was inserted later and has the higher position, so neither of these
        // sets the order; macro 3 stands before macro 5.
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus.at(0).getMacroId(), 3u);
        QCOMPARE(int(menus.at(0).getPos()), 255);
        QCOMPARE(menus.at(1).getMacroId(), 5u);
        QCOMPARE(menus.at(1).getLttmmtrboidprox(), 6u);

        // Entries of macro 0 only: the name and no entries. Unknown layout: the empty one.
        const dadosLayoutRb72 vazio = m_bd->getLayoutRb72(2);
        QCOMPARE(vazio.getNome(), QStringLiteral("Vazio"));
        QVERIFY(vazio.getMenus().isEmpty());
        QCOMPARE(m_bd->getLayoutRb72(3).getId(), 0u);

        // No entry exists at position 9, so the default object comes back. The zero ids are what
        // mark it as not found.
        const dadosLayoutRb72Menu semEntrada = m_bd->getLayoutRb72Menu(1, 5, 9);
        QCOMPARE(int(semEntrada.getTipo()), 2);
        QCOMPARE(semEntrada.getLayoutId(), 0u);
        QCOMPARE(semEntrada.getMacroId(), 0u);

        // Deletes by layout alone, so the entry of macro 0, which the read above hid, goes as
        // well. Layout 2 keeps its row.
        m_bd->remLayoutRb72Menus(1);
        QCOMPARE(contar(QStringLiteral("layout_macro_rb72 where lttmltrboid = 1")), 0);
        QCOMPARE(contar(QStringLiteral("layout_macro_rb72 where lttmltrboid = 2")), 1);
        QCOMPARE(m_bd->ultimoErro(), QString());
    }

    // The removal takes two deletes: the entries of the macro itself, then the key of the parent
    // that leads to it. The rows cover no parent, both deletes working, and a failure of either
    // one.
    void removerMacroDoLayout_data()
    {
        QTest::addColumn<uint>("pai");
        QTest::addColumn<QString>("bloqueio");      // condition of the delete made to fail, or empty
        QTest::addColumn<bool>("resultado");
        QTest::addColumn<int>("entradasDoMacro");   // entries of macro 20 left
        QTest::addColumn<int>("teclaDoPai");        // the parent's key 3 left
        QTest::addColumn<QString>("mensagem");

        // Parent 0 means that there is no key to remove, so key 3 of macro 10 stays although it
        // points to macro 20.
        QTest::newRow("raiz (pai 0)") << 0u << QString() << true << 0 << 1 << QString();
        QTest::newRow("com pai") << 10u << QString() << true << 0 << 0 << QString();
        // The first delete fails, so both entries of macro 20 remain, and the parent's key is
        // still there as well: the second step must not run after a failed first one.
        QTest::newRow("primeira exclusão falha")
            << 10u << "old.lttmmtrboid = 20" << false << 2 << 1
            << "Não foi possível excluir de macro relacionada com o botão.\nDetalhes: ";
        // The first delete has already taken effect and is not undone: the entries of macro 20 are
        // gone while the key that leads to them remains. The caller learns of this half-done state
        // through the false result and the message.
        QTest::newRow("exclusão da tecla do pai falha")
            << 10u << "old.lttmmtrboid = 10" << false << 0 << 1
            << "Não foi possível excluir de macro principal relacionada com o botão.\nDetalhes: ";
    }
    void removerMacroDoLayout()
    {
        QFETCH(uint, pai);
        QFETCH(QString, bloqueio);
        QFETCH(bool, resultado);
        QFETCH(int, entradasDoMacro);
        QFETCH(int, teclaDoPai);
        QFETCH(QString, mensagem);

        // Macro 10 leads to macro 20 through key 3. The other rows are bystanders: another key of
        // the parent, and macro 20 in a second layout.
        menu(1, 10, QStringLiteral("Pai"), 255, 0);
        menu(1, 10, QStringLiteral("leva ao 20"), 3, 0, 20);
        menu(1, 10, QStringLiteral("outra tecla"), 4, 0, 30);
        menu(1, 20, QStringLiteral("Filho"), 255, 0);
        menu(1, 20, QStringLiteral("tecla do filho"), 1, 0, 40);
        menu(2, 20, QStringLiteral("outro layout"), 1, 0);
        if (!bloqueio.isEmpty())
            bloquearDelete(QStringLiteral("layout_macro_rb72"), bloqueio);

        // The arguments are layout 1, macro 20, key 3 of the parent, and the parent macro.
        QCOMPARE(m_bd->remLayoutRb72MacroMenu(1, 20, 3, pai), resultado);
        const QString erro = m_bd->ultimoErro();
        if (mensagem.isEmpty()) {
            QCOMPARE(erro, QString());
        } else {
            QVERIFY2(erro.startsWith(mensagem), qPrintable(erro));
            // The text raised by the trigger proves that the failure came from the blocked delete
            // and not from some other error.
            QVERIFY2(erro.contains(QLatin1String("exclusao bloqueada")), qPrintable(erro));
        }
        QCOMPARE(contar(QStringLiteral("layout_macro_rb72 where lttmltrboid = 1 and lttmmtrboid = 20")), entradasDoMacro);
        QCOMPARE(contar(QStringLiteral("layout_macro_rb72 where lttmltrboid = 1 and lttmmtrboid = 10 and lttmpos = 3")),
                 teclaDoPai);
        // Never touched: the parent's other entries and the macro in another layout.
        QCOMPARE(contar(QStringLiteral("layout_macro_rb72 where lttmltrboid = 1 and lttmmtrboid = 10 and lttmpos <> 3")), 2);
        QCOMPARE(contar(QStringLiteral("layout_macro_rb72 where lttmltrboid = 2")), 1);
    }

    // Each operation empties two tables. The rows name the table whose delete is made to fail and
    // the one that must be emptied all the same.
    void limpezaSegueAposFalha_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("quebrada");
        QTest::addColumn<QString>("segunda");
        QTest::addColumn<QString>("mensagem");

        QTest::newRow("limparMacroRb72") << "limparMacroRb72" << "detalhe_macro_teclado_rb72" << "macro_teclado_rb72"
                                         << "Não foi possível excluir de detalhe_macro_teclado_rb72.\nDetalhes: ";
        QTest::newRow("limparLayoutRb72") << "limparLayoutRb72" << "layout_macro_rb72" << "layout_teclado_rb72"
                                          << "Não foi possível excluir de layout_macro_rb72.\nDetalhes: ";
    }
    void limpezaSegueAposFalha()
    {
        QFETCH(QString, operacao);
        QFETCH(QString, quebrada);
        QFETCH(QString, segunda);
        QFETCH(QString, mensagem);

        // Puts one row into each of the four tables, so a count of 1 means kept and 0 means
        // deleted.
        m_bd->insMacroRb72(1, QStringLiteral("M"), QString(), QString(), 0);
        m_bd->insMacroRb72Campo(1, 1, 0, 0, 0);
        m_bd->insLayoutRb72(1, QStringLiteral("L"));
        menu(1, 1, QStringLiteral("e"), 1, 0);

        auto limpar = [&] {
            if (operacao == QLatin1String("limparMacroRb72"))
                m_bd->limparMacroRb72();
            else
                m_bd->limparLayoutRb72();
        };
        // The condition 1 is true for each row, so the table cannot lose any.
        bloquearDelete(quebrada, QStringLiteral("1"));
        limpar();
        const QString erro = m_bd->ultimoErro();
        QVERIFY2(erro.startsWith(mensagem), qPrintable(erro));
        QCOMPARE(contar(quebrada), 1);
        // The failure in one table must not stop the cleaning of the other.
        QCOMPARE(contar(segunda), 0);

        // With the block gone, the same call empties what was left. The empty error text also
        // shows that the earlier message does not linger after it has been read.
        sql(QStringLiteral("drop trigger bloqueio"));
        limpar();
        QCOMPARE(m_bd->ultimoErro(), QString());
        QCOMPARE(contar(quebrada), 0);
    }
    void consultasRb72RelatamFalha()
    {
        for (const char* t : {"macro_teclado_rb72", "detalhe_macro_teclado_rb72", "layout_teclado_rb72",
                              "layout_macro_rb72", "macro_teclado_rb72_atual"})
            sql(QStringLiteral("drop table ") + QLatin1String(t));

        // With the tables gone, the reads return the same empty values as for missing rows. Only
        // the error text, checked at the end, tells the two cases apart.
        QVERIFY(m_bd->getMacroRb72().isEmpty());
        QVERIFY(m_bd->getLayoutRb72().isEmpty());
        QCOMPARE(m_bd->getMacroRb72(1).getId(), 0u);
        QCOMPARE(m_bd->getLayoutRb72(1).getId(), 0u);
        QCOMPARE(int(m_bd->getLayoutRb72Menu(1, 1, 1).getTipo()), 2);
        QString nome = QStringLiteral("x");
        QVERIFY(!m_bd->getMacroRb72Atual(1, nome));
        // A failed query leaves the output name alone, just like a macro that is not found.
        QCOMPARE(nome, QStringLiteral("x"));
        const QString erro = m_bd->ultimoErro();
        // detalhe_macro_teclado_rb72 is not in this list: camposFalhamSozinhos checks its message
        // with the macro table still in place.
        for (const char* t : {"macro_teclado_rb72", "layout_teclado_rb72", "layout_macro_rb72", "macro_teclado_rb72_atual"})
            QVERIFY2(erro.contains(QStringLiteral("Erro ao obter dados da tabela %1.\nDetalhes: ").arg(QLatin1String(t))),
                     t);
    }

    void camposFalhamSozinhos()
    {
        // The macro is read even when its fields cannot be.
        m_bd->insMacroRb72(1, QStringLiteral("M"), QString(), QString(), 0);
        sql(QStringLiteral("drop table detalhe_macro_teclado_rb72"));
        // The macro and its fields are read by separate queries, so losing the second costs only
        // the fields. The caller gets a usable macro and has to look at the error text to learn
        // that the field list is incomplete.
        const dadosMacroRb72 macro = m_bd->getMacroRb72(1);
        QCOMPARE(macro.getNome(), QStringLiteral("M"));
        QVERIFY(macro.getCampos().isEmpty());
        QVERIFY(m_bd->ultimoErro().startsWith(
            QLatin1String("Erro ao obter dados da tabela detalhe_macro_teclado_rb72.\nDetalhes: ")));
    }

    // ---- keypad messages and sequences ----

    void mensagensPorTipo()
    {
        m_bd->insMensagem_teclado(QStringLiteral("zebra"), 0);
        m_bd->insMensagem_teclado(QStringLiteral("Bom dia"), 1);
        m_bd->insMensagem_teclado(QStringLiteral("Ébano"), 1);
        // Removed again by the clearing of kind 2 below, which must not touch kinds 0 and 1.
        m_bd->insMensagem_teclado(QStringLiteral("antigo"), 2);
        // Replacing the RB72 texts: duplicates are kept as sent.
        m_bd->limparMensagem_teclado(2);
        m_bd->insMensagem_teclado(QStringLiteral("casa"), 2);
        m_bd->insMensagem_teclado(QStringLiteral("Avaria"), 2);
        m_bd->insMensagem_teclado(QStringLiteral("Avaria"), 2);
        m_bd->insMensagem_teclado(QStringLiteral("CASA"), 0);
        QCOMPARE(m_bd->ultimoErro(), QString());

        // Sorted without regard to case and with both copies of Avaria: the insert does not
        // replace an equal text.
        QCOMPARE(m_bd->getMensagensTeclado(2),
                 (QStringList{QStringLiteral("Avaria"), QStringLiteral("Avaria"), QStringLiteral("casa")}));
        QCOMPARE(m_bd->getMensagensTeclado(1), (QStringList{QStringLiteral("Bom dia"), QStringLiteral("Ébano")}));
        QCOMPARE(m_bd->getMensagensTeclado(0), (QStringList{QStringLiteral("CASA"), QStringLiteral("zebra")}));
        // No message has kind 5, which gives an empty list and not an error.
        QVERIFY(m_bd->getMensagensTeclado(5).isEmpty());

        // All kinds merged in upper-case order; accented initials after Z; case variants together.
        const QStringList todas = m_bd->getMensagensTeclado(-1);
        // -1 asks for all kinds: two of kind 0, two of kind 1 and three of kind 2.
        QCOMPARE(todas.size(), 7);
        QCOMPARE(todas.mid(0, 3),
                 (QStringList{QStringLiteral("Avaria"), QStringLiteral("Avaria"), QStringLiteral("Bom dia")}));
        // casa and CASA have the same upper-case form, so either may come first. Places 3 and 4
        // are compared as a set to leave that open.
        QCOMPARE(QSet<QString>(todas.begin() + 3, todas.begin() + 5),
                 (QSet<QString>{QStringLiteral("casa"), QStringLiteral("CASA")}));
        QCOMPARE(todas.mid(5), (QStringList{QStringLiteral("zebra"), QStringLiteral("Ébano")}));
        QCOMPARE(m_bd->ultimoErro(), QString());

        sql(QStringLiteral("drop table mensagem_teclado"));
        QVERIFY(m_bd->getMensagensTeclado(-1).isEmpty());
        m_bd->limparMensagem_teclado(1);
        const QString erro = m_bd->ultimoErro();
        // Two calls failed before this one read: the text starts with the first message and holds
        // the second one further on.
        QVERIFY(erro.startsWith(QLatin1String("Erro ao obter dados da tabela mensagem_teclado.\nDetalhes: ")));
        QVERIFY(erro.contains(QLatin1String("Erro ao limpar a tabela mensagem_teclado.\nDetalhes: ")));
    }

    void sequencias()
    {
        m_bd->insSequenciaMacroRb72(3, QStringLiteral("Viagem"));
        m_bd->insSequenciaMacroRb72(4294967295u, QStringLiteral("Coleta"));
        QCOMPARE(m_bd->ultimoErro(), QString());

        const QList<dadosSequenciaMacroRb72> lista = m_bd->getSequenciaMacroRb72();
        QCOMPARE(lista.size(), 2);
        // Coleta was inserted last and has the larger id, so it can be first only because the list
        // is ordered by name.
        QCOMPARE(lista.at(0).getNome(), QStringLiteral("Coleta"));
        QCOMPARE(lista.at(0).getId(), 4294967295u);
        QCOMPARE(lista.at(1).getId(), 3u);
        QCOMPARE(m_bd->getSeqnomeBySqmoid(3), QStringLiteral("Viagem"));
        // An unknown id gives an empty name and no error.
        QCOMPARE(m_bd->getSeqnomeBySqmoid(8), QString());
        QCOMPARE(m_bd->ultimoErro(), QString());

        m_bd->limparSequenciaMacroRb72();
        QVERIFY(m_bd->getSequenciaMacroRb72().isEmpty());

        sql(QStringLiteral("drop table sequenciamento_macros"));
        m_bd->insSequenciaMacroRb72(1, QStringLiteral("x"));
        // The failed read also returns an empty name, the same as for an unknown id; the error
        // text makes the difference.
        QCOMPARE(m_bd->getSeqnomeBySqmoid(1), QString());
        const QString erro = m_bd->ultimoErro();
        QVERIFY(erro.startsWith(QLatin1String("Erro ao inserir dados na tabela sequenciamento_macros.\nDetalhes: ")));
        QVERIFY(erro.contains(QLatin1String("Erro ao obter dados da tabela sequenciamento_macros.\nDetalhes: ")));
    }

    // ---- PRV8 layouts ----

    void layoutsPrv8()
    {
        QVERIFY(m_bd->inserirLayoutMacroPRV8(1, QStringLiteral("Padrão"), QStringLiteral("ana")));
        QVERIFY(m_bd->inserirLayoutMacroPRV8(2, QStringLiteral("Noite"), QStringLiteral("rui")));
        QCOMPARE(m_bd->getLayoutMacroPRV8().size(), 2);

        // Loading the keys of one layout twice leaves one set.
        for (int carga = 0; carga < 2; ++carga) {
            // The delete has to come before the inserts; after them it would wipe the keys just
            // loaded. It takes only the keys of the given layout.
            QVERIFY(m_bd->apagarDetalheMacroPRV8(1));
            QVERIFY(m_bd->inserirDetalheMacroPRV8(1, 1, 11, QStringLiteral("Saída")));
            QVERIFY(m_bd->inserirDetalheMacroPRV8(1, 2, 12, QStringLiteral("Chegada")));
        }
        QVERIFY(m_bd->inserirDetalheMacroPRV8(2, 1, 21, QString()));
        QCOMPARE(m_bd->getDetalheMacroPRV8(1).size(), 2);
        // The two keys are looked up with contains, so the test does not fix their order. A row
        // holds the key, its number and its text, all as strings, without the layout id.
        QVERIFY(m_bd->getDetalheMacroPRV8(1).contains(
            QStringList{QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("Saída")}));
        QCOMPARE(m_bd->getDetalheMacroPRV8(2),
                 (QList<QStringList>{QStringList{QStringLiteral("1"), QStringLiteral("21"), QString()}}));
        QVERIFY(m_bd->getDetalheMacroPRV8(3).isEmpty());

        // A new layout list empties the keys of every layout.
        QVERIFY(m_bd->apagarLayoutMacroPRV8());
        QVERIFY(m_bd->getLayoutMacroPRV8().isEmpty());
        // Both keys of layout 1 and the one of layout 2 are gone, although the call names no
        // layout.
        QCOMPARE(contar(QStringLiteral("macros_detalhe_PRV8")), 0);
        QCOMPARE(m_bd->ultimoErro(), QString());
    }

    void falhasPrv8Relatadas_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("mensagem");
        // Each operation must return false when the table is missing. The lambdas are wrapped in
        // std::function explicitly because a value in a data row must have exactly the type of its
        // column.
        QTest::addColumn<std::function<bool(dados*)>>("operacao");

        QTest::newRow("inserirLayoutMacroPRV8")
            << "macros_PRV8" << "Erro ao inserir dados na tabela macros_PRV8.\nDetalhes: "
            << std::function<bool(dados*)>([](dados* d) { return d->inserirLayoutMacroPRV8(1, "a", "b"); });
        QTest::newRow("inserirDetalheMacroPRV8")
            << "macros_detalhe_PRV8" << "Erro ao inserir dados na tabela macros_detalhe_PRV8.\nDetalhes: "
            << std::function<bool(dados*)>([](dados* d) { return d->inserirDetalheMacroPRV8(1, 1, 1, "t"); });
        QTest::newRow("apagarLayoutMacroPRV8, layouts")
            << "macros_PRV8" << "Erro ao limpar a tabela macros_PRV8.\nDetalhes: "
            << std::function<bool(dados*)>([](dados* d) { return d->apagarLayoutMacroPRV8(); });
        // The same operation as in the row above with the other table missing: it clears both
        // tables, and a failure in either one has to give false.
        QTest::newRow("apagarLayoutMacroPRV8, teclas")
            << "macros_detalhe_PRV8" << "Erro ao limpar a tabela macros_detalhe_PRV8.\nDetalhes: "
            << std::function<bool(dados*)>([](dados* d) { return d->apagarLayoutMacroPRV8(); });
        QTest::newRow("apagarDetalheMacroPRV8")
            << "macros_detalhe_PRV8" << "Não foi possível excluir de macros_detalhe_PRV8.\nDetalhes: "
            << std::function<bool(dados*)>([](dados* d) { return d->apagarDetalheMacroPRV8(1); });
        // The reads return lists, so "not empty" stands in for success here.
        QTest::newRow("getLayoutMacroPRV8")
            << "macros_PRV8" << "Erro ao obter dados da tabela macros_PRV8.\nDetalhes: "
            << std::function<bool(dados*)>([](dados* d) { return !d->getLayoutMacroPRV8().isEmpty(); });
        QTest::newRow("getDetalheMacroPRV8")
            << "macros_detalhe_PRV8" << "Erro ao obter dados da tabela macros_detalhe_PRV8.\nDetalhes: "
            << std::function<bool(dados*)>([](dados* d) { return !d->getDetalheMacroPRV8(1).isEmpty(); });
    }
    void falhasPrv8Relatadas()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, mensagem);
        QFETCH(std::function<bool(dados*)>, operacao);

        // For the two reads an empty table would give false as well, so in those rows it is the
        // message below that proves the failure was noticed.
        sql(QStringLiteral("drop table ") + tabela);
        QVERIFY(!operacao(m_bd));
        const QString erro = m_bd->ultimoErro();
        QVERIFY2(erro.startsWith(mensagem), qPrintable(erro));
        QVERIFY2(erro.size() > mensagem.size(), "the database's own text follows the message");
    }
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TstDadosTerminais)
#include "tst_dados_terminais.moc"
