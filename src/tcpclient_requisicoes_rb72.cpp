// Request slots of the RB72 data terminals: macros, macro-menu layouts, forms, terminal
// messages and macro sequences.
#include "tcpclient.h"
#include "tcpclient_requisicoes_apoio.h"

#include "cliconf.h"
#include "dadoslayoutrb72.h"
#include "dadosmacrorb72.h"
#include "sdebug.h"

#include <algorithm>

using namespace requisicoes;

namespace {

using R = tcpClient::requisicao;

// name, code, format[, command-rights bit[, entry message of the log line]]
constexpr R rInsMacroRb72{"insMacroRb72", 132, "Usssx"};
constexpr R rDelMacroRb72{"delMacroRb72", 133, "U"};
// The format "0" stands for a request without parameters; the slots of such rows call enviar()
// with no values at all.
constexpr R rGetMacroRb72{"getMacroRb72", 363, "0"};
constexpr R rGetMacroRb72Atual{"getMacroRb72Atual", 165, "UU"};
constexpr R rGetDetalheMacroRb72{"getDetalheMacroRb72", 135, "U"};
// The x is the array of records. Its value consists of bufferArray() and the length that
// montarArray() returned, so the array has to be built before enviar() is called.
constexpr R rInsLayoutRb72{"insLayoutRb72", 136, "Usx"};
constexpr R rDelLayoutRb72{"delLayoutRb72", 137, "U"};
constexpr R rGetLayoutRb72{"getLayoutRb72", 138, "0"};
constexpr R rGetDetalheLayoutRb72{"getDetalheLayoutRb72", 139, "U"};
constexpr R rEmbarcarLayoutRb72{"embarcarLayoutRb72", 140, "UU"};
constexpr R rDesembarcarLayoutRb72{"desembarcarLayoutRb72", 141, "U"};
constexpr R rGetLayoutAtualRb72{"getLayoutAtualRb72", 142, "U"};
constexpr R rEnviarFormularioMacroRb72{"enviarFormularioMacroRb72", 143, "UUUs"};
constexpr R rGetMensagensRB72{"getMensagensRB72", 153, "0"};
// The format covers only the file's size and the vehicle array; the file itself is no parameter
// and has no letter here.
constexpr R rUploadSequenciaMacroRb72{"uploadSequenciaMacroRb72", 220, "Ux", 0, ""};
constexpr R rGetSequenciaMacroRb72{"getSequenciaMacroRb72", 261, "0"};
constexpr R rGetDetalheSequenciaMacroRb72{"getDetalheSequenciaMacroRb72", 262, "U", 0, "getDetalheSequenciaMacroRb72()"};
constexpr R rExcluirSequenciaMacroRb72{"excluirSequenciaMacroRb72", 263, "U", 0, "excluirSequenciaMacroRb72()"};
constexpr R rEmbarcarSequenciaMacroRb72{"embarcarSequenciaMacroRb72", 264, "Ux"};
constexpr R rDesembarcarSequenciaMacroRb72{"desembarcarSequenciaMacroRb72", 265, "x", 0,
                                           "> dembarcarSequenciaMacroRb72()"};

// The menu's root entry: "Principal" at position 255.
const QString NOME_RAIZ = QStringLiteral("Principal");
constexpr quint8 POSICAO_RAIZ = 255;

// Both conditions are needed: an entry named "Principal" at position 3 is an ordinary one, and so
// is an entry with another name at 255.
bool ehRaiz(const dadosLayoutRb72Menu& menu) { return menu.getPos() == POSICAO_RAIZ && menu.getNome() == NOME_RAIZ; }

// The entries as the request sends them: the root entry first. A list whose first entry is
// the root goes as it is; otherwise later roots are dropped and a new root, opening the
// initial macro, goes in front.
QList<dadosLayoutRb72Menu> menusComRaiz(const dadosLayoutRb72& layout, quint32 macroInicial)
{
    // Works on a copy of the list, so the layout passed in keeps its entries as they were.
    QList<dadosLayoutRb72Menu> menus = layout.getMenus();
    // Only the first entry is tested. When it is the root, the list goes back untouched, with the
    // root's own settings.
    if (!menus.isEmpty() && ehRaiz(menus.first()))
        return menus;
    // remove_if keeps the order of the remaining entries and erase cuts off the leftover tail. The
    // list A, root, B becomes A, B here and new root, A, B after the prepend; the settings of the
    // old root are not carried over.
    menus.erase(std::remove_if(menus.begin(), menus.end(), ehRaiz), menus.end());
    // An empty list also ends up here and gets its root, so the array of insLayoutRb72() has at
    // least one record.
    menus.prepend(dadosLayoutRb72Menu(layout.getId(), macroInicial, NOME_RAIZ, POSICAO_RAIZ, macroInicial, 0, 1, 0, 0));
    return menus;
}

} // namespace

