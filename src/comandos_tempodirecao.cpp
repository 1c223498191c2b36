// comandos: replies of the driving-time windows: rules and their groups, justifications,
// time-clock adjustments, absences, macro types, holidays and the monthly report jobs.

#include "comandos.h"

#include "cliconf.h"
#include "sdebug.h"
#include "tcpclient.h"

#include <vector>

using C = comandos;

namespace {

// A reply that is its header only: nothing more is read from the connection.
int respostaVazia(comandos* cmd, const char* funcao, const char* entrada, uint16_t ticket,
                  void (comandos::*sinal)(uint16_t))
{
    // The function name in the log entry comes from the caller, while `__FILE__` and `__LINE__`
    // expand here, so entries of different replies share one line number and are told apart by
    // funcao and entrada.
    SDebug& log = SDebug::instancia();
    if (log.ativo())
        log.escreverLinha(SDebug::caminhoFonte(__FILE__), QString::fromLatin1(funcao), __LINE__, SDebug::REDE, " %s\n",
                          entrada);
    (cmd->*sinal)(ticket);
    // Nothing is read, so this path has no failure case; 0 is also what the list handlers return
    // after a complete read, against their 1 for a failed one.
    return 0;
}

// The numbers of a structure filled record after record start again with each array.
void zerarNumeros(comandos::layout& r)
{
    // The bound comes from the layout itself, so the same loop serves the 97 positions of a report
    // job and the 8 of a generated report.
    for (int i = 0; i < r.quantidade(); ++i)
        r.definir(i, 0);
}

// Driving-time rule: both replies share positions 0 to 14; from 15 on, each has its own.
const comandos::campo kRegra[] = {
    C::campoU32("id"),             C::campoTexto("nome"),          C::campoU32("jornada"),
    C::campoU32("conducaoDiaria"), C::campoU32("conducaoContinua"), C::campoU32("descansoAnterior"),
    C::campoU32("paradas"),        C::campoU32("jornadasSemana"),  C::campoU32("descansoSemana"),
    C::campoU32("trocaJornada"),   C::campoU32("almoco"),          C::campoU8("ativa"),
    C::campoU32("hrsTrabSemana"),  C::campoU32("hrsDirSemana"),    C::campoU32("limJornada"),
    C::campoU32("posicao15"),      C::campoU32("posicao16"),       C::campoU32("posicao17"),
};

using campoRegra = qint32 stTempoDirecaoRegra::*;
// The signed fields by position, from position 2 (position 11 is the 8-bit ativa).
const campoRegra kRegraComum[] = {
    &stTempoDirecaoRegra::jornada,        &stTempoDirecaoRegra::conducaoDiaria,
    &stTempoDirecaoRegra::conducaoContinua, &stTempoDirecaoRegra::descansoAnterior,
    &stTempoDirecaoRegra::paradas,        &stTempoDirecaoRegra::jornadasSemana,
    &stTempoDirecaoRegra::descansoSemana, &stTempoDirecaoRegra::trocaJornada,
    &stTempoDirecaoRegra::almoco,         nullptr,
    &stTempoDirecaoRegra::hrsTrabSemana,  &stTempoDirecaoRegra::hrsDirSemana,
    &stTempoDirecaoRegra::limJornada,
};
// Entry k belongs to position 15 + k, so the order here is the order of the reply: trocaTurno at
// 15, motoristasVinculados at 16, hrExPermTbt at 17. Reordering the entries would put values in
// the wrong fields without any error.
const campoRegra kRegraCompleta[] = {&stTempoDirecaoRegra::trocaTurno, &stTempoDirecaoRegra::motoristasVinculados,
                                     &stTempoDirecaoRegra::hrExPermTbt};
// Here hrExPermTbt sits at position 15, not 17 as in the complete reply. The other two fields of
// kRegraCompleta get no value from this reply.
const campoRegra kRegraResumida[] = {&stTempoDirecaoRegra::hrExPermTbt};

// The size N is deduced from the array passed in, so the list of closing fields alone decides how
// many positions a record has. The caller gets the rules in regras and must look at the return
// value before using them.
template <std::size_t N>
int lerRegras(comandos* cmd, tcpClient* conexao, const char* funcao, const campoRegra (&finais)[N],
              QList<stTempoDirecaoRegra>* regras)
{
    // This gives 18 positions with kRegraCompleta and 16 with kRegraResumida. kRegra describes
    // exactly 18, so a closing list of more than three entries needs more entries there too, or
    // the layout would read past its end.
    const int posicoes = 15 + int(N);
    // The count is passed explicitly because the shorter reply uses only the first 16 entries of
    // kRegra.
    comandos::layout r(kRegra, posicoes);
    // One structure for the whole reply: a number missing from a record keeps the previous
    // record's value (the layout keeps it); the name does not.
    stTempoDirecaoRegra regra;
    comandos::passosArray passos;
    // The lambda captures r, regra and regras by reference; they stay valid because lerArrays is
    // called before this function returns. The step must not be kept for later use.
    passos.registro = [&] {
        regra.id = r.u32(0);
        regra.nome = r.texto(1);
        // The table starts at position 2, hence i - 2: position 2 gives entry 0 (jornada) and
        // position 14 gives entry 12 (limJornada). Position 11 gives entry 9, the null pointer,
        // which the test skips because ativa is not a qint32 and is read apart.
        for (int i = 2; i < 15; ++i)
            if (kRegraComum[i - 2])
                regra.*kRegraComum[i - 2] = qint32(r.u32(i));
        regra.ativa = r.u8(11);
        // Position 15 takes finais[0], position 16 finais[1], and so on up to posicoes - 1.
        for (int i = 15; i < posicoes; ++i)
            regra.*finais[i - 15] = qint32(r.u32(i));
        // The list stores a copy, so refilling regra for the next record leaves the rules already
        // appended as they are.
        regras->append(regra);
    };
    return cmd->lerArrays(conexao, funcao, r, passos);
}

// Justifications of driving time and of absences.
int lerJustificativas(comandos* cmd, tcpClient* conexao, const char* funcao, QList<stJustificativa>* lista)
{
    // The ZERAR flag sets this id apart from the numbers of kRegra, which carry no flag and keep
    // the previous record's value when missing.
    static const comandos::campo kJustificativa[] = {C::campoU32("id", C::ZERAR), C::campoTexto("nome")};
    comandos::layout r(kJustificativa);
    comandos::passosArray passos;
    passos.registro = [&] {
        stJustificativa j;
        // The layout hands out unsigned numbers; the cast brings back the sign, so 0xFFFFFFFF
        // becomes -1.
        j.id = qint32(r.u32(0));
        j.nome = r.texto(1);
        lista->append(j);
    };
    return cmd->lerArrays(conexao, funcao, r, passos);
}

// The monthly report job, 97 positions.
std::vector<comandos::campo> camposRotina()
{
    // These are positions 0 to 10. The order of the whole vector must match the fixed indexes read
    // in ack_getRotinasAgendadas; a field inserted in the middle shifts all the later ones.
    std::vector<comandos::campo> c = {
        C::campoU32("id"),          C::campoTexto("nome", 256), C::campoU32("grupoMotoristas"),
        C::campoU32("tabelaFeriados"), C::campoU32("diaProcessamento"), C::campoU32("diaInicial"),
        C::campoU32("diaFinal"),    C::campoU8("analiticoCsv"), C::campoU8("analiticoPdf"),
        C::campoU8("consolidadoCsv"), C::campoU8("consolidadoPdf"),
    };
    // Positions 11 to 17, seven numbers under one name.
    for (int i = 0; i < 7; ++i)
        c.push_back(C::campoU32("jornada"));
    // Positions 18 to 25, eight 8-bit values in the order the handler reads them.
    for (const char* nome : {"eventoCsv", "eventoPdf", "eventoPorMotorista", "detalhadoCsv", "detalhadoPdf",
                             "gerarAjustes", "analiticoColunasPdf", "analiticoColunasCsv"})
        c.push_back(C::campoU8(nome));
    // Position 26, a 32-bit number between two runs of 8-bit ones.
    c.push_back(C::campoU32("valorExtra"));
    // Positions 27 to 96, which closes the 97: 11 + 7 + 8 + 1 + 70.
    for (int i = 0; i < 70; ++i)
        c.push_back(C::campoU8("colunas"));
    return c;
}

} // namespace

