#ifndef COMANDOS_TABELAS_H
#define COMANDOS_TABELAS_H

// What the tables of comandos tell of the codes besides their handlers.

#include <QString>

#include <cstdint>

namespace tabelasComandos {

// The request slot of tcpClient that sends the code ("getLogins"...); empty for a code no
// request of this client sends.
QString requisicao(uint16_t codigo);

} // namespace tabelasComandos

#endif // COMANDOS_TABELAS_H
