// comandos: the login reply, the initial load after it, the login-time lists and the user's
// settings.

#include "comandos.h"

#include "cliconf.h"
#include "sdebug.h"
#include "stidioma.h"
#include "tcpclient.h"

#include <optional>

using C = comandos;

// Vehicle, in wire order: sensors 9 to 12 travel after the equipment model.
const comandos::campo comandos::kVeiculo[44] = {
    C::campoU32("veioid", C::OBRIGATORIO), C::campoU32("veiclioid"), C::campoTexto("veiplaca"),
    C::campoTexto("veimodelo_marca"), C::campoTexto("veicor"), C::campoTexto("veidescricao"),
    C::campoU8("porta_panico"), C::campoU8("porta_bloqueio"), C::campoU8("veiserial0"), C::campoU8("veiserial1"),
    C::campoU8("veisensor1"), C::campoU8("veisensor2"), C::campoU8("veisensor3"), C::campoU8("veisensor4"),
    C::campoU8("veisensor5"), C::campoU8("veisensor6"), C::campoU8("veisensor7"), C::campoU8("veisensor8"),
    C::campoU8("veiatuador1"), C::campoU8("veiatuador2"), C::campoU8("veiatuador3"), C::campoU8("veiatuador4"),
    C::campoU8("veiatuador5"), C::campoU8("veiatuador6"), C::campoU8("veiatuador7"), C::campoU8("veiatuador8"),
    C::campoU8("veisatelital"), C::campoU8("veioperacao"), C::campoTexto("veirota"), C::campoTexto("veinota1"),
    C::campoTexto("veinota2"), C::campoTexto("veidescr1"), C::campoTexto("veidescr2"), C::campoTexto("veifrota"),
    C::campoTexto("veigrupo"), C::campoU8("veiEquipModelo"), C::campoU8("veisensor9"), C::campoU8("veisensor10"),
    C::campoU8("veisensor11"), C::campoU8("veisensor12"), C::campoU8("veicameras"), C::campoU8("veiEquipClasse"),
    C::campoU8("mpba"), C::campoU8("veiCorIcone"),
};

// Last position, in wire order. Sensor and actuator states and the GPS flag belong to one
// position only: they go back to 0 after each record.
const comandos::campo comandos::kPosicao[50] = {
    C::campoU32("veipveioid", C::OBRIGATORIO), C::campoTexto("veipdata"), C::campoU8("veipvelocidade"),
    C::campoU8("veipignicao"), C::campoU8("veipbloqueio"), C::campoU8("veipbateria"), C::campoReal("veiplatitude"),
    C::campoReal("veiplongitude"), C::campoTexto("veipestado"), C::campoTexto("veipmunicipio"),
    C::campoTexto("veiprua"), C::campoTexto("veipbairro"), C::campoTexto("veippais"), C::campoU16("veipnumero"),
    C::campoU8("veipsatelite"), C::campoU8("veipmemoria"), C::campoTexto("veipporenome"),
    C::campoU16("sensor1", C::ZERAR), C::campoU16("sensor2", C::ZERAR), C::campoU16("sensor3", C::ZERAR),
    C::campoU16("sensor4", C::ZERAR), C::campoU16("atuador1", C::ZERAR), C::campoU16("atuador2", C::ZERAR),
    C::campoU16("atuador3", C::ZERAR), C::campoU16("atuador4", C::ZERAR), C::campoU8("gps", C::ZERAR),
    C::campoTexto("veiphodometro"), C::campoTexto("veiprpm"), C::campoTexto("veiptemperatura1"),
    C::campoTexto("veiptemperatura2"), C::campoU32("veippontoreferencia_cod"),
    C::campoU32("veippontoreferencia_dist"), C::campoU16("veippontoreferencia_graus"),
    C::campoU16("sensor5", C::ZERAR), C::campoU16("sensor6", C::ZERAR), C::campoU16("sensor7", C::ZERAR),
    C::campoU16("sensor8", C::ZERAR), C::campoU16("sensor9", C::ZERAR), C::campoU16("sensor10", C::ZERAR),
    C::campoU16("sensor11", C::ZERAR), C::campoU16("sensor12", C::ZERAR), C::campoU16("atuador5", C::ZERAR),
    C::campoU16("atuador6", C::ZERAR), C::campoU16("atuador7", C::ZERAR), C::campoU16("atuador8", C::ZERAR),
    C::campoU32("veiphorimetro"), C::campoTexto("veiptemperatura3"), C::campoU32("veipmotoristalogin"),
    C::campoTexto("veipBateria2"), C::campoTexto("veipGps2"),
};

