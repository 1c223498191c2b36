// Alerts (evento), their vehicle links (evento_veiculo) and the occurrences (ocorrencia).
#include "dados.h"

#include <QSqlQuery>

#include <iterator>

#include "dadosevento.h"
#include "dadosocorrencia.h"
#include "sdebug.h"

namespace {



// A column as text: integers as decimal digits, NULL as the empty text.
inline QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// The ten columns of ocorrencia in table order (a literal, so it joins the statements' own text).
// Occurrence ids are unsigned 64-bit numbers, bound and stored as signed ones. With the sign bit
// flipped, the signed order of the expression is the unsigned order of the id (and flipping it
// twice gives the id back), so 2^63 + 5 sorts after 5.
#define OCOOID_SEM_SINAL(x)                                                                      \
    "(CASE WHEN " x " < 0 THEN " x " & 9223372036854775807 ELSE " x " | ~9223372036854775807 END)"

#define COLUNAS_OCORRENCIA                                                                       \
    "ocooid, ocoveioid, ocoeventoconf, ocoevento, ocoacao, ocodt_ocorrencia, ocologinvisualizador, " \
    "ocodt_visualizado, ocoeveoid, ocotextomacro"

// Column positions of an occurrence row, looked up once per statement.
struct ColunasOcorrencia
{
    explicit ColunasOcorrencia(const dados::Resultado& r)
        : ocooid(r.coluna("ocooid")),
          veioid(r.coluna("ocoveioid")),
          eventoConf(r.coluna("ocoeventoconf")),
          evento(r.coluna("ocoevento")),
          acao(r.coluna("ocoacao")),
          dtOcorrencia(r.coluna("ocodt_ocorrencia")),
          loginVisualizador(r.coluna("ocologinvisualizador")),
          dtVisualizado(r.coluna("ocodt_visualizado")),
          eveoid(r.coluna("ocoeveoid")),
          textoMacro(r.coluna("ocotextomacro"))
    {
    }

    dadosOcorrencia ler(const dados::Resultado& r) const
    {
        return dadosOcorrencia(dadosInteiro<quint64>(r.valor(ocooid)), dadosInteiro<quint32>(r.valor(veioid)),
                               texto(r.valor(eventoConf)), texto(r.valor(evento)), texto(r.valor(acao)),
                               texto(r.valor(dtOcorrencia)), texto(r.valor(loginVisualizador)),
                               texto(r.valor(dtVisualizado)), dadosInteiro<quint32>(r.valor(eveoid)),
                               texto(r.valor(textoMacro)));
    }

    int ocooid, veioid, eventoConf, evento, acao, dtOcorrencia, loginVisualizador, dtVisualizado, eveoid,
        textoMacro;
};

// The vehicles to which the alerts of a family can apply, by equipment model and class.
// Only constant fragments; the one value (model = family - 1) is bound as :modelo.
struct FiltroFamilia
{
    const char* sql;
    bool usaModelo;
};

FiltroFamilia filtroFamilia(quint8 familia)
{
    switch (familia) {
    case 4:
        return {" AND veiEquipModelo IN (3, 6, 14, 12) AND veiEquipClasse IN (41, 47, 34)", false};
    case 2:
    case 6:
        return {" AND (veiEquipModelo = :modelo OR veiEquipModelo IN (15, 18, 13, 22, 8))"
                " AND veiEquipClasse NOT IN (24, 108, 107)",
                true};
    case 7:
        return {" AND veiEquipClasse = 103", false};
    case 8:
        return {" AND veiEquipClasse IN (106, 34)", false};
    case 9:
        return {" AND veiEquipModelo IN (15, 18, 13, 22, 8) AND veiEquipClasse IN (107, 108)", false};
    case 10:
        return {" AND ((veiEquipModelo IN (15, 18, 13, 22, 8) AND veiEquipClasse IN (116, 117))"
                " OR veiEquipModelo = 10)",
                false};
    default:
        return {" AND veiEquipModelo = :modelo AND veiEquipClasse <> 24", true};
    }
}

const char* const kOrdemVeiculos = " ORDER BY upper(clinome), veiplaca";

} // namespace

// ---------------------------------------------------------------------------
// Tables

