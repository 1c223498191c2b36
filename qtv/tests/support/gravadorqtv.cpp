/*
 * Stands in for the user during tests. Each prompt is first logged in a list the test can inspect,
 * then answered from the front of a queue the test filled beforehand. An empty queue gives a fixed
 * default instead of waiting, so a test never blocks on a box.
 */
#include "gravadorqtv.h"

#include <QDialog>
#include <QPrinter>

GravadorQtv::GravadorQtv()
{
    InterfaceQtv::instalar(this);
}

GravadorQtv::~GravadorQtv()
{
    // Clears the installed pointer so that it does not outlive this object.
    InterfaceQtv::instalar(nullptr);
}

QMessageBox::StandardButton GravadorQtv::mostrar(QWidget*, const Mensagem& mensagem)
{
    mensagens.append(mensagem);
    // A queued answer is returned as it is, without checking that the box offers that button.
    if (!respostas.isEmpty())
        return respostas.dequeue();
    // Walks the button flags from the lowest bit up, so "first" means lowest value, not screen
    // order: Yes | No answers Yes.
    for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1)
        if (mensagem.botoes & b)
            return static_cast<QMessageBox::StandardButton>(b);
    return QMessageBox::NoButton;
}

InterfaceQtv::Abertura GravadorQtv::arquivoParaAbrir(QWidget*, const QString& titulo, const QString&,
                                                     const QString&, const QString& sufixo)
{
    titulosArquivo << titulo;
    sufixosArquivo << sufixo;
    return aberturas.isEmpty() ? Abertura() : aberturas.dequeue();
}

QString GravadorQtv::arquivoParaSalvar(QWidget*, const QString& titulo, const QString&, const QString&,
                                       const QString& sufixo)
{
    titulosArquivo << titulo;
    sufixosArquivo << sufixo;
    return salvamentos.isEmpty() ? QString() : salvamentos.dequeue();
}

bool GravadorQtv::texto(QWidget*, const QString& titulo, const QString& rotulo, QString& valor)
{
    // Logged before the answer is applied, so the entry shows the initial value.
    rotulosTexto << titulo + QLatin1Char('|') + rotulo + QLatin1Char('|') + valor;
    if (textos.isEmpty())
        return false;
    const QString resposta = textos.dequeue();
    // A null text cancels and leaves valor untouched; an empty but non-null text is accepted as an
    // answer.
    if (resposta.isNull())
        return false;
    valor = resposta;
    return true;
}

int GravadorQtv::executar(QDialog& dialogo)
{
    dialogosExecutados << dialogo.objectName();
    if (dialogos.isEmpty())
        return QDialog::Rejected;
    // The answer leaves the queue before it runs, so a dialog opened from inside it takes the next
    // one.
    return dialogos.dequeue()(dialogo);
}

QStringList GravadorQtv::textosMensagens() const
{
    QStringList t;
    for (const Mensagem& m : mensagens)
        t << m.texto;
    return t;
}

bool GravadorQtv::configurarImpressora(QWidget*, QPrinter& impressora)
{
    const QString arquivo = impressoras.isEmpty() ? QString() : impressoras.dequeue();
    if (arquivo.isEmpty())
        return false;
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(arquivo);
    // The document name is the one the caller had already set on the printer.
    impressoes << impressora.docName() + QLatin1Char('|') + arquivo;
    return true;
}

void GravadorQtv::visualizarImpressao(QWidget*, const QString& titulo, const std::function<void(QPrinter*)>& desenhar)
{
    titulosVisualizacao << titulo;
    // Without a queued file the preview counts as shown, but desenhar is not called.
    if (visualizacoes.isEmpty())
        return;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(visualizacoes.dequeue());
    desenhar(&impressora);
}
