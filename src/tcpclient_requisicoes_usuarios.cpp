// Request slots of the users (logins) of the client company, their vehicles and vehicle
// groups, the IP-restriction profiles, the notifications and the vehicle groups.
#include "tcpclient.h"
#include "tcpclient_requisicoes_apoio.h"

using namespace requisicoes;

namespace {

using R = tcpClient::requisicao;

// name, code, format[, command-rights bit[, entry message of the log line]]
constexpr R rAlterarSenha{"alterarSenha", 60, "ss"};
constexpr R rGetLogins{"getLogins", 62, "0"};
constexpr R rExcluirLogin{"excluirLogin", 61, "U"};
// Four texts, then three 64-bit masks. A new login has no id yet, so the first text is the login
// itself.
constexpr R rInserirLogin{"inserirLogin", 59, "ssssLLL"};
// Same shape as the insert, but the id takes the place of the login text: an update carries no
// login text, so it cannot rename the login.
constexpr R rAtualizarLogin{"atualizarLogin", 66, "UsssLLL"};
constexpr R rGetAssociacaoLoginVeiculo{"getAssociacaoLoginVeiculo", 68, "U"};
constexpr R rAssociarLoginVeiculos{"associarLoginVeiculos", 67, "Ux"};
constexpr R rGetPerfilRestricao{"getPerfilRestricao", 372, "0"};
constexpr R rGetIpsRestricao{"getIpsRestricao", 373, "U"};
constexpr R rGetLoginsRestricao{"getLoginsRestricao", 371, "U"};
// A name stands between the id and the array, so this request cannot go through enviarIdELista,
// which writes the array as parameter 1.
constexpr R rInsertUpdatePerfilRestracaoIP{"insertUpdatePerfilRestracaoIP", 374, "Usx"};
constexpr R rSetLoginsRestricao{"setLoginsRestricao", 375, "Ux"};
constexpr R rRemovePerfilRestricao{"removePerfilRestricao", 376, "U"};
constexpr R rGetNotificacaoMovira{"getNotificacaoMovira", 377, "sss"};
constexpr R rConcluirNotificacoes{"concluirNotificacoes", 384, "U"};

// The client id travels as its 8 bytes: "L" writes exactly the bytes of an unsigned
// 64-bit value (the block writer takes no integer under "d").
constexpr R rCarregarGrupoVeiculos{"carregarGrupoVeiculos", 388, "L"};
constexpr R rInserirGrupoVeiculos{"inserirGrupoVeiculos", 387, "sL"};
// Same format as the insert above, but "L" carries the group's id here and the client's id there.
constexpr R rAtualizarGrupoVeiculos{"atualizarGrupoVeiculos", 400, "sL"};
// Group ids are 32-bit from here on, while the update above sends one as 64-bit; the argument
// types of the slots follow this.
constexpr R rCheckLoginsAntesDeExcluir{"checkLoginsAntesDeExcluir", 393, "U"};
constexpr R rExcluirGrupoVeiculos{"excluirGrupoVeiculos", 392, "U"};
constexpr R rCarregarVeiculosGruposVeiculos{"carregarVeiculosGruposVeiculos", 389, "U"};
constexpr R rCarregarVeiculosGruposVeiculosSelecionados{"carregarVeiculosGruposVeiculosSelecionados", 391, "U"};
// The fields are positional, so the rights bit has to be written out as 0 to reach the log message
// after it.
constexpr R rAssociarVeiculosGruposVeiculos{"associarVeiculosGruposVeiculos", 390, "Ux", 0,
                                            "> associarVeiculosGruposVeiculos();"};
// The login id is 64-bit in this query and the next, but 32-bit in associarGruposVeiculosLogin,
// which uses the "Ux" format.
constexpr R rCarregarGrupoVeiculosLogin{"carregarGrupoVeiculosLogin", 401, "L"};
constexpr R rCarregarGrupoVeiculosSelecionadosLogin{"carregarGrupoVeiculosSelecionadosLogin", 402, "L"};
constexpr R rCarregarFilhosGruposVeiculos{"carregarFilhosGruposVeiculos", 404, "UUU"};
constexpr R rAssociarGruposVeiculosLogin{"associarGruposVeiculosLogin", 403, "Ux", 0,
                                         "> associarGruposVeiculosLogin();"};
// "i" is a signed 32-bit value; the rule ids are int32_t in the slots, unlike the unsigned ids
// elsewhere.
constexpr R rCarregarGrupoVeiculosRegra1{"carregarGrupoVeiculosRegra1", 443, "i"};
constexpr R rCarregarGrupoVeiculosRegra2{"carregarGrupoVeiculosRegra2", 444, "i"};
constexpr R rInsertGrupoRegra{"insertGrupoRegra", 445, "ii"};

// "Ux": an id, then a nested array of one "U" record per id of the list; kept: the id,
// then every id of the list.
void enviarIdELista(tcpClient& c, const R& r, QObject* solicitante, uint32_t id, const QList<uint32_t>& ids)
{
    // The array is built first, since the call below needs both its size and the filled buffer.
    // With id 7 and ids 10 and 20 the array has two records and the kept list is 7, 10, 20, so the
    // list's own ids start at index 1. An empty list is not filtered out: the request still goes,
    // with an array of no records and just the id kept. As a free function this uses tcpClient
    // from outside, so the members it calls must stay accessible.
    const int tamanho = c.montarArrayIds(ids);
    c.enviar(r, solicitante, tcpClient::listaComIds(id, ids), {{id, 0}, {c.bufferArray(), 1, tamanho}});
}

} // namespace