// Copies one decoded record into insVeiculo, addressing fields by their position in kVeiculo. The
// numbers are wire positions, so inserting or moving an entry of that table shifts the arguments
// here without any compile error. With substituir false the caller states that no row with this
// veioid exists yet.
void comandos::gravarVeiculo(const layout& v, bool substituir)
{
    // The argument order differs from the wire order: sensors 1 to 8 sit at positions 10 to 17 and
    // sensors 9 to 12 at 36 to 39, and the call passes them as one run of twelve before the
    // actuators (18 to 25). Position 35, the equipment model, therefore comes after the texts and
    // is followed directly by 40.
    m_conf->insVeiculo(v.u32(0), v.u32(1), v.texto(2), v.texto(3), v.texto(4), v.texto(5), v.u8(6), v.u8(7),
                       v.u8(8), v.u8(9), v.u8(10), v.u8(11), v.u8(12), v.u8(13), v.u8(14), v.u8(15), v.u8(16),
                       v.u8(17), v.u8(36), v.u8(37), v.u8(38), v.u8(39), v.u8(18), v.u8(19), v.u8(20), v.u8(21),
                       v.u8(22), v.u8(23), v.u8(24), v.u8(25), v.u8(26), v.u8(27), v.texto(28), v.texto(29),
                       v.texto(30), v.texto(31), v.texto(32), v.texto(33), v.texto(34), v.u8(35), v.u8(40), v.u8(41),
                       v.u8(42), v.u8(43), substituir);
}

// Same scheme as gravarVeiculo, over kPosicao: each number is a position in that table, and the
// call reorders them to suit insVeiculo_posicao. The country (12) goes before state, city, street
// and district (8 to 11), the hour meter (45) right after the odometer (26), and veipGps2 (49)
// before veipBateria2 (48).
void comandos::gravarPosicao(const layout& p)
{
    // Sensors and actuators travel as unsigned 16 bits but are stored signed, so a received 65535
    // is stored as -1 and values up to 32767 stay as they are.
    auto s16 = [&p](int i) { return int16_t(p.u16(i)); };
    // Sensors 1 to 4 are at 17 to 20 and 5 to 12 at 33 to 40; actuators 1 to 4 are at 21 to 24 and
    // 5 to 8 at 41 to 44. Each group is joined here into one run, so the two halves must stay in
    // this order.
    m_conf->insVeiculo_posicao(
        p.u32(0), p.texto(1), p.u8(2), p.u8(3), p.u8(4), p.u8(5), p.real(6), p.real(7), p.texto(12), p.texto(8),
        p.texto(9), p.texto(10), p.texto(11), p.u16(13), p.u8(14), p.u8(15), p.texto(16), s16(17), s16(18), s16(19),
        s16(20), s16(33), s16(34), s16(35), s16(36), s16(37), s16(38), s16(39), s16(40), s16(21), s16(22), s16(23),
        s16(24), s16(41), s16(42), s16(43), s16(44), p.u8(25), p.texto(26), int32_t(p.u32(45)), p.texto(27),
        p.texto(28), p.texto(29), p.texto(46), int32_t(p.u32(30)), p.u32(31), p.u16(32), p.u32(47), p.texto(49),
        p.texto(48));
}

