// Reply shapes shared by several groups of reply handlers of comandos.

#include "comandos_formas.h"

#include "tcpclient.h"

namespace formasResposta {

int idInserido(comandos& c, tcpClient* conexao, uint16_t codigo, uint16_t ticket, const char* funcao,
               linhaFalha falha, bool comAceito, const std::function<void(quint32)>& emitir)
{
    static const comandos::campo kId[] = {comandos::campoU32("id")};
    comandos::layout l(kId);
    const int r = l.lerBloco(conexao);
    // Two failures meet here: the block could not be read, or it was read but the id did not come.
    if (r < 0 || !l.presente(0)) {
        // A negative result is logged as it is. Otherwise the count is 0, since the id is the one
        // parameter asked for and it is absent.
        const int gravados = r < 0 ? r : 0;
        switch (falha) {
        case linhaFalha::ERRO_RET:
            SLOG_EM(funcao, SDebug::ERRO | SDebug::REDE, " erro ret = %d\n", gravados);
            break;
        case linhaFalha::COMANDO_RET:
            SLOG_EM(funcao, SDebug::ERRO | SDebug::REDE, " comando =%u ret =%d\n", unsigned(codigo), gravados);
            break;
        case linhaFalha::RET:
            SLOG_EM(funcao, SDebug::ERRO | SDebug::REDE, " ret =%d\n", gravados);
            break;
        }
        return -1;
    }
    // The id goes out before comandoAceito, so directly connected listeners know the new id when
    // the command is reported as accepted.
    emitir(l.u32(0));
    if (comAceito)
        emit c.comandoAceito(codigo, ticket);
    return 0;
}

bool semDados(tcpClient* conexao, const char* funcao)
{
    const int r = conexao->parser(nullptr, 0);
    if (r < 0) {
        SLOG_EM(funcao, SDebug::ERRO | SDebug::REDE, " erro ret = %d\n", r);
        return false;
    }
    return true;
}

int semDadosEntao(tcpClient* conexao, const char* funcao, const std::function<void()>& emitir)
{
    if (!semDados(conexao, funcao))
        return -1;
    emitir();
    return 0;
}

int descartarArrays(comandos& c, tcpClient* conexao, const char* funcao)
{
    static const comandos::campo kNenhum[] = {comandos::campoU32("id")};
    comandos::layout r(kNenhum);
    comandos::passosArray passos;
    // Refusing to open makes lerArrays run through the reply without storing records. The layout
    // is there because the call takes one; its field is never used.
    passos.abrir = [] { return false; };
    c.lerArrays(conexao, funcao, r, passos);
    return 1;
}

// Counts the fields that came, wherever they are: with positions 0 and 2 present out of three, the
// result is 2. It doesn't tell which position is missing.
int presentes(const comandos::layout& l)
{
    int n = 0;
    for (int i = 0; i < l.quantidade(); ++i)
        n += l.presente(i) ? 1 : 0;
    return n;
}

namespace {

// Opens the array that the connection has just fetched and reads its records: false when its
// header or one of its records is malformed.
bool lerArrayBuscado(tcpClient* conexao, const char* funcao, comandos::layout& registro,
                     const std::function<void()>& porRegistro)
{
    if (conexao->abrir_array() < 0) {
        SLOG_EM(funcao, SDebug::ERRO | SDebug::REDE, " %s\n", "Cabeçalho do array inválido.");
        return false;
    }
    return lerRegistrosAbertos(conexao, funcao, registro, porRegistro) == 0;
}

} // namespace

int lerListas(comandos& c, tcpClient* conexao, const char* funcao, bool comLogin, listasParalelas* listas)
{
    static const comandos::campo kRegistro[] = {
        comandos::campoU32("oid"), comandos::campoTexto("nome"), comandos::campoTexto("login"),
    };
    // Without the login, a third parameter is read and dropped.
    comandos::layout r(&kRegistro[0], comLogin ? 3 : 2);
    comandos::passosArray passos;
    passos.registro = [&] {
        // Each record adds one element per list, so the same index in each list means the same
        // record. The logins stay empty without comLogin, as the layout then has no position 2 to
        // read.
        listas->ids << r.u32(0);
        listas->nomes << r.texto(1);
        if (comLogin)
            listas->logins << r.texto(2);
    };
    return c.lerArrays(conexao, funcao, r, passos);
}

int reconstruir(comandos& c, tcpClient* conexao, const char* funcao, comandos::layout& registro, limpeza quando,
                const std::function<void()>& limpar, const std::function<void()>& porRegistro)
{
    comandos::passosArray passos;
    // With ANTES the old rows are gone even if the reply then turns out to be unreadable. With
    // APOS_CONTAGEM they survive a failure that comes before the count.
    if (quando == limpeza::ANTES)
        limpar();
    else
        passos.aposContagem = limpar;
    passos.registro = porRegistro;
    return c.lerArrays(conexao, funcao, registro, passos);
}

int lerRegistrosAbertos(tcpClient* conexao, const char* funcao, comandos::layout& registro,
                        const std::function<void()>& porRegistro)
{
    registro.proximoRegistro();
    for (;;) {
        const int r = registro.lerRegistro(conexao);
        // The end of the array is tested before the sign of the result, so that it can't be taken
        // for a malformed record.
        if (r == comandos::layout::FIM)
            return 0;
        if (r < 0) {
            SLOG_EM(funcao, SDebug::ERRO | SDebug::REDE, " %s%s\n", "Registro malformado: ",
                    qPrintable(registro.motivo()));
            return 1;
        }
        // The callback reads its values out of 'registro', so it has to run before
        // proximoRegistro() moves on.
        porRegistro();
        registro.proximoRegistro();
    }
}

int lerArraysContados(tcpClient* conexao, const char* funcao, quint32 quantidade, comandos::layout& registro,
                      const std::function<void()>& porRegistro)
{
    bool malformado = false;
    for (quint32 i = 0; i < quantidade; ++i) {
        // A failed fetch ends the loop at once, unlike a malformed record, because the following
        // arrays can only be reached by reading past this one.
        if (conexao->parser_array() < 0) {
            SLOG_EM(funcao, SDebug::ERRO | SDebug::REDE, " %s\n", "Erro ao obter dados do array.");
            return 1;
        }
        // After a malformed record the other arrays are still read, and dropped.
        if (!malformado)
            malformado = !lerArrayBuscado(conexao, funcao, registro, porRegistro);
    }
    return malformado ? 1 : 0;
}

QStringList separarTextos(const char* dados, int n)
{
    QStringList textos;
    int inicio = 0;
    // The bytes "ab", zero, zero, "cd" give two texts: "ab", then an empty one between the two
    // zeros. The final "cd" has no zero after it and is left out.
    for (int i = 0; i < n; ++i) {
        if (dados[i] == '\0') {
            textos << QString::fromLatin1(dados + inicio, i - inicio);
            inicio = i + 1;
        }
    }
    return textos;
}

int lerTextos(tcpClient* conexao, const char* funcao, quint32 tamanho, QStringList* textos)
{
    // The size is set before the limit is checked, so it is also in place for a list that is then
    // dropped.
    conexao->setTamanhoPayload(tamanho);
    if (tamanho > quint32(tcpClient::TAMANHO_BUFFER)) {
        SLOG_EM(funcao, SDebug::ERRO | SDebug::REDE, " %s%u\n", "Lista de textos acima do limite, bytes=", tamanho);
        comandos::descartar(conexao, tamanho);
        return -1;
    }
    quint8* buffer = conexao->bufferTrabalho();
    // A short read leaves the caller's list as it was, since the split comes after this test.
    if (conexao->leia(buffer, qint64(tamanho)) != qint64(tamanho)) {
        SLOG_EM(funcao, SDebug::ERRO | SDebug::REDE, " %s\n", "Lista de textos incompleta.");
        return -1;
    }
    *textos = separarTextos(reinterpret_cast<const char*>(buffer), int(tamanho));
    return 0;
}

int lerBlocoComTextos(tcpClient* conexao, const char* funcao, comandos::layout& bloco, int posicaoTamanho,
                      QStringList* textos)
{
    const int r = bloco.lerBloco(conexao);
    quint32 tamanho = 0;
    // The byte count is worked out before the block's own result is judged. Even when the block is
    // bad, its text list may follow on the stream, and the branch below needs the count to drop
    // those bytes.
    if (!comandos::contagemPayload(conexao, funcao, bloco, r, posicaoTamanho, &tamanho))
        return -1;
    if (r < 0) {
        SLOG_EM(funcao, SDebug::ERRO | SDebug::REDE, " erro ret = %d %s\n", r, qPrintable(bloco.motivo()));
        comandos::descartar(conexao, tamanho);
        return -1;
    }
    // Without the size position there is no list to read, and 'textos' keeps what it held.
    if (bloco.presente(posicaoTamanho) && lerTextos(conexao, funcao, tamanho, textos) != 0)
        return -1;
    return presentes(bloco);
}

} // namespace formasResposta