// --- logins -------------------------------------------------------------------------------
// The saves keep the login's values, its password and its three masks (whole 64-bit
// values) with the ticket: the reply writes them into the cached login row.

void tcpClient::alterarSenha(QObject* solicitante, QString senhaAtual, QString senhaNova)
{
    // Current password first, new one second; both are "s", so a swap would go unnoticed here.
    // Neither is kept with the ticket.
    enviar(rAlterarSenha, solicitante, QVariant(), {{latin1(senhaAtual), 0}, {latin1(senhaNova), 1}});
}

void tcpClient::getLogins(QObject* solicitante) { enviar(rGetLogins, solicitante, QVariant()); }

void tcpClient::excluirLogin(QObject* solicitante, uint32_t logoid)
{
    enviar(rExcluirLogin, solicitante, QVariantList{uint(logoid)}, {{logoid, 0}});
}

void tcpClient::inserirLogin(QObject* solicitante, QString login, QString nome, QString email, QString senha,
                             uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial)
{
    // The kept list has the same order as the parameters: login, name, e-mail, password at 0 to 3
    // and the masks at 4 to 6. Code that reads it goes by index, so the order must not change
    // alone. The quint64 casts matter where uint64_t is unsigned long, a type for which QVariant
    // has no exact constructor.
    const QVariantList guardado{login, nome, email, senha, quint64(perm_visualizacao), quint64(perm_comandos),
                                quint64(perm_especial)};
    enviar(rInserirLogin, solicitante, guardado,
           {{latin1(login), 0},
            {latin1(nome), 1},
            {latin1(email), 2},
            {latin1(senha), 3},
            {perm_visualizacao, 4},
            {perm_comandos, 5},
            {perm_especial, 6}});
}

void tcpClient::atualizarLogin(QObject* solicitante, uint32_t logoid, QString nome, QString email, QString senha,
                               uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial)
{
    // Index 0 is the numeric id here, where inserirLogin keeps the login text; indexes 1 to 6 mean
    // the same in both lists.
    const QVariantList guardado{uint(logoid), nome, email, senha, quint64(perm_visualizacao), quint64(perm_comandos),
                                quint64(perm_especial)};
    enviar(rAtualizarLogin, solicitante, guardado,
           {{logoid, 0},
            {latin1(nome), 1},
            {latin1(email), 2},
            {latin1(senha), 3},
            {perm_visualizacao, 4},
            {perm_comandos, 5},
            {perm_especial, 6}});
}

void tcpClient::getAssociacaoLoginVeiculo(QObject* solicitante, uint32_t logoid)
{
    enviar(rGetAssociacaoLoginVeiculo, solicitante, QVariantList{uint(logoid)}, {{logoid, 0}});
}

