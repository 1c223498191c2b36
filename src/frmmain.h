#ifndef FRMMAIN_H
#define FRMMAIN_H

#include <QAbstractSocket>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariantList>

#include "dadosmacrorb72.h"
#include "dadosveiculo.h"
#include "registrojanelas.h"
#include "sessaologin.h"
#include "stidioma.h"

#include <cstdint>
#include <functional>

class QAction;
class QApplication;
class QFrame;
class QLabel;
class QCloseEvent;
class QDialog;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class sMapa;
class QShortcut;
class QStackedWidget;
class QTextBrowser;
class QTimer;
class FilteredTableWidget;
class cliConf;
class comandos;
class dadosOcorrencia;
class frmLogin;
class frmVeiculo;
class frmProgresso;
class sCheckColuna;
class sDockWidget;
class sToolBar;
class tabelaMonitor;
class tcpClient;

// The main window: owner of every long-lived object of a session (the monitoring table, the
// dispatcher, the request and events connections, the docks, actions, menus and tool bars, the
// login dialogs and the windows of the roster) and runner of the login life cycle.
//
// Every window it builds, opens or clears is a row of the window registry
// (registrojanelas.h): windows whose class is not part of the program yet stay null; every
// action that would open one stays disabled, its logout row and settings keys are skipped, and
// the wiring rows that name one stay pending (ligacoesPendentes()).
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    // Login state.
    enum EstadoLogin { DESLOGADO = 0, LOGADO = 1, EM_LOGIN = 2 };

    frmMain(cliConf* conf, QApplication* app, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~frmMain() override;

    // The cache could not be opened: the constructor showed the box and the program must end
    // with exit code 1 without entering its event loop.
    bool falhaInicial() const { return m_falhaInicial; }

    int getEstadoLogin() const { return estadoLogin; }
    cliConf* getConf() const { return conf; }
    bool getLoginCancelado() const { return loginCancelado; }
    // Roster windows that are not built (class names), in roster order.
    static QStringList janelasPendentes();
    // The live window of a registry row, or null.
    QObject* janela(const char* classe) const { return m_janelas.janela(classe); }
    template <class T>
    T* janela() const
    {
        return qobject_cast<T*>(janela(T::staticMetaObject.className()));
    }
    // A wiring row that connected nothing (or left an overload of its signal without a slot),
    // with the reason: the absent window of one end, or the member "Class::member" missing.
    struct pendencia
    {
        QString texto;      // "sender::signal -> receiver::slot"
        QString ausente;    // the registry row (or role) whose object does not exist
        QString membro;     // "Class::member" missing on an existing object
    };
    const QList<pendencia>& pendencias() const { return m_pendencias; }
    // The same rows as texts, in the order they were made.
    QStringList ligacoesPendentes() const;

    // Texts of the pop-ups still queued, and the report actions of the last completed login.
    const QStringList& popupsPendentes() const { return popupTextos; }
    const QList<QAction*>& acoesDeRelatorio() const { return acoesRelatorio; }
    tcpClient* temporaria() const { return m_sessao ? m_sessao->temporaria() : nullptr; }
    // The session of the login under way or in force: what it started ends with it. Null while
    // logged out.
    sessaoLogin* sessao() const { return m_sessao; }
    // How the window ends its event loop (exit code); tests replace it, since ending the
    // loop also ends every nested loop of the thread. The last code asked for, or -1.
    void setSaidaDoLaco(std::function<void(int)> sair) { m_sair = std::move(sair); }
    int codigoSaida() const { return m_codigoSaida; }

    tabelaMonitor* tabela() const { return tbMonitor; }
    comandos* dispatcher() const { return cmd; }
    tcpClient* principal() const { return tcpClientPrincipal; }
    tcpClient* eventos() const { return tcpClientEventos; }
    frmLogin* dialogoLogin() const { return janLogin; }
    frmProgresso* dialogoProgresso() const { return progressoLogin; }

    // Settings store (organisation "Calvarro", application "vendaral").
    void readSettings(bool inicio);
    void writeSettings();
    void lerRegiaoIdioma();
    void lerFeatureToggles();

signals:
    void filtrar(const QString& texto);
    void filtrarColunas();
    void signalEnviarUserConfigs();
    void signalWriteSettings();
    void sgnKeepAlive(QObject* solicitante);
    void registraLogout(QObject* solicitante);
    void clearNotificacoes();
    void signalExibirEscolhaReiniciarOrvanIdioma(char origem);
    void logDesconexao(QObject* solicitante, QString logdusuario, QString logdlogin, uint32_t logdcomando,
                       uint32_t logdevento, QString logddt_desconexao, uint8_t logdmotivo, QString logdiplocal);
    void acertarFiltroColunas();
    // The RB72 form loop on a vehicle (frmmain_embarcados.cpp): the boarded macro chosen, the
    // form filled, and the list of boarded macros opened again.
    void getMacroRb72Atual(QObject* solicitante, uint32_t mttdoid, uint32_t veioid);
    void enviarFormularioMacroRb72(QObject* solicitante, uint32_t veioid, uint32_t mttdoid, uint32_t oidResposta,
                                   QString dados);
    void abreLayoutEmbarcado(QList<QStringList> lsttodas, dadosVeiculo vei);
    // The form of a macro of the QLTR layout on a vehicle (frmmain_embarcados.cpp).
    void enviarFormularioQLTR(QObject* solicitante, uint32_t veioid, uint32_t latmoid, QString configuracao);
    // A form of the AVL layout boarded on a vehicle: its row in the layout (frmmain_embarcados.cpp).
    void enviarFormularioAvl(QObject* solicitante, uint32_t veioid, uint8_t layavlind);

public slots:
    void logar();
    void iniciarLogin(int logar);
    void cancelarLogin(bool silencioso);
    void cancelarLogin() { cancelarLogin(false); }
    void loginAceito(uint16_t pid, QString mensagem);
    void loginProgresso(int bytesRead, int totalBytes, QString sLabel);
    void iniciarSegundaConexao();
    void loginFinalizado(bool error);
    void loginRecusado(QString msg);
    void loginErro(QAbstractSocket::SocketError socketError);
    void loginErroRec(QAbstractSocket::SocketError socketError);
    void keepCLicked(bool ligado);
    void habilitarChat(bool habilitar);
    void habilitaChat(bool habilitar);
    // A line of the system-message dock, newest first, with the current time. A line the login
    // under way writes (an alert, a client, a command's result, the login's notice) goes when
    // that login ends; the logins' own story is written by mensagemDoLogin and stays.
    void mensagemNova(QString texto, bool negrito = false);
    void mensagemDoLogin(const QString& texto, bool negrito = false);
    // Server events, pop-ups, occurrence summaries and notifications (frmmain_eventos.cpp).
    void novoEvento(uint16_t comando, QVariantList lstDados);
    void mostrarPopup();
    void atualizarOcorrencia(dadosOcorrencia& oco);
    void atualizarNotificacoes(uint32_t cont);
    void eventoSelecionado(QListWidgetItem* item);
    // Command results.
    void comandoAceito(uint16_t comando, uint16_t ticket);
    void comandoRecusado(uint16_t comando, uint16_t ticket, QString erro);
    void comandoComErro(uint16_t comando, uint16_t ticket, QString erro);
    void comandoAceito_ou_duplicado_msg(uint16_t nrComando, uint16_t nrTicket, QString msg);
    // Restart offer, login configuration, notices and the configuration view.
    void slotExibirEscolhaReiniciarOrvanIdioma(char origem);
    void tratarConfiguracoesLogin(uint16_t idIdioma, QString timezone);
    void notificarLookAndFeel();
    void sobre();
    void manual();
    void telaModoAdministrador(bool status);
    // A one-off connection for the asking object.
    void report(QObject* solicitante);
    // The vehicle window: for the table's vehicle (Ctrl+G; 0 is the table's current row), and
    // once the server listed the vehicle's inhibited devices; on a given page (Ctrl+H/J/K); on
    // its image page when the table's camera image arrives (frmmain_eventos.cpp).
    void mostrarVeiculo();
    void mostrarVeiculo(uint32_t veioid);
    void mostrarVeiculo(uint32_t veioid, QList<uint32_t> lstatg);
    void mostrarVeiculoAlerta();
    void mostrarVeiculoTexto();
    void mostrarVeiculoMacro();
    // The last camera image of the table's selected vehicle: its reply opens the vehicle window
    // on the image page (getUltimaImagemOk).
    void mostrarVeiculoImagem();
    void getUltimaImagemOk(uint16_t ticket, QString data, QPixmap pixImg);
    // A map in a window of its own, wired to the request connection like the dock map, without
    // vehicles (frmmain_mapa.cpp).
    void novaJanelaMapa();
    // A request that could not be built or was too large: nothing went out. The main window and
    // the table show it as a refused command; another requester is told by the same signal.
    void comandoNaoEnviado(QObject* solicitante, uint16_t comando, QString motivo);
    // The RB72 macros boarded on a vehicle and the forms sent to it, one flow at a time
    // (frmmain_embarcados.cpp).
    void getLayoutAtualMacroRb72Ok(uint16_t ticketAtual, uint32_t layavloid, QString nome,
                                   QList<QStringList> lsttodas, char embStatus, QString embDtStatus);
    void getMacroRb72AtualOk(dadosMacroRb72 mttd, uint16_t nrTicket);
    void abreLayoutEmbarcadoOk(QList<QStringList> lsttodas, dadosVeiculo vei);
    // PRV8 keypad layouts: every list and four-list detail answer kept in the cache; the layout
    // now on a vehicle shown for the table's request (frmmain_embarcados.cpp).
    void getLayoutPRV8Ok(uint16_t ticket, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void getDetalhesLayoutPRV8Ok(uint16_t ticket, QStringList lstLayout, QStringList lstTecla, QStringList lstMacro,
                                 QStringList lstTextoMacros);
    void getLayoutAtualPRV8Ok(uint32_t nrTicket, QString nomeLayout, QList<uint32_t> listaIdTecla,
                              QList<uint32_t> listaIdMacro, QStringList listaTextoMacro);
    // The ZPT embedded actions on the table's vehicle: the report window filled and shown
    // (frmmain_embarcados.cpp).
    void getLayoutAcaoEmbarcadaAtualKRX600Ok(uint16_t ticket, QList<QStringList> lstAcaoEmbarcada,
                                             char embarqueStatus, QString dtEmbStatus);
    // The QLTR layout on the table's vehicle: its macros listed, and a form sent for each one
    // chosen, one list at a time (frmmain_embarcados.cpp).
    void getLayoutQLTRAtualOk(uint16_t ticket, uint32_t oid, QString nome, QString configuracao);
    // The AVL layout boarded on the vehicle the table asked about: its entries, each one sent to
    // the vehicle as a form on request (frmmain_embarcados.cpp).
    void getLayoutAtualAvlOk(uint16_t ticketAtual, uint32_t oid, QString nome, QStringList lsttodas);
    // Reports the table asked for, each shown as a table in a dialog of its own
    // (frmmain_relatorios.cpp).
    void getNotasOk(uint16_t ticket, QStringList lstnotas, QStringList lstdatas, QStringList lstlogins);
    void relatorioMensagensOk(uint16_t ticket, QStringList lstdatasenvio, QStringList lstmensagens,
                              QStringList lstorigens);
    void relatorioOperacaoOk(uint16_t ticket, QList<uint32_t> lstveioid, QStringList lstloginini,
                             QStringList lstdataini, QStringList lstloginfim, QStringList lstdatafim,
                             QList<uint32_t> lstrotaoid, QStringList lstrotanome);
    void relatorioLoginOnlineOk(uint16_t ticket, QList<uint32_t> lstlogoid, QStringList lstloglogin,
                                QStringList lstip_login, QStringList lstip_conexao, QStringList lstdataconexao);
    void relatorioVeiculosPanicoTeste(uint16_t ticket, QString lstveioids);
    // Once the login's vehicle list is stored: "&Cadastro" offers what the fleet's device lines
    // use (frmmain_menus.cpp).
    void loginVeiculosOk(QObject* parent);
    // The driving-time rules (a managing company is told they are not for it) and their link to
    // vehicle groups.
    void abrirRegras();
    void abrirVinculoRegrasGrupos();
    // Editors made for one use from their registry row, run modally and deleted.
    void abrirManutecaoPonto();
    void abrirFiltroCadAusencia();
    void abrirJanelaAssociarMotoristas();

public:
    // The HTML of a report table: a header row (bold or not), then 'linhas' rows whose cells are
    // read from 'colunas' at the row's index (a shorter list gives an empty cell). Every text is
    // escaped: what the server sent shows as it is.
    static QString htmlRelatorio(bool cabecalhoNegrito, const QStringList& cabecalho, int linhas,
                                 const QList<QStringList>& colunas);
    // The panic-test report over the cache's rows (client, plate, time, speed, ignition, state,
    // city, street), the time converted by 'converterHora'.
    static QString htmlPanicoTeste(const QList<QStringList>& linhas,
                                   const std::function<QString(const QString&)>& converterHora);

private slots:
    void colunaAlterado(sCheckColuna* item, int state);
    void filtrar();
    void processarFiltros();
    void limparFiltros();
    void slotEnviarUserConfigs();
    void slotWriteSettings();
    void estouroKeep();
    void progresso(uint16_t comando, uint16_t ticket, QString texto);
    // Writes the globe viewer's network link to the local KML feed and asks the desktop to open it.
    void chamarGoogleEarth();
    // The camera-image report of a vehicle (frmmain_relatorios.cpp).
    void getRelatorioImagens(uint32_t veioid);
    // Each opening of "&Relatórios": the report with id 45 is not for a managing company.
    void verificarExibicaoRelatorios();

protected:
    void closeEvent(QCloseEvent* evento) override;
    // A translator installed or removed after the window was built: every text it shows
    // follows (frmmain_interface.cpp).
    void changeEvent(QEvent* evento) override;

private:
    void retraduzir();
    void criarDockWindows();
    void criarActions();
    void criarMenus();
    void criarToolBars();
    void criarStatusBar();
    // Builds the registry rows of one construction step (and the wiring groups that follow the
    // area, route-sheet and notification windows).
    void construirPasso(passoJanela passo);
    // Makes one group of wiring rows, then the regular rows of the objects of that group.
    void ligarGrupo(grupoLigacao grupo);
    // The object of a wiring role, or null.
    QObject* papel(const QByteArray& nome) const;
    // Connects every window-opening action to its window (after the menus made the chat item).
    void ligarAcoesDeJanelas();
    // Runs the accepted-command follow-ups of the registry rows for this code.
    bool seguimentoAceito(uint16_t comando, uint16_t ticket);
    // The tables of actions and window shortcuts (frmmain_interface.cpp).
    static const void* tabelaAcoes(int* n);
    static const void* tabelaAtalhos(int* n);
    // The titles of the menus, tool bars and docks; aplicarTitulos gives each built one its own.
    static const void* tabelaTitulos(int* n);
    void aplicarTitulos();
    // Enables an action when the caller wants it and its target exists.
    void habilitar(QAction* acao, bool habilitada);
    QString textoFuso() const;
    // The shared body of both connections' failure slots.
    void falhaConexao(bool eventos, QAbstractSocket::SocketError erro);
    // Sends the completion's requests on the request connection, by slot name.
    void enviarRequisicoesConclusao();
    void montarMenuRelatorios();
    void limparJanelas();
    // The logout's last step: closes what of the ended session is still on screen outside the registry.
    void fecharJanelasDaSessao();
    // Clears the password and the session value of the client state and of the connections.
    void limparSegredos();
    void sair(int codigo);
    // Confirms a logoff, a cancel or the close with a question box; true on "&Sim".
    bool confirmar(const QString& texto);
    void aplicarEscolhaRegional();
    // Rebuilds the three occurrence summaries and their counters from the cache.
    void reconstruirResumos();
    // The factories' context of this window.
    contextoJanela contextoFabricas();
    // Builds a registry row's window anew (the old one is deleted later); the new one, or null.
    QWidget* recriarJanela(const char* classe);
    // The RB72 flow: the list of boarded macros run for a vehicle, and what follows a choice.
    void executarListaRb72(const QList<QStringList>& linhas, uint32_t veioid);
    // The QLTR flow: the list of the layout's macros run for a vehicle, a form per choice.
    void executarListaQltr(uint32_t veioid, const QString& placa, uint32_t oid, const QString& nome,
                           const QString& configuracao);
    // The list of a layout boarded on a vehicle (title, "Layout embarcado: name", the entries, a
    // button that accepts with 'textoAbrir' and "&Fechar"); the caller runs and deletes it.
    QDialog* dialogoListaEmbarcada(const QString& titulo, const QString& nome, const QStringList& itens,
                                   const QString& textoAbrir);
    // A report dialog built for one reply: plain (no parent, no title, "&Sair") or framed (the
    // main window as parent, a title, "&Fechar" at the right, sized from the client state or from
    // the main window). Runs after the readers, modally, and is deleted.
    struct dialogoRelatorio
    {
        enum Tamanho { PADRAO, LOGIN_ONLINE, JANELA };
        bool emoldurado = false;
        QString titulo;
        Tamanho tamanho = PADRAO;
    };
    void mostrarRelatorio(const dialogoRelatorio& d, const QString& html);
    // The steps of "&Cadastro" after a login, and a submenu of one pass (frmmain_menus.cpp).
    static const void* tabelaCadastro(int* n);
    QMenu* novoSubmenu(const char* icone);
    // Builds a per-use dialog from its registry row, wires it, runs it and deletes it.
    void abrirEditor(const char* classe);
    // Makes the per-use wiring rows of a class with this object in its place.
    void ligarPorUso(const char* classe, QObject* objeto);
    // Disables the entries whose slot needs a registry window the program does not have.
    void exigirJanelas();
    // Opens the vehicle window for the table's current vehicle on the page this setter flags.
    void mostrarVeiculoNaPagina(void (frmVeiculo::*marcar)(bool));
public:
    // The maker's web host of the help links: the setting janConfig/hostFabricante.
    QString hostFabricante() const { return m_hostFabricante; }
    void setHostFabricante(const QString& host) { m_hostFabricante = host; }
    static QString hostFabricantePadrao();
    // A new one-off connection of the session in place of the last one, connecting without
    // waiting; null while logged out.
    tcpClient* abrirConexaoTemporaria();
    // Ends the session and everything it started (connections, connects under way, the
    // temporary connection and its ticket).
    void encerrarSessao();
    // The end of a login after its session has ended: delivers what the request connection still
    // holds, closes it, and brings the client back to a clean logged-out state. Runs once every
    // reader has unwound (again from the event loop until then).
    void concluirFimDoLogin();
    void fimDoLogin();
    // The end of the program after the close was confirmed, once every reader has unwound.
    void concluirFechamento();
    void encerrarPrograma();
    void criarArquivoLogDesconexao();
    void enviarLogDesconexao();
    // The disconnection record's file for a login, inside the working folder; empty when the
    // login gives no usable name.
    static QString arquivoLogDesconexao(const QString& login);
private:

    QString classe;
    QString versaoTexto;
    // The status bar's ready text as shown, so a new language replaces only that text.
    QString m_textoPronto;
    cliConf* conf;
    QApplication* app;
    bool m_falhaInicial = false;

    int estadoLogin = DESLOGADO;
    bool loginCancelado = false;
    QString m_hostFabricante = hostFabricantePadrao();
    // The language and zone that the central keeps for the user, offered at the login. The held
    // regional choice (RegiaoIdioma) stays the operator's own until the offer is accepted.
    stIdioma m_idiomaOferecido;
    QString m_fusoOferecido;
    // The RB72 flow on a vehicle: free, its list open, waiting for the macro's form, its form
    // open. A list or form reply that reaches an open list or form is dropped. Both flows wait
    // for follow-ups of the session: its end frees them.
    enum class FluxoRb72 { LIVRE, LISTA, ESPERA, FORMULARIO };
    estadoDaSessao<FluxoRb72> m_fluxoRb72{FluxoRb72::LIVRE};
    estadoDaSessao<uint32_t> m_veiculoRb72{0};
    // A QLTR or an AVL list of a layout on a vehicle is open (or about to open): another one of
    // the same kind is dropped.
    estadoDaSessao<bool> m_listaQltr{false};
    estadoDaSessao<bool> m_listaAvl{false};
    // The pop-ups waiting for the next turn of boxes: a session's end drops what it queued.
    void enfileirarPopup(const QString& titulo, const QString& texto);
    QStringList popupTitulos;
    QStringList popupTextos;
    estadoDaSessao<bool> m_popupsEmCurso{false};
    uint32_t motivosDesconexao = 0;
    QString ipLocal;
    QList<QAction*> acoesRelatorio;
    // The extra map windows: a hidden one goes when the next opens; all go at logout.
    QList<QMainWindow*> janelasMapa;
    void fecharJanelasMapa();
    void ligarJanelasDoMapa(sMapa* mapa);
    void escreverLinha(const QString& texto, bool negrito, bool daSessao);
    void mostrarLinhas();
    void esquecerLinhasDaSessao();
    std::function<void(int)> m_sair;
    int m_codigoSaida = -1;
    bool m_resumosAgendados = false;
    bool logDesconexaoGravado = false;
    int falhasConexaoAvisadas = 0;
    // The end of a login has begun inside a reader and its rest waits for the readers.
    bool m_fimPendente = false;
    // A login asked for meanwhile: its dialog opens once that end is over.
    bool m_loginAposFim = false;
    // Waits for what the request connection holds (bounded, outside every reader), says in the
    // dock and the log when it was not delivered, and closes the connection.
    bool entregarPendentes();
    // The local KML feed: one for the run, built at the first accepted login (or by the globe
    // viewer's entry when no login has been accepted yet).
    class miniServidor* servidorKml = nullptr;
    void iniciarServidorKml();
    // The globe viewer's refresh time (a time of day read as a duration).
    QTime tempoUpdateGoogle() const;
    QList<QLineEdit*> editsFiltro;
    QPointer<sessaoLogin> m_sessao;
    frmProgresso* progressoLogin = nullptr;

    // Central frame, table and column-filter bar.
    QFrame* fraMonitor = nullptr;
    tabelaMonitor* tbMonitor = nullptr;
    QWidget* linhaFiltrosColunas = nullptr;
    FilteredTableWidget* filtroColunas = nullptr;

    // Dialogs, dispatcher, connections and timers.
    frmLogin* janLogin = nullptr;
    comandos* cmd = nullptr;
    QTimer* timerKeepAlive = nullptr;
    tcpClient* tcpClientPrincipal = nullptr;
    tcpClient* tcpClientEventos = nullptr;
    QTimer* timerPopup = nullptr;

    // Docks.
    sDockWidget* dockMensagensSistema = nullptr;
    sDockWidget* dockColunas = nullptr;
    sDockWidget* dockAlertas = nullptr;
    sDockWidget* dockMensagens = nullptr;
    sDockWidget* dockMacros = nullptr;
    sDockWidget* dockMapa = nullptr;
    QTextBrowser* txtMensagensSistema = nullptr;
    QListWidget* lstResumoAlertas = nullptr;
    QListWidget* lstResumoMensagens = nullptr;
    QListWidget* lstResumoMacros = nullptr;
    QList<sCheckColuna*> lstCheckColunas;
    QLabel* lblFusoHorario = nullptr;
    QLabel* lblLogin = nullptr;

    // Actions.
    QAction* actJanelaMapa = nullptr;
    QAction* actSair = nullptr;
    QAction* actSobreQt = nullptr;
    QAction* actSobre = nullptr;
    QAction* actManual = nullptr;
    QAction* actLogin = nullptr;
    QAction* actConfigurarSistema = nullptr;
    QAction* actIconeVeiculo = nullptr;
    QAction* actGoogleEarth = nullptr;
    QAction* actBarraArquivo = nullptr;
    QAction* actBarraExibir = nullptr;
    QAction* actBarraResumos = nullptr;
    QAction* actBarraFerramentas = nullptr;
    QAction* actBarraFiltro = nullptr;
    QAction* actBarraFiltroColunas = nullptr;
    QAction* actMensagens = nullptr;
    QAction* actColunas = nullptr;
    QAction* actResumoAlertas = nullptr;
    QAction* actResumoMensagens = nullptr;
    QAction* actResumoMacros = nullptr;
    QAction* actMapaMonitor = nullptr;
    QAction* actNotificacoes = nullptr;
    QAction* actAlertas = nullptr;
    QAction* actAlertasZpt = nullptr;
    QAction* actAlertasYrq = nullptr;
    QAction* actAlertasMotos = nullptr;
    QAction* actAlertasPlonvatra = nullptr;
    QAction* actAlertasQuenzilLight = nullptr;
    QAction* actAlertasMoviraDadevorizeri = nullptr;
    QAction* actLayoutTecladoRb64 = nullptr;
    QAction* actGrupoPontosEmbarcados = nullptr;
    QAction* actAlterarSenha = nullptr;
    QAction* actVinculoMotoristasGrupo = nullptr;
    QAction* actLogins = nullptr;
    QAction* actGruposVeiculos = nullptr;
    QAction* actAcaoEmbarcada = nullptr;
    QAction* actLayoutMacroQltr = nullptr;
    QAction* actLayoutAvl = nullptr;
    QAction* actGrupoComandos = nullptr;
    QAction* actMacrosRb72 = nullptr;
    QAction* actLayoutMacroRb72 = nullptr;
    QAction* actLayoutMacroPrv8 = nullptr;
    QAction* actSequenciaMacroRb72 = nullptr;
    QAction* actAcaoEmbarcadaZpt = nullptr;
    QAction* actLayoutAcaoEmbarcadaZpt = nullptr;
    QAction* actGrupoAreasZpt = nullptr;
    QAction* actConfigGrupoAreasZpt = nullptr;
    QAction* actLayoutAreasZpt = nullptr;
    QAction* actConfigGrupoPontos = nullptr;
    QAction* actLayoutPontos = nullptr;
    QAction* actUploadPontosReferencia = nullptr;
    QAction* actDesenharAreaOnline = nullptr;
    QAction* actMotorista = nullptr;
    QAction* actGrupoMotoristas = nullptr;
    QAction* actEmbarqueMotoristas = nullptr;
    QAction* actRotogramaFalado = nullptr;
    QAction* actFrasesPersonalizadas = nullptr;
    QAction* actConfiguracaoMacroRb72 = nullptr;
    QAction* actAgendamentoMensal = nullptr;
    QAction* actCadastroFeriados = nullptr;
    QAction* actRelatoriosGerados = nullptr;
    QAction* actVinculoRegrasGrupos = nullptr;
    QAction* actRegras = nullptr;
    QAction* actMotoristasRegras = nullptr;
    QAction* actJustificativas = nullptr;
    QAction* actManutencaoPonto = nullptr;
    QAction* actJustificativasAusencia = nullptr;
    QAction* actLogAssociacaoGruposVeiculos = nullptr;
    QAction* actLogAssociacaoVeiculos = nullptr;
    QAction* actLogErroAcaoEmbarcadaZpt = nullptr;
    QAction* actLogExpiracaoComando = nullptr;
    QAction* actLogRestricaoAlerta = nullptr;
    QAction* actChatOnline = nullptr;
    // Actions whose target is not built: never enabled.
    QSet<QAction*> m_semAlvo;

    // Window shortcuts.
    QShortcut* atalhoUltimosComandos = nullptr;
    QShortcut* atalhoUltimasPosicoes = nullptr;
    QShortcut* atalhoVeiculo = nullptr;
    QShortcut* atalhoVeiculoImagem = nullptr;
    QShortcut* atalhoVeiculoAlerta = nullptr;
    QShortcut* atalhoVeiculoTexto = nullptr;
    QShortcut* atalhoVeiculoMacro = nullptr;
    QShortcut* atalhoFiltro = nullptr;
    QShortcut* atalhoRequisitarImagem = nullptr;
    QShortcut* atalhoGravarImagem = nullptr;
    QShortcut* atalhoTextoLivre = nullptr;

    // Menus, tool bars and the filter bar.
    QMenu* menuArquivo = nullptr;
    QMenu* menuExibir = nullptr;
    QMenu* menuFerramentas = nullptr;
    QMenu* menuCadastro = nullptr;
    QMenu* menuRelatorios = nullptr;
    QMenu* menuLogs = nullptr;
    QMenu* menuAjuda = nullptr;
    QMenu* menuTempoDirecao = nullptr;
    // Submenus of the last "&Cadastro" rebuild.
    QMenu* menuAdministracao = nullptr;
    QMenu* menuRotogramaFalado = nullptr;
    sToolBar* toolBarArquivo = nullptr;
    sToolBar* toolBarExibir = nullptr;
    sToolBar* toolBarResumos = nullptr;
    sToolBar* toolBarFerramentas = nullptr;
    sToolBar* toolBarFiltro = nullptr;
    QStackedWidget* stkFiltro = nullptr;
    QFrame* fraFiltroTexto = nullptr;
    QFrame* fraFiltroColunas = nullptr;
    QLineEdit* edtFiltro = nullptr;
    QPushButton* btnFiltrar = nullptr;
    QPushButton* btnMostrarTudo = nullptr;
    QPushButton* btnMostrarTudoColunas = nullptr;

    registroJanelas m_janelas;
    QString m_chat;                  // the chat address template of this construction
    QList<pendencia> m_pendencias;
    // Connections made, as "sender|signal|receiver|slot", so a regular row already made by an
    // explicit one is not made twice.
    QSet<QByteArray> m_feitas;
    // The message dock's lines, newest first; those the login under way wrote go with it.
    struct linhaMensagem
    {
        QString texto;
        bool daSessao;
    };
    QList<linhaMensagem> linhasMensagens;

    friend class tst_frmmain;
};

#endif // FRMMAIN_H
