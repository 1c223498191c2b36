// comandos: replies about users (logins and their vehicles, IP restrictions) and vehicle
// groups, and the helpers that the list replies share.

#include "comandos.h"

#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"
#include "tcpclient.h"

#include <QTimer>

using C = comandos;

namespace {

// Numbers as the rows carry them: unsigned decimal.
QString textoDaPosicao(const comandos::layout& r, const comandos::campo& c, int i)
{
    // Field types not named here go through numero(), so a new type that isn't a plain number
    // needs its own case. QString::number keeps six significant digits for a REAL by default, so
    // 1234567.0 reads "1.23457e+06".
    switch (c.tipo) {
    case comandos::tipoCampo::TEXTO:
    case comandos::tipoCampo::UTF8: return r.texto(i);
    case comandos::tipoCampo::REAL: return QString::number(r.real(i));
    case comandos::tipoCampo::BLOCO: return QString::fromLatin1(r.bloco(i));
    default: return QString::number(r.numero(i));
    }
}

// Link replies: one 32-bit value that only has to be there.
int lerAssociacao(comandos* cmd, tcpClient* conexao, const QString& titulo)
{
    // The value itself isn't looked at: a retorno of 0 counts as success as much as 1 does. A
    // failed read, an empty block and a missing field all lead to the same message and a result of
    // 1. Success is silent, with no signal sent.
    static const comandos::campo kRetorno[] = {C::campoU32("retorno")};
    comandos::layout l(kRetorno);
    if (l.lerBloco(conexao) > 0 && l.presente(0))
        return 0;
    cmd->criticaAdiada(titulo, comandos::tr("Erro ao fazer a associacao."));
    return 1;
}

// Group lists: group id and name. The group lists of the users and group windows come in
// UTF-8, those of the driving-time rules in Latin-1.
const comandos::campo kGrupoUtf8[] = {C::campoU32("grupo"), C::campoUtf8("nome", 4096)};
// Mixing up the two tables garbles accents: an é sent in UTF-8 is the two bytes C3 A9, which read
// as Latin-1 show as "Ã©".
const comandos::campo kGrupoLatin1[] = {C::campoU32("grupo"), C::campoTexto("nome", 4096)};
// Vehicles of a group.
const comandos::campo kVeiculoGrupo[] = {C::campoU32("veioid"), C::campoUtf8("texto1", 4096),
                                         C::campoUtf8("texto2", 4096)};

} // namespace

// Turns each record into one row of texts, with column i taken from campos[i], so the order of a
// field table is also the column order that receivers see. campos must hold at least quantidade
// entries. Rows are appended without clearing linhas, and a read that fails midway may leave some
// behind, so callers start with an empty list and drop it on a nonzero result.
int comandos::lerLinhas(tcpClient* conexao, const char* funcao, const campo* campos, int quantidade,
                        QList<QStringList>* linhas, bool pularRuins)
{
    layout r(campos, quantidade);
    passosArray passos;
    passos.pularRegistrosRuins = pularRuins;
    passos.registro = [&] {
        QStringList linha;
        linha.reserve(quantidade);
        for (int i = 0; i < quantidade; ++i)
            linha << textoDaPosicao(r, campos[i], i);
        linhas->append(linha);
    };
    return lerArrays(conexao, funcao, r, passos);
}

void comandos::criticaAdiada(const QString& titulo, const QString& texto)
{
    // The texts are captured by value because the lambda may run after this method has returned,
    // when the caller's strings can be gone. Capturing by reference would then show freed memory.
    sessaoLogin::depoisDasLeituras(this, [titulo, texto] { InterfaceUsuario::critica(nullptr, titulo, texto); });
}

// ---------------------------------------------------------------------------
// Logins. Inserts, updates and deletes go into the cache from the request kept with the
// ticket; the passwords among them are never logged.

