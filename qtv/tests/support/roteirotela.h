#ifndef ROTEIROTELA_H
#define ROTEIROTELA_H

#include <QString>
#include <QStringList>

class ModeloTela;

// Runs a script of space-separated steps on a screen model:
//   @l,c cursor   t:xyz typed keys ("_" types a space)   A:X Alt+X   M:n field menu entry n
//   ESC ENT BS DEL ESQ DIR CIMA BAIXO keys   OB / NOB obligatory or not   AP delete the field
//   S / N append the answer of a later question to `respostas`   ç types a "ç"
// Gives the steps it did not know (none when all went well).
QStringList executarRoteiro(ModeloTela& tela, const QString& roteiro, QStringList* respostas = nullptr);

#endif
