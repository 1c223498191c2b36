/*
 * Plays a server on the loopback address for one client at a time. Arriving bytes gather in
 * m_entrada, are cut into frames, recorded, announced by quadroRecebido and then answered from the
 * script, if there is one. Whatever is sent goes through m_fila, which a single-shot timer empties
 * in passo(), so nothing is written before the event loop runs. The aguardar functions run that
 * loop themselves, so slots can be called during a wait.
 */
#include "servidorteste.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>

namespace {
// The type sits above the 16 bits of the code: 'C' (67) with 41 gives 67 * 65536 + 41 = 4390953.
// Going through quint8 keeps a negative char from spreading into the upper bits.
quint32 chave(char tipo, quint16 codigo)
{
    return (quint32(quint8(tipo)) << 16) | codigo;
}

// Runs the event loop until the condition holds or the time is up.
template <typename F>
bool esperar(F condicao, int ms)
{
    QDeadlineTimer prazo(ms);
    QTimer despertador; // wakes the wait below so the deadline is seen
    despertador.start(10);
    // The condition is tested before the deadline, so one that already holds succeeds even with 0
    // ms.
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}
} // namespace

servidorTeste::resposta servidorTeste::ack(const QByteArray& bloco, const QByteArray& payload)
{
    return {'A', bloco + payload};
}

servidorTeste::resposta servidorTeste::nack(const QString& texto)
{
    return {'N', protocoloTeste::bloco({protocoloTeste::latin1(0, texto)})};
}

// Type 0 marks bytes that lerCliente() sends as they are, without building a header around them.
servidorTeste::resposta servidorTeste::bruta(const QByteArray& bytes)
{
    return {0, bytes};
}

servidorTeste::servidorTeste(QObject* parent) : QObject(parent)
{
    connect(&m_servidor, &QTcpServer::newConnection, this, &servidorTeste::novaConexao);
    m_relogio.setSingleShot(true);
    connect(&m_relogio, &QTimer::timeout, this, &servidorTeste::passo);
}

servidorTeste::~servidorTeste()
{
    if (m_cliente)
        m_cliente->abort();
}

// Port 0 lets the system choose a free port, so porta() is of use only after this has succeeded.
bool servidorTeste::iniciar()
{
    return m_servidor.listen(QHostAddress::LocalHost, 0);
}

quint16 servidorTeste::porta() const
{
    return m_servidor.serverPort();
}

bool servidorTeste::aguardarCliente(int ms)
{
    return esperar([this] { return !m_cliente.isNull(); }, ms);
}

void servidorTeste::novaConexao()
{
    while (QTcpSocket* s = m_servidor.nextPendingConnection()) {
        if (m_cliente) {
            m_cliente->abort();
            // What was still queued answered the client that is gone (a logout record read as the
            // next login connects): it is not the new client's.
            m_fila.clear();
        }
        m_cliente = s;
        s->setParent(this);
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(s, &QTcpSocket::readyRead, this, &servidorTeste::lerCliente);
        // Half a frame left by the previous client must not be joined to the first bytes of this
        // one. The frames already recorded stay.
        m_entrada.clear();
        aplicarLeitura();
    }
}

void servidorTeste::lerTarde(bool tarde)
{
    m_lerTarde = tarde;
    aplicarLeitura();
    emit leituraMudou(tarde);
    // Bytes that came in the meantime may not raise readyRead again, so one read is queued by
    // hand.
    if (!tarde)
        QTimer::singleShot(0, this, &servidorTeste::lerCliente);
}

void servidorTeste::aplicarLeitura()
{
    if (!m_cliente)
        return;
    // Reading late, the socket takes one byte from the kernel and then stops asking for more;
    // the kernel's receive buffer is held small, not grown as it would be for a reader.
    m_cliente->setReadBufferSize(m_lerTarde ? 1 : 0);
    if (m_lerTarde)
        m_cliente->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 64 * 1024);
}

void servidorTeste::setFatia(int bytes, int intervaloMs)
{
    m_fatia = bytes > 0 ? bytes : 0;
    m_intervalo = intervaloMs > 0 ? intervaloMs : 0;
}

// The credit is given when the bytes are queued, not when they are written, because only then is
// the request being handled known.
void servidorTeste::enviar(const QByteArray& bytes)
{
    creditar(bytes);
    operacao op;
    op.bytes = bytes;
    enfileirar(op);
}

void servidorTeste::enviarQuadro(char tipo, quint16 codigo, quint16 ticket, const QByteArray& corpo)
{
    enviar(protocoloTeste::quadro(tipo, codigo, ticket, corpo));
}

void servidorTeste::enviarEvento(quint16 codigo, quint16 ticket, const QByteArray& bloco)
{
    enviarQuadro('E', codigo, ticket, bloco);
}

