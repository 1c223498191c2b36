#include "enderecoexterno.h"

#include "interfaceusuario.h"
#include "sdebug.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

enderecoExterno::abridor& abridorAtual()
{
    static enderecoExterno::abridor a;
    return a;
}

} // namespace

bool enderecoExterno::abrir(QWidget* pai, const QString& titulo, const QUrl& url)
{
    const enderecoExterno::abridor& a = abridorAtual();
    if (a ? a(url) : QDesktopServices::openUrl(url))
        return true;
    // The address may carry what the person typed: the log names only its kind.
    SLOG("enderecoExterno::abrir", SDebug::ERRO, " %s%s\n", "nada abriu o endereco, esquema: ",
         qPrintable(url.scheme()));
    InterfaceUsuario::aviso(pai, titulo, textoFalha(url));
    return false;
}

QString enderecoExterno::textoFalha(const QUrl& url)
{
    if (url.isLocalFile())
        return tr("Nenhum programa deste computador abriu o arquivo:\n%1")
            .arg(QDir::toNativeSeparators(url.toLocalFile()));
    return tr("Nenhum navegador deste computador abriu o endereço:\n%1")
        .arg(url.toString(QUrl::FullyEncoded));
}

void enderecoExterno::instalar(abridor a)
{
    abridorAtual() = std::move(a);
}
