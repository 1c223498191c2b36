#include "miniservidor.h"

#include "cliconf.h"
#include "funcoes.h"
#include "interfaceusuario.h"
#include "pastasprograma.h"
#include "sdebug.h"
#include "veiculokml.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QRunnable>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const char kIcone[] = "caminhao_laranja_24px.png";
// A connection whose request has been read: what it still sends is dropped.
const char kRespondida[] = "kmlRespondida";

// The document as UTF-8 bytes in one growing buffer. Texts are written once each: characters that
// XML 1.0 does not allow (controls other than tab, line feed and carriage return, unpaired
// surrogates, U+FFFE and U+FFFF) are dropped, and a text of the cache is HTML-escaped as it is
// encoded.
class escritorKml
{
public:
    escritorKml() = default;
    explicit escritorKml(int reserva) { m_b.reserve(reserva); }
    void reservar(int reserva) { m_b.reserve(reserva); }

    template <int N>
    void literal(const char (&texto)[N])
    {
        m_b.append(texto, N - 1);
    }
    void bytes(const QByteArray& b) { m_b.append(b); }
    void texto(const QString& t, bool escapar)
    {
        const int n = t.size();
        if (n == 0)
            return;
        const int inicio = m_b.size();
        // At most six bytes a unit ("&quot;"); three for any other (a pair of four is two units).
        m_b.resize(inicio + 6 * n);
        char* d = m_b.data() + inicio;
        const ushort* s = reinterpret_cast<const ushort*>(t.constData());
        for (int i = 0; i < n; ++i) {
            const uint u = s[i];
            if (u < 0x80) {
                if (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D)
                    continue;
                if (escapar) {
                    switch (u) {
                    case '<': std::memcpy(d, "&lt;", 4); d += 4; continue;
                    case '>': std::memcpy(d, "&gt;", 4); d += 4; continue;
                    case '&': std::memcpy(d, "&amp;", 5); d += 5; continue;
                    case '"': std::memcpy(d, "&quot;", 6); d += 6; continue;
                    default: break;
                    }
                }
                *d++ = char(u);
            } else if (u < 0x800) {
                *d++ = char(0xC0 | (u >> 6));
                *d++ = char(0x80 | (u & 0x3F));
            } else if (u >= 0xD800 && u <= 0xDFFF) {
                if (u <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
                    const uint c = 0x10000 + ((u - 0xD800) << 10) + (s[++i] - 0xDC00);
                    *d++ = char(0xF0 | (c >> 18));
                    *d++ = char(0x80 | ((c >> 12) & 0x3F));
                    *d++ = char(0x80 | ((c >> 6) & 0x3F));
                    *d++ = char(0x80 | (c & 0x3F));
                }
            } else if (u != 0xFFFE && u != 0xFFFF) {
                *d++ = char(0xE0 | (u >> 12));
                *d++ = char(0x80 | ((u >> 6) & 0x3F));
                *d++ = char(0x80 | (u & 0x3F));
            }
        }
        m_b.resize(int(d - m_b.constData()));
    }
    void numero(quint64 valor)
    {
        char digitos[20];
        int n = 0;
        do {
            digitos[n++] = char('0' + valor % 10);
            valor /= 10;
        } while (valor != 0);
        const int inicio = m_b.size();
        m_b.resize(inicio + n);
        char* d = m_b.data() + inicio;
        while (n > 0)
            *d++ = digitos[--n];
    }

    int tamanho() const { return m_b.size(); }
    // Inside a CDATA section nothing may close it: from 'inicio' on, every "]]>" is split across
    // two sections.
    void protegerCdata(int inicio)
    {
        const char* fim = m_b.constData() + m_b.size();
        for (const char* p = m_b.constData() + inicio; p < fim; ++p) {
            p = static_cast<const char*>(std::memchr(p, ']', size_t(fim - p)));
            if (!p)
                return;
            if (fim - p >= 3 && p[1] == ']' && p[2] == '>') {
                const QByteArray trecho = m_b.mid(inicio).replace("]]>", "]]]]><![CDATA[>");
                m_b.truncate(inicio);
                m_b.append(trecho);
                return;
            }
        }
    }
    QByteArray resultado() { return std::move(m_b); }

private:
    QByteArray m_b;
};

