#ifndef CLICONF_H
#define CLICONF_H

#include "dadosareacircular.h"
#include "dadosareazpt.h"
#include "dadosatuador.h"
#include "dadoscliente.h"
#include "dadosevento.h"
#include "dadoslayoutrb72.h"
#include "dadoslayoutrb72menu.h"
#include "dadoslogin.h"
#include "dadosmacrorb72.h"
#include "dadosocorrencia.h"
#include "dadospontoreferencia.h"
#include "dadossequenciamacrorb72.h"
#include "dadosveiculo.h"
#include "dadosveiculo_posicao.h"
#include "veiculokml.h"
#include "frotamapa.h"
#include "veiculomapa.h"
#include "cliconf_portal.h"
#include "dadosrelatorioposicoes.h"
#include "estruturas.h"
#include "stcomando.h"
#include "stidioma.h"

#include <QHash>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>

#include <cstdint>
#include <type_traits>
#include <utility>

#include "dados.h"

// The one client-state object: server address and settings values, the session of the current
// login, the request tickets, and the one gateway to the cache (every cache error is shown here).
class cliConf : public QObject
{
    Q_OBJECT
public:
    explicit cliConf(QObject* parent = nullptr);
    ~cliConf() override;

    // ---- request tickets ----
    quint16 novoComando(quint32 codigo, const QVariant& parametros, QObject* solicitante);
    stComando getComando(quint16 ticket);
    // A ticket whose reply nobody may act on any more: its requester is forgotten (the ticket
    // itself stays taken).
    void esquecerComando(quint16 ticket);

    // ---- cache life cycle ----
    QString iniciarBd();
    void finalizarBd();
    // Empties the vehicle table for a new load of the fleet.
    void esvaziarFrota();
    dados* bd() const { return m_bd; }

    // ---- time zones of server and user ----
    QString getTextoFusoUsuario() const;
    QString getTextoUtc(const QTimeZone& fuso) const;
    QString traduzirFuso(const QTimeZone& fuso) const;
    QDateTime paraFusoUsuario() const;
    QDateTime dataHoraAtualUsuario() const; // the same as paraFusoUsuario
    QString horaServidorParaUsuario(const QString& texto, const QString& formato) const;
    QString horaUsuarioParaServidor(const QString& texto, const QString& formato) const;
    QDateTime fusoUsuarioParaUtc(const QDateTime& dataHora) const;
    QDateTime utcParaFusoUsuario(const QDateTime& dataHora) const;
    QString getTextoUtcData(const QDateTime& dataHora) const;

    // ---- datum ----
    void converterWgs84Sad69(double latitude, double longitude, double& latitudeSaida, double& longitudeSaida) const;
    double tanTetaBowring(double z, double x, double y, double a, double b) const;
    double cossenoDoArco(double t) const;
    double senoDoArco(double t) const;

    // ---- vehicle images ----
    void setVeiImagem(uint32_t veioid, const QString& data, const QPixmap& imagem);
    QPixmap getVeiImagem(uint32_t veioid) const;
    QString getVeiImagemData(uint32_t veioid) const;

