#ifndef SMAPASERVIDOR_H
#define SMAPASERVIDOR_H

#include <QString>
#include <QtGlobal>

// One source of map images. It holds the view state of the map that uses it (centre, zoom,
// image size) and, for the two web map services, builds their map-image and geocoding URLs;
// nothing is fetched from them. Kind (tipo): 0 Geoportal, 1 the central server (images come
// over the wire protocol, no URL), 2 MapServer.
class sMapaServidor
{
public:
    enum Tipo { GEOPORTAL = 0, CENTRAL = 1, MAPSERVER = 2 };
    enum Formato { GIF = 0, PNG = 1, JPG = 2 };

    sMapaServidor(const QString& host, int formato, int tipo);

    // The map-image URL of the current fields, kept in url; empty for the central server,
    // any other kind, or a host that is not a plain host[:port].
    QString getUrl();
    // The geocoding URL of an address; empty as getUrl. url is not touched.
    QString getUrlGeocode(const QString& endereco) const;
    void setHost(const QString& host) { this->host = host; }
    // The access ticket of the web services; a setting, never logged.
    void setTicket(const QString& ticket) { m_ticket = ticket; }

    double longitude = 0;
    double latitude = 0;
    quint64 zoom = 0;
    int altura = 0;
    int largura = 0;
    int n = 0;
    QString p1;
    double x1 = 0;
    double y1 = 0;
    QString rt1;
    QString e1;
    QString formatoTexto;
    QString nome;
    QString host;
    QString url;
    int formato;
    int tipo;

private:
    QString montarUrl(const QString& ticket) const;
    QString montarGeocode(const QString& ticket, const QString& endereco) const;
    bool hostValido() const;

    QString m_ticket;
};

#endif // SMAPASERVIDOR_H
