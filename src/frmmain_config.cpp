// The settings store of the main window: one table of keys (group, key, default, when it is
// read, where it goes, where it is written from). Keys of owners that are not part of the
// program yet are neither read nor written, so a later version finds them untouched; the
// window groups come from the window registry.
#include "frmmain.h"

#include "cliconf.h"
#include "comandos.h"
#include "frmconfig.h"
#include "frmlogin.h"
#include "regiaoidioma.h"
#include "scheckcoluna.h"
#include "sdebug.h"
#include "smapa.h"
#include "tabelamonitor.h"

#include <QAction>
#include <QLineEdit>
#include <QSettings>
#include <QTimeZone>

#include <functional>
#include <vector>

namespace {

// When readSettings applies a key: at both kinds of read, or only at the one made while the
// main window is built.
enum class Leitura { SEMPRE, INICIO };

// One row ties a stored key to its owner. readSettings hands aplicar the stored value, or padrao
// when the key is absent; writeSettings stores what valor returns. The lambdas hold plain pointers
// to their owners, so those owners must live until the loop over the rows has ended.
struct chaveConfig
{
    // Kept as a pointer and not copied, so the text must outlive the table: string literals here,
    // and the grupoConfig of the registry rows.
    const char* grupo;
    QString chave;
    QVariant padrao;
    // Limits reading only. writeSettings ignores it and stores INICIO rows on each call.
    Leitura leitura;
    std::function<void(const QVariant&)> aplicar; // null: written only
    std::function<QVariant()> valor;              // what writeSettings stores (null: read only)
};

// The caller owns the returned object and has to delete it; the callers here hold it in a
// QScopedPointer. Reading and writing must both come through here, since the scope and the two
// names decide which store is opened.
QSettings* abrirConfiguracoes()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"),
                         QStringLiteral("vendaral"));
}

} // namespace

