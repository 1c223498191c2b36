// Routes, polygon areas, reference points, ZPT data, circular areas and point-group layouts of the cache.
#include "dados.h"

#include "dadosareacircular.h"
#include "dadosareazpt.h"
#include "dadospontoreferencia.h"
#include "sdebug.h"

#include <QSqlError>

namespace {
// Coordinates leave the point queries as fixed-point text with this many decimals: the callers turn them
// back into doubles and must get the very same value.
constexpr int kDecimaisCoordenada = 102;

QString textoCoordenada(const QVariant& v)
{
    return QString::number(v.toDouble(), 'f', kDecimaisCoordenada);
}



// Shared by getPontosReferenciaEmb, getPontosReferencia and getPontoReferencia. It ends without a
// blank, so each suffix appended to it has to start with one, or the table name would run into
// "where" or "order". The columns are later found by name: a column renamed or dropped here must
// change in ColunasPontoReferencia and in the kColunas list as well.
const char* const kSqlPontoReferencia =
    "select poreoid, poreid_embarcado, porenome, poredescricao, porelatitude1, porelongitude1, porelatitude2, "
    "porelongitude2, poreacao, poreembarcado, porelogin, porejafoiembarcado from ponto_referencia";

// Base text for getAreasZpt and getAreaZpt, completed by a suffix that begins with a blank. The
// names must agree with those ColunasAreaZpt looks up.
const char* const kSqlAreaZpt =
    "select arezptoid, arezptnome, arezptdescricao, arezptlatitude1, arezptlongitude1, arezptlatitude2, "
    "arezptlongitude2, arezptlogin, arezptdt_alteracao, arezptregra from area_zpt";

// Column positions of a reference-point or ZPT-area result, looked up once per statement.
struct ColunasPontoReferencia
{
    // Needs a result whose statement succeeded, which is why the callers test it first. Every name
    // looked up must be in the select list of kSqlPontoReferencia; the order of that list does not
    // matter.
    explicit ColunasPontoReferencia(const dados::Resultado& r)
        : oid(r.coluna("poreoid")), idEmbarcado(r.coluna("poreid_embarcado")), nome(r.coluna("porenome")),
          descricao(r.coluna("poredescricao")), lat1(r.coluna("porelatitude1")), lon1(r.coluna("porelongitude1")),
          lat2(r.coluna("porelatitude2")), lon2(r.coluna("porelongitude2")), acao(r.coluna("poreacao")),
          embarcado(r.coluna("poreembarcado")), login(r.coluna("porelogin")),
          jaFoiEmbarcado(r.coluna("porejafoiembarcado"))
    {
    }
    // Reads the row the result stands on, so next() must have returned true before the call. It
    // does not advance the result, which leaves the loop to the caller.
    dadosPontoReferencia ler(const dados::Resultado& r) const
    {
        // The arguments are matched by position with the constructor of dadosPontoReferencia. The
        // four coordinates share the type double, so a swapped pair would still compile and
        // silently move the point.
        return dadosPontoReferencia(dadosInteiro<quint32>(r.valor(oid)), dadosInteiro<quint32>(r.valor(idEmbarcado)),
                                    r.valor(nome).toString(), r.valor(descricao).toString(),
                                    r.valor(lat1).toDouble(), r.valor(lon1).toDouble(), r.valor(lat2).toDouble(),
                                    r.valor(lon2).toDouble(), r.valor(acao).toString(),
                                    dadosInteiro<quint8>(r.valor(embarcado)), r.valor(login).toString(),
                                    dadosInteiro<qint32>(r.valor(jaFoiEmbarcado)));
    }
    // Declared in the same order as the constructor's initialiser list, since C++ initialises
    // members in declaration order whatever the list says.
    int oid, idEmbarcado, nome, descricao, lat1, lon1, lat2, lon2, acao, embarcado, login, jaFoiEmbarcado;
};

// Works as ColunasPontoReferencia does: build it once after the statement succeeds, then call ler
// for each row.
struct ColunasAreaZpt
{
    explicit ColunasAreaZpt(const dados::Resultado& r)
        : oid(r.coluna("arezptoid")), nome(r.coluna("arezptnome")), descricao(r.coluna("arezptdescricao")),
          lat1(r.coluna("arezptlatitude1")), lon1(r.coluna("arezptlongitude1")), lat2(r.coluna("arezptlatitude2")),
          lon2(r.coluna("arezptlongitude2")), login(r.coluna("arezptlogin")), dt(r.coluna("arezptdt_alteracao")),
          regra(r.coluna("arezptregra"))
    {
    }
    // Like the reader above, it takes the current row and leaves moving on to the caller.
    dadosAreaZpt ler(const dados::Resultado& r) const
    {
        // The rule flag is reduced to 0 or 1 on the way out: a stored 7 gives 1 and a stored 0
        // gives 0. Callers can therefore compare it with 1 directly.
        return dadosAreaZpt(dadosInteiro<quint32>(r.valor(oid)), r.valor(nome).toString(),
                            r.valor(descricao).toString(), r.valor(lat1).toDouble(), r.valor(lon1).toDouble(),
                            r.valor(lat2).toDouble(), r.valor(lon2).toDouble(), r.valor(login).toString(),
                            r.valor(dt).toString(), dadosInteiro<qint64>(r.valor(regra)) != 0 ? 1 : 0);
    }
    int oid, nome, descricao, lat1, lon1, lat2, lon2, login, dt, regra;
};
} // namespace

