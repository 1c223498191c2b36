// Logs in through the program's own entry against the scripted central and a generated fleet
// of 300 vehicles, waits for the session and a few position events, and saves a picture of the
// screen as a person would see it: build/test/artefatos/janela-principal.png. Then it plays the
// scenes of the table below, one picture each (a window opened after login, a dialog grabbed
// before it is answered). Run under Xvfb (xcb), not offscreen. Pop-ups are answered OK (a
// question "&Não"); their titles and texts are printed.
//
// Options: --idioma pt_BR|es_AR|en_GB (pictures of other languages get the locale in their name),
// --cena NAME (only that scene after the main window), --saida (no pictures: once logged in, log
// off and close the window, answering "&Sim"; prints "janela fechada" when the close is asked,
// so a caller can time the end of the process), --saida-logado (the same without the logoff).
#include "amostrasteste.h"
#include "cachealertas.h"
#include "cargateste.h"
#include "frmcadeventokrx600.h"
#include "frmcadeventobase.h"
#include "dados.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include "frmcancelarcomando.h"
#include "frmprogresso.h"
#include "frmcadacaoembarcada.h"
#include "frmcadgrupocomando.h"
#include "frmeditargruporotograma.h"
#include "frmrotogramafalado.h"
#include <QLineEdit>
#include "tcpclient.h"
#include "testsupport.h"
#include "vigiaexecucao.h"
#include <QMessageBox>
#include <QTabWidget>
#include <QUrl>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolBox>
#include <QToolButton>
#include <QWebEngineView>
#include "sframeeventoitemabstract.h"
#include "sframeeventoitemacaozpt.h"
#include "centralteste.h"
#include "cliconf.h"
#include "framenotificacaomovira.h"
#include "frmcadfrase.h"
#include "frmcadfrasepopup.h"
#include "frmitensanaliserotograma.h"
#include "frmcadlogin.h"
#include "frmcadlogindetalhe.h"
#include "frameiprestricao.h"
#include "frmconfig.h"
#include "frmconfigurariconeveiculo.h"
#include "frmsenha.h"
#include "ui_dlgconfig.h"
#include "frmchatlogin.h"
#include "frmnotificacaomovira.h"
#include "frmlog.h"
#include "ui_dlglog.h"
#include "frmlogin.h"
#include "frmmain.h"
#include "frotateste.h"
#include "graphicsimagemveiculo.h"
#include "graphicsviewmapa.h"
#include "roteirofrases.h"
#include "roteiroareas.h"
#include "roteirorotograma.h"
#include "frmmsgpopup.h"
#include "frmrotogramafalado.h"
#include "inputdialog.h"
#include <QCheckBox>
#include <QToolBox>
#include "paginaareasteste.h"
#include "frmitensanaliserotogramavelocidadearea.h"
#include "frmrotogramafalado.h"
#include "frmcadareaonline.h"
#include "frmcadareajaembarcada.h"
#include "frmimpareainconsistencias.h"
#include "frmimpareamodelo.h"
#include "embarqueaguarde.h"
#include "objetosmapateste.h"
#include "slistamapa.h"
#include "frmareazpt.h"
#include "frmlocalizarendereco.h"
#include "frmpontoreferencia.h"
#include "dadospontoreferencia.h"
#include "frmcadrota.h"
#include "tcpclient.h"
#include "roteiromapa.h"
#include "smapa.h"
#include "smapaservidor.h"
#include "interfaceusuario.h"
#include "principal.h"
#include "frmveiculo.h"
#include "protocoloteste.h"
#include "servidorteste.h"
#include "smenudefuncoes.h"
#include "tabelamonitor.h"
#include "sframeevento.h"
#include "dadosmacrorb72.h"
#include "frmcadlayoutmacrorb72.h"
#include "acoesembarcadasteste.h"
#include "apoiojanelas.h"
#include "frmbuscar.h"
#include "frmcadacaoembarcadadetalhekrx600.h"
#include "frmcadacaoembarcadakrx600.h"
#include "frmenviarformulariorb72.h"
#include "frmmacrorb72.h"
#include "frmcadsequenciamacrorb72.h"
#include "frmlayoutembarcado.h"
#include "frmcadlayoutavl.h"
#include "frmcadlayoutacaoembarcadakrx600.h"
#include "frmcadlayoutmacro.h"
#include "frmenviarformularioqltr.h"
#include "frmmacro.h"
#include "qltrteste.h"
#include "sbuttonmacro.h"
#include "frmrelatorioacaoembarcadazpt.h"
#include "frmcadlayoutteclado.h"
#include "frmcadtecladoPRV8.h"
#include "layoutstecladoteste.h"
#include "frmconfiggrupoponto.h"
#include "frmcadgrupo.h"
#include "frmcadgrupoareaszpt.h"
#include "ui_dlgcadgrupoareaszpt.h"
#include "frmconfiggrupoareaszpt.h"
#include "frmlayoutareaszpt.h"
#include "frmcadsequenciapontos.h"
#include "ui_dlglayoutareaszpt.h"
#include "ui_dlgsequenciapontos.h"
#include "frmlayoutponto.h"
#include "frmselecaolistwidget.h"
#include "layoutspontosteste.h"
#include "frmuploadsequenciamacrorb72.h"
#include "tcpclient.h"
#include "frmselecionarveiculos.h"
#include "frmassociarmotoristasgrupos.h"
#include "registrojanelas.h"
#include "comandos.h"
#include "tcpclient.h"
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QTableWidget>
#include "macrosrb72teste.h"
#include "estruturas.h"
#include "frmrotinasagendadas.h"
#include "frmcadtipomacrorb72.h"
#include "frmcadgrupotdparametros.h"
#include "frmregrasxmotgrupo.h"
#include "frmrelatorio.h"
#include "frmrelatorioimagens.h"
#include "imagensteste.h"
#include "frmrelatorioposicoes.h"
#include "dadosrelatorioposicoes.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEventLoop>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QEventLoop>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QComboBox>
#include <QTableWidget>
#include <QToolBox>
#include <QToolButton>
#include <QFile>
#include <QTreeWidget>
#include <QVector>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// A fully opaque pixel of a picture, nearest its middle: the screen shows it as the picture has it
// whatever the map beneath, and no premultiplied rounding touches it.
QPoint pixelOpaco(const QPixmap& figura)
{
    // ARGB32 keeps colour and alpha separate, so the alpha tested below is the pixel's real one.
    // Where the loop finds an opaque pixel, the map scenes can compare its colour with the screen
    // exactly, without allowing for blending.
    const QImage img = figura.toImage().convertToFormat(QImage::Format_ARGB32);
    const QPoint meio(img.width() / 2, img.height() / 2);
    // The search square grows around the middle: radius 0 tests one pixel, radius 1 a block of 3 x
    // 3, radius 2 one of 5 x 5. The first hit is therefore as near the middle as the picture
    // allows. In a 32 x 32 picture it starts at (16, 16). The squares run past the edges, so the
    // rectangle test has to come before the pixel is read.
    for (int raio = 0; raio < qMax(img.width(), img.height()); ++raio)
        for (int y = meio.y() - raio; y <= meio.y() + raio; ++y)
            for (int x = meio.x() - raio; x <= meio.x() + raio; ++x)
                if (img.rect().contains(x, y) && qAlpha(img.pixel(x, y)) == 255)
                    return QPoint(x, y);
    // Reached when no pixel is fully opaque, or when the picture is null: its width and height are
    // 0, the loop does not run and the point is (0, 0).
    return meio;
}

// What a scene works with.
struct contextoCena
{
    // Looked up again by rodarCena before a scene's steps run; null until the first scene. The
    // three pointers here are borrowed: the window belongs to the program, the central and the
    // fleet to the globals g_central and g_frota, set once in preparar.
    frmMain* janela = nullptr;
    centralTeste* central = nullptr;
    // The fleet as the test holds it, shared by the scenes. A scene that changes a vehicle only
    // through an event to the program leaves this copy as it was, so a plate read here can differ
    // from the one the table shows.
    frotaTeste::frota* frota = nullptr;
    // Set by a scene whose picture is a dialog: called with each dialog run through the prompt
    // seam; it may fill it; the picture is taken before the dialog is answered with its result.
    std::function<int(QDialog*)> dialogo;
};

// One picture: the steps after login, when it is ready, the widget to grab (null: the whole
// screen) and the file under artefatos/.
struct cena
{
    // Compared whole with the --cena option in proximaCena, and printed when the scene starts,
    // when it is not ready in time and beside the window sizes, so each row needs a name of its
    // own.
    const char* nome;
    // Runs once, and the readiness check starts only after it returns. Steps that would run a
    // dialog held open must therefore post that work (a zero timer or a queued call); otherwise
    // the dialog would wait for a picture that nobody is going to take.
    std::function<void(contextoCena&)> passos;
    // Asked every 200 ms until it says yes or the wait's bound passes; an empty function counts as
    // ready. It may also push the window one step further and answer false, so whatever it does
    // has to bear being called again.
    std::function<bool(contextoCena&)> pronto;
    // Asked once, after the scene is ready. The widget returned is measured, grabbed and, when it
    // is a window, closed, which is also what ends the loop of a dialog held open for its picture.
    std::function<QWidget*(contextoCena&)> alvo;
    // Name for the pt_BR run; nomeDoArquivo puts the locale before the extension for the other
    // languages.
    const char* arquivo;
};

// A window of the registry shown after login, grabbed whole; 'carregada', when given, also waits
// for what the window fills in from its reply.
template <class Abrir>
cena cenaDeJanela(const char* nome, const char* classe, Abrir abrir, const char* arquivo,
                 std::function<bool(contextoCena&)> carregada = {})
{
    // The class name is kept as a plain pointer inside functions that live as long as the scene
    // table, so it has to be a string literal. The window is looked up by that name at each call
    // instead of being captured, because the table is built without a window at hand.
    return {nome, abrir,
            [classe, carregada](contextoCena& c) {
                // The cast of a null object is null, so a window that does not exist yet reads as
                // not ready instead of being dereferenced. The scene's own condition is asked
                // last, once the window is known to be visible, and may rely on that.
                auto* w = qobject_cast<QWidget*>(c.janela->janela(classe));
                return w && w->isVisible() && (!carregada || carregada(c));
            },
            [classe](contextoCena& c) { return qobject_cast<QWidget*>(c.janela->janela(classe)); }, arquivo};
}

// The central's embedded actions and the data the editor reads: actions, drivers, areas, points,
// point-group layouts and names, audio messages, RB72 layouts with their macros.
void roteirizarAcoesEmbarcadas(contextoCena& c)
{
    // These general answers go in before a scene adds its own: abrirEditorAcao scripts request 169
    // again after this call and abrirAcaoNaoCarregada empties 182 after it. Called later, this
    // function would put the general answers back over theirs.
    servidorTeste& s = c.central->principal();
    acoesEmbarcadasTeste::roteirizar(s);
    objetosMapaTeste::roteirizar(s);
    macrosRb72Teste::roteirizar(s, macrosRb72Teste::exemplos());
    macrosRb72Teste::roteirizarLayouts(s, {{5, QStringLiteral("Rota Sul")}, {6, QStringLiteral("Rota Norte")}},
                                       {{11, QStringLiteral("Principal"), 255, 11, 0, 1, 0, 0},
                                        {12, QString(), 255, 0, 0, 0, 0, 1},
                                        {13, QString(), 255, 0, 0, 0, 0, 1}});
}

void abrirEditorDaLista(contextoCena& c, bool editar);

// The embedded-action editor opened for a new action from the list, on page 'pagina' of its
// items; with 'grupos', the point-group picker opened from it on its first layout. Both are
// held open until the picture is taken.
void abrirEditorAcao(contextoCena& c, int pagina, bool grupos, bool editar = false, int paginaAcoes = 0)
{
    // The answers are in place before anything is shown: the list window and the editor behind it
    // are opened by the last call of this function.
    roteirizarAcoesEmbarcadas(c);
    if (editar) {
        // An action with module and actuation rows, over actuators of the editor's family.
        cliConf* conf = c.janela->getConf();
        // The codes inserted here (300, 302, 306, 640) are the ones that start most of the groups
        // of four in the two texts of the action below, with the same letters. They have to be in
        // the cache before the editor turns those texts into rows.
        conf->insAtuador(300, QStringLiteral("Porta baú"), 'G', 2);
        conf->insAtuador(302, QStringLiteral("Pânico"), 'O', 2);
        conf->insAtuador(306, QStringLiteral("Saída 1"), 'S', 2);
        conf->insAtuador(640, QStringLiteral("Buzzer"), 'S', 2);
        // The id 31 is the one abrirEditorDaLista waits for in the cache, so the two change
        // together. The first text holds four groups of four fields (300, 302, 306, 556), the
        // second three (640, 306, 621); the scene with this action is ready at three module rows
        // and two actuation rows.
        const acoesEmbarcadasTeste::acao a{31, QStringLiteral("Bloqueio noturno"), 0,
                                           QStringLiteral("300 G 2 1 302 O 0 1 306 S 1 0 556 @ 2 0"),
                                           QStringLiteral("640 S 1 1 306 S 0 1 621 K 1 0")};
        // Put after roteirizarAcoesEmbarcadas, so that the detail served for the list's first
        // action is this one.
        c.central->principal().roteiro('C', 169, {servidorTeste::ack(acoesEmbarcadasTeste::blocoDetalhe({a}))});
    }
    // Everything is captured by value, because the function runs after abrirEditorAcao has
    // returned. It serves two dialogs in turn: the editor, and the picker that is opened from the
    // editor while the editor's own wait is still running.
    c.dialogo = [pagina, grupos, paginaAcoes](QDialog* d) {
        // Waits in a loop of its own until the dialog finishes. Timers keep running meanwhile, so
        // rodarCena can go on checking, take the picture and close the window; closing a dialog
        // rejects it, which emits finished and ends the wait.
        auto segurar = [d] {
            QEventLoop laco;
            QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
            laco.exec();
        };
        // The editor is shown before its pages are chosen, and the wait comes last: nothing after
        // segurar() runs until the dialog is closed.
        if (auto* e = qobject_cast<frmCadAcaoEmbarcadaDetalheKRX600*>(d)) {
            d->show();
            e->findChild<QTabWidget*>(QStringLiteral("tbwItens"))->setCurrentIndex(pagina);
            auto* acoes = e->findChild<QTabWidget*>(QStringLiteral("tbwAcoes"));
            acoes->setCurrentIndex(paginaAcoes);
            // Page 2 of the actions is used by the safe-mode scene alone; the other scenes leave
            // the combo boxes as the editor filled them.
            if (paginaAcoes == 2) {
                // Each safe-mode choice of the actions shown on some combo box, its longest first.
                const auto combos = acoes->widget(2)->findChildren<QComboBox*>();
                // The entries are dealt out in turn, leaving out entry 0: with three entries, the
                // first combo box gets 1, the second 2, the third 1 again. Each box must hold two
                // entries or more, as the divisor is its count less one.
                for (int i = 0; i < combos.size(); ++i)
                    combos.at(i)->setCurrentIndex(1 + i % (combos.at(i)->count() - 1));
            }
            // Half a second later the click runs inside the wait below, with the editor already on
            // the screen. The picker it opens comes back to this same function, into the branch
            // for frmBuscar, and waits there in a second, inner loop.
            if (grupos)
                QTimer::singleShot(500, e, [e] { e->findChild<QToolButton*>(QStringLiteral("tbtnItemGrupoPontos"))->click(); });
            segurar();
        } else if (auto* b = qobject_cast<frmBuscar*>(d)) {
            d->show();
            // Entry 1 is the first layout. It is chosen before the row, because the list of
            // answers shows the groups of the chosen layout; row 2 is then the third group.
            b->findChild<QComboBox*>(QStringLiteral("cmbLayoutGrupoPontos"))->setCurrentIndex(1);
            b->findChild<QListWidget*>(QStringLiteral("lstwRespostas"))->setCurrentRow(2);
            segurar();
            // The editor behind it closes with it.
            if (QWidget* e = d->parentWidget())
                QTimer::singleShot(0, e, [e] { e->close(); });
        }
        // Rejected is what the operator hands to the dialog's done(), so the caller sees the same
        // result as from a cancelled dialog. Dialogs other than the two above get it at once,
        // without being shown.
        return int(QDialog::Rejected);
    };
    // Last, because from here on the editor may open: the answers, the actuators and the dialog
    // function are all set by now.
    abrirEditorDaLista(c, editar);
}

// Shows the embedded-action list and, once its rows are there, opens the editor from it: for a
// new action, or ('editar') for its first action once that one's detail is in the cache.
void abrirEditorDaLista(contextoCena& c, bool editar)
{
    // Common way into the editor for the scenes that picture it: the list is shown, a timer looks
    // at it every 100 ms, and the button is pressed once the rows are there. The editor then
    // reaches the scene through the dialog function set by the caller.
    auto* lista = c.janela->janela<frmCadAcaoEmbarcadaKRX600>();
    QMetaObject::invokeMethod(lista, "show");
    // The timer belongs to the list window and goes with it. Polling is enough here, as the list
    // fills from replies that arrive at their own pace.
    auto* espera = new QTimer(lista);
    cliConf* conf = c.janela->getConf();
    QObject::connect(espera, &QTimer::timeout, lista, [lista, espera, editar, conf] {
        auto* linhas = lista->findChild<QListWidget*>(QStringLiteral("lstwAcoes"));
        if (!lista->isVisible() || linhas->count() == 0)
            return;
        // The first row is made current once; at the next looks it already is, and the selection
        // is left alone while its detail is on the way.
        if (editar && linhas->currentRow() != 0)
            linhas->setCurrentRow(0);
        // Editing waits for the row's detail in the cache.
        if (editar && conf->getAcaoEmbarcadaKRX600(31).value(3).isEmpty())
            return;
        // This look is the one that opens the editor, so the timer is given up before the button
        // is pressed.
        espera->deleteLater();
        lista->findChild<QPushButton*>(editar ? QStringLiteral("btnEditar") : QStringLiteral("btnAdicionar"))->click();
    });
    espera->start(100);
}

QMessageBox* caixaAberta();
void devolverOperador();

// The embedded-action editor for a new action whose point-group names never come (the wait
// shortened): it closes itself, and the program's own box says the action could not be loaded.
// The names' script, the wait and the operator's answers come back as soon as the box is seen
// (the scene's readiness), before the scene closes it.
void abrirAcaoNaoCarregada(contextoCena& c)
{
    // The general script comes first and request 182 is emptied after it, which is what keeps the
    // names from arriving. In the other order the names would be served and the editor would load.
    roteirizarAcoesEmbarcadas(c);
    c.central->principal().roteiro('C', 182, {});
    // Cut to 500 so that the editor gives up well within the scene's own wait.
    // acaoNaoCarregadaPronta puts the usual value back.
    c.janela->janela<frmCadAcaoEmbarcadaDetalheKRX600>()->setPrazoNomes(500);
    c.dialogo = [](QDialog* d) {
        if (qobject_cast<frmCadAcaoEmbarcadaDetalheKRX600*>(d)) {
            d->show();
            // With the scenes' operator installed a message is answered without appearing on the
            // screen. Taking the operator away here, once the editor is up, lets the program's box
            // show for real; caixaAberta finds it among the visible windows.
            InterfaceUsuario::instalar(nullptr);
            QEventLoop laco;
            QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
            laco.exec();
        }
        return int(QDialog::Rejected);
    };
    abrirEditorDaLista(c, false);
}

// Scenes have no closing step, so the one pass that returns true also undoes what
// abrirAcaoNaoCarregada changed. Until the box is on the screen nothing is touched, and the editor
// keeps waiting for names that do not come.
bool acaoNaoCarregadaPronta(contextoCena& c)
{
    if (!caixaAberta())
        return false;
    // The editor's usual wait comes back before later scenes open the same window, which is one
    // shared object for the whole run.
    c.janela->janela<frmCadAcaoEmbarcadaDetalheKRX600>()->setPrazoNomes(apoioJanelas::kPrazoResposta);
    acoesEmbarcadasTeste::roteirizar(c.central->principal());
    devolverOperador();
    return true;
}

// The settings dialog, shown once the server's command-expiry times arrive.
void abrirConfiguracoes(contextoCena& c)
{
    using P = protocoloTeste;
    // Scripted before the action is triggered, as the dialog shows itself only when this reply is
    // in.
    c.central->principal().roteiro('C', 125, {servidorTeste::ack(P::bloco({P::u32(0, 60), P::u32(1, 1440), P::u8(2, 1)}))});
    // Looked up by object name. Should the action be missing nothing happens here, and the scene
    // ends as not ready instead of crashing; the other scenes that open a window through an action
    // found this way behave alike.
    if (QAction* a = c.janela->findChild<QAction*>(QStringLiteral("actConfigurarSistema")))
        a->trigger();
}

// The access profiles of the administrator (the demo login is made the administrator for this
// picture): a profile with two addresses, in edit mode.
void abrirPerfisIp(contextoCena& c)
{
    using P = protocoloTeste;
    // Builds a reply made of records: each row becomes a block, the blocks become one array, and
    // the array travels as the bytes of field 0 of an outer block.
    auto lista = [](const QList<QList<parametroTeste>>& linhas) {
        QList<QByteArray> registros;
        for (const auto& l : linhas)
            registros << P::bloco(l);
        return servidorTeste::ack(P::bloco({P::bytes(0, P::array(registros))}));
    };
    servidorTeste& s = c.central->principal();
    // The ids tie the replies together: the profiles are 7 and 9, and the user scripted for
    // request 371 carries 7 in its last field, the id of the first profile. The readiness check
    // later counts the two addresses of request 373.
    s.roteiro('C', 372, {lista({{P::u32(0, 7), P::latin1(1, QStringLiteral("Matriz"))},
                                {P::u32(0, 9), P::latin1(1, QStringLiteral("Filial Campinas"))}})});
    s.roteiro('C', 373, {lista({{P::u32(0, 1), P::latin1(1, QStringLiteral("200.160.2.3"))},
                                {P::u32(0, 2), P::latin1(1, QStringLiteral("189.45.100.17"))}})});
    s.roteiro('C', 371, {lista({{P::u32(0, 5), P::latin1(1, QStringLiteral("ana")), P::latin1(2, QStringLiteral("Ana Souza")),
                                 P::u32(3, 7)}})});
    // The name comes from the current login, so the session itself becomes the administrator.
    // Nothing in this scene sets it back, and the scenes played after it run with the same
    // setting.
    c.janela->getConf()->setNomeAdministrador(c.janela->getConf()->getLogin());
    // Opened again, now as the administrator.
    if (auto* d = c.janela->janela<frmConfig>())
        d->hide();
    abrirConfiguracoes(c);
}

// The vehicle menu of a right-click, with "Comandos" and "Atuação" open: the first vehicle of
// the fleet becomes the worked vehicle of the menu (model 1, class 0, in operation, satellite,
// keypad 235, progressive block, siren and trailer brake, panel sensor).
void abrirMenuVeiculo(contextoCena& c)
{
    // A copy: the test's fleet keeps the vehicle as it was generated, and only the program learns
    // of the new data, through the event sent below. The vehicle id is unchanged, so the row in
    // the table stays the same one.
    cargaTeste::veiculo v = c.frota->veiculos.first();
    v.placa = QStringLiteral("ORV-2026");
    v.modelo = 1;
    v.classe = 0;
    v.operacao = 1;
    v.satelital = 1;
    v.serial0 = 235;
    v.serial1 = 0;
    v.mpba = 1;
    // All sensors and actuators are cleared before three are set, so what the menu offers depends
    // on this list and not on what the generator drew for the vehicle.
    std::fill(std::begin(v.sensores), std::end(v.sensores), quint8(0));
    std::fill(std::begin(v.atuadores), std::end(v.atuadores), quint8(0));
    v.atuadores[0] = 240;
    v.atuadores[1] = 228;
    v.sensores[0] = 231;
    // Sent on the events connection and taken in later by the program. The timer below therefore
    // has to see the new plate in the table before it clicks.
    c.central->eventos().enviarEvento(2, 1, cargaTeste::registroVeiculo(v));
    // One small step for each tick of 150 ms: wait for the row, right-click it, open the first
    // submenu, open the second, stop. Splitting it this way gives each menu time to appear before
    // the next one is asked for.
    auto* passo = new QTimer(qApp);
    const quint32 veioid = v.veioid;
    // Shared, because the timer's function outlives this one. It records that the click was
    // posted, so the ticks between the click and the menu's appearance do not post another.
    auto clicado = std::make_shared<bool>(false);
    // The context is captured by reference and used after this function has returned. That holds
    // because the scenes are called with the global g_contexto, which lives for the whole run.
    QObject::connect(passo, &QTimer::timeout, [passo, veioid, clicado, &c] {
        tabelaMonitor* t = c.janela->tabela();
        sMenuDeFuncoes* m = t->menuAtual();
        // No menu yet: either the row still shows the old plate, or the click has been posted and
        // has not been handled.
        if (!m) {
            if (*clicado)
                return;
            // The right-click, once the row shows the new plate.
            for (int r = 0; r < t->model()->rowCount(); ++r) {
                const QModelIndex i = t->model()->index(r, tabelaMonitor::COL_PLACA);
                // The id alone would match before the event is taken in, and the picture could
                // show the menu built for the old data. Asking for the new text as well makes the
                // click wait for the update.
                if (i.data(Qt::UserRole).toUInt() != veioid || i.data().toString() != QLatin1String("ORV-2026"))
                    continue;
                t->setCurrentIndex(i);
                // Scrolled into view before the rectangle is read; a row outside the visible part
                // would give a point outside the viewport.
                t->scrollTo(i);
                const QPoint ponto = t->visualRect(i).center();
                // Posted and not sent, so this tick returns before the menu opens. The event
                // carries the point twice, in viewport and in screen coordinates, and belongs to
                // Qt's queue from here on.
                QCoreApplication::postEvent(t->viewport(), new QContextMenuEvent(QContextMenuEvent::Mouse, ponto,
                                                                                 t->viewport()->mapToGlobal(ponto)));
                *clicado = true;
                break;
            }
        } else if (m->isVisible() && !m->menuComandos->isVisible()) {
            // Making an entry with a submenu the active one opens that submenu. The next level is
            // left for a later tick, because its entry can be chosen only once this submenu is on
            // the screen.
            m->setActiveAction(m->menuComandos->menuAction());
        } else if (m->menuComandos->isVisible() && m->menuAtuacao && !m->menuAtuacao->isVisible()) {
            m->menuComandos->setActiveAction(m->menuAtuacao->menuAction());
        } else if (m->menuAtuacao && m->menuAtuacao->isVisible()) {
            // Both submenus are open, which is also the scene's own readiness condition, so there
            // is nothing left to drive.
            passo->deleteLater();
        }
    });
    passo->start(150);
}

// The central's keypad layouts (AVL, RB64, PRV8), their details and the PRV8 layout on a vehicle.
void roteirizarLayoutsTeclado(contextoCena& c)
{
    layoutsTecladoTeste::roteirizar(
        c.central->principal(),
        {{5, QStringLiteral("Rota Sul"), QStringLiteral("ana")}, {6, QStringLiteral("Rota Norte"), QStringLiteral("bia")}},
        {{8, QStringLiteral("Padrão diurno"), QString()}, {9, QStringLiteral("Noturno"), QString()}},
        {{7, QStringLiteral("Entregas"), QStringLiteral("ana")}, {4, QStringLiteral("Coleta"), QStringLiteral("bia")}});
}

// Once a register's list has arrived its first layout is chosen, so its detail is shown.
bool primeiroCarregado(QListWidget* l)
{
    // A null list and an empty one both mean that the register is still loading.
    if (!l || l->count() == 0)
        return false;
    // Chosen only when nothing is current, as this is asked at each look and a second choice would
    // disturb a detail already on its way.
    if (!l->currentItem())
        l->setCurrentRow(0);
    // Says that a layout is chosen, not that its detail has arrived. The scenes that use this add
    // a check on a field of the detail.
    return true;
}

// A window made for the picture alone, found again by its object name.
QWidget* avulsa(const char* nome)
{
    // Goes through the program's top-level windows, hidden ones included, so it finds dialogs as
    // well as windows made by a scene. A name not in use gives null, which the readiness checks
    // read as not there yet.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(nome))
            return w;
    return nullptr;
}

// The plain readiness check for a window whose data is complete before it is shown.
bool avulsaVisivel(const char* nome)
{
    QWidget* w = avulsa(nome);
    return w && w->isVisible();
}

// The central's ZPT embedded actions and layouts; the layout window opened.
void roteirizarLayoutsAcoes(contextoCena& c)
{
    using P = protocoloTeste;
    servidorTeste& s = c.central->principal();
    // Two replies that only fill lists; the third one, for 177, is what the scene's picture
    // depends on.
    s.roteiro('C', 175, {servidorTeste::ack(macrosRb72Teste::blocoLayouts(
                            {{5, QStringLiteral("Frota urbana")}, {6, QStringLiteral("Rodovia")}}))});
    s.roteiro('C', 168, {servidorTeste::ack(macrosRb72Teste::blocoLayouts(
                            {{21, QStringLiteral("Porta aberta em movimento")},
                             {22, QStringLiteral("Excesso de velocidade")},
                             {23, QStringLiteral("Parada fora da rota")},
                             {24, QStringLiteral("Ignição fora de horário")},
                             {25, QStringLiteral("Motorista não identificado")}}))});
    // Three of the five actions are put in the first layout: field 0 repeats the layout's id 5 and
    // field 1 the action's id. The scene is ready when the list of boarded actions counts these
    // three.
    QList<QByteArray> detalhe;
    for (const auto& a : QList<QPair<quint32, QString>>{{21, QStringLiteral("Porta aberta em movimento")},
                                                        {22, QStringLiteral("Excesso de velocidade")},
                                                        {23, QStringLiteral("Parada fora da rota")}})
        detalhe << P::bloco({P::u32(0, 5), P::u32(1, a.first), P::latin1(2, a.second), P::u8(3, 0),
                             P::latin1(4, QString()), P::latin1(5, QString()), P::u16(6, 30)});
    s.roteiro('C', 177, {servidorTeste::ack(cargaTeste::blocoArrays(detalhe))});
    // The lookup by class name gives a plain QObject, so show() is called through the meta-object
    // instead of a cast to a class.
    QMetaObject::invokeMethod(c.janela->janela("frmCadLayoutAcaoEmbarcadaKRX600"), "show");
}

