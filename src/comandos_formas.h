#ifndef COMANDOS_FORMAS_H
#define COMANDOS_FORMAS_H

// Reply shapes that several groups of reply handlers of comandos share: the insert reply of
// one id, the reply without data, lists into parallel lists, lists that rebuild a cache
// table, arrays counted in 32 bits, and the list of texts that follows a block.

#include "comandos.h"
#include "sdebug.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class tcpClient;


namespace formasResposta {

// How an insert reply without its id says so in the log.
enum class linhaFalha {
    ERRO_RET,    // " erro ret = %d"
    COMANDO_RET, // " comando =%u ret =%d"
    RET          // " ret =%d"
};

// The insert reply: one required unsigned 32-bit id at position 0. With it: emitir(id), then
// comandoAceito (code, ticket) when comAceito; 0. Without it: the log line and -1.
int idInserido(comandos& c, tcpClient* conexao, uint16_t codigo, uint16_t ticket, const char* funcao,
               linhaFalha falha, bool comAceito, const std::function<void(quint32)>& emitir);

// The reply without data: the block is read and every parameter dropped. False when the
// stream ended inside it.
bool semDados(tcpClient* conexao, const char* funcao);

// The same, then emitir() when the block was read: 0, or -1 when the stream ended.
int semDadosEntao(tcpClient* conexao, const char* funcao, const std::function<void()>& emitir);

// A record-array reply read to its end and dropped, for a reply that cannot be used (its
// ticket holds another request). Always 1.
int descartarArrays(comandos& c, tcpClient* conexao, const char* funcao);

// The parameters of the last read that came.
int presentes(const comandos::layout& l);


// A list of (id, name[, login]) records, each record one element of each list, in arrival
// order. 0, or 1 as comandos::lerArrays.
struct listasParalelas
{
    QList<uint32_t> ids;
    QStringList nomes;
    QStringList logins;
};
int lerListas(comandos& c, tcpClient* conexao, const char* funcao, bool comLogin, listasParalelas* listas);

// A list that rebuilds cache rows: 'limpar' runs before anything is read (ANTES) or once the
// count byte was read (APOS_CONTAGEM); then 'registro' per record. 0, or 1 as comandos::lerArrays.
enum class limpeza { ANTES, APOS_CONTAGEM };
int reconstruir(comandos& c, tcpClient* conexao, const char* funcao, comandos::layout& registro, limpeza quando,
                const std::function<void()>& limpar, const std::function<void()>& porRegistro);

// The records of the array now open on the connection, to its end: 0, or 1 when a record is
// malformed (the rest of the array is then left unread: it is in memory already).
int lerRegistrosAbertos(tcpClient* conexao, const char* funcao, comandos::layout& registro,
                        const std::function<void()>& porRegistro);

// 'quantidade' outer array parameters, as lerArrays reads them after its count byte.
int lerArraysContados(tcpClient* conexao, const char* funcao, quint32 quantidade, comandos::layout& registro,
                      const std::function<void()>& porRegistro);

// The text list after a reply's block: 'tamanho' raw bytes into the connection's work
// buffer (at most its 65536 bytes; above that they are read and dropped), split into texts
// at every zero byte. -1 when too long or when the stream ended first.
int lerTextos(tcpClient* conexao, const char* funcao, quint32 tamanho, QStringList* textos);
// The texts of 'n' bytes: each one ends at a zero byte; the bytes after the last zero form none.
QStringList separarTextos(const char* dados, int n);

// A block followed by a text list whose byte count is the block's position 'posicaoTamanho':
// the list is read whenever that position came, whatever else is missing. The number of
// parameters stored, or -1 when the block or the list could not be read.
int lerBlocoComTextos(tcpClient* conexao, const char* funcao, comandos::layout& bloco, int posicaoTamanho,
                      QStringList* textos);

} // namespace formasResposta

#endif // COMANDOS_FORMAS_H
