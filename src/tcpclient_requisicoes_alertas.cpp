// Request slots of tcpClient: the alerts of every device line, general embedded actions,
// pending commands, command groups, command expiry, inhibited devices and the reference
// point of an occurrence.
#include "tcpclient.h"

#include "cliconf.h"

namespace {

using R = tcpClient::requisicao;

// The alert requests of one device line: every line sends the same layouts under codes of
// its own (the lines without a delete of their own delete through the general one).
struct linhaEventos
{
    // The rows below fill these five members by position, so reordering them would pair codes with
    // the wrong slots. The formats must stay as noted on each member, because the shared helpers
    // pass a fixed number and order of values whichever line's row they get.
    R inserir;     // "ss": condition, action; keeps [condition, action, login]
    R atualizar;   // "Uss": alert, condition, action; keeps [alert, condition, action]
    R associar;    // "Ux": alert, one "U" record per vehicle; keeps [alert, vehicles...]
    R listar;      // "U": the constant 1
    R associacoes; // "0"
};

// The 0 before each log text is the rights bit, which makes enviar() skip its permission check. It
// has to be written out here only because the text comes after it. The log texts are spelled
// differently from the slot names and serve the log alone; the request goes by its code. Code 18,
// left out between 17 and 19, is the general delete further down.
constexpr linhaEventos lGeral{{"inserirEvento", 17, "ss", 0, "> inserirEvetos()"},
                              {"atualizarEvento", 19, "Uss", 0, "> atualizarEveto()"},
                              {"associarEventoVeiculos", 20, "Ux"},
                              {"getEventosEntidade", 21, "U"},
                              {"getAssociacaoEventoVeiculo", 22, "0"}};
// Same pattern as the general line: 148, skipped between insert and update, belongs to this line's
// own delete row.
constexpr linhaEventos lKRX600{{"inserirEventoKRX600", 147, "ss", 0, "> inserirEvetoKRX600()"},
                               {"atualizarEventoKRX600", 149, "Uss", 0, "> atualizarEvetoKRX600()"},
                               {"associarEventoVeiculosKRX600", 150, "Ux"},
                               {"getEventosEntidadeKRX600", 151, "U"},
                               {"getAssociacaoEventoVeiculoKRX600", 152, "0"}};
// Code 276 is skipped and no row here uses it; alerts of this line are deleted with
// excluirEvento(), code 18.
constexpr linhaEventos lYrq{{"inserirEventoYrq", 275, "ss", 0, "> inserirEvetosYrq()"},
                            {"atualizarEventoYrq", 277, "Uss", 0, "> atualizarEvetoYrq()"},
                            {"associarEventoVeiculosYrq", 278, "Ux"},
                            {"getEventosEntidadeYrq", 279, "U"},
                            {"getAssociacaoEventoVeiculoYrq", 280, "0"}};
// With no log text in any of these rows, enviar() builds the entry line from the name, for example
// " > inserirEventoMotos()".
constexpr linhaEventos lMotos{{"inserirEventoMotos", 281, "ss"},
                              {"atualizarEventoMotos", 283, "Uss"},
                              {"associarEventoVeiculosMotos", 284, "Ux"},
                              {"getEventosEntidadeMotos", 285, "U"},
                              {"getAssociacaoEventoVeiculoMotos", 286, "0"}};
// Only the insert row brings its own log text; the other four leave it null and are logged by
// name.
constexpr linhaEventos lPlonvatra{{"inserirEventoPlonvatra", 324, "ss", 0, "> inserirEvetosPlonvatra()"},
                                  {"atualizarEventoPlonvatra", 326, "Uss"},
                                  {"associarEventoVeiculosPlonvatra", 327, "Ux"},
                                  {"getEventosEntidadePlonvatra", 328, "U"},
                                  {"getAssociacaoEventoVeiculoPlonvatra", 329, "0"}};
constexpr linhaEventos lQuenzilLight{{"inserirEventoQuenzilLight", 330, "ss", 0, "> inserirEvetosQuenzilLight()"},
                                     {"atualizarEventoQuenzilLight", 332, "Uss"},
                                     {"associarEventoVeiculosQuenzilLight", 333, "Ux"},
                                     {"getEventosEntidadeQuenzilLight", 334, "U"},
                                     {"getAssociacaoEventoVeiculoQuenzilLight", 335, "0"}};
// The log texts that end in a semicolon are written as they stand; only the listing row falls back
// to the name.
constexpr linhaEventos lMoviraDadevorizeri{
    {"inserirEventoMoviraDadevorizeri", 339, "ss", 0, "> inserirEvetosMoviraDadevorizeri()"},
    {"atualizarEventoMoviraDadevorizeri", 341, "Uss", 0, "> atualizarEventoMoviraDadevorizeri();"},
    {"associarEventoVeiculosMoviraDadevorizeri", 342, "Ux", 0, "> associarEventoVeiculosMoviraDadevorizeri();"},
    {"getEventosEntidadeMoviraDadevorizeri", 343, "U"},
    {"getAssociacaoEventoVeiculoMoviraDadevorizeri", 344, "0", 0, "> getAssociacaoEventoVeiculoMoviraDadevorizeri();"}};

// The deletes stay outside linhaEventos because only two lines have one; a member for it would be
// empty in the other five rows.
constexpr R rExcluirEvento{"excluirEvento", 18, "U", 0, "> excluirEvetos()"};
constexpr R rExcluirEventoKRX600{"excluirEventoKRX600", 148, "U", 0, "> excluirEvetoKRX600()"};

// name, code, format[, command-rights bit[, entry message of the log line]]
constexpr R rGetAcaoEmbarcada{"getAcaoEmbarcada", 88, "0"};
constexpr R rGetDetalhesAcaoEmbarcada{"getDetalhesAcaoEmbarcada", 89, "U"};
// Fourteen letters for fourteen values: the id, the name, then "uss" four times for time,
// condition and action. A change here must be matched in the value list of insAcaoEmbarcada().
constexpr R rInsAcaoEmbarcada{"insAcaoEmbarcada", 86, "Usussussussuss"};
constexpr R rExcluirAcaoEmbarcada{"excluirAcaoEmbarcada", 87, "U"};
// Both letters are the same, so the format cannot tell a vehicle from an action; only the order in
// the slot does.
constexpr R rEmbarcarAcaoEmbarcada{"embarcarAcaoEmbarcada", 92, "UU"};
constexpr R rDesembarcarAcaoEmbarcada{"desembarcarAcaoEmbarcada", 91, "U"};
constexpr R rGetComandosPendentes{"getComandosPendentes", 71, "U"};
// By the count in tamanhoPedido(), each parameter costs 3 bytes besides its value, so this block
// takes 11 + 7 + 7 = 25 bytes, plus 1 and the header.
constexpr R rCancelarComando{"cancelarComando", 70, "LUU"};
constexpr R rInserirGrupoComando{"inserirGrupoComando", 127, "Uss"};
constexpr R rExcluirGrupoComando{"excluirGrupoComando", 128, "U"};
constexpr R rGetGrupoComando{"getGrupoComando", 129, "U"};
constexpr R rAplicarGrupoComando{"aplicarGrupoComando", 130, "UU"};
constexpr R rGetConfTempoExp{"getConfTempoExp", 125, "0"};
constexpr R rSetConfTempoExp{"setConfTempoExp", 126, "UUu"};
constexpr R rGetDispositivosInibidos{"getDispositivosInibidos", 131, "U"};
// This log text has no leading ">", so its entry line looks different from the others when the log
// is searched.
constexpr R rInserirPontoRefEvento{"inserirPontoRefEvento", 260, "LsUU", 0, "inserirPontoRefEvento()"};

// Shared body of the insert slots; the caller's row decides the code. The login is kept on the
// ticket but not sent. The ticket also keeps the texts as QString, while the block carries them in
// Latin-1, so a character outside Latin-1 can differ between the two.
void inserirEventoLinha(tcpClient& c, const R& r, QObject* solicitante, const cliConf* conf,
                        const QString& eveevento, const QString& eveacao)
{
    // Without a configuration the login is left empty just to get past this line: enviar() then
    // returns FALHA before it takes a ticket or writes anything.
    const QString login = conf ? conf->getLogin() : QString();
    c.enviar(r, solicitante, QVariantList{eveevento, eveacao, login},
             {{eveevento.toLatin1(), 0}, {eveacao.toLatin1(), 1}});
}

// Shared body of the update slots. Unlike the insert, the ticket starts with the alert id and
// holds no login, so code that reads tickets must not treat the two lists alike.
void atualizarEventoLinha(tcpClient& c, const R& r, QObject* solicitante, uint32_t eveoid,
                          const QString& eveevento, const QString& eveacao)
{
    c.enviar(r, solicitante, QVariantList{eveoid, eveevento, eveacao},
             {{eveoid, 0}, {eveevento.toLatin1(), 1}, {eveacao.toLatin1(), 2}});
}

// Shared body of the association slots. For alert 7 and vehicles 10 and 11 the ticket keeps [7,
// 10, 11], and the block carries 7 followed by an array of two records. An empty list is not
// stopped here, unlike in listVeiculosPanicoTeste(); it goes on to enviar() with the alert id
// alone on the ticket.
void associarEventoLinha(tcpClient& c, const R& r, QObject* solicitante, uint32_t eveoid,
                         const QList<uint32_t>& lstVeioid)
{
    // The array has to be built first: it is written into the connection's own array buffer, which
    // the next line hands to enviar() through bufferArray(). Building another array between the
    // two would replace these records while the size still described the old ones.
    const int tamanho = c.montarArrayIds(lstVeioid);
    c.enviar(r, solicitante, tcpClient::listaComIds(eveoid, lstVeioid), {{eveoid, 0}, {c.bufferArray(), 1, tamanho}});
}

// Shared body of the listing slots. Nothing is kept on the ticket, and the constant goes out as a
// 32-bit value to match "U".
void listarEventosLinha(tcpClient& c, const R& r, QObject* solicitante)
{
    c.enviar(r, solicitante, QVariant(), {{quint32(1), 0}});
}

} // namespace