// An answer's body still to be handed to its connection, and whether the connection was told to close.
struct envioPecas
{
    QVector<QByteArray> pecas;
    int proxima = 0;
    bool fechada = false;
};

// What an answer's connection holds queued before the next piece of the body is handed to it: the
// reader is never short of bytes, and no step copies more than a piece.
constexpr qint64 kEmFila = 256 * 1024;

// A text as it is written into the document (tr() texts, written without escaping).
QByteArray codificado(const QString& t)
{
    escritorKml e(t.size() * 3);
    e.texto(t, false);
    return e.resultado();
}

QByteArray textoStatus(int status)
{
    switch (status) {
    case 200: return QByteArrayLiteral("200 OK");
    case 400: return QByteArrayLiteral("400 Bad Request");
    case 403: return QByteArrayLiteral("403 Forbidden");
    case 404: return QByteArrayLiteral("404 Not Found");
    case 405: return QByteArrayLiteral("405 Method Not Allowed");
    case 431: return QByteArrayLiteral("431 Request Header Fields Too Large");
    default: return QByteArray::number(status);
    }
}

} // namespace

struct miniServidor::foto
{
    // The names of nearest points the table learnt: id -> index in the names.
    QHash<uint32_t, int> indicePontos;
    QStringList nomesPontos;
    // The working folder (forward slashes) and the file the document is saved to.
    QString pasta;
    QString arquivo;
    // The translated texts of the descriptions, encoded.
    QByteArray tracos, sim, nao, simTextoLivre, de;
    // Bytes reserved for each piece of the document.
    int reserva = 0;
    // The document, written on the server's thread only: the piece being written and those done
    // (one per slice; the head goes with the first, the end with the last).
    escritorKml w;
    QVector<QByteArray> pecas;
    // The file, written a piece at a time as they are done and put in place of the old one at the
    // end (a reader of the file never finds half a document), and what failed of it.
    std::unique_ptr<QTemporaryFile> saida;
    QString erroArquivo;
    // Dropped by the GUI thread: the server's thread writes no more of it and does not save it.
    std::atomic<bool> descartada{false};

    void escreverInicio();
    // Writes the vehicles of a slice, and ends the piece.
    void escreverFrota(const QVector<veiculoKml>& frota);
    void escreverDescricao(const veiculoKml& v);
    QVector<QByteArray> terminar();
    // Ends the piece being written and adds it to the file.
    void fecharPeca();
    // Puts the file in place; what failed of it, or nothing.
    QString gravarArquivo();
    // Drops the file written so far: the old one stays.
    void descartarArquivo() { saida.reset(); }
};

miniServidor::miniServidor(QWidget* parent, cliConf* conf_)
    : QWidget(parent), conf(conf_), servidor(new QTcpServer(this)), arquivo(nullptr)
{
    SLOG("miniServidor::miniServidor", 8, " %s\n", "Criando objeto miniServer()");
    // Never shown: it only lives beside the main window.
    setVisible(false);
    const quint16 pedida = conf->getTipoPortaGoogle() == 1 ? conf->getVlrPortaPadraoGoogle() : quint16(0);
    const bool escutando = servidor->listen(QHostAddress::LocalHost, pedida);
    arquivo = new QFile(pastasPrograma::dadosUsuario() + QStringLiteral("/veiculos.kml"), this);
    if (escutando) {
        SLOG("miniServidor::miniServidor", 1, " %s\n", "MiniServidor está escutando!!!!");
        porta = servidor->serverPort();
    } else {
        SLOG("miniServidor::miniServidor", SDebug::ERRO, " %s%u%s%s\n", "porta ", uint(pedida), ": ",
             qPrintable(servidor->errorString()));
        // Built while a reply is read (an accepted login): the box waits for the readers.
        InterfaceUsuario::depoisDasLeituras({}, this, [this] {
            InterfaceUsuario::informacao(this, tr("MINI SERVER"),
                                         tr("Servidor Interno não pode ser inicializado. Informe outra porta."));
        });
    }
    connect(servidor, &QTcpServer::newConnection, this, &miniServidor::tratarConexao);
    m_trabalho.setMaxThreadCount(1);
    m_proximaFatia = new QTimer(this);
    m_proximaFatia->setObjectName(QStringLiteral("kmlProximaFatia"));
    m_proximaFatia->setSingleShot(true);
    m_proximaFatia->setInterval(0);
    connect(m_proximaFatia, &QTimer::timeout, this, &miniServidor::lerFatia);
    m_recomeco = new QTimer(this);
    m_recomeco->setObjectName(QStringLiteral("kmlRecomeco"));
    m_recomeco->setSingleShot(true);
    m_recomeco->setInterval(0);
    connect(m_recomeco, &QTimer::timeout, this, &miniServidor::construirSeEsperam);
    // A fleet read across a change of the cache would join two fleets.
    connect(conf, &cliConf::frotaRecomecada, this, &miniServidor::recomecarDocumento);
}

