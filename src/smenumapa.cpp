/*
 * Builds a pop-up whose two actions carry a number as their data; one slot reads it from the
 * triggered action and has the map either centre on the pixel position kept at construction or
 * start the address search.
 */
#include "smenumapa.h"

#include "sdebug.h"
#include "smapa.h"

#include <QAction>
#include <QIcon>

sMenuMapa::sMenuMapa(const QString& titulo, sMapa* mapa, int x, int y, QWidget* parent)
    : QMenu(titulo, parent), nomeClasse(QStringLiteral("sMenuMapa")), mapa(mapa), posicao(x, y)
{
    SLOG("sMenuMapa::sMenuMapa", SDebug::ENTRADA, " %s\n", "criando objeto");
    addAction(tr("Centralizar"))->setData(0u);
    QAction* pesquisar = addAction(QIcon(QStringLiteral(":/main/imagens/pesquisar_endereco.png")), tr("Pesquisar..."));
    pesquisar->setData(1u);
    // The address search window is not part of the program yet.
    pesquisar->setEnabled(mapa && mapa->janLocalizarEndereco);
    connect(this, &QMenu::triggered, this, &sMenuMapa::acaoAtivada);
}

void sMenuMapa::acaoAtivada(QAction* act)
{
    SLOG("sMenuMapa::acaoAtivada", SDebug::ENTRADA, " %s\n", "sMenuMapa()");
    // toUInt() returns 0 for data it cannot convert, and 0 is also the centring action's number;
    // ok keeps an action without a number out of that branch.
    bool ok = false;
    const uint acao = act->data().toUInt(&ok);
    if (ok && acao == 0) {
        SLOG("sMenuMapa::acaoAtivada", SDebug::ENTRADA, " %s\n", "ação CENTRALIZAR ativada");
        mapa->centralizarPixel(posicao.x(), posicao.y());
    } else if (ok && acao == 1) {
        SLOG("sMenuMapa::acaoAtivada", SDebug::ENTRADA, " %s\n", "ação LOCALIZAR ativada");
        mapa->pesquisarEndereco();
    } else {
        SLOG("sMenuMapa::acaoAtivada", SDebug::ENTRADA, " %s\n", "ação desconhecida");
    }
}
