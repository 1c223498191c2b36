// Report definitions, command groups, embedded actions (general and KRX600) and holiday tables.
#include "dados.h"

#include "sdebug.h"

#include <QSqlError>

namespace {



// The texts of every row, one row after the other.
QStringList lerPlano(dados::Resultado& r, std::initializer_list<const char*> nomes)
{
    // Row boundaries are lost in the result. With one row, index i is the column named at position
    // i of nomes. With two rows of three columns the list has six entries, and the second row
    // starts at index 3. No rows gives an empty list, which is what the single-id readers test
    // for.
    QStringList plano;
    // The rows are held in a const local so that the range-for walks them without detaching the
    // shared list.
    const QList<QStringList> linhas = r.linhasDeTexto(nomes);
    for (const QStringList& linha : linhas)
        plano.append(linha);
    return plano;
}

} // namespace

// ---------------------------------------------------------------------------
// Creators

void dados::criarTabelaRelatorio()
{
    // No column is declared as a key, so the table itself accepts two rows with the same reloid.
    // The equipamento column is filled by insRelatorio, but neither getRelatorios nor getRelatorio
    // selects it.
    criarTabela("dados::criarTabelaRelatorio",
                QStringLiteral("CREATE TABLE relatorio (reloid INTEGER, relnome TEXT, relparametros TEXT, "
                               "relicone TEXT, reltipo INTEGER, relmenu INTEGER, relcomando INTEGER, "
                               "reldispositivos TEXT, equipamento INTEGER)"),
                QStringLiteral("relatorio"), tr("Erro ao criar tabela relatorio"));
}

void dados::criarTabelaGrupoComando()
{
    // There is no key on grcooid, so keeping one row per group depends on the table being emptied
    // with limparGrupoComando before it is filled again.
    criarTabela("dados::criarTabelaGrupoComando",
                QStringLiteral("CREATE TABLE grupo_comando (grcooid INTEGER, grconome TEXT, grcoconfiguracao TEXT)"),
                QStringLiteral("grupo_comando"), tr("Erro ao criar tabela grupo_comando"));
}

void dados::criarTabelaAcaoEmbarcada()
{
    criarTabela("dados::criarTabelaAcaoEmbarcada",
                QStringLiteral("CREATE TABLE acao_embarcada (acemoid INTEGER, acemnome TEXT, acemlogin TEXT)"),
                QStringLiteral("acao_embarcada"), tr("Erro ao criar tabela acao_embarcada"));
}

// Three tables work together here: layouts, actions, and a link table that pairs them. Success is
// judged by whether the table exists afterwards, not by what exec returned. A table left from an
// earlier run makes CREATE TABLE fail, yet it counts as created and adds nothing to m_erro.
void dados::criarTabelasAcaoEmbarcadaKRX600()
{
    SLOG("dados::criarTabelasAcaoEmbarcadaKRX600", 4, " %s\n", "dados::criarTabelasAcaoEmbarcadaKRX600");

    // Each table on its own: a failure never stops the next one.
    {
        // The query lives in its own block, so it is finished before the next table is attempted,
        // and its lastError belongs to this statement alone.
        QSqlQuery q(m_bd);
        q.exec(QStringLiteral("CREATE TABLE layout_acao_embarcada_krx600 (laemoid INTEGER, laemnome TEXT)"));
        if (!m_bd.tables(QSql::AllTables).contains(QStringLiteral("layout_acao_embarcada_krx600"))) {
            // The database's own error text goes to the log only. The message added to m_erro just
            // names the table.
            SLOG("dados::criarTabelasAcaoEmbarcadaKRX600", 4, " layout_acao_embarcada_krx600 detalhes %s",
                 qPrintable(q.lastError().text()));
            m_erro += tr("Erro ao criar tabela layout_acao_embarcada_krx600");
        }
    }
    {
        // Each row ties one layout (lamlaemoid, matched with laemoid) to one action (lamaemoid,
        // matched with aemoid). One action can therefore belong to several layouts without being
        // stored again.
        QSqlQuery q(m_bd);
        q.exec(QStringLiteral("CREATE TABLE layout_acao_krx600 (lamlaemoid INTEGER, lamaemoid INTEGER)"));
        if (!m_bd.tables(QSql::AllTables).contains(QStringLiteral("layout_acao_krx600"))) {
            SLOG("dados::criarTabelasAcaoEmbarcadaKRX600", 4, " layout_acao_krx600 detalhes %s",
                 qPrintable(q.lastError().text()));
            m_erro += tr("Erro ao criar tabela layout_acao_krx600");
        }
    }
    {
        // The action row holds no layout id. Its layouts are found through layout_acao_krx600
        // only.
        QSqlQuery q(m_bd);
        q.exec(QStringLiteral("CREATE TABLE acao_embarcada_krx600 (aemoid INTEGER, aemnome TEXT, aemtempo INTEGER, "
                              "aemcondicao TEXT, aemacao TEXT)"));
        if (!m_bd.tables(QSql::AllTables).contains(QStringLiteral("acao_embarcada_krx600"))) {
            SLOG("dados::criarTabelasAcaoEmbarcadaKRX600", 4, " acao_embarcada_krx600 detalhes %s",
                 qPrintable(q.lastError().text()));
            m_erro += tr("Erro ao criar tabela acao_embarcada_krx600");
        }
    }
}

