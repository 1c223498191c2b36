// Request slots of driving time: driving-time types and rules, scheduled report jobs and
// the reports they generated, holiday tables, absences, justifications and the time-clock
// adjustment macros.
#include "tcpclient.h"
#include "tcpclient_requisicoes_apoio.h"

#include "regiaoidioma.h"

#include <vector>

using namespace requisicoes;

namespace {

using R = tcpClient::requisicao;

// The scheduled job: acao, id, name, five ids and days, four flags, seven journeys, five
// flags, the language, three flags, one value and the seventy column flags.
constexpr const char FORMATO_ROTINA[] =
    "cUsUUUUUccccUUUUUUUcccccHcccU"
    "cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc";
// sizeof counts the closing zero of the literal, hence the - 1. The first line of the format has
// 29 letters and the second 70, which makes 99; a letter added or removed stops the build here.
static_assert(sizeof(FORMATO_ROTINA) - 1 == 99, "one format character per parameter");
// The size is in bytes, so this also holds the flags to one byte each, as the single-byte letters
// of the format need.
static_assert(sizeof(stRotinaAgendada::colunas) == 70, "seventy column flags");

// name, code, format[, command-rights bit[, entry message of the log line ("": none)]]
constexpr R rGetTiposTempoDirecao{"getTiposTempoDirecao", 362, "0"};
constexpr R rSetTipoTempoDirecaoMacroRb72{"setTipoTempoDirecaoMacroRb72", 364, "UU"};
constexpr R rGetTempoDirecaoRegras{"getTempoDirecaoRegras", 420, "0", 0, ""};
constexpr R rGetTDRegras{"getTDRegras", 442, "0", 0, ""};
constexpr R rInsereRegraTempoDirecao{"insereRegraTempoDirecao", 418, "cUsUUUUUUUUUUUUUUU", 0, ""};
// One U fewer than the row of 418, which is the place of the active flag; enviarRegra() must get
// comAtiva as false with this row and true with the other.
constexpr R rAlteraRegraTempoDirecao{"alteraRegraTempoDirecao", 436, "cUsUUUUUUUUUUUUUU", 0, ""};
constexpr R rExcluirRegraTempoDirecao{"excluirRegraTempoDirecao", 419, "cUsc", 0, ""};
constexpr R rGetRotinasAgendadas{"getRotinasAgendadas", 367, "0", 0, ""};
constexpr R rInserirAtualizaRotinaAgendada{"inserirAtualizaRotinaAgendada", 366, FORMATO_ROTINA, 0, ""};
constexpr R rGetRelatoriosTDgerados{"getRelatoriosTDgerados", 350, "0", 0, ""};
constexpr R rLogDtDownload{"logDtDownload", 451, "U"};
constexpr R rGetGruposFeriados{"getGruposFeriados", 347, "0", 0, ""};
constexpr R rGetFeriados{"getFeriados", 348, "0", 0, ""};
constexpr R rInsereAtualizaGrupoFeriado{"insereAtualizaGrupoFeriado", 349, "cUsx"};
constexpr R rGetJustificativasAusencia{"getJustificativasAusencia", 433, "0", 0, ""};
constexpr R rSalvarEditarExcluirAusencia{"salvarEditarExcluirAusencia", 434, "UUUssU", 0, ""};
constexpr R rGetAusencias{"getAusencias", 435, "Uss", 0, ""};
constexpr R rCarregarJustificativas{"carregarJustificativas", 425, "0"};
constexpr R rAtualizaJustificativas{"atualizaJustificativas", 426, "Us"};
constexpr R rApagaJustificativas{"apagaJustificativas", 427, "U"};
constexpr R rBuscaMacroAjusteTempoDirecao{"buscaMacroAjusteTempoDirecao", 428, "Uss"};
constexpr R rAtualizaMacroAjuste{"atualizaMacroAjuste", 429, "UUsUUUU"};
constexpr R rExcluirMacroAjuste{"excluirMacroAjuste", 430, "UUU"};

// The texts of absences, justifications and adjustment macros go through a 256-byte buffer.
constexpr int BUFFER_TEXTO = 256;

// Appends values under consecutive ids.
class parametros
{
public:
    // The number only reserves memory; quantidade() reports what was really appended.
    explicit parametros(int quantidade) { m_valores.reserve(size_t(quantidade)); }
    template <typename T>
    parametros& operator<<(const T& valor)
    {
        // The size before the insertion becomes the id: the first value gets 0, the second 1. The
        // order of the << calls is therefore the order of the format's letters, and moving one
        // call renumbers all values after it.
        m_valores.emplace_back(valor, int(m_valores.size()));
        return *this;
    }
    // The pointer holds only while the object lives and nothing more is appended, since growing
    // the vector may move its values.
    const valorParametro* dados() const { return m_valores.data(); }
    int quantidade() const { return int(m_valores.size()); }

private:
    std::vector<valorParametro> m_valores;
};

// A rule as 418 (with its active flag, widened to 32 bits, at id 12) and 436 (without)
// send it. Neither sends the number of drivers bound to the rule.
parametros parametrosRegra(int acao, const stTempoDirecaoRegra& r, bool comAtiva)
{
    // 18 is the count with the active flag; without it, 17 values are appended.
    parametros p(18);
    p << acao << r.id << latin1(r.nome) << r.jornada << r.conducaoDiaria << r.conducaoContinua
      << r.descansoAnterior << r.paradas << r.jornadasSemana << r.descansoSemana << r.trocaJornada << r.almoco;
    // The twelve values above have ids 0 to 11. With the flag at 12 the last five get 13 to 17,
    // without it 12 to 16, so the flag must stay between the two groups.
    if (comAtiva)
        p << quint32(r.ativa);
    p << r.hrsTrabSemana << r.hrsDirSemana << r.limJornada << r.trocaTurno << r.hrExPermTbt;
    return p;
}

// The rule slots: a null rule forms no request.
void enviarRegra(tcpClient& c, const R& r, QObject* solicitante, int acao, const stTempoDirecaoRegra* regra,
                 bool comAtiva)
{
    // The rule is dereferenced below, so a null pointer has to leave here; the refusal is reported
    // for the row of the slot that was called.
    if (!regra) {
        c.recusarEnvio(r, solicitante, -1);
        return;
    }
    // Kept in a named variable because dados() points into it: it has to outlive the call to
    // enviar().
    const parametros p = parametrosRegra(acao, *regra, comAtiva);
    c.enviar(r, solicitante, QVariant(acao), p.dados(), p.quantidade());
}

} // namespace