void dados::criarTabelaEvento()
{
    criarTabela("dados::criarTabelaEvento",
                QStringLiteral("CREATE TABLE evento (eveoid INTEGER, eveevento TEXT, eveacao TEXT, evelogin TEXT, "
                               "evetpequipamento INTEGER, evetimezone TEXT)"),
                QStringLiteral("evento"), tr("Erro ao criar tabela evento"));
}

void dados::criarTabelaEvento_veiculo()
{
    criarTabela("dados::criarTabelaEvento_veiculo",
                QStringLiteral("CREATE TABLE evento_veiculo (evveveoid INTEGER, evvveioid INTEGER, "
                               "PRIMARY KEY (evveveoid, evvveioid))"),
                QStringLiteral("evento_veiculo"), tr("Erro ao criar tabela evento_veiculo"));
}

void dados::criarTabelaOcorrencia()
{
    criarTabela("dados::criarTabelaOcorrencia",
                QStringLiteral("CREATE TABLE ocorrencia (ocooid INTEGER, ocoveioid INTEGER, ocoeventoconf TEXT, "
                               "ocoevento TEXT, ocoacao TEXT, ocodt_ocorrencia TEXT, ocologinvisualizador TEXT, "
                               "ocodt_visualizado TEXT, ocoeveoid INTEGER, ocotextomacro TEXT)"),
                QStringLiteral("ocorrencia"), tr("Erro ao criar tabela ocorrencia"));
    // A vehicle's occurrences, an occurrence by id and a configuration's occurrences are looked
    // up per occurrence (the monitoring table counts them, the load checks for a stored id, the
    // summaries ask whether they were viewed): without these indexes a login with N occurrences
    // costs N^2 row visits.
    QSqlQuery(m_bd).exec(QStringLiteral("create index ocorrencia_ocoveioid on ocorrencia(ocoveioid)"));
    QSqlQuery(m_bd).exec(QStringLiteral("create index ocorrencia_ocooid on ocorrencia(ocooid)"));
    QSqlQuery(m_bd).exec(QStringLiteral("create index ocorrencia_ocoeventoconf on ocorrencia(ocoeventoconf)"));
}

// ---------------------------------------------------------------------------
// Alert writers

void dados::insEvento(const dadosEvento& evento)
{
    // Id 0 cannot be told from "not stored", so it is always inserted.
    const quint32 existente = getEvento(evento.getEveoid()).getEveoid();
    if (existente != 0) {
        executar(QStringLiteral("UPDATE evento SET eveoid = :novoid, eveevento = :evento, eveacao = :acao, "
                                "evelogin = :login, evetpequipamento = :tpequipamento, evetimezone = :timezone "
                                "WHERE eveoid = :eveoid"),
                 {{":novoid", vinculoId(evento.getEveoid())},
                  {":evento", evento.getEvento()},
                  {":acao", evento.getAcao()},
                  {":login", evento.getLogin()},
                  {":tpequipamento", int(evento.getTpEquipamento())},
                  {":timezone", evento.getTimezone()},
                  {":eveoid", vinculoId(evento.getEveoid())}},
                 QT_TR_NOOP("Erro ao inserir dados na tabela evento.\nDetalhes: "));
        return;
    }
    executar(QStringLiteral("INSERT INTO evento (eveoid, eveevento, eveacao, evelogin, evetpequipamento, evetimezone) "
                            "VALUES (:eveoid, :evento, :acao, :login, :tpequipamento, :timezone)"),
             {{":eveoid", vinculoId(evento.getEveoid())},
              {":evento", evento.getEvento()},
              {":acao", evento.getAcao()},
              {":login", evento.getLogin()},
              {":tpequipamento", int(evento.getTpEquipamento())},
              {":timezone", evento.getTimezone()}},
             QT_TR_NOOP("Erro ao inserir dados na tabela evento.\nDetalhes: "));
}

void dados::insEvento_veiculo(quint32 eveoid, quint32 veioid)
{
    // A link is stored once, however often a list repeats it.
    executar(QStringLiteral("INSERT OR IGNORE INTO evento_veiculo (evveveoid, evvveioid) VALUES (:eveoid, :veioid)"),
             {{":eveoid", vinculoId(eveoid)}, {":veioid", vinculoId(veioid)}},
             QT_TR_NOOP("Erro ao inserir dados na tabela evento_veiculo.\nDetalhes: "));
}