int comandos::ack_inserirLogin(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kId[] = {campoU32("logoid")};
    SLOG("comandos::ack_inserirLogin", SDebug::REDE, " %s\n", "> ack_inserirLogin()");
    layout l(kId);
    const int r = l.lerBloco(conexao);
    if (r < 0) {
        SLOG("comandos::ack_inserirLogin", SDebug::ERRO | SDebug::REDE, " erro ret = %d %s\n", r,
             qPrintable(l.motivo()));
        return -1;
    }
    // A reply that was read correctly but brings no id means that the login wasn't inserted. The
    // user gets a message and the method returns 0, with the cache untouched and neither
    // getLoginsOk nor comandoAceito sent.
    if (!l.presente(0)) {
        criticaAdiada(tr("Inserir login"), tr("Erro ao inserir login."));
        return 0;
    }
    QVariantList p;
    // The reply holds just the new id, and the rest comes from the kept request: items 0 to 3 are
    // texts and 4 to 6 the permissions, seven in all. A change in what the insert request stores
    // has to be made here too.
    if (!pedidoGuardado(ticket, codigo, 7, &p))
        return 1;
    // The permissions are 64-bit values, hence toULongLong; toUInt can't represent anything above
    // 32 bits. The cache is written before the signals go out, so a receiver that reads it in
    // answer to getLoginsOk finds the new login.
    m_conf->insLogin(l.u32(0), p.at(0).toString(), p.at(1).toString(), p.at(2).toString(), p.at(3).toString(),
                     p.at(4).toULongLong(), p.at(5).toULongLong(), p.at(6).toULongLong());
    emit getLoginsOk(ticket);
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_excluirLogin(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_excluirLogin", SDebug::REDE, " %s\n", "> ack_excluirLogin()");
    // The reply is read with no fields expected, and its result is checked before the request is
    // looked up. When the read fails, the login stays in the cache.
    if (conexao->parser(nullptr, 0) < 0)
        return -1;
    QVariantList p;
    if (!pedidoGuardado(ticket, codigo, 1, &p))
        return 1;
    m_conf->remLogin(p.at(0).toUInt());
    emit getLoginsOk(ticket);
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_atualizarLogin(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_atualizarLogin", SDebug::REDE, " %s\n", "> ack_atualizarLogin()");
    if (conexao->parser(nullptr, 0) < 0)
        return -1;
    QVariantList p;
    // Also seven items, but laid out differently from those of the insert: item 0 is the login id,
    // 1 to 3 are texts and 4 to 6 the permissions. There is one text fewer, because the id takes a
    // place that the insert fills from the reply.
    if (!pedidoGuardado(ticket, codigo, 7, &p))
        return 1;
    m_conf->atuLogin(p.at(0).toUInt(), p.at(1).toString(), p.at(2).toString(), p.at(3).toString(),
                     p.at(4).toULongLong(), p.at(5).toULongLong(), p.at(6).toULongLong());
    emit getLoginsOk(ticket);
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_getLogins(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // A field missing from a record is 0 or empty, never the previous login's.
    static const campo kLogin[] = {
        campoU32("logoid", ZERAR),           campoTexto("login"),           campoTexto("nome"),
        campoTexto("email"),                 campoTexto("senha"),           campoU64("perm_visualizacao", ZERAR),
        campoU64("perm_comando", ZERAR),     campoU64("perm_especial", ZERAR),
    };
    SLOG("comandos::ack_getLogins", SDebug::REDE, " %s\n", "> ack_getLogins()");
    // Clearing comes first and isn't undone. If the arrays fail midway, the cache keeps the logins
    // read so far and getLoginsOk isn't emitted.
    m_conf->limparLogins();
    layout r(kLogin);
    passosArray passos;
    passos.registro = [&] {
        m_conf->insLogin(r.u32(0), r.texto(1), r.texto(2), r.texto(3), r.texto(4), r.u64(5), r.u64(6), r.u64(7));
    };
    if (lerArrays(conexao, "comandos::ack_getLogins", r, passos) != 0)
        return 1;
    emit getLoginsOk(ticket);
    return 0;
}

int comandos::ack_getAssociacaoLoginVeiculo(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kVinculo[] = {campoU32("veioid", OBRIGATORIO)};
    SLOG("comandos::ack_getAssociacaoLoginVeiculo", SDebug::REDE, " %s\n", "> ack_getAssociacaoLoginVeiculo()");
    layout r(kVinculo);
    QVariantList p;
    // The records hold vehicle ids and nothing about the login, so without the kept request they
    // can't be assigned to anyone. This has to be settled before the cached links are cleared
    // further down.
    if (!pedidoGuardado(ticket, codigo, 1, &p)) {
        // Read to its end and dropped: the links cached stay as they were.
        passosArray nada;
        nada.abrir = [] { return false; };
        // The result isn't looked at because the outcome is 1 either way. The call is made to take
        // the arrays off the connection.
        lerArrays(conexao, "comandos::ack_getAssociacaoLoginVeiculo", r, nada);
        return 1;
    }
    const uint32_t logoid = p.at(0).toUInt();
    // The cache keeps the links of one login at a time.
    m_conf->limparLogin_veiculo();
    passosArray passos;
    // Each record adds one link between the login of the request and the vehicle read. A login
    // without vehicles simply ends with no links, and the signal still names it.
    passos.registro = [&] { m_conf->insLogin_veiculo(logoid, r.u32(0)); };
    if (lerArrays(conexao, "comandos::ack_getAssociacaoLoginVeiculo", r, passos) != 0)
        return 1;
    emit getAssociacaoLoginVeiculoOk(ticket, logoid);
    return 0;
}

// IP restrictions: rows only, nothing cached.

int comandos::ack_getLoginsRestricao(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kLogin[] = {campoU32("logoid"), campoTexto("login"), campoTexto("nome"),
                                   campoU32("peroid", ZERAR)};
    SLOG("comandos::ack_getLoginsRestricao", SDebug::REDE, " %s\n", "> ack_getLoginsRestricao()");
    QList<QStringList> linhas;
    // The count is written by hand here and in the next two replies, so it must follow the size of
    // the table; listaDeLinhas below works it out from the array instead.
    if (lerLinhas(conexao, "comandos::ack_getLoginsRestricao", kLogin, 4, &linhas) != 0)
        return 1;
    // The ticket is converted to a signed 16-bit value: 40000 arrives as -25536. A receiver that
    // compares it with a stored ticket has to use the same type on both sides.
    emit getLoginsRestricaoOk(int16_t(ticket), linhas);
    return 0;
}

namespace {
// Profiles and IPs share this shape, so both windows get rows of id and text. A field added for
// one of them changes the columns of the other.
const comandos::campo kIdTexto[] = {C::campoU32("id", C::ZERAR), C::campoTexto("texto")};
}

int comandos::ack_getPerfilRestricao(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    QList<QStringList> linhas;
    if (lerLinhas(conexao, "comandos::ack_getPerfilRestricao", kIdTexto, 2, &linhas) != 0)
        return 1;
    emit getPerfilRestricaoOk(int16_t(ticket), linhas);
    return 0;
}

int comandos::ack_getIpsRestricao(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    QList<QStringList> linhas;
    if (lerLinhas(conexao, "comandos::ack_getIpsRestricao", kIdTexto, 2, &linhas) != 0)
        return 1;
    emit getIpsRestricaoOk(int16_t(ticket), linhas);
    return 0;
}

// ---------------------------------------------------------------------------
// Vehicle groups: rows only, nothing cached.

namespace {

using sinalLinhas = void (comandos::*)(uint16_t, QList<QStringList>);

// Reads a whole reply into rows and sends them through the signal given as a member pointer. N is
// deduced from the table, so the field count can't drift from it, but campos must be a real array
// and not a pointer. It suits signals that take a ticket and the rows and nothing else.
template <std::size_t N>
int listaDeLinhas(comandos* cmd, tcpClient* conexao, uint16_t ticket, const char* funcao,
                  const comandos::campo (&campos)[N], sinalLinhas sinal)
{
    QList<QStringList> linhas;
    // The rows are local to this call, so those collected before a failure vanish with it, and
    // receivers get the complete list or no signal.
    if (cmd->lerLinhas(conexao, funcao, campos, int(N), &linhas) != 0)
        return 1;
    (cmd->*sinal)(ticket, linhas);
    return 0;
}

} // namespace

int comandos::ack_carregarGrupoVeiculos(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_carregarGrupoVeiculos", SDebug::REDE, " %s\n", "ack_carregarGrupoVeiculos()");
    return listaDeLinhas(this, conexao, ticket, "comandos::ack_carregarGrupoVeiculos", kGrupoUtf8,
                         &comandos::carregarGrupoVeiculosOk);
}

int comandos::ack_carregarVeiculosGruposVeiculos(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_carregarVeiculosGruposVeiculos", SDebug::REDE, " %s\n",
         "ack_carregarVeiculosGruposVeiculos()");
    return listaDeLinhas(this, conexao, ticket, "comandos::ack_carregarVeiculosGruposVeiculos", kVeiculoGrupo,
                         &comandos::carregarVeiculosGruposVeiculosOk);
}

int comandos::ack_carregarVeiculosGruposVeiculosSelecionados(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_carregarVeiculosGruposVeiculosSelecionados", SDebug::REDE, " %s\n",
         "ack_carregarVeiculosGruposVeiculosSelecionados()");
    // Same record table as the reply before it, so both vehicle lists have identical columns. The
    // signal alone tells the selected vehicles from the others.
    return listaDeLinhas(this, conexao, ticket, "comandos::ack_carregarVeiculosGruposVeiculosSelecionados",
                         kVeiculoGrupo, &comandos::carregarVeiculosGruposVeiculosSelecionadosOk);
}

int comandos::ack_carregarGrupoVeiculosLogin(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_carregarGrupoVeiculosLogin", SDebug::REDE, " %s\n", "ack_carregarGrupoVeiculosLogin()");
    return listaDeLinhas(this, conexao, ticket, "comandos::ack_carregarGrupoVeiculosLogin", kGrupoUtf8,
                         &comandos::carregarGrupoVeiculosLoginOk);
}

int comandos::ack_carregarGrupoVeiculosSelecionadosLogin(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_carregarGrupoVeiculosSelecionadosLogin", SDebug::REDE, " %s\n",
         "ack_carregarGrupoVeiculosSelecionadosLogin()");
    return listaDeLinhas(this, conexao, ticket, "comandos::ack_carregarGrupoVeiculosSelecionadosLogin", kGrupoUtf8,
                         &comandos::carregarGrupoVeiculosSelecionadosLoginOk);
}

