// tabelaMonitor: the command menu of the current row's vehicle.

#include "tabelamonitor.h"

#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "smenudefuncoes.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QPointer>

#include <initializer_list>

// Opens the command menu for the vehicle of the current row and, when a report entry was chosen,
// calls montarJanRelatorio for it. contextMenuEvent takes the vehicle id from the plate cell,
// reads the vehicle from the cache and replaces the previous menu. popularMenu then picks the
// entries by equipment model, class, accessories, actuators and sensors. The menu pointer is kept
// between calls, so an earlier menu has to be disposed of before a new one is built.
void tabelaMonitor::contextMenuEvent(QContextMenuEvent* e)
{
    SLOG("tabelaMonitor::contextMenuEvent", SDebug::ENTRADA, " %s\n", "contextMenuEvent()");
    const QModelIndex atual = currentIndex();
    if (!atual.isValid())
        return;
    // The current cell may be in any column, but the id is read from the plate cell of its row,
    // under Qt::UserRole.
    const QModelIndex placa = atual.sibling(atual.row(), mapaColunas[COL_PLACA]);
    const QVariant id = placa.data(Qt::UserRole);
    if (!placa.isValid() || !id.isValid())
        return;
    const uint32_t veioid = id.toUInt();
    const dadosVeiculo vei = conf->getVeiculo(veioid);
    // A vehicle removed from the cache meanwhile gets no menu (its equipment is unknown).
    if (vei.getVeioid() != veioid)
        return;

    if (menu) {
        // A menu still on screen may have its own event loop running: it goes once that ends.
        if (menu->isVisible()) {
            menu->hide();
            menu->deleteLater();
        } else {
            delete menu;
        }
        menu = nullptr;
    }
    menu = new sMenuDeFuncoes(vei.getPlaca(), this, conf, vei.getEquipModelo(), vei.getEquipClasse(), veioid);
    popularMenu(*menu, vei);

    // abrirMenu may run an event loop in which another context menu event replaces this menu. The
    // guarded pointers turn null if the menu or the action is destroyed meanwhile, and both are
    // tested before use.
    QPointer<sMenuDeFuncoes> aberto = menu;
    QPointer<QAction> escolhida = InterfaceUsuario::abrirMenu(menu, e->globalPos());
    // Only report entries carry data; every other action has run its slot already.
    static const char kAbrirRelatorio[] = "montarJanRelatorio(QAction*,uint32_t)";
    // Missing data converts to 0 and so fails the test. The slot is looked up by its exact
    // signature, so renaming it or changing its parameters means changing kAbrirRelatorio too. The
    // direct connection runs it before this method goes on, while the action still exists.
    if (aberto && escolhida && escolhida->data().toLongLong() > 0 && metaObject()->indexOfMethod(kAbrirRelatorio) >= 0)
        QMetaObject::invokeMethod(this, "montarJanRelatorio", Qt::DirectConnection, Q_ARG(QAction*, escolhida.data()),
                                  Q_ARG(uint32_t, veioid));
    e->accept();
}