miniServidor::~miniServidor()
{
    // A document being written posts its end to this object: it must be done first; one under
    // way goes with its file.
    if (m_emCurso) {
        m_emCurso->descartada = true;
        m_trabalho.start(QRunnable::create([f = std::move(m_emCurso)] { f->descartarArquivo(); }));
    }
    m_trabalho.waitForDone();
}

// ---------------------------------------------------------------------------
// HTTP

void miniServidor::tratarConexao()
{
    SLOG("miniServidor::tratarConexao", 8, " %s\n", " ** Nova conexao como MiniSercidor foi feita, tratará a conexão");
    if (!servidor->hasPendingConnections()) {
        SLOG("miniServidor::tratarConexao", SDebug::ERRO | SDebug::REDE, " %s\n", "Cliente não conectado");
        return;
    }
    while (QTcpSocket* conexao = servidor->nextPendingConnection()) {
        SLOG("miniServidor::tratarConexao", 8, " %s\n", " ** Cliente se conectou ao servidor");
        // Qt reads no more of the request than the longest head allowed.
        conexao->setReadBufferSize(MAXIMO_CABECALHO);
        // The whole head must come within the time allowed. Once the answer is queued, the same
        // time bounds each wait for the reader to take more of it, however long the whole lasts.
        auto* prazo = new QTimer(conexao);
        prazo->setSingleShot(true);
        connect(prazo, &QTimer::timeout, conexao, [conexao] {
            SLOG("miniServidor::tratarConexao", SDebug::REDE, " %s\n",
                 conexao->property(kRespondida).toBool() ? "resposta parada no prazo: conexão fechada"
                                                          : "conexão sem pedido completo no prazo: fechada");
            conexao->abort();
            conexao->deleteLater();
        });
        prazo->start(m_prazoCabecalho);
        connect(conexao, &QTcpSocket::disconnected, conexao, &QObject::deleteLater);
        connect(conexao, &QTcpSocket::readyRead, this, [this, conexao] { lerPedido(conexao); });
        if (conexao->bytesAvailable() > 0)
            lerPedido(conexao);
    }
}

void miniServidor::lerPedido(QTcpSocket* conexao)
{
    if (conexao->property(kRespondida).toBool()) {
        conexao->readAll();
        return;
    }
    const QByteArray recebido = conexao->peek(MAXIMO_CABECALHO);
    const int fim = recebido.indexOf("\r\n\r\n");
    int status = 431;
    bool semCorpo = true;
    if (fim >= 0)
        status = avaliarPedido(recebido.left(fim), &semCorpo);
    else if (recebido.size() < MAXIMO_CABECALHO)
        return;
    // The request has been read: what it still sends is dropped, and its deadline is over.
    conexao->setProperty(kRespondida, true);
    conexao->readAll();
    if (auto* prazo = conexao->findChild<QTimer*>())
        prazo->stop();
    if (status != 0) {
        responder(conexao, status, true);
        return;
    }
    m_esperando.append({conexao, semCorpo});
    construirSeEsperam();
}

