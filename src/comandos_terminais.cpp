// comandos: replies about keypad data terminals: RB64, QLTR and AVL layouts, RB72 macros,
// layouts and sequences, PRV8 layouts.

#include "comandos.h"

#include "cliconf.h"
#include "comandos_formas.h"
#include "sdebug.h"
#include "tcpclient.h"

using C = comandos;
namespace F = formasResposta;

namespace {

// Event 8 pop-up of the current-layout replies.
void layoutAtual(comandos& c, const QString& texto)
{
    // The title is translated here but the text is passed on as given, so a caller that wants it
    // translated has to do that first. The AVL reply does so with tr(), while kSemLayoutTeclado is
    // shown as it stands.
    emit c.novoEvento(8, QVariantList{comandos::tr("Layout Atual"), texto});
}

// Keep this text plain ASCII. Both users convert it with QString::fromLatin1, which turns each
// byte into one character, so an accented letter stored as two UTF-8 bytes would come out as two
// wrong characters.
const char kSemLayoutTeclado[] = "Nenhum layout de teclado embarcado.";

// The terminal messages (RB64, QLTR, RB72): the byte count of the text list, position 0.
// Without it the reply is accepted and nothing is emitted.
int mensagensTerminal(tcpClient* conexao, const char* funcao, const std::function<void(const QStringList&)>& emitir)
{
    // The table is constant and shared by the three replies, while the layout holds the values of
    // one reply and is therefore built anew on each call.
    static const comandos::campo kMensagens[] = {C::campoU32("tamanho")};
    comandos::layout l(kMensagens);
    QStringList textos;
    // The result has three cases. A negative value ends in -1, and a positive one hands the texts
    // to emitir with no check on how many there are, unlike the keypad detail and AVL replies.
    // With 0 the function still succeeds but emitir is not called, so a receiver must not count on
    // a signal for each accepted reply.
    const int r = F::lerBlocoComTextos(conexao, funcao, l, 0, &textos);
    if (r < 0)
        return -1;
    if (r > 0)
        emitir(textos);
    return 0;
}

// AVL layouts hold at least this many texts.
constexpr int kTextosAvl = 64;

// Checks a lower bound, not an exact size: a list of 63 texts is logged and refused, while one of
// 70 passes and is emitted whole by the callers. A receiver may therefore index texts 0 to 63
// without checking the size.
bool textosAvlCompletos(const QStringList& textos, const char* funcao)
{
    if (textos.size() >= kTextosAvl)
        return true;
    SLOG_EM(funcao, SDebug::ERRO | SDebug::REDE, "ERRO: não conseguiu pegar as msgs. Pegou %d\n", int(textos.size()));
    return false;
}

// RB72 macro records of the two macro lists. Only the first record of the reply is the initial
// macro when it does not say otherwise.
const comandos::campo kMacro[] = {
    C::campoU32("mttdoid", C::OBRIGATORIO), C::campoTexto("mttdnome"), C::campoTexto("mttdconteudo", 65535),
    C::campoTexto("mttdmacro", 65535),      C::campoU8("mttdinicial"),
};
// Positions 0 to 3 must match kMacro, because gravarMacro reads them by number for both tables.
// The two extra fields at 4 and 5 push mttdinicial from 4 to 6, which is why its position is an
// argument there. A field added before the last one means changing the numbers in
// ack_getMacroComTipoRb72 as well.
const comandos::campo kMacroComTipo[] = {
    C::campoU32("mttdoid", C::OBRIGATORIO),  C::campoTexto("mttdnome"),
    C::campoTexto("mttdconteudo", 65535),    C::campoTexto("mttdmacro", 65535),
    C::campoU32("mttdtmttoid", C::ZERAR),    C::campoU32("mttdsqmoid", C::ZERAR),
    C::campoU8("mttdinicial"),
};

// Stores the record now held in r as one cache row. It is called from the per-record step of both
// macro lists. The caller owns the flag behind primeiro and must keep it for the whole reply,
// since it tells the first record from the later ones across calls.
void gravarMacro(cliConf* conf, const comandos::layout& r, int posicaoInicial, bool* primeiro, int32_t tipo,
                 int32_t sequencia)
{
    // An explicit flag in the record wins, and the fallback applies when the field is absent.
    // Three records without the flag get 1, 0, 0. If the first record says 0 and the second has no
    // flag, the second still gets 0, because primeiro is cleared after the first record whatever
    // that record said.
    const quint8 inicial = r.presente(posicaoInicial) ? r.u8(posicaoInicial) : (*primeiro ? 1 : 0);
    *primeiro = false;
    conf->insMacroRb72(r.u32(0), r.texto(1), r.texto(2), r.texto(3), inicial, tipo, sequencia);
}

// Lines of a PRV8 layout text, split at CR LF, empty lines kept; the items of a line split at
// single blanks, empty items kept.
QStringList linhasPrv8(const QString& texto)
{
    // Even an empty text gives a list of one empty line, so at(0) exists on the result.
    // ack_getLayoutAtualPRV8 relies on this when it takes a size of 1 or less to mean that no keys
    // follow the name.
    return texto.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts);
}