// --- alerts ----------------------------------------------------------------------------------

void tcpClient::inserirEvento(QObject* solicitante, QString eveevento, QString eveacao)
{
    // The result of enviar() is dropped, here as in the other slots, so the caller gets neither
    // the ticket number nor FALHA. A block that cannot be built is reported later through
    // comandoNaoEnviado; a request stopped because no session is valid leaves only a log line.
    inserirEventoLinha(*this, lGeral.inserir, solicitante, m_conf, eveevento, eveacao);
}

void tcpClient::atualizarEvento(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao)
{
    atualizarEventoLinha(*this, lGeral.atualizar, solicitante, eveoid, eveevento, eveacao);
}

void tcpClient::associarEventoVeiculos(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid)
{
    associarEventoLinha(*this, lGeral.associar, solicitante, eveoid, lstVeioid);
}

void tcpClient::getEventosEntidade(QObject* solicitante) { listarEventosLinha(*this, lGeral.listar, solicitante); }

void tcpClient::getAssociacaoEventoVeiculo(QObject* solicitante)
{
    // No values are passed: for the format "0" enviar() itself adds the one empty parameter with
    // id 0.
    enviar(lGeral.associacoes, solicitante, QVariant());
}

void tcpClient::inserirEventoKRX600(QObject* solicitante, QString eveevento, QString eveacao)
{
    // The slots of a line differ from the general ones only in the row they name, here code 147
    // instead of 17. A row taken from another line would still fit the format and be sent, so
    // check the prefix when copying a slot.
    inserirEventoLinha(*this, lKRX600.inserir, solicitante, m_conf, eveevento, eveacao);
}