// --- macros -------------------------------------------------------------------------------

void tcpClient::insMacroRb72(QObject* solicitante, uint32_t mttdoid)
{
    // The cache is read before anything is built: its error box runs the event loop, and
    // nothing may run between building the frame and writing it.
    const dadosMacroRb72 macro = m_conf ? m_conf->getMacroRb72(mttdoid) : dadosMacroRb72();
    // The fields are copied once, so the records, the format and the number of values below all
    // rest on the same list.
    const QList<dadosMacroRb72Campo> campos = macro.getCampos();

    // Read once before the loop, so that no log text is formatted for the fields while logging is
    // off.
    const bool log = SDebug::instancia().ativo();
    // The lambda adds the record of field i, and the result is the length of the whole array. The
    // bytes lie in bufferArray(), which takes no argument and so is the same buffer for every
    // array: building another one before enviar() would replace this one.
    const int tamanho = montarArray(campos.size(), [&](int i) {
        const dadosMacroRb72Campo& c = campos.at(i);
        if (log)
            logRequisicao(rInsMacroRb72.nome, QString::asprintf("dttdtipo=%d dttdfuncao=%d dttdcoluna=%d dttdobrigatorio=%d",
                                                                int(c.getTipo()), int(c.getFuncao()), int(c.getColuna()),
                                                                int(c.getObrigatorio())).toLatin1());
        // The ids start again at 0 in each record, because they are positions in the record's own
        // format and not in that of the request.
        return adicionar_registro_array("HuHu", {{c.getTipo(), 0}, {c.getFuncao(), 1}, {c.getColuna(), 2},
                                                 {c.getObrigatorio(), 3}});
    });

    // A macro without fields goes without the array.
    R r = rInsMacroRb72;
    // Changes the local copy, since the row itself is constexpr. Without the x the format has four
    // letters, and the count passed to enviar() below drops to four to match; the two conditions
    // have to stay the same.
    if (campos.isEmpty())
        r.formato = "Usss";
    const valorParametro valores[] = {{macro.getId(), 0},
                                      {latin1(macro.getNome()), 1},
                                      {latin1(macro.getConteudo()), 2},
                                      {latin1(macro.getMacro()), 3},
                                      {bufferArray(), 4, tamanho}};
    // The kept id is the one the caller asked for, while parameter 0 is the id of the macro read
    // from the configuration.
    enviar(r, solicitante, id32(mttdoid), valores, campos.isEmpty() ? 4 : 5);
}

void tcpClient::delMacroRb72(QObject* solicitante, uint32_t mttdoid)
{
    enviar(rDelMacroRb72, solicitante, id32(mttdoid), {{mttdoid, 0}});
}

void tcpClient::getMacroRb72(QObject* solicitante) { enviar(rGetMacroRb72, solicitante, QVariant()); }

