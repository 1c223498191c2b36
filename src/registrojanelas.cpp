// The window registry's rows: every window the main window builds, owns, opens or clears, in
// construction order. A window joins the program by putting its factory into its row.
#include "registrojanelas.h"

#include "frmcadevento.h"
#include "frmconfig.h"
#include "frmconfigurariconeveiculo.h"
#include "frmsenha.h"
#include "frmcadfrase.h"
#include "frmcadlayoutacaoembarcadakrx600.h"
#include "frmcadlayoutavl.h"
#include "frmcadlayoutmacro.h"
#include "frmcadlayoutmacrorb72.h"
#include "frmcadlayoutteclado.h"
#include "frmcadtecladoPRV8.h"
#include "frmcadmacrorb72.h"
#include "frmcadlogin.h"
#include "frmchatlogin.h"
#include "frmnotificacaomovira.h"
#include "frmlog.h"
#include "frmcadeventomotos.h"
#include "frmcadeventomoviracaminhoneiro.h"
#include "frmcadeventoplonvatra.h"
#include "frmcadeventoquenzillight.h"
#include "frmcadeventoyrq.h"
#include "frmcadeventokrx600.h"
#include "frmcadacaoembarcada.h"
#include "frmcadacaoembarcadadetalhekrx600.h"
#include "frmcadacaoembarcadakrx600.h"
#include "frmcadgrupocomando.h"
#include "frmcancelarcomando.h"
#include "frmenviarformulariorb72.h"
#include "frmlayoutembarcado.h"
#include "frmcadsequenciamacrorb72.h"
#include "frmveiculo.h"
#include "frmareazpt.h"
#include "frmcadarea.h"
#include "frmcadareazpt.h"
#include "frmcadpontoreferencia.h"
#include "frmcadrota.h"
#include "frmlocalizarendereco.h"
#include "frmcadareaonline.h"
#include "frmrotogramafalado.h"
#include "frmpontoreferencia.h"
#include "frmrelatorioacaoembarcadazpt.h"
#include "frmrelatorioimagens.h"
#include "frmrelatorioposicoes.h"
#include "smapa.h"
#include "frmcadmotorista.h"
#include "frmcadtipomacrorb72.h"
#include "frmcadgrupotdparametros.h"
#include "frmregrasxmotoristas.h"
#include "frmregrasxmotgrupo.h"
#include "frmrotinasagendadas.h"
#include "frmcadgrupoferiado.h"
#include "frmrelatoriostdgerados.h"
#include "frmcadjustificativatempodirecao.h"
#include "frmfiltrocadausencia.h"
#include "frmfiltroajustetempodirecao.h"
#include "frmembarquemultiplosmotoristas.h"
#include "frmassociarmotoristasgrupos.h"
#include "frmcadgrpmotorista.h"
#include "frmcadgrupoveiculos.h"
#include "frmcadgrupo.h"
#include "frmcadgrupoareaszpt.h"
#include "frmcadsequenciapontos.h"
#include "frmconfiggrupoareaszpt.h"
#include "frmconfiggrupoponto.h"
#include "frmlayoutareaszpt.h"
#include "frmlayoutponto.h"
#include "tcpclient.h"

#include <QHash>
#include <QMetaMethod>
#include <QWidget>