void dados::remEvento(quint32 eveoid)
{
    // The alert's vehicle links go with it: none is left behind for an alert no longer cached.
    const bool removido = bool(executar(QStringLiteral("DELETE FROM evento WHERE eveoid = :eveoid"),
                                        {{":eveoid", vinculoId(eveoid)}},
                                        QT_TR_NOOP("Não foi possível excluir o evento.\nDetalhes: "), "dados::remEvento"));
    if (removido)
        remEvento_veiculo(eveoid);
}

void dados::remEventoTodos()
{
    // Only the KRX600 family: its register asks the server for its whole list again.
    executar(QStringLiteral("DELETE FROM evento WHERE evetpequipamento = 2"), {},
             QT_TR_NOOP("Não foi possível excluir o evento.\nDetalhes: "), "dados::remEventoTodos");
}

void dados::remEvento_veiculo(quint32 eveoid)
{
    if (!executar(QStringLiteral("DELETE FROM evento_veiculo WHERE evveveoid = :eveoid"), {{":eveoid", vinculoId(eveoid)}},
                  QT_TR_NOOP("Não foi possível excluir de evento_veiculo.\nDetalhes: ")))
        linhaErro("dados::remEvento_veiculo", true);
}

void dados::remEvento_veiculo_Todos()
{
    if (!executar(QStringLiteral("DELETE FROM evento_veiculo"), {},
                  QT_TR_NOOP("Não foi possível excluir de evento_veiculo.\nDetalhes: ")))
        linhaErro("dados::remEvento_veiculo_Todos", true);
}

// ---------------------------------------------------------------------------
// Occurrence writers

void dados::insOcorrencia(const dadosOcorrencia& ocorrencia)
{
    // The placeholders in the statement's order.
    static const char* const nomes[] = {"ocooid",       "veioid",           "eventoconf",    "evento", "acao",
                                        "dtocorrencia", "loginvisualizador", "dtvisualizado", "eveoid", "textomacro"};
    const QVariant valores[] = {vinculoId(ocorrencia.getOcooid()),
                                vinculoId(ocorrencia.getVeioid()),
                                ocorrencia.getEventoConf(),
                                ocorrencia.getEvento(),
                                ocorrencia.getAcao(),
                                ocorrencia.getDtOcorrencia(),
                                ocorrencia.getLoginVisualizador(),
                                ocorrencia.getDtVisualizado(),
                                vinculoId(ocorrencia.getEveoid()),
                                ocorrencia.getTextoMacro()};
    static_assert(std::size(nomes) == std::size(valores), "one name per value");
    executarEmOrdem(QStringLiteral("INSERT INTO ocorrencia (" COLUNAS_OCORRENCIA ") "
                                   "VALUES (:ocooid, :veioid, :eventoconf, :evento, :acao, :dtocorrencia, :loginvisualizador, :dtvisualizado, :eveoid, :textomacro)"),
                    nomes, valores, int(std::size(valores)),
                    QT_TR_NOOP("Erro ao inserir dados na tabela ocorrencia.\nDetalhes: "));
}

void dados::atuOcorrencia(quint64 ocooid, const QString& eventoConf, const QString& login,
                          const QString& dtVisualizado, char status)
{
    // The update is limited to the stored occurrence's vehicle (0 when it is not stored), and only
    // touches occurrences not yet viewed, so an occurrence keeps its first viewer and date.
    const quint32 veioid = getOcorrencia(ocooid).getVeioid();
    const QString sql = status == 'V'
        ? QStringLiteral("UPDATE ocorrencia SET ocologinvisualizador = :login, ocodt_visualizado = :dtvisualizado "
                         "WHERE " OCOOID_SEM_SINAL("ocooid") " <= " OCOOID_SEM_SINAL(":ocooid") " "
                         "AND ocoveioid = :veioid AND ocoeventoconf = :eventoconf "
                         "AND length(ocodt_visualizado) = 0")
        : QStringLiteral("UPDATE ocorrencia SET ocologinvisualizador = :login, ocodt_visualizado = :dtvisualizado "
                         "WHERE ocooid = :ocooid AND ocoveioid = :veioid AND ocoeventoconf = :eventoconf "
                         "AND length(ocodt_visualizado) = 0");
    executar(sql,
             {{":login", login},
              {":dtvisualizado", dtVisualizado},
              {":ocooid", vinculoId(ocooid)},
              {":veioid", vinculoId(veioid)},
              {":eventoconf", eventoConf}},
             QT_TR_NOOP("Não foi possível atualizar a ocorrência.\nDetalhes: "), "dados::atuOcorrencia");
}

