// Readers of driving-time types, holiday tables, circular areas, the panic check, the printable client
// list and the list of vehicle ids.
#include "dados.h"

#include "dadosareacircular.h"
#include "sdebug.h"

#include <QSqlQuery>
#include <QSqlRecord>

// Each row is the pair of id and description, both as text. A failed read gives an empty list,
// just as an empty table does. The statement sets no order, so callers must not rely on one.
QList<QStringList> dados::getTiposTempoDirecao()
{
    SLOG("dados::getTiposTempoDirecao", 1, " %s\n", "getTiposTempoDirecao()");
    QList<QStringList> lista;
    Resultado r = executar(QStringLiteral("select tmttoid,tmttdescricao from tipo_macro_tempo_direcao"), {},
                           QT_TR_NOOP("Erro ao obter dados da tabela tipo_macro_tempo_direcao.\nDetalhes: "),
                           "dados::getTiposTempoDirecao");
    if (r) {
        // Column positions depend on the statement, not on the row, so they are looked up by name
        // once, before the loop.
        const int cId = r.coluna("tmttoid");
        const int cDescricao = r.coluna("tmttdescricao");
        while (r.next())
            lista.append({r.valor(cId).toString(), r.valor(cDescricao).toString()});
    }
    return lista;
}

// Gives the driving-time type stored with one macro. The answer is 0 when the read fails and when
// no macro has this id, so a caller can't tell these cases from a stored 0.
int dados::getTipoMacroRb72(int mtrboid)
{
    Resultado r = executar(QStringLiteral("select mtrbtmttoid from macro_teclado_rb72 where mtrboid = :mtrboid"),
                           {{":mtrboid", mtrboid}},
                           QT_TR_NOOP("Erro ao obter mttdtmttoid da tabela macro_teclado_rb72.\nDetalhes: "),
                           "dados::getTipoMacroRb72");
    if (r) {
        const int cTipo = r.coluna("mtrbtmttoid");
        if (r.next())
            return dadosInteiro<int>(r.valor(cTipo));
    }
    return 0;
}

// Rows hold the group's id and then its description. The id is what getFeriadosByGrupo takes to
// list the holidays of the group.
QList<QStringList> dados::getGruposFeriado()
{
    QList<QStringList> lista;
    Resultado r = executar(QStringLiteral("select * from feriado_grupo"), {},
                           QT_TR_NOOP("Erro ao obter dados da tabela feriado_grupo.\nDetalhes: "),
                           "dados::getGruposFeriado");
    if (r) {
        const int cId = r.coluna("fegoid");
        const int cDescricao = r.coluna("fegdescricao");
        while (r.next())
            lista.append({r.valor(cId).toString(), r.valor(cDescricao).toString()});
    }
    return lista;
}

// Rows hold id, name and date in that order, for the holidays whose ferfegoid is the given group.
// The date is passed on as the stored text, without parsing. An unknown group gives an empty list.
QList<QStringList> dados::getFeriadosByGrupo(int fegoid)
{
    QList<QStringList> lista;
    Resultado r = executar(QStringLiteral("select * from feriado where ferfegoid = :ferfegoid"),
                           {{":ferfegoid", fegoid}},
                           QT_TR_NOOP("Erro ao obter dados da tabela feriado.\nDetalhes: "),
                           "dados::getFeriadosByGrupo");
    if (r) {
        const int cId = r.coluna("feroid");
        const int cNome = r.coluna("fernome");
        const int cData = r.coluna("ferdt_feriado");
        while (r.next())
            lista.append({r.valor(cId).toString(), r.valor(cNome).toString(), r.valor(cData).toString()});
    }
    return lista;
}