int miniServidor::avaliarPedido(const QByteArray& cabecalho, bool* semCorpo)
{
    const QList<QByteArray> linhas = cabecalho.split('\n');
    auto semCr = [](const QByteArray& l) { return l.endsWith('\r') ? l.left(l.size() - 1) : l; };

    // Request line: METHOD SP target SP HTTP/1.x
    static const QRegularExpression linhaPedido(QStringLiteral("^([A-Z]+) (\\S+) HTTP/1\\.[0-9]$"));
    const QRegularExpressionMatch m = linhaPedido.match(QString::fromLatin1(semCr(linhas.value(0))));
    if (!m.hasMatch())
        return 400;

    // Header fields: a name, a colon, a value. A Host, when sent, must name this machine's
    // loopback address (a page of another site resolving its own name to 127.0.0.1 cannot read
    // the fleet through the browser).
    static const QRegularExpression hostLocal(
        QStringLiteral("^(127\\.0\\.0\\.1|localhost|\\[::1\\])(:[0-9]{1,5})?$"), QRegularExpression::CaseInsensitiveOption);
    int hosts = 0;
    bool hostRecusado = false;
    for (int i = 1; i < linhas.size(); ++i) {
        const QByteArray linha = semCr(linhas.at(i));
        const int doisPontos = linha.indexOf(':');
        if (doisPontos <= 0)
            return 400;
        const QByteArray nome = linha.left(doisPontos);
        if (nome.contains(' ') || nome.contains('\t'))
            return 400;
        if (nome.toLower() == "host") {
            ++hosts;
            const QString valor = QString::fromLatin1(linha.mid(doisPontos + 1).trimmed());
            if (!hostLocal.match(valor).hasMatch())
                hostRecusado = true;
        }
    }
    if (hosts > 1)
        return 400;
    if (hostRecusado)
        return 403;

    const QString metodo = m.captured(1);
    if (metodo != QLatin1String("GET") && metodo != QLatin1String("HEAD"))
        return 405;
    *semCorpo = metodo == QLatin1String("HEAD");
    const QString alvo = m.captured(2);
    const int consulta = alvo.indexOf(QLatin1Char('?'));
    if ((consulta < 0 ? alvo : alvo.left(consulta)) != QLatin1String("/"))
        return 404;
    return 0;
}

QByteArray miniServidor::cabecalho(int status, qint64 tamanho, bool documento)
{
    QByteArray h = "HTTP/1.1 " + textoStatus(status) + "\r\n";
    // HTTP dates are English whatever the user's language.
    h += "Date: "
         + QLocale::c().toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")).toLatin1()
         + " GMT\r\n";
    h += "Server: orvan/2.2.4\r\n";
    h += "Content-Length: " + QByteArray::number(tamanho) + "\r\n";
    if (status == 405)
        h += "Allow: GET, HEAD\r\n";
    h += "Connection: close\r\n";
    if (documento)
        h += "Content-type: text/kml\r\n";
    h += "\r\n";
    return h;
}

void miniServidor::responder(QTcpSocket* conexao, int status, bool semCorpo, const QVector<QByteArray>& corpo)
{
    qint64 tamanho = 0;
    for (const QByteArray& peca : corpo)
        tamanho += peca.size();
    auto falhou = [conexao] {
        SLOG("miniServidor::tratarConexao", SDebug::ERRO | SDebug::REDE, " %s%s\n",
             "Não foi possível escrever resposta exata para o Google Earth: ", qPrintable(conexao->errorString()));
    };
    const bool escrito = conexao->write(cabecalho(status, tamanho, status == 200)) >= 0;
    if (!escrito)
        falhou();
    // A reader may take long over a large document, but it must keep taking it.
    if (auto* prazo = conexao->findChild<QTimer*>()) {
        connect(conexao, &QTcpSocket::bytesWritten, prazo, qOverload<>(&QTimer::start));
        prazo->start(m_prazoCabecalho);
    }
    // The body goes a piece at a time as the reader takes it (the pieces are shared by every answer
    // that gets them, not copied); the connection closes once the answer is out, and the socket is
    // deleted when it is disconnected.
    auto envio = std::make_shared<envioPecas>();
    if (escrito && !semCorpo)
        envio->pecas = corpo;
    auto continuar = [conexao, envio, falhou] {
        while (envio->proxima < envio->pecas.size() && conexao->bytesToWrite() < kEmFila) {
            if (conexao->write(envio->pecas.at(envio->proxima++)) < 0) {
                falhou();
                envio->proxima = envio->pecas.size();
            }
        }
        if (envio->proxima == envio->pecas.size() && !envio->fechada) {
            envio->fechada = true;
            envio->pecas.clear();
            conexao->disconnectFromHost();
        }
    };
    if (!envio->pecas.isEmpty())
        connect(conexao, &QTcpSocket::bytesWritten, conexao, continuar);
    continuar();
}

