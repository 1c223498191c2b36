// Request slots of the keypad layouts of RB64, PRV8, QLTR and AVL terminals and of the
// KRX600 embedded actions and action layouts.
#include "tcpclient.h"
#include "tcpclient_requisicoes_apoio.h"

#include <vector>

using namespace requisicoes;

namespace {

using R = tcpClient::requisicao;

// The RB64 layout: its id, its name and 15 message, 15 fault and 5 pre-configured key texts.
constexpr int RB64_MENSAGENS = 15;
constexpr int RB64_DEFEITOS = 15;
constexpr int RB64_PRECONFIGURADAS = 5;
// One "U" for the layout id, then 36 "s": the name plus 15 + 15 + 5 key texts, 37 characters in
// all. sizeof also counts the closing NUL, hence the - 1 in the check below. That check compares
// the length only, so a wrong letter inside the string would still compile.
constexpr const char FORMATO_RB64[] = "Ussssssssssssssssssssssssssssssssssss";
static_assert(sizeof(FORMATO_RB64) - 1 == 2 + RB64_MENSAGENS + RB64_DEFEITOS + RB64_PRECONFIGURADAS,
              "one format character per parameter");
// An AVL layout holds at most 64 macros.
constexpr int AVL_MACROS = 64;

// name, code, format[, command-rights bit[, entry message of the log line]]
constexpr R rAtualizarLayoutTeclado{"atualizarLayoutTeclado", 52, FORMATO_RB64};
constexpr R rExcluirLayoutTeclado{"excluirLayoutTeclado", 53, "U"};
// Format "0" marks a request without parameters: the slots that use it call enviar with no value
// list.
constexpr R rGetLayoutTeclado{"getLayoutTeclado", 54, "0"};
constexpr R rGetDetalhesLayoutTeclado{"getDetalhesLayoutTeclado", 55, "U"};
// Vehicle id first, layout id second. Both are "U", so swapping them would still fit the format
// and nothing here would notice.
constexpr R rEmbarcarLayoutTeclado{"embarcarLayoutTeclado", 56, "UU"};
constexpr R rGetLayoutAtual{"getLayoutAtual", 64, "U"};
constexpr R rGetMensagensRB64{"getMensagensRB64", 79, "0"};

// The third parameter is a single "s" that holds all the messages, unlike the RB64 layout with one
// "s" per key.
constexpr R rAtualizarTecladoPRV8{"atualizarTecladoPRV8", 352, "Uss"};
constexpr R rGetLayoutPRV8{"getLayoutPRV8", 353, "0"};
constexpr R rGetDetalhesLayoutPRV8{"getDetalhesLayoutPRV8", 354, "U"};
constexpr R rExcluirLayoutTecladoPRV8{"excluirLayoutTecladoPRV8", 355, "U"};
constexpr R rBuscarVeiculosEmbarcadosPRV8{"buscarVeiculosEmbarcadosPRV8", 356, "U"};
constexpr R rEmbarcarTecladoPRV8{"embarcarTecladoPRV8", 357, "UU"};
constexpr R rDesembarcarLayoutPRV8{"desembarcarLayoutPRV8", 358, "U"};
constexpr R rDecodificaSenhaPRV8{"decodificaSenhaPRV8", 360, "Us", 0, ""};
constexpr R rGetLayoutAtualPRV8{"getLayoutAtualPRV8", 361, "U"};

constexpr R rInsLayoutMacro{"insLayoutMacro", 97, "Uss"};
constexpr R rExcluirLayoutMacro{"excluirLayoutMacro", 98, "U"};
constexpr R rGetLayoutMacro{"getLayoutMacro", 99, "0"};
constexpr R rGetDetalhesLayoutMacro{"getDetalhesLayoutMacro", 100, "U"};
constexpr R rEmbarcarLayoutMacro{"embarcarLayoutMacro", 101, "UU"};
constexpr R rDesembarcarLayoutMacro{"desembarcarLayoutMacro", 104, "U"};
constexpr R rGetLayoutQLTRAtual{"getLayoutQLTRAtual", 103, "U"};
// The code of the embedded action now on a vehicle: its reply is read as that reply.
constexpr R rGetLayoutMacroAtual{"getLayoutMacroAtual", 90, "U"};
// Vehicle id, form id and the configuration as one text.
constexpr R rEnviarFormularioQLTR{"enviarFormularioQLTR", 102, "UUs"};
constexpr R rGetMensagensQLTR{"getMensagensQLTR", 113, "0"};

// "x" is a nested array built beforehand in the client's array buffer; it is the one kind of value
// in this table that goes to enviar with an explicit size.
constexpr R rInsLayoutAvl{"insLayoutAvl", 115, "Usx"};
constexpr R rDelLayoutAvl{"delLayoutAvl", 116, "U"};
constexpr R rGetLayoutAvl{"getLayoutAvl", 117, "0"};
constexpr R rGetDetalheLayoutAvl{"getDetalheLayoutAvl", 118, "U"};
constexpr R rEmbarcarLayoutAvl{"embarcarLayoutAvl", 119, "UU"};
constexpr R rDesembarcarLayoutAvl{"desembarcarLayoutAvl", 120, "U"};
constexpr R rGetLayoutAtualAvl{"getLayoutAtualAvl", 121, "U"};
// The small "u" is an 8-bit value, while "U" takes the 32-bit ids.
constexpr R rEnviarFormularioAvl{"enviarFormularioAvl", 122, "Uu"};

// The letters follow the order of the frame, not that of the slot's arguments: id, name, a byte,
// condition, action and last the 16-bit time, which the slot receives right after the name.
constexpr R rInsAcaoEmbarcadaKRX600{"insAcaoEmbarcadaKRX600", 166, "Usussh"};
constexpr R rExcluirAcaoEmbarcadaKRX600{"excluirAcaoEmbarcadaKRX600", 167, "U"};
constexpr R rGetAcaoEmbarcadaKRX600{"getAcaoEmbarcadaKRX600", 168, "0"};
constexpr R rGetAcaoEmbarcadaDetalheKRX600{"getAcaoEmbarcadaDetalheKRX600", 169, "U"};
// Vehicle id, then action id. The query for the current layout, code 176, needs the vehicle alone.
constexpr R rGetAcaoEmbarcadaAtualKRX600{"getAcaoEmbarcadaAtualKRX600", 170, "UU"};
constexpr R rDesembarcarLayoutAcaoEmbarcadaKRX600{"desembarcarLayoutAcaoEmbarcadaKRX600", 171, "U"};
constexpr R rEmbarcarLayoutAcaoEmbarcadaKRX600{"embarcarLayoutAcaoEmbarcadaKRX600", 172, "UU"};
constexpr R rInsLayoutAcaoEmbarcadaKRX600{"insLayoutAcaoEmbarcadaKRX600", 173, "Uss"};
constexpr R rExcluirLayoutAcaoEmbarcadaKRX600{"excluirLayoutAcaoEmbarcadaKRX600", 174, "U"};
constexpr R rGetLayoutAcaoEmbarcadaKRX600{"getLayoutAcaoEmbarcadaKRX600", 175, "0"};
constexpr R rGetLayoutAcaoEmbarcadaAtualKRX600{"getLayoutAcaoEmbarcadaAtualKRX600", 176, "U"};
constexpr R rGetLayoutAcaoEmbarcadaDetalheKRX600{"getLayoutAcaoEmbarcadaDetalheKRX600", 177, "U"};

// The first n texts of a list, from id 'id' on; a list shorter than n goes with empty texts.
void acrescentarTextos(std::vector<valorParametro>& valores, const QStringList& textos, int n, int id)
{
    // QStringList::value gives an empty string past the end, where at() would be out of bounds. So
    // exactly n values are appended whatever the list's length, which keeps the total in step with
    // the format; texts from index n on are dropped. With n = 5, id = 32 and a list of three
    // texts, parameters 32 to 34 carry the texts and 35 and 36 go empty.
    for (int i = 0; i < n; ++i)
        valores.emplace_back(latin1(textos.value(i)), id + i);
}

} // namespace