void tcpClient::atualizarEventoKRX600(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao)
{
    atualizarEventoLinha(*this, lKRX600.atualizar, solicitante, eveoid, eveevento, eveacao);
}

void tcpClient::associarEventoVeiculosKRX600(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid)
{
    associarEventoLinha(*this, lKRX600.associar, solicitante, eveoid, lstVeioid);
}

void tcpClient::getEventosEntidadeKRX600(QObject* solicitante) { listarEventosLinha(*this, lKRX600.listar, solicitante); }

void tcpClient::getAssociacaoEventoVeiculoKRX600(QObject* solicitante)
{
    enviar(lKRX600.associacoes, solicitante, QVariant());
    // Written after enviar() returns and whatever it returned, so this line marks the end of the
    // slot and does not show that a request went out.
    logRequisicao(lKRX600.associacoes.nome, "> getAssociacaoEventoVeiculoKRX600() saindo");
}

void tcpClient::inserirEventoYrq(QObject* solicitante, QString eveevento, QString eveacao)
{
    inserirEventoLinha(*this, lYrq.inserir, solicitante, m_conf, eveevento, eveacao);
}

void tcpClient::atualizarEventoYrq(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao)
{
    atualizarEventoLinha(*this, lYrq.atualizar, solicitante, eveoid, eveevento, eveacao);
}