void servidorTeste::enviarRecusa(quint16 codigo, quint16 ticket, const QString& texto)
{
    enviarQuadro('N', codigo, ticket, nack(texto).corpo);
}

// 'inteiro' makes passo() ignore the slice size and write the frames together. Each is credited by
// itself, since creditar() looks only at the first header of what it gets.
void servidorTeste::enviarAgrupado(const QList<QByteArray>& quadros)
{
    operacao op;
    for (const QByteArray& q : quadros) {
        creditar(q);
        op.bytes += q;
    }
    op.inteiro = true;
    enfileirar(op);
}

// With 10 bytes, a cut at 4 and 50 ms, this queues 4 bytes, a pause and the other 6. A negative
// msParada closes the connection after the first part, and the rest is never sent.
void servidorTeste::enviarCortado(const QByteArray& bytes, int corte, int msParada)
{
    corte = qBound(0, corte, int(bytes.size()));
    creditar(bytes);
    operacao primeira;
    primeira.bytes = bytes.left(corte);
    enfileirar(primeira);
    operacao meio;
    if (msParada < 0) {
        meio.tipo = operacao::FECHAR;
        enfileirar(meio);
        return;
    }
    meio.tipo = operacao::PARADA;
    meio.ms = msParada;
    enfileirar(meio);
    operacao resto;
    resto.bytes = bytes.mid(corte);
    enfileirar(resto);
}

void servidorTeste::fechar()
{
    operacao op;
    op.tipo = operacao::FECHAR;
    enfileirar(op);
}

// An empty queue means the bytes were handed to the socket, not that the client has read them.
bool servidorTeste::aguardarEnvio(int ms)
{
    return esperar([this] { return m_fila.isEmpty(); }, ms);
}

// Counts a reply for the request being handled, and only when code and ticket both match. Outside
// a request's handling m_respondendo is -1 and nothing is counted.
void servidorTeste::creditar(const QByteArray& quadro)
{
    if (m_respondendo < 0 || m_respondendo >= m_respostas.size() || quadro.size() < 5)
        return;
    // The header: type, code and ticket (little-endian). An event answers nothing.
    const char tipo = quadro.at(0);
    // Low byte first: 0x8A then 0x01 gives 0x018A, which is 394.
    const quint16 codigo = quint16(quint8(quadro.at(1)) | (quint8(quadro.at(2)) << 8));
    const quint16 ticket = quint16(quint8(quadro.at(3)) | (quint8(quadro.at(4)) << 8));
    const quadroTeste& respondido = m_recebidos.at(m_respondendo);
    if (tipo != 'E' && codigo == respondido.codigo && ticket == respondido.ticket)
        ++m_respostas[m_respondendo];
}

void servidorTeste::enfileirar(const operacao& op)
{
    ++m_envios;
    m_fila.enqueue(op);
    // A running timer is left alone: starting it again with 0 would cut short a pause or the
    // interval between slices.
    if (!m_relogio.isActive() && !m_parado)
        m_relogio.start(0);
}

// Carries out the head of the queue one piece at a time, one piece per timer turn.
void servidorTeste::passo()
{
    m_parado = false;
    if (m_fila.isEmpty())
        return;
    operacao& op = m_fila.head();
    switch (op.tipo) {
    case operacao::PARADA: {
        // Copied first because 'op' refers to the head of the queue, which dequeue() removes.
        const int ms = op.ms;
        m_fila.dequeue();
        m_parado = true;
        m_relogio.start(ms);
        return;
    }
    case operacao::FECHAR:
        m_fila.dequeue();
        if (m_cliente) {
            m_cliente->flush();
            m_cliente->disconnectFromHost();
        }
        break;
    case operacao::BYTES: {
        // With slices of 5, an operation of 12 bytes goes out as 5, 5 and 2. Without a client the
        // piece is removed all the same, so bytes queued before a connection are dropped, not kept
        // for it.
        const int n = (op.inteiro || m_fatia == 0) ? int(op.bytes.size()) : qMin(m_fatia, int(op.bytes.size()));
        if (m_cliente && n > 0) {
            m_cliente->write(op.bytes.constData(), n);
            m_cliente->flush();
        }
        op.bytes.remove(0, n);
        if (op.bytes.isEmpty())
            m_fila.dequeue();
        break;
    }
    }
    if (!m_fila.isEmpty())
        m_relogio.start(m_intervalo);
}

// Replaces the earlier list for this type and code. An empty list still counts for temRoteiro()
// but sends nothing.
void servidorTeste::roteiro(char tipo, quint16 codigo, const QList<resposta>& respostas)
{
    m_roteiros.insert(chave(tipo, codigo), respostas);
}

bool servidorTeste::temRoteiro(char tipo, quint16 codigo) const
{
    return m_roteiros.contains(chave(tipo, codigo));
}