int comandos::ack_carregarGrupoVeiculosRegra1(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_carregarGrupoVeiculosRegra1", SDebug::REDE, " %s\n", "ack_carregarGrupoVeiculosRegra1()");
    // The Latin-1 table is used for the two rule lists, while the other group lists take
    // kGrupoUtf8. Columns are the same in both, id and then name.
    return listaDeLinhas(this, conexao, ticket, "comandos::ack_carregarGrupoVeiculosRegra1", kGrupoLatin1,
                         &comandos::carregarGrupoVeiculosRegra1Ok);
}

int comandos::ack_carregarGrupoVeiculosRegra2(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_carregarGrupoVeiculosRegra2", SDebug::REDE, " %s\n", "ack_carregarGrupoVeiculosRegra2()");
    return listaDeLinhas(this, conexao, ticket, "comandos::ack_carregarGrupoVeiculosRegra2", kGrupoLatin1,
                         &comandos::carregarGrupoVeiculosRegra2Ok);
}

int comandos::ack_carregarFilhosGruposVeiculos(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // The records echo the index and selecionados the request sent.
    static const campo kFilho[] = {campoU32("veioid"), campoUtf8("texto1", 4096), campoUtf8("texto2", 4096),
                                   campoU32("index"), campoU32("selecionados")};
    SLOG("comandos::ack_carregarFilhosGruposVeiculos", SDebug::REDE, " %s\n", "ack_carregarFilhosGruposVeiculos()");
    QList<QStringList> linhas;
    if (lerLinhas(conexao, "comandos::ack_carregarFilhosGruposVeiculos", kFilho, 5, &linhas) != 0)
        return 1;
    // The index and selecionados are taken from columns 3 and 4 of the last row and turned back
    // from text to numbers. With no records, value() gives an empty text and toUInt() gives 0, so
    // an empty group is reported as 0 and 0 whatever the request sent.
    const QStringList ultima = linhas.isEmpty() ? QStringList() : linhas.last();
    emit carregarFilhosGruposVeiculosOk(ticket, linhas, ultima.value(3).toUInt(), ultima.value(4).toUInt());
    return 0;
}