// Keeping empty items holds the later ones at their positions: "7  ola", with two blanks, gives
// "7", "" and "ola", so the third item is still the text. An empty line gives one empty item and
// fails the minimum size that the callers ask for.
QStringList itensPrv8(const QString& linha)
{
    return linha.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

// A decimal number of a terminal text; 0 when it is not one.
uint32_t numeroTexto(const QString& texto)
{
    // toUInt refuses an empty text, "12a", "-3" and anything above 4294967295, and each of these
    // becomes 0. A caller can't tell such a text from a real "0".
    bool ok = false;
    const uint v = texto.toUInt(&ok);
    return ok ? v : 0;
}

} // namespace

// ---------------------------------------------------------------------------
// RB64, QLTR and AVL layouts

int comandos::ack_atualizarLayoutTeclado(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_atualizarLayoutTeclado", SDebug::REDE, " %s\n", "> ack_atualizarLayoutTeclado()");
    // The insert replies share this shape: idInserido reads the reply and calls the lambda with
    // the new id. The lambda holds ticket by reference, so it may run only while this call is
    // still active. Storing it for later would leave it with a dangling reference.
    return F::idInserido(*this, conexao, codigo, ticket, "comandos::ack_atualizarLayoutTeclado",
                         F::linhaFalha::ERRO_RET, true, [&](quint32 id) { emit atualizarLayoutTecladoOk(ticket, id); });
}

int comandos::ack_inserirLayoutMacro(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_inserirLayoutMacro", SDebug::REDE, " %s\n", "> ack_inserirLayoutMacro()");
    // Same path as ack_atualizarLayoutTeclado, but with COMANDO_RET as the linhaFalha value, which
    // the AVL, RB72 and PRV8 insert replies pass too.
    return F::idInserido(*this, conexao, codigo, ticket, "comandos::ack_inserirLayoutMacro",
                         F::linhaFalha::COMANDO_RET, true, [&](quint32 id) { emit insLayoutMacroOk(ticket, id); });
}

int comandos::ack_insLayoutAvl(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_insLayoutAvl", SDebug::REDE, " %s\n", "> ack_insLayoutAvl()");
    return F::idInserido(*this, conexao, codigo, ticket, "comandos::ack_insLayoutAvl", F::linhaFalha::COMANDO_RET,
                         true, [&](quint32 id) { emit insLayoutAvlOk(ticket, id); });
}

int comandos::ack_getLayoutTeclado(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_getLayoutTeclado", SDebug::REDE, " %s\n", "> ack_getLayoutTeclado()");
    F::listasParalelas l;
    // The flag given to lerListas goes with what is used afterwards: the list replies that pass
    // false take ids and nomes, and those that pass true also take logins. Change the flag
    // together with the signal arguments. On a failed read nothing is emitted and 1 is returned.
    if (F::lerListas(*this, conexao, "comandos::ack_getLayoutTeclado", false, &l) != 0)
        return 1;
    emit getLayoutTecladoOk(ticket, l.ids, l.nomes);
    return 0;
}

int comandos::ack_getLayoutMacro(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_getLayoutMacro", SDebug::REDE, " %s\n", "> ack_getLayoutMacro()");
    F::listasParalelas l;
    if (F::lerListas(*this, conexao, "comandos::ack_getLayoutMacro", true, &l) != 0)
        return 1;
    emit getLayoutMacroOk(ticket, l.ids, l.nomes, l.logins);
    return 0;
}

int comandos::ack_getLayoutAvl(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_getLayoutAvl", SDebug::REDE, " %s\n", "> ack_getLayoutAvl()");
    F::listasParalelas l;
    if (F::lerListas(*this, conexao, "comandos::ack_getLayoutAvl", true, &l) != 0)
        return 1;
    emit getLayoutAvlOk(ticket, l.ids, l.nomes, l.logins);
    return 0;
}

int comandos::ack_getDetalhesLayoutTeclado(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // 15 message texts, 15 fault texts, 5 pre-configured texts.
    static const campo kDetalhes[] = {campoTexto("latenome"), campoU32("tamanho")};
    SLOG("comandos::ack_getDetalhesLayoutTeclado", SDebug::REDE, " %s\n", "> ack_getDetalhesLayoutTeclado()");
    layout l(kDetalhes);
    QStringList textos;
    // The 1 is the position of the byte count in kDetalhes, so it has to follow any reordering of
    // that table. Asking for at least 2 covers both a failed read, which is negative, and a reply
    // that lacks the name or the count.
    if (F::lerBlocoComTextos(conexao, "comandos::ack_getDetalhesLayoutTeclado", l, 1, &textos) < 2)
        return -1;
    // 35 is the sum of the three groups, 15 + 15 + 5. Without this test mid() would quietly return
    // shorter lists, and receivers that expect full groups would get too few texts.
    if (textos.size() < 35) {
        SLOG("comandos::ack_getDetalhesLayoutTeclado", SDebug::ERRO | SDebug::REDE,
             " ERRO: não conseguiu pegar as 35 msgs. pegou %d\n", int(textos.size()));
        return -1;
    }
    // The groups are told apart by position alone: texts 0 to 14, 15 to 29 and 30 to 34. Texts
    // from 35 on are ignored.
    emit getDetalhesLayoutTecladoOk(ticket, l.texto(0), textos.mid(0, 15), textos.mid(15, 15), textos.mid(30, 5));
    return 0;
}

