/*
 * Checks hand-written request rows against what the client puts on the wire and into its registry.
 * A test calls abrir once, which connects the client to the scripted server and uses up some
 * tickets, then verificar for each row. verificar notes the counts of registry entries, frames and
 * boxes, makes the call through chamar and compares what was added with the row. The counts are
 * not reset between rows, so a row is judged by differences. Failures come back as text, and an
 * empty string means agreement.
 */
#include "conformidaderequisicoes.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QRegularExpression>
#include <QStringList>

namespace {

// How long a row waits for a frame that should come, and for one that should not.
constexpr int ESPERA_SILENCIO = 20;

// The type name is part of the text because two values may print alike and differ only in type, as
// 5 <int> and 5 <uint>. A variant list has no useful toString, so its length stands in for it, and
// long texts are cut to 80 characters.
QString descreverVariant(const QVariant& v)
{
    if (!v.isValid())
        return QStringLiteral("(vazio)");
    QString texto = v.toString();
    if (v.userType() == QMetaType::QVariantList)
        texto = QStringLiteral("lista de %1").arg(v.toList().size());
    else if (v.userType() == QMetaType::QStringList)
        texto = v.toStringList().join(QLatin1Char('|'));
    return QStringLiteral("%1 <%2>").arg(texto.left(80), QLatin1String(v.typeName()));
}

} // namespace

QString compararGuardado(const QVariant& esperado, const QVariant& obtido)
{
    // The type is tested before the value because QVariant's own comparison may convert, so that
    // an int 5 equals a uint 5.
    if (esperado.isValid() != obtido.isValid() || esperado.userType() != obtido.userType())
        return QStringLiteral("esperado %1, obtido %2").arg(descreverVariant(esperado), descreverVariant(obtido));
    if (!esperado.isValid())
        return QString();
    if (esperado.userType() == QMetaType::QVariantList) {
        const QVariantList a = esperado.toList();
        const QVariantList b = obtido.toList();
        if (a.size() != b.size())
            return QStringLiteral("lista de %1 valores, obtida de %2").arg(a.size()).arg(b.size());
        for (int i = 0; i < a.size(); ++i) {
            // The recursion applies the strict type test to each element too, and a difference in
            // a nested list reads as a path, such as "[2]: [0]: esperado ...".
            const QString d = compararGuardado(a.at(i), b.at(i));
            if (!d.isEmpty())
                return QStringLiteral("[%1]: %2").arg(i).arg(d);
        }
        return QString();
    }
    if (esperado != obtido)
        return QStringLiteral("esperado %1, obtido %2").arg(descreverVariant(esperado), descreverVariant(obtido));
    return QString();
}

QByteArray assinaturaNormalizada(const QString& assinatura)
{
    const int abre = assinatura.indexOf(QLatin1Char('('));
    const int fecha = assinatura.lastIndexOf(QLatin1Char(')'));
    if (abre < 0 || fecha < abre)
        return QByteArray();
    QStringList tipos;
    const QString lista = assinatura.mid(abre + 1, fecha - abre - 1).trimmed();
    // A trailing identifier after a type is the parameter's name.
    static const QRegularExpression nome(QStringLiteral("^(.*[\\s*&>\\]])\\s*[A-Za-z_][A-Za-z0-9_]*$"));
    if (!lista.isEmpty()) {
        for (QString parametro : lista.split(QLatin1Char(','))) {
            parametro = parametro.trimmed();
            // "QObject* solicitante" is reduced to "QObject*", while a lone "uint16_t" has no
            // separator before its identifier and is kept whole. A template type split at its
            // inner comma is put together again by the join below.
            const QRegularExpressionMatch m = nome.match(parametro);
            if (m.hasMatch() && !m.captured(1).trimmed().isEmpty())
                parametro = m.captured(1).trimmed();
            tipos << parametro;
        }
    }
    const QString texto = assinatura.left(abre).trimmed() + QLatin1Char('(') + tipos.join(QLatin1Char(','))
                          + QLatin1Char(')');
    return QMetaObject::normalizedSignature(texto.toLatin1().constData());
}

bool ehSlotDeTcpClient(const QString& assinatura)
{
    const QByteArray normalizada = assinaturaNormalizada(assinatura);
    // indexOfSlot searches the base classes as well, so a slot inherited from QObject also counts.
    const int indice = tcpClient::staticMetaObject.indexOfSlot(normalizada.constData());
    return indice >= 0 && tcpClient::staticMetaObject.method(indice).methodType() == QMetaMethod::Slot;
}

QMap<QString, int> contarPorGrupo(const QList<linhaRequisicao>& linhas)
{
    QMap<QString, int> contagem;
    for (const linhaRequisicao& l : linhas)
        ++contagem[l.grupo];
    return contagem;
}

conformidadeRequisicoes::conformidadeRequisicoes()
    : m_conf(new cliConf),
      m_cmd(new comandos(nullptr, m_conf.get())),
      m_servidor(new servidorTeste),
      m_caixas(new GravadorInterface)
{
    // All rights are granted at the start, so no row is barred until a test narrows the mask
    // through conf().
    m_conf->setPermComando(~quint64(0));
}

conformidadeRequisicoes::~conformidadeRequisicoes()
{
    // The connection was given raw pointers to the state and the dispatcher, so it goes before
    // both. Resetting these four by hand also lets the prompt recorder, which as the last member
    // would be destroyed first, outlive them.
    m_conexao.reset();
    m_servidor.reset();
    m_cmd.reset();
    m_conf.reset();
}