void tcpClient::associarEventoVeiculosYrq(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid)
{
    // The list is copied twice, as array records for the block and as variants for the ticket, so
    // nothing refers to lstVeioid once the slot has returned.
    associarEventoLinha(*this, lYrq.associar, solicitante, eveoid, lstVeioid);
}

void tcpClient::getEventosEntidadeYrq(QObject* solicitante) { listarEventosLinha(*this, lYrq.listar, solicitante); }

void tcpClient::getAssociacaoEventoVeiculoYrq(QObject* solicitante)
{
    enviar(lYrq.associacoes, solicitante, QVariant());
}

void tcpClient::inserirEventoMotos(QObject* solicitante, QString eveevento, QString eveacao)
{
    inserirEventoLinha(*this, lMotos.inserir, solicitante, m_conf, eveevento, eveacao);
}

void tcpClient::atualizarEventoMotos(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao)
{
    atualizarEventoLinha(*this, lMotos.atualizar, solicitante, eveoid, eveevento, eveacao);
}

void tcpClient::associarEventoVeiculosMotos(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid)
{
    associarEventoLinha(*this, lMotos.associar, solicitante, eveoid, lstVeioid);
}

void tcpClient::getEventosEntidadeMotos(QObject* solicitante) { listarEventosLinha(*this, lMotos.listar, solicitante); }

void tcpClient::getAssociacaoEventoVeiculoMotos(QObject* solicitante)
{
    enviar(lMotos.associacoes, solicitante, QVariant());
}

void tcpClient::inserirEventoPlonvatra(QObject* solicitante, QString eveevento, QString eveacao)
{
    inserirEventoLinha(*this, lPlonvatra.inserir, solicitante, m_conf, eveevento, eveacao);
}

void tcpClient::atualizarEventoPlonvatra(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao)
{
    atualizarEventoLinha(*this, lPlonvatra.atualizar, solicitante, eveoid, eveevento, eveacao);
}

void tcpClient::associarEventoVeiculosPlonvatra(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid)
{
    associarEventoLinha(*this, lPlonvatra.associar, solicitante, eveoid, lstVeioid);
}

void tcpClient::getEventosEntidadePlonvatra(QObject* solicitante) { listarEventosLinha(*this, lPlonvatra.listar, solicitante); }

void tcpClient::getAssociacaoEventoVeiculoPlonvatra(QObject* solicitante)
{
    enviar(lPlonvatra.associacoes, solicitante, QVariant());
}

void tcpClient::inserirEventoQuenzilLight(QObject* solicitante, QString eveevento, QString eveacao)
{
    inserirEventoLinha(*this, lQuenzilLight.inserir, solicitante, m_conf, eveevento, eveacao);
}

void tcpClient::atualizarEventoQuenzilLight(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao)
{
    atualizarEventoLinha(*this, lQuenzilLight.atualizar, solicitante, eveoid, eveevento, eveacao);
}

void tcpClient::associarEventoVeiculosQuenzilLight(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid)
{
    associarEventoLinha(*this, lQuenzilLight.associar, solicitante, eveoid, lstVeioid);
}

void tcpClient::getEventosEntidadeQuenzilLight(QObject* solicitante) { listarEventosLinha(*this, lQuenzilLight.listar, solicitante); }