// ---------------------------------------------------------------------------
// Creators

void dados::criarTabelaRota()
{
    // No column is declared unique or a key, so inserting the same rotoid twice leaves two rows.
    // getRota would then return twelve entries instead of six; replacing a route means deleting
    // its old row first.
    criarTabela("criarTabelaRota",
                QStringLiteral("create table rota (rotoid INTEGER, rotnome TEXT, rotraio INTEGER, "
                               "rotquantveiculos INTEGER, rotquantpontos INTEGER, rotlogin TEXT)"),
                QStringLiteral("rota"), tr("Erro ao criar tabela rota"));
}

void dados::criarTabelaPontosRota()
{
    // The rows carry no route id, so the table cannot tell the points of two routes apart. Points
    // of one route have to be cleared with limparPontosRota before those of another go in, or
    // getPontosRota returns both sets interleaved by index.
    criarTabela("criarTabelaPontosRota",
                QStringLiteral("create table pontos_rota (ponindice INTEGER, ponnome TEXT, ponraio INTEGER, "
                               "ponlatitude REAL, ponlongitude REAL)"),
                QStringLiteral("pontos_rota"), tr("Erro ao criar tabela pontos_rota"));
}

void dados::criarTabelaArea()
{
    // The change date is kept as text and comes back exactly as insArea received it; nothing in
    // these methods parses it. As with rota, areoid is not declared unique.
    criarTabela("criarTabelaArea",
                QStringLiteral("create table area (areoid INTEGER, arenome TEXT, arequantpontos INTEGER, "
                               "arelogin TEXT, aredt_alteracao TEXT, areregra BOOL)"),
                QStringLiteral("area"), tr("Erro ao criar tabela area"));
}

void dados::criarTabelaPontosArea()
{
    // As in pontos_rota, no column names the owner: the table can hold the vertices of one area at
    // a time without mixing them, and limparPontosArea has to come before the next set.
    criarTabela("criarTabelaPontosArea",
                QStringLiteral("create table pontos_area (ponindice INTEGER, ponlatitude REAL, ponlongitude REAL)"),
                QStringLiteral("pontos_area"), tr("Erro ao criar tabela pontos_area"));
}

void dados::criarTabelaPontoReferencia()
{
    // Both the record id and the separate poreid_embarcado are stored. Lookups and deletes go by
    // poreoid, while the queries for embedded points filter on poreembarcado, not on either id.
    criarTabela("criarTabelaPontoReferencia",
                QStringLiteral("create table ponto_referencia (poreoid INTEGER, poreid_embarcado INTEGER, "
                               "porenome TEXT, poredescricao TEXT, porelatitude1 REAL, porelongitude1 REAL, "
                               "porelatitude2 REAL, porelongitude2 REAL, poreacao TEXT, poreembarcado INTEGER, "
                               "porelogin TEXT, porejafoiembarcado INTEGER)"),
                QStringLiteral("ponto_referencia"), tr("Erro ao criar tabela ponto_referencia"));
}

void dados::criarTabelaAreaZpt()
{
    // arezptregra is a yes/no column: insAreaZpt binds a bool to it and ColunasAreaZpt::ler brings
    // it back as 0 or 1.
    criarTabela("criarTabelaAreaZpt",
                QStringLiteral("create table area_zpt (arezptoid INTEGER, arezptnome TEXT, arezptdescricao TEXT, "
                               "arezptlatitude1 REAL, arezptlongitude1 REAL, arezptlatitude2 REAL, "
                               "arezptlongitude2 REAL, arezptlogin TEXT, arezptdt_alteracao TEXT, "
                               "arezptregra BOOL)"),
                QStringLiteral("area_zpt"), tr("Erro ao criar tabela area_zpt"));
}

void dados::criarTabelaLayoutGrupoPonto()
{
    criarTabela("criarTabelaLayoutGrupoPonto",
                QStringLiteral("create table layout_grupo_ponto (lgpoid INTEGER, lgpnome TEXT)"),
                QStringLiteral("layout_grupo_ponto"), tr("Erro ao criar tabela layout_grupo_ponto"));
}

// These two creators log their lines without the leading blank and the line end of the others.
void dados::criarTabelaAudioZpt()
{
    SLOG("dados::criarTabelaAudioZpt", 4, "%s", "criarTabelaAudioZpt");
    QSqlQuery q(m_bd);
    // The return value is not tested because the statement also fails when the table is already
    // there, which is no problem. Whether the table exists afterwards is what decides, in the
    // check below.
    q.exec(QStringLiteral("create table audioZpt (mesgoid INTEGER, mesgnome TEXT)"));
    // The comparison is case-sensitive, so the name must be spelled as in the create statement.
    // Renaming the table means changing both places together with the queries that use it.
    if (!m_bd.tables(QSql::AllTables).contains(QStringLiteral("audioZpt"), Qt::CaseSensitive)) {
        // q still holds the error of the create statement, since the table list was asked of the
        // connection and not of this query.
        SLOG("dados::criarTabelaAudioZpt", 4, "%s %s", "criarTabelaAudioZpt", qPrintable(q.lastError().text()));
        // The text is appended, not assigned, so that failures of several creators run one after
        // another can all be read in m_erro.
        m_erro += tr("Erro ao criar tabela audioZpt");
    }
}