namespace {

// Pending occurrence, the same for the whole list and for one vehicle.
const comandos::campo kOcorrencia[] = {
    C::campoU64("ocooid", C::OBRIGATORIO),  C::campoU32("ocoveioid", C::OBRIGATORIO),
    C::campoTexto("ocoeventoconf", 4096), C::campoTexto("ocoevento", 4096),
    C::campoTexto("ocoacao", 4096),       C::campoTexto("ocodt_ocorrencia"),
    C::campoTexto("ocologinvisualizador"), C::campoTexto("ocodt_visualizado"),
    C::campoU32("ocoeveoid"),
};

// Notification of the central, in wire order.
const comandos::campo kNotificacao[] = {
    C::campoU32("id", C::ZERAR), C::campoU32("numero", C::ZERAR), C::campoTexto("tipo"),
    C::campoTexto("detalhe"), C::campoTexto("data"), C::campoTexto("concluida em"),
    C::campoTexto("concluida por"), C::campoTexto("placa"),
};

// The configuration text and the macro text travel joined by "|"; anything after them is ignored.
void separarConfiguracao(const QString& texto, QString* configuracao, QString* macro)
{
    // The parts as a split at "|" keeping empty parts gives them, without building the list.
    const int primeira = texto.indexOf(QLatin1Char('|'));
    // Without a separator the whole text is configuration and the macro is set to a null string,
    // so nothing from an earlier record can stay in the caller's variable.
    if (primeira < 0) {
        *configuracao = texto;
        *macro = QString();
        return;
    }
    *configuracao = texto.mid(0, primeira);
    // For "a|b|c" primeira is 1 and segunda is 3, so the macro is mid(2, 1), that is "b", and "c"
    // is dropped. For "a|b" segunda is -1 and the macro runs to the end of the text. For "a|" the
    // macro is empty.
    const int segunda = texto.indexOf(QLatin1Char('|'), primeira + 1);
    *macro = segunda < 0 ? texto.mid(primeira + 1) : texto.mid(primeira + 1, segunda - primeira - 1);
}

// A list that fills a table it emptied has the table's plain indexes made once, from every row,
// as it commits; only in a login's first load: later, a list may come in while the events of the
// running session read the table by those indexes.
void adiarIndicesNaCarga(cliConf* conf, const QString& tabela)
{
    // This flag is raised at the end of the first successful ack_getOcorrenciasPendentes. Until
    // then the vehicle and occurrence lists defer their indexes; afterwards the call does nothing
    // and the indexes stay in place.
    if (!conf->getCargaConcluida())
        conf->adiarIndices(tabela);
}

} // namespace

// ---------------------------------------------------------------------------
// Login

