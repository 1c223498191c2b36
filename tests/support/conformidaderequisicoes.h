#ifndef CONFORMIDADEREQUISICOES_H
#define CONFORMIDADEREQUISICOES_H

#include "cliconf.h"
#include "comandos.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "servidorteste.h"
#include "tcpclient.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>

// Conformance tables of the request slots: one row per slot, written by hand from the
// command's description (never generated from the program's own rows), checked against
// the scripted test server.
//
//     linhaRequisicao{"tempoEnvioPosicoes(QObject* solicitante, uint32_t veioid, uint16_t tempo)",
//                     [](tcpClient* c, QObject* s) { c->tempoEnvioPosicoes(s, 1000, 60); },
//                     12, P::bloco({P::u32(0, 1000), P::u16(1, 60)})}
//
// A row that sends nothing (a slot that does nothing) has codigo 0. A forwarder's row
// expects its target's frame.
struct linhaRequisicao
{
    using Chamada = std::function<void(tcpClient* conexao, QObject* solicitante)>;

    linhaRequisicao() = default;
    linhaRequisicao(QString grupo, QString assinatura, Chamada chamar, quint16 codigo, QByteArray bloco,
                    QVariant guardado = QVariant(), quint64 direito = 0, QByteArray payload = QByteArray(),
                    int idTamanhoPayload = -1)
        : grupo(std::move(grupo)), assinatura(std::move(assinatura)), chamar(std::move(chamar)), codigo(codigo),
          bloco(std::move(bloco)), guardado(std::move(guardado)), direito(direito), payload(std::move(payload)),
          idTamanhoPayload(idTamanhoPayload)
    {
    }

    QString grupo;       // the group the row is counted under
    QString assinatura;  // the slot's signature with its parameter names, as documented
    Chamada chamar;      // calls the slot with sample arguments, distinct per parameter
    quint16 codigo = 0;  // command code of the frame; 0: the slot sends nothing
    QByteArray bloco;    // the expected parameter block, count byte included
    QVariant guardado;   // the kept value, with its type: invalid for none
    quint64 direito = 0; // command-rights bit tested before sending; 0 none
    QByteArray payload;  // raw bytes expected right after the block
    int idTamanhoPayload = -1; // id of the block's parameter that sizes the payload; -1 none
};

// Compares two kept values by type and value, lists element by element. Empty when they
// agree, else a description of the first difference.
QString compararGuardado(const QVariant& esperado, const QVariant& obtido);

// The signature without parameter names, normalized as the meta-object system writes it:
//     "f(QObject* solicitante, uint16_t , QList<ponto> lstPontos)" -> "f(QObject*,uint16_t,QList<ponto>)"
QByteArray assinaturaNormalizada(const QString& assinatura);

// Whether the signature, normalized, is a slot of tcpClient.
bool ehSlotDeTcpClient(const QString& assinatura);

// The rows per group.
QMap<QString, int> contarPorGrupo(const QList<linhaRequisicao>& linhas);

// One client state, its dispatcher, a scripted server, a requests connection to it and a
// recorder of the prompts. Rows are checked one after the other on the same connection,
// so every row but the first is sent after other tickets have been taken, and every row
// right after the previous row's frame (and payload).
class conformidadeRequisicoes
{
public:
    conformidadeRequisicoes();
    ~conformidadeRequisicoes();

    // Starts the server, connects, and takes `ticketsPrevios` tickets (with frames of their
    // own) before the first row. False when the connection failed.
    bool abrir(int ticketsPrevios = 3);

    cliConf& conf() { return *m_conf; }
    comandos& cmd() { return *m_cmd; }
    servidorTeste& servidor() { return *m_servidor; }
    tcpClient* conexao() { return m_conexao.get(); }
    GravadorInterface& caixas() { return *m_caixas; }

    // Checks one row under the client state's current command-rights mask. With the row's
    // bit clear: one "Restrição"/"Permissão negada!" box, no ticket, no frame. Otherwise:
    // no box; exactly one frame ('C', the code, the next ticket, the block, the payload) and
    // one new registry entry with the code, the requester and the kept value; or, for a row
    // with code 0, no frame and no ticket. Empty when all holds, else what failed.
    QString verificar(const linhaRequisicao& linha);

    // The frame itself, for tests of their own: calls the row and returns the first frame it
    // wrote (tipo 0 when none came; a row with code 0 waits only briefly).
    quadroTeste enviar(const linhaRequisicao& linha, QObject* solicitante);

    // A frame's parameter block, without its header and payload.
    static QByteArray blocoDe(const quadroTeste& quadro);

private:
    quadroTeste chamar(const linhaRequisicao& linha, QObject* solicitante, bool comQuadro);

    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<comandos> m_cmd;
    std::unique_ptr<servidorTeste> m_servidor;
    std::unique_ptr<tcpClient> m_conexao;
    std::unique_ptr<GravadorInterface> m_caixas;
};

#endif // CONFORMIDADEREQUISICOES_H