void tcpClient::getMacroRb72Atual(QObject* solicitante, uint32_t mttdoid, uint32_t veioid)
{
    // Two ids are sent, but only the vehicle's is kept with the request, not the macro's.
    enviar(rGetMacroRb72Atual, solicitante, id32(veioid), {{mttdoid, 0}, {veioid, 1}});
}

void tcpClient::getDetalheMacroRb72(QObject* solicitante, uint32_t mttdoid)
{
    enviar(rGetDetalheMacroRb72, solicitante, id32(mttdoid), {{mttdoid, 0}});
}

// --- macro-menu layouts -------------------------------------------------------------------

void tcpClient::insLayoutRb72(QObject* solicitante, uint32_t lttdoid)
{
    // The cache is read before anything is built (see insMacroRb72); it is not changed.
    const dadosLayoutRb72 layout = m_conf ? m_conf->getLayoutRb72(lttdoid) : dadosLayoutRb72();
    // Read even if the layout already starts with its root, in which case menusComRaiz() leaves
    // the id unused. Reading it later, between building the array and sending it, would break the
    // order described above.
    const dadosMacroRb72 inicial = m_conf ? m_conf->getMacroRb72Inicial() : dadosMacroRb72();
    const QList<dadosLayoutRb72Menu> menus = menusComRaiz(layout, inicial.getId());

    const bool log = SDebug::instancia().ativo();
    // The records come from menus and not from the layout, so the root entry is the first record,
    // even where the layout has none.
    const int tamanho = montarArray(menus.size(), [&](int i) {
        const dadosLayoutRb72Menu& m = menus.at(i);
        if (log)
            logRequisicao(rInsLayoutRb72.nome,
                          QString::asprintf("lttmmttdoid=%u lttmnome=%s lttmpos=%d lttmmttdoidprox=%u atalho=%d "
                                            "tipo=%d prox_default=%u enviar=%d ",
                                            unsigned(m.getMacroId()), qUtf8Printable(m.getNome()), int(m.getPos()),
                                            unsigned(m.getLttmmtrboidprox()), int(m.getAtalho()), int(m.getTipo()),
                                            unsigned(m.getProxDefault()), int(m.getEnviar()))
                              .toUtf8());
        // The eight ids follow the eight letters. The position travels under u, a single byte, in
        // which the root's 255 is the highest value possible.
        return adicionar_registro_array("UsuUHuUu", {{m.getMacroId(), 0},
                                                     {latin1(m.getNome()), 1},
                                                     {m.getPos(), 2},
                                                     {m.getLttmmtrboidprox(), 3},
                                                     {m.getAtalho(), 4},
                                                     {m.getTipo(), 5},
                                                     {m.getProxDefault(), 6},
                                                     {m.getEnviar(), 7}});
    });
    // The array length is known only after montarArray() has run, so this call has to stay below
    // it. The id and name of the layout are those read from the configuration, while the kept id
    // is the caller's.
    enviar(rInsLayoutRb72, solicitante, id32(lttdoid),
           {{layout.getId(), 0}, {latin1(layout.getNome()), 1}, {bufferArray(), 2, tamanho}});
}

void tcpClient::delLayoutRb72(QObject* solicitante, uint32_t lttdoid)
{
    enviar(rDelLayoutRb72, solicitante, id32(lttdoid), {{lttdoid, 0}});
}

void tcpClient::getLayoutRb72(QObject* solicitante) { enviar(rGetLayoutRb72, solicitante, QVariant()); }

void tcpClient::getDetalheLayoutRb72(QObject* solicitante, uint32_t lttdoid)
{
    enviar(rGetDetalheLayoutRb72, solicitante, id32(lttdoid), {{lttdoid, 0}});
}

void tcpClient::embarcarLayoutRb72(QObject* solicitante, uint32_t veioid, uint32_t lttdoid)
{
    // Nothing is kept with this request, whereas desembarcarLayoutRb72() and getLayoutAtualRb72()
    // keep the vehicle id.
    enviar(rEmbarcarLayoutRb72, solicitante, QVariant(), {{veioid, 0}, {lttdoid, 1}});
}