// Replies that are a header only: nothing follows on the connection.

int comandos::ack_inserirAtualizarRotinaAgendada(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(conexao);
    Q_UNUSED(codigo);
    // The signal to emit is passed as a member pointer. It carries the ticket alone, so the ticket
    // is what a listener has to match the reply with its request.
    return respostaVazia(this, "comandos::ack_inserirAtualizarRotinaAgendada", "ack_inserirAtualizarRotinaAgendada()", ticket,
                         &comandos::inserirAtualizarRotinaAgendadaOK);
}

int comandos::ack_insereAtualizaGrupoFeriado(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(conexao);
    Q_UNUSED(codigo);
    return respostaVazia(this, "comandos::ack_insereAtualizaGrupoFeriado", "ack_insereAtualizaGrupoFeriado()", ticket,
                         &comandos::insereAtualizaGrupoFeriadoOK);
}

int comandos::ack_inserirAtualizarRegraTempoDirecao(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(conexao);
    Q_UNUSED(codigo);
    return respostaVazia(this, "comandos::ack_inserirAtualizarRegraTempoDirecao", "ack_inserirAtualizarRegraTempoDirecao()", ticket,
                         &comandos::inserirAtualizarRegraTempoDirecaoOK);
}

int comandos::ack_insertGrupoRegraOk(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(conexao);
    Q_UNUSED(codigo);
    return respostaVazia(this, "comandos::ack_insertGrupoRegraOk", "ack_insertGrupoRegraOk()", ticket,
                         &comandos::insertGrupoRegraOk);
}