// --- RB64 ------------------------------------------------------------------------------------

void tcpClient::atualizarLayoutTeclado(QObject* solicitante, uint32_t lateoid, QString latenome,
                                       QStringList lstlatemens, QStringList lstlatedef, QStringList lstlatepreconf)
{
    // The 37 values are gathered in a vector because most of them come from loops; the other slots
    // of this file write theirs as a braced list.
    std::vector<valorParametro> valores;
    valores.reserve(sizeof(FORMATO_RB64) - 1);
    // Parameter ids run without gaps from 0, in the order of the format letters. Appending in
    // another order would put a text where the id is expected.
    valores.emplace_back(lateoid, 0);
    valores.emplace_back(latin1(latenome), 1);
    // Messages take ids 2 to 16.
    acrescentarTextos(valores, lstlatemens, RB64_MENSAGENS, 2);
    // Faults start at 2 + 15 = 17 and end at 31.
    acrescentarTextos(valores, lstlatedef, RB64_DEFEITOS, 2 + RB64_MENSAGENS);
    // Pre-configured texts start at 2 + 15 + 15 = 32 and end at 36, the last of the 37 parameters.
    // Each start is derived from the counts, so changing a count moves the later blocks, and the
    // format string must then change with it.
    acrescentarTextos(valores, lstlatepreconf, RB64_PRECONFIGURADAS, 2 + RB64_MENSAGENS + RB64_DEFEITOS);
    // enviar gets a bare pointer and a count into a local vector, so the pointer must not be used
    // after this slot returns. The layout id is kept with the ticket as the one element of a list.
    enviar(rAtualizarLayoutTeclado, solicitante, QVariantList{uint(lateoid)}, valores.data(), int(valores.size()));
}

