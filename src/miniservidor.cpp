#include "miniservidor.h"

#include "cliconf.h"
#include "funcoes.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "veiculokml.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QXmlStreamWriter>

namespace {

const char kIcone[] = "caminhao_laranja_24px.png";
const char kNamespaceKml[] = "http://www.opengis.net/kml/2.2";
// A connection that has been answered: what it still sends is dropped.
const char kRespondida[] = "kmlRespondida";

// XML 1.0 allows tab, line feed, carriage return and the characters from U+0020 on, except the
// surrogates (unless paired) and U+FFFE/U+FFFF: anything else would make the document unreadable.
QString textoXmlValido(const QString& texto)
{
    QString saida;
    saida.reserve(texto.size());
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        const ushort u = c.unicode();
        if (c.isHighSurrogate()) {
            if (i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
                saida += c;
                saida += texto.at(++i);
            }
            continue;
        }
        if (c.isLowSurrogate() || u == 0xFFFE || u == 0xFFFF)
            continue;
        if (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D)
            continue;
        saida += c;
    }
    return saida;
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

miniServidor::miniServidor(QWidget* parent, cliConf* conf_)
    : QWidget(parent), conf(conf_), servidor(new QTcpServer(this)), arquivo(nullptr)
{
    SLOG("miniServidor::miniServidor", 8, " %s\n", "Criando objeto miniServer()");
    // Never shown: it only lives beside the main window.
    setVisible(false);
    const quint16 pedida = conf->getTipoPortaGoogle() == 1 ? conf->getVlrPortaPadraoGoogle() : quint16(0);
    const bool escutando = servidor->listen(QHostAddress::LocalHost, pedida);
    arquivo = new QFile(QStringLiteral("veiculos.kml"), this);
    if (escutando) {
        SLOG("miniServidor::miniServidor", 1, " %s\n", "MiniServidor está escutando!!!!");
        porta = servidor->serverPort();
    } else {
        SLOG("miniServidor::miniServidor", SDebug::ERRO, " %s%u%s%s\n", "porta ", uint(pedida), ": ",
             qPrintable(servidor->errorString()));
        // Built while a reply is read (an accepted login): the box waits for the readers.
        InterfaceUsuario::depoisDasLeituras(this, [this] {
            InterfaceUsuario::informacao(this, tr("MINI SERVER"),
                                         tr("Servidor Interno não pode ser inicializado. Informe outra porta."));
        });
    }
    connect(servidor, &QTcpServer::newConnection, this, &miniServidor::tratarConexao);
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
        // The whole head must come within the time allowed; an answered connection that does not
        // close by then is dropped too.
        auto* prazo = new QTimer(conexao);
        prazo->setSingleShot(true);
        connect(prazo, &QTimer::timeout, conexao, [conexao] {
            SLOG("miniServidor::tratarConexao", SDebug::REDE, " %s\n", "conexão sem pedido completo no prazo: fechada");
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
    if (fim < 0) {
        if (recebido.size() >= MAXIMO_CABECALHO)
            responder(conexao, 431, true);
        return;
    }
    bool semCorpo = false;
    const int status = avaliarPedido(recebido.left(fim), &semCorpo);
    responder(conexao, status == 0 ? 200 : status, status != 0 || semCorpo);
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

void miniServidor::responder(QTcpSocket* conexao, int status, bool semCorpo)
{
    conexao->setProperty(kRespondida, true);
    // What is left of the request is not read: dropping it keeps the close clean.
    conexao->readAll();
    QByteArray corpo;
    if (status == 200)
        corpo = documento();
    QByteArray resposta = cabecalho(status, status == 200 ? corpo.size() : 0, status == 200);
    if (!semCorpo)
        resposta += corpo;
    if (conexao->write(resposta) < 0)
        SLOG("miniServidor::tratarConexao", SDebug::ERRO | SDebug::REDE, " %s%s\n",
             "Não foi possível escrever resposta exata para o Google Earth: ", qPrintable(conexao->errorString()));
    // Closes once the answer is out; the socket is deleted when it is disconnected.
    conexao->disconnectFromHost();
}

// ---------------------------------------------------------------------------
// Document

bool miniServidor::salvarIcone(const QString& pasta)
{
    const QString caminho = pasta + QLatin1Char('/') + QLatin1String(kIcone);
    QImage(QStringLiteral(":/main/imagens/") + QLatin1String(kIcone)).save(caminho);
    return true;
}

QString miniServidor::descricao(const veiculoKml& linha) const
{
    const dadosVeiculo& v = linha.veiculo;
    const dadosVeiculo_posicao& p = linha.posicao;
    const bool satelite = p.getSatelite() == 2;
    // Translated once per document, not once per vehicle.
    if (m_textos.tracos.isEmpty())
        traduzirTextos();
    const QString& tracos = m_textos.tracos;
    auto e = [](const QString& texto) { return texto.toHtmlEscaped(); };
    auto simNao = [this](bool sim) { return sim ? m_textos.sim : m_textos.nao; };
    auto porSatelite = [&](const QString& valor) { return satelite ? tracos : valor; };

    QString d;
    d.reserve(1024);
    d += QStringLiteral("<body><b>Equipamento: ") + e(v.getPlaca());
    d += QStringLiteral("</b><br/><br/>Cliente: ") + e(linha.cliente);
    d += QStringLiteral("<br/>Descrição: ") + e(v.getDescricao());
    d += QStringLiteral("<br/>Modelo: ") + e(v.getModeloMarca());
    d += QStringLiteral("<br/>Cor: ") + e(v.getCor());
    d += QStringLiteral("<br/>Data Posição: ") + e(p.getData());
    d += QStringLiteral("<br/>Velocidade: ") + porSatelite(QString::number(p.getVelocidade()) + QStringLiteral(" Km/h"));
    d += QStringLiteral("<br/>Ignição: ") + porSatelite(simNao(p.getIgnicao() != 0));
    d += QStringLiteral("<br/>Bloqueio: ") + porSatelite(simNao(p.getBloqueio() != 0));
    d += QStringLiteral("<br/>Bateria: ");
    if (p.getBateria2() != QLatin1String("n/d"))
        d += porSatelite(QString::number(p.getBateria()) + QStringLiteral(" V"));
    d += QStringLiteral("<br/>Latitude: ") + e(latitudeGMS(p.getLatitude()));
    d += QStringLiteral("<br/>Longitude: ") + e(longitudeGMS(p.getLongitude()));
    d += QStringLiteral("<br/>Estado: ") + e(p.getEstado());
    d += QStringLiteral("<br/>Município: ") + e(p.getMunicipio());
    d += QStringLiteral("<br/>Rua: ") + e(p.getRua());
    d += QStringLiteral("<br/>Bairro: ") + e(p.getBairro());
    d += QStringLiteral("<br/>Número: ") + QString::number(p.getNumero());
    d += QStringLiteral("<br/>Satélite: ")
         + (p.getSatelite() == 2 ? m_textos.simTextoLivre : simNao(p.getSatelite() != 0));
    d += QStringLiteral("<br/>Memória: ") + porSatelite(simNao(p.getMemoria() != 0));
    d += QStringLiteral("<br/>Operação: ") + porSatelite(simNao(v.getOperacao() != 0));
    d += QStringLiteral("<br/>Rota: ") + e(v.getRota());
    d += QStringLiteral("<br/>Nota1: ") + e(v.getNota1());
    d += QStringLiteral("<br/>Ponto Referência: ") + e(p.getPorenome());
    if (p.getGps2() == QLatin1String("n/d"))
        d += QStringLiteral("<br/>GPS: ");
    else if (p.getGps2() == QLatin1String("0"))
        d += QStringLiteral("<br/>GPS: Não");
    else
        d += QStringLiteral("<br/>GPS: Sim");
    d += QStringLiteral("<br/>Alertas: ") + QString::number(linha.ocorrencias);
    // The dashes of the counters are the device's own text, not translated.
    const QString semValor = QStringLiteral("- -");
    d += QStringLiteral("<br/>Odômetro: ") + (satelite ? semValor : e(p.getHodometro()) + QStringLiteral(" Km"));
    const quint32 horimetro = quint32(p.getHorimetro());
    const quint32 minutos = horimetro % 60;
    d += QStringLiteral("<br/>Horímetro: ")
         + (satelite ? semValor
                     : QString::number((horimetro - minutos) / 60) + QStringLiteral(" h ") + QString::number(minutos)
                           + QStringLiteral(" m"));
    d += QStringLiteral("<br/>RPM: ") + e(p.getRpm());
    d += QStringLiteral("<br/>Temperatura1: ") + (satelite ? semValor : e(p.getTemperatura1()));
    d += QStringLiteral("<br/>Temperatura2: ") + (satelite ? semValor : e(p.getTemperatura2()));
    d += QStringLiteral("<br/>Temperatura3: ") + (satelite ? semValor : e(p.getTemperatura3()));
    // The nearest point: its code is signed; its name comes from the names the table learnt.
    const qint32 codigo = p.getPontoReferenciaCod();
    if (codigo == 0) {
        d += QStringLiteral("<br/>Ponto Referência próximo: ");
    } else {
        const qint64 absoluto = codigo < 0 ? -qint64(codigo) : qint64(codigo);
        const int indice = conf->indiceNomePontoReferencia(uint32_t(absoluto));
        if (indice >= 0 && indice < conf->pontosReferenciaNomes.size())
            d += QStringLiteral("<br/>Ponto Referência próximo: ")
                 + QString::number(double(p.getPontoReferenciaDist()) / 1000.0, 'f', 2) + QStringLiteral(" km ao ")
                 + pontoCardeal(p.getPontoReferenciaGraus()) + m_textos.de + e(conf->pontosReferenciaNomes.at(indice));
    }
    d += QStringLiteral("<br/>Nota2: ") + e(v.getNota2());
    d += QStringLiteral("<br/>Descrição1: ") + e(v.getDescr1());
    d += QStringLiteral("<br/>Descrição2: ") + e(v.getDescr2());
    d += QStringLiteral("<br/>Frota: ") + e(v.getFrota());
    d += QStringLiteral("<br/>Grupo: ") + e(v.getGrupo());
    return d;
}

void miniServidor::traduzirTextos() const
{
    m_textos.tracos = tr("- -");
    m_textos.sim = tr("Sim");
    m_textos.nao = tr("Não");
    m_textos.simTextoLivre = tr("Sim - TEXTOLIVRE");
    m_textos.de = tr(" de ");
}

QByteArray miniServidor::documento()
{
    SLOG("miniServidor::montarKml", 8, " %s\n", "FUNCTION montaKml()");
    traduzirTextos();
    const QString pasta = QDir::fromNativeSeparators(QDir::currentPath());
    // Written once per run, and again when someone removed it.
    if (!m_iconeSalvo || !QFile::exists(pasta + QLatin1Char('/') + QLatin1String(kIcone))) {
        salvarIcone(pasta);
        m_iconeSalvo = true;
    }

    const QList<veiculoKml> frota = conf->getVeiculosKml();
    QString texto;
    texto.reserve(2048 + frota.size() * 1400);
    {
        // Written as text and encoded once: the writer's own encoding costs more than the document.
        QXmlStreamWriter x(&texto);
        x.setAutoFormatting(true);
        x.writeStartDocument();
        x.writeDefaultNamespace(QLatin1String(kNamespaceKml));
        x.writeStartElement(QLatin1String(kNamespaceKml), QStringLiteral("kml"));
        x.writeStartElement(QStringLiteral("Document"));
        x.writeStartElement(QStringLiteral("Style"));
        x.writeAttribute(QStringLiteral("id"), QStringLiteral("estilo1"));
        x.writeStartElement(QStringLiteral("IconStyle"));
        x.writeStartElement(QStringLiteral("Icon"));
        x.writeTextElement(QStringLiteral("href"), textoXmlValido(pasta + QLatin1Char('/') + QLatin1String(kIcone)));
        x.writeEndElement(); // Icon
        x.writeEndElement(); // IconStyle
        x.writeEndElement(); // Style
        for (const veiculoKml& linha : frota) {
            x.writeStartElement(QStringLiteral("Placemark"));
            x.writeStartElement(QStringLiteral("description"));
            x.writeCDATA(textoXmlValido(descricao(linha) + QStringLiteral("<br/>")));
            x.writeEndElement();
            x.writeTextElement(QStringLiteral("name"), QString());
            x.writeTextElement(QStringLiteral("visibility"), QStringLiteral("1"));
            x.writeTextElement(QStringLiteral("styleUrl"), QStringLiteral("#estilo1"));
            x.writeStartElement(QStringLiteral("Point"));
            x.writeTextElement(QStringLiteral("altitudeMode"), QStringLiteral("clampToGround"));
            x.writeTextElement(QStringLiteral("coordinates"),
                               QString::number(linha.posicao.getLongitude(), 'g', 6) + QLatin1Char(',')
                                   + QString::number(linha.posicao.getLatitude(), 'g', 6));
            x.writeEndElement(); // Point
            x.writeEndElement(); // Placemark
        }
        x.writeEndElement(); // Document
        x.writeEndElement(); // kml
        x.writeEndDocument();
    }
    // The declaration the writer gives a text names no encoding: this one is sent as UTF-8.
    texto.replace(0, texto.indexOf(QLatin1String("?>")) + 2, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    const QByteArray bytes = texto.toUtf8();

    // The file holds the fleet: only its owner may read it.
    arquivo->close();
    if (arquivo->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        arquivo->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (arquivo->write(bytes) != bytes.size())
            SLOG("miniServidor::montarKml", SDebug::ERRO | SDebug::ARQUIVO, " %s%s\n", "veiculos.kml: ",
                 qPrintable(arquivo->errorString()));
        arquivo->close();
    } else {
        SLOG("miniServidor::montarKml", SDebug::ERRO | SDebug::ARQUIVO, " %s%s\n", "veiculos.kml: ",
             qPrintable(arquivo->errorString()));
    }
    return bytes;
}

QString miniServidor::montarKml()
{
    return QString::fromUtf8(documento());
}