int comandos::ack_login(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    // The positions in this table are the numbers used below. The server class (5) travels before
    // the local class (6), and the token is a raw block of 16 bytes, read with bloco() and not as
    // text.
    static const campo kLogin[] = {
        campoU16("pid"),          campoTexto("mensagem"),     campoU64("perm_visualizacao"),
        campoU64("perm_comando"), campoU64("perm_especial"),  campoU32("classe_servidor"),
        campoU32("classe_local"), campoBloco("token", 16),
    };
    SLOG("comandos::ack_login", SDebug::REDE, " %s\n", "> ack_login()");
    layout l(kLogin, layout::TODOS);
    const int r = l.lerBloco(conexao);
    // The reply has eight fields and all are needed: both a read error and a shorter reply end
    // here, before any permission or session value has been stored.
    if (r < 8) {
        SLOG("comandos::ack_login", SDebug::ERRO | SDebug::REDE, " %s%s\n", "erro ao ler parser do login ",
             qPrintable(l.motivo()));
        // The stored secrets are cleared before the signal, so a directly connected receiver
        // already sees them gone. The argument true marks a login that ended in error; the events
        // connection below sends false.
        m_conf->limparSegredos();
        emit loginFinalizado(true);
        return -1;
    }
    const uint16_t pid = l.u16(0);
    const QString mensagem = l.texto(1);
    // The token is not written to the log, only the other fields. The arguments follow the text of
    // the message, local class first, so their numbers are 6 and then 5.
    SLOG("comandos::ack_login", SDebug::REDE,
         " pid %d mens %s perm_visualizacao %llu perm_comando %llu perm_especial %llu classe_local %u "
         "classe_servidor %u\n",
         int(pid), qPrintable(mensagem), static_cast<unsigned long long>(l.u64(2)),
         static_cast<unsigned long long>(l.u64(3)), static_cast<unsigned long long>(l.u64(4)), l.u32(6), l.u32(5));

    // The same reply arrives on more than one connection, and its type decides what it means. Only
    // the main one changes the client state; the events one just reports the login as finished,
    // and its permissions, classes and token are not stored. Other types are read and otherwise
    // ignored.
    switch (conexao->getTipo()) {
    case tcpClient::PRINCIPAL:
        // Everything is stored before the first signal. A directly connected slot runs inside the
        // emit, so it would otherwise work with the permissions and session of the previous login.
        m_conf->setPid(pid);
        m_conf->setPermVisualizacao(l.u64(2));
        m_conf->setPermComando(l.u64(3));
        m_conf->setPermEspecial(l.u64(4));
        m_conf->setClasseLocal(l.u32(6));
        m_conf->setClasseServidor(l.u32(5));
        m_conf->setSessao(l.bloco(7));
        // The load's step count starts over with each main login, also before the signals, since
        // their receivers may start the load at once.
        m_passoCarga = 0;
        emit loginAceito(pid, mensagem);
        // From here on the login advances by signals: each one hands this object to the receivers.
        // The list handlers below emit the next signal only after reading their list completely,
        // so a failed list stops the sequence at that point.
        emit logado(this);
        emit loginIsGerenciadora(this);
        emit getMotoristas(this);
        emit getNotificacaoMoviraNaoConcluidas(this);
        emit getListaIdiomas(this);
        emit getUserConfigs(this);
        break;
    case tcpClient::EVENTOS:
        emit loginFinalizado(false);
        break;
    default:
        break;
    }
    return 0;
}

// Reads nothing from the connection. The ticket and the connection are passed on together, so that
// the receiver can match this connection with the request that opened it.
int comandos::ack_report(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // The reply that opens a temporary connection is a header only.
    SLOG("comandos::ack_report", SDebug::REDE, " %s\n", "> ack_report()");
    emit reportOk(ticket, conexao);
    return 0;
}

// ---------------------------------------------------------------------------
// Initial load

int comandos::ack_getClientes(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kCliente[] = {
        campoU32("clioid", OBRIGATORIO), campoTexto("clinome"), campoTexto("clitelefone"), campoTexto("cliendereco"),
    };
    // QT_TRANSLATE_NOOP only marks the text for the translation tools and yields the untranslated
    // literal; the context "comandos" must stay the same for a later lookup to find the
    // translation.
    passoCarga(QT_TRANSLATE_NOOP("comandos", "Obtendo dados: Clientes"));
    SLOG("comandos::ack_getClientes", SDebug::REDE, " %s\n", "> ack_getClientes()");
    layout r(kCliente);
    // One transaction for the whole list, as the other lists of the load: a commit per client
    // costs more than the client's row.
    std::optional<cargaEmMassa> carga;
    // The callbacks capture the local variables by reference and lerArrays runs them while it
    // reads: aposContagem once the count is known, registro with r holding the current record.
    // They must not be kept beyond this call.
    passosArray passos;
    passos.pularRegistrosRuins = true;
    passos.aposContagem = [&] { carga.emplace(m_conf); };
    passos.registro = [&] { m_conf->insCliente(r.u32(0), r.texto(1), r.texto(2), r.texto(3)); };
    if (lerArrays(conexao, "comandos::ack_getClientes", r, passos) != 0)
        return 1;
    // Ends the bulk load before the signal, so the receivers run with the clients already
    // committed. On the error path above the destructor of carga ends it, and no signal is sent.
    carga.reset();
    emit loginClientesOk(this);
    return 0;
}