int comandos::ack_getLayoutAtual(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kAtual[] = {campoU32("lateoid"), campoTexto("latenome")};
    SLOG("comandos::ack_getLayoutAtual", SDebug::REDE, " %s\n", "> ack_getLayoutAtual()");
    layout l(kAtual);
    const int r = l.lerBloco(conexao);
    if (r < 0) {
        SLOG("comandos::ack_getLayoutAtual", SDebug::ERRO | SDebug::REDE, " erro ret = %d %s\n", r,
             qPrintable(l.motivo()));
        return -1;
    }
    // A block that was read but lacks one of the two fields is a valid answer meaning that no
    // layout is boarded, so the pop-up says so and the method still returns 0. The id takes part
    // in the count of fields present but isn't shown.
    layoutAtual(*this, F::presentes(l) >= 2 ? l.texto(1) : QString::fromLatin1(kSemLayoutTeclado));
    return 0;
}

int comandos::ack_getMensagensRB64(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_getMensagensRB64", SDebug::REDE, " %s\n", "> ack_getMensagensRB64()");
    // The lambda is what sets this apart from the QLTR and RB72 message replies: mensagensTerminal
    // does the reading, and the signal sent from here adds the ticket, which the helper doesn't
    // know.
    return mensagensTerminal(conexao, "comandos::ack_getMensagensRB64",
                             [&](const QStringList& textos) { emit getMensagensRB64Ok(ticket, textos); });
}

int comandos::ack_getMensagensQLTR(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_getMensagensQLTR", SDebug::REDE, " %s\n", "> ack_getMensagensQLTR()");
    return mensagensTerminal(conexao, "comandos::ack_getMensagensQLTR",
                             [&](const QStringList& textos) { emit getMensagensQLTROk(ticket, textos); });
}

int comandos::ack_getLayoutMacroDetalhe(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kConfiguracao[] = {campoTexto("configuracao", 65535)};
    SLOG("comandos::ack_getLayoutMacroDetalhe", SDebug::REDE, " %s\n", "> ack_getLayoutMacroDetalhe()");
    layout l(kConfiguracao);
    const int r = l.lerBloco(conexao);
    // Unlike the current-layout reply, a missing text is an error here, because there would be
    // nothing to show. The log tells the two failures apart: a negative number is a failed read,
    // and 0 is a block that arrived without the field.
    if (r < 0 || !l.presente(0)) {
        SLOG("comandos::ack_getLayoutMacroDetalhe", SDebug::ERRO | SDebug::REDE,
             " ack_getLayoutMacroDetalhe erro ret = %d\n", r < 0 ? r : 0);
        return -1;
    }
    emit getLayoutMacroDetalheOk(ticket, l.texto(0));
    return 0;
}

int comandos::ack_getLayoutQLTRAtual(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kAtual[] = {campoU32("oid"), campoTexto("nome"), campoTexto("configuracao", 65535)};
    SLOG("comandos::ack_getLayoutQLTRAtual", SDebug::REDE, " %s\n", "> ack_getLayoutQLTRAtual()");
    layout l(kAtual);
    // All three fields are required, so a reply with an id and a name but no configuration ends in
    // -1 without a signal. The sum of fields present is enough for the test since the table has
    // exactly three.
    if (l.lerBloco(conexao) < 0 || F::presentes(l) < 3)
        return -1;
    emit getLayoutQLTRAtualOk(ticket, l.u32(0), l.texto(1), l.texto(2));
    return 0;
}

int comandos::ack_getDetalheLayoutAvl(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kDetalhe[] = {campoU32("oid"), campoTexto("nome", 4096), campoU32("tamanho")};
    SLOG("comandos::ack_getDetalheLayoutAvl", SDebug::REDE, " %s\n", "> ack_getDetalheLayoutAvl()");
    layout l(kDetalhe);
    QStringList textos;
    // The order of the two tests matters: the texts are counted once the fixed fields are known to
    // be there. A reply with fewer than 3 fields is therefore refused without the message about
    // too few texts.
    if (F::lerBlocoComTextos(conexao, "comandos::ack_getDetalheLayoutAvl", l, 2, &textos) < 3
        || !textosAvlCompletos(textos, "comandos::ack_getDetalheLayoutAvl"))
        return -1;
    emit getDetalheLayoutAvlOk(ticket, l.texto(1), textos);
    return 0;
}