    // ---- accessors ----
    int32_t getQtdVeiculos() const { return qtdVeiculos; }
    void setQtdVeiculos(int32_t n) { qtdVeiculos = n; }
    QByteArray getSessao() const { return sessao; }
    void setSessao(const QByteArray& valor) { sessao = valor.left(16).leftJustified(16, '\0'); }
    uint64_t getPermVisualizacao() const { return perm_visualizacao; }
    void setPermVisualizacao(uint64_t v) { perm_visualizacao = v; }
    uint64_t getPermComando() const { return perm_comando; }
    void setPermComando(uint64_t v) { perm_comando = v; }
    uint64_t getPermEspecial() const { return perm_especial; }
    void setPermEspecial(uint64_t v) { perm_especial = v; }
    void setClasseLocal(uint32_t v) { classe_local = v; }
    uint32_t getClasseLocal() const { return classe_local; }
    uint32_t getClasseServidor() const { return classe_servidor; }
    void setClasseServidor(uint32_t v) { classe_servidor = v; }
    QString letraEdicao() const { return edicao; }
    void setEdicao(const QString& e) { edicao = e; }
    bool getOcorrenciasCarregadas() const { return ocorrenciasCarregadas; }
    void setOcorrenciasCarregadas(bool v) { ocorrenciasCarregadas = v; }
    QString getUsuario() const { return usuario; }
    QString getLogin() const { return login; }
    // The administrator login name (a setting, "zvk" by default). Only interface conveniences
    // follow it; the server checks the rights itself.
    QString getNomeAdministrador() const { return nomeAdministrador; }
    void setNomeAdministrador(const QString& n) { nomeAdministrador = n; }
    // Whether the logged-in login is the administrator's, ignoring case; never for an empty login.
    bool ehLoginAdministrador() const;
    QString getSenha() const { return senha; }
    QTimeZone getTimeZone() const { return timeZone; }
    void setTimeZone(const QTimeZone& fuso) { timeZone = fuso; }
    // The regional-settings feature: the time-zone choices of the settings dialog, and the user's
    // zone as the default. On unless the main window turns it off.
    bool getFlagConfiguracoesRegionais() const { return regiaoIdiomaHabilitada; }
    void setFlagConfiguracoesRegionais(bool ligada) { regiaoIdiomaHabilitada = ligada; }
    QString getServidor() const { return servidor; }
    void setServidor(const QString& s) { servidor = s; }
    uint16_t getPorta() const { return porta; }
    void setPorta(uint16_t p) { porta = p; }
    void setPortaTexto(const QString& texto);
    uint16_t getVlrPortaPadraoGoogle() const { return vlrPortaPadraoGoogle; }
    void setVlrPortaPadraoGoogle(uint16_t p) { vlrPortaPadraoGoogle = p; }
    QString getEstilo() const { return estiloString; }
    void setEstilo(const QString& e) { estiloString = e; }
    uint32_t getCorOcorrencia() const { return corOcorrencia; }
    void setCorOcorrencia(uint32_t c) { corOcorrencia = c; }
    uint32_t getCorSemSinal() const { return corSemSinal; }
    void setCorSemSinal(uint32_t c) { corSemSinal = c; }
    int32_t getTempoAnaliseSemSinal() const { return tempoAnaliseSemSinal; }
    void setTempoAnaliseSemSinal(int32_t t) { tempoAnaliseSemSinal = t; }
    QString getSomAlerta() const { return somAlerta; }
    void setSomAlerta(const QString& s) { somAlerta = s; }
    QString getSomPanico() const { return somPanico; }
    void setSomPanico(const QString& s) { somPanico = s; }
    QString getSomTextoLivre() const { return somTextoLivre; }
    void setSomTextoLivre(const QString& s) { somTextoLivre = s; }
    QString getSomMacro() const { return somMacro; }
    void setSomMacro(const QString& s) { somMacro = s; }
    bool getSomTextoLivreHabilitado() const { return somTextoLivreHabilitado; }
    void setSomTextoLivreHabilitado(bool v) { somTextoLivreHabilitado = v; }
    bool getSomPanicoHabilitado() const { return somPanicoHabilitado; }
    void setSomPanicoHabilitado(bool v) { somPanicoHabilitado = v; }
    bool getSomAlertaHabilitado() const { return somAlertaHabilitado; }
    void setSomAlertaHabilitado(bool v) { somAlertaHabilitado = v; }
    bool getSomMacroHabilitado() const { return somMacroHabilitado; }
    void setSomMacroHabilitado(bool v) { somMacroHabilitado = v; }
    bool getCargaConcluida() const { return cargaConcluida; }
    void setCargaConcluida(bool v) { cargaConcluida = v; }
    QString getMapaMapServerEnd() const { return mapaMapServerEnd; }
    void setMapaMapServerEnd(const QString& e) { mapaMapServerEnd = e; }
    QString getMapaGeoportalEnd() const { return mapaGeoportalEnd; }
    void setMapaGeoportalEnd(const QString& e) { mapaGeoportalEnd = e; }
    // Access ticket of the web map services: a setting without a built-in value; never logged.
    QString getTicketMapa() const { return ticketMapa; }
    void setTicketMapa(const QString& t) { ticketMapa = t; }
    int32_t getTipoServidorMapa() const { return tipoServidorMapa; }
    void setTipoServidorMapa(int32_t t) { tipoServidorMapa = t; }
    int32_t getTipoPortaGoogle() const { return tipoPortaGoogle; }
    void setTipoPortaGoogle(int32_t t) { tipoPortaGoogle = t; }
    uint8_t getVersao1() const { return versao1; }
    uint8_t getVersao2() const { return versao2; }
    uint8_t getVersao3() const { return versao3; }
    uint8_t getVersao4() const { return versao4; }
    void setVersao1(uint8_t v) { versao1 = v; }
    void setVersao2(uint8_t v) { versao2 = v; }
    void setVersao3(uint8_t v) { versao3 = v; }
    void setVersao4(uint8_t v) { versao4 = v; }
    QString getIdioma() const { return idioma; }
    void setIdioma(const QString& i) { idioma = i; }
    QString getVersaoQt() const { return versaoQt; }
    void setVersaoQt(const QString& v) { versaoQt = v; }
    uint16_t getPid() const { return pid; }
    void setPid(uint16_t p) { pid = p; }
    bool getGerarPopUp() const { return gerarPopUp; }
    void setGerarPopUp(bool v) { gerarPopUp = v; }
    QSize getTamanhoJanRelUltimosComandos() const { return tamanhoJanRelUltimosComandos; }
    void setTamanhoJanRelUltimosComandos(const QSize& s) { tamanhoJanRelUltimosComandos = s; }
    QSize getTamanhoJanRelLoginOnline() const { return tamanhoJanRelLoginOnline; }
    void setTamanhoJanRelLoginOnline(const QSize& s) { tamanhoJanRelLoginOnline = s; }
    QSize getTamanhoJanRelatorio() const { return tamanhoJanRelatorio; }
    void setTamanhoJanRelatorio(const QSize& s) { tamanhoJanRelatorio = s; }
    bool getMaximizadoJanRelatorio() const { return maximizado; }
    void setMaximizadoJanRelatorio(bool v) { maximizado = v; }
    int32_t getNumOcorrencias() const { return numOcorrencias; }
    void setNumOcorrencias(int32_t n) { numOcorrencias = n; }
    uint16_t getLookAndFeel() const { return lookAndFeel; }
    void setLookAndFeel(uint16_t v) { lookAndFeel = v; }
    // Whether the one-time look-and-feel notice may still be shown (cleared once it is ticked).
    bool getNotificaLookAndFeel() const { return notificaLf; }
    void setNotificaLookAndFeel(bool v) { notificaLf = v; }
    bool getNotificaLf() const { return notificaLf; } // the settings key's name for the same flag
    void setNotificaLf(bool v) { notificaLf = v; }
    bool getKeepAlive() const { return keepAlive; }
    void setKeepAlive(bool v) { keepAlive = v; }
    bool getEnviarLogConexao() const { return enviarLogConexao; }
    void setEnviarLogConexao(bool v) { enviarLogConexao = v; }
    bool getCarregarOcorrencias() const { return carregarOcorrencias; }
    bool getLoginAdministrador() const { return loginAdministrador; }
    bool getAutorizacaoChat() const { return autorizacaoChat; }
    void setAutorizacaoChat(bool v) { autorizacaoChat = v; }
    bool isGerenciadora() const { return gerenciadora; }
    void setGerenciadora(bool v) { gerenciadora = v; }
    bool isLoginEmail() const { return loginEmail; }
    void setLoginEmail(bool v) { loginEmail = v; }