void dados::criarTabelaPontosReferenciaEmbarcadosZpt()
{
    SLOG("dados::criarTabelaPontosReferenciaEmbarcadosZpt", 4, "%s", "criarTabelaPontosReferenciaEmbarcadosZpt");
    QSqlQuery q(m_bd);
    // The id column has the name lgpdporeoid, not poreoid as in ponto_referencia; the insert and
    // the query on this table must use that name.
    q.exec(QStringLiteral("create table pontosReferenciaEmbarcadosZpt (lgpdporeoid INTEGER, porenome TEXT)"));
    // Same rule as in criarTabelaAudioZpt: a failed create is accepted as long as the table is
    // present afterwards.
    if (!m_bd.tables(QSql::AllTables).contains(QStringLiteral("pontosReferenciaEmbarcadosZpt"), Qt::CaseSensitive)) {
        SLOG("dados::criarTabelaPontosReferenciaEmbarcadosZpt", 4, "%s %s",
             "criarTabelaPontosReferenciaEmbarcadosZpt", qPrintable(q.lastError().text()));
        m_erro += tr("Erro ao criar tabela pontosReferenciaEmbarcadosZpt");
    }
}

void dados::criarTabelaAreaCircular()
{
    // Unlike the other tables of this group, the columns have no common prefix, so names such as
    // nome, login and regra would need qualifying in a join.
    criarTabela("criarTabelaAreaCircular",
                QStringLiteral("create table area_circular (id_area INTEGER, nome TEXT, descricao TEXT, "
                               "latitude REAL, longitude REAL, raio REAL, login TEXT, data_alteracao TEXT, "
                               "regra BOOL)"),
                QStringLiteral("area_circular"), tr("Erro ao criar tabela area_circular"));
}

// ---------------------------------------------------------------------------
// Routes, polygon areas and reference points: writers

void dados::insRota(quint32 rotoid, const QString& nome, quint32 raio, quint16 quantVeiculos, quint16 quantPontos,
                    const QString& login)
{
    // The result of executar is not passed on, so a caller learns nothing from the call itself.
    // The radius is widened to qint64 because a quint32 above 2147483647 does not fit an int:
    // 3000000000 would turn into -1294967296. The two 16-bit counts reach 65535 at most and fit an
    // int. QT_TR_NOOP marks the message for translation but hands over the untranslated text.
    executar(QStringLiteral("insert into rota (rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, rotlogin) "
                            "values (:rotoid, :rotnome, :rotraio, :rotquantveiculos, :rotquantpontos, :rotlogin)"),
             {{":rotoid", vinculoId(rotoid)},
              {":rotnome", nome},
              {":rotraio", qint64(raio)},
              {":rotquantveiculos", int(quantVeiculos)},
              {":rotquantpontos", int(quantPontos)},
              {":rotlogin", login}},
             QT_TR_NOOP("Erro ao inserir dados na tabela rota.\nDetalhes: "));
}

void dados::insPontoRota(quint16 indice, const QString& nome, quint32 raio, double latitude, double longitude)
{
    // The index is what gives the points their order: getPontosRota sorts by it, so rows may be
    // inserted in any order. Nothing prevents a repeated index, and two points that share one have
    // no defined order between them.
    executar(QStringLiteral("insert into pontos_rota (ponindice, ponnome, ponraio, ponlatitude, ponlongitude) "
                            "values (:ponindice, :ponnome, :ponraio, :ponlatitude, :ponlongitude)"),
             {{":ponindice", int(indice)},
              {":ponnome", nome},
              {":ponraio", qint64(raio)},
              {":ponlatitude", latitude},
              {":ponlongitude", longitude}},
             QT_TR_NOOP("Erro ao inserir dados na tabela pontos_rota.\nDetalhes: "));
}

void dados::insArea(quint32 areoid, const QString& nome, quint16 quantPontos, const QString& login,
                    const QString& dtAlteracao, quint8 regra)
{
    // quantPontos is stored as given and is not compared with the rows of pontos_area. Whoever
    // writes the area and its points has to keep the two in step.
    executar(QStringLiteral("insert into area (areoid, arenome, arequantpontos, arelogin, aredt_alteracao, areregra) "
                            "values (:areoid, :arenome, :arequantpontos, :arelogin, :aredt_alteracao, :areregra)"),
             {{":areoid", vinculoId(areoid)},
              {":arenome", nome},
              {":arequantpontos", int(quantPontos)},
              {":arelogin", login},
              {":aredt_alteracao", dtAlteracao},
              {":areregra", int(regra)}},
             QT_TR_NOOP("Erro ao inserir dados na tabela area.\nDetalhes: "));
}

void dados::insPontoArea(quint16 indice, double latitude, double longitude)
{
    // Only index and position are stored, so the sequence of the vertices, and with it the
    // outline, rests on the index that getPontosArea sorts by.
    executar(QStringLiteral("insert into pontos_area (ponindice, ponlatitude, ponlongitude) "
                            "values (:ponindice, :ponlatitude, :ponlongitude)"),
             {{":ponindice", int(indice)}, {":ponlatitude", latitude}, {":ponlongitude", longitude}},
             QT_TR_NOOP("Erro ao inserir dados na tabela pontos_area.\nDetalhes: "));
}

