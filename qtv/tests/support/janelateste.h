#ifndef JANELATESTE_H
#define JANELATESTE_H

#include "gravadorqtv.h"
#include "tfrmmain.h"

#include <QString>

#include <functional>

class NoMacro;

// Drives the main window the way a person does, with every dialog answered by the recorder.
namespace janelateste {

// Answers of the editor's dialogs: fill the fields and press the confirm button.
std::function<int(QDialog&)> incluir(const QString& numero, const QString& nome, const QString& atalho,
                                     const QString& sigla, int tipo, bool seguranca = false);
std::function<int(QDialog&)> novoGrupo(const QString& nome, const QString& descricao);
std::function<int(QDialog&)> cancelar();

// Adds a macro through the new-macro command and gives its node.
NoMacro* incluirMacro(TfrmMain& janela, GravadorQtv& gravador, quint16 numero, const QString& sigla, int tipo,
                      bool seguranca = false, const QString& nome = QString());

// Triggers a command by its action name.
void acionar(TfrmMain& janela, const char* acao);

} // namespace janelateste

#endif