// The vehicle ids are kept along with the login id, so the chosen vehicles are at hand when the
// answer comes.
void tcpClient::associarLoginVeiculos(QObject* solicitante, uint32_t logoid, QList<uint32_t> lstVeioid)
{
    enviarIdELista(*this, rAssociarLoginVeiculos, solicitante, logoid, lstVeioid);
}

// --- IP-restriction profiles ----------------------------------------------------------------

void tcpClient::getPerfilRestricao(QObject* solicitante) { enviar(rGetPerfilRestricao, solicitante, QVariant()); }

void tcpClient::getIpsRestricao(QObject* solicitante, uint32_t peroid)
{
    enviar(rGetIpsRestricao, solicitante, QVariant(), {{peroid, 0}});
}

void tcpClient::getLoginsRestricao(QObject* solicitante, uint32_t peroid)
{
    enviar(rGetLoginsRestricao, solicitante, QVariant(), {{peroid, 0}});
}

void tcpClient::insertUpdatePerfilRestracaoIP(QObject* solicitante, uint32_t codPerfil, QString nomePerfil,
                                              QList<QString> listaIps)
{
    // Index 0 is the profile id, index 1 its name, and the addresses follow from index 2: two
    // addresses make a list of four elements. With no addresses the list ends after the name.
    QVariantList guardado{uint(codPerfil), nomePerfil};
    for (const QString& ip : listaIps)
        guardado << ip;
    // Each address is a record of one text. The size returned here belongs to the bytes in
    // bufferArray(), so no other array may be built before the call below has used them. The
    // number of addresses is not capped.
    const int tamanho =
        montarArray(listaIps.size(), [&](int i) { return adicionar_registro_array("s", {{latin1(listaIps.at(i)), 0}}); });
    enviar(rInsertUpdatePerfilRestracaoIP, solicitante, guardado,
           {{codPerfil, 0}, {latin1(nomePerfil), 1}, {bufferArray(), 2, tamanho}});
}

// Profile id first, then the login ids: in the shared helper the profile plays the part the login
// has in associarLoginVeiculos.
void tcpClient::setLoginsRestricao(QObject* solicitante, uint32_t codPerfil, QList<uint32_t> listalogin)
{
    enviarIdELista(*this, rSetLoginsRestricao, solicitante, codPerfil, listalogin);
}

void tcpClient::removePerfilRestricao(QObject* solicitante, uint32_t peroid)
{
    enviar(rRemovePerfilRestricao, solicitante, QVariant(), {{peroid, 0}});
}

// --- notifications ---------------------------------------------------------------------------

void tcpClient::getNotificacaoMovira(QObject* solicitante, QString dtIni, QString dtFim, QString placa)
{
    // Both dates and the plate are passed on as text, with no parsing or range check, so the
    // caller decides their format. Nothing is kept, so the answer cannot be matched to its period
    // through the ticket.
    enviar(rGetNotificacaoMovira, solicitante, QVariant(),
           {{latin1(dtIni), 0}, {latin1(dtFim), 1}, {latin1(placa), 2}});
}

void tcpClient::concluirNotificacoes(QObject* solicitante, uint32_t id)
{
    enviar(rConcluirNotificacoes, solicitante, QVariant(), {{id, 0}});
}

// --- vehicle groups --------------------------------------------------------------------------
// 64-bit ids travel whole and are kept as their low 32 bits.

void tcpClient::carregarGrupoVeiculos(QObject* solicitante, uint64_t clioid)
{
    // A client id of 4294967301 (2^32 + 5) is sent in full but kept as 5, so a comparison with the
    // kept value must use the low 32 bits too.
    enviar(rCarregarGrupoVeiculos, solicitante, QVariantList{baixo32(clioid)}, {{clioid, 0}});
}

void tcpClient::inserirGrupoVeiculos(QObject* solicitante, QString nome, uint64_t clioid)
{
    // Name at index 0 and shortened client id at index 1, the order of the parameters.
    enviar(rInserirGrupoVeiculos, solicitante, QVariantList{nome, baixo32(clioid)}, {{latin1(nome), 0}, {clioid, 1}});
}

