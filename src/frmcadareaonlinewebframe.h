#ifndef FRMCADAREAONLINEWEBFRAME_H
#define FRMCADAREAONLINEWEBFRAME_H

#include <QDialog>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>

namespace Ui {
class frmCadAreaOnlineWebFrame;
}
class QWebEngineProfile;

// The window in which areas are drawn and edited on the client's area-map page, an outside page
// whose address and key the server issues at each use. After each load it asks the page, by
// JavaScript calls, to show each area handed to it and then to start the map; nothing comes back.
// The page runs in an off-the-record profile (no cookie, cache or history on disk) and gets no
// web channel into the program.
class frmCadAreaOnlineWebFrame : public QDialog
{
    Q_OBJECT

public:
    // One area handed to the page: its server id and its kind text ("AREA", "AREA ZPT",
    // "CIRCULAR"; compared exactly).
    struct Areas
    {
        uint32_t id = 0;
        QString tipo;

        bool operator==(const Areas& o) const { return id == o.id && tipo == o.tipo; }
    };

    // The address must have passed enderecoPagina (the area window checks it first).
    frmCadAreaOnlineWebFrame(QWidget* parent, const QList<Areas>* areas, uint32_t login, QString chave, QString url);
    ~frmCadAreaOnlineWebFrame() override;

    // The page's address: the server's address (http or https with a host, else an invalid
    // URL), then the keys orvan, locale (the system's country in English), login (unsigned
    // decimal), key and lang (the supported locale of 'programa'), each value percent-encoded.
    static QUrl enderecoPagina(const QString& url, uint32_t login, const QString& chave, const QLocale& sistema,
                               const QLocale& programa);
    // The statements run after a load: one per area of a known kind, then "initMap();".
    static QStringList instrucoes(const QList<Areas>& areas);

    const QList<Areas>& listaAreas() const { return areas; }

public slots:
    void loadFinished(bool ok);

protected:
    void changeEvent(QEvent* evento) override;
    void done(int resultado) override;

private:
    QList<Areas> areas;
    Ui::frmCadAreaOnlineWebFrame* ui;
    QWebEngineProfile* m_perfil;
    bool m_fechada = false;
};

Q_DECLARE_METATYPE(frmCadAreaOnlineWebFrame::Areas)

#endif // FRMCADAREAONLINEWEBFRAME_H
