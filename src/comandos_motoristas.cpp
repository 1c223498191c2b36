// comandos: replies about drivers (register, filters, branches, driver groups, the full
// list, boarding) and the passwords of the vehicle terminals.

#include "comandos.h"

#include "cliconf.h"
#include "imagemsegura.h"
#include "sdebug.h"
#include "tcpclient.h"

using C = comandos;

namespace {
constexpr int MAXIMO_FOTO_LADO = 4096;
}

// ---------------------------------------------------------------------------
// Drivers

int comandos::ack_getFiltrosMotorista(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    // Both fields have to arrive. The separator is the three characters "$|$" taken together, and
    // empty parts are kept: "a$|$$|$b" gives "a", "" and "b". A text that came but is empty
    // therefore gives a list with one empty entry, while a failed reply gives lists with no entry
    // at all.
    Q_UNUSED(codigo);
    static const campo kFiltros[] = {campoTexto("tiposMotorista", 4096), campoTexto("tiposLogin")};
    static const QString kSeparador = QStringLiteral("$|$");
    SLOG("comandos::ack_getFiltrosMotorista", SDebug::REDE, " %s\n", "ack_getFiltrosMotorista()");
    layout l(kFiltros);
    if (l.lerBloco(conexao) < 2 || !l.presente(0) || !l.presente(1)) {
        // The filter window still gets its (empty) lists.
        emit getFiltrosMotoristaOk(ticket, QStringList(), QStringList());
        // The result is still a failure, although the signal has gone out. Whoever waits for this
        // ticket gets an answer on both paths.
        return 1;
    }
    emit getFiltrosMotoristaOk(ticket, l.texto(0).split(kSeparador, Qt::KeepEmptyParts),
                               l.texto(1).split(kSeparador, Qt::KeepEmptyParts));
    return 0;
}

int comandos::ack_getMotoristas(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // Every field belongs to one driver only. Requested by the login itself: a record without
    // its id (or otherwise bad) is skipped, the others are stored.
    static const campo kMotorista[] = {
        campoU32("motoid", OBRIGATORIO | ZERAR),     campoTexto("motnome", 4096), campoTexto("texto2", 4096),
        campoTexto("texto3", 4096),    campoTexto("texto4", 4096),  campoTexto("texto5"),
        campoTexto("texto6", 4096),    campoU32("motoclioid", ZERAR), campoU32("motologin", ZERAR),
        campoU8("motogenerico", ZERAR), campoTexto("texto10", 4096), campoTexto("tipodoc", 4096),
        campoTexto("numdoc", 4096),
    };
    SLOG("comandos::ack_getMotoristas", SDebug::REDE, " %s\n", "ack_getMotoristas()");
    QList<QStringList> linhas;
    // 13 is the number of entries in kMotorista and has to change with the table. The last
    // argument is what asks lerLinhas() to skip a bad record instead of failing the whole reply;
    // the other driver lists in this group leave it out.
    if (lerLinhas(conexao, "comandos::ack_getMotoristas", kMotorista, 13, &linhas, true) != 0)
        return 1;
    emit getMotoristasOk(ticket, linhas);
    return 0;
}

// Pairs each driver id with a driver group id, one row per record, the ids in the order of the
// table. The signal goes out after the whole list was read, so a failed read reports nothing.
int comandos::ack_getDadosMotoristas(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kGrupoDoMotorista[] = {campoU32("motoid", ZERAR), campoU32("mogroid", ZERAR)};
    SLOG("comandos::ack_getDadosMotoristas", SDebug::REDE, " %s\n", "ack_getDadosMotoristas()");
    QList<QStringList> linhas;
    if (lerLinhas(conexao, "comandos::ack_getDadosMotoristas", kGrupoDoMotorista, 2, &linhas) != 0)
        return 1;
    emit getDadosMotoristasOk(ticket, linhas);
    return 0;
}

