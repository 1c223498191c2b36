// RB72 macros and keypad layouts, PRV8 keypad layouts, keypad messages and RB72 macro sequences.

#include "dados.h"

#include "dadoslayoutrb72.h"
#include "dadoslayoutrb72menu.h"
#include "dadosmacrorb72.h"
#include "dadosmacrorb72campo.h"
#include "dadossequenciamacrorb72.h"
#include "sdebug.h"

#include <QSqlError>

namespace {



// The read shared by getLayoutRb72Menu and insLayoutRb72Menu (which looks for the stored entry).
const char* const SQL_LAYOUT_MENU =
    "select lttmltrboid, lttmmtrboid, lttmnome, lttmpos, lttmmtrboidprox, atalho, tipo, prox_default, enviar "
    "from layout_macro_rb72 where lttmltrboid = :lttmltrboid and lttmmtrboid = :lttmmtrboid and lttmpos = :lttmpos";

// The text is defined outside the class, so the translation context "dados" has to be named here.
// Inside the methods QT_TR_NOOP takes it from the class. With another context the translation
// would not be found.
const char* const MSG_LAYOUT_MENU_LER = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela layout_macro_rb72.\nDetalhes: ");

// Column positions of the nine entry columns, looked up once per statement.
struct ColunasMenu
{
    // These are positions in the result, not values of an entry. They hold only for the statement
    // whose result was given to the constructor.
    int layout, macro, nome, pos, prox, atalho, tipo, proxDefault, enviar;

    // The statement behind r must select all nine columns by these names. SQL_LAYOUT_MENU and the
    // statement in getLayoutRb72 both do, so a column added here has to be added to both.
    explicit ColunasMenu(const dados::Resultado& r)
        : layout(r.coluna("lttmltrboid")), macro(r.coluna("lttmmtrboid")), nome(r.coluna("lttmnome")),
          pos(r.coluna("lttmpos")), prox(r.coluna("lttmmtrboidprox")), atalho(r.coluna("atalho")),
          tipo(r.coluna("tipo")), proxDefault(r.coluna("prox_default")), enviar(r.coluna("enviar"))
    {
    }

    // Reads the row r stands on, so next() must have returned true before. The arguments follow
    // the constructor of dadosLayoutRb72Menu by position. Nearly all are integers, so two of them
    // swapped would still compile and mix up the entry.
    dadosLayoutRb72Menu ler(const dados::Resultado& r) const
    {
        return dadosLayoutRb72Menu(dadosInteiro<quint32>(r.valor(layout)), dadosInteiro<quint32>(r.valor(macro)),
                                   r.valor(nome).toString(), dadosInteiro<quint8>(r.valor(pos)),
                                   dadosInteiro<quint32>(r.valor(prox)), dadosInteiro<quint16>(r.valor(atalho)),
                                   dadosInteiro<quint8>(r.valor(tipo)), dadosInteiro<quint32>(r.valor(proxDefault)),
                                   dadosInteiro<quint8>(r.valor(enviar)));
    }
};


} // namespace

// ---------------------------------------------------------------------------
// Table creators

void dados::criarTabelasRb72()
{
    SLOG("dados::criarTabelasRb72", 4, " %s\n", "criarTabelasRb72()");

    // nome is looked up among the existing tables after the create, so it must match the name
    // inside sql letter by letter, including case. mensagem is marked for translation here and
    // passed on when the table is not found.
    struct Tabela
    {
        const char* nome;
        const char* sql;
        const char* mensagem;
    };
    // Only detalhe_macro_teclado_rb72 has a key, which SQLite numbers itself. The other tables
    // accept several rows with one id, so it is up to the writers below to delete or look up the
    // old row before they insert.
    static const Tabela tabelasRb72[] = {
        {"macro_teclado_rb72",
         "create table macro_teclado_rb72 (mtrboid INTEGER, mtrbnome TEXT, mtrbconteudo TEXT, mtrbmacro TEXT, "
         "mtrbinicial INTEGER, mtrbtmttoid INTEGER, mtrbsqmoid INTEGER)",
         QT_TR_NOOP("Erro ao criar tabela macro_teclado_rb72")},
        {"detalhe_macro_teclado_rb72",
         "create table detalhe_macro_teclado_rb72 (dtrboid INTEGER PRIMARY KEY AUTOINCREMENT, dtrbmtrboid INTEGER, "
         "dtrbtipo INTEGER, dtrbfuncao INTEGER, dtrbcoluna INTEGER, dtrbobrigatorio INTEGER)",
         QT_TR_NOOP("Erro ao criar tabela detalhe_macro_teclado_rb72")},
        {"layout_teclado_rb72",
         "create table layout_teclado_rb72 (ltrboid INTEGER, ltrbnome TEXT, ltrblogin TEXT)",
         QT_TR_NOOP("Erro ao criar tabela layout_teclado_rb72")},
        {"layout_macro_rb72",
         "create table layout_macro_rb72 (lttmltrboid INTEGER, lttmmtrboid INTEGER, lttmnome TEXT, lttmpos INTEGER, "
         "lttmmtrboidprox INTEGER, atalho INTEGER, tipo INTEGER, prox_default INTEGER, enviar INTEGER)",
         QT_TR_NOOP("Erro ao criar tabela layout_macro_rb72")},
        {"macro_teclado_rb72_atual",
         "create table macro_teclado_rb72_atual (mtrbaoid INTEGER, mtrbanome TEXT)",
         QT_TR_NOOP("Erro ao criar tabela macro_teclado_rb72_atual")},
        {"tipo_macro_tempo_direcao",
         "create table tipo_macro_tempo_direcao (tmttoid INTEGER, tmttdescricao TEXT)",
         QT_TR_NOOP("Erro ao criar tabela tipo_macro_tempo_direcao")},
    };

    // A missing table is reported and the next one is still created.
    for (const Tabela& t : tabelasRb72) {
        {
            // The result of exec is ignored on purpose of the check that follows: creating a table
            // that already exists fails, yet the table is there and nothing is reported. The
            // method can thus run again on a filled cache without losing rows. The inner block
            // ends the query before the table list is read.
            QSqlQuery q(bd());
            q.exec(QLatin1String(t.sql));
        }
        // What decides is whether the table exists now, not whether the create succeeded. The
        // comparison is case-sensitive.
        if (!bd().tables(QSql::AllTables).contains(QLatin1String(t.nome), Qt::CaseSensitive)) {
            SLOG("dados::criarTabelasRb72", 4, " %s detalhes %s\n", t.nome, qPrintable(bd().lastError().text()));
            relatarFalha(t.mensagem, QString());
        }
    }
}