void miniServidor::construirSeEsperam()
{
    // A reader that left while it waited needs no document.
    m_esperando.erase(std::remove_if(m_esperando.begin(), m_esperando.end(),
                                     [](const pedido& p) {
                                         return !p.conexao || p.conexao->state() != QAbstractSocket::ConnectedState;
                                     }),
                      m_esperando.end());
    if (m_construindo || m_esperando.isEmpty() || !conf->bd())
        return;
    construirProximo();
}

void miniServidor::construirProximo()
{
    m_emConstrucao = std::move(m_esperando);
    m_esperando.clear();
    m_construindo = true;
    m_lendo = tirarFoto();
    m_emCurso = m_lendo;
    m_cursor = cursorVeiculoKml();
    const std::shared_ptr<foto> f = m_lendo;
    m_trabalho.start(QRunnable::create([f] {
        if (!f->descartada)
            f->escreverInicio();
    }));
    lerFatia();
}

void miniServidor::lerFatia()
{
    if (!m_lendo)
        return;
    const std::shared_ptr<foto> f = m_lendo;
    auto fatia = std::make_shared<const QVector<veiculoKml>>(conf->getVeiculosKml(m_cursor, m_veiculosPorFatia));
    const bool ultima = fatia->size() < m_veiculosPorFatia;
    if (ultima) {
        // The last slice (or a failed read): the document is complete.
        m_lendo.reset();
    } else {
        m_proximaFatia->start();
    }
    m_trabalho.start(QRunnable::create([this, f, fatia = std::move(fatia), ultima]() mutable {
        if (!f->descartada)
            f->escreverFrota(*fatia);
        // The slice's texts, thousands of small blocks, are freed on the thread that made them:
        // freed here, each would contend with that thread's reading of the next slice.
        QMetaObject::invokeMethod(this, [fatia = std::move(fatia)] {}, Qt::QueuedConnection);
        if (f->descartada)
            f->descartarArquivo();
        if (!ultima || f->descartada)
            return;
        const QVector<QByteArray> documento = f->terminar();
        if (f->descartada) {
            f->descartarArquivo();
            return;
        }
        const QString erro = f->gravarArquivo();
        QMetaObject::invokeMethod(this, [this, f, documento, erro] { documentoPronto(f, documento, erro); },
                                  Qt::QueuedConnection);
    }));
}

void miniServidor::recomecarDocumento()
{
    if (m_construindo) {
        SLOG("miniServidor::recomecarDocumento", 8, " %s\n", "documento em construção descartado");
        if (m_emCurso) {
            m_emCurso->descartada = true;
            // Its file is let go on the thread that writes it, after what it has queued.
            m_trabalho.start(QRunnable::create([f = std::move(m_emCurso)] { f->descartarArquivo(); }));
        }
        m_emCurso.reset();
        m_lendo.reset();
        m_proximaFatia->stop();
        m_construindo = false;
        // Its requests came before those waiting.
        m_emConstrucao.append(m_esperando);
        m_esperando = std::move(m_emConstrucao);
        m_emConstrucao.clear();
    }
    if (!m_esperando.isEmpty())
        m_recomeco->start();
}

void miniServidor::documentoPronto(const std::shared_ptr<foto>& f, const QVector<QByteArray>& documento,
                                   const QString& erroArquivo)
{
    // A document dropped after it was written is not served.
    if (f != m_emCurso)
        return;
    m_emCurso.reset();
    if (!erroArquivo.isEmpty())
        SLOG("miniServidor::montarKml", SDebug::ERRO | SDebug::ARQUIVO, " %s%s\n", "veiculos.kml: ",
             qPrintable(erroArquivo));
    const QList<pedido> atendidos = std::move(m_emConstrucao);
    m_emConstrucao.clear();
    m_construindo = false;
    m_tamanhoPeca = 0;
    for (const QByteArray& peca : documento)
        m_tamanhoPeca = qMax(m_tamanhoPeca, peca.size());
    for (const pedido& p : atendidos) {
        // A reader that left meanwhile is gone.
        if (p.conexao && p.conexao->state() == QAbstractSocket::ConnectedState)
            responder(p.conexao, 200, p.semCorpo, documento);
    }
    construirSeEsperam();
}

