// The main window's interface: docks and status bar, actions and shortcuts, menus and tool
// bars. The actions are one table; what each opens is looked up when it is built, and an
// action whose target is not part of the program stays disabled.
#include "frmmain.h"

#include "cliconf.h"
#include "filteredtablewidget.h"
#include "funcoes.h"
#include "scheckcoluna.h"
#include "sdebug.h"
#include "sdockwidget.h"
#include "smapa.h"
#include "stoolbar.h"
#include "tabelamonitor.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextBrowser>

namespace {

// No underlying type: after an enum with one, lupdate files the tr() texts of the rest of the
// file under the wrong context.
enum { CHECAVEL = 1, MARCADA = 2 };

// What an action opens.
enum TipoAlvo {
    // criarActions switches on this value to decide how a row is connected. A row of this kind
    // counts as having a target, so it stays enabled even though criarActions connects nothing to
    // it; the tool bar toggles get their connections later, in criarToolBars.
    ALVO_NENHUM,  // connected elsewhere (tool bar toggles, log actions)
    // The slot is looked up by its text while the program runs, so a signature that matches no
    // slot gives no compile error: ligarSeExiste returns false and the action is disabled.
    ALVO_SLOT,    // a slot of the main window, by signature
    // A row of this kind starts disabled and is put in m_semAlvo, because the windows are created
    // after the actions. For example, actLogins leaves criarActions greyed out and waits there for
    // ligarAcoesDeJanelas.
    ALVO_JANELA,  // a window of the registry: the row that lists this action opens it
    ALVO_SOBREQT, // the application's aboutQt()
    // The row's destino must be spelled exactly like one of the six dock names in the hash of
    // criarActions; another name finds a null dock and Qt refuses both connections.
    ALVO_DOCK     // a dock's visibility, both ways
};

// One row of the action table. The rows are filled by position, so a field added, removed or moved
// here means changing each row of kAcoes in the same way. The texts are kept untranslated and go
// through tr() when used, which lets retraduzir apply them again after a change of language.
struct defAcao
{
    // Names the window's member instead of pointing at an action, so one static table can serve
    // the class before any action exists. criarActions stores the new action through it, and
    // retraduzir reads it back.
    QAction* frmMain::*membro;
    const char* nome; // the action's object name, by which the window registry finds it
    const char* texto;
    // A file name under :/main/imagens/ in the resources; null creates the action without an icon.
    const char* icone;
    // Source text of the key, which a translation may change. Null means no shortcut, and both
    // criarActions and retraduzir then skip the call.
    const char* atalho;
    const char* dica;
    // A sum of CHECAVEL and MARCADA. A toggle that starts switched on has 1 | 2 = 3,
    // actBarraFiltroColunas has 1 (a toggle that starts off), and a plain command has 0.
    quint8 flags;
    // The short label a tool button shows, neither translated nor touched by retraduzir, so a
    // count placed there survives a change of language. With null, Qt derives the label from the
    // action's text; a single blank keeps that long text off the button, and "0" is the starting
    // value of the counters.
    const char* textoIcone;
    // A number attached to the action with setData, for whoever receives the triggered action. A
    // negative value means none, so 0 would count as real data.
    int dado;
    TipoAlvo alvo;
    // Read for ALVO_SLOT and ALVO_DOCK rows and null in the others. A signature is written with
    // its parentheses and argument types, such as "close()", without the SLOT() macro.
    const char* destino; // slot signature or dock name
};


} // namespace


namespace {

// Window shortcuts: key (translated or fixed), and the slot of the main window or of the
// monitoring table it triggers (none built yet but the filter's, connected by criarToolBars).
struct defAtalho
{
    // criarActions stores the created shortcut here, also for a row without a target, so that
    // later code such as criarToolBars can connect it.
    QShortcut* frmMain::*membro;
    const char* tecla;
    // When false, the key is used as written and retraduzir leaves it alone, so it is the same in
    // each language. When true, the key goes through tr() both at creation and at each change of
    // language.
    bool traduzida;
    // Null means criarActions creates the shortcut but connects nothing. Otherwise only "tabela"
    // is compared; another text sends the shortcut to the main window.
    const char* alvo; // "tabela" or "janela"
    const char* slot;
};

} // namespace


