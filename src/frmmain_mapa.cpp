// Maps in windows of their own: each with its own view and tools, talking to the request
// connection like the dock map, but fed no vehicles and no minimum area.
#include "frmmain.h"

#include "comandos.h"
#include "sessaologin.h"
#include "registrojanelas.h"
#include "sdebug.h"
#include "smapa.h"
#include "stoolbar.h"
#include "tcpclient.h"

#include <algorithm>
#include <iterator>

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
    ligarJanelasDoMapa(mapa);

    mapa->configServMapa();
    mapa->setEnabled(true);
    mapa->getMapaImagem();
}

// The wiring rows that name the map's own windows (lists, address search) are made again for
// this map: its windows in place of the dock map's, the map itself in place of "sMapa". A row that
// stands in both tables is made once, as the dock map's are.
void frmMain::ligarJanelasDoMapa(sMapa* mapa)
{
    QSet<QByteArray> feitas;
    const auto janelaDoMapa = [mapa](const QByteArray& nome) -> QObject* {
        static const char* const kJanelas[] = {"frmCadRota", "frmCadArea", "frmCadPontoReferencia", "frmCadAreaZpt",
                                               "frmLocalizarEndereco"};
        if (std::find_if(std::begin(kJanelas), std::end(kJanelas), [&nome](const char* c) { return nome == c; })
            == std::end(kJanelas))
            return nullptr;
        for (QObject* o : mapa->children())
            if (nome == o->metaObject()->className())
                return o;
        return nullptr;
    };
    const auto ligar = [&](const QByteArray& emissor, const QByteArray& sinal, const QByteArray& receptor,
                           const QByteArray& slot, Qt::ConnectionType tipo) {
        QObject* e = janelaDoMapa(emissor);
        QObject* r = janelaDoMapa(receptor);
        if (!e && !r)
            return; // a row of neither of this map's windows
        if (!e)
            e = emissor == "sMapa" ? mapa : papel(emissor);
        if (!r)
            r = receptor == "sMapa" ? static_cast<QObject*>(mapa) : papel(receptor);
        if (!e || !r)
            return;
        const QByteArray chave = emissor + '|' + sinal + '|' + receptor + '|' + slot;
        if (feitas.contains(chave))
            return;
        feitas.insert(chave);
        int semPar = 0;
        ligarPorNome(e, sinal, r, slot, &semPar, tipo);
    };
    int n = 0;
    const linhaLigacao* linhas = tabelaLigacoes(&n);
    for (int i = 0; i < n; ++i)
        ligar(linhas[i].emissor, linhas[i].sinal, linhas[i].receptor,
              linhas[i].slot ? QByteArray(linhas[i].slot) : QByteArray(linhas[i].sinal), linhas[i].tipo);
    const linhaObjeto* objetos = tabelaObjetos(&n);
    for (int i = 0; i < n; ++i) {
        const linhaObjeto& o = objetos[i];
        for (const QByteArray& r : QByteArray(o.requisicoes).split(' '))
            if (!r.isEmpty())
                ligar(o.objeto, r, "principal", r, Qt::AutoConnection);
        for (const QByteArray& r : QByteArray(o.respostas).split(' '))
            if (!r.isEmpty())
                ligar("comandos", r, o.objeto, r, Qt::AutoConnection);
    }
}

void frmMain::fecharJanelasMapa()
{
    // The loss that ends a login may be announced under a menu or box one of these windows
    // opened, its handler going on when that prompt returns: they leave the screen now and are
    // destroyed once no prompt is open (until then a new map window, or the end of the main
    // window, destroys them as hidden ones).
    QList<QPointer<QMainWindow>> retiradas;
    for (QMainWindow* w : qAsConst(janelasMapa)) {
        w->hide();
        w->setEnabled(false);
        retiradas << w;
    }
    sessaoLogin::depoisDosPrompts(this, [this, retiradas] {
        for (const QPointer<QMainWindow>& w : retiradas)
            if (w) {
                janelasMapa.removeOne(w);
                delete w.data();
            }
    });
}