void tcpClient::atualizarGrupoVeiculos(QObject* solicitante, QString nome, uint64_t grupoId)
{
    // The second kept element is the group's id, not the client's as in inserirGrupoVeiculos,
    // though both lists look alike.
    enviar(rAtualizarGrupoVeiculos, solicitante, QVariantList{nome, baixo32(grupoId)},
           {{latin1(nome), 0}, {grupoId, 1}});
}

// Sends the check and nothing more: it does not lead to excluirGrupoVeiculos by itself, so the
// caller has to wait for the answer and then ask for the deletion.
void tcpClient::checkLoginsAntesDeExcluir(QObject* solicitante, uint32_t grupoId)
{
    enviar(rCheckLoginsAntesDeExcluir, solicitante, QVariantList{uint(grupoId)}, {{grupoId, 0}});
}

void tcpClient::excluirGrupoVeiculos(QObject* solicitante, uint32_t grupoId)
{
    enviar(rExcluirGrupoVeiculos, solicitante, QVariantList{uint(grupoId)}, {{grupoId, 0}});
}

void tcpClient::carregarVeiculosGruposVeiculos(QObject* solicitante, uint32_t grupoId)
{
    enviar(rCarregarVeiculosGruposVeiculos, solicitante, QVariantList{uint(grupoId)}, {{grupoId, 0}});
}

// Same parameter and kept value as carregarVeiculosGruposVeiculos; the request code alone tells
// the two apart.
void tcpClient::carregarVeiculosGruposVeiculosSelecionados(QObject* solicitante, uint32_t grupoId)
{
    enviar(rCarregarVeiculosGruposVeiculosSelecionados, solicitante, QVariantList{uint(grupoId)}, {{grupoId, 0}});
}

void tcpClient::associarVeiculosGruposVeiculos(QObject* solicitante, uint32_t grupoId, QList<uint32_t> lstVeioid)
{
    enviarIdELista(*this, rAssociarVeiculosGruposVeiculos, solicitante, grupoId, lstVeioid);
}

void tcpClient::carregarGrupoVeiculosLogin(QObject* solicitante, uint64_t logoid)
{
    enviar(rCarregarGrupoVeiculosLogin, solicitante, QVariantList{baixo32(logoid)}, {{logoid, 0}});
}

void tcpClient::carregarGrupoVeiculosSelecionadosLogin(QObject* solicitante, uint64_t logoid)
{
    enviar(rCarregarGrupoVeiculosSelecionadosLogin, solicitante, QVariantList{baixo32(logoid)}, {{logoid, 0}});
}

void tcpClient::carregarFilhosGruposVeiculos(QObject* solicitante, uint32_t grupoId, uint32_t index,
                                             uint32_t selecionados)
{
    // The server returns index and selecionados with its reply; only the group is kept.
    enviar(rCarregarFilhosGruposVeiculos, solicitante, QVariantList{uint(grupoId)},
           {{grupoId, 0}, {index, 1}, {selecionados, 2}});
}

// The kept list starts with the login id and goes on with the group ids. The login id is 32-bit
// here and needs no shortening.
void tcpClient::associarGruposVeiculosLogin(QObject* solicitante, uint32_t logoid, QList<uint32_t> lstGrupos)
{
    enviarIdELista(*this, rAssociarGruposVeiculosLogin, solicitante, logoid, lstGrupos);
}

void tcpClient::carregarGrupoVeiculosRegra1(QObject* solicitante, int32_t regraid)
{
    // The frame carries the signed value, but the kept one is unsigned: a rule id of -1 would be
    // kept as 4294967295.
    enviar(rCarregarGrupoVeiculosRegra1, solicitante, QVariantList{uint(regraid)}, {{regraid, 0}});
}

void tcpClient::carregarGrupoVeiculosRegra2(QObject* solicitante, int32_t regraid)
{
    enviar(rCarregarGrupoVeiculosRegra2, solicitante, QVariantList{uint(regraid)}, {{regraid, 0}});
}

void tcpClient::insertGrupoRegra(QObject* solicitante, int32_t regraid, int32_t idmoto)
{
    // Rule at index 0 and idmoto at index 1, both kept as unsigned by the same conversion as
    // above, while the frame holds them signed.
    enviar(rInsertGrupoRegra, solicitante, QVariantList{uint(regraid), uint(idmoto)}, {{regraid, 0}, {idmoto, 1}});
}
