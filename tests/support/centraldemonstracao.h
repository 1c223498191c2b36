#ifndef CENTRALDEMONSTRACAO_H
#define CENTRALDEMONSTRACAO_H

#include "frotateste.h"
#include "objetosmapateste.h"
#include "paginaareasteste.h"
#include "protocoloteste.h"
#include "roteiroareas.h"
#include "roteirofrases.h"
#include "roteirogruposrotograma.h"
#include "roteiromapa.h"
#include "roteirorotograma.h"
#include "roteirosetas.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <memory>

class centralTeste;

// The development server's whole sample, in one place: on a scripted central whose login is
// already scripted for a fleet, the answers of every request a window or a command sends (the
// same vehicles, clients, drivers and groups everywhere), and the moving fleet. The development
// server runs it for a person; the demo's check runs it behind the real main window.
class centralDemonstracao : public QObject
{
    Q_OBJECT

public:
    // The zone the central keeps for every user.
    static QString fuso();
    // The day the first central of the run started: the sample's dated records (holidays, driver
    // absences, time-clock macros, a report's period) are dated around it.
    static QDate dia();
    // Before the login is scripted: parks a few vehicles on grid lines of the map image, gives
    // the first vehicles each kind of unit the vehicle window tells apart and the fleet's device
    // codes their descriptions. Returns the parked vehicles' indices.
    static QList<int> prepararFrota(frotaTeste::frota& f);

    centralDemonstracao(centralTeste& central, frotaTeste::frota& frota, QObject* parent = nullptr);
    ~centralDemonstracao() override;
    // The objects whose events are this central's work (itself and its clock), for benchmarks
    // that leave the central's CPU out; the servers it scripts are the centralTeste's.
    QList<const QObject*> objetos() const { return {this, &m_relogio}; }

    // Moves a tenth of the fleet each second (but the parked vehicles) and raises an occurrence
    // now and then.
    void moverFrota(const QList<int>& parados);

    // Requests that found no script so far, as "C 62 (ticket 5)".
    const QStringList& semResposta() const { return m_semResposta; }
    // The map views the central drew over the temporary connection.
    const roteiroMapa& mapa() const { return m_mapa; }
    // The custom phrases kept now (446 to 448), after the saves and deletes so far.
    const QList<roteiroFrases::frase>& frases() const { return m_frases.frases; }
    // The records a kept list answers now (each one's parameters), after the saves so far.
    QList<QList<parametroTeste>> registros(quint16 lista) const { return m_listas.value(lista); }
    // What the detail request 'detalhe' answers now for record 'id', its fields named as the save
    // request's values (a ZPT embedded action, 169: the values 1 to 5 of 166; a PRV8 layout's
    // texts, 354: the value 2 of 352; a route, 27: the values of its update 267, its points as
    // that request's payload, under the id 255); empty for a record of none.
    QList<parametroTeste> detalheGuardado(quint16 detalhe, quint32 id) const;
    // The sample's places whose state, city and street hold what was typed (accents and case
    // aside); an empty field matches every place.
    static QList<objetosMapaTeste::enderecoTeste> enderecos(const QString& uf, const QString& cidade,
                                                           const QString& rua);
    // The names of the fifteen ZPT area groups: the first two are the ones the LMU cargo trackers
    // take.
    static QStringList nomesGruposAreasZpt();
    // Every request whose save or deletion the central keeps in one of its lists.
    static QList<quint16> gravacoes();

signals:
    void pedidoSemResposta(const QString& pedido);

private:
    void roteirizar();
    void roteirizarCadastros();
    void responderRelatorio(const quadroTeste& q);
    // Saves and deletions: the lists they change are read from their scripts once and
    // answered from the records kept here from then on.
    void roteirizarGravacoes();
    void gravar(const quadroTeste& q);
    void manterLista(quint16 lista);
    void publicarLista(quint16 lista);
    // The records of a list answered by parent, for the parent asked for.
    QList<QList<parametroTeste>> registrosDoPai(quint16 lista, quint32 pai) const;
    // The sample's records of one parent of a list answered by parent (the list's answer for it).
    void filhosDaAmostra(quint16 lista, quint32 pai, const QByteArray& resposta);
    // Lists that show records another list keeps, answered from that list as it is now: the
    // vehicle groups a login sees (402) and those it does not (401), by the vehicle-group
    // register's groups and names; the vehicles of a group in the logins register's trees (404),
    // by the group's vehicles; the drivers the embedded-action editor offers (317), by the
    // drivers register.
    QList<QList<parametroTeste>> gruposDoLogin(quint16 lista, quint32 login) const;
    QByteArray veiculosDoGrupo(const quadroTeste& q) const;
    QByteArray motoristasCadastrados() const;
    // The drivers' names (the boarded drivers of a vehicle, 222) and a ZPT embedded action's name
    // (the actions of a ZPT layout, 177, and those boarded on a vehicle, 176) as their registers
    // keep them now (empty: none of that id).
    QHash<quint32, QString> nomesMotoristas() const;
    QString nomeAcaoZpt(quint32 id) const;
    // Records that name another register's records, answered from that register as it is now:
    // the keypad layout boarded on a vehicle (64), by the RB64 register's layouts; a ZPT embedded
    // action's detail (169) and its description (170), by the ZPT embedded-action register and what
    // its editor saved; the ZPT actions boarded on a vehicle (176), by the layout boarded last; a
    // keypad layout's texts (RB64: 55, PRV8: 354) as its register saved them; the drivers boarded on
    // a vehicle (222) by their names and keypad logins in the drivers register.
    QByteArray layoutTecladoAtual(quint32 veioid) const;
    // The RB72 macro layout boarded on a vehicle (142): the state of its boarding and since when,
    // the layout's name in its register, its keys with the names of the macros they open.
    QByteArray layoutRb72Atual(quint32 veioid) const;
    QList<parametroTeste> acaoZpt(quint32 id) const;
    // A route as its update (267) carries it.
    QList<parametroTeste> rotaGuardada(quint32 id) const;
    QList<quint32> acoesDoLayoutZpt(quint32 layout) const;
    QByteArray descricaoAcaoZpt(quint32 id) const;
    QByteArray acoesZptEmbarcadas(quint32 veioid) const;
    QByteArray textosPrv8(quint32 id) const;
    QByteArray textosRb64(quint32 id) const;
    // An AVL layout's detail (118): its name in the register, its macros as its register saved them.
    QByteArray macrosAvl(quint32 id) const;
    // The point layout boarded on a vehicle (218): the sample's layout and its client, named and
    // placed as the point-layout register and the reference points keep them now (none once the
    // layout or the client's placement is gone).
    QByteArray layoutPontosAtual() const;
    QByteArray motoristasEmbarcados(quint32 veioid) const;
    // A driver's keypad login, as the drivers register keeps it (the sample's: 100 + its id).
    quint32 loginMotorista(quint32 id) const;
    // Boardings: what a boarding request puts on a vehicle, pending since now.
    void embarcar(const quadroTeste& q);
    // The logins of the IP-restriction profiles (371) follow the logins register: a new login
    // bound to none, a deleted one gone, the marks of the others kept.
    void seguirLogins();
    QByteArray detalhe(quint16 codigo, quint32 id, const QByteArray& base) const;
    void passo();