// One table for every action, in creation order.
const void* frmMain::tabelaAcoes(int* n)
{
    // The context given to QT_TRANSLATE_NOOP has to stay "frmMain", since tr() in this class looks
    // the texts up under that name. As an example of a full row, actMensagens has flags 3, label "
    // ", data -1 and the target dockMensagensSistema: it becomes a checked toggle with a blank
    // label and no data, tied both ways to that dock.
    static const defAcao kAcoes[] = {
    // login, application and settings
    {&frmMain::actJanelaMapa, "actJanelaMapa", QT_TRANSLATE_NOOP("frmMain", "& Janela de mapa"), "novo_mapa.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+N"), QT_TRANSLATE_NOOP("frmMain", "Janela do mapa"), 0, nullptr, -1, ALVO_SLOT, "novaJanelaMapa()"},
    {&frmMain::actSair, "actSair", QT_TRANSLATE_NOOP("frmMain", "&Sair"), "sair.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Q"), QT_TRANSLATE_NOOP("frmMain", "Sair do sistema"), 0, nullptr, -1, ALVO_SLOT, "close()"},
    {&frmMain::actSobreQt, "actSobreQt", QT_TRANSLATE_NOOP("frmMain", "Sobre &Qt"), "sobreqt.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Sobre a biblioteca Qt"), 0, nullptr, -1, ALVO_SOBREQT, nullptr},
    {&frmMain::actSobre, "actSobre", QT_TRANSLATE_NOOP("frmMain", "&Sobre"), "sobre.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Sobre o ORVAN"), 0, nullptr, -1, ALVO_SLOT, "sobre()"},
    {&frmMain::actManual, "actManual", QT_TRANSLATE_NOOP("frmMain", "&Manual"), "manual.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Manual do usuário ORVAN"), 0, nullptr, -1, ALVO_SLOT, "manual()"},
    {&frmMain::actLogin, "actLogin", QT_TRANSLATE_NOOP("frmMain", "&Login"), "password.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+L"), QT_TRANSLATE_NOOP("frmMain", "Efetuar login no sistema"), 0, nullptr, -1, ALVO_SLOT, "logar()"},
    {&frmMain::actConfigurarSistema, "actConfigurarSistema", QT_TRANSLATE_NOOP("frmMain", "&Configurar sistema"), "configurar.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+O"), QT_TRANSLATE_NOOP("frmMain", "Configurações do sistema"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actIconeVeiculo, "actIconeVeiculo", QT_TRANSLATE_NOOP("frmMain", "&Configurar ícone veículo"), "veiculo_0.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Configurações do ícone do veículo"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actGoogleEarth, "actGoogleEarth", QT_TRANSLATE_NOOP("frmMain", "&Ver veículos no Google Earth"), "earth.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+P"), QT_TRANSLATE_NOOP("frmMain", "Visualizar veículos no Google Earth"), 0, nullptr, -1, ALVO_SLOT, "chamarGoogleEarth()"},
    // tool bar toggles (tied to their bars by criarToolBars)
    {&frmMain::actBarraArquivo, "actBarraArquivo", QT_TRANSLATE_NOOP("frmMain", "&Arquivo"), nullptr, nullptr, QT_TRANSLATE_NOOP("frmMain", "Barra de ferramentas Arquivo"), CHECAVEL | MARCADA, nullptr, -1, ALVO_NENHUM, nullptr},
    {&frmMain::actBarraExibir, "actBarraExibir", QT_TRANSLATE_NOOP("frmMain", "&Exibir"), nullptr, nullptr, QT_TRANSLATE_NOOP("frmMain", "Barra de ferramentas Exibir"), CHECAVEL | MARCADA, nullptr, -1, ALVO_NENHUM, nullptr},
    {&frmMain::actBarraResumos, "actBarraResumos", QT_TRANSLATE_NOOP("frmMain", "&Resumos"), nullptr, nullptr, QT_TRANSLATE_NOOP("frmMain", "Barra de ferramentas Resumos"), CHECAVEL | MARCADA, nullptr, -1, ALVO_NENHUM, nullptr},
    {&frmMain::actBarraFerramentas, "actBarraFerramentas", QT_TRANSLATE_NOOP("frmMain", "&Ferramentas"), nullptr, nullptr, QT_TRANSLATE_NOOP("frmMain", "Barra de ferramentas Ferramentas"), CHECAVEL | MARCADA, nullptr, -1, ALVO_NENHUM, nullptr},
    {&frmMain::actBarraFiltro, "actBarraFiltro", QT_TRANSLATE_NOOP("frmMain", "&Filtro"), nullptr, nullptr, QT_TRANSLATE_NOOP("frmMain", "Barra de ferramentas Filtro"), CHECAVEL | MARCADA, nullptr, -1, ALVO_NENHUM, nullptr},
    {&frmMain::actBarraFiltroColunas, "actBarraFiltroColunas", QT_TRANSLATE_NOOP("frmMain", "Filtro de &Colunas"), nullptr, nullptr, QT_TRANSLATE_NOOP("frmMain", "Barra de ferramentas Filtro de Colunas"), CHECAVEL, nullptr, -1, ALVO_NENHUM, nullptr},
    // dock toggles and counters
    {&frmMain::actMensagens, "actMensagens", QT_TRANSLATE_NOOP("frmMain", "&Mensagens"), "mensagens.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+S"), QT_TRANSLATE_NOOP("frmMain", "Janela de mensagens"), CHECAVEL | MARCADA, " ", -1, ALVO_DOCK, "dockMensagensSistema"},
    {&frmMain::actColunas, "actColunas", QT_TRANSLATE_NOOP("frmMain", "&Colunas"), "colunas.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+B"), QT_TRANSLATE_NOOP("frmMain", "Janela de colunas"), CHECAVEL | MARCADA, " ", -1, ALVO_DOCK, "dockColunas"},
    {&frmMain::actResumoAlertas, "actResumoAlertas", QT_TRANSLATE_NOOP("frmMain", "&Resumo de Alertas"), "resumo_eventos.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+E"), QT_TRANSLATE_NOOP("frmMain", "Janela de resumo de alertas"), CHECAVEL | MARCADA, "0", -1, ALVO_DOCK, "dockAlertas"},
    {&frmMain::actResumoMensagens, "actResumoMensagens", QT_TRANSLATE_NOOP("frmMain", "&Resumo de Mensagens"), "resumo_texto_livre.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+R"), QT_TRANSLATE_NOOP("frmMain", "Janela de resumo de mensagens"), CHECAVEL | MARCADA, "0", -1, ALVO_DOCK, "dockMensagens"},
    {&frmMain::actResumoMacros, "actResumoMacros", QT_TRANSLATE_NOOP("frmMain", "&Resumo de Macros"), "resumo_macro_qltr.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+T"), QT_TRANSLATE_NOOP("frmMain", "Janela de resumo de macros"), CHECAVEL | MARCADA, "0", -1, ALVO_DOCK, "dockMacros"},
    {&frmMain::actMapaMonitor, "actMapaMonitor", QT_TRANSLATE_NOOP("frmMain", "&Mapa do monitor"), "mapa.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+M"), QT_TRANSLATE_NOOP("frmMain", "Janela do mapa do monitor"), CHECAVEL | MARCADA, " ", -1, ALVO_DOCK, "dockMapa"},
    {&frmMain::actNotificacoes, "actNotificacoes", QT_TRANSLATE_NOOP("frmMain", "&Notificações"), "vendaral.png", nullptr, nullptr, 0, "0", -1, ALVO_JANELA, nullptr},
    // register windows
    {&frmMain::actAlertas, "actAlertas", QT_TRANSLATE_NOOP("frmMain", "&Alertas"), "cadastro_evento.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+1"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actAlertasZpt, "actAlertasZpt", QT_TRANSLATE_NOOP("frmMain", "&Alertas ZPT"), "cadastro_evento.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+2"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas ZPT"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actAlertasYrq, "actAlertasYrq", QT_TRANSLATE_NOOP("frmMain", "&Alertas YRQ/LMU-800"), "cadastro_evento.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas YRQ/LMU-800"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actAlertasMotos, "actAlertasMotos", QT_TRANSLATE_NOOP("frmMain", "&Alertas Motos"), "cadastro_evento.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Motos"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actAlertasPlonvatra, "actAlertasPlonvatra", QT_TRANSLATE_NOOP("frmMain", "&Alertas Plonvatra"), "cadastro_evento.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Plonvatra"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actAlertasQuenzilLight, "actAlertasQuenzilLight", QT_TRANSLATE_NOOP("frmMain", "&Alertas Quenzil Light"), "cadastro_evento.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Quenzil Light"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actAlertasMoviraDadevorizeri, "actAlertasMoviraDadevorizeri", QT_TRANSLATE_NOOP("frmMain", "&Alertas Movira Dadevorizeri"), "cadastro_evento.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Movira Dadevorizeri"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actLayoutTecladoRb64, "actLayoutTecladoRb64", QT_TRANSLATE_NOOP("frmMain", "&Layout de Teclado RB64"), "cadastro_layout_teclado_rb64.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+6"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de layout de teclado"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actGrupoPontosEmbarcados, "actGrupoPontosEmbarcados", QT_TRANSLATE_NOOP("frmMain", "&Grupo de pontos embarcados"), "cadastro_grupo_pontos_embarcados.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+4"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupo de pontos embarcados"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actAlterarSenha, "actAlterarSenha", QT_TRANSLATE_NOOP("frmMain", "&Alterar senha"), "password.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+="), QT_TRANSLATE_NOOP("frmMain", "Janela para alterar a senha do usuário logado"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actVinculoMotoristasGrupo, "actVinculoMotoristasGrupo", QT_TRANSLATE_NOOP("frmMain", "Vínculo Motoristas Grupo"), "cadastro_motorista.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para associar motoristas a grupo de motoristas"), 0, nullptr, -1, ALVO_SLOT, "abrirJanelaAssociarMotoristas()"},
    {&frmMain::actLogins, "actLogins", QT_TRANSLATE_NOOP("frmMain", "&Logins"), "cadastro_login.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+-"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de logins"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actGruposVeiculos, "actGruposVeiculos", QT_TRANSLATE_NOOP("frmMain", "&Grupos de Veículos"), "add_grupos_veiculos.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+alt+2"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupos de veiculos"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actAcaoEmbarcada, "actAcaoEmbarcada", QT_TRANSLATE_NOOP("frmMain", "&Ação Embarcada"), "cadastro_acao_embarcada.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+3"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de ações embarcadas"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actLayoutMacroQltr, "actLayoutMacroQltr", QT_TRANSLATE_NOOP("frmMain", "&Layout Macro QLTR"), "cadastro_layout_macro.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+7"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout de macros QLTR"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actLayoutAvl, "actLayoutAvl", QT_TRANSLATE_NOOP("frmMain", "&Layout AVL"), "cadastro_layout_macro.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+5"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout AVL"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actGrupoComandos, "actGrupoComandos", QT_TRANSLATE_NOOP("frmMain", "&Grupo de comandos"), "cadastro_grupo_comando.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+0"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupos de comandos"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actMacrosRb72, "actMacrosRb72", QT_TRANSLATE_NOOP("frmMain", "&Macros RB72"), "cadastro_layout_rb72.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+8"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de macros RB72"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actLayoutMacroRb72, "actLayoutMacroRb72", QT_TRANSLATE_NOOP("frmMain", "&Layout Macro RB72"), "cadastro_layout_macro.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+9"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout macro RB72"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actLayoutMacroPrv8, "actLayoutMacroPrv8", QT_TRANSLATE_NOOP("frmMain", "&Layout Macro PRV8"), "cadastro_layout_rb72.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de Layout Teclado PRV1"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actSequenciaMacroRb72, "actSequenciaMacroRb72", QT_TRANSLATE_NOOP("frmMain", "&Sequência de macro RB72/Tovlin"), "cadastro_macro_rb72_upload.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+8"), QT_TRANSLATE_NOOP("frmMain", "Janela para upload de sequência de macro RB72"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actAcaoEmbarcadaZpt, "actAcaoEmbarcadaZpt", QT_TRANSLATE_NOOP("frmMain", "&Ação Embarcada ZPT"), "cadastro_layout_macro.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+1"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro ação embarcada RB72"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actLayoutAcaoEmbarcadaZpt, "actLayoutAcaoEmbarcadaZpt", QT_TRANSLATE_NOOP("frmMain", "&Layout de Ação Embarcada ZPT"), "cadastro_layout_macro.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+2"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout de ação embarcada RB72"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actGrupoAreasZpt, "actGrupoAreasZpt", QT_TRANSLATE_NOOP("frmMain", "&Grupo de áreas ZPT embarcadas"), "grupo_areas_zpt.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+6"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupo de áreas ZPT embarcadas"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actConfigGrupoAreasZpt, "actConfigGrupoAreasZpt", QT_TRANSLATE_NOOP("frmMain", "Configuração de Grupo de áreas ZPT"), "config_grupo_areas_zpt.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+0"), QT_TRANSLATE_NOOP("frmMain", "Janela para configuração de grupos de áreas ZPT"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actLayoutAreasZpt, "actLayoutAreasZpt", QT_TRANSLATE_NOOP("frmMain", "Layout de Áreas ZPT"), "layout_areas_zpt.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+alt+1"), QT_TRANSLATE_NOOP("frmMain", "Janela para layout de áreas ZPT"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actConfigGrupoPontos, "actConfigGrupoPontos", QT_TRANSLATE_NOOP("frmMain", "Configuração de Grupo de Pontos"), "config_grupo_pontos.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+4"), QT_TRANSLATE_NOOP("frmMain", "Janela para configuração de grupos de pontos"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actLayoutPontos, "actLayoutPontos", QT_TRANSLATE_NOOP("frmMain", "Layout de Pontos"), "layout_pontos.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+5"), QT_TRANSLATE_NOOP("frmMain", "Janela para layout de pontos"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actUploadPontosReferencia, "actUploadPontosReferencia", QT_TRANSLATE_NOOP("frmMain", "&Upload pontos de referência"), "cadastro_ponto_referencia_upload.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+9"), QT_TRANSLATE_NOOP("frmMain", "Janela para upload de pontos de referência"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actDesenharAreaOnline, "actDesenharAreaOnline", QT_TRANSLATE_NOOP("frmMain", "Desenhar Área Online"), "desenhar-area-online.png", nullptr, nullptr, 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actMotorista, "actMotorista", QT_TRANSLATE_NOOP("frmMain", "&Motorista"), "cadastro_motorista.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+7"), QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de motoristas"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actGrupoMotoristas, "actGrupoMotoristas", QT_TRANSLATE_NOOP("frmMain", "&Grupo de Motoristas"), "cadastro_grupo_motorista.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro grupo de motoristas"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actEmbarqueMotoristas, "actEmbarqueMotoristas", QT_TRANSLATE_NOOP("frmMain", "Embarque de Motoristas"), "embarque_motorista.png", QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+3"), QT_TRANSLATE_NOOP("frmMain", "Janela para embarque de motoristas"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actRotogramaFalado, "actRotogramaFalado", QT_TRANSLATE_NOOP("frmMain", "&Rotograma Falado"), "232.png", nullptr, nullptr, 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actFrasesPersonalizadas, "actFrasesPersonalizadas", QT_TRANSLATE_NOOP("frmMain", "&Frases Personalizadas"), "editar.png", nullptr, nullptr, 0, nullptr, -1, ALVO_JANELA, nullptr},
    // driving time, time clock and absences
    {&frmMain::actConfiguracaoMacroRb72, "actConfiguracaoMacroRb72", QT_TRANSLATE_NOOP("frmMain", "&Configuração de Macro RB72"), "tempoDirecaoMacro.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para configuração de tempo de direção - macro RB72"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actAgendamentoMensal, "actAgendamentoMensal", QT_TRANSLATE_NOOP("frmMain", "&Agendamento Mensal"), "tempoDirecao_agendar.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para gerenciar os agendamentos do relatorio do tempo de direção"), 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actCadastroFeriados, "actCadastroFeriados", QT_TRANSLATE_NOOP("frmMain", "&Cadastro de Feriados"), "tempoDirecao_feriado.png", nullptr, nullptr, 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actRelatoriosGerados, "actRelatoriosGerados", QT_TRANSLATE_NOOP("frmMain", "&Relatórios Gerados"), "tempoDirecao_relatorio.png", nullptr, nullptr, 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actVinculoRegrasGrupos, "actVinculoRegrasGrupos", QT_TRANSLATE_NOOP("frmMain", "&Vinculo de Regras a Grupos"), "tempoDirecao_feriado.png", nullptr, nullptr, 0, nullptr, -1, ALVO_SLOT, "abrirVinculoRegrasGrupos()"},
    {&frmMain::actRegras, "actRegras", QT_TRANSLATE_NOOP("frmMain", "&Regras"), "tempoDirecao_feriado.png", nullptr, nullptr, 0, nullptr, -1, ALVO_SLOT, "abrirRegras()"},
    {&frmMain::actMotoristasRegras, "actMotoristasRegras", QT_TRANSLATE_NOOP("frmMain", "&Motoristas x regras"), "tempoDirecao_feriado.png", nullptr, nullptr, 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actJustificativas, "actJustificativas", QT_TRANSLATE_NOOP("frmMain", "Justificativas"), "justificativa_add.gif", nullptr, nullptr, 0, nullptr, -1, ALVO_JANELA, nullptr},
    {&frmMain::actManutencaoPonto, "actManutencaoPonto", QT_TRANSLATE_NOOP("frmMain", "Manutenção de Ponto"), "time.gif", nullptr, nullptr, 0, nullptr, -1, ALVO_SLOT, "abrirManutecaoPonto()"},
    {&frmMain::actJustificativasAusencia, "actJustificativasAusencia", QT_TRANSLATE_NOOP("frmMain", "Justificativas de Ausencia"), "justif_ausencia.gif", nullptr, nullptr, 0, nullptr, -1, ALVO_SLOT, "abrirFiltroCadAusencia()"},
    // logs: the "&Logs" menu hands the triggered action to the log window, which reads its data
    {&frmMain::actLogAssociacaoGruposVeiculos, "actLogAssociacaoGruposVeiculos", QT_TRANSLATE_NOOP("frmMain", "De associação de Grupos de veículos"), "relatorio_ultimas_notas.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para log de associação de Grupos de veículos"), 0, nullptr, 46, ALVO_JANELA, nullptr},
    {&frmMain::actLogAssociacaoVeiculos, "actLogAssociacaoVeiculos", QT_TRANSLATE_NOOP("frmMain", "De associação de veículos"), "relatorio_ultimas_notas.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para log de associação de veículos"), 0, nullptr, 27, ALVO_JANELA, nullptr},
    {&frmMain::actLogErroAcaoEmbarcadaZpt, "actLogErroAcaoEmbarcadaZpt", QT_TRANSLATE_NOOP("frmMain", "De erro ao embarcar ação embarcada ZPT"), "relatorio_ultimas_notas.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para log de erro ao embarcar ação embarcada ZPT"), 0, nullptr, 28, ALVO_JANELA, nullptr},
    {&frmMain::actLogExpiracaoComando, "actLogExpiracaoComando", QT_TRANSLATE_NOOP("frmMain", "De tempo de expiração de comando GPRS e satelital"), "relatorio_ultimas_notas.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para log de tempo de expiração de comando GPRS e satelital"), 0, nullptr, 29, ALVO_JANELA, nullptr},
    {&frmMain::actLogRestricaoAlerta, "actLogRestricaoAlerta", QT_TRANSLATE_NOOP("frmMain", "De configuração de restrição de condição e ação de alerta e ação embarcada"), "relatorio_ultimas_notas.png", nullptr, QT_TRANSLATE_NOOP("frmMain", "Janela para log de configuração de restrição de condição e ação de alerta e ação embarcada"), 0, nullptr, 30, ALVO_JANELA, nullptr},
};
    *n = int(sizeof kAcoes / sizeof kAcoes[0]);
    // Returned as const void* because the row type is local to this source file and cannot be
    // named in the class declaration; a caller must cast it back to defAcao and no other type. The
    // array is static, so the pointer stays valid after the call, and the count comes from the
    // array's size, so a new row needs no number changed by hand.
    return kAcoes;
}