// --- driving-time types and rules ----------------------------------------------------------

void tcpClient::getTiposTempoDirecao(QObject* solicitante) { enviar(rGetTiposTempoDirecao, solicitante, QVariant()); }

void tcpClient::setTipoTempoDirecaoMacroRb72(QObject* solicitante, int macroId, int tipo)
{
    enviar(rSetTipoTempoDirecaoMacroRb72, solicitante, QVariant(), {{macroId, 0}, {tipo, 1}});
}

void tcpClient::getTempoDirecaoRegras(QObject* solicitante) { enviar(rGetTempoDirecaoRegras, solicitante, QVariant()); }

void tcpClient::getTDRegras(QObject* solicitante) { enviar(rGetTDRegras, solicitante, QVariant()); }

void tcpClient::insereRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra)
{
    // The row and the last argument belong together: 418 has a letter for the active flag, so true
    // is required here.
    enviarRegra(*this, rInsereRegraTempoDirecao, solicitante, acao, regra, true);
}

void tcpClient::alteraRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra)
{
    enviarRegra(*this, rAlteraRegraTempoDirecao, solicitante, acao, regra, false);
}

void tcpClient::excluirRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra)
{
    // This slot has its own null test because it does not go through enviarRegra(): it sends four
    // values instead of the whole rule.
    if (!regra) {
        recusarEnvio(rExcluirRegraTempoDirecao, solicitante, -1);
        return;
    }
    // The journey limit's low byte.
    enviar(rExcluirRegraTempoDirecao, solicitante, QVariant(acao),
           {{acao, 0}, {regra->id, 1}, {latin1(regra->nome), 2}, {quint8(regra->jornada), 3}});
}

// --- scheduled report jobs and generated reports ------------------------------------------------