void dados::insPontoReferencia(const dadosPontoReferencia& ponto)
{
    // Three lists have to agree: the columns, the placeholders in the same order, and the bound
    // names, which are matched by name. An existing row with the same poreoid is not replaced;
    // updating a point takes remPontoReferencia first, otherwise getPontosReferencia lists it
    // twice.
    executar(QStringLiteral("insert into ponto_referencia (poreoid, poreid_embarcado, porenome, poredescricao, "
                            "porelatitude1, porelongitude1, porelatitude2, porelongitude2, poreacao, poreembarcado, "
                            "porelogin, porejafoiembarcado) values (:poreoid, :poreid_embarcado, :porenome, "
                            ":poredescricao, :porelatitude1, :porelongitude1, :porelatitude2, :porelongitude2, "
                            ":poreacao, :poreembarcado, :porelogin, :porejafoiembarcado)"),
             {{":poreoid", vinculoId(ponto.getPoreoid())},
              {":poreid_embarcado", vinculoId(ponto.getIdEmbarcado())},
              {":porenome", ponto.getNome()},
              {":poredescricao", ponto.getDescricao()},
              {":porelatitude1", ponto.getLatitude1()},
              {":porelongitude1", ponto.getLongitude1()},
              {":porelatitude2", ponto.getLatitude2()},
              {":porelongitude2", ponto.getLongitude2()},
              {":poreacao", ponto.getAcao()},
              {":poreembarcado", int(ponto.getEmbarcado())},
              {":porelogin", ponto.getLogin()},
              {":porejafoiembarcado", ponto.getJaFoiEmbarcado()}},
             QT_TR_NOOP("Erro ao inserir dados na tabela ponto_referencia.\nDetalhes: "));
}

void dados::remPontoReferencia(quint32 poreoid)
{
    // Removes every row with this id, duplicates included. An id that is not in the table matches
    // no rows, which SQL does not treat as an error.
    executar(QStringLiteral("delete from ponto_referencia where poreoid = :poreoid"), {{":poreoid", vinculoId(poreoid)}},
             QT_TR_NOOP("Não foi possível excluir a ponto_referencia.\nDetalhes: "), "dados::remPontoReferencia");
}

void dados::limparRotas()
{
    // Empties the table but keeps it, so inserts can follow without creating it again. pontos_rota
    // is not touched and has its own limparPontosRota.
    executar(QStringLiteral("delete from rota"), {}, QT_TR_NOOP("Erro ao limpar a tabela rota.\nDetalhes: "),
             "dados::limparRotas");
}

void dados::limparPontosRota()
{
    // With no route id to filter on, the points can be removed only all together, not route by
    // route.
    executar(QStringLiteral("delete from pontos_rota"), {},
             QT_TR_NOOP("Erro ao limpar a tabela pontos_rota.\nDetalhes: "), "dados::limparPontosRota");
}

void dados::limparAreas()
{
    // The vertices in pontos_area stay behind; limparPontosArea has to be called for them.
    executar(QStringLiteral("delete from area"), {}, QT_TR_NOOP("Erro ao limpar a tabela area.\nDetalhes: "),
             "dados::limparAreas");
}

void dados::limparPontosArea()
{
    executar(QStringLiteral("delete from pontos_area"), {},
             QT_TR_NOOP("Erro ao limpar a tabela pontos_area.\nDetalhes: "), "dados::limparPontosArea");
}

void dados::limparPontosReferencia()
{
    // Drops embedded and other points alike, without the poreembarcado filter that the queries can
    // apply. The separate table pontosReferenciaEmbarcadosZpt keeps its rows.
    executar(QStringLiteral("delete from ponto_referencia"), {},
             QT_TR_NOOP("Erro ao limpar a tabela ponto_referencia.\nDetalhes: "), "dados::limparPontosReferencia");
}

// ---------------------------------------------------------------------------
// ZPT data, circular areas and point-group layouts: writers

void dados::insAreaZpt(const dadosAreaZpt& area)
{
    // The rule is bound as a bool, so a value of 5 is stored as true and read back as 1. The
    // original number is not kept.
    executar(QStringLiteral("insert into area_zpt (arezptoid, arezptnome, arezptdescricao, arezptlatitude1, "
                            "arezptlongitude1, arezptlatitude2, arezptlongitude2, arezptlogin, arezptdt_alteracao, "
                            "arezptregra) values (:arezptoid, :arezptnome, :arezptdescricao, :arezptlatitude1, "
                            ":arezptlongitude1, :arezptlatitude2, :arezptlongitude2, :arezptlogin, "
                            ":arezptdt_alteracao, :arezptregra)"),
             {{":arezptoid", vinculoId(area.getId())},
              {":arezptnome", area.getNome()},
              {":arezptdescricao", area.getDescricao()},
              {":arezptlatitude1", area.getLatitude1()},
              {":arezptlongitude1", area.getLongitude1()},
              {":arezptlatitude2", area.getLatitude2()},
              {":arezptlongitude2", area.getLongitude2()},
              {":arezptlogin", area.getLogin()},
              {":arezptdt_alteracao", area.getDtAlteracao()},
              {":arezptregra", area.getRegra() != 0}},
             QT_TR_NOOP("Erro ao inserir dados na tabela area_zpt.\nDetalhes: "));
}

