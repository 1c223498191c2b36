// comandos: replies of the spoken route sheets: layouts, groups and their members, audio
// messages, custom phrases, the arrows of speed areas and the access to their web page.
// Most signals carry the handler's own containers, valid only while they are delivered.

#include "comandos.h"

#include "sdebug.h"
#include "tcpclient.h"

using C = comandos;

namespace {

// A route-sheet group, as the group list and the insert or update of a group send it.
const comandos::campo kGrupo[] = {
    C::campoU32("id"),           C::campoU32("idLayout"),        C::campoUtf8("nome"),
    C::campoU32("velEntradaSeco"), C::campoU32("velEntradaChuva"), C::campoU32("tempoAtivar"),
    C::campoU32("audioEntrar"),  C::campoU32("limiteVelocidadeEntrada"), C::campoU32("velSaidaSeco"),
    C::campoU32("velSaidaChuva"), C::campoU32("audioSair"),      C::campoU32("limiteVelocidadeSaida"),
    C::campoU8("restaurarConfPadrao"), C::campoU32("regra"),
};

// Reads the fields by position, so this order must match kGrupo entry for entry. Both the group
// list and the insert or update reply pass through here. A field added in the middle of kGrupo
// shifts each index after it; index 2 is the only text and index 12 the only byte, read with u8.
grupoRotograma grupoDoRegistro(const comandos::layout& r)
{
    grupoRotograma g;
    g.id = r.u32(0);
    g.idLayout = r.u32(1);
    g.nome = r.texto(2);
    acoesEmbarcadas& a = g.acoes;
    // The record gives unsigned 32-bit values and the actions are filled with signed ones: the
    // cast turns 0xFFFFFFFF into -1.
    a.velEntradaSeco = qint32(r.u32(3));
    a.velEntradaChuva = qint32(r.u32(4));
    a.tempoAtivar = qint32(r.u32(5));
    a.audioEntrar = qint32(r.u32(6));
    a.limiteVelocidadeEntrada = qint32(r.u32(7));
    a.velSaidaSeco = qint32(r.u32(8));
    a.velSaidaChuva = qint32(r.u32(9));
    a.audioSair = qint32(r.u32(10));
    a.limiteVelocidadeSaida = qint32(r.u32(11));
    a.restaurarConfPadrao = r.u8(12);
    a.regra = qint32(r.u32(13));
    return g;
}

} // namespace

// Handles code 394, whose request name is shared with other codes, so kEspeciais names this
// handler. It returns 0 on success and 1 when lerArrays fails, as the other list handlers here do.
int comandos::ack_getRotogramas(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kLayout[] = {campoU32("id"), campoUtf8("nome")};
    SLOG("comandos::ack_getRotogramas", SDebug::REDE, " %s\n", "ack_getRotogramas()");
    MapIntStr layouts;
    layout r(kLayout);
    passosArray passos;
    // The step captures r and layouts by reference: it sees whatever record r holds when it runs,
    // and it must not outlive this function.
    passos.registro = [&] { layouts.insert(qint32(r.u32(0)), r.texto(1)); };
    if (lerArrays(conexao, "comandos::ack_getRotogramas", r, passos) != 0)
        return 1;
    // Emitted only after the reading has succeeded, so a failed reply announces nothing instead of
    // a partial list. A successful reply without records gives an empty map.
    emit getRotogramasOk(layouts);
    return 0;
}

int comandos::ack_getMensagensRotogramas(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kMensagem[] = {campoU32("id"), campoU8("uso"), campoTexto("texto")};
    SLOG("comandos::ack_getMensagensRotogramas", SDebug::REDE, " %s\n", "ack_getMensagensRotogramas()");
    MapIntStr entrada, saida;
    layout r(kMensagem);
    passosArray passos;
    passos.registro = [&] {
        // 'R' on entering, 'r' on leaving, 'C' both.
        const char uso = char(r.u8(1));
        const qint32 id = qint32(r.u32(0));
        // The comparison is case sensitive. Id 7 with 'C' lands in both maps, with 'r' only in
        // saida; with a letter other than these three it lands in neither and the record is
        // dropped without an error.
        if (uso == 'R' || uso == 'C')
            entrada.insert(id, r.texto(2));
        if (uso == 'r' || uso == 'C')
            saida.insert(id, r.texto(2));
    };
    if (lerArrays(conexao, "comandos::ack_getMensagensRotogramas", r, passos) != 0)
        return 1;
    emit getMensagensRotogramasOk(entrada, saida);
    return 0;
}