int comandos::ack_atualizarRegraTempoDirecao(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(conexao);
    Q_UNUSED(codigo);
    return respostaVazia(this, "comandos::ack_atualizarRegraTempoDirecao", "ack_atualizarRegraTempoDirecao()", ticket,
                         &comandos::atualizarRegraTempoDirecaoOK);
}

// Cached lists: the key id of each row is required, so that no row takes the previous
// row's id.

int comandos::ack_getTiposTempoDirecao(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kTipo[] = {campoTexto("tmttoid", 32, OBRIGATORIO), campoTexto("tmttdescricao")};
    SLOG("comandos::ack_getTiposTempoDirecao", SDebug::REDE, " %s\n", "ack_getTiposTempoDirecao()");
    layout r(kTipo);
    passosArray passos;
    // Each record goes straight to m_conf as it is read, with no list in between. This handler
    // sets no step that empties a table first, unlike the two holiday handlers below.
    passos.registro = [&] { m_conf->insTipoMacroTempoDirecao(r.texto(0), r.texto(1)); };
    if (lerArrays(conexao, "comandos::ack_getTiposTempoDirecao", r, passos) != 0)
        return 1;
    emit getTiposTempoDirecaoOk(ticket);
    return 0;
}

int comandos::ack_getFeriados(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kFeriado[] = {campoU32("feroid", OBRIGATORIO), campoTexto("fernome"), campoU32("ferfegoid"),
                                     campoTexto("ferdt_feriado", 32)};
    SLOG("comandos::ack_getFeriados", SDebug::REDE, " %s\n", "ack_getFeriados()");
    layout r(kFeriado);
    passosArray passos;
    // Emptying is a step run by lerArrays instead of a call made up front, so a read that fails
    // before reaching it leaves the cached holidays in place.
    passos.aposContagem = [&] { m_conf->limparTabela(QStringLiteral("feriado")); };
    passos.registro = [&] {
        // The arguments do not follow the order of the reply: the group id, position 2, comes
        // before the name, position 1. The ids are turned into signed numbers before becoming
        // text, so 0xFFFFFFFF is stored as "-1".
        m_conf->insFeriado(QString::number(qint32(r.u32(0))), QString::number(qint32(r.u32(2))), r.texto(1),
                           r.texto(3));
    };
    if (lerArrays(conexao, "comandos::ack_getFeriados", r, passos) != 0)
        return 1;
    // Emitted only after the whole reply was read; a failed read returns 1 above and tells the
    // listeners nothing.
    emit getFeriadosOk(ticket);
    return 0;
}