void tcpClient::desembarcarLayoutRb72(QObject* solicitante, uint32_t veioid)
{
    enviar(rDesembarcarLayoutRb72, solicitante, id32(veioid), {{veioid, 0}});
}

void tcpClient::getLayoutAtualRb72(QObject* solicitante, uint32_t veioid)
{
    enviar(rGetLayoutAtualRb72, solicitante, id32(veioid), {{veioid, 0}});
}

// --- forms and terminal messages ------------------------------------------------------------

void tcpClient::enviarFormularioMacroRb72(QObject* solicitante, uint32_t veioid, uint32_t mttdoid,
                                          uint32_t oidResposta, QString dados)
{
    // Of the three ids sent, the kept one is the vehicle's; dados goes out in Latin-1 under the
    // final s.
    enviar(rEnviarFormularioMacroRb72, solicitante, id32(veioid),
           {{veioid, 0}, {mttdoid, 1}, {oidResposta, 2}, {latin1(dados), 3}});
}

void tcpClient::getMensagensRB72(QObject* solicitante) { enviar(rGetMensagensRB72, solicitante, QVariant()); }

// --- macro sequences --------------------------------------------------------------------------

void tcpClient::uploadSequenciaMacroRb72(QObject* solicitante, QList<uint32_t> lstVeioid, QByteArray byteArrayArquivo)
{
    // The file follows the frame raw; parameter 0 tells the server how many bytes follow.
    const int tamanho = montarArrayIds(lstVeioid);
    // The ids are copied one by one because a QList<uint32_t> is not a QVariantList; they keep the
    // order they have in the array.
    QVariantList guardado;
    for (uint32_t veioid : lstVeioid)
        guardado << veioid;
    // The file is passed as the last argument, outside the braces of the parameters. For a file of
    // 1500 bytes and three vehicles, parameter 0 is 1500, parameter 1 the array of three ids, and
    // the 1500 bytes come after the frame.
    enviar(rUploadSequenciaMacroRb72, solicitante, guardado,
           {{quint32(byteArrayArquivo.size()), 0}, {bufferArray(), 1, tamanho}}, byteArrayArquivo);
}

void tcpClient::getSequenciaMacroRb72(QObject* solicitante)
{
    enviar(rGetSequenciaMacroRb72, solicitante, QVariant());
}

void tcpClient::getDetalheSequenciaMacroRb72(QObject* solicitante, uint32_t sqmoid)
{
    enviar(rGetDetalheSequenciaMacroRb72, solicitante, id32(sqmoid), {{sqmoid, 0}});
}

void tcpClient::excluirSequenciaMacroRb72(QObject* solicitante, uint32_t sqmoid)
{
    enviar(rExcluirSequenciaMacroRb72, solicitante, id32(sqmoid), {{sqmoid, 0}});
}

void tcpClient::embarcarSequenciaMacroRb72(QObject* solicitante, uint32_t sqmoid, QList<uint32_t> lstVeioid)
{
    // The array is built immediately before the send, with nothing in between that could use the
    // shared buffer.
    const int tamanho = montarArrayIds(lstVeioid);
    enviar(rEmbarcarSequenciaMacroRb72, solicitante, QVariant(), {{sqmoid, 0}, {bufferArray(), 1, tamanho}});
}

void tcpClient::desembarcarSequenciaMacroRb72(QObject* solicitante, QList<uint32_t> lstVeioid)
{
    const int tamanho = montarArrayIds(lstVeioid);
    // The request names no sequence, only the vehicles, so the array is parameter 0 here and not 1
    // as in embarcarSequenciaMacroRb72().
    enviar(rDesembarcarSequenciaMacroRb72, solicitante, QVariant(), {{bufferArray(), 0, tamanho}});
}
