#ifndef TABELAMONITOR_H
#define TABELAMONITOR_H

#include "dadosocorrencia.h"
#include "dialogocomando.h"
#include "dadospontoreferencia.h"
#include "dadosveiculo.h"
#include "dadosveiculo_posicao.h"

#include <QColor>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPair>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <map>

class QAction;
class QContextMenuEvent;
class QComboBox;
class QLabel;
class QListWidget;
class cliConf;
class tcpClient;
class filtroMonitor;
class modeloMonitor;
class sMenuDeFuncoes;
class tocadorSom;
struct registroMonitor;

// The monitoring table: one row per vehicle of the logged-in client in 38 columns (the vehicle,
// its last position, its open occurrences), with colours, filters, sorting and alert sounds.
//
// The rows live in modeloMonitor, one record per vehicle found by its id; filtroMonitor sorts
// them and decides which are shown. Every writer changes the vehicle's record at once and marks
// it; at the next turn of the event loop (at most every kIntervaloDescargaMs) the changed rows go
// to the view, are sorted and filtered again, repainted when the grid switch is on, and the map is
// told about vehicles whose visibility changed.
class tabelaMonitor : public QTableView
{
    Q_OBJECT

public:
    enum Coluna {
        COL_CLIENTE = 0, COL_PLACA = 1, COL_DATA = 4, COL_ALERTAS = 24, COL_PONTO = 31, COL_MACRO = 37,
        NUM_COLUNAS = 38
    };

    tabelaMonitor(QWidget* parent, cliConf* conf, QList<QLineEdit*>* filtros);
    ~tabelaMonitor() override;

    int getPosicaoColuna(int coluna);
    void setPosicaoColuna(int coluna, int posicao);
    uint32_t getVeioidSelecionado();
    void finalizarCarga(bool carregado);

    modeloMonitor& modelo() { return *m_modelo; }
    filtroMonitor& filtro() { return *m_filtro; }
    bool getFiltroTextoAtivo() const { return filtroTextoAtivo; }
    bool getAtualizarGrade() const { return atualizarGrade; }
    QString getTextoFiltro() const { return textoFiltro; }

    // Seams: the player of alert sounds (default: a media player per sound) and the clock of the
    // no-signal test (default: msAtual).
    void setTocador(std::function<void(const QString&)> tocar);
    void setRelogio(std::function<qint64()> relogio);

    // The vehicle menu of the last right-click (null before the first); a child of the table.
    sMenuDeFuncoes* menuAtual() const { return menu; }

    // One-click vehicle commands. Each slot is one row of kComandos, keyed by the slot's name:
    // the rights bit the table tests (-1: none here, the request's own or none at all), the
    // question, the request signal and its fixed code and state, and the kind of steps.
    enum Pedido : uint8_t {
        P_NENHUM, P_ATUADOR, P_PAUSA, P_INIBICAO, P_MODO_SEGURO_ENTRADA, P_MODO_SEGURO_SAIDA, P_BLOQUEAR,
        P_BLOQUEAR_GRADUAL, P_DESBLOQUEAR, P_PANICO_TESTE, P_PAUSAR_GPRS, P_MASCARAR_ENTRADAS, P_MASCARAR_SAIDAS,
        P_ATI_ANALISE, P_DES_ANALISE, P_RESET_ALARME, P_UNDO_ALARME, P_VER_MAPA, P_LAST, P_LAYOUT_ATUAL,
        P_LAYOUT_PRV8, P_LAYOUT_AVL, P_LAYOUT_RB72, P_COMANDOS_PENDENTES, P_GRUPO_ATUAL, P_ACAO_EMBARCADA_ATUAL, P_CHAT,
        P_FIM_OPERACAO
    };
    enum Passos : uint8_t {
        PASSOS_NENHUM,           // does nothing
        PASSOS_CONFIRMAR,        // rights, vehicle, question, request
        PASSOS_SEM_PERGUNTA,     // rights, vehicle, request
        PASSOS_MODO_SEGURO,      // through enviarModoSeguroSaida / enviarModoSeguroEntrada
        PASSOS_BLOQUEIO,         // the question by speed, position age and blocking type
        PASSOS_BLOQUEIO_GRADUAL, // the question with speed, ignition and date
        PASSOS_PANICO,           // the question naming the plate; Esc answers no
        PASSOS_PERGUNTA_PLACA,   // the question names the plate (%1); the title is the plate
        PASSOS_CONFIRMAR_ESC     // rights, vehicle, question (Esc answers no), request
    };
    struct comandoTabela
    {
        const char* slot;
        int8_t direito;
        const char* pergunta;
        Pedido pedido;
        uint16_t codigo;
        uint8_t estado;
        Passos passos;
    };
    static const comandoTabela kComandos[];
    static const int kTotalComandos;
    // The row of a slot; null when it has none.
    static const comandoTabela* comando(const char* slot);