// The keys in the order readSettings applies them. Built per call: every row reads its owner
// when it runs.
static std::vector<chaveConfig> montarChaves(frmMain* j, cliConf* conf, comandos* cmd, tabelaMonitor* tabela,
                                             frmLogin* login, const QList<sCheckColuna*>& colunas,
                                             QAction* filtro, QAction* filtroColunas, QWidget* linhaFiltros)
{
    using L = Leitura;
    // Row order matters. The janMain and dockColunas rows must stay together at the front, because
    // readSettings calls processarFiltros at the first row of another group; a foreign row placed
    // among them would trigger that before the filter actions have their stored state. The client
    // state, command object, table, login dialog and filter widgets passed in must be non-null
    // when their rows run; only the settings dialog and the map are allowed to be absent.
    std::vector<chaveConfig> t;
    // Goes through the text form so that a text default such as "16777152" and a number stored by
    // an earlier write read alike. Text that is not an unsigned number, a negative one included,
    // gives 0.
    auto numero = [](const QVariant& v) { return v.toString().toUInt(); };

    // main window layout
    t.push_back({"janMain", QStringLiteral("state"), QByteArray(), L::SEMPRE,
                 [j](const QVariant& v) { j->restoreState(v.toByteArray(), 0); },
                 [j] { return j->saveState(0); }});
    // columns, then the filter bars
    for (int i = 0; i < colunas.size(); ++i) {
        // Copied out of the list so that the lambdas keep the column object itself and not a
        // reference to the list or the loop.
        sCheckColuna* c = colunas.at(i);
        // Keys are numbered by place in the list: the third column (i = 2) uses "col2" and
        // "colpos2". Reordering lstCheckColunas would therefore attach stored values to other
        // columns.
        t.push_back({"dockColunas", QStringLiteral("col%1").arg(i), true, L::SEMPRE,
                     [c](const QVariant& v) { c->setChecked(v.toBool()); }, [c] { return c->isChecked(); }});
        // The default position is the column's own index, so an empty store gives 0, 1, 2 and so
        // on, the unshuffled order. Positions are applied one by one in index order.
        t.push_back({"dockColunas", QStringLiteral("colpos%1").arg(i), i, L::SEMPRE,
                     [tabela, i](const QVariant& v) { tabela->setPosicaoColuna(i, v.toInt()); },
                     [tabela, i] { return tabela->getPosicaoColuna(i); }});
    }
    // Setting the two filter actions here does not finish the job: readSettings calls
    // processarFiltros once the whole group has been applied.
    t.push_back({"dockColunas", QStringLiteral("menuFiltro"), true, L::SEMPRE,
                 [filtro](const QVariant& v) { filtro->setChecked(v.toBool()); }, [filtro] { return filtro->isChecked(); }});
    t.push_back({"dockColunas", QStringLiteral("menuFiltroColunas"), false, L::SEMPRE,
                 [filtroColunas](const QVariant& v) { filtroColunas->setChecked(v.toBool()); },
                 [filtroColunas] { return filtroColunas->isChecked(); }});
    t.push_back({"dockColunas", QStringLiteral("filtroColunas"), true, L::SEMPRE,
                 [linhaFiltros](const QVariant& v) { linhaFiltros->setVisible(v.toBool()); },
                 [linhaFiltros] { return linhaFiltros->isVisible(); }});

    // the dock map: its direction buttons and its status bar
    struct acaoMapa
    {
        const char* chave;
        // A pointer to member, so one pair of lambdas serves both actions on whichever map object
        // exists when the row runs.
        QAction* sMapa::*acao;
    };
    static const acaoMapa kMapa[] = {{"direcoes", &sMapa::actVisBotDirecao}, {"statusBar", &sMapa::actVisStatusBar}};
    // The lambdas capture m by value, so each row carries its own copy of the key and member
    // pointer.
    for (const acaoMapa& m : kMapa)
        t.push_back({"dockMapa", QString::fromLatin1(m.chave), false, L::SEMPRE,
                     [j, m](const QVariant& v) {
                         // The map is looked up when the row runs, not when the table is built.
                         // Without a map window the stored value is read and dropped.
                         if (sMapa* mapa = j->janela<sMapa>())
                             (mapa->*m.acao)->setChecked(v.toBool());
                     },
                     [j, m] {
                         // With no map window the row still yields a value, false, and that is
                         // what gets stored.
                         sMapa* mapa = j->janela<sMapa>();
                         return mapa && (mapa->*m.acao)->isChecked();
                     }});

    // login dialog
    t.push_back({"janLogin", QStringLiteral("size"), QSize(300, 200), L::INICIO,
                 [login](const QVariant& v) { login->resize(v.toSize()); }, [login] { return login->size(); }});
    // Written but not applied: with a null aplicar readSettings passes over the row, so its empty
    // default is not used.
    t.push_back({"janLogin", QStringLiteral("pos"), QVariant(), L::INICIO, nullptr, [login] { return login->pos(); }});
    // The default is the translated placeholder word, not an empty string. A read fills both the
    // input field and the client state, while a write takes the field, so text typed since the
    // read is what gets stored.
    t.push_back({"janLogin", QStringLiteral("login"), frmMain::tr("login"), L::INICIO,
                 [login, conf](const QVariant& v) {
                     login->ledtLogin->setText(v.toString());
                     conf->setLogin(v.toString());
                 },
                 [login] { return login->ledtLogin->text(); }});
    t.push_back({"janLogin", QStringLiteral("usuario"), frmMain::tr("usuario"), L::INICIO,
                 [login, conf](const QVariant& v) {
                     login->ledtUsuario->setText(v.toString());
                     conf->setUsuario(v.toString());
                 },
                 [login] { return login->ledtUsuario->text(); }});

    // the client state's side of the settings dialog
    frmConfig* dialogo = j->janela<frmConfig>();
    // Adds a janConfig row, always of the INICIO kind, so a later readSettings(false) leaves these
    // values as they are in memory. cfg itself may capture locals by reference because it is
    // called only before this function returns. The lambdas passed to it end up in rows that
    // outlive the function, so they must capture by value.
    auto cfg = [&](const char* chave, const QVariant& padrao, std::function<void(const QVariant&)> aplicar,
                   std::function<QVariant()> valor) {
        t.push_back({"janConfig", QString::fromLatin1(chave), padrao, L::INICIO, std::move(aplicar), std::move(valor)});
    };
    cfg("servidor", frmConfig::servidorEmbutido(), [conf](const QVariant& v) { conf->setServidor(v.toString()); },
        [conf] { return conf->getServidor(); });
    // Applied as text through setPortaTexto but written as an int. The round trip holds because
    // QVariant turns a stored 8515 back into "8515".
    cfg("porta", QStringLiteral("8515"), [conf](const QVariant& v) { conf->setPortaTexto(v.toString()); },
        [conf] { return int(conf->getPorta()); });
    // The cast keeps the low 16 bits, so a stored 70000 would arrive as 4464 (70000 - 65536).
    cfg("vlrPortaPadraoGoogle", QStringLiteral("0"),
        [conf, numero](const QVariant& v) { conf->setVlrPortaPadraoGoogle(uint16_t(numero(v))); },
        [conf] { return int(conf->getVlrPortaPadraoGoogle()); });
    cfg("estiloString", QStringLiteral("WindowsXP"),
        [conf, dialogo](const QVariant& v) {
            conf->setEstilo(v.toString());
            if (dialogo)
                dialogo->setEstilo(v.toString());
        },
        [conf] { return conf->getEstilo(); });
    // The colours live in the client state and in the dialog; the dialog's copy is written.
    cfg("corOcorrencia", QStringLiteral("16777152"),
        [conf, dialogo, numero](const QVariant& v) {
            conf->setCorOcorrencia(numero(v));
            if (dialogo)
                dialogo->setCorOcorrencia(numero(v));
        },
        [conf, dialogo] { return dialogo ? dialogo->getCorOcorrencia() : conf->getCorOcorrencia(); });
    // Without a settings dialog the write falls back to the client state's colour, so the key gets
    // a real value either way.
    cfg("corSemSinal", QStringLiteral("11184895"),
        [conf, dialogo, numero](const QVariant& v) {
            conf->setCorSemSinal(numero(v));
            if (dialogo)
                dialogo->setCorSemSinal(numero(v));
        },
        [conf, dialogo] { return dialogo ? dialogo->getCorSemSinal() : conf->getCorSemSinal(); });
    // Read into both the client state and the dialog, but written from the client state alone: a
    // change made in the dialog reaches the store only after it has been passed to conf. Text that
    // is not a number reads as 0.
    cfg("tempoAnaliseSemSinal", QStringLiteral("30"),
        [conf, dialogo](const QVariant& v) {
            conf->setTempoAnaliseSemSinal(v.toString().toInt());
            if (dialogo)
                dialogo->setTempoAnaliseSemSinal(v.toString().toInt());
        },
        [conf] { return conf->getTempoAnaliseSemSinal(); });
    // Read, never written: a site sets it in the store by hand.
    cfg("loginAdministrador", QStringLiteral("zvk"),
        [conf](const QVariant& v) { conf->setNomeAdministrador(v.toString()); }, nullptr);
    // Each entry produces two rows, one for the sound's text and one for its on/off flag, so a new
    // sound needs only one more line in kSons with its four cliConf members.
    struct som
    {
        const char* chave;
        void (cliConf::*definir)(const QString&);
        QString (cliConf::*ler)() const;
        void (cliConf::*habilitar)(bool);
        bool (cliConf::*habilitado)() const;
    };
    static const som kSons[] = {
        {"somAlerta", &cliConf::setSomAlerta, &cliConf::getSomAlerta, &cliConf::setSomAlertaHabilitado,
         &cliConf::getSomAlertaHabilitado},
        {"somPanico", &cliConf::setSomPanico, &cliConf::getSomPanico, &cliConf::setSomPanicoHabilitado,
         &cliConf::getSomPanicoHabilitado},
        {"somTextoLivre", &cliConf::setSomTextoLivre, &cliConf::getSomTextoLivre, &cliConf::setSomTextoLivreHabilitado,
         &cliConf::getSomTextoLivreHabilitado},
        {"somMacro", &cliConf::setSomMacro, &cliConf::getSomMacro, &cliConf::setSomMacroHabilitado,
         &cliConf::getSomMacroHabilitado},
    };
    for (const som& s : kSons) {
        cfg(s.chave, QString(), [conf, s](const QVariant& v) { (conf->*s.definir)(v.toString()); },
            [conf, s] { return (conf->*s.ler)(); });
        // Builds the second key from the first: "somAlerta" gives "somAlertaHabilitado". The
        // temporary byte array lives until the call ends, and cfg has copied the text into a
        // QString by then.
        cfg(QByteArray(s.chave).append("Habilitado").constData(), false,
            [conf, s](const QVariant& v) { (conf->*s.habilitar)(v.toBool()); }, [conf, s] { return (conf->*s.habilitado)(); });
    }
    // Keep-alive is always on, whatever the store holds.
    cfg("keepAlive", true,
        [conf, dialogo](const QVariant&) {
            // The value read is ignored on purpose. The row still has to run, since it is what
            // switches the flag on in the client state and the dialog; the write then puts true
            // over whatever was stored.
            conf->setKeepAlive(true);
            if (dialogo)
                dialogo->setKeepAlive(true);
        },
        [] { return true; });
    cfg("enviarLogConexao", false,
        [conf, dialogo](const QVariant& v) {
            conf->setEnviarLogConexao(v.toBool());
            if (dialogo)
                dialogo->setEnviarLogConexao(v.toBool());
        },
        [conf, dialogo] { return dialogo ? dialogo->getEnviarLogConexao() : conf->getEnviarLogConexao(); });
    cfg("mapaMapServerEnd", QStringLiteral("127.0.0.1"),
        [conf](const QVariant& v) { conf->setMapaMapServerEnd(v.toString()); }, [conf] { return conf->getMapaMapServerEnd(); });
    cfg("mapaGeoportalEnd", QStringLiteral("localhost"),
        [conf](const QVariant& v) { conf->setMapaGeoportalEnd(v.toString()); }, [conf] { return conf->getMapaGeoportalEnd(); });
    cfg("ticketMapa", QString(), [conf](const QVariant& v) { conf->setTicketMapa(v.toString()); },
        [conf] { return conf->getTicketMapa(); });
    cfg("tipoServidorMapa", QStringLiteral("0"), [conf](const QVariant& v) { conf->setTipoServidorMapa(v.toString().toInt()); },
        [conf] { return conf->getTipoServidorMapa(); });
    cfg("tipoPortaGoogle", QStringLiteral("0"), [conf](const QVariant& v) { conf->setTipoPortaGoogle(v.toString().toInt()); },
        [conf] { return conf->getTipoPortaGoogle(); });
    cfg("numOcorrencias", QStringLiteral("10"),
        [conf, dialogo](const QVariant& v) {
            conf->setNumOcorrencias(v.toString().toInt());
            if (dialogo)
                dialogo->setNumOcorrencias(v.toString().toInt());
        },
        [conf] { return conf->getNumOcorrencias(); });
    // Stored unsigned and turned back to signed on reading, so a negative order survives: -1 is
    // written as 4294967295, numero reads that number, and the int32_t cast gives -1 again.
    cfg("ordemBuscaOcorrencia", 0u,
        [conf, dialogo, numero](const QVariant& v) {
            conf->setOrdemFiltro(int32_t(numero(v)));
            if (dialogo)
                dialogo->setOrdemBuscaOcorrencia(int32_t(numero(v)));
        },
        [conf] { return uint(conf->getOrdemFiltro()); });
    // The edition read is applied at once: its choice controls, then its look.
    cfg("lookAndFeel", QStringLiteral("2"),
        [conf, dialogo, numero](const QVariant& v) {
            conf->setLookAndFeel(uint16_t(numero(v)));
            if (dialogo) {
                // Both calls take the value from conf, after the 16-bit cast and the setter above,
                // so the dialog shows what the client state really holds and not the raw stored
                // number.
                dialogo->setLookAndFeel(conf->getLookAndFeel());
                dialogo->configurarLookAndFeel(conf->getLookAndFeel());
            }
        },
        [conf] { return uint(conf->getLookAndFeel()); });
    // The dialog's own options.
    if (dialogo) {
        // These rows exist only when the dialog does. Without it their keys are neither read nor
        // written, and the stored values stay as they were. The two adjust options also go
        // straight to the table, so a read changes the grid at once.
        cfg("ajustarColunas", false,
            [dialogo, tabela](const QVariant& v) {
                dialogo->setAjustarColunas(v.toBool());
                tabela->ajustarTamColunas(v.toBool());
            },
            [dialogo] { return dialogo->getAjustarColunas(); });
        cfg("ajustarLinhas", false,
            [dialogo, tabela](const QVariant& v) {
                dialogo->setAjustarLinhas(v.toBool());
                tabela->ajustarTamLinhas(v.toBool());
            },
            [dialogo] { return dialogo->getAjustarLinhas(); });
        // An absent or unreadable time leaves the interval the dialog holds.
        cfg("tempoUpdateGoogle", QVariant(),
            [dialogo](const QVariant& v) {
                // A local time that hides the row vector of the same name; the lambda does not
                // capture that vector. The empty default converts to an invalid QTime.
                const QTime t = v.toTime();
                if (t.isValid())
                    dialogo->setTempoUpdateGoogle(t);
            },
            [dialogo] { return dialogo->getTempoUpdateGoogle(); });
    }
    // Read back (default true): ticking "do not show again" must last.
    cfg("notificaLf", true, [conf](const QVariant& v) { conf->setNotificaLf(v.toBool()); },
        [conf] { return conf->getNotificaLf(); });
    // The maker's web host of the help links (a setting, not a built-in host).
    cfg("hostFabricante", frmMain::hostFabricantePadrao(), [j](const QVariant& v) { j->setHostFabricante(v.toString()); },
        [j] { return j->hostFabricante(); });

    // the window groups of the registry rows whose window exists: size read and applied at
    // every read, position written only
    int nJanelas = 0;
    const descricaoJanela* janelas = tabelaJanelas(&nJanelas);
    for (int i = 0; i < nJanelas; ++i) {
        const descricaoJanela& d = janelas[i];
        // Null when the registry row has no settings group, when no such window exists, or when
        // the object found is not a widget. Such rows are skipped, so a stored size and position
        // outlast a session in which the window was not created.
        QWidget* w = d.grupoConfig ? qobject_cast<QWidget*>(j->janela(d.classe)) : nullptr;
        if (!w)
            continue;
        // The lambdas capture the widget and not the registry row. As these are SEMPRE rows, a
        // later read also puts an open window back to its stored size.
        t.push_back({d.grupoConfig, QStringLiteral("size"), QSize(d.larguraPadrao, d.alturaPadrao), L::SEMPRE,
                     [w](const QVariant& v) { w->resize(v.toSize()); }, [w] { return w->size(); }});
        t.push_back({d.grupoConfig, QStringLiteral("pos"), QVariant(), L::SEMPRE, nullptr, [w] { return w->pos(); }});
    }

    // sizes kept in the client state for windows created per use
    t.push_back({"janRelatorio", QStringLiteral("size"), QSize(640, 480), L::SEMPRE,
                 [conf](const QVariant& v) { conf->setTamanhoJanRelatorio(v.toSize()); },
                 [conf] { return conf->getTamanhoJanRelatorio(); }});
    t.push_back({"janRelatorio", QStringLiteral("maximizado"), false, L::SEMPRE,
                 [conf](const QVariant& v) { conf->setMaximizadoJanRelatorio(v.toBool()); },
                 [conf] { return conf->getMaximizadoJanRelatorio(); }});
    t.push_back({"janRelUltimosComandos", QStringLiteral("size"), QSize(300, 200), L::SEMPRE,
                 [conf](const QVariant& v) { conf->setTamanhoJanRelUltimosComandos(v.toSize()); },
                 [conf] { return conf->getTamanhoJanRelUltimosComandos(); }});
    t.push_back({"janRelLoginOnline", QStringLiteral("size"), QSize(300, 200), L::SEMPRE,
                 [conf](const QVariant& v) { conf->setTamanhoJanRelLoginOnline(v.toSize()); },
                 [conf] { return conf->getTamanhoJanRelLoginOnline(); }});
    // last report file names
    struct arquivo
    {
        const char* chave;
        void (comandos::*definir)(const QString&);
        QString (comandos::*ler)() const;
    };
    static const arquivo kArquivos[] = {
        {"fileNamePdf", &comandos::setFileNamePdf, &comandos::getFileNamePdf},
        {"fileNameCsv", &comandos::setFileNameCsv, &comandos::getFileNameCsv},
        {"fileNameKml", &comandos::setFileNameKml, &comandos::getFileNameKml},
    };
    // The same scheme as the sounds: each row copies its entry and calls the comandos members
    // through the pointers. The default is an empty name.
    for (const arquivo& a : kArquivos)
        t.push_back({"execComando", QString::fromLatin1(a.chave), QString(), L::SEMPRE,
                     [cmd, a](const QVariant& v) { (cmd->*a.definir)(v.toString()); }, [cmd, a] { return (cmd->*a.ler)(); }});
    return t;
}