// A member function, like tabelaAcoes, so that it can name the window's members whatever their
// access. Its result must be cast to defAtalho.
const void* frmMain::tabelaAtalhos(int* n)
{
    // No key here repeats one of the action table, and new keys or translations should keep it so:
    // when two enabled shortcuts of the same window share a key, Qt reports the press as ambiguous
    // and runs neither one's normal trigger.
    static const defAtalho kAtalhos[] = {
    {&frmMain::atalhoUltimosComandos, QT_TRANSLATE_NOOP("frmMain", "Ctrl+A"), true, "tabela", "ultimosComandos()"},
    {&frmMain::atalhoUltimasPosicoes, QT_TRANSLATE_NOOP("frmMain", "Ctrl+D"), true, "tabela", "ultimasPosicoes()"},
    {&frmMain::atalhoVeiculo, QT_TRANSLATE_NOOP("frmMain", "Ctrl+G"), true, "janela", "mostrarVeiculo()"},
    {&frmMain::atalhoVeiculoImagem, QT_TRANSLATE_NOOP("frmMain", "Ctrl+I"), true, "janela", "mostrarVeiculoImagem()"},
    {&frmMain::atalhoVeiculoAlerta, QT_TRANSLATE_NOOP("frmMain", "Ctrl+H"), true, "janela", "mostrarVeiculoAlerta()"},
    {&frmMain::atalhoVeiculoTexto, QT_TRANSLATE_NOOP("frmMain", "Ctrl+J"), true, "janela", "mostrarVeiculoTexto()"},
    {&frmMain::atalhoVeiculoMacro, QT_TRANSLATE_NOOP("frmMain", "Ctrl+K"), true, "janela", "mostrarVeiculoMacro()"},
    {&frmMain::atalhoFiltro, QT_TRANSLATE_NOOP("frmMain", "Ctrl+F"), true, nullptr, nullptr},
    {&frmMain::atalhoRequisitarImagem, "Ctrl+Shift+R", false, "tabela", "cmdRequisitarImagem()"},
    {&frmMain::atalhoGravarImagem, "Ctrl+Shift+G", false, "tabela", "cmdGravarImagem()"},
    {&frmMain::atalhoTextoLivre, "Ctrl+Shift+T", false, "tabela", "cmdTextoLivreRB72()"},
};
    *n = int(sizeof kAtalhos / sizeof kAtalhos[0]);
    // The caller's counter is overwritten with the number of shortcuts. retraduzir and
    // criarActions rely on this when they pass the same n they used for the actions.
    return kAtalhos;
}