int comandos::ack_setGrupoMotorista(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kGrupoDoMotorista[] = {campoU32("motoid"), campoU32("mogroid")};
    SLOG("comandos::ack_setGrupoMotorista", SDebug::REDE, " %s\n", "ack_setGrupoMotorista()");
    // Both ids are needed: with one missing, the signal would tie a driver to the wrong group or a
    // group to the wrong driver. A result below 2 therefore ends without a signal.
    layout l(kGrupoDoMotorista, layout::TODOS);
    if (l.lerBloco(conexao) < 2)
        return 1;
    emit setGrupoMotoristaOk(ticket, l.u32(0), l.u32(1));
    return 0;
}

int comandos::ack_getListaMotoristas(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kMotorista[] = {campoU32("motoid", ZERAR), campoTexto("nome", 4096),
                                       campoTexto("texto", 4096), campoU32("generico", ZERAR)};
    QList<QStringList> linhas;
    if (lerLinhas(conexao, "comandos::ack_getListaMotoristas", kMotorista, 4, &linhas) != 0)
        return 1;
    // The rows come first and the ticket second here, the reverse of getMotoristasOk and
    // getDadosMotoristasOk. Keep this in mind when copying a handler.
    emit getListaMotoristasOk(linhas, ticket);
    return 0;
}

// Reads the parameter block first and then, if the block announced a size, the photo bytes that
// follow it. The steps must stay in that order, because the size in the block is the one thing
// that tells where this reply ends on the connection.
int comandos::ack_getDetalheMotorista(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // Position of "tamanhoFoto" in kDetalhe, counted from 0. A field inserted before it moves this
    // number and the positions used in the signal below.
    enum { FOTO = 14 };
    static const campo kDetalhe[] = {
        campoTexto("motonome"),      campoTexto("mototp_mot"),     campoTexto("motodt_contratacao"),
        campoTexto("mototp_chave"),  campoTexto("motochave"),      campoTexto("mototp_cnh"),
        campoTexto("motodt_cnhvenc"), campoTexto("motofone"),      campoTexto("motocel"),
        campoU32("motofilioid"),     campoU32("motomogroid"),      campoU64("motochaveirooid"),
        campoU32("motologin"),       campoU32("motosenha"),        campoU32("tamanhoFoto"),
        campoU8("generico"),         campoU32("motopaisid"),       campoTexto("dt_invalidacao"),
    };
    // The keypad password of the reply goes only into the signal.
    layout l(kDetalhe);
    const int r = l.lerBloco(conexao);
    // Once the photo's size came, its bytes are read on every way out.
    quint32 tamanho = 0;
    if (!contagemPayload(conexao, "comandos::ack_getDetalheMotorista", l, r, FOTO, &tamanho))
        return 1;
    // The block broke off, but the photo size may already have come. The photo is discarded so
    // that its bytes are not taken for the start of the next reply.
    if (r < 0) {
        SLOG("comandos::ack_getDetalheMotorista", SDebug::ERRO | SDebug::REDE, " %s %s\n",
             "Erro ao obter dados do array.", qPrintable(l.motivo()));
        descartar(conexao, tamanho);
        return 1;
    }
    // The table has 18 fields and 17 are enough, so a reply may lack one of them, for instance the
    // closing "dt_invalidacao". With 16 or fewer the reply is refused and its photo discarded.
    if (r < 17) {
        SLOG("comandos::ack_getDetalheMotorista", SDebug::ERRO | SDebug::REDE, " %s\n", "Erro ao obter dados do array.");
        descartar(conexao, tamanho);
        return 1;
    }
    // Stays a null pixmap when the announced size is 0, so a driver without a photo is still
    // reported, with an empty picture.
    QPixmap foto;
    if (tamanho > 0) {
        if (lerPayload(conexao, tamanho, LIMITE_IMAGEM) != 0)
            return 1;
        // The photo is a JPEG of at most 4096 x 4096; its size is read before it is decoded.
        const imagemSegura::resultado imagem = imagemSegura::decodificar(
            QByteArray::fromRawData(reinterpret_cast<const char*>(conexao->payload()), int(tamanho)), "jpeg",
            QSize(MAXIMO_FOTO_LADO, MAXIMO_FOTO_LADO));
        if (imagem.ok())
            foto = QPixmap::fromImage(imagem.imagem);
        // The byte array given to the decoder wraps the payload without copying it. The buffer can
        // be released here because decoding is over and the pixmap holds its own pixels.
        conexao->liberarPayload();
        // A photo that cannot be decoded holds back the whole detail: the message takes the place
        // of the signal. The result is still 0, since the reply itself was read to its end.
        if (!imagem.ok()) {
            criticaAdiada(tr("Imagem Motorista"), tr("Erro ao obter a imagem do motorista."));
            return 0;
        }
    }
    emit getDetalheMotoristaOk(ticket, l.texto(0), l.texto(1), l.texto(2), l.texto(3), l.texto(4), l.texto(5),
                               l.texto(6), l.texto(7), l.texto(8), l.u32(9), l.u32(10), l.u64(11), l.u32(12),
                               l.u32(13), foto, l.u8(15) == 1, l.u32(16), l.texto(17));
    return 0;
}

