// comandos: the replies about embedded actions, general and of the KRX600 family, and the
// layouts that group the KRX600 actions.

#include "comandos.h"

#include "cliconf.h"
#include "sdebug.h"
#include "tcpclient.h"

// ---------------------------------------------------------------------------
// General embedded actions

int comandos::ack_insAcaoEmbarcada(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_insAcaoEmbarcada", SDebug::REDE, " %s\n", "> ack_insAcaoEmbarcada()");
    quint32 acemoid = 0;
    // If the id cannot be read, the method ends with -1 before either signal. Listeners then get
    // the new id with the ticket first and the general acceptance second.
    if (!lerIdInserido(conexao, "comandos::ack_insAcaoEmbarcada", " ret =", codigo, &acemoid))
        return -1;
    emit insAcaoEmbarcadaOk(ticket, acemoid);
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_delAcaoEmbarcada(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_delAcaoEmbarcada", SDebug::REDE, " %s\n", "> ack_delAcaoEmbarcada()");
    // The reply has no values to hand over, so the parser gets a null destination of length 0 and
    // only its sign is tested. Here the acceptance goes out ahead of the specific signal, the
    // reverse of the insert.
    if (conexao->parser(nullptr, 0) < 0)
        return -1;
    emit comandoAceito(codigo, ticket);
    emit excluirAcaoEmbarcadaOk(ticket);
    return 0;
}

int comandos::ack_getAcaoEmbarcada(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kAcao[] = {campoU32("acemoid", OBRIGATORIO), campoTexto("acemnome"), campoTexto("acemlogin")};
    SLOG("comandos::ack_getAcaoEmbarcada", SDebug::REDE, " %s\n", "> ack_getAcaoEmbarcada()");
    // The numbers are positions in kAcao, so a field inserted or moved there means changing them
    // here too.
    const gravacao gravar = [this](const layout& r) { m_conf->insAcaoEmbarcada(r.u32(0), r.texto(1), r.texto(2)); };
    // The clearing function and the writer are passed together. Any non-zero result becomes 1, and
    // the signal announcing the list is withheld.
    if (reconstruirTabela(conexao, "comandos::ack_getAcaoEmbarcada", kAcao, &cliConf::limparAcaoEmbarcada, gravar) != 0)
        return 1;
    emit getAcaoEmbarcadaOk(ticket);
    return 0;
}

int comandos::ack_getAcaoEmbarcadaDetalhe(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // The name, then four slots of time, condition and action.
    static const campo kDetalhe[] = {
        campoTexto("nome"),
        campoU8("tempo1"), campoTexto("condicao1"), campoTexto("acao1"),
        campoU8("tempo2"), campoTexto("condicao2"), campoTexto("acao2"),
        campoU8("tempo3"), campoTexto("condicao3"), campoTexto("acao3"),
        campoU8("tempo4"), campoTexto("condicao4"), campoTexto("acao4"),
    };
    SLOG("comandos::ack_getAcaoEmbarcadaDetalhe", SDebug::REDE, " %s\n", "> ack_getAcaoEmbarcadaDetalhe()");
    layout l(kDetalhe, layout::TODOS);
    const int r = l.lerBloco(conexao);
    // A complete reply has 13 fields: the name plus 4 slots of 3. Slot n starts at position 3n -
    // 2, so slot 3 is read from 7, 8 and 9. A shorter reply is refused whole, since the signal
    // passes all 13; a negative read result falls under the same test.
    if (r < 13) {
        SLOG("comandos::ack_getAcaoEmbarcadaDetalhe", SDebug::ERRO | SDebug::REDE,
             " getAcaoEmbarcadaDetalhe erro ret = %d %s\n", r, qPrintable(l.motivo()));
        return -1;
    }
    emit getAcaoEmbarcadaDetalheOk(ticket, l.texto(0), l.u8(1), l.texto(2), l.texto(3), l.u8(4), l.texto(5),
                                   l.texto(6), l.u8(7), l.texto(8), l.texto(9), l.u8(10), l.texto(11), l.texto(12));
    return 0;
}

int comandos::ack_getAcaoEmbarcadaAtual(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // The event does not carry the ticket, so a listener of novoEvento cannot tie it to the
    // request.
    Q_UNUSED(ticket);
    static const campo kAtual[] = {campoU32("naoUsado"), campoTexto("descricao")};
    SLOG("comandos::ack_getAcaoEmbarcadaAtual", SDebug::REDE, " %s\n", "> ack_getAcaoEmbarcadaAtual()");
    layout l(kAtual, layout::TODOS);
    const int r = l.lerBloco(conexao);
    // CURTO alone stops here. With any other result below 2 the fixed text stands in for the
    // description, so having no current action is reported as an event and not as a failure.
    if (r == layout::CURTO)
        return -1;
    // The description is the server's text, passed on as received.
    emit novoEvento(8, QVariantList{tr("Ação Embarcada Atual"),
                                    r >= 2 ? l.texto(1) : QStringLiteral("Nenhuma Ação Embarcada.")});
    return 0;
}

// ---------------------------------------------------------------------------
// KRX600 embedded actions and their layouts

int comandos::ack_insAcaoEmbarcadaKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_insAcaoEmbarcadaKRX600", SDebug::REDE, " %s\n", "> ack_insAcaoEmbarcadaKRX600()");
    quint32 aemoid = 0;
    if (!lerIdInserido(conexao, "comandos::ack_insAcaoEmbarcadaKRX600", " ret =", codigo, &aemoid))
        return -1;
    emit insAcaoEmbarcadaKRX600Ok(ticket, aemoid);
    return 0;
}

int comandos::ack_getAcaoEmbarcadaKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kAcao[] = {campoU32("aemoid", OBRIGATORIO), campoTexto("aemnome")};
    SLOG("comandos::ack_getAcaoEmbarcadaKRX600", SDebug::REDE, " %s\n", "> ack_getAcaoEmbarcadaKRX600()");
    // The list carries names only; layout 0 writes no link.
    const gravacao gravar = [this](const layout& r) {
        // The arguments run layout, action id, name, time, condition, action. The time goes in as
        // 0 and the last two texts empty; the detail reply supplies them for the same id.
        m_conf->insAcaoEmbarcadaKRX600(0, r.u32(0), r.texto(1), 0, QString(), QString());
    };
    if (reconstruirTabela(conexao, "comandos::ack_getAcaoEmbarcadaKRX600", kAcao, &cliConf::limparAcaoEmbarcadaKRX600,
                          gravar)
        != 0)
        return 1;
    emit getAcaoEmbarcadaKRX600Ok(ticket);
    return 0;
}

namespace {

// One KRX600 action in full; the layout-detail record carries its layout in front of it.
const comandos::campo kAcaoKRX600[] = {
    comandos::campoU32("aemoid", comandos::OBRIGATORIO), comandos::campoTexto("aemnome"),
    comandos::campoU8("naoUsado"),                       comandos::campoTexto("aemcondicao"),
    comandos::campoTexto("aemacao"),                     comandos::campoU16("aemtempo"),
};
// The entries are copied from kAcaoKRX600, so that array has to stay defined above this one. The
// layout id in front moves the action fields up by one: aemtempo is at 5 there and at 6 here.
const comandos::campo kAcaoLayoutKRX600[] = {
    comandos::campoU32("laemoid", comandos::OBRIGATORIO), kAcaoKRX600[0], kAcaoKRX600[1], kAcaoKRX600[2],
    kAcaoKRX600[3], kAcaoKRX600[4], kAcaoKRX600[5],
};

} // namespace

int comandos::ack_getAcaoEmbarcadaDetalheKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_getAcaoEmbarcadaDetalheKRX600", SDebug::REDE, " %s\n", "> ack_getAcaoEmbarcadaDetalheKRX600()");
    // Updates the cached actions in place: the table is not emptied.
    layout r(kAcaoKRX600);
    passosArray passos;
    passos.abrir = [] {
        SLOG("comandos::ack_getAcaoEmbarcadaDetalheKRX600", SDebug::REDE, " %s\n", "entrando no while");
        return true;
    };
    // The lambda reads r by reference while it holds the current record. Position 2, naoUsado, is
    // declared to keep the later positions right but is not stored. Layout 0 is passed because
    // this record names none.
    passos.registro = [&] {
        m_conf->insAcaoEmbarcadaKRX600(0, r.u32(0), r.texto(1), r.u16(5), r.texto(3), r.texto(4));
    };
    if (lerArrays(conexao, "comandos::ack_getAcaoEmbarcadaDetalheKRX600", r, passos) != 0)
        return 1;
    emit getAcaoEmbarcadaDetalheKRX600Ok(ticket);
    return 0;
}

int comandos::ack_getLayoutAcaoEmbarcadaDetalheKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_getLayoutAcaoEmbarcadaDetalheKRX600", SDebug::REDE, " %s\n",
         "> ack_getLayoutAcaoEmbarcadaDetalheKRX600()");
    // This runs before anything is read, so what it clears is gone even if the reply then fails.
    // It has to precede the records, which write the links anew.
    m_conf->limparLayoutAcaoKRX600();
    layout r(kAcaoLayoutKRX600);
    passosArray passos;
    passos.abrir = [] {
        SLOG("comandos::ack_getLayoutAcaoEmbarcadaDetalheKRX600", SDebug::REDE, " %s\n", "array");
        return true;
    };
    // Each record updates or inserts its action and links it to its layout.
    passos.registro = [&] {
        // A record with laemoid 5 and aemoid 12 stores action 12 under layout 5. Position 3,
        // naoUsado, is skipped.
        m_conf->insAcaoEmbarcadaKRX600(r.u32(0), r.u32(1), r.texto(2), r.u16(6), r.texto(4), r.texto(5));
    };
    if (lerArrays(conexao, "comandos::ack_getLayoutAcaoEmbarcadaDetalheKRX600", r, passos) != 0)
        return 1;
    emit getLayoutAcaoEmbarcadaDetalheKRX600Ok(ticket);
    return 0;
}