int comandos::ack_getLayoutAtualAvl(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kAtual[] = {campoU32("oid"), campoTexto("nome", 4096), campoU32("tamanho")};
    SLOG("comandos::ack_getLayoutAtualAvl", SDebug::REDE, " %s\n", "> ack_getLayoutAtualAvl()");
    layout l(kAtual);
    QStringList textos;
    const int r = F::lerBlocoComTextos(conexao, "comandos::ack_getLayoutAtualAvl", l, 2, &textos);
    if (r < 0)
        return -1;
    // This test has to come before the text count. A vehicle without an AVL layout gives fewer
    // than 3 fields and no full text list, and it must end in the pop-up and 0, not in the error
    // for an incomplete list.
    if (r < 3) {
        layoutAtual(*this, tr("Nenhum layout AVL embarcado."));
        return 0;
    }
    if (!textosAvlCompletos(textos, "comandos::ack_getLayoutAtualAvl"))
        return -1;
    emit getLayoutAtualAvlOk(ticket, l.u32(0), l.texto(1), textos);
    return 0;
}

// ---------------------------------------------------------------------------
// RB72 macros, layouts and sequences

int comandos::ack_insMacroRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_insMacroRb72", SDebug::REDE, " %s\n", "ack_insMacroRb72()");
    return F::idInserido(*this, conexao, codigo, ticket, "comandos::ack_insMacroRb72", F::linhaFalha::COMANDO_RET,
                         true, [&](quint32 id) { emit insMacroRb72Ok(ticket, id); });
}

int comandos::ack_insLayoutRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_insLayoutRb72", SDebug::REDE, " %s\n", "ack_insLayoutRb72()");
    return F::idInserido(*this, conexao, codigo, ticket, "comandos::ack_insLayoutRb72", F::linhaFalha::COMANDO_RET,
                         true, [&](quint32 id) { emit insLayoutRb72Ok(ticket, id); });
}

int comandos::ack_delMacroRB72(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_delMacroRB72", SDebug::REDE, " %s\n", "ack_delMacroRB72()");
    // Nothing in this method touches m_conf. The signal tells receivers that the reply was
    // accepted, and a cached copy of the macro has to be dealt with elsewhere.
    return F::semDadosEntao(conexao, "comandos::ack_delMacroRB72", [&] { emit delMacroOk(ticket); });
}

int comandos::ack_uploadSequenciaMacroRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_uploadSequenciaMacroRb72", SDebug::REDE, " %s\n", "> ack_uploadSequenciaMacroRb72()");
    return F::semDadosEntao(conexao, "comandos::ack_uploadSequenciaMacroRb72",
                            [&] { emit uploadSequenciaMacroRb72Ok(ticket); });
}

int comandos::ack_embarcarSequenciaMacroRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_embarcarSequenciaMacroRb72", SDebug::REDE, " %s\n", "> ack_embarcarSequenciaMacroRb72()");
    return F::semDadosEntao(conexao, "comandos::ack_embarcarSequenciaMacroRb72",
                            [&] { emit embarcarSequenciaMacroRb72Ok(ticket); });
}

int comandos::ack_desembarcarSequenciaMacroRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_desembarcarSequenciaMacroRb72", SDebug::REDE, " %s\n",
         "> ack_desembarcarSequenciaMacroRb72()");
    return F::semDadosEntao(conexao, "comandos::ack_desembarcarSequenciaMacroRb72",
                            [&] { emit desembarcarSequenciaMacroRb72Ok(ticket); });
}

int comandos::ack_getMacroRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_getMacroRb72", SDebug::REDE, " %s\n", "ack_getMacroRb72()");
    layout r(kMacro);
    // Declared outside the record step so that it spans the whole reply. Inside the lambda it
    // would be true for each record, and each macro without its own flag would be stored as the
    // initial one.
    bool primeiro = true;
    // reconstruir gets two steps: one that empties the cached macros, and one that runs per record
    // and reads r, which holds the record just read. This list has no type or sequence, so both
    // are stored as 0. If the read fails, getMacroRb72Ok isn't emitted, though the cache may
    // already have changed.
    if (F::reconstruir(*this, conexao, "comandos::ack_getMacroRb72", r, F::limpeza::ANTES,
                       [&] { m_conf->limparMacroRb72(); }, [&] { gravarMacro(m_conf, r, 4, &primeiro, 0, 0); })
        != 0)
        return 1;
    emit getMacroRb72Ok(ticket);
    return 0;
}