// Like ack_getClientes, but without a bulk load: each actuator is inserted on its own. The
// actuator id has 16 bits, unlike the 32-bit ids of clients and vehicles.
int comandos::ack_getAtuadores(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kAtuador[] = {
        campoU16("atuoid", OBRIGATORIO), campoTexto("atudescricao"), campoU8("atutipo"), campoU8("atutpequipamento"),
    };
    passoCarga(QT_TRANSLATE_NOOP("comandos", "Obtendo dados: Atuadores"));
    SLOG("comandos::ack_getAtuadores", SDebug::REDE, " %s\n", "> ack_getAtuadores()");
    layout r(kAtuador);
    passosArray passos;
    passos.pularRegistrosRuins = true;
    passos.registro = [&] { m_conf->insAtuador(r.u16(0), r.texto(1), r.u8(2), r.u8(3)); };
    if (lerArrays(conexao, "comandos::ack_getAtuadores", r, passos) != 0)
        return 1;
    emit loginAtuadoresOk(this);
    return 0;
}

// Replaces the whole fleet with the received list. The old rows go only after the count has been
// read, so a reply that fails before that leaves the fleet as it was.
int comandos::ack_getVeiculos(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    passoCarga(QT_TRANSLATE_NOOP("comandos", "Obtendo dados: Veículos"));
    SLOG("comandos::ack_getVeiculos", SDebug::REDE, " %s\n", "> ack_getVeiculos()");
    layout r(kVeiculo);
    std::optional<cargaEmMassa> carga;
    // Counts the records really written, not the number announced by the server, and reaches the
    // client state only when the whole list was read.
    int32_t quantidade = 0;
    passosArray passos;
    passos.pularRegistrosRuins = true;
    // The order matters: the fleet is emptied first, then the bulk load opens, and only then are
    // the indexes of "veiculo" deferred, because they are made when that load commits.
    passos.aposContagem = [&] {
        m_conf->esvaziarFrota();
        carga.emplace(m_conf);
        adiarIndicesNaCarga(m_conf, QStringLiteral("veiculo"));
    };
    passos.registro = [&] {
        // The table was emptied: no row to replace.
        gravarVeiculo(r, false);
        ++quantidade;
    };
    if (lerArrays(conexao, "comandos::ack_getVeiculos", r, passos) != 0)
        return 1;
    // The rows and their indexes must be in place before the count is published and the receivers
    // of loginVeiculosOk start using the fleet.
    carga.reset();
    m_conf->setQtdVeiculos(quantidade);
    emit loginVeiculosOk(this);
    return 0;
}

// Stores the last position of the vehicles. Unlike ack_getVeiculos it empties no table first and
// defers no index; it only groups the writes in one bulk load.
int comandos::ack_getLastVeiculos(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    passoCarga(QT_TRANSLATE_NOOP("comandos", "Obtendo dados: últimas posições dos veículos"));
    SLOG("comandos::ack_getLastVeiculos", SDebug::REDE, " %s\n", "> ack_getLastVeiculos()");
    layout r(kPosicao);
    std::optional<cargaEmMassa> carga;
    passosArray passos;
    passos.pularRegistrosRuins = true;
    passos.aposContagem = [&] { carga.emplace(m_conf); };
    passos.registro = [&] { gravarPosicao(r); };
    if (lerArrays(conexao, "comandos::ack_getLastVeiculos", r, passos) != 0)
        return 1;
    carga.reset();
    emit loginLastVeiculosOk(this);
    return 0;
}