// The rows have no id of their own: menttipo is the only thing by which messages are selected and
// cleared. The error text is translated here with tr, while the table lists in this file hold text
// only marked for translation.
void dados::criarTabelaMensagem_teclado()
{
    criarTabela("criarTabelaMensagem_teclado",
                QStringLiteral("create table mensagem_teclado (mentmensagem TEXT, menttipo INTEGER)"),
                QStringLiteral("mensagem_teclado"), tr("Erro ao criar tabela mensagem_teclado"));
}

// The table is called sequenciamento_macros, unlike the method. It maps a sequence id to its name
// and puts no unique constraint on the id.
void dados::criarTabelaSequenciaMacroRb72()
{
    criarTabela("criarTabelaSequenciaMacroRb72",
                QStringLiteral("create table sequenciamento_macros(sqmoid INTEGER, sqmnome TEXT)"),
                QStringLiteral("sequenciamento_macros"), tr("Erro ao criar tabela sequenciamento_macros"));
}

// Creates the pair of tables for the PRV8 layouts: one row per layout in macros_PRV8, and its keys
// in macros_detalhe_PRV8, where ltpdltpsoid holds the ltpsoid of the layout. The schema does not
// enforce this link, so the methods that delete have to keep it.
void dados::criarTabelaMacroPRV8()
{
    SLOG("dados::criarTabelaMacroPRV8", 4, " %s\n", "criarMacro_PRV8");

    struct Tabela
    {
        const char* nome;
        const char* sql;
    };
    static const Tabela tabelasPrv8[] = {
        {"macros_PRV8", "create table macros_PRV8( ltpsoid INTEGER, ltpsnome TEXT, ltploglogin TEXT )"},
        {"macros_detalhe_PRV8",
         "create table macros_detalhe_PRV8( ltpdltpsoid INTEGER, ltpdnr_tecla INTEGER, ltpdnr_macro INTEGER, "
         "ltpdtexto TEXT )"},
    };
    // As with the RB72 tables, success is judged by the table being there afterwards, so a second
    // call finds both tables and reports nothing. A failure with the first does not stop the
    // second.
    for (const Tabela& t : tabelasPrv8) {
        {
            QSqlQuery q(bd());
            q.exec(QLatin1String(t.sql));
        }
        if (!bd().tables(QSql::AllTables).contains(QLatin1String(t.nome), Qt::CaseSensitive)) {
            SLOG("dados::criarTabelaMacroPRV8", 4, " %s %s\n", "criarTabelaMacroPRV8",
                 qPrintable(bd().lastError().text()));
            relatarFalha(QT_TR_NOOP("Erro ao criar tabela criarTabelaMacroPRV8"), QString());
        }
    }
}

// ---------------------------------------------------------------------------
// RB72 writers

void dados::insMacroRb72(quint32 id, const QString& nome, const QString& conteudo, const QString& macro,
                         quint8 inicial, qint32 tipoTempoDirecao, qint32 sequencia)
{
    // Replaces a macro by deleting and then inserting, as the table has no unique id to update
    // against. Both steps share this error text. The field rows are not touched:
    // remMacroRb72Campos clears them and insMacroRb72Campo adds them again.
    const char* mensagem = QT_TR_NOOP("Erro ao inserir dados na tabela macro_teclado_rb72.\nDetalhes: ");
    executar(QStringLiteral("delete from macro_teclado_rb72 where mtrboid = :mtrboid"), {{":mtrboid", vinculoId(id)}},
             mensagem);
    // A value of 1 in mtrbinicial marks the macro that getMacroRb72Inicial looks for. Nothing here
    // clears the mark on other macros.
    executar(QStringLiteral("insert into macro_teclado_rb72 (mtrboid, mtrbnome, mtrbconteudo, mtrbmacro, "
                            "mtrbinicial, mtrbtmttoid, mtrbsqmoid) values (:mtrboid, :mtrbnome, :mtrbconteudo, "
                            ":mtrbmacro, :mtrbinicial, :mtrbtmttoid, :mtrbsqmoid)"),
             {{":mtrboid", vinculoId(id)},
              {":mtrbnome", nome},
              {":mtrbconteudo", conteudo},
              {":mtrbmacro", macro},
              {":mtrbinicial", int(inicial)},
              {":mtrbtmttoid", tipoTempoDirecao},
              {":mtrbsqmoid", sequencia}},
             mensagem);
}