    centralTeste& m_central;
    frotaTeste::frota& m_frota;
    QList<int> m_parados;
    roteiroMapa m_mapa;
    roteiroFrases m_frases;
    paginaAreasTeste m_paginaAreas;
    roteiroAreas m_areas;
    roteiroRotograma m_rotogramas;
    roteiroSetas m_setas;
    roteiroGruposRotograma m_gruposRotograma;
    QStringList m_semResposta;
    QHash<quint16, QList<QList<parametroTeste>>> m_listas;
    // The fields of a saved record that its detail request answers, by detail code and id.
    QHash<QPair<quint16, quint32>, QList<parametroTeste>> m_detalhes;
    // The sample's detail of a record whose detail is not its detail script's, by detail code and id.
    QHash<QPair<quint16, quint32>, QByteArray> m_amostrasDetalhe;
    // The parents whose records were saved, by the list answered by parent.
    QSet<QPair<quint16, quint32>> m_pais;
    // The last id given to a new record, by list: none is given twice in a run.
    QHash<quint16, quint32> m_ultimoId;
    // The login of the session under way: the records it saves are its own.
    QString m_login;
    // What was boarded on a vehicle since the run started (the sample's boarding otherwise): the
    // RB64 layout, the ZPT action layout and the RB72 layout (0: taken off) and the drivers, each
    // with the state of its boarding and since when.
    struct embarque
    {
        quint32 id = 0;
        char status = 'E';
        QString data;
    };
    QHash<quint32, quint32> m_tecladoEmbarcado;
    QHash<quint32, embarque> m_acoesZptEmbarcadas;
    QHash<quint32, embarque> m_motoristasEmbarcados;
    QHash<quint32, embarque> m_layoutsRb72Embarcados;
    // The point group and the general embedded action boarded on a vehicle since the run started
    // (0: taken off).
    QHash<quint32, quint32> m_gruposPontosEmbarcados;
    QHash<quint32, quint32> m_acoesEmbarcadas;
    QTimer m_relogio;
    quint32 m_passo = 0;
    quint16 m_ticket = 1;
    quint64 m_proximaOcorrencia = 0x0200000000ULL;
};

#endif // CENTRALDEMONSTRACAO_H