int comandos::ack_getOcorrenciasPendentes(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    SLOG("comandos::ack_getOcorrenciasPendentes", SDebug::REDE, " %s\n", "> ack_getOcorrenciasPendentes()");
    // Taken once at the start, since the flag itself changes further down. It separates the first
    // load, which shows progress and continues the login, from a later refresh, which only updates
    // the occurrences on screen.
    const bool jaCarregadas = m_conf->getOcorrenciasCarregadas();
    if (!jaCarregadas)
        passoCarga(QT_TRANSLATE_NOOP("comandos", "Obtendo dados: Ocorrências pendentes"));
    layout r(kOcorrencia);
    std::optional<cargaEmMassa> carga;
    passosArray passos;
    passos.pularRegistrosRuins = true;
    // Clears the cached occurrences once the count has arrived, then opens the bulk load. The
    // index deferral takes effect only on the first load; on a refresh the indexes remain usable
    // throughout.
    passos.aposContagem = [&] {
        m_conf->limparOcorrencias();
        carga.emplace(m_conf);
        adiarIndicesNaCarga(m_conf, QStringLiteral("ocorrencia"));
    };
    // With "Não carregar ocorrências" the lists are read and dropped.
    passos.abrir = [&] { return m_conf->getCarregarOcorrencias(); };
    passos.registro = [&] {
        // The third field carries two values, configuration and macro. They are separated here and
        // stored apart, with the macro as the last argument.
        QString configuracao, macro;
        separarConfiguracao(r.texto(2), &configuracao, &macro);
        m_conf->insOcorrencia(r.u64(0), r.u32(1), configuracao, r.texto(3), r.texto(4), r.texto(5), r.texto(6),
                              r.texto(7), r.u32(8), macro);
    };
    if (lerArrays(conexao, "comandos::ack_getOcorrenciasPendentes", r, passos) != 0)
        return 1;
    carga.reset();
    // Reached only after a complete read. If the first list fails, both flags stay false and the
    // next reply is still treated as part of the first load.
    if (jaCarregadas) {
        emit requestUpdateOccurrences();
    } else {
        m_conf->setOcorrenciasCarregadas(true);
        // Raised after carga.reset(), when the deferred indexes have been made, and before the
        // signal. From now on adiarIndicesNaCarga leaves the indexes alone.
        m_conf->setCargaConcluida(true);
        emit loginOcorrenciasPendentesOk(this);
    }
    return 0;
}

// Refreshes the occurrences of a single vehicle, with the record layout of the full list. There is
// no vehicle id outside the records, so it is taken from the first one; the list is expected to
// hold one vehicle only. An empty list removes nothing.
int comandos::ack_getOcoPendVeiooid(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    SLOG("comandos::ack_getOcoPendVeiooid", SDebug::REDE, " %s\n", "ack_getOcoPendVeiooid()");
    layout r(kOcorrencia);
    std::optional<cargaEmMassa> carga;
    bool primeiro = true;
    passosArray passos;
    passos.pularRegistrosRuins = true;
    passos.aposContagem = [&] { carga.emplace(m_conf); };
    passos.registro = [&] {
        // The vehicle's cached occurrences go only when its list actually came.
        if (primeiro)
            m_conf->remOcorrenciaVeiculo(r.u32(1));
        // Without this, each record would erase the ones inserted before it: of three occurrences
        // only the last would remain.
        primeiro = false;
        QString configuracao, macro;
        separarConfiguracao(r.texto(2), &configuracao, &macro);
        m_conf->insOcorrencia(r.u64(0), r.u32(1), configuracao, r.texto(3), r.texto(4), r.texto(5), r.texto(6),
                              r.texto(7), r.u32(8), macro);
    };
    if (lerArrays(conexao, "comandos::ack_getOcoPendVeiooid", r, passos) != 0)
        return 1;
    carga.reset();
    emit requestUpdateOccurrences();
    return 0;
}

// Reads the report definitions and then asks for the chat authorization, which is the next step of
// the login.
int comandos::ack_getRelatorios2(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kRelatorio[] = {
        campoU32("reloid", OBRIGATORIO), campoTexto("relnome"),   campoTexto("relparametros"),
        campoTexto("relicone"),          campoU8("reltipo"),      campoU32("relmenu"),
        campoU16("relcomando"),          campoTexto("reldispositivos"),
        // A definition without it is for no equipment in particular, not the previous one's.
        campoU32("equipamento", ZERAR),
    };
    passoCarga(QT_TRANSLATE_NOOP("comandos", "Obtendo dados: Cadastro de relatórios"));
    SLOG("comandos::ack_getRelatorios2", SDebug::REDE, " %s\n", "> ack_getRelatorios2()");
    layout r(kRelatorio);
    passosArray passos;
    passos.pularRegistrosRuins = true;
    passos.registro = [&] {
        // The menu and equipment numbers are unsigned on the wire and signed in the store, so
        // 4294967295 arrives as -1.
        m_conf->insRelatorio(r.u32(0), r.texto(1), r.texto(2), r.texto(3), r.u8(4), int32_t(r.u32(5)), r.u16(6),
                             r.texto(7), int32_t(r.u32(8)));
    };
    if (lerArrays(conexao, "comandos::ack_getRelatorios2", r, passos) != 0)
        return 1;
    emit loginAutorizacaoChat(this);
    return 0;
}