// Adds one field to a macro without looking for an equal one, so sending the same field twice
// stores it twice. When a macro is rewritten, remMacroRb72Campos has to come first.
void dados::insMacroRb72Campo(quint32 macroId, quint16 tipo, quint8 funcao, quint16 coluna, quint8 obrigatorio)
{
    // The cache numbers the fields itself (dtrboid), so they read back in the order appended.
    executar(QStringLiteral("insert into detalhe_macro_teclado_rb72 (dtrbmtrboid, dtrbtipo, dtrbfuncao, dtrbcoluna, "
                            "dtrbobrigatorio) values (:dtrbmtrboid, :dtrbtipo, :dtrbfuncao, :dtrbcoluna, "
                            ":dtrbobrigatorio)"),
             {{":dtrbmtrboid", vinculoId(macroId)},
              {":dtrbtipo", int(tipo)},
              {":dtrbfuncao", int(funcao)},
              {":dtrbcoluna", int(coluna)},
              {":dtrbobrigatorio", int(obrigatorio)}},
             QT_TR_NOOP("Erro ao inserir dados na tabela detalhe_macro_teclado_rb72.\nDetalhes: "));
}

// Replaces only the row with the layout's name. The menu entries in layout_macro_rb72 stay as they
// are, and the ltrblogin column is left null because the insert does not name it.
void dados::insLayoutRb72(quint32 id, const QString& nome)
{
    const char* mensagem = QT_TR_NOOP("Erro ao inserir dados na tabela layout_teclado_rb72.\nDetalhes: ");
    executar(QStringLiteral("delete from layout_teclado_rb72 where ltrboid = :ltrboid"), {{":ltrboid", vinculoId(id)}},
             mensagem);
    executar(QStringLiteral("insert into layout_teclado_rb72 (ltrboid, ltrbnome) values (:ltrboid, :ltrbnome)"),
             {{":ltrboid", vinculoId(id)}, {":ltrbnome", nome}}, mensagem);
}

// Updates or inserts one menu entry, identified by layout, macro, position and kind together. If
// layout 5, macro 12, position 3 is stored with kind 1, a call with kind 1 changes that row, while
// a call with kind 2 adds a second row beside it.
void dados::insLayoutRb72Menu(quint32 layoutId, quint32 macroId, const QString& nome, quint8 pos, quint32 proximo,
                              quint16 atalho, quint8 tipo, quint32 proxDefault, quint8 enviar)
{
    // The stored entry at this place of this kind; a failed read counts as none stored. An entry of
    // another kind at the same place (a hidden root beside its macro's own menu entry) is another row.
    bool mesmoTipo = false;
    {
        // The shared statement ends in its where clause, so the test on the kind can simply be
        // appended. The block ends the life of this result before the same table is written.
        Resultado r = executar(QLatin1String(SQL_LAYOUT_MENU) + QLatin1String(" and tipo = :tipo"),
                               {{":lttmltrboid", vinculoId(layoutId)}, {":lttmmtrboid", vinculoId(macroId)},
                                {":lttmpos", int(pos)}, {":tipo", int(tipo)}},
                               MSG_LAYOUT_MENU_LER, "dados::insLayoutRb72Menu");
        mesmoTipo = r && r.next();
    }

    // Both statements use the same nine placeholders, though in a different order, so one list
    // bound by name serves either. A new column must go into both statements and into the list.
    // The update leaves the four identifying columns alone, using them only to find the row.
    const QString sql =
        mesmoTipo
            ? QStringLiteral("update layout_macro_rb72 set lttmnome = :lttmnome, lttmmtrboidprox = :lttmmtrboidprox, "
                             "atalho = :atalho, prox_default = :prox_default, enviar = :enviar "
                             "where lttmltrboid = :lttmltrboid and lttmmtrboid = :lttmmtrboid and lttmpos = :lttmpos "
                             "and tipo = :tipo")
            : QStringLiteral("insert into layout_macro_rb72 (lttmltrboid, lttmmtrboid, lttmnome, lttmpos, "
                             "lttmmtrboidprox, atalho, tipo, prox_default, enviar) values (:lttmltrboid, "
                             ":lttmmtrboid, :lttmnome, :lttmpos, :lttmmtrboidprox, :atalho, :tipo, :prox_default, "
                             ":enviar) ");
    executar(sql,
             {{":lttmltrboid", vinculoId(layoutId)},
              {":lttmmtrboid", vinculoId(macroId)},
              {":lttmnome", nome},
              {":lttmpos", int(pos)},
              {":lttmmtrboidprox", vinculoId(proximo)},
              {":atalho", int(atalho)},
              {":tipo", int(tipo)},
              {":prox_default", vinculoId(proxDefault)},
              {":enviar", int(enviar)}},
             QT_TR_NOOP("Erro ao inserir dados na tabela layout_macro_rb72.\nDetalhes: "));
}