bool conformidadeRequisicoes::abrir(int ticketsPrevios)
{
    if (!m_servidor->iniciar())
        return false;
    m_conexao.reset(new tcpClient(nullptr, m_conf.get(), m_cmd.get(), tcpClient::PRINCIPAL));
    m_conexao->setServPorta(QStringLiteral("127.0.0.1"), m_servidor->porta());
    if (!m_conexao->conectar() || !m_servidor->aguardarCliente())
        return false;
    // With 3 earlier tickets the first row must carry ticket 3, so a frame that wrongly always
    // sent 0 would be noticed. Waiting for these frames keeps them from being taken for the first
    // row's.
    for (int i = 0; i < ticketsPrevios; ++i)
        m_conexao->getRelatorios2(m_cmd.get());
    return m_servidor->aguardarQuantidade(ticketsPrevios);
}

quadroTeste conformidadeRequisicoes::enviar(const linhaRequisicao& linha, QObject* solicitante)
{
    return chamar(linha, solicitante, linha.codigo != 0);
}

quadroTeste conformidadeRequisicoes::chamar(const linhaRequisicao& linha, QObject* solicitante, bool comQuadro)
{
    // The server has to know before the frame arrives which parameter gives the payload's length,
    // since the payload follows the block as raw bytes.
    if (linha.codigo && linha.idTamanhoPayload >= 0)
        m_servidor->esperarPayload(linha.codigo, linha.idTamanhoPayload);
    // The count before the call is also the index of the first frame the call produces. This holds
    // only if earlier frames have all arrived by then.
    const int antes = m_servidor->recebidos().size();
    linha.chamar(m_conexao.get(), solicitante);
    if (!m_servidor->aguardarQuantidade(antes + 1, comQuadro ? testsupport::prazoEspera() : ESPERA_SILENCIO))
        return quadroTeste();
    return m_servidor->recebidos().at(antes);
}

QByteArray conformidadeRequisicoes::blocoDe(const quadroTeste& quadro)
{
    // The block is what remains between the fixed-size header and the payload: if 30 bytes follow
    // the header and the payload has 12, the block is the first 18.
    const int inicio = codecParametros::TAMANHO_CABECALHO;
    return quadro.bruto.mid(inicio, quadro.bruto.size() - inicio - quadro.payload.size());
}

QString conformidadeRequisicoes::verificar(const linhaRequisicao& linha)
{
    if (!linha.chamar)
        return QStringLiteral("linha sem chamada");
    QObject solicitante;
    const int registros = m_conf->quantidadeComandos();
    const int quadros = m_servidor->recebidos().size();
    const int caixas = m_caixas->mensagens.size();
    // A row with direito 0 is never barred. With a mask of 3, a row needing bit 4 is barred,
    // because 3 & 4 is 0.
    const bool barrado = linha.direito && !(m_conf->getPermComando() & linha.direito);
    const bool semQuadro = barrado || linha.codigo == 0;

    const quadroTeste q = chamar(linha, &solicitante, !semQuadro);
    // Nothing more may follow the one frame expected.
    if (m_servidor->aguardarQuantidade(quadros + (semQuadro ? 1 : 2), ESPERA_SILENCIO))
        return QStringLiteral("quadros a mais: %1").arg(m_servidor->recebidos().size() - quadros);

    if (barrado) {
        if (m_caixas->mensagens.size() != caixas + 1)
            return QStringLiteral("sem a caixa de permissão negada");
        const InterfaceUsuario::Mensagem& m = m_caixas->mensagens.last();
        if (m.tipo != InterfaceUsuario::Tipo::Critico || m.titulo != QStringLiteral("Restrição")
            || m.texto != QStringLiteral("Permissão negada!"))
            return QStringLiteral("caixa errada: %1 / %2").arg(m.titulo, m.texto);
    } else if (m_caixas->mensagens.size() != caixas) {
        return QStringLiteral("caixa inesperada: %1").arg(m_caixas->mensagens.last().texto);
    }
    if (semQuadro) {
        // A call that sends nothing must not use up a ticket either, or the numbering of later
        // rows would shift.
        if (m_conf->quantidadeComandos() != registros)
            return QStringLiteral("bilhete tomado sem quadro");
        return QString();
    }

    if (q.tipo != 'C')
        return QStringLiteral("nenhum quadro");
    if (q.codigo != linha.codigo)
        return QStringLiteral("código %1, esperado %2").arg(q.codigo).arg(linha.codigo);
    if (m_conf->quantidadeComandos() != registros + 1)
        return QStringLiteral("%1 bilhetes novos").arg(m_conf->quantidadeComandos() - registros);
    // Tickets count from 0, so the number of registry entries before the call is the ticket the
    // new one must get.
    if (q.ticket != registros)
        return QStringLiteral("bilhete %1, esperado %2").arg(q.ticket).arg(registros);
    const QByteArray esperado =
        protocoloTeste::cabecalho('C', linha.codigo, quint16(registros)) + linha.bloco + linha.payload;
    // The whole frame is compared, header included; only the hex dumps in the message are limited
    // to the first 400 bytes.
    if (q.bruto != esperado)
        return QStringLiteral("bytes\n  obtidos:   %1\n  esperados: %2")
            .arg(QString::fromLatin1(protocoloTeste::hex(q.bruto.left(400))),
                 QString::fromLatin1(protocoloTeste::hex(esperado.left(400))));

    const stComando c = m_conf->getComando(q.ticket);
    if (c.codigo != linha.codigo)
        return QStringLiteral("registro com o código %1").arg(c.codigo);
    if (c.solicitante != &solicitante)
        return QStringLiteral("registro com outro solicitante");
    const QString d = compararGuardado(linha.guardado, c.parametros);
    if (!d.isEmpty())
        return QStringLiteral("valor guardado: ") + d;
    return QString();
}
