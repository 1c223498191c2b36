#ifndef SMENUDEFUNCOES_H
#define SMENUDEFUNCOES_H

#include <QList>
#include <QMenu>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;
class QAction;

// The command menu of one vehicle, built anew at every right-click on the monitoring table.
//
// Every fixed action comes from one catalogue (kCatalogo): its member, text, icon, the table slot
// it triggers, the builder that creates it, the key that places it (a type code and variant for
// the general commands, a device code for the pairs), its submenu, what configuration mode does to
// it and the group that connects it. The builders, the three placement operations and
// conectarAcoes all loop over that table. The table's context-menu handler decides which entries
// a vehicle gets (tabelaMonitor::popularMenu); the report entries come from the cached report
// definitions.
//
// An action whose slot the table does not have yet is listed by acoesPendentes() and shown
// disabled; the report entries are disabled while the table cannot open a report window.
class sMenuDeFuncoes : public QMenu
{
    Q_OBJECT

public:
    // Which builder creates an action.
    enum Construtor : uint8_t { CRIAR_CONSTRUTOR, CRIAR_COMANDOS, CRIAR_ATUACAO, CRIAR_INIBICAO, CRIAR_MODO_SEGURO };
    // Where an action is placed.
    enum Submenu : uint8_t {
        SUB_MENU, SUB_COMANDOS, SUB_ATUACAO, SUB_INIBICAO, SUB_RELATORIOS, SUB_INFORMACOES, SUB_IMAGENS, SUB_PAUSA,
        SUB_MS_ATUADORES, SUB_MS_SENSORES,
        SUB_NENHUM // created and connected, never placed
    };
    // What configuration mode does to an action when it is placed.
    enum EfeitoConfiguracao : uint8_t { NADA, DESABILITADA, OCULTA, OCULTA_DESABILITADA, IMAGENS_DESABILITADO };
    // Which vehicles get an action connected: every vehicle, those with inhibition, the full kind.
    enum Grupo : uint8_t { GRUPO_GERAL, GRUPO_INIBICAO, GRUPO_MODO_SEGURO };

    struct acaoCatalogo
    {
        QAction* sMenuDeFuncoes::*membro;
        const char* nome;  // the member's name, also the action's object name
        const char* texto; // source text, context "sMenuDeFuncoes"
        const char* icone; // file under ":/main/imagens/"; null: the code's icon, or none
        const char* slot;  // the table's slot, without arguments
        Construtor construtor;
        uint8_t tipo;      // general type code (0: placed directly)
        int8_t variante;   // type 1: 0 the plain pair, 1 the progressive pair; -1 any
        uint8_t codigo;    // device code of a pair (0: none)
        int8_t sinal;      // 1: first of a code's pair ("<code>.png"), -1: second ("-<code>.png")
        Submenu submenu;
        EfeitoConfiguracao configuracao;
        Grupo grupo;
    };
    static constexpr int kTotalAcoes = 166;
    static const acaoCatalogo kCatalogo[kTotalAcoes];

    // The icon file of a catalogue row ("" when it has none).
    static QString arquivoIcone(const acaoCatalogo& a);
    // Catalogue rows whose slot the monitoring table does not have (member names, in catalogue
    // order); logged once, the first time they are asked for.
    static const QStringList& acoesPendentes();
    // Whether the table can open the window of a chosen report entry.
    static bool relatoriosDisponiveis();

    // Vehicle kinds (m: equipment model, c: equipment class).
    static bool tipoCompleto(uint8_t m, uint8_t c);
    static bool tipoModoSeguro(uint8_t m, uint8_t c);
    static bool tipoSoBloqueio(uint8_t m, uint8_t c);
    static bool tipoInibicao(uint8_t m, uint8_t c);
    static bool tipoSoOperacao(uint8_t m, uint8_t c);
    // Classes without safe-mode sensors, reset-alarm entries and embedded-action report.
    static bool classeSemSensoresSeguros(uint8_t c);

    // Report definitions (rows of cliConf::getRelatorios) that a vehicle's menu offers, in list
    // order: the row test and the rule of a normal login or of configuration mode.
    static QList<QStringList> selecionarRelatorios(const QList<QStringList>& linhas, uint8_t modelo, uint8_t classe,
                                                   bool administrador);
    static bool relatorioOferecido(uint32_t reloid, uint8_t modelo, uint8_t classe);