// Keeps the name of a macro by its id, for getMacroRb72Atual to read back. Deleting first keeps a
// repeated call with the same id from adding a second row.
void dados::insMacroRb72Atual(quint32 id, const QString& nome)
{
    // Rows of earlier vehicles stay; only this macro id is replaced.
    executar(QStringLiteral("delete from macro_teclado_rb72_atual where mtrbaoid = :mtrbaoid"),
             {{":mtrbaoid", vinculoId(id)}},
             QT_TR_NOOP("Erro ao inserir/apagar dados na tabela macro_teclado_rb72_atual.\nDetalhes: "));
    executar(QStringLiteral("insert into macro_teclado_rb72_atual (mtrbaoid, mtrbanome) values (:mtrbaoid, :mtrbanome)"),
             {{":mtrbaoid", vinculoId(id)}, {":mtrbanome", nome}},
             QT_TR_NOOP("Erro ao inserir dados na tabela macro_teclado_rb72_atual.\nDetalhes: "));
}

void dados::insTipoMacroTempoDirecao(const QString& tmttoid, const QString& descricao)
{
    // The server sends the id as decimal text; it is kept as a number. A text that is not a
    // number is bound as it came, so nothing is silently turned into id 0.
    bool ok = false;
    // Surrounding blanks are dropped and the rest must be a whole decimal number: " 7 " gives 7,
    // while "abc" and an empty text leave ok false.
    const qlonglong numero = tmttoid.trimmed().toLongLong(&ok);
    // The delete and the insert below bind this same value. An id sent once as "7" and later as "
    // 7" therefore meets the same row and replaces it.
    const QVariant id = ok ? QVariant(numero) : tmttoid;

    const char* mensagem = QT_TR_NOOP("Erro ao inserir dados na tabela tipo_macro_tempo_direcao.\nDetalhes: ");
    executar(QStringLiteral("delete from tipo_macro_tempo_direcao where tmttoid = :tmttoid"), {{":tmttoid", id}},
             mensagem);
    executar(QStringLiteral("insert into tipo_macro_tempo_direcao (tmttoid, tmttdescricao) values (:tmttoid, "
                            ":tmttdescricao)"),
             {{":tmttoid", id}, {":tmttdescricao", descricao}}, mensagem);
}

// ---------------------------------------------------------------------------
// RB72 deleters and clears

void dados::remMacroRb72Campos(quint32 macroId)
{
    // Removes the fields only; the macro's own row stays. This is the step that clears the way for
    // insMacroRb72Campo, which always appends.
    executar(QStringLiteral("delete from detalhe_macro_teclado_rb72 where dtrbmtrboid = :dtrbmtrboid"),
             {{":dtrbmtrboid", vinculoId(macroId)}},
             QT_TR_NOOP("Não foi possível excluir de detalhe_macro_teclado_rb72.\nDetalhes: "),
             "dados::remMacroRb72Campos");
}

// Empties the whole menu of a layout, including the entries with macro 0 that getLayoutRb72 does
// not return. The layout's name row stays in layout_teclado_rb72.
void dados::remLayoutRb72Menus(quint32 layoutId)
{
    executar(QStringLiteral("delete from layout_macro_rb72 where lttmltrboid = :lttmltrboid"),
             {{":lttmltrboid", vinculoId(layoutId)}},
             QT_TR_NOOP("Não foi possível excluir de layout_macro_rb72.\nDetalhes: "), "dados::remLayoutRb72Menus");
}

// Takes a macro out of a layout's menu in two deletes. With layout 2, macro 14, pos 3 and macroPai
// 9, the first removes all rows of macro 14 in layout 2 and the second removes the row of macro 9
// at position 3. pos is thus a place on the parent's screen, not on the macro's own. No
// transaction is opened here, so false can also mean that the first delete has taken effect and
// the second has not.
bool dados::remLayoutRb72MacroMenu(quint32 layoutId, quint32 macroId, qint32 pos, quint32 macroPai)
{
    // The macro's own entry and its key entries.
    {
        Resultado r = executar(
            QStringLiteral("delete from layout_macro_rb72 where lttmltrboid = :lttmltrboid and lttmmtrboid = :lttmmtrboid"),
            {{":lttmltrboid", vinculoId(layoutId)}, {":lttmmtrboid", vinculoId(macroId)}},
            QT_TR_NOOP("Não foi possível excluir de macro relacionada com o botão.\nDetalhes: "));
        if (!r) {
            // executar gets no method name in this call, so the method writes its own log line
            // from m_erro. It does so before another statement runs.
            SLOG("dados::remLayoutRb72MacroMenu", 4, " %s%s\n", "Erro = ", m_erro.toLatin1().constData());
            return false;
        }
    }

    // The parent's key that led to the macro (none for a root of the main menu).
    if (macroPai > 0) {
        // The kind is not part of the condition, so entries of different kinds at this position of
        // the parent are all removed.
        Resultado r = executar(QStringLiteral("delete from layout_macro_rb72 where lttmltrboid = :lttmltrboid and "
                                              "lttmmtrboid = :lttmmtrboid and lttmpos = :lttmpos"),
                               {{":lttmltrboid", vinculoId(layoutId)}, {":lttmmtrboid", vinculoId(macroPai)}, {":lttmpos", pos}},
                               QT_TR_NOOP("Não foi possível excluir de macro principal relacionada com o botão.\nDetalhes: "));
        if (!r) {
            SLOG("dados::remLayoutRb72MacroMenu", 4, " %s%s\n", "Erro = ", m_erro.toLatin1().constData());
            return false;
        }
    }
    return true;
}