    // ---- cache gateway (cliconf_cache.cpp): see the tables of cliconf_portal.h ----
#define CLICONF_DECLARAR(R, nome, parametros, chamada, titulo) R nome parametros;
#define CLICONF_DECLARAR_LOG(R, nome, parametros, chamada, titulo, nivel) R nome parametros;
    CLICONF_PORTAL(CLICONF_DECLARAR)
    CLICONF_PORTAL_LOG(CLICONF_DECLARAR_LOG)
#define CLICONF_DECLARAR_PREDICADO(nome) bool nome();
    CLICONF_PREDICADOS(CLICONF_DECLARAR_PREDICADO)
#undef CLICONF_DECLARAR_PREDICADO
#undef CLICONF_DECLARAR
#undef CLICONF_DECLARAR_LOG
    void remTodosVeiculos();
    // Every device-line test at once (bits by dados::Presenca); a failure leaves the cache error
    // for the next member that shows it and answers 0.
    quint32 presencasVeiculos();
    QList<QStringList> getMacroRb72();
    dadosMacroRb72 getMacroRb72(uint32_t mttdoid);
    QList<QStringList> getTiposTempoDirecao();
    void remPontoReferencia(uint32_t poreoid);
    void remAreaZpt(uint32_t arezptoid);
    bool remLayoutRb72MacroMenu(uint32_t lttdoid, uint32_t mttdoid, int32_t lttmpos, uint32_t macroPrincipal);
    void atuCorIconeVeiculo(uint8_t corIcone, uint32_t veioid);
    bool isXordel();