// The two lists run in parallel: nomes.at(i) belongs to ids.at(i). Two empty lists pass the size
// check and write nothing. Existing rows stay, so reloading the layouts needs
// limparLayoutGrupoPonto first.
void dados::insLayoutGrupoPonto(const QList<quint32>& ids, const QStringList& nomes)
{
    // Kept in one variable because a size mismatch and a failed insert are reported under the same
    // message. It is still the untranslated text at this point; QT_TR_NOOP merely makes it known
    // to the translation tools.
    const char* const mensagem = QT_TR_NOOP("Erro ao inserir dados na tabela layout_grupo_ponto.\nDetalhes: ");
    // An id without its name (or the reverse) would store a wrong pairing: refuse the whole list.
    if (ids.size() != nomes.size()) {
        // The detail is translated right here with tr, since the counts must be filled into the
        // finished sentence: the first arg replaces %1 and the second %2. With 3 ids and 2 names
        // it says (3) and (2). The check precedes the loop, so not one row has been written when
        // it fails.
        relatarFalha(mensagem, tr("as listas de ids (%1) e de nomes (%2) têm tamanhos diferentes")
                                   .arg(ids.size())
                                   .arg(nomes.size()));
        return;
    }
    const QString sql = QStringLiteral("insert into layout_grupo_ponto (lgpoid, lgpnome) values (:lgpoid, :lgpnome)");
    // Both at(i) calls stay in range because the sizes were found equal above. Nothing here undoes
    // earlier rows: if the third insert fails, the first two remain in the table.
    for (int i = 0; i < ids.size(); ++i) {
        // Each insert is checked; the first failure is reported and ends the list, whose rest would
        // meet the same fault.
        if (!executar(sql, {{":lgpoid", vinculoId(ids.at(i))}, {":lgpnome", nomes.at(i)}}, mensagem))
            return;
    }
}

void dados::insAudioZpt(quint16 mesgoid, const QString& nome)
{
    // A repeated mesgoid adds a second row, as the table declares no key. limparAudioZpt comes
    // first when the list is to be replaced.
    executar(QStringLiteral("insert into audioZpt (mesgoid, mesgnome) values (:mesgoid, :mesgnome)"),
             {{":mesgoid", int(mesgoid)}, {":mesgnome", nome}},
             QT_TR_NOOP("Erro ao inserir dados na tabela audioZpt.\nDetalhes: "));
}

void dados::insPontoReferenciaEmbarcadoZpt(quint16 poreoid, const QString& nome)
{
    // The poreoid argument goes into the column lgpdporeoid. The name is stored beside it, so
    // getPontosReferenciaEmbarcadosZpt needs no join with ponto_referencia, but a later change of
    // the name there does not reach this copy.
    executar(QStringLiteral("insert into pontosReferenciaEmbarcadosZpt (lgpdporeoid, porenome) "
                            "values (:lgpdporeoid, :porenome)"),
             {{":lgpdporeoid", int(poreoid)}, {":porenome", nome}},
             QT_TR_NOOP("Erro ao inserir dados na tabela pontosReferenciaEmbarcadosZpt.\nDetalhes: "));
}

void dados::insAreaCircular(const dadosAreaCircular& area)
{
    // The value for data_alteracao is bound under the shorter name :data. That works because a
    // bound name has to match the placeholder in the values clause, not the column; changing one
    // of the two means changing the other.
    executar(QStringLiteral("insert into area_circular (id_area, nome, descricao, latitude, longitude,  raio, login, "
                            "data_alteracao, regra ) values (:id_area, :nome, :descricao, :latitude, :longitude,  "
                            ":raio, :login, :data, :regra )"),
             {{":id_area", vinculoId(area.getId())},
              {":nome", area.getNome()},
              {":descricao", area.getDescricao()},
              {":latitude", area.getLatitude()},
              {":longitude", area.getLongitude()},
              {":raio", area.getRaio()},
              {":login", area.getLogin()},
              {":data", area.getDataAlteracao()},
              {":regra", vinculoId(quint32(area.getRegra()))}},
             QT_TR_NOOP("Erro ao inserir dados na tabela circular.\nDetalhes: "));
}

void dados::remAreaZpt(quint32 arezptoid)
{
    // As with remPontoReferencia, all rows with the id go, and an unknown id removes nothing
    // without being an error.
    executar(QStringLiteral("delete from area_zpt where arezptoid = :arezptoid"), {{":arezptoid", vinculoId(arezptoid)}},
             QT_TR_NOOP("Não foi possível excluir a area_zpt.\nDetalhes: "), "dados::remAreaZpt");
}

void dados::limparAreasZpt()
{
    executar(QStringLiteral("delete from area_zpt"), {}, QT_TR_NOOP("Erro ao limpar a tabela area_zpt.\nDetalhes: "),
             "dados::limparAreasZpt");
}

void dados::limparLayoutGrupoPonto()
{
    executar(QStringLiteral("delete from layout_grupo_ponto"), {},
             QT_TR_NOOP("Erro ao limpar a tabela layout_grupo_ponto.\nDetalhes: "), "dados::limparLayoutGrupoPonto");
}

void dados::limparAudioZpt()
{
    // Unlike limparAreasZpt, this call passes no method name to executar; the method tests the
    // result and writes the log line itself. The log must come after the call, so that m_erro is
    // read once the statement has failed.
    if (!executar(QStringLiteral("delete from audioZpt"), {},
                  QT_TR_NOOP("Erro ao limpar a tabela audioZpt.\nDetalhes: ")))
        SLOG("dados::limparAudioZpt", 4, "erro = %s", m_erro.toLatin1().constData());
}

