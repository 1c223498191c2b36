// Alerts (evento), their vehicle links (evento_veiculo) and the occurrences (ocorrencia).
#include "dados.h"

#include <QSqlQuery>

#include <iterator>

#include "dadosevento.h"
#include "dadosocorrencia.h"
#include "sdebug.h"

#ifdef ORVAN_COM_SQLITE3
#include <sqlite3.h>
#endif

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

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

#ifdef ORVAN_COM_SQLITE3
namespace {

// True when QString::fromUtf8 turns these bytes into a text no other bytes give: well-formed
// UTF-8 (no overlong form, surrogate or value past U+10FFFF), without noncharacters, and not
// starting with a byte order mark (which the conversion drops).
bool utf8Inequivoco(const unsigned char* p, size_t n)
{
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        return false;
    size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t extras;
        quint32 valor;
        unsigned char min2 = 0x80, max2 = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            extras = 1;
            valor = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extras = 2;
            valor = c & 0x0F;
            if (c == 0xE0)
                min2 = 0xA0;
            else if (c == 0xED)
                max2 = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extras = 3;
            valor = c & 0x07;
            if (c == 0xF0)
                min2 = 0x90;
            else if (c == 0xF4)
                max2 = 0x8F;
        } else {
            return false;
        }
        if (n - i <= extras)
            return false;
        for (size_t k = 1; k <= extras; ++k) {
            const unsigned char b = p[i + k];
            if (k == 1 ? (b < min2 || b > max2) : (b < 0x80 || b > 0xBF))
                return false;
            valor = (valor << 6) | (b & 0x3F);
        }
        if ((valor >= 0xFDD0 && valor <= 0xFDEF) || (valor & 0xFFFE) == 0xFFFE)
            return false;
        i += extras + 1;
    }
    return true;
}

// Positions of a vector's entries by hash, open addressing (-1: free), grown at half load.
class Indice
{
public:
    // The position of the entry 'igual' accepts, or -1 after recording 'nova' for this hash.
    template <typename Igual>
    int procurar(uint hash, Igual igual, int nova)
    {
        const size_t mascara = m_posicoes.size() - 1;
        for (size_t i = hash & mascara;; i = (i + 1) & mascara) {
            const int p = m_posicoes[i];
            if (p < 0) {
                m_posicoes[i] = nova;
                ++m_usadas;
                return -1;
            }
            if (igual(p))
                return p;
        }
    }
    template <typename HashDe>
    void crescerSePreciso(HashDe hashDe)
    {
        if (m_usadas * 2 <= m_posicoes.size())
            return;
        std::vector<int> antigas(m_posicoes.size() * 2, -1);
        antigas.swap(m_posicoes);
        const size_t mascara = m_posicoes.size() - 1;
        for (int p : antigas) {
            if (p < 0)
                continue;
            size_t i = hashDe(p) & mascara;
            while (m_posicoes[i] >= 0)
                i = (i + 1) & mascara;
            m_posicoes[i] = p;
        }
    }

private:
    std::vector<int> m_posicoes = std::vector<int>(256, -1);
    size_t m_usadas = 0;
};

uint hashGrupo(int texto, qint64 tipo)
{
    quint64 x = quint64(texto) * 0x9E3779B97F4A7C15ULL ^ quint64(tipo);
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDULL;
    x ^= x >> 33;
    return uint(x);
}

// The summary from one plain read of the table, grouped here rather than by the general query
// (an index walk and two sorts). The general query's order, kept exactly: count descending, equal
// counts by text as SQLite compares texts (byte by byte, a prefix first), then by kind. False when
// a row is not of the usual kinds (text and integer kind) or a text is not plain UTF-8, or the read
// fails: then the general query gives the summary.
const char kSqlResumo[] = "SELECT ocoeventoconf, ocoeveoid, ocooid IS NOT NULL, "
                          "ocodt_visualizado IS NULL OR ocodt_visualizado = '' FROM ocorrencia";

