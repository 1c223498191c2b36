/*
 * Keeps the client's state through a login: it numbers outgoing requests, opens and closes the SQL
 * cache, shows or holds back its errors, converts times between the server's zone and the user's,
 * shifts coordinates to another datum and keeps vehicle images. Opening a cache first closes the
 * previous one, and closing one resets the load level, drops the queued rows and clears the
 * password and session. The load and grouping levels, shared by the cache and error methods,
 * decide whether an error is shown at once or collected. A request is found again by its ticket,
 * which is its position in the request list.
 */
#include "cliconf.h"

#include "dados.h"
#include "deslocamentofuso.h"
#include "funcoes.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QCoreApplication>
#include <QSqlDatabase>

#include <cmath>

namespace {
const QByteArray kFusoServidor("America/Sao_Paulo");
// Without an AM/PM mark Qt reads "hh" as 0 to 23, just like "HH", so both formats describe the
// same text; they are kept apart because callers' formats are compared as strings.
const QString kFormatoTroca = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString kFormatoData = QStringLiteral("yyyy-MM-dd HH:mm:ss");
} // namespace

// There is no cache until iniciarBd() makes one, so m_bd starts null and the members that use it
// test for that. The session value starts at 16 bytes, the length setSessao() keeps by cutting or
// padding.
cliConf::cliConf(QObject* parent)
    : QObject(parent),
      sessao(16, '\0'),
      perm_visualizacao(0),
      perm_comando(0),
      perm_especial(0),
      classe_local(0),
      classe_servidor(0),
      regiaoIdiomaHabilitada(true),
      qtdVeiculos(0),
      ocorrenciasCarregadas(false),
      ordemFiltro(1),
      m_classe(QStringLiteral("cliConf")),
      servidor(QStringLiteral("localhost")),
      porta(8515),
      vlrPortaPadraoGoogle(0),
      corOcorrencia(16777152),
      corSemSinal(11184895),
      tempoAnaliseSemSinal(30),
      somTextoLivreHabilitado(false),
      somPanicoHabilitado(false),
      somAlertaHabilitado(false),
      somMacroHabilitado(false),
      cargaConcluida(false),
      mapaMapServerEnd(QStringLiteral("127.0.0.1")),
      mapaGeoportalEnd(QStringLiteral("localhost")),
      tipoServidorMapa(0),
      tipoPortaGoogle(0),
      versao1(0),
      versao2(0),
      versao3(0),
      versao4(0),
      pid(0),
      gerarPopUp(false),
      tamanhoJanRelUltimosComandos(300, 200),
      tamanhoJanRelLoginOnline(300, 200),
      tamanhoJanRelatorio(640, 480),
      maximizado(false),
      numOcorrencias(10),
      lookAndFeel(2),
      notificaLf(true),
      m_bd(nullptr),
      keepAlive(true), // always on, also in a run that applies no stored settings
      enviarLogConexao(false),
      carregarOcorrencias(true),
      loginAdministrador(false),
      autorizacaoChat(false),
      gerenciadora(false),
      m_nivelCarga(0),
      m_nivelAgrupamento(0),
      loginEmail(false)
{
    SLOG("cliConf::cliConf", 8, " %s\n", "> Criando objeto");
}

// Closes the cache here, while the members are still alive, instead of leaving it to QObject's
// deletion of children, which would not remove the database connection.
cliConf::~cliConf()
{
    finalizarBd();
}

// Text that is not a whole number from 0 to 65535 gives port 0: "8515" gives 8515, while "70000",
// "-1" and an empty text give 0. Without the range test, 70000 would wrap to 4464.
void cliConf::setPortaTexto(const QString& texto)
{
    bool ok = false;
    const uint valor = texto.toUInt(&ok);
    porta = (ok && valor <= 65535) ? uint16_t(valor) : 0;
}

// ---------------------------------------------------------------------------
// Request tickets

quint16 cliConf::novoComando(quint32 codigo, const QVariant& parametros, QObject* solicitante)
{
    // A ticket is the request's index in m_comandos and must fit in 16 bits. With 65535 requests
    // kept (tickets 0 to 65534) the list is emptied and numbering restarts at 0; the earlier
    // requests can no longer be looked up.
    if (m_comandos.size() >= 65535) {
        SLOG("cliConf::novoComando", 8, " %s\n", "Zerando ticket");
        m_comandos.clear();
    }
    const quint16 ticket = quint16(m_comandos.size());
    m_comandos.append(stComando(codigo, ticket, parametros, solicitante));
    // Sent after the append, so a slot can already find the request with getComando().
    emit comandoRegistrado(ticket, codigo, solicitante);
    return ticket;
}