int comandos::ack_getGruposRotograma(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    SLOG("comandos::ack_getGruposRotograma", SDebug::REDE, " %s\n", "ack_getGruposRotograma()");
    GruposRotograma grupos;
    layout r(kGrupo);
    passosArray passos;
    passos.registro = [&] {
        const grupoRotograma g = grupoDoRegistro(r);
        // Keyed by the group's own id. idLayout stays inside the value, so the groups of several
        // layouts share one map.
        grupos.insert(g.id, g);
    };
    if (lerArrays(conexao, "comandos::ack_getGruposRotograma", r, passos) != 0)
        return 1;
    emit getGruposRotogramaOk(grupos);
    return 0;
}

int comandos::ack_iuGrupoRotograma(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    SLOG("comandos::ack_iuGrupoRotograma", SDebug::REDE, " %s\n", "ack_iuGrupoRotograma()");
    // Only the first record of each array is read, and only a complete one is announced.
    layout r(kGrupo, layout::TODOS);
    passosArray passos;
    // This step does the reading itself and leaves registro unset. It returns false on both paths,
    // whether the array failed to open or its first record has been handled, so the remaining
    // records are not walked.
    passos.abrir = [&] {
        if (conexao->abrir_array() < 0)
            return false;
        r.proximoRegistro();
        if (r.lerRegistro(conexao) >= 0) {
            // g lives only in this block and is announced while lerArrays is still running. The
            // signal therefore does not wait for the final result, and a return of 1 can still
            // follow it.
            grupoRotograma g = grupoDoRegistro(r);
            emit iuGrupoRotogramaOk(g);
        }
        return false;
    };
    return lerArrays(conexao, "comandos::ack_iuGrupoRotograma", r, passos) != 0 ? 1 : 0;
}

int comandos::ack_iuLayoutRotograma(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kLayout[] = {campoU32("id"), campoUtf8("nome")};
    SLOG("comandos::ack_iuLayoutRotograma", SDebug::REDE, " %s\n", "ack_iuLayoutRotograma()");
    // Never a failure: a short reply announces nothing.
    layout l(kLayout);
    // Two is the whole of kLayout: with only the id read, no signal goes out and the handler still
    // returns 0.
    if (l.lerBloco(conexao) == 2)
        emit iuLayoutRotogramaOk(l.u32(0), l.texto(1));
    return 0;
}

int comandos::ack_getPontosAreasRotograma(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kMembro[] = {campoU32("idGrupo"), campoU32("idItem"), campoU8("tipo"),
                                    campoUtf8("tipoArea", 50)};
    SLOG("comandos::ack_getPontosAreasRotograma", SDebug::REDE, " %s\n", "ack_getPontosAreasRotograma()");
    QList<RelacaoGrupoPontoArea> membros;
    layout r(kMembro);
    passosArray passos;
    passos.registro = [&] {
        RelacaoGrupoPontoArea m;
        m.idGrupo = r.u32(0);
        m.idItem = r.u32(1);
        m.tipo = char(r.u8(2));
        m.tipoArea = r.texto(3);
        // Appended rather than keyed, so an idItem listed under two idGrupo values keeps both
        // rows, in the order of the reply.
        membros.append(m);
    };
    if (lerArrays(conexao, "comandos::ack_getPontosAreasRotograma", r, passos) != 0)
        return 1;
    emit getPontosAreasRotogramaOk(membros);
    return 0;
}