// Applies the stored values to their owners. Pass true only while the main window is being built;
// with false the login and janConfig rows are skipped, but layout, columns, map, registry windows,
// report settings, language and possibly the time zone are read again.
void frmMain::readSettings(bool inicio)
{
    SLOG("frmMain::readSettings", SDebug::TESTE, " %s\n", "readSettings()");
    QScopedPointer<QSettings> s(abrirConfiguracoes());
    s->beginGroup(QStringLiteral("config"));
    const bool resetar = s->value(QStringLiteral("resetar"), false).toBool();
    s->endGroup();
    // A pending reset leaves before anything is applied, region and language included, so each
    // owner keeps the values it already has. The flag does not erase the store; the next
    // writeSettings replaces both the flag and the written keys.
    if (resetar)
        return;
    bool filtrosLidos = false;
    // The table is built anew for this read, so it sees the settings dialog and registry windows
    // that exist at this moment.
    for (const chaveConfig& c : montarChaves(this, conf, cmd, tbMonitor, janLogin, lstCheckColunas, actBarraFiltro,
                                             actBarraFiltroColunas, linhaFiltrosColunas)) {
        // The filter bars follow their actions as soon as the column group is applied.
        if (!filtrosLidos && qstrcmp(c.grupo, "dockColunas") != 0 && qstrcmp(c.grupo, "janMain") != 0) {
            processarFiltros();
            filtrosLidos = true;
        }
        if (!c.aplicar || (c.leitura == Leitura::INICIO && !inicio))
            continue;
        // Each beginGroup needs its endGroup: groups nest, and a missing end would put this
        // group's name in front of the following keys.
        s->beginGroup(QLatin1String(c.grupo));
        c.aplicar(s->value(c.chave, c.padrao));
        s->endGroup();
    }
    // Region and language: the zone only while the client state has none.
    s->beginGroup(QStringLiteral("regiaoIdioma"));
    // An invalid QTimeZone has an empty id, which is the test for "none yet". A zone already held
    // is left alone, whereas the language below is set on every read. If the store has no zone,
    // the one from getTimeZoneById is used.
    if (conf->getTimeZone().id().isEmpty())
        conf->setTimeZone(QTimeZone(s->value(QStringLiteral("timeZone"), conf->getTimeZoneById().id()).toByteArray()));
    conf->setIdioma(s->value(QStringLiteral("idioma"), QString()).toString());
    s->endGroup();
}