    // Commands that ask for one value in a dialog: each slot is one row of kComandosValor.
    enum ListaValor : uint8_t { L_NENHUMA, L_FUSOS, L_AUDIOS, L_ROTAS };
    // The "Desativar" box, alone or greying the road type too.
    enum ExtraValor : uint8_t { E_NENHUM, E_DESATIVAR, E_DESATIVAR_TIPO_VIA };
    // From the value shown to the value sent: as it is, minutes to seconds, a combo index to an
    // offset (index - 4), "Desativar" to 255, or "Desativar" to the separate switch-off request.
    enum Conversao : uint8_t { C_VALOR, C_MINUTOS, C_INDICE_MENOS_4, C_DESATIVAR_255, C_DESATIVAR_PEDIDO };
    enum PedidoValor : uint8_t {
        V_TEMPO_ENVIO, V_TEMPO_ENVIO_IGN, V_TEMPO_ENVIO_PANICO, V_ANALISE_SATELITAL, V_REPORT_SATELITAL,
        V_TEMPO_PARADO, V_VEL_MAX, V_VEL_MAX_ZPT, V_TEMPO_VEL_MAX_ZPT, V_VEL_MIN_ZPT, V_TEMPO_VEL_MIN_ZPT,
        V_FUSO_RB72, V_FUSO_PRV8, V_HORIMETRO, V_HODOMETRO, V_AUDIO, V_NOTAS, V_TROCAR_ROTA
    };
    // A spin box's range for the device models of a mask (bit n: model n; 0: every other model).
    struct faixaValor
    {
        uint64_t modelos;
        int minimo;
        int maximo;
        int padrao;
        const char* dica;   // "%1"/"%2": the minimum and the maximum
        const char* rotulo; // replaces the row's label
    };
    struct comandoValor
    {
        const char* slot;
        int8_t direito;
        const char* recusa; // null: "Permissão negada!"
        const char* titulo;
        const char* icone;
        const char* dica;
        uint8_t disposicao; // dialogoComando::Disposicao
        const char* rotulo;
        uint8_t tipo;       // dialogoComando::TipoValor
        ListaValor lista;
        faixaValor faixas[4];
        bool somenteLeitura;
        ExtraValor extra;
        Conversao conversao;
        PedidoValor pedido;
    };
    static const comandoValor kComandosValor[];
    static const int kTotalComandosValor;
    static const comandoValor* comandoValorDe(const char* slot);