int comandos::ack_getMacroComTipoRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // No frame length tells where a reply ends: a count beyond what a reply can hold is not
    // followed up.
    static constexpr quint32 kMaximoArrays = 65535;
    SLOG("comandos::ack_getMacroComTipoRb72", SDebug::REDE, " %s\n", "ack_getMacroComTipoRb72()");
    // The cache is emptied before anything is read, so each error return below leaves it without
    // the earlier macros, and a failure in the middle of the arrays may leave part of the new
    // ones.
    m_conf->limparMacroRb72();
    quint8 bytes[4] = {};
    if (conexao->leia(bytes, 4) != 4) {
        SLOG("comandos::ack_getMacroComTipoRb72", SDebug::ERRO | SDebug::REDE, " %s\n",
             "Erro ao obter quantidade de arrays.");
        return 1;
    }
    // The count arrives lowest byte first: 02 01 00 00 gives 2 + 256 = 258. Each byte is widened
    // to quint32 before the shift, because a plain int shifted by 24 would reach the sign bit for
    // a top byte of 128 or more.
    const quint32 quantidade = quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16
                               | quint32(bytes[3]) << 24;
    if (quantidade > kMaximoArrays) {
        SLOG("comandos::ack_getMacroComTipoRb72", SDebug::ERRO | SDebug::REDE, " %s%u\n",
             "Quantidade de arrays acima do limite: ", quantidade);
        return 1;
    }
    layout r(kMacroComTipo);
    bool primeiro = true;
    // Positions 4, 5 and 6 belong to kMacroComTipo and don't fit kMacro. Type and sequence are
    // read unsigned and converted to int32_t, so a value above 2147483647 reaches the cache as a
    // negative number.
    if (F::lerArraysContados(conexao, "comandos::ack_getMacroComTipoRb72", quantidade, r, [&] {
            gravarMacro(m_conf, r, 6, &primeiro, int32_t(r.u32(4)), int32_t(r.u32(5)));
        }) != 0)
        return 1;
    // The same signal as ack_getMacroRb72, since both replies fill the same cached list. A
    // receiver can't tell from it which of the two arrived.
    emit getMacroRb72Ok(ticket);
    return 0;
}

int comandos::ack_getDetalheMacroRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kCampo[] = {
        campoU32("dttdoid"), campoU16("dttdtipo"), campoU8("dttdfuncao"), campoU16("dttdcoluna"),
        campoU8("dttdobrigatorio"),
    };
    SLOG("comandos::ack_getDetalheMacroRb72", SDebug::REDE, " %s\n", "ack_getDetalheMacroRb72()");
    QVariantList guardado;
    // The records don't say which macro they belong to, so the id comes from the request kept with
    // the ticket. When that request isn't found, the arrays are handed to descartarArrays, whose
    // result is returned, and no cached field is touched.
    if (!pedidoGuardado(ticket, codigo, 1, &guardado))
        return F::descartarArrays(*this, conexao, "comandos::ack_getDetalheMacroRb72");
    const quint32 mttdoid = guardado.at(0).toUInt();
    layout r(kCampo);
    // The cleaning step removes the fields of this macro alone, so the details of other macros
    // already loaded stay in the cache.
    if (F::reconstruir(*this, conexao, "comandos::ack_getDetalheMacroRb72", r, F::limpeza::ANTES,
                       [&] { m_conf->remMacroRb72Campos(mttdoid); },
                       [&] {
                           SLOG("comandos::ack_getDetalheMacroRb72", SDebug::REDE,
                                " dttdoid=%d dttdtipo=%d dttdfuncao=%d dttdcoluna=%d dttdobrigatorio=%d\n",
                                int(r.u32(0)), int(r.u16(1)), int(r.u8(2)), int(r.u16(3)), int(r.u8(4)));
                           // The record's own id, dttdoid, is logged but not stored. The cached
                           // field is tied to its macro through mttdoid and carries the type,
                           // function, column and obligatory flag.
                           m_conf->insMacroRb72Campo(mttdoid, r.u16(1), r.u8(2), r.u16(3), r.u8(4));
                       })
        != 0)
        return 1;
    emit getDetalheMacroRb72Ok(ticket);
    return 0;
}

int comandos::ack_getLayoutRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // The id is OBRIGATORIO because it identifies the cache row. ack_getMacroRb72Atual, which
    // writes no row, leaves its id without that mark.
    static const campo kLayout[] = {campoU32("lttdoid", OBRIGATORIO), campoTexto("lttdnome")};
    SLOG("comandos::ack_getLayoutRb72", SDebug::REDE, " %s\n", "ack_getLayoutRb72()");
    layout r(kLayout);
    if (F::reconstruir(*this, conexao, "comandos::ack_getLayoutRb72", r, F::limpeza::ANTES,
                       [&] { m_conf->limparLayoutRb72(); },
                       [&] {
                           SLOG("comandos::ack_getLayoutRb72", SDebug::REDE, " lttdoid=%d lttdnome=%s\n",
                                int(r.u32(0)), qPrintable(r.texto(1)));
                           m_conf->insLayoutRb72(r.u32(0), r.texto(1));
                       })
        != 0)
        return 1;
    emit getLayoutRb72Ok(ticket);
    return 0;
}