// A dialog run through the prompt seam, shown and held open until its picture is taken (then
// rejected); 'preparar' fills it first. Other dialogs are rejected at once.
std::function<int(QDialog*)> segurarDialogo(const char* nome, std::function<void(QDialog*)> preparar = {})
{
    const QString n = QString::fromLatin1(nome);
    // The name and the preparation are copied into the function, as it runs long after the scene's
    // steps have returned.
    return [n, preparar](QDialog* d) {
        if (d->objectName() != n)
            return int(QDialog::Rejected);
        // Done while the dialog is still hidden, so its first appearance on the screen already has
        // the scene's data.
        if (preparar)
            preparar(d);
        d->show();
        QEventLoop laco;
        QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
        // Holds the caller of the dialog here. rodarCena closes the window after the picture,
        // which rejects the dialog, and its finished signal ends this loop.
        laco.exec();
        return int(QDialog::Rejected);
    };
}

// The main window's "&Cadastro" menu.
QMenu* menuCadastro(contextoCena& c)
{
    // The title is compared in its translated form, so the menu is found in whatever language the
    // run uses. Without such a menu the result is null and the scene does not get ready.
    for (QAction* a : c.janela->menuBar()->actions())
        if (a->menu() && a->menu()->title() == QCoreApplication::translate("frmMain", "&Cadastro"))
            return a->menu();
    return nullptr;
}

// The central's ZPT group names, one layout with two areas in group 1 and one in group 2, the ZPT
// areas and a group of them.
void roteirizarLayoutsAreasZpt(contextoCena& c)
{
    // Names are kept by group number less one: five places to start with, then groups 6 to 15 are
    // appended, fifteen in all. For g = 6 the text is the first of the list below, and it lands at
    // index 5.
    QStringList nomes{QStringLiteral("x1"), QStringLiteral("x2"), QString(), QString(), QString()};
    const char* proprios[] = {"Docas", "Pátios", "Balanças", "Portarias", "Garagens",
                              "Oficinas", "Postos", "Estacionamentos", "Armazéns", "Rampas"};
    for (int g = 6; g <= 15; ++g)
        nomes << QString::fromUtf8(proprios[g - 6]);
    // The first two texts above only hold the places. They are replaced with the program's own
    // translated names for these groups, so the picture matches the language of the run.
    nomes[0] = QCoreApplication::translate("frmConfigGrupoAreasZpt", "ÁREA DE RISCO");
    nomes[1] = QCoreApplication::translate("frmConfigGrupoAreasZpt", "CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)");
    // Areas 701 and 702 are in group 1 of the layout and 703 in group 2; 704 is listed as an area
    // and belongs to no group of it. The scenes count on this: two and one rows in the layout
    // editor, two areas in the area group 81.
    layoutsPontosTeste::roteirizarZpt(
        c.central->principal(), nomes, {{41, QStringLiteral("Distribuição Sul")}, {42, QStringLiteral("Porto")}},
        {{701, QStringLiteral("Doca 3"), 1}, {702, QStringLiteral("Pátio de manobras"), 1},
         {703, QStringLiteral("Centro Campinas"), 2}},
        {{701, QStringLiteral("Doca 3")}, {702, QStringLiteral("Pátio de manobras")},
         {703, QStringLiteral("Centro Campinas")}, {704, QStringLiteral("Rampa Norte")}},
        {{81, QStringLiteral("Áreas de risco")}, {82, QStringLiteral("Centros de distribuição")}},
        {{81, {{701, QStringLiteral("Doca 3")}, {702, QStringLiteral("Pátio de manobras")}}}});
}

// The central's point-group names, one layout with three points in group 1 and two in group 6,
// the boarded points and two groups of embedded points.
void roteirizarLayoutsPontos(contextoCena& c)
{
    // The example names must cover at least fifteen groups, because the loop below assigns by
    // index: g = 6 writes index 5, g = 15 writes index 14.
    QStringList nomes = layoutsPontosTeste::nomesExemplo();
    const char* proprios[] = {"Clientes VIP", "Postos", "Oficinas", "Docas", "Pedágios",
                              "Restaurantes", "Hotéis", "Balanças", "Portos", "Garagens"};
    for (int g = 6; g <= 15; ++g)
        nomes[g - 1] = QString::fromUtf8(proprios[g - 6]);
    // Points 501 to 503 sit in group 1 and 504 and 505 in group 6, and the group of embedded
    // points 61 holds the first three. The scenes wait for exactly those three, in the layout's
    // first list and in the group's list.
    layoutsPontosTeste::roteirizar(
        c.central->principal(), nomes, {{31, QStringLiteral("Entregas Sul")}, {32, QStringLiteral("Coleta Norte")}},
        {{501, QStringLiteral("Depósito Central"), 1}, {502, QStringLiteral("Cliente Norte"), 1},
         {503, QStringLiteral("Cliente Sul"), 1}, {504, QStringLiteral("Posto Rodovia"), 6},
         {505, QStringLiteral("Oficina Campinas"), 6}},
        {{501, QStringLiteral("Depósito Central")}, {502, QStringLiteral("Cliente Norte")},
         {503, QStringLiteral("Cliente Sul")}, {504, QStringLiteral("Posto Rodovia")},
         {505, QStringLiteral("Oficina Campinas")}},
        {{61, QStringLiteral("Clientes Zona Sul")}, {62, QStringLiteral("Postos da rodovia")}},
        {{61, {{501, QStringLiteral("Depósito Central")}, {502, QStringLiteral("Cliente Norte")},
               {503, QStringLiteral("Cliente Sul")}}}});
}

// The vehicle window's worked vehicle (the fleet's second): a ZPT unit with keypads, satellite,
// cameras, twelve sensors (the third inhibited), actuators, progressive block, a driver and
// temperatures; the central answers its inhibited devices and its driver's name.
const quint32 kInibidoCena = 213;

// Called from preparar before the login is scripted, so what it changes reaches the program with
// the login's own load and not as a later event.
void prepararVeiculoDaCena(frotaTeste::frota& f, centralTeste& central)
{
    // A reference: the fleet itself is changed. The scenes of the vehicle window open the vehicle
    // at this same index 1.
    cargaTeste::veiculo& v = f.veiculos[1];
    v.placa = QStringLiteral("ORV-2040");
    v.modelo = 1;
    v.classe = 50;
    v.operacao = 1;
    v.satelital = 1;
    v.serial0 = 224;
    v.serial1 = 245;
    v.cameras = 5;
    v.mpba = 1;
    // Codes 211 to 222, one for each of the twelve sensors. The third is 213, the code
    // kInibidoCena names as inhibited below.
    for (int i = 0; i < 12; ++i)
        v.sensores[i] = quint8(211 + i);
    const quint8 atuadores[] = {240, 228, 241, 0, 0, 0, 0, 0};
    // The zeros are copied too, and clear what the generator had put in those places.
    std::copy(std::begin(atuadores), std::end(atuadores), v.atuadores);
    // The position must agree with the vehicle's equipment, so the same codes are written into the
    // positions that carry this vehicle's id; the others are left alone.
    for (cargaTeste::posicao& p : f.posicoes) {
        if (p.veioid != v.veioid)
            continue;
        p.satelite = 0;
        p.bloqueio = 1;
        p.estadosProprios = true;
        // The codes are those of the vehicle's sensors, and the sign carries the state: every
        // third one is negated, starting with the second. For i = 1 the value is -212, for i = 4
        // it is -215, while i = 0 gives 211. The picture thus has both states.
        for (int i = 0; i < 12; ++i)
            p.sensores[i] = qint16(i % 3 == 1 ? -(211 + i) : 211 + i);
        // Same order as the vehicle's own actuators, with the second one negated, so that both
        // states show here too.
        p.atuadores[0] = 240;
        p.atuadores[1] = -228;
        p.atuadores[2] = 241;
        p.temperatura1 = QStringLiteral("-18.5");
        p.temperatura2 = QStringLiteral("4.0");
        p.temperatura3 = QStringLiteral("22.1");
        p.gps2 = QStringLiteral("1");
        p.bateria2 = QStringLiteral("12.8");
        p.horimetro = 73125;
        p.hodometro = QStringLiteral("1523487");
    }
    const char* const sensores[] = {"Porta do motorista", "Porta do passageiro", "Porta baú", "Engate carreta",
                                    "Painel", "Botão de pânico", "Sensor de janela", "Tampa do tanque",
                                    "Porta lateral", "Sensor de carga", "Sensor de temperatura", "Sensor de vibração"};
    // Pairs a code with its name, 211 with the first text and 222 with the last. The texts are
    // UTF-8 in the source, hence the explicit conversion.
    for (int i = 0; i < 12; ++i)
        f.atuadores << qMakePair(quint16(211 + i), QString::fromUtf8(sensores[i]));
    // The remaining codes used by this vehicle: 224 and 245 are its serials, 240, 228 and 241 its
    // actuators.
    f.atuadores << qMakePair(quint16(224), QStringLiteral("Teclado RB64")) << qMakePair(quint16(245), QStringLiteral("Teclado"))
                << qMakePair(quint16(240), QStringLiteral("Sirene")) << qMakePair(quint16(228), QStringLiteral("Trava baú"))
                << qMakePair(quint16(241), QStringLiteral("Pisca-alerta"));
    // One record with the inhibited sensor's code. The answer is the same whichever vehicle is
    // asked about, so it is the code that ties it to this one.
    central.principal().roteiro('C', 131, {servidorTeste::ack(cargaTeste::blocoArrays(
                                               {protocoloTeste::bloco({protocoloTeste::u32(0, kInibidoCena)})}))});
    // The driver's name is not part of the position. It comes by a request of its own, answered
    // here.
    central.principal().roteiro('C', 217, {servidorTeste::ack(protocoloTeste::bloco(
                                               {protocoloTeste::latin1(0, QStringLiteral("Carlos Pereira"))}))});
}

// The users register opened with the central's answers scripted: four logins, twelve vehicles
// that can be given to them, the first login seeing four of them.
void abrirCadastroLogins(contextoCena& c)
{
    using P = protocoloTeste;
    // The three replies are built first and scripted together before the register is opened, since
    // opening it is what starts the requests.
    QList<QByteArray> logins;
    const char* nomes[][3] = {{"ana", "Ana Souza", "ana@transportes.com"},
                              {"bruno", "Bruno Lima", "bruno@transportes.com"},
                              {"carla", "Carla Dias", "carla@transportes.com"},
                              {"daniel", "Daniel Rocha", "daniel@transportes.com"}};
    // The logins are numbered 5 to 8 by the loop below, in the order of the names.
    quint32 id = 5;
    for (const auto& n : nomes)
        logins << P::bloco({P::u32(0, id++), P::latin1(1, QString::fromLatin1(n[0])), P::latin1(2, QString::fromLatin1(n[1])),
                            P::latin1(3, QString::fromLatin1(n[2])), P::latin1(4, QStringLiteral("senha")),
                            P::u64(5, 0x1F0000E1ull), P::u64(6, 0x8C3), P::u64(7, 0)});
    QList<QByteArray> veiculos, vinculos;
    const char* clientes[] = {"Transportes Alfa", "Beta Cargas", "Gama Logística"};
    // Vehicles 500 to 511, with the three clients taken in turn. Vehicle 1 gets the plate ORV1A17
    // (10 + 1 * 7). Those whose index divides by three, 500, 503, 506 and 509, are also listed as
    // already given to the login.
    for (int i = 0; i < 12; ++i) {
        veiculos << P::bloco({P::u32(0, quint32(500 + i)), P::latin1(1, QStringLiteral("ORV%1A%2").arg(i).arg(10 + i * 7)),
                              P::latin1(2, QString::fromUtf8(clientes[i % 3]))});
        if (i % 3 == 0)
            vinculos << P::bloco({P::u32(0, quint32(500 + i))});
    }
    c.central->principal().roteiro('C', 62, {servidorTeste::ack(cargaTeste::blocoArrays(logins))});
    c.central->principal().roteiro('C', 257, {servidorTeste::ack(cargaTeste::blocoArrays(veiculos))});
    c.central->principal().roteiro('C', 68, {servidorTeste::ack(cargaTeste::blocoArrays(vinculos))});
    // Here the action is found by its translated text, so the lookup works in each language of the
    // run.
    for (QAction* a : c.janela->findChildren<QAction*>())
        if (a->text() == QCoreApplication::translate("frmMain", "&Logins"))
            a->trigger();
}

// The login editor of the first login, on its window-rights tab, shown until the picture is taken.
void abrirEditorLogin(contextoCena& c)
{
    // Opens the register first; the timer at the end waits for it to fill and then presses the
    // edit button. The dialog function is set in between, before the editor can open.
    abrirCadastroLogins(c);
    c.dialogo = [](QDialog* d) {
        d->show();
        QElapsedTimer limite;
        limite.start();
        // Pumps events while the editor is visible, but not past the scene's usual wait: the loop
        // ends by itself even if no picture is taken and nobody closes the dialog.
        while (d->isVisible() && limite.elapsed() < testsupport::prazoEspera())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        return int(QDialog::Rejected);
    };
    auto* passo = new QTimer(qApp);
    QObject::connect(passo, &QTimer::timeout, [passo, &c] {
        auto* w = c.janela->janela<frmCadLogin>();
        // Three things have to be in: the window, its logins, and the vehicles of some login (the
        // id they belong to is 0 until then). Pressing the button sooner would open the editor
        // over a register still loading.
        if (!w || w->lstwLogins->count() == 0 || w->logoidDosVeiculos() == 0)
            return;
        passo->deleteLater();
        w->lstwLogins->setCurrentRow(0);
        w->btnEditar->click();
    });
    passo->start(150);
}

// The dialog a scene holds open for its picture.
QPointer<QDialog> g_dialogoCena;

// The area register: one area of each kind, served by the scripted areas and the stand-in
// area-map page (both live for the whole run).
std::unique_ptr<roteiroAreas> g_areas;
// Shared with the arrow editor's scene, which makes the page itself only when no area scene has
// done so before it.
std::unique_ptr<paginaAreasTeste> g_paginaAreas;
// The route sheets over those areas: the register's load ends with the route-sheet window's reload.
std::unique_ptr<roteiroRotograma> g_rotograma;

// The central's areas and route sheets, made once for the run.
void prepararAreas(contextoCena& c)
{
    // Done once for the run: the register, the route sheets, the copy, the import and the web map
    // all work on the same three areas, so later calls leave everything as it is.
    if (!g_areas) {
        g_paginaAreas = std::make_unique<paginaAreasTeste>();
        // The page is started before its address is read and handed to the area script.
        g_paginaAreas->iniciar();
        g_areas = std::make_unique<roteiroAreas>(c.central->principal());
        g_areas->endereco = g_paginaAreas->endereco();
        roteiroAreas::zpt z;
        z.id = 7;
        // This name and the circular area's AREA_1 depend on each other: the copy scene is offered
        // AREA_1 for a copy of AREA and needs it taken. The import scene also counts on AREA being
        // a registered name.
        z.nome = QStringLiteral("AREA");
        z.descricao = QStringLiteral("Centro");
        z.latitude1 = -25.42;
        z.longitude1 = -49.28;
        z.latitude2 = -25.44;
        z.longitude2 = -49.26;
        z.data = QStringLiteral("2019-01-10 08:30:00");
        roteiroAreas::poligono p;
        p.id = 5;
        p.nome = QStringLiteral("Pátio Norte");
        p.vertices = {{-25.40, -49.30}, {-25.41, -49.29}, {-25.42, -49.31}};
        roteiroAreas::circular k;
        k.id = 9;
        k.nome = QStringLiteral("AREA_1");
        k.descricao = QStringLiteral("Raio de entrega");
        k.raio = QStringLiteral("350");
        k.login = QStringLiteral("operador2");
        // One area of each kind, three rows in the register. areasCarregadas waits for exactly
        // that number, so an area added here has to be counted there too.
        g_areas->zpts = {z};
        g_areas->poligonos = {p};
        g_areas->circulares = {k};
        // Made after the areas, because its example groups are built from their ids and names.
        g_rotograma = std::make_unique<roteiroRotograma>(c.central->principal());
        g_rotograma->pontos = {{501, QStringLiteral("Depósito Central")}, {502, QStringLiteral("Cliente Norte")}};
        g_rotograma->exemplo({{z.id, z.nome}}, {{p.id, p.nome}}, {{k.id, k.nome}});
    }
}

// Common start of the scenes on the area register. It returns at once; the scenes that go on to
// press a button do it through acionarNasAreas, which waits for the rows.
void abrirCadastroAreas(contextoCena& c)
{
    prepararAreas(c);
    if (QAction* a = c.janela->findChild<QAction*>(QStringLiteral("actDesenharAreaOnline")))
        a->trigger();
}

// The route-sheet window on its first layout: a page of points, one of areas and one of areas
// with the direction rule; the first group has entering limits and a message (the summary filled).
void abrirRotograma(contextoCena& c)
{
    prepararAreas(c);
    // Outside the once-only part of prepararAreas, so the points are served anew at each opening,
    // whatever an earlier scene scripted on the same server.
    g_rotograma->servirPontos();
    if (QAction* a = c.janela->findChild<QAction*>(QStringLiteral("actRotogramaFalado")))
        a->trigger();
}

// The window counts as loaded when its three pages of groups are built and its waiting box is
// closed. Each pointer is tested before the next is looked up, so the check can be made before the
// window exists.
bool rotogramaCarregado(contextoCena& c)
{
    auto* w = c.janela->janela<frmRotogramaFalado>();
    auto* paginas = w ? w->findChild<QToolBox*>(QStringLiteral("tbGrupos")) : nullptr;
    auto* aguarde = w ? w->findChild<EmbarqueAguarde*>() : nullptr;
    return paginas && paginas->count() == 3 && aguarde && !aguarde->aberta();
}

int mostrarDialogoDaCena(QDialog* d);

// The name prompt of a new group, over the loaded window, with a name typed and "com regras" ticked.
void abrirNomeRotograma(contextoCena& c)
{
    // Fills the prompt before handing it on to be shown and held. Any other dialog that comes up
    // while the window loads is rejected at once.
    c.dialogo = [](QDialog* d) {
        if (!qobject_cast<InputDialog*>(d))
            return int(QDialog::Rejected);
        d->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QStringLiteral("Serra do Mar"));
        d->findChild<QCheckBox*>(QStringLiteral("ckbComRegra"))->setChecked(true);
        return mostrarDialogoDaCena(d);
    };
    abrirRotograma(c);
    auto* passo = new QTimer(qApp);
    // The prompt belongs over a window already loaded, so it is opened from this timer and not by
    // the steps themselves.
    QObject::connect(passo, &QTimer::timeout, [passo, &c] {
        if (!rotogramaCarregado(c))
            return;
        passo->deleteLater();
        auto* w = c.janela->janela<frmRotogramaFalado>();
        // Set by hand, as the prompt is opened directly here and not through the window's own
        // button.
        w->adicionandoGrupo = true;
        InputDialog::pedirTexto(w, QCoreApplication::translate("frmRotogramaFalado", "Adicionar Grupo"),
                                QCoreApplication::translate("frmRotogramaFalado", "Digite o nome do novo Grupo:"), 30,
                                QString());
    });
    passo->start(100);
}

// Stricter than rotogramaCarregado: the button for editing the actions must be enabled too, so
// that a group is chosen and its summary can be in the picture.
bool rotogramaComResumo(contextoCena& c)
{
    auto* w = c.janela->janela<frmRotogramaFalado>();
    auto* acoes = w ? w->findChild<QPushButton*>(QStringLiteral("btnEditarAcoes")) : nullptr;
    auto* paginas = w ? w->findChild<QToolBox*>(QStringLiteral("tbGrupos")) : nullptr;
    // The waiting box is looked at last, after the window is known to exist and to have its three
    // pages.
    return acoes && paginas && paginas->count() == 3 && acoes->isEnabled() && !w->findChild<EmbarqueAguarde*>()->isVisible();
}

bool areasCarregadas(contextoCena& c)
{
    auto* w = c.janela->janela<FrmCadAreaOnline>();
    auto* t = w ? w->findChild<QTableWidget*>(QStringLiteral("listaAreas")) : nullptr;
    // Three rows are the three areas of prepararAreas. The waiting box must be gone as well: it
    // would cover the register in the picture, and the buttons are pressed right after this check.
    return t && t->rowCount() == 3 && !w->janelaAguarde()->isVisible();
}

// Selects the rows of these names in the register and presses a button of it, from the event loop.
void acionarNasAreas(contextoCena& c, const QStringList& nomes, const char* botao)
{
    // Returns at once; the work is done by the timer when the register is loaded. The timer is a
    // child of the register's window and is also bound to it, so no tick reaches a window already
    // destroyed.
    auto* w = c.janela->janela<FrmCadAreaOnline>();
    auto* passo = new QTimer(w);
    QObject::connect(passo, &QTimer::timeout, w, [w, passo, nomes, botao, &c] {
        if (!areasCarregadas(c))
            return;
        // Stopped before the click, because deleteLater takes effect only back in the event loop
        // and the click can open a dialog with a loop of its own, in which this timer would tick
        // again and press the button once more.
        passo->stop();
        passo->deleteLater();
        auto* t = w->findChild<QTableWidget*>(QStringLiteral("listaAreas"));
        t->clearSelection();
        // In the multi-selection mode each selectRow adds to what is selected; in the table's
        // usual extended mode it would replace it and only the last name would stay. The usual
        // mode comes back right after the loop.
        t->setSelectionMode(QAbstractItemView::MultiSelection);
        // Column 1 holds the name. An empty list of names selects nothing, which is what the
        // import scenes ask for.
        for (int i = 0; i < t->rowCount(); ++i)
            if (nomes.contains(t->item(i, 1)->text()))
                t->selectRow(i);
        t->setSelectionMode(QAbstractItemView::ExtendedSelection);
        w->findChild<QPushButton*>(QLatin1String(botao))->click();
    });
    passo->start(100);
}

// A dialog run through the prompt seam stays open until its picture is taken.
int mostrarDialogoDaCena(QDialog* d)
{
    // Kept in a guarded pointer, which turns null when the dialog is destroyed, so the checks of a
    // later scene do not read a dead one.
    g_dialogoCena = d;
    d->show();
    QEventLoop laco;
    QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
    // The caller stays here until rodarCena has taken the picture and closed the window.
    laco.exec();
    return int(QDialog::Rejected);
}

// The file the open-file dialog answers in the area import scenes.
QString g_arquivoCena;

// The import dialogs: the model dialog gets a path (and, for the inconsistencies scene, goes on
// with it); the dialog of the picture stays open until it is taken.
int dialogoDeImportacao(QDialog* d, bool seguir)
{
    // The inconsistencies scene goes through this dialog without a picture. The first click asks
    // the operator for a file and gets g_arquivoCena; the second imports it. The dialog that
    // follows comes back to this function and is held by its last line.
    if (qobject_cast<frmImpAreaModelo*>(d) && seguir) {
        d->findChild<QToolButton*>(QStringLiteral("tbtnArquivo"))->click();
        d->findChild<QPushButton*>(QStringLiteral("btnImportar"))->click();
        // The dialog's own result is passed on, since a fixed Rejected would tell the caller that
        // the import was cancelled.
        return d->result();
    }
    // For the picture of the import dialog itself the path is only typed in: the file does not
    // need to exist, as nothing is imported.
    if (auto* m = qobject_cast<frmImpAreaModelo*>(d))
        m->findChild<QLineEdit*>(QStringLiteral("ledtArquivo"))->setText(QStringLiteral("/home/operador/areas_clientes.txt"));
    return mostrarDialogoDaCena(d);
}

// What the page of 'janela''s web view shows at its top-left corner, once the page called initMap
// (asked here, answered later: 'chamado' keeps the answer); a null picture until then.
QImage paginaDesenhada(QWidget* janela, bool& chamado, int largura, int altura)
{
    auto* view = janela ? janela->findChild<QWebEngineView*>(QStringLiteral("wvAreasOnline")) : nullptr;
    // No dialog yet, no web view in it, or a window still hidden: all of them mean ask again at
    // the next look.
    if (!view || !janela->isVisible())
        return QImage();
    // The page is asked at each look until it says yes. The answer arrives by a later event, so
    // the look that asks returns a null picture in any case.
    if (!chamado) {
        // The answer is written through a reference after this function has returned, so the flag
        // must outlive the call; both callers pass a static one. A page that has not yet made its
        // list of calls answers as no.
        view->page()->runJavaScript(QStringLiteral("window.calls && window.calls.indexOf('initMap') >= 0"),
                                    [&chamado](const QVariant& v) { chamado = v.toBool(); });
        return QImage();
    }
    // The picture is read from the screen at the view's global position. Whatever covers the view
    // there is what gets read, so the window has to be in front.
    const QPoint origem = view->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()->grabWindow(0, origem.x(), origem.y(), largura, altura).toImage();
}

// The web map drew its areas: the page's calls ended and a rectangle's orange shows on screen.
bool mapaDesenhado(contextoCena&)
{
    // Static, as paginaDesenhada writes it from a later callback. Once true it stays true, which
    // fits a scene that is played once in a run.
    static bool chamado = false;
    const QImage tela = paginaDesenhada(g_dialogoCena.data(), chamado, 600, 120);
    if (tela.isNull())
        return false;
    for (int slot = 0; slot < 3; ++slot) {
        // The strip is read as three slots of 150 pixels: the points are (75, 45), (225, 45) and
        // (375, 45). One orange slot is enough, so the check does not depend on the order in which
        // the areas were drawn.
        const QColor cor = tela.pixelColor(slot * 150 + 75, 45);
        // A range and not an exact colour: (255, 165, 0) passes, while a white page fails on its
        // green and a blank dark one on its red.
        if (cor.red() > 200 && cor.green() > 100 && cor.green() < 180 && cor.blue() < 60)
            return true;
    }
    return false;
}

// The speed-area editor of a circular area with two entering arrows and a leaving one, on the
// stand-in page.
QPointer<frmItensAnaliseRotogramaVelocidadeArea> g_editorSetas;
// The editor gets a pointer to this list and to the two maps below, not copies, so they are
// globals that outlive it.
QList<areaSeta> g_setasCena;
// The numbers are the ones the arrows refer to in their audio field: 12 and 13 for the two
// entering arrows, 21 for the leaving one, which is looked up among the leaving messages.
MapIntStr g_mensagensEntradaCena{{12, QStringLiteral("Atenção, área escolar")}, {13, QStringLiteral("Reduza a velocidade")}};
MapIntStr g_mensagensSaidaCena{{21, QStringLiteral("Boa viagem")}};

void abrirEditorSetas(contextoCena&)
{
    // Made here only if the area scenes have not run, as when this scene is played alone.
    if (!g_paginaAreas) {
        g_paginaAreas = std::make_unique<paginaAreasTeste>();
        g_paginaAreas->iniciar();
    }
    areaSeta entrada;
    entrada.tipo = QStringLiteral("E");
    entrada.numero = 1;
    entrada.angulo = 37.9;
    entrada.velocidadeSeco = 60;
    entrada.velocidadeChuva = 40;
    entrada.espera = 5;
    entrada.audio = 12;
    // The second arrow starts as a copy and changes what differs. Its 217.5 degrees lie nearly
    // opposite the first one's 37.9 (37.9 + 180 = 217.9), so the two entering arrows do not
    // overlap in the picture.
    areaSeta oposta = entrada;
    oposta.numero = 2;
    oposta.angulo = 217.5;
    oposta.velocidadeSeco = 80;
    oposta.velocidadeChuva = 60;
    oposta.espera = 0;
    oposta.audio = 13;
    // Copied from the first arrow as well: angle, speeds and waiting time stay those of the
    // entering one, and only the kind, the number and the message change.
    areaSeta saida = entrada;
    saida.tipo = QStringLiteral("S");
    saida.numero = 3;
    saida.audio = 21;
    g_setasCena = {entrada, oposta, saida};
    // The text passed along has characters with a meaning of their own in an address (+, & and #).
    // They must reach the page as data, which is why the address is handed on below in its fully
    // encoded form.
    const QUrl url = frmRotogramaFalado::enderecoPaginaSetas(g_paginaAreas->endereco(), 1234, QStringLiteral("k+y&z#1"),
                                                             QLocale::system());
    // A guarded pointer to a window that deletes itself on closing: after the picture it turns
    // null by itself.
    g_editorSetas = new frmItensAnaliseRotogramaVelocidadeArea(nullptr, nullptr);
    g_editorSetas->setAttribute(Qt::WA_DeleteOnClose);
    g_editorSetas->setSetas(&g_setasCena);
    g_editorSetas->setArea(9, 2);
    g_editorSetas->setUrl(url.toString(QUrl::FullyEncoded));
    g_editorSetas->setListasAudio(&g_mensagensEntradaCena, &g_mensagensSaidaCena);
    // Takes no argument, so it works on what the setters above have stored; arrows, area, address
    // and message lists have to be there first.
    g_editorSetas->carregarSetas();
    g_editorSetas->show();
}

// The editor's page drew the circle: its calls ended and the circle's green shows on screen.
bool setasDesenhadas(contextoCena&)
{
    // As in mapaDesenhado, static because the page's answer arrives after the call that asked.
    static bool chamado = false;
    const QImage tela = paginaDesenhada(g_editorSetas.data(), chamado, 150, 100);
    if (tela.isNull())
        return false;
    const QColor cor = tela.pixelColor(75, 45);
    // Green must stand out clearly from the other two colours, so neither a white page nor a grey
    // one passes.
    return cor.green() > 120 && cor.red() < 90 && cor.blue() < 90;
}

// The ZPT "Velocidade máxima" dialog of the menu scene's vehicle (model 1: the road type can be
// chosen), opened from the table and held open until its picture is taken.

void abrirVelocidadeMaxima(contextoCena& c)
{
    // Takes whichever dialog is run next, since the menu command below opens one alone.
    c.dialogo = [](QDialog* d) {
        g_dialogoCena = d;
        d->show();
        QEventLoop laco;
        QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
        laco.exec();
        return int(QDialog::Rejected);
    };
    // The vehicle is made the current row because the command takes no argument and works on the
    // table's current vehicle. abrirMenuVeiculo, earlier in the table, is what gave this vehicle
    // its data in the session.
    tabelaMonitor* t = c.janela->tabela();
    const quint32 veioid = c.frota->veiculos.first().veioid;
    for (int r = 0; r < t->model()->rowCount(); ++r) {
        const QModelIndex i = t->model()->index(r, tabelaMonitor::COL_PLACA);
        if (i.data(Qt::UserRole).toUInt() == veioid)
            t->setCurrentIndex(i);
    }
    // Queued, so the steps return first. The dialog then runs from the event loop and is held
    // there, while rodarCena's timer is already checking for it.
    QMetaObject::invokeMethod(t, "cmdVelMaxZpt", Qt::QueuedConnection);
}