// Empties the macros and their fields. The current macro names, the driving-time types and the
// layouts are kept in other tables and are not touched, so layout entries may still point to macro
// ids that are gone.
void dados::limparMacroRb72()
{
    // Fields first; the macros are emptied even when that fails.
    executar(QStringLiteral("delete from detalhe_macro_teclado_rb72"), {},
             QT_TR_NOOP("Não foi possível excluir de detalhe_macro_teclado_rb72.\nDetalhes: "), "dados::limparMacroRb72");
    executar(QStringLiteral("delete from macro_teclado_rb72"), {},
             QT_TR_NOOP("Não foi possível excluir de macro_teclado_rb72.\nDetalhes: "), "dados::limparMacroRb72");
}

// Deletes the menu entries and then the layouts. Neither result is checked, so the second delete
// runs even if the first fails, and each failure gives its own message.
void dados::limparLayoutRb72()
{
    executar(QStringLiteral("delete from layout_macro_rb72"), {},
             QT_TR_NOOP("Não foi possível excluir de layout_macro_rb72.\nDetalhes: "), "dados::limparLayoutRb72");
    executar(QStringLiteral("delete from layout_teclado_rb72"), {},
             QT_TR_NOOP("Não foi possível excluir de layout_teclado_rb72.\nDetalhes: "), "dados::limparLayoutRb72");
}

// ---------------------------------------------------------------------------
// RB72 queries

QList<QStringList> dados::getMacroRb72()
{
    // Lists the macros without their fields; the overload with an id loads those too. The
    // driving-time type is not among the columns: getTipoMacroRb72 reads it for one macro.
    SLOG("dados::getMacroRb72", 1, " %s\n", "getMacroRb72()");
    Resultado r = executar(
        QStringLiteral("select mtrboid, mtrbnome, mtrbconteudo, mtrbmacro, mtrbinicial, mtrbsqmoid from macro_teclado_rb72"),
        {}, QT_TR_NOOP("Erro ao obter dados da tabela macro_teclado_rb72.\nDetalhes: "), "dados::getMacroRb72");
    // Callers receive plain text rows, so the order of these names is part of the contract: adding
    // a column in the middle would shift the positions after it.
    return r.linhasDeTexto({"mtrboid", "mtrbnome", "mtrbconteudo", "mtrbmacro", "mtrbinicial", "mtrbsqmoid"});
}

