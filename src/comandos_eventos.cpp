// comandos: events the server pushes ('E' frames), answered at once on their connection.

#include "comandos.h"

#include "cliconf.h"
#include "sdebug.h"
#include "tcpclient.h"

using C = comandos;

namespace {

// The refusal text is turned into a QString with fromLatin1, which takes each byte as one
// character, so it has to stay within Latin-1.
const char kErroQuantidade[] = "Erro na quantidade de parametros";

} // namespace

// Ends an event on the wire: an ack or a nack that carries the event's own ticket and code,
// written on the connection the event came from. The nack has one fixed reason, the wrong number
// of parameters, because lerEvento refuses for nothing else.
void comandos::responderEvento(tcpClient* conexao, uint16_t codigo, uint16_t ticket, bool aceito)
{
    // Answers are built in the work buffer, which no event uses for anything else.
    quint8* b = conexao->bufferTrabalho();
    const int n = aceito ? conexao->montar_ack(b, tcpClient::TAMANHO_BUFFER, ticket, codigo)
                         : conexao->montar_nack(b, tcpClient::TAMANHO_BUFFER, ticket, codigo,
                                                QString::fromLatin1(kErroQuantidade));
    // A length of zero or less means that there is no frame to write. Nothing is sent then, and
    // the caller isn't told.
    if (n > 0)
        conexao->escrever(b, n);
}

// Common first step of the event handlers. It reads the parameters and answers the server before
// the handler acts, so an ack means that the parameters arrived, not that the change was stored.
// With the four fields of kCliente, a result of 4 is acknowledged, while 3 or a negative result is
// logged, refused and returned as false. The handlers then return -1 with the cache untouched and
// no signal emitted.
bool comandos::lerEvento(tcpClient* conexao, uint16_t codigo, uint16_t ticket, layout& parametros,
                         const char* funcao)
{
    const int r = parametros.lerBloco(conexao);
    const bool completo = r >= parametros.quantidade();
    if (!completo)
        SLOG("comandos::lerEvento", SDebug::ERRO | SDebug::REDE, " %s erro ret = %d %s\n", funcao, r,
             qPrintable(parametros.motivo()));
    responderEvento(conexao, codigo, ticket, completo);
    return completo;
}

int comandos::evt_atuCliente(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    // Positions in this table are the indexes given to u32() and texto() below. A field moved here
    // changes what is stored and what is announced.
    static const campo kCliente[] = {
        campoU32("clioid"), campoTexto("clinome"), campoTexto("clitelefone"), campoTexto("cliendereco"),
    };
    SLOG("comandos::evt_atuCliente", SDebug::REDE, " %s\n", "> evt_atuCliente()");
    // The layout is reached through this local, so it has to stay in scope until the last read of
    // p, which is in the emit.
    layoutDoEvento emprestado(*this, codigo, kCliente);
    layout& p = *emprestado;
    if (!lerEvento(conexao, codigo, ticket, p, "evt_atuCliente"))
        return -1;
    // The cache is changed before the signal, so that a slot called directly by the emit already
    // finds the new row.
    m_conf->insCliente(p.u32(0), p.texto(1), p.texto(2), p.texto(3));
    emit novoEvento(codigo, QVariantList{p.u32(0), p.texto(1), p.texto(2), p.texto(3)});
    return 0;
}

int comandos::evt_atuVeiculo(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::evt_atuVeiculo", SDebug::REDE, " %s\n", "> evt_atuVeiculo()");
    layoutDoEvento emprestado(*this, codigo, kVeiculo);
    layout& v = *emprestado;
    if (!lerEvento(conexao, codigo, ticket, v, "evt_atuVeiculo"))
        return -1;
    // The stored row replaces any row of the same vehicle.
    gravarVeiculo(v, true);
    // The signal starts at position 1 of the vehicle layout. Position 0 is not passed on, so the
    // list's indexes are one less than the layout's.
    emit novoEvento(codigo, QVariantList{v.u32(1), v.texto(2), v.texto(3), v.texto(4)});
    return 0;
}

int comandos::evt_remCliente(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kCliente[] = {campoU32("clioid")};
    SLOG("comandos::evt_remCliente", SDebug::REDE, " %s\n", "> evt_remCliente()");
    layoutDoEvento emprestado(*this, codigo, kCliente);
    layout& p = *emprestado;
    if (!lerEvento(conexao, codigo, ticket, p, "evt_remCliente"))
        return -1;
    m_conf->remCliente(p.u32(0));
    emit novoEvento(codigo, QVariantList{p.u32(0)});
    return 0;
}