    // ---- bulk loads and notifying writers ----
    void iniciarTransacao();
    void finalizarTransacao();
    // Inside a load, into an emptied table: its indexes that are not unique made once, from every
    // row, as the load commits (dados::adiarIndices).
    void adiarIndices(const QString& tabela)
    {
        if (emCargaEmMassa())
            viaBd(nullptr, [&](dados& d) { d.adiarIndices(tabela); });
    }
    // A connection's reader around its slices of frames: the positions of a slice are written in
    // one transaction of the cache (dados::armarLote), committed when the reader lets the loop turn.
    void armarLoteEscritas();
    void desarmarLoteEscritas();
    void fecharLoteEscritas();
    void insVeiculo(uint32_t veioid, uint32_t veiclioid, const QString& veiplaca, const QString& veimodelo_marca,
                    const QString& veicor, const QString& veidescricao, uint8_t porta_panico, uint8_t porta_bloqueio,
                    uint8_t veiserial0, uint8_t veiserial1, uint8_t veisensor1, uint8_t veisensor2,
                    uint8_t veisensor3, uint8_t veisensor4, uint8_t veisensor5, uint8_t veisensor6,
                    uint8_t veisensor7, uint8_t veisensor8, uint8_t veisensor9, uint8_t veisensor10,
                    uint8_t veisensor11, uint8_t veisensor12, uint8_t veiatuador1, uint8_t veiatuador2,
                    uint8_t veiatuador3, uint8_t veiatuador4, uint8_t veiatuador5, uint8_t veiatuador6,
                    uint8_t veiatuador7, uint8_t veiatuador8, uint8_t veisatelital, uint8_t veioperacao,
                    const QString& veirota, const QString& veinota1, const QString& veinota2,
                    const QString& veidescr1, const QString& veidescr2, const QString& veifrota,
                    const QString& veigrupo, uint8_t veiEquipModelo, uint8_t veicameras, uint8_t veiEquipClasse,
                    uint8_t mpba, uint8_t veiCorIcone, bool substituir);
    void insVeiculo_posicao(uint32_t veipveioid, const QString& veipdata, uint8_t veipvelocidade,
                            uint8_t veipignicao, uint8_t veipbloqueio, uint8_t veipbateria, double veiplatitude,
                            double veiplongitude, const QString& veippais, const QString& veipestado,
                            const QString& veipmunicipio, const QString& veiprua, const QString& veipbairro,
                            uint16_t veipnumero, uint8_t veipsatelite, uint8_t veipmemoria,
                            const QString& veipporenome, int16_t sensor1, int16_t sensor2, int16_t sensor3,
                            int16_t sensor4, int16_t sensor5, int16_t sensor6, int16_t sensor7, int16_t sensor8,
                            int16_t sensor9, int16_t sensor10, int16_t sensor11, int16_t sensor12,
                            int16_t atuador1, int16_t atuador2, int16_t atuador3, int16_t atuador4,
                            int16_t atuador5, int16_t atuador6, int16_t atuador7, int16_t atuador8, uint8_t gps,
                            const QString& veiphodometro, int32_t veiphorimetro, const QString& veiprpm,
                            const QString& veiptemperatura1, const QString& veiptemperatura2,
                            const QString& veiptemperatura3, int32_t veippontoreferencia_cod,
                            uint32_t veippontoreferencia_dist, uint16_t veippontoreferencia_graus,
                            uint32_t veipmotoristalogin, const QString& veipGps2, const QString& veipBateria2);
    void insOcorrencia(uint64_t ocooid, uint32_t veioid, const QString& eventoconf, const QString& evento,
                       const QString& acao, const QString& dtOcorrencia, const QString& loginVisualizador,
                       const QString& dtVisualizado, uint32_t eveoid, const QString& textoMacro);
    void insPontoReferencia(uint32_t poreoid, uint32_t idEmbarcado, const QString& nome, const QString& descricao,
                            double latitude1, double longitude1, double latitude2, double longitude2,
                            const QString& acao, uint8_t embarcado, const QString& login, int32_t jaFoiEmbarcado);
    void insAreaZpt(uint32_t id, const QString& nome, const QString& descricao, double latitude1, double longitude1,
                    double latitude2, double longitude2, const QString& login, const QString& dtAlteracao,
                    uint8_t regra);
    void insAreaCircular(int32_t id, const QString& nome, const QString& descricao, double latitude,
                         double longitude, double raio, const QString& login, const QString& dataAlteracao,
                         int32_t regra);
    void remVeiculo(uint32_t veioid);
    void remCliente(uint32_t clioid);
    void remOcorrencia(uint64_t ocooid, const QString& eventoconf, char tipo);
    void remOcorrenciasComandoExpirado(uint64_t ocooid);
    void atuOcorrencia(uint64_t ocooid, const QString& eventoconf, const QString& login, const QString& dtVisualizado,
                       char tipo);