// Needs the driver id alone. When "anunciar" came and is exactly 1, the id is announced first, and
// comandoAceito follows in both cases. With the flag absent, 0 or 2, comandoAceito is the single
// signal.
int comandos::ack_inserirAtualizarMotorista(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kResultado[] = {campoU32("motooid"), campoU8("anunciar")};
    layout l(kResultado);
    const int r = l.lerBloco(conexao);
    if (r <= 0 || !l.presente(0)) {
        SLOG("comandos::ack_inserirAtualizarMotorista", SDebug::ERRO | SDebug::REDE, " erro retorno = %d\n", r);
        return -1;
    }
    if (l.presente(1) && l.u8(1) == 1)
        emit inserirAtualizarMotoristaOk(l.u32(0), ticket);
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_getFiliais(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kFilial[] = {campoU32("filioid", OBRIGATORIO), campoTexto("filinome"), campoU32("filiclioid")};
    // The stored branches are cleared before the reply is read, and each record goes into m_conf
    // as it arrives. After a failed read m_conf holds just the branches stored up to then, and
    // comandoAceito is not sent.
    m_conf->limparFiliais();
    layout r(kFilial);
    passosArray passos;
    // The lambda reads r by reference, and r holds the current record each time lerArrays() calls
    // it. Both must therefore outlive that call, as they do here.
    passos.registro = [&] { m_conf->insFilial(r.u32(0), r.texto(1), r.u32(2)); };
    if (lerArrays(conexao, "comandos::ack_getFiliais", r, passos) != 0)
        return 1;
    emit comandoAceito(codigo, ticket);
    return 0;
}

int comandos::ack_getGrupoMotoristas(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kGrupo[] = {campoU32("mogroid", OBRIGATORIO), campoTexto("mogrnome"), campoU32("mogrclioid"),
                                   campoU32("mogrexcluido")};
    // Same pattern as the branches: clear, then insert record by record. The "mogrexcluido" value
    // is passed on to m_conf and filters nothing here, so excluded groups are stored as well.
    m_conf->limparGrupoMotorista();
    layout r(kGrupo);
    passosArray passos;
    passos.registro = [&] { m_conf->insGrupoMotorista(r.u32(0), r.texto(1), r.u32(2), r.u32(3)); };
    if (lerArrays(conexao, "comandos::ack_getGrupoMotoristas", r, passos) != 0)
        return 1;
    emit comandoAceito(codigo, ticket);
    // Sent after comandoAceito, when the groups are already in m_conf. Neither signal carries
    // them.
    emit grupoMotoristaOk(codigo, ticket);
    return 0;
}

int comandos::ack_getMotorista(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kNome[] = {campoTexto("motonome")};
    SLOG("comandos::ack_getMotorista", SDebug::REDE, " %s\n", "> ack_getMotorista()");
    layout l(kNome);
    // The presence test tells a missing name from an empty one: an empty name that came is still
    // reported, a missing one is a failure.
    if (l.lerBloco(conexao) < 1 || !l.presente(0))
        return 1;
    emit getMotoristaOk(ticket, l.texto(0));
    return 0;
}

int comandos::ack_getMotoristasEmbarcados(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // The first record of the first array is the boarding status (letter, date text); every
    // other record is one driver (id, keypad login, names). Position 1 is therefore taken
    // raw and read as the record asks.
    static const campo kRegistro[] = {campoU32("motoid/status"), campoTexto("motologin/data"), campoTexto("nome"),
                                      campoTexto("cliente"), campoTexto("gerenciadora")};
    SLOG("comandos::ack_getMotoristasEmbarcados", SDebug::REDE, " %s\n", "> ack_getMotoristasEmbarcados()");
    // Value reported when the reply brings no status record.
    char status = 'N';
    QString dataStatus;
    QList<uint32_t> ids, logins;
    QStringList nomes, clientes, gerenciadoras;
    // Lives outside the record step on purpose: its value passes from one driver to the next, and
    // a record may replace all of it, some of its bytes or none.
    quint32 login = 0;
    int arrays = 0;
    bool registroDeStatus = false;
    bool loginLargo = false;
    layout r(kRegistro);
    passosArray passos;
    passos.abrir = [&] {
        // True for the first array alone, because arrays is 0 just once. Later arrays start
        // directly with drivers.
        registroDeStatus = arrays++ == 0;
        // A false result stops the reading at the next array once a login was too wide.
        return !loginLargo;
    };
    passos.registro = [&] {
        if (registroDeStatus) {
            // Cleared at once, so the second record of the first array is already taken as a
            // driver.
            registroDeStatus = false;
            // The letter travels in the low byte of the number: 0x00000053, or 83, gives 'S'.
            status = char(r.u32(0) & 0xFF);
            dataStatus = r.texto(1);
            return;
        }
        if (r.presente(1)) {
            const QByteArray b = r.bloco(1);
            // More than four bytes do not fit the 32-bit login. This step returns nothing, so the
            // flag carries the failure to the check after lerArrays(), which then refuses the
            // whole reply.
            if (b.size() > 4) {
                loginLargo = true;
                return;
            }
            quint32 novo = 0;
            // The bytes come lowest first: 0x39 followed by 0x30 makes 0x3039, which is 12345.
            for (int i = 0; i < b.size(); ++i)
                novo |= quint32(quint8(b.at(i))) << (8 * i);
            // Covers exactly the bytes that came: two bytes give 0xFFFF, an empty block gives 0.
            // Four bytes are handled apart, because shifting a 32-bit value by 32 is undefined.
            const quint32 mascara = b.size() >= 4 ? ~quint32(0) : ((quint32(1) << (8 * b.size())) - 1);
            // Bytes that did not come keep their former value. With 70000 (0x00011170) in login
            // and the two bytes of 0x3039 arriving, the result is 0x00013039, or 77881. An empty
            // block changes nothing.
            login = (login & ~mascara) | novo;
        }
        // One entry goes into each of the five lists per driver, so the same index means the same
        // driver in all of them. A record without the login field repeats the login of the record
        // before it.
        ids << r.u32(0);
        logins << login;
        nomes << r.texto(2);
        clientes << r.texto(3);
        gerenciadoras << r.texto(4);
    };
    passos.errosSemEspaco = true;
    if (lerArrays(conexao, "comandos::ack_getMotoristasEmbarcados", r, passos) != 0 || loginLargo)
        return 1;
    emit getMotoristasEmbarcadosOk(ticket, ids, nomes, logins, clientes, gerenciadoras, status, dataStatus);
    return 0;
}

// Reports through its own signal instead of comandoAceito, because "tipo" has to reach the
// receiver together with the command and the ticket. Without "tipo" nothing is sent and the result
// is -1.
int comandos::ack_embarquemot_multiplo(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    static const campo kTipo[] = {campoU32("tipo")};
    SLOG("comandos::ack_embarquemot_multiplo", SDebug::REDE, " %s > ack_embarquemot_multiplo()\n",
         qPrintable(descricaoComando(codigo)));
    layout l(kTipo);
    const int r = l.lerBloco(conexao);
    if (r <= 0 || !l.presente(0)) {
        SLOG("comandos::ack_embarquemot_multiplo", SDebug::ERRO | SDebug::REDE, " erro ret = %d\n", r);
        return -1;
    }
    emit comandoAceitoEmbarqueMotoristaMultiplo(codigo, ticket, l.u32(0));
    return 0;
}

// ---------------------------------------------------------------------------
// Terminal passwords. Passwords and counter-passwords go only into their signals, never
// into the log.

namespace {

// A counter-password reply (the offline one included): one text, which arrives whole; 1 when
// it came, 0 when it did not, -1 when the block was cut or malformed.
int lerContraSenha(tcpClient* conexao, QString* contraSenha)
{
    static const comandos::campo kContraSenha[] = {C::campoTexto("contraSenha", 32)};
    comandos::layout l(kContraSenha);
    const int r = l.lerBloco(conexao);
    // The output text is left untouched on this path. Callers must test for 1 before using it, as
    // both callers here do.
    if (r < 0)
        return -1;
    *contraSenha = l.texto(0);
    return l.presente(0) ? 1 : 0;
}

using sinalContraSenha = void (comandos::*)(uint16_t, QString);

// Shared body of the counter-password replies, which differ just in the signal they send. Qt
// signals are ordinary member functions, so one can be passed as a pointer and called on cmd. A
// missing text and a cut block both end as 1, without a signal.
int contraSenha(comandos* cmd, tcpClient* conexao, uint16_t ticket, sinalContraSenha sinal)
{
    QString texto;
    if (lerContraSenha(conexao, &texto) != 1)
        return 1;
    (cmd->*sinal)(ticket, texto);
    return 0;
}

// Decoded passwords of the TOVLIN and VNP830 lines.
const comandos::campo kDecodificada[] = {
    C::campoU8("dia"),       C::campoTexto("hora", 32), C::campoReal("latitude"), C::campoReal("longitude"),
    C::campoU8("alarme"),    C::campoU32("entrada1"),   C::campoU32("entrada2"),  C::campoU32("entrada3"),
    C::campoU32("entrada4"), C::campoU32("entrada5"),   C::campoU32("entrada6"),  C::campoU32("entrada7"),
    C::campoU32("entrada8"), C::campoU32("saida1"),     C::campoU32("saida2"),    C::campoU32("saida3"),
    C::campoU32("saida4"),   C::campoU32("saida5"),
};

using sinalDecodificada = void (comandos::*)(uint16_t, uint8_t, QString, double, double, QVector<int32_t>,
                                             QVector<int32_t>, uint8_t);

int senhaDecodificada(comandos* cmd, tcpClient* conexao, uint16_t ticket, sinalDecodificada sinal)
{
    // All 18 fields are required, since the loops below read them by position and a gap would put
    // a value under the wrong input or output.
    comandos::layout l(kDecodificada, comandos::layout::TODOS);
    if (l.lerBloco(conexao) < 18)
        return 1;
    QVector<int32_t> entradas, saidas;
    // Positions 5 to 12 are entrada1 to entrada8, so entradas[0] is entrada1. The cast restores
    // negative values: 0xFFFFFFFF becomes -1.
    for (int i = 5; i < 13; ++i)
        entradas << int32_t(l.u32(i));
    // Positions 13 to 17 are saida1 to saida5. The alarm, position 4 in the block, goes last in
    // the signal, after both lists.
    for (int i = 13; i < 18; ++i)
        saidas << int32_t(l.u32(i));
    (cmd->*sinal)(ticket, l.u8(0), l.texto(1), l.real(2), l.real(3), entradas, saidas, l.u8(4));
    return 0;
}

} // namespace

int comandos::ack_senhaOffline(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_senhaOffline", SDebug::REDE, " %s\n", "ack_senhaOffline()");
    QString contrasenha;
    // Calls lerContraSenha() directly instead of the shared contraSenha(), to log whether the text
    // was missing (0) or the block was bad (-1). The result on failure is -1 here, not 1.
    const int r = lerContraSenha(conexao, &contrasenha);
    if (r != 1) {
        SLOG("comandos::ack_senhaOffline", SDebug::ERRO | SDebug::REDE, " comando =%u ret =%d\n", unsigned(codigo), r);
        return -1;
    }
    emit senhaOfflineOk(ticket, contrasenha);
    return 0;
}

int comandos::ack_getContraSenha(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_getContraSenha", SDebug::REDE, " %s\n", "> ack_getContraSenha()");
    return contraSenha(this, conexao, ticket, &comandos::contraSenhaOk);
}

int comandos::ack_gerarContraSenhaTOVLIN(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_gerarContraSenhaTOVLIN", SDebug::REDE, " %s\n", "> ack_gerarContraSenhaTOVLIN()");
    return contraSenha(this, conexao, ticket, &comandos::gerarContraSenhaTOVLINOk);
}

int comandos::ack_gerarContraSenhaVNP830(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_gerarContraSenhaVNP830", SDebug::REDE, " %s\n", "> ack_gerarContraSenhaVNP830()");
    return contraSenha(this, conexao, ticket, &comandos::gerarContraSenhaVNP830Ok);
}

int comandos::ack_decodificaSenha(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    // The position comes before the day and hour in this reply, unlike kDecodificada, where the
    // day is first. The tables are not interchangeable even where their names agree.
    static const campo kSenha[] = {campoReal("latitude"), campoReal("longitude"), campoU8("dia"),
                                   campoTexto("hora", 32), campoU8("entradaSaidaTipo"), campoU8("entradaSaida"),
                                   campoU8("seqMacro")};
    SLOG("comandos::ack_decodificaSenha", SDebug::REDE, " %s\n", "> ack_decodificaSenha()");
    layout l(kSenha, layout::TODOS);
    if (l.lerBloco(conexao) < 7)
        return 1;
    emit decodificaSenhaOk(ticket, l.real(0), l.real(1), l.u8(2), l.texto(3), l.u8(4), l.u8(5), l.u8(6));
    return 0;
}

int comandos::ack_decodificaSenhaPRV8(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kSenha[] = {campoTexto("contraSenha", 32), campoU8("dia"),        campoTexto("hora", 32),
                                   campoReal("latitude"),         campoReal("longitude"), campoU8("saida")};
    SLOG("comandos::ack_decodificaSenhaPRV8", SDebug::REDE, " %s\n", "> ack_decodificaSenhaPRV8()");
    layout l(kSenha, layout::TODOS);
    if (l.lerBloco(conexao) < 6)
        return 1;
    // The signal takes 32-bit values for the ticket, the day and the output, so the narrower ones
    // are widened explicitly.
    emit decodificaSenhaPRV8Ok(uint32_t(ticket), l.texto(0), uint32_t(l.u8(1)), l.texto(2), l.real(3), l.real(4),
                               uint32_t(l.u8(5)));
    return 0;
}

int comandos::ack_decodificaSenhaTOVLIN(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_decodificaSenhaTOVLIN", SDebug::REDE, " %s\n", "> ack_decodificaSenhaTOVLIN()");
    return senhaDecodificada(this, conexao, ticket, &comandos::decodificaSenhaTOVLINOk);
}

int comandos::ack_decodificaSenhaVNP830(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    SLOG("comandos::ack_decodificaSenhaVNP830", SDebug::REDE, " %s\n", "> ack_decodificaSenhaVNP830()");
    return senhaDecodificada(this, conexao, ticket, &comandos::decodificaSenhaVNP830Ok);
}

int comandos::ack_getSenhaMotoristaPadrao(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Q_UNUSED(codigo);
    static const campo kSenha[] = {campoU32("login"), campoU32("senha")};
    SLOG("comandos::ack_getSenhaMotoristaPadrao", SDebug::REDE, " %s\n", "> ack_getSenhaMotoristaPadrao()");
    QList<uint32_t> logins, senhas;
    layout r(kSenha);
    passosArray passos;
    // Both lists grow together, so logins[i] belongs with senhas[i]. They are sent after the whole
    // reply was read, and a failure sends neither.
    passos.registro = [&] {
        logins << r.u32(0);
        senhas << r.u32(1);
    };
    passos.errosSemEspaco = true;
    if (lerArrays(conexao, "comandos::ack_getSenhaMotoristaPadrao", r, passos) != 0)
        return 1;
    emit getSenhaMotoristaPadraoOk(ticket, logins, senhas);
    return 0;
}