int comandos::ack_associarVeiculosGruposVeiculos(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    SLOG("comandos::ack_associarVeiculosGruposVeiculos", SDebug::REDE, " %s\n",
         "ack_associarVeiculosGruposVeiculos()");
    // The title is used if the association fails. As no signal follows a success, the ticket has
    // no use here.
    return lerAssociacao(this, conexao, tr("Associar Veiculos com o Grupo"));
}

int comandos::ack_associarGruposVeiculosLogin(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    SLOG("comandos::ack_associarGruposVeiculosLogin", SDebug::REDE, " %s\n", "ack_associarGruposVeiculosLogin()");
    return lerAssociacao(this, conexao, tr("Associar Grupos de Veiculos com o Login"));
}

int comandos::ack_checkLoginsAssociadosAGrupo(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(ticket);
    static const campo kRetorno[] = {campoU32("valueReturn")};
    SLOG("comandos::ack_checkLoginsAssociadosAGrupo", SDebug::REDE, " > ack_checkLoginsAssociadosAGrupo() %s \n",
         qPrintable(descricaoComando(codigo)));
    layout l(kRetorno);
    // Zero fields count as a failure as well, so checkloginsOk is sent just when the value really
    // arrived. The value is passed on uninterpreted and without the ticket.
    if (l.lerBloco(conexao) <= 0 || !l.presente(0))
        return 1;
    emit checkloginsOk(l.u32(0));
    return 0;
}
