// Maps in windows of their own: each with its own view and tools, talking to the request
// connection like the dock map, but fed no vehicles and no minimum area.
#include "frmmain.h"

#include "comandos.h"
#include "sdebug.h"
#include "smapa.h"
#include "stoolbar.h"
#include "tcpclient.h"

void frmMain::novaJanelaMapa()
{
    SLOG("frmMain::novaJanelaMapa", SDebug::TESTE, " %s\n", "novaJanelaMapa()");
    // A window closed by the operator is only hidden: it goes now.
    for (auto i = janelasMapa.begin(); i != janelasMapa.end();) {
        if (!(*i)->isVisible()) {
            delete *i;
            i = janelasMapa.erase(i);
        } else {
            ++i;
        }
    }
    auto* janela = new QMainWindow;
    janela->setWindowTitle(tr("Mapa"));
    auto* mapa = new sMapa(janela, conf);
    janela->setCentralWidget(mapa);
    janela->addToolBar(mapa->barraFerramentas);
    janelasMapa << janela;
    janela->show();

    tcpClient* p = tcpClientPrincipal;
    connect(mapa, &sMapa::inserirRota, p, &tcpClient::inserirRota2);
    connect(mapa, &sMapa::atualizarRota, p, &tcpClient::atualizarRota2);
    connect(mapa, &sMapa::inserirArea, p, &tcpClient::inserirArea);
    connect(mapa, &sMapa::atualizarArea, p, &tcpClient::atualizarArea);
    connect(mapa, &sMapa::getPontosArea, p, &tcpClient::getPontosArea);
    connect(mapa, &sMapa::inserirPontoReferencia, p, &tcpClient::inserirPontoReferencia);
    connect(mapa, &sMapa::atualizarPontoReferencia, p, &tcpClient::atualizarPontoReferencia);
    connect(mapa, &sMapa::inserirAtualizarAreaZpt, p, &tcpClient::inserirAtualizarAreaZpt);
    connect(mapa, &sMapa::report, this, &frmMain::report);
    connect(cmd, &comandos::reportOk, mapa, &sMapa::reportOk);
    connect(cmd, &comandos::getMapaImagemOk, mapa, &sMapa::getMapaImagemOk);
    connect(cmd, &comandos::getPontosAreaOk, mapa, &sMapa::getPontosAreaOk);
    connect(cmd, &comandos::getPontosRotaOk, mapa, &sMapa::getPontosRotaOk);
    // Of the insert confirmations only the ZPT one reaches maps of their own.
    connect(cmd, &comandos::inserirAtualizarAreasZptOk, mapa,
            qOverload<uint32_t, uint16_t>(&sMapa::ocultarAreaZpt));
    // The list windows of routes, areas, points and ZPT areas and the address search are not
    // part of the program yet: their rows come with them.

    mapa->configServMapa();
    mapa->setEnabled(true);
    mapa->getMapaImagem();
}

void frmMain::fecharJanelasMapa()
{
    const QList<QMainWindow*> janelas = janelasMapa;
    janelasMapa.clear();
    qDeleteAll(janelas);
}