namespace {

using L = limpezaJanela;

// Gives a row without a factory a null of the column's own type. fabricaDe hands it on unless a
// substitute is set, so its result must be tested before it is called.
constexpr fabricaJanela nenhuma = nullptr;

// The chat window takes the address template chosen for this construction.
QWidget* fabricarChat(const contextoJanela& c)
{
    return new frmChatLogin(c.pai, c.chat, c.conf);
}

// The settings dialog takes the application, the main window and the version text.
QWidget* fabricarConfig(const contextoJanela& c)
{
    return new frmConfig(c.pai, c.conf, c.app, c.janela, c.versao);
}

// The notifications window sends its history and conclude requests on "tcpClientPrincipal".
QWidget* fabricarNotificacoes(const contextoJanela& c)
{
    // The cast gives null when the context carries no such object or one of another class, and the
    // window is then built with that null client.
    return new frmNotificacaoMovira(c.pai, c.conf, qobject_cast<tcpClient*>(c.principal));
}

// The embedded-action editor: one for the whole run, for no action yet.
QWidget* fabricarEditorAcao(const contextoJanela& c)
{
    return new frmCadAcaoEmbarcadaDetalheKRX600(c.pai, c.conf, 0, QString(), false);
}

// The embedded-action list takes the editor built by the row before it.
QWidget* fabricarAcoesKrx600(const contextoJanela& c)
{
    // The editor stays null when the context has no lookup function or the name finds nothing of
    // that class. In kJanelas the editor's row has to stay ahead of this list's row, or there is
    // no editor to find when the list is built.
    auto* editor = c.existente ? qobject_cast<frmCadAcaoEmbarcadaDetalheKRX600*>(
                                     c.existente("frmCadAcaoEmbarcadaDetalheKRX600"))
                               : nullptr;
    return new frmCadAcaoEmbarcadaKRX600(c.pai, c.conf, editor);
}

// A window the map builds for itself: the registry takes the map's own.
template <class T, T* sMapa::*membro>
QWidget* doMapa(const contextoJanela& c)
{
    // The template arguments fix which member is read, so each such row can store an ordinary
    // function pointer. The result is null without a map, and also while the map has not filled
    // that member: nothing is built here.
    auto* mapa = qobject_cast<sMapa*>(c.mapa);
    return mapa ? mapa->*membro : nullptr;
}

// A list window (or the address search) of the map: the map builds it through this factory
// when the map itself is built (every map, the dock map and each extra one, has its own); later
// calls give the map's own.
template <class T, T* sMapa::*membro>
QWidget* listaDoMapa(const contextoJanela& c)
{
    auto* mapa = qobject_cast<sMapa*>(c.mapa);
    if (!mapa)
        return nullptr;
    // The member doubles as the record that the window exists. The first call creates it with the
    // map as parent and stores it there; a second call for the same map returns the same pointer.
    // Without this test each call would build another window and the map would lose track of the
    // earlier one.
    if (!(mapa->*membro))
        mapa->*membro = new T(mapa, c.conf);
    return mapa->*membro;
}

// clang-format off
const descricaoJanela kJanelas[] = {
    // classe, roster row, step, factory,
    //   settings group, default size, logout order, clear, close, extra logout step,
    //   follow-up codes, follow-up slots, opening slot, actions
    {"frmConfig", 0, PASSO_CONFIG, &fabricarConfig,
        "janConfig", 800, 700, 33, L::NENHUMA, true, ">logoff()",
        nullptr, nullptr, "exec()", "actConfigurarSistema"},
    {"frmCadEvento", 1, PASSO_ROSTER_A, &fabricar<frmCadEvento>,
        "janCadEvento", 300, 200, 15, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actAlertas"},
    {"frmRelatorioPosicoes", 2, PASSO_ROSTER_A, &fabricar<frmRelatorioPosicoes>,
        "janRelatorioPosicoes", 640, 480, 35, L::NENHUMA, true, nullptr,
        "15", "show() gerarRelatorioPosicoes()", nullptr, nullptr},
    {"frmCadLayoutTeclado", 3, PASSO_ROSTER_A, &fabricar<frmCadLayoutTeclado>,
        "janCadLayoutTeclado", 300, 200, 21, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actLayoutTecladoRb64"},
    {"frmCadGrupo", 4, PASSO_ROSTER_A, &fabricar<frmCadGrupo>,
        "janCadGrupo", 300, 200, 18, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actGrupoPontosEmbarcados"},
    {"frmSenha", 5, PASSO_ROSTER_A, &fabricar<frmSenha>,
        "janSenha", 300, 200, 37, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actAlterarSenha"},
    {"frmassociarmotoristasgrupos", 6, PASSO_ROSTER_A, &fabricar<frmassociarmotoristasgrupos>,
        "janAssociarMotGrupos", 300, 200, 22, L::LIMPAR, true, nullptr,
        nullptr, nullptr, nullptr, nullptr},
    {"frmCadLogin", 7, PASSO_ROSTER_A, &fabricar<frmCadLogin>,
        "janCadLogin", 300, 200, 23, L::LIMPAR, true, ">esquecerSessao()",
        nullptr, nullptr, "show()", "actLogins"},
    {"frmCadGrupoVeiculos", 8, PASSO_ROSTER_A, &fabricar<frmCadGrupoVeiculos>,
        nullptr, 0, 0, 51, L::NENHUMA, true, nullptr,
        nullptr, nullptr, "show()", "actGruposVeiculos"},
    {"frmCadAcaoEmbarcada", 9, PASSO_ROSTER_A, &fabricar<frmCadAcaoEmbarcada>,
        "janCadAcaoEmbarcada", 300, 200, 14, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actAcaoEmbarcada"},
    {"frmCancelarComando", 10, PASSO_ROSTER_A, &fabricar<frmCancelarComando>,
        "janCancelarComando", 300, 200, 32, L::LIMPAR, true, nullptr,
        nullptr, nullptr, nullptr, nullptr},
    {"frmCadLayoutMacro", 11, PASSO_ROSTER_A, &fabricar<frmCadLayoutMacro>,
        "janCadLayoutMacro", 300, 200, 20, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actLayoutMacroQltr"},
    {"frmCadLayoutAvl", 12, PASSO_ROSTER_A, &fabricar<frmCadLayoutAvl>,
        "janCadLayoutAvl", 300, 200, 19, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actLayoutAvl"},
    {"frmCadGrupoComando", 13, PASSO_ROSTER_A, &fabricar<frmCadGrupoComando>,
        "janCadGrupoComando", 300, 200, 24, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actGrupoComandos"},
    {"frmVeiculo", 14, PASSO_ROSTER_A, &fabricar<frmVeiculo>,
        "janVeiculo", 300, 200, 38, L::NENHUMA, true, nullptr,
        nullptr, nullptr, nullptr, nullptr},
    {"frmCadMacroRb72", 15, PASSO_ROSTER_A, &fabricar<frmCadMacroRb72>,
        "janCadMacroRb72", 300, 200, 25, L::NENHUMA, true, nullptr,
        nullptr, nullptr, "show()", "actMacrosRb72"},
    {"frmRotinasAgendadas", 16, PASSO_ROSTER_A, &fabricar<frmRotinasAgendadas>,
        "janRotinasAgendadas", 640, 480, 11, L::NENHUMA, true, nullptr,
        nullptr, nullptr, "show()", "actAgendamentoMensal"},
    {"frmCadGrupoFeriado", 17, PASSO_ROSTER_A, &fabricar<frmCadGrupoFeriado>,
        "janCadGrupoFeriado", 640, 480, 12, L::NENHUMA, true, nullptr,
        nullptr, nullptr, "show()", "actCadastroFeriados"},
    {"frmCadGrupoTDParametros", 18, PASSO_ROSTER_A, &fabricar<frmCadGrupoTDParametros>,
        nullptr, 0, 0, 52, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", nullptr},
    {"frmRelatoriosTDgerados", 19, PASSO_ROSTER_A, &fabricar<frmRelatoriosTDgerados>,
        "janRelatoriosTDgerados", 897, 352, 13, L::NENHUMA, true, nullptr,
        nullptr, nullptr, "show()", "actRelatoriosGerados"},
    {"FrmCadJustificativaTempoDirecao", 20, PASSO_ROSTER_A, &fabricar<FrmCadJustificativaTempoDirecao>,
        nullptr, 0, 0, 53, L::NENHUMA, true, nullptr,
        nullptr, nullptr, "mostra_janela()", "actJustificativas"},
    {"frmRegrasxMotoristas", 21, PASSO_ROSTER_A, &fabricar<frmRegrasxMotoristas>,
        nullptr, 0, 0, 54, L::NENHUMA, true, nullptr,
        nullptr, nullptr, "show()", "actMotoristasRegras"},
    {"frmCadTipoMacroRb72", 22, PASSO_ROSTER_A, &fabricar<frmCadTipoMacroRb72>,
        "janCadTipoMacroRb72", 300, 200, 26, L::NENHUMA, true, nullptr,
        nullptr, nullptr, "show()", "actConfiguracaoMacroRb72"},
    {"frmCadLayoutMacroRb72", 23, PASSO_ROSTER_A, &fabricar<frmCadLayoutMacroRb72>,
        "janCadLayoutMacroRb72", 300, 200, 27, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actLayoutMacroRb72"},
    {"frmCadAcaoEmbarcadaDetalheKRX600", 24, PASSO_ROSTER_A, &fabricarEditorAcao,
        nullptr, 0, 0, 55, L::NENHUMA, true, nullptr,
        nullptr, nullptr, nullptr, nullptr},
    {"frmCadAcaoEmbarcadaKRX600", 25, PASSO_ROSTER_A, &fabricarAcoesKrx600,
        "janCadAcaoEmbarcadaKRX600", 300, 200, 28, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actAcaoEmbarcadaZpt"},
    {"frmCadLayoutAcaoEmbarcadaKRX600", 26, PASSO_ROSTER_A, &fabricar<frmCadLayoutAcaoEmbarcadaKRX600>,
        "janCadLayoutAcaoEmbarcadaKRX600", 513, 404, 29, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actLayoutAcaoEmbarcadaZpt"},
    {"frmCadEventoKRX600", 27, PASSO_ROSTER_A, &fabricar<frmCadEventoKRX600>,
        "janCadEventoKRX600", 300, 200, 16, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actAlertasZpt"},
    {"frmRelatorioImagens", 28, PASSO_ROSTER_A, &fabricar<frmRelatorioImagens>,
        nullptr, 0, 0, 56, L::NENHUMA, true, nullptr,
        nullptr, nullptr, nullptr, nullptr},
    {"frmLayoutEmbarcado", 29, PASSO_ROSTER_A, &fabricar<frmLayoutEmbarcado>,
        nullptr, 0, 0, 57, L::NENHUMA, true, nullptr,
        nullptr, nullptr, nullptr, nullptr},
    {"frmEnviarFormularioRB72", 30, PASSO_ROSTER_A, &fabricar<frmEnviarFormularioRB72>,
        nullptr, 0, 0, 58, L::NENHUMA, true, nullptr,
        nullptr, nullptr, nullptr, nullptr},
    {"frmConfigGrupoPonto", 31, PASSO_ROSTER_A, &fabricar<frmConfigGrupoPonto>,
        nullptr, 0, 0, 6, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actConfigGrupoPontos"},
    {"frmLayoutPonto", 32, PASSO_ROSTER_A, &fabricar<frmLayoutPonto>,
        nullptr, 0, 0, 8, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actLayoutPontos"},
    {"frmCadGrupoAreasZPT", 33, PASSO_ROSTER_A, &fabricar<frmCadGrupoAreasZPT>,
        "janCadGrupoAreasZpt", 300, 200, 5, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actGrupoAreasZpt"},
    {"frmCadMotorista", 34, PASSO_ROSTER_A, &fabricar<frmCadMotorista>,
        "janCadMotorista", 300, 200, 9, L::NENHUMA, true, nullptr,
        "216=", "show() mostrarSenhaMotorista()", "show()", "actMotorista"},
    {"frmCadSequenciaMacroRb72", 35, PASSO_ROSTER_A, &fabricar<frmCadSequenciaMacroRb72>,
        "janCadSequenciaMacroRb72", 300, 200, 30, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actSequenciaMacroRb72"},
    {"frmCadSequenciaPontos", 36, PASSO_ROSTER_A, &fabricar<frmCadSequenciaPontos>,
        "janCadSequenciaPontos", 300, 200, 31, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actUploadPontosReferencia"},
    {"frmRelatorioAcaoEmbarcadaZpt", 37, PASSO_ROSTER_A, &fabricar<frmRelatorioAcaoEmbarcadaZpt>,
        nullptr, 0, 0, 36, L::LIMPAR, true, nullptr,
        nullptr, nullptr, nullptr, nullptr},
    {"frmConfigGrupoAreasZpt", 38, PASSO_ROSTER_A, &fabricar<frmConfigGrupoAreasZpt>,
        nullptr, 0, 0, 7, L::NENHUMA, true, nullptr,
        nullptr, nullptr, "show()", "actConfigGrupoAreasZpt"},
    {"frmLayoutAreasZpt", 39, PASSO_ROSTER_A, &fabricar<frmLayoutAreasZpt>,
        nullptr, 0, 0, 10, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actLayoutAreasZpt"},
    {"frmLog", 40, PASSO_ROSTER_A, &fabricar<frmLog>,
        nullptr, 0, 0, 59, L::NENHUMA, true, nullptr,
        nullptr, nullptr, "mostrar(QAction*)",
        "actLogAssociacaoGruposVeiculos actLogAssociacaoVeiculos actLogErroAcaoEmbarcadaZpt "
        "actLogExpiracaoComando actLogRestricaoAlerta"},
    {"frmConfigurarIconeVeiculo", 41, PASSO_ROSTER_A, &fabricar<frmConfigurarIconeVeiculo>,
        "janConfigurarIconeVeiculo", 300, 200, 39, L::NENHUMA, true, "<encerrarPendentes()",
        nullptr, nullptr, "exec()", "actIconeVeiculo"},
    {"frmCadEventoYrq", 42, PASSO_ROSTER_A, &fabricar<frmCadEventoYrq>,
        "janCadEventoYrq", 300, 200, 17, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actAlertasYrq"},
    {"frmCadEventoMotos", 43, PASSO_ROSTER_A, &fabricar<frmCadEventoMotos>,
        nullptr, 0, 0, 4, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actAlertasMotos"},
    {"frmCadGrpMotorista", 44, PASSO_ROSTER_A, &fabricar<frmCadGrpMotorista>,
        nullptr, 0, 0, 60, L::NENHUMA, true, nullptr,
        nullptr, nullptr, "show()", "actGrupoMotoristas"},
    {"frmCadFrase", 45, PASSO_ROSTER_A, &fabricar<frmCadFrase>,
        nullptr, 0, 0, 61, L::NENHUMA, true, nullptr,
        nullptr, nullptr, "mostra_janela()", "actFrasesPersonalizadas"},
    {"frmChatLogin", 46, PASSO_CHAT, &fabricarChat,
        nullptr, 0, 0, 62, L::NENHUMA, true, nullptr,
        nullptr, nullptr, "mostraTelaLogin()", "actChatOnline"},
    {"frmCadTecladoPRV8", 47, PASSO_ROSTER_B, &fabricar<frmCadTecladoPRV8>,
        nullptr, 0, 0, 3, L::LIMPAR_TRUE, true, nullptr,
        nullptr, nullptr, "show()", "actLayoutMacroPrv8"},
    {"FrmCadAreaOnline", 48, PASSO_ROSTER_B, &fabricar<FrmCadAreaOnline>,
        nullptr, 0, 0, 48, L::NENHUMA, true, "<fecharJanelas()",
        "191= 416 417", "incrementarProgresso()", "exibir()", "actDesenharAreaOnline"},
    {"frmRotogramaFalado", 49, PASSO_ROSTER_B, &fabricar<frmRotogramaFalado>,
        nullptr, 0, 0, 47, L::NENHUMA, true, nullptr,
        nullptr, nullptr, "exibir()", "actRotogramaFalado"},
    {"frmEmbarqueMultiplosMotoristas", 50, PASSO_ROSTER_B, &fabricar<frmEmbarqueMultiplosMotoristas>,
        nullptr, 0, 0, 1, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actEmbarqueMotoristas"},
    {"frmRegrasXMotGrupo", 51, PASSO_ROSTER_B, &fabricar<frmRegrasXMotGrupo>,
        nullptr, 0, 0, 63, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", nullptr},
    {"frmCadEventoPlonvatra", 52, PASSO_ROSTER_B, &fabricar<frmCadEventoPlonvatra>,
        nullptr, 0, 0, 2, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actAlertasPlonvatra"},
    {"frmCadEventoQuenzilLight", 53, PASSO_ROSTER_B, &fabricar<frmCadEventoQuenzilLight>,
        nullptr, 0, 0, 49, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actAlertasQuenzilLight"},
    {"frmNotificacaoMovira", 54, PASSO_ROSTER_B, &fabricarNotificacoes,
        nullptr, 0, 0, LOGOUT_PROPRIO, L::NENHUMA, false, nullptr,
        nullptr, nullptr, "show()", "actNotificacoes"},
    {"frmCadEventoMoviraDadevorizeri", 55, PASSO_ROSTER_B, &fabricar<frmCadEventoMoviraDadevorizeri>,
        nullptr, 0, 0, 50, L::LIMPAR, true, nullptr,
        nullptr, nullptr, "show()", "actAlertasMoviraDadevorizeri"},
    // The map, in its dock, and the map's own windows (their parent is the map).
    {"sMapa", 0, PASSO_MAPA, &fabricar<sMapa>,
        nullptr, 0, 0, LOGOUT_PROPRIO, L::NENHUMA, false, nullptr,
        nullptr, nullptr, nullptr, nullptr},
    {"frmCadRota", 0, PASSO_MAPA, &listaDoMapa<frmCadRota, &sMapa::janCadRota>,
        "janCadRota", 300, 200, 42, L::LIMPAR, true, "<removerRota()",
        nullptr, nullptr, nullptr, nullptr},
    {"frmCadArea", 0, PASSO_MAPA, &listaDoMapa<frmCadArea, &sMapa::janCadArea>,
        "janCadArea", 300, 200, 40, L::LIMPAR, true, nullptr,
        nullptr, nullptr, nullptr, nullptr},
    {"frmCadPontoReferencia", 0, PASSO_MAPA, &listaDoMapa<frmCadPontoReferencia, &sMapa::janCadPontoReferencia>,
        "janCadPontoReferencia", 300, 200, 41, L::LIMPAR, true, nullptr,
        "38 39", "show()", nullptr, nullptr},
    {"frmLocalizarEndereco", 0, PASSO_MAPA, &listaDoMapa<frmLocalizarEndereco, &sMapa::janLocalizarEndereco>,
        nullptr, 0, 0, 43, L::NENHUMA, true, nullptr,
        nullptr, nullptr, nullptr, nullptr},
    {"frmPontoReferencia", 0, PASSO_MAPA, &doMapa<frmPontoReferencia, &sMapa::janPontoReferencia>,
        nullptr, 0, 0, 44, L::LIMPAR, true, nullptr,
        nullptr, nullptr, nullptr, nullptr},
    {"frmCadAreaZpt", 0, PASSO_MAPA, &listaDoMapa<frmCadAreaZpt, &sMapa::janCadAreaZpt>,
        nullptr, 0, 0, 45, L::LIMPAR, false, nullptr,
        "191", "show()", nullptr, nullptr},
    {"frmAreaZpt", 0, PASSO_MAPA, &doMapa<frmAreaZpt, &sMapa::janAreaZpt>,
        nullptr, 0, 0, 46, L::LIMPAR, false, nullptr,
        nullptr, nullptr, nullptr, nullptr},
    // Built per login by the main window itself; the registry only gives its logout row.
    {"frmProgresso", 0, PASSO_NENHUM, nenhuma,
        nullptr, 0, 0, 34, L::NENHUMA, true, nullptr,
        nullptr, nullptr, nullptr, nullptr},
    // Built per use by the main window's slots; one open when its session ends is closed.
    {"frmFiltroCadAusencia", 0, PASSO_NENHUM, &fabricar<frmFiltroCadAusencia>,
        nullptr, 0, 0, LOGOUT_PROPRIO, L::NENHUMA, false, nullptr,
        nullptr, nullptr, nullptr, nullptr},
    {"frmFiltroAjusteTempoDirecao", 0, PASSO_NENHUM, &fabricar<frmFiltroAjusteTempoDirecao>,
        nullptr, 0, 0, LOGOUT_PROPRIO, L::NENHUMA, false, nullptr,
        nullptr, nullptr, nullptr, nullptr},
};
// clang-format on

// clang-format off
const janelaQueFica kFicam[] = {
    {"frmNotificacaoMovira",
        "the notifications: emptied by the logout (clearNotificacoes); only the next login fills them"},
    {"frmCadAreaZpt",
        "the map's ZPT-area list: its logout row empties it and leaves it open, as it always was"},
    {"frmAreaZpt",
        "the map's ZPT-area editor: its logout row puts back a new area's values and leaves it open"},
    {"sDockWidget",
        "a dock of the main window floated off it: part of the main window itself, emptied with it "
        "(the map, the summaries); the message dock is the main window's running log"},
};
// clang-format on

constexpr int kTotal = int(sizeof kJanelas / sizeof kJanelas[0]);

// Holds the replacement factories by class name. The hash lives inside the function so that it is
// built on first use, which lets even another file's static initialiser register a factory. Keys
// are QByteArray because they compare by content: equal names held at different addresses reach
// the same entry, which const char* keys would not give.
QHash<QByteArray, fabricaJanela>& substitutas()
{
    static QHash<QByteArray, fabricaJanela> s;
    return s;
}

} // namespace

// Hands out the static table itself, not a copy, so the pointer stays valid for the whole run and
// must not be freed. The count comes from the array's size and follows when a row is added. n is
// written without a check and must not be null.
const descricaoJanela* tabelaJanelas(int* n)
{
    *n = kTotal;
    return kJanelas;
}

// Walks the table from the top and returns the first row with exactly this name, so names must
// stay unique in kJanelas. Case matters, and the table mixes styles, as in "FrmCadAreaOnline" and
// "frmCadArea". An unknown name gives null, and so does a null one, because qstrcmp takes a null
// pointer as different from any text.
const descricaoJanela* descricaoDe(const char* classe)
{
    for (const descricaoJanela& d : kJanelas)
        if (qstrcmp(d.classe, classe) == 0)
            return &d;
    return nullptr;
}

const janelaQueFica* janelasQueFicam(int* n)
{
    *n = int(sizeof kFicam / sizeof kFicam[0]);
    return kFicam;
}

// Tells by exact name whether a class is listed in kFicam: "frmCadAreaZpt" gives true,
// "frmCadArea" false. The list is separate from the logout columns of kJanelas: "sDockWidget" is
// in it without having a row there, and "frmFiltroCadAusencia" has LOGOUT_PROPRIO there without
// being listed here. A change to what a window does at logout may need both tables edited.
bool ficaNoLogout(const char* classe)
{
    for (const janelaQueFica& j : kFicam)
        if (qstrcmp(j.classe, classe) == 0)
            return true;
    return false;
}

// Puts a factory in place of the one in the class's row. A second call for the same class
// overwrites the first, and nothing here restores the table's own factory. The name is copied into
// the key but not checked against kJanelas, so a misspelt one is stored without effect. A null
// factory is stored like any other and is what fabricaDe then returns.
void substituirFabrica(const char* classe, fabricaJanela fabrica)
{
    substitutas()[QByteArray(classe)] = fabrica;
}

// Prefers a substitute over the row's own factory and leaves the table untouched. The choice is
// made at each call, so a substitute has to be registered before the window's factory is asked
// for.
fabricaJanela fabricaDe(const descricaoJanela& d)
{
    const auto it = substitutas().constFind(QByteArray(d.classe));
    return it != substitutas().constEnd() ? it.value() : d.fabrica;
}

// One slot for each row of kJanelas, since janela() reads m_vivas with the index that linhaDe
// finds in the table.
registroJanelas::registroJanelas() : m_vivas(kTotal) {}

// Gives the position in kJanelas, which is not the row's second column: "sMapa" has 0 there but
// stands at position 56, after the rows numbered 0 to 55. Position 0 is a real window,
// "frmConfig", so a caller tests for a negative result, not for zero.
int registroJanelas::linhaDe(const char* classe) const
{
    for (int i = 0; i < kTotal; ++i)
        if (qstrcmp(kJanelas[i].classe, classe) == 0)
            return i;
    return -1;
}

// Looks up the window now held for a class name. Null has two meanings that the caller cannot tell
// apart: the name has no row, or its slot holds no window at the moment. The result is a plain
// QObject pointer, to be cast when the window's own methods are needed.
QObject* registroJanelas::janela(const char* classe) const
{
    const int i = linhaDe(classe);
    return i < 0 ? nullptr : m_vivas.at(i).data();
}

// ---- wiring by name ------------------------------------------------------------------------

// The class a role stands for, as the owed-members table names it.
QByteArray classeDoPapel(const QByteArray& papel)
{
    // Role names that are not class names get their class here. Roles may share a class, as
    // "principal" and "eventos" both give "tcpClient", so the mapping cannot be turned round to
    // find a role.
    static const QHash<QByteArray, QByteArray> k = {
        {"janela", "frmMain"},
        {"principal", "tcpClient"},
        {"eventos", "tcpClient"},
        {"comandos", "comandos"},
        {"cliConf", "cliConf"},
        {"tabela", "tabelaMonitor"},
        {"filtroColunas", "FilteredTableWidget"},
        {"frmLogin", "frmLogin"},
        {"btnConfigurar", "QPushButton"},
        {"timerPopup", "QTimer"},
        {"timerKeepAlive", "QTimer"},
        {"lstResumoAlertas", "QListWidget"},
        {"lstResumoMensagens", "QListWidget"},
        {"lstResumoMacros", "QListWidget"},
    };
    // The whole role is tried in the table first. Failing that, a dotted role gives the text
    // before its first dot: "frmVeiculo.x" gives "frmVeiculo". That part is not looked up again,
    // so "janela.x" gives "janela" and not "frmMain". A role without a dot, or with one at
    // position 0, comes back whole.
    const int ponto = papel.indexOf('.');
    return k.value(papel, ponto > 0 ? papel.left(ponto) : papel);
}

// Asks whether a class, its base classes included, has a signal or slot of this name, whatever its
// parameters. With sinal true only signals count; with false slots and signals both do, the same
// kinds ligarPorNome accepts as receivers. Plain invokable methods are passed over. A true answer
// does not promise a connection, since the parameter lists may still not fit.
bool temMetodo(const QMetaObject* mo, const QByteArray& nome, bool sinal)
{
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.name() != nome)
            continue;
        if (sinal ? m.methodType() == QMetaMethod::Signal
                  : (m.methodType() == QMetaMethod::Slot || m.methodType() == QMetaMethod::Signal))
            return true;
    }
    return false;
}

// Connects every overload of the sender's signal to the receiver's method of that name whose
// parameters are a leading part of the signal's: a slot, or else a signal (a relay). Returns
// the number of connections made; *semPar receives the signal overloads that found none.
int ligarPorNome(QObject* emissor, const QByteArray& sinal, QObject* receptor, const QByteArray& slot, int* semPar,
                 Qt::ConnectionType tipo)
{
    // metaObject() is virtual, so the real class of each object is searched although the arguments
    // are plain QObject pointers. Both objects and semPar are used unchecked and must not be null.
    const QMetaObject* me = emissor->metaObject();
    const QMetaObject* mr = receptor->metaObject();
    int feitas = 0;
    *semPar = 0;
    // A receiver's method that takes exactly one overload's parameters is that overload's
    // alone: it never takes the leading part of a longer overload (whose lists would land in
    // the wrong parameters), and that longer overload is then not missing a receiver.
    QList<QList<QByteArray>> sobrecargas;
    // The parameter lists are gathered before anything is connected, because the second pass must
    // know every overload, including those declared after the one it is handling. A signal name
    // that does not exist leaves the list empty, and the function then returns 0 with *semPar at 0
    // too, so a caller that looks only at *semPar would not notice.
    for (int i = 0; i < me->methodCount(); ++i) {
        const QMetaMethod s = me->method(i);
        if (s.methodType() == QMetaMethod::Signal && s.name() == sinal)
            sobrecargas << s.parameterTypes();
    }
    for (int i = 0; i < me->methodCount(); ++i) {
        const QMetaMethod s = me->method(i);
        if (s.methodType() != QMetaMethod::Signal || s.name() != sinal)
            continue;
        // Types are compared as the normalised text that moc records: a const QString& parameter
        // reads "QString" on both sides. An alias and the type it stands for are different texts
        // and do not match.
        const QList<QByteArray> tiposSinal = s.parameterTypes();
        int melhor = -1;
        // Starts below 0 because 0 is a real weight: a relay signal without parameters scores 0
        // and must still be able to win.
        int melhorPeso = -1;
        bool deOutra = false;
        // The count takes in inherited methods, base classes first, so a slot such as show() is
        // found in a window class that does not declare it itself.
        for (int j = 0; j < mr->methodCount(); ++j) {
            const QMetaMethod r = mr->method(j);
            const bool ehSlot = r.methodType() == QMetaMethod::Slot;
            if ((!ehSlot && r.methodType() != QMetaMethod::Signal) || r.name() != slot)
                continue;
            // When an object is wired to itself, a signal declared by its own class is not
            // accepted as its own receiver, because emitting it would emit it again without end.
            // The method index singles out this one signal; another overload of the same name goes
            // on to the tests below.
            if (r.methodType() == QMetaMethod::Signal && r.enclosingMetaObject() == me && receptor == emissor &&
                r.methodIndex() == s.methodIndex())
                continue;
            const QList<QByteArray> tiposSlot = r.parameterTypes();
            // Take a signal with the overloads (int) and (int, QString) and a receiver with only
            // f(int). For (int, QString), f would fit as a leading part, but its list is exactly
            // that of the other overload, so it is passed over and deOutra is set. For (int) it
            // matches in full and is connected. The result is 1 connection and *semPar 0. The
            // first comparison is needed because the signal's own list is in sobrecargas too.
            if (tiposSlot != tiposSinal && sobrecargas.contains(tiposSlot)) {
                deOutra = true;
                continue;
            }
            // A receiver may drop trailing arguments but not skip, reorder or add any. For a
            // signal (int, QString, bool), the lists (), (int), (int, QString) and the full one
            // pass; (QString) and (int, bool) fail.
            if (tiposSlot.size() > tiposSinal.size() || tiposSlot != tiposSinal.mid(0, tiposSlot.size()))
                continue;
            // A slot before a signal; the most of the signal's arguments first.
            const int peso = tiposSlot.size() + (ehSlot ? 1000 : 0);
            // A slot with no parameters weighs 1000 and a relay signal with three weighs 3, so
            // kind outranks length. The strict comparison keeps the first of two equal weights, as
            // when a derived class redeclares an inherited slot: the base class's entry is met
            // first and kept, and if the slot is virtual, like selectAll in QDTable, the call
            // still runs the override.
            if (peso > melhorPeso) {
                melhor = j;
                melhorPeso = peso;
            }
        }
        // An overload ends in one of three ways. It is connected and counted in feitas. It is
        // counted in *semPar, because nothing fitted or because connect refused, as it does for a
        // queued connection with unregistered argument types or a repeated Qt::UniqueConnection.
        // Or it is counted nowhere, when nothing fitted but a receiver of that name was kept for
        // another overload; the two counts can thus add up to less than the number of overloads.
        if (melhor >= 0 && QObject::connect(emissor, s, receptor, mr->method(melhor), tipo))
            ++feitas;
        else if (melhor >= 0 || !deOutra)
            ++*semPar;
    }
    return feitas;
}

