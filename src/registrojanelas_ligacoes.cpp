// The main window's wiring as data: every connection between the long-lived objects and the
// windows, by role and member name, in the order the constructor makes them; the regular
// request and reply rows of each object; and the members a row names that a later piece of
// work still has to build.
#include "registrojanelas.h"

namespace {

// clang-format off

// One row per (sender, signal, receiver, slot); a null slot is the signal's own name. Within a
// group only the order of the receivers of one signal matters.
const linhaLigacao kLigacoes[] = {
    // ---- the column-filter bar
    {G_FILTRO, "filtroColunas", "filtrarColunas", "janela", "filtrar"},
    {G_FILTRO, "filtroColunas", "filtrarColunas", "tabela", "filtrarColunas"},
    {G_FILTRO, "janela", "acertarFiltroColunas", "filtroColunas", "invalidateAlignedLayout"},

    // ---- the area web-map window (its regular rows are with the objects)
    {G_AREA_ONLINE, "FrmCadAreaOnline", "novoEvento", "janela", nullptr},
    // A refusal of its own list or map request closes its wait box.
    {G_AREA_ONLINE, "comandos", "comandoRecusado", "FrmCadAreaOnline", nullptr},
    // An import polygon too large for one frame is refused before it is sent.
    {G_AREA_ONLINE, "comandos", "comandoNaoEnviado", "FrmCadAreaOnline", nullptr},

    // ---- the spoken route-sheet window and its link to the area web map
    {G_ROTOGRAMA, "FrmCadAreaOnline", "updateDadosRotograma", "frmRotogramaFalado", "updateDadosDeRotograma"},
    {G_ROTOGRAMA, "frmRotogramaFalado", "atualizaAreasGrupos", "FrmCadAreaOnline", "atualizaAreaGrupos"},
    {G_ROTOGRAMA, "frmRotogramaFalado", "embarqueRotograma", "principal", "embarqueLayoutRotograma"},
    {G_ROTOGRAMA, "comandos", "getRotogramasOk", "frmRotogramaFalado", "ackGetRotogramas"},
    {G_ROTOGRAMA, "comandos", "getMensagensRotogramasOk", "frmRotogramaFalado", "ackGetMensagensRotogramas"},
    {G_ROTOGRAMA, "comandos", "getGruposRotogramaOk", "frmRotogramaFalado", "ackGetGruposRotograma"},
    {G_ROTOGRAMA, "comandos", "iuGrupoRotogramaOk", "frmRotogramaFalado", "iuGrupoOk"},
    // A refusal of its own request, or one of its requests not sent, ends its load and closes it.
    {G_ROTOGRAMA, "comandos", "comandoRecusado", "frmRotogramaFalado", nullptr},
    {G_ROTOGRAMA, "comandos", "comandoNaoEnviado", "frmRotogramaFalado", nullptr},

    // ---- notifications of the central
    {G_NOTIFICACOES, "comandos", "insereNotificacaoMovira", "frmNotificacaoMovira", nullptr},
    {G_NOTIFICACOES, "comandos", "removeNotificacaoMovira", "frmNotificacaoMovira", nullptr},
    {G_NOTIFICACOES, "comandos", "getNotificacaoMoviraOk", "frmNotificacaoMovira", nullptr},
    {G_NOTIFICACOES, "frmNotificacaoMovira", "atualizarNotificacoes", "janela", nullptr},
    {G_NOTIFICACOES, "comandos", "getNotificacaoMoviraNaoConcluidas", "principal", nullptr},
    {G_NOTIFICACOES, "janela", "clearNotificacoes", "frmNotificacaoMovira", nullptr},

    // ---- chat, login dialog and settings
    {G_PRINCIPAL, "comandos", "habilitarChat", "janela", "habilitaChat"},
    {G_PRINCIPAL, "tabela", "mostraTelaChatLogin", "frmChatLogin", "mostraTelaLogin"},
    {G_PRINCIPAL, "frmLogin", "finished", "janela", "iniciarLogin"},
    {G_PRINCIPAL, "btnConfigurar", "clicked", "frmConfig", "exec"},
    {G_PRINCIPAL, "frmConfig", "accepted", "sMapa", "configServMapa"},
    {G_PRINCIPAL, "comandos", "tratarConfiguracoesLogin", "janela", nullptr},
    {G_PRINCIPAL, "frmConfig", "signalExibirEscolhaReiniciarOrvanIdioma", "janela", "slotExibirEscolhaReiniciarOrvanIdioma"},
    {G_PRINCIPAL, "janela", "signalExibirEscolhaReiniciarOrvanIdioma", "janela", "slotExibirEscolhaReiniciarOrvanIdioma"},
    {G_PRINCIPAL, "janela", "signalWriteSettings", "janela", "slotWriteSettings"},

    // ---- login, server events and sockets
    {G_PRINCIPAL, "principal", "disableUpdateGrid", "tabela", nullptr},
    {G_PRINCIPAL, "comandos", "enableUpdateGrid", "tabela", nullptr},
    {G_PRINCIPAL, "comandos", "disableUpdateGrid", "tabela", nullptr},
    {G_PRINCIPAL, "comandos", "loginAceito", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "loginRecusado", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "loginProgresso", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "comandoRecusado", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "comandoComErro", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "comandoNaoEnviado", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "comandoNaoEnviado", "frmCadMotorista", nullptr},
    {G_PRINCIPAL, "comandos", "comandoNaoEnviado", "frmEmbarqueMultiplosMotoristas", nullptr},
    {G_PRINCIPAL, "comandos", "comandoNaoEnviado", "frmCadGrupoVeiculos", nullptr},
    {G_PRINCIPAL, "comandos", "comandoNaoEnviado", "frmCadGrupoFeriado", nullptr},
    {G_PRINCIPAL, "comandos", "comandoRecusado", "frmEmbarqueMultiplosMotoristas", nullptr},
    // A refused colour change puts its vehicles' former colour back.
    {G_PRINCIPAL, "comandos", "comandoRecusado", "frmConfigurarIconeVeiculo", nullptr},
    // comandoAceito: with the shared replies below.
    {G_PRINCIPAL, "comandos", "novoEvento", "janela", nullptr},
    {G_PRINCIPAL, "eventos", "novoEvento", "janela", nullptr},
    {G_PRINCIPAL, "principal", "novoEvento", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "iniciarSegundaConexao", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "loginFinalizado", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "progresso", "janela", nullptr},
    // Every loss of a connection arrives once, after any running reader has unwound.
    {G_PRINCIPAL, "principal", "conexaoPerdida", "janela", "loginErro"},
    {G_PRINCIPAL, "eventos", "conexaoPerdida", "janela", "loginErroRec"},
    {G_PRINCIPAL, "principal", "conexaoPerdida", "frmEmbarqueMultiplosMotoristas", nullptr},
    {G_PRINCIPAL, "eventos", "fecharJanelaAguardeZPT", "frmCadEventoKRX600", nullptr},
    {G_PRINCIPAL, "principal", "fecharJanelaAguardeZPT", "frmCadEventoKRX600", nullptr},
    {G_PRINCIPAL, "comandos", "comandoRecusado", "frmCadEventoKRX600", nullptr},
    {G_PRINCIPAL, "comandos", "comandoNaoEnviado", "frmCadEventoKRX600", nullptr},
    {G_PRINCIPAL, "comandos", "comandoRecusado", "frmCadGrupoComando", nullptr},
    {G_PRINCIPAL, "comandos", "comandoNaoEnviado", "frmCadGrupoComando", nullptr},
    {G_PRINCIPAL, "eventos", "fecharJanelaAguardeYRQ", "frmCadEventoYrq", nullptr},
    {G_PRINCIPAL, "principal", "fecharJanelaAguardeYRQ", "frmCadEventoYrq", nullptr},
    {G_PRINCIPAL, "comandos", "comandoRecusado", "frmCadEventoYrq", nullptr},
    {G_PRINCIPAL, "comandos", "comandoNaoEnviado", "frmCadEventoYrq", nullptr},
    {G_PRINCIPAL, "comandos", "comandoNaoEnviado", "frmCadLogin", nullptr},
    // A refusal of the point-group names closes the embedded-action editor waiting for them.
    {G_PRINCIPAL, "comandos", "comandoRecusado", "frmCadAcaoEmbarcadaDetalheKRX600", nullptr},
    {G_PRINCIPAL, "comandos", "loginVeiculosOk", "janela", nullptr},

    // ---- the client state's notifications, each signal's receivers in call order
    {G_PRINCIPAL, "cliConf", "insVeiculo", "tabela", nullptr},
    {G_PRINCIPAL, "cliConf", "insVeiculo_posicao", "tabela", nullptr},
    {G_PRINCIPAL, "cliConf", "insVeiculo_posicao", "frmVeiculo", nullptr},
    {G_PRINCIPAL, "cliConf", "insVeiculo_posicao", "sMapa", nullptr},
    {G_PRINCIPAL, "cliConf", "removerVeiculo", "tabela", nullptr},
    {G_PRINCIPAL, "cliConf", "removerVeiculo", "sMapa", nullptr},
    {G_PRINCIPAL, "cliConf", "insVeiculo_posicao_carga_inicial", "tabela", nullptr},
    {G_PRINCIPAL, "cliConf", "insVeiculo_posicao_carga_inicial", "frmVeiculo", nullptr},
    {G_PRINCIPAL, "cliConf", "insVeiculo_posicao_carga_inicial", "sMapa", nullptr},
    {G_PRINCIPAL, "cliConf", "disableUpdateGrid", "tabela", nullptr},
    {G_PRINCIPAL, "cliConf", "enableUpdateGrid", "tabela", nullptr},
    {G_PRINCIPAL, "cliConf", "insOcorrencia", "tabela", nullptr},
    {G_PRINCIPAL, "cliConf", "insOcorrencia_carga", "tabela", nullptr},
    {G_PRINCIPAL, "cliConf", "insOcorrencia", "janela", "atualizarOcorrencia"},
    {G_PRINCIPAL, "cliConf", "insOcorrencia", "frmVeiculo", nullptr},
    {G_PRINCIPAL, "cliConf", "atualizarOcorrencia", "tabela", nullptr},
    {G_PRINCIPAL, "cliConf", "atualizarOcorrencia", "janela", nullptr},
    {G_PRINCIPAL, "cliConf", "atualizarOcorrencia", "frmVeiculo", nullptr},
    // A removal is handled as an update.
    {G_PRINCIPAL, "cliConf", "removerOcorrencia", "tabela", "atualizarOcorrencia"},
    {G_PRINCIPAL, "cliConf", "removerOcorrencia", "janela", "atualizarOcorrencia"},
    {G_PRINCIPAL, "cliConf", "removerOcorrencia", "frmVeiculo", "atualizarOcorrencia"},
    {G_PRINCIPAL, "cliConf", "sigMostrarVeiculo", "janela", "mostrarVeiculo"},

    // ---- relays through the client state
    {G_PRINCIPAL, "cliConf", "enviarRastreabilidade", "principal", nullptr},
    {G_PRINCIPAL, "cliConf", "sigGetDispositivosInibidos", "principal", "getDispositivosInibidos"},
    {G_PRINCIPAL, "cliConf", "excluirGrupoMotorista", "principal", nullptr},
    {G_PRINCIPAL, "cliConf", "salvarEditarGrupoMotorista", "principal", nullptr},
    {G_PRINCIPAL, "cliConf", "getMotoristaGrupo", "principal", nullptr},
    {G_PRINCIPAL, "cliConf", "getLogins", "principal", nullptr},
    {G_PRINCIPAL, "cliConf", "carregarGrupoVeiculos", "principal", nullptr},
    {G_PRINCIPAL, "comandos", "getMensagensRB64Ok", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "getMensagensQLTROk", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "getMensagensRB72Ok", "cliConf", nullptr},
    // getDispositivosInibidosOk, getMotoristasOk, getLoginsOk and carregarGrupoVeiculosOk reach the
    // client state among their other receivers, with the shared replies below.

    // ---- alert replies: several device lines share one slot of the client state
    {G_PRINCIPAL, "comandos", "inserirEventoOk", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "excluirEventoOk", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "atualizarEventoOk", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "associarEventoVeiculoOk", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "inserirEventoYrqOk", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "inserirEventoMotosOk", "cliConf", "inserirEventoYrqOk"},
    {G_PRINCIPAL, "comandos", "inserirEventoPlonvatraOk", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "inserirEventoQuenzilLightOk", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "inserirEventoMoviraDadevorizeriOk", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "excluirEventoYrqOk", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "excluirEventoMotosOk", "cliConf", "excluirEventoYrqOk"},
    {G_PRINCIPAL, "comandos", "excluirEventoPlonvatraOk", "cliConf", "excluirEventoYrqOk"},
    {G_PRINCIPAL, "comandos", "excluirEventoQuenzilLightOk", "cliConf", "excluirEventoYrqOk"},
    {G_PRINCIPAL, "comandos", "excluirEventoMoviraDadevorizeriOk", "cliConf", "excluirEventoYrqOk"},
    {G_PRINCIPAL, "comandos", "atualizarEventoYrqOk", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "atualizarEventoMotosOk", "cliConf", "atualizarEventoYrqOk"},
    {G_PRINCIPAL, "comandos", "atualizarEventoPlonvatraOk", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "atualizarEventoQuenzilLightOk", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "atualizarEventoMoviraDadevorizeriOk", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "associarEventoVeiculoYrqOk", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "associarEventoVeiculoMotosOk", "cliConf", "associarEventoVeiculoYrqOk"},
    {G_PRINCIPAL, "comandos", "associarEventoVeiculoPlonvatraOk", "cliConf", "associarEventoVeiculoYrqOk"},
    {G_PRINCIPAL, "comandos", "associarEventoVeiculoQuenzilLightOk", "cliConf", "associarEventoVeiculoYrqOk"},
    {G_PRINCIPAL, "comandos", "associarEventoVeiculoMoviraDadevorizeriOk", "cliConf", "associarEventoVeiculoYrqOk"},

    // ---- requests sent under another name
    {G_PRINCIPAL, "frmCadEventoYrq", "excluirEventoYrq", "principal", "excluirEvento"},
    {G_PRINCIPAL, "frmCadEventoMotos", "excluirEventoMotos", "principal", "excluirEvento"},
    {G_PRINCIPAL, "frmCadEventoPlonvatra", "excluirEventoPlonvatra", "principal", "excluirEvento"},
    {G_PRINCIPAL, "frmCadEventoQuenzilLight", "excluirEventoQuenzilLight", "principal", "excluirEvento"},
    {G_PRINCIPAL, "frmCadEventoMoviraDadevorizeri", "excluirEventoMoviraDadevorizeri", "principal", "excluirEvento"},
    {G_PRINCIPAL, "frmCadEventoKRX600", "getAreasKRX600", "principal", "getAreas"},
    {G_PRINCIPAL, "frmCadEventoKRX600", "getPontosReferenciaKRX600", "principal", "getPontosReferencia"},
    {G_PRINCIPAL, "frmCadEventoKRX600", "getGrupoComandoKRX600", "principal", "getGrupoComando"},
    {G_PRINCIPAL, "sMapa", "inserirRota", "principal", "inserirRota2"},
    {G_PRINCIPAL, "frmCadRota", "inserirRota", "principal", "inserirRota2"},
    {G_PRINCIPAL, "sMapa", "atualizarRota", "principal", "atualizarRota2"},

    // ---- the monitoring table, the map and the one-off links
    {G_PRINCIPAL, "tabela", "verMapa", "sMapa", nullptr},
    {G_PRINCIPAL, "tabela", "setVeiculoHidden", "sMapa", nullptr},
    // tabela relatorioPosicoes: with the shared signals below.
    {G_PRINCIPAL, "frmRelatorioPosicoes.btnMapa", "clicked", "sMapa", "carregarRelatorioPosicoes"},
    {G_PRINCIPAL, "comandos", "carregarRelatorioPosicoes", "sMapa", nullptr},
    {G_PRINCIPAL, "tabela", "report", "janela", nullptr},
    {G_PRINCIPAL, "tabela", "getRelatorioImagens", "janela", nullptr},
    {G_PRINCIPAL, "frmEmbarqueMultiplosMotoristas", "recuperaRelatorioMotoristasEmbarcados", "tabela", nullptr},
    {G_PRINCIPAL, "frmConfig", "ajustarTamColunas", "tabela", nullptr},
    {G_PRINCIPAL, "frmConfig", "ajustarTamLinhas", "tabela", nullptr},
    {G_PRINCIPAL, "frmConfig", "repintarTabela", "tabela", nullptr},
    {G_PRINCIPAL, "frmCadRota", "adicionarRota", "sMapa", nullptr},
    {G_PRINCIPAL, "frmCadRota", "criarRotaPontos", "sMapa", nullptr},
    {G_PRINCIPAL, "frmCadRota", "removerRota", "sMapa", nullptr},
    {G_PRINCIPAL, "frmCadArea", "adicionarArea", "sMapa", nullptr},
    {G_PRINCIPAL, "frmCadArea", "exibirArea", "sMapa", nullptr},
    {G_PRINCIPAL, "frmCadArea", "removerArea", "sMapa", nullptr},
    {G_PRINCIPAL, "frmCadPontoReferencia", "adicionarPontoReferencia", "sMapa", nullptr},
    {G_PRINCIPAL, "frmCadPontoReferencia", "exibirPontoReferencia", "sMapa", nullptr},
    {G_PRINCIPAL, "frmCadPontoReferencia", "removerPontoReferencia", "sMapa", nullptr},
    {G_PRINCIPAL, "frmCadPontoReferencia", "editar_ponto_referencia", "sMapa", nullptr},
    {G_PRINCIPAL, "frmCadAreaZpt", "adicionarAreaZpt", "sMapa", nullptr},
    {G_PRINCIPAL, "frmCadAreaZpt", "exibirAreaZpt", "sMapa", nullptr},
    {G_PRINCIPAL, "frmCadAreaZpt", "removerAreaZpt", "sMapa", nullptr},
    {G_PRINCIPAL, "frmCadAreaZpt", "editarAreaZpt", "sMapa", nullptr},
    {G_PRINCIPAL, "sMapa", "report", "janela", nullptr},
    {G_PRINCIPAL, "frmLocalizarEndereco", "report", "janela", nullptr},
    {G_PRINCIPAL, "frmVeiculo", "report", "janela", nullptr},
    {G_PRINCIPAL, "frmLog", "report", "janela", nullptr},

    // ---- replies to the monitoring table, the map and the main window
    // (those with several receivers are with the shared signals below)
    {G_PRINCIPAL, "comandos", "getLayoutGruposPontoAtualOk", "tabela", nullptr},
    {G_PRINCIPAL, "comandos", "getAreaMinimaOk", "sMapa", nullptr},
    {G_PRINCIPAL, "comandos", "getPontosRotaOk", "sMapa", nullptr},
    // After a save the map ends its tool, when the request was its own (id, ticket).
    {G_PRINCIPAL, "comandos", "inserirAreaOk", "sMapa", "ocultarArea"},
    {G_PRINCIPAL, "comandos", "inserirPontoReferenciaOk", "sMapa", "ocultarPontoReferencia"},
    {G_PRINCIPAL, "comandos", "inserirAtualizarAreasZptOk", "sMapa", "ocultarAreaZpt"},
    {G_PRINCIPAL, "comandos", "getNotasOk", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "relatorioMensagensOk", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "relatorioOperacaoOk", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "relatorioLoginOnlineOk", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "getLayoutAtualPRV8Ok", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "getLayoutQLTRAtualOk", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "getLayoutAtualAvlOk", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "getMacroRb72AtualOk", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "getLayoutAtualMacroRb72Ok", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "getLayoutAcaoEmbarcadaAtualKRX600Ok", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "sig_relatorioVeiculosPanicoTeste", "janela", "relatorioVeiculosPanicoTeste"},
    {G_PRINCIPAL, "comandos", "sig_estadoVeiculoPanicoTeste", "frmVeiculo", "slot_estadoVeiculoPanicoTeste"},
    {G_PRINCIPAL, "comandos", "grupoMotoristaOk", "frmCadGrpMotorista", "getListaGrpMotoristas"},

    // ---- other links between windows
    {G_PRINCIPAL, "lstResumoAlertas", "itemClicked", "janela", "eventoSelecionado"},
    {G_PRINCIPAL, "lstResumoMensagens", "itemClicked", "janela", "eventoSelecionado"},
    {G_PRINCIPAL, "lstResumoMacros", "itemClicked", "janela", "eventoSelecionado"},
    {G_PRINCIPAL, "frmCadLogin", "showCadGruposVeiculos", "frmCadGrupoVeiculos", "show"},
    {G_PRINCIPAL, "frmCadGrupoVeiculos", "showCadLogin", "frmCadLogin", "show"},
    {G_PRINCIPAL, "frmConfig", "signalEnviarUserConfigs", "janela", "slotEnviarUserConfigs"},
    {G_PRINCIPAL, "janela", "signalEnviarUserConfigs", "janela", "slotEnviarUserConfigs"},
    {G_PRINCIPAL, "janela", "abreLayoutEmbarcado", "janela", "abreLayoutEmbarcadoOk"},

    // ---- signals with several receivers, each receiver in call order (a receiver whose rows
    // belong to an earlier group carries that group: it is connected before the others)
    {G_AREA_ONLINE, "comandos", "getPontosAreaOk", "FrmCadAreaOnline", nullptr},
    {G_PRINCIPAL, "comandos", "getPontosAreaOk", "sMapa", nullptr},

    {G_AREA_ONLINE, "comandos", "getAreasZptOk", "FrmCadAreaOnline", nullptr},
    {G_ROTOGRAMA, "comandos", "getAreasZptOk", "frmRotogramaFalado", nullptr},
    {G_PRINCIPAL, "comandos", "getAreasZptOk", "frmCadAcaoEmbarcadaKRX600", nullptr},
    {G_PRINCIPAL, "comandos", "getAreasZptOk", "frmCadAreaZpt", nullptr},

    {G_AREA_ONLINE, "comandos", "getAreasOk", "FrmCadAreaOnline", nullptr},
    {G_ROTOGRAMA, "comandos", "getAreasOk", "frmRotogramaFalado", nullptr},
    {G_PRINCIPAL, "comandos", "getAreasOk", "frmCadArea", nullptr},

    {G_AREA_ONLINE, "comandos", "getAreaCircularOk", "FrmCadAreaOnline", nullptr},
    {G_ROTOGRAMA, "comandos", "getAreaCircularOk", "frmRotogramaFalado", nullptr},

    {G_ROTOGRAMA, "comandos", "getPontosReferenciaOk", "frmRotogramaFalado", nullptr},
    {G_PRINCIPAL, "comandos", "getPontosReferenciaOk", "frmCadPontoReferencia", nullptr},

    {G_ROTOGRAMA, "comandos", "comandoAceito", "frmRotogramaFalado", nullptr},
    {G_PRINCIPAL, "comandos", "comandoAceito", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "comandoAceito", "frmCadTipoMacroRb72", nullptr},
    // The password dialog keeps the new password until the answer to its own request.
    {G_PRINCIPAL, "comandos", "comandoAceito", "frmSenha", nullptr},
    {G_PRINCIPAL, "comandos", "comandoRecusado", "frmSenha", nullptr},

    {G_PRINCIPAL, "tabela", "relatorioPosicoes", "principal", nullptr},
    {G_PRINCIPAL, "tabela", "relatorioPosicoes", "frmRelatorioPosicoes", "iniciaRelatorioPosicoes"},

    {G_PRINCIPAL, "comandos", "getGrupoOk", "tabela", nullptr},
    {G_PRINCIPAL, "comandos", "getGrupoOk", "frmCadGrupo", nullptr},
    {G_PRINCIPAL, "comandos", "getGrupoOk", "frmLayoutPonto", nullptr},

    {G_PRINCIPAL, "comandos", "getRotasOk", "tabela", nullptr},
    {G_PRINCIPAL, "comandos", "getRotasOk", "frmCadRota", nullptr},

    {G_PRINCIPAL, "comandos", "getPontoReferenciaOk", "tabela", nullptr},
    {G_PRINCIPAL, "comandos", "getPontoReferenciaOk", "frmRelatorioImagens", nullptr},

    {G_PRINCIPAL, "comandos", "getSequenciaMacroRb72Ok", "tabela", nullptr},
    {G_PRINCIPAL, "comandos", "getSequenciaMacroRb72Ok", "frmCadSequenciaMacroRb72", nullptr},

    {G_PRINCIPAL, "comandos", "reportOk", "tabela", nullptr},
    {G_PRINCIPAL, "comandos", "reportOk", "sMapa", nullptr},
    {G_PRINCIPAL, "comandos", "reportOk", "frmLocalizarEndereco", nullptr},
    {G_PRINCIPAL, "comandos", "reportOk", "frmVeiculo", nullptr},
    {G_PRINCIPAL, "comandos", "reportOk", "frmLog", nullptr},

    {G_PRINCIPAL, "comandos", "getLayoutPRV8Ok", "frmCadTecladoPRV8", nullptr},
    {G_PRINCIPAL, "comandos", "getLayoutPRV8Ok", "frmCadEventoMoviraDadevorizeri", nullptr},
    {G_PRINCIPAL, "comandos", "getLayoutPRV8Ok", "janela", nullptr},

    {G_PRINCIPAL, "comandos", "getDetalhesLayoutPRV8Ok", "frmCadTecladoPRV8", nullptr},
    {G_PRINCIPAL, "comandos", "getDetalhesLayoutPRV8Ok", "janela", nullptr},

    {G_PRINCIPAL, "comandos", "getPontosGrupoOk", "frmCadGrupo", nullptr},
    {G_PRINCIPAL, "comandos", "getPontosGrupoOk", "frmLayoutPonto", nullptr},

    {G_PRINCIPAL, "comandos", "getLoginsOk", "frmCadLogin", nullptr},
    {G_PRINCIPAL, "comandos", "getLoginsOk", "frmLog", nullptr},
    {G_PRINCIPAL, "comandos", "getLoginsOk", "cliConf", "emit_getLoginsOk"},

    {G_PRINCIPAL, "comandos", "carregarGrupoVeiculosOk", "frmCadGrupoVeiculos", nullptr},
    {G_PRINCIPAL, "comandos", "carregarGrupoVeiculosOk", "cliConf", "emit_carregarGrupoVeiculosOk"},

    {G_PRINCIPAL, "comandos", "getMapaImagemOk", "sMapa", nullptr},
    {G_PRINCIPAL, "comandos", "getMapaImagemOk", "frmVeiculo", nullptr},

    {G_PRINCIPAL, "comandos", "getDispositivosInibidosOk", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "getDispositivosInibidosOk", "frmVeiculo", nullptr},

    {G_PRINCIPAL, "comandos", "getMacroRb72Ok", "frmCadMacroRb72", nullptr},
    {G_PRINCIPAL, "comandos", "getMacroRb72Ok", "frmCadTipoMacroRb72", nullptr},
    {G_PRINCIPAL, "comandos", "getMacroRb72Ok", "frmCadAcaoEmbarcadaKRX600", nullptr},

    {G_PRINCIPAL, "comandos", "getMotoristasEmbarcadosOk", "frmCadLayoutMacroRb72", nullptr},
    {G_PRINCIPAL, "comandos", "getMotoristasEmbarcadosOk", "frmEmbarqueMultiplosMotoristas", nullptr},
    {G_PRINCIPAL, "comandos", "getMotoristasEmbarcadosOk", "frmCadLayoutAcaoEmbarcadaKRX600", nullptr},
    {G_PRINCIPAL, "comandos", "getMotoristasEmbarcadosOk", "tabela", nullptr},

    {G_PRINCIPAL, "comandos", "getLayoutRb72Ok", "frmCadLayoutMacroRb72", nullptr},
    {G_PRINCIPAL, "comandos", "getLayoutRb72Ok", "frmCadAcaoEmbarcadaKRX600", nullptr},

    {G_PRINCIPAL, "comandos", "getDetalheLayoutRb72Ok", "frmCadLayoutMacroRb72", nullptr},
    {G_PRINCIPAL, "comandos", "getDetalheLayoutRb72Ok", "frmCadAcaoEmbarcadaDetalheKRX600", nullptr},

    {G_PRINCIPAL, "comandos", "getUltimaImagemOk", "janela", nullptr},
    {G_PRINCIPAL, "comandos", "getUltimaImagemOk", "frmRelatorioImagens", nullptr},

    {G_PRINCIPAL, "comandos", "getMotoristasOk", "frmEmbarqueMultiplosMotoristas", nullptr},
    {G_PRINCIPAL, "comandos", "getMotoristasOk", "cliConf", nullptr},
    {G_PRINCIPAL, "comandos", "getMotoristasOk", "frmCadAcaoEmbarcadaKRX600", nullptr},

    {G_PRINCIPAL, "comandos", "getAcaoEmbarcadaKRX600Ok", "frmCadAcaoEmbarcadaKRX600", nullptr},
    {G_PRINCIPAL, "comandos", "getAcaoEmbarcadaKRX600Ok", "frmCadLayoutAcaoEmbarcadaKRX600", nullptr},
    {G_PRINCIPAL, "comandos", "getAcaoEmbarcadaKRX600Ok", "frmLog", nullptr},

    {G_PRINCIPAL, "comandos", "getLayoutsGrupoPontoOk", "frmCadAcaoEmbarcadaKRX600", nullptr},
    {G_PRINCIPAL, "comandos", "getLayoutsGrupoPontoOk", "frmLayoutPonto", nullptr},
    {G_PRINCIPAL, "comandos", "getLayoutsGrupoPontoOk", "frmCadSequenciaPontos", nullptr},

    {G_PRINCIPAL, "comandos", "getConfigGrupoPontoOk", "frmCadAcaoEmbarcadaDetalheKRX600", nullptr},
    {G_PRINCIPAL, "comandos", "getConfigGrupoPontoOk", "frmConfigGrupoPonto", nullptr},
    {G_PRINCIPAL, "comandos", "getConfigGrupoPontoOk", "frmLayoutPonto", nullptr},

    {G_PRINCIPAL, "comandos", "getGrupoAreasZptOk", "frmCadGrupoAreasZPT", nullptr},
    {G_PRINCIPAL, "comandos", "getGrupoAreasZptOk", "frmLayoutAreasZpt", nullptr},

    {G_PRINCIPAL, "comandos", "getAreasZptGrupoOk", "frmCadGrupoAreasZPT", nullptr},
    {G_PRINCIPAL, "comandos", "getAreasZptGrupoOk", "frmLayoutAreasZpt", nullptr},

    {G_PRINCIPAL, "comandos", "getConfigGrupoAreasZptOk", "frmConfigGrupoAreasZpt", nullptr},
    {G_PRINCIPAL, "comandos", "getConfigGrupoAreasZptOk", "frmLayoutAreasZpt", nullptr},

    // getTiposTempoDirecaoOk: the client state's relay (with the actions, connected earlier) first.
    {G_PRINCIPAL, "comandos", "getTiposTempoDirecaoOk", "frmCadTipoMacroRb72", nullptr},

    // ---- the popup timer
    {G_POPUP, "timerPopup", "timeout", "janela", "mostrarPopup"},

    // ---- keep-alive, disconnection log, logout (the settings dialog's IP-restriction rows are
    // with the objects)
    {G_FINAL, "timerKeepAlive", "timeout", "janela", "estouroKeep"},
    {G_FINAL, "janela", "sgnKeepAlive", "principal", "keepAlive"},
    {G_FINAL, "janela", "logDesconexao", "principal", nullptr},
    {G_FINAL, "frmConfig", "keepCLicked", "janela", nullptr},
    {G_FINAL, "janela", "registraLogout", "principal", nullptr},

    // ---- driving time: scheduled reports
    {G_ACOES, "frmRotinasAgendadas", "getGrupoMotoristas", "principal", nullptr},
    {G_ACOES, "frmRotinasAgendadas", "getGruposFeriados", "principal", nullptr},
    {G_ACOES, "frmRotinasAgendadas", "inserirAtualizaRotinaAgendada", "principal", nullptr, Qt::DirectConnection},
    {G_ACOES, "frmRotinasAgendadas", "getRotinasAgendadasTD", "principal", "getRotinasAgendadas"},
    {G_ACOES, "comandos", "inserirAtualizarRotinaAgendadaOK", "frmRotinasAgendadas", "insereAtualizaRotinaAgendadaOK"},
    {G_ACOES, "comandos", "getRotinasAgendadasOK", "frmRotinasAgendadas", "getRotinasAgendadasTDok", Qt::DirectConnection},

    // ---- driving time: holidays
    {G_ACOES, "frmCadGrupoFeriado", "getFeriados", "principal", nullptr},
    {G_ACOES, "frmCadGrupoFeriado", "getGruposFeriados", "principal", nullptr},
    {G_ACOES, "frmCadGrupoFeriado", "insereAtualizaGrupoFeriado", "principal", nullptr, Qt::DirectConnection},
    {G_ACOES, "comandos", "getFeriadosOk", "frmCadGrupoFeriado", "getFeriadosOK"},
    {G_ACOES, "comandos", "insereAtualizaGrupoFeriadoOK", "frmCadGrupoFeriado", nullptr},

    // ---- driving time: generated reports
    {G_ACOES, "frmRelatoriosTDgerados", "getRelatoriosTDgerados", "principal", nullptr},
    {G_ACOES, "frmRelatoriosTDgerados", "logDtDownload", "principal", nullptr},
    {G_ACOES, "frmRelatoriosTDgerados", "getGrupoMotoristas", "principal", nullptr},
    {G_ACOES, "comandos", "getRelatoriosTDgeradosOK", "frmRelatoriosTDgerados", nullptr, Qt::DirectConnection},

    // ---- driving time: rules per vehicle group
    {G_ACOES, "frmRegrasXMotGrupo", "getRegrasTD", "principal", "getTDRegras"},
    {G_ACOES, "frmRegrasXMotGrupo", "carregarGrupoVeiculosRegra1", "principal", nullptr},
    {G_ACOES, "frmRegrasXMotGrupo", "carregarGrupoVeiculosRegra2", "principal", nullptr},
    {G_ACOES, "frmRegrasXMotGrupo", "insertGrupoRegra", "principal", nullptr},
    {G_ACOES, "comandos", "getRegrasTDOk", "frmRegrasXMotGrupo", nullptr, Qt::DirectConnection},
    {G_ACOES, "comandos", "carregarGrupoVeiculosRegra1Ok", "frmRegrasXMotGrupo", "carregarGrupoRegra1Ok"},
    {G_ACOES, "comandos", "carregarGrupoVeiculosRegra2Ok", "frmRegrasXMotGrupo", "carregarGrupoRegra2Ok"},
    {G_ACOES, "comandos", "insertGrupoRegraOk", "frmRegrasXMotGrupo", nullptr},

    // ---- driving time: rule parameters
    {G_ACOES, "frmCadGrupoTDParametros", "getRegrasTempoDirecao", "principal", "getTempoDirecaoRegras"},
    {G_ACOES, "frmCadGrupoTDParametros", "inserirRegraTempoDirecao", "principal", "insereRegraTempoDirecao", Qt::DirectConnection},
    {G_ACOES, "frmCadGrupoTDParametros", "delRegraTempoDirecao", "principal", "insereRegraTempoDirecao", Qt::DirectConnection},
    {G_ACOES, "frmCadGrupoTDParametros", "updateRegraTempoDirecao", "principal", "alteraRegraTempoDirecao", Qt::DirectConnection},
    {G_ACOES, "comandos", "getRegrasTempoDirecaoOk", "frmCadGrupoTDParametros", nullptr, Qt::DirectConnection},
    {G_ACOES, "comandos", "inserirAtualizarRegraTempoDirecaoOK", "frmCadGrupoTDParametros", "insereAtualizaRegraTempoDirecaoOK"},
    {G_ACOES, "comandos", "atualizarRegraTempoDirecaoOK", "frmCadGrupoTDParametros", "atualizaRegraTempoDirecaoOK"},

    // ---- justifications and custom phrases
    {G_ACOES, "FrmCadJustificativaTempoDirecao", "apagaJustificativas", "principal", nullptr},
    {G_ACOES, "FrmCadJustificativaTempoDirecao", "atualizaJustificativas", "principal", nullptr},
    {G_ACOES, "frmCadFrase", "apagaFrases", "principal", nullptr},
    {G_ACOES, "frmCadFrase", "atualizaFrases", "principal", nullptr},

    // ---- requests the client state sends for windows that hold only it
    {G_ACOES, "cliConf", "carregarJustificativas", "principal", nullptr},
    {G_ACOES, "cliConf", "getTiposTempoDirecao", "principal", nullptr},
    {G_ACOES, "cliConf", "buscaMacroAjusteTempoDirecao", "principal", nullptr},
    {G_ACOES, "cliConf", "insereMacroAjuste", "principal", nullptr},
    {G_ACOES, "cliConf", "atualizaMacroAjuste", "principal", nullptr},
    {G_ACOES, "cliConf", "excluirMacroAjuste", "principal", nullptr},
    {G_ACOES, "cliConf", "getJustificativasAusencia", "principal", nullptr},
    {G_ACOES, "cliConf", "salvarEditarExcluirAusencia", "principal", nullptr},
    {G_ACOES, "cliConf", "getAusencias", "principal", nullptr},
    {G_ACOES, "cliConf", "carregaFrases", "principal", nullptr},

    // ---- replies the client state re-emits (its end is a signal)
    {G_ACOES, "comandos", "getJustificativaTempoDirecaoOk", "cliConf", nullptr},
    {G_ACOES, "comandos", "getTiposTempoDirecaoOk", "cliConf", nullptr},
    {G_ACOES, "comandos", "getMacrosAjusteOk", "cliConf", nullptr},
    {G_ACOES, "comandos", "getJustificativasAusenciaOk", "cliConf", nullptr},
    {G_ACOES, "comandos", "getAusenciaOk", "cliConf", nullptr},
    {G_ACOES, "comandos", "getFraseOk", "cliConf", nullptr},

    // ---- the drivers-to-groups editor, made for one use by the main window
    {G_POR_USO, "frmassociarmotoristasgrupos", "getDadosMotoristas", "principal", nullptr},
    {G_POR_USO, "comandos", "getDadosMotoristasOk", "frmassociarmotoristasgrupos", nullptr},
    {G_POR_USO, "frmassociarmotoristasgrupos", "setGrupoMotorista", "principal", nullptr},
    {G_POR_USO, "comandos", "setGrupoMotoristaOk", "frmassociarmotoristasgrupos", nullptr},
    {G_POR_USO, "frmassociarmotoristasgrupos", "getGrupoMotoristas", "principal", nullptr},
    {G_POR_USO, "frmassociarmotoristasgrupos", "getListaMotoristas", "principal", nullptr},
    {G_POR_USO, "comandos", "getListaMotoristasOk", "frmassociarmotoristasgrupos", nullptr},

    // ---- look-and-feel notices
    {G_ACOES, "comandos", "tratarLookAndFeel", "frmConfig", nullptr},
    {G_ACOES, "comandos", "notificarLookAndFeel", "janela", nullptr},
};

// The regular rows, object by object, in the order they are made within their group.
const linhaObjeto kObjetos[] = {
    {G_AREA_ONLINE, "FrmCadAreaOnline",
     "getPontosArea getRotogramaEmbarque getAreasZpt getAreas excluirAreaZpt excluirArea excluirAreaCircular "
     "inserirAtualizarAreaCircular inserirAtualizarAreaZpt inserirAtualizarAreaComDescricao getAreaCircular "
     "autenticacaoAreaOnline",
     "getPontosAreaOk getRotogramaEmbarqueOk getAreasZptOk getAreasOk getAreaCircularOk autenticacaoAreaOnlineOk"},
    {G_ROTOGRAMA, "frmRotogramaFalado",
     "getInfoSemParametro iuLayoutRotograma iuGrupoRotograma setAcoesRotograma associarPontoAreaGrupoRotograma "
     "getAreasZpt getPontosReferencia getAreaSetas getAreas getAreaCircular inserirAtualizarSeta "
     "autenticacaoAreaSetas",
     "iuLayoutRotogramaOk getPontosAreasRotogramaOk getAreasZptOk getPontosReferenciaOk comandoAceito "
     "getAreaSetasOK getAreasOk getAreaCircularOk autenticacaoAreaSetasOk"},
    {G_PRINCIPAL, "tabela",
     "setAtuador pausarGprs textoLivreTeclado tempoEnvioPosicoes tempoEnvioPosicoesIgnDesligada "
     "tempoEnvioPosicoesPanico mascaramentoEntradas mascaramentoSaidas last tempoParado tempoParadoDel velMax "
     "velMaxDel setVelocidadeMaximaZpt setTempoVelocidadeMaximaZpt setVelocidadeMinimaZpt "
     "setTempoVelocidadeMinimaZpt atiAnaliseRef desAnaliseRef disparoAudioZpt relatorioMensagens relatorioOperacao "
     "relatorioLoginOnline getGrupoAtual relatorioPosicoes getRotas getGrupo getPontoReferencia "
     "getSequenciaMacroRb72 trocarRotaVeiculoOperacao insPanicoTeste setSensorInibicao setTempoAnaliseSatelital "
     "setTempoReportSatelital getMensagemAudioZpt setModoSeguroEntrada setModoSeguroSaida inserirPontoReferencia "
     "bloquear desbloquear iniOperacao iniOperacaoSequenciamentoMacroRb72 iniOperacaoYrq fimOperacao "
     "inserirInformacao getNotas getLayoutAtual getLayoutAtualPRV8 getAcaoEmbarcadaAtual getEventosEntidade "
     "pausaAutomatica getComandosPendentes getLayoutQLTRAtual getLayoutAtualAvl executarComando "
     "getLayoutAtualRb72 requisitarImagem getUltimaImagem getEventosEntidadeKRX600 bloquearGradual fusoHorarioRB72 "
     "fusoHorarioPRV8 setHorimetro setHodometro setarSenhaCoacao resetarEstadoAlarme undoEstadoAlarme "
     "getLayoutAcaoEmbarcadaAtualKRX600 getLayoutGruposPontoAtual getMotoristasEmbarcados getEventosEntidadeYrq",
     // The alert lists of the Plonvatra and Motos lines are asked by their own registers (their rows
     // below), not by the table: the table has no such requests.
     ""},
    {G_PRINCIPAL, "frmCadRota", "getRotas getPontosRota excluirRota", "getRotasOk"},
    {G_PRINCIPAL, "sMapa",
     "getAreaMinima inserirArea atualizarArea getPontosArea inserirPontoReferencia atualizarPontoReferencia "
     "getPontosReferencia enviarRastreabilidade getAreasZpt inserirAtualizarAreaZpt",
     ""},
    {G_PRINCIPAL, "frmCadArea", "getAreas excluirArea", "getAreasOk"},
    {G_PRINCIPAL, "frmCadPontoReferencia", "getPontosReferencia excluirPontoReferencia", "getPontosReferenciaOk"},
    {G_PRINCIPAL, "frmCadEvento",
     "inserirEvento excluirEvento atualizarEvento associarEventoVeiculos getMensagensRB64 getAreas "
     "getPontosReferencia getMensagensQLTR getAssociacaoEventoVeiculo getGrupoComando getAcaoEmbarcada "
     "getEventosEntidade",
     "getAssociacaoEventoVeiculoOk"},
    {G_PRINCIPAL, "frmCadLayoutTeclado",
     "getLayoutTeclado excluirLayoutTeclado getDetalhesLayoutTeclado atualizarLayoutTeclado embarcarLayoutTeclado",
     "getDetalhesLayoutTecladoOk getLayoutTecladoOk atualizarLayoutTecladoOk"},
    {G_PRINCIPAL, "frmCadTecladoPRV8",
     "getLayoutPRV8 atualizarTecladoPRV8 getDetalhesLayoutPRV8 excluirLayoutTecladoPRV8 "
     "buscarVeiculosEmbarcadosPRV8 embarcarTecladoPRV8 desembarcarLayoutPRV8",
     "excluirLayoutPRV8Ok atualizarTecladoPRV8Ok getLayoutPRV8Ok buscarVeiculosEmbarcadosPRV8Ok "
     "getDetalhesLayoutPRV8Ok"},
    {G_PRINCIPAL, "frmCadEventoMoviraDadevorizeri",
     "getLayoutPRV8 getDetalhesLayoutPRV8 getMensagensRB72 inserirEventoMoviraDadevorizeri "
     "atualizarEventoMoviraDadevorizeri associarEventoVeiculosMoviraDadevorizeri "
     "getAssociacaoEventoVeiculoMoviraDadevorizeri getEventosEntidadeMoviraDadevorizeri",
     "getLayoutPRV8Ok getAssociacaoEventoVeiculoMoviraDadevorizeriOk"},
    {G_PRINCIPAL, "frmCadGrupo",
     "getGrupo getPontosReferencia getPontosGrupo excluirGrupo manipularGrupoPontoAlvo embarcarGrupo "
     "desembarcarGrupo embarcarGrupoPontosMulti desembarcarGrupoPontosMulti",
     "getPontosGrupoOk getGrupoOk inserirGrupoOk embarcarGrupoPontosMultiOk desembarcarGrupoPontosMultiOk"},
    {G_PRINCIPAL, "frmSenha", "alterarSenha", ""},
    {G_PRINCIPAL, "frmCadLogin",
     "inserirLogin getLogins getAssociacaoLoginVeiculo associarLoginVeiculos atualizarLogin excluirLogin "
     "getVeiculosGerenciadora carregarFilhosGruposVeiculos carregarGrupoVeiculosLogin "
     "carregarGrupoVeiculosSelecionadosLogin associarGruposVeiculosLogin",
     "getLoginsOk getAssociacaoLoginVeiculoOk carregarFilhosGruposVeiculosOk carregarGrupoVeiculosLoginOk "
     "carregarGrupoVeiculosSelecionadosLoginOk"},
    {G_PRINCIPAL, "frmCadGrupoVeiculos",
     "inserirGrupoVeiculos atualizarGrupoVeiculos checkLoginsAntesDeExcluir excluirGrupoVeiculos "
     "associarVeiculosGruposVeiculos carregarGrupoVeiculos carregarVeiculosGruposVeiculos "
     "carregarVeiculosGruposVeiculosSelecionados",
     "carregarGrupoVeiculosOk carregarVeiculosGruposVeiculosOk carregarVeiculosGruposVeiculosSelecionadosOk "
     "checkloginsOk"},
    {G_PRINCIPAL, "frmCadAcaoEmbarcada",
     "getAcaoEmbarcada getDetalhesAcaoEmbarcada insAcaoEmbarcada excluirAcaoEmbarcada embarcarAcaoEmbarcada "
     "desembarcarAcaoEmbarcada",
     "getAcaoEmbarcadaOk getAcaoEmbarcadaDetalheOk insAcaoEmbarcadaOk excluirAcaoEmbarcadaOk"},
    {G_PRINCIPAL, "frmCancelarComando", "cancelarComando", "getComandosPendentesOk cancelarComandoOk"},
    {G_PRINCIPAL, "frmCadLayoutMacro",
     "insLayoutMacro getLayoutMacro getDetalhesLayoutMacro excluirLayoutMacro embarcarLayoutMacro "
     "desembarcarLayoutMacro",
     "insLayoutMacroOk getLayoutMacroOk getLayoutMacroDetalheOk"},
    {G_PRINCIPAL, "janela", "enviarFormularioQLTR enviarFormularioAvl enviarFormularioMacroRb72 getMacroRb72Atual", ""},
    {G_PRINCIPAL, "frmLocalizarEndereco", "", "reportOk getMapaEnderecoOk"},
    {G_PRINCIPAL, "frmCadLayoutAvl",
     "insLayoutAvl getLayoutAvl getDetalheLayoutAvl delLayoutAvl embarcarLayoutAvl desembarcarLayoutAvl",
     "insLayoutAvlOk getLayoutAvlOk getDetalheLayoutAvlOk"},
    {G_PRINCIPAL, "frmConfig", "getConfTempoExp setConfTempoExp setPermissaoEspecial enviarRastreabilidade",
     "getConfTempoExpOk"},
    {G_PRINCIPAL, "frmCadGrupoComando",
     "inserirGrupoComando getGrupoComando excluirGrupoComando aplicarGrupoComando getAcaoEmbarcada",
     "inserirGrupoComandoOk getGrupoComandoOk"},
    {G_PRINCIPAL, "frmCadMacroRb72", "insMacroRb72 getMacroRb72 delMacroRb72 getDetalheMacroRb72",
     "insMacroRb72Ok getMacroRb72Ok delMacroOk getDetalheMacroRb72Ok"},
    {G_PRINCIPAL, "frmCadTipoMacroRb72",
     "getMacroRb72 getTiposTempoDirecao setTipoTempoDirecaoMacroRb72 getSequenciaMacroRb72",
     "getMacroRb72Ok getTiposTempoDirecaoOk comandoAceito"},
    {G_PRINCIPAL, "frmCadLayoutMacroRb72",
     "getMotoristasEmbarcados insLayoutRb72 delLayoutRb72 getLayoutRb72 getDetalheLayoutRb72 embarcarLayoutRb72 "
     "desembarcarLayoutRb72",
     "getMotoristasEmbarcadosOk insLayoutRb72Ok getLayoutRb72Ok getDetalheLayoutRb72Ok"},
    {G_PRINCIPAL, "frmVeiculo",
     "senhaOffline getDispositivosInibidos getMotorista atualizarOcorrencias getOcorrenciasPendentes "
     "getOcoPendVeiooid inserirPontoRefEvento textoLivreTeclado atuPanicoTeste decodificaSenha "
     "getContraSenhaKRX600 getSenhaMotoPadrao decodificaSenhaPRV8 decodificaSenhaTOVLIN gerarContraSenhaTOVLIN "
     "decodificaSenhaVNP830 gerarContraSenhaVNP830",
     "senhaOfflineOk getDispositivosInibidosOk getMapaImagemOk reportOk getMotoristaOk requestUpdateOccurrences "
     "decodificaSenhaOk contraSenhaOk getSenhaMotoristaPadraoOk decodificaSenhaPRV8Ok decodificaSenhaTOVLINOk "
     "gerarContraSenhaTOVLINOk decodificaSenhaVNP830Ok gerarContraSenhaVNP830Ok"},
    {G_PRINCIPAL, "frmCadEventoKRX600",
     "inserirEventoKRX600 excluirEventoKRX600 atualizarEventoKRX600 associarEventoVeiculosKRX600 getMensagensRB72 "
     "getEventosEntidadeKRX600 getLayoutAcaoEmbarcadaKRX600 getAssociacaoEventoVeiculoKRX600 "
     "getPontosReferenciaEmbarcadosZpt",
     "getAssociacaoEventoVeiculoKRX600Ok"},
    {G_PRINCIPAL, "frmRelatorioImagens", "getUltimaImagem getListaPosImagem getPontoReferencia requisitarImagem",
     "getUltimaImagemOk getListaPosImagemOk getPontoReferenciaOk requisistarImagemOk"},
    {G_PRINCIPAL, "frmRelatorioAcaoEmbarcadaZpt", "getAcaoEmbarcadaAtualKRX600", "getAcaoEmbarcadaAtualKRX600Ok"},
    {G_PRINCIPAL, "frmEmbarqueMultiplosMotoristas",
     "getMotoristas getMotoristasEmbarcados associarMotoristasVeiculo desassociarMotoristasVeiculo",
     "getMotoristasOk getMotoristasEmbarcadosOk comandoAceitoEmbarqueMotoristaMultiplo"},
    {G_PRINCIPAL, "frmCadAcaoEmbarcadaKRX600",
     "insAcaoEmbarcadaKRX600 excluirAcaoEmbarcadaKRX600 getAcaoEmbarcadaKRX600 getAcaoEmbarcadaDetalheKRX600 "
     "getMacroRb72 getMotoristas getAreasZpt getPontosReferencia getLayoutsGrupoPonto getLayoutRb72 "
     "getMensagemAudioZpt",
     "insAcaoEmbarcadaKRX600Ok getAcaoEmbarcadaKRX600Ok getAcaoEmbarcadaDetalheKRX600Ok getMacroRb72Ok "
     "getMotoristasOk getAreasZptOk getLayoutsGrupoPontoOk getLayoutRb72Ok"},
    {G_PRINCIPAL, "frmCadAcaoEmbarcadaDetalheKRX600", "getDetalheLayoutRb72 getConfigGrupoPonto",
     "getDetalheLayoutRb72Ok getConfigGrupoPontoOk"},
    {G_PRINCIPAL, "frmCadLayoutAcaoEmbarcadaKRX600",
     "getMotoristasEmbarcados getAcaoEmbarcadaKRX600 embarcarLayoutAcaoEmbarcadaKRX600 "
     "desembarcarLayoutAcaoEmbarcadaKRX600 insLayoutAcaoEmbarcadaKRX600 excluirLayoutAcaoEmbarcadaKRX600 "
     "getLayoutAcaoEmbarcadaKRX600 getLayoutAcaoEmbarcadaDetalheKRX600",
     "getMotoristasEmbarcadosOk getAcaoEmbarcadaKRX600Ok getLayoutAcaoEmbarcadaKRX600Ok "
     "getLayoutAcaoEmbarcadaDetalheKRX600Ok"},
    {G_PRINCIPAL, "frmConfigGrupoPonto", "getConfigGrupoPonto insConfigGrupoPonto", "getConfigGrupoPontoOk"},
    {G_PRINCIPAL, "frmLayoutPonto",
     "getPontosReferencia getGrupo getConfigGrupoPonto getPontosGrupo getLayoutsGrupoPonto insLayoutGrupoPonto "
     "getDetalheLayoutGrupoPonto excluirLayoutGrupoPonto embarcarLayoutGrupoPonto desembarcarLayoutGrupoPonto",
     "getGrupoOk getConfigGrupoPontoOk getPontosGrupoOk getLayoutsGrupoPontoOk getDetalheLayoutGrupoPontoOk"},
    {G_PRINCIPAL, "frmCadAreaZpt", "getAreasZpt excluirAreaZpt", "getAreasZptOk"},
    {G_PRINCIPAL, "frmCadGrupoAreasZPT",
     "getAreasZpt getGrupoAreasZpt inserirGrupoAreasZpt getAreasZptGrupo excluirGrupoAreasZpt "
     "embarcarGrupoAreasZpt desembarcarGrupoAreasZPT",
     "getGrupoAreasZptOk getAreasZptGrupoOk inserirGrupoAreasZptOk"},
    {G_PRINCIPAL, "frmCadGrpMotorista", "getGrupoMotoristas", ""},
    {G_PRINCIPAL, "frmCadMotorista",
     "getFiliais getMotoristas getGrupoMotoristas getListaMotoristas inserirAtualizarMotorista "
     "getDetalheMotorista excluirCadastroMotorista exibirSenhaMotorista",
     "getListaMotoristasOk inserirAtualizarMotoristaOk getDetalheMotoristaOk"},
    {G_PRINCIPAL, "frmCadSequenciaMacroRb72",
     "uploadSequenciaMacroRb72 getSequenciaMacroRb72 getDetalheSequenciaMacroRb72 excluirSequenciaMacroRb72 "
     "embarcarSequenciaMacroRb72 desembarcarSequenciaMacroRb72",
     "uploadSequenciaMacroRb72Ok getSequenciaMacroRb72Ok getDetalheSequenciaMacroRb72Ok "
     "embarcarSequenciaMacroRb72Ok desembarcarSequenciaMacroRb72Ok"},
    {G_PRINCIPAL, "frmCadSequenciaPontos", "embarcarSequenciaPontosZpt getLayoutsGrupoPonto",
     "embarcarSequenciaPontosZptOk getLayoutsGrupoPontoOk"},
    {G_PRINCIPAL, "frmConfigGrupoAreasZpt", "getConfigGrupoAreasZpt insConfigGrupoAreasZpt",
     "getConfigGrupoAreasZptOk"},
    {G_PRINCIPAL, "frmLayoutAreasZpt",
     "getAreasZpt getGrupoAreasZpt getConfigGrupoAreasZpt getLayoutsGrupoAreasZpt getDetalheLayoutGrupoAreasZpt "
     "excluirLayoutGrupoAreasZpt insLayoutGrupoAreasZpt embarcarLayoutGrupoAreasZpt "
     "desembarcarLayoutGrupoAreasZpt getAreasZptGrupo",
     "getConfigGrupoAreasZptOk getLayoutsGrupoAreasZptOk getDetalheLayoutGrupoAreasZptOk getGrupoAreasZptOk "
     "getAreasZptGrupoOk"},
    {G_PRINCIPAL, "frmConfigurarIconeVeiculo", "configurarCorIconeVeiculos", "configurarCorIconeVeiculosOk"},
    {G_PRINCIPAL, "frmLog", "getLogins getAcaoEmbarcadaKRX600", "getLoginsOk getAcaoEmbarcadaKRX600Ok reportOk"},
    {G_PRINCIPAL, "frmCadEventoYrq",
     "inserirEventoYrq atualizarEventoYrq associarEventoVeiculosYrq getAssociacaoEventoVeiculoYrq "
     "getEventosEntidadeYrq",
     "getAssociacaoEventoVeiculoYrqOk"},
    {G_PRINCIPAL, "frmCadEventoPlonvatra",
     "inserirEventoPlonvatra atualizarEventoPlonvatra associarEventoVeiculosPlonvatra "
     "getAssociacaoEventoVeiculoPlonvatra getEventosEntidadePlonvatra",
     "getAssociacaoEventoVeiculoPlonvatraOk"},
    {G_PRINCIPAL, "frmCadEventoQuenzilLight",
     "getMensagensRB72 inserirEventoQuenzilLight atualizarEventoQuenzilLight associarEventoVeiculosQuenzilLight "
     "getAssociacaoEventoVeiculoQuenzilLight getEventosEntidadeQuenzilLight",
     "getAssociacaoEventoVeiculoQuenzilLightOk"},
    {G_PRINCIPAL, "frmCadEventoMotos",
     "inserirEventoMotos atualizarEventoMotos associarEventoVeiculosMotos getAssociacaoEventoVeiculoMotos "
     "getEventosEntidadeMotos",
     "getAssociacaoEventoVeiculoMotosOk"},
    // The settings dialog's IP-restriction rows come last, with the keep-alive and logout rows.
    {G_FINAL, "frmConfig",
     "getPerfilRestricao getIpsRestricao getLoginsRestricao insertUpdatePerfilRestracaoIP setLoginsRestricao "
     "removePerfilRestricao",
     "getPerfilRestricaoOk getIpsRestricaoOk getLoginsRestricaoOk"},
};

// Members a row names that their class does not declare yet, with the work that adds them
// (its title), as {"Class::member", "title"}. A line goes when its member is built. None is owed
// today; the last line only ends the table.
const linhaDevida kDevidos[] = {
    {nullptr, nullptr},
};

// clang-format on

} // namespace