void dados::remOcorrencia(quint64 ocooid, const QString& eventoConf, char status)
{
    const quint32 veioid = getOcorrencia(ocooid).getVeioid();
    const QString sql = status == 'C'
        ? QStringLiteral("DELETE FROM ocorrencia WHERE " OCOOID_SEM_SINAL("ocooid") " <= " OCOOID_SEM_SINAL(
                             ":ocooid") " AND ocoveioid = :veioid "
                         "AND ocoeventoconf = :eventoconf")
        : QStringLiteral("DELETE FROM ocorrencia WHERE ocooid = :ocooid AND ocoveioid = :veioid "
                         "AND ocoeventoconf = :eventoconf");
    executar(sql, {{":ocooid", vinculoId(ocooid)}, {":veioid", vinculoId(veioid)}, {":eventoconf", eventoConf}},
             QT_TR_NOOP("Não foi possível excluir a ocorrencia.\nDetalhes: "), "dados::remOcorrencia");
}

void dados::remOcorrenciasComandoExpirado(quint64 ocooid)
{
    const dadosOcorrencia ocorrencia = getOcorrencia(ocooid);
    executar(QStringLiteral("DELETE FROM ocorrencia WHERE ocoveioid = :veioid AND ocoeveoid = :eveoid"),
             {{":veioid", vinculoId(ocorrencia.getVeioid())}, {":eveoid", vinculoId(ocorrencia.getEveoid())}},
             QT_TR_NOOP("Não foi possível excluir a ocorrencia.\nDetalhes: "),
             "dados::remOcorrenciasComandoExpirado");
}

void dados::remOcorrenciaVeiculo(quint32 veioid)
{
    if (!executar(QStringLiteral("DELETE FROM ocorrencia WHERE ocoveioid = :veioid"), {{":veioid", vinculoId(veioid)}},
                  QT_TR_NOOP("Não foi possível excluir as ocorrencia do veículo.\nDetalhes: ")))
        linhaErro("dados::remOcorrenciaVeiculo", true);
}

void dados::limparOcorrencias()
{
    executar(QStringLiteral("DELETE FROM ocorrencia"), {},
             QT_TR_NOOP("Erro ao limpar a tabela ocorrencia.\nDetalhes: "), "dados::limparOcorrencias");
}

// ---------------------------------------------------------------------------
// Alert queries

QList<QStringList> dados::getEventos(int tpEquipamento)
{
    SLOG("dados::getEventos", 4, " %s\n", "> Carregando eventos");
    QList<QStringList> lista;
    lista.append(QStringList{QStringLiteral("eveoid"), QStringLiteral("eveevento"), QStringLiteral("eveacao"),
                             QStringLiteral("evelogin"), QStringLiteral("evetimezone")});

    // The KRX600 register lists families 2 and 6 together.
    const bool krx600 = tpEquipamento == 2 || tpEquipamento == 6;
    Resultado r = krx600
        ? executar(QStringLiteral("SELECT eveoid, eveevento, eveacao, evelogin, evetimezone FROM evento "
                                  "WHERE evetpequipamento IN (2, 6) ORDER BY eveoid DESC"),
                   {}, QT_TR_NOOP("Erro ao obter dados da tabela eventos.\nDetalhes: "), "dados::getEventos")
        : executar(QStringLiteral("SELECT eveoid, eveevento, eveacao, evelogin, evetimezone FROM evento "
                                  "WHERE evetpequipamento = :tpequipamento ORDER BY eveoid DESC"),
                   {{":tpequipamento", tpEquipamento}},
                   QT_TR_NOOP("Erro ao obter dados da tabela eventos.\nDetalhes: "), "dados::getEventos");
    if (r) {
        const int cId = r.coluna("eveoid");
        const int cEvento = r.coluna("eveevento");
        const int cAcao = r.coluna("eveacao");
        const int cLogin = r.coluna("evelogin");
        const int cTimezone = r.coluna("evetimezone");
        while (r.next())
            lista.append(QStringList{texto(r.valor(cId)), texto(r.valor(cEvento)), texto(r.valor(cAcao)),
                                     texto(r.valor(cLogin)), texto(r.valor(cTimezone))});
    }
    return lista;
}