// The keypad "Texto Livre" dialog of the menu scene's vehicle (RB64 keypad: 160 characters),
// with a text typed and its counter, held open until its picture is taken.
void abrirTextoLivre(contextoCena& c)
{
    c.dialogo = [](QDialog* d) {
        g_dialogoCena = d;
        // The text has 49 characters, well under the limit named above, so the counter shows a
        // field partly used. It is typed before the dialog is shown.
        if (auto* e = d->findChild<QLineEdit*>(QStringLiteral("valor")))
            e->setText(QStringLiteral("Dirija-se ao posto 12 (BR-116) e aguarde contato."));
        d->show();
        QEventLoop laco;
        QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
        laco.exec();
        return int(QDialog::Rejected);
    };
    tabelaMonitor* t = c.janela->tabela();
    const quint32 veioid = c.frota->veiculos.first().veioid;
    // The row is found by the vehicle id kept in the plate column's user data, not by the plate,
    // whose text an earlier scene has changed.
    for (int r = 0; r < t->model()->rowCount(); ++r) {
        const QModelIndex i = t->model()->index(r, tabelaMonitor::COL_PLACA);
        if (i.data(Qt::UserRole).toUInt() == veioid)
            t->setCurrentIndex(i);
    }
    // Queued for the same reason as in abrirVelocidadeMaxima: a direct call would not come back
    // before the dialog is closed.
    QMetaObject::invokeMethod(t, "cmdTextoLivreTeclado", Qt::QueuedConnection);
}

// ---- a report window built from a definition: label, spin box, two date-times, alerts, selector

void abrirJanelaRelatorio(contextoCena& c)
{
    c.dialogo = [](QDialog* d) {
        g_dialogoCena = d;
        d->show();
        QEventLoop laco;
        QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
        laco.exec();
        return int(QDialog::Rejected);
    };
    const QString parametros = QStringLiteral("01xx0000Quantidade máxima,02xx00011|100,01xx0100Período,"
                                              "06xx0101,06xx0102,01xx0200Alerta,07xx02010,09xx0300|5");
    // The definition goes into the cache under the id 77, and the action made below carries the
    // same number as its data. That number is how the report to build is told to the table.
    c.janela->getConf()->insRelatorio(77, QStringLiteral("Excesso de velocidade"), parametros,
                                      QStringLiteral("relatorio.png"), 1 | 2 | 4, 1, 0, QStringLiteral("1"), 0);
    // Belongs to the main window and goes with it; it is in no menu and serves only to carry the
    // report's id.
    auto* acao = new QAction(c.janela);
    acao->setData(77);
    tabelaMonitor* t = c.janela->tabela();
    const quint32 veioid = c.frota->veiculos.first().veioid;
    // Run from the event loop, because the window is built and held through the dialog function
    // and the steps have to return before that. The id is copied, so nothing refers to this
    // function's variables.
    QTimer::singleShot(0, t, [t, acao, veioid] { t->montarJanRelatorio(acao, veioid); });
}

// ---- the operation-start dialog of a model-3/class-41 vehicle: route and target group

void abrirInicioOperacao(contextoCena& c)
{
    using P = protocoloTeste;
    c.dialogo = [](QDialog* d) {
        g_dialogoCena = d;
        d->show();
        QEventLoop laco;
        QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
        laco.exec();
        return int(QDialog::Rejected);
    };
    // The four replies are scripted before the command is queued at the end.
    servidorTeste& s = c.central->principal();
    s.roteiro('C', 222, {servidorTeste::ack(cargaTeste::blocoArrays(
                            {P::bloco({P::u32(0, 'E'), P::latin1(1, QStringLiteral("2024-05-15 10:00"))}),
                             P::bloco({P::u32(0, 5), P::u32(1, 77), P::latin1(2, QStringLiteral("Ana")),
                                       P::latin1(3, QString()), P::latin1(4, QString())})}))});
    s.roteiro('C', 46, {servidorTeste::ack(cargaTeste::blocoArrays(
                           {P::bloco({P::u32(0, 1), P::latin1(1, QStringLiteral("Clientes Zona Sul")), P::u32(2, 0),
                                      P::latin1(3, QString()), P::u8(4, 1)})}))});
    s.roteiro('C', 26, {servidorTeste::ack(cargaTeste::blocoArrays(
                           {P::bloco({P::u32(0, 10), P::latin1(1, QStringLiteral("São Paulo - Curitiba"))}),
                            P::bloco({P::u32(0, 11), P::latin1(1, QStringLiteral("Campinas - Santos"))})}))});
    // Answered with no records: the reply does come, and the dialog is not left waiting for it.
    s.roteiro('C', 261, {servidorTeste::ack(cargaTeste::blocoArrays({}))});
    tabelaMonitor* t = c.janela->tabela();
    // The first vehicle of the wanted model and class is searched for in the fleet instead of
    // being made for the scene. Should there be none the id stays 0, which no row is expected to
    // carry, and the current row is left as it was.
    quint32 veioid = 0;
    for (const cargaTeste::veiculo& v : c.frota->veiculos)
        if (v.modelo == 3 && v.classe == 41) {
            veioid = v.veioid;
            break;
        }
    for (int r = 0; r < t->model()->rowCount(); ++r) {
        const QModelIndex i = t->model()->index(r, tabelaMonitor::COL_PLACA);
        if (i.data(Qt::UserRole).toUInt() == veioid)
            t->setCurrentIndex(i);
    }
    // Queued, so that the dialog opens after these steps have returned.
    QMetaObject::invokeMethod(t, "cmdIniOperacao", Qt::QueuedConnection);
}

// ---- the drivers register: a list, and the editor of a Brazilian CNH driver with a photo

QByteArray blocoMotoristas()
{
    using P = protocoloTeste;
    // Texts are UTF-8 in the source and converted one by one below. The last driver is the only
    // one with a date in the third field, and the first the only one with 1 in the fourth, so the
    // list covers each case once.
    const struct
    {
        quint32 id;
        const char* nome;
        const char* inativo;
        quint32 generico;
    } kLinhas[] = {{1, "Ana", "", 1}, {2, "João da Silva", "", 0}, {3, "Silvana Prado", "", 0},
                   {4, "Carlos Eduardo Moura", "", 0}, {5, "Beatriz Lima", "", 0}, {6, "Zé Inativo", "2024-01-01", 0}};
    QList<QByteArray> registros;
    for (const auto& l : kLinhas)
        registros << P::bloco({P::u32(0, l.id), P::latin1(1, QString::fromUtf8(l.nome)),
                               P::latin1(2, QString::fromUtf8(l.inativo)), P::u32(3, l.generico)});
    return cargaTeste::blocoArrays(registros);
}

void roteirizarMotoristas(contextoCena& c)
{
    // The list and one detail. The detail is the same whichever driver is asked for, so the editor
    // shows this driver's data for any row that is opened.
    c.central->principal().roteiro('C', 316, {servidorTeste::ack(blocoMotoristas())});
    c.central->principal().roteiro(
        'C', 315,
        {servidorTeste::ack(amostrasTeste::detalheMotorista(QStringLiteral("João da Silva"), amostrasTeste::fotoMotorista()))});
}

// Set by the scene's dialog function and null again once the dialog is gone. The other editors'
// scenes below each keep a pointer of this kind, so none takes another's dialog for its own.
QPointer<QDialog> g_editorMotorista;

// The monthly driving-time jobs: two driver groups, a holiday table and four jobs.
void roteirizarRotinas(contextoCena& c)
{
    // Groups 7 and 8 are the ones two of the jobs below refer to; the jobs with group 0 name no
    // group.
    servidorTeste& s = c.central->principal();
    s.roteiro('C', 207,
              {servidorTeste::ack(amostrasTeste::blocoGruposMotoristas({{7, "Noturno", 3, 0}, {8, "Rodoviário Sul", 3, 0}}))});
    s.roteiro('C', 347, {servidorTeste::ack(amostrasTeste::blocoNomes({QStringLiteral("Nacionais")}, 4))});
    QList<stRotinaAgendada> rotinas;
    // The last two numbers are the first and last day of the period. When the first is the larger,
    // the period runs into the next month: 16 to 15 is what the generated reports list as 16/01 to
    // 15/02.
    const struct
    {
        quint32 id;
        const char* nome;
        qint32 grupo;
        qint32 inicio;
        qint32 fim;
    } linhas[] = {{1, "Fechamento mensal", 0, 1, 31}, {2, "Noturno quinzena", 7, 16, 15},
                  {3, "Sul jornada", 8, 21, 20}, {4, "Consolidado geral", 0, 21, 20}};
    for (const auto& l : linhas) {
        stRotinaAgendada r = amostrasTeste::rotina(l.id, l.nome, l.grupo, l.inicio, l.fim);
        // The jobs with an odd id, 1 and 3, get 1 and the others 0, so the table shows both values
        // of the field.
        r.analiticoCsv = l.id % 2;
        r.eventoPorMotorista = 1;
        // Four hours, in seconds: 14,400.
        r.jornada[5] = 4 * 3600;
        rotinas << r;
    }
    s.roteiro('C', 367, {servidorTeste::ack(cargaTeste::blocoRotinas(rotinas))});
}

// Null while the window does not exist, which its callers read as not ready.
QTableWidget* tabelaRotinas(contextoCena& c)
{
    QObject* w = c.janela->janela("frmRotinasAgendadas");
    return w ? w->findChild<QTableWidget*>(QStringLiteral("twRotinas")) : nullptr;
}

// Set when the editor comes through the dialog function, and looked at by the scene's check.
QPointer<QDialog> g_editorRotina;

// The time clock and the absences of one driver, reached through their filters (built by their
// registry rows, as the main window's openers build them): the filter's OK runs the window.
QPointer<QDialog> g_janelaPonto;

// Scripts the time clock and the absences together, as both windows are opened through
// abrirPeloFiltro, and puts the driver into the cache.
void roteirizarPonto(contextoCena& c)
{
    using P = protocoloTeste;
    servidorTeste& s = c.central->principal();
    s.roteiro('C', 425, {servidorTeste::ack(cargaTeste::blocoArrays(
                            {P::bloco({P::u32(0, 1), P::latin1(1, QStringLiteral("Folga compensada"))}),
                             P::bloco({P::u32(0, 2), P::latin1(1, QStringLiteral("Esquecimento"))})}))});
    // The last number points to one of the two justifications scripted above: the third event has
    // 2, the fifth has 1, and 0 stands for none. The dates cover two days, both inside the period
    // that the scene's filter asks for.
    const struct
    {
        quint32 id;
        const char* texto;
        quint32 tipo;
        const char* data;
        quint32 justificativa;
    } macros[] = {{1, "Início de jornada", 1, "2024-03-04 06:58:00", 0}, {2, "Refeição", 9, "2024-03-04 11:30:00", 0},
                  {3, "Direção", 5, "2024-03-04 12:30:00", 2},           {4, "Fim de jornada", 7, "2024-03-04 17:05:00", 0},
                  {5, "Início de jornada", 1, "2024-03-05 07:02:00", 1}, {6, "Parada", 9, "2024-03-05 10:00:00", 0},
                  {7, "Direção", 5, "2024-03-05 17:40:00", 0},           {8, "Fim de jornada", 7, "2024-03-05 19:10:00", 0}};
    QList<QByteArray> registros;
    // All events carry the same first field and the same vehicle number 500; what changes from row
    // to row is the id, the text, the type, the date and the justification.
    for (const auto& m : macros)
        registros << P::bloco({P::u32(0, 1), P::u32(1, m.id), P::latin1(2, QString::fromUtf8(m.texto)), P::u32(3, m.tipo),
                               P::latin1(4, QString::fromLatin1(m.data)), P::u32(5, 500), P::u32(6, m.justificativa)});
    s.roteiro('C', 428, {servidorTeste::ack(cargaTeste::blocoArrays(registros))});
    QList<QByteArray> ausencias;
    // Kept as text, the id included, so that one plain table holds everything; the id is turned
    // into a number when the record is built.
    const char* const linhas[][4] = {{"7", "Férias", "2024-03-11", "2024-03-15"},
                                     {"8", "Atestado médico", "2024-03-18", "2024-03-18"},
                                     {"9", "Folga compensada", "2024-03-22", "2024-03-23"}};
    for (const auto& a : linhas)
        ausencias << P::bloco({P::u32(0, QByteArray(a[0]).toUInt()), P::latin1(1, QString::fromUtf8(a[1])),
                               P::latin1(2, QString::fromLatin1(a[2])), P::latin1(3, QString::fromLatin1(a[3]))});
    s.roteiro('C', 435, {servidorTeste::ack(cargaTeste::blocoArrays(ausencias))});
    // The filter's combo box is searched for the id 21 as text, so the driver has to be in the
    // cache before the filter is built.
    c.janela->getConf()->insMotorista(21, QStringLiteral("Carla Dias"), 0, QStringLiteral("CPF"), QStringLiteral("3"), 0, 1);
}

void abrirPeloFiltro(contextoCena& c, const char* classe, const char* inicio, const char* fim)
{
    // First of all, since the filter takes its drivers from the cache when it is made.
    roteirizarPonto(c);
    c.dialogo = [](QDialog* d) {
        // What arrives here is the window behind the filter, run by the filter's OK. The filter
        // itself is driven by code and is not shown.
        g_janelaPonto = d;
        d->show();
        QEventLoop espera;
        QObject::connect(d, &QDialog::finished, &espera, &QEventLoop::quit);
        espera.exec();
        return int(QDialog::Rejected);
    };
    // The three things a window's factory needs: the main window, the parent and the session's
    // configuration.
    contextoJanela ctx;
    ctx.janela = c.janela;
    ctx.pai = c.janela;
    ctx.conf = c.janela->getConf();
    // Built from the window registry by class name. The name must be one of the registry's, as the
    // description found is used directly.
    auto* filtro = qobject_cast<QDialog*>(fabricaDe(*descricaoDe(classe))(ctx));
    // A class that is not a dialog stops the scene here, and it is reported as not ready.
    if (!filtro)
        return;
    auto* motorista = filtro->findChild<QComboBox*>(QStringLiteral("cbMotorista"));
    // The ids are kept as text in the combo box, so the search is for the text and not for the
    // number 21.
    motorista->setCurrentIndex(motorista->findData(QStringLiteral("21")));
    const QList<QDateTimeEdit*> datas = filtro->findChildren<QDateTimeEdit*>();
    // The fields are told apart by their object names: the ones with Inicio in the name get the
    // start, the rest the end. This lets the same steps serve two filters whose date fields are
    // named differently.
    for (QDateTimeEdit* d : datas)
        d->setDateTime(QDateTime::fromString(QString::fromLatin1(d->objectName().contains(QStringLiteral("Inicio")) ? inicio : fim),
                                             QStringLiteral("yyyy-MM-dd hh:mm")));
    // Pressed from the event loop, because the window that OK runs is held open until its picture
    // is taken.
    QTimer::singleShot(0, filtro, [filtro] {
        if (auto* ok = filtro->findChild<QPushButton*>(QStringLiteral("btnOK")))
            ok->click();
    });
}

// Waits for an exact number of rows, so a table filled in part is not pictured.
bool tabelaPontoCheia(const char* nome, int linhas)
{
    auto* t = g_janelaPonto ? g_janelaPonto->findChild<QTableWidget*>(QString::fromLatin1(nome)) : nullptr;
    return g_janelaPonto && g_janelaPonto->isVisible() && t && t->rowCount() == linhas;
}


// The driving-time justifications: four names.
void roteirizarJustificativas(contextoCena& c)
{
    c.central->principal().roteiro(
        'C', 425,
        {servidorTeste::ack(amostrasTeste::blocoNomes({QStringLiteral("Abastecimento"), QStringLiteral("Consulta medica"),
                                                       QStringLiteral("Fiscalizacao rodoviaria"),
                                                       QStringLiteral("Manutencao do veiculo")}))});
}

// Two holiday tables; the first holds five holidays.
void roteirizarFeriados(contextoCena& c)
{
    servidorTeste& s = c.central->principal();
    // The holidays name their table in the second field: five have 4, the first table, and one has
    // 5, the second. Opening the first table must therefore show five of the six.
    s.roteiro('C', 347, {servidorTeste::ack(amostrasTeste::blocoNomes(
                            {QStringLiteral("Nacionais 2024"), QStringLiteral("Municipais Campinas")}, 4))});
    s.roteiro('C', 348, {servidorTeste::ack(amostrasTeste::blocoFeriados(
                            {{1, 4, "Confraternização Universal", "01/01/2024"}, {2, 4, "Tiradentes", "21/04/2024"},
                             {3, 4, "Dia do Trabalho", "01/05/2024"},           {4, 4, "Independência do Brasil", "07/09/2024"},
                             {5, 4, "Natal", "25/12/2024"},                     {6, 5, "Nossa Senhora da Conceição", "08/12/2024"}}))});
}

QPointer<QDialog> g_editorFeriados;

// The generated reports: links and plain rows, one on a deleted group.
void roteirizarRelatoriosTD(contextoCena& c)
{
    servidorTeste& s = c.central->principal();
    // Group 8 has 1 in its last field here, where roteirizarRotinas gives it 0. Report 13 belongs
    // to that group, and it is the row on a deleted group.
    s.roteiro('C', 207,
              {servidorTeste::ack(amostrasTeste::blocoGruposMotoristas({{7, "Noturno", 3, 0}, {8, "Rodoviário Sul", 3, 1}}))});
    s.roteiro('C', 350, {servidorTeste::ack(amostrasTeste::blocoRelatoriosGerados(
                            {{11, "Fechamento mensal - janeiro", 0, 'G', "01/01/2024", "31/01/2024", "05/02/2024"},
                             {12, "Noturno quinzena", 7, 'G', "16/01/2024", "15/02/2024", "20/02/2024"},
                             {13, "Sul jornada", 8, 'S', "21/01/2024", "20/02/2024", "25/02/2024"},
                             {14, "Consolidado geral", 0, 'E', "21/01/2024", "20/02/2024", "25/02/2024"},
                             {15, "Fechamento mensal - fevereiro", 0, 'A', "01/02/2024", "29/02/2024", "05/03/2024"}},
                            QStringLiteral("https://relatorios.example/td/")))});
}


// The driving-time rules: the default rule, three others, the second one active.
void roteirizarRegras(contextoCena& c)
{
    QList<stTempoDirecaoRegra> regras;
    const char* const nomes[] = {"Padrão", "Lei 13.103 - longa distância", "Urbano diurno", "Urbano noturno"};
    // The ids come out as 0, 5, 6 and 7: the default rule is 0, then the step is 5 once and 1 from
    // there on.
    quint32 id = 0;
    for (const char* n : nomes) {
        stTempoDirecaoRegra r = amostrasTeste::regra(id, n);
        // Rule 5 alone gets a limit of its own and is the active one. It is the second of the
        // list, which is why the editor's scene presses row 1.
        r.limJornada = id == 5 ? 360 : 0;
        r.ativa = id == 5;
        regras << r;
        id += id == 0 ? 5 : 1;
    }
    c.central->principal().roteiro('C', 420, {servidorTeste::ack(cargaTeste::blocoRegras(regras))});
}

// Null until the window exists, so the scenes can ask at any time.
QTableWidget* tabelaRegras(contextoCena& c)
{
    QObject* w = c.janela->janela("frmCadGrupoTDParametros");
    return w ? w->findChild<QTableWidget*>(QStringLiteral("twRegras")) : nullptr;
}

// The rule editor held open for its picture, or null.
QPointer<QDialog> g_editorRegra;

// Binding groups to rules: three rules, the groups of "Todos" on the left and of one rule on the right.
void roteirizarRegrasGrupos(contextoCena& c)
{
    // Three rules with the ids 0, 1 and 2, in the order of the names. Only id and name are filled
    // in, as the window for binding needs no more to list them.
    QList<stTempoDirecaoRegra> regras;
    const char* const nomes[] = {"Padrão", "Lei 13.103 - longa distância", "Urbano diurno"};
    quint32 id = 0;
    for (const char* n : nomes) {
        stTempoDirecaoRegra r;
        r.id = id++;
        r.nome = QString::fromUtf8(n);
        regras << r;
    }
    servidorTeste& s = c.central->principal();
    s.roteiro('C', 442, {servidorTeste::ack(cargaTeste::blocoRegras(regras, true))});
    const auto grupos = [](const QStringList& nomes) { return amostrasTeste::blocoNomes(nomes, 20); };
    // Four groups for the left list and two for the right one. The scene's check counts both, and
    // so knows that each list has had its own reply.
    s.roteiro('C', 443, {servidorTeste::ack(grupos({QStringLiteral("Carreteiros Sul"), QStringLiteral("Distribuição"),
                                                     QStringLiteral("Noturno"), QStringLiteral("Rodoviário Norte")}))});
    s.roteiro('C', 444, {servidorTeste::ack(grupos({QStringLiteral("Distribuição"), QStringLiteral("Noturno")}))});
}

// The RB72 macros with their driving-time types.
void roteirizarTiposMacro(contextoCena& c)
{
    servidorTeste& s = c.central->principal();
    s.roteiro('C', 362, {servidorTeste::ack(amostrasTeste::blocoTiposMacro())});
    QList<macrosRb72Teste::macro> macros;
    const char* const nomes[] = {"Início de jornada", "Início de direção", "Parada para refeição", "Espera carga",
                                 "Fim de jornada"};
    quint32 id = 10;
    for (const char* n : nomes) {
        macrosRb72Teste::macro m;
        m.id = id++;
        m.nome = QString::fromUtf8(n);
        // Spreads the macros over the types: ids 10 to 14 give 2, 3, 0, 1 and 2.
        m.tipo = m.id % 4;
        macros << m;
    }
    s.roteiro('C', 363, {servidorTeste::ack(macrosRb72Teste::blocoMacros(macros))});
}


// ---- boarding drivers: the first client's drivers and vehicles, one boarding refused by the
// central (result 2), so the vehicle's row is red and the label says so

// Set by a scene whose own question must be answered "&Sim".
bool g_simNaCena = false;