void dados::criarTabelaFeriados()
{
    SLOG("dados::criarTabelaFeriados", 4, " %s\n", "dados::criarTabelaFeriados");

    // Both statements run before either is checked. Separate query objects keep the error text of
    // the first from being overwritten by the second.
    QSqlQuery grupo(m_bd);
    grupo.exec(QStringLiteral("CREATE TABLE feriado_grupo (fegoid integer, fegdescricao text)"));
    QSqlQuery feriado(m_bd);
    feriado.exec(QStringLiteral("CREATE TABLE feriado (feroid integer, ferfegoid integer, fernome text, "
                                "ferdt_feriado timestamp)"));

    // One listing taken after both attempts serves both checks. As with the KRX600 tables, a table
    // that was already there passes, even though its CREATE failed.
    const QStringList existentes = m_bd.tables(QSql::AllTables);
    if (!existentes.contains(QStringLiteral("feriado_grupo"))) {
        SLOG("dados::criarTabelaFeriados", 4, " %s%s\n", "feriado_grupo", qPrintable(grupo.lastError().text()));
        m_erro += tr("Erro ao criar tabela feriado_grupo");
    }
    // Messages are appended, so when both tables are missing m_erro carries both texts one after
    // the other.
    if (!existentes.contains(QStringLiteral("feriado"))) {
        SLOG("dados::criarTabelaFeriados", 4, " %s%s\n", "feriado", qPrintable(feriado.lastError().text()));
        m_erro += tr("Erro ao criar tabela feriado");
    }
}

// ---------------------------------------------------------------------------
// Report definitions and command groups: writers

void dados::insRelatorio(quint32 reloid, const QString& relnome, const QString& relparametros,
                         const QString& relicone, quint8 reltipo, quint32 relmenu, quint16 relcomando,
                         const QString& reldispositivos, qint32 equipamento)
{
    // This is a plain insert: it does not look for an earlier row with the same reloid, and
    // calling it twice for report 7 leaves two rows. The quint8 and quint16 values are widened to
    // int, which holds their full range (65535 stays 65535), while the quint32 ids go through
    // vinculoId because they can exceed int. QT_TR_NOOP only marks the text for translation; the
    // literal itself is passed on untranslated.
    executar(QStringLiteral("INSERT INTO relatorio (reloid, relnome, relparametros, relicone, reltipo, relmenu, "
                            "relcomando, reldispositivos, equipamento) VALUES (:reloid, :relnome, :relparametros, "
                            ":relicone, :reltipo, :relmenu, :relcomando, :reldispositivos, :equipamento)"),
             {{":reloid", vinculoId(reloid)},
              {":relnome", relnome},
              {":relparametros", relparametros},
              {":relicone", relicone},
              {":reltipo", int(reltipo)},
              {":relmenu", vinculoId(relmenu)},
              {":relcomando", int(relcomando)},
              {":reldispositivos", reldispositivos},
              {":equipamento", equipamento}},
             QT_TR_NOOP("Erro ao inserir dados na tabela relatorio.\nDetalhes: "));
}