int comandos::ack_getDetalheLayoutRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kMenu[] = {
        campoU32("lttmmttdoid", OBRIGATORIO), campoTexto("lttmnome"), campoU8("lttmpos"),
        campoU32("lttmmttdoidprox"),          campoU16("atalho"),      campoU8("tipo"),
        campoU32("prox_default"),             campoU8("enviar"),
    };
    SLOG("comandos::ack_getDetalheLayoutRb72", SDebug::REDE, "%s\n", "> ack_getDetalheLayoutRb72()");
    QVariantList guardado;
    if (!pedidoGuardado(ticket, codigo, 1, &guardado))
        return F::descartarArrays(*this, conexao, "comandos::ack_getDetalheLayoutRb72");
    const quint32 lttdoid = guardado.at(0).toUInt();
    layout r(kMenu);
    // The menus are replaced for this layout alone, under the id taken from the kept request. The
    // record carries the ids of the macros, not that of the layout.
    if (F::reconstruir(*this, conexao, "comandos::ack_getDetalheLayoutRb72", r, F::limpeza::ANTES,
                       [&] { m_conf->remLayoutRb72Menus(lttdoid); },
                       [&] {
                           SLOG("comandos::ack_getDetalheLayoutRb72", SDebug::REDE,
                                " lttmmttdoid=%d lttmnome=%s lttmpos=%d lttmmttdoidprox=%d atalho=%d tipo=%d "
                                "prox_default=%d enviar=%d\n",
                                int(r.u32(0)), qPrintable(r.texto(1)), int(r.u8(2)), int(r.u32(3)), int(r.u16(4)),
                                int(r.u8(5)), int(r.u32(6)), int(r.u8(7)));
                           m_conf->insLayoutRb72Menu(lttdoid, r.u32(0), r.texto(1), r.u8(2), r.u32(3), r.u16(4),
                                                     r.u8(5), r.u32(6), r.u8(7));
                       })
        != 0)
        return 1;
    emit getDetalheLayoutRb72Ok(ticket);
    return 0;
}

// Collects the menu entries from the arrays into one list of text rows and emits them with the
// vehicle id of the kept request. Two record layouts take turns on the same connection, so the
// abrir step does the reading itself, and the outcome comes back through malformado and the
// variables it fills.
int comandos::ack_getLayoutAtualRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    // Each array starts with the boarding status, then one record per menu entry.
    static const campo kStatus[] = {campoU8("embStatus"), campoTexto("embDtStatus", 32)};
    static const campo kEntrada[] = {
        campoTexto("nome"),    campoU32("lttmmttdoid"),  campoTexto("lttmnome"), campoU8("lttmpos"),
        campoU32("lttmmttdoidprox"), campoU16("atalho"), campoU8("tipo"),       campoU32("prox_default"),
        campoU8("enviar"),     campoTexto("texto"),
    };
    static const char kFuncao[] = "comandos::ack_getLayoutAtualRb72";
    SLOG("comandos::ack_getLayoutAtualRb72", SDebug::REDE, "%s\n", "ack_getLayoutAtualRb72");
    SLOG("comandos::ack_getLayoutAtualRb72", SDebug::REDE, "> ack_%p %d %d\n", static_cast<void*>(conexao),
         int(codigo), int(ticket));
    QVariantList guardado;
    if (!pedidoGuardado(ticket, codigo, 1, &guardado))
        return F::descartarArrays(*this, conexao, kFuncao);
    const quint32 veioid = guardado.at(0).toUInt();

    layout status(kStatus);
    // Set before reading so that the signal has a defined status when the reply doesn't bring one.
    // The character is kept as a quint8 and turned back into a char in the emit.
    status.definir(0, quint8('N'));
    layout entrada(kEntrada);
    QString nome;
    QString data;
    QList<QStringList> linhas;
    bool malformado = false;
    auto porEntrada = [&] {
        SLOG("comandos::ack_getLayoutAtualRb72", SDebug::REDE,
             " lttmmttdoid=%d lttmnome=%s lttmpos=%d lttmmttdoidprox=%d atalho=%d tipo=%d prox_default=%d "
             "enviar=%d\n",
             int(entrada.u32(1)), qPrintable(entrada.texto(2)), int(entrada.u8(3)), int(entrada.u32(4)),
             int(entrada.u16(5)), int(entrada.u8(6)), int(entrada.u32(7)), int(entrada.u8(8)));
        // Receivers get nine columns in this order: macro id, name, position, next id, shortcut,
        // type, default next, send flag and text. The first field of the record, nome, isn't a
        // column but a value of its own in the signal, and the last entry read decides it.
        linhas << QStringList{QString::number(entrada.u32(1)), entrada.texto(2),
                              QString::number(entrada.u8(3)),  QString::number(entrada.u32(4)),
                              QString::number(entrada.u16(5)), QString::number(entrada.u8(6)),
                              QString::number(entrada.u32(7)), QString::number(entrada.u8(8)),
                              entrada.texto(9)};
        nome = entrada.texto(0);
        // For an entry of type 0 the id cached is the next one, field 4, and not the entry's own
        // id in field 1. The name cached with it is the entry's name.
        if (entrada.u8(6) == 0)
            m_conf->insMacroRb72Atual(entrada.u32(4), entrada.texto(2));
    };
    passosArray passos;
    // The array is read here, with its two record layouts; lerArrays only fetches it.
    passos.abrir = [&] {
        // After one malformed array the position in the data can't be relied on, so later arrays
        // are not opened here any more.
        if (malformado)
            return false;
        if (conexao->abrir_array() < 0) {
            malformado = true;
            return false;
        }
        const int r = status.lerRegistro(conexao);
        // FIM is tested before the error case so that an array with no status record counts as
        // empty instead of malformed.
        if (r == layout::FIM)
            return false;
        if (r < 0) {
            malformado = true;
            return false;
        }
        data = status.texto(1);
        SLOG("comandos::ack_getLayoutAtualRb72", SDebug::REDE, " %s\n", "Comeco do while...");
        malformado = F::lerRegistrosAbertos(conexao, kFuncao, entrada, porEntrada) != 0;
        // False is the answer on success too: the records were already taken above, and passos has
        // no registro step that could receive any. As it can't show whether the reading went well,
        // malformado carries that out.
        return false;
    };
    // lerArrays has to run first, because its calls to abrir are what set malformado. The left
    // operand of || is evaluated first, so the flag is looked at after the reading.
    if (lerArrays(conexao, kFuncao, entrada, passos) != 0 || malformado)
        return 1;
    emit getLayoutAtualMacroRb72Ok(ticket, veioid, nome, linhas, char(status.u8(0)), data);
    return 0;
}