// The id goes out twice: as parameter 0 to the server and as element 0 of the list kept with the
// ticket.
void tcpClient::excluirLayoutTeclado(QObject* solicitante, uint32_t lateoid)
{
    enviar(rExcluirLayoutTeclado, solicitante, QVariantList{uint(lateoid)}, {{lateoid, 0}});
}

void tcpClient::getLayoutTeclado(QObject* solicitante) { enviar(rGetLayoutTeclado, solicitante, QVariant()); }

void tcpClient::getDetalhesLayoutTeclado(QObject* solicitante, uint32_t lateoid)
{
    enviar(rGetDetalhesLayoutTeclado, solicitante, QVariantList{uint(lateoid)}, {{lateoid, 0}});
}

// Nothing is kept with the ticket here, neither vehicle nor layout, so the requester cannot learn
// from the kept value which pair an answer belongs to.
void tcpClient::embarcarLayoutTeclado(QObject* solicitante, uint32_t veioid, uint32_t lateoid)
{
    enviar(rEmbarcarLayoutTeclado, solicitante, QVariant(), {{veioid, 0}, {lateoid, 1}});
}

void tcpClient::getLayoutAtual(QObject* solicitante, uint32_t veioid)
{
    enviar(rGetLayoutAtual, solicitante, QVariant(), {{veioid, 0}});
}

void tcpClient::getMensagensRB64(QObject* solicitante) { enviar(rGetMensagensRB64, solicitante, QVariant()); }

// --- PRV8 ------------------------------------------------------------------------------------

void tcpClient::atualizarTecladoPRV8(QObject* solicitante, uint32_t lateoid, QString latenome, QString lstlatemens)
{
    // lstlatemens is one ready-made text in spite of its name: it is sent unsplit as parameter 2,
    // and joining the messages is up to the caller.
    enviar(rAtualizarTecladoPRV8, solicitante, QVariantList{uint(lateoid)},
           {{lateoid, 0}, {latin1(latenome), 1}, {latin1(lstlatemens), 2}});
}