int comandos::evt_remVeiculo(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    // Both ids have to arrive or the event is refused, although the removal below uses just the
    // first. The second is for the listeners of the signal.
    static const campo kVeiculoRemovido[] = {campoU32("veioid"), campoU32("segundo id")};
    SLOG("comandos::evt_remVeiculo", SDebug::REDE, " %s\n", "> evt_remVeiculo()");
    layoutDoEvento emprestado(*this, codigo, kVeiculoRemovido);
    layout& p = *emprestado;
    if (!lerEvento(conexao, codigo, ticket, p, "evt_remVeiculo"))
        return -1;
    m_conf->remVeiculo(p.u32(0));
    emit novoEvento(codigo, QVariantList{p.u32(0), p.u32(1)});
    return 0;
}

int comandos::evt_posicao(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::evt_posicao", SDebug::REDE, " %s\n", "> evt_posicao()");
    layoutDoEvento emprestado(*this, codigo, kPosicao);
    layout& p = *emprestado;
    if (!lerEvento(conexao, codigo, ticket, p, "evt_posicao"))
        return -1;
    // The ack has already gone out here. For an administrator login the event is therefore
    // consumed and dropped: nothing is stored or announced, and the result is still 0.
    if (m_conf->getLoginAdministrador())
        return 0;
    gravarPosicao(p);
    // The list is a member so that its storage can serve again for the next position. If a
    // receiver still holds a copy, or the list hasn't got its two places yet, a new one is made.
    // The assignments by index below need both places to exist.
    if (m_dadosPosicao.size() != 2 || !m_dadosPosicao.isDetached())
        m_dadosPosicao = QVariantList{QVariant(), QVariant()};
    m_dadosPosicao[0] = p.u32(0);
    m_dadosPosicao[1] = int(p.u8(4));
    emit novoEvento(codigo, m_dadosPosicao);
    return 0;
}

int comandos::evt_ocorrencia(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kOcorrencia[] = {
        campoU64("ocooid"),           campoU32("ocoveioid"),       campoTexto("ocoeventoconf", 4096),
        campoTexto("ocoevento", 4096), campoTexto("ocoacao"),      campoTexto("ocodt_ocorrencia"),
        campoU32("ocoeveoid"),
    };
    SLOG("comandos::evt_ocorrencia", SDebug::REDE, " %s\n", "> evt_ocorrencia()");
    layoutDoEvento emprestado(*this, codigo, kOcorrencia);
    layout& p = *emprestado;
    if (!lerEvento(conexao, codigo, ticket, p, "evt_ocorrencia"))
        return -1;
    if (m_conf->getLoginAdministrador())
        return 0;
    // Empty parts are kept so that positions hold: "a|b" gives configuration "a" and macro "b",
    // "|b" gives an empty configuration and macro "b", and "a" alone gives an empty macro because
    // value(1) is then out of range.
    const QStringList partes = p.texto(2).split(QLatin1Char('|'), Qt::KeepEmptyParts);
    const QString configuracao = partes.value(0);
    const QString macro = partes.value(1);
    const quint64 ocooid = p.u64(0);
    const quint32 tipo = p.u32(6);
    m_conf->insOcorrencia(ocooid, p.u32(1), configuracao, p.texto(3), p.texto(4), p.texto(5), QString(), QString(),
                          tipo, macro);
    // The same ten values, in the same order, as the cache call above. The two empty texts keep
    // the kind at index 8 and the macro at index 9.
    emit novoEvento(codigo, QVariantList{ocooid, p.u32(1), configuracao, p.texto(3), p.texto(4), p.texto(5),
                                         QString(), QString(), tipo, macro});
    // Kind 4: a command that expired on its way to the vehicle.
    if (tipo == 4 && m_conf->getGerarPopUp())
        emit novoEvento(8, QVariantList{tr("Comando expirado"), m_conf->montarTextoAlerta(p.texto(3), false, false)});
    return 0;
}