// Builds a macro from two reads, its own row and then its fields. With an unknown id, or when the
// first read fails, it returns a default-constructed macro and skips the fields. If only the
// second read fails, the macro comes back without fields, like one that has none.
dadosMacroRb72 dados::getMacroRb72(quint32 id)
{
    SLOG("dados::getMacroRb72", 1, " getMacroRb72() mtrboid = %u\n", id);

    dadosMacroRb72 macro;
    {
        // The values are copied into macro inside this block, so the first result is finished
        // before the second statement starts.
        Resultado r = executar(QStringLiteral("select mtrbnome, mtrbconteudo, mtrbmacro, mtrbinicial from "
                                              "macro_teclado_rb72 where mtrboid = :mtrboid"),
                               {{":mtrboid", vinculoId(id)}},
                               QT_TR_NOOP("Erro ao obter dados da tabela macro_teclado_rb72.\nDetalhes: "),
                               "dados::getMacroRb72");
        if (!r || !r.next())
            return macro;
        macro = dadosMacroRb72(id, r.valor(r.coluna("mtrbnome")).toString(),
                               r.valor(r.coluna("mtrbconteudo")).toString(), r.valor(r.coluna("mtrbmacro")).toString(),
                               dadosInteiro<quint8>(r.valor(r.coluna("mtrbinicial"))));
    }

    // dtrboid grows with each insert, so sorting by it gives the fields in the order
    // insMacroRb72Campo added them. Three fields stored as 21, 22 and 23 come back in that order,
    // which plain SQL would not promise without the order by.
    Resultado r = executar(QStringLiteral("select dtrboid, dtrbmtrboid, dtrbtipo, dtrbfuncao, dtrbcoluna, "
                                          "dtrbobrigatorio from detalhe_macro_teclado_rb72 where dtrbmtrboid = "
                                          ":dtrbmtrboid order by dtrboid"),
                           {{":dtrbmtrboid", vinculoId(id)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela detalhe_macro_teclado_rb72.\nDetalhes: "),
                           "dados::getMacroRb72");
    if (r) {
        const int cId = r.coluna("dtrboid");
        const int cMacro = r.coluna("dtrbmtrboid");
        const int cTipo = r.coluna("dtrbtipo");
        const int cFuncao = r.coluna("dtrbfuncao");
        const int cColuna = r.coluna("dtrbcoluna");
        const int cObrigatorio = r.coluna("dtrbobrigatorio");
        while (r.next())
            macro.insCampo(dadosMacroRb72Campo(dadosInteiro<quint32>(r.valor(cId)), dadosInteiro<quint32>(r.valor(cMacro)),
                                               dadosInteiro<quint16>(r.valor(cTipo)), dadosInteiro<quint8>(r.valor(cFuncao)),
                                               dadosInteiro<quint16>(r.valor(cColuna)),
                                               dadosInteiro<quint8>(r.valor(cObrigatorio))));
    }
    return macro;
}

// Finds the id of the macro marked as initial and lets the overload with an id load it together
// with its fields. If no macro is marked, or the read fails, the result is a default-constructed
// macro.
dadosMacroRb72 dados::getMacroRb72Inicial()
{
    quint32 id = 0;
    {
        // Only the first row is used. If several macros carry the mark, the statement does not set
        // which one comes first.
        Resultado r = executar(QStringLiteral("select mtrboid from macro_teclado_rb72 where mtrbinicial = 1"), {},
                               QT_TR_NOOP("Erro ao obter dados da tabela macro_teclado_rb72.\nDetalhes: "),
                               "dados::getMacroRb72Inicial");
        if (!r || !r.next())
            return dadosMacroRb72();
        id = dadosInteiro<quint32>(r.valor(r.coluna("mtrboid")));
    }
    return getMacroRb72(id);
}

// Gives id and name of each layout as text. The menu entries come only with the overload that
// takes an id.
QList<QStringList> dados::getLayoutRb72()
{
    Resultado r = executar(QStringLiteral("select ltrboid, ltrbnome from layout_teclado_rb72"), {},
                           QT_TR_NOOP("Erro ao obter dados da tabela layout_teclado_rb72.\nDetalhes: "),
                           "dados::getLayoutRb72");
    return r.linhasDeTexto({"ltrboid", "ltrbnome"});
}

// Loads the layout's name and then its menu entries. An unknown id or a failed first read returns
// a default-constructed layout without trying the entries; a failed second read returns the named
// layout without entries.
dadosLayoutRb72 dados::getLayoutRb72(quint32 id)
{
    dadosLayoutRb72 layout;
    {
        Resultado r = executar(QStringLiteral("select ltrbnome from layout_teclado_rb72 where ltrboid = :ltrboid"),
                               {{":ltrboid", vinculoId(id)}},
                               QT_TR_NOOP("Erro ao obter dados da tabela layout_teclado_rb72.\nDetalhes: "),
                               "dados::getLayoutRb72");
        if (!r || !r.next())
            return layout;
        layout = dadosLayoutRb72(id, r.valor(r.coluna("ltrbnome")).toString());
    }

    // Entries with macro 0 belong to no macro's screen and are left out.
    Resultado r = executar(QStringLiteral("select lttmltrboid, lttmmtrboid, lttmnome, lttmpos, lttmmtrboidprox, atalho, "
                                          "tipo, prox_default, enviar from layout_macro_rb72 where lttmltrboid = "
                                          ":lttmltrboid and lttmmtrboid <> 0 order by lttmmtrboid"),
                           {{":lttmltrboid", vinculoId(id)}}, MSG_LAYOUT_MENU_LER, "dados::getLayoutRb72");
    if (r) {
        // The positions are looked up once here and reused by ler for each row, as they can't
        // change within one result.
        const ColunasMenu colunas(r);
        // The rows arrive grouped by macro id. Within one macro their order is not fixed, so a
        // reader has to place an entry by its position value and not by its turn.
        while (r.next())
            layout.insMenu(colunas.ler(r));
    }
    return layout;
}

// Looks up an entry by layout, macro and position. The kind is not part of the search, so the
// caller has to take it from the returned entry. No match or a failed read gives a
// default-constructed entry.
dadosLayoutRb72Menu dados::getLayoutRb72Menu(quint32 layoutId, quint32 macroId, quint8 pos)
{
    Resultado r = executar(QLatin1String(SQL_LAYOUT_MENU),
                           {{":lttmltrboid", vinculoId(layoutId)}, {":lttmmtrboid", vinculoId(macroId)}, {":lttmpos", int(pos)}},
                           MSG_LAYOUT_MENU_LER, "dados::getLayoutRb72Menu");
    if (!r || !r.next())
        return dadosLayoutRb72Menu();
    return ColunasMenu(r).ler(r);
}

// Writes nome only when it returns true. On an unknown id or a failed read the caller's string
// keeps what it held, so the return value must be checked first.
bool dados::getMacroRb72Atual(quint32 id, QString& nome)
{
    SLOG("dados::getMacroRb72Atual", 1, " getMacroRb72() mtrbaoid = %u\n", id);
    Resultado r = executar(QStringLiteral("select mtrbanome from macro_teclado_rb72_atual where mtrbaoid = :mtrbaoid"),
                           {{":mtrbaoid", vinculoId(id)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela macro_teclado_rb72_atual.\nDetalhes: "),
                           "dados::getMacroRb72Atual");
    if (!r || !r.next())
        return false;
    nome = r.valor(r.coluna("mtrbanome")).toString();
    return true;
}

// ---------------------------------------------------------------------------
// Keypad messages and macro sequences

void dados::insMensagem_teclado(const QString& mensagem, qint32 tipo)
{
    // Appends without looking for an equal text, so refilling a type needs limparMensagem_teclado
    // for that type first, or its messages would be stored twice.
    executar(QStringLiteral("insert into mensagem_teclado (mentmensagem, menttipo) values (:mentmensagem, :menttipo)"),
             {{":mentmensagem", mensagem}, {":menttipo", tipo}},
             QT_TR_NOOP("Erro ao inserir dados na tabela mensagem_teclado.\nDetalhes: "));
}

// Clears the messages of exactly one type. The value -1 has no special meaning here, unlike in
// getMensagensTeclado: it would delete only rows stored with type -1.
void dados::limparMensagem_teclado(qint32 tipo)
{
    executar(QStringLiteral("delete from mensagem_teclado where menttipo = :menttipo"), {{":menttipo", tipo}},
             QT_TR_NOOP("Erro ao limpar a tabela mensagem_teclado.\nDetalhes: "), "dados::limparMensagem_teclado");
}

// Only appends, since the table does not refuse a repeated id. A reload has to call
// limparSequenciaMacroRb72 first to avoid double entries.
void dados::insSequenciaMacroRb72(quint32 id, const QString& nome)
{
    executar(QStringLiteral("insert into sequenciamento_macros (sqmoid, sqmnome) values (:sqmoid, :sqmnome)"),
             {{":sqmoid", vinculoId(id)}, {":sqmnome", nome}},
             QT_TR_NOOP("Erro ao inserir dados na tabela sequenciamento_macros.\nDetalhes: "));
}

void dados::limparSequenciaMacroRb72()
{
    Resultado r = executar(QStringLiteral("delete from sequenciamento_macros"), {},
                           QT_TR_NOOP("Erro ao limpar a tabela sequenciamento_macros.\nDetalhes: "));
    // No method name was given to executar above, so the failure is logged here under the method's
    // own name.
    if (!r)
        SLOG("dados::limparSequenciaMacroRb72", 4, "erro = %s", m_erro.toLatin1().constData());
}

// A type of -1 asks for the messages of all types; another value, such as 2, returns only the rows
// with that menttipo. Both cases sort without regard to the case of plain letters. The result
// holds only the texts, so the caller can't see the type of a message.
QStringList dados::getMensagensTeclado(qint32 tipo)
{
    const char* mensagem = QT_TR_NOOP("Erro ao obter dados da tabela mensagem_teclado.\nDetalhes: ");
    // The two statements are kept apart because only the second has a placeholder, and the bound
    // values must match the placeholders of the statement.
    Resultado r =
        tipo == -1
            ? executar(QStringLiteral("select mentmensagem from mensagem_teclado order by upper(mentmensagem)"), {},
                       mensagem, "dados::getMensagensTeclado")
            : executar(QStringLiteral("select mentmensagem from mensagem_teclado where menttipo = :menttipo "
                                      "order by upper(mentmensagem)"),
                       {{":menttipo", tipo}}, mensagem, "dados::getMensagensTeclado");
    QStringList lista;
    if (r) {
        const int cMensagem = r.coluna("mentmensagem");
        while (r.next())
            lista.append(r.valor(cMensagem).toString());
    }
    return lista;
}

// Sorts by the stored name as it is, without upper(). With SQLite's default comparison capitals
// come first, so "Zeta" stands before "alfa", unlike in the message list above.
QList<dadosSequenciaMacroRb72> dados::getSequenciaMacroRb72()
{
    Resultado r = executar(QStringLiteral("select sqmoid, sqmnome from sequenciamento_macros order by sqmnome"), {},
                           QT_TR_NOOP("Erro ao obter dados da tabela sequenciamento_macros.\nDetalhes: "),
                           "dados::getSequenciaMacroRb72");
    QList<dadosSequenciaMacroRb72> lista;
    if (r) {
        const int cId = r.coluna("sqmoid");
        const int cNome = r.coluna("sqmnome");
        while (r.next())
            lista.append(dadosSequenciaMacroRb72(dadosInteiro<quint32>(r.valor(cId)), r.valor(cNome).toString()));
    }
    return lista;
}

// Returns a null string when the id is unknown or the read fails. Only the first match is used.
QString dados::getSeqnomeBySqmoid(qint32 sqmoid)
{
    Resultado r = executar(QStringLiteral("select sqmnome from sequenciamento_macros where sqmoid = :sqmoid"),
                           {{":sqmoid", sqmoid}},
                           QT_TR_NOOP("Erro ao obter dados da tabela sequenciamento_macros.\nDetalhes: "),
                           "dados::getSeqnomeBySqmoid");
    if (!r || !r.next())
        return QString();
    return r.valor(r.coluna("sqmnome")).toString();
}

// ---------------------------------------------------------------------------
// PRV8 keypad layouts. Their callers ignore the truth values, so every failure is also reported
// in the error text: a failed load must not look like an empty list.

bool dados::inserirLayoutMacroPRV8(qint32 id, const QString& nome, const QString& login)
{
    // Adds the layout's row only; its keys are added by inserirDetalheMacroPRV8. An existing row
    // with the same id is not replaced, so a reload starts with apagarLayoutMacroPRV8. The login
    // is stored, but getLayoutMacroPRV8 does not return it.
    SLOG("dados::inserirLayoutMacroPRV8", 4, " %s\n", "criarMacro_PRV8");
    Resultado r = executar(QStringLiteral("insert into macros_PRV8( ltpsoid, ltpsnome, ltploglogin) values ( :ltpsoid, "
                                          ":ltpsnome, :ltploglogin )"),
                           {{":ltpsoid", id}, {":ltpsnome", nome}, {":ltploglogin", login}},
                           QT_TR_NOOP("Erro ao inserir dados na tabela macros_PRV8.\nDetalhes: "));
    return bool(r);
}

// Adds one key of a layout: the key number, the macro number and the text. layoutId should be the
// ltpsoid of a stored layout, but nothing checks this, so keys may be added before or after the
// layout's row.
bool dados::inserirDetalheMacroPRV8(qint32 layoutId, qint32 tecla, qint32 macro, const QString& texto)
{
    SLOG("dados::inserirDetalheMacroPRV8", 4, " %s\n", "inserirDetalheMacroPRV8");
    Resultado r = executar(QStringLiteral("insert into macros_detalhe_PRV8( ltpdltpsoid, ltpdnr_tecla, ltpdnr_macro, "
                                          "ltpdtexto) values ( :ltpdltpsoid, :ltpdnr_tecla, :ltpdnr_macro, :ltpdtexto) "),
                           {{":ltpdltpsoid", layoutId},
                            {":ltpdnr_tecla", tecla},
                            {":ltpdnr_macro", macro},
                            {":ltpdtexto", texto}},
                           QT_TR_NOOP("Erro ao inserir dados na tabela macros_detalhe_PRV8.\nDetalhes: "));
    return bool(r);
}

// Empties both tables, layouts first. If that delete fails the keys are left alone and both tables
// keep their rows. If the second fails, the layouts are already gone and the keys remain, so false
// does not mean that nothing changed.
bool dados::apagarLayoutMacroPRV8()
{
    SLOG("dados::apagarLayoutMacroPRV8", 4, " %s\n", "criarMacro_PRV8");
    {
        Resultado r = executar(QStringLiteral("delete from macros_PRV8 "), {},
                               QT_TR_NOOP("Erro ao limpar a tabela macros_PRV8.\nDetalhes: "),
                               "dados::apagarLayoutMacroPRV8");
        if (!r)
            return false;
    }
    Resultado r = executar(QStringLiteral("delete from macros_detalhe_PRV8 "), {},
                           QT_TR_NOOP("Erro ao limpar a tabela macros_detalhe_PRV8.\nDetalhes: "),
                           "dados::apagarLayoutMacroPRV8");
    return bool(r);
}

// Removes the keys of one layout and keeps the layout's row, so the keys can be written again with
// inserirDetalheMacroPRV8.
bool dados::apagarDetalheMacroPRV8(qint32 layoutId)
{
    SLOG("dados::apagarDetalheMacroPRV8", 4, " %s\n", "apagarDetalheMacroPRV8");
    Resultado r = executar(QStringLiteral("delete from macros_detalhe_PRV8 where ltpdltpsoid = :ltpdltpsoid "),
                           {{":ltpdltpsoid", layoutId}},
                           QT_TR_NOOP("Não foi possível excluir de macros_detalhe_PRV8.\nDetalhes: "),
                           "dados::apagarDetalheMacroPRV8");
    return bool(r);
}

// Gives id and name of each layout as text, in no set order. The id, turned back into a number, is
// what getDetalheMacroPRV8 takes.
QList<QStringList> dados::getLayoutMacroPRV8()
{
    SLOG("dados::getLayoutMacroPRV8", 4, " %s\n", "criarMacro_PRV8");
    Resultado r = executar(QStringLiteral("select ltpsoid, ltpsnome from macros_PRV8"), {},
                           QT_TR_NOOP("Erro ao obter dados da tabela macros_PRV8.\nDetalhes: "),
                           "dados::getLayoutMacroPRV8");
    return r.linhasDeTexto({"ltpsoid", "ltpsnome"});
}

// Each row holds key number, macro number and text, in that order. The rows are not sorted, so a
// key is known by the number in its first column and not by its place in the list.
QList<QStringList> dados::getDetalheMacroPRV8(qint32 layoutId)
{
    SLOG("dados::getDetalheMacroPRV8", 4, " %s\n", "criarMacro_PRV8");
    Resultado r = executar(QStringLiteral("select ltpdnr_tecla, ltpdnr_macro, ltpdtexto from macros_detalhe_PRV8 "
                                          "where ltpdltpsoid = :idLayout "),
                           {{":idLayout", layoutId}},
                           QT_TR_NOOP("Erro ao obter dados da tabela macros_detalhe_PRV8.\nDetalhes: "),
                           "dados::getDetalheMacroPRV8");
    return r.linhasDeTexto({"ltpdnr_tecla", "ltpdnr_macro", "ltpdtexto"});
}