// Answers a copy; a ticket beyond the list gives a default stComando rather than an error.
stComando cliConf::getComando(quint16 ticket)
{
    SLOG("cliConf::getComando", 1, " %s\n", "cliConf::getComando()");
    if (ticket < m_comandos.size())
        return m_comandos.at(ticket);
    return stComando();
}

// Only the requester is cleared. Removing the entry would shift the later ones, and their tickets
// would point to the wrong requests.
void cliConf::esquecerComando(quint16 ticket)
{
    if (ticket < m_comandos.size())
        m_comandos[ticket].solicitante = nullptr;
}

// ---------------------------------------------------------------------------
// Cache life cycle

QString cliConf::iniciarBd()
{
    // Closing an open cache also clears the password and the session, so a caller that needs them
    // must set them after this call. In that case frotaRecomecada is emitted twice, once by the
    // closing and once below.
    finalizarBd();
    // Also when no cache existed before: a new cache starts with no load running and nothing held back.
    m_nivelCarga = 0;
    descartarFilas();
    m_bd = new dados(this);
    m_bd->setConversorHora(
        [this](const QString& texto, const QString& formato) { return horaServidorParaUsuario(texto, formato); });
    emit frotaRecomecada();
    return m_bd->ultimoErro();
}

void cliConf::finalizarBd()
{
    if (!m_bd)
        return;
    // The name is read before the delete because removeDatabase() needs it afterwards: Qt wants a
    // connection removed only once nothing uses it any more. m_bd is null before the signal goes
    // out, so its slots see no cache.
    const QString nome = m_bd->nomeConexao();
    delete m_bd;
    m_bd = nullptr;
    // A bulk load ends with its cache: its held-back rows are gone with it, and a load cut short
    // (logout while it ran) must not keep holding back the notifications of the next login.
    m_nivelCarga = 0;
    descartarFilas();
    // Errors held back for the end of a load cut short go with it (logged), unless a reply is still
    // being handled: its end shows them.
    if (m_nivelAgrupamento == 0 && !m_errosAgrupados.isEmpty()) {
        SLOG("cliConf::finalizarBd", 2, " %s%s\n", "erros descartados com o cache: ",
             qPrintable(m_errosAgrupados.join(QLatin1Char(' '))));
        m_errosAgrupados.clear();
    }
    // The session's secrets go with it.
    limparSegredos();
    SLOG("cliConf::finalizarBd", 8, " %s%s\n", "removendo base", qPrintable(nome));
    QSqlDatabase::removeDatabase(nome);
    emit frotaRecomecada();
}

// The signal follows the emptying, so that listeners do not read the old fleet again.
void cliConf::esvaziarFrota()
{
    esvaziarTabela(QStringLiteral("veiculo"));
    emit frotaRecomecada();
}

// Without a cache there is no error to show, which counts as success.
bool cliConf::mostrarErroBd(const char* titulo)
{
    if (!m_bd)
        return true;
    return mostrarErro(titulo, m_bd->ultimoErro());
}

// Answers true only when there is no error; false means there was one, whether it was shown,
// queued or just collected.
bool cliConf::mostrarErro(const char* titulo, const QString& erro)
{
    if (erro.isEmpty())
        return true;
    // During a reply or a bulk load the failures are collected and shown once, when it ends.
    if (m_nivelAgrupamento > 0 || m_nivelCarga > 0) {
        m_errosAgrupados.append(erro);
        return false;
    }
    // A read of a timer or a queued call may fail while a reader waits in the middle of a frame.
    const QString textoTitulo = QCoreApplication::translate("cliConf", titulo);
    // The title and the text are captured by value because the box may open after this method has
    // returned.
    InterfaceUsuario::agoraOuDepoisDasLeituras(
        {}, this, [textoTitulo, erro] { InterfaceUsuario::critica(nullptr, textoTitulo, erro); });
    return false;
}