int comandos::evt_atuOcorrencia(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kAtualizacao[] = {
        campoU64("ocooid"), campoU8("situacao"), campoTexto("configuracao", 4096),
        campoTexto("login"), campoTexto("data"),  campoU32("tipo"),
    };
    SLOG("comandos::evt_atuOcorrencia", SDebug::REDE, " %s\n", "> evt_atuOcorrencia()");
    layoutDoEvento emprestado(*this, codigo, kAtualizacao);
    layout& p = *emprestado;
    if (!lerEvento(conexao, codigo, ticket, p, "evt_atuOcorrencia"))
        return -1;
    if (m_conf->getLoginAdministrador())
        return 0;
    const quint64 ocooid = p.u64(0);
    const char situacao = char(p.u8(1));
    // Takes what precedes the first '|': "a|b" gives "a", and a text without the separator is
    // taken whole.
    const QString configuracao = p.texto(2).section(QLatin1Char('|'), 0, 0);
    switch (situacao) {
    case 'V':
    case 'I':
        m_conf->atuOcorrencia(ocooid, configuracao, p.texto(3), p.texto(4), situacao);
        break;
    case 'C':
        // For kind 4 the removal goes by the id alone; for the other kinds the configuration and
        // the state letter go with it.
        if (p.u32(5) == 4)
            m_conf->remOcorrenciasComandoExpirado(ocooid);
        else
            m_conf->remOcorrencia(ocooid, configuracao, 'C');
        break;
    case 'O':
        m_conf->remOcorrencia(ocooid, configuracao, 'O');
        break;
    default:
        // Unknown state: the cache stays as it is; the event is still announced.
        break;
    }
    // Listeners get the complete configuration text, separators included, while the cache calls
    // above got its first part. The state travels as a number, so 'V' arrives as 86.
    emit novoEvento(codigo, QVariantList{ocooid, int(situacao), p.texto(2), p.texto(3), p.texto(4)});
    return 0;
}

int comandos::evt_popup(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kPopup[] = {campoTexto("texto", 1024)};
    SLOG("comandos::evt_popup", SDebug::REDE, " %s\n", "> evt_popup()");
    layoutDoEvento emprestado(*this, codigo, kPopup);
    layout& p = *emprestado;
    if (!lerEvento(conexao, codigo, ticket, p, "evt_popup"))
        return -1;
    if (m_conf->getLoginAdministrador())
        return 0;
    // Nothing is cached for a pop-up. The signal has the title and text form that evt_ocorrencia
    // also uses for its alert.
    emit novoEvento(codigo, QVariantList{tr("Pop-up"), p.texto(0)});
    return 0;
}

int comandos::evt_notificacao_movira(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kNotificacao[] = {campoTexto("texto", 1024)};
    SLOG("comandos::evt_notificacao_movira", SDebug::REDE, " %s\n", "> evt_notificacao_movira()");
    layoutDoEvento emprestado(*this, codigo, kNotificacao);
    layout& p = *emprestado;
    if (!lerEvento(conexao, codigo, ticket, p, "evt_notificacao_movira"))
        return -1;
    if (m_conf->getLoginAdministrador())
        return 0;
    const QString texto = p.texto(0);
    SLOG("comandos::evt_notificacao_movira", SDebug::REDE, " %s%s\n", "texto=", qPrintable(texto));
    const QStringList campos = texto.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    // Logs six fields even if fewer came, since value() returns an empty text past the end of the
    // list.
    for (int i = 0; i < 6; ++i)
        SLOG("comandos::evt_notificacao_movira", SDebug::REDE, " campo %d=%s\n", i + 1, qPrintable(campos.value(i)));
    // Gives 0 for a text that isn't a whole number: "12" gives 12, while "" and "x" give 0.
    auto inteiro = [](const QString& campo) {
        bool ok = false;
        const int v = campo.toInt(&ok);
        return ok ? v : 0;
    };
    const notificacaoMovira n(inteiro(campos.value(0)), inteiro(campos.value(1)), campos.value(2), campos.value(3),
                              campos.value(4), campos.value(5), QString(), QString());
    // The id's sign selects the signal: "0|5|..." removes and "7|5|..." inserts. A missing or
    // unreadable id has become 0 in inteiro(), so it takes the removal branch too.
    if (n.getId() <= 0)
        emit removeNotificacaoMovira(n);
    else
        emit insereNotificacaoMovira(n);
    return 0;
}