// Keeps an empty list, which is a valid QVariant, where the other list queries of this file keep
// an invalid one. Code that tests isValid() on the kept value sees a difference.
void tcpClient::getLayoutPRV8(QObject* solicitante) { enviar(rGetLayoutPRV8, solicitante, QVariantList()); }

// Keeps the id at index 0 and the name at index 1, so whoever reads the ticket can show the name
// without another lookup.
void tcpClient::getDetalhesLayoutPRV8(QObject* solicitante, uint32_t oid, QString nome)
{
    // The name goes with the ticket only.
    enviar(rGetDetalhesLayoutPRV8, solicitante, QVariantList{uint(oid), nome}, {{oid, 0}});
}

void tcpClient::excluirLayoutTecladoPRV8(QObject* solicitante, uint32_t lateoid)
{
    enviar(rExcluirLayoutTecladoPRV8, solicitante, QVariantList{uint(lateoid)}, {{lateoid, 0}});
}

void tcpClient::buscarVeiculosEmbarcadosPRV8(QObject* solicitante, uint32_t lateoid)
{
    enviar(rBuscarVeiculosEmbarcadosPRV8, solicitante, QVariantList{uint(lateoid)}, {{lateoid, 0}});
}

void tcpClient::embarcarTecladoPRV8(QObject* solicitante, uint32_t veioid, uint32_t lateoid)
{
    enviar(rEmbarcarTecladoPRV8, solicitante, QVariant(), {{veioid, 0}, {lateoid, 1}});
}

// Removal names the vehicle only: no layout id is sent. The vehicle is also the kept value, while
// embarcarTecladoPRV8 keeps nothing.
void tcpClient::desembarcarLayoutPRV8(QObject* solicitante, uint32_t veioid)
{
    enviar(rDesembarcarLayoutPRV8, solicitante, id32(veioid), {{veioid, 0}});
}

void tcpClient::decodificaSenhaPRV8(QObject* solicitante, uint32_t veioid, QString senha)
{
    // No log line: the frame carries a keypad password. The vehicle goes with the ticket so
    // that the answer is shown to its requester for that vehicle only.
    enviar(rDecodificaSenhaPRV8, solicitante, id32(veioid), {{veioid, 0}, {latin1(senha), 1}});
}

void tcpClient::getLayoutAtualPRV8(QObject* solicitante, uint32_t veioid)
{
    enviar(rGetLayoutAtualPRV8, solicitante, QVariant(), {{veioid, 0}});
}

// --- QLTR ------------------------------------------------------------------------------------

void tcpClient::insLayoutMacro(QObject* solicitante, uint32_t acemoid, QString acemnome, QString configuracao)
{
    // Sent and kept like the PRV8 save: three parameters, of which the id alone stays with the
    // ticket. The configuration is one text passed on as the caller built it.
    enviar(rInsLayoutMacro, solicitante, QVariantList{uint(acemoid)},
           {{acemoid, 0}, {latin1(acemnome), 1}, {latin1(configuracao), 2}});
}

void tcpClient::excluirLayoutMacro(QObject* solicitante, uint32_t oid)
{
    enviar(rExcluirLayoutMacro, solicitante, id32(oid), {{oid, 0}});
}

void tcpClient::getLayoutMacro(QObject* solicitante) { enviar(rGetLayoutMacro, solicitante, QVariant()); }

void tcpClient::getDetalhesLayoutMacro(QObject* solicitante, uint32_t oid, QString nome)
{
    // The name goes with the ticket only.
    enviar(rGetDetalhesLayoutMacro, solicitante, QVariantList{uint(oid), nome}, {{oid, 0}});
}

// The kept value is the layout id, not the vehicle, although the vehicle is parameter 0.
// desembarcarLayoutMacro keeps the vehicle, so the two kept values must not be read alike.
void tcpClient::embarcarLayoutMacro(QObject* solicitante, uint32_t veioid, uint32_t oid)
{
    enviar(rEmbarcarLayoutMacro, solicitante, id32(oid), {{veioid, 0}, {oid, 1}});
}

