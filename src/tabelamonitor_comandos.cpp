// tabelaMonitor: the one-click vehicle commands (actuators, automatic pause, sensor inhibition,
// safe mode, blocking, panic test). Every slot is one row of kComandos, run by rodarComando.

#include "tabelamonitor.h"

#include "cliconf.h"
#include "funcoes.h"
#include "interfaceusuario.h"
#include "modelomonitor.h"
#include "sdebug.h"
#include "smenudefuncoes.h"

#include <QAction>
#include <QHash>
#include <QTimeZone>

// Columns: slot, rights bit tested by the table (-1: none), question (context "tabelaMonitor"),
// request, code, state or value, steps.
const tabelaMonitor::comandoTabela tabelaMonitor::kComandos[] = {
    {"cmdSireneOn", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sirene?"), P_ATUADOR, 240, 1, PASSOS_CONFIRMAR},
    {"cmdSireneOff", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sirene?"), P_ATUADOR, 240, 0, PASSOS_CONFIRMAR},
    {"cmdBloqueioMasterOn", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar o bloqueio master?"), P_ATUADOR, 197, 1, PASSOS_CONFIRMAR},
    {"cmdBloqueioMasterOff", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar o bloqueio master?"), P_ATUADOR, 197, 0, PASSOS_CONFIRMAR},
    {"cmdBloqueioFreioCarretaOn", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar bloqueio de freio da Carreta?"), P_ATUADOR, 228, 1, PASSOS_CONFIRMAR},
    {"cmdBloqueioFreioCarretaOff", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar bloqueio de freio da Carreta?"), P_ATUADOR, 228, 0, PASSOS_CONFIRMAR},
    {"cmdTrava5RodaOn", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja destravar quinta roda?"), P_ATUADOR, 245, 1, PASSOS_CONFIRMAR},
    {"cmdTrava5RodaOff", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava de quinta roda?"), P_ATUADOR, 245, 0, PASSOS_CONFIRMAR},
    {"cmdTravaBauOn", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar trava baú?"), P_ATUADOR, 252, 1, PASSOS_CONFIRMAR},
    {"cmdTravaBauOff", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava baú?"), P_ATUADOR, 252, 0, PASSOS_CONFIRMAR},
    {"cmdTravaBauLateralOn", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar trava baú lateral?"), P_ATUADOR, 253, 1, PASSOS_CONFIRMAR},
    {"cmdTravaBauLateralOff", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava baú lateral?"), P_ATUADOR, 253, 0, PASSOS_CONFIRMAR},
    {"cmdTravaBauTraseiroOn", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar trava baú traseiro?"), P_ATUADOR, 254, 1, PASSOS_CONFIRMAR},
    {"cmdTravaBauTraseiroOff", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava baú traseiro?"), P_ATUADOR, 254, 0, PASSOS_CONFIRMAR},
    {"cmdBuzzerOn", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar buzzer?"), P_ATUADOR, 232, 1, PASSOS_CONFIRMAR},
    {"cmdBuzzerOff", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar buzzer?"), P_ATUADOR, 232, 0, PASSOS_CONFIRMAR},
    {"cmdBuzzer2On", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar buzzer 2?"), P_ATUADOR, 211, 1, PASSOS_CONFIRMAR},
    {"cmdBuzzer2Off", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar buzzer 2?"), P_ATUADOR, 211, 0, PASSOS_CONFIRMAR},
    {"cmdPiscaOn", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar Pisca?"), P_ATUADOR, 233, 1, PASSOS_CONFIRMAR},
    {"cmdPiscaOff", 4, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar Pisca?"), P_ATUADOR, 233, 0, PASSOS_CONFIRMAR},
    {"cmdInibirTodosSensores", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir todos os sensores?"), P_INIBICAO, 0, 1, PASSOS_CONFIRMAR},
    {"cmdDesinibirTodosSensores", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir todos os sensores?"), P_INIBICAO, 0, 0, PASSOS_CONFIRMAR},
    {"cmdViolacaoPainelInib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir violação de painel?"), P_INIBICAO, 231, 1, PASSOS_CONFIRMAR},
    {"cmdViolacaoPainelDesinib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir violação de painel?"), P_INIBICAO, 231, 0, PASSOS_CONFIRMAR},
    {"cmdSensorCapoInib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor de capô?"), P_INIBICAO, 243, 1, PASSOS_CONFIRMAR},
    {"cmdSensorCapoDesinib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor de capô?"), P_INIBICAO, 243, 0, PASSOS_CONFIRMAR},
    {"cmdBracoArticuladoInib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor de braço articulado descarga?"), P_INIBICAO, 242, 1, PASSOS_CONFIRMAR},
    {"cmdBracoArticuladoDesinib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor de braço articulado descarga?"), P_INIBICAO, 242, 0, PASSOS_CONFIRMAR},
    {"cmdDesengateInib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir desengate?"), P_INIBICAO, 241, 1, PASSOS_CONFIRMAR},
    {"cmdDesengateDesinib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir desengate?"), P_INIBICAO, 241, 0, PASSOS_CONFIRMAR},
    {"cmdDesengateBitremInib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir desengate bitrem?"), P_INIBICAO, 196, 1, PASSOS_CONFIRMAR},
    {"cmdDesengateBitremDesinib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir desengate bitrem?"), P_INIBICAO, 196, 0, PASSOS_CONFIRMAR},
    {"cmdDesengateCarretaInib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir desengate de carreta?"), P_INIBICAO, 227, 1, PASSOS_CONFIRMAR},
    {"cmdDesengateCarretaDesinib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir desengate de carreta?"), P_INIBICAO, 227, 0, PASSOS_CONFIRMAR},
    {"cmdSensorViolacaoInib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor violação?"), P_INIBICAO, 229, 1, PASSOS_CONFIRMAR},
    {"cmdSensorViolacaoDesinib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor violação?"), P_INIBICAO, 229, 0, PASSOS_CONFIRMAR},
    {"cmdSensorPortasInib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor portas?"), P_INIBICAO, 246, 1, PASSOS_CONFIRMAR},
    {"cmdSensorPortasDesinib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor portas?"), P_INIBICAO, 246, 0, PASSOS_CONFIRMAR},
    {"cmdSensorPortaMotoristaInib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor porta motorista?"), P_INIBICAO, 247, 1, PASSOS_CONFIRMAR},
    {"cmdSensorPortaMotoristaDesinib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor porta motorista?"), P_INIBICAO, 247, 0, PASSOS_CONFIRMAR},
    {"cmdSensorPortaCaronaInib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor porta carona?"), P_INIBICAO, 248, 1, PASSOS_CONFIRMAR},
    {"cmdSensorPortaCaronaDesinib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor porta carona?"), P_INIBICAO, 248, 0, PASSOS_CONFIRMAR},
    {"cmdSensorBauInib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor baú?"), P_INIBICAO, 249, 1, PASSOS_CONFIRMAR},
    {"cmdSensorBauDesinib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor baú?"), P_INIBICAO, 249, 0, PASSOS_CONFIRMAR},
    {"cmdSensorBauLateralInib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor baú lateral?"), P_INIBICAO, 250, 1, PASSOS_CONFIRMAR},
    {"cmdSensorBauLateralDesinib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor baú lateral?"), P_INIBICAO, 250, 0, PASSOS_CONFIRMAR},
    {"cmdSensorBauTraseiroInib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor bau traseiro?"), P_INIBICAO, 251, 1, PASSOS_CONFIRMAR},
    {"cmdSensorBauTraseiroDesinib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor baú traseiro?"), P_INIBICAO, 251, 0, PASSOS_CONFIRMAR},
    {"cmdSensorJanelasInib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor janelas?"), P_INIBICAO, 207, 1, PASSOS_CONFIRMAR},
    {"cmdSensorJanelasDesinib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir sensor janelas?"), P_INIBICAO, 207, 0, PASSOS_CONFIRMAR},
    {"cmdSensorTampaCombustivelInib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja inibir sensor tampa combustível?"), P_INIBICAO, 206, 1, PASSOS_CONFIRMAR},
    {"cmdSensorTampaCombustivelDesinib", 11, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desinibir tampa combustível?"), P_INIBICAO, 206, 0, PASSOS_CONFIRMAR},
    {"cmdSireneModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sirene em modo seguro?"), P_MODO_SEGURO_SAIDA, 240, 1, PASSOS_MODO_SEGURO},
    {"cmdSireneModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sirene em modo seguro?"), P_MODO_SEGURO_SAIDA, 240, 0, PASSOS_MODO_SEGURO},
    {"cmdBloqueioMasterModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar o modo seguro do bloqueio master?"), P_MODO_SEGURO_SAIDA, 197, 1, PASSOS_MODO_SEGURO},
    {"cmdBloqueioMasterModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar o modo seguro do bloqueio master?"), P_MODO_SEGURO_SAIDA, 197, 0, PASSOS_MODO_SEGURO},
    {"cmdBloqueioFreioCarretaModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?"), P_MODO_SEGURO_SAIDA, 228, 1, PASSOS_MODO_SEGURO},
    {"cmdBloqueioFreioCarretaModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?"), P_MODO_SEGURO_SAIDA, 228, 0, PASSOS_MODO_SEGURO},
    {"cmdTrava5RodaModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar quinta roda em modo seguro?"), P_MODO_SEGURO_SAIDA, 245, 1, PASSOS_MODO_SEGURO},
    {"cmdTrava5RodaModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar quinta roda em modo seguro?"), P_MODO_SEGURO_SAIDA, 245, 0, PASSOS_MODO_SEGURO},
    {"cmdTravaBauModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar trava baú em modo seguro?"), P_MODO_SEGURO_SAIDA, 252, 1, PASSOS_MODO_SEGURO},
    {"cmdTravaBauModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava baú em modo seguro?"), P_MODO_SEGURO_SAIDA, 252, 0, PASSOS_MODO_SEGURO},
    {"cmdTravaBauLateralModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar trava baú lateral em modo seguro?"), P_MODO_SEGURO_SAIDA, 253, 1, PASSOS_MODO_SEGURO},
    {"cmdTravaBauLateralModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava baú lateral em modo seguro?"), P_MODO_SEGURO_SAIDA, 253, 0, PASSOS_MODO_SEGURO},
    {"cmdTravaBauTraseiroModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar trava baú traseiro em modo seguro?"), P_MODO_SEGURO_SAIDA, 254, 1, PASSOS_MODO_SEGURO},
    {"cmdTravaBauTraseiroModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar trava baú traseiro em modo seguro?"), P_MODO_SEGURO_SAIDA, 254, 0, PASSOS_MODO_SEGURO},
    {"cmdBuzzerModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar buzzer em modo seguro?"), P_MODO_SEGURO_SAIDA, 232, 1, PASSOS_MODO_SEGURO},
    {"cmdBuzzerModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar buzzer em modo seguro?"), P_MODO_SEGURO_SAIDA, 232, 0, PASSOS_MODO_SEGURO},
    {"cmdPiscaModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar pisca em modo seguro?"), P_MODO_SEGURO_SAIDA, 233, 1, PASSOS_MODO_SEGURO},
    {"cmdPiscaModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar pisca em modo seguro?"), P_MODO_SEGURO_SAIDA, 233, 0, PASSOS_MODO_SEGURO},
    {"cmdTodasSaidasModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar todas as saídas em modo seguro?"), P_MODO_SEGURO_SAIDA, 1, 1, PASSOS_MODO_SEGURO},
    {"cmdTodasSaidasModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar todas as saídas em modo seguro?"), P_MODO_SEGURO_SAIDA, 1, 0, PASSOS_MODO_SEGURO},
    {"cmdViolacaoPainelModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar violação de painel em modo seguro?"), P_MODO_SEGURO_ENTRADA, 231, 1, PASSOS_MODO_SEGURO},
    {"cmdViolacaoPainelModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar violação de painel em modo seguro?"), P_MODO_SEGURO_ENTRADA, 231, 0, PASSOS_MODO_SEGURO},
    {"cmdSensorCapoModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor de capô em modo seguro?"), P_MODO_SEGURO_ENTRADA, 243, 1, PASSOS_MODO_SEGURO},
    {"cmdSensorCapoModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor de capô em modo seguro?"), P_MODO_SEGURO_ENTRADA, 243, 0, PASSOS_MODO_SEGURO},
    {"cmdBracoArticuladoModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?"), P_MODO_SEGURO_ENTRADA, 242, 1, PASSOS_MODO_SEGURO},
    {"cmdBracoArticuladoModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?"), P_MODO_SEGURO_ENTRADA, 242, 0, PASSOS_MODO_SEGURO},
    {"cmdDesengateModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar desengate em modo seguro?"), P_MODO_SEGURO_ENTRADA, 241, 1, PASSOS_MODO_SEGURO},
    {"cmdDesengateModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar desengate em modo seguro?"), P_MODO_SEGURO_ENTRADA, 241, 0, PASSOS_MODO_SEGURO},
    {"cmdDesengateBitremModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar desengate bitrem em modo seguro?"), P_MODO_SEGURO_ENTRADA, 196, 1, PASSOS_MODO_SEGURO},
    {"cmdDesengateBitremModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar desengate bitrem em modo seguro?"), P_MODO_SEGURO_ENTRADA, 196, 0, PASSOS_MODO_SEGURO},
    {"cmdDesengateCarretaModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar desengate de carreta em modo seguro?"), P_MODO_SEGURO_ENTRADA, 227, 1, PASSOS_MODO_SEGURO},
    {"cmdDesengateCarretaModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar desengate de carreta em modo seguro?"), P_MODO_SEGURO_ENTRADA, 227, 0, PASSOS_MODO_SEGURO},
    {"cmdSensorViolacaoModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor violação em modo seguro?"), P_MODO_SEGURO_ENTRADA, 229, 1, PASSOS_MODO_SEGURO},
    {"cmdSensorViolacaoModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor violação em modo seguro?"), P_MODO_SEGURO_ENTRADA, 229, 0, PASSOS_MODO_SEGURO},
    {"cmdSensorPortasModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor portas em modo seguro?"), P_MODO_SEGURO_ENTRADA, 246, 1, PASSOS_MODO_SEGURO},
    {"cmdSensorPortasModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor portas em modo seguro?"), P_MODO_SEGURO_ENTRADA, 246, 0, PASSOS_MODO_SEGURO},
    {"cmdSensorPortaMotoristaModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor porta motorista em modo seguro?"), P_MODO_SEGURO_ENTRADA, 247, 1, PASSOS_MODO_SEGURO},
    {"cmdSensorPortaMotoristaModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor porta motorista em modo seguro?"), P_MODO_SEGURO_ENTRADA, 247, 0, PASSOS_MODO_SEGURO},
    {"cmdSensorPortaCaronaModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor porta carona em modo seguro?"), P_MODO_SEGURO_ENTRADA, 248, 1, PASSOS_MODO_SEGURO},
    {"cmdSensorPortaCaronaModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor porta carona em modo seguro?"), P_MODO_SEGURO_ENTRADA, 248, 0, PASSOS_MODO_SEGURO},
    {"cmdSensorBauModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor baú em modo seguro?"), P_MODO_SEGURO_ENTRADA, 249, 1, PASSOS_MODO_SEGURO},
    {"cmdSensorBauModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor baú em modo seguro?"), P_MODO_SEGURO_ENTRADA, 249, 0, PASSOS_MODO_SEGURO},
    {"cmdSensorBauLateralModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor baú lateral em modo seguro?"), P_MODO_SEGURO_ENTRADA, 250, 1, PASSOS_MODO_SEGURO},
    {"cmdSensorBauLateralModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor baú lateral em modo seguro?"), P_MODO_SEGURO_ENTRADA, 250, 0, PASSOS_MODO_SEGURO},
    {"cmdSensorBauTraseiroModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor baú traseiro em modo seguro?"), P_MODO_SEGURO_ENTRADA, 251, 1, PASSOS_MODO_SEGURO},
    {"cmdSensorBauTraseiroModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor baú traseiro em modo seguro?"), P_MODO_SEGURO_ENTRADA, 251, 0, PASSOS_MODO_SEGURO},
    {"cmdSensorJanelasModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor janelas em modo seguro?"), P_MODO_SEGURO_ENTRADA, 207, 1, PASSOS_MODO_SEGURO},
    {"cmdSensorJanelasModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor janelas em modo seguro?"), P_MODO_SEGURO_ENTRADA, 207, 0, PASSOS_MODO_SEGURO},
    {"cmdSensorTampaCombustivelModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar sensor tampa combustível em modo seguro?"), P_MODO_SEGURO_ENTRADA, 206, 1, PASSOS_MODO_SEGURO},
    {"cmdSensorTampaCombustivelModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar sensor tampa combustível em modo seguro?"), P_MODO_SEGURO_ENTRADA, 206, 0, PASSOS_MODO_SEGURO},
    {"cmdTodasEntradasModoSeguroOn", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja ativar todas as entradas em modo seguro?"), P_MODO_SEGURO_ENTRADA, 1, 1, PASSOS_MODO_SEGURO},
    {"cmdTodasEntradasModoSeguroOff", 15, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desativar todas as entradas em modo seguro?"), P_MODO_SEGURO_ENTRADA, 1, 0, PASSOS_MODO_SEGURO},
    {"cmdPausaAutomaticaAtivar", -1, nullptr, P_PAUSA, 0, 1, PASSOS_SEM_PERGUNTA},
    {"cmdPausaAutomaticaDesativar", -1, nullptr, P_PAUSA, 0, 0, PASSOS_SEM_PERGUNTA},
    {"cmdPanicoOff", -1, nullptr, P_NENHUM, 0, 0, PASSOS_NENHUM},
    {"cmdBloqueioOn", 0, nullptr, P_BLOQUEAR, 0, 0, PASSOS_BLOQUEIO},
    {"cmdBloqueioOff", 0, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja desbloquear este veículo?"), P_DESBLOQUEAR, 0, 0, PASSOS_CONFIRMAR},
    {"cmdBloqueioGradualOn", 0, nullptr, P_BLOQUEAR_GRADUAL, 0, 0, PASSOS_BLOQUEIO_GRADUAL},
    {"cmdPanicoTeste", -1, nullptr, P_PANICO_TESTE, 0, 0, PASSOS_PANICO},
    {"cmdPausarGprs", -1, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja pausar conexão GPRS?"), P_PAUSAR_GPRS, 0, 0, PASSOS_CONFIRMAR},
    {"cmdMascaramentoEntradas", -1, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja mascarar entradas?"), P_MASCARAR_ENTRADAS, 0, 0, PASSOS_CONFIRMAR},
    {"cmdMascaramentoSaidas", -1, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja mascarar saídas?"), P_MASCARAR_SAIDAS, 0, 0, PASSOS_CONFIRMAR},
    // The request tests right 10 itself.
    {"cmdAtiAnaliseRef", -1, nullptr, P_ATI_ANALISE, 0, 0, PASSOS_SEM_PERGUNTA},
    {"cmdDesAnaliseRef", -1, nullptr, P_DES_ANALISE, 0, 0, PASSOS_SEM_PERGUNTA},
    {"cmdResetEstadoAlarme", 22, QT_TRANSLATE_NOOP("tabelaMonitor", "Deseja mesmo resetar o alarme limpando o perfil de segurança para o veículo %1?"), P_RESET_ALARME, 0, 0, PASSOS_PERGUNTA_PLACA},
    {"cmdUndoEstadoAlarme", 23, QT_TRANSLATE_NOOP("tabelaMonitor", "Deseja mesmo resetar o alarme mantendo o perfil de segurança para o veículo %1?"), P_UNDO_ALARME, 0, 0, PASSOS_PERGUNTA_PLACA},
    {"cmdVerMapa", -1, nullptr, P_VER_MAPA, 0, 0, PASSOS_SEM_PERGUNTA},
    // Information requests: the position request tests its right (bit 7) in the connection.
    {"cmdLast", -1, nullptr, P_LAST, 0, 0, PASSOS_SEM_PERGUNTA},
    {"cmdGetLayoutAtual", -1, nullptr, P_LAYOUT_ATUAL, 0, 0, PASSOS_SEM_PERGUNTA},
    {"cmdGetLayoutAtualPRV8", -1, nullptr, P_LAYOUT_PRV8, 0, 0, PASSOS_SEM_PERGUNTA},
    {"cmdGetLayoutAtualAvl", -1, nullptr, P_LAYOUT_AVL, 0, 0, PASSOS_SEM_PERGUNTA},
    {"cmdGetLayoutAtualRb72", -1, nullptr, P_LAYOUT_RB72, 0, 0, PASSOS_SEM_PERGUNTA},
    {"cmdCancelarComando", 3, nullptr, P_COMANDOS_PENDENTES, 0, 0, PASSOS_SEM_PERGUNTA},
    {"cmdGetGrupoAtual", -1, nullptr, P_GRUPO_ATUAL, 0, 0, PASSOS_SEM_PERGUNTA},
    {"cmdGetAcaoEmbarcadaAtual", -1, nullptr, P_ACAO_EMBARCADA_ATUAL, 0, 0, PASSOS_SEM_PERGUNTA},
    {"cmdChatOnline", -1, nullptr, P_CHAT, 0, 0, PASSOS_SEM_PERGUNTA},
    // The end tests the operations right (bit 1) in the connection.
    {"cmdFimOperacao", -1, QT_TRANSLATE_NOOP("tabelaMonitor", "Tem certeza que deseja finalizar operação?"), P_FIM_OPERACAO, 0, 0, PASSOS_CONFIRMAR_ESC},
};
// Counts the rows from the array's own size, so adding or removing a row needs no second edit. The
// division only works after the initialiser above, where the array's bound is known, so this
// definition has to stay below the table.
const int tabelaMonitor::kTotalComandos = int(sizeof(kComandos) / sizeof(kComandos[0]));

// Each slot's body: its row.
#define COMANDO(s)                 \
    void tabelaMonitor::s()        \
    {                              \
        rodarComando(#s);       \
    }
// Each line expands to a slot whose name is also the lookup key: COMANDO(cmdSireneOn) defines
// cmdSireneOn() and has it call rodarComando("cmdSireneOn"), which finds the row with right 4,
// P_ATUADOR, code 240 and state 1. A line whose name has no row still compiles, but clicking it
// does nothing, because the lookup fails silently. cmdPanicoOff is left out of this list because
// it has its own empty body below.
COMANDO(cmdSireneOn)
COMANDO(cmdSireneOff)
COMANDO(cmdBloqueioMasterOn)
COMANDO(cmdBloqueioMasterOff)
COMANDO(cmdBloqueioFreioCarretaOn)
COMANDO(cmdBloqueioFreioCarretaOff)
COMANDO(cmdTrava5RodaOn)
COMANDO(cmdTrava5RodaOff)
COMANDO(cmdTravaBauOn)
COMANDO(cmdTravaBauOff)
COMANDO(cmdTravaBauLateralOn)
COMANDO(cmdTravaBauLateralOff)
COMANDO(cmdTravaBauTraseiroOn)
COMANDO(cmdTravaBauTraseiroOff)
COMANDO(cmdBuzzerOn)
COMANDO(cmdBuzzerOff)
COMANDO(cmdBuzzer2On)
COMANDO(cmdBuzzer2Off)
COMANDO(cmdPiscaOn)
COMANDO(cmdPiscaOff)
COMANDO(cmdInibirTodosSensores)
COMANDO(cmdDesinibirTodosSensores)
COMANDO(cmdViolacaoPainelInib)
COMANDO(cmdViolacaoPainelDesinib)
COMANDO(cmdSensorCapoInib)
COMANDO(cmdSensorCapoDesinib)
COMANDO(cmdBracoArticuladoInib)
COMANDO(cmdBracoArticuladoDesinib)
COMANDO(cmdDesengateInib)
COMANDO(cmdDesengateDesinib)
COMANDO(cmdDesengateBitremInib)
COMANDO(cmdDesengateBitremDesinib)
COMANDO(cmdDesengateCarretaInib)
COMANDO(cmdDesengateCarretaDesinib)
COMANDO(cmdSensorViolacaoInib)
COMANDO(cmdSensorViolacaoDesinib)
COMANDO(cmdSensorPortasInib)
COMANDO(cmdSensorPortasDesinib)
COMANDO(cmdSensorPortaMotoristaInib)
COMANDO(cmdSensorPortaMotoristaDesinib)
COMANDO(cmdSensorPortaCaronaInib)
COMANDO(cmdSensorPortaCaronaDesinib)
COMANDO(cmdSensorBauInib)
COMANDO(cmdSensorBauDesinib)
COMANDO(cmdSensorBauLateralInib)
COMANDO(cmdSensorBauLateralDesinib)
COMANDO(cmdSensorBauTraseiroInib)
COMANDO(cmdSensorBauTraseiroDesinib)
COMANDO(cmdSensorJanelasInib)
COMANDO(cmdSensorJanelasDesinib)
COMANDO(cmdSensorTampaCombustivelInib)
COMANDO(cmdSensorTampaCombustivelDesinib)
COMANDO(cmdSireneModoSeguroOn)
COMANDO(cmdSireneModoSeguroOff)
COMANDO(cmdBloqueioMasterModoSeguroOn)
COMANDO(cmdBloqueioMasterModoSeguroOff)
COMANDO(cmdBloqueioFreioCarretaModoSeguroOn)
COMANDO(cmdBloqueioFreioCarretaModoSeguroOff)
COMANDO(cmdTrava5RodaModoSeguroOn)
COMANDO(cmdTrava5RodaModoSeguroOff)
COMANDO(cmdTravaBauModoSeguroOn)
COMANDO(cmdTravaBauModoSeguroOff)
COMANDO(cmdTravaBauLateralModoSeguroOn)
COMANDO(cmdTravaBauLateralModoSeguroOff)
COMANDO(cmdTravaBauTraseiroModoSeguroOn)
COMANDO(cmdTravaBauTraseiroModoSeguroOff)
COMANDO(cmdBuzzerModoSeguroOn)
COMANDO(cmdBuzzerModoSeguroOff)
COMANDO(cmdPiscaModoSeguroOn)
COMANDO(cmdPiscaModoSeguroOff)
COMANDO(cmdTodasSaidasModoSeguroOn)
COMANDO(cmdTodasSaidasModoSeguroOff)
COMANDO(cmdViolacaoPainelModoSeguroOn)
COMANDO(cmdViolacaoPainelModoSeguroOff)
COMANDO(cmdSensorCapoModoSeguroOn)
COMANDO(cmdSensorCapoModoSeguroOff)
COMANDO(cmdBracoArticuladoModoSeguroOn)
COMANDO(cmdBracoArticuladoModoSeguroOff)
COMANDO(cmdDesengateModoSeguroOn)
COMANDO(cmdDesengateModoSeguroOff)
COMANDO(cmdDesengateBitremModoSeguroOn)
COMANDO(cmdDesengateBitremModoSeguroOff)
COMANDO(cmdDesengateCarretaModoSeguroOn)
COMANDO(cmdDesengateCarretaModoSeguroOff)
COMANDO(cmdSensorViolacaoModoSeguroOn)
COMANDO(cmdSensorViolacaoModoSeguroOff)
COMANDO(cmdSensorPortasModoSeguroOn)
COMANDO(cmdSensorPortasModoSeguroOff)
COMANDO(cmdSensorPortaMotoristaModoSeguroOn)
COMANDO(cmdSensorPortaMotoristaModoSeguroOff)
COMANDO(cmdSensorPortaCaronaModoSeguroOn)
COMANDO(cmdSensorPortaCaronaModoSeguroOff)
COMANDO(cmdSensorBauModoSeguroOn)
COMANDO(cmdSensorBauModoSeguroOff)
COMANDO(cmdSensorBauLateralModoSeguroOn)
COMANDO(cmdSensorBauLateralModoSeguroOff)
COMANDO(cmdSensorBauTraseiroModoSeguroOn)
COMANDO(cmdSensorBauTraseiroModoSeguroOff)
COMANDO(cmdSensorJanelasModoSeguroOn)
COMANDO(cmdSensorJanelasModoSeguroOff)
COMANDO(cmdSensorTampaCombustivelModoSeguroOn)
COMANDO(cmdSensorTampaCombustivelModoSeguroOff)
COMANDO(cmdTodasEntradasModoSeguroOn)
COMANDO(cmdTodasEntradasModoSeguroOff)
COMANDO(cmdPausaAutomaticaAtivar)
COMANDO(cmdPausaAutomaticaDesativar)
COMANDO(cmdBloqueioOn)
COMANDO(cmdBloqueioOff)
COMANDO(cmdBloqueioGradualOn)
COMANDO(cmdPanicoTeste)
COMANDO(cmdPausarGprs)
COMANDO(cmdMascaramentoEntradas)
COMANDO(cmdMascaramentoSaidas)
COMANDO(cmdAtiAnaliseRef)
COMANDO(cmdDesAnaliseRef)
COMANDO(cmdResetEstadoAlarme)
COMANDO(cmdUndoEstadoAlarme)
COMANDO(cmdVerMapa)
COMANDO(cmdLast)
COMANDO(cmdGetLayoutAtual)
COMANDO(cmdGetLayoutAtualPRV8)
COMANDO(cmdGetLayoutAtualAvl)
COMANDO(cmdGetLayoutAtualRb72)
COMANDO(cmdCancelarComando)
COMANDO(cmdGetGrupoAtual)
COMANDO(cmdGetAcaoEmbarcadaAtual)
COMANDO(cmdChatOnline)
COMANDO(cmdFimOperacao)
#undef COMANDO

// No request switches panic off: the entry exists and does nothing.
void tabelaMonitor::cmdPanicoOff() {}

namespace {

// A position older than this does not show whether the vehicle is moving.
constexpr qint64 kIdadePosicaoRecenteMs = 300 * 1000;
// Above this speed (km/h) the vehicle is moving.
constexpr int kVelocidadeParado = 5;

} // namespace

// Finds a row by slot name. The result points into kComandos itself, so it stays valid for the
// whole run and the caller must not delete it. An unknown name gives nullptr, which callers have
// to test.
const tabelaMonitor::comandoTabela* tabelaMonitor::comando(const char* slot)
{
    // The index is built once, on the first call, and later calls only read it. Should two rows
    // carry the same slot name, the later one would replace the earlier in the hash, so names must
    // be unique.
    static const QHash<QByteArray, const comandoTabela*> porSlot = [] {
        QHash<QByteArray, const comandoTabela*> h;
        // The loop variable has to be a reference: the hash stores its address, and with a copy
        // that address would dangle as soon as the iteration ended.
        for (const comandoTabela& c : kComandos)
            h.insert(QByteArray(c.slot), &c);
        return h;
    }();
    // fromRawData wraps the caller's characters without copying them. That is enough here because
    // the key is used only during this lookup and is never stored, so slot need not outlive the
    // call.
    return porSlot.value(QByteArray::fromRawData(slot, int(qstrlen(slot))), nullptr);
}

// Tests one bit of the user's command permissions and tells the user when it is missing, so a
// caller only has to return on false. The bit must be below 64, the width of the mask. A negative
// bit means that the table tests nothing and the call passes.
bool tabelaMonitor::temDireito(int bit, const QString& recusa)
{
    // The sign is tested first because shifting by a negative amount is undefined. The 1 is
    // widened to 64 bits so that bits above 31 can be tested too. For example, bit 4 gives mask 16
    // and bit 11 gives 2048: a user whose permissions are just 16 can run cmdSireneOn but is
    // refused cmdInibirTodosSensores.
    if (bit < 0 || (conf->getPermComando() & (uint64_t(1) << bit)))
        return true;
    // A caller may pass its own refusal text; an empty one falls back to the general message.
    InterfaceUsuario::critica(nullptr, tr("Restrição"), recusa.isEmpty() ? tr("Permissão negada!") : recusa);
    return false;
}

// Decides which vehicle a command is for: the one the context menu was opened on if the slot was
// triggered from that menu, otherwise the selected one. It relies on sender(), so it has to run
// while the slot is still executing, before anything is deferred. A veioid of 0 in the result
// means there is no vehicle.
tabelaMonitor::veiculoComando tabelaMonitor::veiculoDoComando()
{
    // veioid has to start at 0, since the fallback below reads it even when the menu branch never
    // assigned it.
    veiculoComando v;
    // An entry of the current menu acts on the menu's vehicle, whatever row is current now.
    auto* acao = qobject_cast<QAction*>(sender());
    // Climbs from the action through its parents, because an entry may belong to a submenu nested
    // in the menu. The loop does not run when the sender is not an action or there is no menu, and
    // it ends at the top of the parent chain if the action belongs elsewhere.
    for (QObject* p = acao ? acao->parent() : nullptr; p && menu; p = p->parent())
        if (p == menu) {
            // The id comes from the menu and not from the table, so a selection that moves while
            // the menu is open cannot redirect the command to another vehicle.
            v.veioid = menu->getVeioid();
            break;
        }
    // Reached when the command did not come from the menu, or when the menu holds no vehicle.
    if (!v.veioid)
        v.veioid = getVeioidSelecionado();
    // Nothing is selected either: the plate is left unset and the caller stops on the zero id.
    if (!v.veioid)
        return v;
    // The record is trusted for the plate only if it carries the id that was asked for. Otherwise
    // the plate is taken from the table's own plate column, so that the question can still name
    // the vehicle.
    const dadosVeiculo vei = conf->getVeiculo(v.veioid);
    v.placa = vei.getVeioid() == v.veioid ? vei.getPlaca() : m_modelo->texto(v.veioid, COL_PLACA);
    return v;
}

// Last check before a command leaves: the vehicle must still have a row in the table. On failure
// it logs, warns the user and returns false, so the caller has nothing more to report.
bool tabelaMonitor::veiculoAindaNaTabela(const veiculoComando& v)
{
    // Row 0 is a valid row, hence the comparison with >= 0. A zero id fails before the model is
    // asked.
    if (v.veioid && m_modelo->linhaDe(v.veioid) >= 0)
        return true;
    SLOG("tabelaMonitor::veiculoAindaNaTabela", SDebug::ENTRADA, " %s%u%s\n", "veículo ", unsigned(v.veioid),
         " fora da tabela: comando não enviado");
    // The message uses the plate captured before the question, since the row it might have been
    // read from is gone.
    InterfaceUsuario::aviso(this, tr("Envio de comando"),
                            tr("O veículo %1 não está mais na tabela. Nenhum comando foi enviado.").arg(v.placa));
    return false;
}

// Puts the plate in front of the title so that each question shows which vehicle it concerns:
// plate AAA0000 with "Envio de comando" gives "AAA0000 - Envio de comando". With an empty title
// the plate stands alone, without a trailing dash.
QString tabelaMonitor::tituloComando(const veiculoComando& v, const QString& titulo) const
{
    return titulo.isEmpty() ? v.placa : v.placa + QStringLiteral(" - ") + titulo;
}

// Entry point of the generated slots: turns the slot name into its row and the row's question into
// translated text, then hands both to the overload that asks and sends. The safe mode rows take a
// detour through the two enviarModoSeguro methods, which end in that same overload.
void tabelaMonitor::rodarComando(const char* slot)
{
    const comandoTabela* c = comando(slot);
    // Unknown names and rows marked PASSOS_NENHUM end here without any message. The only such row
    // is cmdPanicoOff.
    if (!c || c->passos == PASSOS_NENHUM)
        return;
    // PASSOS_MODO_SEGURO only serves as a routing mark. The methods called here build a fresh row
    // with PASSOS_CONFIRMAR, so the confirmation itself runs like that of an ordinary command.
    if (c->passos == PASSOS_MODO_SEGURO) {
        // The else branch takes whatever is not an output, so a PASSOS_MODO_SEGURO row must have
        // one of the two safe mode requests. The cast to uint8_t loses nothing for the present
        // rows, whose largest code is 254; a code above 255 would wrap to a different one.
        if (c->pedido == P_MODO_SEGURO_SAIDA)
            enviarModoSeguroSaida(tr(c->pergunta), uint8_t(c->codigo), c->estado);
        else
            enviarModoSeguroEntrada(tr(c->pergunta), uint8_t(c->codigo), c->estado);
        // The enviarModoSeguro call has already asked and sent. Falling through would run the row
        // a second time.
        return;
    }
    // The table holds untranslated text marked with QT_TRANSLATE_NOOP, and tr looks it up now, at
    // the click, so the question follows the language in use. Rows with no question pass a null
    // string: they either ask nothing or have their text built in the other overload.
    rodarComando(*c, c->pergunta ? tr(c->pergunta) : QString());
}

// Sends a safe mode command for an output, with the question supplied by the caller. Besides
// serving the table's rows, it lets a caller use a code that has no row, with the same right,
// confirmation and vehicle checks.
void tabelaMonitor::enviarModoSeguroSaida(QString pergunta, uint8_t atgoid, uint8_t estado)
{
    // A row made on the spot, with right 15 like the safe mode rows of the table. Its name is not
    // in kComandos and is not looked up. Its question stays nullptr because the translated text
    // travels separately. Being a local is enough, as the overload finishes with the row before it
    // returns.
    const comandoTabela c{"enviarModoSeguroSaida", 15, nullptr, P_MODO_SEGURO_SAIDA, atgoid, estado, PASSOS_CONFIRMAR};
    rodarComando(c, pergunta);
}

// The counterpart for inputs; only the request differs, and with it the signal emitted in the end.
// For example, cmdSensorCapoModoSeguroOn arrives here with code 243 and state 1, and after a yes
// setModoSeguroEntrada is emitted with those two values.
void tabelaMonitor::enviarModoSeguroEntrada(QString pergunta, uint8_t atgoid, uint8_t estado)
{
    const comandoTabela c{"enviarModoSeguroEntrada", 15, nullptr, P_MODO_SEGURO_ENTRADA, atgoid, estado,
                          PASSOS_CONFIRMAR};
    // Passing a row instead of a name selects the overload that asks and sends, so this does not
    // loop back into the lookup.
    rodarComando(c, pergunta);
}

// Runs one command from start to end: right, vehicle, question, presence in the table, signal.
// Each step can stop the command, and nothing is emitted before all have passed. The order
// matters: a user without the right is never asked, and the vehicle is fixed before the question
// opens and checked again after it closes.
void tabelaMonitor::rodarComando(const comandoTabela& c, const QString& pergunta)
{
    // Rows with -1 pass here without a test; for some of them the right is tested further on, by
    // the request itself or in the connection.
    if (!temDireito(c.direito))
        return;
    // Taken once and used to the end. The question names this vehicle, so the signal must carry
    // the same id even if another row has become current while the dialog was open.
    const veiculoComando v = veiculoDoComando();
    // With no vehicle the command ends silently.
    if (!v.veioid)
        return;

    QString titulo = tituloComando(v, tr("Envio de comando"));
    QString texto = pergunta;
    // Index of the button that Escape stands for, counted in the list given to perguntaBotoes: 1
    // is "&Não", while -1 names no button.
    int escape = -1;
    // This switch only prepares the dialog's title, text and escape button; nothing is sent here.
    switch (c.passos) {
    case PASSOS_BLOQUEIO:
    case PASSOS_BLOQUEIO_GRADUAL:
        // The text depends on the vehicle's speed and on the age of its last position, so it
        // cannot be held in the table.
        texto = perguntaBloqueio(v, c.passos == PASSOS_BLOQUEIO_GRADUAL);
        // Empty means that blocking was refused. perguntaBloqueio has already told the user why,
        // so no second message is shown.
        if (texto.isEmpty())
            return;
        break;
    case PASSOS_PANICO:
        // The text names the plate: the title stays the command's own.
        titulo = tr("Pânico teste");
        texto = tr("Tem certeza que deseja atribuir pânico teste para este veículo(Placa: %1) ?").arg(v.placa);
        // Escape counts as "&Não" here, so dismissing the dialog does not start the panic test.
        escape = 1;
        break;
    // Differs from PASSOS_CONFIRMAR only in the escape button; the title and the table's question
    // are kept.
    case PASSOS_CONFIRMAR_ESC:
        escape = 1;
        break;
    case PASSOS_PERGUNTA_PLACA:
        // The text names the plate; the title is the table's own (none), so the plate alone.
        titulo = tituloComando(v, windowTitle());
        // Fills the %1 of the table's question. A translation of these texts has to keep the %1,
        // or the plate would be missing from the question. Rows with other steps do not go through
        // arg, so a %1 in their questions would be shown as it is.
        texto = pergunta.arg(v.placa);
        break;
    // PASSOS_CONFIRMAR uses the title and question as they came. PASSOS_SEM_PERGUNTA lands here
    // too, but its text is not shown.
    default:
        break;
    }
    // Only index 0, "&Sim", lets the command go on; any other answer cancels it. The steps are
    // tested first, so a PASSOS_SEM_PERGUNTA row skips the dialog altogether.
    if (c.passos != PASSOS_SEM_PERGUNTA
        && InterfaceUsuario::perguntaBotoes(this, titulo, texto, {tr("&Sim"), tr("&Não")}, 0, escape) != 0)
        return;
    // Must come after the question: the table may have changed while the dialog was open. It also
    // covers commands without a question, since the menu's vehicle may have left the table before
    // the entry was clicked.
    if (!veiculoAindaNaTabela(v))
        return;

    // Maps each request to its signal; this method does no sending of its own. A new request needs
    // its own case here, otherwise the user would confirm the command and nothing would be
    // emitted.
    switch (c.pedido) {
    // estado separates the two slots of a pair: cmdBuzzerOn and cmdBuzzerOff both pass code 232,
    // the first with 1 and the second with 0.
    case P_ATUADOR: emit setAtuador(this, v.veioid, uint8_t(c.codigo), c.estado); break;
    // Only the state is passed on, 1 to activate and 0 to deactivate; the row's code is not used.
    case P_PAUSA: emit pausaAutomatica(this, v.veioid, c.estado); break;
    // The code goes out without the uint8_t cast used for the actuators. Mind the rows for
    // everything at once: here the all-sensors rows use code 0, while the safe mode rows for all
    // inputs or all outputs use code 1.
    case P_INIBICAO: emit setSensorInibicao(this, v.veioid, c.codigo, c.estado); break;
    case P_MODO_SEGURO_ENTRADA: emit setModoSeguroEntrada(this, v.veioid, uint8_t(c.codigo), c.estado); break;
    case P_MODO_SEGURO_SAIDA: emit setModoSeguroSaida(this, v.veioid, uint8_t(c.codigo), c.estado); break;
    // Reached only after perguntaBloqueio has returned a question and the user has said yes to it.
    // The signal itself carries no speed or age, so the motion test must not be bypassed by
    // emitting it from elsewhere.
    case P_BLOQUEAR: emit bloquear(this, v.veioid); break;
    case P_BLOQUEAR_GRADUAL: emit bloquearGradual(this, v.veioid); break;
    case P_DESBLOQUEAR: emit desbloquear(this, v.veioid); break;
    // Sends the plate along with the id, unlike the other requests that pass this object and the
    // vehicle.
    case P_PANICO_TESTE: emit insPanicoTeste(this, v.veioid, v.placa); break;
    case P_PAUSAR_GPRS: emit pausarGprs(this, v.veioid); break;
    case P_MASCARAR_ENTRADAS: emit mascaramentoEntradas(this, v.veioid); break;
    case P_MASCARAR_SAIDAS: emit mascaramentoSaidas(this, v.veioid); break;
    case P_ATI_ANALISE: emit atiAnaliseRef(this, v.veioid); break;
    case P_DES_ANALISE: emit desAnaliseRef(this, v.veioid); break;
    case P_RESET_ALARME: emit resetarEstadoAlarme(this, v.veioid); break;
    case P_UNDO_ALARME: emit undoEstadoAlarme(this, v.veioid); break;
    // The braces give pos its own scope. Without them the later case labels would jump over its
    // initialisation, which C++ rejects.
    case P_VER_MAPA: {
        // The map centres on the last position; the table shows the rows that match the plate.
        const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(v.veioid);
        emit verMapa(pos.getLatitude(), pos.getLongitude(), true);
        // This changes what the user sees in the table: after the map command the rows stay
        // filtered by this plate.
        filtrar(v.placa);
        break;
    }
    case P_LAST: emit last(this, v.veioid); break;
    case P_LAYOUT_ATUAL:
        // Only serial port 0 tells a QLTR terminal.
        if (conf->getVeiculo(v.veioid).getSerial0() == 238)
            emit getLayoutQLTRAtual(this, v.veioid);
        else
            emit getLayoutAtual(this, v.veioid);
        break;
    case P_LAYOUT_PRV8: emit getLayoutAtualPRV8(this, v.veioid); break;
    case P_LAYOUT_AVL:
        // Nothing is emitted and no message appears when the vehicle's satellite field is 0.
        if (conf->getVeiculo(v.veioid).getSatelital() != 0)
            emit getLayoutAtualAvl(this, v.veioid);
        break;
    case P_LAYOUT_RB72: emit getLayoutAtualRb72(this, v.veioid); break;
    // Despite the slot name cmdCancelarComando, this does not cancel anything by itself: it asks
    // for the vehicle's pending commands. Right 3, mask 8, has already been tested by the table.
    case P_COMANDOS_PENDENTES: emit getComandosPendentes(this, v.veioid); break;
    case P_GRUPO_ATUAL: emit getGrupoAtual(this, v.veioid); break;
    case P_ACAO_EMBARCADA_ATUAL: emit getAcaoEmbarcadaAtual(this, v.veioid); break;
    // The chat is opened by plate, not by id, so it depends on the plate that veiculoDoComando
    // found.
    case P_CHAT: emit mostraTelaChatLogin(v.placa); break;
    case P_FIM_OPERACAO: emit fimOperacao(this, v.veioid); break;
    // The one row with this request is stopped earlier by its PASSOS_NENHUM; the case is here so
    // that the switch covers the value.
    case P_NENHUM: break;
    }
}

// Chooses the question for a blocking command from two facts, whether the vehicle is moving and
// whether its last position is old, plus the kind of blocking it supports. An empty result means
// refused, with the user already warned. In every other case the caller still has to ask the
// returned text and get a yes.
QString tabelaMonitor::perguntaBloqueio(const veiculoComando& v, bool gradual)
{
    const dadosVeiculo vei = conf->getVeiculo(v.veioid);
    const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(v.veioid);
    // The speed fills %1 first; the unsigned cast selects an integer overload of arg, so a number
    // is printed. Ignition and date are then filled in one call, which keeps a percent sign inside
    // the first value from being taken as a place for the second.
    const QString detalhes =
        tr("Tem certeza que deseja bloquear este veículo?\n\nVelocidade: %1km/h\nIgnição: %2\nData da última posição: %3")
            .arg(unsigned(pos.getVelocidade()))
            .arg(pos.getIgnicao() ? tr("Ligada") : tr("Desligada"), pos.getData());
    // Gradual blocking asks with the full details whatever the speed or the age of the position,
    // and is never refused here.
    if (gradual)
        return detalhes;

    // The position's date text carries no zone, so it is read as São Paulo time; reading it in the
    // computer's own zone would shift the age by hours on a machine set elsewhere. The object is
    // static so that the zone is looked up only once.
    static const QTimeZone fusoServidor(QByteArrayLiteral("America/Sao_Paulo"));
    // The limit itself counts as stopped: 5 km/h is not moving, 6 km/h is.
    const bool movimento = pos.getVelocidade() > kVelocidadeParado;
    // A date that cannot be read counts as old.
    const qint64 data = dataHoraTextoParaMs(pos.getData(), QStringLiteral("yyyy-MM-dd HH:mm:ss"), fusoServidor);
    // Both sides must be milliseconds on the same scale. If the clock gives 1000000, a position at
    // 700000 is still recent, since 700000 + 300000 is not below 1000000, while one at 699999 is
    // old. A date ahead of the clock counts as recent.
    const bool antiga = data == 0 || data + kIdadePosicaoRecenteMs < m_relogio();
    // Only the value 1 counts as progressive; every other value is treated as the abrupt kind and
    // can be refused below.
    const bool progressivo = vei.getMpba() == 1;
    // The one refusal: a recent position shows the vehicle moving and the blocking is not
    // progressive. At 60 km/h with a position one minute old, a vehicle whose getMpba() is 1 goes
    // on to the next question, and any other stops here.
    if (movimento && !antiga && !progressivo) {
        InterfaceUsuario::aviso(this, tr("Envio de Comando"),
                                tr("Não é possível enviar um comando de bloqueio para um veículo em movimento com "
                                   "bloqueio do tipo seco (blockpower)!"));
        // The empty text tells rodarComando to stop without opening the confirmation.
        return QString();
    }
    // Only progressive blocking gets this far while moving with a recent position, because the
    // test above has returned for the rest; that is why the text can name it. Swapping the two
    // tests would turn the refusal into a mere question.
    if (movimento && !antiga)
        return tr("O veículo encontra-se em movimento. Deseja realmente enviar o comando de bloqueio progressivo "
                  "para o equipamento?");
    // The last report says stopped, but it is too old to prove it, so the text says only that no
    // movement was detected.
    if (!movimento && antiga)
        return tr("Não foi detectado o veículo em movimento. Deseja realmente enviar o comando de bloqueio para o "
                  "equipamento?");
    // Two cases remain: stopped with a recent position, such as 3 km/h one minute ago, and moving
    // with an old one, such as 60 km/h ten minutes ago. Both show speed, ignition and date, so the
    // user can judge from the figures.
    return detalhes;
}
