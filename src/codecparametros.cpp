/*
 * Turns typed values into length-prefixed parameter blocks and fixed frames in caller-owned
 * memory, and walks such blocks back into places chosen by parameter id. On the writing side
 * tamanho_parametros measures and validates the values first, then montar_parametros fills the
 * bytes, and the frame builders put a header in front. On the reading side parser_buffer has
 * tamanho_bloco check the full extent before storing, while parser_valores checks as it walks and
 * clears its results when the block is cut. Both readers let casamento decide which ids are kept,
 * and nothing is remembered between calls.
 */
#include "codecparametros.h"

#include <algorithm>
#include <cstring>

namespace {

// Width of the value of a fixed-width format character; -1 for the others.
int larguraFixa(char c)
{
    // Width 0 and -1 mean different things: '0' takes a value for its id and writes a length of
    // zero, while -1 marks a character without a fixed width.
    switch (c) {
    case '0': return 0;
    case 'c': case 'u': return 1;
    case 'h': case 'H': return 2;
    case 'i': case 'U': return 4;
    case 'L': case 'd': return 8;
    default: return -1;
    }
}

// The measuring loop and the writing loop both skip characters by this test. If they disagreed,
// the value index would drift and the measured size would no longer match the bytes written.
bool consomeValor(char c)
{
    return larguraFixa(c) >= 0 || c == 's' || c == 'x';
}

// Length of the value that this value gives under this format character, or -1 when the
// value's kind does not fit the character or the value is too long for a length field.
int tamanhoValor(char c, const valorParametro& v)
{
    if (v.id() < 0 || v.id() > 255)
        return -1;
    switch (c) {
    // The kind of the value is not looked at here: the parameter carries its id and a length of 0,
    // nothing more.
    case '0':
        return 0;
    case 'd':
        return v.tipo() == valorParametro::REAL ? 8 : -1;
    case 's': {
        // A negative length passes through as it is, and tamanho_parametros refuses it like a
        // value of the wrong kind.
        const int n = v.tamanhoTexto();
        return n > codecParametros::MAXIMO_PARAMETRO ? -1 : n;
    }
    case 'x': {
        const int n = v.tamanhoBytes();
        return n > codecParametros::MAXIMO_PARAMETRO ? -1 : n;
    }
    default:
        // The width follows the character, not the size of the number: 7 under 'i' still takes 4
        // bytes.
        return v.tipo() == valorParametro::INTEIRO ? larguraFixa(c) : -1;
    }
}

} // namespace

// Adds up the block without writing. A counted "Hs" with a 5-byte text gives 1 + (3 + 2) + (3 + 5)
// = 14.
int codecParametros::tamanho_parametros(const char* formato, bool comContagem, const valorParametro* valores,
                                        int quantidade)
{
    if (!formato || quantidade < 0 || (quantidade > 0 && !valores))
        return FALHA;
    int total = comContagem ? 1 : 0;
    int parametros = 0;
    int i = 0;
    for (const char* c = formato; *c; ++c) {
        if (!consomeValor(*c))
            continue; // any other character writes nothing and takes no value
        if (i >= quantidade)
            return FALHA; // fewer values than the format asks for
        const int n = tamanhoValor(*c, valores[i++]);
        if (n < 0)
            return FALHA;
        // Each parameter costs one id byte and two length bytes besides its value.
        total += 3 + n;
        ++parametros;
        // Tested on every round, so total is at most 65535 before the next addition and the int
        // cannot overflow.
        if (total > MAXIMO_PARAMETRO)
            return FALHA;
    }
    if (i != quantidade)
        return FALHA; // more values than the format uses
    // The count travels in one byte. 256 parameters under '0' take just 769 bytes and pass the
    // size test, yet they are refused here.
    if (comContagem && parametros > 255)
        return FALHA;
    return total;
}