void tcpClient::desembarcarLayoutMacro(QObject* solicitante, uint32_t veioid)
{
    enviar(rDesembarcarLayoutMacro, solicitante, id32(veioid), {{veioid, 0}});
}

void tcpClient::getLayoutQLTRAtual(QObject* solicitante, uint32_t veioid)
{
    enviar(rGetLayoutQLTRAtual, solicitante, id32(veioid), {{veioid, 0}});
}

// Differs from getLayoutQLTRAtual in the request code, 90 against 103, and in the ticket: here no
// vehicle is kept, so a reader of this answer cannot take the vehicle from the kept value.
void tcpClient::getLayoutMacroAtual(QObject* solicitante, uint32_t veioid)
{
    enviar(rGetLayoutMacroAtual, solicitante, QVariant(), {{veioid, 0}});
}

// The form id travels but is not kept; the ticket holds the vehicle alone.
void tcpClient::enviarFormularioQLTR(QObject* solicitante, uint32_t veioid, uint32_t latmoid, QString configuracao)
{
    enviar(rEnviarFormularioQLTR, solicitante, id32(veioid),
           {{veioid, 0}, {latmoid, 1}, {latin1(configuracao), 2}});
}

void tcpClient::getMensagensQLTR(QObject* solicitante) { enviar(rGetMensagensQLTR, solicitante, QVariant()); }

// --- AVL -------------------------------------------------------------------------------------

void tcpClient::insLayoutAvl(QObject* solicitante, uint32_t layavloid, QString layavlnome,
                             QStringList lstlayavlmacros)
{
    // The array must be built before enviar is called, because the call takes its bytes from
    // bufferArray() and its length from tamanho; no other array may be built in between. Each
    // macro becomes a record with one text whose parameter id is 0 within that record. A list of
    // 70 macros goes as its first 64, and the last 6 are left out without a message from this
    // slot.
    const int tamanho = montarArray(qMin(lstlayavlmacros.size(), AVL_MACROS), [&](int i) {
        return adicionar_registro_array("s", {{latin1(lstlayavlmacros.at(i)), 0}});
    });
    // Id, name and array take parameters 0, 1 and 2. Nothing is kept, unlike in delLayoutAvl,
    // which keeps the layout id.
    enviar(rInsLayoutAvl, solicitante, QVariant(),
           {{layavloid, 0}, {latin1(layavlnome), 1}, {bufferArray(), 2, tamanho}});
}

void tcpClient::delLayoutAvl(QObject* solicitante, uint32_t layavloid)
{
    enviar(rDelLayoutAvl, solicitante, QVariantList{uint(layavloid)}, {{layavloid, 0}});
}

void tcpClient::getLayoutAvl(QObject* solicitante) { enviar(rGetLayoutAvl, solicitante, QVariant()); }

void tcpClient::getDetalheLayoutAvl(QObject* solicitante, uint32_t layavloid)
{
    enviar(rGetDetalheLayoutAvl, solicitante, QVariantList{uint(layavloid)}, {{layavloid, 0}});
}

// Vehicle before layout in the frame, as in the other slots that put a layout on a vehicle.
void tcpClient::embarcarLayoutAvl(QObject* solicitante, uint32_t veioid, uint32_t layavloid)
{
    enviar(rEmbarcarLayoutAvl, solicitante, QVariant(), {{veioid, 0}, {layavloid, 1}});
}

void tcpClient::desembarcarLayoutAvl(QObject* solicitante, uint32_t veioid)
{
    enviar(rDesembarcarLayoutAvl, solicitante, id32(veioid), {{veioid, 0}});
}

void tcpClient::getLayoutAtualAvl(QObject* solicitante, uint32_t veioid)
{
    enviar(rGetLayoutAtualAvl, solicitante, id32(veioid), {{veioid, 0}});
}

// Row 0 goes as 1 and row 254 as 255. The sum is computed as int, so the cast is needed to make
// the value the single byte that "u" stands for.
void tcpClient::enviarFormularioAvl(QObject* solicitante, uint32_t veioid, uint8_t layavlind)
{
    // The picked row counted from 1, in 8 bits (row 255 goes as 0).
    enviar(rEnviarFormularioAvl, solicitante, id32(veioid), {{veioid, 0}, {quint8(layavlind + 1), 1}});
}

