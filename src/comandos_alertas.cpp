// comandos: replies of the alert registers (seven device lines) and of command management
// (pending commands, expiry times, command groups, inhibited devices).

#include "comandos.h"

#include "cliconf.h"
#include "comandos_formas.h"
#include "sdebug.h"
#include "tcpclient.h"

#include <iterator>

using C = comandos;
namespace F = formasResposta;

namespace {

using sinalId = void (comandos::*)(uint32_t, uint16_t);
using sinalTicket = void (comandos::*)(uint16_t);

// The device lines of the alert registers. A line answers with six codes in a row from its
// insert code: insert, delete, update, associate with vehicles, alert list, association list.
struct linhaAlerta
{
    // A line owns the codes primeiro to primeiro + 5. For 281 these are 281 insert, 282 delete,
    // 283 update, 284 associate, 285 alert list and 286 association list.
    quint16 primeiro;
    quint8 familia; // evetpequipamento of the line's alerts
    // Takes the alert id first and the ticket second, unlike inserirGrupoComandoOk, which takes
    // the ticket first. Both are integers, so swapped arguments would still compile.
    sinalId inserido;
    sinalTicket excluido;
    sinalTicket associado;
    sinalTicket associacoes;
};

// Ranges must not overlap, as linhaDe takes the first match; the one from 275 ends at 280, right
// before 281. The last row is also the fallback, so a row added at the end changes which line
// answers unlisted codes. The signals are called without a null test, so codes 147, 148 and 150
// must not reach handlers that take their signal from this table.
const linhaAlerta kLinhas[] = {
    {17, 1, &C::inserirEventoOk, &C::excluirEventoOk, &C::associarEventoVeiculoOk, &C::getAssociacaoEventoVeiculoOk},
    // KRX600: its insert, delete and associate replies carry no data (the generic handler).
    {147, 2, nullptr, nullptr, nullptr, &C::getAssociacaoEventoVeiculoKRX600Ok},
    {275, 4, &C::inserirEventoYrqOk, &C::excluirEventoYrqOk, &C::associarEventoVeiculoYrqOk,
     &C::getAssociacaoEventoVeiculoYrqOk},
    {281, 7, &C::inserirEventoMotosOk, &C::excluirEventoMotosOk, &C::associarEventoVeiculoMotosOk,
     &C::getAssociacaoEventoVeiculoMotosOk},
    // The later lines' deletes answer as the Motos line's.
    {324, 8, &C::inserirEventoPlonvatraOk, &C::excluirEventoMotosOk, &C::associarEventoVeiculoPlonvatraOk,
     &C::getAssociacaoEventoVeiculoPlonvatraOk},
    {330, 9, &C::inserirEventoQuenzilLightOk, &C::excluirEventoMotosOk, &C::associarEventoVeiculoQuenzilLightOk,
     &C::getAssociacaoEventoVeiculoQuenzilLightOk},
    {339, 10, &C::inserirEventoMoviraDadevorizeriOk, &C::excluirEventoMotosOk,
     &C::associarEventoVeiculoMoviraDadevorizeriOk, &C::getAssociacaoEventoVeiculoMoviraDadevorizeriOk},
};

// The line of a reply's code; the last line answers any code outside the others.
const linhaAlerta& linhaDe(uint16_t codigo)
{
    // Code 277 fails the first two rows and matches the third, since 277 is at least 275 and below
    // 281. A code between ranges, such as 300, matches none and gets the row of 339 with family
    // 10, so callers have a row in either case.
    for (const linhaAlerta& l : kLinhas)
        if (codigo >= l.primeiro && codigo < l.primeiro + 6)
            return l;
    return kLinhas[std::size(kLinhas) - 1];
}

// A record that lacks its alert id would take the previous record's: both ids are required.
const comandos::campo kAlerta[] = {
    C::campoU32("eveoid", C::OBRIGATORIO), C::campoTexto("eveevento", 4096), C::campoTexto("eveacao", 4096),
    C::campoTexto("evelogin"), C::campoTexto("evetimezone"),
};
const comandos::campo kAssociacao[] = {
    C::campoU32("eveoid", C::OBRIGATORIO), C::campoU32("veioid", C::OBRIGATORIO),
};

// Delete, update and associate: the block is dropped, the command accepted, then the signal.
int alertaAceito(comandos& c, tcpClient* conexao, uint16_t codigo, uint16_t ticket, const char* funcao,
                 sinalTicket sinal)
{
    if (!F::semDados(conexao, funcao))
        return -1;
    // Listeners hear the general acceptance before the line's own signal. That one is called
    // through the member pointer, which is a normal emission because emit expands to nothing.
    emit c.comandoAceito(codigo, ticket);
    (c.*sinal)(ticket);
    return 0;
}

int alertaInserido(comandos& c, tcpClient* conexao, uint16_t codigo, uint16_t ticket, const char* funcao)
{
    // The code alone selects the signal, so the insert handlers differ just in the names they log.
    const sinalId sinal = linhaDe(codigo).inserido;
    // The lambda captures locals by reference, so it must not be kept beyond this call. It puts
    // the id from the reply in front of the ticket, as sinalId requires.
    return F::idInserido(c, conexao, codigo, ticket, funcao, F::linhaFalha::ERRO_RET, true,
                         [&](quint32 eveoid) { (c.*sinal)(eveoid, ticket); });
}

// Alert list: every alert is stored (updated in place by id) with its line's family.
int alertasListados(comandos& c, cliConf* conf, tcpClient* conexao, uint16_t codigo, const char* funcao)
{
    // The records carry no family, so it is derived from the reply's code. Code 279 is 275 + 4,
    // the alert list of the line with family 4, and its alerts are stored with 4.
    const quint8 familia = linhaDe(codigo).familia;
    comandos::layout r(kAlerta);
    comandos::passosArray passos;
    passos.registro = [&] { conf->insEvento(r.u32(0), r.texto(1), r.texto(2), r.texto(3), familia, r.texto(4)); };
    // No clearing step is set, so this method does not remove alerts that the reply leaves out.
    // The result goes back unchanged and no signal is emitted here.
    return c.lerArrays(conexao, funcao, r, passos);
}

// Association list: once its count came, the links of the line's own alerts are replaced by
// the reply's; the other lines' links stay.
int associacoesListadas(comandos& c, cliConf* conf, tcpClient* conexao, uint16_t codigo, uint16_t ticket,
                        const char* funcao)
{
    // The family to clear and the signal to send come from the same row, so they cannot belong to
    // different lines.
    const linhaAlerta& linha = linhaDe(codigo);
    comandos::layout r(kAssociacao);
    // Code 286 clears the links of family 7 and then stores the reply's pairs. A failure after the
    // count can leave part of the new list in place of the old one; the line's signal is then
    // withheld.
    const int resultado = F::reconstruir(
        c, conexao, funcao, r, F::limpeza::APOS_CONTAGEM, [&] { conf->remEvento_veiculo_Familia(linha.familia); },
        [&] { conf->insEvento_veiculo(r.u32(0), r.u32(1)); });
    if (resultado != 0)
        return 1;
    (c.*linha.associacoes)(ticket);
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------
// Alerts

int comandos::ack_inserirEvento(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_inserirEvento", SDebug::REDE, " %s\n", "> ack_inserirEvento()");
    // Works for the insert code of any line whose row has a signal: 17 leads to inserirEventoOk
    // and 324 to inserirEventoPlonvatraOk.
    return alertaInserido(*this, conexao, codigo, ticket, "comandos::ack_inserirEvento");
}

int comandos::ack_inserirEventoYrq(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_inserirEventoYrq", SDebug::REDE, " %s\n", "> ack_Yrq()");
    return alertaInserido(*this, conexao, codigo, ticket, "comandos::ack_inserirEventoYrq");
}

int comandos::ack_excluirEvento(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_excluirEvento", SDebug::REDE, " %s\n", "> ack_excluirEvento()");
    // alertaAceito takes a ready signal, so the line is looked up here. Code 325 yields
    // excluirEventoMotosOk just as 282 does, which leaves the ticket as the one argument to tell
    // them apart.
    return alertaAceito(*this, conexao, codigo, ticket, "comandos::ack_excluirEvento", linhaDe(codigo).excluido);
}

int comandos::ack_excluirEventoYrq(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_excluirEventoYrq", SDebug::REDE, " %s\n", "> ack_excluirEventoYrq()");
    return alertaAceito(*this, conexao, codigo, ticket, "comandos::ack_excluirEventoYrq", linhaDe(codigo).excluido);
}

// Every line's update answers with the generic signal; the client state tells the line by the
// code kept with the ticket.
int comandos::ack_atualizarEvento(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_atualizarEvento", SDebug::REDE, " %s\n", "> ack_atualizarEvento()");
    // The signal is named directly because linhaAlerta has no column for updates.
    return alertaAceito(*this, conexao, codigo, ticket, "comandos::ack_atualizarEvento", &C::atualizarEventoOk);
}

int comandos::ack_atualizarEventoKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_atualizarEventoKRX600", SDebug::REDE, " %s\n", "> ack_atualizarEventoKRX600()");
    // With no table lookup, the null signals of the KRX600 row play no part here.
    return alertaAceito(*this, conexao, codigo, ticket, "comandos::ack_atualizarEventoKRX600",
                        &C::atualizarEventoOk);
}

int comandos::ack_atualizarEventoYrq(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_atualizarEventoYrq", SDebug::REDE, " %s\n", "> ack_atualizarEventoYrq()");
    return alertaAceito(*this, conexao, codigo, ticket, "comandos::ack_atualizarEventoYrq", &C::atualizarEventoOk);
}

int comandos::ack_associarEventoVeiculo(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_associarEventoVeiculo", SDebug::REDE, " %s\n", "> ack_associarEventoVeiculo()");
    // Code 20 is 17 + 3 and gives associarEventoVeiculoOk. The signal carries the ticket alone,
    // not the vehicles that were linked.
    return alertaAceito(*this, conexao, codigo, ticket, "comandos::ack_associarEventoVeiculo",
                        linhaDe(codigo).associado);
}

int comandos::ack_associarEventoVeiculoYrq(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_associarEventoVeiculoYrq", SDebug::REDE, " %s\n", "> ack_associarEventoVeiculoYrq()");
    return alertaAceito(*this, conexao, codigo, ticket, "comandos::ack_associarEventoVeiculoYrq",
                        linhaDe(codigo).associado);
}

int comandos::ack_getEventosEntidade(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(ticket);
    SLOG("comandos::ack_getEventosEntidade", SDebug::REDE, " %s\n", "> ack_getEventosEntidade()");
    // The ticket has no use, as the alerts go to m_conf and not into a signal. Success shows in
    // the return value, which is that of lerArrays and is not mapped to 1 as in the association
    // lists.
    return alertasListados(*this, m_conf, conexao, codigo, "comandos::ack_getEventosEntidade");
}

int comandos::ack_getEventosEntidadeKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(ticket);
    SLOG("comandos::ack_getEventosEntidadeKRX600", SDebug::REDE, " %s\n", "> ack_getEventosEntidadeKRX600()");
    // Code 151 selects family 2. The KRX600 row can serve here because a list needs its family and
    // none of its null signals.
    return alertasListados(*this, m_conf, conexao, codigo, "comandos::ack_getEventosEntidadeKRX600");
}

