/*
 * Plays the operator on the vehicle table's context menu and reads back what the test server
 * received. A test calls escolher for one or more commands and then quadros, which empties the
 * server's list, so each call starts from a clean one.
 */
#include "acionadorcomandos.h"

#include "frmmain.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "smenudefuncoes.h"
#include "tabelamonitor.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QTimer>

bool acionadorComandos::escolher(quint32 veioid, const QString& nome, const QString& caminho, bool direto)
{
    tabelaMonitor* t = m_s.janela()->tabela();
    t->descarregar();
    QModelIndex placa;
    for (int r = 0; r < t->model()->rowCount(); ++r) {
        const QModelIndex i = t->model()->index(r, tabelaMonitor::COL_PLACA);
        if (i.data(Qt::UserRole).toUInt() == veioid)
            placa = i;
    }
    if (!placa.isValid())
        return false;
    t->setCurrentIndex(placa);
    GravadorInterface& ui = m_s.prompts();
    // Queued before the click because sendEvent returns only after the event was handled; an
    // answer added later would miss the menu.
    ui.escolhasMenu.enqueue({caminho, QVariant(), caminho.isEmpty() ? nome : QString()});
    const int recusas = ui.recusasMenu.size();
    const QPoint ponto = t->visualRect(placa).center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, ponto, t->viewport()->mapToGlobal(ponto));
    QApplication::sendEvent(t->viewport(), &e);
    // An unchanged number of refusals is taken as the choice having been accepted.
    if (ui.recusasMenu.size() == recusas)
        return true;
    if (!direto)
        return false;
    QAction* a = t->menuAtual() ? t->menuAtual()->findChild<QAction*>(nome) : nullptr;
    // Triggering a disabled action does nothing, so without this test the result would be true for
    // a command that never ran.
    if (!a || !a->isEnabled())
        return false;
    a->trigger();
    return true;
}

QList<quadroTeste> acionadorComandos::quadros()
{
    servidorTeste& central = m_s.principal();
    emit m_s.janela()->tabela()->pausaAutomatica(nullptr, kMarcador, 7);
    auto marcador = [](const quadroTeste& q) { return q.tipo == 'C' && q.codigo == 424 && q.numero(0) == kMarcador; };
    auto chegou = [&] {
        for (const quadroTeste& q : central.recebidos())
            if (marcador(q))
                return true;
        return false;
    };
    // Woken by the marker's arrival; the timer only bounds a marker that never comes.
    QEventLoop laco;
    QObject::connect(&central, &servidorTeste::quadroRecebido, &laco, [&](const quadroTeste& q) {
        if (marcador(q))
            laco.quit();
    });
    QTimer::singleShot(testsupport::prazoEspera(), &laco, &QEventLoop::quit);
    // Checked first because the marker may already be in: its signal would not come again and the
    // loop would last until the timer.
    if (!chegou())
        laco.exec();
    if (!chegou())
        qWarning("the marker request did not arrive");
    QList<quadroTeste> r;
    for (const quadroTeste& q : central.recebidos()) {
        // Without a marker this never breaks, and every 'C' frame received is returned after the
        // warning.
        if (marcador(q))
            break;
        if (q.tipo == 'C')
            r << q;
    }
    central.limparRecebidos();
    return r;
}