int codecParametros::montar_parametros(const char* formato, quint8* destino, int capacidade, bool comContagem,
                                       const valorParametro* valores, int quantidade)
{
    // The loop below has no checks of its own: this call has already proved that the values match
    // the format in number and kind and that the sum is known.
    const int total = tamanho_parametros(formato, comContagem, valores, quantidade);
    // A null destination is accepted when there is nothing to write, as with an empty format and
    // no count byte.
    if (total < 0 || total > capacidade || (total > 0 && !destino))
        return FALHA;

    quint8* p = destino + (comContagem ? 1 : 0);
    int parametros = 0;
    int i = 0;
    for (const char* c = formato; *c; ++c) {
        if (!consomeValor(*c))
            continue;
        const valorParametro& v = valores[i++];
        const int n = tamanhoValor(*c, v);
        *p++ = quint8(v.id());
        escreverU16(p, quint16(n));
        p += 2;
        if (*c == 'd') {
            quint64 bits;
            const double real = v.real();
            // The bits are copied into an integer and sent low byte first by shifting, so the wire
            // order does not depend on the machine's own.
            std::memcpy(&bits, &real, 8);
            for (int b = 0; b < 8; ++b)
                *p++ = quint8(bits >> (8 * b));
        } else if (*c == 's' || *c == 'x') {
            // An empty value may have no bytes to point at, and memcpy must not be given a null
            // pointer even for length 0.
            if (n > 0)
                std::memcpy(p, v.bytes(), size_t(n));
            p += n;
        } else {
            // Under '0' n is 0 and the loop writes nothing. Under 'H' the number 258 becomes the
            // bytes 02 01.
            const quint64 inteiro = v.inteiro();
            for (int b = 0; b < n; ++b)
                *p++ = quint8(inteiro >> (8 * b));
        }
        ++parametros;
    }
    // The count goes into the byte that p stepped over at the start, once the parameters have been
    // counted.
    if (comContagem)
        destino[0] = quint8(parametros);
    return total;
}

int codecParametros::montar_cabecalho(quint8* destino, int capacidade, char tipo, quint16 codigo, quint16 ticket)
{
    if (!destino || capacidade < TAMANHO_CABECALHO)
        return FALHA;
    destino[0] = quint8(tipo);
    escreverU16(destino + 1, codigo);
    escreverU16(destino + 3, ticket);
    return TAMANHO_CABECALHO;
}

// Mind the argument order: here the ticket comes before the code, in montar_cabecalho after it.
// Both are 16-bit, so a swap would compile unnoticed.
int codecParametros::montar_ack(quint8* destino, int capacidade, quint16 ticket, quint16 codigo)
{
    return montar_cabecalho(destino, capacidade, 'A', codigo, ticket);
}

int codecParametros::montar_nack(quint8* destino, int capacidade, quint16 ticket, quint16 codigo,
                                 const QByteArray& texto)
{
    const valorParametro valores[] = {{texto, 0}};
    // Measured before the header is written, so a refused text leaves the destination untouched. A
    // 10-byte text gives a block of 14 and a frame of 19.
    const int bloco = tamanho_parametros("s", true, valores, 1);
    if (!destino || bloco < 0 || capacidade < TAMANHO_CABECALHO + bloco)
        return FALHA;
    montar_cabecalho(destino, capacidade, 'N', codigo, ticket);
    return TAMANHO_CABECALHO
           + montar_parametros("s", destino + TAMANHO_CABECALHO, capacidade - TAMANHO_CABECALHO, true, valores, 1);
}

int codecParametros::montar_keepalive(quint8* destino, int capacidade, quint16 ticket)
{
    // The 4 bytes are the count, the id and a zero length. With that room assured the block cannot
    // be refused, so FALHA is never added to the header size.
    if (capacidade < TAMANHO_CABECALHO + 4 || !destino)
        return FALHA;
    montar_cabecalho(destino, capacidade, 'K', 0, ticket);
    return TAMANHO_CABECALHO
           + montar_parametros("0", destino + TAMANHO_CABECALHO, capacidade - TAMANHO_CABECALHO, true, {{0, 0}});
}

int codecParametros::montar_report(quint8* destino, int capacidade, quint16 ticket, quint16 pid,
                                   const QByteArray& sessao)
{
    if (!destino || capacidade < TAMANHO_REPORT)
        return FALHA;
    montar_cabecalho(destino, capacidade, 'R', 85, ticket);
    escreverU16(destino + 5, pid);
    // Zeros go in first and the copy covers at most 16 bytes: a shorter session value keeps its
    // zero tail, a longer one is cut.
    std::memset(destino + 7, 0, TAMANHO_SESSAO);
    const int n = qMin(int(sessao.size()), TAMANHO_SESSAO);
    if (n > 0)
        std::memcpy(destino + 7, sessao.constData(), size_t(n));
    return TAMANHO_REPORT;
}