    // ---- server-defined report windows ----
    // One item of a report definition's parameter text: "TTxxRRCC" then the values split at "|".
    struct parametroRelatorio
    {
        int tipo = -1; // -1: not a number
        int linha = 0;
        int coluna = 0;
        QStringList valores;
        QString valor(int i) const { return valores.value(i); }
    };
    // The items of a definition's parameter text, in order; empty items are skipped.
    static QList<parametroRelatorio> lerParametros(const QString& especificacao);
    // Report ids whose windows differ.
    static constexpr uint32_t kRelatorioPeriodoLimitado = 11; // at most 31 days
    static constexpr uint32_t kRelatorioSemRotulos = 14;      // labels and spin boxes hidden
    static constexpr uint32_t kRelatorioComandos = 15;        // the command filter
    static constexpr uint32_t kRelatorioSemRotulos2 = 16;     // labels and spin boxes hidden
    static constexpr uint32_t kRelatorioAjustes = 43;         // "Gerar com ajustes"; no generic drivers
    static constexpr uint32_t kRelatorioTodosMotoristas = 45; // "Todos" in the driver combo
    static constexpr int kLimiteDiasRelatorio = 31;
    // Equipment family of the alerts a vehicle's alert combo lists.
    static int familiaAlertas(uint8_t modelo, uint8_t classe);
    // The command filter of the report-15 window for a vehicle: (text, command code), sorted by
    // text; an item that two rules add is there twice. Texts are translated.
    static QList<QPair<QString, int>> filtroComandos(uint8_t modelo, uint8_t classe, bool satelital);
    // One action row of the operation start: the type entry's value, the operator entry's value,
    // the typed value and the operator entry's position.
    struct linhaAcaoOperacao
    {
        QString codigo;
        QString operador;
        QString valor;
        int indiceOperador;
    };
    // The start's action text: "code operator value" per row, blank-separated; rows whose code
    // is "-1" are left out; a typed value has its blanks as "^", else the operator's position.
    static QString textoAcoesOperacao(const QList<linhaAcaoOperacao>& linhas);
    // A combo or list of a report window's kind.
    QComboBox* novoCombo(int tipo, QWidget* pai);
    QListWidget* novoList(int tipo, QWidget* pai);

public slots:
    // ---- rows ----
    void insVeiculo(dadosVeiculo& vei);
    void insVeiculo_posicao(dadosVeiculo_posicao& veip);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl);
    void removerVeiculo(uint32_t veioid);
    void limpar();
    void ajustarTamColunas(bool ajustar) { ajustarColunas = ajustar; }
    void ajustarTamLinhas(bool ajustar) { ajustarLinhas = ajustar; }
    void getPontoReferenciaOk(uint16_t ticket, QString porenome);

    // ---- filters and the grid switch ----
    void filtrarColunas();
    void ocultarColuna(int column, bool ocultar);
    void filtrar(QString texto);
    void removerFiltro();
    void filtroResumoEventos(QList<uint32_t> lstui);
    void disableUpdateGrid();
    void enableUpdateGrid();

    // ---- occurrences and colours ----
    void insOcorrencia(dadosOcorrencia& oco);
    // The occurrences of a bulk load, all in the cache already: the same rows as announcing them
    // one by one to insOcorrencia, with the cache read once per load (or per vehicle for a few).
    void insOcorrencia_carga(QList<dadosOcorrencia>& ocorrencias);
    void atualizarOcorrencia(dadosOcorrencia& oco);
    void repintarTabela();
    void repintarTabelaModoAdministrador();

    // Hands the pending changes to the view now (otherwise done once per turn of the event loop).
    void descarregar();

    // ---- one-click vehicle commands ----
    void cmdSireneOn();
    void cmdSireneOff();
    void cmdBloqueioMasterOn();
    void cmdBloqueioMasterOff();
    void cmdBloqueioFreioCarretaOn();
    void cmdBloqueioFreioCarretaOff();
    void cmdTrava5RodaOn();
    void cmdTrava5RodaOff();
    void cmdTravaBauOn();
    void cmdTravaBauOff();
    void cmdTravaBauLateralOn();
    void cmdTravaBauLateralOff();
    void cmdTravaBauTraseiroOn();
    void cmdTravaBauTraseiroOff();
    void cmdBuzzerOn();
    void cmdBuzzerOff();
    void cmdBuzzer2On();
    void cmdBuzzer2Off();
    void cmdPiscaOn();
    void cmdPiscaOff();
    void cmdInibirTodosSensores();
    void cmdDesinibirTodosSensores();
    void cmdViolacaoPainelInib();
    void cmdViolacaoPainelDesinib();
    void cmdSensorCapoInib();
    void cmdSensorCapoDesinib();
    void cmdBracoArticuladoInib();
    void cmdBracoArticuladoDesinib();
    void cmdDesengateInib();
    void cmdDesengateDesinib();
    void cmdDesengateBitremInib();
    void cmdDesengateBitremDesinib();
    void cmdDesengateCarretaInib();
    void cmdDesengateCarretaDesinib();
    void cmdSensorViolacaoInib();
    void cmdSensorViolacaoDesinib();
    void cmdSensorPortasInib();
    void cmdSensorPortasDesinib();
    void cmdSensorPortaMotoristaInib();
    void cmdSensorPortaMotoristaDesinib();
    void cmdSensorPortaCaronaInib();
    void cmdSensorPortaCaronaDesinib();
    void cmdSensorBauInib();
    void cmdSensorBauDesinib();
    void cmdSensorBauLateralInib();
    void cmdSensorBauLateralDesinib();
    void cmdSensorBauTraseiroInib();
    void cmdSensorBauTraseiroDesinib();
    void cmdSensorJanelasInib();
    void cmdSensorJanelasDesinib();
    void cmdSensorTampaCombustivelInib();
    void cmdSensorTampaCombustivelDesinib();
    void cmdSireneModoSeguroOn();
    void cmdSireneModoSeguroOff();
    void cmdBloqueioMasterModoSeguroOn();
    void cmdBloqueioMasterModoSeguroOff();
    void cmdBloqueioFreioCarretaModoSeguroOn();
    void cmdBloqueioFreioCarretaModoSeguroOff();
    void cmdTrava5RodaModoSeguroOn();
    void cmdTrava5RodaModoSeguroOff();
    void cmdTravaBauModoSeguroOn();
    void cmdTravaBauModoSeguroOff();
    void cmdTravaBauLateralModoSeguroOn();
    void cmdTravaBauLateralModoSeguroOff();
    void cmdTravaBauTraseiroModoSeguroOn();
    void cmdTravaBauTraseiroModoSeguroOff();
    void cmdBuzzerModoSeguroOn();
    void cmdBuzzerModoSeguroOff();
    void cmdPiscaModoSeguroOn();
    void cmdPiscaModoSeguroOff();
    void cmdTodasSaidasModoSeguroOn();
    void cmdTodasSaidasModoSeguroOff();
    void cmdViolacaoPainelModoSeguroOn();
    void cmdViolacaoPainelModoSeguroOff();
    void cmdSensorCapoModoSeguroOn();
    void cmdSensorCapoModoSeguroOff();
    void cmdBracoArticuladoModoSeguroOn();
    void cmdBracoArticuladoModoSeguroOff();
    void cmdDesengateModoSeguroOn();
    void cmdDesengateModoSeguroOff();
    void cmdDesengateBitremModoSeguroOn();
    void cmdDesengateBitremModoSeguroOff();
    void cmdDesengateCarretaModoSeguroOn();
    void cmdDesengateCarretaModoSeguroOff();
    void cmdSensorViolacaoModoSeguroOn();
    void cmdSensorViolacaoModoSeguroOff();
    void cmdSensorPortasModoSeguroOn();
    void cmdSensorPortasModoSeguroOff();
    void cmdSensorPortaMotoristaModoSeguroOn();
    void cmdSensorPortaMotoristaModoSeguroOff();
    void cmdSensorPortaCaronaModoSeguroOn();
    void cmdSensorPortaCaronaModoSeguroOff();
    void cmdSensorBauModoSeguroOn();
    void cmdSensorBauModoSeguroOff();
    void cmdSensorBauLateralModoSeguroOn();
    void cmdSensorBauLateralModoSeguroOff();
    void cmdSensorBauTraseiroModoSeguroOn();
    void cmdSensorBauTraseiroModoSeguroOff();
    void cmdSensorJanelasModoSeguroOn();
    void cmdSensorJanelasModoSeguroOff();
    void cmdSensorTampaCombustivelModoSeguroOn();
    void cmdSensorTampaCombustivelModoSeguroOff();
    void cmdTodasEntradasModoSeguroOn();
    void cmdTodasEntradasModoSeguroOff();
    void cmdPausaAutomaticaAtivar();
    void cmdPausaAutomaticaDesativar();
    void cmdPanicoOff();
    void cmdBloqueioOn();
    void cmdBloqueioOff();
    void cmdBloqueioGradualOn();
    void cmdPanicoTeste();

    // ---- vehicle commands that ask for a value ----
    void cmdTempoEnvioPosicoes();
    void cmdTempoEnvioPosicoesIgnDesligada();
    void cmdTempoEnvioPosicoesPanico();
    void cmdTempoAnaliseSatelital();
    void cmdTempoReportSatelital();
    void cmdTempoParado();
    void cmdVelMax();
    void cmdVelMaxZpt();
    void cmdTempoVelMaxZpt();
    void cmdVelMinZpt();
    void cmdTempoVelMinZpt();
    void cmdAjusteFusoHorarioRB72();
    void cmdAjusteFusoHorarioPRV8();
    void cmdAjusteHorimetro();
    void cmdAjusteHodometro();
    void cmdDisparoAudioZpt();
    void cmdSetarSenhaCoacao();
    void cmdPausarGprs();
    void cmdMascaramentoEntradas();
    void cmdMascaramentoSaidas();
    void cmdAtiAnaliseRef();
    void cmdDesAnaliseRef();
    void cmdResetEstadoAlarme();
    void cmdUndoEstadoAlarme();
    void cmdVerMapa();

    // ---- free text, notes, camera images, reference point at the vehicle ----
    void cmdTextoLivreTeclado();
    void cmdTextoLivreRB72();
    void cmdInserirInformacao(uint8_t tipo);
    void cmdInserirNota1();
    void cmdInserirNota2();
    void cmdInserirDescr1();
    void cmdInserirDescr2();
    void cmdInserirFrota();
    void cmdInserirGrupo();
    void cmdRequisitarImagem();
    void cmdGravarImagem();
    void cmdGetUltimaImagem();
    void cmdCriarPontoReferencia();

    // ---- reports ----
    void montarJanRelatorio(QAction* act);
    void montarJanRelatorio(QAction* act, uint32_t veioid);
    void reportGetRelatorio(uint32_t reloid, uint32_t veioid, QString strV, QStringList strlValores, uint8_t reltipo);
    void reportGetUltimaImagem();
    void reportOk(uint16_t ticket, tcpClient* tcpcTemp);
    void cmdRelatorioPosicoes();
    void cmdRelatorioMensagens();
    void cmdRelatorioOperacao();
    void cmdRelatorioImagens();
    void cmdRelatorioAcaoEmbarcadaZpt();

    // ---- information requests and operations ----
    void cmdLast();
    void cmdGetNotas();
    void cmdGetLayoutAtual();
    void cmdGetLayoutAtualPRV8();
    void cmdGetLayoutAtualAvl();
    void cmdGetLayoutAtualRb72();
    void cmdCancelarComando();
    void cmdRelatorioLoginOnline();
    void cmdGetGrupoAtual();
    void cmdGetAcaoEmbarcadaAtual();
    void cmdChatOnline();
    void ultimosComandos();
    void ultimasPosicoes();
    void recuperaRelatorioMotoristasEmbarcados(uint32_t veioid);
    void getLayoutGruposPontoAtualOk(uint16_t nrTicket, uint32_t lgpoid, QString nomeLayout,
                                     QList<uint32_t> lytGrpPontosAtuaisIds, QStringList lytGrpPontosAtuaisNomes,
                                     QStringList gprNomelayoutPontosAtuais);
    void getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                   QStringList lstMotoristasEmbarcadosNomes, QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                   QStringList lstMotoristasEmbarcadosCliente,
                                   QStringList lstMotoristasEmbarcadosGerenciadora, char embStatus, QString embDtStatus);
    void cmdIniOperacao();
    void cmdFimOperacao();
    void cmdTrocarRotaVeiculoOperacao();
    void getGrupoOk(uint16_t ticket, QList<uint32_t> grpooids, QStringList grponomes, QList<uint8_t> grpoalvos);
    void getRotasOk(uint16_t ticket);
    void getSequenciaMacroRb72Ok(uint16_t nrTicket);