    // ---- holiday tables, default zone, name translations, equipment tests ----
    QMap<int, QString> getGruposFeriado();
    QList<stFeriado> getFeriadosByGrupo(int fegoid);
    void getFeriados(QList<stGrupoFeriado>& grupos);
    QTimeZone getTimeZoneById();
    QString traduzirNomeGrupoPonto(const QString& nome) const;
    QString traduzirTexto(const QString& texto) const;
    bool temAcessorio(uint32_t veioid, uint16_t codigo);
    bool temAtuador(uint32_t veioid, uint16_t codigo);
    bool temSensor(uint32_t veioid, uint16_t codigo);

    // ---- alert compatibility and alert texts ----
    // 'motivo', when given, is left empty.
    bool veiculoAceitaEvento(uint32_t veioid, uint32_t eveoid, bool verificarCondicoes, bool verificarAcoes,
                             QString* motivo = nullptr);
    QString montarTextoAlerta(const QString& texto, bool acao, bool inibido);
    QString montarTextoAlertaFuso(const QString& texto, bool acao, const QString& fuso, bool inibido);
    QString montarTextoItemAlerta(char tipo, const QString& valor, int modo, bool inibido);
    // While one lives, the alert texts read each actuator's description once (a list that builds
    // many texts at a time); nothing written to the cache meanwhile is seen by those texts.
    class loteTextosAlerta
    {
    public:
        explicit loteTextosAlerta(cliConf& conf);
        ~loteTextosAlerta();
        loteTextosAlerta(const loteTextosAlerta&) = delete;
        loteTextosAlerta& operator=(const loteTextosAlerta&) = delete;

    private:
        cliConf& m_conf;
        QHash<uint16_t, QString> m_descricoes;
        QHash<uint16_t, QString>* m_anterior;
    };

    // ---- relays: windows that hold only the client state ask through these ----
    void pedirMostrarVeiculo(uint32_t veioid) { emit sigGetDispositivosInibidos(this, veioid); }
    void pedirLogins(QObject* solicitante) { emit getLogins(solicitante); }
    void pedirGrupoVeiculos(QObject* solicitante) { emit carregarGrupoVeiculos(solicitante, 1); }

    bool emCargaEmMassa() const { return m_nivelCarga > 0; }
    // True while the occurrences of a bulk load that just ended are announced one by one; the
    // monitoring table takes them from insOcorrencia_carga instead, all at once.
    bool anunciandoCarga() const { return m_anunciandoCarga; }
    // While the vehicles of a bulk load are announced, how many are still to come after the one
    // being announced (0 otherwise).
    int veiculosPorAnunciar() const { return m_filaVeiculos.size(); }
    // A client's name (empty for an unknown client); while the vehicles of a large bulk load are
    // announced, from the names read once for the whole load.
    QString getNomeCliente(uint32_t clioid);
    // A vehicle's cached position (the default record when it has none); while the vehicles of a
    // large bulk load are announced, from the positions read once for the whole load, as long as
    // nothing was written to the cache since that read.
    dadosVeiculo_posicao getVeiculo_posicao(uint32_t veioid);

    // Cache errors shown while a reply is handled are collected and shown in one box at its end;
    // the calls nest (a bulk load groups its errors the same way).
    void agruparErros();
    void mostrarErrosAgrupados();
    // Shows, under "Erro", the cache errors left pending by members without a box of their own
    // (the device-line tests); true when there were none.
    bool mostrarErrosPendentes() { return mostrarErroBd(CLICONF_ERRO); }

    // Clears the password and the session value (logout, a refused or failed login).
    void limparSegredos();
    int quantidadeComandos() const { return m_comandos.size(); }

    // ---- alerts: vehicle links of one equipment family (cliconf_alertas.cpp) ----
    // Removes the vehicle links of the cached alerts of that family ("Erro" box on failure).
    void remEvento_veiculo_Familia(uint8_t evetpequipamento);

public slots:
    // Removes a driver from the cache at once (no box: an error waits for the next member that shows it).
    void apagaMotorista(uint32_t motoid) { viaBd(nullptr, [&](dados& d) { d.remMotorista(motoid); }); }
    void setNaoCarregarOcorrencias(bool naoCarregar) { carregarOcorrencias = !naoCarregar; }
    void setLoginAdministrador(bool v) { loginAdministrador = v; }
    void setSenha(const QString& s) { senha = s; }
    void setLogin(const QString& l) { login = l; }
    void setUsuario(const QString& u) { usuario = u; }
    void setOrdemFiltro(int32_t o) { ordemFiltro = o; }
    int32_t getOrdemFiltro() const { return ordemFiltro; }