void abrirEmbarqueMotoristas(contextoCena& c)
{
    // The boarding asks for confirmation, and the operator answers no unless this is set.
    // embarqueComFalha takes it back once the result shows.
    g_simNaCena = true;
    using P = protocoloTeste;
    // The id of the fleet's first client. Three of the four drivers below carry it and one carries
    // 1, and the same client is chosen in the window's combo box further down.
    const quint32 cliente = c.frota->clientes.first().first;
    const struct
    {
        quint32 id;
        const char* nome;
        const char* carteira;
        const char* data;
        const char* tipo;
        const char* filial;
        quint32 clioid;
    } kLinhas[] = {{31, "Ana Souza", "AB", "2019-03-11", "Agregado", "Matriz", cliente},
                   {32, "Bruno Lima", "C", "2021-08-02", "Terceiro", "Filial Sul", cliente},
                   {33, "Carla Dias", "E", "2016-01-20", "Funcionario", "Matriz", 1},
                   {34, "Davi Rocha", "D", "2023-05-15", "Agregado", "Filial Norte", cliente}};
    QList<QByteArray> registros;
    for (const auto& l : kLinhas)
        registros << P::bloco({P::u32(0, l.id), P::latin1(1, QString::fromUtf8(l.nome)),
                               P::latin1(2, QString::fromLatin1(l.carteira)), P::latin1(3, QString::fromLatin1(l.data)),
                               P::latin1(4, QString::fromLatin1(l.tipo)), P::latin1(5, QString()),
                               P::latin1(6, QString::fromLatin1(l.filial)), P::u32(7, l.clioid), P::u32(8, 2000 + l.id),
                               P::u8(9, 0), P::latin1(10, QString()), P::latin1(11, QString()),
                               P::latin1(12, QString())});
    c.central->principal().roteiro('C', 317, {servidorTeste::ack(cargaTeste::blocoArrays(registros))});
    // The refusal: the boarding request is answered with result 2, whichever driver and vehicle
    // are sent.
    c.central->principal().roteiro('C', 180, {servidorTeste::ack(P::bloco({P::u32(0, 2)}))});
    c.janela->findChild<QAction*>(QStringLiteral("actEmbarqueMotoristas"))->trigger();
    auto* relogio = new QTimer(qApp);
    QObject::connect(relogio, &QTimer::timeout, [relogio, &c] {
        QObject* w = c.janela->janela("frmEmbarqueMultiplosMotoristas");
        auto* motoristas = w ? w->findChild<QTableWidget*>(QStringLiteral("tbwMotoristas")) : nullptr;
        // The drivers come with a reply, so nothing is chosen before the table has rows.
        if (!motoristas || motoristas->rowCount() == 0)
            return;
        relogio->deleteLater();
        auto* clientes = w->findChild<QComboBox*>(QStringLiteral("cbCliente"));
        const int i = clientes->findData(c.frota->clientes.first().first);
        clientes->setCurrentIndex(i);
        // Setting the index by code does not emit activated, which Qt keeps for a choice made by
        // the user. It is emitted here so that the window reacts as to a real choice.
        emit clientes->activated(i);
        auto* placas = w->findChild<QTableWidget*>(QStringLiteral("tbwPlaca"));
        // Rows are added to the selection through the selection model, two in each table, without
        // one replacing the other. A table with a single row gets just that one.
        for (QTableWidget* t : {motoristas, placas})
            for (int r : {0, 1})
                if (r < t->rowCount())
                    t->selectionModel()->select(t->model()->index(r, 1),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The second plate is taken out again: two drivers stay selected for one vehicle.
        placas->selectionModel()->select(placas->model()->index(1, 1),
                                         QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        // Raises the question that g_simNaCena has the operator confirm, and then sends the
        // boarding.
        w->findChild<QPushButton*>(QStringLiteral("btnEmbarcarSubistituindo"))->click();
    });
    relogio->start(100);
}

// The label is coloured through a font tag only when it reports the failure, so the tag is what
// the check looks for. Until then the operator keeps confirming.
bool embarqueComFalha(contextoCena& c)
{
    QObject* w = c.janela->janela("frmEmbarqueMultiplosMotoristas");
    auto* rotulo = w ? w->findChild<QLabel*>(QStringLiteral("label_alert")) : nullptr;
    const bool pronto = rotulo && rotulo->text().contains(QStringLiteral("<font"));
    if (pronto)
        g_simNaCena = false;
    return pronto;
}

// The vehicle picker (family 1) over the session's cache, with three vehicles chosen.
QPointer<frmSelecionarVeiculos> g_seletor;

void abrirSeletorVeiculos(contextoCena& c)
{
    // Opened straight on the session's cache and shown without a dialog loop, so the steps can go
    // on selecting right away.
    g_seletor = new frmSelecionarVeiculos(c.janela, c.janela->getConf(),
                                          QCoreApplication::translate("frmCadSequenciaMacroRb72", "sequência de macro"),
                                          1, 0);
    g_seletor->setAttribute(Qt::WA_DeleteOnClose);
    g_seletor->show();
    auto* lista = g_seletor->findChild<QListWidget*>(QStringLiteral("lstwVeiculos"));
    // Rows 0, 2 and 3, leaving a gap so that the picture shows the selection is not one block. A
    // shorter list is selected as far as it goes.
    for (int r : {0, 2, 3})
        if (r < lista->count())
            lista->item(r)->setSelected(true);
    g_seletor->findChild<QPushButton*>(QStringLiteral("btnSelecionar"))->click();
}


// ---- vehicle groups: three groups, the first one's available and linked vehicles from the fleet

void abrirGruposVeiculos(contextoCena& c)
{
    using P = protocoloTeste;
    QList<QByteArray> grupos;
    const char* const kNomes[] = {"LEITE", "GRÃOS", "FRIGORÍFICOS"};
    // The groups get the ids 70, 71 and 72.
    for (int i = 0; i < 3; ++i)
        grupos << P::bloco({P::u32(0, quint32(70 + i)), P::utf8(1, QString::fromUtf8(kNomes[i]))});
    QList<QByteArray> disponiveis, vinculados;
    // The first forty vehicles are split one to two: indexes 0, 3, 6 up to 39 are linked, which
    // makes 14, and the other 26 are available. A smaller fleet just gives shorter lists.
    for (int i = 0; i < 40 && i < c.frota->veiculos.size(); ++i) {
        const cargaTeste::veiculo& v = c.frota->veiculos.at(i);
        (i % 3 == 0 ? vinculados : disponiveis)
            << P::bloco({P::u32(0, v.veioid), P::utf8(1, v.placa), P::utf8(2, v.modeloMarca)});
    }
    // The lists of vehicles are the same for each of the three groups, as a script does not look
    // at which one is asked for.
    c.central->principal().roteiro('C', 388, {servidorTeste::ack(cargaTeste::blocoArrays(grupos))});
    c.central->principal().roteiro('C', 389, {servidorTeste::ack(cargaTeste::blocoArrays(disponiveis))});
    c.central->principal().roteiro('C', 391, {servidorTeste::ack(cargaTeste::blocoArrays(vinculados))});
    c.janela->findChild<QAction*>(QStringLiteral("actGruposVeiculos"))->trigger();
}

bool gruposCarregados(contextoCena& c)
{
    QObject* w = c.janela->janela("frmCadGrupoVeiculos");
    auto* l = w ? w->findChild<QListWidget*>(QStringLiteral("tab_lista_veiculos_grupo")) : nullptr;
    auto* b = w ? w->findChild<QPushButton*>(QStringLiteral("btnAtualizar")) : nullptr;
    // The list of vehicles alone is not enough: the update button is enabled again only when the
    // loading is over.
    return l && l->count() > 0 && b->isEnabled();
}

// ---- moving drivers between groups: the dialog as its per-use opener builds it

QPointer<QDialog> g_associar;

void abrirAssociarMotoristas(contextoCena& c)
{
    using P = protocoloTeste;
    // Drivers 41, 42 and 45 are in group 5, 43 and 46 in group 6, and 44 is in none. Both sides of
    // the dialog thus have someone to show.
    const struct
    {
        quint32 id;
        const char* nome;
        quint32 grupo;
    } kMotoristas[] = {{41, "Ana Souza", 5}, {42, "Bruno Lima", 5}, {43, "Carla Dias", 6}, {44, "Davi Rocha", 0},
                       {45, "Elisa Prado", 5}, {46, "Fábio Nunes", 6}};
    QList<QByteArray> motoristas, membros;
    // The names and the memberships are separate replies, joined by the driver's id, so both are
    // built from the same table here.
    for (const auto& m : kMotoristas) {
        motoristas << P::bloco({P::u32(0, m.id), P::latin1(1, QString::fromUtf8(m.nome)), P::latin1(2, QString()),
                                P::u32(3, 0)});
        membros << P::bloco({P::u32(0, m.id), P::u32(1, m.grupo)});
    }
    // The group names have two parts around a dash. The combo boxes further down are searched for
    // the second part, Turno A and Turno B.
    c.central->principal().roteiro(
        'C', 207,
        {servidorTeste::ack(amostrasTeste::blocoGruposMotoristas({{5, "Norte - Turno A", 1, 0}, {6, "Sul - Turno B", 1, 0}}))});
    c.central->principal().roteiro('C', 316, {servidorTeste::ack(cargaTeste::blocoArrays(motoristas))});
    c.central->principal().roteiro('C', 440, {servidorTeste::ack(cargaTeste::blocoArrays(membros))});
    int n = 0;
    // The dialog is built by its factory, found in the registry by class name in the exact
    // spelling used there. The row has to exist, as the factory is called right after the loop.
    const descricaoJanela* t = tabelaJanelas(&n);
    fabricaJanela fabrica = nullptr;
    for (int i = 0; i < n; ++i)
        if (qstrcmp(t[i].classe, "frmassociarmotoristasgrupos") == 0)
            fabrica = fabricaDe(t[i]);
    contextoJanela ctx;
    ctx.janela = c.janela;
    ctx.pai = c.janela;
    ctx.conf = c.janela->getConf();
    auto* d = qobject_cast<frmassociarmotoristasgrupos*>(fabrica(ctx));
    using F = frmassociarmotoristasgrupos;
    // The dialog is built straight from its factory, so its requests and replies are wired here:
    // its signals go to the client that talks to the central, and the dispatcher's replies come
    // back to its slots. It is all done before the dialog runs, so that no request is lost.
    tcpClient* principal = c.janela->principal();
    comandos* cmd = c.janela->dispatcher();
    QObject::connect(d, &F::getDadosMotoristas, principal, &tcpClient::getDadosMotoristas);
    QObject::connect(d, &F::setGrupoMotorista, principal, &tcpClient::setGrupoMotorista);
    QObject::connect(d, &F::getGrupoMotoristas, principal, &tcpClient::getGrupoMotoristas);
    QObject::connect(d, &F::getListaMotoristas, principal, &tcpClient::getListaMotoristas);
    QObject::connect(cmd, &comandos::getDadosMotoristasOk, d, &F::getDadosMotoristasOk);
    QObject::connect(cmd, &comandos::setGrupoMotoristaOk, d, &F::setGrupoMotoristaOk);
    QObject::connect(cmd, &comandos::getListaMotoristasOk, d, &F::getListaMotoristasOk);
    c.dialogo = [](QDialog* dialogo) {
        g_associar = dialogo;
        dialogo->show();
        QEventLoop espera;
        QObject::connect(dialogo, &QDialog::finished, &espera, &QEventLoop::quit);
        espera.exec();
        return int(QDialog::Rejected);
    };
    // Run from the event loop, since exec comes back only when the dialog is closed. The dialog is
    // used once and deleted afterwards.
    QTimer::singleShot(0, d, [d] {
        d->exec();
        d->deleteLater();
    });
    // Once the drivers are in, "Turno A" on the left and "Turno B" on the right.
    auto* relogio = new QTimer(qApp);
    QObject::connect(relogio, &QTimer::timeout, [relogio] {
        // Null until the dialog reaches the scene's dialog function.
        if (!g_associar)
            return;
        auto* lista = g_associar->findChild<QListWidget*>(QStringLiteral("listWidget"));
        if (!lista || lista->count() == 0)
            return;
        relogio->deleteLater();
        auto* esquerda = g_associar->findChild<QComboBox*>(QStringLiteral("comboBox"));
        auto* direita = g_associar->findChild<QComboBox*>(QStringLiteral("comboBox_3"));
        // The choice by text keeps working if the groups come in another order; a text that is not
        // there gives -1, no choice.
        esquerda->setCurrentIndex(esquerda->findText(QStringLiteral("Turno A")));
        direita->setCurrentIndex(direita->findText(QStringLiteral("Turno B")));
        auto* l2 = g_associar->findChild<QListWidget*>(QStringLiteral("listWidget_2"));
        // The filters hide items instead of removing them, so the first visible item is searched
        // for. Selecting item 0 could pick a driver that the picture does not show.
        for (int i = 0; i < l2->count(); ++i)
            if (!l2->item(i)->isHidden()) {
                l2->item(i)->setSelected(true);
                break;
            }
    });
    relogio->start(100);
}

// Null until the register exists.
QListWidget* listaMotoristas(contextoCena& c)
{
    QObject* w = c.janela->janela("frmCadMotorista");
    return w ? w->findChild<QListWidget*>(QStringLiteral("lstwMotoristas")) : nullptr;
}

// The register with both group trees loaded: the central answers the two group lists and each
// group's vehicles, echoing the request's index and side.
void abrirCadastroLoginsGrupos(contextoCena& c)
{
    using P = protocoloTeste;
    const char* nomes[] = {"Caminhões pesados", "Utilitários", "Frota Sul", "Frota Norte", "Reserva"};
    QList<QByteArray> naoPerm, perm;
    // Groups 700 to 702 go to the list without permission and 703 and 704 to the permitted one, so
    // both trees have something to expand.
    for (int g = 0; g < 5; ++g)
        (g < 3 ? naoPerm : perm) << P::bloco({P::u32(0, quint32(700 + g)), P::utf8(1, QString::fromUtf8(nomes[g]))});
    servidorTeste& srv = c.central->principal();
    srv.roteiro('C', 401, {servidorTeste::ack(cargaTeste::blocoArrays(naoPerm))});
    srv.roteiro('C', 402, {servidorTeste::ack(cargaTeste::blocoArrays(perm))});
    // The connection lasts for the whole run, so it is made only once; made again, it would answer
    // each request twice.
    static bool ligado = false;
    if (!ligado) {
        ligado = true;
        // This answer depends on the request, which a fixed script cannot give: the vehicles must
        // come back with the index and the side that were asked for. Other requests are left to
        // their scripts.
        QObject::connect(&srv, &servidorTeste::quadroRecebido, &srv, [&srv](const quadroTeste& q) {
            if (q.tipo != 'C' || q.codigo != 404)
                return;
            QList<QByteArray> r;
            // The group's place in the list, 0 to 4, taken back from its id.
            const quint32 g = quint32(q.numero(0)) - 700;
            // Even groups have two vehicles and odd ones three. Group 701 gives g = 1, so its
            // vehicles are 810, 811 and 812.
            for (quint32 k = 0; k < 2 + g % 2; ++k)
                r << P::bloco({P::u32(0, 800 + g * 10 + k), P::utf8(1, QStringLiteral("ORV%1B%2").arg(g).arg(k)),
                               P::utf8(2, QStringLiteral("Transportes Alfa")), P::u32(3, quint32(q.numero(1))),
                               P::u32(4, quint32(q.numero(2)))});
            // The request's own ticket goes back with the answer, as it is what pairs the two on
            // the program's side.
            srv.enviarQuadro('A', 404, q.ticket, cargaTeste::blocoArrays(r));
        });
    }
    // Last: it scripts the logins and opens the register, and from then on the requests arrive.
    abrirCadastroLogins(c);
}

// The log dialog for the embedded-action errors, its action list answered.
void abrirLogRelatorio(contextoCena& c)
{
    using P = protocoloTeste;
    // Two actions, so that the combo box of the log dialog passes the scene's check of more than
    // one entry.
    c.central->principal().roteiro(
        'C', 168,
        {servidorTeste::ack(cargaTeste::blocoArrays({P::bloco({P::u32(0, 12), P::latin1(1, QStringLiteral("Bloqueio na cerca"))}),
                                                     P::bloco({P::u32(0, 13), P::latin1(1, QStringLiteral("Sirene ao abrir baú"))})}))});
    if (QAction* a = c.janela->findChild<QAction*>(QStringLiteral("actLogErroAcaoEmbarcadaZpt")))
        a->trigger();
}

// The KRX600 alert register editing its one alert: a few KRX600 devices in the cache, the alert
// list and the association list answered by the central.
void abrirAlertasZpt(contextoCena& c)
{
    cliConf* conf = c.janela->getConf();
    // The devices the alert's texts refer to by code (502, 516, 21, 538 and 534) are all here.
    // They go into the cache before the register is opened.
    const struct
    {
        quint16 codigo;
        const char* descricao;
        char letra;
    } dispositivos[] = {{231, "Violação de painel", 'E'}, {21, "Sirene", 'S'},         {502, "Velocidade", '<'},
                        {516, "Horário", '<'},            {80, "Falha de GPS", 'F'},   {528, "Transmissão satelital", 'A'},
                        {538, "Câmera", 'i'},             {534, "Grupo de comandos", 'y'}};
    for (const auto& d : dispositivos)
        conf->insAtuador(d.codigo, QString::fromUtf8(d.descricao), quint8(d.letra), 3);
    // The group's id 17 is the last field of the alert's third action, so the row can show this
    // group's name.
    conf->insGrupoComando(17, QStringLiteral("Bloqueio progressivo"), QStringLiteral("533 y 1 "));
    // The texts are read in groups of three fields. The first has two of them (502 < 90 and 516 >
    // 22:00), the second three (21 O 1, then 538 with its list, then 534 121 17). The scene waits
    // for just those counts, two conditions and three actions.
    c.central->principal().roteiro(
        'C', 151,
        {servidorTeste::ack(cacheAlertas::lista({cacheAlertas::alerta(41, QStringLiteral("502 < 90 516 > 22:00"),
                                                                      QStringLiteral("21 O 1 538 i 0,1,2,1,1,1 534 121 17"))}))});
    c.central->principal().roteiro('C', 152, {servidorTeste::ack(cacheAlertas::lista({}))});
    // Sized before it is opened, so that the first layout is already the one in the picture.
    c.janela->janela<frmCadEventoKRX600>()->resize(760, 640);
    if (QAction* a = c.janela->findChild<QAction*>(QStringLiteral("actAlertasZpt")))
        a->trigger();
}

// The alert registers of the general row: the seeded devices, the line's alert list with one alert
// of two conditions and two actions answered by the central, its association list empty.
struct linhaAlertasCena
{
    // Class name in the window registry, used to size the window, to find the scene's picture and
    // to reach the editor.
    const char* classe;
    // Object name of the menu action that opens the register.
    const char* acao;
    // Request that returns the alerts of this register, and below it the one for their
    // associations. They differ from row to row, which lets six registers be scripted by the same
    // steps.
    quint16 lista;
    quint16 associacao;
    quint32 eveoid;
    // Fields in groups of three separated by spaces: 502 < 60 40 c 1 is two conditions, 516 >
    // 08:30 is one.
    const char* condicao;
    const char* acaoTexto;
};

// The scenes take these rows by position, 0 to 5, so a new register goes at the end; a row put in
// the middle would change what the scenes after it show.
const linhaAlertasCena kLinhasAlertas[] = {
    {"frmCadEvento", "actAlertas", 21, 22, 71, "502 < 60 40 c 1", "21 O 1"},
    {"frmCadEventoYrq", "actAlertasYrq", 279, 280, 74, "505 < 60 41 c 1", "22 O 1"},
    {"frmCadEventoMotos", "actAlertasMotos", 285, 286, 77, "505 < 60 41 c 1", "520 I 5"},
    {"frmCadEventoPlonvatra", "actAlertasPlonvatra", 328, 329, 78, "505 < 60 41 c 1",
     "520 I 5"},
    {"frmCadEventoQuenzilLight", "actAlertasQuenzilLight", 334, 335, 79,
     "516 > 08:30", "517 O 1"},
    {"frmCadEventoMoviraDadevorizeri", "actAlertasMoviraDadevorizeri", 343, 344, 80,
     "516 > 08:30", "517 O 1"},
};

void abrirAlertasLinha(contextoCena& c, const linhaAlertasCena& l)
{
    cliConf* conf = c.janela->getConf();
    // Earlier scenes have put devices of their own into the cache's table. It is emptied on the
    // cache's own connection, so that what semear writes next is all there is.
    QSqlQuery(QSqlDatabase::database(conf->bd()->nomeConexao())).exec(QStringLiteral("delete from atuador"));
    cacheAlertas::semear(*conf);
    c.central->principal().roteiro(
        'C', l.lista,
        {servidorTeste::ack(cacheAlertas::lista({cacheAlertas::alerta(l.eveoid, QString::fromLatin1(l.condicao),
                                                                      QString::fromLatin1(l.acaoTexto))}))});
    c.central->principal().roteiro('C', l.associacao, {servidorTeste::ack(cacheAlertas::lista({}))});
    // Sized before the action shows it, like the other alert register.
    if (auto* w = qobject_cast<QWidget*>(c.janela->janela(l.classe)))
        w->resize(760, 600);
    if (QAction* a = c.janela->findChild<QAction*>(QString::fromLatin1(l.acao)))
        a->trigger();
}

// Ready once the alert is in the editor (the editor is opened here on the first pass).
bool alertaEmEdicao(contextoCena& c, const char* classe)
{
    // Also drives the window: on the first look with rows it chooses the alert and starts the
    // editing. A window not made yet and a list still empty are both answered with false.
    auto* w = qobject_cast<frmCadEventoBase*>(c.janela->janela(classe));
    if (!w || w->lstEventos()->count() == 0)
        return false;
    // Asked first, because the looks go on every 200 ms and starting again would undo the editing
    // under way.
    if (!w->editando()) {
        w->lstEventos()->setCurrentRow(0);
        QMetaObject::invokeMethod(w, "editar");
    }
    // The rows of the editor can take longer than the call that opens it, so they are asked for at
    // this look and, if needed, at the next ones.
    return !w->linhasCondicao().isEmpty() && !w->linhasAcao().isEmpty();
}

// The pending commands of the first vehicle, three of them, the last one's id above 32 bits.
void abrirCancelarComando(contextoCena& c)
{
    // The last id is 4,294,967,301, that is 2 to the power of 32 plus 5. Cut to 32 bits it would
    // read 5, so the row checks that the whole width is kept on the way.
    c.central->principal().roteiro(
        'C', 71,
        {servidorTeste::ack(amostrasTeste::blocoPendentes(
            {{7, "ana", "Bloqueio", "Progressivo", "2026-01-15 12:00:00"},
             {8, "bruno", "Sirene", "Ligar", "2026-01-15 12:05:30"},
             {0x100000005ULL, "carla", "Tempo de envio de posições", "60 s", "2026-01-15 12:10:00"}}))});
    c.janela->janela<frmCancelarComando>()->resize(620, 220);
    // Nothing in these steps shows the window: the request is made on the table's behalf, and the
    // window opens with the reply.
    c.janela->principal()->getComandosPendentes(c.janela->tabela(), c.frota->veiculos.first().veioid);
}

// Devices of the general embedded actions and command groups, as the server's actuator list gives them.
void atuadoresGerais(cliConf* conf)
{
    // Covers the codes in the texts of abrirAcaoEmbarcada (11, 31 and 21) and, for the command
    // groups, 509, 515, 502, 528 and 521. The letters are plain characters, cast to the number
    // that the cache keeps.
    const struct
    {
        quint16 codigo;
        const char* descricao;
        char letra;
    } dispositivos[] = {{10, "Porta do motorista", 'E'}, {11, "Porta baú", 'E'},   {31, "Engate carreta", 'N'},
                        {21, "Sirene", 'S'},             {23, "Buzzer", 'S'},      {30, "Saída auxiliar", 'n'},
                        {509, "Bloqueio", 'O'},          {521, "Trava baú", 'O'},  {502, "Velocidade", '<'},
                        {515, "Tempo parado", 'A'},      {530, "Intervalo de posições", 'A'},
                        {528, "Análise satelital", 'A'}, {529, "Intervalo satelital", 'A'},
                        {536, "Ação embarcada", 'T'}};
    for (const auto& d : dispositivos)
        conf->insAtuador(d.codigo, QString::fromUtf8(d.descricao), quint8(d.letra), 1);
}

// The general embedded-action register with an action loaded: slot 1 with two conditions and an
// action, slot 2 switched off.
void abrirAcaoEmbarcada(contextoCena& c)
{
    using P = protocoloTeste;
    // The devices are cached before the register is opened, so that its rows can name them.
    atuadoresGerais(c.janela->getConf());
    c.central->principal().roteiro(
        'C', 88,
        {servidorTeste::ack(cargaTeste::blocoArrays(
            {P::bloco({P::u32(0, 4), P::latin1(1, QStringLiteral("Abertura de baú")), P::latin1(2, QStringLiteral("ana"))}),
             P::bloco({P::u32(0, 9), P::latin1(1, QStringLiteral("Engate")), P::latin1(2, QStringLiteral("bruno"))})}))});
    // After the name and one number, the fields go by threes, one set for each slot: conditions,
    // actions and a number. The first slot has two conditions, 11 E 1 and 31 N 1, and the scene
    // waits for two rows in it.
    c.central->principal().roteiro(
        'C', 89,
        {servidorTeste::ack(P::bloco({P::latin1(0, QStringLiteral("Abertura de baú")), P::u8(1, 30),
                                      P::latin1(2, QStringLiteral("11 E 1 31 N 1")), P::latin1(3, QStringLiteral("21 O 1")),
                                      P::u8(4, 255), P::latin1(5, QString()), P::latin1(6, QStringLiteral(" E 0")),
                                      P::u8(7, 1), P::latin1(8, QString()), P::latin1(9, QStringLiteral(" E 0")),
                                      P::u8(10, 1), P::latin1(11, QString()), P::latin1(12, QStringLiteral(" E 0"))}))});
    c.janela->janela<frmCadAcaoEmbarcada>()->resize(760, 620);
    if (QAction* a = c.janela->findChild<QAction*>(QStringLiteral("actAcaoEmbarcada")))
        a->trigger();
}

// The command-group register with a group loaded.
void abrirGrupoComandos(contextoCena& c)
{
    using P = protocoloTeste;
    atuadoresGerais(c.janela->getConf());
    // The first group's text has five sets of three fields: 533, 509, 515, 502 and 528. Code 533
    // is not among the devices of atuadoresGerais, and the scene counts four rows.
    c.central->principal().roteiro(
        'C', 129,
        {servidorTeste::ack(cargaTeste::blocoArrays(
            {P::bloco({P::u32(0, 3), P::latin1(1, QStringLiteral("Entrega segura")),
                       P::latin1(2, QStringLiteral("533 y 1 509 O 1 515 I 120 502 < 80 528 I 30"))}),
             P::bloco({P::u32(0, 7), P::latin1(1, QStringLiteral("Pernoite")), P::latin1(2, QStringLiteral("533 y 0 521 O 1"))})}))});
    c.janela->janela<frmCadGrupoComando>()->resize(700, 520);
    if (QAction* a = c.janela->findChild<QAction*>(QStringLiteral("actGrupoComandos")))
        a->trigger();
}

// The scenes' operator, put back after a scene that shows the program's real boxes.
void devolverOperador();

// The pop-up of a report saved as CSV, as the program shows it (its real box): the saved-file
// text with its link, built as the report's save builds it.
void abrirPopupArquivoSalvo(contextoCena& c)
{
    // The main window is kept as a pointer of its own, because the rest runs later from a timer
    // bound to it.
    frmMain* j = c.janela;
    const QString arquivo = QStringLiteral("/home/operador/relatorios/paradas janeiro.csv");
    // The file name has a space on purpose: in the link it becomes %20, while the visible text
    // keeps it. Both are escaped for HTML, as they are placed inside a tag.
    const QString endereco = QString::fromLatin1(QUrl::fromLocalFile(arquivo).toEncoded()).toHtmlEscaped();
    const QString texto = QCoreApplication::translate("comandos", "Arquivo salvo em ") + QLatin1Char(' ')
                          + QStringLiteral("<a href=\"%1\">%2</a>.").arg(endereco, arquivo.toHtmlEscaped());
    // The operator would answer the message without showing it. It is taken away so that the real
    // box appears for caixaAberta to find.
    InterfaceUsuario::instalar(nullptr);
    // Posted, because showing the box waits for it to be closed. The operator is put back on the
    // line after, when rodarCena has closed the box; rodarCena also does so before each scene.
    QTimer::singleShot(0, j, [j, texto] {
        j->novoEvento(8, {QCoreApplication::translate("comandos", "Salvar o relatório no arquivo"), texto, true});
        j->mostrarPopup();
        devolverOperador();
    });
}

// The first visible message box among the top-level windows. The scenes that use it have one open
// at a time.
QMessageBox* caixaAberta()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMessageBox*>(w))
            if (m->isVisible())
                return m;
    return nullptr;
}

// The command-group register at the size it opens with (300 x 200 by default), on a new group.
void abrirGrupoComandosPequeno(contextoCena& c)
{
    // Before the new size, since abrirGrupoComandos itself resizes the window to 700 x 520.
    abrirGrupoComandos(c);
    c.janela->janela<frmCadGrupoComando>()->resize(300, 200);
}

// The scenes, in the order they are played. A window's work adds its row here.
// The map's saved objects are scripted once for every scene that needs them.
void roteirizarObjetosMapa(contextoCena& c)
{
    // Keeps the objects from being scripted again by each of the map scenes. The guard covers the
    // calls made through this function alone: roteirizarAcoesEmbarcadas scripts the same objects
    // on its own.
    static bool roteirizado = false;
    if (!roteirizado) {
        roteirizado = true;
        objetosMapaTeste::roteirizar(c.central->principal());
    }
}

// One of the dock map's list windows, opened by its map action once the objects are scripted;
// ready with its three items.
cena cenaListaMapa(const char* nome, const char* classe, QAction* sMapa::*acao, const char* arquivo)
{
    // The action is given as a pointer to a member of the map window, as the table is built when
    // there is no window at hand. The steps apply it to the window found at that moment.
    return cenaDeJanela(
        nome, classe,
        [acao](contextoCena& c) {
            roteirizarObjetosMapa(c);
            if (auto* m = c.janela->janela<sMapa>())
                (m->*acao)->trigger();
        },
        arquivo,
        [classe](contextoCena& c) {
            auto* l = qobject_cast<sListaMapa*>(c.janela->janela(classe));
            // The list is disabled while it loads, so it has to be enabled again besides counting
            // its three items.
            return l && l->isEnabled() && l->lista()->count() == 3;
        });
}

// The radius dialog of the multi-route import, held open until its picture is taken.
void abrirRaioRotas(contextoCena& c)
{
    c.dialogo = [](QDialog* d) {
        g_dialogoCena = d;
        d->show();
        QEventLoop laco;
        QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
        laco.exec();
        return int(QDialog::Rejected);
    };
    // Queued by name, so that the dialog runs after the steps have returned.
    if (QObject* rotas = c.janela->janela("frmCadRota"))
        QMetaObject::invokeMethod(rotas, "importarVarias", Qt::QueuedConnection);
}

// The dock map's ZPT area editor for a rectangle drawn at the map's centre, filled in and held
// open until its picture is taken.
void abrirEditorAreaZpt(contextoCena& c)
{
    c.dialogo = [](QDialog* d) {
        // Filled in before it is shown. Another dialog would be held and pictured as it is.
        if (auto* z = qobject_cast<frmAreaZpt*>(d)) {
            z->setNome(QStringLiteral("Patio de manobras"));
            z->setDescricao(QStringLiteral("Entrada pela portaria 2"));
        }
        g_dialogoCena = d;
        d->show();
        QEventLoop laco;
        QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
        laco.exec();
        return int(QDialog::Rejected);
    };
    auto* m = c.janela->janela<sMapa>();
    if (!m)
        return;
    // The same sequence a person follows: start drawing, place the rectangle, save. The saving is
    // queued because it opens the editor, which stays open until the picture.
    m->adicionarAreaZpt(true);
    m->setAreaZpt(QPoint(300, 300));
    QMetaObject::invokeMethod(m, "salvar_area_zpt", Qt::QueuedConnection);
}

// The dock map's point editor on a point whose action has two rows (two actuators of the cache).
void abrirEditorPonto(contextoCena& c)
{
    c.dialogo = [](QDialog* d) {
        g_dialogoCena = d;
        d->show();
        QEventLoop laco;
        QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
        laco.exec();
        return int(QDialog::Rejected);
    };
    cliConf* conf = c.janela->getConf();
    // Codes 12 and 15 are the ones in the point's action text, 12 O 1 15 O 0: two sets of three
    // fields, hence the two rows that the scene waits for.
    conf->insAtuador(12, QStringLiteral("Sirene"), 83, 1);
    conf->insAtuador(15, QStringLiteral("Trava do baú"), 83, 1);
    auto* m = c.janela->janela<sMapa>();
    if (!m)
        return;
    // Static, so it is still there when the timer's function uses it, after these steps have
    // returned.
    static dadosPontoReferencia ponto(77, 0, QStringLiteral("Base Leste"), QStringLiteral("Pátio de espera"), -23.6010,
                                      -46.6210, -23.6016, -46.6204, QStringLiteral("12 O 1 15 O 0"), 1,
                                      QStringLiteral("operador"), 0);
    QTimer::singleShot(0, m, [m] { m->editar_ponto_referencia(ponto); });
}

// The dock map's address search with the three addresses of the scripted temporary server.
void abrirPesquisaEndereco(contextoCena& c)
{
    // The addresses are scripted on the temporary server and not on the main one, as the search
    // goes through that connection.
    objetosMapaTeste::roteirizarEnderecos(c.central->temporaria());
    auto* m = c.janela->janela<sMapa>();
    if (!m || !m->janLocalizarEndereco)
        return;
    m->pesquisarEndereco();
    // The search window belongs to the map and is made visible by the call above; only then is it
    // sized and filled.
    frmLocalizarEndereco* w = m->janLocalizarEndereco;
    w->resize(640, 360);
    w->edtUf->setText(QStringLiteral("SP"));
    w->edtCidade->setText(QStringLiteral("São Paulo"));
    w->edtRua->setText(QStringLiteral("Avenida"));
    // Sends the search with the three fields typed above. The scene is ready when the three
    // addresses are in the table.
    w->btnPesquisar->click();
}

// The boarding result popup over the route-sheet window's lists: two groups with the direction
// rule, of a layout of three, not boarded on three vehicles. Held open until its picture is taken.
void abrirPopupEmbarque(contextoCena& c)
{
    c.dialogo = mostrarDialogoDaCena;
    frmRotogramaFalado* w = c.janela->janela<frmRotogramaFalado>();
    if (!w)
        return;
    // The popup reads these two lists from the window it is given, so they are filled directly,
    // without a real boarding.
    w->gruposNaoEmbarcados = QStringList{QStringLiteral("Serra do Mar"), QStringLiteral("Descida da Serra")};
    w->veiculosIncompativeis = QStringList{QStringLiteral("QRS4T56"), QStringLiteral("ABC1D23"), QStringLiteral("KLM7N89")};
    QTimer::singleShot(0, w, [w] {
        // A guarded pointer, because the popup may already be gone when the call returns; in that
        // case the delete below gets null and does nothing. The 3 is the number of groups in the
        // layout.
        QPointer<frmMsgPopup> popup = new frmMsgPopup(w, 3);
        InterfaceUsuario::executar(popup);
        delete popup.data();
    });
}