bool resumoPorVarredura(sqlite3_stmt* stmt, QList<dados::LinhaResumo>& lista)
{
    struct Texto
    {
        size_t inicio, tamanho;
        uint hash;
        bool naoVisto;
        // The first 8 bytes, big-endian, zero-padded: where two differ, they order the texts.
        quint64 prefixo;
    };
    struct Grupo
    {
        int texto;
        qint64 tipo;
        qint64 quantidade;
    };
    std::string bytes;
    std::vector<Texto> textos;
    std::vector<Grupo> grupos;
    Indice indiceTextos, indiceGrupos;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT || sqlite3_column_type(stmt, 1) != SQLITE_INTEGER)
            return false;
        const unsigned char* p = sqlite3_column_text(stmt, 0);
        const size_t n = size_t(sqlite3_column_bytes(stmt, 0));
        if (!p)
            return false;
        const uint h = qHashBits(p, n);
        int t = indiceTextos.procurar(
            h,
            [&](int i) {
                const Texto& x = textos[size_t(i)];
                return x.hash == h && x.tamanho == n && std::memcmp(bytes.data() + x.inicio, p, n) == 0;
            },
            int(textos.size()));
        if (t < 0) {
            t = int(textos.size());
            quint64 prefixo = 0;
            for (size_t i = 0; i < 8; ++i)
                prefixo = (prefixo << 8) | (i < n ? p[i] : 0u);
            textos.push_back({bytes.size(), n, h, false, prefixo});
            bytes.append(reinterpret_cast<const char*>(p), n);
            indiceTextos.crescerSePreciso([&](int i) { return textos[size_t(i)].hash; });
        }
        if (sqlite3_column_int(stmt, 3) != 0)
            textos[size_t(t)].naoVisto = true;

        const qint64 tipo = sqlite3_column_int64(stmt, 1);
        int g = indiceGrupos.procurar(
            hashGrupo(t, tipo),
            [&](int i) { return grupos[size_t(i)].texto == t && grupos[size_t(i)].tipo == tipo; },
            int(grupos.size()));
        if (g < 0) {
            g = int(grupos.size());
            grupos.push_back({t, tipo, 0});
            indiceGrupos.crescerSePreciso(
                [&](int i) { return hashGrupo(grupos[size_t(i)].texto, grupos[size_t(i)].tipo); });
        }
        if (sqlite3_column_int(stmt, 2) != 0)
            ++grupos[size_t(g)].quantidade;
    }
    if (rc != SQLITE_DONE)
        return false;

    const auto* base = reinterpret_cast<const unsigned char*>(bytes.data());
    for (const Texto& x : textos)
        if (!utf8Inequivoco(base + x.inicio, x.tamanho))
            return false;

    // Each text's place in SQLite's text order (memcmp, then the shorter first). Padding reads
    // as byte 0, which sorts a shorter text first just as that order does.
    // Both orders are total (no two texts, no two groups compare equal): a merge sort gives what
    // any sort would, in n log n whatever the texts. The load's texts often come in an order (ids
    // counted up as text) on which the quicksort's pivots fall badly and it ends in a heap sort,
    // several times slower.
    std::vector<int> ordem(textos.size());
    for (size_t i = 0; i < ordem.size(); ++i)
        ordem[i] = int(i);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        const Texto& x = textos[size_t(a)];
        const Texto& y = textos[size_t(b)];
        if (x.prefixo != y.prefixo)
            return x.prefixo < y.prefixo;
        const int c = std::memcmp(base + x.inicio, base + y.inicio, std::min(x.tamanho, y.tamanho));
        return c != 0 ? c < 0 : x.tamanho < y.tamanho;
    });
    std::vector<int> posicao(textos.size());
    for (size_t i = 0; i < ordem.size(); ++i)
        posicao[size_t(ordem[i])] = int(i);

    ordem.resize(grupos.size());
    for (size_t i = 0; i < ordem.size(); ++i)
        ordem[i] = int(i);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        const Grupo& x = grupos[size_t(a)];
        const Grupo& y = grupos[size_t(b)];
        if (x.quantidade != y.quantidade)
            return x.quantidade > y.quantidade;
        if (x.texto != y.texto)
            return posicao[size_t(x.texto)] < posicao[size_t(y.texto)];
        return x.tipo < y.tipo;
    });

    // Lines of one text, kind or count share their strings.
    std::vector<QString> configuracoes(textos.size());
    QHash<qint64, QString> tipos;
    QString contagens[64];
    lista.reserve(int(grupos.size()));
    for (int i : ordem) {
        const Grupo& x = grupos[size_t(i)];
        const Texto& umTexto = textos[size_t(x.texto)];
        QString& configuracao = configuracoes[size_t(x.texto)];
        if (configuracao.isNull())
            configuracao = QString::fromUtf8(bytes.data() + umTexto.inicio, int(umTexto.tamanho));
        auto tipo = tipos.find(x.tipo);
        if (tipo == tipos.end())
            tipo = tipos.insert(x.tipo, QString::number(x.tipo));
        QString quantidade;
        if (x.quantidade >= 0 && x.quantidade < qint64(sizeof contagens / sizeof contagens[0])) {
            QString& c = contagens[x.quantidade];
            if (c.isNull())
                c = QString::number(x.quantidade);
            quantidade = c;
        } else {
            quantidade = QString::number(x.quantidade);
        }
        lista.append(dados::LinhaResumo{configuracao, quantidade, *tipo, !umTexto.naoVisto});
    }
    return true;
}