int comandos::ack_getAcaoEmbarcadaAtualKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kHtml[] = {campoTexto("html", 4096, OBRIGATORIO)};
    layout l(kHtml);
    // The text is the one field and it is required, so any result below 1 returns 1 without a
    // signal.
    if (l.lerBloco(conexao) < 1)
        return 1;
    emit getAcaoEmbarcadaAtualKRX600Ok(ticket, l.texto(0));
    return 0;
}

int comandos::ack_getLayoutAcaoEmbarcadaKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kLayout[] = {campoU32("laemoid", OBRIGATORIO), campoTexto("laemnome")};
    SLOG("comandos::ack_getLayoutAcaoEmbarcadaKRX600", SDebug::REDE, " %s\n", "> ack_getLayoutAcaoEmbarcadaKRX600()");
    // Stores ids and names alone; the actions linked to a layout come with
    // ack_getLayoutAcaoEmbarcadaDetalheKRX600.
    const gravacao gravar = [this](const layout& r) { m_conf->insLayoutAcaoEmbarcadaKRX600(r.u32(0), r.texto(1)); };
    if (reconstruirTabela(conexao, "comandos::ack_getLayoutAcaoEmbarcadaKRX600", kLayout,
                          &cliConf::limparLayoutAcaoEmbarcadaKRX600, gravar)
        != 0)
        return 1;
    emit getLayoutAcaoEmbarcadaKRX600Ok(ticket);
    return 0;
}

int comandos::ack_getLayoutAcaoEmbarcadaAtualKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // Each array opens with the status of the last boarding; the action rows follow it.
    static const campo kStatus[] = {campoU8("status"), campoTexto("data", 32)};
    static const campo kLinha[] = {campoTexto("coluna0"), campoU32("aemoid"), campoTexto("aemnome")};
    SLOG("comandos::ack_getLayoutAcaoEmbarcadaAtualKRX600", SDebug::REDE, " %s\n",
         "> ack_getLayoutAcaoEmbarcadaAtualKRX600()");
    layout status(kStatus);
    layout linha(kLinha);
    // With an array count of 0 the loop below never runs, and this 'N' goes out with an empty date
    // and no rows.
    status.definir(0, quint8('N'));
    QString data;
    QList<QStringList> linhas;
    // The arrays are walked by hand: their first record has a layout of its own.
    quint8 quantidade = 0;
    // The count is one byte, so a reply has at most 255 arrays.
    if (conexao->leia(&quantidade, 1) != 1) {
        SLOG("comandos::ack_getLayoutAcaoEmbarcadaAtualKRX600", SDebug::ERRO | SDebug::REDE, " %s\n",
             "Erro ao obter quantidade de arrays.");
        return 1;
    }
    bool malformado = false;
    for (int i = 0; i < quantidade; ++i) {
        // The remaining arrays are still taken off the connection after one proved malformed, so
        // they are not left for the next read. A failure of this call ends the method at once.
        if (conexao->parser_array() < 0) {
            SLOG("comandos::ack_getLayoutAcaoEmbarcadaAtualKRX600", SDebug::ERRO | SDebug::REDE, " %s\n",
                 "Erro ao obter dados do array.");
            return 1;
        }
        if (malformado)
            continue;
        if (conexao->abrir_array() < 0) {
            malformado = true;
            continue;
        }
        // Each array starts over with the status layout and switches to linha after its first
        // record: an array of 3 records gives one status and 2 rows. Over several arrays the rows
        // add up in linhas, while a later status record replaces the earlier date.
        layout* atual = &status;
        for (;;) {
            atual->proximoRegistro();
            const int r = atual->lerRegistro(conexao);
            // The end mark is tested before the sign, so a normal end is not taken for a malformed
            // record.
            if (r == layout::FIM)
                break;
            if (r < 0) {
                SLOG("comandos::ack_getLayoutAcaoEmbarcadaAtualKRX600", SDebug::ERRO | SDebug::REDE, " %s%s\n",
                     "Registro malformado: ", qPrintable(atual->motivo()));
                malformado = true;
                break;
            }
            if (atual == &status) {
                data = status.texto(1);
                atual = &linha;
            } else {
                // linha is reused for the next row, so its values are copied out as three texts;
                // an aemoid of 12 becomes the text 12.
                linhas << QStringList{linha.texto(0), QString::number(linha.u32(1)), linha.texto(2)};
            }
        }
    }
    // Rows gathered before a bad record are dropped: listeners get the whole result or none.
    if (malformado)
        return 1;
    emit getLayoutAcaoEmbarcadaAtualKRX600Ok(ticket, linhas, char(status.u8(0)), data);
    return 0;
}