namespace {

// A translated title of a menu, a tool bar or a dock (one of the three members is set).
struct defTitulo
{
    // Untranslated source text. A menu title carries its "&" mnemonic while bars and docks have
    // none, so "&Arquivo" and "Arquivo" are two separate texts to translate.
    const char* titulo;
    // aplicarTitulos tests the three pointers in the order menu, barra, dock and uses the first
    // one whose object exists, so a row should set one of them and leave the other two null.
    QMenu* frmMain::*menu;
    sToolBar* frmMain::*barra;
    sDockWidget* frmMain::*dock;
};

} // namespace

const void* frmMain::tabelaTitulos(int* n)
{
    // A menu, bar or dock created with an empty title in this file gets its visible name from
    // here, so a new one needs a row as well as its creation. The order of the rows has no effect
    // on the screen.
    static const defTitulo kTitulos[] = {
        {QT_TRANSLATE_NOOP("frmMain", "&Arquivo"), &frmMain::menuArquivo, nullptr, nullptr},
        {QT_TRANSLATE_NOOP("frmMain", "&Exibir"), &frmMain::menuExibir, nullptr, nullptr},
        {QT_TRANSLATE_NOOP("frmMain", "&Ferramentas"), &frmMain::menuFerramentas, nullptr, nullptr},
        {QT_TRANSLATE_NOOP("frmMain", "&Cadastro"), &frmMain::menuCadastro, nullptr, nullptr},
        {QT_TRANSLATE_NOOP("frmMain", "&Relatórios"), &frmMain::menuRelatorios, nullptr, nullptr},
        {QT_TRANSLATE_NOOP("frmMain", "&Logs"), &frmMain::menuLogs, nullptr, nullptr},
        {QT_TRANSLATE_NOOP("frmMain", "A&juda"), &frmMain::menuAjuda, nullptr, nullptr},
        {QT_TRANSLATE_NOOP("frmMain", "Tempo de Direção via Macro"), &frmMain::menuTempoDirecao, nullptr, nullptr},
        {QT_TRANSLATE_NOOP("frmMain", "Administração"), &frmMain::menuAdministracao, nullptr, nullptr},
        {QT_TRANSLATE_NOOP("frmMain", "Rotograma Falado"), &frmMain::menuRotogramaFalado, nullptr, nullptr},
        {QT_TRANSLATE_NOOP("frmMain", "Arquivo"), nullptr, &frmMain::toolBarArquivo, nullptr},
        {QT_TRANSLATE_NOOP("frmMain", "Exibir"), nullptr, &frmMain::toolBarExibir, nullptr},
        {QT_TRANSLATE_NOOP("frmMain", "Resumos"), nullptr, &frmMain::toolBarResumos, nullptr},
        {QT_TRANSLATE_NOOP("frmMain", "Ferramentas"), nullptr, &frmMain::toolBarFerramentas, nullptr},
        {QT_TRANSLATE_NOOP("frmMain", "Filtro"), nullptr, &frmMain::toolBarFiltro, nullptr},
        {QT_TRANSLATE_NOOP("frmMain", "Mensagens do sistema"), nullptr, nullptr, &frmMain::dockMensagensSistema},
        {QT_TRANSLATE_NOOP("frmMain", "Exibir Colunas"), nullptr, nullptr, &frmMain::dockColunas},
        {QT_TRANSLATE_NOOP("frmMain", "Resumo de Alertas"), nullptr, nullptr, &frmMain::dockAlertas},
        {QT_TRANSLATE_NOOP("frmMain", "Resumo de Mensagens"), nullptr, nullptr, &frmMain::dockMensagens},
        {QT_TRANSLATE_NOOP("frmMain", "Resumo de Macros"), nullptr, nullptr, &frmMain::dockMacros},
        {QT_TRANSLATE_NOOP("frmMain", "Mapa"), nullptr, nullptr, &frmMain::dockMapa},
    };
    *n = int(sizeof kTitulos / sizeof kTitulos[0]);
    // Must be cast to defTitulo by the caller, as aplicarTitulos does.
    return kTitulos;
}

