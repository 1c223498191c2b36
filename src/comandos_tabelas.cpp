// The tables of comandos: the codes the protocol knows, their request names and description
// texts, and which handler each table holds for each code.

#include "comandos.h"
#include "comandos_tabelas.h"

#include <cstring>

namespace {

// One code the tables set: the first request of this client that sends it (nullptr when none
// does, or for the login frame) and its description (nullptr when it has none of its own).
struct codigoConhecido
{
    // Used by preencherTabelas as a direct index into the reply and refusal tables, with no range
    // check there. A code added here must therefore be below QTD_COMANDOS.
    quint16 codigo;
    // The bare name, without a prefix: preencherTabelas puts "ack_" before it and
    // tabelasComandos::requisicao returns it as it stands. It need not be unique: 378 and 379 both
    // hold iuGrupoRotograma, and 394, 395, 399 and 414 share getInfoSemParametro. With nullptr no
    // reply name is derived, and the code keeps the stub unless a later table names it, as
    // kGenericos does for 13 and kEspeciais for 4.
    const char* requisicao;
    // Source text, not yet translated. QT_TRANSLATE_NOOP only marks it for the translation tools,
    // and descricaoComando passes it through tr when it is asked for, so the wording follows the
    // translator installed at that moment. The context given in the macro has to stay "comandos",
    // the class whose tr looks it up. With nullptr, as for 112, the caller gets the text of
    // kNaoDefinida.
    const char* descricao;
};

// One row has up to three effects: protocoloConhece accepts the code, its refusal becomes
// nack_generico, and a request name gives it a derived reply handler. A row with two null
// pointers, such as 43, still makes the code known. A number absent from the list, such as 35, is
// unknown and keeps the stub for both reply and refusal. The searches walk from the top, so the
// ascending order is for the reader only. A repeated code would split: the first row would supply
// its description, the last its derived reply name.
const codigoConhecido kCodigos[] = {
    {0, "keepAlive", QT_TRANSLATE_NOOP("comandos", "Comando desconhecido")},
    {1, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de login")},
    {2, "bloquear", QT_TRANSLATE_NOOP("comandos", "Comando de bloqueio")},
    {3, "desbloquear", QT_TRANSLATE_NOOP("comandos", "Comando de desbloqueio")},
    {4, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de clientes")},
    {5, "getVeiculos", QT_TRANSLATE_NOOP("comandos", "Comando de veículos")},
    {6, "getLastVeiculos", QT_TRANSLATE_NOOP("comandos", "Comando last veículos")},
    {7, "last", QT_TRANSLATE_NOOP("comandos", "Comando de requisitar posição")},
    {8, "getAtuadores", QT_TRANSLATE_NOOP("comandos", "Comando de atuadores")},
    {9, "setAtuadores", QT_TRANSLATE_NOOP("comandos", "Comando de atuador")},
    {10, "pausarGprs", QT_TRANSLATE_NOOP("comandos", "Comando pausar GPRS")},
    {11, "textoLivreTeclado", QT_TRANSLATE_NOOP("comandos", "Comando de texto para o teclado")},
    {12, "tempoEnvioPosicoes", QT_TRANSLATE_NOOP("comandos", "Comando de tempo de envio de posições")},
    {13, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando mascaramento de entradas")},
    {14, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando mascaramento de saídas")},
    {15, "relatorioPosicoes", QT_TRANSLATE_NOOP("comandos", "Comando relatório de posições")},
    {16, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de rastreamento")},
    {17, "inserirEvento", QT_TRANSLATE_NOOP("comandos", "Comando de inserir alerta")},
    {18, "excluirEvento", QT_TRANSLATE_NOOP("comandos", "Comando de excluir alerta")},
    {19, "atualizarEvento", QT_TRANSLATE_NOOP("comandos", "Comando de atualizar alerta")},
    {20, "associarEventoVeiculos", QT_TRANSLATE_NOOP("comandos", "Comando de associar alerta a veículos")},
    {21, "getEventosEntidade", QT_TRANSLATE_NOOP("comandos", "Comando de alertas")},
    {22, "getAssociacaoEventoVeiculo", QT_TRANSLATE_NOOP("comandos", "Comando de associação de alertas")},
    {23, "inserirRota", QT_TRANSLATE_NOOP("comandos", "Comando de inserção de rota")},
    {24, "atualizarRota", QT_TRANSLATE_NOOP("comandos", "Comando de atualizar rota")},
    {25, "excluirRota", QT_TRANSLATE_NOOP("comandos", "Comando de excluir rota")},
    {26, "getRotas", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de rotas")},
    {27, "getPontosRota", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de pontos da rota")},
    {28, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de veículos na rota")},
    {29, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de inserir rota veículo")},
    {30, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de duplicar rota")},
    {31, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de obter pontos para rota")},
    {32, "inserirArea", QT_TRANSLATE_NOOP("comandos", "Comando de inserir área")},
    {33, "atualizarArea", QT_TRANSLATE_NOOP("comandos", "Comando de atualizar área")},
    {34, "excluirArea", QT_TRANSLATE_NOOP("comandos", "Comando de excluir área")},
    {36, "getPontosArea", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de pontos da área")},
    {37, "atualizarOcorrencias", QT_TRANSLATE_NOOP("comandos", "Comando de atualizar ocorrência")},
    {38, "inserirPontoReferencia", QT_TRANSLATE_NOOP("comandos", "Comando de inserir ponto de referência")},
    {39, "atualizarPontoReferencia", QT_TRANSLATE_NOOP("comandos", "Comando de atualizar ponto de referência")},
    {40, "excluirPontoReferencia", QT_TRANSLATE_NOOP("comandos", "Comando de excluir ponto de referência")},
    {41, "getPontosReferencia", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de pontos de referência")},
    {42, "getOcorrenciasPendentes", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação ocorrências pendentes")},
    {43, nullptr, nullptr},
    {44, "associarGrupoPontos", QT_TRANSLATE_NOOP("comandos", "Comando de inserir grupo de pontos")},
    {45, "excluirGrupo", QT_TRANSLATE_NOOP("comandos", "Comando de excluir grupo de pontos")},
    {46, "getGrupo", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de grupos")},
    {47, "getPontosGrupo", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de pontos do grupo")},
    {48, "embarcarGrupo", QT_TRANSLATE_NOOP("comandos", "Comando de embarcar grupo de pontos")},
    {49, "desembarcarGrupo", QT_TRANSLATE_NOOP("comandos", "Comando de desembarcar grupo de pontos")},
    {50, "iniOperacao", QT_TRANSLATE_NOOP("comandos", "Comando de início de operação")},
    {51, "fimOperacao", QT_TRANSLATE_NOOP("comandos", "Comando de fim de operação")},
    {52, "atualizarLayoutTeclado", QT_TRANSLATE_NOOP("comandos", "Comando de inserir layout de teclado RB64")},
    {53, "excluirLayoutTeclado", QT_TRANSLATE_NOOP("comandos", "Comando de excluir layout de teclado RB64")},
    {54, "getLayoutTeclado", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de layout de teclado")},
    {55, "getDetalhesLayoutTeclado", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação detalhes do layout do teclado")},
    {56, "embarcarLayoutTeclado", QT_TRANSLATE_NOOP("comandos", "Comando de embarcar layout de teclado RB64")},
    {57, "inserirNota", QT_TRANSLATE_NOOP("comandos", "Comando de inserir nota")},
    {58, "getNotas", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de notas")},
    {59, "inserirLogin", QT_TRANSLATE_NOOP("comandos", "Comando de inserir login")},
    {60, "alterarSenha", QT_TRANSLATE_NOOP("comandos", "Comando de alterar senha")},
    {61, "excluirLogin", QT_TRANSLATE_NOOP("comandos", "Comando de excluir login")},
    {62, "getLogins", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de logins")},
    {63, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de detalhes do login")},
    {64, "getLayoutAtual", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de layout atual")},
    {65, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de últimos comandos")},
    {66, "atualizarLogin", QT_TRANSLATE_NOOP("comandos", "Comando de alterar login")},
    {67, "associarLoginVeiculos", QT_TRANSLATE_NOOP("comandos", "Comando de associar login a veículos")},
    {68, "getAssociacaoLoginVeiculo", QT_TRANSLATE_NOOP("comandos", "Comando de associação de login a veículo")},
    {69, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de comandos cancelados")},
    {70, "cancelarComando", QT_TRANSLATE_NOOP("comandos", "Comando de cancelar comando")},
    {71, "getComandosPendentes", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de comandos pendentes")},
    {72, "tempoParado", QT_TRANSLATE_NOOP("comandos", "Comando de tempo parado")},
    {73, "tempoParadoDel", QT_TRANSLATE_NOOP("comandos", "Comando de desativar tempo parado")},
    {74, "velMax", QT_TRANSLATE_NOOP("comandos", "Comando de velocidade máxima")},
    {75, "velMaxDel", QT_TRANSLATE_NOOP("comandos", "Comando de desativar velocidade máxima")},
    {76, "atiAnaliseRef", QT_TRANSLATE_NOOP("comandos", "Comando de ativar análise de referência")},
    {77, "desAnaliseRef", QT_TRANSLATE_NOOP("comandos", "Comando de desativar análise de referência")},
    {78, "relatorioMensagens", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de relatório de mensagens")},
    {79, "getMensagensRB64", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de mensagens RB64")},
    {80, "relatorioOperacao", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de relatório de operação")},
    {81, "relatorioLoginOnline", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de relatório de login online")},
    {82, "getGrupoAtual", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de grupo atual")},
    {83, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de relatórios (1)")},
    {84, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de relatório (1)")},
    {85, "report", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de report")},
    {86, "insAcaoEmbarcada", QT_TRANSLATE_NOOP("comandos", "Comando de inserir Ação Embarcada")},
    {87, "excluirAcaoEmbarcada", QT_TRANSLATE_NOOP("comandos", "Comando de excluir Ação Embarcada")},
    {88, "getAcaoEmbarcada", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de ações embarcadas")},
    {89, "getDetalhesAcaoEmbarcada", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de detalhes de ação embarcada")},
    {90, "getAcaoEmbarcadaAtual", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de ação embarcada atual")},
    {91, "desembarcarAcaoEmbarcada", QT_TRANSLATE_NOOP("comandos", "Comando de desembarcar Ação Embarcada")},
    {92, "embarcarAcaoEmbarcada", QT_TRANSLATE_NOOP("comandos", "Comando de embarcar Ação Embarcada")},
    {93, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de contra-senha RB64")},
    {94, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de limpar GPS")},
    {95, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de inverter saída")},
    {96, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de transmitir com ignição desligada")},
    {97, "insLayoutMacro", QT_TRANSLATE_NOOP("comandos", "Comando de inserir Layout QLTR")},
    {98, "excluirLayoutMacro", QT_TRANSLATE_NOOP("comandos", "Comando de excluir Layout QLTR")},
    {99, "getLayoutMacro", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de layout QLTR")},
    {100, "getDetalhesLayoutMacro", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de detalhe de layout QLTR")},
    {101, "embarcarLayoutMacro", QT_TRANSLATE_NOOP("comandos", "Comando de embarcar Layout QLTR")},
    {102, "enviarFormularioQLTR", QT_TRANSLATE_NOOP("comandos", "Comando de enviar Formulário Macro QLTR")},
    {103, "getLayoutQLTRAtual", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de layout QLTR atual")},
    {104, "desembarcarLayoutMacro", QT_TRANSLATE_NOOP("comandos", "Comando de desembarcar Layout QLTR")},
    {105, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de imagem do mapa")},
    {106, "getMapaEndereco", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de endereço")},
    {107, "setSensorInibicao", QT_TRANSLATE_NOOP("comandos", "Comando de inibição de sensor")},
    {108, "setTempoAnaliseSatelital", QT_TRANSLATE_NOOP("comandos", "Comando de configurar tempo de análise para transmissão satelital")},
    {109, "setTempoReportSatelital", QT_TRANSLATE_NOOP("comandos", "Comando para configurar intervalo de posições satelital")},
    {110, "inserirRota", QT_TRANSLATE_NOOP("comandos", "Comando de inserção de rota")},
    {111, "manipularGrupoPontoAlvo", QT_TRANSLATE_NOOP("comandos", "Comando de gravar grupo de pontos")},
    {112, "getPontoReferencia", nullptr},
    {113, "getMensagensQLTR", nullptr},
    {114, "inserirInformacao", QT_TRANSLATE_NOOP("comandos", "Comando de inserir informação")},
    {115, "insLayoutAvl", QT_TRANSLATE_NOOP("comandos", "Comando de inserir layout AVL")},
    {116, "delLayoutAvl", QT_TRANSLATE_NOOP("comandos", "Comando de excluir layout AVL")},
    {117, "getLayoutAvl", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de layout AVL")},
    {118, "getDetalheLayoutAvl", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de detalhe de layout AVL")},
    {119, "embarcarLayoutAvl", QT_TRANSLATE_NOOP("comandos", "Comando de embarcar layout AVL")},
    {120, "desembarcarLayoutAvl", QT_TRANSLATE_NOOP("comandos", "Comando de desembarcar layout AVL")},
    {121, "getLayoutAtualAvl", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de layout AVL atual")},
    {122, "enviarFormularioAvl", QT_TRANSLATE_NOOP("comandos", "Comando de enviar formulário de layout AVL")},
    {123, "getRelatorios2", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de relatórios")},
    {124, "getRelatorio2", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de relatório")},
    {125, "getConfTempoExp", QT_TRANSLATE_NOOP("comandos", "Solicitação de tempo de expiração de comandos")},
    {126, "setConfTempoExp", QT_TRANSLATE_NOOP("comandos", "Definição do tempo de expiração de comandos")},
    {127, "inserirGrupoComando", QT_TRANSLATE_NOOP("comandos", "Inserção de grupo de comandos")},
    {128, "excluirGrupoComando", QT_TRANSLATE_NOOP("comandos", "Exclusão de grupo de comandos")},
    {129, "getGrupoComando", QT_TRANSLATE_NOOP("comandos", "Solicitação de grupos de comandos")},
    {130, "aplicarGrupoComando", QT_TRANSLATE_NOOP("comandos", "Aplicar grupo de comandos")},
    {131, "getDispositivosInibidos", QT_TRANSLATE_NOOP("comandos", "Lista de dispositivos inibidos")},
    {132, "insMacroRb72", QT_TRANSLATE_NOOP("comandos", "Inserção de macro RB72")},
    {133, "delMacroRb72", QT_TRANSLATE_NOOP("comandos", "Exclusão de macro RB72")},
    {134, nullptr, QT_TRANSLATE_NOOP("comandos", "Solicitação de lista de macro RB72")},
    {135, "getDetalheMacroRb72", QT_TRANSLATE_NOOP("comandos", "Detalhes de macro RB72")},
    {136, "insLayoutRb72", QT_TRANSLATE_NOOP("comandos", "Inserção de layout de macro RB72")},
    {137, "delLayoutRb72", QT_TRANSLATE_NOOP("comandos", "Exclusão de layout de macro RB72")},
    {138, "getLayoutRb72", QT_TRANSLATE_NOOP("comandos", "Solicitação de lista de layout de macro RB72")},
    {139, "getDetalheLayoutRb72", QT_TRANSLATE_NOOP("comandos", "Detalhes de layout de macro RB72")},
    {140, "embarcarLayoutRb72", QT_TRANSLATE_NOOP("comandos", "Embarcar layout de macro RB72")},
    {141, "desembarcarLayoutRb72", QT_TRANSLATE_NOOP("comandos", "Desembarcar layout de macro RB72")},
    {142, "getLayoutAtualRb72", QT_TRANSLATE_NOOP("comandos", "Layout de macro RB72 atual")},
    {143, "enviarFormularioMacroRb72", QT_TRANSLATE_NOOP("comandos", "Enviar formulário de macro RB72")},
    {144, "getUltimaImagem", QT_TRANSLATE_NOOP("comandos", "Ver última imagem")},
    {145, "requisitarImagem", QT_TRANSLATE_NOOP("comandos", "Requisitar imagem")},
    {146, "senhaOffline", QT_TRANSLATE_NOOP("comandos", "Senha offline")},
    {147, "inserirEventoKRX600", QT_TRANSLATE_NOOP("comandos", "Inserir alerta ZPT")},
    {148, "excluirEventoKRX600", QT_TRANSLATE_NOOP("comandos", "Excluir alerta ZPT")},
    {149, "atualizarEventoKRX600", QT_TRANSLATE_NOOP("comandos", "Atualizar alerta ZPT")},
    {150, "associarEventoVeiculosKRX600", QT_TRANSLATE_NOOP("comandos", "Associar alerta ZPT")},
    {151, "getEventosEntidadeKRX600", QT_TRANSLATE_NOOP("comandos", "Lista de alertas ZPT")},
    {152, "getAssociacaoEventoVeiculoKRX600", QT_TRANSLATE_NOOP("comandos", "Lista de associação de alertas ZPT")},
    {153, "getMensagensRB72", QT_TRANSLATE_NOOP("comandos", "Mensagens RB72")},
    {154, "tempoEnvioPosicoesIgnDesligada", QT_TRANSLATE_NOOP("comandos", "Comando de tempo de envio de posições ignição desligada")},
    {155, "tempoEnvioPosicoesPanico", QT_TRANSLATE_NOOP("comandos", "Comando de tempo de envio de posições em pânico")},
    {156, "setHorimetro", QT_TRANSLATE_NOOP("comandos", "Comando de ajuste do horímetro")},
    {157, "setHodometro", QT_TRANSLATE_NOOP("comandos", "Comando de ajuste do odômetro")},
    {158, "bloquearGradual", QT_TRANSLATE_NOOP("comandos", "Comando de bloqueio gradual")},
    {159, "fusoHorarioRB72", QT_TRANSLATE_NOOP("comandos", "Comando de fuso horário RB72")},
    {163, "getListaPosImagem", nullptr},
    {165, "getMacroRb72Atual", nullptr},
    {166, "insAcaoEmbarcadaKRX600", QT_TRANSLATE_NOOP("comandos", "Inserção de ação embarcada ZPT")},
    {167, "excluirAcaoEmbarcadaKRX600", QT_TRANSLATE_NOOP("comandos", "Excluir de ação embarcada ZPT")},
    {168, "getAcaoEmbarcadaKRX600", QT_TRANSLATE_NOOP("comandos", "Ação embarcada KRX600")},
    {169, "getAcaoEmbarcadaDetalheKRX600", QT_TRANSLATE_NOOP("comandos", "Detalhe da ação embarcada ZPT")},
    {170, "getAcaoEmbarcadaAtualKRX600", QT_TRANSLATE_NOOP("comandos", "Ação embarcada ZPT atual")},
    {171, "desembarcarLayoutAcaoEmbarcadaKRX600", QT_TRANSLATE_NOOP("comandos", "Desembarcar layout de ações embarcadas ZPT")},
    {172, "embarcarLayoutAcaoEmbarcadaKRX600", QT_TRANSLATE_NOOP("comandos", "Embarcar layout de ações embarcadas ZPT")},
    {173, "insLayoutAcaoEmbarcadaKRX600", QT_TRANSLATE_NOOP("comandos", "Inserção de layout de ações embarcadas ZPT")},
    {174, "excluirLayoutAcaoEmbarcadaKRX600", QT_TRANSLATE_NOOP("comandos", "Excluir layout de ações embarcadas ZPT")},
    {175, "getLayoutAcaoEmbarcadaKRX600", QT_TRANSLATE_NOOP("comandos", "Layout de ações embarcadas ZPT")},
    {176, "getLayoutAcaoEmbarcadaAtualKRX600", QT_TRANSLATE_NOOP("comandos", "Layout de ações embarcadas ZPT atual")},
    {177, "getLayoutAcaoEmbarcadaDetalheKRX600", QT_TRANSLATE_NOOP("comandos", "Detalhes do layout de ações embarcadas ZPT")},
    {178, "getFiltrosMotorista", nullptr},
    {180, "associarMotoristasVeiculo", nullptr},
    {181, "desassociarMotoristasVeiculo", nullptr},
    {182, "getConfigGrupoPonto", nullptr},
    {183, "insConfigGrupoPonto", QT_TRANSLATE_NOOP("comandos", "Comando para inserir a configuração dos grupos de pontos.")},
    {184, "getLayoutsGrupoPonto", nullptr},
    {185, "insLayoutGrupoPonto", QT_TRANSLATE_NOOP("comandos", "Comando para inserir um layout de grupos de pontos.")},
    {186, "getDetalheLayoutGrupoPonto", nullptr},
    {187, "embarcarLayoutGrupoPonto", QT_TRANSLATE_NOOP("comandos", "Comando para embarcar um layout de grupos de pontos.")},
    {188, "desembarcarLayoutGrupoPonto", QT_TRANSLATE_NOOP("comandos", "Comando para desembarcar um layout de grupos de pontos.")},
    {189, "excluirLayoutGrupoPonto", QT_TRANSLATE_NOOP("comandos", "Comando para excluir um layout de grupos de pontos.")},
    {190, "getAreasZpt", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação das áreas ZPT")},
    {191, "inserirAtualizarAreaZpt", QT_TRANSLATE_NOOP("comandos", "Comando de inserção ou atualização de áreas ZPT")},
    {192, "excluirAreaZpt", QT_TRANSLATE_NOOP("comandos", "Comando de exclusão de uma área ZPT")},
    {193, "getGrupoAreasZpt", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de um grupo de áreas ZPT")},
    {194, "inserirGrupoAreasZpt", QT_TRANSLATE_NOOP("comandos", "Comando de inserção de um grupo de áreas ZPT")},
    {195, "getAreasZptGrupo", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação das áreas ZPT de um grupo")},
    {196, "excluirGrupoAreasZpt", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de um grupo de áreas ZPT")},
    {197, "embarcarGrupoAreasZpt", QT_TRANSLATE_NOOP("comandos", "Comando de embarcação de um grupo de áreas ZPT")},
    {198, "desembarcarGrupoAreasZPT", QT_TRANSLATE_NOOP("comandos", "Comando de desembarcação de um grupo de áreas ZPT")},
    {200, "getContraSenhaKRX600", nullptr},
    {201, "decodificaSenha", nullptr},
    {205, "excluirCadastroMotorista", QT_TRANSLATE_NOOP("comandos", "Comando de exclusão de um cadastro de motorista")},
    {206, "getFiliais", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação da lista de motoristas cadastrados")},
    {207, "getGrupoMotoristas", QT_TRANSLATE_NOOP("comandos", "Comando de solcitação do grupo de motoristas cadastrados no sistema")},
    {208, "setVelocidadeMaximaZpt", QT_TRANSLATE_NOOP("comandos", "Comando de velocidade máxima ZPT")},
    {209, "setTempoVelocidadeMaximaZpt", QT_TRANSLATE_NOOP("comandos", "Comando de configurar tempo de análise para velocidade máxima ZPT")},
    {210, "getMensagemAudioZpt", nullptr},
    {211, "setVelocidadeMinimaZpt", QT_TRANSLATE_NOOP("comandos", "Comando de velocidade mínima ZPT")},
    {212, "setTempoVelocidadeMinimaZpt", QT_TRANSLATE_NOOP("comandos", "Comando de configurar tempo de análise para velocidade mínima ZPT")},
    {213, "disparoAudioZpt", QT_TRANSLATE_NOOP("comandos", "Comando de disparo de áudio ZPT")},
    {214, "setModoSeguroEntradas", QT_TRANSLATE_NOOP("comandos", "Comando de modo seguro de entradas")},
    {215, "setModoSeguroSaidas", QT_TRANSLATE_NOOP("comandos", "Comando de modo seguro de saídas")},
    {216, "exibirSenhaMotorista", QT_TRANSLATE_NOOP("comandos", "Comando para visualização da senha do motorista")},
    {217, "getMotorista", nullptr},
    {218, "getLayoutGruposPontoAtual", QT_TRANSLATE_NOOP("comandos", "Comando para obtenção do layout do grupo de pontos atual")},
    {219, "getPontosReferenciaEmbarcadosZpt", nullptr},
    {220, "uploadSequenciaMacroRb72", QT_TRANSLATE_NOOP("comandos", "Comando de upload de sequência de macro Rb72")},
    {221, "embarcarSequenciaPontosZpt", QT_TRANSLATE_NOOP("comandos", "Comando de upload de sequência de pontos de referência")},
    {222, "getMotoristasEmbarcados", QT_TRANSLATE_NOOP("comandos", "Comando para obtenção da lista de motoristas embarcados para um veículo.")},
    {223, "resetarEstadoAlarme", QT_TRANSLATE_NOOP("comandos", "Comando resetar alarme limpando o perfil de segurança.")},
    {224, "undoEstadoAlarme", QT_TRANSLATE_NOOP("comandos", "Comando resetar alarme mantendo o perfil de segurança.")},
    {225, "setarSenhaCoacao", QT_TRANSLATE_NOOP("comandos", "Comando para configurar senha de coação.")},
    {226, "getConfigGrupoAreasZpt", QT_TRANSLATE_NOOP("comandos", "Comando para obter a lista de configuração dos grupos de áreas ZPT.")},
    {227, "insConfigGrupoAreasZpt", QT_TRANSLATE_NOOP("comandos", "Comando para inserir a configuração do grupo de áreas ZPT.")},
    {228, "getLayoutsGrupoAreasZpt", QT_TRANSLATE_NOOP("comandos", "Comando para obter os layouts dos grupo de áreas ZPT.")},
    {229, "getDetalheLayoutGrupoAreasZpt", QT_TRANSLATE_NOOP("comandos", "Comando para obter os detalhes de um grupo de áreas ZPT.")},
    {230, "excluirLayoutGrupoAreasZpt", QT_TRANSLATE_NOOP("comandos", "Comando para excluir um grupo de áreas ZPT.")},
    {231, "insLayoutGrupoAreasZpt", QT_TRANSLATE_NOOP("comandos", "Comando para inserir um layout de um grupo de áreas ZPT.")},
    {232, "embarcarLayoutGrupoAreasZpt", QT_TRANSLATE_NOOP("comandos", "Comando para embarcar um layout de um grupo de áreas ZPT.")},
    {233, "desembarcarLayoutGrupoAreasZpt", QT_TRANSLATE_NOOP("comandos", "Comando para desembarcar um layout de um grupo de áreas ZPT.")},
    {235, "embarcarGrupoPontosMulti", QT_TRANSLATE_NOOP("comandos", "Comando de embarcar grupo de pontos")},
    {236, "desembarcarGrupoPontosMulti", QT_TRANSLATE_NOOP("comandos", "Comando de desembarcar grupo de pontos")},
    {257, "getVeiculosGerenciadora", QT_TRANSLATE_NOOP("comandos", "Comando de veículos gerenciadora")},
    {258, "logDesconexao", QT_TRANSLATE_NOOP("comandos", "Comando de envio de log de desconexão")},
    {259, "setPermissaoEspecial", QT_TRANSLATE_NOOP("comandos", "Comando para configurar permissão especial")},
    {260, "inserirPontoRefEvento", QT_TRANSLATE_NOOP("comandos", "Comando para inserir ponto de referência de uma ocorrência")},
    {261, "getSequenciaMacroRb72", QT_TRANSLATE_NOOP("comandos", "Comando para obter lista de sequência de macro Rb72")},
    {262, "getDetalheSequenciaMacroRb72", QT_TRANSLATE_NOOP("comandos", "Comando para obter detalhes de sequência de macro Rb72")},
    {263, "excluirSequenciaMacroRb72", QT_TRANSLATE_NOOP("comandos", "Comando para excluir de sequência de macro Rb72")},
    {264, "embarcarSequenciaMacroRb72", QT_TRANSLATE_NOOP("comandos", "Comando para embarcar de sequência de macro Rb72")},
    {265, "desembarcarSequenciaMacroRb72", QT_TRANSLATE_NOOP("comandos", "Comando para desembarcar de sequência de macro Rb72")},
    {266, "trocarRotaVeiculoOperacao", QT_TRANSLATE_NOOP("comandos", "Comando para troca de rota em operação")},
    {267, "atualizarRota2", QT_TRANSLATE_NOOP("comandos", "Comando de atualizar rota")},
    {268, "inserirRota2", QT_TRANSLATE_NOOP("comandos", "Comando de inserção de rota")},
    {269, "iniOperacaoSequenciamentoMacroRb72", QT_TRANSLATE_NOOP("comandos", "Comando de início de operação sequenciamento macro")},
    {271, "registraLogout", QT_TRANSLATE_NOOP("comandos", "Comando de registro de logout")},
    {274, "configurarCorIconeVeiculos", QT_TRANSLATE_NOOP("comandos", "Comando para configurar a cor do ícone dos veículos")},
    {275, "inserirEventoYrq", QT_TRANSLATE_NOOP("comandos", "Comando de inserir alerta YRQ")},
    {276, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de excluir alerta YRQ")},
    {277, "atualizarEventoYrq", QT_TRANSLATE_NOOP("comandos", "Comando de atualizar alerta YRQ")},
    {278, "associarEventoVeiculosYrq", QT_TRANSLATE_NOOP("comandos", "Comando de associar alerta a veículos YRQ")},
    {279, "getEventosEntidadeYrq", QT_TRANSLATE_NOOP("comandos", "Comando de alertas YRQ/LMU-800")},
    {280, "getAssociacaoEventoVeiculoYrq", QT_TRANSLATE_NOOP("comandos", "Comando de associação de alertas YRQ/LMU-800")},
    {281, "inserirEventoMotos", QT_TRANSLATE_NOOP("comandos", "Comando de inserir alerta Motos")},
    {282, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de excluir alerta Motos")},
    {283, "atualizarEventoMotos", QT_TRANSLATE_NOOP("comandos", "Comando de atualizar alerta Motos")},
    {284, "associarEventoVeiculosMotos", QT_TRANSLATE_NOOP("comandos", "Comando de associar alerta a veículos Motos")},
    {285, "getEventosEntidadeMotos", QT_TRANSLATE_NOOP("comandos", "Comando de alertas Motos")},
    {286, "getAssociacaoEventoVeiculoMotos", QT_TRANSLATE_NOOP("comandos", "Comando de associação de alertas Motos")},
    {314, "inserirAtualizarMotorista", QT_TRANSLATE_NOOP("comandos", "Comando para inserção ou atualização de um motorista")},
    {315, "getDetalheMotorista", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de dados sobre um motorista")},
    {316, "getListaMotoristas", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação da lista de motoristas")},
    {317, "getMotoristas", nullptr},
    {319, "getSenhaMotoPadrao", QT_TRANSLATE_NOOP("comandos", "Comando para obter as últimas senhas do motorista padrão do veículo.")},
    {324, "inserirEventoPlonvatra", QT_TRANSLATE_NOOP("comandos", "Comando de inserir alertas Plonvatra")},
    {325, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de excluir alertas Plonvatra")},
    {326, "atualizarEventoPlonvatra", QT_TRANSLATE_NOOP("comandos", "Comando de atualizar alertas Plonvatra")},
    {327, "associarEventoVeiculosPlonvatra", QT_TRANSLATE_NOOP("comandos", "Comando de associação de alertas Plonvatra")},
    {328, "getEventosEntidadePlonvatra", QT_TRANSLATE_NOOP("comandos", "Comando de alertas Plonvatra")},
    {329, "getAssociacaoEventoVeiculoPlonvatra", QT_TRANSLATE_NOOP("comandos", "Comando de associação de alertas Plonvatra")},
    {330, "inserirEventoQuenzilLight", QT_TRANSLATE_NOOP("comandos", "Comando de inserir alertas Quenzil Light")},
    {331, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de excluir alertas Quenzil Light")},
    {332, "atualizarEventoQuenzilLight", QT_TRANSLATE_NOOP("comandos", "Comando de atualizar alertas Quenzil Light")},
    {333, "associarEventoVeiculosQuenzilLight", QT_TRANSLATE_NOOP("comandos", "Comando de associação de alertas Quenzil Light")},
    {334, "getEventosEntidadeQuenzilLight", QT_TRANSLATE_NOOP("comandos", "Comando de alertas Quenzil Light")},
    {335, "getAssociacaoEventoVeiculoQuenzilLight", QT_TRANSLATE_NOOP("comandos", "Comando de associação de alertas Quenzil Light")},
    {336, "atuPanicoTeste", nullptr},
    {337, "insPanicoTeste", QT_TRANSLATE_NOOP("comandos", "Comando de definir teste de pânico para veiculo executado com sucesso")},
    {338, "isLoginGerenciadora", nullptr},
    {339, "inserirEventoMoviraDadevorizeri", QT_TRANSLATE_NOOP("comandos", "Comando de inserir alertas Movira Dadevorizeri")},
    {340, nullptr, QT_TRANSLATE_NOOP("comandos", "Comando de excluir alertas Movira Dadevorizeri")},
    {341, "atualizarEventoMoviraDadevorizeri", QT_TRANSLATE_NOOP("comandos", "Comando de atualizar alertas Movira Dadevorizeri")},
    {342, "associarEventoVeiculosMoviraDadevorizeri", QT_TRANSLATE_NOOP("comandos", "Comando de associação de alertas Movira Dadevorizeri")},
    {343, "getEventosEntidadeMoviraDadevorizeri", QT_TRANSLATE_NOOP("comandos", "Comando de alertas Quenzil Light")},
    {344, "getAssociacaoEventoVeiculoMoviraDadevorizeri", QT_TRANSLATE_NOOP("comandos", "Comando de associação de alertas Movira Dadevorizeri")},
    {345, "getAutorizacaoChat", nullptr},
    {346, "listVeiculosPanicoTeste", nullptr},
    {347, "getGruposFeriados", nullptr},
    {348, "getFeriados", nullptr},
    {349, "insereAtualizaGrupoFeriado", nullptr},
    {350, "getRelatoriosTDgerados", nullptr},
    {352, "atualizarTecladoPRV8", nullptr},
    {353, "getLayoutPRV8", nullptr},
    {354, "getDetalhesLayoutPRV8", nullptr},
    {355, "excluirLayoutTecladoPRV8", nullptr},
    {356, "buscarVeiculosEmbarcadosPRV8", nullptr},
    {357, "embarcarTecladoPRV8", QT_TRANSLATE_NOOP("comandos", "Layout PRV8 Embarcado com Sucesso")},
    {358, "desembarcarLayoutPRV8", QT_TRANSLATE_NOOP("comandos", "Layout PRV8 Desembarcado com Sucesso")},
    {359, "fusoHorarioPRV8", QT_TRANSLATE_NOOP("comandos", "Comando de fuso horário PRV8")},
    {360, "decodificaSenhaPRV8", nullptr},
    {361, "getLayoutAtualPRV8", nullptr},
    {362, "getTiposTempoDirecao", nullptr},
    {363, "getMacroRb72", nullptr},
    {364, "setTipoTempoDirecaoMacroRb72", QT_TRANSLATE_NOOP("comandos", "Comando para configurar o tipo de tempo de direção da macro RB72")},
    {366, "inserirAtualizaRotinaAgendada", nullptr},
    {367, "getRotinasAgendadas", nullptr},
    {368, "getClientes", QT_TRANSLATE_NOOP("comandos", "Comando de clientes frame")},
    {369, "decodificaSenhaTOVLIN", nullptr},
    {370, "gerarContraSenhaTOVLIN", nullptr},
    {371, "getLoginsRestricao", nullptr},
    {372, "getPerfilRestricao", nullptr},
    {373, "getIpsRestricao", nullptr},
    {374, "insertUpdatePerfilRestracaoIP", QT_TRANSLATE_NOOP("comandos", "Perfil salvo com sucesso.")},
    {375, "setLoginsRestricao", QT_TRANSLATE_NOOP("comandos", "Atualização realizada com sucesso")},
    {376, "removePerfilRestricao", QT_TRANSLATE_NOOP("comandos", "Perfil removido com sucesso")},
    {377, "getNotificacaoMovira", nullptr},
    {378, "iuGrupoRotograma", nullptr},
    {379, "iuGrupoRotograma", nullptr},
    {382, "embarqueLayoutRotograma", QT_TRANSLATE_NOOP("comandos", "Embarque de Layout de Rotograma Falado enviado")},
    {383, "embarqueLayoutRotograma", QT_TRANSLATE_NOOP("comandos", "Desembarque de Layout de Rotograma Falado enviado")},
    {384, "concluirNotificacoes", QT_TRANSLATE_NOOP("comandos", "Notificação concluida com sucesso")},
    {385, "getNotificacaoMoviraNaoConcluidas", nullptr},
    {386, "getMapaImagem", nullptr},
    {387, "inserirGrupoVeiculos", QT_TRANSLATE_NOOP("comandos", "Inserção de grupo de veículos")},
    {388, "carregarGrupoVeiculos", nullptr},
    {389, "carregarVeiculosGruposVeiculos", nullptr},
    {390, "associarVeiculosGruposVeiculos", nullptr},
    {391, "carregarVeiculosGruposVeiculosSelecionados", nullptr},
    {392, "excluirGrupoVeiculos", QT_TRANSLATE_NOOP("comandos", "Exclusão de grupo de veículos")},
    {393, "checkLoginsAntesDeExcluir", nullptr},
    {394, "getInfoSemParametro", nullptr},
    {395, "getInfoSemParametro", nullptr},
    {396, "setAcoesRotograma", nullptr},
    {397, "iuLayoutRotograma", nullptr},
    {398, "iuLayoutRotograma", nullptr},
    {399, "getInfoSemParametro", nullptr},
    {400, "atualizarGrupoVeiculos", QT_TRANSLATE_NOOP("comandos", "Alteração de grupo de veículos")},
    {401, "carregarGrupoVeiculosLogin", nullptr},
    {402, "carregarGrupoVeiculosSelecionadosLogin", nullptr},
    {403, "associarGruposVeiculosLogin", nullptr},
    {404, "carregarFilhosGruposVeiculos", nullptr},
    {405, "getOcoPendVeiooid", nullptr},
    {410, "getAreas", QT_TRANSLATE_NOOP("comandos", "Comando de solicitação de áreas")},
    {411, "getAreaCircular", QT_TRANSLATE_NOOP("comandos", "Falha ao carregar areas circulares")},
    {412, "excluirAreaCircular", QT_TRANSLATE_NOOP("comandos", "Excluir área circular")},
    {413, "autenticacaoAreaOnline", QT_TRANSLATE_NOOP("comandos", "Autenticar áreas online")},
    {414, "getInfoSemParametro", nullptr},
    {415, "associarPontoAreaGrupoRotograma", nullptr},
    {416, "inserirAtualizarAreaComDescricao", QT_TRANSLATE_NOOP("comandos", "Comando de inserir área com descrição")},
    {417, "inserirAtualizarAreaCircular", QT_TRANSLATE_NOOP("comandos", "Comando de inserir área circular")},
    {418, "insereRegraTempoDirecao", nullptr},
    {419, "excluirRegraTempoDirecao", QT_TRANSLATE_NOOP("comandos", "Excluir regra de tempo de direção")},
    {420, "getTempoDirecaoRegras", nullptr},
    {421, "getListaIdiomas", nullptr},
    {422, "getUserConfigs", QT_TRANSLATE_NOOP("comandos", "Comando para obter as configurações do login do usuário")},
    {423, "setUserConfigs", QT_TRANSLATE_NOOP("comandos", "Comando para salvar as configurações do login do usuário")},
    {424, "pausaAutomatica", QT_TRANSLATE_NOOP("comandos", "Pausa automática")},
    {425, "carregarJustificativas", QT_TRANSLATE_NOOP("comandos", "Obter justificativa")},
    {426, "atualizaJustificativas", QT_TRANSLATE_NOOP("comandos", "Atualizar justificativa")},
    {427, "apagaJustificativas", QT_TRANSLATE_NOOP("comandos", "Apagar justificativa")},
    {428, "buscaMacroAjusteTempoDirecao", QT_TRANSLATE_NOOP("comandos", "Obter macros para ajuste manual")},
    {429, "atualizaMacroAjuste", QT_TRANSLATE_NOOP("comandos", "Inserção manual de macro")},
    {430, "excluirMacroAjuste", QT_TRANSLATE_NOOP("comandos", "Remoção manual de macro")},
    {431, "decodificaSenhaVNP830", nullptr},
    {432, "gerarContraSenhaVNP830", nullptr},
    {433, "getJustificativasAusencia", nullptr},
    {434, "salvarEditarExcluirAusencia", QT_TRANSLATE_NOOP("comandos", "Atualizar ausência")},
    {435, "getAusencias", nullptr},
    {436, "alteraRegraTempoDirecao", nullptr},
    {437, "salvarEditarGrupoMotorista", QT_TRANSLATE_NOOP("comandos", "Atualizar grupo de motoristas")},
    {438, "excluirGrupoMotorista", QT_TRANSLATE_NOOP("comandos", "Apagar grupo de motoristas")},
    {439, "getMotoristaGrupo", QT_TRANSLATE_NOOP("comandos", "Obter motoristas do grupo")},
    {440, "getDadosMotoristas", nullptr},
    {441, "setGrupoMotorista", nullptr},
    {442, "getTDRegras", nullptr},
    {443, "carregarGrupoVeiculosRegra1", nullptr},
    {444, "carregarGrupoVeiculosRegra2", nullptr},
    {445, "insertGrupoRegra", nullptr},
    {446, "carregaFrases", QT_TRANSLATE_NOOP("comandos", "Obter Frase")},
    {447, "atualizaFrases", QT_TRANSLATE_NOOP("comandos", "Atualizar Frase")},
    {448, "apagaFrases", QT_TRANSLATE_NOOP("comandos", "Apagar Frase")},
    {449, "enviarRastreabilidade", QT_TRANSLATE_NOOP("comandos", "Enviar rastreabilidade")},
    {450, "getContexto", nullptr},
    {451, "logDtDownload", QT_TRANSLATE_NOOP("comandos", "Registrar download de relatório de tempo de direção")},
    {452, "getAreaSetas", nullptr},
    {453, "inserirAtualizarSeta", QT_TRANSLATE_NOOP("comandos", "Atualizar setas da área")},
    {454, "getRotogramaEmbarque", nullptr},
    {455, "autenticacaoAreaSetas", nullptr},
    {457, "getAreaMinima", QT_TRANSLATE_NOOP("comandos", "Comando para buscar o valor da área minima")},
};

// Replies without data: one generic handler consumes the block and accepts the command.
const quint16 kGenericos[] = {
    2, 3, 7, 9, 10, 11, 12, 13, 14, 24, 25, 28, 29, 30, 31, 33,
    34, 37, 39, 40, 45, 48, 49, 50, 51, 53, 56, 57, 60, 63, 65, 67,
    69, 72, 73, 74, 75, 76, 77, 91, 92, 93, 94, 95, 96, 98, 101, 102,
    104, 107, 108, 109, 114, 116, 119, 120, 122, 126, 128, 130, 137, 140, 141, 143,
    147, 148, 150, 154, 155, 156, 157, 158, 159, 167, 171, 172, 173, 174, 183, 185,
    187, 188, 189, 192, 196, 197, 198, 205, 208, 209, 211, 212, 213, 214, 215, 216,
    223, 224, 225, 227, 230, 231, 232, 233, 258, 259, 260, 263, 266, 267, 269, 271,
    357, 358, 359, 364, 374, 375, 376, 382, 383, 384, 387, 392, 396, 398, 400, 412,
    415, 416, 417, 419, 423, 424, 426, 427, 429, 430, 434, 437, 438, 439, 447, 448,
    449, 451, 453,
};

// Replies whose handler is not named after the request.
struct tratadorEspecial
{
    // Written straight into a name table, without a look at kCodigos. A row for a code missing
    // there would give it a handler while protocoloConhece still denied the code, so the two lists
    // have to be kept in step. The same type serves replies in kEspeciais and refusals in
    // kRecusasEspeciais; which of the two tables a row changes depends only on the array it stands
    // in.
    quint16 codigo;
    // The complete handler name, prefix included, unlike requisicao. It has to match a name of
    // kEscritos character for character, case included. A misspelt name still compiles, and
    // escrito then turns it into stub_comando without any message.
    const char* nome;
};

// Applied after the derived names and after kGenericos, so a row here wins over both. Case alone
// can call for one: 145 would derive ack_requisitarImagem, while the handler is
// ack_RequisitarImagem. For 363 the derived name would be ack_getMacroRb72, which exists but is
// the handler of 134, so without its row the reply would reach the wrong reader. The row of 0 does
// the reverse and puts the stub back over ack_keepAlive. Some rows, such as 23, repeat the derived
// name and change nothing.
const tratadorEspecial kEspeciais[] = {
    {0, "stub_comando"},
    {16, "stub_comando"},
    {43, "stub_comando"},
    {83, "stub_comando"},
    {84, "stub_comando"},
    {1, "ack_login"},
    {4, "ack_getClientes"},
    {368, "ack_getClientes"},
    {23, "ack_inserirRota"},
    {110, "ack_inserirRota"},
    {268, "ack_inserirRota"},
    {105, "ack_getMapaImagem"},
    {386, "ack_getMapaImagem"},
    {180, "ack_embarquemot_multiplo"},
    {181, "ack_embarquemot_multiplo"},
    {20, "ack_associarEventoVeiculo"},
    {26, "ack_getRota"},
    {44, "ack_inserirGrupo"},
    {87, "ack_delAcaoEmbarcada"},
    {89, "ack_getAcaoEmbarcadaDetalhe"},
    {97, "ack_inserirLayoutMacro"},
    {100, "ack_getLayoutMacroDetalhe"},
    {133, "ack_delMacroRB72"},
    {134, "ack_getMacroRb72"},
    {145, "ack_RequisitarImagem"},
    {163, "ack_listaPosImagem"},
    {200, "ack_getContraSenha"},
    {319, "ack_getSenhaMotoristaPadrao"},
    {337, "ack_panicoTeste"},
    {347, "ack_getGrupoFeriados"},
    {363, "ack_getMacroComTipoRb72"},
    {366, "ack_inserirAtualizarRotinaAgendada"},
    {393, "ack_checkLoginsAssociadosAGrupo"},
    {394, "ack_getRotogramas"},
    {395, "ack_getGruposRotograma"},
    {399, "ack_getMensagensRotogramas"},
    {410, "ack_getArea"},
    {414, "ack_getPontosAreasRotograma"},
    {418, "ack_inserirAtualizarRegraTempoDirecao"},
    {420, "ack_getRegrasTempoDirecao"},
    {425, "ack_getJustificativaTempoDirecao"},
    {428, "ack_getMacrosAjuste"},
    {436, "ack_atualizarRegraTempoDirecao"},
    {442, "ack_getRegrasTD"},
    {445, "ack_insertGrupoRegraOk"},
    {446, "ack_getFrase"},
    {454, "ack_getLayoutRotogramaEmbarcado"},
};

// The alert codes of the five device lines share the six handlers of the YRQ line, by their
// place in the line's run of six codes.
const quint16 kLinhasAlerta[] = {275, 281, 324, 330, 339};
// The position in this array is the offset inside a run: insert, delete, update, associate, list,
// list of associations. Code 284 is 281 + 3, so it gets ack_associarEventoVeiculoYrq. A device
// line can join kLinhasAlerta only if its six codes are consecutive and in this order. The loop
// that reads the array has its limit of 6 written out, so an extra name here is not picked up
// until that limit changes too.
const char* const kTratadoresAlerta[] = {"ack_inserirEventoYrq", "ack_excluirEventoYrq", "ack_atualizarEventoYrq",
                                         "ack_associarEventoVeiculoYrq", "ack_getEventosEntidadeYrq",
                                         "ack_getAssociacaoEventoVeiculoYrq"};

// Refusals with a handler of their own; every other code of kCodigos gets nack_generico.
const tratadorEspecial kRecusasEspeciais[] = {
    {0, "stub_comando"},        {43, "stub_comando"},        {1, "nack_login"},
    {42, "nack_login"},         {4, "nack_processaLogin"},   {5, "nack_processaLogin"},
    {6, "nack_processaLogin"},  {8, "nack_processaLogin"},   {368, "nack_processaLogin"},
    {220, "nack_generico_erro_traduzido"}, {374, "stub_comando"},
};

// The index is the event code itself: 5 is evt_posicao and 9 is evt_notificacao_movira. Inserting
// a name in the middle would renumber the events after it, so new ones go at the end together with
// a larger QTD_EVENTOS. Raising QTD_EVENTOS alone leaves null pointers at the tail. They become
// empty names, which escrito resolves to the stub, so such an event has no handler of its own
// until its name is added.
const char* const kEventos[comandos::QTD_EVENTOS] = {
    "stub_comando",    "evt_atuCliente", "evt_atuVeiculo",    "evt_remCliente",
    "evt_remVeiculo",  "evt_posicao",    "evt_ocorrencia",    "evt_atuOcorrencia",
    "evt_popup",       "evt_notificacao_movira",
};

// The fallback of descricaoComando. It reaches tr through a variable, where the translation tools
// cannot see the text, so the marking has to be done here on the literal.
const char kNaoDefinida[] = QT_TRANSLATE_NOOP("comandos", "Resposta de comando não definida");

// Requests that insert a record when their id is 0 and update the record of that id otherwise
// (their ticket keeps the id): what an update is called.
struct atualizacaoConhecida
{
    // Has to be a code whose row in kCodigos words the insertion, because that text remains the
    // answer whenever the request turns out not to be an update.
    quint16 codigo;
    // Marked for translation but not translated, like the texts of kCodigos; the two-argument
    // descricaoComando calls tr on it.
    const char* descricao;
};

// A code may be listed only if its request keeps the record id as a plain number in parametros.
// For other codes a number there can mean something else, and a nonzero one would be reported as
// an update. Code 127 fits: its own description says insertion and this one says alteration. Codes
// that are absent keep a single description whatever their parameters hold.
const atualizacaoConhecida kAtualizacoes[] = {
    {127, QT_TRANSLATE_NOOP("comandos", "Alteração de grupo de comandos")},
};

// The handlers written so far. A name of the tables that is not here stands in its table as
// stub_comando until its handler is written; later groups of handlers add their lines here.
struct tratadorEscrito
{
    // The search key of escrito, compared with the names that preencherTabelas has put together.
    // It is text produced by the TRATADOR macro, a string literal, so the pointer stays valid for
    // the whole run.
    const char* nome;
    // A pointer to a member function: it holds no object, so this table can be constant and a
    // comandos instance is needed only when the handler is called. Each function listed needs the
    // signature of Tratador, or its row does not compile.
    comandos::Tratador tratador;
};

// Builds the text and the pointer from the same token, so a row cannot pair one handler's name
// with another handler's function. TRATADOR(ack_login) becomes {"ack_login",
// &comandos::ack_login}. A handler that is not declared in the class stops the build here, whereas
// a wrong name in the other tables only shows up as a stub at run time. The macro is undefined
// right after the table, since its name is of no use elsewhere.
#define TRATADOR(nome) {#nome, &comandos::nome}

// The only link between the names of the other tables and real functions. Writing a handler is not
// enough: until its line stands here, its codes still go to the stub and tratadorDisponivel
// answers false for them. One line serves each code that resolves to the name, so ack_generico
// appears once although kGenericos lists well over a hundred codes. Order does not affect the
// result while names are unique, and the group comments are only for finding one's way.
const tratadorEscrito kEscritos[] = {
    TRATADOR(stub_comando),
    // frame and login
    TRATADOR(ack_generico),
    TRATADOR(ack_login),
    TRATADOR(ack_report),
    TRATADOR(ack_getClientes),
    TRATADOR(ack_getAtuadores),
    TRATADOR(ack_getVeiculos),
    TRATADOR(ack_getLastVeiculos),
    TRATADOR(ack_getOcorrenciasPendentes),
    TRATADOR(ack_getOcoPendVeiooid),
    TRATADOR(ack_getRelatorios2),
    TRATADOR(ack_getAutorizacaoChat),
    TRATADOR(ack_isLoginGerenciadora),
    // login-time lists and notifications
    TRATADOR(ack_getListaIdiomas),
    TRATADOR(ack_getVeiculosGerenciadora),
    TRATADOR(ack_getNotificacaoMovira),
    TRATADOR(ack_getNotificacaoMoviraNaoConcluidas),
    TRATADOR(ack_configurarCorIconeVeiculos),
    // user settings and edition
    TRATADOR(ack_getUserConfigs),
    TRATADOR(ack_getContexto),
    // reports, images, places, point groups, ZPT areas, embedded actions
    TRATADOR(ack_relatorioPosicoes),
    TRATADOR(ack_relatorioMensagens),
    TRATADOR(ack_getNotas),
    TRATADOR(ack_relatorioOperacao),
    TRATADOR(ack_relatorioLoginOnline),
    TRATADOR(ack_panicoTeste),
    TRATADOR(ack_atuPanicoTeste),
    TRATADOR(ack_listVeiculosPanicoTeste),
    TRATADOR(ack_getRelatorio2),
    TRATADOR(ack_getMapaImagem),
    TRATADOR(ack_getMapaEndereco),
    TRATADOR(ack_getUltimaImagem),
    TRATADOR(ack_RequisitarImagem),
    TRATADOR(ack_listaPosImagem),
    TRATADOR(ack_inserirRota),
    TRATADOR(ack_getRota),
    TRATADOR(ack_getPontosRota),
    TRATADOR(ack_inserirArea),
    TRATADOR(ack_getArea),
    TRATADOR(ack_getPontosArea),
    TRATADOR(ack_inserirPontoReferencia),
    TRATADOR(ack_getPontosReferencia),
    TRATADOR(ack_getPontoReferencia),
    TRATADOR(ack_getAreaCircular),
    TRATADOR(ack_autenticacaoAreaOnline),
    TRATADOR(ack_getAreaMinima),
    TRATADOR(ack_inserirGrupo),
    TRATADOR(ack_manipularGrupoPontoAlvo),
    TRATADOR(ack_getGrupo),
    TRATADOR(ack_getPontosGrupo),
    TRATADOR(ack_getGrupoAtual),
    TRATADOR(ack_getConfigGrupoPonto),
    TRATADOR(ack_getLayoutsGrupoPonto),
    TRATADOR(ack_getDetalheLayoutGrupoPonto),
    TRATADOR(ack_getLayoutGruposPontoAtual),
    TRATADOR(ack_getPontosReferenciaEmbarcadosZpt),
    TRATADOR(ack_embarcarSequenciaPontosZpt),
    TRATADOR(ack_embarcarGrupoPontosMulti),
    TRATADOR(ack_desembarcarGrupoPontosMulti),
    TRATADOR(ack_getAreasZpt),
    TRATADOR(ack_inserirAtualizarAreaZpt),
    TRATADOR(ack_getGrupoAreasZpt),
    TRATADOR(ack_inserirGrupoAreasZpt),
    TRATADOR(ack_getAreasZptGrupo),
    TRATADOR(ack_getMensagemAudioZpt),
    TRATADOR(ack_getConfigGrupoAreasZpt),
    TRATADOR(ack_getLayoutsGrupoAreasZpt),
    TRATADOR(ack_getDetalheLayoutGrupoAreasZpt),
    TRATADOR(ack_insAcaoEmbarcada),
    TRATADOR(ack_delAcaoEmbarcada),
    TRATADOR(ack_getAcaoEmbarcada),
    TRATADOR(ack_getAcaoEmbarcadaDetalhe),
    TRATADOR(ack_getAcaoEmbarcadaAtual),
    TRATADOR(ack_insAcaoEmbarcadaKRX600),
    TRATADOR(ack_getAcaoEmbarcadaKRX600),
    TRATADOR(ack_getAcaoEmbarcadaDetalheKRX600),
    TRATADOR(ack_getAcaoEmbarcadaAtualKRX600),
    TRATADOR(ack_getLayoutAcaoEmbarcadaKRX600),
    TRATADOR(ack_getLayoutAcaoEmbarcadaAtualKRX600),
    TRATADOR(ack_getLayoutAcaoEmbarcadaDetalheKRX600),

    // alerts, command management, keypad terminals
    TRATADOR(ack_inserirEvento),
    TRATADOR(ack_excluirEvento),
    TRATADOR(ack_atualizarEvento),
    TRATADOR(ack_associarEventoVeiculo),
    TRATADOR(ack_getEventosEntidade),
    TRATADOR(ack_getAssociacaoEventoVeiculo),
    TRATADOR(ack_atualizarEventoKRX600),
    TRATADOR(ack_getEventosEntidadeKRX600),
    TRATADOR(ack_getAssociacaoEventoVeiculoKRX600),
    TRATADOR(ack_inserirEventoYrq),
    TRATADOR(ack_excluirEventoYrq),
    TRATADOR(ack_atualizarEventoYrq),
    TRATADOR(ack_associarEventoVeiculoYrq),
    TRATADOR(ack_getEventosEntidadeYrq),
    TRATADOR(ack_getAssociacaoEventoVeiculoYrq),
    TRATADOR(ack_cancelarComando),
    TRATADOR(ack_getComandosPendentes),
    TRATADOR(ack_getConfTempoExp),
    TRATADOR(ack_inserirGrupoComando),
    TRATADOR(ack_getGrupoComando),
    TRATADOR(ack_getDispositivosInibidos),
    TRATADOR(ack_atualizarLayoutTeclado),
    TRATADOR(ack_getLayoutTeclado),
    TRATADOR(ack_getDetalhesLayoutTeclado),
    TRATADOR(ack_getLayoutAtual),
    TRATADOR(ack_getMensagensRB64),
    TRATADOR(ack_inserirLayoutMacro),
    TRATADOR(ack_getLayoutMacro),
    TRATADOR(ack_getLayoutMacroDetalhe),
    TRATADOR(ack_getLayoutQLTRAtual),
    TRATADOR(ack_getMensagensQLTR),
    TRATADOR(ack_insLayoutAvl),
    TRATADOR(ack_getLayoutAvl),
    TRATADOR(ack_getDetalheLayoutAvl),
    TRATADOR(ack_getLayoutAtualAvl),
    TRATADOR(ack_insMacroRb72),
    TRATADOR(ack_delMacroRB72),
    TRATADOR(ack_getMacroRb72),
    TRATADOR(ack_getDetalheMacroRb72),
    TRATADOR(ack_insLayoutRb72),
    TRATADOR(ack_getLayoutRb72),
    TRATADOR(ack_getDetalheLayoutRb72),
    TRATADOR(ack_getLayoutAtualRb72),
    TRATADOR(ack_getMensagensRB72),
    TRATADOR(ack_getMacroRb72Atual),
    TRATADOR(ack_uploadSequenciaMacroRb72),
    TRATADOR(ack_getSequenciaMacroRb72),
    TRATADOR(ack_getDetalheSequenciaMacroRb72),
    TRATADOR(ack_embarcarSequenciaMacroRb72),
    TRATADOR(ack_desembarcarSequenciaMacroRb72),
    TRATADOR(ack_getMacroComTipoRb72),
    TRATADOR(ack_atualizarTecladoPRV8),
    TRATADOR(ack_getLayoutPRV8),
    TRATADOR(ack_getDetalhesLayoutPRV8),
    TRATADOR(ack_excluirLayoutTecladoPRV8),
    TRATADOR(ack_buscarVeiculosEmbarcadosPRV8),
    TRATADOR(ack_getLayoutAtualPRV8),

    // users, vehicle groups, drivers, terminal passwords, driving time, route sheets
    TRATADOR(ack_inserirLogin),
    TRATADOR(ack_excluirLogin),
    TRATADOR(ack_getLogins),
    TRATADOR(ack_atualizarLogin),
    TRATADOR(ack_getAssociacaoLoginVeiculo),
    TRATADOR(ack_getLoginsRestricao),
    TRATADOR(ack_getPerfilRestricao),
    TRATADOR(ack_getIpsRestricao),
    TRATADOR(ack_carregarGrupoVeiculos),
    TRATADOR(ack_carregarVeiculosGruposVeiculos),
    TRATADOR(ack_associarVeiculosGruposVeiculos),
    TRATADOR(ack_carregarVeiculosGruposVeiculosSelecionados),
    TRATADOR(ack_checkLoginsAssociadosAGrupo),
    TRATADOR(ack_carregarGrupoVeiculosLogin),
    TRATADOR(ack_carregarGrupoVeiculosSelecionadosLogin),
    TRATADOR(ack_associarGruposVeiculosLogin),
    TRATADOR(ack_carregarFilhosGruposVeiculos),
    TRATADOR(ack_carregarGrupoVeiculosRegra1),
    TRATADOR(ack_carregarGrupoVeiculosRegra2),
    TRATADOR(ack_getFiltrosMotorista),
    TRATADOR(ack_getMotoristas),
    TRATADOR(ack_getDadosMotoristas),
    TRATADOR(ack_setGrupoMotorista),
    TRATADOR(ack_getListaMotoristas),
    TRATADOR(ack_getDetalheMotorista),
    TRATADOR(ack_inserirAtualizarMotorista),
    TRATADOR(ack_getFiliais),
    TRATADOR(ack_getGrupoMotoristas),
    TRATADOR(ack_getMotorista),
    TRATADOR(ack_getMotoristasEmbarcados),
    TRATADOR(ack_embarquemot_multiplo),
    TRATADOR(ack_senhaOffline),
    TRATADOR(ack_getContraSenha),
    TRATADOR(ack_decodificaSenha),
    TRATADOR(ack_decodificaSenhaPRV8),
    TRATADOR(ack_decodificaSenhaTOVLIN),
    TRATADOR(ack_gerarContraSenhaTOVLIN),
    TRATADOR(ack_decodificaSenhaVNP830),
    TRATADOR(ack_gerarContraSenhaVNP830),
    TRATADOR(ack_getSenhaMotoristaPadrao),
    TRATADOR(ack_getTiposTempoDirecao),
    TRATADOR(ack_inserirAtualizarRotinaAgendada),
    TRATADOR(ack_getRotinasAgendadas),
    TRATADOR(ack_getRelatoriosTDgerados),
    TRATADOR(ack_getFeriados),
    TRATADOR(ack_getGrupoFeriados),
    TRATADOR(ack_insereAtualizaGrupoFeriado),
    TRATADOR(ack_getRegrasTempoDirecao),
    TRATADOR(ack_getRegrasTD),
    TRATADOR(ack_inserirAtualizarRegraTempoDirecao),
    TRATADOR(ack_insertGrupoRegraOk),
    TRATADOR(ack_atualizarRegraTempoDirecao),
    TRATADOR(ack_getJustificativaTempoDirecao),
    TRATADOR(ack_getMacrosAjuste),
    TRATADOR(ack_getJustificativasAusencia),
    TRATADOR(ack_getAusencias),
    TRATADOR(ack_getRotogramas),
    TRATADOR(ack_getGruposRotograma),
    TRATADOR(ack_iuLayoutRotograma),
    TRATADOR(ack_iuGrupoRotograma),
    TRATADOR(ack_getPontosAreasRotograma),
    TRATADOR(ack_getMensagensRotogramas),
    TRATADOR(ack_getFrase),
    TRATADOR(ack_getAreaSetas),
    TRATADOR(ack_getLayoutRotogramaEmbarcado),
    TRATADOR(ack_autenticacaoAreaSetas),

    // refusals
    TRATADOR(nack_generico),
    TRATADOR(nack_generico_erro_traduzido),
    TRATADOR(nack_login),
    TRATADOR(nack_processaLogin),
    // server events
    TRATADOR(evt_atuCliente),
    TRATADOR(evt_atuVeiculo),
    TRATADOR(evt_remCliente),
    TRATADOR(evt_remVeiculo),
    TRATADOR(evt_posicao),
    TRATADOR(evt_ocorrencia),
    TRATADOR(evt_atuOcorrencia),
    TRATADOR(evt_popup),
    TRATADOR(evt_notificacao_movira),
};

#undef TRATADOR

// Turns a handler name into its function and gives a callable pointer for any input, so the
// dispatch tables never hold a null entry. preencherTabelas uses it to fill those tables and
// tratadorDisponivel to ask whether a name has a handler of its own. Both therefore agree on what
// counts as written.
comandos::Tratador escrito(const QByteArray& nome)
{
    // Compares whole names, case included, and stops at the first match. An empty name equals none
    // of the entries and falls through to the stub.
    for (const tratadorEscrito& t : kEscritos)
        if (nome == t.nome)
            return t.tratador;
    // The same pointer is returned for a name that is not listed and for the name "stub_comando"
    // itself, so a caller cannot tell the two apart by the result.
    return &comandos::stub_comando;
}

// Finds the row of a code, or nullptr for a code the protocol does not define. The row belongs to
// the constant table, so the pointer may be kept and is never freed. Callers have to test it
// before reading a field, and then test the field as well: the row of 43 exists, but both of its
// texts are null.
const codigoConhecido* conhecido(uint16_t codigo)
{
    // A walk through the table rather than an index, because the numbers have gaps: 34 is followed
    // by 36 and 286 by 314. The position of a row is therefore not its code.
    for (const codigoConhecido& c : kCodigos)
        if (c.codigo == codigo)
            return &c;
    return nullptr;
}

} // namespace

// Fills the tables in two stages. First each code gets a handler name, starting from the stub and
// overwritten by one list after another, the later list winning; then the finished names are
// turned into functions. Code 2 shows the path: stub_comando, then ack_bloquear from its request,
// then ack_generico because kGenericos lists it. The input is constant and each entry is assigned
// again, so a second call gives the same tables. It must run before nomeTratador,
// tratadorDisponivel or the dispatch tables are used.
void comandos::preencherTabelas()
{
    // One byte array for all the initial entries: QByteArray shares its data on assignment, so the
    // loop copies no text.
    const QByteArray stub("stub_comando");
    // Covers the whole range, not only the known codes, so that a number missing from kCodigos,
    // such as 35, also ends with a valid name and later with a valid function.
    for (int i = 0; i < QTD_COMANDOS; ++i) {
        m_nomeAck[i] = stub;
        m_nomeNack[i] = stub;
    }
    // Events need no layers: kEventos already holds one complete name for each position, so the
    // array is copied as it is.
    for (int i = 0; i < QTD_EVENTOS; ++i)
        m_nomeEvento[i] = QByteArray(kEventos[i]);

    // Refusals: every known code, with its exceptions.
    for (const codigoConhecido& c : kCodigos)
        m_nomeNack[c.codigo] = QByteArray("nack_generico");
    // Has to follow the loop that gives each known code nack_generico, otherwise that loop would
    // erase these exceptions. Code 5 goes from nack_generico to nack_processaLogin. Code 374 goes
    // back to the stub, although its accepted reply is handled by ack_generico: the reply and the
    // refusal of one code are set independently.
    for (const tratadorEspecial& e : kRecusasEspeciais)
        m_nomeNack[e.codigo] = QByteArray(e.nome);

    // Replies: "ack_" and the request's name, then the generic codes, then the exceptions.
    for (const codigoConhecido& c : kCodigos)
        if (c.requisicao)
            m_nomeAck[c.codigo] = QByteArray("ack_") + c.requisicao;
    // Replaces the names derived just before. Code 24 had become ack_atualizarRota, which is not
    // in kEscritos, so without this step its reply would end at the stub. It also names codes
    // without a request of their own, such as 13. A code moved out of kGenericos because its reply
    // now carries data goes back to the derived name, and that name then needs a line in
    // kEscritos.
    for (quint16 codigo : kGenericos)
        m_nomeAck[codigo] = QByteArray("ack_generico");
    // Comes after the generic codes, so a code standing in both lists would take the name given
    // here. It also fills codes that no request names: 1 gets ack_login and 134 gets
    // ack_getMacroRb72, where the earlier steps left the stub.
    for (const tratadorEspecial& e : kEspeciais)
        m_nomeAck[e.codigo] = QByteArray(e.nome);
    // Runs last and overwrites thirty entries, five lines of six codes. For 324 and i = 4 it sets
    // 328 to ack_getEventosEntidadeYrq, in place of the derived ack_getEventosEntidadePlonvatra.
    // It also supplies the delete codes of each line, such as 276 and 325, which have no request
    // name and were still the stub. The last code written is 339 + 5 = 344.
    for (quint16 inicio : kLinhasAlerta)
        for (int i = 0; i < 6; ++i)
            m_nomeAck[inicio + i] = QByteArray(kTratadoresAlerta[i]);

    // Must stay behind all the naming steps: a name changed after this loop would show in
    // nomeTratador while the dispatch table still held the earlier function.
    for (int i = 0; i < QTD_COMANDOS; ++i) {
        // Resolved once here, so that dispatching a reply is a plain array access and does not
        // search the list of handlers by name for each message.
        m_tabelaAck[i] = escrito(m_nomeAck[i]);
        m_tabelaNack[i] = escrito(m_nomeNack[i]);
    }
    // Event 0 is named stub_comando in kEventos and so resolves to the stub through the normal
    // search, without a case of its own.
    for (int i = 0; i < QTD_EVENTOS; ++i)
        m_tabelaEvento[i] = escrito(m_nomeEvento[i]);
}

// Gives the translated text for a code and copes with any 16-bit value, since it searches kCodigos
// instead of indexing a table. It knows nothing of the request that was sent. For 127 it says
// insertion even when a record was updated; the overload that takes the request makes that
// distinction.
QString comandos::descricaoComando(uint16_t codigo)
{
    const codigoConhecido* c = conhecido(codigo);
    // The condition groups as (c && c->descricao), so the row is tested before its field is read.
    // Two cases share the fallback: a code without a row, such as 35, and a known one without
    // text, such as 112. The choice is made before translation, so the fallback is translated as
    // well.
    return tr(c && c->descricao ? c->descricao : kNaoDefinida);
}

// Refines the description with the request that was sent: an insert-or-update command is called an
// alteration when the request carried a record id. With code 127 and parametros "15" the answer is
// "Alteração de grupo de comandos"; with "0" it is "Inserção de grupo de comandos". For code 128
// the parameters make no difference, as kAtualizacoes has no row for it.
QString comandos::descricaoComando(uint16_t codigo, const stComando& pedido)
{
    // The codes are compared first, so that parameters kept for a different command are not taken
    // for the id of this one. toUInt gives 0 for empty or non-numeric text, which has the same
    // effect as an id of 0: the request counts as an insertion and the general description is
    // used.
    if (pedido.codigo == codigo && pedido.parametros.toUInt() != 0)
        for (const atualizacaoConhecida& a : kAtualizacoes)
            if (a.codigo == codigo)
                return tr(a.descricao);
    // Reached by each case that is not a listed update: a request of another code, a zero or
    // unreadable id, or a code absent from kAtualizacoes. The answer is then the same as without a
    // request.
    return descricaoComando(codigo);
}

// Tells whether the protocol defines the code, not whether this client can process it. Code 16 is
// known although its reply goes to the stub; the question of a working handler belongs to
// tratadorDisponivel.
bool comandos::protocoloConhece(uint16_t codigo)
{
    return conhecido(codigo) != nullptr;
}

// Returns the name chosen by preencherTabelas for a kind of message: 'A' for replies, 'N' for
// refusals, 'E' for events. It is the intended name, even where the function behind it is still
// the stub. For 'A' and 328 it gives ack_getEventosEntidadeYrq, the shared handler, and not a name
// built from the request. An empty string means that the kind is unknown or the code is outside
// its table.
QString comandos::nomeTratador(char tipo, uint16_t codigo) const
{
    // The range is tested before either array is read. The code is unsigned, so the upper limit is
    // enough.
    if ((tipo == 'A' || tipo == 'N') && codigo < QTD_COMANDOS)
        return QString::fromLatin1(tipo == 'A' ? m_nomeAck[codigo] : m_nomeNack[codigo]);
    // Events have their own, separate limit: a number that is valid for a reply, such as 100, may
    // lie far outside the event table.
    if (tipo == 'E' && codigo < QTD_EVENTOS)
        return QString::fromLatin1(m_nomeEvento[codigo]);
    // Also the way out for a known kind with a code beyond its limit: 'A' with too high a number
    // fails both tests above and ends here.
    return QString();
}

// True only when the message would reach a function written for it. It is false for an unknown
// kind, a code out of range, a name set to stub_comando on purpose (reply 0, refusal 374) and a
// name that kEscritos does not list. A code can differ by kind: 374 has a handler for its reply
// and none for its refusal.
bool comandos::tratadorDisponivel(char tipo, uint16_t codigo) const
{
    const QString nome = nomeTratador(tipo, codigo);
    // The name is resolved again instead of reading the dispatch tables, so one expression serves
    // the three kinds. An empty name would resolve to the stub and give false anyway; testing it
    // first spares the walk through the list. Each call costs such a walk, which matters if it is
    // made for every message.
    return !nome.isEmpty() && escrito(nome.toLatin1()) != &comandos::stub_comando;
}

// Gives other code the request name of a command without exposing the table. The name carries no
// "ack_" and is not an identifier: 110 and 23 both give inserirRota, so it cannot be turned back
// into a code.
QString tabelasComandos::requisicao(uint16_t codigo)
{
    const codigoConhecido* c = conhecido(codigo);
    // An empty result covers both an unknown code and a known one without a request, such as 1 or
    // 4; protocoloConhece separates the two. The test also keeps a null pointer from being taken
    // for text. Latin-1 is enough because the request names are plain ASCII, unlike the accented
    // descriptions, which go through tr.
    return QString::fromLatin1(c && c->requisicao ? c->requisicao : "");
}
