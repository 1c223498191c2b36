/*
 * Starts the application, loads the first command-line argument into the main window if there is
 * one, and runs the event loop. An exception caught here is handed to TratarExcecao() and the
 * program ends with code 1.
 */
#include "aplicacaoqtv.h"
#include "erroqtv.h"
#include "tfrmmain.h"

#include <QLocale>

int main(int argc, char** argv)
{
    AplicacaoQtv aplicacao(argc, argv);
    AplicacaoQtv::instalarTraducao(QLocale::system());
    // The window lives inside this block, so it is already destroyed when a handler runs, while
    // the application object still exists.
    try {
        TfrmMain principal;
        const QStringList argumentos = QCoreApplication::arguments();
        if (argumentos.size() > 1)
            principal.carregarArgumento(argumentos.at(1));
        principal.showMaximized();
        return aplicacao.exec();
    } catch (const ErroQtv& erro) {
        TfrmMain::TratarExcecao(erro.mensagem());
    } catch (const std::exception& erro) {
        TfrmMain::TratarExcecao(QString::fromLocal8Bit(erro.what()));
    }
    return 1;
}