// Sets the titles of whatever exists at the moment of the call. The builders of docks, menus and
// tool bars each call it when they finish, and retraduzir calls it again for the new language, so
// each title has one source and repeated calls do no harm.
void frmMain::aplicarTitulos()
{
    int n = 0;
    const auto* titulos = static_cast<const defTitulo*>(tabelaTitulos(&n));
    for (int i = 0; i < n; ++i) {
        const defTitulo& t = titulos[i];
        // Two tests in one condition: the row must describe a menu, and that menu must have been
        // created. The second lets this run halfway through start-up, for instance after the docks
        // and before the menus. It depends on the members being null until they are built.
        if (t.menu && this->*(t.menu))
            (this->*(t.menu))->setTitle(tr(t.titulo));
        else if (t.barra && this->*(t.barra))
            (this->*(t.barra))->setWindowTitle(tr(t.titulo));
        else if (t.dock && this->*(t.dock))
            (this->*(t.dock))->setWindowTitle(tr(t.titulo));
    }
}

// Qt delivers a LanguageChange event to the top-level windows when a translator is installed or
// removed, and that is what starts the retranslation. No other code needs to call it for a change
// of language.
void frmMain::changeEvent(QEvent* evento)
{
    // Change events can arrive while the window is still being built. menuAjuda is the last menu
    // criarMenus creates, and criarMenus needs the actions, so a non-null value shows that actions
    // and menus exist. retraduzir also uses the filter buttons and the status bar labels, which
    // must exist too before the language is changed.
    if (evento->type() == QEvent::LanguageChange && menuAjuda)
        retraduzir();
    // The base class gets each event, including a language change already handled above, because
    // QMainWindow does its own work on style, font and state changes.
    QMainWindow::changeEvent(evento);
}

// Writes each translated text again on the existing objects instead of rebuilding them, so
// connections, checked states, enabled states and counters are kept. A text set with tr()
// elsewhere in the window needs a line here, or it stays in the language it was created in.
void frmMain::retraduzir()
{
    // Only the name is translated; the separator and versaoTexto are joined on unchanged.
    setWindowTitle(tr("Vendaral") + QStringLiteral(" - ") + versaoTexto);
    int n = 0;
    const auto* acoes = static_cast<const defAcao*>(tabelaAcoes(&n));
    for (int i = 0; i < n; ++i) {
        const defAcao& d = acoes[i];
        // There is no null test here, unlike in aplicarTitulos: each row's action must already
        // have been created by criarActions.
        QAction* a = this->*(d.membro);
        a->setText(tr(d.texto));
        // The key is translated like the text, so a language may use another letter. Setting it
        // replaces the previous one, and the old key stops working.
        if (d.atalho)
            a->setShortcut(QKeySequence(tr(d.atalho)));
        if (d.dica)
            a->setStatusTip(tr(d.dica));
    }
    // n now becomes the number of shortcuts. Reading this table any earlier would spoil the bound
    // of the loop over the actions.
    const auto* atalhos = static_cast<const defAtalho*>(tabelaAtalhos(&n));
    for (int i = 0; i < n; ++i)
        if (atalhos[i].traduzida)
            (this->*(atalhos[i].membro))->setKey(QKeySequence(tr(atalhos[i].tecla)));
    // Covers menus, bars and docks. The toggle actions named after them are separate texts and
    // were handled in the loop over the actions.
    aplicarTitulos();
    btnFiltrar->setToolTip(tr("Filtrar"));
    btnMostrarTudo->setToolTip(tr("Mostrar tudo"));
    btnMostrarTudoColunas->setToolTip(tr("Mostrar tudo"));
    // Compares with the old translation, so the test must come before m_textoPronto is replaced.
    // If the bar shows "Pronto" in the previous language it is rewritten in the new one; if it
    // shows some other message, that message is not overwritten.
    if (statusBar()->currentMessage() == m_textoPronto) {
        m_textoPronto = tr("Pronto");
        statusBar()->showMessage(m_textoPronto);
    }
    // Only the logged-out label is known here. In any other state the label's content was set
    // elsewhere and must not be replaced by the bare "Login:".
    if (estadoLogin == DESLOGADO)
        lblLogin->setText(tr("Login:"));
    // The whole text is built again by textoFuso, the same function that gave the label its first
    // content in criarStatusBar.
    lblFusoHorario->setText(textoFuso());
}