    // Replies that the client state handles itself.
    void inserirEventoOk(uint32_t eveoid, uint16_t ticket);
    void inserirEventoYrqOk(uint32_t eveoid, uint16_t ticket);
    void inserirEventoPlonvatraOk(uint32_t eveoid, uint16_t ticket);
    void inserirEventoQuenzilLightOk(uint32_t eveoid, uint16_t ticket);
    void inserirEventoMoviraDadevorizeriOk(uint32_t eveoid, uint16_t ticket);
    void excluirEventoOk(uint16_t ticket);
    void excluirEventoYrqOk(uint16_t ticket);
    void atualizarEventoOk(uint16_t ticket);
    void atualizarEventoYrqOk(uint16_t ticket);
    void atualizarEventoPlonvatraOk(uint16_t ticket);
    void atualizarEventoQuenzilLightOk(uint16_t ticket);
    void atualizarEventoMoviraDadevorizeriOk(uint16_t ticket);
    void associarEventoVeiculoOk(uint16_t ticket);
    void associarEventoVeiculoYrqOk(uint16_t ticket);
    void associarEventoVeiculoPlonvatraOk(uint16_t ticket);
    void inserirRotaOk(uint32_t rotoid, uint16_t ticket);
    void inserirAreaOk(uint32_t areoid, uint16_t ticket);
    void getMensagensRB64Ok(uint16_t ticket, QStringList lsttodas);
    void getMensagensQLTROk(uint16_t ticket, QStringList lsttodas);
    void getMensagensRB72Ok(uint16_t ticket, QStringList lsttodas);
    void getDispositivosInibidosOk(uint16_t ticket, QList<uint32_t> lstatg);
    void getMotoristasOk(uint16_t nrTicket, QList<QStringList> infoMotoristas);
    void emit_getLoginsOk(uint16_t nrTicket) { emit getLoginsOk(nrTicket); }
    void emit_carregarGrupoVeiculosOk(uint16_t n, QList<QStringList> lista) { emit carregarGrupoVeiculosOk(n, lista); }

signals:
    // A request took 'ticket' for command 'codigo' on behalf of 'solicitante', just before it is
    // written.
    void comandoRegistrado(quint16 ticket, quint32 codigo, QObject* solicitante);
    // The cached fleet starts over: the cache was closed or a new one opened, or its vehicles were
    // emptied for a new load. What was read of the fleet before belongs to another one.
    void frotaRecomecada();
    void insVeiculo(dadosVeiculo& vei);
    void insVeiculo_posicao(dadosVeiculo_posicao& veip);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl);
    void insOcorrencia(dadosOcorrencia& oco);
    // The occurrences of a bulk load, in arrival order, once each was announced by insOcorrencia.
    void insOcorrencia_carga(QList<dadosOcorrencia>& ocorrencias);
    void atualizarOcorrencia(dadosOcorrencia& oco);
    void removerOcorrencia(dadosOcorrencia& oco);
    void removerVeiculo(uint32_t veioid);
    void insPontoReferencia(dadosPontoReferencia& pore);
    void removerPontoReferencia(uint32_t poreoid);
    void insAreaZpt(dadosAreaZpt& area_zpt);
    void removerAreaZpt(uint32_t arezptoid);
    void insAreaCircular(dadosAreaCircular& area);
    void carregaEventos();
    void carregaRotas();
    void carregaAreas();
    void carregaPontosReferencia();
    void disableUpdateGrid();
    void enableUpdateGrid();
    void sigGetDispositivosInibidos(QObject* solicitante, uint32_t atgoid);
    void sigMostrarVeiculo(uint32_t veioid, QList<uint32_t> lstatg);
    void getLogins(QObject* solicitante);
    void carregarGrupoVeiculos(QObject* solicitante, uint64_t n);
    void carregarJustificativas(QObject* solicitante);
    void getTiposTempoDirecao(QObject* solicitante);
    void buscaMacroAjusteTempoDirecao(QObject* solicitante, int32_t motoid, QDateTime inicio, QDateTime fim);
    void insereMacroAjuste(QObject* solicitante, QDateTime data, int32_t a, int32_t b, int32_t c, int32_t d);
    void atualizaMacroAjuste(QObject* solicitante, int32_t a, int32_t b, QDateTime data, int32_t c, int32_t d,
                             int32_t e, int32_t f);
    void excluirMacroAjuste(QObject* solicitante, int32_t a, int32_t b, int32_t c);
    void salvarEditarGrupoMotorista(QObject* solicitante, int32_t a, int32_t b, QString nome, QDateTime data);
    void excluirGrupoMotorista(QObject* solicitante, int32_t a, int32_t b, QDateTime data);
    void getMotoristaGrupo(QObject* solicitante, int32_t a, int32_t b);
    void carregaFrases(QObject* solicitante, QString texto);
    void enviarRastreabilidade(QObject* solicitante, uint32_t veioid, QString texto);
    void getJustificativasAusencia(QObject* solicitante);
    void salvarEditarExcluirAusencia(QObject* solicitante, int32_t a, int32_t b, int32_t c, int32_t d, QDate inicio,
                                     QDate fim);
    void getAusencias(QObject* solicitante, int32_t a, QDate inicio, QDate fim);
    void getLoginsOk(uint16_t nrTicket);
    void carregarGrupoVeiculosOk(uint16_t n, QList<QStringList> lista);
    void getJustificativaTempoDirecaoOk(uint16_t nrTicket, QList<stJustificativa> lista);
    void getTiposTempoDirecaoOk(uint16_t nrTicket);
    void getMacrosAjusteOk(uint16_t nrTicket, QList<stMacroAjustes> lista);
    void getFraseOk(uint16_t nrTicket, QList<stFrase> lista);
    void getJustificativasAusenciaOk(uint16_t nrTicket, QList<stJustificativa> lista);
    void getAusenciaOk(uint16_t nrTicket, QList<stAusencia> lista);