int comandos::ack_getGrupoFeriados(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kGrupo[] = {campoU32("fegoid", OBRIGATORIO), campoTexto("fegdescricao")};
    SLOG("comandos::ack_getGrupoFeriados", SDebug::REDE, " %s\n", "ack_getGrupoFeriados()");
    layout r(kGrupo);
    passosArray passos;
    // Only the groups are emptied here; the holidays have their own table and their own reply, so
    // refreshing one does not clear the other.
    passos.aposContagem = [&] { m_conf->limparTabela(QStringLiteral("feriado_grupo")); };
    passos.registro = [&] { m_conf->insGrupoFeriado(QString::number(qint32(r.u32(0))), r.texto(1)); };
    if (lerArrays(conexao, "comandos::ack_getGrupoFeriados", r, passos) != 0)
        return 1;
    emit getGrupoFeriadosOk(ticket);
    return 0;
}

// Rules

int comandos::ack_getRegrasTempoDirecao(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_getRegrasTempoDirecao", SDebug::REDE, " %s\n", "ack_getRegrasTempoDirecao()");
    QList<stTempoDirecaoRegra> regras;
    if (lerRegras(this, conexao, "comandos::ack_getRegrasTempoDirecao", kRegraCompleta, &regras) != 0)
        return 1;
    // The signal carries the address of a local list. A slot must copy what it needs during the
    // call, and the connection must be direct: a queued one would run after the list is gone.
    emit getRegrasTempoDirecaoOk(ticket, &regras);
    return 0;
}

int comandos::ack_getRegrasTD(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_getRegrasTD", SDebug::REDE, " %s\n", "ack_getRegrasTD()");
    QList<stTempoDirecaoRegra> regras;
    // Same reader with the shorter closing list, so trocaTurno and motoristasVinculados are not
    // filled from this reply.
    if (lerRegras(this, conexao, "comandos::ack_getRegrasTD", kRegraResumida, &regras) != 0)
        return 1;
    emit getRegrasTDOk(ticket, &regras);
    return 0;
}

// Justifications, adjustments, absences