// The first family test that holds decides the entries, so the order of the branches matters.
// Types 9, 59 and 61 lie outside the branches and go to every vehicle.
void tabelaMonitor::popularMenu(sMenuDeFuncoes& m, const dadosVeiculo& v)
{
    const uint8_t mo = v.getEquipModelo();
    const uint8_t c = v.getEquipClasse();
    const uint8_t atuadores[] = {v.getAtuador1(), v.getAtuador2(), v.getAtuador3(), v.getAtuador4(),
                                 v.getAtuador5(), v.getAtuador6(), v.getAtuador7(), v.getAtuador8()};
    const uint8_t sensores[] = {v.getSensor1(), v.getSensor2(), v.getSensor3(),  v.getSensor4(),
                                v.getSensor5(), v.getSensor6(), v.getSensor7(),  v.getSensor8(),
                                v.getSensor9(), v.getSensor10(), v.getSensor11(), v.getSensor12()};
    auto em = [](uint8_t x, std::initializer_list<uint8_t> lista) {
        for (uint8_t y : lista)
            if (x == y)
                return true;
        return false;
    };
    // The accessory may be on either serial: with 238 on the second one, acessorio({235, 238})
    // holds whatever the first one has.
    auto acessorio = [&](std::initializer_list<uint8_t> lista) { return em(v.getSerial0(), lista) || em(v.getSerial1(), lista); };
    auto T = [&m](uint8_t tipo, uint8_t variante = 0) { m.addComandoOutros(tipo, variante); };
    // Exactly one of the two is added: 12 when getOperacao is not zero, 11 when it is.
    auto operacao = [&] { T(v.getOperacao() ? 12 : 11); };
    auto informacoes = [&] {
        for (uint8_t t = 32; t <= 37; ++t)
            T(t);
    };
    auto atuadoresESensores = [&] {
        for (uint8_t a : atuadores)
            m.addComandoAtuador(a);
        T(28);
        T(29);
        for (uint8_t s : sensores)
            m.addComandoAtuador(s);
    };
    const bool satelite = v.getSatelital() != 0;
    const bool modoSeguro = sMenuDeFuncoes::tipoModoSeguro(mo, c);
    const bool semSensoresSeguros = sMenuDeFuncoes::classeSemSensoresSeguros(c);

    T(9);
    if (sMenuDeFuncoes::tipoCompleto(mo, c)) {
        if (c != 34)
            T(1, v.getMpba());
        operacao();
        atuadoresESensores();
        if (modoSeguro) {
            if (mo == 1)
                T(46);
            if (!semSensoresSeguros)
                T(55);
            // The sensor submenu is created only for classes with safe sensors, and the sensors
            // are passed on under the same condition. Keep the two together, and keep both
            // submenus ahead of the addComandoModoSeguro calls.
            m.menuModoSeguroAtuadores = m.menuComandos->addMenu(tr("Modo Seguro Atuadores"));
            if (!semSensoresSeguros) {
                m.menuModoSeguroSensores = m.menuComandos->addMenu(tr("Modo Seguro Sensores"));
                for (uint8_t s : sensores)
                    m.addComandoModoSeguro(s);
            }
            for (uint8_t a : atuadores)
                m.addComandoModoSeguro(a);
        }
        if (acessorio({235, 236, 238, 239, 203}))
            T(5);
        if (acessorio({224}))
            T(47);
        if (acessorio({202}))
            T(64);
        // Model 10 gets neither 6 nor 42, model 0 gets 6 alone, and the other models get both.
        if (mo != 10) {
            T(6);
            if (mo != 0)
                T(42);
        }
        T(32);
        T(33);
        // This branch cannot use informacoes(), which adds 32 to 37 without conditions: class 116,
        // class 117 and model 10 stop at 33.
        if (c != 116 && c != 117 && mo != 10)
            for (uint8_t t = 34; t <= 37; ++t)
                T(t);
        if (acessorio({235, 238}))
            T(15);
        if (satelite && acessorio({235}))
            T(38);
        if (acessorio({203}))
            T(63);
        if (c != 130)
            T(17);
        if (modoSeguro && !semSensoresSeguros) {
            T(51);
            T(52);
            // Models 15 and 18 keep 51 and 52 but go without 49 and 50, and without 39 further
            // down.
            if (mo != 15 && mo != 18) {
                T(49);
                T(50);
            }
        }
        // This list and the one for type 45 share no model, so a vehicle gets 20 and 21, or 45, or
        // none of the three.
        if (em(mo, {0, 6, 12, 14})) {
            T(20);
            T(21);
        }
        if (em(mo, {1, 8, 13, 22}))
            T(45);
        T(53);
        if (mo == 10)
            T(62);
        T(48);
        T(54);
        T(27);
        if (satelite && c != 130) {
            T(30);
            T(31);
        }
        if (modoSeguro) {
            if (mo != 15 && mo != 18)
                T(39);
            T(56);
            if (mo == 1) {
                // The submenu is set before types 40 and 41 are added, and only for model 1 in
                // safe mode.
                m.menuImagens = m.addMenu(tr("Imagens"));
                T(40);
                T(41);
            }
            if (!semSensoresSeguros) {
                T(57);
                T(58);
            }
        }
        if (v.getOperacao() && mo != 10)
            T(60);
    } else if (sMenuDeFuncoes::tipoSoBloqueio(mo, c)) {
        // Type 1 goes in with variant 0 here, not with the vehicle's getMpba as in the full
        // branch.
        for (uint8_t t : {1, 27, 6, 17})
            T(t);
        informacoes();
    } else if (sMenuDeFuncoes::tipoInibicao(mo, c)) {
        T(1);
        operacao();
        atuadoresESensores();
        T(27);
        T(6);
        T(17);
        informacoes();
    } else if (sMenuDeFuncoes::tipoSoOperacao(mo, c)) {
        T(17);
        T(27);
        // Model 20 of any class but the motorcycle and the 106/162 lines also adjusts its odometer.
        if (mo == 20 && c != 103 && c != 106 && c != 162)
            T(54);
        operacao();
        informacoes();
    } else {
        informacoes();
    }
    T(59);
    T(61);
}