int codecParametros::montar_login(quint8* destino, int capacidade, const quint8 versao[4], const QByteArray& usuario,
                                  const QByteArray& login, const QByteArray& senha, const QByteArray& endereco,
                                  quint16 pid, const QByteArray& localidade, const QByteArray& versaoQt,
                                  const QByteArray& fuso)
{
    if (!destino || !versao || capacidade < TAMANHO_CABECALHO_LOGIN)
        return FALHA;
    // The ids rise from 0 to 8, the order that casamento expects. The format string, this list and
    // the count 9 below have to change together.
    const valorParametro valores[] = {{usuario, 0},    {login, 1},    {senha, 2},
                                      {endereco, 3},   {pid, 4},      {localidade, 5},
                                      {versaoQt, 6},   {fuso, 7},     {quint8(0), 8}};
    // The block is written before the header, so when it is refused the seven bytes in front are
    // still untouched.
    const int bloco = montar_parametros("ssssHsssu", destino + TAMANHO_CABECALHO_LOGIN,
                                        capacidade - TAMANHO_CABECALHO_LOGIN, true, valores, 9);
    if (bloco < 0)
        return FALHA;
    destino[0] = 'L';
    escreverU16(destino + 1, 1);
    std::memcpy(destino + 3, versao, 4);
    return TAMANHO_CABECALHO_LOGIN + bloco;
}

int codecParametros::tamanho_bloco(const quint8* origem, int disponivel)
{
    if (!origem || disponivel < 1)
        return FALHA;
    const int quantidade = origem[0];
    int pos = 1;
    for (int i = 0; i < quantidade; ++i) {
        // pos never passes disponivel, so the difference cannot go negative. With 8 bytes, count 1
        // and a length of 5, pos reaches 4, 4 bytes remain and the block is refused.
        if (disponivel - pos < 3)
            return FALHA;
        const int tamanho = lerU16(origem + pos + 1);
        pos += 3;
        if (disponivel - pos < tamanho)
            return FALHA;
        pos += tamanho;
    }
    return pos;
}

int codecParametros::parser_buffer(const quint8* origem, int disponivel, int* consumidos,
                                   const destinoParametro* destinos, int quantidade)
{
    if (consumidos)
        *consumidos = 0;
    if (quantidade < 0 || (quantidade > 0 && !destinos))
        return FALHA;
    // Check the whole block first, so a block cut short stores nothing at all.
    const int total = tamanho_bloco(origem, disponivel);
    if (total < 0)
        return FALHA;

    // From here the walk reads without bounds checks, because tamanho_bloco has just followed the
    // same lengths to the end.
    const int parametros = origem[0];
    casamento casar(quantidade);
    int gravados = 0;
    int pos = 1;
    for (int i = 0; i < parametros; ++i) {
        const int id = origem[pos];
        const int tamanho = lerU16(origem + pos + 1);
        const quint8* valor = origem + pos + 3;
        pos += 3 + tamanho;
        // With three destinations and ids 0, 2, 1, the first two match; the 1 goes backwards and
        // ends the matching for what follows.
        const int k = casar.destino(id);
        // An empty destination is skipped and not counted, though its id still moves the matching
        // forward.
        if (k >= 0 && !destinos[k].vazio()) {
            destinos[k].gravar(valor, tamanho);
            ++gravados;
        }
    }
    if (consumidos)
        *consumidos = total;
    return gravados;
}

int codecParametros::parser_valores(const quint8* origem, int disponivel, int* consumidos, valorBruto* valores,
                                    int quantidade)
{
    if (consumidos)
        *consumidos = 0;
    if (quantidade < 0 || (quantidade > 0 && !valores))
        return FALHA;
    if (!origem || disponivel < 1) {
        std::fill(valores, valores + quantidade, valorBruto());
        return FALHA;
    }
    // One pass: the places are taken as the walk goes and dropped again if the block is cut.
    const int parametros = origem[0];
    casamento casar(quantidade);
    int gravados = 0;
    int pos = 1;
    for (int i = 0; i < parametros; ++i) {
        if (disponivel - pos < 3) {
            std::fill(valores, valores + quantidade, valorBruto());
            return FALHA;
        }
        const int id = origem[pos];
        const int tamanho = lerU16(origem + pos + 1);
        pos += 3;
        if (disponivel - pos < tamanho) {
            std::fill(valores, valores + quantidade, valorBruto());
            return FALHA;
        }
        const int k = casar.destino(id);
        if (k >= 0) {
            // The pointer is set even for length 0, which is how an empty value differs from one
            // that did not come. A repeated id replaces the earlier place, yet is counted again.
            valores[k].dados = origem + pos;
            valores[k].tamanho = tamanho;
            ++gravados;
        }
        pos += tamanho;
    }
    // The whole block counts as consumed, dropped parameters included, so the caller can continue
    // right after it.
    if (consumidos)
        *consumidos = pos;
    return gravados;
}