void dados::limparPontosReferenciaEmbarcadosZpt()
{
    // Same pattern as limparAudioZpt: no method name is passed, and the failure is logged here
    // from m_erro.
    if (!executar(QStringLiteral("delete from pontosReferenciaEmbarcadosZpt"), {},
                  QT_TR_NOOP("Erro ao limpar a tabela pontosReferenciaEmbarcadosZpt.\nDetalhes: ")))
        SLOG("dados::limparPontosReferenciaEmbarcadosZpt", 4, "erro = %s", m_erro.toLatin1().constData());
}

void dados::limparAreasCircular()
{
    executar(QStringLiteral("delete from area_circular"), {},
             QT_TR_NOOP("Erro ao limpar a tabela area_circular.\nDetalhes: "), "dados::limparAreasCircular");
}

// ---------------------------------------------------------------------------
// Route and area queries

QList<QStringList> dados::getRotas()
{
    QList<QStringList> lista;
    // The first entry holds the column names and is added before the query runs, so the list is
    // never empty. A size of 1 means no routes or a failed query, and the data starts at index 1.
    lista.append({QStringLiteral("rotoid"), QStringLiteral("rotnome"), QStringLiteral("rotraio"),
                  QStringLiteral("rotquantveiculos"), QStringLiteral("rotquantpontos"), QStringLiteral("rotlogin")});
    // Sorting by upper(rotnome) keeps case from splitting the list: "rota a" comes before "Rota
    // B", whereas a plain byte order would put all capitals first.
    Resultado r = executar(QStringLiteral("select rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, "
                                          "rotlogin from rota order by upper(rotnome)"),
                           {}, QT_TR_NOOP("Erro ao obter dados da tabela rota.\nDetalhes: "), "dados::getRotas");
    if (r) {
        // The positions are taken in the order of the header row above. The two must stay in the
        // same order, or values would appear under the wrong column name.
        const int c[] = {r.coluna("rotoid"),         r.coluna("rotnome"),        r.coluna("rotraio"),
                         r.coluna("rotquantveiculos"), r.coluna("rotquantpontos"), r.coluna("rotlogin")};
        while (r.next()) {
            QStringList linha;
            for (int col : c)
                linha << r.valor(col).toString();
            lista.append(linha);
        }
    }
    return lista;
}

QList<QStringList> dados::getPontosRota()
{
    QList<QStringList> lista;
    // The points come in descending index order, so indices 1, 2, 3 are returned as 3, 2, 1;
    // getPontosArea goes the other way. A caller that needs the route in ascending order has to
    // reverse the list.
    Resultado r = executar(QStringLiteral("select ponindice, ponnome, ponraio, ponlatitude, ponlongitude "
                                          "from pontos_rota order by ponindice desc"),
                           {}, QT_TR_NOOP("Erro ao obter dados da tabela pontos_rota.\nDetalhes: "),
                           "dados::getPontosRota");
    if (r) {
        const int cIndice = r.coluna("ponindice");
        const int cNome = r.coluna("ponnome");
        const int cRaio = r.coluna("ponraio");
        const int cLat = r.coluna("ponlatitude");
        const int cLon = r.coluna("ponlongitude");
        // Each entry is index, name, radius, latitude, longitude, with no header row in front,
        // unlike getRotas. An empty list can mean no points or a failed query.
        while (r.next())
            lista.append({r.valor(cIndice).toString(), r.valor(cNome).toString(), r.valor(cRaio).toString(),
                          textoCoordenada(r.valor(cLat)), textoCoordenada(r.valor(cLon))});
    }
    return lista;
}

QStringList dados::getRota(quint32 rotoid)
{
    QStringList linha;
    Resultado r = executar(QStringLiteral("select rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, "
                                          "rotlogin from rota where rotoid = :rotoid"),
                           {{":rotoid", vinculoId(rotoid)}}, QT_TR_NOOP("Erro ao obter dados da tabela rota.\nDetalhes: "),
                           "dados::getRota");
    if (r) {
        const int c[] = {r.coluna("rotoid"),         r.coluna("rotnome"),        r.coluna("rotraio"),
                         r.coluna("rotquantveiculos"), r.coluna("rotquantpontos"), r.coluna("rotlogin")};
        // The values go into one flat list, not one list per row. A single match gives six
        // entries; if the id were stored twice, the second route would follow at index 6.
        while (r.next())
            for (int col : c)
                linha << r.valor(col).toString();
    }
    if (linha.isEmpty())
        linha << QString::number(rotoid) << tr("[excluído]") << QStringLiteral("0") << QStringLiteral("0")
              << QStringLiteral("0") << tr("[login]");
    return linha;
}

QList<QStringList> dados::getAreas()
{
    QList<QStringList> lista;
    // Header row as in getRotas: it is present even without data, and its order must match that of
    // the positions read below.
    lista.append({QStringLiteral("areoid"), QStringLiteral("arenome"), QStringLiteral("arequantpontos"),
                  QStringLiteral("arelogin"), QStringLiteral("aredt_alteracao"), QStringLiteral("areregra")});
    Resultado r = executar(QStringLiteral("select areoid, arenome, arequantpontos, arelogin, aredt_alteracao, "
                                          "areregra from area order by upper(arenome)"),
                           {}, QT_TR_NOOP("Erro ao obter dados da tabela area.\nDetalhes: "), "dados::getAreas");
    if (r) {
        const int c[] = {r.coluna("areoid"),   r.coluna("arenome"),         r.coluna("arequantpontos"),
                         r.coluna("arelogin"), r.coluna("aredt_alteracao"), r.coluna("areregra")};
        while (r.next()) {
            QStringList linha;
            for (int col : c)
                linha << r.valor(col).toString();
            lista.append(linha);
        }
    }
    return lista;
}