int comandos::ack_getEventosEntidadeYrq(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(ticket);
    SLOG("comandos::ack_getEventosEntidadeYrq", SDebug::REDE, " %s\n", "> ack_getEventosEntidadeYrq()");
    return alertasListados(*this, m_conf, conexao, codigo, "comandos::ack_getEventosEntidadeYrq");
}

int comandos::ack_getAssociacaoEventoVeiculo(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_getAssociacaoEventoVeiculo", SDebug::REDE, " %s\n", "> ack_getAssociacaoEventoVeiculo()");
    return associacoesListadas(*this, m_conf, conexao, codigo, ticket, "comandos::ack_getAssociacaoEventoVeiculo");
}

int comandos::ack_getAssociacaoEventoVeiculoKRX600(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_getAssociacaoEventoVeiculoKRX600", SDebug::REDE, " %s\n",
         "> ack_getAssociacaoEventoVeiculoKRX600()");
    // Code 152 uses the one signal that the KRX600 row does have.
    return associacoesListadas(*this, m_conf, conexao, codigo, ticket,
                               "comandos::ack_getAssociacaoEventoVeiculoKRX600");
}

int comandos::ack_getAssociacaoEventoVeiculoYrq(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_getAssociacaoEventoVeiculoYrq", SDebug::REDE, " %s\n",
         "> ack_getAssociacaoEventoVeiculoYrq()");
    // Code 280 is the last of its range, so the links of family 4 are replaced; 281 would already
    // select the next row.
    return associacoesListadas(*this, m_conf, conexao, codigo, ticket, "comandos::ack_getAssociacaoEventoVeiculoYrq");
}

