#ifndef AMBIENTEQTV_H
#define AMBIENTEQTV_H

#include "gravadorqtv.h"
#include "tfrmmain.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <memory>

class CanvasGrafo;
class NoMacro;

// One main window shown on its own program folder (with an optional qtv.ini), its prompts
// answered by a recorder.
struct AmbienteQtv
{
    QString pasta;
    GravadorQtv g;
    std::unique_ptr<TfrmMain> w;

    explicit AmbienteQtv(const QByteArray& ini = QByteArray());

    CanvasGrafo& canvas() { return *w->sgrpMain; }
    bool habilitada(const char* acao) const;
    // Exactly these macro nodes become selected.
    void selecionar(std::initializer_list<NoMacro*> nos);
};

QByteArray lerArquivo(const QString& caminho);
void gravarArquivo(const QString& caminho, const QByteArray& dados);

#endif