const QList<cena>& cenas()
{
    // Built at the first call and kept, so indexes and references to its rows stay good for the
    // whole run. The order counts: scenes share one session, and what one leaves in the cache, the
    // scripts or a window is there for the next.
    static const QList<cena> k = {
        // {"name", steps, ready, widget, "file.png"},
        {"menu-veiculo", abrirMenuVeiculo,
         [](contextoCena& c) {
             sMenuDeFuncoes* m = c.janela->tabela()->menuAtual();
             return m && m->menuAtuacao && m->menuAtuacao->isVisible();
         },
         [](contextoCena&) -> QWidget* { return nullptr; }, "menu-veiculo.png"},
        // The dock map centred on the fleet at "Rodovia", with the image the central drew for its
        // view (grid lines at round coordinates) and the vehicles: a pixel on a line has the line's
        // colour, and the pixel of a vehicle parked on a grid crossing has its icon's colour.
        {"mapa",
         [](contextoCena& c) {
             if (auto* m = c.janela->janela<sMapa>()) {
                 // Fixes the size of the view, on which the pixel positions below depend.
                 // kTamanhosDaCena lists this minimum as the reason why the main window's height
                 // is spared.
                 m->visao->setMinimumSize(602, 602);
                 m->verMapa(-23.5, -46.6, false, 39062);
             }
         },
         [](contextoCena& c) {
             auto* m = c.janela->janela<sMapa>();
             // The image comes from the central. One drawn for another zoom would have its grid
             // lines elsewhere, so the zoom is compared too.
             if (!m || m->imagemMapa.isNull() || m->servMapa->zoom != 39062)
                 return false;
             const QImage tela = m->visao->viewport()->grab().toImage();
             // The image point at the viewport's corner, in other words how far the view is
             // scrolled. Taking it from an image point gives the place of that point in the
             // grabbed picture.
             const QPoint rolagem = m->visao->pixelImagem(QPoint(0, 0));
             // The first grid line at or east of the map's centre. With a step of 0.05 and a
             // centre at -46.62, say, the quotient is -932.4, rounded up to -932, and the line is
             // at -46.60. It runs from top to bottom, so any height will do, and 450 is used.
             const int x = roteiroMapa::pixelX(std::ceil(m->servMapa->longitude / roteiroMapa::passoGrade(m->servMapa->zoom)) *
                                                   roteiroMapa::passoGrade(m->servMapa->zoom),
                                               m->servMapa->longitude, m->servMapa->zoom);
             const QPoint p(x - rolagem.x(), 450 - rolagem.y());
             // The line may be outside the visible part; the rectangle is tested before the pixel
             // is read. The colour has to match exactly.
             const bool linha = tela.rect().contains(p) && QColor(tela.pixel(p)) == roteiroMapa::kCorGrade;
             // Printed at each look, so the output shows how the check came out until the scene
             // was ready or gave up.
             std::fprintf(stdout, "mapa: pixel (%d, 450) na linha da grade: %s\n", x, linha ? "sim" : "NAO");
             // Vehicle 5 sits on the crossing (-23.6, -46.6); a pixel inside its picture.
             graphicsImagemVeiculo* icone = m->iconeVeiculo(c.frota->veiculos.at(5).veioid);
             if (!icone || !icone->isVisible())
                 return false;
             // The qualified call takes the picture of the graphics item itself, whatever the
             // derived class may declare under the same name.
             const QPoint dentro = pixelOpaco(icone->QGraphicsPixmapItem::pixmap());
             // From the icon's corner to the opaque pixel inside it, then from image to viewport
             // coordinates.
             const QPoint q = icone->pos().toPoint() + dentro - rolagem;
             const QColor esperada = icone->QGraphicsPixmapItem::pixmap().toImage().pixelColor(dentro);
             // The colour must also differ from the map's at the same point. Otherwise a map that
             // happened to have the icon's colour there would pass without any vehicle drawn.
             const bool veiculo = tela.rect().contains(q) && QColor(tela.pixel(q)) == esperada &&
                                  esperada != QColor(m->imagemMapa.toImage().pixel(icone->pos().toPoint() + dentro));
             std::fprintf(stdout, "mapa: pixel (%d, %d) do veiculo com a cor do icone: %s\n", q.x(), q.y(),
                          veiculo ? "sim" : "NAO");
             return linha && veiculo;
         },
         [](contextoCena& c) -> QWidget* {
             auto* m = c.janela->janela<sMapa>();
             // The map's parent is grabbed, so that the frame around the map is in the picture as
             // well.
             return m ? m->parentWidget() : nullptr;
         },
         "mapa-veiculos.png"},
        // Saved objects on the dock map through its own show slots: area 5 (vertices asked with
        // 36), route 3 (points asked with 27), a reference point and a ZPT area from the cache,
        // among the fleet's vehicles. A route vertex's pixel shows its red, the area its cross-hatch,
        // a vehicle its icon's colour.
        {"mapa-objetos",
         [](contextoCena& c) {
             roteirizarObjetosMapa(c);
             auto* m = c.janela->janela<sMapa>();
             if (!m)
                 return;
             // Same size as in the other map scene, as this one may be played alone.
             m->visao->setMinimumSize(602, 602);
             // The map's own signals are emitted for it, with the map as the one asking, so the
             // replies fill the cache and the map as they would in use.
             emit m->getPontosReferencia(m);
             emit m->getAreasZpt(m);
             m->exibirArea({5});
             // Emptied first, so that the points found later are the ones of the route asked for
             // on the next line.
             c.janela->getConf()->limparPontosRota();
             c.janela->principal()->getPontosRota(m->janCadRota, 3, false);
         },
         [](contextoCena& c) {
             auto* m = c.janela->janela<sMapa>();
             cliConf* conf = c.janela->getConf();
             // First stage: area, route, point and ZPT area each come with a reply of their own,
             // in no fixed order, and all four have to be in.
             if (!m || m->lstAreas.isEmpty() || !m->ultimoPontoRota || conf->getPontoReferencia(11).getPoreoid() == 0 ||
                 conf->getAreaZpt(9).getId() == 0)
                 return false;
             // Second stage, run once: the list of shown points is empty until now. The objects
             // read from the cache are shown and the map is moved, which asks for a new image, so
             // this look ends with false.
             if (m->lstPontosReferencia.isEmpty()) {
                 m->exibirPontoReferencia({11});
                 m->exibirAreaZpt({9});
                 m->verMapa(-23.60, -46.62, false, 9765);
                 return false;
             }
             // Third stage: the image on screen has to be the one for this place and zoom. The
             // latitude is compared exactly, against the same number that was passed to verMapa.
             if (m->imagemMapa.isNull() || m->servMapa->zoom != 9765 || m->servMapa->latitude != -23.60)
                 return false;
             const QImage tela = m->visao->viewport()->grab().toImage();
             const QPoint rolagem = m->visao->pixelImagem(QPoint(0, 0));
             // Turns a coordinate into a pixel of the grabbed picture: first its place in the map
             // image, with the map's centre and zoom, then less the scroll.
             auto naTela = [&](double lat, double lon) {
                 return QPoint(roteiroMapa::pixelX(lon, m->servMapa->longitude, m->servMapa->zoom),
                               roteiroMapa::pixelY(lat, m->servMapa->latitude, m->servMapa->zoom)) -
                        rolagem;
             };
             // A range, not an exact red. Points outside the picture count as not red instead of
             // being read.
             auto vermelho = [&tela](const QPoint& p) {
                 if (!tela.rect().contains(p))
                     return false;
                 const QColor c = tela.pixelColor(p);
                 return c.red() > 200 && c.green() < 80 && c.blue() < 80;
             };
             // The second point of route 3, where two stretches of the route meet.
             const objetosMapaTeste::pontoRotaTeste v = objetosMapaTeste::pontosRota(3).at(1);
             const QPoint vertice = naTela(v.latitude, v.longitude);
             const bool rota = vermelho(vertice);
             std::fprintf(stdout, "mapa-objetos: pixel (%d, %d) do vertice da rota vermelho: %s\n", vertice.x(),
                          vertice.y(), rota ? "sim" : "NAO");
             // Inside area 5 (-46.66..-46.63, -23.57..-23.60), some pixel of a small block is hatched.
             const QPoint centro = naTela(-23.585, -46.645);
             // The point is the middle of the area: halfway between -23.57 and -23.60, and between
             // -46.66 and -46.63. A cross-hatch leaves gaps, so a block of 9 x 9 pixels around it
             // is searched and one red pixel is enough.
             bool hachura = false;
             for (int dx = -4; dx <= 4 && !hachura; ++dx)
                 for (int dy = -4; dy <= 4 && !hachura; ++dy)
                     hachura = vermelho(centro + QPoint(dx, dy));
             std::fprintf(stdout, "mapa-objetos: hachura da area em (%d, %d): %s\n", centro.x(), centro.y(),
                          hachura ? "sim" : "NAO");
             // The vehicle at index 5, the same one that the scene before this checks.
             graphicsImagemVeiculo* icone = m->iconeVeiculo(c.frota->veiculos.at(5).veioid);
             if (!icone || !icone->isVisible())
                 return false;
             const QPoint dentro = pixelOpaco(icone->QGraphicsPixmapItem::pixmap());
             const QPoint q = icone->pos().toPoint() + dentro - rolagem;
             const QColor esperada = icone->QGraphicsPixmapItem::pixmap().toImage().pixelColor(dentro);
             const bool veiculo = tela.rect().contains(q) && QColor(tela.pixel(q)) == esperada;
             std::fprintf(stdout, "mapa-objetos: pixel (%d, %d) do veiculo com a cor do icone: %s\n", q.x(), q.y(),
                          veiculo ? "sim" : "NAO");
             // All three results are worked out and printed before they are joined, so the output
             // tells which one was missing.
             return rota && hachura && veiculo;
         },
         [](contextoCena& c) -> QWidget* {
             auto* m = c.janela->janela<sMapa>();
             return m ? m->parentWidget() : nullptr;
         },
         "mapa-objetos.png"},
        // The dock map's four lists, each with three items of the scripted central.
        cenaListaMapa("lista-areas-zpt", "frmCadAreaZpt", &sMapa::actCadastroAreaZpt, "lista-areas-zpt.png"),
        cenaListaMapa("lista-areas", "frmCadArea", &sMapa::actCadastroArea, "lista-areas.png"),
        cenaListaMapa("lista-pontos-referencia", "frmCadPontoReferencia", &sMapa::actCadastroPontoReferencia,
                      "lista-pontos-referencia.png"),
        cenaListaMapa("lista-rotas", "frmCadRota", &sMapa::actCadastroRota, "lista-rotas.png"),
        {"editor-area-zpt", abrirEditorAreaZpt,
         [](contextoCena&) { return g_dialogoCena && g_dialogoCena->isVisible(); },
         [](contextoCena&) -> QWidget* { return g_dialogoCena.data(); }, "editor-area-zpt.png"},
        {"editor-ponto-referencia", abrirEditorPonto,
         [](contextoCena&) {
             auto* p = qobject_cast<frmPontoReferencia*>(g_dialogoCena.data());
             // Both action rows have to be built, not just the dialog shown.
             return p && p->isVisible() && p->quantidadeAcoes() == 2;
         },
         [](contextoCena&) -> QWidget* { return g_dialogoCena.data(); }, "editor-ponto-referencia.png"},
        {"pesquisa-endereco", abrirPesquisaEndereco,
         [](contextoCena& c) {
             auto* m = c.janela->janela<sMapa>();
             return m && m->janLocalizarEndereco && m->janLocalizarEndereco->isVisible() &&
                    m->janLocalizarEndereco->tbwResultado->rowCount() == 3;
         },
         [](contextoCena& c) -> QWidget* {
             auto* m = c.janela->janela<sMapa>();
             return m ? m->janLocalizarEndereco : nullptr;
         },
         "pesquisa-endereco.png"},
        {"dialogo-raio-rotas", abrirRaioRotas,
         [](contextoCena&) { return g_dialogoCena && g_dialogoCena->isVisible(); },
         [](contextoCena&) -> QWidget* { return g_dialogoCena.data(); }, "dialogo-raio-rotas.png"},
        // The alerts tree of the vehicle with 1,000 occurrences, in a plain window.
        {"arvore-ocorrencias",
         [](contextoCena& c) {
             // The tree is made for type 2, and the loop below keeps the occurrences of that same
             // type; the two numbers go together.
             auto* f = new sFrameEvento(nullptr, 2, c.janela->getConf());
             f->setObjectName(QStringLiteral("cenaArvoreOcorrencias"));
             f->setAttribute(Qt::WA_DeleteOnClose);
             QList<dadosOcorrencia> alertas;
             // The fleet's first vehicle is the one to which preparar gave its thousand
             // occurrences. They are read from the program's cache, not from the test's fleet.
             for (const dadosOcorrencia& o : c.janela->getConf()->getOcorrencias(c.frota->veiculos.first().veioid))
                 if (sFrameEvento::tipoDaOcorrencia(o.getEveoid()) == 2)
                     alertas << o;
             f->carregarOcorrencias(alertas);
             f->resize(900, 520);
             f->show();
         },
         [](contextoCena&) { return avulsaVisivel("cenaArvoreOcorrencias"); },
         [](contextoCena&) { return avulsa("cenaArvoreOcorrencias"); },
         "arvore-ocorrencias.png"},
        // The custom phrases list with its three active phrases and a filter typed.
        {"frases",
         [](contextoCena& c) {
             if (QAction* a = c.janela->findChild<QAction*>(QStringLiteral("actFrasesPersonalizadas")))
                 a->trigger();
         },
         [](contextoCena& c) {
             auto* w = c.janela->janela<frmCadFrase>();
             auto* filtro = w ? w->findChild<QLineEdit*>(QStringLiteral("lndFiltro")) : nullptr;
             if (!filtro || !w->isVisible() || w->listaFrases().size() < 3)
                 return false;
             // The filter is typed at the first look that finds the phrases, and the look after
             // that takes the picture, when the list has had time to follow it.
             if (filtro->text().isEmpty()) {
                 filtro->setText(QStringLiteral("bo"));
                 return false;
             }
             return true;
         },
         [](contextoCena& c) -> QWidget* { return c.janela->janela<frmCadFrase>(); }, "frases.png"},
        // The phrase editor over the list, both counters filled.
        {"frase-editor",
         [](contextoCena& c) {
             // The editor is made directly, over the list window, and gets a name of its own by
             // which the scene finds it again. It deletes itself when it is closed after the
             // picture.
             auto* e = new frmCadFrasePopUp(c.janela->janela<frmCadFrase>(), {});
             e->setObjectName(QStringLiteral("cenaEditorFrase"));
             e->setAttribute(Qt::WA_DeleteOnClose);
             e->setTitulo(QStringLiteral("Boa viagem"));
             e->setFrase(QStringLiteral("Boa viagem e atenção à estrada."));
             e->show();
         },
         [](contextoCena&) { return avulsaVisivel("cenaEditorFrase"); },
         [](contextoCena&) { return avulsa("cenaEditorFrase"); },
         "frase-editor.png"},
        // The route-sheet group editor over fixture groups: a group of areas, both tables filled,
        // "Mostrar de:" on a group of another layout.
        {"rotograma-editor",
         [](contextoCena& c) {
             // All of these are static because the editor is given pointers to the layouts, the
             // groups and the group being edited, and uses them while it is open, long after these
             // steps have returned.
             static const MapIntStr layouts{{1, QStringLiteral("Rota Serra")}, {2, QStringLiteral("Rota Litoral")},
                                            {3, QStringLiteral("Rota Norte")}};
             static MapPontoArea pontos, areas;
             static GruposRotograma grupos;
             if (grupos.isEmpty()) {
                 const QStringList nomes{QStringLiteral("Serra do Mar km 40"), QStringLiteral("Curva da Onça"),
                                         QStringLiteral("Pátio Cubatão"), QStringLiteral("Posto Fiscal"),
                                         QStringLiteral("Túnel 3"), QStringLiteral("Praça de Pedágio"),
                                         QStringLiteral("Porto Santos"), QStringLiteral("Balança Km 12"),
                                         QStringLiteral("Mirante"), QStringLiteral("Descida Anchieta")};
                 const QStringList tipos{QStringLiteral("AREA"), QStringLiteral("AREA ZPT"), QStringLiteral("CIRCULAR")};
                 // The kinds are taken in turn and the ids go from 200. The number beside the name
                 // depends on the kind: entry 3 is an AREA and gets 6 + 3 = 9, a circular one gets
                 // 1 and a ZPT one 4.
                 for (int i = 0; i < nomes.size(); ++i) {
                     const QString tipo = tipos.at(i % 3);
                     areas.insert({tipo, quint32(200 + i)},
                                  {nomes.at(i),
                                   tipo == QLatin1String("AREA") ? 6 + i : tipo == QLatin1String("CIRCULAR") ? 1 : 4, false});
                 }
                 for (quint32 i = 1; i <= 5; ++i)
                     pontos.insert({QStringLiteral("PONTO"), i}, {QStringLiteral("Ponto %1").arg(i), 4, false});
                 // Builds a group from its id, its layout and its members; the fields not set keep
                 // their defaults.
                 auto g = [](quint32 id, quint32 layout, const QString& nome, QList<chavePontoArea> membros) {
                     grupoRotograma r;
                     r.id = id;
                     r.idLayout = layout;
                     r.nome = nome;
                     r.areas = membros;
                     return r;
                 };
                 // Rebuilds the key that the loop above gave to entry i, kind and id alike, so the
                 // members of the groups point to areas that exist.
                 const auto k = [tipos](int i) { return chavePontoArea{tipos.at(i % 3), quint32(200 + i)}; };
                 // Group 10 is the one edited, in layout 1. Groups 20 and 21 belong to layout 2
                 // and give the editor another layout to show from; entry 0 is in both 10 and 20.
                 grupos.insert(10, g(10, 1, QStringLiteral("Serra"), {k(0), k(1), k(2)}));
                 grupos.insert(20, g(20, 2, QStringLiteral("Litoral"), {k(4), k(5), k(6), k(7), k(8), k(0)}));
                 grupos.insert(21, g(21, 2, QStringLiteral("Porto"), {k(6)}));
             }
             auto* e = new frmEditarGrupoRotograma(c.janela, &grupos[10], &layouts, &grupos, pontos, areas);
             e->setObjectName(QStringLiteral("cenaEditorGrupo"));
             e->setAttribute(Qt::WA_DeleteOnClose);
             // The layout is chosen before the group, since the second combo box offers the groups
             // of the layout in the first.
             e->findChild<QComboBox*>(QStringLiteral("cbLayout"))->setCurrentIndex(1);
             e->findChild<QComboBox*>(QStringLiteral("cbGrupo"))->setCurrentIndex(1);
             e->show();
         },
         [](contextoCena&) { return avulsaVisivel("cenaEditorGrupo"); },
         [](contextoCena&) { return avulsa("cenaEditorGrupo"); },
         "rotograma-editor.png"},
        // The actions editor of a route-sheet group over a filled record, on its entering tab.
        {"rotograma-acoes",
         [](contextoCena& c) {
             // Static like the two maps below, because the editor receives the address of all
             // three.
             static acoesEmbarcadas acoes;
             acoes.velEntradaSeco = 60;
             acoes.velEntradaChuva = 40;
             acoes.velSaidaSeco = 80;
             acoes.velSaidaChuva = 60;
             acoes.tempoAtivar = 15;
             // The two message numbers must exist in the maps below: 12 among the entering
             // messages and 31 among the leaving ones.
             acoes.audioEntrar = 12;
             acoes.audioSair = 31;
             acoes.limiteVelocidadeEntrada = 1;
             acoes.limiteVelocidadeSaida = 1;
             static const MapIntStr entrada{{12, QStringLiteral("Área escolar, reduza a velocidade")},
                                            {14, QStringLiteral("Curva perigosa")},
                                            {20, QStringLiteral("Trecho em obras")}};
             static const MapIntStr saida{{31, QStringLiteral("Fim da área escolar")},
                                          {33, QStringLiteral("Fim do trecho em obras")}};
             auto* e = new frmItensAnaliseRotograma(c.janela->getConf(), c.janela, QStringLiteral("Escolas - Centro"),
                                                    &acoes, &entrada, &saida);
             e->setObjectName(QStringLiteral("cenaAcoesRotograma"));
             e->setAttribute(Qt::WA_DeleteOnClose);
             e->show();
         },
         [](contextoCena&) { return avulsaVisivel("cenaAcoesRotograma"); },
         [](contextoCena&) { return avulsa("cenaAcoesRotograma"); },
         "rotograma-acoes.png"},
        // The RB72 macro register with the central's example macros.
        cenaDeJanela("macros-rb72", "frmCadMacroRb72",
                     [](contextoCena& c) {
                         macrosRb72Teste::roteirizar(c.central->principal(), macrosRb72Teste::exemplos());
                         QMetaObject::invokeMethod(c.janela->janela("frmCadMacroRb72"), "show");
                     },
                     "macros-rb72.png"),
        // The macro editor with the worked example: a text field and a check field.
        {"macro-rb72",
         [](contextoCena& c) {
             auto* d = new frmMacroRb72(nullptr, c.janela->getConf(), 0, QStringLiteral("Entrega"),
                                        QStringLiteral("abcde[cccccccccc]\nfg [e]"));
             d->setObjectName(QStringLiteral("cenaMacroRb72"));
             d->setAttribute(Qt::WA_DeleteOnClose);
             d->show();
         },
         [](contextoCena&) {
             QWidget* w = avulsa("cenaMacroRb72");
             return w && w->isVisible();
         },
         [](contextoCena&) { return avulsa("cenaMacroRb72"); }, "macro-rb72.png"},
        // The KRX600 embedded actions: the list, the editor on "Operação" with the RB72 layouts
        // listed, and the point-group picker with the groups of a layout.
        cenaDeJanela("acoes-embarcadas", "frmCadAcaoEmbarcadaKRX600",
                     [](contextoCena& c) {
                         roteirizarAcoesEmbarcadas(c);
                         QMetaObject::invokeMethod(c.janela->janela("frmCadAcaoEmbarcadaKRX600"), "show");
                     },
                     "acoes-embarcadas.png", [](contextoCena& c) {
                         auto* w = c.janela->janela<frmCadAcaoEmbarcadaKRX600>();
                         auto* l = w ? w->findChild<QListWidget*>(QStringLiteral("lstwAcoes")) : nullptr;
                         return l && l->count() > 0;
                     }),
        {"acao-embarcada-editor", [](contextoCena& c) { abrirEditorAcao(c, 1, false); },
         [](contextoCena& c) {
             auto* e = c.janela->janela<frmCadAcaoEmbarcadaDetalheKRX600>();
             auto* l = e ? e->findChild<QComboBox*>(QStringLiteral("cmbItemLayout")) : nullptr;
             return e && e->isVisible() && l && l->count() > 1;
         },
         [](contextoCena& c) -> QWidget* { return c.janela->janela<frmCadAcaoEmbarcadaDetalheKRX600>(); },
         "acao-embarcada-editor.png"},
        {"editor-acao-linhas", [](contextoCena& c) { abrirEditorAcao(c, 0, false, true); },
         [](contextoCena& c) {
             auto* e = c.janela->janela<frmCadAcaoEmbarcadaDetalheKRX600>();
             // Three module rows and two actuation rows are what the editor makes of the two texts
             // scripted in abrirEditorAcao.
             return e && e->isVisible() && e->linhasModulos()->count() == 3 && e->linhasAtuacao()->count() == 2;
         },
         [](contextoCena& c) -> QWidget* { return c.janela->janela<frmCadAcaoEmbarcadaDetalheKRX600>(); },
         "editor-acao-linhas.png"},
        // A new action's first module row, laid out empty, then given a module and its
        // "Desativar": the choice shows whole.
        {"acao-embarcada-nova-linha",
         [](contextoCena& c) {
             // Before the editor opens, so that the row's list of modules has something to offer
             // besides its empty entry.
             c.janela->getConf()->insAtuador(302, QStringLiteral("Pânico"), 'O', 2);
             abrirEditorAcao(c, 0, false);
         },
         [](contextoCena& c) {
             // Works in two looks. The first finds the empty row, which has been laid out by then,
             // and makes the choice; the second sees the choice on the screen and ends the scene.
             auto* e = c.janela->janela<frmCadAcaoEmbarcadaDetalheKRX600>();
             const auto linhas = e && e->isVisible() ? frmCadAcaoEmbarcadaDetalheKRX600::linhas(e->linhasModulos())
                                                     : QList<sFrameEventoItemAcaoZpt*>();
             // One entry means that the list of modules has only the empty one, and there is
             // nothing to choose yet.
             if (linhas.isEmpty() || linhas.first()->cboTipo()->count() < 2)
                 return false;
             const QString desativar = QCoreApplication::translate("sFrameEventoItemAcaoZpt", "Desativar");
             sFrameEventoItemAcaoZpt* linha = linhas.first();
             // The choice counts only when it is visible in a combo box other than the one for the
             // module itself.
             auto escolhido = [linha, &desativar] {
                 for (QComboBox* l : linha->findChildren<QComboBox*>())
                     if (l != linha->cboTipo() && l->isVisible() && l->currentText() == desativar)
                         return true;
                 return false;
             };
             if (escolhido())
                 return true;
             QComboBox* tipos = linha->cboTipo();
             // Tries the modules from the one after the current, and from 1 at the least, as entry
             // 0 is empty: with entry 2 current it goes on from 3. A module without the wanted
             // choice is passed over.
             for (int i = qMax(1, tipos->currentIndex() + 1); i < tipos->count(); ++i) {
                 tipos->setCurrentIndex(i);
                 // Emitted by hand, because a change made by code does not send activated and the
                 // row would not build the fields of the new module.
                 emit tipos->activated(i);
                 for (QComboBox* l : linha->findChildren<QComboBox*>()) {
                     // The combo box of the modules is left out by giving it -1, the same value as
                     // a text not found.
                     const int j = l == tipos ? -1 : l->findText(desativar);
                     if (j >= 0) {
                         l->setCurrentIndex(j);
                         return false; // shown at the next look, once laid out
                     }
                 }
             }
             return false;
         },
         [](contextoCena& c) -> QWidget* { return c.janela->janela<frmCadAcaoEmbarcadaDetalheKRX600>(); },
         "acao-embarcada-nova-linha.png"},
        // The editor's safe-mode pages, items and actions, with every choice's text in view.
        {"acao-embarcada-modo-seguro", [](contextoCena& c) { abrirEditorAcao(c, 2, false, false, 2); },
         [](contextoCena& c) {
             auto* e = c.janela->janela<frmCadAcaoEmbarcadaDetalheKRX600>();
             auto* l = e ? e->findChild<QComboBox*>(QStringLiteral("cmbItemLayout")) : nullptr;
             return e && e->isVisible() && l && l->count() > 1;
         },
         [](contextoCena& c) -> QWidget* { return c.janela->janela<frmCadAcaoEmbarcadaDetalheKRX600>(); },
         "acao-embarcada-modo-seguro.png"},
        {"acao-embarcada-grupos", [](contextoCena& c) { abrirEditorAcao(c, 3, true); },
         [](contextoCena&) {
             auto* b = qobject_cast<frmBuscar*>(avulsa("dlgBuscar"));
             auto* l = b ? b->findChild<QListWidget*>(QStringLiteral("lstwRespostas")) : nullptr;
             return b && b->isVisible() && l && l->count() > 0;
         },
         [](contextoCena&) { return avulsa("dlgBuscar"); }, "acao-embarcada-grupos.png"},
        {"acao-embarcada-nao-carregada", abrirAcaoNaoCarregada, acaoNaoCarregadaPronta,
         [](contextoCena&) -> QWidget* { return caixaAberta(); }, "acao-embarcada-nao-carregada.png"},
        // The RB72 layout editor with a layout loaded: its root, a key named "Ent" with its go-to key.
        cenaDeJanela("layout-rb72", "frmCadLayoutMacroRb72",
                     [](contextoCena& c) {
                         // The first reply lists the layouts and the second their keys. Three rows
                         // share the macro 11: its root and the two named keys, whose fourth
                         // fields, 12 and 13, are the macros of the last two rows.
                         macrosRb72Teste::roteirizarLayouts(
                             c.central->principal(), {{5, QStringLiteral("Rota Sul")}, {6, QStringLiteral("Rota Norte")}},
                             {{11, QStringLiteral("Principal"), 255, 11, 0, 1, 0, 0},
                              {11, QStringLiteral("Ent"), 1, 12, 0, 0, 0, 0},
                              {11, QStringLiteral("Abs"), 3, 13, 0, 0, 0, 0},
                              {12, QString(), 255, 0, 0, 0, 0, 1},
                              {13, QString(), 255, 0, 0, 0, 0, 1}});
                         QMetaObject::invokeMethod(c.janela->janela("frmCadLayoutMacroRb72"), "show");
                     },
                     "layout-rb72.png", [](contextoCena& c) {
                         auto* w = c.janela->janela<frmCadLayoutMacroRb72>();
                         auto* l = w ? w->findChild<QListWidget*>(QStringLiteral("lstwRaizes")) : nullptr;
                         return l && l->count() > 0;
                     }),
        // The macro chooser of key F2, held open until its picture is taken.
        {"layout-rb72-escolha",
         [](contextoCena& c) {
             c.dialogo = [](QDialog* d) {
                 if (d->objectName() != QLatin1String("dlgEscolherMacro"))
                     return int(QDialog::Rejected);
                 d->show();
                 QEventLoop laco;
                 QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
                 laco.exec();
                 return int(QDialog::Rejected);
             };
             auto* w = c.janela->janela<frmCadLayoutMacroRb72>();
             // Posted, as the chooser that the key opens is held open until the picture is taken.
             QTimer::singleShot(0, w, [w] { w->tecla(2)->click(); });
         },
         [](contextoCena&) {
             QWidget* d = avulsa("dlgEscolherMacro");
             return d && d->isVisible();
         },
         [](contextoCena&) { return avulsa("dlgEscolherMacro"); }, "layout-rb72-escolha.png"},
        // The form sender of a three-line macro, on the main window's own sender.
        {"formulario-rb72",
         [](contextoCena& c) {
             auto* f = c.janela->janela<frmEnviarFormularioRB72>();
             // The sender is the main window's own and keeps what it was last given, so vehicle
             // and macro are both set before it is shown.
             f->setDadosEnvio(11, {}, c.frota->veiculos.first().veioid);
             f->setMacro(dadosMacroRb72(11, QStringLiteral("Entrega"), QString(),
                                        QStringLiteral("Nota fiscal [NNNNNN]\nRecebedor [cccccccccc]\n"
                                                       "Avaria [e] Data [dd/dd/dd] [hh:hh]"),
                                        0));
             f->show();
         },
         [](contextoCena& c) {
             auto* f = c.janela->janela<frmEnviarFormularioRB72>();
             return f && f->isVisible();
         },
         [](contextoCena& c) -> QWidget* { return c.janela->janela<frmEnviarFormularioRB72>(); },
         "formulario-rb72.png"},
        // The RB72 macros boarded on the fleet's first vehicle, with the last boarding's status;
        // held open until its picture is taken.
        {"layout-embarcado",
         [](contextoCena& c) {
             // Checks the dialog's name, so that any other dialog run during the scene is rejected
             // and not held.
             c.dialogo = [](QDialog* d) {
                 if (d->objectName() != QLatin1String("dlgLayoutEmbarcado"))
                     return int(QDialog::Rejected);
                 d->show();
                 QEventLoop laco;
                 QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
                 laco.exec();
                 return int(QDialog::Rejected);
             };
             using X = macrosRb72Teste::embarcada;
             c.central->principal().roteiro(
                 'C', 142,
                 {servidorTeste::ack(macrosRb72Teste::blocoLayoutAtual(
                     'E', QStringLiteral("01/02/2026 10:20:30"), QStringLiteral("Rota Sul"),
                     {X{{11, QStringLiteral("Principal"), 255, 11, 0, 1, 0, 0}, QString()},
                      X{{11, QStringLiteral("Ent"), 0, 11, 0, 0, 0, 1}, QStringLiteral("Entrega")},
                      X{{11, QStringLiteral("Par"), 1, 12, 0, 0, 0, 1}, QStringLiteral("Parada")},
                      X{{11, QStringLiteral("Abs"), 2, 13, 0, 0, 0, 1}, QStringLiteral("Abastecimento")},
                      X{{11, QStringLiteral("Fim"), 3, 14, 0, 0, 0, 1}, QStringLiteral("Fim de jornada")}}))});
             // The dialog opens with the reply. The table is named as the one asking.
             c.janela->principal()->getLayoutAtualRb72(c.janela->tabela(), c.frota->veiculos.first().veioid);
         },
         [](contextoCena&) {
             QWidget* d = avulsa("dlgLayoutEmbarcado");
             return d && d->isVisible();
         },
         [](contextoCena&) { return avulsa("dlgLayoutEmbarcado"); }, "layout-embarcado.png"},
        // The macro-sequence upload with a file chosen.
        {"upload-sequencia",
         [](contextoCena& c) {
             auto* d = new frmUploadSequenciaMacroRb72(nullptr, c.janela->getConf());
             d->setObjectName(QStringLiteral("cenaUploadSequencia"));
             d->setAttribute(Qt::WA_DeleteOnClose);
             // show() empties the field: the path goes in afterwards.
             d->show();
             d->findChild<QLineEdit*>(QStringLiteral("ledtArquivo"))
                 ->setText(QStringLiteral("/home/operador/sequencias/entregas_2026.mcx"));
         },
         [](contextoCena&) {
             QWidget* w = avulsa("cenaUploadSequencia");
             return w && w->isVisible();
         },
         [](contextoCena&) { return avulsa("cenaUploadSequencia"); }, "upload-sequencia.png"},
        // The macro-sequence register: three sequences, the first one's vehicles.
        cenaDeJanela("sequencias-rb72", "frmCadSequenciaMacroRb72",
                     [](contextoCena& c) {
                         QList<quint32> ids;
                         for (const cargaTeste::veiculo& v : c.frota->veiculos)
                             if (v.modelo == 1 || v.modelo == 8 || v.modelo == 13 || v.modelo == 15)
                                 ids << v.veioid;
                         macrosRb72Teste::roteirizarEmbarcados(
                             c.central->principal(), {},
                             {{1, QStringLiteral("Entregas da manhã")}, {2, QStringLiteral("Coleta")},
                              {3, QStringLiteral("Transferência")}},
                             ids);
                         QMetaObject::invokeMethod(c.janela->janela("frmCadSequenciaMacroRb72"), "show");
                     },
                     "sequencias-rb72.png", [](contextoCena& c) {
                         auto* w = c.janela->janela<frmCadSequenciaMacroRb72>();
                         auto* l = w ? w->findChild<QListWidget*>(QStringLiteral("lstwVeiculos")) : nullptr;
                         return l && l->count() > 0;
                     }),
        // The keypad-layout registers with the central's layouts, the first one loaded.
        cenaDeJanela("layouts-avl", "frmCadLayoutAvl",
                     [](contextoCena& c) {
                         roteirizarLayoutsTeclado(c);
                         QMetaObject::invokeMethod(c.janela->janela("frmCadLayoutAvl"), "show");
                     },
                     "layouts-avl.png", [](contextoCena& c) {
                         auto* w = c.janela->janela<frmCadLayoutAvl>();
                         // A chosen layout is not enough: its texts come with a reply of their
                         // own, and the first field stays empty until then.
                         return w && primeiroCarregado(w->listaLayouts()) && !w->campoMacro(1)->text().isEmpty();
                     }),
        cenaDeJanela("layouts-rb64", "frmCadLayoutTeclado",
                     [](contextoCena& c) {
                         roteirizarLayoutsTeclado(c);
                         QMetaObject::invokeMethod(c.janela->janela("frmCadLayoutTeclado"), "show");
                     },
                     "layouts-rb64.png", [](contextoCena& c) {
                         auto* w = c.janela->janela<frmCadLayoutTeclado>();
                         return w && primeiroCarregado(w->listaLayouts())
                                && w->campoMensagem(1)->text() == QLatin1String("SAIDA");
                     }),
        // A new RB64 layout: its default texts, the fixed keys' too, whole at the window's opening size.
        cenaDeJanela("layout-rb64-novo", "frmCadLayoutTeclado",
                     [](contextoCena& c) {
                         roteirizarLayoutsTeclado(c);
                         QMetaObject::invokeMethod(c.janela->janela("frmCadLayoutTeclado"), "show");
                     },
                     "layout-rb64-novo.png", [](contextoCena& c) {
                         auto* w = c.janela->janela<frmCadLayoutTeclado>();
                         // The register is disabled while it loads. Fewer than two rows means that
                         // the scripted list has not arrived in full.
                         if (!w || !w->isEnabled() || w->listaLayouts()->count() < 2)
                             return false;
                         // Two are the scripted layouts, so the button is pressed once: the new
                         // layout makes three, and the looks after that no longer come here.
                         if (w->listaLayouts()->count() == 2)
                             w->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
                         return w->listaLayouts()->count() == 3 && !w->campoPreConfigurado(3)->text().isEmpty();
                     }),
        cenaDeJanela("layouts-prv8", "frmCadTecladoPRV8",
                     [](contextoCena& c) {
                         roteirizarLayoutsTeclado(c);
                         QMetaObject::invokeMethod(c.janela->janela("frmCadTecladoPRV8"), "show");
                     },
                     "layouts-prv8.png", [](contextoCena& c) {
                         auto* w = c.janela->janela<frmCadTecladoPRV8>();
                         auto* l = w ? w->findChild<QListWidget*>(QStringLiteral("ListaLayouts")) : nullptr;
                         auto* f = w ? w->findChild<QLineEdit*>(QStringLiteral("F0_2")) : nullptr;
                         return l && w->isEnabled() && primeiroCarregado(l) && f && !f->text().isEmpty();
                     }),
        // The PRV8 layout now on the fleet's first vehicle, held open until its picture is taken.
        {"layout-atual-prv8",
         [](contextoCena& c) {
             roteirizarLayoutsTeclado(c);
             c.dialogo = [](QDialog* d) {
                 if (d->objectName() != QLatin1String("frmLayoutAtualPRV8"))
                     return int(QDialog::Rejected);
                 d->show();
                 QEventLoop laco;
                 QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
                 laco.exec();
                 return int(QDialog::Rejected);
             };
             // Here too the dialog comes with the reply, and the function above holds it by its
             // name.
             c.janela->principal()->getLayoutAtualPRV8(c.janela->tabela(), c.frota->veiculos.first().veioid);
         },
         [](contextoCena&) {
             QWidget* d = avulsa("frmLayoutAtualPRV8");
             return d && d->isVisible();
         },
         [](contextoCena&) { return avulsa("frmLayoutAtualPRV8"); }, "layout-atual-prv8.png"},
        // The QLTR macro dialog with the worked macro: two lines, three fields and the simulation.
        {"macro-qltr",
         [](contextoCena&) {
             // Made without a parent or the session, from the worked macro alone; the scene finds
             // it again by the name given here.
             auto* d = new frmMacro(qltrTeste::macroEntrega(), QString(), 1, 1);
             d->setObjectName(QStringLiteral("cenaMacroQltr"));
             d->setAttribute(Qt::WA_DeleteOnClose);
             d->show();
         },
         [](contextoCena&) {
             QWidget* w = avulsa("cenaMacroQltr");
             return w && w->isVisible();
         },
         [](contextoCena&) { return avulsa("cenaMacroQltr"); }, "macro-qltr.png"},
        // The QLTR layout register with a layout opened on tab F2 (the worked macro on key 3).
        cenaDeJanela("layout-macro-qltr", "frmCadLayoutMacro",
                     [](contextoCena& c) {
                         qltrTeste::roteirizar(c.central->principal(),
                                               {{5, QStringLiteral("Entregas"), QStringLiteral("operador"),
                                                 qltrTeste::configuracaoExemplo()},
                                                {6, QStringLiteral("Coleta"), QStringLiteral("ana"), QString()}});
                         QMetaObject::invokeMethod(c.janela->janela("frmCadLayoutMacro"), "show");
                     },
                     "layout-macro-qltr.png", [](contextoCena& c) {
                         auto* w = c.janela->janela<frmCadLayoutMacro>();
                         if (!w || !w->isEnabled() || w->lista()->count() == 0)
                             return false;
                         // Done at the first look that finds the list: the first layout is chosen
                         // and the second tab brought forward. Later looks find a current item and
                         // leave both alone.
                         if (!w->lista()->currentItem()) {
                             w->lista()->setCurrentRow(0);
                             if (auto* abas = w->findChild<QTabWidget*>(QStringLiteral("tabMacros")))
                                 abas->setCurrentIndex(1);
                         }
                         // The key's text arrives with the layout's detail, so it tells that the
                         // detail is in place.
                         return w->botao(7)->text() == QLatin1String("Entrega");
                     }),
        // The macros of the QLTR layout on the fleet's first vehicle, held open until its picture is taken.
        {"lista-qltr",
         [](contextoCena& c) {
             // Only the first layout is scripted here, as the picture is of the macros on a
             // vehicle and not of the register.
             qltrTeste::roteirizar(c.central->principal(), {{5, QStringLiteral("Entregas"), QStringLiteral("operador"),
                                                             qltrTeste::configuracaoExemplo()}});
             c.dialogo = [](QDialog* d) {
                 if (d->objectName() != QLatin1String("dialogoListaEmbarcada"))
                     return int(QDialog::Rejected);
                 d->show();
                 QEventLoop laco;
                 QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
                 laco.exec();
                 return int(QDialog::Rejected);
             };
             c.janela->principal()->getLayoutQLTRAtual(c.janela->tabela(), c.frota->veiculos.first().veioid);
         },
         [](contextoCena&) {
             QWidget* d = avulsa("dialogoListaEmbarcada");
             return d && d->isVisible();
         },
         [](contextoCena&) { return avulsa("dialogoListaEmbarcada"); }, "lista-qltr.png"},
        // The form sender of the worked macro.
        {"formulario-qltr",
         [](contextoCena&) {
             auto* f = new frmEnviarFormularioQLTR(QStringLiteral("ORV-2040"), QStringLiteral("Entrega"),
                                                   qltrTeste::macroEntrega());
             f->setObjectName(QStringLiteral("cenaFormularioQltr"));
             f->setAttribute(Qt::WA_DeleteOnClose);
             f->show();
         },
         [](contextoCena&) {
             QWidget* w = avulsa("cenaFormularioQltr");
             return w && w->isVisible();
         },
         [](contextoCena&) { return avulsa("cenaFormularioQltr"); }, "formulario-qltr.png"},
        // The ZPT embedded-action layouts: two layouts, the first one's three actions boarded.
        cenaDeJanela("layouts-acoes-zpt", "frmCadLayoutAcaoEmbarcadaKRX600", roteirizarLayoutsAcoes,
                     "layouts-acoes-zpt.png", [](contextoCena& c) {
                         auto* w = c.janela->janela<frmCadLayoutAcaoEmbarcadaKRX600>();
                         auto* l = w ? w->findChild<QListWidget*>(QStringLiteral("lstwAcoesEmbarcadas")) : nullptr;
                         return l && l->count() == 3;
                     }),
        // Its "Novo layout" dialog with a name typed, held open until its picture is taken.
        {"novo-layout-acoes-zpt",
         [](contextoCena& c) {
             c.dialogo = [](QDialog* d) {
                 if (d->objectName() != QLatin1String("dlgNovoLayout"))
                     return int(QDialog::Rejected);
                 // Typed before the dialog is shown, so the picture does not depend on a later
                 // change.
                 d->findChild<QLineEdit*>(QStringLiteral("nome"))->setText(QStringLiteral("Rota Oeste"));
                 d->show();
                 QEventLoop laco;
                 QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
                 laco.exec();
                 return int(QDialog::Rejected);
             };
             auto* w = c.janela->janela<frmCadLayoutAcaoEmbarcadaKRX600>();
             // The window is shown first, then the button pressed, both from the event loop, since
             // the dialog behind the button is held open.
             QTimer::singleShot(0, w, [w] {
                 w->show();
                 w->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
             });
         },
         [](contextoCena&) {
             QWidget* d = avulsa("dlgNovoLayout");
             return d && d->isVisible();
         },
         [](contextoCena&) { return avulsa("dlgNovoLayout"); }, "novo-layout-acoes-zpt.png"},
        // The embedded actions on the fleet's first vehicle, the last boarding executed.
        cenaDeJanela("relatorio-acoes-zpt", "frmRelatorioAcaoEmbarcadaZpt",
                     [](contextoCena& c) {
                         auto* r = c.janela->janela<frmRelatorioAcaoEmbarcadaZpt>();
                         r->setVeioid(c.frota->veiculos.first().veioid);
                         // Filled through its setters, without a request to the central: the
                         // picture is of a report whose data is already there.
                         r->setAcoesEmbarcadas({{QString(), QStringLiteral("21"), QStringLiteral("Porta aberta em movimento")},
                                                {QString(), QStringLiteral("22"), QStringLiteral("Excesso de velocidade")},
                                                {QString(), QStringLiteral("23"), QStringLiteral("Parada fora da rota")}});
                         r->setStatusEmbarque('E', QStringLiteral("01/02/2026 10:20:30"));
                         r->show();
                     },
                     "relatorio-acoes-zpt.png"),
        // The description of one of them, as the server wrote it, held open until its picture is taken.
        {"visor-acao-zpt",
         [](contextoCena& c) {
             c.dialogo = [](QDialog* d) {
                 if (d->objectName() != QLatin1String("visorAcaoEmbarcada"))
                     return int(QDialog::Rejected);
                 d->show();
                 QEventLoop laco;
                 QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
                 laco.exec();
                 return int(QDialog::Rejected);
             };
             auto* r = c.janela->janela<frmRelatorioAcaoEmbarcadaZpt>();
             r->setVeioid(c.frota->veiculos.first().veioid);
             r->show();
             // The command is registered as if the report had asked for the description, with the
             // report as its owner. The ticket obtained is then used to hand it the reply
             // directly, with no exchange with the central.
             const quint16 ticket = c.janela->getConf()->novoComando(170, QVariant(), r);
             r->getAcaoEmbarcadaAtualKRX600Ok(
                 ticket, QStringLiteral("<h3>Porta aberta em movimento</h3><table border=1>"
                                        "<tr><td><b>Condição</b></td><td>velocidade &gt; 10 km/h e porta aberta</td></tr>"
                                        "<tr><td><b>Ação</b></td><td>Alarme sonoro e aviso à central</td></tr>"
                                        "<tr><td><b>Tempo</b></td><td>30 s</td></tr></table>"
                                        "<img src=\"file:///dev/zero\">"));
         },
         [](contextoCena&) {
             QWidget* d = avulsa("visorAcaoEmbarcada");
             return d && d->isVisible();
         },
         [](contextoCena&) { return avulsa("visorAcaoEmbarcada"); }, "visor-acao-zpt.png"},
        // The panic-test report of three vehicles, held open until its picture is taken.
        {"relatorio-panico",
         [](contextoCena& c) {
             using P = protocoloTeste;
             // The fleet's first three vehicles, by id; their plates are in the program's own
             // cache.
             QList<QByteArray> veiculos;
             for (int i = 0; i < 3; ++i)
                 veiculos << P::bloco({P::u32(0, c.frota->veiculos.at(i).veioid), P::u8(1, 1)});
             c.central->principal().roteiro('C', 346, {servidorTeste::ack(cargaTeste::blocoArrays(veiculos))});
             c.dialogo = segurarDialogo("dialogoRelatorio");
             c.janela->principal()->listVeiculosPanicoTeste(c.janela->tabela(), 0, 0);
         },
         [](contextoCena&) {
             QWidget* d = avulsa("dialogoRelatorio");
             return d && d->isVisible();
         },
         [](contextoCena&) { return avulsa("dialogoRelatorio"); }, "relatorio-panico.png"},
        // The AVL layout boarded on the fleet's first vehicle, its third entry chosen.
        {"layout-avl",
         [](contextoCena& c) {
             using P = protocoloTeste;
             // The texts are packed one after another, each ended by a zero byte. They are
             // Latin-1, so a character is one byte: Livre 9 takes 7 and its end one more. The
             // first eight are longer messages, the other 56 short ones.
             QByteArray textos;
             for (int i = 0; i < 64; ++i)
                 textos += (i < 8 ? QStringLiteral("Mensagem %1 do motorista").arg(i + 1) : QStringLiteral("Livre %1").arg(i + 1))
                               .toLatin1() + '\0';
             // The texts follow the block instead of being one of its fields; the block's last
             // field tells how many bytes come after it.
             c.central->principal().roteiro(
                 'C', 121,
                 {servidorTeste::ack(P::bloco({P::u32(0, 5), P::latin1(1, QStringLiteral("Rota Sul")),
                                               P::u32(2, quint32(textos.size()))}) + textos)});
             c.dialogo = segurarDialogo("dialogoListaEmbarcada", [](QDialog* d) {
                 if (auto* l = d->findChild<QListWidget*>(QStringLiteral("lista")))
                     l->setCurrentRow(2);
             });
             c.janela->principal()->getLayoutAtualAvl(c.janela->tabela(), c.frota->veiculos.first().veioid);
         },
         [](contextoCena&) {
             // This dialog has the same object name as the one in the QLTR list scene. That one
             // was closed after its own picture, so the name finds this one.
             QWidget* d = avulsa("dialogoListaEmbarcada");
             return d && d->isVisible();
         },
         [](contextoCena&) { return avulsa("dialogoListaEmbarcada"); }, "layout-avl.png"},
        // The login's progress while it connects, as a slow connect shows it (a box of its own:
        // the main window's is tied to its login).
        {"progresso-login",
         [](contextoCena& c) {
             auto* p = new frmProgresso(nullptr, c.janela->getConf());
             p->setObjectName(QStringLiteral("progressoDaCena"));
             p->setAttribute(Qt::WA_DeleteOnClose);
             p->conectando(QStringLiteral("central.exemplo.net"), 40150);
             p->show();
         },
         [](contextoCena&) { return avulsaVisivel("progressoDaCena"); },
         [](contextoCena&) { return avulsa("progressoDaCena"); }, "progresso-login.png"},
        // "&Cadastro" as the KRX600 fleet's login left it, open on the driving-time submenu.
        {"menu-cadastro",
         [](contextoCena& c) {
             // Making the entry active on the menu bar is what opens its menu. Nothing here waits
             // for a choice, so the steps return.
             for (QAction* a : c.janela->menuBar()->actions())
                 if (a->menu() && a->menu()->title() == QCoreApplication::translate("frmMain", "&Cadastro"))
                     c.janela->menuBar()->setActiveAction(a);
         },
         [](contextoCena& c) {
             QMenu* m = menuCadastro(c);
             if (!m || !m->isVisible())
                 return false;
             // The submenu is found by its translated title. If it is already open the scene is
             // ready; if not, it is opened at the right edge of its entry, and the next look finds
             // it.
             for (QAction* a : m->actions())
                 if (a->menu() && a->menu()->title() == QCoreApplication::translate("frmMain", "Tempo de Direção via Macro")) {
                     if (a->menu()->isVisible())
                         return true;
                     m->setActiveAction(a);
                     a->menu()->popup(m->mapToGlobal(m->actionGeometry(a).topRight()));
                 }
             return false;
         },
         [](contextoCena&) -> QWidget* { return nullptr; }, "menu-cadastro.png"},
        {"dialogo-velocidade-maxima", abrirVelocidadeMaxima,
         [](contextoCena&) { return g_dialogoCena && g_dialogoCena->isVisible(); },
         [](contextoCena&) -> QWidget* { return g_dialogoCena.data(); }, "dialogo-velocidade-maxima.png"},
        {"dialogo-texto-livre", abrirTextoLivre,
         [](contextoCena&) { return g_dialogoCena && g_dialogoCena->isVisible(); },
         [](contextoCena&) -> QWidget* { return g_dialogoCena.data(); }, "dialogo-texto-livre.png"},
        {"dialogo-inicio-operacao", abrirInicioOperacao,
         [](contextoCena&) { return g_dialogoCena && g_dialogoCena->isVisible(); },
         [](contextoCena&) -> QWidget* { return g_dialogoCena.data(); }, "dialogo-inicio-operacao.png"},
        {"janela-relatorio", abrirJanelaRelatorio,
         [](contextoCena&) { return g_dialogoCena && g_dialogoCena->isVisible(); },
         [](contextoCena&) -> QWidget* { return g_dialogoCena.data(); }, "janela-relatorio.png"},
        // The point-group names, the layout editor with named pages and a layout's points, and the
        // list picker with five points.
        cenaDeJanela("config-grupo-pontos", "frmConfigGrupoPonto",
                     [](contextoCena& c) {
                         roteirizarLayoutsPontos(c);
                         QMetaObject::invokeMethod(c.janela->janela("frmConfigGrupoPonto"), "show");
                     },
                     "config-grupo-pontos.png", [](contextoCena& c) {
                         auto* w = c.janela->janela<frmConfigGrupoPonto>();
                         // Group 6 is the first of the groups whose names come from the script
                         // alone, so a text there means that the reply has arrived.
                         return w && !w->edicao(6)->text().isEmpty();
                     }),
        cenaDeJanela("layout-pontos", "frmLayoutPonto",
                     [](contextoCena& c) {
                         roteirizarLayoutsPontos(c);
                         QMetaObject::invokeMethod(c.janela->janela("frmLayoutPonto"), "show");
                     },
                     "layout-pontos.png", [](contextoCena& c) {
                         auto* w = c.janela->janela<frmLayoutPonto>();
                         // The three points that the script puts in group 1.
                         return w && w->grupos().lista(1)->count() == 3;
                     }),
        {"selecao-pontos",
         [](contextoCena&) {
             // A picker on its own, with names and ids in two lists of the same order: the first
             // name goes with 501. One item is selected, so that the picture shows both states.
             auto* d = new frmSelecaoListWidget(nullptr);
             d->setObjectName(QStringLiteral("cenaSelecaoPontos"));
             d->setAttribute(Qt::WA_DeleteOnClose);
             d->carregarLista({QStringLiteral("Depósito Central"), QStringLiteral("Cliente Norte"),
                               QStringLiteral("Posto Rodovia"), QStringLiteral("Oficina Campinas"),
                               QStringLiteral("Cliente Sul")},
                              {501, 502, 503, 504, 505}, QCoreApplication::translate("frmLayoutPonto", "Lista de pontos"));
             d->findChild<QListWidget*>(QStringLiteral("lstwLista"))->item(1)->setSelected(true);
             d->show();
         },
         [](contextoCena&) {
             QWidget* d = avulsa("cenaSelecaoPontos");
             return d && d->isVisible();
         },
         [](contextoCena&) { return avulsa("cenaSelecaoPontos"); }, "selecao-pontos.png"},
        // The ZPT group names, the ZPT layout editor editing areas in two groups, and the point
        // file upload with a file chosen.
        cenaDeJanela("config-grupo-areas-zpt", "frmConfigGrupoAreasZpt",
                     [](contextoCena& c) {
                         roteirizarLayoutsAreasZpt(c);
                         QMetaObject::invokeMethod(c.janela->janela("frmConfigGrupoAreasZpt"), "show");
                     },
                     "config-grupo-areas-zpt.png", [](contextoCena& c) {
                         auto* w = c.janela->janela<frmConfigGrupoAreasZpt>();
                         // Until the reply comes the field has a default name that starts with
                         // this text. An empty check, as used for the point groups, would pass too
                         // early here.
                         return w && !w->edicao(6)->text().startsWith(QLatin1String("GrupoAreasZpt"));
                     }),
        cenaDeJanela("layout-areas-zpt", "frmLayoutAreasZpt",
                     [](contextoCena& c) {
                         roteirizarLayoutsAreasZpt(c);
                         auto* w = c.janela->janela<frmLayoutAreasZpt>();
                         QMetaObject::invokeMethod(w, "show");
                         // Once the first layout is shown, it is edited.
                         auto* relogio = new QTimer(w);
                         QObject::connect(relogio, &QTimer::timeout, w, [w, relogio] {
                             // The rows of group 1 tell that the layout is loaded; pressed sooner,
                             // the button would edit an empty one.
                             if (w->grupos().lista(1)->count() == 0)
                                 return;
                             // Stopped before the click, so that the editing is started just once.
                             relogio->stop();
                             relogio->deleteLater();
                             w->ui->btnEditar->click();
                         });
                         relogio->start(50);
                     },
                     "layout-areas-zpt.png", [](contextoCena& c) {
                         auto* w = c.janela->janela<frmLayoutAreasZpt>();
                         // Asks for the editing state besides the counts, as the same rows are
                         // there before the editing starts.
                         return w && w->editando() && w->grupos().lista(1)->count() == 2
                                && w->grupos().lista(2)->count() == 1;
                     }),
        cenaDeJanela("sequencia-pontos", "frmCadSequenciaPontos",
                     [](contextoCena& c) {
                         roteirizarLayoutsPontos(c);
                         auto* w = c.janela->janela<frmCadSequenciaPontos>();
                         QMetaObject::invokeMethod(w, "show");
                         w->ui->ledtArquivo->setText(QStringLiteral("/home/operador/pontos/clientes_sul.csv"));
                         // The second vehicle if there is one. With a single entry the index is 0,
                         // and with none it is -1, which means no choice.
                         w->ui->cmbVeiculoEmbarcar->setCurrentIndex(qMin(1, w->ui->cmbVeiculoEmbarcar->count() - 1));
                     },
                     "sequencia-pontos.png", [](contextoCena& c) {
                         auto* w = c.janela->janela<frmCadSequenciaPontos>();
                         return w && w->ui->cmbLayoutPontos->count() > 1;
                     }),
        // The groups of embedded points with a group of three points, and the ZPT area groups with
        // two groups and a vehicle chosen.
        cenaDeJanela("grupo-pontos", "frmCadGrupo",
                     [](contextoCena& c) {
                         roteirizarLayoutsPontos(c);
                         auto* w = c.janela->janela<frmCadGrupo>();
                         QMetaObject::invokeMethod(w, "show");
                         auto* relogio = new QTimer(w);
                         QObject::connect(relogio, &QTimer::timeout, w, [w, relogio] {
                             // The first group is chosen as soon as there is one, and the choice
                             // brings its points, which the scene then counts.
                             if (w->lstGrupos->count() == 0)
                                 return;
                             relogio->stop();
                             relogio->deleteLater();
                             w->lstGrupos->setCurrentRow(0);
                         });
                         relogio->start(50);
                     },
                     "grupo-pontos.png", [](contextoCena& c) {
                         auto* w = c.janela->janela<frmCadGrupo>();
                         return w && w->lstDentro->count() == 3;
                     }),
        cenaDeJanela("grupo-areas-zpt", "frmCadGrupoAreasZPT",
                     [](contextoCena& c) {
                         roteirizarLayoutsAreasZpt(c);
                         auto* w = c.janela->janela<frmCadGrupoAreasZPT>();
                         QMetaObject::invokeMethod(w, "show");
                         // As with the point sequence: the second entry, or the only one, or none.
                         w->ui->cbmVeiculos->setCurrentIndex(qMin(1, w->ui->cbmVeiculos->count() - 1));
                         auto* relogio = new QTimer(w);
                         QObject::connect(relogio, &QTimer::timeout, w, [w, relogio] {
                             // Waits for both scripted groups, so that the picture has the whole
                             // list, and then chooses the first, the one with two areas.
                             if (w->ui->lstwGrupoAreasZpt->count() < 2)
                                 return;
                             relogio->stop();
                             relogio->deleteLater();
                             w->ui->lstwGrupoAreasZpt->setCurrentRow(0);
                         });
                         relogio->start(50);
                     },
                     "grupo-areas-zpt.png", [](contextoCena& c) {
                         auto* w = c.janela->janela<frmCadGrupoAreasZPT>();
                         return w && w->ui->lstwAreaZptDentro->count() == 2;
                     }),
        cenaDeJanela("rotinas-agendadas", "frmRotinasAgendadas",
                     [](contextoCena& c) {
                         roteirizarRotinas(c);
                         c.janela->findChild<QAction*>(QStringLiteral("actAgendamentoMensal"))->trigger();
                     },
                     "rotinas-agendadas.png",
                     [](contextoCena& c) {
                         QTableWidget* t = tabelaRotinas(c);
                         if (!t || t->rowCount() != 4)
                             return false;
                         // The row is selected and the scene declared ready in the same look;
                         // imagemDe handles the pending events before it grabs, so the selection
                         // is painted.
                         t->selectRow(1);
                         return true;
                     }),
        {"editor-rotina",
         [](contextoCena& c) {
             roteirizarRotinas(c);
             // The editor stays open until its picture is taken (the scene closes it).
             c.dialogo = [](QDialog* d) {
                 g_editorRotina = d;
                 d->show();
                 QEventLoop espera;
                 QObject::connect(d, &QDialog::finished, &espera, &QEventLoop::quit);
                 espera.exec();
                 return int(QDialog::Rejected);
             };
             c.janela->findChild<QAction*>(QStringLiteral("actAgendamentoMensal"))->trigger();
             // Once the list is there, edit its first job.
             auto* relogio = new QTimer(qApp);
             QObject::connect(relogio, &QTimer::timeout, [relogio, &c] {
                 QTableWidget* t = tabelaRotinas(c);
                 if (!t || t->rowCount() == 0)
                     return;
                 relogio->deleteLater();
                 // The current row is what the edit button works on, so it is set before the
                 // click.
                 t->setCurrentCell(0, 2);
                 if (auto* b = c.janela->janela("frmRotinasAgendadas")->findChild<QPushButton*>(QStringLiteral("btnEditar")))
                     b->click();
             });
             relogio->start(100);
         },
         [](contextoCena&) { return g_editorRotina && g_editorRotina->isVisible(); },
         [](contextoCena&) { return static_cast<QWidget*>(g_editorRotina.data()); }, "editor-rotina.png"},
        cenaDeJanela("tipo-macro-rb72", "frmCadTipoMacroRb72",
                     [](contextoCena& c) {
                         roteirizarTiposMacro(c);
                         c.janela->findChild<QAction*>(QStringLiteral("actConfiguracaoMacroRb72"))->trigger();
                     },
                     "tipo-macro-rb72.png",
                     [](contextoCena& c) {
                         QObject* w = c.janela->janela("frmCadTipoMacroRb72");
                         auto* l = w ? w->findChild<QListWidget*>(QStringLiteral("lstwLista_2")) : nullptr;
                         auto* t = w ? w->findChild<QComboBox*>(QStringLiteral("comboBox")) : nullptr;
                         // Five macros and four types, as roteirizarTiposMacro serves them, and a
                         // macro already chosen by the window itself.
                         return l && t && l->count() == 5 && t->count() == 4 && l->currentItem();
                     }),
        cenaDeJanela("regras-td", "frmCadGrupoTDParametros",
                     [](contextoCena& c) {
                         roteirizarRegras(c);
                         c.janela->findChild<QAction*>(QStringLiteral("actRegras"))->trigger();
                     },
                     "regras-td.png",
                     [](contextoCena& c) {
                         QTableWidget* t = tabelaRegras(c);
                         return t && t->rowCount() == 4;
                     }),
        // The default rule chosen (the offer to make it the active one declined): "&Consultar".
        cenaDeJanela("regras-td-consulta", "frmCadGrupoTDParametros",
                     [](contextoCena& c) {
                         roteirizarRegras(c);
                         c.janela->findChild<QAction*>(QStringLiteral("actRegras"))->trigger();
                     },
                     "regras-td-consulta.png",
                     [](contextoCena& c) {
                         QTableWidget* t = tabelaRegras(c);
                         // All four rules have to be listed before one is pressed.
                         if (!t || t->rowCount() != 4)
                             return false;
                         if (t->currentRow() != 0) {
                             t->setCurrentCell(0, 0);
                             // Setting the cell by code does not emit itemPressed, and it is this
                             // signal that the window answers. The question it raises is declined
                             // by the operator, whose answer to a question is its second button.
                             // The row is current from then on, so it is pressed once.
                             emit t->itemPressed(t->item(0, 0));
                         }
                         auto* b = c.janela->janela("frmCadGrupoTDParametros")->findChild<QPushButton*>(QStringLiteral("btnEditar"));
                         // The button is enabled when the window has dealt with the press, and it
                         // then offers to consult the rule.
                         return b && b->isEnabled();
                     }),
        {"editor-regra-td",
         [](contextoCena& c) {
             roteirizarRegras(c);
             c.dialogo = [](QDialog* d) {
                 // Kept apart from the other editors' pointers; the scene's check looks at this
                 // one.
                 g_editorRegra = d;
                 d->show();
                 QEventLoop espera;
                 QObject::connect(d, &QDialog::finished, &espera, &QEventLoop::quit);
                 espera.exec();
                 return int(QDialog::Rejected);
             };
             c.janela->findChild<QAction*>(QStringLiteral("actRegras"))->trigger();
             auto* relogio = new QTimer(qApp);
             QObject::connect(relogio, &QTimer::timeout, [relogio, &c] {
                 QTableWidget* t = tabelaRegras(c);
                 if (!t || t->rowCount() < 2)
                     return;
                 relogio->deleteLater();
                 // The active rule's row: pressing it asks nothing and enables "Editar".
                 t->setCurrentCell(1, 0);
                 emit t->itemPressed(t->item(1, 0));
                 if (auto* b = c.janela->janela("frmCadGrupoTDParametros")->findChild<QPushButton*>(QStringLiteral("btnEditar")))
                     b->click();
             });
             relogio->start(100);
         },
         [](contextoCena&) { return g_editorRegra && g_editorRegra->isVisible(); },
         [](contextoCena&) { return static_cast<QWidget*>(g_editorRegra.data()); }, "editor-regra-td.png"},
        cenaDeJanela("regras-grupos", "frmRegrasXMotGrupo",
                     [](contextoCena& c) {
                         roteirizarRegrasGrupos(c);
                         c.janela->findChild<QAction*>(QStringLiteral("actVinculoRegrasGrupos"))->trigger();
                     },
                     "regras-grupos.png",
                     [](contextoCena& c) {
                         QObject* w = c.janela->janela("frmRegrasXMotGrupo");
                         auto* l = w ? w->findChild<QListWidget*>(QStringLiteral("tbwGruposRegra1")) : nullptr;
                         auto* r = w ? w->findChild<QComboBox*>(QStringLiteral("cbRegrasTo")) : nullptr;
                         // Four groups on the left, and four entries in the combo box for three
                         // scripted rules. Both come with replies.
                         if (!l || !r || l->count() != 4 || r->count() != 4)
                             return false;
                         // Changed at the first look that finds it different, which asks for that
                         // rule's groups. Later looks leave it alone and wait for the two groups
                         // to arrive.
                         if (r->currentIndex() != 2)
                             r->setCurrentIndex(2); // its list comes next
                         l->item(0)->setSelected(true);
                         auto* d = w->findChild<QListWidget*>(QStringLiteral("tbwGruposRegra2"));
                         return d && d->count() == 2;
                     }),
        cenaDeJanela("justificativas-td", "FrmCadJustificativaTempoDirecao",
                     [](contextoCena& c) {
                         roteirizarJustificativas(c);
                         c.janela->findChild<QAction*>(QStringLiteral("actJustificativas"))->trigger();
                     },
                     "justificativas-td.png",
                     [](contextoCena& c) {
                         QObject* w = c.janela->janela("FrmCadJustificativaTempoDirecao");
                         auto* l = w ? w->findChild<QListWidget*>(QStringLiteral("lstJornada")) : nullptr;
                         if (!l || l->count() != 4)
                             return false;
                         // Chosen only when the four names are in, as the list is filled again by
                         // the reply and the choice would be lost.
                         l->setCurrentRow(1);
                         return true;
                     }),
        {"editor-feriados",
         [](contextoCena& c) {
             roteirizarFeriados(c);
             c.dialogo = [](QDialog* d) {
                 g_editorFeriados = d;
                 d->show();
                 QEventLoop espera;
                 QObject::connect(d, &QDialog::finished, &espera, &QEventLoop::quit);
                 espera.exec();
                 return int(QDialog::Rejected);
             };
             c.janela->findChild<QAction*>(QStringLiteral("actCadastroFeriados"))->trigger();
             auto* relogio = new QTimer(qApp);
             QObject::connect(relogio, &QTimer::timeout, [relogio, &c] {
                 QObject* w = c.janela->janela("frmCadGrupoFeriado");
                 auto* t = w ? w->findChild<QTableWidget*>(QStringLiteral("twGrupos")) : nullptr;
                 // Both tables have to be listed, as the row pressed below is the second.
                 if (!t || t->rowCount() < 2)
                     return;
                 relogio->deleteLater();
                 t->setCurrentCell(1, 0); // "Nacionais 2024"
                 if (auto* b = w->findChild<QPushButton*>(QStringLiteral("btnEditar")))
                     b->click();
             });
             relogio->start(100);
         },
         [](contextoCena&) { return g_editorFeriados && g_editorFeriados->isVisible(); },
         [](contextoCena&) { return static_cast<QWidget*>(g_editorFeriados.data()); }, "editor-feriados.png"},
        cenaDeJanela("relatorios-td-gerados", "frmRelatoriosTDgerados",
                     [](contextoCena& c) {
                         roteirizarRelatoriosTD(c);
                         c.janela->findChild<QAction*>(QStringLiteral("actRelatoriosGerados"))->trigger();
                     },
                     "relatorios-td-gerados.png",
                     [](contextoCena& c) {
                         QObject* w = c.janela->janela("frmRelatoriosTDgerados");
                         auto* t = w ? w->findChild<QTableWidget*>(QStringLiteral("twRelatorios")) : nullptr;
                         return t && t->rowCount() == 5;
                     }),
        {"manutencao-ponto",
         [](contextoCena& c) { abrirPeloFiltro(c, "frmFiltroAjusteTempoDirecao", "2024-03-04 00:00", "2024-03-08 23:59"); },
         [](contextoCena&) {
             // Eleven rows come out of the eight scripted events for the period of the filter, so
             // this number follows the table that the window builds and not the script's count.
             if (!tabelaPontoCheia("lstMascros", 11))
                 return false;
             // A row is selected for the picture, in the same look that ends the wait.
             g_janelaPonto->findChild<QTableWidget*>(QStringLiteral("lstMascros"))->selectRow(2);
             return true;
         },
         [](contextoCena&) { return static_cast<QWidget*>(g_janelaPonto.data()); }, "manutencao-ponto.png"},
        {"lista-ausencias",
         [](contextoCena& c) { abrirPeloFiltro(c, "frmFiltroCadAusencia", "2024-03-01 00:00", "2024-03-31 00:00"); },
         [](contextoCena&) { return tabelaPontoCheia("lstAusencia", 3); },
         [](contextoCena&) { return static_cast<QWidget*>(g_janelaPonto.data()); }, "lista-ausencias.png"},
        cenaDeJanela("embarque-motoristas", "frmEmbarqueMultiplosMotoristas", abrirEmbarqueMotoristas,
                     "embarque-motoristas.png", embarqueComFalha),
        {"seletor-veiculos", abrirSeletorVeiculos,
         [](contextoCena&) { return g_seletor && g_seletor->isVisible(); },
         [](contextoCena&) -> QWidget* { return g_seletor.data(); }, "seletor-veiculos.png"},
        cenaDeJanela("grupos-veiculos", "frmCadGrupoVeiculos", abrirGruposVeiculos, "grupos-veiculos.png",
                     gruposCarregados),
        cenaDeJanela("cadastro-areas", "FrmCadAreaOnline", abrirCadastroAreas, "cadastro-areas.png", areasCarregadas),
        cenaDeJanela("rotograma-grupos", "frmRotogramaFalado", abrirRotograma, "rotograma-grupos.png",
                     rotogramaComResumo),
        // The copy dialog of the ZPT area "AREA", whose proposal AREA_1 is taken: its error line shows.
        {"copia-area",
         [](contextoCena& c) {
             c.dialogo = mostrarDialogoDaCena;
             abrirCadastroAreas(c);
             // The named area alone is selected, then the copy button is pressed once the register
             // has loaded.
             acionarNasAreas(c, {QStringLiteral("AREA")}, "btnCopiar");
         },
         [](contextoCena&) { return qobject_cast<FrmCadAreaJaEmbarcada*>(g_dialogoCena.data()) && g_dialogoCena->isVisible(); },
         [](contextoCena&) -> QWidget* { return g_dialogoCena.data(); }, "copia-area.png"},
        {"rotograma-popup", abrirPopupEmbarque,
         [](contextoCena&) { return qobject_cast<frmMsgPopup*>(g_dialogoCena.data()) && g_dialogoCena->isVisible(); },
         [](contextoCena&) -> QWidget* { return g_dialogoCena.data(); }, "rotograma-popup.png"},
        {"importar-areas",
         [](contextoCena& c) {
             // The false keeps the import dialog itself on the screen, with a path typed in.
             c.dialogo = [](QDialog* d) { return dialogoDeImportacao(d, false); };
             abrirCadastroAreas(c);
             // No names: the import does not work on selected rows.
             acionarNasAreas(c, {}, "btnImportarArea");
         },
         [](contextoCena&) { return qobject_cast<frmImpAreaModelo*>(g_dialogoCena.data()) && g_dialogoCena->isVisible(); },
         [](contextoCena&) -> QWidget* { return g_dialogoCena.data(); }, "importar-areas.png"},
        // A file with rows for both pages: bad names and a registered name, and layout errors.
        {"inconsistencias-areas",
         [](contextoCena& c) {
             // Static, so the folder is still there when the file is read, after these steps have
             // returned. It is removed when the program ends.
             static QTemporaryDir pasta;
             g_arquivoCena = pasta.filePath(QStringLiteral("areas_clientes.txt"));
             // The file is closed and written out when the steps return. The import is pressed
             // later, from a timer, and finds it complete.
             QFile f(g_arquivoCena);
             // The bytes are Latin-1, with CR LF line ends. The word after the first escape is cut
             // into two literals because a hexadecimal escape goes on for as long as the digits
             // do: the letter a would be taken as part of the number.
             if (f.open(QIODevice::WriteOnly))
                 f.write("\"CIR\";\"Pra\xe7" "a Central\";\"Entrega\";150;-25.42,-49.27\r\n"
                         "\"ZPT\";\"AREA\";\"Centro\";-25.41,-49.28;-25.43,-49.26\r\n"
                         "\"POL\";\"Galp\xe3o\";\"Doca\";-25.5,-49.1;-25.6,-49.2;-25.7,-49.0\r\n"
                         "\"CIR\";\"Cliente Sul\";\"Raio\";70000;-25,4,-49,2\r\n"
                         "\"ZPT\";\"Deposito\";Sem aspas;-25.1,-49.1;-25.1,-49.2\r\n"
                         "\"XYZ\";\"Linha\";\"solta\";1\r\n");
             // The true makes the first dialog go on with the file, so that the one held for the
             // picture is the list of inconsistencies.
             c.dialogo = [](QDialog* d) { return dialogoDeImportacao(d, true); };
             abrirCadastroAreas(c);
             acionarNasAreas(c, {}, "btnImportarArea");
         },
         [](contextoCena&) {
             return qobject_cast<frmImpAreaInconsistencias*>(g_dialogoCena.data()) && g_dialogoCena->isVisible();
         },
         [](contextoCena&) -> QWidget* { return g_dialogoCena.data(); }, "inconsistencias-areas.png"},
        // The web map on the stand-in page with the three areas, taken from the screen (the view
        // draws through a path that a widget grab does not see).
        {"mapa-areas",
         [](contextoCena& c) {
             c.dialogo = mostrarDialogoDaCena;
             abrirCadastroAreas(c);
             // A first timer, inside this call, waits for the register and selects the three
             // areas. The second, below, waits for that selection.
             acionarNasAreas(c, {QStringLiteral("AREA"), QStringLiteral("AREA_1"), QStringLiteral("Pátio Norte")},
                             "btnSelecionarTudo");
             auto* w = c.janela->janela<FrmCadAreaOnline>();
             auto* passo = new QTimer(w);
             QObject::connect(passo, &QTimer::timeout, w, [w, passo] {
                 auto* t = w->findChild<QTableWidget*>(QStringLiteral("listaAreas"));
                 // The edit button works on the selected rows, so it is pressed only with all
                 // three of them.
                 if (t->selectionModel()->selectedRows().size() != 3)
                     return;
                 // Stopped before the click, whose dialog is held open in a loop where this timer
                 // would go on ticking.
                 passo->stop();
                 passo->deleteLater();
                 w->findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
             });
             passo->start(100);
         },
         mapaDesenhado, [](contextoCena&) -> QWidget* { return g_dialogoCena.data(); }, "mapa-areas.png"},
        {"rotograma-setas", abrirEditorSetas, setasDesenhadas,
         [](contextoCena&) -> QWidget* { return g_editorSetas.data(); }, "rotograma-setas.png"},
        cenaDeJanela("rotograma", "frmRotogramaFalado", abrirRotograma, "rotograma.png", rotogramaCarregado),
        {"rotograma-nome", abrirNomeRotograma,
         [](contextoCena&) { return qobject_cast<InputDialog*>(g_dialogoCena.data()) && g_dialogoCena->isVisible(); },
         [](contextoCena&) -> QWidget* { return g_dialogoCena.data(); }, "rotograma-nome.png"},
        {"associar-motoristas", abrirAssociarMotoristas,
         [](contextoCena&) {
             if (!g_associar || !g_associar->isVisible())
                 return false;
             // The button that moves drivers is enabled, so the driver chosen by the steps' timer
             // has been taken in by the dialog.
             auto* d = g_associar->findChild<QPushButton*>(QStringLiteral("pushButton_2"));
             return d && d->isEnabled();
         },
         [](contextoCena&) -> QWidget* { return g_associar.data(); }, "associar-motoristas.png"},
        cenaDeJanela("cadastro-motoristas", "frmCadMotorista",
                     [](contextoCena& c) {
                         roteirizarMotoristas(c);
                         c.janela->findChild<QAction*>(QStringLiteral("actMotorista"))->trigger();
                     },
                     "cadastro-motoristas.png"),
        {"editor-motorista",
         [](contextoCena& c) {
             roteirizarMotoristas(c);
             // The editor stays open until its picture is taken (the scene closes it).
             c.dialogo = [](QDialog* d) {
                 g_editorMotorista = d;
                 d->show();
                 QEventLoop espera;
                 QObject::connect(d, &QDialog::finished, &espera, &QEventLoop::quit);
                 espera.exec();
                 return int(QDialog::Rejected);
             };
             c.janela->findChild<QAction*>(QStringLiteral("actMotorista"))->trigger();
             // Once the list is there, edit its first driver.
             auto* relogio = new QTimer(qApp);
             QObject::connect(relogio, &QTimer::timeout, [relogio, &c] {
                 QListWidget* l = listaMotoristas(c);
                 if (!l || l->count() == 0)
                     return;
                 relogio->deleteLater();
                 // The row opened is the last of the list. The detail scripted for request 315 is
                 // the same for whichever driver is asked for.
                 l->setCurrentRow(l->count() - 1);
                 QObject* w = c.janela->janela("frmCadMotorista");
                 if (auto* b = w->findChild<QPushButton*>(QStringLiteral("btnEditar")))
                     b->click();
             });
             relogio->start(100);
         },
         [](contextoCena&) { return g_editorMotorista && g_editorMotorista->isVisible(); },
         [](contextoCena&) { return static_cast<QWidget*>(g_editorMotorista.data()); }, "editor-motorista.png"},
        {"cadastro-logins", abrirCadastroLogins,
         [](contextoCena& c) {
             auto* w = c.janela->janela<frmCadLogin>();
             // The vehicles given to the chosen login arrive after the logins, so they tell that
             // the register is complete.
             return w && w->isVisible() && w->lstwVeicPerm->count() > 0;
         },
         [](contextoCena& c) -> QWidget* { return c.janela->janela<frmCadLogin>(); }, "cadastro-logins.png"},
        {"editor-login", abrirEditorLogin,
         [](contextoCena& c) {
             auto* w = c.janela->janela<frmCadLogin>();
             return w && w->editor()->isVisible();
         },
         [](contextoCena& c) -> QWidget* {
             auto* w = c.janela->janela<frmCadLogin>();
             return w ? w->editor() : nullptr;
         },
         "editor-login.png"},
        // The notifications dialog with two groups, from the server's notification events.
        {"notificacoes",
         [](contextoCena& c) {
             // One text for each notification, its parts separated by bars. The second part is 1
             // in two of them and 2 in the third, which makes the two groups that the scene waits
             // for.
             const char* const avisos[] = {
                 "9001|1|Sinal Direcionado|Sinal direcionado ao veículo|AER-6581|16-12-2026 09:12:00",
                 "9002|1|Sinal Direcionado|Sinal direcionado ao veículo|AGH-2488|16-12-2026 09:20:41",
                 "9003|2|Sinal Retirado|Sinal retirado do veículo|AGR-7744|16-12-2026 10:02:13",
             };
             for (const char* a : avisos)
                 c.central->eventos().enviarEvento(
                     9, 1, protocoloTeste::bloco({protocoloTeste::latin1(0, QString::fromUtf8(a))}));
         },
         [](contextoCena& c) {
             auto* d = c.janela->janela<frmNotificacaoMovira>();
             // Two top-level items mean that all the events have come in, as the third one opens
             // the second group.
             if (!d || d->atuais()->arvore()->topLevelItemCount() < 2)
                 return false;
             // Its entry is shown to risk-management companies; the session's client is not one.
             if (!d->isVisible())
                 d->show();
             return d->isVisible();
         },
         [](contextoCena& c) -> QWidget* { return c.janela->janela<frmNotificacaoMovira>(); }, "notificacoes.png"},
        // The chat login opened from the table with a plate, a name typed.
        {"chat-login",
         [](contextoCena& c) {
             if (auto* w = c.janela->janela<frmChatLogin>()) {
                 // Shows the window for the given plate; the name is typed afterwards, so that
                 // opening it does not clear the field.
                 w->mostraTelaLogin(QStringLiteral("AER-6581"));
                 if (auto* nome = w->findChild<QLineEdit*>(QStringLiteral("edtNome")))
                     nome->setText(QStringLiteral("Operador Central"));
             }
         },
         [](contextoCena& c) {
             auto* w = c.janela->janela<frmChatLogin>();
             return w && w->isVisible();
         },
         [](contextoCena& c) -> QWidget* { return c.janela->janela<frmChatLogin>(); }, "chat-login.png"},
        // The vehicle window of the worked vehicle, opened as Ctrl+G opens it, on its data page.
        cenaDeJanela("janela-veiculo", "frmVeiculo",
                     [](contextoCena& c) { c.janela->mostrarVeiculo(c.frota->veiculos.at(1).veioid); },
                     "janela-veiculo.png"),
        // The same vehicle's security page after its keypad password was decoded: the position,
        // the operation asked for and the map of the place.
        {"janela-veiculo-seguranca",
         [](contextoCena& c) {
             using P = protocoloTeste;
             // The day is taken from today's date, so that the reply fits the day on which the
             // test is run. The 240 is one of the actuators that prepararVeiculoDaCena gives this
             // vehicle, so the window can name it.
             c.central->principal().roteiro(
                 'C', 201,
                 {servidorTeste::ack(P::bloco({P::real(0, -25.4284), P::real(1, -49.2733),
                                               P::u8(2, quint8(QDate::currentDate().day())),
                                               P::latin1(3, QStringLiteral("14:05")), P::u8(4, 'S'), P::u8(5, 240),
                                               P::u8(6, 0)}))});
             c.janela->mostrarVeiculo(c.frota->veiculos.at(1).veioid);
         },
         [](contextoCena& c) {
             auto* w = c.janela->janela<frmVeiculo>();
             if (!w || !w->isVisible())
                 return false;
             // The empty field marks the first look with the window visible: the page is chosen,
             // the field filled and the button pressed, once. The later looks find the field
             // filled and go on to the results.
             if (w->ledtSenha600->text().isEmpty()) {
                 w->tabWidget->setCurrentWidget(w->tabSegurancaAtuacao);
                 w->ledtSenha600->setText(QStringLiteral("K7Q2M-X4T9B-C3N8P"));
                 w->btnValidarSenha600->click();
                 return false;
             }
             // The map's picture and the text of the operation come by separate ways, so both are
             // waited for.
             return !w->lblImagemMapa->pixmap(Qt::ReturnByValue).isNull() && !w->lblTextOp01->text().isEmpty();
         },
         [](contextoCena& c) -> QWidget* { return c.janela->janela<frmVeiculo>(); }, "janela-veiculo-seguranca.png"},
        // The fleet's first vehicle, with its 1,000 pending occurrences, opened on its alerts page.
        {"janela-veiculo-alertas",
         [](contextoCena& c) {
             auto* w = c.janela->janela<frmVeiculo>();
             // Before the vehicle is shown, because it decides the page on which the window opens.
             w->setAbrirAbaAlertas(true);
             c.janela->mostrarVeiculo(c.frota->veiculos.first().veioid);
         },
         [](contextoCena& c) {
             auto* w = c.janela->janela<frmVeiculo>();
             if (!w || !w->isVisible() || w->tabWidget->currentWidget() != w->tabAlertas)
                 return false;
             auto* arvore = w->tabAlertas->findChild<QTreeWidget*>();
             // The tree needs a group and at least one occurrence in it, as the first occurrence
             // is expanded below.
             if (!arvore || arvore->topLevelItemCount() == 0 || arvore->topLevelItem(0)->childCount() == 0)
                 return false;
             arvore->topLevelItem(0)->child(0)->setExpanded(true);
             return true;
         },
         [](contextoCena& c) -> QWidget* { return c.janela->janela<frmVeiculo>(); }, "janela-veiculo-alertas.png"},
        {"cadastro-logins-grupos", abrirCadastroLoginsGrupos,
         [](contextoCena& c) {
             auto* w = c.janela->janela<frmCadLogin>();
             // The logins' lists come first, then the groups and last their vehicles. The checks
             // follow that order, so the last one reads the first group's children only when there
             // is a first group.
             if (!w || !w->isVisible() || w->carregandoGrupos() || w->lstGrpVeicPerm->topLevelItemCount() == 0 ||
                 w->lstGrpVeicNaoPerm->topLevelItemCount() == 0 || w->lstGrpVeicPerm->topLevelItem(0)->childCount() == 0)
                 return false;
             // Both trees are opened in the look that ends the wait, so the vehicles are in the
             // picture and not just the groups.
             w->lstGrpVeicNaoPerm->expandAll();
             w->lstGrpVeicPerm->expandAll();
             return true;
         },
         [](contextoCena& c) -> QWidget* { return c.janela->janela<frmCadLogin>(); }, "cadastro-logins-grupos.png"},
        {"log-relatorio", abrirLogRelatorio,
         [](contextoCena& c) {
             auto* w = c.janela->janela<frmLog>();
             return w && w->isVisible() && w->form()->cmbAcaoEmbarcadaZPT->count() > 1;
         },
         [](contextoCena& c) -> QWidget* { return c.janela->janela<frmLog>(); }, "log-relatorio.png"},
        cenaDeJanela("cadastro-alertas-zpt", "frmCadEventoKRX600", abrirAlertasZpt, "cadastro-alertas-zpt.png",
                     [](contextoCena& c) {
                         auto* w = c.janela->janela<frmCadEventoKRX600>();
                         if (w->lstEventos()->count() == 0)
                             return false;
                         // The editing is started once; the condition after it then waits for all
                         // the rows of the scripted texts, two and three.
                         if (!w->editando()) {
                             w->lstEventos()->setCurrentRow(0);
                             QMetaObject::invokeMethod(w, "editar");
                         }
                         return w->linhasCondicao().size() == 2 && w->linhasAcao().size() == 3;
                     }),
        // Browsing, the alert chosen: the vehicles without and with it, each text whole, at a
        // small size of the window.
        cenaDeJanela("cadastro-alertas-zpt-veiculos", "frmCadEventoKRX600",
                     [](contextoCena& c) {
                         abrirAlertasZpt(c);
                         // After abrirAlertasZpt, which gives the window its usual size.
                         c.janela->janela<frmCadEventoKRX600>()->resize(560, 700);
                     },
                     "cadastro-alertas-zpt-veiculos.png",
                     [](contextoCena& c) {
                         auto* w = c.janela->janela<frmCadEventoKRX600>();
                         if (w->lstEventos()->count() == 0)
                             return false;
                         // Choosing the alert without editing it is what brings the two lists of
                         // vehicles.
                         if (!w->lstEventos()->currentItem())
                             w->lstEventos()->setCurrentRow(0);
                         return w->lstVeiculosFora()->count() > 0;
                     }),
        cenaDeJanela("cadastro-alertas-geral", "frmCadEvento", [](contextoCena& c) { abrirAlertasLinha(c, kLinhasAlertas[0]); }, "cadastro-alertas-geral.png",
                     [](contextoCena& c) { return alertaEmEdicao(c, kLinhasAlertas[0].classe); }),
        cenaDeJanela("cadastro-alertas-yrq", "frmCadEventoYrq", [](contextoCena& c) { abrirAlertasLinha(c, kLinhasAlertas[1]); }, "cadastro-alertas-yrq.png",
                     [](contextoCena& c) { return alertaEmEdicao(c, kLinhasAlertas[1].classe); }),
        cenaDeJanela("cadastro-alertas-motos", "frmCadEventoMotos", [](contextoCena& c) { abrirAlertasLinha(c, kLinhasAlertas[2]); }, "cadastro-alertas-motos.png",
                     [](contextoCena& c) { return alertaEmEdicao(c, kLinhasAlertas[2].classe); }),
        cenaDeJanela("cadastro-alertas-plonvatra", "frmCadEventoPlonvatra", [](contextoCena& c) { abrirAlertasLinha(c, kLinhasAlertas[3]); }, "cadastro-alertas-plonvatra.png",
                     [](contextoCena& c) { return alertaEmEdicao(c, kLinhasAlertas[3].classe); }),
        cenaDeJanela("cadastro-alertas-quenzil-light", "frmCadEventoQuenzilLight", [](contextoCena& c) { abrirAlertasLinha(c, kLinhasAlertas[4]); }, "cadastro-alertas-quenzil-light.png",
                     [](contextoCena& c) { return alertaEmEdicao(c, kLinhasAlertas[4].classe); }),
        cenaDeJanela("cadastro-alertas-movira", "frmCadEventoMoviraDadevorizeri", [](contextoCena& c) { abrirAlertasLinha(c, kLinhasAlertas[5]); }, "cadastro-alertas-movira.png",
                     [](contextoCena& c) { return alertaEmEdicao(c, kLinhasAlertas[5].classe); }),
        cenaDeJanela("cancelar-comando", "frmCancelarComando", abrirCancelarComando, "cancelar-comando.png",
                     [](contextoCena& c) { return c.janela->janela<frmCancelarComando>()->tabela()->rowCount() == 3; }),
        // The list makes its first action current by itself: its details show as they arrive.
        cenaDeJanela("acao-embarcada", "frmCadAcaoEmbarcada", abrirAcaoEmbarcada, "acao-embarcada.png",
                     [](contextoCena& c) {
                         auto* w = c.janela->janela<frmCadAcaoEmbarcada>();
                         if (w->lista()->count() == 0)
                             return false;
                         // The name and the rows of the first slot come from the detail's reply.
                         // The first row must also be visible: a row just added is in the layout
                         // before it is on the screen.
                         return !w->nome()->text().isEmpty() && w->macro(0).vbloEvento->count() == 2 &&
                                w->macro(0).vbloEvento->itemAt(0)->widget()->isVisible();
                     }),
        cenaDeJanela("grupo-comandos", "frmCadGrupoComando", abrirGrupoComandos, "grupo-comandos.png",
                     [](contextoCena& c) {
                         auto* w = c.janela->janela<frmCadGrupoComando>();
                         if (!w->isEnabled() || w->lista()->count() == 0)
                             return false;
                         // Chosen by the scene if the register has not done it, and left alone at
                         // the later looks.
                         if (!w->lista()->currentItem())
                             w->lista()->setCurrentRow(0);
                         return w->linhas().size() == 4 && w->linhas().first()->isVisible();
                     }),
        cenaDeJanela("grupo-comandos-pequeno", "frmCadGrupoComando", abrirGrupoComandosPequeno,
                     "grupo-comandos-pequeno.png",
                     [](contextoCena& c) {
                         auto* w = c.janela->janela<frmCadGrupoComando>();
                         if (!w->isEnabled() || w->lista()->count() == 0)
                             return false;
                         if (!w->lista()->currentItem())
                             QMetaObject::invokeMethod(w, "btnAdicionar_clicked");
                         // A new group opens with eight rows, where the loaded one in the scene
                         // before shows four, so the count tells the two states apart.
                         return w->linhas().size() == 8 && w->linhas().first()->isVisible();
                     }),
        {"popup-arquivo-salvo", abrirPopupArquivoSalvo, [](contextoCena&) { return caixaAberta() != nullptr; },
         [](contextoCena&) -> QWidget* { return caixaAberta(); }, "popup-arquivo-salvo.png"},
        // The settings on "Geral", then on "Região e Idioma".
        {"configuracoes", abrirConfiguracoes,
         [](contextoCena& c) {
             auto* d = c.janela->janela<frmConfig>();
             return d && d->isVisible();
         },
         [](contextoCena& c) -> QWidget* { return c.janela->janela<frmConfig>(); }, "configuracoes.png"},
        {"configuracoes-regiao",
         [](contextoCena& c) {
             auto* d = c.janela->janela<frmConfig>();
             // The dialog was closed after the picture of the scene before this one, so it is
             // opened again. Where it is still open only the page changes.
             if (d && !d->isVisible())
                 abrirConfiguracoes(c);
             if (d)
                 d->form()->tbwConfiguracao->setCurrentWidget(d->form()->tabRegiaoIdioma);
         },
         [](contextoCena& c) {
             auto* d = c.janela->janela<frmConfig>();
             return d && d->isVisible() && d->form()->tbwConfiguracao->currentWidget() == d->form()->tabRegiaoIdioma;
         },
         [](contextoCena& c) -> QWidget* { return c.janela->janela<frmConfig>(); }, "configuracoes-regiao.png"},
        {"perfis-ip", abrirPerfisIp,
         [](contextoCena& c) {
             auto* d = c.janela->janela<frmConfig>();
             // Two profiles are scripted, and the combo box has one entry more.
             if (!d || !d->isVisible() || d->form()->cbPerfil->count() < 3)
                 return false;
             d->form()->tbwConfiguracao->setCurrentWidget(d->form()->tabRestringirIP);
             // The look works in steps, told by the dialog's mode: 0 is where it starts, and
             // choosing a profile moves it on. The slot is called by name, as a choice made by
             // code does not emit activated.
             if (d->getModoPerfil() == 0) {
                 d->form()->cbPerfil->setCurrentIndex(1);
                 QMetaObject::invokeMethod(d, "on_cbPerfil_activated", Q_ARG(int, 1));
             }
             // The profile is loaded when its two addresses are listed. The button then starts the
             // editing, which is mode 2, the one the scene waits for.
             if (d->getModoPerfil() == 4 && d->linhasIp().size() == 2)
                 d->form()->pushButtonB->click();
             return d->getModoPerfil() == 2;
         },
         [](contextoCena& c) -> QWidget* { return c.janela->janela<frmConfig>(); }, "perfis-ip.png"},
        {"senha",
         [](contextoCena& c) {
             if (QAction* a = c.janela->findChild<QAction*>(QStringLiteral("actAlterarSenha")))
                 a->trigger();
         },
         [](contextoCena& c) {
             auto* d = c.janela->janela<frmSenha>();
             return d && d->isVisible();
         },
         [](contextoCena& c) -> QWidget* { return c.janela->janela<frmSenha>(); }, "senha.png"},
        // The icon dialog with its colour list open: the whole screen, the list is a window of its own.
        {"icone-veiculo",
         [](contextoCena& c) {
             c.dialogo = [](QDialog* d) {
                 g_dialogoCena = d;
                 d->show();
                 if (auto* f = qobject_cast<frmConfigurarIconeVeiculo*>(d)) {
                     // Vehicles 0 and 2 are selected, with one left out in between.
                     f->lstwVeiculos->item(0)->setSelected(true);
                     f->lstwVeiculos->item(2)->setSelected(true);
                     // A little later, so that the dialog is on the screen and laid out when the
                     // list opens under its combo box.
                     QTimer::singleShot(200, f, [f] { f->cmbIcone->showPopup(); });
                 }
                 QEventLoop laco;
                 QObject::connect(d, &QDialog::finished, &laco, &QEventLoop::quit);
                 laco.exec();
                 return int(QDialog::Rejected);
             };
             // Posted, because the action runs the dialog and would return only when it is closed.
             if (QAction* a = c.janela->findChild<QAction*>(QStringLiteral("actIconeVeiculo")))
                 QTimer::singleShot(0, a, &QAction::trigger);
         },
         [](contextoCena&) {
             auto* f = qobject_cast<frmConfigurarIconeVeiculo*>(g_dialogoCena.data());
             // Both windows have to be up, the dialog and the list of colours over it.
             return f && f->isVisible() && f->cmbIcone->view()->isVisible();
         },
         [](contextoCena&) -> QWidget* { return nullptr; }, "icone-veiculo.png"},
        // The report viewer on page 2 of a three-page report.
        {"relatorio-visor",
         [](contextoCena& c) {
             // The pages are joined in one array, each ended by a zero byte. The texts are Latin-1
             // bytes, and one word is cut in two literals because the letter c after the escape
             // would be read as another hexadecimal digit.
             const QByteArray paginas =
                 QByteArray("<h2>Relat\xf3rio de frota</h2><p>P\xe1gina 1</p>") + '\0' +
                 QByteArray("<h2>Ve\xed" "culos em opera\xe7\xe3o</h2><table border='1'><tr><th>Placa</th><th>Km</th>"
                            "</tr><tr><td>ABC1234</td><td>1.250</td></tr><tr><td>DEF5678</td><td>980</td></tr>"
                            "</table><p>P\xe1gina 2</p>") +
                 '\0' + QByteArray("<p>P\xe1gina 3</p>") + '\0';
             auto* v = new frmRelatorio(paginas, c.janela, c.janela->getConf());
             v->setObjectName(QStringLiteral("cenaRelatorioVisor"));
             v->setAttribute(Qt::WA_DeleteOnClose);
             v->resize(640, 480);
             v->show();
             // The viewer opens on the first page; this goes on to the second.
             if (auto* a = v->findChild<QAction*>(QStringLiteral("actPgProx")))
                 a->trigger();
         },
         [](contextoCena&) {
             auto* v = qobject_cast<frmRelatorio*>(avulsa("cenaRelatorioVisor"));
             // Pages are counted from 0, so 1 is the second page.
             return v && v->isVisible() && v->getPaginaAtual() == 1;
         },
         [](contextoCena&) { return avulsa("cenaRelatorioVisor"); }, "relatorio-visor.png"},
        // The positions report with three cached rows, the second a satellite free-text message.
        cenaDeJanela("relatorio-posicoes", "frmRelatorioPosicoes",
                     [](contextoCena& c) {
                         cliConf* conf = c.janela->getConf();
                         // Emptied first, so that the report has just the three rows below.
                         conf->limparRelatorioPosicoes();
                         const quint8 satelites[] = {0, 2, 1};
                         // The rows go ten minutes apart, 10:10, 10:20 and 10:30, and move a
                         // hundredth of a degree each time, so they can be told apart in the
                         // picture.
                         for (int i = 0; i < 3; ++i)
                             conf->insRelatorioPosicoes(dadosRelatorioPosicoes(
                                 QStringLiteral("2024-05-15 10:%1:00").arg(10 * i + 10), quint8(60 + i), 1, 0, 1,
                                 -23.55 + i * 0.01, -46.63 - i * 0.01, QStringLiteral("SP"),
                                 QStringLiteral("Campinas"), QStringLiteral("Rua Augusta"), QStringLiteral("Centro"),
                                 quint16(100 + i), satelites[i], 1, 1, 0, QStringLiteral("Posto Sul"), 0,
                                 QStringLiteral("21.5"), QStringLiteral("22"), QStringLiteral("12.4"),
                                 QStringLiteral("1"), QStringLiteral("-3")));
                         auto* w = c.janela->janela<frmRelatorioPosicoes>();
                         if (!w)
                             return;
                         // The vehicle is given first, then the window is shown, and the report is
                         // made from the cached rows at the end.
                         w->iniciaRelatorioPosicoes(nullptr, c.frota->veiculos.at(0).veioid, QString(), QString(), 3);
                         w->show();
                         w->gerarRelatorioPosicoes();
                     },
                     "relatorio-posicoes.png"),
        // The camera-image report after a search: three positions, the first one's detail and image.
        cenaDeJanela("relatorio-imagens", "frmRelatorioImagens",
                     [](contextoCena& c) {
                         imagensTeste::roteirizar(c.central->principal());
                         // Stays set until the scene's check sees the result and takes it back.
                         g_simNaCena = true; // the search's question
                         // The table's own signal is emitted, as its menu would do, so that the
                         // window is opened for this vehicle by the usual way.
                         emit c.janela->tabela()->getRelatorioImagens(c.frota->veiculos.at(0).veioid);
                         auto* w = c.janela->janela<frmRelatorioImagens>();
                         if (!w)
                             return;
                         w->dtedtInicio->setDateTime(QDateTime(QDate(2019, 3, 1), QTime(0, 0)));
                         w->dtedtFim->setDateTime(QDateTime(QDate(2019, 3, 2), QTime(0, 0)));
                         // Posted after the two dates are set. The context is the button itself,
                         // so nothing is clicked if the window is gone by then.
                         QTimer::singleShot(0, w->btnBuscar, &QPushButton::click);
                     },
                     "relatorio-imagens.png",
                     [](contextoCena& c) {
                         auto* w = c.janela->janela<frmRelatorioImagens>();
                         // Three replies are behind this: the list of positions, the image of the
                         // first one and its details. The picture has to wait for all of them.
                         const bool pronto = w && w->tblwArquivos->rowCount() == 3 &&
                                             !w->lblImagem->pixmap(Qt::ReturnByValue).isNull() &&
                                             w->tedtInformacao->toPlainText().contains(QStringLiteral("Posto Sul"));
                         if (pronto)
                             g_simNaCena = false;
                         return pronto;
                     }),
    };
    return k;
}