int comandos::ack_getJustificativaTempoDirecao(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_getJustificativaTempoDirecao", SDebug::REDE, " %s\n", "ack_getJustificativaTempoDirecao()");
    QList<stJustificativa> lista;
    if (lerJustificativas(this, conexao, "comandos::ack_getJustificativaTempoDirecao", &lista) != 0)
        return 1;
    // The list goes first and comandoAceito second, so with direct connections the listeners
    // already have the data when the acceptance arrives.
    emit getJustificativaTempoDirecaoOk(ticket, lista);
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_getJustificativasAusencia(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_getJustificativasAusencia", SDebug::REDE, " %s\n", "ack_getJustificativasAusencia()");
    QList<stJustificativa> lista;
    if (lerJustificativas(this, conexao, "comandos::ack_getJustificativasAusencia", &lista) != 0)
        return 1;
    // Shares its reader with the driving-time justifications, but does not emit comandoAceito, so
    // only this signal marks the end of the reply.
    emit getJustificativasAusenciaOk(ticket, lista);
    return 0;
}

int comandos::ack_getMacrosAjuste(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kMacro[] = {campoU32("origem", ZERAR), campoU32("idMacro", ZERAR), campoTexto("texto"),
                                   campoU32("tipo", ZERAR),   campoTexto("dataMacro"),    campoU32("valor", ZERAR),
                                   campoU32("justificativa", ZERAR)};
    static const QString kFormato = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    SLOG("comandos::ack_getMacrosAjuste", SDebug::REDE, " %s\n", "ack_getMacrosAjuste()");
    QList<stMacroAjustes> lista;
    layout r(kMacro);
    passosArray passos;
    passos.registro = [&] {
        stMacroAjustes m;
        m.origem = qint32(r.u32(0));
        m.idMacro = qint32(r.u32(1));
        m.texto = r.texto(2);
        m.tipo = qint32(r.u32(3));
        // A text that does not match the format gives an invalid QDateTime, not an error:
        // "2024-03-05 07:30:00" is read, "2024-03-05 07:30" is not. The record is appended either
        // way.
        m.dataMacro = QDateTime::fromString(r.texto(4), kFormato);
        m.valor = qint32(r.u32(5));
        m.justificativa = qint32(r.u32(6));
        lista.append(m);
    };
    if (lerArrays(conexao, "comandos::ack_getMacrosAjuste", r, passos) != 0)
        return 1;
    emit getMacrosAjusteOk(ticket, lista);
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_getAusencias(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kAusencia[] = {campoU32("id", ZERAR), campoTexto("justificativa"), campoTexto("dtInicial"),
                                      campoTexto("dtFinal")};
    static const QString kFormato = QStringLiteral("yyyy-MM-dd");
    SLOG("comandos::ack_getAusencias", SDebug::REDE, " %s\n", "ack_getAusencias()");
    QList<stAusencia> lista;
    // The dates are not reset between records: a record without one keeps the previous one.
    QString dtInicial, dtFinal;
    layout r(kAusencia);
    passosArray passos;
    passos.registro = [&] {
        // The two dates are tested apart, so one may be new while the other carries over. If
        // record 1 brings 2024-01-10 and record 2 has no position 2, record 2 also starts on
        // 2024-01-10.
        if (r.presente(2))
            dtInicial = r.texto(2);
        if (r.presente(3))
            dtFinal = r.texto(3);
        stAusencia a;
        a.id = qint32(r.u32(0));
        a.justificativa = r.texto(1);
        // Parsed from the kept text, not from the layout. As long as no date has arrived, the
        // result is an invalid QDate and the absence is still listed.
        a.dtInicial = QDate::fromString(dtInicial, kFormato);
        a.dtFinal = QDate::fromString(dtFinal, kFormato);
        lista.append(a);
    };
    if (lerArrays(conexao, "comandos::ack_getAusencias", r, passos) != 0)
        return 1;
    emit getAusenciaOk(ticket, lista);
    return 0;
}

// Monthly report jobs and the reports they generated

int comandos::ack_getRotinasAgendadas(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // Built on the first call and kept for the life of the program; the layout below is given a
    // pointer into it, so the vector must not change while a reply is being read.
    static const std::vector<campo> kRotina = camposRotina();
    SLOG("comandos::ack_getRotinasAgendadas", SDebug::REDE, " %s\n", "ack_getRotinasAgendadas()");
    QList<stRotinaAgendada> lista;
    // One structure per array, filled record after record: only the name starts empty again.
    layout r(kRotina.data(), int(kRotina.size()));
    passosArray passos;
    // Runs when an array opens, not for each record. If record 1 has diaFinal 20 and record 2
    // omits it, record 2 also gets 20, while the first record of the next array starts from 0.
    passos.abrir = [&] {
        zerarNumeros(r);
        return true;
    };
    passos.registro = [&] {
        // The structure is new for each record; what carries over lives in the layout r, so every
        // field has to be assigned from it here.
        stRotinaAgendada a;
        a.id = r.u32(0);
        a.nome = r.texto(1);
        a.grupoMotoristas = qint32(r.u32(2));
        a.tabelaFeriados = qint32(r.u32(3));
        a.diaProcessamento = qint32(r.u32(4));
        a.diaInicial = qint32(r.u32(5));
        a.diaFinal = qint32(r.u32(6));
        a.analiticoCsv = r.u8(7);
        a.analiticoPdf = r.u8(8);
        a.consolidadoCsv = r.u8(9);
        a.consolidadoPdf = r.u8(10);
        // Reads positions 11 to 17 into jornada[0] to jornada[6].
        for (int i = 0; i < 7; ++i)
            a.jornada[i] = qint32(r.u32(11 + i));
        a.eventoCsv = r.u8(18);
        a.eventoPdf = r.u8(19);
        a.eventoPorMotorista = r.u8(20);
        a.detalhadoCsv = r.u8(21);
        a.detalhadoPdf = r.u8(22);
        a.gerarAjustes = r.u8(23);
        a.analiticoColunasPdf = r.u8(24);
        a.analiticoColunasCsv = r.u8(25);
        a.valorExtra = qint32(r.u32(26));
        // Reads positions 27 to 96 into colunas[0] to colunas[69]; both the 27 and the 70 must
        // agree with camposRotina.
        for (int i = 0; i < 70; ++i)
            a.colunas[i] = r.u8(27 + i);
        lista.append(a);
    };
    if (lerArrays(conexao, "comandos::ack_getRotinasAgendadas", r, passos) != 0)
        return 1;
    // As with the rules, the list is passed by address and lives only until this function returns.
    emit getRotinasAgendadasOK(ticket, &lista);
    return 0;
}

int comandos::ack_getRelatoriosTDgerados(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kRelatorio[] = {campoU32("tdroid"),          campoTexto("arquivo", 256),
                                       campoU32("grupoMotoristas"), campoU8("status"),
                                       campoTexto("inicioPeriodo", 32), campoTexto("fimPeriodo", 32),
                                       campoTexto("dataProcessamento", 32), campoTexto("link")};
    // Day first, unlike the year-first dates of the absences: "05/03/2024" is 5 March. Other forms
    // give an invalid QDate.
    static const QString kFormato = QStringLiteral("dd/MM/yyyy");
    SLOG("comandos::ack_getRelatoriosTDgerados", SDebug::REDE, " %s\n", "ack_getRelatoriosTDgerados()");
    QList<stRelatoriosGerados> lista;
    layout r(kRelatorio);
    passosArray passos;
    passos.abrir = [&] {
        // None of the numbers here carries a flag, so this reset is what keeps tdroid,
        // grupoMotoristas and status from passing from one array to the next.
        zerarNumeros(r);
        return true;
    };
    passos.registro = [&] {
        stRelatoriosGerados g;
        g.tdroid = r.u32(0);
        g.arquivo = r.texto(1);
        g.grupoMotoristas = r.u32(2);
        // Kept as a character; whether a value above 127 turns negative depends on the platform's
        // char, so compare with care outside the ASCII range.
        g.status = char(r.u8(3));
        g.inicioPeriodo = QDate::fromString(r.texto(4), kFormato);
        g.fimPeriodo = QDate::fromString(r.texto(5), kFormato);
        g.dataProcessamento = QDate::fromString(r.texto(6), kFormato);
        g.link = r.texto(7);
        lista.append(g);
    };
    if (lerArrays(conexao, "comandos::ack_getRelatoriosTDgerados", r, passos) != 0)
        return 1;
    emit getRelatoriosTDgeradosOK(ticket, &lista);
    return 0;
}