int comandos::ack_getMensagensRB72(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_getMensagensRB72", SDebug::REDE, " %s\n", "> ack_getMensagensRB72()");
    return mensagensTerminal(conexao, "comandos::ack_getMensagensRB72",
                             [&](const QStringList& textos) { emit getMensagensRB72Ok(ticket, textos); });
}

int comandos::ack_getMacroRb72Atual(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_getMacroRb72Atual", SDebug::REDE, " %s\n", "ack_getMacroRb72Atual()");
    // No cache row is written: a record without its id gives the macro id 0.
    static const campo kMacroAtual[] = {
        campoU32("mttdoid"), campoTexto("mttdnome"), campoTexto("mttdconteudo", 65535), campoTexto("mttdmacro", 65535),
        campoU8("mttdinicial"),
    };
    layout r(kMacroAtual);
    // Gives the initial flag the value 1 before the first read, matching the default of the macro
    // object below. A first record without mttdinicial is then reported as initial.
    r.definir(4, 1);
    // Only the first record of the first array is the macro; the rest is read and dropped.
    dadosMacroRb72 macro(0, QString(), QString(), QString(), 1);
    int arrays = 0;
    bool lido = false;
    passosArray passos;
    // The counter goes up on each call, so the answer is true for array 0 and false from array 1
    // on. If the reply has no record at all, macro keeps its defaults, id 0 with empty texts, and
    // the signal is still sent.
    passos.abrir = [&] { return arrays++ == 0; };
    passos.registro = [&] {
        if (!lido)
            macro = dadosMacroRb72(r.u32(0), r.texto(1), r.texto(2), r.texto(3), r.u8(4));
        lido = true;
    };
    if (lerArrays(conexao, "comandos::ack_getMacroRb72Atual", r, passos) != 0)
        return 1;
    emit getMacroRb72AtualOk(macro, ticket);
    return 0;
}

int comandos::ack_getSequenciaMacroRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kSequencia[] = {campoU32("sqmoid", OBRIGATORIO), campoTexto("sqmnome")};
    SLOG("comandos::ack_getSequenciaMacroRb72", SDebug::REDE, " %s\n", "> ack_getSequenciaMacroRb72()");
    layout r(kSequencia);
    // The one rebuild here that passes APOS_CONTAGEM; the macro and layout lists pass ANTES. Keep
    // the difference when copying this block, since it decides when the cached sequences are
    // cleared relative to the reading.
    if (F::reconstruir(*this, conexao, "comandos::ack_getSequenciaMacroRb72", r, F::limpeza::APOS_CONTAGEM,
                       [&] { m_conf->limparSequenciaMacroRb72(); },
                       [&] { m_conf->insSequenciaMacroRb72(r.u32(0), r.texto(1)); })
        != 0)
        return 1;
    emit getSequenciaMacroRb72Ok(ticket);
    return 0;
}

int comandos::ack_getDetalheSequenciaMacroRb72(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kDetalhe[] = {campoU32("sqmoid"), campoTexto("sqmdescricao", 4096), campoU32("tamanho")};
    SLOG("comandos::ack_getDetalheSequenciaMacroRb72", SDebug::REDE, " %s\n",
         "> ack_getDetalheSequenciaMacroRb72()");
    layout l(kDetalhe);
    QStringList textos;
    if (F::lerBlocoComTextos(conexao, "comandos::ack_getDetalheSequenciaMacroRb72", l, 2, &textos) < 3)
        return 1;
    // The vehicles the sequence is boarded on.
    QList<uint32_t> veioids;
    // The vehicle ids arrive as decimal texts. A text that isn't a number stays in the list as 0,
    // so "12", "x", "40" gives 12, 0, 40 and the list is as long as the texts received.
    for (const QString& t : textos)
        veioids << numeroTexto(t);
    emit getDetalheSequenciaMacroRb72Ok(ticket, l.u32(0), l.texto(1), veioids);
    return 0;
}