void tcpClient::getAssociacaoEventoVeiculoQuenzilLight(QObject* solicitante)
{
    enviar(lQuenzilLight.associacoes, solicitante, QVariant());
}

void tcpClient::inserirEventoMoviraDadevorizeri(QObject* solicitante, QString eveevento, QString eveacao)
{
    inserirEventoLinha(*this, lMoviraDadevorizeri.inserir, solicitante, m_conf, eveevento, eveacao);
}

void tcpClient::atualizarEventoMoviraDadevorizeri(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao)
{
    atualizarEventoLinha(*this, lMoviraDadevorizeri.atualizar, solicitante, eveoid, eveevento, eveacao);
}

void tcpClient::associarEventoVeiculosMoviraDadevorizeri(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid)
{
    associarEventoLinha(*this, lMoviraDadevorizeri.associar, solicitante, eveoid, lstVeioid);
}

void tcpClient::getEventosEntidadeMoviraDadevorizeri(QObject* solicitante) { listarEventosLinha(*this, lMoviraDadevorizeri.listar, solicitante); }

void tcpClient::getAssociacaoEventoVeiculoMoviraDadevorizeri(QObject* solicitante)
{
    enviar(lMoviraDadevorizeri.associacoes, solicitante, QVariant());
}

// The ticket holds a list with the id as its single element, not the bare id that
// excluirAcaoEmbarcada() keeps; whoever reads it has to take element 0.
void tcpClient::excluirEvento(QObject* solicitante, uint32_t eveoid)
{
    enviar(rExcluirEvento, solicitante, QVariantList{eveoid}, {{eveoid, 0}});
}

void tcpClient::excluirEventoKRX600(QObject* solicitante, uint32_t eveoid)
{
    enviar(rExcluirEventoKRX600, solicitante, QVariantList{eveoid}, {{eveoid, 0}});
}

// --- embedded actions ----------------------------------------------------------------------------

void tcpClient::getAcaoEmbarcada(QObject* solicitante) { enviar(rGetAcaoEmbarcada, solicitante, QVariant()); }

void tcpClient::getDetalhesAcaoEmbarcada(QObject* solicitante, uint32_t acemoid)
{
    enviar(rGetDetalhesAcaoEmbarcada, solicitante, acemoid, {{acemoid, 0}});
}

// The four steps are sent whether filled in or not, with the time of step k under parameter id 3k
// - 1: 2, 5, 8 and 11, each followed by its condition and action. Since only the low byte of a
// time travels, 300 would arrive as 44; callers must keep times within 0 to 255. The ticket keeps
// the action id alone.
void tcpClient::insAcaoEmbarcada(QObject* solicitante, uint32_t acemoid, QString acemnome, int tempo1,
                                 QString condicao1, QString acao1, int tempo2, QString condicao2, QString acao2,
                                 int tempo3, QString condicao3, QString acao3, int tempo4, QString condicao4,
                                 QString acao4)
{
    // Each time travels as one byte: its low 8 bits.
    enviar(rInsAcaoEmbarcada, solicitante, acemoid,
           {{acemoid, 0},
            {acemnome.toLatin1(), 1},
            {tempo1, 2},
            {condicao1.toLatin1(), 3},
            {acao1.toLatin1(), 4},
            {tempo2, 5},
            {condicao2.toLatin1(), 6},
            {acao2.toLatin1(), 7},
            {tempo3, 8},
            {condicao3.toLatin1(), 9},
            {acao3.toLatin1(), 10},
            {tempo4, 11},
            {condicao4.toLatin1(), 12},
            {acao4.toLatin1(), 13}});
}

void tcpClient::excluirAcaoEmbarcada(QObject* solicitante, uint32_t logoid)
{
    // The id travels and is kept on the ticket as a plain number, so the reply can be matched to
    // the deleted entry.
    enviar(rExcluirAcaoEmbarcada, solicitante, logoid, {{logoid, 0}});
}

// The vehicle goes first and the action second, but the ticket keeps only the action; the vehicle
// cannot be recovered from it. desembarcarAcaoEmbarcada() does the reverse and keeps the vehicle.
void tcpClient::embarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid, uint32_t acemoid)
{
    enviar(rEmbarcarAcaoEmbarcada, solicitante, acemoid, {{veioid, 0}, {acemoid, 1}});
}