namespace {

QList<QStringList> lerVeiculos(dados::Resultado& r)
{
    QList<QStringList> lista;
    if (r) {
        const int cVeioid = r.coluna("veioid");
        const int cNome = r.coluna("clinome");
        const int cPlaca = r.coluna("veiplaca");
        while (r.next())
            lista.append(QStringList{texto(r.valor(cVeioid)), texto(r.valor(cNome)), texto(r.valor(cPlaca))});
    }
    return lista;
}

} // namespace

QList<QStringList> dados::getEventoVeiculosFora(quint32 eveoid, quint8 tpEquipamento)
{
    const FiltroFamilia filtro = filtroFamilia(tpEquipamento);
    const QString sql = QStringLiteral("SELECT veioid, clinome, veiplaca FROM veiculo "
                                       "INNER JOIN cliente ON veiclioid = clioid "
                                       "WHERE veioid NOT IN (SELECT evvveioid FROM evento_veiculo "
                                       "WHERE evveveoid = :eveoid)")
        + QLatin1String(filtro.sql) + QLatin1String(kOrdemVeiculos);
    QList<std::pair<QString, QVariant>> valores{{QStringLiteral(":eveoid"), vinculoId(eveoid)}};
    if (filtro.usaModelo)
        valores.append({QStringLiteral(":modelo"), int(tpEquipamento) - 1});
    Resultado r = executar(sql, valores, QT_TR_NOOP("Erro ao obter dados na consulta Eventos_veículos.\nDetalhes: "),
                           "dados::getEventoVeiculosFora");
    return lerVeiculos(r);
}

QList<QStringList> dados::getEventoVeiculosDentro(quint32 eveoid, quint8 tpEquipamento)
{
    const FiltroFamilia filtro = filtroFamilia(tpEquipamento);
    const QString sql = QStringLiteral("SELECT veioid, clinome, veiplaca FROM evento_veiculo "
                                       "INNER JOIN veiculo ON evvveioid = veioid "
                                       "INNER JOIN cliente ON veiclioid = clioid "
                                       "WHERE evveveoid = :eveoid")
        + QLatin1String(filtro.sql) + QLatin1String(kOrdemVeiculos);
    QList<std::pair<QString, QVariant>> valores{{QStringLiteral(":eveoid"), vinculoId(eveoid)}};
    if (filtro.usaModelo)
        valores.append({QStringLiteral(":modelo"), int(tpEquipamento) - 1});
    Resultado r = executar(sql, valores, QT_TR_NOOP("Erro ao obter dados na consulta Eventos_veículos.\nDetalhes: "),
                           "dados::getEventoVeiculosDentro");
    return lerVeiculos(r);
}