// Hands out the explicit wiring rows together with their count. The header shows callers only a
// pointer, so the count has to be worked out here, where the array's full type is known: its size
// in bytes divided by the size of one row. Adding or removing a row therefore needs no other edit.
// `n` is written without a test, so it must point to a real int. The count covers the rows of
// every group together, including the G_POR_USO rows, which are meant for an editor made later and
// not for construction, so a caller has to look at each row's `grupo`.
const linhaLigacao* tabelaLigacoes(int* n)
{
    *n = int(sizeof(kLigacoes) / sizeof(kLigacoes[0]));
    // The rows are static constants: the pointer stays valid for the whole run and nobody frees
    // it. Groups are not contiguous: G_ACOES rows stand after G_FINAL and again after G_POR_USO,
    // and G_AREA_ONLINE rows return among the shared signals, so picking out one group means
    // scanning to the end. Nor do the enum numbers give the order: G_ACOES is 8 but belongs to
    // step 17, before G_PRINCIPAL, 5, at step 19. Row order within a group matters because Qt
    // calls directly connected slots in connection order: `insVeiculo_posicao` reaches "tabela",
    // then "frmVeiculo", then "sMapa".
    return kLigacoes;
}

// Hands out the compact rows, counted in the same way; `n` must not be null here either. The
// result is a number of rows, not of connections, since one row stands for as many links as it has
// names. The "frmCadRota" row has three requests (`getRotas`, `getPontosRota`, `excluirRota`) and
// one reply (`getRotasOk`), so it describes four links. An object may own more than one row:
// "frmConfig" has one in G_PRINCIPAL and another in G_FINAL, so a search by object name that stops
// at the first match misses the IP-restriction names.
const linhaObjeto* tabelaObjetos(int* n)
{
    *n = int(sizeof(kObjetos) / sizeof(kObjetos[0]));
    // A side with no names is an empty string, not null, as in the replies of "tabela" or the
    // requests of "frmLocalizarEndereco". Long lists are adjacent literals that the compiler
    // joins, so each piece but the last must end in a blank; without it, two names fuse into one
    // that matches no member. Some pairs stand in both tables, such as `getRotasOk` from
    // "comandos" to "frmCadRota", where the explicit row fixes the receiver order. Qt runs a slot
    // once per connection, so code that uses both tables must connect such a pair only once.
    return kObjetos;
}

// Reports the members still owed, without the closing row of nulls. That row is there because C++
// does not allow an array with no elements, so the table must keep one line even when nothing is
// owed. The subtraction takes it out of the count: today the array has one row, and 1 - 1 gives 0;
// with one real line above the closing row it would be 2 - 1 = 1. New lines must go before the
// null row. If the null row were dropped while real lines remain, the last real one would silently
// fall out of the count.
const linhaDevida* tabelaDevidos(int* n)
{
    *n = int(sizeof(kDevidos) / sizeof(kDevidos[0])) - 1;
    // The pointer is not null even when the count is 0, so `*n` is the only test for an empty
    // table. With a count of 0 the first row is the closing one, whose `membro` and `quem` are
    // both null; reading either as text without checking the count would dereference null. A loop
    // from 0 while the index is below `*n` never reaches it. Entries are spelled "Class::member",
    // whereas wiring rows name roles such as "tabela" or "principal", so a role has to go through
    // `classeDoPapel` before it can be compared with an entry here.
    return kDevidos;
}