// Written to the program's settings before it starts, and used for the names of the files and for
// the check of the menu in capturar.
QString g_idioma = QStringLiteral("pt_BR");
// Empty means all the scenes.
QString g_soCena;
// Set by either of the two options for leaving. No picture is taken then, and the operator
// confirms what it is asked.
bool g_saida = false;
// Tells the two options apart: true logs off before closing. It has no effect unless g_saida is
// set.
bool g_logoff = true;
// The one context handed to all scenes. Being global, it can be kept by reference in their timers
// after the steps have returned.
contextoCena g_contexto;

// Emptied by main as soon as the program has ended, and not left to the destruction of the
// globals.
std::unique_ptr<centralTeste> g_central;
// Holds the settings of this run, so the user's own are neither read nor written. The folder goes
// when the process ends.
std::unique_ptr<QTemporaryDir> g_configuracoes;
frotaTeste::frota g_frota;
// Starts as a failure, so a run that stops early is not taken for a good one. The picture of the
// main window, or a clean exit, sets it to 0; a scene that fails after that sets it back to 1 for
// good.
int g_resultado = 1;

// Flushed line by line: whoever reads the output through a pipe sees each line when it is printed,
// which the timing of the program's end relies on.
void dizer(const QString& texto)
{
    std::fprintf(stdout, "%s\n", texto.toUtf8().constData());
    std::fflush(stdout);
}

