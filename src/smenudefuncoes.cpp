// sMenuDeFuncoes: the per-vehicle command menu, its catalogue of fixed actions and its report
// entries.

#include "smenudefuncoes.h"

#include "cliconf.h"
#include "funcoes.h"
#include "sdebug.h"
#include "tabelamonitor.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMetaObject>

// Columns: member, object name, text, icon, slot, builder, type, variant, code, sign, submenu,
// configuration mode, connection group. General commands first (the panic test last, built by
// the constructor), then the actuation pairs, the inhibition pairs and the safe-mode pairs, each
// in building order.
const sMenuDeFuncoes::acaoCatalogo sMenuDeFuncoes::kCatalogo[kTotalAcoes] = {
    {&sMenuDeFuncoes::actBloqueioOn, "actBloqueioOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio"), "bloqueio_on.png", "cmdBloqueioOn", CRIAR_COMANDOS, 1, 0, 0, 0, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actBloqueioOff, "actBloqueioOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio"), "bloqueio_off.png", "cmdBloqueioOff", CRIAR_COMANDOS, 1, 0, 0, 0, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actBloqueioProgressivoOn, "actBloqueioProgressivoOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio progressivo"), "bloqueio_on.png", "cmdBloqueioOn", CRIAR_COMANDOS, 1, 1, 0, 0, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actBloqueioProgressivoOff, "actBloqueioProgressivoOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio progressivo"), "bloqueio_off.png", "cmdBloqueioOff", CRIAR_COMANDOS, 1, 1, 0, 0, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actPanicoOff, "actPanicoOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar Pânico"), "panico_off.png", "cmdPanicoOff", CRIAR_COMANDOS, 4, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actPausarGprs, "actPausarGprs", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Pausar conexão GPRS"), "pausar_gprs.png", "cmdPausarGprs", CRIAR_COMANDOS, 3, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTextoLivreTeclado, "actTextoLivreTeclado", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Texto Livre Teclado"), "texto_livre_teclado.png", "cmdTextoLivreTeclado", CRIAR_COMANDOS, 5, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTextoLivreRB72, "actTextoLivreRB72", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Texto Livre RB72"), "texto_livre_teclado.png", "cmdTextoLivreRB72", CRIAR_COMANDOS, 47, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTextoLivreTovlin, "actTextoLivreTovlin", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Texto Livre TOVLIN"), "texto_livre_teclado.png", "cmdTextoLivreRB72", CRIAR_COMANDOS, 64, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTempoEnvioPosicoes, "actTempoEnvioPosicoes", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo de envio de posições"), "tempo_envio_posicoes.png", "cmdTempoEnvioPosicoes", CRIAR_COMANDOS, 6, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTempoEnvioPosicoesIgnDesligada, "actTempoEnvioPosicoesIgnDesligada", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo de envio de posições ign desligada"), "tempo_envio_posicoes.png", "cmdTempoEnvioPosicoesIgnDesligada", CRIAR_COMANDOS, 42, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTempoEnvioPosicoesPanico, "actTempoEnvioPosicoesPanico", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo de envio de posições em pânico"), "tempo_envio_posicoes.png", "cmdTempoEnvioPosicoesPanico", CRIAR_COMANDOS, 43, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actMascaramentoEntradas, "actMascaramentoEntradas", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Mascaramento de entradas"), nullptr, "cmdMascaramentoEntradas", CRIAR_COMANDOS, 7, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actMascaramentoSaidas, "actMascaramentoSaidas", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Mascaramento de saídas"), nullptr, "cmdMascaramentoSaidas", CRIAR_COMANDOS, 8, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actVerMapa, "actVerMapa", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ver posição no mapa"), "mapa.png", "cmdVerMapa", CRIAR_COMANDOS, 9, -1, 0, 0, SUB_MENU, DESABILITADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actIniOperacao, "actIniOperacao", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Início de operação"), "operacao_on.png", "cmdIniOperacao", CRIAR_COMANDOS, 11, -1, 0, 0, SUB_MENU, DESABILITADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actFimOperacao, "actFimOperacao", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Fim de operação"), "operacao_off.png", "cmdFimOperacao", CRIAR_COMANDOS, 12, -1, 0, 0, SUB_MENU, DESABILITADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actGetNotas, "actGetNotas", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "últimas notas"), "relatorio_ultimas_notas.png", "cmdGetNotas", CRIAR_COMANDOS, 14, -1, 0, 0, SUB_RELATORIOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actGetLayoutAtual, "actGetLayoutAtual", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Layout de teclado atual"), "relatorio_layout_atual.png", "cmdGetLayoutAtual", CRIAR_COMANDOS, 15, -1, 0, 0, SUB_MENU, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actGetLayoutAtualPRV8, "actGetLayoutAtualPRV8", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Layout de teclado atual PRV8"), "relatorio_layout_atual.png", "cmdGetLayoutAtualPRV8", CRIAR_COMANDOS, 63, -1, 0, 0, SUB_MENU, DESABILITADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actGetLayoutAtualAvl, "actGetLayoutAtualAvl", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Layout AVL atual"), "relatorio_layout_atual.png", "cmdGetLayoutAtualAvl", CRIAR_COMANDOS, 38, -1, 0, 0, SUB_MENU, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actLast, "actLast", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Requisitar posição"), "requisitar_posicao.png", "cmdLast", CRIAR_COMANDOS, 17, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTempoParado, "actTempoParado", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo parado"), "tempo_parado.png", "cmdTempoParado", CRIAR_COMANDOS, 18, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actVelMax, "actVelMax", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Velocidade máxima"), "velocidade_maxima.png", "cmdVelMax", CRIAR_COMANDOS, 19, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actVelMaxZpt, "actVelMaxZpt", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Velocidade máxima"), "velocidade_maxima.png", "cmdVelMaxZpt", CRIAR_COMANDOS, 49, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTempoVelMaxZpt, "actTempoVelMaxZpt", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo de análise de velocidade máxima"), "tempo_envio_posicoes.png", "cmdTempoVelMaxZpt", CRIAR_COMANDOS, 50, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actVelMinZpt, "actVelMinZpt", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Velocidade mínima"), "velocidade_maxima.png", "cmdVelMinZpt", CRIAR_COMANDOS, 51, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTempoVelMinZpt, "actTempoVelMinZpt", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo de análise de velocidade mínima"), "tempo_envio_posicoes.png", "cmdTempoVelMinZpt", CRIAR_COMANDOS, 52, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actAtiAnaliseRef, "actAtiAnaliseRef", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar análise de referência"), "ativar_analise_referencia.png", "cmdAtiAnaliseRef", CRIAR_COMANDOS, 20, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actDesAnaliseRef, "actDesAnaliseRef", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar análise de referência"), "desativar_analise_referencia.png", "cmdDesAnaliseRef", CRIAR_COMANDOS, 21, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actDisparoAudioZpt, "actDisparoAudioZpt", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Disparo de áudio ZPT"), "240.png", "cmdDisparoAudioZpt", CRIAR_COMANDOS, 53, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actRelatorioMensagens, "actRelatorioMensagens", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "De mensagens"), "relatorio_mensagens.png", "cmdRelatorioMensagens", CRIAR_COMANDOS, 22, -1, 0, 0, SUB_RELATORIOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actRelatorioOperacao, "actRelatorioOperacao", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "De operação"), "relatorio_operacao.png", "cmdRelatorioOperacao", CRIAR_COMANDOS, 23, -1, 0, 0, SUB_RELATORIOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actRelatorioImagens, "actRelatorioImagens", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "De imagens"), "relatorio_imagens.png", "cmdRelatorioImagens", CRIAR_COMANDOS, 46, -1, 0, 0, SUB_RELATORIOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actRelatorioAcaoEmbarcadaZpt, "actRelatorioAcaoEmbarcadaZpt", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "De ação embarcada ZPT"), "relatorio_imagens.png", "cmdRelatorioAcaoEmbarcadaZpt", CRIAR_COMANDOS, 55, -1, 0, 0, SUB_RELATORIOS, OCULTA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actCancelarComando, "actCancelarComando", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Cancelar comando"), "cancelar_comando.png", "cmdCancelarComando", CRIAR_COMANDOS, 27, -1, 0, 0, SUB_MENU, DESABILITADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actBloqueioGradualOn, "actBloqueioGradualOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar Bloqueio Gradual"), "bloqueio_on.png", "cmdBloqueioGradualOn", CRIAR_COMANDOS, 44, -1, 0, 0, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actAjusteFusoHorarioRB72, "actAjusteFusoHorarioRB72", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ajuste de Fuso Horário do RB72"), "tempo_envio_posicoes.png", "cmdAjusteFusoHorarioRB72", CRIAR_COMANDOS, 45, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actAjusteHorimetro, "actAjusteHorimetro", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ajuste de Horímetro"), "horimetro.png", "cmdAjusteHorimetro", CRIAR_COMANDOS, 48, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actAjusteHodometro, "actAjusteHodometro", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ajuste de Odômetro"), "odometro.png", "cmdAjusteHodometro", CRIAR_COMANDOS, 54, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actAjusteFusoHorarioPRV8, "actAjusteFusoHorarioPRV8", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ajuste de Fuso Horário do PRV8"), "tempo_envio_posicoes.png", "cmdAjusteFusoHorarioPRV8", CRIAR_COMANDOS, 62, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actSetarSenhaCoacao, "actSetarSenhaCoacao", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Setar Senha de Coação"), "senha_coacao.png", "cmdSetarSenhaCoacao", CRIAR_COMANDOS, 56, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actResetEstadoAlarme, "actResetEstadoAlarme", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Reset Alarme Limpando o Perfil de Segurança"), "reset_estado_alarme.png", "cmdResetEstadoAlarme", CRIAR_COMANDOS, 57, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actUndoEstadoAlarme, "actUndoEstadoAlarme", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Reset Alarme Mantendo Perfil de Segurança"), "undo_estado_alarme.png", "cmdUndoEstadoAlarme", CRIAR_COMANDOS, 58, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actInibirTodosSensores, "actInibirTodosSensores", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir todos os sensores"), "inibir_todos_sensores.png", "cmdInibirTodosSensores", CRIAR_COMANDOS, 28, -1, 0, 0, SUB_INIBICAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actDesinibirTodosSensores, "actDesinibirTodosSensores", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir todos os sensores"), "desinibir_todos_sensores.png", "cmdDesinibirTodosSensores", CRIAR_COMANDOS, 29, -1, 0, 0, SUB_INIBICAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTempoAnaliseSatelital, "actTempoAnaliseSatelital", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Tempo de Analise para transmissão Satelital"), "tempo_analise_satelital.png", "cmdTempoAnaliseSatelital", CRIAR_COMANDOS, 30, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTempoReportSatelital, "actTempoReportSatelital", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Intervalo de Posições Satelital"), "tempo_report_satelital.png", "cmdTempoReportSatelital", CRIAR_COMANDOS, 31, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actGetLayoutAtualRb72, "actGetLayoutAtualRb72", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Layout RB72"), "relatorio_layout_atual.png", "cmdGetLayoutAtualRb72", CRIAR_COMANDOS, 39, -1, 0, 0, SUB_MENU, DESABILITADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actRequisitarImagem, "actRequisitarImagem", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Requisitar Imagem"), "requisitar_imagem.png", "cmdRequisitarImagem", CRIAR_COMANDOS, 40, -1, 0, 0, SUB_IMAGENS, IMAGENS_DESABILITADO, GRUPO_GERAL},
    {&sMenuDeFuncoes::actGravarImagem, "actGravarImagem", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Gravar Imagem"), "requisitar_imagem.png", "cmdGravarImagem", CRIAR_COMANDOS, 40, -1, 0, 0, SUB_IMAGENS, IMAGENS_DESABILITADO, GRUPO_GERAL},
    {&sMenuDeFuncoes::actGetUltimaImagem, "actGetUltimaImagem", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ver última imagem"), "ultima_imagem.png", "cmdGetUltimaImagem", CRIAR_COMANDOS, 41, -1, 0, 0, SUB_MENU, DESABILITADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actCriarPontoReferencia, "actCriarPontoReferencia", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Criar ponto de referência"), "cadastro_ponto_referencia.png", "cmdCriarPontoReferencia", CRIAR_COMANDOS, 59, -1, 0, 0, SUB_MENU, DESABILITADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTrocarRotaVeiculoOperacao, "actTrocarRotaVeiculoOperacao", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Trocar rota de veículo em operação"), "criar_rota_pontos_atuais.png", "cmdTrocarRotaVeiculoOperacao", CRIAR_COMANDOS, 60, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actInserirNota1, "actInserirNota1", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir nota 1"), "inserir_nota.png", "cmdInserirNota1", CRIAR_COMANDOS, 32, -1, 0, 0, SUB_INFORMACOES, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actInserirNota2, "actInserirNota2", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir nota 2"), "inserir_nota.png", "cmdInserirNota2", CRIAR_COMANDOS, 33, -1, 0, 0, SUB_INFORMACOES, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actInserirDescr1, "actInserirDescr1", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir descrição 1"), "inserir_nota.png", "cmdInserirDescr1", CRIAR_COMANDOS, 34, -1, 0, 0, SUB_INFORMACOES, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actInserirDescr2, "actInserirDescr2", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir descrição 2"), "inserir_nota.png", "cmdInserirDescr2", CRIAR_COMANDOS, 35, -1, 0, 0, SUB_INFORMACOES, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actInserirFrota, "actInserirFrota", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir frota"), "inserir_nota.png", "cmdInserirFrota", CRIAR_COMANDOS, 36, -1, 0, 0, SUB_INFORMACOES, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actInserirGrupo, "actInserirGrupo", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inserir grupo"), "inserir_nota.png", "cmdInserirGrupo", CRIAR_COMANDOS, 37, -1, 0, 0, SUB_INFORMACOES, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actChatOnline, "actChatOnline", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Chat-Online"), "chat_01.png", "cmdChatOnline", CRIAR_COMANDOS, 61, -1, 0, 0, SUB_MENU, OCULTA_DESABILITADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actPausaAutomaticaAtivar, "actPausaAutomaticaAtivar", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar pausa automática"), "ativado.png", "cmdPausaAutomaticaAtivar", CRIAR_COMANDOS, 0, -1, 0, 0, SUB_PAUSA, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actPausaAutomaticaDesativar, "actPausaAutomaticaDesativar", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar pausa automática"), "desativado.png", "cmdPausaAutomaticaDesativar", CRIAR_COMANDOS, 0, -1, 0, 0, SUB_PAUSA, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actPanicoTeste, "actPanicoTeste", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Teste Pânico"), "panico_teste.png", "cmdPanicoTeste", CRIAR_CONSTRUTOR, 0, -1, 0, 0, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actSireneOn, "actSireneOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sirene"), nullptr, "cmdSireneOn", CRIAR_ATUACAO, 0, -1, 240, 1, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actSireneOff, "actSireneOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sirene"), nullptr, "cmdSireneOff", CRIAR_ATUACAO, 0, -1, 240, -1, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actBloqueioFreioCarretaOn, "actBloqueioFreioCarretaOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio de freio da carreta"), nullptr, "cmdBloqueioFreioCarretaOn", CRIAR_ATUACAO, 0, -1, 228, 1, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actBloqueioFreioCarretaOff, "actBloqueioFreioCarretaOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio de freio da carreta"), nullptr, "cmdBloqueioFreioCarretaOff", CRIAR_ATUACAO, 0, -1, 228, -1, SUB_COMANDOS, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actBloqueioMasterOn, "actBloqueioMasterOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio master"), nullptr, "cmdBloqueioMasterOn", CRIAR_ATUACAO, 0, -1, 197, 1, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actBloqueioMasterOff, "actBloqueioMasterOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio master"), nullptr, "cmdBloqueioMasterOff", CRIAR_ATUACAO, 0, -1, 197, -1, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTrava5RodaOn, "actTrava5RodaOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Destravar quinta roda"), nullptr, "cmdTrava5RodaOn", CRIAR_ATUACAO, 0, -1, 245, 1, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTrava5RodaOff, "actTrava5RodaOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava de quinta roda"), nullptr, "cmdTrava5RodaOff", CRIAR_ATUACAO, 0, -1, 245, -1, SUB_NENHUM, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTravaBauOn, "actTravaBauOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú"), nullptr, "cmdTravaBauOn", CRIAR_ATUACAO, 0, -1, 252, 1, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTravaBauOff, "actTravaBauOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú"), nullptr, "cmdTravaBauOff", CRIAR_ATUACAO, 0, -1, 252, -1, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTravaBauLateralOn, "actTravaBauLateralOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú lateral"), nullptr, "cmdTravaBauLateralOn", CRIAR_ATUACAO, 0, -1, 253, 1, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTravaBauLateralOff, "actTravaBauLateralOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú lateral"), nullptr, "cmdTravaBauLateralOff", CRIAR_ATUACAO, 0, -1, 253, -1, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTravaBauTraseiroOn, "actTravaBauTraseiroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú traseira"), nullptr, "cmdTravaBauTraseiroOn", CRIAR_ATUACAO, 0, -1, 254, 1, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actTravaBauTraseiroOff, "actTravaBauTraseiroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú traseira"), nullptr, "cmdTravaBauTraseiroOff", CRIAR_ATUACAO, 0, -1, 254, -1, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actBuzzerOn, "actBuzzerOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar buzzer"), nullptr, "cmdBuzzerOn", CRIAR_ATUACAO, 0, -1, 232, 1, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actBuzzerOff, "actBuzzerOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar buzzer"), nullptr, "cmdBuzzerOff", CRIAR_ATUACAO, 0, -1, 232, -1, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actBuzzer2On, "actBuzzer2On", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar buzzer 2"), nullptr, "cmdBuzzer2On", CRIAR_ATUACAO, 0, -1, 211, 1, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actBuzzer2Off, "actBuzzer2Off", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar buzzer 2"), nullptr, "cmdBuzzer2Off", CRIAR_ATUACAO, 0, -1, 211, -1, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actPiscaOn, "actPiscaOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar pisca"), nullptr, "cmdPiscaOn", CRIAR_ATUACAO, 0, -1, 233, 1, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actPiscaOff, "actPiscaOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar pisca"), nullptr, "cmdPiscaOff", CRIAR_ATUACAO, 0, -1, 233, -1, SUB_ATUACAO, NADA, GRUPO_GERAL},
    {&sMenuDeFuncoes::actSensorCapoInib, "actSensorCapoInib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor de capô"), nullptr, "cmdSensorCapoInib", CRIAR_INIBICAO, 0, -1, 243, 1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorCapoDesinib, "actSensorCapoDesinib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor de capô"), nullptr, "cmdSensorCapoDesinib", CRIAR_INIBICAO, 0, -1, 243, -1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actBracoArticuladoInib, "actBracoArticuladoInib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor de braço articulado descarga"), nullptr, "cmdBracoArticuladoInib", CRIAR_INIBICAO, 0, -1, 242, 1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actBracoArticuladoDesinib, "actBracoArticuladoDesinib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor de braço articulado descarga"), nullptr, "cmdBracoArticuladoDesinib", CRIAR_INIBICAO, 0, -1, 242, -1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actViolacaoPainelInib, "actViolacaoPainelInib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir violação de painel"), nullptr, "cmdViolacaoPainelInib", CRIAR_INIBICAO, 0, -1, 231, 1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actViolacaoPainelDesinib, "actViolacaoPainelDesinib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir violação de painel"), nullptr, "cmdViolacaoPainelDesinib", CRIAR_INIBICAO, 0, -1, 231, -1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actDesengateInib, "actDesengateInib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir desengate"), nullptr, "cmdDesengateInib", CRIAR_INIBICAO, 0, -1, 241, 1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actDesengateDesinib, "actDesengateDesinib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir desengate"), nullptr, "cmdDesengateDesinib", CRIAR_INIBICAO, 0, -1, 241, -1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actDesengateBitremInib, "actDesengateBitremInib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir desengate bitrem"), nullptr, "cmdDesengateBitremInib", CRIAR_INIBICAO, 0, -1, 196, 1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actDesengateBitremDesinib, "actDesengateBitremDesinib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir desengate bitrem"), nullptr, "cmdDesengateBitremDesinib", CRIAR_INIBICAO, 0, -1, 196, -1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actDesengateCarretaInib, "actDesengateCarretaInib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir desengate de carreta"), nullptr, "cmdDesengateCarretaInib", CRIAR_INIBICAO, 0, -1, 227, 1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actDesengateCarretaDesinib, "actDesengateCarretaDesinib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir desengate de carreta"), nullptr, "cmdDesengateCarretaDesinib", CRIAR_INIBICAO, 0, -1, 227, -1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorViolacaoInib, "actSensorViolacaoInib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor violação"), nullptr, "cmdSensorViolacaoInib", CRIAR_INIBICAO, 0, -1, 229, 1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorViolacaoDesinib, "actSensorViolacaoDesinib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor violação"), nullptr, "cmdSensorViolacaoDesinib", CRIAR_INIBICAO, 0, -1, 229, -1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorPortasInib, "actSensorPortasInib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor portas"), nullptr, "cmdSensorPortasInib", CRIAR_INIBICAO, 0, -1, 246, 1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorPortasDesinib, "actSensorPortasDesinib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor portas"), nullptr, "cmdSensorPortasDesinib", CRIAR_INIBICAO, 0, -1, 246, -1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorPortaMotoristaInib, "actSensorPortaMotoristaInib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor porta motorista"), nullptr, "cmdSensorPortaMotoristaInib", CRIAR_INIBICAO, 0, -1, 247, 1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorPortaMotoristaDesinib, "actSensorPortaMotoristaDesinib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor porta motorista"), nullptr, "cmdSensorPortaMotoristaDesinib", CRIAR_INIBICAO, 0, -1, 247, -1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorPortaCaronaInib, "actSensorPortaCaronaInib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor porta carona"), nullptr, "cmdSensorPortaCaronaInib", CRIAR_INIBICAO, 0, -1, 248, 1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorPortaCaronaDesinib, "actSensorPortaCaronaDesinib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor porta carona"), nullptr, "cmdSensorPortaCaronaDesinib", CRIAR_INIBICAO, 0, -1, 248, -1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorBauInib, "actSensorBauInib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor baú"), nullptr, "cmdSensorBauInib", CRIAR_INIBICAO, 0, -1, 249, 1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorBauDesinib, "actSensorBauDesinib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor baú"), nullptr, "cmdSensorBauDesinib", CRIAR_INIBICAO, 0, -1, 249, -1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorBauLateralInib, "actSensorBauLateralInib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor baú lateral"), nullptr, "cmdSensorBauLateralInib", CRIAR_INIBICAO, 0, -1, 250, 1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorBauLateralDesinib, "actSensorBauLateralDesinib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor baú lateral"), nullptr, "cmdSensorBauLateralDesinib", CRIAR_INIBICAO, 0, -1, 250, -1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorBauTraseiroInib, "actSensorBauTraseiroInib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor baú traseiro"), nullptr, "cmdSensorBauTraseiroInib", CRIAR_INIBICAO, 0, -1, 251, 1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorBauTraseiroDesinib, "actSensorBauTraseiroDesinib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor baú traseiro"), nullptr, "cmdSensorBauTraseiroDesinib", CRIAR_INIBICAO, 0, -1, 251, -1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorJanelasInib, "actSensorJanelasInib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor janelas"), nullptr, "cmdSensorJanelasInib", CRIAR_INIBICAO, 0, -1, 207, 1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorJanelasDesinib, "actSensorJanelasDesinib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor janelas"), nullptr, "cmdSensorJanelasDesinib", CRIAR_INIBICAO, 0, -1, 207, -1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorTampaCombustivelInib, "actSensorTampaCombustivelInib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibir sensor tampa combustível"), nullptr, "cmdSensorTampaCombustivelInib", CRIAR_INIBICAO, 0, -1, 206, 1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSensorTampaCombustivelDesinib, "actSensorTampaCombustivelDesinib", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desinibir sensor tampa combustível"), nullptr, "cmdSensorTampaCombustivelDesinib", CRIAR_INIBICAO, 0, -1, 206, -1, SUB_INIBICAO, NADA, GRUPO_INIBICAO},
    {&sMenuDeFuncoes::actSireneModoSeguroOn, "actSireneModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sirene"), nullptr, "cmdSireneModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 240, 1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSireneModoSeguroOff, "actSireneModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sirene"), nullptr, "cmdSireneModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 240, -1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actBloqueioMasterModoSeguroOn, "actBloqueioMasterModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio master"), nullptr, "cmdBloqueioMasterModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 197, 1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actBloqueioMasterModoSeguroOff, "actBloqueioMasterModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio master"), nullptr, "cmdBloqueioMasterModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 197, -1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actBloqueioFreioCarretaModoSeguroOn, "actBloqueioFreioCarretaModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar bloqueio de freio da carreta"), nullptr, "cmdBloqueioFreioCarretaModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 228, 1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actBloqueioFreioCarretaModoSeguroOff, "actBloqueioFreioCarretaModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar bloqueio de freio da carreta"), nullptr, "cmdBloqueioFreioCarretaModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 228, -1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actTrava5RodaModoSeguroOn, "actTrava5RodaModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava de quinta roda"), nullptr, "cmdTrava5RodaModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 245, 1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actTrava5RodaModoSeguroOff, "actTrava5RodaModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava de quinta roda"), nullptr, "cmdTrava5RodaModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 245, -1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actTravaBauModoSeguroOn, "actTravaBauModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú"), nullptr, "cmdTravaBauModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 252, 1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actTravaBauModoSeguroOff, "actTravaBauModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú"), nullptr, "cmdTravaBauModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 252, -1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actTravaBauLateralModoSeguroOn, "actTravaBauLateralModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú lateral"), nullptr, "cmdTravaBauLateralModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 253, 1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actTravaBauLateralModoSeguroOff, "actTravaBauLateralModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú lateral"), nullptr, "cmdTravaBauLateralModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 253, -1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actTravaBauTraseiroModoSeguroOn, "actTravaBauTraseiroModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar trava baú traseira"), nullptr, "cmdTravaBauTraseiroModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 254, 1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actTravaBauTraseiroModoSeguroOff, "actTravaBauTraseiroModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar trava baú traseira"), nullptr, "cmdTravaBauTraseiroModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 254, -1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actBuzzerModoSeguroOn, "actBuzzerModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar buzzer"), nullptr, "cmdBuzzerModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 232, 1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actBuzzerModoSeguroOff, "actBuzzerModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar buzzer"), nullptr, "cmdBuzzerModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 232, -1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actPiscaModoSeguroOn, "actPiscaModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar pisca"), nullptr, "cmdPiscaModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 233, 1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actPiscaModoSeguroOff, "actPiscaModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar pisca"), nullptr, "cmdPiscaModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 233, -1, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actTodasSaidasModoSeguroOn, "actTodasSaidasModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar todas as saídas"), nullptr, "cmdTodasSaidasModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 0, 0, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actTodasSaidasModoSeguroOff, "actTodasSaidasModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar todas as saídas"), nullptr, "cmdTodasSaidasModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 0, 0, SUB_MS_ATUADORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actViolacaoPainelModoSeguroOn, "actViolacaoPainelModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar violação de painel"), nullptr, "cmdViolacaoPainelModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 231, 1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actViolacaoPainelModoSeguroOff, "actViolacaoPainelModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar violação de painel"), nullptr, "cmdViolacaoPainelModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 231, -1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorCapoModoSeguroOn, "actSensorCapoModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor de capô"), nullptr, "cmdSensorCapoModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 243, 1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorCapoModoSeguroOff, "actSensorCapoModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor de capô"), nullptr, "cmdSensorCapoModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 243, -1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actBracoArticuladoModoSeguroOn, "actBracoArticuladoModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor de braço articulado"), nullptr, "cmdBracoArticuladoModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 242, 1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actBracoArticuladoModoSeguroOff, "actBracoArticuladoModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor de braço articulado"), nullptr, "cmdBracoArticuladoModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 242, -1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actDesengateModoSeguroOn, "actDesengateModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar desengate"), nullptr, "cmdDesengateModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 241, 1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actDesengateModoSeguroOff, "actDesengateModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar desengate"), nullptr, "cmdDesengateModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 241, -1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actDesengateBitremModoSeguroOn, "actDesengateBitremModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar desengate bitrem"), nullptr, "cmdDesengateBitremModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 196, 1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actDesengateBitremModoSeguroOff, "actDesengateBitremModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar desengate bitrem"), nullptr, "cmdDesengateBitremModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 196, -1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actDesengateCarretaModoSeguroOn, "actDesengateCarretaModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar desengate de carreta"), nullptr, "cmdDesengateCarretaModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 227, 1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actDesengateCarretaModoSeguroOff, "actDesengateCarretaModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar desengate de carreta"), nullptr, "cmdDesengateCarretaModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 227, -1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorViolacaoModoSeguroOn, "actSensorViolacaoModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor violação"), nullptr, "cmdSensorViolacaoModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 229, 1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorViolacaoModoSeguroOff, "actSensorViolacaoModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor violação"), nullptr, "cmdSensorViolacaoModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 229, -1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorPortasModoSeguroOn, "actSensorPortasModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor portas"), nullptr, "cmdSensorPortasModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 246, 1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorPortasModoSeguroOff, "actSensorPortasModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor portas"), nullptr, "cmdSensorPortasModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 246, -1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorPortaMotoristaModoSeguroOn, "actSensorPortaMotoristaModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor porta motorista"), nullptr, "cmdSensorPortaMotoristaModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 247, 1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorPortaMotoristaModoSeguroOff, "actSensorPortaMotoristaModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor porta motorista"), nullptr, "cmdSensorPortaMotoristaModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 247, -1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorPortaCaronaModoSeguroOn, "actSensorPortaCaronaModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor porta carona"), nullptr, "cmdSensorPortaCaronaModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 248, 1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorPortaCaronaModoSeguroOff, "actSensorPortaCaronaModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor porta carona"), nullptr, "cmdSensorPortaCaronaModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 248, -1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorBauModoSeguroOn, "actSensorBauModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor baú"), nullptr, "cmdSensorBauModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 249, 1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorBauModoSeguroOff, "actSensorBauModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor baú"), nullptr, "cmdSensorBauModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 249, -1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorBauLateralModoSeguroOn, "actSensorBauLateralModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor baú lateral"), nullptr, "cmdSensorBauLateralModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 250, 1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorBauLateralModoSeguroOff, "actSensorBauLateralModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor baú lateral"), nullptr, "cmdSensorBauLateralModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 250, -1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorBauTraseiroModoSeguroOn, "actSensorBauTraseiroModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor baú traseiro"), nullptr, "cmdSensorBauTraseiroModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 251, 1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorBauTraseiroModoSeguroOff, "actSensorBauTraseiroModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor baú traseiro"), nullptr, "cmdSensorBauTraseiroModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 251, -1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorJanelasModoSeguroOn, "actSensorJanelasModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor janelas"), nullptr, "cmdSensorJanelasModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 207, 1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorJanelasModoSeguroOff, "actSensorJanelasModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor janelas"), nullptr, "cmdSensorJanelasModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 207, -1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorTampaCombustivelModoSeguroOn, "actSensorTampaCombustivelModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar sensor tampa de combustível"), nullptr, "cmdSensorTampaCombustivelModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 206, 1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actSensorTampaCombustivelModoSeguroOff, "actSensorTampaCombustivelModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar sensor tampa de combustível"), nullptr, "cmdSensorTampaCombustivelModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 206, -1, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actTodasEntradasModoSeguroOn, "actTodasEntradasModoSeguroOn", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Ativar todas as entradas"), nullptr, "cmdTodasEntradasModoSeguroOn", CRIAR_MODO_SEGURO, 0, -1, 0, 0, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
    {&sMenuDeFuncoes::actTodasEntradasModoSeguroOff, "actTodasEntradasModoSeguroOff", QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Desativar todas as entradas"), nullptr, "cmdTodasEntradasModoSeguroOff", CRIAR_MODO_SEGURO, 0, -1, 0, 0, SUB_MS_SENSORES, NADA, GRUPO_MODO_SEGURO},
};