// Sorting by upper(nome) ignores the case of plain letters: "b" comes between "A" and "C" instead
// of after both.
QList<dadosAreaCircular> dados::getAreasCircular()
{
    QList<dadosAreaCircular> lista;
    Resultado r = executar(QStringLiteral(" select id_area, nome, descricao, latitude, longitude, raio, login, "
                                          "data_alteracao, regra  from area_circular order by upper(nome) "),
                           {}, QT_TR_NOOP("Erro ao obter dados da tabela area_circular.\nDetalhes: "),
                           "dados::getAreasCircular");
    if (r) {
        const int cId = r.coluna("id_area");
        const int cNome = r.coluna("nome");
        const int cDescricao = r.coluna("descricao");
        const int cLat = r.coluna("latitude");
        const int cLon = r.coluna("longitude");
        const int cRaio = r.coluna("raio");
        const int cLogin = r.coluna("login");
        const int cData = r.coluna("data_alteracao");
        const int cRegra = r.coluna("regra");
        // The rule column is reduced to a flag: a stored 0 stays 0 and another number, such as 5,
        // becomes 1. It is read as 64 bits so that a large value is not cut down before the
        // comparison with zero.
        while (r.next())
            lista.append(dadosAreaCircular(dadosInteiro<quint32>(r.valor(cId)), r.valor(cNome).toString(),
                                           r.valor(cDescricao).toString(), r.valor(cLat).toDouble(),
                                           r.valor(cLon).toDouble(), r.valor(cRaio).toDouble(),
                                           r.valor(cLogin).toString(), r.valor(cData).toString(),
                                           dadosInteiro<qint64>(r.valor(cRegra)) != 0 ? 1 : 0));
    }
    return lista;
}

// A vehicle counts as in panic while ocorrencia holds at least one row for it with ocoeveoid 0.
// The id is bound as a signed 64-bit number, so ids above 2147483647 stay positive. A failed read
// answers false, the same as no panic.
bool dados::emPanico(quint32 veioid)
{
    Resultado r = executar(QStringLiteral("select count(ocoeveoid) as c from ocorrencia "
                                          "where ocoeveoid = 0 and ocoveioid = :veioid"),
                           {{":veioid", qint64(veioid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia para verificar se há pânico.\n"
                                      "Detalhes: "),
                           "dados::emPanico");
    if (r) {
        const int cTotal = r.coluna("c");
        // A count without grouping gives exactly one row, even when nothing matches, so the value
        // must be tested: the presence of a row says nothing here.
        while (r.next())
            if (dadosInteiro<qint64>(r.valor(cTotal)) != 0)
                return true;
    }
    return false;
}

// The first row is the translated column headings, added before the query runs. The list is
// therefore never empty: with no clients, or after a failed read, it has one row, and client data
// starts at index 1.
QList<QStringList> dados::cadClientes()
{
    QList<QStringList> lista;
    lista.append({tr("Nome"), tr("Telefone"), tr("Endereço")});
    Resultado r = executar(QStringLiteral("select clinome, clitelefone, cliendereco from cliente"), {},
                           QT_TR_NOOP("Erro ao obter dados da tabela cliente.\nDetalhes: "), "dados::cadClientes");
    if (r) {
        const int cNome = r.coluna("clinome");
        const int cTelefone = r.coluna("clitelefone");
        const int cEndereco = r.coluna("cliendereco");
        while (r.next())
            lista.append({r.valor(cNome).toString(), r.valor(cTelefone).toString(), r.valor(cEndereco).toString()});
    }
    return lista;
}

// The client state's vehicle-id list: no message and no log line of its own, so it runs outside the
// statement helper (which would report a failure) on a constant statement with nothing to bind.
QList<uint32_t> dados::getListaVeioids()
{
    QList<uint32_t> lista;
    QSqlQuery q(m_bd);
    // The rows are read once from first to last, so Qt need not keep the ones already passed.
    q.setForwardOnly(true);
    // When the statement fails the list stays empty, which the caller sees as a cache without
    // vehicles.
    if (q.exec(QStringLiteral("select veioid from veiculo"))) {
        const int cId = q.record().indexOf(QStringLiteral("veioid"));
        while (q.next())
            lista.append(dadosInteiro<quint32>(q.value(cId)));
    }
    return lista;
}