void tcpClient::getRotinasAgendadas(QObject* solicitante) { enviar(rGetRotinasAgendadas, solicitante, QVariant()); }

// The values are appended in blocks that follow FORMATO_ROTINA from left to right. A new field
// needs its letter at the same place in the format, and the counts of 99 here and in the
// static_assert have to change with it.
void tcpClient::inserirAtualizaRotinaAgendada(QObject* solicitante, int acao, stRotinaAgendada* rotina)
{
    if (!rotina) {
        recusarEnvio(rInserirAtualizaRotinaAgendada, solicitante, -1);
        return;
    }
    const stRotinaAgendada& r = *rotina;
    parametros p(99);
    // Ids 0 to 11: action, id, name, five ids and days, and the four file flags.
    p << acao << r.id << latin1(r.nome) << r.grupoMotoristas << r.tabelaFeriados << r.diaProcessamento
      << r.diaInicial << r.diaFinal << r.analiticoCsv << r.analiticoPdf << r.consolidadoCsv << r.consolidadoPdf;
    // The seven journeys take ids 12 to 18, in the order of the array.
    for (qint32 segundos : r.jornada)
        p << segundos;
    // Ids 19 to 23; the language that follows gets 24, the only H of the format.
    p << r.eventoCsv << r.eventoPdf << r.eventoPorMotorista << r.detalhadoCsv << r.detalhadoPdf;
    // The language the program runs in: the automatic choice resolved, never 1.
    p << RegiaoIdioma::instancia()->getIdiomaEfetivo();
    // Ids 25 to 28, which completes the 29 letters of the first format line.
    p << r.gerarAjustes << r.analiticoColunasCsv << r.analiticoColunasPdf << r.valorExtra;
    // The column flags fill ids 29 to 98, so the index of a column in the array is its id less 29:
    // column 0 is parameter 29 and column 69 is parameter 98.
    for (quint8 coluna : r.colunas)
        p << coluna;
    // The count comes from the values themselves, and the action is kept with the request.
    enviar(rInserirAtualizaRotinaAgendada, solicitante, QVariant(acao), p.dados(), p.quantidade());
}

void tcpClient::getRelatoriosTDgerados(QObject* solicitante)
{
    enviar(rGetRelatoriosTDgerados, solicitante, QVariant());
}

void tcpClient::logDtDownload(QObject* solicitante, uint32_t tdroid)
{
    enviar(rLogDtDownload, solicitante, QVariant(), {{tdroid, 0}});
}

// --- holiday tables ----------------------------------------------------------------------------

void tcpClient::getGruposFeriados(QObject* solicitante) { enviar(rGetGruposFeriados, solicitante, QVariant()); }

void tcpClient::getFeriados(QObject* solicitante) { enviar(rGetFeriados, solicitante, QVariant()); }

void tcpClient::insereAtualizaGrupoFeriado(QObject* solicitante, int acao, int id, QString nome,
                                           QList<stFeriado>* feriados)
{
    // No list (a deletion): an array of no holiday.
    const QList<stFeriado> lista = feriados ? *feriados : QList<stFeriado>();
    // With an empty list the lambda has no record to add, but the array is still sent as parameter
    // 3 and the format keeps its x, unlike in insMacroRb72(), which drops it.
    const int tamanho = montarArray(lista.size(), [&](int i) {
        const stFeriado& f = lista.at(i);
        // The date travels as text such as 2024-12-25, whatever the language of the program; an
        // invalid QDate gives an empty text.
        return adicionar_registro_array(
            "Uss", {{f.id, 0}, {latin1(f.descricao), 1}, {latin1(f.data.toString(QStringLiteral("yyyy-MM-dd"))), 2}});
    });
    enviar(rInsereAtualizaGrupoFeriado, solicitante, QVariant(acao),
           {{acao, 0}, {id, 1}, {latin1(nome), 2}, {bufferArray(), 3, tamanho}});
}

// --- absences and justifications -----------------------------------------------------------------

void tcpClient::getJustificativasAusencia(QObject* solicitante)
{
    enviar(rGetJustificativasAusencia, solicitante, QVariant());
}