const char kSqlUltimasMacros[] = "SELECT ocoveioid, ocoeventoconf, ocodt_ocorrencia FROM ocorrencia "
                                "WHERE ocoeveoid IN (1, 3, 5) ORDER BY rowid";

// Each vehicle's latest macro from one plain read in stored order, as the general query gives it:
// the greatest date as SQLite compares texts (byte by byte, a prefix first), the first stored
// among equal dates. False when a row is not of the usual kinds (an id that is a 32-bit
// unsigned integer, a text date, a text or NULL alert) or the read fails: then the general query
// gives them.
bool ultimasMacrosPorVarredura(sqlite3_stmt* stmt, QHash<quint32, QString>& macros)
{
    struct Ultima
    {
        std::string data;
        std::string texto;
        bool textoNulo;
    };
    std::vector<Ultima> ultimas;
    QHash<quint32, int> indice;
    auto bytes = [stmt](int coluna) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, coluna));
        return std::pair<const char*, size_t>(p ? p : "", size_t(sqlite3_column_bytes(stmt, coluna)));
    };
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const int tipoTexto = sqlite3_column_type(stmt, 1);
        if (sqlite3_column_type(stmt, 0) != SQLITE_INTEGER || sqlite3_column_type(stmt, 2) != SQLITE_TEXT
            || (tipoTexto != SQLITE_TEXT && tipoTexto != SQLITE_NULL))
            return false;
        const qint64 veioid = sqlite3_column_int64(stmt, 0);
        if (veioid < 0 || veioid > qint64(std::numeric_limits<quint32>::max()))
            return false;
        const std::pair<const char*, size_t> data = bytes(2);
        auto it = indice.find(quint32(veioid));
        if (it != indice.end()) {
            const std::string& atual = ultimas[size_t(*it)].data;
            const int c = std::memcmp(data.first, atual.data(), std::min(data.second, atual.size()));
            if (c < 0 || (c == 0 && data.second <= atual.size()))
                continue;
        } else {
            it = indice.insert(quint32(veioid), int(ultimas.size()));
            ultimas.emplace_back();
        }
        Ultima& u = ultimas[size_t(*it)];
        u.data.assign(data.first, data.second);
        u.textoNulo = tipoTexto == SQLITE_NULL;
        const std::pair<const char*, size_t> texto = bytes(1);
        u.texto.assign(texto.first, texto.second);
    }
    if (rc != SQLITE_DONE)
        return false;
    macros.reserve(indice.size());
    for (auto it = indice.cbegin(); it != indice.cend(); ++it) {
        const Ultima& u = ultimas[size_t(*it)];
        // As a read column gives it: NULL as the null text, an empty text as the empty one.
        macros.insert(it.key(), u.textoNulo        ? QString()
                                : u.texto.empty() ? QString::fromLatin1("", 0)
                                                  : QString::fromUtf8(u.texto.data(), int(u.texto.size())));
    }
    return true;
}

} // namespace
#endif

QList<dados::LinhaResumo> dados::getResumoOcorrencias()
{
    QList<LinhaResumo> lista;
#ifdef ORVAN_COM_SQLITE3
    static const QString sqlVarredura = QString::fromLatin1(kSqlResumo);
    if (lerNativa(sqlVarredura, [&lista](sqlite3_stmt* stmt) { return resumoPorVarredura(stmt, lista); }))
        return lista;
    lista.clear();
#endif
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
#ifdef ORVAN_COM_SQLITE3
    static const QString sqlVarredura = QString::fromLatin1(kSqlUltimasMacros);
    if (lerNativa(sqlVarredura, [&macros](sqlite3_stmt* stmt) { return ultimasMacrosPorVarredura(stmt, macros); }))
        return macros;
    macros.clear();
#endif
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
