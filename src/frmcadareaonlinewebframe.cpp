/*
 * Shows the web map of areas in a dialog, using an in-memory browser profile of its own. The
 * constructor copies the areas, builds the page address from the base URL, login, key and locales,
 * and starts the load. When the view reports the load finished, the copied areas become JavaScript
 * calls run in the page, ending with the one that starts the map. Closing sets a flag that keeps a
 * late load report from running those calls.
 */
#include "frmcadareaonlinewebframe.h"

#include "sdebug.h"
#include "traducao.h"

#include "ui_frmcadareaonlinewebframe.h"

#include <QEvent>

#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

frmCadAreaOnlineWebFrame::frmCadAreaOnlineWebFrame(QWidget* parent, const QList<Areas>* lista, uint32_t login,
                                                   QString chave, QString url)
    : QDialog(parent), ui(new Ui::frmCadAreaOnlineWebFrame), m_perfil(nullptr)
{
    setWindowFlags(Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ui->setupUi(this);
    // A null list is accepted and leaves the map with no areas to add.
    if (lista)
        areas = *lista;
    // A profile without a storage name is off the record: nothing of the page reaches the disk.
    // The view (a child made before it) and its page go before the profile.
    m_perfil = new QWebEngineProfile(this);
    m_perfil->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_perfil->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    auto* pagina = new QWebEnginePage(m_perfil, ui->wvAreasOnline);
    ui->wvAreasOnline->setPage(pagina);
    connect(ui->wvAreasOnline, &QWebEngineView::loadFinished, this, &frmCadAreaOnlineWebFrame::loadFinished);
    const QUrl endereco = enderecoPagina(url, login, chave, QLocale::system(), QLocale());
    // When the address is refused, nothing is loaded and the window stays blank.
    if (endereco.isValid())
        ui->wvAreasOnline->load(endereco);
    // Neither the address nor the key is logged.
    SLOG("frmCadAreaOnlineWebFrame::frmCadAreaOnlineWebFrame", SDebug::ENTRADA, " %s%d\n", "areas=",
         int(areas.size()));
}

frmCadAreaOnlineWebFrame::~frmCadAreaOnlineWebFrame()
{
    delete ui;
}

QUrl frmCadAreaOnlineWebFrame::enderecoPagina(const QString& url, uint32_t login, const QString& chave,
                                              const QLocale& sistema, const QLocale& programa)
{
    // Strict parsing refuses a malformed address instead of repairing it; only http or https with
    // a host passes, and everything else returns an empty QUrl.
    QUrl base(url.trimmed(), QUrl::StrictMode);
    const QString esquema = base.scheme().toLower();
    if (!base.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https"))
        || base.host().isEmpty())
        return QUrl();
    // Encoding each value keeps characters such as & or = inside it from splitting the query:
    // "a&b" becomes "a%26b".
    auto valor = [](const QString& texto) { return QString::fromLatin1(QUrl::toPercentEncoding(texto)); };
    QString consulta = base.query(QUrl::FullyEncoded);
    if (!consulta.isEmpty())
        consulta += QLatin1Char('&');
    consulta += QStringLiteral("orvan=true&locale=") + valor(QLocale::countryToString(sistema.country()))
                + QStringLiteral("&login=") + QString::number(login) + QStringLiteral("&key=") + valor(chave)
                + QStringLiteral("&lang=") + valor(Traducao::localeSuportado(programa).name());
    base.setQuery(consulta, QUrl::StrictMode);
    return base.isValid() ? base : QUrl();
}

// The order matters to the caller: areas 5 (AREA) and 9 (CIRCULAR) give add_area(5);
// add_circular(9); initMap();. An unknown kind is skipped, and an empty list still yields
// initMap();.
QStringList frmCadAreaOnlineWebFrame::instrucoes(const QList<Areas>& lista)
{
    QStringList r;
    for (const Areas& a : lista) {
        const QString id = QString::number(a.id);
        if (a.tipo == QLatin1String("AREA ZPT"))
            r << QStringLiteral("add_area_zpt(%1);").arg(id);
        else if (a.tipo == QLatin1String("AREA"))
            r << QStringLiteral("add_area(%1);").arg(id);
        else if (a.tipo == QLatin1String("CIRCULAR"))
            r << QStringLiteral("add_circular(%1);").arg(id);
    }
    r << QStringLiteral("initMap();");
    return r;
}

void frmCadAreaOnlineWebFrame::loadFinished(bool ok)
{
    Q_UNUSED(ok);
    // A window already closed runs nothing in the page it leaves behind.
    if (m_fechada)
        return;
    for (const QString& instrucao : instrucoes(areas))
        ui->wvAreasOnline->page()->runJavaScript(instrucao);
}

void frmCadAreaOnlineWebFrame::done(int resultado)
{
    // Set before stop(), so that a loadFinished arriving from here on finds the window closed.
    m_fechada = true;
    ui->wvAreasOnline->stop();
    QDialog::done(resultado);
}

void frmCadAreaOnlineWebFrame::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(evento);
}

#include "moc_frmcadareaonlinewebframe.cpp"