void tcpClient::desembarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid)
{
    enviar(rDesembarcarAcaoEmbarcada, solicitante, veioid, {{veioid, 0}});
}

// --- pending commands, command groups, command expiry ------------------------------------------

void tcpClient::getComandosPendentes(QObject* solicitante, uint32_t veioid)
{
    enviar(rGetComandosPendentes, solicitante, veioid, {{veioid, 0}});
}

void tcpClient::cancelarComando(QObject* solicitante, uint64_t comoid, uint32_t logoid, uint32_t veioid)
{
    // The cast picks one QVariant constructor: where uint64_t is unsigned long, passing it
    // directly would be ambiguous. Only the command id is kept, not logoid or veioid.
    enviar(rCancelarComando, solicitante, qulonglong(comoid), {{comoid, 0}, {logoid, 1}, {veioid, 2}});
}

// Both texts are sent without being cut to a length. A configuration too long for the frame makes
// enviar() refuse the whole request before a ticket is taken, so a shortened group is not sent.
void tcpClient::inserirGrupoComando(QObject* solicitante, uint32_t grcooid, QString grconome,
                                    QString grcoconfiguracao)
{
    // The ticket keeps the id: a saved group's acceptance reads as its update.
    enviar(rInserirGrupoComando, solicitante, QVariant(uint(grcooid)),
           {{grcooid, 0}, {grconome.toLatin1(), 1}, {grcoconfiguracao.toLatin1(), 2}});
}

void tcpClient::excluirGrupoComando(QObject* solicitante, uint32_t grcooid)
{
    // Nothing is kept on the ticket, so the group id cannot be read back from it when the reply
    // comes; the same holds for the next two slots.
    enviar(rExcluirGrupoComando, solicitante, QVariant(), {{grcooid, 0}});
}

void tcpClient::getGrupoComando(QObject* solicitante, uint32_t grcooid)
{
    enviar(rGetGrupoComando, solicitante, QVariant(), {{grcooid, 0}});
}

// The group goes first and the vehicle second, the opposite of embarcarAcaoEmbarcada(), where the
// vehicle leads. Both formats are "UU", so swapped ids would be sent without any refusal.
void tcpClient::aplicarGrupoComando(QObject* solicitante, uint32_t grcooid, uint32_t veioid)
{
    enviar(rAplicarGrupoComando, solicitante, QVariant(), {{grcooid, 0}, {veioid, 1}});
}

void tcpClient::getConfTempoExp(QObject* solicitante) { enviar(rGetConfTempoExp, solicitante, QVariant()); }

// The values go out as received, with no conversion or range check. The two times are both "U", so
// only their order tells GPRS from satellite.
void tcpClient::setConfTempoExp(QObject* solicitante, uint32_t tempoGprs, uint32_t tempoSatelital,
                                uint8_t gerarPopUp)
{
    enviar(rSetConfTempoExp, solicitante, QVariant(), {{tempoGprs, 0}, {tempoSatelital, 1}, {gerarPopUp, 2}});
}

// --- inhibited devices, reference point of an occurrence -----------------------------------------

void tcpClient::getDispositivosInibidos(QObject* solicitante, uint32_t veioid)
{
    // The vehicle id is kept because the ticket is where the requester's context survives until
    // the reply.
    enviar(rGetDispositivosInibidos, solicitante, veioid, {{veioid, 0}});
}

// The block carries the occurrence id as unsigned 64-bit, while the ticket keeps it as qlonglong,
// unlike the qulonglong of cancelarComando(). Height comes before width, and as both are "U" a
// swap would pass the format.
void tcpClient::inserirPontoRefEvento(QObject* solicitante, uint64_t ocooid, QString porenome, uint32_t porealtura,
                                      uint32_t porelargura)
{
    enviar(rInserirPontoRefEvento, solicitante, qlonglong(ocooid),
           {{ocooid, 0}, {porenome.toLatin1(), 1}, {porealtura, 2}, {porelargura, 3}});
}