QList<QStringList> dados::getPontosArea()
{
    QList<QStringList> lista;
    // Ascending order returns the vertices in the sequence their indices give, so joining
    // neighbours in the list follows the outline.
    Resultado r = executar(QStringLiteral("select ponindice, ponlatitude, ponlongitude from pontos_area "
                                          "order by ponindice asc"),
                           {}, QT_TR_NOOP("Erro ao obter dados da tabela pontos_area.\nDetalhes: "),
                           "dados::getPontosArea");
    if (r) {
        const int cIndice = r.coluna("ponindice");
        const int cLat = r.coluna("ponlatitude");
        const int cLon = r.coluna("ponlongitude");
        // Three entries per point and no header row. The coordinates go through textoCoordenada so
        // that converting them back gives the stored doubles.
        while (r.next())
            lista.append({r.valor(cIndice).toString(), textoCoordenada(r.valor(cLat)), textoCoordenada(r.valor(cLon))});
    }
    return lista;
}

QStringList dados::getArea(quint32 areoid)
{
    QStringList linha;
    // Selects four columns, without the change date and the rule that getAreas also returns.
    // Positions 0 to 3 agree with getAreas, but there is no index 4 or 5 to read.
    Resultado r = executar(QStringLiteral("select areoid, arenome, arequantpontos, arelogin from area "
                                          "where areoid = :areoid"),
                           {{":areoid", vinculoId(areoid)}}, QT_TR_NOOP("Erro ao obter dados da tabela area.\nDetalhes: "),
                           "dados::getArea");
    if (r) {
        const int c[] = {r.coluna("areoid"), r.coluna("arenome"), r.coluna("arequantpontos"), r.coluna("arelogin")};
        while (r.next())
            for (int col : c)
                linha << r.valor(col).toString();
    }
    // Covers an unknown id as well as a failed query. The four values stand where id, name, point
    // count and login would be, so id 8 gives "8", "[excluído]", "0", "[login]".
    if (linha.isEmpty())
        linha << QString::number(areoid) << tr("[excluído]") << QStringLiteral("0") << tr("[login]");
    return linha;
}

// ---------------------------------------------------------------------------
// Reference-point, ZPT and point-group queries

QList<QStringList> dados::getPontosReferenciaEmb()
{
    // One list serves both the header row and the column lookup, which keeps them in the same
    // order. A new column needs an entry here, a place in kSqlPontoReferencia and a larger count
    // in the array and loop below.
    static const char* const kColunas[] = {"poreoid",        "poreid_embarcado", "porenome",      "poredescricao",
                                           "porelatitude1",  "porelongitude1",   "porelatitude2", "porelongitude2",
                                           "poreacao",       "poreembarcado",    "porelogin",     "porejafoiembarcado"};
    QList<QStringList> lista;
    QStringList cabecalho;
    for (const char* nome : kColunas)
        cabecalho << QLatin1String(nome);
    lista.append(cabecalho);

    // The filter takes exactly 1: a row with poreembarcado 0, null or 2 is left out. Rows are
    // ordered by id, while getPontosReferencia orders them by name.
    Resultado r = executar(QLatin1String(kSqlPontoReferencia)
                               + QLatin1String(" where poreembarcado = 1 order by poreoid"),
                           {}, QT_TR_NOOP("Erro ao obter dados da tabela ponto_referencia.\nDetalhes: "),
                           "dados::getPontosReferenciaEmb");
    if (r) {
        int c[12];
        for (int i = 0; i < 12; ++i)
            c[i] = r.coluna(kColunas[i]);
        while (r.next()) {
            QStringList linha;
            // Every column goes through plain toString, coordinates included, so these do not have
            // the 102-decimal form that getPontosRota and getPontosArea return.
            for (int col : c)
                linha << r.valor(col).toString();
            lista.append(linha);
        }
    }
    return lista;
}

QList<dadosPontoReferencia> dados::getPontosReferencia(bool somenteEmbarcados)
{
    QList<dadosPontoReferencia> lista;
    // The flag changes the filter alone; both variants sort by name regardless of case. Both
    // suffixes begin with the blank that kSqlPontoReferencia lacks at its end.
    const QString sql = QLatin1String(kSqlPontoReferencia)
                        + (somenteEmbarcados ? QLatin1String(" where poreembarcado = 1 order by upper(porenome)")
                                             : QLatin1String(" order by upper(porenome)"));
    Resultado r = executar(sql, {}, QT_TR_NOOP("Erro ao obter dados da tabela ponto_referencia.\nDetalhes: "),
                           "dados::getPontosReferencia");
    if (r) {
        // Built inside the success test and ahead of the loop, so the twelve name lookups happen
        // once and not for each row.
        const ColunasPontoReferencia c(r);
        while (r.next())
            lista.append(c.ler(r));
    }
    return lista;
}