// Overwrites the characters before clear() drops them. The session is filled with zero bytes but
// keeps its length.
void cliConf::limparSegredos()
{
    senha.fill(QLatin1Char('\0'));
    senha.clear();
    sessao.fill('\0');
}

// ---------------------------------------------------------------------------
// Time zones

QString cliConf::getTextoFusoUsuario() const
{
    QString texto = textoFusoHorario(timeZone, true);
    // The user's zone is invalid until it is set, hence the test before asking about daylight
    // time. The suffix follows the present moment, not a date being displayed.
    if (timeZone.isValid() && timeZone.isDaylightTime(QDateTime::currentDateTimeUtc()))
        texto += QStringLiteral(" * ") + tr("Horário de Verão");
    return texto;
}

QString cliConf::getTextoUtc(const QTimeZone& fuso) const
{
    return textoFusoHorario(fuso, false);
}

// The zone's id is itself the source text of the translation, so a zone without a translation is
// shown by its id.
QString cliConf::traduzirFuso(const QTimeZone& fuso) const
{
    const QByteArray id = fuso.id();
    return QCoreApplication::translate("cliConf", id.constData());
}

QDateTime cliConf::paraFusoUsuario() const
{
    return dataHoraAtualFuso(timeZone);
}

QDateTime cliConf::dataHoraAtualUsuario() const
{
    return paraFusoUsuario();
}

// Takes a quick path for the two usual formats and the general converter for the rest. São Paulo
// is at UTC-3 in March 2024, so "2024-03-10 12:00:00" becomes "2024-03-10 15:00:00" for a user in
// UTC.
QString cliConf::horaServidorParaUsuario(const QString& texto, const QString& formato) const
{
    // The usual form, read and written without the general date parser.
    // The zones' offsets are kept between calls: the dates of a load come one after another.
    if (formato == kFormatoTroca || formato == kFormatoData) {
        static deslocamentoFuso servidor{QTimeZone(kFusoServidor)};
        static deslocamentoFuso usuario{QTimeZone()};
        // The kept zone is static and outlives a change of the user's zone, so it is compared on
        // each quick call and rebuilt when it differs.
        if (!(usuario.fuso() == timeZone))
            usuario = deslocamentoFuso(timeZone);
        qint64 ms = 0;
        QString saida;
        // Both steps must succeed; if either fails, the general converter below handles the text
        // from the start.
        if (servidor.lerData(texto, &ms) && usuario.escreverData(ms, &saida))
            return saida;
    }
    return converterDataHoraFuso(texto, formato, QTimeZone(kFusoServidor), timeZone);
}

QString cliConf::horaUsuarioParaServidor(const QString& texto, const QString& formato) const
{
    return converterDataHoraFuso(texto, formato, timeZone, QTimeZone(kFusoServidor));
}

// Goes through text, so only the clock digits of the input count, not its own time zone, and
// milliseconds are lost. The result holds UTC digits but is marked as Qt local time; calling
// toUTC() on it would shift it again.
QDateTime cliConf::fusoUsuarioParaUtc(const QDateTime& dataHora) const
{
    const QString texto = converterDataHoraFuso(dataHora.toString(kFormatoTroca), kFormatoTroca, timeZone,
                                                QTimeZone("UTC"));
    return QDateTime::fromString(texto, kFormatoTroca);
}

// The reverse of fusoUsuarioParaUtc(), with the same rule: the digits are the user's time, while
// the mark is Qt local time.
QDateTime cliConf::utcParaFusoUsuario(const QDateTime& dataHora) const
{
    const QString texto = converterDataHoraFuso(dataHora.toString(kFormatoTroca), kFormatoTroca,
                                                QTimeZone("UTC"), timeZone);
    return QDateTime::fromString(texto, kFormatoTroca);
}

QString cliConf::getTextoUtcData(const QDateTime& dataHora) const
{
    return textoFusoHorarioData(dataHora, timeZone);
}

// ---------------------------------------------------------------------------
// WGS84 to SAD69 through geocentric coordinates and Bowring's inverse

double cliConf::tanTetaBowring(double z, double x, double y, double a, double b) const
{
    return (a / b) * (z / std::sqrt(x * x + y * y));
}

// Cosine of the angle whose tangent is t, without computing the angle: t = 0.75 gives 1 / 1.25 =
// 0.8, and senoDoArco() gives 0.6. It is never negative, as the angle lies within 90 degrees of
// zero.
double cliConf::cossenoDoArco(double t) const
{
    return 1.0 / std::sqrt(t * t + 1.0);
}