void dados::insGrupoComando(quint32 grcooid, const QString& grconome, const QString& grcoconfiguracao)
{
    // Nothing is replaced here. A group sent again without clearing the table first would show up
    // twice in getGrupoComando() and give six texts instead of three in the overload that takes an
    // id.
    executar(QStringLiteral("INSERT INTO grupo_comando (grcooid, grconome, grcoconfiguracao) "
                            "VALUES (:grcooid, :grconome, :grcoconfiguracao)"),
             {{":grcooid", vinculoId(grcooid)}, {":grconome", grconome},
              {":grcoconfiguracao", grcoconfiguracao}},
             QT_TR_NOOP("Erro ao inserir dados na tabela grupo_comando.\nDetalhes: "));
}

void dados::limparGrupoComando()
{
    // The rows go but the table stays, so insGrupoComando can refill it at once. Until then,
    // looking up a group by id yields the placeholder entry.
    executar(QStringLiteral("DELETE FROM grupo_comando"), {},
             QT_TR_NOOP("Erro ao limpar a tabela grupo_comando.\nDetalhes: "), "dados::limparGrupoComando");
}

// ---------------------------------------------------------------------------
// Report definitions and command groups: readers

QList<QStringList> dados::getRelatorios()
{
    Resultado r = executar(QStringLiteral("SELECT reloid, relnome, relparametros, relicone, reltipo, relmenu, "
                                          "relcomando, reldispositivos FROM relatorio"),
                           {}, QT_TR_NOOP("Erro ao obter dados da tabela relatorio.\nDetalhes: "),
                           "dados::getRelatorios");
    // The position of each text follows this list: 0 is reloid, 1 relnome, and so on up to 7 for
    // reldispositivos. Changing the order here changes what callers find at each index. The query
    // has no ORDER BY, so the row order is not guaranteed.
    return r.linhasDeTexto({"reloid", "relnome", "relparametros", "relicone", "reltipo", "relmenu", "relcomando",
                         "reldispositivos"});
}