void tcpClient::salvarEditarExcluirAusencia(QObject* solicitante, int32_t idAusencia, int32_t idMotorista,
                                            int32_t justAusencia, int32_t tipo, QDate dtInicial, QDate dtFinal)
{
    // The times widen the two dates to whole days: an absence from 3 to 5 March runs from 00:00:00
    // on the 3rd to 23:59:59 on the 5th, and the same date given twice covers that one day. The
    // argument tipo stands before the dates but is sent after them, as the last U.
    enviar(rSalvarEditarExcluirAusencia, solicitante, QVariant(),
           {{idAusencia, 0},
            {idMotorista, 1},
            {justAusencia, 2},
            {dataHora(dtInicial, "00:00:00"), 3},
            {dataHora(dtFinal, "23:59:59"), 4},
            {tipo, 5}});
}

void tcpClient::getAusencias(QObject* solicitante, int32_t idmotorista, QDate dtInicial, QDate dtFinal)
{
    // The same day limits as in salvarEditarExcluirAusencia(), so a search for the dates of an
    // absence spans the same time as the absence itself.
    enviar(rGetAusencias, solicitante, QVariant(),
           {{idmotorista, 0}, {dataHora(dtInicial, "00:00:00"), 1}, {dataHora(dtFinal, "23:59:59"), 2}});
}

void tcpClient::carregarJustificativas(QObject* solicitante)
{
    enviar(rCarregarJustificativas, solicitante, QVariant());
}

void tcpClient::atualizaJustificativas(QObject* solicitante, int32_t justidicativa, QString nome)
{
    // The name is limited by latin1Cortado(), while insereAtualizaGrupoFeriado() sends its name
    // through latin1() without that limit.
    enviar(rAtualizaJustificativas, solicitante, QVariant(),
           {{justidicativa, 0}, {latin1Cortado(nome, BUFFER_TEXTO), 1}});
}

void tcpClient::apagaJustificativas(QObject* solicitante, int32_t justidicativa)
{
    enviar(rApagaJustificativas, solicitante, QVariant(), {{justidicativa, 0}});
}

// --- time-clock adjustment macros ------------------------------------------------------------------

void tcpClient::buscaMacroAjusteTempoDirecao(QObject* solicitante, int32_t motorista, QDateTime inicial,
                                             QDateTime final)
{
    // The seconds are set here so that the last minute counts in full: a period from 08:00 to
    // 17:30 is asked for as 08:00:00 to 17:30:59.
    enviar(rBuscaMacroAjusteTempoDirecao, solicitante, QVariant(),
           {{motorista, 0}, {dataMinuto(inicial, "00"), 1}, {dataMinuto(final, "59"), 2}});
}

void tcpClient::atualizaMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, QDateTime data_macro,
                                    int32_t motorista, int32_t veiculo, int32_t tipo_tempo_direcao,
                                    int32_t justificativa)
{
    // The seconds are 59, as at the end of a search period: a macro at 14:05 is sent as 14:05:59,
    // which lies within a search that starts or ends at 14:05.
    enviar(rAtualizaMacroAjuste, solicitante, QVariant(),
           {{origem, 0},
            {idMacro, 1},
            {dataMinuto(data_macro, "59"), 2},
            {motorista, 3},
            {veiculo, 4},
            {tipo_tempo_direcao, 5},
            {justificativa, 6}});
}

// An insertion is an update with origem 0 and idMacro 0. It logs its own name, but the request
// goes out under the row of atualizaMacroAjuste() with code 429, so a change to that slot applies
// to insertions too.
void tcpClient::insereMacroAjuste(QObject* solicitante, QDateTime data_macro, int32_t motorista, int32_t veiculo,
                                  int32_t tipo_tempo_direcao, int32_t justificativa)
{
    logRequisicao("insereMacroAjuste", "> insereMacroAjuste()");
    atualizaMacroAjuste(solicitante, 0, 0, data_macro, motorista, veiculo, tipo_tempo_direcao, justificativa);
}

void tcpClient::excluirMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, int32_t justificativa)
{
    // Names the macro by the same pair, origem and idMacro, that atualizaMacroAjuste() sends
    // first, and adds the justification.
    enviar(rExcluirMacroAjuste, solicitante, QVariant(), {{origem, 0}, {idMacro, 1}, {justificativa, 2}});
}