dadosEvento dados::getEvento(quint32 eveoid)
{
    Resultado r = executar(QStringLiteral("SELECT eveevento, eveacao, evelogin, evetpequipamento, evetimezone "
                                          "FROM evento WHERE eveoid = :eveoid"),
                           {{":eveoid", vinculoId(eveoid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela evento.\nDetalhes: "), "dados::getEvento");
    if (!r.next())
        return dadosEvento();
    return dadosEvento(eveoid, texto(r.valor(r.coluna("eveevento"))), texto(r.valor(r.coluna("eveacao"))),
                       texto(r.valor(r.coluna("evelogin"))),
                       dadosInteiro<quint8>(r.valor(r.coluna("evetpequipamento"))),
                       texto(r.valor(r.coluna("evetimezone"))));
}

QStringList dados::getEvento_veiculo(quint32 eveoid)
{
    QStringList lista;
    // In the order the links were stored (the key's index would give them by vehicle id).
    Resultado r = executar(QStringLiteral("SELECT evvveioid FROM evento_veiculo WHERE evveveoid = :eveoid ORDER BY rowid"),
                           {{":eveoid", vinculoId(eveoid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela evento_veiculo.\nDetalhes: "),
                           "dados::getEvento_veiculo");
    if (r) {
        const int cVeioid = r.coluna("evvveioid");
        while (r.next())
            lista.append(texto(r.valor(cVeioid)));
    }
    return lista;
}

// ---------------------------------------------------------------------------
// Occurrence queries

QList<dadosOcorrencia> dados::getOcorrencias(quint64 veioid)
{
    QList<dadosOcorrencia> lista;
    Resultado r = executar(QStringLiteral("SELECT " COLUNAS_OCORRENCIA " FROM ocorrencia WHERE ocoveioid = :veioid "
                                          "ORDER BY ocoeventoconf ASC, " OCOOID_SEM_SINAL("ocooid") " DESC"),
                           {{":veioid", static_cast<qint64>(veioid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia em getOcorrencias.\nDetalhes: "),
                           "dados::getOcorrencias");
    if (r) {
        const ColunasOcorrencia c(r);
        const QString formato = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        while (r.next()) {
            // Dates are cached in the server's zone; this list shows them in the user's.
            const dadosOcorrencia o = c.ler(r);
            lista.append(dadosOcorrencia(o.getOcooid(), o.getVeioid(), o.getEventoConf(), o.getEvento(), o.getAcao(),
                                         horaServidorParaUsuario(o.getDtOcorrencia(), formato),
                                         o.getLoginVisualizador(),
                                         horaServidorParaUsuario(o.getDtVisualizado(), formato), o.getEveoid(),
                                         o.getTextoMacro()));
        }
    }
    return lista;
}

dadosOcorrencia dados::getOcorrencia(quint64 ocooid)
{
    Resultado r = executar(QStringLiteral("SELECT " COLUNAS_OCORRENCIA " FROM ocorrencia WHERE ocooid = :ocooid"),
                           {{":ocooid", vinculoId(ocooid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia.\nDetalhes: "),
                           "dados::getOcorrencia");
    if (!r.next())
        return dadosOcorrencia();
    return ColunasOcorrencia(r).ler(r);
}

dadosOcorrencia dados::getUltimaMacro(quint32 veioid)
{
    // Kinds 1, 3 and 5 are terminal macro messages; the stored date format sorts as time.
    Resultado r = executar(QStringLiteral("SELECT " COLUNAS_OCORRENCIA " FROM ocorrencia WHERE ocoveioid = :veioid "
                                          "AND ocoeveoid IN (1, 3, 5) ORDER BY ocodt_ocorrencia DESC LIMIT 1"),
                           {{":veioid", vinculoId(veioid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia.\nDetalhes: "),
                           "dados::getUltimaMacro");
    if (!r.next())
        return dadosOcorrencia();
    return ColunasOcorrencia(r).ler(r);
}

QList<QStringList> dados::getOcorrenciasResumo()
{
    QList<QStringList> lista;
    for (const LinhaResumo& l : getResumoOcorrencias())
        lista.append(QStringList{l.configuracao, l.quantidade, l.tipo});
    return lista;
}

QList<dados::LinhaResumo> dados::getResumoOcorrencias()
{
    QList<LinhaResumo> lista;
    // An occurrence is unviewed while its viewing date is empty (or NULL).
    Resultado r = executar(QStringLiteral("SELECT ocoeventoconf, COUNT(ocooid) AS quantidade, ocoeveoid, "
                                          "SUM(ocodt_visualizado IS NULL OR ocodt_visualizado = '') AS naovistas "
                                          "FROM ocorrencia GROUP BY ocoeventoconf, ocoeveoid "
                                          "ORDER BY quantidade DESC"),
                           {}, QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia para resumo.\nDetalhes: "),
                           "dados::getOcorrenciasResumo");
    if (!r)
        return lista;
    const int cConf = r.coluna("ocoeventoconf");
    const int cQuantidade = r.coluna("quantidade");
    const int cEveoid = r.coluna("ocoeveoid");
    const int cNaoVistas = r.coluna("naovistas");
    // A text is viewed only when none of its occurrences, under any kind, is unviewed.
    QHash<QString, bool> naoVistos;
    while (r.next()) {
        LinhaResumo l{texto(r.valor(cConf)), texto(r.valor(cQuantidade)), texto(r.valor(cEveoid)), true};
        if (dadosInteiro<qint64>(r.valor(cNaoVistas)) > 0)
            naoVistos.insert(l.configuracao, true);
        lista.append(std::move(l));
    }
    for (LinhaResumo& l : lista)
        l.visualizada = !naoVistos.contains(l.configuracao);
    return lista;
}

dados::TextoPorId dados::getUltimasMacros()
{
    // The rule of getUltimaMacro for every vehicle at once: the latest date, the first stored
    // among equal dates.
    QHash<quint32, QString> macros;
    Resultado r = executar(
        QStringLiteral("SELECT ocoveioid, ocoeventoconf FROM (SELECT ocoveioid, ocoeventoconf, ROW_NUMBER() OVER "
                       "(PARTITION BY ocoveioid ORDER BY ocodt_ocorrencia DESC, rowid) AS ordem FROM ocorrencia "
                       "WHERE ocoeveoid IN (1, 3, 5)) WHERE ordem = 1"),
        {}, QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia.\nDetalhes: "), "dados::getUltimasMacros");
    if (r) {
        while (r.next())
            macros.insert(dadosInteiro<quint32>(r.valor(0)), texto(r.valor(1)));
    }
    return macros;
}

dados::ContagemPorVeiculo dados::getContagemOcorrencias()
{
    QHash<quint32, int> contagens;
    Resultado r = executar(QStringLiteral("SELECT ocoveioid, COUNT(*) FROM ocorrencia GROUP BY ocoveioid"), {},
                           QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia em getOcorrencias.\nDetalhes: "),
                           "dados::getContagemOcorrencias");
    if (r) {
        while (r.next())
            contagens.insert(dadosInteiro<quint32>(r.valor(0)), int(dadosInteiro<qint64>(r.valor(1))));
    }
    return contagens;
}

QList<QStringList> dados::getOcorrenciasNaoVisualizadas(quint64 veioid)
{
    QList<QStringList> lista;
    Resultado r = executar(
        QStringLiteral("SELECT " OCOOID_SEM_SINAL("MAX(" OCOOID_SEM_SINAL("ocooid") ")") " AS maior, ocoeveoid, "
                       "ocoeventoconf FROM ocorrencia "
                       "WHERE ocoveioid = :veioid AND ocodt_visualizado = '' GROUP BY ocoeventoconf, ocoeveoid"),
        {{":veioid", static_cast<qint64>(veioid)}},
        QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.\nDetalhes: "),
        "dados::getOcorrenciasNaoVisualizadas");
    if (r) {
        const int cMaior = r.coluna("maior");
        const int cEveoid = r.coluna("ocoeveoid");
        const int cConf = r.coluna("ocoeventoconf");
        while (r.next()) {
            // The id is stored as signed 64-bit; give it back with its unsigned value.
            const QVariant maior = r.valor(cMaior);
            lista.append(QStringList{maior.isNull() ? QString() : QString::number(dadosInteiro<quint64>(maior)),
                                     texto(r.valor(cEveoid)), texto(r.valor(cConf))});
        }
    }
    return lista;
}

QList<uint32_t> dados::getOcorrenciasResumoFiltro(const QString& eventoConf)
{
    QList<uint32_t> lista;
    Resultado r = executar(
        QStringLiteral("SELECT DISTINCT ocoveioid FROM ocorrencia WHERE ocoeventoconf = :eventoconf "
                       "ORDER BY ocoveioid ASC"),
        {{":eventoconf", eventoConf}},
        QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.\nDetalhes: "),
        "dados::getOcorrenciasResumoFiltro");
    if (r) {
        const int cVeioid = r.coluna("ocoveioid");
        while (r.next())
            lista.append(dadosInteiro<quint32>(r.valor(cVeioid)));
    }
    return lista;
}

bool dados::isOcorrenciaVisualizada(const QString& eventoConf)
{
    Resultado r = executar(
        QStringLiteral("SELECT ocodt_visualizado FROM ocorrencia WHERE ocoeventoconf = :eventoconf"),
        {{":eventoconf", eventoConf}},
        QT_TR_NOOP("Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.\nDetalhes: "),
        "dados::isOcorrenciaVisualizada");
    if (r) {
        const int cDt = r.coluna("ocodt_visualizado");
        while (r.next()) {
            if (texto(r.valor(cDt)).isEmpty())
                return false;
        }
    }
    return true;
}