// Stores the current value of every row that has a valor, whatever its kind of read, then region
// and language. Values come from the owners named in the rows, so a change held elsewhere must
// reach that owner before this call.
void frmMain::writeSettings()
{
    SLOG("frmMain::writeSettings", SDebug::TESTE, " %s\n", "writeSettings()");
    QScopedPointer<QSettings> s(abrirConfiguracoes());
    frmConfig* dialogo = janela<frmConfig>();
    s->beginGroup(QStringLiteral("config"));
    // Rewritten on each call from the dialog, so a reset request lasts only as long as the dialog
    // still reports it. Without a dialog the flag becomes false.
    s->setValue(QStringLiteral("resetar"), dialogo && dialogo->getResetar());
    s->endGroup();
    for (const chaveConfig& c : montarChaves(this, conf, cmd, tbMonitor, janLogin, lstCheckColunas, actBarraFiltro,
                                             actBarraFiltroColunas, linhaFiltrosColunas)) {
        // Rows without valor, such as loginAdministrador, are passed over, which leaves the value
        // found in the store intact.
        if (!c.valor)
            continue;
        s->beginGroup(QLatin1String(c.grupo));
        s->setValue(c.chave, c.valor());
        s->endGroup();
    }
    s->beginGroup(QStringLiteral("regiaoIdioma"));
    // The zone comes from RegiaoIdioma, not from conf, and is stored as a byte array because both
    // readers turn it back with toByteArray.
    s->setValue(QStringLiteral("timeZone"), RegiaoIdioma::instancia()->getFusoHorario().toLatin1());
    // Language id 1 is stored as an empty string, which lerRegiaoIdioma maps back to id 1. For any
    // other id the name held by conf is written.
    s->setValue(QStringLiteral("idioma"),
                RegiaoIdioma::instancia()->getIdioma().getId() == 1 ? QString() : conf->getIdioma());
    s->endGroup();
    s->sync();
}