// Connects 'sinal' of 'emissor' to 'slot' of 'receptor' when the receiver has that slot;
// false otherwise.
void frmMain::criarActions()
{
    // Turns the two tables into live objects, first the actions and then the shortcuts. It must
    // run after criarDockWindows, whose docks it connects, and with tbMonitor already created,
    // since some shortcuts go to that table. It must run before criarMenus and criarToolBars,
    // which read the action members it fills.
    SLOG("frmMain::criarActions", SDebug::TESTE, " %s", "criarActions ()");
    // The hash copies the dock pointers as they are at this moment, so a dock created afterwards
    // would be seen as null. It is needed because the table refers to docks by name.
    const QHash<QString, sDockWidget*> docks = {
        {QStringLiteral("dockMensagensSistema"), dockMensagensSistema}, {QStringLiteral("dockColunas"), dockColunas},
        {QStringLiteral("dockAlertas"), dockAlertas}, {QStringLiteral("dockMensagens"), dockMensagens},
        {QStringLiteral("dockMacros"), dockMacros}, {QStringLiteral("dockMapa"), dockMapa}};
    int n = 0;
    const auto* acoes = static_cast<const defAcao*>(tabelaAcoes(&n));
    for (int i = 0; i < n; ++i) {
        const defAcao& d = acoes[i];
        const QString texto = tr(d.texto);
        // The window is the parent in both cases, so it owns the actions and deletes them. The
        // menus and bars that list an action do not own it.
        QAction* a = d.icone ? new QAction(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(d.icone)), texto, this)
                             : new QAction(texto, this);
        // From here on the rest of the class can use the action by its member name, such as
        // actLogin.
        this->*(d.membro) = a;
        a->setObjectName(QString::fromLatin1(d.nome));
        if (d.atalho)
            a->setShortcut(QKeySequence(tr(d.atalho)));
        if (d.dica)
            a->setStatusTip(tr(d.dica));
        // Checkable goes first, because a checked state has a meaning only on a checkable action.
        // With flags 3, 3 & 1 = 1 and 3 & 2 = 2, both of which count as true. Nothing is connected
        // yet, so setting the first state shows or hides nothing.
        a->setCheckable(d.flags & CHECAVEL);
        a->setChecked(d.flags & MARCADA);
        if (d.textoIcone)
            a->setIconText(QString::fromLatin1(d.textoIcone));
        // The log rows carry 27 to 30 and 46; rows with -1 keep an empty QVariant as their data.
        if (d.dado >= 0)
            a->setData(d.dado);
        // Means that the action needs no further target. It turns false for a slot that was not
        // found and for each window action.
        bool ligada = true;
        switch (d.alvo) {
        case ALVO_NENHUM: break;
        // For actSair this connects triggered() to the window's close(), a slot inherited from
        // QWidget.
        case ALVO_SLOT: ligada = ligarSeExiste(a, "triggered()", this, d.destino); break;
        case ALVO_JANELA: ligada = false; break; // ligarAcoesDeJanelas, once the window exists
        case ALVO_SOBREQT: connect(a, &QAction::triggered, qApp, &QApplication::aboutQt); break;
        case ALVO_DOCK: {
            sDockWidget* dock = docks.value(QString::fromLatin1(d.destino));
            // The pair of connections keeps button and dock in step without a loop. A click emits
            // triggered with the new state, which shows or hides the dock; the dock's signal then
            // calls setChecked, and setChecked emits toggled but not triggered. Using toggled in
            // the first line would lose that guarantee.
            connect(a, &QAction::triggered, dock, &sDockWidget::setVisible);
            connect(dock, &sDockWidget::visible, a, &QAction::setChecked);
            break;
        }
        }
        if (!ligada) {
            // Remembers which actions are disabled for want of a target, so that this reason can
            // be told apart from others. Code that enables actions in bulk should consult this set
            // first.
            m_semAlvo.insert(a);
            a->setEnabled(false);
        }
    }

    const auto* atalhos = static_cast<const defAtalho*>(tabelaAtalhos(&n));
    for (int i = 0; i < n; ++i) {
        const defAtalho& d = atalhos[i];
        // Must make the same choice as retraduzir: a fixed key never goes through tr(), so
        // "Ctrl+Shift+R" cannot be changed by a translation.
        const QString tecla = d.traduzida ? tr(d.tecla) : QString::fromLatin1(d.tecla);
        auto* s = new QShortcut(QKeySequence(tecla), this);
        // The key works while this window is active, whichever of its child widgets has the focus,
        // so it also works while typing in the filter field.
        s->setContext(Qt::WindowShortcut);
        this->*(d.membro) = s;
        // This is the filter's shortcut. It is already stored in its member and stays enabled;
        // skipping the rest avoids looking up a null slot name and the disabling that would
        // follow.
        if (!d.alvo)
            continue;
        // qstrcmp returns 0 for equal texts. The cast to QObject* is needed because the two
        // branches of the conditional are pointers to different classes and must have a common
        // type.
        QObject* receptor = qstrcmp(d.alvo, "tabela") == 0 ? static_cast<QObject*>(tbMonitor) : this;
        // A shortcut without a slot is switched off so that it does not take the key. Unlike an
        // action it is not put in m_semAlvo.
        if (!ligarSeExiste(s, "activated()", receptor, d.slot))
            s->setEnabled(false);
    }
}

void frmMain::criarMenus()
{
    // Places the existing actions in the menus, so criarActions must have run. The order of the
    // addMenu calls is the order along the bar, and the order inside each list is the order in the
    // menu. The menus start with empty titles, which the call at the end fills in.
    SLOG("frmMain::criarMenus", SDebug::TESTE, " %s", "criarMenus()");
    QMenuBar* barra = menuBar();
    menuArquivo = barra->addMenu(QString());
    menuArquivo->addAction(actLogin);
    menuArquivo->addSeparator();
    menuArquivo->addAction(actSair);

    menuExibir = barra->addMenu(QString());
    // The same QAction objects go into the menu and, for some, into a tool bar, so a check mark, a
    // text or a disabled state changes in both places at once.
    for (QAction* a : {actBarraArquivo, actBarraExibir, actBarraResumos, actBarraFerramentas, actBarraFiltro,
                       actBarraFiltroColunas})
        menuExibir->addAction(a);
    menuExibir->addSeparator();
    for (QAction* a : {actMensagens, actColunas, actResumoAlertas, actResumoMensagens, actResumoMacros, actNotificacoes,
                       actMapaMonitor})
        menuExibir->addAction(a);

    menuFerramentas = barra->addMenu(QString());
    for (QAction* a : {actJanelaMapa, actConfigurarSistema, actIconeVeiculo, actGoogleEarth})
        menuFerramentas->addAction(a);

    menuCadastro = barra->addMenu(QString());
    for (QAction* a : {actLogins, actGruposVeiculos, actAlterarSenha})
        menuCadastro->addAction(a);
    menuTempoDirecao = new QMenu(this);

    // Report actions arrive at each completed login; the report windows open from the table.
    menuRelatorios = barra->addMenu(QString());
    // The result is ignored on purpose here: if the slot does not exist, the menu still opens and
    // there is no single action to disable.
    ligarSeExiste(menuRelatorios, "aboutToShow()", this, "verificarExibicaoRelatorios()");
    // Connected to the menu's own signal instead of to each entry, so report actions added later
    // are covered without further connections. The signal passes the chosen action, by which one
    // slot can tell the reports apart.
    ligarSeExiste(menuRelatorios, "triggered(QAction*)", tbMonitor, "montarJanRelatorio(QAction*)");

    menuLogs = barra->addMenu(QString());
    for (QAction* a : {actLogAssociacaoGruposVeiculos, actLogAssociacaoVeiculos, actLogRestricaoAlerta,
                       actLogErroAcaoEmbarcadaZpt, actLogExpiracaoComando})
        menuLogs->addAction(a);

    // The chat entry is shown by habilitarChat; it opens the chat window when there is one.
    actChatOnline = barra->addAction(QStringLiteral("Chat-Online"));
    // This action is not in the table, so the name, the initial state and the entry in m_semAlvo
    // that criarActions gives to the others are set by hand here. It also has no row for
    // retraduzir and keeps its fixed text.
    actChatOnline->setObjectName(QStringLiteral("actChatOnline"));
    // Visibility and enabling are separate states: showing the entry does not make it usable, so
    // it also starts disabled and is recorded as an action without a target.
    actChatOnline->setVisible(false);
    actChatOnline->setEnabled(false);
    m_semAlvo.insert(actChatOnline);

    barra->addSeparator();
    // changeEvent takes this member as the sign that the menus are ready, so it should stay the
    // last menu created.
    menuAjuda = barra->addMenu(QString());
    menuAjuda->addAction(actSobreQt);
    aplicarTitulos();
}