public:
    // A command whose reply reaches a relay slot, and the equipment family of its device line (alerts).
    struct CodigoPedido
    {
        quint32 codigo;
        uint8_t familia;
    };

    // Read by the windows directly.
    QByteArray sessao;
    uint64_t perm_visualizacao;
    uint64_t perm_comando;
    uint64_t perm_especial;
    uint32_t classe_local;
    uint32_t classe_servidor;
    QString edicao;
    QList<uint32_t> pontosConhecidos;
    QList<uint32_t> pontosPedidos;
    QList<QString> nomesPontos;
    bool regiaoIdiomaHabilitada;

private:
    // Shows the cache's accumulated error text, if any, in a critical box with the given title.
    // Returns true when there was none.
    bool mostrarErroBd(const char* titulo);
    bool mostrarErro(const char* titulo, const QString& erro);
    void liberarErrosAgrupados();
    void descartarFilas();

    // Runs one cache operation and shows, under "Erro", its error and any error left pending by
    // earlier members. True when the operation itself failed in nothing.
    template <typename Operacao>
    bool executarSemErro(Operacao&& operacao)
    {
        if (!m_bd)
            return false;
        const QString pendente = m_bd->ultimoErro();
        operacao(*m_bd);
        const QString novo = m_bd->ultimoErro();
        mostrarErro(CLICONF_ERRO, pendente + novo);
        return novo.isEmpty();
    }

    // Runs one cache operation on the current cache, then shows the accumulated error text under
    // 'titulo' (nullptr: leaves it for the next member). Without a cache: the default result.
    template <typename Operacao>
    auto viaBd(const char* titulo, Operacao&& operacao) -> decltype(operacao(std::declval<dados&>()))
    {
        using Resultado = decltype(operacao(std::declval<dados&>()));
        if constexpr (std::is_void_v<Resultado>) {
            if (m_bd)
                operacao(*m_bd);
            if (titulo)
                mostrarErroBd(titulo);
        } else {
            Resultado r = m_bd ? operacao(*m_bd) : Resultado();
            if (titulo)
                mostrarErroBd(titulo);
            return r;
        }
    }
    // Alert saved/changed/deleted on the server: brings the cached alert up to date.
    void eventoSalvo(uint32_t eveoid, uint16_t ticket);
    void eventoAtualizado(uint16_t ticket);
    void eventoExcluido(uint16_t ticket);
    void eventoVeiculosSalvos(uint16_t ticket);
    // The parameters kept with a saved or deleted item's ticket (alert, route, area), when its code
    // is one of 'codigos' and it kept at least 'minimo' values; otherwise logs and answers false.
    bool pedidoDaResposta(const char* metodo, uint16_t ticket, const CodigoPedido* codigos, size_t n, int minimo,
                        QVariantList& parametros, uint8_t* familia);
    // Replaces the cached keypad messages of one kind (0 RB64, 1 QLTR, 2 RB72).
    // Logs the keypad-list reply 'metodo' and tells whether the client state itself asked for it.
    bool listaPedidaPeloCliConf(const char* metodo, uint16_t ticket);
    void gravarMensagensTeclado(int32_t tipo, const QStringList& mensagens);
    // The alert texts; 'comFuso' renders the time condition (code 516) with the zone's offset.
    QString montarTexto(const QString& texto, bool acao, bool comFuso, const QString& fuso, bool inibido);
    // The catalogue description of an actuator code, translated when it is one the program knows.
    QString descricaoAtuador(uint16_t codigo);
    // The descriptions read during the live loteTextosAlerta, if any.
    QHash<uint16_t, QString>* m_descricoesLote = nullptr;
    // True when the vehicle's byte codes hold 'codigo' (compared as unsigned).
    static bool contemCodigo(std::initializer_list<uint8_t> codigos, uint16_t codigo);

    int32_t qtdVeiculos;
    bool ocorrenciasCarregadas;
    int32_t ordemFiltro;
    QString m_classe;
    QString usuario;
    QString login;
    QString nomeAdministrador = QStringLiteral("zvk");
    QString senha;
    QTimeZone timeZone;
    QString servidor;
    uint16_t porta;
    uint16_t vlrPortaPadraoGoogle;
    QString estiloString;
    uint32_t corOcorrencia;
    uint32_t corSemSinal;
    int32_t tempoAnaliseSemSinal;
    QString somAlerta, somPanico, somTextoLivre, somMacro;
    bool somTextoLivreHabilitado, somPanicoHabilitado, somAlertaHabilitado, somMacroHabilitado;
    bool cargaConcluida;
    QString mapaMapServerEnd;
    QString mapaGeoportalEnd;
    QString ticketMapa;
    int32_t tipoServidorMapa;
    int32_t tipoPortaGoogle;
    uint8_t versao1, versao2, versao3, versao4;
    QString idioma;
    QString versaoQt;
    uint16_t pid;
    bool gerarPopUp;
    QSize tamanhoJanRelUltimosComandos;
    QSize tamanhoJanRelLoginOnline;
    QSize tamanhoJanRelatorio;
    bool maximizado;
    int32_t numOcorrencias;
    uint16_t lookAndFeel;
    bool notificaLf;
    QList<stComando> m_comandos;
    dados* m_bd;
    QList<uint32_t> m_imagemVeioid;
    QList<QString> m_imagemData;
    QList<QPixmap> m_imagem;
    bool keepAlive;
    bool enviarLogConexao;
    bool carregarOcorrencias;
    bool loginAdministrador;
    bool autorizacaoChat;
    bool gerenciadora;
    int m_nivelCarga;
    int m_nivelAgrupamento;
    QStringList m_errosAgrupados;
    QList<dadosVeiculo> m_filaVeiculos;
    QList<dadosVeiculo_posicao> m_filaPosicoes;
    QList<dadosOcorrencia> m_filaOcorrencias;
    bool m_anunciandoCarga = false;
    // Client names during the announcement of a large vehicle load.
    QHash<quint32, QString> m_nomesClientes;
    bool m_nomesClientesLidos = false;
    // Cached positions during the same announcement.
    QHash<quint32, dadosVeiculo_posicao> m_posicoesLidas;
    bool m_posicoesLidasValidas = false;
    void lerPosicoesDaCarga();
    // The cache's write count when the names and positions above were read (-1: unknown).
    qint64 m_alteracoesNaLeitura = -1;
    // Nothing was written to the cache since those reads, or the driver cannot tell.
    bool semEscritaDesdeALeitura() const;
    bool loginEmail;

public:
    // ---- reference-point name cache of the monitoring table (cliconf_pontos.cpp) ----
    // Ids whose names are known, their names in the same order, and the ids already asked of the
    // server. Only the monitoring table reads and writes them, through the members below, which
    // keep pontosReferenciaIndice (id -> first index in the two lists) beside them.
    QList<uint32_t> pontosReferenciaIds;
    QStringList pontosReferenciaNomes;
    QList<uint32_t> pontosReferenciaPedidos;
    QHash<uint32_t, int> pontosReferenciaIndice;
    // Appends a known name; the first entry of an id is the one that counts.
    void adicionarNomePontoReferencia(uint32_t poreoid, const QString& nome);
    // Index of the id in the two lists, -1 when its name is not known.
    int indiceNomePontoReferencia(uint32_t poreoid) const;
    // Records that the name was asked for; false when it had been asked for already.
    bool marcarPontoReferenciaPedido(uint32_t poreoid);
    void limparNomesPontosReferencia();

private:
    QHash<uint32_t, bool> m_pontosReferenciaPedidos;
};

#endif // CLICONF_H