// ---------------------------------------------------------------------------
// PRV8 layouts

int comandos::ack_atualizarTecladoPRV8(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_atualizarTecladoPRV8", SDebug::REDE, " %s\n", "ack_atualizarTecladoPRV8()");
    // The signal carries the new id without the ticket, unlike the other insert replies, so a
    // receiver can't match it to one request.
    return F::idInserido(*this, conexao, codigo, ticket, "comandos::ack_atualizarTecladoPRV8",
                         F::linhaFalha::COMANDO_RET, false, [&](quint32 id) { emit atualizarTecladoPRV8Ok(id); });
}

int comandos::ack_getLayoutPRV8(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    F::listasParalelas l;
    if (F::lerListas(*this, conexao, "comandos::ack_getLayoutPRV8", true, &l) != 0)
        return 1;
    emit getLayoutPRV8Ok(ticket, l.ids, l.nomes, l.logins);
    return 0;
}

int comandos::ack_getDetalhesLayoutPRV8(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kTexto[] = {campoTexto("layout", 65535)};
    SLOG("comandos::ack_getDetalhesLayoutPRV8", SDebug::REDE, " %s\n", "> ack_getDetalhesLayoutPRV8()");
    layout l(kTexto);
    if (l.lerBloco(conexao) < 0 || !l.presente(0))
        return -1;
    // Items 0 to 3 of each line: layout, key, macro, macro text. A shorter line is skipped.
    QStringList layouts, teclas, macros, textos;
    // A text that ends in CR LF yields a last empty line, which splits into one item and is
    // skipped. The four lists grow together, so the same index refers to the same key in each: "A
    // 7 12 ola" adds A, 7, 12 and ola.
    for (const QString& linha : linhasPrv8(l.texto(0))) {
        const QStringList itens = itensPrv8(linha);
        if (itens.size() < 4)
            continue;
        layouts << itens.at(0);
        teclas << itens.at(1);
        macros << itens.at(2);
        textos << itens.at(3);
    }
    // Two overloads of one signal go out for each reply, the second with the layout column added.
    // A receiver connected to both handles the same reply twice.
    emit getDetalhesLayoutPRV8Ok(ticket, teclas, macros, textos);
    emit getDetalhesLayoutPRV8Ok(ticket, layouts, teclas, macros, textos);
    return 0;
}

int comandos::ack_excluirLayoutTecladoPRV8(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(ticket);
    SLOG("comandos::ack_excluirLayoutTecladoPRV8", SDebug::REDE, " > ack_excluirLayoutTecladoPRV8() %s \n",
         qPrintable(descricaoComando(codigo)));
    return F::semDadosEntao(conexao, "comandos::ack_excluirLayoutTecladoPRV8", [&] { emit excluirLayoutPRV8Ok(); });
}

int comandos::ack_buscarVeiculosEmbarcadosPRV8(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    F::listasParalelas l;
    if (F::lerListas(*this, conexao, "comandos::ack_buscarVeiculosEmbarcadosPRV8", false, &l) != 0)
        return 1;
    emit buscarVeiculosEmbarcadosPRV8Ok(l.ids, l.nomes);
    return 0;
}

int comandos::ack_getLayoutAtualPRV8(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kTexto[] = {campoTexto("layout", 4096)};
    SLOG("comandos::ack_getLayoutAtualPRV8", SDebug::REDE, " %s\n", "> ack_getLayoutAtualPRV8()");
    layout l(kTexto);
    if (l.lerBloco(conexao) < 0)
        return -1;
    // With one line there is at most a name and no keys, which is reported as no layout boarded,
    // just like a missing text. From here on linhas has at least two entries, so at(0) is valid in
    // the emit.
    const QStringList linhas = linhasPrv8(l.texto(0));
    if (!l.presente(0) || linhas.size() <= 1) {
        layoutAtual(*this, QString::fromLatin1(kSemLayoutTeclado));
        return 0;
    }
    // Line 0 is the name; each later line: key id, macro id, macro text. A shorter line is skipped.
    QList<uint32_t> teclas, macros;
    QStringList textos;
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList itens = itensPrv8(linhas.at(i));
        if (itens.size() < 3)
            continue;
        teclas << numeroTexto(itens.at(0));
        macros << numeroTexto(itens.at(1));
        // Since blanks separate the items, a blank inside the text travels as '^': "3 15 Bom^dia"
        // gives key 3, macro 15 and "Bom dia". replace() changes the string in place, hence the
        // copy of the constant item.
        textos << QString(itens.at(2)).replace(QLatin1Char('^'), QLatin1Char(' '));
    }
    emit getLayoutAtualPRV8Ok(ticket, QString(linhas.at(0)).replace(QLatin1Char('^'), QLatin1Char(' ')), teclas,
                              macros, textos);
    return 0;
}