QList<servidorTeste::resposta> servidorTeste::respostas(char tipo, quint16 codigo) const
{
    return m_roteiros.value(chave(tipo, codigo));
}

void servidorTeste::esperarPayload(quint16 codigo, int idTamanho)
{
    m_payloads.insert(codigo, idTamanho);
}

// The three lists share one index and must be cleared together. m_entrada stays, so a frame that
// has arrived in part can still be completed.
void servidorTeste::limparRecebidos()
{
    m_recebidos.clear();
    m_tomados.clear();
    m_respostas.clear();
    m_respondendo = -1;
    m_bruto.clear();
}

void servidorTeste::lerCliente()
{
    if (!m_cliente || m_lerTarde)
        return;
    const QByteArray chegou = m_cliente->readAll();
    m_bruto += chegou;
    m_entrada += chegou;
    // One read may bring several frames or only part of one, so the loop goes on until no whole
    // frame is left.
    for (;;) {
        if (m_entrada.isEmpty())
            return;
        quadroTeste q;
        quint16 codigo = 0;
        // The code is looked at before the frame is read because it decides whether a payload is
        // expected; codes not given to esperarPayload() pass -1.
        if (m_entrada.size() >= 3)
            codigo = quint16(quint8(m_entrada.at(1)) | (quint8(m_entrada.at(2)) << 8));
        const int n = protocoloTeste::lerQuadroCliente(m_entrada, &q, m_payloads.value(codigo, -1));
        if (n <= 0)
            return; // incomplete, or a type no client sends: kept in pendente()
        m_entrada.remove(0, n);
        m_recebidos.append(q);
        m_tomados.append(false);
        m_respostas.append(0);
        // What is queued from here to the end of this frame's handling answers it.
        const int anterior = m_respondendo;
        // The earlier index is put back at the end because a slot that waits during the signal can
        // enter this function again for a later frame.
        m_respondendo = m_recebidos.size() - 1;
        // The signal comes before the script is looked up, so a slot can still set the script for
        // this very frame, and what the slot queues goes out ahead of the scripted replies.
        emit quadroRecebido(q);
        const auto roteiro = m_roteiros.constFind(chave(q.tipo, q.codigo));
        if (roteiro != m_roteiros.constEnd()) {
            for (const resposta& r : *roteiro) {
                if (r.tipo == 0)
                    enviar(r.corpo);
                else
                    enviarQuadro(r.tipo, q.codigo, q.ticket, r.corpo);
            }
        }
        m_respondendo = anterior;
    }
}

// Takes the oldest matching frame not yet taken, even one that came before the call, so two waits
// for the same code get two different frames.
bool servidorTeste::aguardarQuadro(char tipo, quint16 codigo, quadroTeste* quadro, int ms)
{
    int achado = -1;
    const bool ok = esperar(
        [&] {
            for (int i = 0; i < m_recebidos.size(); ++i) {
                if (!m_tomados.at(i) && m_recebidos.at(i).tipo == tipo && m_recebidos.at(i).codigo == codigo) {
                    achado = i;
                    return true;
                }
            }
            return false;
        },
        ms);
    if (!ok) {
        // A wait under the shared bound that fails is a test's failure: say what did come, so a
        // failure seen once on a busy machine can be read from its log.
        if (ms >= testsupport::prazoEspera())
            qWarning("%s", qPrintable(QStringLiteral("servidorTeste: no '%1' %2 within %3 ms; %4")
                                          .arg(QLatin1Char(tipo)).arg(codigo).arg(ms).arg(estado())));
        return false;
    }
    m_tomados[achado] = true;
    if (quadro)
        *quadro = m_recebidos.at(achado);
    return true;
}

QString servidorTeste::estado() const
{
    // Shows at most the last 12 frames; a client value of -1 means that there is none.
    QStringList vistos;
    for (int i = qMax(0, m_recebidos.size() - 12); i < m_recebidos.size(); ++i)
        vistos << QStringLiteral("%1%2%3").arg(QLatin1Char(m_recebidos.at(i).tipo)).arg(m_recebidos.at(i).codigo)
                      .arg(m_tomados.at(i) ? QString() : QStringLiteral("*"));
    return QStringLiteral("client %1, last frames received (* not taken): %2; %3 bytes not yet a frame; %4 sends queued")
        .arg(m_cliente ? int(m_cliente->state()) : -1)
        .arg(vistos.join(QLatin1Char(' ')))
        .arg(m_entrada.size())
        .arg(m_fila.size());
}

// Counts every frame since the last limparRecebidos(), taken or not, and not just those that
// arrive during the wait.
bool servidorTeste::aguardarQuantidade(int quantidade, int ms)
{
    return esperar([&] { return m_recebidos.size() >= quantidade; }, ms);
}
