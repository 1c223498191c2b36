#ifndef GRAVADORQTV_H
#define GRAVADORQTV_H

#include "interfaceqtv.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>

// Installed in place of the real boxes and dialogs while it lives: records every prompt and
// answers it from queues. Empty queues answer with the first button offered, a cancelled file
// dialog, a cancelled input box and a rejected dialog.
class GravadorQtv : public InterfaceQtv
{
public:
    GravadorQtv();
    ~GravadorQtv() override;

    QMessageBox::StandardButton mostrar(QWidget* pai, const Mensagem& mensagem) override;
    Abertura arquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro,
                              const QString& sufixo) override;
    QString arquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro,
                              const QString& sufixo) override;
    bool texto(QWidget* pai, const QString& titulo, const QString& rotulo, QString& valor) override;
    int executar(QDialog& dialogo) override;
    bool configurarImpressora(QWidget* pai, QPrinter& impressora) override;
    void visualizarImpressao(QWidget* pai, const QString& titulo,
                             const std::function<void(QPrinter*)>& desenhar) override;

    QList<Mensagem> mensagens;
    QQueue<QMessageBox::StandardButton> respostas;
    QQueue<Abertura> aberturas;
    QQueue<QString> salvamentos;
    QStringList titulosArquivo;        // titles of the file dialogs shown
    QStringList sufixosArquivo;        // their default suffixes
    QQueue<QString> textos;            // answers of the input box; a null text cancels it
    QStringList rotulosTexto;          // "title|prompt|initial value" of every input box
    QQueue<std::function<int(QDialog&)>> dialogos;
    QStringList dialogosExecutados;    // object names
    QQueue<QString> impressoras;       // a PDF file per printer set-up; empty or none cancels
    QStringList impressoes;            // documents sent to a printer: "name|file"
    QQueue<QString> visualizacoes;     // a PDF file that each print preview is drawn into
    QStringList titulosVisualizacao;   // titles of the print previews shown

    QStringList textosMensagens() const;
};

#endif