// ---------------------------------------------------------------------------
// Document

bool miniServidor::salvarIcone(const QString& pasta)
{
    const QString caminho = pasta + QLatin1Char('/') + QLatin1String(kIcone);
    QImage(QStringLiteral(":/main/imagens/") + QLatin1String(kIcone)).save(caminho);
    return true;
}

void miniServidor::foto::escreverDescricao(const veiculoKml& v)
{
    auto t = [&](veiculoKml::Texto i) -> const QString& { return v.textos[i]; };
    const bool satelite = v.satelite == 2;
    auto simNao = [&](bool valor) { w.bytes(valor ? sim : nao); };
    // The dashes of the counters are the device's own text, not translated.
    auto semValor = [&] { w.literal("- -"); };

    w.literal("<body><b>Equipamento: ");
    w.texto(t(veiculoKml::Placa), true);
    w.literal("</b><br/><br/>Cliente: ");
    w.texto(t(veiculoKml::Cliente), true);
    w.literal("<br/>Descrição: ");
    w.texto(t(veiculoKml::Descricao), true);
    w.literal("<br/>Modelo: ");
    w.texto(t(veiculoKml::ModeloMarca), true);
    w.literal("<br/>Cor: ");
    w.texto(t(veiculoKml::Cor), true);
    w.literal("<br/>Data Posição: ");
    w.texto(t(veiculoKml::Data), true);
    w.literal("<br/>Velocidade: ");
    if (satelite) {
        w.bytes(tracos);
    } else {
        w.numero(v.velocidade);
        w.literal(" Km/h");
    }
    w.literal("<br/>Ignição: ");
    satelite ? w.bytes(tracos) : simNao(v.ignicao != 0);
    w.literal("<br/>Bloqueio: ");
    satelite ? w.bytes(tracos) : simNao(v.bloqueio != 0);
    w.literal("<br/>Bateria: ");
    if (t(veiculoKml::Bateria2) != QLatin1String("n/d")) {
        if (satelite) {
            w.bytes(tracos);
        } else {
            w.numero(v.bateria);
            w.literal(" V");
        }
    }
    w.literal("<br/>Latitude: ");
    w.texto(latitudeGMS(v.latitude), true);
    w.literal("<br/>Longitude: ");
    w.texto(longitudeGMS(v.longitude), true);
    w.literal("<br/>Estado: ");
    w.texto(t(veiculoKml::Estado), true);
    w.literal("<br/>Município: ");
    w.texto(t(veiculoKml::Municipio), true);
    w.literal("<br/>Rua: ");
    w.texto(t(veiculoKml::Rua), true);
    w.literal("<br/>Bairro: ");
    w.texto(t(veiculoKml::Bairro), true);
    w.literal("<br/>Número: ");
    w.numero(v.numero);
    w.literal("<br/>Satélite: ");
    v.satelite == 2 ? w.bytes(simTextoLivre) : simNao(v.satelite != 0);
    w.literal("<br/>Memória: ");
    satelite ? w.bytes(tracos) : simNao(v.memoria != 0);
    w.literal("<br/>Operação: ");
    satelite ? w.bytes(tracos) : simNao(v.operacao != 0);
    w.literal("<br/>Rota: ");
    w.texto(t(veiculoKml::Rota), true);
    w.literal("<br/>Nota1: ");
    w.texto(t(veiculoKml::Nota1), true);
    w.literal("<br/>Ponto Referência: ");
    w.texto(t(veiculoKml::Porenome), true);
    if (t(veiculoKml::Gps2) == QLatin1String("n/d"))
        w.literal("<br/>GPS: ");
    else if (t(veiculoKml::Gps2) == QLatin1String("0"))
        w.literal("<br/>GPS: Não");
    else
        w.literal("<br/>GPS: Sim");
    w.literal("<br/>Alertas: ");
    if (v.ocorrencias < 0) {
        w.literal("-");
        w.numero(quint64(-qint64(v.ocorrencias)));
    } else {
        w.numero(quint64(v.ocorrencias));
    }
    w.literal("<br/>Odômetro: ");
    if (satelite) {
        semValor();
    } else {
        w.texto(t(veiculoKml::Hodometro), true);
        w.literal(" Km");
    }
    w.literal("<br/>Horímetro: ");
    if (satelite) {
        semValor();
    } else {
        const quint32 horimetro = quint32(v.horimetro);
        const quint32 minutos = horimetro % 60;
        w.numero((horimetro - minutos) / 60);
        w.literal(" h ");
        w.numero(minutos);
        w.literal(" m");
    }
    w.literal("<br/>RPM: ");
    w.texto(t(veiculoKml::Rpm), true);
    w.literal("<br/>Temperatura1: ");
    satelite ? semValor() : w.texto(t(veiculoKml::Temperatura1), true);
    w.literal("<br/>Temperatura2: ");
    satelite ? semValor() : w.texto(t(veiculoKml::Temperatura2), true);
    w.literal("<br/>Temperatura3: ");
    satelite ? semValor() : w.texto(t(veiculoKml::Temperatura3), true);
    // The nearest point: its code is signed; its name comes from the names the table learnt.
    if (v.pontoReferenciaCod == 0) {
        w.literal("<br/>Ponto Referência próximo: ");
    } else {
        const qint64 absoluto = v.pontoReferenciaCod < 0 ? -qint64(v.pontoReferenciaCod) : qint64(v.pontoReferenciaCod);
        const int indice = indicePontos.value(uint32_t(absoluto), -1);
        if (indice >= 0 && indice < nomesPontos.size()) {
            w.literal("<br/>Ponto Referência próximo: ");
            w.texto(QString::number(double(v.pontoReferenciaDist) / 1000.0, 'f', 2), false);
            w.literal(" km ao ");
            w.texto(pontoCardeal(v.pontoReferenciaGraus), false);
            w.bytes(de);
            w.texto(nomesPontos.at(indice), true);
        }
    }
    w.literal("<br/>Nota2: ");
    w.texto(t(veiculoKml::Nota2), true);
    w.literal("<br/>Descrição1: ");
    w.texto(t(veiculoKml::Descr1), true);
    w.literal("<br/>Descrição2: ");
    w.texto(t(veiculoKml::Descr2), true);
    w.literal("<br/>Frota: ");
    w.texto(t(veiculoKml::Frota), true);
    w.literal("<br/>Grupo: ");
    w.texto(t(veiculoKml::Grupo), true);
}