void frmMain::criarToolBars()
{
    // Needs the actions and atalhoFiltro from criarActions, and also tbMonitor and filtroColunas,
    // which the connections at the end use. It first builds the bars from a small list, then fills
    // the filter bar, places the bars in the window and connects the filter controls.
    SLOG("frmMain::criarToolBars", SDebug::TESTE, " %s", "criarToolBars()");
    // Each bar with its object name, its actions and the action that shows it (titles: aplicarTitulos).
    struct defBarra
    {
        sToolBar* frmMain::*membro;
        const char* nome;
        // Holds the action pointers as they are now, which is why this list is a local built on
        // each call and not a static table like the others.
        QList<QAction*> acoes;
        // Null for the filter bar. Two toggles, for text and for columns, share that one bar, so
        // neither can simply show or hide it; both go to processarFiltros instead.
        QAction* alternar;
    };
    const defBarra barras[] = {
        {&frmMain::toolBarArquivo, "toolBarArquivo", {actLogin}, actBarraArquivo},
        {&frmMain::toolBarExibir, "toolBarExibir", {actMensagens, actColunas, actMapaMonitor}, actBarraExibir},
        {&frmMain::toolBarResumos, "toolBarResumos",
         {actResumoAlertas, actResumoMensagens, actResumoMacros, actNotificacoes}, actBarraResumos},
        {&frmMain::toolBarFerramentas, "toolBarFerramentas", {actJanelaMapa, actConfigurarSistema, actGoogleEarth},
         actBarraFerramentas},
        {&frmMain::toolBarFiltro, "toolBarFiltro", {}, nullptr},
    };
    for (const defBarra& d : barras) {
        auto* barra = new sToolBar(QString(), this, 0);
        // QMainWindow's saveState and restoreState recognise bars and docks by object name, so
        // changing a name makes a previously saved layout lose track of that bar.
        barra->setObjectName(QString::fromLatin1(d.nome));
        this->*(d.membro) = barra;
        barra->addActions(d.acoes);
        if (d.alternar) {
            // The same two-way tie as between an action and its dock: triggered comes from the
            // user and setChecked does not emit it, so the two connections cannot feed each other.
            connect(d.alternar, &QAction::triggered, barra, &sToolBar::setVisible);
            connect(barra, &sToolBar::visible, d.alternar, &QAction::setChecked);
        }
    }
    aplicarTitulos();
    // This bar holds the counters, and the default style shows only icons. With the text beside
    // the icon, the "0" given as the icon text in the table becomes visible.
    toolBarResumos->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // The filter bar: page 0 the text filter, page 1 the show-all of the column filters.
    stkFiltro = new QStackedWidget;
    fraFiltroTexto = new QFrame(toolBarFiltro);
    fraFiltroColunas = new QFrame(toolBarFiltro);
    // Both frames get the same object name, so a style rule written for that name applies to
    // either page. A search by name could not tell them apart; the members can.
    for (QFrame* f : {fraFiltroTexto, fraFiltroColunas}) {
        f->setObjectName(QStringLiteral("fraFiltro"));
        f->setLineWidth(0);
        f->setMidLineWidth(0);
    }
    // Created without a parent, like the buttons below; adding it to the frame's layout gives it
    // to that frame, which then deletes it.
    edtFiltro = new QLineEdit;
    // Wide, yet the main window still fits a laptop's screen: the filter bar, last on its line,
    // stretches the field over the room the other bars leave.
    edtFiltro->setMinimumSize(400, 0);
    const QIcon filtrarIcone(QStringLiteral(":/main/imagens/filtrar.png"));
    const QIcon limparIcone(QStringLiteral(":/main/imagens/filtrar_limpar.png"));
    btnFiltrar = new QPushButton(filtrarIcone, QString());
    btnFiltrar->setToolTip(tr("Filtrar"));
    btnMostrarTudo = new QPushButton(limparIcone, QString());
    btnMostrarTudo->setToolTip(tr("Mostrar tudo"));
    auto* lt = new QHBoxLayout(fraFiltroTexto);
    lt->setContentsMargins(1, 1, 1, 1);
    lt->addWidget(edtFiltro, 0);
    lt->addWidget(btnFiltrar, 0);
    lt->addWidget(btnMostrarTudo, 0);
    auto* lc = new QHBoxLayout(fraFiltroColunas);
    lc->setContentsMargins(1, 1, 1, 1);
    auto* espaco = new QWidget;
    // An empty widget that takes the spare width, pushing the button of the column page to the
    // right-hand edge.
    espaco->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    btnMostrarTudoColunas = new QPushButton(limparIcone, QString());
    btnMostrarTudoColunas->setToolTip(tr("Mostrar tudo"));
    lc->addWidget(espaco);
    lc->addWidget(btnMostrarTudoColunas);
    // The order of these two calls fixes the page numbers: text is 0 and columns is 1. Code that
    // selects a page by number depends on it.
    stkFiltro->addWidget(fraFiltroTexto);
    stkFiltro->addWidget(fraFiltroColunas);
    stkFiltro->setCurrentIndex(0);
    toolBarFiltro->addWidget(stkFiltro);

    // The bars are laid out in the order of this list, and the filter bar has to remain last for
    // its field to stretch over the rest of the line.
    for (sToolBar* b : {toolBarArquivo, toolBarExibir, toolBarResumos, toolBarFerramentas, toolBarFiltro})
        addToolBar(Qt::TopToolBarArea, b);

    // Enter in the field presses the button instead of calling the filter directly, so both ways
    // follow the same path.
    connect(edtFiltro, &QLineEdit::returnPressed, btnFiltrar, &QPushButton::click);
    // filtrar is overloaded, and qOverload picks which one is meant: the one without arguments
    // receives the click, while the one with a QString is the signal that carries the filter text
    // to the monitoring table in the next connection.
    connect(btnFiltrar, &QPushButton::clicked, this, qOverload<>(&frmMain::filtrar));
    connect(this, qOverload<const QString&>(&frmMain::filtrar), tbMonitor, &tabelaMonitor::filtrar);
    // The button on the column page only presses the one on the text page, so clearing from either
    // page runs the same three steps and a new step has to be added in one place.
    connect(btnMostrarTudoColunas, &QPushButton::clicked, btnMostrarTudo, &QPushButton::click);
    // Qt calls the receivers in the order they were connected: the table drops its filter first,
    // then the window clears its own filters, and the column filter table comes last. Reordering
    // these lines changes that sequence.
    connect(btnMostrarTudo, &QPushButton::clicked, tbMonitor, &tabelaMonitor::removerFiltro);
    connect(btnMostrarTudo, &QPushButton::clicked, this, &frmMain::limparFiltros);
    connect(btnMostrarTudo, &QPushButton::clicked, filtroColunas, &FilteredTableWidget::limparFiltros);
    connect(actBarraFiltro, &QAction::triggered, this, &frmMain::processarFiltros);
    connect(actBarraFiltroColunas, &QAction::triggered, this, &frmMain::processarFiltros);
    // One key press runs both connections: the old text is selected and the field takes the focus,
    // so typing replaces the previous filter. setFocus has overloads, and the one without
    // arguments is chosen explicitly.
    connect(atalhoFiltro, &QShortcut::activated, edtFiltro, &QLineEdit::selectAll);
    connect(atalhoFiltro, &QShortcut::activated, edtFiltro, qOverload<>(&QWidget::setFocus));
}