protected:
    // Opens the command menu of the current row's vehicle.
    void contextMenuEvent(QContextMenuEvent* e) override;

signals:
    void getPontoReferencia(QObject* solicitante, uint32_t poreoid);
    void getMensagemAudioZpt(QObject* solicitante);
    void getEventosEntidadeKRX600(QObject* solicitante);
    void getEventosEntidade(QObject* solicitante);
    void getEventosEntidadeYrq(QObject* solicitante);
    void setVeiculoHidden(uint32_t veioid, bool hide);
    void setAtuador(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void pausaAutomatica(QObject* solicitante, uint32_t veioid, uint32_t ativar);
    void setSensorInibicao(QObject* solicitante, uint32_t veioid, uint16_t sensor, uint8_t inibir);
    void setModoSeguroEntrada(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void setModoSeguroSaida(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void bloquear(QObject* solicitante, uint32_t veioid);
    void bloquearGradual(QObject* solicitante, uint32_t veioid);
    void desbloquear(QObject* solicitante, uint32_t veioid);
    void insPanicoTeste(QObject* solicitante, uint32_t veioid, QString placa);
    void pausarGprs(QObject* solicitante, uint32_t veioid);
    void tempoEnvioPosicoes(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void tempoEnvioPosicoesIgnDesligada(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void tempoEnvioPosicoesPanico(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void mascaramentoEntradas(QObject* solicitante, uint32_t veioid);
    void mascaramentoSaidas(QObject* solicitante, uint32_t veioid);
    void tempoParado(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void tempoParadoDel(QObject* solicitante, uint32_t veioid);
    void velMax(QObject* solicitante, uint32_t veioid, uint8_t vel);
    void velMaxDel(QObject* solicitante, uint32_t veioid);
    void setVelocidadeMaximaZpt(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t tipo);
    void setTempoVelocidadeMaximaZpt(QObject* solicitante, uint32_t veioid, uint32_t tempo);
    void setVelocidadeMinimaZpt(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t tipo);
    void setTempoVelocidadeMinimaZpt(QObject* solicitante, uint32_t veioid, uint32_t tempo);
    void atiAnaliseRef(QObject* solicitante, uint32_t veioid);
    void desAnaliseRef(QObject* solicitante, uint32_t veioid);
    void setTempoAnaliseSatelital(QObject* solicitante, uint32_t veioid, uint32_t segundos);
    void setTempoReportSatelital(QObject* solicitante, uint32_t veioid, uint32_t segundos);
    void fusoHorarioRB72(QObject* solicitante, uint32_t veioid, int32_t fuso_horario);
    void fusoHorarioPRV8(QObject* solicitante, uint32_t veioid, int32_t fuso_horario);
    void setHorimetro(QObject* solicitante, uint32_t veioid, uint32_t horimetro);
    void setHodometro(QObject* solicitante, uint32_t veioid, uint32_t hodometro);
    void setarSenhaCoacao(QObject* solicitante, uint32_t veioid, uint16_t senhaCoacao);
    void resetarEstadoAlarme(QObject* solicitante, uint32_t veioid);
    void undoEstadoAlarme(QObject* solicitante, uint32_t veioid);
    void disparoAudioZpt(QObject* solicitante, uint32_t veioid, uint16_t mesgoid);
    void verMapa(double latitude, double longitude, bool mostrarJanela);
    void report(QObject* solicitante);
    void executarComando(QObject* solicitante, uint16_t comando, uint32_t veioid);
    void getLayoutGruposPontoAtual(QObject* solicitante, uint32_t veioid);
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid);
    void relatorioPosicoes(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim, uint16_t quantidade);
    void relatorioMensagens(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim, uint16_t quantidade);
    void relatorioOperacao(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim, uint16_t quantidade);
    void getRelatorioImagens(uint32_t veioid);
    void getLayoutAcaoEmbarcadaAtualKRX600(QObject* solicitante, uint32_t veioid);
    void last(QObject* solicitante, uint32_t veioid);
    void getNotas(QObject* solicitante, uint32_t veioid, uint32_t quant);
    void getLayoutAtual(QObject* solicitante, uint32_t veioid);
    void getLayoutQLTRAtual(QObject* solicitante, uint32_t veioid);
    void getLayoutAtualPRV8(QObject* solicitante, uint32_t veioid);
    void getLayoutAtualAvl(QObject* solicitante, uint32_t veioid);
    void getLayoutAtualRb72(QObject* solicitante, uint32_t veioid);
    void getComandosPendentes(QObject* solicitante, uint32_t veioid);
    void relatorioLoginOnline(QObject* solicitante);
    void getGrupoAtual(QObject* solicitante, uint32_t veioid);
    void getAcaoEmbarcadaAtual(QObject* solicitante, uint32_t veioid);
    void mostraTelaChatLogin(QString placa);
    void getGrupo(QObject* solicitante);
    void getRotas(QObject* solicitante);
    void getSequenciaMacroRb72(QObject* solicitante);
    void iniOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid, QString eveacao);
    void iniOperacaoYrq(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid);
    void iniOperacaoSequenciamentoMacroRb72(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t sqmoid);
    void fimOperacao(QObject* solicitante, uint32_t veioid);
    void trocarRotaVeiculoOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid);
    void textoLivreTeclado(QObject* solicitante, uint32_t veioid, QString text);
    void inserirInformacao(QObject* solicitante, uint32_t veioid, uint8_t tipo, QString text);
    void requisitarImagem(QObject* solicitante, uint32_t veioid, uint32_t idImagem, uint8_t nrImagens, uint8_t delay,
                          uint8_t resolucao, uint8_t nrcamera, uint8_t envioImediato);
    void getUltimaImagem(QObject* solicitante, uint32_t veioid, uint32_t id_imagem);
    void inserirPontoReferencia(QObject* solicitante, QString porenome, QString poredescricao, double porelatitude1,
                                double porelongitude1, double porelatitude2, double porelongitude2, QString poreacao,
                                uint8_t poreembarcado);

protected:
    // While a mouse button is held on the table the rows stay where they are: the flush, which
    // re-sorts, waits for the release.
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    // A box that blocks the window takes the release (Qt drops it on the blocked window): the
    // held button is forgotten there, or the flush would wait for a release that never comes.
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // A new translator: the column titles follow.
    void changeEvent(QEvent* evento) override;
    // Changed rows repaint only where they are on screen: a flush of rows nobody sees paints
    // nothing, and only their changed cells are painted. More rows than kLinhasPorPintura repaint
    // that many at a time, each share after the last one's paint, so that no single paint holds
    // the event loop for a screenful of rows.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    bool viewportEvent(QEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private slots:
    void criarColunas();
    // The counter of the open keypad free-text dialog.
    void textoLivreAlterado(QString texto);
    void on_tbMonitor_itemDoubleClicked(const QModelIndex& item);
    void horizontalHeader_sectionClicked(int logicalIndex);

private:
    // The vehicle of a command, taken once when it starts.
    struct veiculoComando
    {
        uint32_t veioid = 0; // 0: none
        QString placa;
    };
    // That of the current menu when one of its entries triggered the running slot, else the
    // current row's.
    veiculoComando veiculoDoComando();
    // True while the vehicle is a row of the table; otherwise logs it, warns that nothing was
    // sent and gives false. Checked right before a request is emitted.
    bool veiculoAindaNaTabela(const veiculoComando& v);
    // A command's title headed by the plate ("ABC1234 - Envio de comando").
    QString tituloComando(const veiculoComando& v, const QString& titulo) const;
    // True when the logged-in user holds command right 'bit' (-1: none needed); otherwise the
    // parentless "Restrição" box with 'recusa' ("Permissão negada!" when empty).
    bool temDireito(int bit, const QString& recusa = QString());
    void rodarComando(const char* slot);
    // Rights, vehicle, question (when the steps have one), presence, request.
    void rodarComando(const comandoTabela& c, const QString& pergunta);
    void enviarModoSeguroSaida(QString pergunta, uint8_t atgoid, uint8_t estado);
    void enviarModoSeguroEntrada(QString pergunta, uint8_t atgoid, uint8_t estado);
    // The blocking question for the vehicle's last position, or empty when the command must not
    // go (a moving vehicle with dry-type blocking: the warning is shown here).
    QString perguntaBloqueio(const veiculoComando& v, bool gradual);
    // Rights, vehicle, the row's dialog, presence, the request with the converted value.
    void rodarComandoValor(const char* slot);
    dialogoComando::descricao descricaoDialogo(const comandoValor& c, uint8_t modelo, const veiculoComando& v) const;
    // Runs a command dialog through the prompt seam (or 'rodar', for a dialog whose own exec()
    // prepares it): true when it was accepted and not closed from outside (fecharDialogoComando).
    bool executarDialogoComando(QDialog* dialogo, const std::function<int()>& rodar = {});
    // The notes editor of each kind of text: tipo, title, column of the pre-filled cell.
    struct informacaoVeiculo
    {
        uint8_t tipo;
        const char* titulo;
        int coluna;
    };
    static const informacaoVeiculo kInformacoes[];
    // Picture request and recording: the one procedure, with its title, log text and last value.
    void rodarImagem(const char* metodo, const char* textoLog, const char* titulo, uint8_t envioImediato);
    // At logout: the open command dialog is rejected and emptied.
    void fecharDialogoComando();

    // The report window of an entry, built, run and sent (after every reader has unwound).
    void abrirJanRelatorio(QPointer<QAction> act, uint32_t veioid);
    // The period dialogs of the positions, messages and operation reports: one row each.
    struct dialogoPeriodo;
    static const dialogoPeriodo kDialogosPeriodo[];
    void rodarDialogoPeriodo(const dialogoPeriodo& d, veiculoComando v);
    // True when the ticket is the table's own request of that code; 'veioid', when given, gets the
    // vehicle kept with it (false when none is kept). Anything else is logged and ignored.
    bool respostaDaTabela(uint16_t ticket, quint32 codigo, uint32_t* veioid);
    // The operation-start dialog for the vehicle kept with the boarded-drivers request.
    void abrirInicioOperacao(uint32_t veioid);
    // Emits report and keeps the handshake ticket it registered.
    void pedirConexaoRelatorio();
    // Now on the table's clock, as the user's wall-clock time (held in a UTC date-time).
    QDateTime agoraUsuario() const;
    // A vehicle by id, with its plate (0: none).
    veiculoComando veiculoDe(uint32_t veioid);

    // Places the entries that the vehicle's equipment allows into its new menu, in menu order.
    void popularMenu(sMenuDeFuncoes& m, const dadosVeiculo& v);
    // The column titles in the current language.
    void titular();
    // Writes a position into the record at 'linha' (a record index of the model; below 0 writes
    // nothing). The live variant shows "- -" in the temperatures of a free-text position and an
    // empty nearest-point text for code 0. The other variant takes only what the cache holds now.
    void preencherLinha(const dadosVeiculo_posicao& veip, int linha, bool aoVivo = false);
    // What every row fill shares (see tabelamonitor.cpp): the fixed texts, translated once, and
    // the zone offsets; made again when the user's zone or the language changes.
    struct textosPreenchimento;
    textosPreenchimento& textosAtuais();
    void preencherPontoProximo(registroMonitor& r, int32_t codigo, uint32_t distancia, uint16_t graus, bool aoVivo);
    // Every row's position cells stop counting as the cache's position (their texts are stale).
    void esquecerOrigemPosicoes();
    // A row that shows the cached position (origem CARGA or CACHE) as filled again from the cache.
    void refazerComoCache(registroMonitor& r);
    QString textoPontoProximo(uint32_t distancia, uint16_t graus, const QString& nome) const;
    void indexarPonto(registroMonitor& r, int32_t codigo);
    void tocarSomOcorrencia(int tipo);
    // Occurrence colour for a count of 1, transparent for 0; false (nothing painted) above 1.
    bool pintarPorContagem(registroMonitor& r, int contagem);
    // Refills the row from the cached position when the cache holds one (true); 'repintar' asks
    // for a repaint at the next flush while the grid switch is on.
    bool preencherDoCache(uint32_t veioid, bool repintar);
    // The cached reference points and their names, read once per login.
    void carregarPontos();
    // Gives every row with a position its brush (or red in configuration mode); 'completo'
    // looks at every row, otherwise only at those that may have changed colour.
    void pintar(bool completo);
    void agendarDescarga();
    void redimensionar();
    // The map follows the active text or list filter for these vehicles.
    void reaplicarMapa(const QVector<uint32_t>& veiculos);
    void aplicarTextoFiltroNoMapa();

    QStringList titulosColunas;
    sMenuDeFuncoes* menu = nullptr;
    QPointer<QDialog> m_dialogoComando;
    // The counter label of the keypad free-text dialog while it is open.
    QPointer<QLabel> lblContadorTextoLivre;
    bool m_dialogoFechado = false;
    QString classe;
    cliConf* conf;
    bool ajustarColunas = false;
    bool ajustarLinhas = false;
    QString textoFiltro;
    QList<uint32_t> listaResumoEventos;
    bool filtroTextoAtivo = false;
    // Rows made while a filter hides vehicles on the map: the map's state of such a vehicle is not
    // known (the filter's "hide every vehicle" may or may not have reached it), so the next
    // reapplication tells the map its state whatever the row's mark says.
    QSet<uint32_t> m_mapaPorAvisar;
    bool cargaFinalizada = false;
    int mapaColunas[NUM_COLUNAS];
    QList<QLineEdit*>* filtrosColunas;
    QList<dadosPontoReferencia> pontosReferencia;
    bool atualizarGrade = true;

    modeloMonitor* m_modelo;
    filtroMonitor* m_filtro;
    tocadorSom* m_tocadorPadrao;
    std::function<void(const QString&)> m_tocar;
    std::function<qint64()> m_relogio;
    // Reference point id -> vehicles whose nearest-point cell holds it.
    QHash<uint32_t, QHash<uint32_t, bool>> m_veiculosPorPonto;
    bool m_pontosLidos = false;
    bool m_descargaAgendada = false;
    // Flushes run at the next turn of the event loop, but no closer together than this: the
    // connection turns the loop after every frame, and each flush may repaint the view.
    static constexpr int kIntervaloDescargaMs = 40;
    QTimer m_temporizadorDescarga;
    QElapsedTimer m_ultimaDescarga;
    // Rows (of the view) changed on screen and not yet repainted, beyond the share in paint, each
    // with the first and last of its changed columns; the rectangle of those cells in a row.
    static constexpr int kLinhasPorPintura = 1;
    std::map<int, QPair<int, int>> m_linhasPorPintar;
    QRect retanguloMudado(int linha, const QPair<int, int>& colunas) const;
    bool m_parteEmPintura = false; // a share was asked for and its paint has not come yet
    QTimer m_temporizadorParte;    // the next share, at the loop's next turn
    void pintarProximaParte();
    bool m_repintarPendente = false;
    bool m_redimensionarPendente = false;
    bool m_descargaAdiada = false;
    Qt::MouseButtons m_botoesPressionados = Qt::NoButton;
    QPointer<QWidget> m_janelaVigiada; // the window whose blocking forgets the held button
    std::unique_ptr<textosPreenchimento> m_textos;
    // Makes the position texts that the rows defer until something reads them.
    struct fazedorTextos;
    std::unique_ptr<fazedorTextos> m_fazedor;
    // The colours of the last repaint.
    bool m_coresPintadas = false;
    QRgb m_corOcorrenciaPintada = 0;
    QRgb m_corSemSinalPintada = 0;
    qint64 m_limitePintado = 0;
    // Position instant of the oldest row the repaints left transparent.
    qint64 m_proximoEnvelhecimento = 0;

    // The report request between asking for a temporary connection and sending on it.
    struct pedidoRelatorio
    {
        uint32_t reloid = 0;
        uint32_t veioid = 0;
        QString strV;
        QStringList strlValores;
        uint8_t reltipo = 0;
        uint8_t tipoRequisicao = 0; // 1: report, 2: last camera image
    };
    pedidoRelatorio m_pedidoRelatorio;
    // The handshake ticket of the last request (-1: none): replies to any other are ignored.
    int m_ticketRelatorio = -1;
    // While a report window is built: its vehicle and whether its first driver combo was made.
    uint32_t m_veiculoJanela = 0;
    uint32_t m_relatorioJanela = 0;
    bool m_primeiroMotorista = true;

    // Operation start: set from the start command to the next boarded-drivers answer; the vehicle
    // of that answer, kept for the dialog; the last target-group list.
    bool m_iniciandoOperacao = false;
    uint32_t m_veiculoOperacao = 0;
    QList<uint32_t> m_gruposIds;
    QStringList m_gruposNomes;
    QList<uint8_t> m_gruposAlvos;
};

#endif // TABELAMONITOR_H