void miniServidor::foto::escreverInicio()
{
    w.reservar(reserva);
    w.literal("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n"
              "    <Document>\n"
              "        <Style id=\"estilo1\">\n"
              "            <IconStyle>\n"
              "                <Icon>\n"
              "                    <href>");
    w.texto(pasta + QLatin1Char('/') + QLatin1String(kIcone), true);
    w.literal("</href>\n"
              "                </Icon>\n"
              "            </IconStyle>\n"
              "        </Style>\n");
}

void miniServidor::foto::escreverFrota(const QVector<veiculoKml>& frota)
{
    if (frota.isEmpty())
        return;
    if (w.tamanho() == 0)
        w.reservar(reserva);
    for (const veiculoKml& v : frota) {
        w.literal("        <Placemark>\n"
                  "            <description><![CDATA[");
        const int inicio = w.tamanho();
        escreverDescricao(v);
        w.literal("<br/>");
        w.protegerCdata(inicio);
        w.literal("]]></description>\n"
                  "            <name></name>\n"
                  "            <visibility>1</visibility>\n"
                  "            <styleUrl>#estilo1</styleUrl>\n"
                  "            <Point>\n"
                  "                <altitudeMode>clampToGround</altitudeMode>\n"
                  "                <coordinates>");
        w.texto(QString::number(v.longitude, 'g', 6), false);
        w.literal(",");
        w.texto(QString::number(v.latitude, 'g', 6), false);
        w.literal("</coordinates>\n"
                  "            </Point>\n"
                  "        </Placemark>\n");
    }
    fecharPeca();
}