void frmMain::criarDockWindows()
{
    // Builds the six docks with their contents and arranges them. tbMonitor must already have its
    // model, since the column list is read from it, and criarActions must come later because it
    // connects to these docks.
    SLOG("frmMain::criarDockWindows", SDebug::TESTE, " %s", "criarDockWindows()");
    // Each dock is owned by the window and gets its object name at once, which Qt's saved layouts
    // use to find it. Titles are passed empty and set by aplicarTitulos at the end.
    auto novoDock = [this](const QString& titulo, const char* nome) {
        auto* d = new sDockWidget(titulo, this);
        d->setObjectName(QString::fromLatin1(nome));
        return d;
    };
    dockMensagensSistema = novoDock(QString(), "dockMensagensSistema");
    txtMensagensSistema = new QTextBrowser(dockMensagensSistema);
    // Nothing in the dock is followed: lines come partly from the server.
    txtMensagensSistema->setOpenLinks(false);
    txtMensagensSistema->setOpenExternalLinks(false);
    dockMensagensSistema->setWidget(txtMensagensSistema);
    mensagemDoLogin(tr("Entrada no sistema"), true);

    dockColunas = novoDock(QString(), "dockColunas");
    auto* rolagem = new QScrollArea(dockColunas);
    auto* quadro = new QFrame;
    auto* grade = new QGridLayout(quadro);
    // The scroll area takes ownership of the frame. Making it resizable lets the frame follow the
    // width of the dock and grow with the check boxes, so scroll bars appear only when they do not
    // fit.
    rolagem->setWidget(quadro);
    rolagem->setWidgetResizable(true);
    dockColunas->setWidget(rolagem);
    QAbstractItemModel* modelo = tbMonitor->model();
    // One check box is made for each column the model has at this moment; columns added to the
    // model later get none from here.
    for (int i = 0; i < modelo->columnCount(); ++i) {
        // The caption is the column's header text. Since a box is appended for each column in
        // turn, a box's position in lstCheckColunas equals its column number, provided the list
        // was empty before. In the grid it sits one row lower: column 0 is in row 1, column 5 in
        // row 6.
        auto* caixa = new sCheckColuna(modelo->headerData(i, Qt::Horizontal).toString(), quadro);
        grade->addWidget(caixa, i + 1, 0);
        lstCheckColunas.append(caixa);
        // All boxes share one slot, so the signal's arguments or its sender have to tell which
        // column changed.
        connect(caixa, &sCheckColuna::statusAlterado, this, &frmMain::colunaAlterado);
    }

    dockAlertas = novoDock(QString(), "dockAlertas");
    lstResumoAlertas = new QListWidget(dockAlertas);
    dockAlertas->setWidget(lstResumoAlertas);
    dockMensagens = novoDock(QString(), "dockMensagens");
    lstResumoMensagens = new QListWidget(dockMensagens);
    dockMensagens->setWidget(lstResumoMensagens);
    dockMacros = novoDock(QString(), "dockMacros");
    lstResumoMacros = new QListWidget(dockMacros);
    dockMacros->setWidget(lstResumoMacros);
    // Every summary line is one icon and one line of text: the lists size one line, not each of
    // their tens of thousands.
    for (QListWidget* l : {lstResumoAlertas, lstResumoMensagens, lstResumoMacros})
        l->setUniformItemSizes(true);
    dockMapa = novoDock(QString(), "dockMapa");
    // The map and the map's own windows (their parent the map), then the map into its dock.
    construirPasso(PASSO_MAPA);
    // The step just run may leave no map, and then the dock simply stays empty. When there is one,
    // setWidget makes the map a child of the dock, so the dock deletes it.
    if (auto* m = janela<sMapa>())
        dockMapa->setWidget(m);

    // Puts the six docks side by side along the bottom, left to right in the order of this list.
    // This must precede the splits, because a dock can only be split once it has a place in the
    // layout.
    for (sDockWidget* d : {dockColunas, dockMapa, dockAlertas, dockMensagens, dockMacros, dockMensagensSistema})
        addDockWidget(Qt::BottomDockWidgetArea, d, Qt::Horizontal);
    // Moves the system messages from the end of the row to below the alerts; the next line does
    // the same with the macros below the messages. The six in a row become four columns: Colunas,
    // Mapa, Alertas over Mensagens do sistema, and Mensagens over Macros.
    splitDockWidget(dockAlertas, dockMensagensSistema, Qt::Vertical);
    splitDockWidget(dockMensagens, dockMacros, Qt::Vertical);
    aplicarTitulos();
}

void frmMain::criarStatusBar()
{
    SLOG("frmMain::criarStatusBar", SDebug::TESTE, " %s", "criarStatusBar()");
    // Kept in a member, not only shown, because retraduzir compares it with the current message to
    // see whether the bar is still idle. Without a timeout the message stays until another
    // replaces it.
    m_textoPronto = tr("Pronto");
    statusBar()->showMessage(m_textoPronto);
    lblFusoHorario = new QLabel(textoFuso());
    // Permanent widgets sit at the right of the bar and are not covered by temporary messages.
    // They appear in the order added, time zone first and login after it, and the bar becomes
    // their owner.
    statusBar()->addPermanentWidget(lblFusoHorario, 0);
    // The text for a user who is not logged in. It must match the one retraduzir writes in the
    // DESLOGADO state.
    lblLogin = new QLabel(tr("Login:"));
    statusBar()->addPermanentWidget(lblLogin, 0);
}
