/*
 * Holds the view state of one map image source and turns it into request URLs for the two web map
 * services; nothing is sent from here. Both public builders follow the same path: the kind is
 * checked, then the host, and only then does a private method assemble the URL, taking the ticket
 * as a parameter. A refused kind or host gives an empty string. The fields are read at the moment
 * of the call, so centre, zoom and image size have to be set before getUrl.
 */
#include "smapaservidor.h"

#include "sdebug.h"

#include <QUrl>
#include <QStringList>

namespace {

QString numero(double v)
{
    // Six significant digits, not six decimals: -46.633308 becomes -46.6333. QString::number
    // ignores the locale, so the separator is a point.
    return QString::number(v, 'g', 6);
}

} // namespace

sMapaServidor::sMapaServidor(const QString& host, int formato, int tipo) : host(host), formato(formato), tipo(tipo)
{
    SLOG("sMapaServidor::sMapaServidor", SDebug::ENTRADA, " %s\n", "> Criando objeto");
    SLOG("sMapaServidor::sMapaServidor", SDebug::ENTRADA, " host=%s\n", host.toLatin1().constData());
    switch (tipo) {
    case GEOPORTAL: nome = QStringLiteral("sMapaServidor_GP"); break;
    case CENTRAL: nome = QStringLiteral("sMapaServidor_OV"); break;
    case MAPSERVER: nome = QStringLiteral("sMapaServidor_MS"); break;
    default: nome = QStringLiteral("sMapaServidor_"); break;
    }
    switch (formato) {
    case GIF: formatoTexto = QStringLiteral("GIF"); break;
    case JPG: formatoTexto = QStringLiteral("JPG"); break;
    // PNG is also the answer for a format number outside the enum.
    default: formatoTexto = QStringLiteral("PNG"); break;
    }
}

// A host is taken only as "name" or "name:port": anything that would move the request to
// another path, user or query is refused.
bool sMapaServidor::hostValido() const
{
    if (host.isEmpty())
        return false;
    for (QChar c : host)
        if (c == QLatin1Char('/') || c == QLatin1Char('@') || c == QLatin1Char('?') || c == QLatin1Char('#') ||
            c.isSpace())
            return false;
    QUrl u;
    u.setScheme(QStringLiteral("http"));
    // Strict parsing also refuses a bad port, such as "name:abc".
    u.setAuthority(host, QUrl::StrictMode);
    return u.isValid() && !u.host().isEmpty();
}

QString sMapaServidor::montarUrl(const QString& ticket) const
{
    // Keys in this order, each value percent-encoded; an empty value keeps its "=".
    const auto par = [](const char* chave, const QString& valor) {
        return QLatin1String(chave) + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(valor));
    };
    QStringList partes;
    QUrl u;
    u.setScheme(QStringLiteral("http"));
    u.setAuthority(host, QUrl::StrictMode);
    if (tipo == GEOPORTAL) {
        u.setPath(QStringLiteral("/mapapp/avl/xservmapa1.asp"));
        partes << par("Ticket", ticket);
    } else {
        u.setPath(QStringLiteral("/MapServer/xservmapa1"));
        // The MapServer query begins with an empty item: "?&CX=...".
        partes << QString();
    }
    partes << par("CX", numero(longitude)) << par("CY", numero(latitude)) << par("Z", QString::number(zoom))
           << par("H", QString::number(altura)) << par("W", QString::number(largura)) << par("N", QString::number(n))
           << par("P1", p1) << par("X1", numero(x1)) << par("Y1", numero(y1)) << par("RT1", rt1) << par("E1", e1)
           << par("PICFRM", formatoTexto);
    // par has already percent-encoded the values, so strict mode takes the text as it stands.
    u.setQuery(partes.join(QLatin1Char('&')), QUrl::StrictMode);
    return u.toString(QUrl::FullyEncoded);
}

QString sMapaServidor::getUrl()
{
    // Cleared first, so that a refused call does not leave the previous URL behind.
    url.clear();
    if (tipo != GEOPORTAL && tipo != MAPSERVER)
        return url;
    if (!hostValido()) {
        SLOG("sMapaServidor::getUrl", SDebug::ENTRADA | SDebug::ERRO, " host inválido: %s\n",
             host.toLatin1().constData());
        return url;
    }
    url = montarUrl(m_ticket);
    // The log gets a second URL, built with an empty ticket; the real one stays in url.
    SLOG("sMapaServidor::getUrl", SDebug::ENTRADA, " url=%s\n", montarUrl(QString()).toLatin1().constData());
    return url;
}

QString sMapaServidor::montarGeocode(const QString& ticket, const QString& endereco) const
{
    QUrl u;
    u.setScheme(QStringLiteral("http"));
    u.setAuthority(host, QUrl::StrictMode);
    if (tipo == GEOPORTAL) {
        u.setPath(QStringLiteral("/mapapp/geocode/xgeocode1.asp"));
        // Ticket and address are joined without a separator and encoded as one value.
        u.setQuery(QStringLiteral("TICKET=") + QString::fromLatin1(QUrl::toPercentEncoding(ticket + endereco)),
                   QUrl::StrictMode);
    } else {
        u.setPath(QStringLiteral("/xinfo1") + endereco);
    }
    return u.toString(QUrl::FullyEncoded);
}

QString sMapaServidor::getUrlGeocode(const QString& endereco) const
{
    if (tipo != GEOPORTAL && tipo != MAPSERVER)
        return QString();
    if (!hostValido()) {
        SLOG("sMapaServidor::getUrlGeocode", SDebug::ENTRADA | SDebug::ERRO, " host inválido: %s\n",
             host.toLatin1().constData());
        return QString();
    }
    return montarGeocode(m_ticket, endereco);
}