// ---------------------------------------------------------------------------
// Command management

int comandos::ack_cancelarComando(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_cancelarComando", SDebug::REDE, " %s\n", "> ack_cancelarComando( )");
    // The reply is read to its end whatever the ticket holds.
    QVariantList guardado;
    const bool conhecido = pedidoGuardado(ticket, codigo, 1, &guardado);
    // semDados has to stand first: with the test of conhecido in front, the || would stop early
    // for an unknown ticket and leave the reply unread.
    if (!F::semDados(conexao, "comandos::ack_cancelarComando") || !conhecido)
        return -1;
    // This point is reached only with conhecido true, so guardado comes from a successful lookup.
    // Its first value is read as 64 bits, the width comoid has in the pending list.
    emit cancelarComandoOk(ticket, guardado.at(0).toULongLong());
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_getComandosPendentes(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kPendente[] = {
        campoU64("comoid"),          campoU32("logoid"),         campoTexto("login"),
        campoTexto("comando"),       campoTexto("dtEnvio"),      campoTexto("parametros"),
    };
    static const QString kFormato = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    SLOG("comandos::ack_getComandosPendentes", SDebug::REDE, " %s\n", "> ack_getComandosPendentes()");
    // These and the text lists below run in parallel: position i in each of the six describes the
    // same command, so registro must append to all of them for a record.
    QList<uint64_t> comoids;
    QList<uint32_t> logoids;
    QStringList logins, descricoes, envios, parametros;
    layout r(kPendente);
    passosArray passos;
    passos.registro = [&] {
        comoids << r.u64(0);
        logoids << r.u32(1);
        logins << r.texto(2);
        descricoes << r.texto(3);
        // The server's time is converted to the user's, and the text of the user's zone follows
        // after a space, so the time shown names its own zone.
        envios << m_conf->horaServidorParaUsuario(r.texto(4), kFormato) + QLatin1Char(' ')
                      + m_conf->getTextoFusoUsuario();
        parametros << r.texto(5);
    };
    // The lists are sent after the whole reply was read; on failure they are dropped with the
    // method's locals.
    if (lerArrays(conexao, "comandos::ack_getComandosPendentes", r, passos) != 0)
        return 1;
    emit getComandosPendentesOk(ticket, comoids, logoids, logins, descricoes, envios, parametros);
    return 0;
}

int comandos::ack_getConfTempoExp(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kExpiracao[] = {campoU32("tempoGprs"), campoU32("tempoSatelital"), campoU8("gerarPopUp")};
    SLOG("comandos::ack_getConfTempoExp", SDebug::REDE, " %s\n", "> ack_getConfTempoExp()");
    layout l(kExpiracao);
    const int r = l.lerBloco(conexao);
    // A negative result is kept as it is; otherwise the fields that came are counted, so the log
    // shows either the failure code or the count. A reply with two of the three fields gives 2 and
    // is refused, since the signal would pass on a value the server had not sent.
    const int gravados = r < 0 ? r : F::presentes(l);
    if (gravados < 3) {
        SLOG("comandos::ack_getConfTempoExp", SDebug::ERRO | SDebug::REDE, " erro ret = %d\n", gravados);
        return -1;
    }
    emit getConfTempoExpOk(ticket, l.u32(0), l.u32(1), l.u8(2));
    return 0;
}

int comandos::ack_inserirGrupoComando(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_inserirGrupoComando", SDebug::REDE, " %s\n", "> ack_inserirGrupoComando( )");
    // The lambda adds the ticket to the id it receives and passes the ticket first, the reverse of
    // the alert inserts.
    return F::idInserido(*this, conexao, codigo, ticket, "comandos::ack_inserirGrupoComando", F::linhaFalha::RET,
                         true, [&](quint32 oid) { emit inserirGrupoComandoOk(ticket, oid); });
}

int comandos::ack_getGrupoComando(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // A parameter holds at most 65535 bytes: the configuration always arrives whole.
    static const campo kGrupo[] = {
        campoU32("grcooid", OBRIGATORIO), campoTexto("grconome"), campoTexto("grcoconfiguracao", 65535),
    };
    SLOG("comandos::ack_getGrupoComando", SDebug::REDE, " %s\n", "> ack_getGrupoComando()");
    layout r(kGrupo);
    // ANTES asks for the clearing ahead of the count, where the association lists wait for it, so
    // a failed reply can leave the groups empty or incomplete. getGrupoComandoOk is then not sent.
    if (F::reconstruir(*this, conexao, "comandos::ack_getGrupoComando", r, F::limpeza::ANTES,
                       [&] { m_conf->limparGrupoComando(); },
                       [&] { m_conf->insGrupoComando(r.u32(0), r.texto(1), r.texto(2)); })
        != 0)
        return 1;
    emit getGrupoComandoOk(ticket);
    return 0;
}

int comandos::ack_getDispositivosInibidos(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kDispositivo[] = {campoU32("atgoid")};
    SLOG("comandos::ack_getDispositivosInibidos", SDebug::REDE, " %s\n", "> ack_getDispositivosInibidos()");
    QList<uint32_t> dispositivos;
    layout r(kDispositivo);
    passosArray passos;
    // The ids are gathered in a local list and not in m_conf, so a failed reply stores nothing and
    // sends no partial list.
    passos.registro = [&] { dispositivos << r.u32(0); };
    if (lerArrays(conexao, "comandos::ack_getDispositivosInibidos", r, passos) != 0)
        return 1;
    emit getDispositivosInibidosOk(ticket, dispositivos);
    return 0;
}