// Closes the sequence of lists: it stores whether chat is allowed, then lets the grid update and
// asks for the second connection. These last two signals go out whatever the answer, so a refusal
// of chat does not hold up the login; only a read error does.
int comandos::ack_getAutorizacaoChat(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kAutorizacao[] = {campoU32("autorizado")};
    layout l(kAutorizacao);
    const int r = l.lerBloco(conexao);
    if (r < 0) {
        SLOG("comandos::ack_getAutorizacaoChat", SDebug::ERRO | SDebug::REDE, " erro ret = %d %s\n", r,
             qPrintable(l.motivo()));
        return -1;
    }
    // Only the value 1 grants it; 0 or any other number counts as a refusal.
    const bool autorizado = l.u32(0) == 1;
    m_conf->setAutorizacaoChat(autorizado);
    emit habilitarChat(autorizado);
    emit enableUpdateGrid();
    emit iniciarSegundaConexao();
    return 0;
}

// Only stores a flag and emits nothing, so no step of the login waits for it. As with the chat
// authorization, a read error leaves the previous value unchanged.
int comandos::ack_isLoginGerenciadora(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kGerenciadora[] = {campoU32("gerenciadora")};
    layout l(kGerenciadora);
    const int r = l.lerBloco(conexao);
    if (r < 0) {
        SLOG("comandos::ack_isLoginGerenciadora", SDebug::ERRO | SDebug::REDE, " erro ret = %d %s\n", r,
             qPrintable(l.motivo()));
        return -1;
    }
    m_conf->setGerenciadora(l.u32(0) == 1);
    return 0;
}

// ---------------------------------------------------------------------------
// Login-time lists and notifications

int comandos::ack_getListaIdiomas(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    // The id is not mandatory but goes back to 0 after each record, so a language without one gets
    // 0 and not the id of the language before it. Both texts are limited to 32.
    static const campo kIdioma[] = {
        campoU16("idioid", ZERAR), campoTexto("idilocale", 32), campoTexto("idinome", 32),
    };
    layout r(kIdioma);
    std::optional<cargaEmMassa> carga;
    passosArray passos;
    passos.pularRegistrosRuins = true;
    // The old languages are removed only when the count of the new list has come, as with the
    // fleet.
    passos.aposContagem = [&] {
        m_conf->esvaziarTabela(QStringLiteral("idioma"));
        carga.emplace(m_conf);
    };
    passos.registro = [&] { m_conf->insIdioma(stIdioma(r.u16(0), r.texto(1), r.texto(2))); };
    // No explicit reset is needed, as no signal follows: carga ends when the function returns,
    // after lerArrays has finished.
    return lerArrays(conexao, "comandos::ack_getListaIdiomas", r, passos) != 0 ? 1 : 0;
}

// Adds the received vehicles one by one, without emptying the earlier ones and without a bulk
// load.
int comandos::ack_getVeiculosGerenciadora(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kVeiculoGerenciadora[] = {
        campoU32("veigoid", OBRIGATORIO), campoTexto("veigplaca"), campoTexto("veigclinome"),
    };
    SLOG("comandos::ack_getVeiculosGerenciadora", SDebug::REDE, " %s\n", "> ack_getVeiculosGerenciadora()");
    layout r(kVeiculoGerenciadora);
    passosArray passos;
    passos.pularRegistrosRuins = true;
    passos.registro = [&] { m_conf->insVeiculoGerenciadora(r.u32(0), r.texto(1), r.texto(2)); };
    return lerArrays(conexao, "comandos::ack_getVeiculosGerenciadora", r, passos) != 0 ? 1 : 0;
}