// Fills the login dialog and accepts it; every box is printed and answered OK.
class Operador : public InterfaceUsuario
{
public:
    // Messages with nothing to choose: printed, so that the output shows them, and answered
    // without appearing on the screen.
    QMessageBox::StandardButton mostrar(QWidget*, const Mensagem& m) override
    {
        dizer(QStringLiteral("caixa: %1 | %2").arg(m.titulo, m.texto));
        return QMessageBox::Ok;
    }
    // Answers with the index of a button: the second one, No, as a rule, and the first when the
    // run or the scene confirms. A box with a single button gets 0. For Sim and Não the answer is
    // 1, or 0 with g_simNaCena set.
    int mostrarBotoes(QWidget*, const Mensagem& m) override
    {
        dizer(QStringLiteral("pergunta: %1 | %2 | %3").arg(m.titulo, m.texto, m.botoesTexto.join(QLatin1Char('/'))));
        // Leaving, the logoff and the close are confirmed; a restart is never taken.
        const bool sim = (g_saida || g_simNaCena) && !m.texto.contains(QStringLiteral("reinicializar"));
        return m.botoesTexto.size() > 1 && !sim ? 1 : 0;
    }
    // Empty unless a scene has set a file, and an empty name is what a cancelled dialog gives.
    QString arquivoParaAbrir(QWidget*, const QString&, const QString&, const QString&) override { return g_arquivoCena; }
    // No scene saves through this dialog, so it is answered as cancelled.
    QString arquivoParaSalvar(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    // Every dialog that the program runs through this interface comes here, in place of being
    // executed. The login is filled in and accepted; the others are handed to the scene, and
    // rejected when it has set no function for them.
    int executarDialogo(QDialog* d) override
    {
        auto* login = qobject_cast<frmLogin*>(d);
        if (!login) {
            const int resultado = g_contexto.dialogo ? g_contexto.dialogo(d) : int(QDialog::Rejected);
            // Ends the dialog with the result in any case, so that it does not stay open after a
            // function that returned without closing it.
            d->done(resultado);
            return resultado;
        }
        login->ledtUsuario->setText(QStringLiteral("operador"));
        login->ledtLogin->setText(QStringLiteral("demo"));
        login->ledtSenha->setText(QStringLiteral("demo"));
        // Accepted directly, without pressing a button of the dialog.
        d->done(QDialog::Accepted);
        return QDialog::Accepted;
    }
};
// Installed by its address, so it has to exist for the whole run.
Operador g_operador;

// Called before each scene and by the scenes that had taken the operator away; installing it again
// when it is already there changes nothing.
void devolverOperador()
{
    InterfaceUsuario::instalar(&g_operador);
}

// Searched for at each call instead of being kept, as the program makes the window after preparar
// has run. Null until then.
frmMain* janela()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* j = qobject_cast<frmMain*>(w))
            return j;
    return nullptr;
}