// Loads zone and language into conf and RegiaoIdioma without touching the other settings and
// without looking at the reset flag. It belongs before the first writeSettings, which takes the
// zone and the language id from RegiaoIdioma and would otherwise store whatever that object held.
void frmMain::lerRegiaoIdioma()
{
    QScopedPointer<QSettings> s(abrirConfiguracoes());
    s->beginGroup(QStringLiteral("regiaoIdioma"));
    if (conf->getTimeZone().id().isEmpty())
        conf->setTimeZone(QTimeZone(s->value(QStringLiteral("timeZone"), conf->getTimeZoneById().id()).toByteArray()));
    // The held choice starts as the operator's stored one, so that every write keeps it whatever
    // the central offers (its language id from the locale, as the central's list numbers them).
    const QString idioma = s->value(QStringLiteral("idioma"), QString()).toString();
    RegiaoIdioma* r = RegiaoIdioma::instancia();
    // An empty name means id 1. Otherwise only the language part of the locale goes into the id:
    // for "en_US" QLocale yields English, while the full "en_US" is kept as the name.
    r->setIdioma(idioma.isEmpty() ? stIdioma(1, QString(), QString())
                                  : stIdioma(RegiaoIdioma::idiomaEfetivo(1, QLocale(idioma).language()), idioma, QString()));
    // Set on every call, even when conf already had a zone. With nothing stored the held zone is
    // an empty string, unlike conf, which falls back to getTimeZoneById.
    r->setFusoHorario(QString::fromLatin1(s->value(QStringLiteral("timeZone"), QByteArray()).toByteArray()));
    s->endGroup();
}

void frmMain::lerFeatureToggles()
{
    // The regional settings are always on; the group holds no key.
    QScopedPointer<QSettings> s(abrirConfiguracoes());
    // Only sets and removes a key prefix; opening a group neither reads a value nor creates
    // anything in the store.
    s->beginGroup(QStringLiteral("featureToggles"));
    s->endGroup();
    conf->setFlagConfiguracoesRegionais(true);
}
