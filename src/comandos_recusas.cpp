// comandos: refusals ('N' frames) of the server.

#include "comandos.h"

#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"
#include "tcpclient.h"

#include <QCoreApplication>

namespace {

// The server's sentence for a client version it no longer accepts; the version follows it.
const char kVersaoRecusada[] = QT_TRANSLATE_NOOP(
    "comandos", "A versao corrente do software nao e mais aceita. Por favor atualize para a versao ");

const comandos::campo kRecusa[] = {comandos::campoTexto("erro", 512, comandos::OBRIGATORIO)};

} // namespace

bool comandos::lerTextoRecusa(tcpClient* conexao, QByteArray* texto, const char* funcao)
{
    layout l(kRecusa);
    const int r = l.lerBloco(conexao);
    if (r < 1) {
        SLOG("comandos::lerTextoRecusa", SDebug::ERRO | SDebug::REDE, " %s erro ret = %d %s\n", funcao, r,
             qPrintable(l.motivo()));
        return false;
    }
    // The text is used whole, whatever its length.
    *texto = l.texto(0).toLatin1();
    return true;
}

QString comandos::traduzirTextoServidor(const QByteArray& texto)
{
    const QString traduzido = QCoreApplication::translate("comandos", texto.constData());
    // Without a translation the text is the server's own, which is Latin-1.
    if (traduzido == QString::fromUtf8(texto))
        return QString::fromLatin1(texto);
    return traduzido;
}

int comandos::nack_generico(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::nack_generico", SDebug::REDE, " %s > nack_generico()\n", qPrintable(descricaoComando(codigo)));
    QByteArray texto;
    if (!lerTextoRecusa(conexao, &texto, "nack_generico"))
        return -1;
    emit comandoRecusado(codigo, ticket, QString::fromLatin1(texto));
    return 0;
}

int comandos::nack_generico_erro_traduzido(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::nack_generico_erro_traduzido", SDebug::REDE, " %s > nack_generico_erro_traduzido()\n",
         qPrintable(descricaoComando(codigo)));
    QByteArray texto;
    if (!lerTextoRecusa(conexao, &texto, "nack_generico_erro_traduzido"))
        return -1;
    emit comandoRecusado(codigo, ticket, traduzirTextoServidor(texto));
    return 0;
}

int comandos::nack_processaLogin(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(ticket);
    SLOG("comandos::nack_processaLogin", SDebug::REDE, " > nack_processaLogin %s\n",
         qPrintable(descricaoComando(codigo)));
    QByteArray texto;
    if (!lerTextoRecusa(conexao, &texto, "nack_processaLogin"))
        return -1;
    emit loginRecusado(QString::fromLatin1(texto));
    return 0;
}

int comandos::nack_login(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    SLOG("comandos::nack_login", SDebug::REDE, " %s\n", "> nack_login");
    QByteArray texto;
    if (!lerTextoRecusa(conexao, &texto, "nack_login"))
        return -1;

    if (conexao->getTipo() == tcpClient::TEMPORARIA) {
        // The box opens after the readers: a modal loop here would stand over this very reader.
        // The connection is the login's: once the login has ended, the box has nothing to say.
        sessaoLogin::depoisDasLeituras(this, [] {
            InterfaceUsuario::informacao(nullptr, tr("Conexão"), tr("Não foi possível fazer a conexão. Tente novamente."));
        });
        return 0;
    }
    m_conf->limparSegredos();
    // The server's texts are keys of the catalogue without their accents.
    texto.replace('\xE9', 'e');
    texto.replace('\xE3', 'a');
    QString mensagem = traduzirTextoServidor(texto);
    mensagem.replace(QString::fromLatin1(kVersaoRecusada), tr(kVersaoRecusada));
    emit loginRecusado(mensagem);
    return 0;
}