QVector<QByteArray> miniServidor::foto::terminar()
{
    w.literal("    </Document>\n"
              "</kml>\n");
    fecharPeca();
    return std::move(pecas);
}

void miniServidor::foto::fecharPeca()
{
    pecas.append(w.resultado());
    if (!erroArquivo.isEmpty())
        return;
    if (!saida) {
        // Beside the file, readable by its owner alone (it holds the fleet).
        saida = std::make_unique<QTemporaryFile>(arquivo + QStringLiteral(".XXXXXX"));
        if (!saida->open()) {
            erroArquivo = saida->errorString();
            saida.reset();
            return;
        }
    }
    if (saida->write(pecas.last()) != pecas.last().size()) {
        erroArquivo = saida->errorString();
        saida.reset();
    }
}

QString miniServidor::foto::gravarArquivo()
{
    if (!saida)
        return erroArquivo;
    if (!saida->flush()) {
        erroArquivo = saida->errorString();
    } else {
        saida->close();
        // The new file replaces the old one at once. Not synced to the disk: the next document
        // rewrites it anyway, and a sync would hold every answer for the disk.
        if (std::rename(QFile::encodeName(saida->fileName()).constData(), QFile::encodeName(arquivo).constData()) == 0)
            saida->setAutoRemove(false);
        else
            erroArquivo = QString::fromLocal8Bit(std::strerror(errno));
    }
    saida.reset();
    return erroArquivo;
}

std::shared_ptr<miniServidor::foto> miniServidor::tirarFoto()
{
    SLOG("miniServidor::montarKml", 8, " %s\n", "FUNCTION montaKml()");
    auto f = std::make_shared<foto>();
    // The document's folder holds its icon: the user's, never the folder the program started in.
    f->pasta = QDir::fromNativeSeparators(QFileInfo(*arquivo).absolutePath());
    f->arquivo = QFileInfo(*arquivo).absoluteFilePath();
    // Written once per run, and again when someone removed it.
    if (!m_iconeSalvo || !QFile::exists(f->pasta + QLatin1Char('/') + QLatin1String(kIcone))) {
        salvarIcone(f->pasta);
        m_iconeSalvo = true;
    }
    // Translated once per document, not once per vehicle.
    f->tracos = codificado(tr("- -"));
    f->sim = codificado(tr("Sim"));
    f->nao = codificado(tr("Não"));
    f->simTextoLivre = codificado(tr("Sim - TEXTOLIVRE"));
    f->de = codificado(tr(" de "));
    f->indicePontos = conf->pontosReferenciaIndice;
    f->nomesPontos = conf->pontosReferenciaNomes;
    // About the size of a piece of the last document; grown as needed.
    f->reserva = m_tamanhoPeca + m_tamanhoPeca / 8 + 4096;
    return f;
}

QString miniServidor::montarKml()
{
    // The file is this document's, not that of a request still being read or written.
    while (m_lendo)
        lerFatia();
    m_trabalho.waitForDone();
    const std::shared_ptr<foto> f = tirarFoto();
    f->escreverInicio();
    cursorVeiculoKml cursor;
    for (;;) {
        const QVector<veiculoKml> fatia = conf->getVeiculosKml(cursor, m_veiculosPorFatia);
        f->escreverFrota(fatia);
        if (fatia.size() < m_veiculosPorFatia)
            break;
    }
    const QVector<QByteArray> pecas = f->terminar();
    const QString erro = f->gravarArquivo();
    if (!erro.isEmpty())
        SLOG("miniServidor::montarKml", SDebug::ERRO | SDebug::ARQUIVO, " %s%s\n", "veiculos.kml: ", qPrintable(erro));
    int tamanho = 0;
    for (const QByteArray& peca : pecas)
        tamanho += peca.size();
    QByteArray documento;
    documento.reserve(tamanho);
    for (const QByteArray& peca : pecas)
        documento += peca;
    return QString::fromUtf8(documento);
}
