// Time zones and languages of the cache.
#include "dados.h"

#include "sdebug.h"
#include "stidioma.h"

#include <QSqlError>

#include <algorithm>

namespace {
// The readers of these two tables report nothing: a statement that fails simply yields no rows.
bool lerSemRelatorio(QSqlQuery& q, const QString& sql, const QString& nome = QString(),
                     const QVariant& valor = QVariant())
{
    // Set before exec: the callers walk the rows once from first to last, so Qt need not keep rows
    // already passed.
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return false;
    // The default empty name marks a statement without a placeholder, so nothing is bound for it.
    if (!nome.isEmpty())
        q.bindValue(nome, valor);
    // True means only that the statement ran; the query then stands before its first row, so
    // callers must call next() before reading a value.
    return q.exec();
}
} // namespace

// tzid is just the zone's position in the sorted list written by insTimezonesSuportados;
// getTimeZoneById looks zones up by tznome.
void dados::criarTabelaTimeZone()
{
    criarTabela("dados::criarTabelaTimeZone",
                QStringLiteral("create table timezone(tzid INTEGER PRIMARY KEY, tznome TEXT NOT NULL)"),
                QStringLiteral("timezone"), tr("Erro ao criar tabela timezone"));
}

void dados::criarTabelaIdioma()
{
    criarTabela("dados::criarTabelaIdioma",
                QStringLiteral("create table idioma(idioid integer PRIMARY KEY, idilocale text NOT NULL, "
                               "idinome text NOT NULL)"),
                QStringLiteral("idioma"), tr("Erro ao criar tabela IDIOMA"));
}

// Numbering restarts at 0 on each call and the inserts are plain, so this expects an empty table:
// an id already present breaks the primary key and adds an error to m_erro.
void dados::insTimezonesSuportados()
{
    QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    // std::unique drops only adjacent equals, so the sort must come first: B, A, B becomes A, B,
    // B, then A, B, stored with tzid 0 and 1.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());

    QSqlQuery q(m_bd);
    // Prepared once and run again with new values for each zone; if this fails, ok stays false in
    // every pass.
    const bool preparada = q.prepare(QStringLiteral("insert into timezone(tzid, tznome) values (:id, :tz)"));
    for (int i = 0; i < ids.size(); ++i) {
        bool ok = false;
        if (preparada) {
            q.bindValue(QStringLiteral(":id"), i);
            q.bindValue(QStringLiteral(":tz"), QString::fromLatin1(ids.at(i)));
            ok = q.exec() && q.numRowsAffected() == 1;
        }
        if (!ok) {
            SLOG("dados::insTimezonesSuportados", 4, " %s %s\n", "criarTabelaTimeZone",
                 qPrintable(m_bd.lastError().text()));
            m_erro += tr("Erro ao popular tabela timezone");
        }
    }
}

void dados::insIdioma(const stIdioma& idioma)
{
    executar(QStringLiteral("insert into idioma(idioid, idilocale, idinome) values (:idioid, :idilocale, :idinome)"),
             {{":idioid", int(idioma.getId())}, {":idilocale", idioma.getLocale()}, {":idinome", idioma.getNome()}},
             QT_TR_NOOP("Erro ao inserir dados na tabela IDIOMA.\nDetalhes: "));
}

// Here id is the zone's name as stored in tznome, not the numeric tzid. An unknown name and a
// failed read both give an invalid QTimeZone, so callers should test isValid().
QTimeZone dados::getTimeZoneById(const QString& id)
{
    SLOG("dados::getTimeZoneById", 4, " %s\n", "dados::getTimeZoneById");
    QSqlQuery q(m_bd);
    if (lerSemRelatorio(q, QStringLiteral("select * from timezone where tznome = :nome"), QStringLiteral(":nome"), id)
        && q.next())
        return QTimeZone(q.value(QStringLiteral("tznome")).toString().toLatin1());
    return QTimeZone();
}

QList<QTimeZone> dados::getListTimezone()
{
    SLOG("dados::getListTimezone", 4, " %s\n", "dados::getListTimezone");
    QList<QTimeZone> lista;
    QSqlQuery q(m_bd);
    if (lerSemRelatorio(q, QStringLiteral("select tznome from timezone order by tznome"))) {
        while (q.next())
            lista.append(QTimeZone(q.value(0).toString().toLatin1()));
    }
    return lista;
}

QList<stIdioma> dados::getListaIdiomas()
{
    SLOG("dados::getListaIdiomas", 4, " %s\n", "dados::getListaIdiomas");
    QList<stIdioma> lista;
    QSqlQuery q(m_bd);
    // Ids 0 and 1 are left out of this list, yet getIdiomaById still finds them if they are
    // stored.
    if (lerSemRelatorio(q, QStringLiteral("SELECT idioid, idilocale, idinome FROM idioma WHERE idioid > 1 "
                                          "ORDER BY idinome"))) {
        while (q.next())
            lista.append(stIdioma(dadosInteiro<quint16>(q.value(0)), q.value(1).toString(), q.value(2).toString()));
    }
    return lista;
}

stIdioma dados::getIdiomaById(quint16 id)
{
    SLOG("dados::getIdiomaById", 4, " %s\n", "dados::getIdiomaById");
    QSqlQuery q(m_bd);
    // idioid is the primary key, so at most one row matches and a single next() is enough.
    if (lerSemRelatorio(q, QStringLiteral("select idioid, idilocale, idinome from idioma where idioid = :idioid"),
                        QStringLiteral(":idioid"), int(id))
        && q.next())
        return stIdioma(dadosInteiro<quint16>(q.value(0)), q.value(1).toString(), q.value(2).toString());
    return stIdioma();
}