    sMenuDeFuncoes(const QString& titulo, QWidget* parent, cliConf* conf, uint8_t modelo, uint8_t classe,
                   uint32_t veioid);
    ~sMenuDeFuncoes() override;

    void addComandoOutros(uint8_t tipo, uint8_t variante);
    void addComandoAtuador(uint8_t atgoid);
    void addComandoModoSeguro(uint8_t atgoid);

    uint8_t getModelo() const { return modelo; }
    uint8_t getClasse() const { return classe; }
    uint32_t getVeioid() const { return veioid; }
    const QList<QAction*>& getAcoesRelatorios() const { return acoesRelatorios; }

    // Submenus; null where this vehicle's menu has none. The table creates the two safe-mode
    // submenus and "Imagens" while it fills the menu.
    QMenu* menuComandos = nullptr;
    QMenu* menuRelatorios = nullptr;
    QMenu* menuInformacoes = nullptr;
    QMenu* menuAtuacao = nullptr;
    QMenu* menuInibicao = nullptr;
    QMenu* menuPausaAutomatica = nullptr;
    QMenu* menuModoSeguroAtuadores = nullptr;
    QMenu* menuModoSeguroSensores = nullptr;
    QMenu* menuImagens = nullptr;

    // The fixed actions, one per catalogue row; null until their builder runs.
    QAction* actBloqueioOn = nullptr;
    QAction* actBloqueioOff = nullptr;
    QAction* actBloqueioProgressivoOn = nullptr;
    QAction* actBloqueioProgressivoOff = nullptr;
    QAction* actPanicoOff = nullptr;
    QAction* actPausarGprs = nullptr;
    QAction* actTextoLivreTeclado = nullptr;
    QAction* actTextoLivreRB72 = nullptr;
    QAction* actTextoLivreTovlin = nullptr;
    QAction* actTempoEnvioPosicoes = nullptr;
    QAction* actTempoEnvioPosicoesIgnDesligada = nullptr;
    QAction* actTempoEnvioPosicoesPanico = nullptr;
    QAction* actMascaramentoEntradas = nullptr;
    QAction* actMascaramentoSaidas = nullptr;
    QAction* actVerMapa = nullptr;
    QAction* actIniOperacao = nullptr;
    QAction* actFimOperacao = nullptr;
    QAction* actGetNotas = nullptr;
    QAction* actGetLayoutAtual = nullptr;
    QAction* actGetLayoutAtualPRV8 = nullptr;
    QAction* actGetLayoutAtualAvl = nullptr;
    QAction* actLast = nullptr;
    QAction* actTempoParado = nullptr;
    QAction* actVelMax = nullptr;
    QAction* actVelMaxZpt = nullptr;
    QAction* actTempoVelMaxZpt = nullptr;
    QAction* actVelMinZpt = nullptr;
    QAction* actTempoVelMinZpt = nullptr;
    QAction* actAtiAnaliseRef = nullptr;
    QAction* actDesAnaliseRef = nullptr;
    QAction* actDisparoAudioZpt = nullptr;
    QAction* actRelatorioMensagens = nullptr;
    QAction* actRelatorioOperacao = nullptr;
    QAction* actRelatorioImagens = nullptr;
    QAction* actRelatorioAcaoEmbarcadaZpt = nullptr;
    QAction* actCancelarComando = nullptr;
    QAction* actBloqueioGradualOn = nullptr;
    QAction* actAjusteFusoHorarioRB72 = nullptr;
    QAction* actAjusteHorimetro = nullptr;
    QAction* actAjusteHodometro = nullptr;
    QAction* actAjusteFusoHorarioPRV8 = nullptr;
    QAction* actSetarSenhaCoacao = nullptr;
    QAction* actResetEstadoAlarme = nullptr;
    QAction* actUndoEstadoAlarme = nullptr;
    QAction* actInibirTodosSensores = nullptr;
    QAction* actDesinibirTodosSensores = nullptr;
    QAction* actTempoAnaliseSatelital = nullptr;
    QAction* actTempoReportSatelital = nullptr;
    QAction* actGetLayoutAtualRb72 = nullptr;
    QAction* actRequisitarImagem = nullptr;
    QAction* actGravarImagem = nullptr;
    QAction* actGetUltimaImagem = nullptr;
    QAction* actCriarPontoReferencia = nullptr;
    QAction* actTrocarRotaVeiculoOperacao = nullptr;
    QAction* actInserirNota1 = nullptr;
    QAction* actInserirNota2 = nullptr;
    QAction* actInserirDescr1 = nullptr;
    QAction* actInserirDescr2 = nullptr;
    QAction* actInserirFrota = nullptr;
    QAction* actInserirGrupo = nullptr;
    QAction* actChatOnline = nullptr;
    QAction* actPausaAutomaticaAtivar = nullptr;
    QAction* actPausaAutomaticaDesativar = nullptr;
    QAction* actPanicoTeste = nullptr;
    QAction* actSireneOn = nullptr;
    QAction* actSireneOff = nullptr;
    QAction* actBloqueioFreioCarretaOn = nullptr;
    QAction* actBloqueioFreioCarretaOff = nullptr;
    QAction* actBloqueioMasterOn = nullptr;
    QAction* actBloqueioMasterOff = nullptr;
    QAction* actTrava5RodaOn = nullptr;
    QAction* actTrava5RodaOff = nullptr;
    QAction* actTravaBauOn = nullptr;
    QAction* actTravaBauOff = nullptr;
    QAction* actTravaBauLateralOn = nullptr;
    QAction* actTravaBauLateralOff = nullptr;
    QAction* actTravaBauTraseiroOn = nullptr;
    QAction* actTravaBauTraseiroOff = nullptr;
    QAction* actBuzzerOn = nullptr;
    QAction* actBuzzerOff = nullptr;
    QAction* actBuzzer2On = nullptr;
    QAction* actBuzzer2Off = nullptr;
    QAction* actPiscaOn = nullptr;
    QAction* actPiscaOff = nullptr;
    QAction* actSensorCapoInib = nullptr;
    QAction* actSensorCapoDesinib = nullptr;
    QAction* actBracoArticuladoInib = nullptr;
    QAction* actBracoArticuladoDesinib = nullptr;
    QAction* actViolacaoPainelInib = nullptr;
    QAction* actViolacaoPainelDesinib = nullptr;
    QAction* actDesengateInib = nullptr;
    QAction* actDesengateDesinib = nullptr;
    QAction* actDesengateBitremInib = nullptr;
    QAction* actDesengateBitremDesinib = nullptr;
    QAction* actDesengateCarretaInib = nullptr;
    QAction* actDesengateCarretaDesinib = nullptr;
    QAction* actSensorViolacaoInib = nullptr;
    QAction* actSensorViolacaoDesinib = nullptr;
    QAction* actSensorPortasInib = nullptr;
    QAction* actSensorPortasDesinib = nullptr;
    QAction* actSensorPortaMotoristaInib = nullptr;
    QAction* actSensorPortaMotoristaDesinib = nullptr;
    QAction* actSensorPortaCaronaInib = nullptr;
    QAction* actSensorPortaCaronaDesinib = nullptr;
    QAction* actSensorBauInib = nullptr;
    QAction* actSensorBauDesinib = nullptr;
    QAction* actSensorBauLateralInib = nullptr;
    QAction* actSensorBauLateralDesinib = nullptr;
    QAction* actSensorBauTraseiroInib = nullptr;
    QAction* actSensorBauTraseiroDesinib = nullptr;
    QAction* actSensorJanelasInib = nullptr;
    QAction* actSensorJanelasDesinib = nullptr;
    QAction* actSensorTampaCombustivelInib = nullptr;
    QAction* actSensorTampaCombustivelDesinib = nullptr;
    QAction* actSireneModoSeguroOn = nullptr;
    QAction* actSireneModoSeguroOff = nullptr;
    QAction* actBloqueioMasterModoSeguroOn = nullptr;
    QAction* actBloqueioMasterModoSeguroOff = nullptr;
    QAction* actBloqueioFreioCarretaModoSeguroOn = nullptr;
    QAction* actBloqueioFreioCarretaModoSeguroOff = nullptr;
    QAction* actTrava5RodaModoSeguroOn = nullptr;
    QAction* actTrava5RodaModoSeguroOff = nullptr;
    QAction* actTravaBauModoSeguroOn = nullptr;
    QAction* actTravaBauModoSeguroOff = nullptr;
    QAction* actTravaBauLateralModoSeguroOn = nullptr;
    QAction* actTravaBauLateralModoSeguroOff = nullptr;
    QAction* actTravaBauTraseiroModoSeguroOn = nullptr;
    QAction* actTravaBauTraseiroModoSeguroOff = nullptr;
    QAction* actBuzzerModoSeguroOn = nullptr;
    QAction* actBuzzerModoSeguroOff = nullptr;
    QAction* actPiscaModoSeguroOn = nullptr;
    QAction* actPiscaModoSeguroOff = nullptr;
    QAction* actTodasSaidasModoSeguroOn = nullptr;
    QAction* actTodasSaidasModoSeguroOff = nullptr;
    QAction* actViolacaoPainelModoSeguroOn = nullptr;
    QAction* actViolacaoPainelModoSeguroOff = nullptr;
    QAction* actSensorCapoModoSeguroOn = nullptr;
    QAction* actSensorCapoModoSeguroOff = nullptr;
    QAction* actBracoArticuladoModoSeguroOn = nullptr;
    QAction* actBracoArticuladoModoSeguroOff = nullptr;
    QAction* actDesengateModoSeguroOn = nullptr;
    QAction* actDesengateModoSeguroOff = nullptr;
    QAction* actDesengateBitremModoSeguroOn = nullptr;
    QAction* actDesengateBitremModoSeguroOff = nullptr;
    QAction* actDesengateCarretaModoSeguroOn = nullptr;
    QAction* actDesengateCarretaModoSeguroOff = nullptr;
    QAction* actSensorViolacaoModoSeguroOn = nullptr;
    QAction* actSensorViolacaoModoSeguroOff = nullptr;
    QAction* actSensorPortasModoSeguroOn = nullptr;
    QAction* actSensorPortasModoSeguroOff = nullptr;
    QAction* actSensorPortaMotoristaModoSeguroOn = nullptr;
    QAction* actSensorPortaMotoristaModoSeguroOff = nullptr;
    QAction* actSensorPortaCaronaModoSeguroOn = nullptr;
    QAction* actSensorPortaCaronaModoSeguroOff = nullptr;
    QAction* actSensorBauModoSeguroOn = nullptr;
    QAction* actSensorBauModoSeguroOff = nullptr;
    QAction* actSensorBauLateralModoSeguroOn = nullptr;
    QAction* actSensorBauLateralModoSeguroOff = nullptr;
    QAction* actSensorBauTraseiroModoSeguroOn = nullptr;
    QAction* actSensorBauTraseiroModoSeguroOff = nullptr;
    QAction* actSensorJanelasModoSeguroOn = nullptr;
    QAction* actSensorJanelasModoSeguroOff = nullptr;
    QAction* actSensorTampaCombustivelModoSeguroOn = nullptr;
    QAction* actSensorTampaCombustivelModoSeguroOff = nullptr;
    QAction* actTodasEntradasModoSeguroOn = nullptr;
    QAction* actTodasEntradasModoSeguroOff = nullptr;

private:
    void criarAcoes(Construtor construtor);
    void criarAcoesComandos();
    void criarAcoesAtuacao();
    void criarAcoesAtuadores() { criarAcoesAtuacao(); }
    void criarAcoesInibicao();
    void criarAcoesModoSeguro();
    void carregarRelatorios();
    void carregarRelatoriosAdministrador();
    void adicionarRelatorios(bool administrador);
    int excluirAcoesRelatorios();
    void excluirAcoes();
    void conectarAcoes();
    // Places a catalogue row's action in its submenu (nothing when the menu has no such submenu),
    // with configuration mode's effect.
    void colocar(const acaoCatalogo& a);
    QMenu* submenu(Submenu s) const;

    QString nomeClasse;
    cliConf* conf;
    uint8_t modelo;
    uint8_t classe;
    uint32_t veioid;
    bool todasSaidasAdicionadas = false;
    bool todasEntradasAdicionadas = false;
    QList<QAction*> acoesRelatorios;
};

#endif // SMENUDEFUNCOES_H