int comandos::ack_getFrase(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kFrase[] = {campoU32("id", ZERAR), campoTexto("status"), campoTexto("titulo"),
                                   campoTexto("frase")};
    SLOG("comandos::ack_getFrase", SDebug::REDE, "%s\n", "ack_getFrase()");
    QList<stFrase> frases;
    layout r(kFrase);
    passosArray passos;
    passos.registro = [&] {
        stFrase f;
        f.id = qint32(r.u32(0));
        f.status = r.texto(1);
        f.titulo = r.texto(2);
        f.frase = r.texto(3);
        frases.append(f);
    };
    if (lerArrays(conexao, "comandos::ack_getFrase", r, passos) != 0)
        return 1;
    emit getFraseOk(ticket, frases);
    // Comes after the phrases, so by the time the command is reported as accepted their signal has
    // been emitted. This is the one list handler here that uses both codigo and ticket; the others
    // discard them.
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_getAreaSetas(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kSeta[] = {
        campoU32("id"),     campoTexto("tipo", 4), campoU32("numero"),  campoReal("angulo"),
        campoU32("velocidadeSeco"), campoU32("velocidadeChuva"), campoU32("espera"), campoU32("audio"),
        campoU32("valor"),  campoU8("flag"),       campoReal("valor1"), campoReal("valor2"),
        campoReal("valor3"), campoReal("valor4"),
    };
    SLOG("comandos::ack_getAreaSetas", SDebug::REDE, " %s\n", "> ack_getAreaSetas()");
    QList<areaSeta> setas;
    layout r(kSeta);
    passosArray passos;
    passos.registro = [&] {
        // Fourteen positions, in the order of kSeta: 3 and 10 to 13 are reals, 9 is a byte and 1
        // is text. Changing a type in kSeta means changing the accessor here as well.
        areaSeta s;
        s.id = r.u32(0);
        s.tipo = r.texto(1);
        s.numero = qint32(r.u32(2));
        s.angulo = r.real(3);
        s.velocidadeSeco = qint32(r.u32(4));
        s.velocidadeChuva = qint32(r.u32(5));
        s.espera = qint32(r.u32(6));
        s.audio = qint32(r.u32(7));
        s.valor = qint32(r.u32(8));
        s.flag = r.u8(9);
        s.valor1 = r.real(10);
        s.valor2 = r.real(11);
        s.valor3 = r.real(12);
        s.valor4 = r.real(13);
        setas.append(s);
    };
    if (lerArrays(conexao, "comandos::ack_getAreaSetas", r, passos) != 0)
        return 1;
    emit getAreaSetasOK(setas);
    return 0;
}

int comandos::ack_getLayoutRotogramaEmbarcado(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    Q_UNUSED(ticket);
    static const campo kEmbarque[] = {campoU32("chave"),  campoUtf8("texto1"), campoUtf8("texto2"), campoU32("valor1"),
                                      campoU32("valor2"), campoU32("valor3"),  campoU32("valor4")};
    SLOG("comandos::ack_getLayoutRotogramaEmbarcado", SDebug::REDE, " %s\n", "ack_getLayoutRotogramaEmbarcado()");
    QMap<uint32_t, rotogramaEmbarque> embarques;
    layout r(kEmbarque);
    passosArray passos;
    passos.registro = [&] {
        rotogramaEmbarque e;
        e.texto1 = r.texto(1);
        e.texto2 = r.texto(2);
        e.valor1 = r.u32(3);
        e.valor2 = r.u32(4);
        e.valor3 = r.u32(5);
        e.valor4 = r.u32(6);
        // Field 0 becomes the key and is not kept in the value. A key repeated in the reply
        // replaces the earlier entry, as QMap::insert does.
        embarques.insert(r.u32(0), e);
    };
    if (lerArrays(conexao, "comandos::ack_getLayoutRotogramaEmbarcado", r, passos) != 0)
        return 1;
    emit getRotogramaEmbarqueOk(embarques);
    return 0;
}

int comandos::ack_autenticacaoAreaSetas(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kAcesso[] = {campoU32("login"), campoTexto("chave"), campoTexto("url")};
    SLOG("comandos::ack_autenticacaoAreaSetas", SDebug::REDE, " %s\n", "> ack_autenticacaoAreaSetas()");
    // The key goes only into the signal, never into the log.
    layout l(kAcesso, layout::TODOS);
    // Stricter than ack_iuLayoutRotograma: the access needs all three fields, so a shorter block
    // returns 1 and emits nothing.
    if (l.lerBloco(conexao) < 3)
        return 1;
    emit autenticacaoAreaSetasOk(ticket, l.u32(0), l.texto(1), l.texto(2));
    return 0;
}