// An unknown id gives an empty list, with no placeholder as in the group lookup, so the caller has
// to check for that before indexing. A stored report gives eight texts in the same order as a row
// of getRelatorios.
QStringList dados::getRelatorio(quint32 reloid)
{
    Resultado r = executar(QStringLiteral("SELECT reloid, relnome, relparametros, relicone, reltipo, relmenu, "
                                          "relcomando, reldispositivos FROM relatorio WHERE reloid = :reloid"),
                           {{":reloid", vinculoId(reloid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela relatorio.\nDetalhes: "), "dados::getRelatorio");
    return lerPlano(r, {"reloid", "relnome", "relparametros", "relicone", "reltipo", "relmenu", "relcomando",
                        "reldispositivos"});
}

QList<QStringList> dados::getGrupoComando()
{
    Resultado r = executar(QStringLiteral("SELECT grcooid, grconome, grcoconfiguracao FROM grupo_comando"), {},
                           QT_TR_NOOP("Erro ao obter dados da tabela grupo_comando.\nDetalhes: "),
                           "dados::getGrupoComando");
    // Only stored groups are listed. The placeholder for missing groups exists only in the
    // overload that takes an id, so an empty table gives an empty list here.
    return r.linhasDeTexto({"grcooid", "grconome", "grcoconfiguracao"});
}

// The result has at least three entries, so callers can read indexes 0 to 2 without a check. If
// group 42 is not stored, the answer is "42", the translated "[excluído]" and an empty
// configuration. The price is that isEmpty cannot tell a missing group from a stored one.
QStringList dados::getGrupoComando(quint32 grcooid)
{
    QStringList grupo;
    {
        // The inner block ends the result object as soon as the texts are copied out; only plain
        // strings are used after it.
        Resultado r = executar(QStringLiteral("SELECT grcooid, grconome, grcoconfiguracao FROM grupo_comando "
                                              "WHERE grcooid = :grcooid"),
                               {{":grcooid", vinculoId(grcooid)}},
                               QT_TR_NOOP("Erro ao obter dados da tabela grupo_comando.\nDetalhes: "),
                               "dados::getGrupoComando");
        grupo = lerPlano(r, {"grcooid", "grconome", "grcoconfiguracao"});
    }
    // A group no longer cached still gets a name to show in alert texts.
    if (grupo.isEmpty())
        grupo << QString::number(grcooid) << tr("[excluído]") << QString();
    return grupo;
}

// The table is not consulted, so the answer is the same whether it is empty or full.
quint32 dados::getGrupoComandoUltimo()
{
    // Requests carry 0: the server then sends every group and the table is rebuilt from that list.
    return 0;
}

// ---------------------------------------------------------------------------
// Embedded actions and holidays: writers

void dados::insAcaoEmbarcada(quint32 acemoid, const QString& acemnome, const QString& acemlogin)
{
    // Another plain insert: the table has no key on acemoid, so limparAcaoEmbarcada has to come
    // before a full refill to avoid repeated rows.
    executar(QStringLiteral("INSERT INTO acao_embarcada (acemoid, acemnome, acemlogin) "
                            "VALUES (:acemoid, :acemnome, :acemlogin)"),
             {{":acemoid", vinculoId(acemoid)}, {":acemnome", acemnome}, {":acemlogin", acemlogin}},
             QT_TR_NOOP("Erro ao inserir dados na tabela acao_embarcada.\nDetalhes: "));
}

// Stores an action once and links it to a layout. Calls with (laemoid 10, aemoid 5) and then (11,
// 5) insert action 5, update it, and leave two links to the single row. A laemoid of 0 stores the
// action alone. Existing links are not looked up, so a layout that is sent again needs
// remLayoutAcaoEmbarcadaKRX600 first, or its detail list repeats the action.
void dados::insAcaoEmbarcadaKRX600(quint32 laemoid, quint32 aemoid, const QString& aemnome, quint16 aemtempo,
                                   const QString& aemcondicao, const QString& aemacao)
{
    // A failed read counts as absent (and is already reported by the reader).
    const bool existe = !getAcaoEmbarcadaKRX600(aemoid).isEmpty();

    if (existe) {
        // All fields but the id are overwritten. Layouts share the action row rather than holding
        // copies, so the new values appear in every layout linked to it.
        executar(QStringLiteral("UPDATE acao_embarcada_krx600 SET aemtempo = :aemtempo, aemnome = :aemnome, "
                                "aemcondicao = :aemcondicao, aemacao = :aemacao WHERE aemoid = :aemoid"),
                 {{":aemtempo", int(aemtempo)},
                  {":aemnome", aemnome},
                  {":aemcondicao", aemcondicao},
                  {":aemacao", aemacao},
                  {":aemoid", vinculoId(aemoid)}},
                 QT_TR_NOOP("Erro ao alterar dados na tabela acao_embarcada_krx600.\nDetalhes: "));
    } else {
        // Values are bound by name, so the column order here may differ from the one used by the
        // readers.
        executar(QStringLiteral("INSERT INTO acao_embarcada_krx600 (aemoid, aemtempo, aemnome, aemcondicao, aemacao) "
                                "VALUES (:aemoid, :aemtempo, :aemnome, :aemcondicao, :aemacao)"),
                 {{":aemoid", vinculoId(aemoid)},
                  {":aemtempo", int(aemtempo)},
                  {":aemnome", aemnome},
                  {":aemcondicao", aemcondicao},
                  {":aemacao", aemacao}},
                 QT_TR_NOOP("Erro ao inserir dados na tabela acao_embarcada_krx600.\nDetalhes: "));
    }

    // The link goes in whatever happened to the action itself.
    if (laemoid != 0) {
        // Only the pair of ids is stored; the detail reader fetches name, time, condition and
        // action text through the join.
        executar(QStringLiteral("INSERT INTO layout_acao_krx600 (lamlaemoid, lamaemoid) VALUES (:lamlaemoid, :lamaemoid)"),
                 {{":lamlaemoid", vinculoId(laemoid)}, {":lamaemoid", vinculoId(aemoid)}},
                 QT_TR_NOOP("Erro ao inserir dados na tabela layout_acao_krx600.\nDetalhes: "));
    }
}

void dados::insLayoutAcaoEmbarcadaKRX600(quint32 laemoid, const QString& laemnome)
{
    // Stores only the layout's id and name. Its actions arrive separately through
    // insAcaoEmbarcadaKRX600, which does not check that the layout exists, so either can come
    // first.
    executar(QStringLiteral("INSERT INTO layout_acao_embarcada_krx600 (laemoid, laemnome) VALUES (:laemoid, :laemnome)"),
             {{":laemoid", vinculoId(laemoid)}, {":laemnome", laemnome}},
             QT_TR_NOOP("Erro ao inserir dados na tabela layout_acao_embarcada_krx600.\nDetalhes: "));
}

// Removes a layout and its links but leaves the actions in acao_embarcada_krx600, because other
// layouts may still point to them. An action whose last link goes this way remains visible in
// getAcaoEmbarcadaKRX600.
void dados::remLayoutAcaoEmbarcadaKRX600(quint32 laemoid)
{
    executar(QStringLiteral("DELETE FROM layout_acao_krx600 WHERE lamlaemoid = :laemoid"), {{":laemoid", vinculoId(laemoid)}},
             QT_TR_NOOP("Erro ao excluir dados na tabela layout_acao_krx600.\nDetalhes: "));
    // The layout goes even when its links could not be removed.
    executar(QStringLiteral("DELETE FROM layout_acao_embarcada_krx600 WHERE laemoid = :laemoid"),
             {{":laemoid", vinculoId(laemoid)}},
             QT_TR_NOOP("Erro ao excluir dados na tabela layout_acao_embarcada_krx600.\nDetalhes: "));
}

// Delete followed by insert acts as a replace: sending holiday "12" twice leaves one row with the
// values of the second call. The date is bound as the text received, with no parsing or format
// check here.
void dados::insFeriado(const QString& feroid, const QString& ferfegoid, const QString& fernome,
                       const QString& ferdt_feriado)
{
    // The ids come as decimal texts; the integer columns store them as integers and compare them as numbers.
    // A failed delete is reported too: the insert after it could otherwise leave a second row unnoticed.
    executar(QStringLiteral("DELETE FROM feriado WHERE feroid = :feroid"), {{":feroid", feroid}},
             QT_TR_NOOP("Erro ao excluir dados na tabela feriado.\nDetalhes: "));
    executar(QStringLiteral("INSERT INTO feriado (feroid, ferfegoid, fernome, ferdt_feriado) "
                            "VALUES (:feroid, :ferfegoid, :fernome, :ferdt_feriado)"),
             {{":feroid", feroid},
              {":ferfegoid", ferfegoid},
              {":fernome", fernome},
              {":ferdt_feriado", ferdt_feriado}},
             QT_TR_NOOP("Erro ao inserir dados na tabela feriado.\nDetalhes: "));
}

void dados::insGrupoFeriado(const QString& fegoid, const QString& fegdescricao)
{
    // The same replace scheme as for holidays. Rows in feriado are not touched, so renaming a
    // group does not disturb them.
    executar(QStringLiteral("DELETE FROM feriado_grupo WHERE fegoid = :fegoid"), {{":fegoid", fegoid}},
             QT_TR_NOOP("Erro ao excluir dados na tabela feriado_grupo.\nDetalhes: "));
    executar(QStringLiteral("INSERT INTO feriado_grupo (fegoid, fegdescricao) VALUES (:fegoid, :fegdescricao)"),
             {{":fegoid", fegoid}, {":fegdescricao", fegdescricao}},
             QT_TR_NOOP("Erro ao inserir dados na tabela feriado_grupo.\nDetalhes: "));
}

void dados::limparAcaoEmbarcada()
{
    // After this, looking up an action by id returns the placeholder texts until insAcaoEmbarcada
    // fills the table again.
    executar(QStringLiteral("DELETE FROM acao_embarcada"), {},
             QT_TR_NOOP("Erro ao limpar a tabela acao_embarcada.\nDetalhes: "), "dados::limparAcaoEmbarcada");
}

// Empties the actions only; layouts and links stay. While the actions are gone, the inner join in
// the detail reader finds no match for those links, so layouts look empty.
void dados::limparAcaoEmbarcadaKRX600()
{
    const Resultado r = executar(QStringLiteral("DELETE FROM acao_embarcada_krx600"), {},
                                 QT_TR_NOOP("Não foi possível excluir de acao_embarcada_krx600.\nDetalhes: "));
    if (!r)
        SLOG("dados::limparAcaoEmbarcadaKRX600", 4, "erro=%s\n", m_erro.toLatin1().constData());
}

// Clears layouts and links but keeps the actions. A complete KRX600 reset also needs
// limparAcaoEmbarcadaKRX600.
void dados::limparLayoutAcaoEmbarcadaKRX600()
{
    {
        // The block ends this result before the links are deleted. A failure is only logged here
        // and does not cut the method short.
        const Resultado r = executar(QStringLiteral("DELETE FROM layout_acao_embarcada_krx600"), {},
                                     QT_TR_NOOP("Não foi possível excluir de layout_acao_embarcada_krx600.\nDetalhes: "));
        if (!r)
            SLOG("dados::limparLayoutAcaoEmbarcadaKRX600", 4, "erro=%s\n", m_erro.toLatin1().constData());
    }
    // Links without their layouts mean nothing: they go in either case.
    limparLayoutAcaoKRX600();
}

// Can also be called alone. The layouts then keep their names, but
// getLayoutAcaoEmbarcadaDetalheKRX600 returns an empty list for each.
void dados::limparLayoutAcaoKRX600()
{
    executar(QStringLiteral("DELETE FROM layout_acao_krx600"), {},
             QT_TR_NOOP("Erro ao excluir dados na tabela layout_acao_krx600.\nDetalhes: "));
}

// ---------------------------------------------------------------------------
// Embedded actions: readers

QList<QStringList> dados::getAcaoEmbarcada()
{
    Resultado r = executar(QStringLiteral("SELECT acemoid, acemnome, acemlogin FROM acao_embarcada"), {},
                           QT_TR_NOOP("Erro ao obter dados da tabela acao_embarcada.\nDetalhes: "),
                           "dados::getAcaoEmbarcada");
    // Each row reads id, name, login at indexes 0, 1 and 2, the same positions that the lookup by
    // id uses.
    return r.linhasDeTexto({"acemoid", "acemnome", "acemlogin"});
}

// Like the group lookup, it fills all three positions when nothing is found. Action 7 missing
// gives "7", "[excluído]" and "[login]", so here the third text is a visible placeholder rather
// than an empty string. Both bracketed texts pass through tr, so comparing them with the literals
// fails under a translation.
QStringList dados::getAcaoEmbarcada(quint32 acemoid)
{
    QStringList acao;
    {
        Resultado r = executar(QStringLiteral("SELECT acemoid, acemnome, acemlogin FROM acao_embarcada "
                                              "WHERE acemoid = :acemoid"),
                               {{":acemoid", vinculoId(acemoid)}},
                               QT_TR_NOOP("Erro ao obter dados da tabela acao_embarcada.\nDetalhes: "),
                               "dados::getAcaoEmbarcada");
        acao = lerPlano(r, {"acemoid", "acemnome", "acemlogin"});
    }
    // An action no longer cached still gets a name to show in alert texts.
    if (acao.isEmpty())
        acao << QString::number(acemoid) << tr("[excluído]") << tr("[login]");
    return acao;
}

// A short list of id and name, enough to choose from. The time, condition and action text come
// from the overload that takes an id.
QList<QStringList> dados::getAcaoEmbarcadaKRX600()
{
    Resultado r = executar(QStringLiteral("SELECT aemoid, aemnome FROM acao_embarcada_krx600"), {},
                           QT_TR_NOOP("Erro ao obter dados da tabela acao_embarcada_krx600.\nDetalhes: "),
                           "dados::getAcaoEmbarcadaKRX600");
    return r.linhasDeTexto({"aemoid", "aemnome"});
}

// The empty list for an unknown id must stay empty. insAcaoEmbarcadaKRX600 relies on it to choose
// between insert and update; a placeholder like the one in getAcaoEmbarcada would send new actions
// to an UPDATE that matches no row, and they would never be stored.
QStringList dados::getAcaoEmbarcadaKRX600(quint32 aemoid)
{
    Resultado r = executar(QStringLiteral("SELECT aemoid, aemnome, aemtempo, aemcondicao, aemacao "
                                          "FROM acao_embarcada_krx600 WHERE aemoid = :aemoid"),
                           {{":aemoid", vinculoId(aemoid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela acao_embarcada_krx600.\nDetalhes: "),
                           "dados::getAcaoEmbarcadaKRX600");
    return lerPlano(r, {"aemoid", "aemnome", "aemtempo", "aemcondicao", "aemacao"});
}

QList<QStringList> dados::getLayoutAcaoEmbarcadaKRX600()
{
    Resultado r = executar(QStringLiteral("SELECT laemoid, laemnome FROM layout_acao_embarcada_krx600"), {},
                           QT_TR_NOOP("Erro ao obter dados da tabela layout_acao_embarcada_krx600.\nDetalhes: "),
                           "dados::getLayoutAcaoEmbarcadaKRX600");
    // Gives the layouts without their actions; index 0 is the id to pass to
    // getLayoutAcaoEmbarcadaDetalheKRX600.
    return r.linhasDeTexto({"laemoid", "laemnome"});
}

// Starts from the links of one layout and joins each to its action. With links 10-5 and 10-6 but
// only action 5 stored, layout 10 yields one row, because the inner join drops links without an
// action. An unknown layout and a layout without links both give an empty list.
QList<QStringList> dados::getLayoutAcaoEmbarcadaDetalheKRX600(quint32 laemoid)
{
    // The aliases give the result columns the bare names that linhasDeTexto asks for below,
    // without the table prefix.
    Resultado r = executar(QStringLiteral("SELECT a.aemoid AS aemoid, a.aemnome AS aemnome, a.aemtempo AS aemtempo, "
                                          "a.aemcondicao AS aemcondicao, a.aemacao AS aemacao "
                                          "FROM layout_acao_krx600 l "
                                          "INNER JOIN acao_embarcada_krx600 a ON a.aemoid = l.lamaemoid "
                                          "WHERE l.lamlaemoid = :laemoid"),
                           {{":laemoid", vinculoId(laemoid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela acao_embarcada_krx600.\nDetalhes: "),
                           "dados::getLayoutAcaoEmbarcadaDetalheKRX600");
    return r.linhasDeTexto({"aemoid", "aemnome", "aemtempo", "aemcondicao", "aemacao"});
}