// Serves two replies with the same records, told apart by codigo. Nothing is stored here: each
// notification goes out in its own signal while the list is still being read, so those sent before
// a failure are not taken back.
int comandos::ack_getNotificacaoMovira(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(ticket);
    static const QString kFormato = QStringLiteral("dd-MM-yyyy HH:mm:ss");
    layout r(kNotificacao);
    passosArray passos;
    passos.pularRegistrosRuins = true;
    passos.registro = [&] {
        // The plate is the last field on the wire (7) but comes before the dates in the
        // constructor. Both dates go from server time to the user's time, using the format above,
        // before anyone sees them.
        const notificacaoMovira n(qint32(r.u32(0)), qint32(r.u32(1)), r.texto(2), r.texto(3), r.texto(7),
                                  m_conf->horaServidorParaUsuario(r.texto(4), kFormato),
                                  m_conf->horaServidorParaUsuario(r.texto(5), kFormato), r.texto(6));
        // Code 377 is delivered to everyone. Under the other code an administrator login gets no
        // signal, but the records are still read, so the reply is consumed in full.
        if (codigo == 377)
            emit getNotificacaoMoviraOk(n);
        else if (!m_conf->getLoginAdministrador())
            emit insereNotificacaoMovira(n);
    };
    return lerArrays(conexao, codigo == 377 ? "comandos::ack_getNotificacaoMovira"
                                            : "comandos::ack_getNotificacaoMoviraNaoConcluidas",
                     r, passos) != 0
               ? 1
               : 0;
}

// Forwards codigo unchanged, as the shared handler uses it to choose both the signal and the name
// in the log.
int comandos::ack_getNotificacaoMoviraNaoConcluidas(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    return ack_getNotificacaoMovira(conexao, codigo, ticket);
}

int comandos::ack_configurarCorIconeVeiculos(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_configurarCorIconeVeiculos", SDebug::REDE, " %s\n", "> ack_configurarCorIconeVeiculos()");
    // The reply has no fields to collect, so the parser gets no table; the call is still made, and
    // a negative result means failure.
    const int r = conexao->parser(nullptr, 0);
    if (r < 0) {
        SLOG("comandos::ack_configurarCorIconeVeiculos", SDebug::ERRO | SDebug::REDE, " erro ret = %d\n", r);
        return -1;
    }
    // The general acceptance, with code and ticket, goes out before the specific signal. Neither
    // is sent when the parser fails.
    emit comandoAceito(codigo, ticket);
    emit configurarCorIconeVeiculosOk(ticket);
    return 0;
}

// ---------------------------------------------------------------------------
// User settings and edition

int comandos::ack_getUserConfigs(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kConfiguracoes[] = {campoU32("idIdioma"), campoTexto("timezone")};
    // Both fields are required: a reply with only the language is rejected and no setting is
    // applied, not even the language.
    layout l(kConfiguracoes, layout::TODOS);
    if (l.lerBloco(conexao) < 2)
        return 1;
    QString fuso = l.texto(1);
    // "0" stands for no time zone and is passed on as an empty string, so receivers have a single
    // case to test.
    if (fuso == QLatin1String("0"))
        fuso.clear();
    // The language id is cut to 16 bits, the same width that idioid has in the language list.
    emit tratarConfiguracoesLogin(uint16_t(l.u32(0)), fuso);
    return 0;
}

// Hands the received edition to its receivers and then decides on a notice. With notices enabled,
// a reply of 4 while the client state holds 2 sends one; if the state holds 3, or the reply is not
// 4, none is sent.
int comandos::ack_getContexto(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kContexto[] = {campoU32("lookAndFeel")};
    layout l(kContexto, layout::TODOS);
    if (l.lerBloco(conexao) < 1)
        return 1;
    const uint16_t edicao = uint16_t(l.u32(0));
    // Must come before the test below, which reads the client state again and relies on what
    // directly connected receivers have set in it.
    emit tratarLookAndFeel(edicao);
    // Its receivers may have changed the client state's edition meanwhile.
    if (m_conf->getNotificaLookAndFeel() && edicao == 4 && m_conf->getLookAndFeel() != 3)
        emit notificarLookAndFeel();
    return 0;
}