// The folder is made below the current directory if it is not there. In the Argentine run
// janela-principal.png becomes janela-principal-es_AR.png, so the languages do not overwrite each
// other.
QString nomeDoArquivo(const QString& arquivo)
{
    const QString pasta = QDir::current().filePath(QStringLiteral("artefatos"));
    QDir().mkpath(pasta);
    QString nome = arquivo;
    if (g_idioma != QLatin1String("pt_BR"))
        nome.replace(QStringLiteral(".png"), QLatin1Char('-') + g_idioma + QStringLiteral(".png"));
    return QDir(pasta).filePath(nome);
}

// Saves the picture; true when it is neither empty nor one flat colour.
bool salvar(const QImage& imagem, const QString& arquivo)
{
    const QString caminho = nomeDoArquivo(arquivo);
    bool variada = false;
    // One pixel in seven each way is compared with the corner, which is enough to tell a drawn
    // window from a blank one: for 1366 x 768 that is at most 196 x 110 points. The loops end at
    // the first difference and do not run for a null picture.
    for (int y = 0; y < imagem.height() && !variada; y += 7)
        for (int x = 0; x < imagem.width() && !variada; x += 7)
            variada = imagem.pixel(x, y) != imagem.pixel(0, 0);
    // The conditions go in this order so that a null or flat picture is not written to disk. A
    // file that cannot be saved counts as a failure too.
    const bool ok = !imagem.isNull() && variada && imagem.save(caminho);
    dizer(QStringLiteral("captura: %1 (%2x%3)%4")
              .arg(caminho)
              .arg(imagem.width())
              .arg(imagem.height())
              .arg(ok ? QString() : QStringLiteral(" INVALIDA")));
    return ok;
}

QImage telaInteira()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// Grabs a widget as it is on the screen.
QImage imagemDe(QWidget* w)
{
    // Lets pending changes be painted before the picture, such as a selection made by the check
    // that has just returned true.
    QCoreApplication::processEvents();
    // A window is taken from the screen, with its frame and with content that only the screen has.
    // A widget inside a window is drawn by itself, so what lies over it does not matter.
    return w->window() == w ? QGuiApplication::primaryScreen()
                                  ->grabWindow(0, w->frameGeometry().x(), w->frameGeometry().y(),
                                               w->frameGeometry().width(), w->frameGeometry().height())
                                  .toImage()
                            : w->grab().toImage();
}

void rodarCena(int i);

// Every window a scene shows fits a laptop's screen: it opens within a 1366 x 768 screen less a
// panel, and shrinks to 1280 x 720 (its layout then leaves every control in reach).
const QSize kTelaAbertura(1366, 728);
// Compared with the minimum size, in contrast to the bound above, which is for the opening size.
const QSize kTelaMinima(1280, 720);
// Gathered over all the scenes and printed together at the end. One entry is enough to fail the
// run, although the scenes go on.
QStringList g_naoCabem;

// A size a scene forces itself, or one that follows the screen the scenes run on: the bound named
// is spared while 'vale' holds, and the reason is printed.
struct tamanhoDaCena
{
    // Matched against the class, derived ones included, and also against the object name.
    const char* janela; // class or object name
    bool abertura;      // the opening size is spared (else the minimum height)
    const char* motivo;
    // Asked at the moment of the check, so the window is spared only while the reason still holds.
    std::function<bool(QWidget*)> vale;
};
const tamanhoDaCena kTamanhosDaCena[] = {
    {"frmMain", false, "as cenas do mapa seguram a vista do mapa em 602x602",
     [](QWidget* w) {
         // The cast can be used directly, because poupado calls this only for a window that has
         // matched the name frmMain.
         auto* m = qobject_cast<frmMain*>(w)->janela<sMapa>();
         return m && m->visao->minimumHeight() == 602;
     }},
    {"dialogoRelatorio", true, "abre no tamanho da janela principal, que a tela limita",
     [](QWidget* w) { return janela() && w->size() == janela()->size(); }},
};

const tamanhoDaCena* poupado(QWidget* w, bool abertura)
{
    // The condition comes last in the test, so it runs only for the windows it was written for.
    // The first row that fits is the answer.
    for (const tamanhoDaCena& t : kTamanhosDaCena)
        if (t.abertura == abertura && (w->inherits(t.janela) || w->objectName() == QLatin1String(t.janela)) && t.vale(w))
            return &t;
    return nullptr;
}

// The windows a scene shows: its target's window, or, when it pictures the whole screen, every
// window on it (menus and lists that pop up place themselves).
QList<QWidget*> janelasDaCena(QWidget* alvo)
{
    // The target may be a widget inside a window; it is the window around it that has to fit the
    // screen.
    if (alvo)
        return {alvo->window()};
    QList<QWidget*> janelas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip &&
            w->windowType() != Qt::Desktop)
            janelas << w;
    return janelas;
}

// Each window's opening size (a maximised one takes the screen it is on) and minimum size against
// those bounds; each that does not fit is named.
bool janelasCabem(const char* nomeCena, QWidget* alvo)
{
    bool cabem = true;
    for (QWidget* w : janelasDaCena(alvo)) {
        // With the frame, as the title bar and borders take room on the screen too.
        const QSize aberta = w->frameGeometry().size();
        // The larger of the two in each direction: the minimum set by hand and the one that the
        // layout asks for.
        const QSize minimo = w->minimumSize().expandedTo(w->minimumSizeHint());
        const bool tela = w->isMaximized() || w->isFullScreen();
        QStringList falhas;
        // Both exemptions are looked up before the checks, one for the opening size and one for
        // the minimum height.
        const tamanhoDaCena* poupaAbertura = poupado(w, true);
        const tamanhoDaCena* poupaAltura = poupado(w, false);
        // A window of 1400 x 700 fails by its width, although its height is within the bound. A
        // maximised one is not checked, as its size is the screen's.
        if (!tela && (aberta.width() > kTelaAbertura.width() || aberta.height() > kTelaAbertura.height())) {
            if (poupaAbertura)
                dizer(QStringLiteral("tamanho: %1: abertura poupada (%2)").arg(QLatin1String(nomeCena), QLatin1String(poupaAbertura->motivo)));
            else
                falhas << QStringLiteral("abre maior que %1x%2").arg(kTelaAbertura.width()).arg(kTelaAbertura.height());
        }
        // Only the height can be spared, not the width: a minimum of 900 x 740 fails by its height
        // unless there is a reason for it, and one of 1300 x 600 fails in any case. When the
        // height is spared, the branch below prints why.
        if (minimo.width() > kTelaMinima.width() || (minimo.height() > kTelaMinima.height() && !poupaAltura))
            falhas << QStringLiteral("não encolhe a %1x%2").arg(kTelaMinima.width()).arg(kTelaMinima.height());
        else if (minimo.height() > kTelaMinima.height())
            dizer(QStringLiteral("tamanho: %1: altura mínima poupada (%2)").arg(QLatin1String(nomeCena), QLatin1String(poupaAltura->motivo)));
        const QString nomeJanela = QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->windowTitle());
        dizer(QStringLiteral("tamanho: %1: %2 abre %3x%4%5, mínimo %6x%7%8")
                  .arg(QLatin1String(nomeCena), nomeJanela)
                  .arg(aberta.width())
                  .arg(aberta.height())
                  .arg(tela ? QStringLiteral(" (maximizada)") : QString())
                  .arg(minimo.width())
                  .arg(minimo.height())
                  .arg(falhas.isEmpty() ? QString() : QStringLiteral(": NÃO CABE (") + falhas.join(QStringLiteral(", ")) + QLatin1Char(')')));
        if (!falhas.isEmpty()) {
            cabem = false;
            // Named with its scene, so the same window can be listed once for each scene in which
            // it does not fit.
            const QString nome = QStringLiteral("%1 (%2)").arg(nomeJanela, QLatin1String(nomeCena));
            if (!g_naoCabem.contains(nome))
                g_naoCabem << nome;
        }
    }
    return cabem;
}

// The stage under way (the login, a scene, the end), for the watchdog and the program's own bound.
QByteArray g_etapa;

void etapa(const QByteArray& nome, int ms)
{
    // Kept here besides being told to the watchdog, because the program's own time limit prints it
    // when it runs out.
    g_etapa = nome;
    vigiaExecucao::etapa(nome, ms);
}

void terminar(bool ok)
{
    // Only ever turns the result into a failure; a good ending does not hide a scene that failed
    // before.
    if (!ok)
        g_resultado = 1;
    // Leaving is a stage with its own limit, so a program that hangs while closing is reported by
    // this name.
    etapa("the end of the program", 2 * testsupport::prazoEspera());
    QApplication::exit(g_resultado);
}

void proximaCena(int i)
{
    // With --cena the rows of other names are passed over. After the chosen scene the same search
    // runs to the end of the table and finishes the program; a name that is not in the table goes
    // there directly.
    while (i < cenas().size() && !g_soCena.isEmpty() && g_soCena != QLatin1String(cenas().at(i).nome))
        ++i;
    if (i >= cenas().size()) {
        if (!g_naoCabem.isEmpty())
            dizer(QStringLiteral("janelas que não cabem em %1x%2 ou não encolhem a %3x%4: %5")
                      .arg(kTelaAbertura.width())
                      .arg(kTelaAbertura.height())
                      .arg(kTelaMinima.width())
                      .arg(kTelaMinima.height())
                      .arg(g_naoCabem.join(QStringLiteral("; "))));
        // Windows that do not fit fail the run here, even if all the pictures were saved.
        terminar(g_naoCabem.isEmpty());
        return;
    }
    // Started from the event loop, so the function that ended the scene before returns first and
    // the scenes do not pile up on the stack.
    QTimer::singleShot(0, [i] { rodarCena(i); });
}

void rodarCena(int i)
{
    // Plays one scene: the steps, then a look every 200 ms until it is ready or out of time, then
    // the measuring, the picture and the closing, and last the next scene, whatever came of this
    // one.
    const cena& c = cenas().at(i);
    dizer(QStringLiteral("cena: %1").arg(QLatin1String(c.nome)));
    // The scene gives up at its own bound when it does not get ready; one whose steps hold the
    // event loop is ended by the watchdog at twice that.
    etapa("scene " + QByteArray(c.nome), 2 * testsupport::prazoEspera());
    // Every scene starts with the scenes' operator answering, whatever the last one showed.
    devolverOperador();
    g_contexto.janela = janela();
    // Cleared, so that a dialog in this scene is not answered by the function of the scene before.
    // The steps set their own if they need one.
    g_contexto.dialogo = nullptr;
    c.passos(g_contexto);
    // Started after the steps, so the time they take does not count against the wait. Shared with
    // the timer's function, which outlives this one.
    auto inicio = std::make_shared<QElapsedTimer>();
    inicio->start();
    auto* espera = new QTimer(qApp);
    // Keeps the scene's number and looks the row up again at each tick.
    QObject::connect(espera, &QTimer::timeout, [espera, inicio, i] {
        const cena& c = cenas().at(i);
        const bool pronto = !c.pronto || c.pronto(g_contexto);
        // The check is made before the clock is read, so a scene that gets ready at the last
        // moment still has its picture.
        if (!pronto && inicio->elapsed() < testsupport::prazoEspera())
            return;
        espera->deleteLater();
        bool ok = pronto;
        if (pronto) {
            QWidget* w = c.alvo ? c.alvo(g_contexto) : nullptr;
            // Measured while the window is open, before the picture, so that the sizes are printed
            // even when the picture cannot be saved.
            const bool cabem = janelasCabem(c.nome, w);
            // The picture comes first in the expression: a window that does not fit is still
            // saved, and can be looked at.
            ok = salvar(w ? imagemDe(w) : telaInteira(), QLatin1String(c.arquivo)) && cabem;
            // Only a window is closed, not a widget inside one such as the map's dock. For a held
            // dialog this is what ends its wait.
            if (w && w->isWindow())
                w->close();
            // A popup menu left open by the scene closes (its own event loop ends).
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        } else {
            dizer(QStringLiteral("cena %1 não ficou pronta").arg(QLatin1String(c.nome)));
        }
        if (!ok)
            g_resultado = 1;
        // The run goes on after a failure, so that one run shows all the scenes that fail.
        proximaCena(i + 1);
    });
    espera->start(200);
}

void capturar()
{
    // The window speaks the language the settings asked for: its first menu says so.
    const QString arquivo = g_idioma == QLatin1String("en_GB")   ? QStringLiteral("&File")
                            : g_idioma == QLatin1String("es_AR") ? QStringLiteral("&Archivo")
                                                                 : QStringLiteral("&Arquivo");
    // The first menu is enough to tell the three languages apart. A wrong one ends the run here,
    // as the pictures would be saved under the name of a language they do not show.
    const QList<QAction*> menus = janela()->menuBar()->actions();
    if (menus.isEmpty() || menus.first()->text() != arquivo) {
        dizer(QStringLiteral("a janela não está em %1: %2").arg(g_idioma, menus.isEmpty() ? QString() : menus.first()->text()));
        g_resultado = 1;
        terminar(false);
        return;
    }
    // The one place where the run with pictures turns from failure to success; the scenes can only
    // make it fail again.
    g_resultado = salvar(telaInteira(), QStringLiteral("janela-principal.png")) ? 0 : 1;
    if (g_resultado != 0) {
        terminar(false);
        return;
    }
    proximaCena(0);
}

void preparar()
{
    g_configuracoes.reset(new QTemporaryDir);
    // Before any settings object is made for the program, as the path counts only for those
    // created afterwards.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, g_configuracoes->path());
    g_central.reset(new centralTeste);
    if (!g_central->iniciar()) {
        dizer(QStringLiteral("central não iniciou"));
        // Nothing more is prepared and the result stays a failure.
        return;
    }
    g_frota = frotaTeste::gerar(300, 1);
    frotaTeste::estacionarNaGrade(g_frota);
    frotaTeste::darOcorrencias(g_frota, g_frota.veiculos.first().veioid, frotaTeste::milOcorrencias());
    prepararVeiculoDaCena(g_frota, *g_central);
    // After all the changes to the fleet above: the parked vehicles, the occurrences and the
    // worked vehicle are part of what the login is scripted to deliver.
    frotaTeste::roteirizarLogin(*g_central, g_frota);
    // Both scripts belong to the central and are deleted with it, so no pointer to the map's has
    // to be kept.
    new roteiroMapa(*g_central, g_central.get());
    auto* frases = new roteiroFrases(g_central->principal(), g_central.get());
    frases->frases = roteiroFrases::exemplo();
    g_contexto.central = g_central.get();
    g_contexto.frota = &g_frota;
    // Settings under the redirected path, filled in before the program reads them: the address and
    // port of this run's central and the language.
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral"));
    s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("janConfig/porta"), int(g_central->porta()));
    // The port is chosen at each start of the central, so the program's built-in server is
    // replaced as well and cannot lead anywhere else.
    frmConfig::definirServidorEmbutidoParaTestes(QStringLiteral("127.0.0.1"), g_central->porta());
    s.setValue(QStringLiteral("regiaoIdioma/idioma"), g_idioma);
    // Written to disk now, for the settings objects that the program opens on its own.
    s.sync();
    InterfaceUsuario::instalar(&g_operador);

    // Once logged in: a few seconds of position events, then the picture.
    auto* relogio = new QTimer(qApp);
    // Counts the rounds of events; shared, because the timer's function goes on after this one
    // returns.
    auto passos = std::make_shared<int>(0);
    QObject::connect(relogio, &QTimer::timeout, [relogio, passos] {
        frmMain* j = janela();
        // Ticks go by while the window does not exist or the login is under way.
        if (!j || j->getEstadoLogin() != frmMain::LOGADO)
            return;
        if (g_saida) {
            relogio->stop();
            // The same call logs in and out, depending on the state; here the session is open, so
            // it logs off.
            if (g_logoff)
                j->logar(); // logoff, confirmed
            dizer(QStringLiteral("janela fechada"));
            // The state must fit the option: logged off with --saida, still logged in with
            // --saida-logado. The comparison covers both, and only then is the window closed; a
            // refused close is a failure.
            g_resultado = (j->getEstadoLogin() == frmMain::DESLOGADO) == g_logoff && j->close() ? 0 : 1;
            return;
        }
        QList<QByteArray> quadros;
        // Each round moves one position in ten: round 0 takes 0, 10, 20 and so on, round 1 takes
        // 1, 11, 21. With 300 positions that is 30 a round, and the four rounds move 120 different
        // ones.
        for (int k = *passos % 10; k < g_frota.posicoes.size(); k += 10) {
            // The moved position is kept in the fleet, so it agrees with what the program shows.
            g_frota.posicoes[k] = frotaTeste::mover(g_frota.posicoes.at(k), quint32(*passos));
            quadros << frotaTeste::eventoPosicao(g_frota.posicoes.at(k), quint16(k));
        }
        g_central->eventos().enviarAgrupado(quadros);
        // Four rounds, half a second apart, then a second and a half for the program to draw them.
        // The timer is stopped, so the picture is taken once.
        if (++*passos == 4) {
            relogio->stop();
            QTimer::singleShot(1500, capturar);
        }
    });
    relogio->start(500);
    // Never wait forever, nor past CTest's time-out (the watchdog, which also sees a held event
    // loop, says the same there): what runs then is named.
    vigiaExecucao::iniciar();
    // The limit grows with the size of the fleet, which the login has to load, plus two ordinary
    // waits.
    etapa("the login", testsupport::prazoEspera(g_frota.veiculos.size()) + 2 * testsupport::prazoEspera());
    // Four minutes plus 25 seconds for each row of the table, counted in full even when a single
    // scene is played. Were there 100 scenes it would be 2,740 seconds.
    qint64 prazo = 240000 + 25000 * cenas().size();
    // A negative value means that no time limit was given from outside. Otherwise the shorter of
    // the two counts, so the message below is printed before the test is stopped from outside.
    if (testsupport::tempoRestante() >= 0)
        prazo = qMin(prazo, testsupport::tempoRestante());
    QTimer::singleShot(int(prazo), [prazo] {
        dizer(QStringLiteral("sem sessão a tempo (%1 s), em: %2").arg(prazo / 1000).arg(QString::fromUtf8(g_etapa)));
        // Leaves with 1 directly, whatever the scenes have reached by then.
        QApplication::exit(1);
    });
}

} // namespace

int main(int argc, char** argv)
{
    // Our own options come first and are not the program's.
    QVector<char*> resto{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        // Both options ask for the exit without pictures; the first also logs off, the second
        // closes the window with the session open.
        if (a == "--saida" || a == "--saida-logado") {
            g_saida = true;
            g_logoff = a == "--saida";
            continue;
        }
        // Needs a value after it. As the last word on the line the option is not taken and is
        // passed on to the program like any other.
        if ((a == "--idioma" || a == "--cena") && i + 1 < argc) {
            (a == "--idioma" ? g_idioma : g_soCena) = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        resto << argv[i];
    }
    // Counted before the null pointer is added, which ends the list as argv does but is not an
    // argument. Both the count and the list stay in main, so they outlive the program that uses
    // them.
    int n = resto.size();
    resto << nullptr;
    // The area web map under Xvfb: no GPU, and no sandbox for a test run as any user.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    // Runs the program's own entry, with preparar called along the way to set up the central, the
    // settings and the timers. It comes back when the event loop has ended.
    const int codigo = executarOrvan(n, resto.data(), preparar);
    // The server goes now, when the program no longer uses it, and before the process starts to
    // destroy its globals.
    g_central.reset();
    // An error code of the program comes first; if it ended well, the result of the pictures or of
    // the exit decides.
    return codigo == 0 ? g_resultado : codigo;
}