// --- KRX600 embedded actions and action layouts -----------------------------------------------

void tcpClient::insAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t aemoid, QString aemnome, uint16_t aemtempo,
                                       QString aemcondicao, QString aemacao)
{
    // Parameter 2 is always the byte 0.
    enviar(rInsAcaoEmbarcadaKRX600, solicitante, QVariant(),
           {{aemoid, 0},
            {latin1(aemnome), 1},
            {quint8(0), 2},
            {latin1(aemcondicao), 3},
            {latin1(aemacao), 4},
            {aemtempo, 5}});
}

void tcpClient::excluirAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t aemoid)
{
    enviar(rExcluirAcaoEmbarcadaKRX600, solicitante, id32(aemoid), {{aemoid, 0}});
}

void tcpClient::getAcaoEmbarcadaKRX600(QObject* solicitante)
{
    enviar(rGetAcaoEmbarcadaKRX600, solicitante, QVariant());
}

void tcpClient::getAcaoEmbarcadaDetalheKRX600(QObject* solicitante, uint32_t aemoid)
{
    enviar(rGetAcaoEmbarcadaDetalheKRX600, solicitante, id32(aemoid), {{aemoid, 0}});
}

// Both ids are sent, but the vehicle alone is kept: two requests for different actions on the same
// vehicle have equal kept values.
void tcpClient::getAcaoEmbarcadaAtualKRX600(QObject* solicitante, uint32_t veioid, uint32_t aemoid)
{
    enviar(rGetAcaoEmbarcadaAtualKRX600, solicitante, id32(veioid), {{veioid, 0}, {aemoid, 1}});
}

void tcpClient::desembarcarLayoutAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t veioid)
{
    enviar(rDesembarcarLayoutAcaoEmbarcadaKRX600, solicitante, id32(veioid), {{veioid, 0}});
}

// Keeps the layout id and not the vehicle, as embarcarLayoutMacro does;
// desembarcarLayoutAcaoEmbarcadaKRX600 keeps the vehicle.
void tcpClient::embarcarLayoutAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t veioid, uint32_t laemoid)
{
    enviar(rEmbarcarLayoutAcaoEmbarcadaKRX600, solicitante, id32(laemoid), {{veioid, 0}, {laemoid, 1}});
}

void tcpClient::insLayoutAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t laemoid, QString laemnome,
                                             QString aemoids)
{
    // The action ids are one text, not a nested array: they are neither split nor checked here, so
    // the caller must supply them in the form the server reads.
    enviar(rInsLayoutAcaoEmbarcadaKRX600, solicitante, id32(laemoid),
           {{laemoid, 0}, {latin1(laemnome), 1}, {latin1(aemoids), 2}});
}

void tcpClient::excluirLayoutAcaoEmbarcadaKRX600(QObject* solicitante, uint32_t laemoid)
{
    enviar(rExcluirLayoutAcaoEmbarcadaKRX600, solicitante, id32(laemoid), {{laemoid, 0}});
}

void tcpClient::getLayoutAcaoEmbarcadaKRX600(QObject* solicitante)
{
    enviar(rGetLayoutAcaoEmbarcadaKRX600, solicitante, QVariant());
}

// Asks by vehicle and keeps the vehicle, whereas the detail query below asks by layout and keeps
// the layout.
void tcpClient::getLayoutAcaoEmbarcadaAtualKRX600(QObject* solicitante, uint32_t veioid)
{
    enviar(rGetLayoutAcaoEmbarcadaAtualKRX600, solicitante, id32(veioid), {{veioid, 0}});
}

void tcpClient::getLayoutAcaoEmbarcadaDetalheKRX600(QObject* solicitante, uint32_t laemoid)
{
    enviar(rGetLayoutAcaoEmbarcadaDetalheKRX600, solicitante, id32(laemoid), {{laemoid, 0}});
}