double cliConf::senoDoArco(double t) const
{
    return t / std::sqrt(t * t + 1.0);
}

// Takes and returns degrees. The point is turned into geocentric metres on the first ellipsoid, at
// height zero, moved by a fixed offset, and turned back into angles on the second.
void cliConf::converterWgs84Sad69(double latitude, double longitude, double& latitudeSaida,
                                  double& longitudeSaida) const
{
    const double aWgs = 6378137.0;
    const double fWgs = 0.0033528106647474805;
    const double aSad = 6378160.0;
    const double bSad = 6356774.719;
    const double fSad = 0.003352891869237217;
    const double altura = 0.0;
    const double e2Wgs = (2.0 - fWgs) * fWgs;
    const double e2Sad = (2.0 - fSad) * fSad;
    const double el2Sad = e2Sad / (1.0 - e2Sad);
    const double pi = 4.0 * std::atan(1.0);

    const double fi = pi * latitude / 180.0;
    const double lambda = pi * longitude / 180.0;
    // Radius of curvature in the prime vertical; at the equator the sine is 0 and it equals aWgs.
    const double n = aWgs / std::sqrt(1.0 - e2Wgs * std::sin(fi) * std::sin(fi));
    const double x = (n + altura) * std::cos(fi) * std::cos(lambda) + 66.87;
    const double y = (n + altura) * std::cos(fi) * std::sin(lambda) - 4.37;
    const double z = (1.0 - e2Wgs) * n * std::sin(fi) + 38.52;

    const double p = std::sqrt(x * x + y * y);
    // Tangent of the parametric latitude, Bowring's starting value. One pass is used, with no
    // iteration.
    const double t = tanTetaBowring(z, x, y, aSad, bSad);
    const double c = cossenoDoArco(t);
    const double s = senoDoArco(t);
    // atan2: the same as atan(y / x) within 90 degrees of Greenwich, and the right quadrant beyond.
    const double fiSaida = std::atan2(z + el2Sad * bSad * s * s * s, p - e2Sad * aSad * c * c * c);
    const double lambdaSaida = std::atan2(y, x);
    latitudeSaida = 180.0 * fiSaida / pi;
    longitudeSaida = 180.0 * lambdaSaida / pi;
}

// ---------------------------------------------------------------------------
// Vehicle images

void cliConf::setVeiImagem(uint32_t veioid, const QString& data, const QPixmap& imagem)
{
    // The three image lists run in parallel: one index gives the vehicle, its date text and its
    // picture. An entry must be added to all three or replaced in place, or later vehicles would
    // get another's picture.
    SLOG("cliConf::setVeiImagem", 1, " %s\n", "setVeiImagem()");
    const int i = m_imagemVeioid.indexOf(veioid);
    if (i < 0) {
        SLOG("cliConf::setVeiImagem", 1, " %s\n", "nova");
        m_imagemVeioid.append(veioid);
        m_imagemData.append(data);
        m_imagem.append(imagem);
    } else {
        SLOG("cliConf::setVeiImagem", 1, " %s\n", "atualizando");
        m_imagemData[i] = data;
        m_imagem[i] = imagem;
    }
}

QPixmap cliConf::getVeiImagem(uint32_t veioid) const
{
    SLOG("cliConf::getVeiImagem", 1, " %s\n", "getVeiImagem()");
    const int i = m_imagemVeioid.indexOf(veioid);
    SLOG("cliConf::getVeiImagem", 1, " %s\n", i < 0 ? "nao achou" : "achou");
    // An unknown vehicle gives a null pixmap, which the caller can test with isNull().
    return i < 0 ? QPixmap() : m_imagem.at(i);
}

QString cliConf::getVeiImagemData(uint32_t veioid) const
{
    const int i = m_imagemVeioid.indexOf(veioid);
    return i < 0 ? QString() : m_imagemData.at(i);
}

#include "moc_cliconf.cpp"

// An empty administrator name matches nobody, just as an empty login does. With the default name
// "zvk", the login "ZVK" matches.
bool cliConf::ehLoginAdministrador() const
{
    return !login.isEmpty() && !nomeAdministrador.isEmpty()
           && login.compare(nomeAdministrador, Qt::CaseInsensitive) == 0;
}