dadosPontoReferencia dados::getPontoReferencia(quint32 poreoid)
{
    Resultado r = executar(QLatin1String(kSqlPontoReferencia) + QLatin1String(" where poreoid = :poreoid"),
                           {{":poreoid", vinculoId(poreoid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela ponto_referencia.\nDetalhes: "),
                           "dados::getPontoReferencia");
    // The order of the test matters: next() is called only on a successful result and has to move
    // to the first row before ler can read it. If the id is stored more than once, the first row
    // returned wins.
    if (r && r.next())
        return ColunasPontoReferencia(r).ler(r);
    // A default-built object stands for both an unknown id and a failed query. Callers have to
    // recognise it by its contents, as nothing else tells the cases apart.
    return dadosPontoReferencia();
}

QList<dadosAreaZpt> dados::getAreasZpt()
{
    QList<dadosAreaZpt> lista;
    // No header entry is added, so the size of the list is the number of areas. It is empty when
    // the table is empty and also when the query fails.
    Resultado r = executar(QLatin1String(kSqlAreaZpt) + QLatin1String(" order by upper(arezptnome)"), {},
                           QT_TR_NOOP("Erro ao obter dados da tabela area_zpt.\nDetalhes: "), "dados::getAreasZpt");
    if (r) {
        const ColunasAreaZpt c(r);
        while (r.next())
            lista.append(c.ler(r));
    }
    return lista;
}

dadosAreaZpt dados::getAreaZpt(quint32 arezptoid)
{
    Resultado r = executar(QLatin1String(kSqlAreaZpt) + QLatin1String(" where arezptoid = :arezptoid"),
                           {{":arezptoid", vinculoId(arezptoid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela area_zpt.\nDetalhes: "), "dados::getAreaZpt");
    // Same pattern as getPontoReferencia: success is tested, then next() moves to the row, and
    // only then are columns looked up and read.
    if (r && r.next())
        return ColunasAreaZpt(r).ler(r);
    return dadosAreaZpt();
}

QList<QStringList> dados::getAudioZpt()
{
    QList<QStringList> lista;
    Resultado r = executar(QStringLiteral("select mesgoid, mesgnome from audioZpt order by mesgoid"), {},
                           QT_TR_NOOP("Erro ao obter dados da tabela audioZpt.\nDetalhes: "));
    // Logs the failure itself because executar got no method name, then returns the empty list. A
    // caller sees the same result as for an empty table; the difference shows in the log and in
    // m_erro.
    if (!r) {
        SLOG("dados::getAudioZpt", 4, "erro=%s", m_erro.toLatin1().constData());
        return lista;
    }
    const int cId = r.coluna("mesgoid");
    const int cNome = r.coluna("mesgnome");
    // Each entry is a pair of id and name, both as text. The sort took place on the integer
    // column, so 9 comes before 10, which sorting the returned strings again would reverse.
    while (r.next())
        lista.append({r.valor(cId).toString(), r.valor(cNome).toString()});
    return lista;
}

QList<QStringList> dados::getPontosReferenciaEmbarcadosZpt()
{
    QList<QStringList> lista;
    Resultado r = executar(QStringLiteral("select lgpdporeoid, porenome from pontosReferenciaEmbarcadosZpt "
                                          "order by lgpdporeoid"),
                           {}, QT_TR_NOOP("Erro ao obter dados da tabela pontosReferenciaEmbarcadosZpt.\nDetalhes: "));
    // Handled as in getAudioZpt: the failure is logged here and the caller receives an empty list.
    if (!r) {
        SLOG("dados::getPontosReferenciaEmbarcadosZpt", 4, "erro=%s", m_erro.toLatin1().constData());
        return lista;
    }
    const int cId = r.coluna("lgpdporeoid");
    const int cNome = r.coluna("porenome");
    while (r.next())
        lista.append({r.valor(cId).toString(), r.valor(cNome).toString()});
    return lista;
}

QList<QStringList> dados::getLayoutGrupoPonto()
{
    QList<QStringList> lista;
    // There is no order by clause, so the sequence of the rows is up to the database. Callers that
    // need a fixed order must sort the pairs themselves.
    Resultado r = executar(QStringLiteral("select lgpoid, lgpnome from layout_grupo_ponto"), {},
                           QT_TR_NOOP("Erro ao obter dados da tabela layout_grupo_ponto.\nDetalhes: "),
                           "dados::getLayoutGrupoPonto");
    if (r) {
        const int cId = r.coluna("lgpoid");
        const int cNome = r.coluna("lgpnome");
        while (r.next())
            lista.append({r.valor(cId).toString(), r.valor(cNome).toString()});
    }
    return lista;
}

QStringList dados::getLayoutGrupoPonto(quint32 lgpoid)
{
    // Stays empty for an unknown id or a failed query; unlike getRota and getArea, no substitute
    // row is made up. Callers must check for an empty list before reading index 0 or 1.
    QStringList linha;
    Resultado r = executar(QStringLiteral("select lgpoid, lgpnome from layout_grupo_ponto where lgpoid = :lgpoid"),
                           {{":lgpoid", vinculoId(lgpoid)}},
                           QT_TR_NOOP("Erro ao obter dados da tabela layout_grupo_ponto.\nDetalhes: "),
                           "dados::getLayoutGrupoPonto");
    if (r) {
        const int cId = r.coluna("lgpoid");
        const int cNome = r.coluna("lgpnome");
        // A match adds two entries, id and then name. With the id stored twice the list would hold
        // four.
        while (r.next())
            linha << r.valor(cId).toString() << r.valor(cNome).toString();
    }
    return linha;
}