namespace {

// Resource folder of the menu icons. It ends in a slash because file names are appended to it
// directly, both the catalogue's and those of the report lines.
const QString kPastaImagens = QStringLiteral(":/main/imagens/");

// A server text as a menu text: every "&" doubled, so that none makes a mnemonic.
QString semMnemonico(QString texto)
{
    // The parameter is a copy, so the caller's text stays as it was. "A&B" becomes "A&&B", which
    // Qt shows as "A&B" instead of underlining the B. It is used for the title and the report
    // names, whose text comes from outside the catalogue.
    return texto.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Membership test for the small number sets that classify models and classes below. It compares
// one by one and answers false for an empty list; order and duplicates in the list make no
// difference.
bool em(uint8_t v, std::initializer_list<uint8_t> lista)
{
    for (uint8_t x : lista)
        if (x == v)
            return true;
    return false;
}

// Appends the empty parameter list, "cmdLast" giving "cmdLast()", the normalised form that
// QMetaObject lookups compare with. Every slot of the catalogue is therefore looked up as one
// without parameters.
QByteArray assinatura(const char* slot)
{
    return QByteArray(slot) + "()";
}

// Looked up by text, so it has to stay in Qt's normalised form: no blank after the comma and no
// parameter names. The type name is part of the lookup, so uint32_t has to be spelled as in the
// method's declaration. Both the class-wide check and the check on the actual parent use this
// constant.
const char kAbrirRelatorio[] = "montarJanRelatorio(QAction*,uint32_t)";

} // namespace

// ---------------------------------------------------------------------------
// Catalogue

QString sMenuDeFuncoes::arquivoIcone(const acaoCatalogo& a)
{
    // The icon file is chosen in three steps: the name given in the catalogue wins; otherwise it
    // is derived from code and sign; with neither, the result is empty and criarAcoes builds the
    // action without an icon.
    if (a.icone)
        return QString::fromLatin1(a.icone);
    // A derived name needs both code and sign. The masking commands and the rows for all outputs
    // or all inputs have 0 in both columns, so they get no icon.
    if (a.codigo == 0 || a.sinal == 0)
        return QString();
    // The sign goes into the file name: code 240 gives "240.png" for sign 1 and "-240.png" for
    // sign -1, so the two actions of a pair differ only by the minus. The safe-mode rows repeat
    // the codes of the other families and so share their pictures.
    return QString::number(a.sinal < 0 ? -int(a.codigo) : int(a.codigo)) + QStringLiteral(".png");
}

// Lists the catalogue actions whose slot tabelaMonitor does not declare. The lambda runs at the
// first call only and its result lives in a function-local static, so the lines are logged once
// per program run and later calls just return the same list by reference.
const QStringList& sMenuDeFuncoes::acoesPendentes()
{
    static const QStringList pendentes = [] {
        QStringList lista;
        // The class's static meta-object is enough: no tabelaMonitor has to exist. The answer
        // depends on the class as compiled, which is why it can be kept for good; conectarAcoes
        // asks the real parent separately.
        const QMetaObject& mo = tabelaMonitor::staticMetaObject;
        for (const acaoCatalogo& a : kCatalogo) {
            // indexOfSlot gives -1 when neither the class nor a base class has the slot. 0 is a
            // valid index, hence the comparison with >= 0.
            if (mo.indexOfSlot(assinatura(a.slot).constData()) >= 0)
                continue;
            lista << QString::fromLatin1(a.nome);
            SLOG("sMenuDeFuncoes::acoesPendentes", SDebug::TESTE, " ação pendente: %s -> tabelaMonitor::%s()\n",
                 a.nome, a.slot);
        }
        // The report opener is only logged, not added to the list: it is no catalogue action, and
        // the list holds object names from the catalogue.
        if (!relatoriosDisponiveis())
            SLOG("sMenuDeFuncoes::acoesPendentes", SDebug::TESTE, " ação pendente: %s -> tabelaMonitor::%s\n",
                 "acoesRelatorios", kAbrirRelatorio);
        return lista;
    }();
    return pendentes;
}

bool sMenuDeFuncoes::relatoriosDisponiveis()
{
    // Looks among all methods, not just slots, so a Q_INVOKABLE of that signature would count as
    // well.
    return tabelaMonitor::staticMetaObject.indexOfMethod(kAbrirRelatorio) >= 0;
}

// ---------------------------------------------------------------------------
// Vehicle kinds

bool sMenuDeFuncoes::tipoCompleto(uint8_t m, uint8_t c)
{
    // Three ways to be complete: these models with any class; model 0 with any class but 24;
    // models 6, 12 and 14 with class 34 alone. So (0, 24) is not complete, (0, 34) and (6, 34)
    // are, and (6, 41) is left for tipoInibicao. The constructor and conectarAcoes both decide by
    // this result which actions are built and connected, and the kinds tested below exclude it, so
    // a change here moves vehicles between kinds.
    return em(m, {1, 8, 10, 13, 15, 18, 22}) || (m == 0 && c != 24) || (em(m, {6, 12, 14}) && c == 34);
}

bool sMenuDeFuncoes::tipoModoSeguro(uint8_t m, uint8_t c)
{
    // These models are complete with any class, so here the model decides alone. Models 0 and 10,
    // and models 6, 12 and 14 with class 34, can be complete and still answer false. The
    // constructor builds the safe-mode actions by tipoCompleto, not by this narrower test.
    return tipoCompleto(m, c) && em(m, {1, 8, 13, 15, 18, 22});
}

bool sMenuDeFuncoes::tipoSoBloqueio(uint8_t m, uint8_t c)
{
    // Class 180 counts only for models 19 and 23: (19, 180) is true, (6, 180) is false. The
    // constructor gives this kind an actuation submenu but no inhibition one. Excluding the
    // complete kind first keeps the two apart even if the sets in tipoCompleto grow.
    return !tipoCompleto(m, c)
           && ((em(m, {6, 14}) && em(c, {177, 179})) || (em(m, {19, 23}) && em(c, {177, 179, 180})));
}

bool sMenuDeFuncoes::tipoInibicao(uint8_t m, uint8_t c)
{
    // Both parts must match: (3, 41) is true, (3, 34) and (4, 41) are false. This kind shares the
    // inhibition pairs with the complete one, but its safe-mode actions are not built.
    return !tipoCompleto(m, c) && em(c, {41, 47}) && em(m, {3, 6, 12, 14});
}

bool sMenuDeFuncoes::tipoSoOperacao(uint8_t m, uint8_t c)
{
    // This kind takes only what the three above leave, so the order of precedence is fixed here.
    // Class 103, 106 or 162 is enough for the remaining vehicles, and model 20 is enough with any
    // class. (0, 103) is false because it is complete; (20, 0) is true.
    return !tipoCompleto(m, c) && !tipoSoBloqueio(m, c) && !tipoInibicao(m, c)
           && (c == 103 || em(c, {106, 162}) || m == 20);
}

bool sMenuDeFuncoes::classeSemSensoresSeguros(uint8_t c)
{
    // Used in two places that have to agree: relatorioOferecido gives these classes a shorter
    // report list, and addComandoModoSeguro leaves out their pair for all inputs.
    return em(c, {107, 108, 116, 117});
}

// ---------------------------------------------------------------------------
// Report selection

bool sMenuDeFuncoes::relatorioOferecido(uint32_t r, uint8_t m, uint8_t c)
{
    // Holds r by value and tests it against a set, the 32-bit counterpart of em. An empty set
    // offers nothing.
    auto entre = [r](std::initializer_list<uint32_t> lista) {
        for (uint32_t x : lista)
            if (x == r)
                return true;
        return false;
    };
    // The u suffixes are needed: auto makes an initializer_list of unsigned int, the type entre
    // takes. Without them it would be a list of int and the call would not compile. These four
    // reports are also the fallback for vehicles that no rule below names.
    const auto basicos = {11u, 13u, 18u, 25u};
    // An exclusion, not a selection: whatever is not one of the four numbers passes, so a report
    // number that turns up for the first time in the lines is offered without a change here.
    const auto semRestritos = [&] { return !entre({24, 26, 28, 43}); };
    // Holds the basic set in full and adds 1, 8, 9, 15, 19, 33, 34 and 39.
    const auto operacao = {1u, 8u, 9u, 11u, 13u, 15u, 18u, 19u, 25u, 33u, 34u, 39u};
    // Mirrors the exception in tipoCompleto: class 24 drops model 0 to the basic reports, any
    // other class gets the open list.
    if (m == 0)
        return c == 24 ? entre(basicos) : semRestritos();
    // The same models as in tipoModoSeguro. The order of the tests is the rule: 43 is granted
    // before the class is looked at, so class 107 gets it although its short list lacks it.
    if (em(m, {1, 8, 13, 15, 18, 22})) {
        if (r == 43)
            return true;
        // 20 and 21 are refused to these models in any class, while semRestritos lets them through
        // for model 0.
        if (r == 20 || r == 21)
            return false;
        // For these classes the list is closed: class 107 does not get 24, while a class outside
        // this set falls to the final true and does.
        if (classeSemSensoresSeguros(c))
            return entre({1, 6, 7, 8, 9, 11, 13, 15, 18, 19, 25, 26, 33, 34, 35, 39, 40});
        return true;
    }
    // The list above without 26. 43 is missing too, since the early grant does not cover model 10.
    if (m == 10)
        return entre({1, 6, 7, 8, 9, 11, 13, 15, 18, 19, 25, 33, 34, 35, 39, 40});
    // From here the class decides, and the model matters in one case only: class 178 gives the
    // operation reports to model 20 but the basic ones to model 19, for example.
    if (em(m, {3, 4, 6, 9, 11, 12, 14, 19, 20, 23})) {
        if (em(c, {41, 47, 103}) || (m == 20 && c == 178))
            return entre(operacao);
        // Applies to all ten models of this group, while tipoCompleto takes class 34 as complete
        // for 6, 12 and 14 only. Model 4 with class 34 thus has the wide report list without being
        // a complete kind.
        if (c == 34)
            return semRestritos();
        if (em(c, {106, 162}))
            return entre(operacao);
        // Not an extension of the basic set: 11 is missing here, while 15 and 39 are added.
        if (c == 177)
            return entre({13, 15, 18, 25, 39});
        return entre(basicos);
    }
    // A model named by none of the tests, 2 for example, keeps the basic reports rather than an
    // empty submenu.
    return entre(basicos);
}

QList<QStringList> sMenuDeFuncoes::selecionarRelatorios(const QList<QStringList>& linhas, uint8_t modelo,
                                                        uint8_t classe, bool administrador)
{
    // Filters the report lines and keeps their order, which becomes the order in the menu. Column
    // 0 is the report number and column 5 has to be 1; adicionarRelatorios later reads columns 1
    // and 3 of the lines kept here.
    QList<QStringList> oferecidos;
    for (const QStringList& linha : linhas) {
        // A line of any other length is dropped without a log. This check must come first: it
        // keeps the at() calls here and in adicionarRelatorios inside the list.
        if (linha.size() != 8)
            continue;
        bool ok = false;
        // The call on the left fills ok before it is read on the right. Text that is not a number
        // gives 0 and fails the first test already, so "1" passes while "0", "2" or an empty
        // column do not.
        if (linha.at(5).toUInt(&ok, 10) != 1 || !ok)
            continue;
        // Text that is not a number becomes 0 and is then judged like any other report number.
        const uint32_t r = linha.at(0).toUInt(nullptr, 10);
        // An administrator gets 13 and 25 whatever the vehicle. relatorioOferecido accepts these
        // two for every model and class, so the administrator's selection is always a part of the
        // normal one, never an addition to it.
        if (administrador ? (r == 13 || r == 25) : relatorioOferecido(r, modelo, classe))
            oferecidos << linha;
    }
    return oferecidos;
}

// ---------------------------------------------------------------------------
// Life

sMenuDeFuncoes::sMenuDeFuncoes(const QString& titulo, QWidget* parent, cliConf* conf_, uint8_t modelo_,
                               uint8_t classe_, uint32_t veioid_)
    : QMenu(semMnemonico(titulo), parent),
      nomeClasse(QStringLiteral("sMenuDeFuncoes")),
      conf(conf_),
      modelo(modelo_),
      classe(classe_),
      veioid(veioid_)
{
    // The order of the body counts: submenus are made before the actions that are added to them,
    // and connecting comes last because it reads the actions made before. Apart from the title,
    // the panic test, the pause pair and the reports, actions are only created here; they appear
    // in a menu when addComandoOutros, addComandoAtuador or addComandoModoSeguro places them.
    SLOG("sMenuDeFuncoes::sMenuDeFuncoes", SDebug::ENTRADA, " %s\n", "> Criando objeto");
    // First use of conf: it has to be a valid pointer. colocar and the report loaders use it
    // again, so it must still be alive whenever entries are added.
    const bool administrador = conf->getLoginAdministrador();
    // The vehicle's title as first entry. It is not a catalogue action, so excluirAcoes leaves it
    // alone and Qt deletes it with the menu.
    addAction(QIcon(kPastaImagens + QStringLiteral("veiculo_mapa.png")), semMnemonico(titulo));
    addSeparator();

    menuComandos = addMenu(tr("Comandos"));
    // For an administrator the submenu is disabled as a whole, so the entries placed under it
    // later are out of reach whatever their own state.
    if (administrador)
        menuComandos->setEnabled(false);
    // Only the panic test has this builder. It needs menuComandos to exist, because criarAcoes
    // takes that submenu as the action's parent.
    criarAcoes(CRIAR_CONSTRUTOR);
    // Placed directly, before any submenu, so it is the first entry of this menu; addComandoOutros
    // does not handle rows of this builder.
    menuComandos->addAction(actPanicoTeste);

    // These submenus are made only for some vehicle kinds: (1, 41) and (6, 41) get both, (6, 177)
    // only the actuation one, (20, 178) neither. Where one is not made, colocar has to find a null
    // pointer to pass over its actions, so the members must start as null.
    if (tipoCompleto(modelo, classe) || tipoInibicao(modelo, classe)) {
        menuAtuacao = menuComandos->addMenu(tr("Atuação"));
        menuInibicao = menuComandos->addMenu(tr("Inibição"));
    } else if (tipoSoBloqueio(modelo, classe)) {
        menuAtuacao = menuComandos->addMenu(tr("Atuação"));
    }
    // The reports and information submenus exist for every kind; their place in the menu follows
    // from the order of these calls.
    menuRelatorios = addMenu(tr("Relatórios"));
    menuInformacoes = addMenu(tr("Informações"));

    // Built for every kind, even where many of the commands will not be placed. It must run before
    // the pause submenu is filled below, because the two pause actions are made here.
    criarAcoesComandos();
    // Also run for kinds without an actuation submenu, because the trailer brake pair, code 228,
    // goes into the commands submenu and can be placed for them too.
    criarAcoesAtuacao();

    // Filled here because the pause rows have type 0, which addComandoOutros skips; no later call
    // would place them.
    menuPausaAutomatica = menuComandos->addMenu(tr("Pausa automática"));
    menuPausaAutomatica->addAction(actPausaAutomaticaAtivar);
    menuPausaAutomatica->addAction(actPausaAutomaticaDesativar);

    // For a kind that skips a builder the members of those actions stay null, and conectarAcoes
    // and colocar pass over them. conectarAcoes makes the same two kind tests again, so both
    // places have to change together.
    if (tipoCompleto(modelo, classe)) {
        criarAcoesInibicao();
        criarAcoesModoSeguro();
    } else if (tipoInibicao(modelo, classe)) {
        criarAcoesInibicao();
    }

    // Both loaders need menuRelatorios and must run before conectarAcoes, which disables their
    // entries when the parent cannot open a report.
    if (administrador)
        carregarRelatoriosAdministrador();
    else
        carregarRelatorios();
    // Last, when each action of this kind exists: one created after this call would be neither
    // connected nor disabled.
    conectarAcoes();
}

sMenuDeFuncoes::~sMenuDeFuncoes()
{
    // Deletes the actions while the submenus are still alive; those go afterwards with the base
    // class. A deleted QAction takes itself out of its menus and of its parent's children, so Qt
    // does not delete it a second time.
    SLOG("sMenuDeFuncoes::~sMenuDeFuncoes", SDebug::ENTRADA, " %s\n", "> Destruindo objeto");
    excluirAcoes();
    excluirAcoesRelatorios();
}

// ---------------------------------------------------------------------------
// Builders

void sMenuDeFuncoes::criarAcoes(Construtor construtor)
{
    // Creates the actions of one builder and stores each in the member its row names. Meant to run
    // once per builder: a second run would overwrite the pointers while the earlier actions stay
    // alive as children, out of reach of excluirAcoes.
    for (const acaoCatalogo& a : kCatalogo) {
        if (a.construtor != construtor)
            continue;
        // The panic test belongs to the commands submenu, the others to the menu itself. The
        // parent only settles ownership: an action shows in a menu through addAction, not through
        // its parent.
        QObject* pai = construtor == CRIAR_CONSTRUTOR ? static_cast<QObject*>(menuComandos) : this;
        // The catalogue holds source texts that QT_TRANSLATE_NOOP only marks for translation; the
        // lookup happens here. A translator therefore has to be installed before the menu is
        // built, since the action keeps the text found at this moment.
        const QString texto = tr(a.texto);
        const QString icone = arquivoIcone(a);
        // An empty name must not be joined to the folder, or the icon would be made from the
        // folder path itself. Code 233 with sign -1 gets ":/main/imagens/-233.png".
        QAction* acao = icone.isEmpty() ? new QAction(texto, pai) : new QAction(QIcon(kPastaImagens + icone), texto, pai);
        // Gives the action the same name that acoesPendentes reports, so that the log and a
        // findChild by name speak of the same object.
        acao->setObjectName(QString::fromLatin1(a.nome));
        // Writes through the row's pointer to member, which spares an assignment written out for
        // each action. Each row needs a member of its own: two rows naming the same one would lose
        // the pointer to the first action.
        this->*(a.membro) = acao;
    }
}

void sMenuDeFuncoes::criarAcoesComandos()
{
    // Makes the general commands and the pause pair, whatever the vehicle. Which of the general
    // commands appear is decided later, by the types given to addComandoOutros.
    criarAcoes(CRIAR_COMANDOS);
}

void sMenuDeFuncoes::criarAcoesAtuacao()
{
    // Makes the on and off actions that addComandoAtuador places by code.
    criarAcoes(CRIAR_ATUACAO);
}

void sMenuDeFuncoes::criarAcoesInibicao()
{
    // Run only for the complete and the inhibition kinds. For the others addComandoAtuador still
    // finds the rows, but their members are null and colocar leaves them out.
    criarAcoes(CRIAR_INIBICAO);
}

void sMenuDeFuncoes::criarAcoesModoSeguro()
{
    // The safe-mode actions share codes with the actuation and inhibition ones, 240 for the siren
    // in both, but are separate objects with their own slots. The builder column keeps the
    // families apart in the methods that place them.
    criarAcoes(CRIAR_MODO_SEGURO);
}

// Connects each built action to the slot named in its row on the parent widget, and disables what
// cannot be connected. Nothing here enables an action, so a state that colocar set for an
// administrator is not undone by it.
void sMenuDeFuncoes::conectarAcoes()
{
    acoesPendentes(); // logs them, once
    // The slots are sought on the widget that owns the menu, so the parent given to the
    // constructor decides which commands can be chosen.
    QObject* receptor = parentWidget();
    // Same tests as in the constructor. For (6, 41) the first is true and the second false: the
    // inhibition actions are connected, the safe-mode ones are not.
    const bool inibicao = tipoCompleto(modelo, classe) || tipoInibicao(modelo, classe);
    const bool modoSeguro = tipoCompleto(modelo, classe);
    for (const acaoCatalogo& a : kCatalogo) {
        QAction* acao = this->*(a.membro);
        // Null means that the builder did not run for this vehicle kind.
        if (!acao)
            continue;
        // The group column repeats the kind rule for the two optional families. General rows pass
        // in any case, so the actuation actions are connected even where no actuation submenu
        // exists.
        if ((a.grupo == GRUPO_INIBICAO && !inibicao) || (a.grupo == GRUPO_MODO_SEGURO && !modoSeguro))
            continue;
        // An action whose slot is not there yet is shown, but cannot be chosen.
        if (!ligarSeExiste(acao, "triggered()", receptor, assinatura(a.slot).constData()))
            acao->setEnabled(false);
    }
    // The parent itself is asked, not the tabelaMonitor class as in relatoriosDisponiveis, because
    // the parent can be another widget or absent. Without the opener the report entries stay
    // visible but disabled.
    if (!receptor || receptor->metaObject()->indexOfMethod(kAbrirRelatorio) < 0)
        for (QAction* acao : qAsConst(acoesRelatorios))
            acao->setEnabled(false);
}

// Deletes every catalogue action, whichever menu holds it, and sets its member to null. Deleting
// null does nothing, so rows that were not built need no test and a second call has no effect.
// With the members null again, the builders can run anew without losing a pointer.
void sMenuDeFuncoes::excluirAcoes()
{
    for (const acaoCatalogo& a : kCatalogo) {
        delete (this->*(a.membro));
        this->*(a.membro) = nullptr;
    }
}

// ---------------------------------------------------------------------------
// Report entries

void sMenuDeFuncoes::carregarRelatorios()
{
    // Adds to whatever the submenu already holds: a second call without excluirAcoesRelatorios in
    // between would show each report twice.
    adicionarRelatorios(false);
}

void sMenuDeFuncoes::carregarRelatoriosAdministrador()
{
    // Clears first, unlike carregarRelatorios, so it can be called again and also replaces a
    // normal user's list.
    excluirAcoesRelatorios();
    adicionarRelatorios(true);
}

// Turns the accepted lines into entries at the end of the reports submenu, which has to exist by
// now. An empty selection adds nothing. The lines are asked of conf at each call, not kept here.
void sMenuDeFuncoes::adicionarRelatorios(bool administrador)
{
    const QList<QStringList> linhas = selecionarRelatorios(conf->getRelatorios(), modelo, classe, administrador);
    for (const QStringList& linha : linhas) {
        // Column 3 is the icon's file name and column 1 the text, in which an "&" has to be
        // doubled. The at() calls rely on selecionarRelatorios having kept only lines of eight
        // columns.
        auto* acao = new QAction(QIcon(kPastaImagens + linha.at(3)), semMnemonico(linha.at(1)), this);
        // The report number travels with the entry as the text of column 0, not as an integer, so
        // a handler has to convert what it reads from data().
        acao->setData(linha.at(0));
        // The only record of these actions, which have no catalogue member: conectarAcoes goes
        // through it to disable them and excluirAcoesRelatorios to delete them.
        acoesRelatorios << acao;
        menuRelatorios->addAction(acao);
    }
}

// Deletes the report entries and tells how many there were, 0 if none. Deleting an action also
// takes it out of the submenu, so menuRelatorios itself stays and can be filled again.
int sMenuDeFuncoes::excluirAcoesRelatorios()
{
    // Taken before the list is cleared, otherwise the answer would be 0.
    const int n = acoesRelatorios.size();
    for (QAction* acao : qAsConst(acoesRelatorios))
        delete acao;
    // The list does not keep pointers to deleted actions: a second call deletes nothing twice.
    acoesRelatorios.clear();
    return n;
}

// ---------------------------------------------------------------------------
// Placement

QMenu* sMenuDeFuncoes::submenu(Submenu s) const
{
    // Maps the catalogue's submenu column to the menu object at the moment of the call, so a
    // submenu made after the constructor is found as well. A null result means that the vehicle
    // has no such submenu or that the row is meant for none; colocar treats both alike.
    switch (s) {
    // The method is const, but the main menu is this object itself and addAction needs it
    // non-const.
    case SUB_MENU: return const_cast<sMenuDeFuncoes*>(this);
    case SUB_COMANDOS: return menuComandos;
    case SUB_ATUACAO: return menuAtuacao;
    case SUB_INIBICAO: return menuInibicao;
    case SUB_RELATORIOS: return menuRelatorios;
    case SUB_INFORMACOES: return menuInformacoes;
    case SUB_IMAGENS: return menuImagens;
    case SUB_PAUSA: return menuPausaAutomatica;
    case SUB_MS_ATUADORES: return menuModoSeguroAtuadores;
    case SUB_MS_SENSORES: return menuModoSeguroSensores;
    // Taken by one row, actTrava5RodaOff: the action is created and connected, but has no place in
    // the menu.
    case SUB_NENHUM: return nullptr;
    }
    // Reached only with a value outside the enum. The switch has no default, so a compiler can
    // warn about an enumerator that is left out.
    return nullptr;
}

// Puts one catalogue action into its submenu and, for an administrator, applies the row's
// configuration mode. The three addComando methods end here, so the entries of a submenu stand in
// the order of the calls and, within one call, in catalogue order.
void sMenuDeFuncoes::colocar(const acaoCatalogo& a)
{
    QMenu* destino = submenu(a.submenu);
    QAction* acao = this->*(a.membro);
    // Either may be null for this vehicle kind. Without the test, code 243 on a (6, 177) vehicle
    // would call addAction on an inhibition submenu that was not made.
    if (!destino || !acao)
        return;
    // An action the submenu already holds moves to its end.
    destino->addAction(acao);
    // The modes below concern administrators only; for other users the action stays as
    // conectarAcoes left it.
    if (!conf->getLoginAdministrador())
        return;
    // DESABILITADA leaves the entry in sight but not to be chosen, OCULTA takes it out of sight
    // and keeps its enabled state, and the mode that joins both names does both. No mode enables
    // or shows an action again.
    switch (a.configuracao) {
    case NADA: break;
    case DESABILITADA: acao->setEnabled(false); break;
    case OCULTA: acao->setVisible(false); break;
    case OCULTA_DESABILITADA:
        acao->setVisible(false);
        acao->setEnabled(false);
        break;
    // Acts on the submenu, not on the action: placing either of the two image commands disables
    // the image submenu with everything it holds.
    case IMAGENS_DESABILITADO: destino->setEnabled(false); break;
    }
}

// Places the general commands of one type. The variant separates rows that share type 1, the plain
// and the progressive block; the other types carry -1 and ignore it.
void sMenuDeFuncoes::addComandoOutros(uint8_t tipo, uint8_t variante)
{
    bool definido = false;
    // The loop goes on after a match because a type can have several rows: 40 places both the
    // request and the recording of an image.
    for (const acaoCatalogo& a : kCatalogo) {
        // Type 0 marks rows that are not placed by type. Without that test, a call with type 0
        // would match the two pause actions, which the constructor has placed already.
        if (a.construtor != CRIAR_COMANDOS || a.tipo == 0 || a.tipo != tipo)
            continue;
        // Any variant other than 1 counts as 0. Type 1 with variant 1 places the progressive pair;
        // with 0 or 7 it places the plain pair. A row with -1, such as type 17, is taken for any
        // variant.
        if (a.variante >= 0 && a.variante != (variante == 1 ? 1 : 0))
            continue;
        // Set even if colocar then finds no submenu: the message below is about types that the
        // catalogue lacks, not about vehicles that cannot show them.
        definido = true;
        colocar(a);
    }
    // Type 2, for example, has no row: it is logged and the menu stays as it was.
    if (!definido)
        SLOG("sMenuDeFuncoes::addComandoOutros", SDebug::ENTRADA, "Comando não definido no menu de comandos. tipo = %d\n",
             int(tipo));
}

// Places the actions of one actuator or sensor code, as a rule a pair: 240 brings both siren
// actions, 243 both of the hood sensor. Code 245 brings a single entry, as its off row names no
// submenu. A code without a row changes nothing and is not logged.
void sMenuDeFuncoes::addComandoAtuador(uint8_t atgoid)
{
    // 0 is the catalogue's value for a row without a code, so it is not taken as one.
    if (atgoid == 0)
        return;
    // The builder test is needed because the safe-mode rows repeat these codes: without it, 240
    // would also place the safe-mode siren pair. The actuation and inhibition codes do not
    // overlap, so one code reaches only one of these two families.
    for (const acaoCatalogo& a : kCatalogo)
        if ((a.construtor == CRIAR_ATUACAO || a.construtor == CRIAR_INIBICAO) && a.codigo == atgoid)
            colocar(a);
}

// Places the safe-mode pair of one code and, the first time, the pairs for all outputs and all
// inputs ahead of it. The safe-mode submenus have to exist before the first call: the flags are
// set even when colocar found no submenu, and the general pairs are then not tried again.
void sMenuDeFuncoes::addComandoModoSeguro(uint8_t atgoid)
{
    SLOG("sMenuDeFuncoes::addComandoModoSeguro", SDebug::ENTRADA, " %s\n", "addComandoModoSeguro(uint8_t atgoid)");
    // Both answers are fixed before the loop. Setting the flags inside it would stop after the
    // first row of a pair and leave out its "off" action.
    const bool saidas = !todasSaidasAdicionadas;
    // For classes 107, 108, 116 and 117 this is false at each call, so this method never places
    // their pair for all inputs.
    const bool entradas = !todasEntradasAdicionadas && !classeSemSensoresSeguros(classe);
    for (const acaoCatalogo& a : kCatalogo) {
        if (a.construtor != CRIAR_MODO_SEGURO)
            continue;
        // Code 0 in this family means "all", and the submenu column tells outputs from inputs. In
        // a first call with class 107 and code 240, this loop places only the pair for all
        // outputs, and the siren pair follows below.
        if (a.codigo == 0 && ((a.submenu == SUB_MS_ATUADORES && saidas) || (a.submenu == SUB_MS_SENSORES && entradas)))
            colocar(a);
    }
    todasSaidasAdicionadas = todasSaidasAdicionadas || saidas;
    // Once true, each flag stays true for the life of the menu. For a class without safe-mode
    // sensors this one stays false, which changes nothing because entradas is false for it anyway.
    todasEntradasAdicionadas = todasEntradasAdicionadas || entradas;
    // 0 asks for the general pairs only. Without this return the loop below would match their code
    // 0 and place them again, and the inputs too for a class that is not to have them.
    if (atgoid == 0)
        return;
    // A code that was placed before is not refused: colocar moves its pair to the end of the
    // submenu, without making a second entry.
    for (const acaoCatalogo& a : kCatalogo)
        if (a.construtor == CRIAR_MODO_SEGURO && a.codigo == atgoid)
            colocar(a);
}
