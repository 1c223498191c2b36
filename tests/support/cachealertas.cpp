/*
 * Prepares what alert-register tests read: a client cache filled with a fixed sample, a type list
 * built from the same sample, and reply blocks for a scripted central. One actuator table feeds
 * both the cache and the type lists, so the two agree on codes and names. The session overload of
 * semear clears the actuators and then hands over to the client-state overload. The last function
 * hooks a dispatcher signal to act while a reply is being read.
 */
#include "cachealertas.h"

#include "cliconf.h"
#include "comandos.h"
#include "dados.h"
#include "frmmain.h"
#include "protocoloteste.h"
#include "sessaoteste.h"
#include "tcpclient.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <QComboBox>

#include <memory>

namespace cacheAlertas {

const QList<atuador>& atuadores()
{
    // Built on the first call, then shared by reference. Masks are bit sets: 3 meets 1 and 2 but
    // not 4, and 7 meets all three. Keep the descriptions in plain ASCII: this file reads them as
    // Latin-1 and centralDemonstracao as UTF-8.
    static const QList<atuador> lista = {
        {10, "Porta", 'E', 1},           {541, "Teclado", 'E', 2},        {100, "Sensor de linha", 'E', 4},
        {11, "Luz", 'L', 1},             {20, "Saida", 'O', 3},           {652, "Saida forcada A", 'O', 1},
        {653, "Saida forcada B", 'O', 2}, {245, "Posicao unica", 'S', 2}, {21, "Sirene", 'S', 3},
        {30, "Entrada n", 'n', 1},       {31, "Entrada N", 'N', 1},       {40, "Cerca", 'c', 3},
        {502, "Velocidade", '<', 3},     {510, "Unica condicao", '<', 3}, {516, "Horario", '<', 3},
        {221, "Temperatura 1", '<', 2},  {50, "Temperatura", 'R', 2},     {515, "Tempo", 'A', 1},
        {528, "Satelite", 'A', 3},       {529, "Satelite 2", 'A', 1},     {513, "Nome", 'I', 3},
        {514, "Nome QLTR", 'A', 1},      {60, "Contador", 'I', 1},        {70, "Area", 'r', 3},
        {71, "Ponto", 'p', 3},           {508, "Mensagem RB64", 'M', 1},  {531, "Mensagem QLTR", 'M', 1},
        {537, "Mensagem RB72", 'M', 3},  {673, "Teclado PRV8", 'M', 1},  {534, "Grupo de comandos", 'y', 3},
        {536, "Acao embarcada", 'T', 3}, {538, "Camera", 'i', 3},         {80, "Falha", 'F', 2},
        {90, "GPS", 'G', 2},             {91, "Comunicacao", 'H', 2},     {92, "Antena", 'J', 2},
        {93, "Login", 'K', 2},
        // Codes some registers leave out, and the equipment of the mask-4 lines.
        {219, "Ignorado", 'E', 7},       {517, "Saida 517", 'S', 7},      {500, "Entrada 500", 'O', 7},
        {22, "Buzina", 'S', 4},          {505, "Odometro", '<', 4},       {520, "Codigo", 'A', 4},
        {41, "Cerca YRQ", 'c', 4},       {72, "Area YRQ", 'r', 4},        {73, "Ponto YRQ", 'p', 4},
        {231, "Painel", 'E', 3},         {240, "Sirene 240", 'S', 3},
    };
    return lista;
}

void semear(cliConf& c)
{
    for (const atuador& a : atuadores())
        c.insAtuador(a.codigo, QString::fromLatin1(a.descricao), quint8(a.letra), a.mascara);

    c.insArea(12, QStringLiteral("Zona Sul, Norte"), 4, QStringLiteral("ana"), QStringLiteral("2026-01-01"), false);
    c.insArea(17, QStringLiteral("Patio Norte"), 4, QStringLiteral("ana"), QStringLiteral("2026-01-01"), false);
    c.insArea(5, QStringLiteral("Deposito"), 3, QStringLiteral("ana"), QStringLiteral("2026-01-01"), true);

    // Boarded and already on the vehicles; boarded but never sent yet; not boarded.
    c.insPontoReferencia(1, 7, QStringLiteral("Posto A"), QString(), -23, -46, -23.1, -46.1, QString(), 1,
                         QStringLiteral("ana"), 1);
    c.insPontoReferencia(2, 8, QStringLiteral("Posto B"), QString(), -23, -46, -23.1, -46.1, QString(), 1,
                         QStringLiteral("ana"), 0);
    c.insPontoReferencia(3, 9, QStringLiteral("Base"), QString(), -23, -46, -23.1, -46.1, QString(), 0,
                         QStringLiteral("ana"), 1);
    c.insPontoReferencia(4, 11, QStringLiteral("Posto C"), QString(), -23, -46, -23.1, -46.1, QString(), 1,
                         QStringLiteral("ana"), 1);
    // Id 17 repeats the id and name of area 17 above; 18 has no area in this seed.
    c.insPontoReferenciaEmbarcadoZpt(17, QStringLiteral("Patio Norte"));
    c.insPontoReferenciaEmbarcadoZpt(18, QStringLiteral("Garagem"));

    dados& d = *c.bd();
    d.insMensagem_teclado(QStringLiteral("SAIDA"), 0);
    d.insMensagem_teclado(QStringLiteral("CHEGADA"), 0);
    d.insMensagem_teclado(QStringLiteral("PARADA"), 1);
    d.insMensagem_teclado(QStringLiteral("PARADA LONGA"), 1);
    d.insMensagem_teclado(QStringLiteral("FIM DE JORNADA"), 2);
    d.insMensagem_teclado(QStringLiteral("INICIO"), 2);

    c.insGrupoComando(17, QStringLiteral("Grupo 17"), QStringLiteral("533 y 1 "));
    c.insGrupoComando(3, QStringLiteral("Entrega"), QStringLiteral("533 y 0 515 I 120"));
    c.insAcaoEmbarcada(4, QStringLiteral("Acao quatro"), QStringLiteral("ana"));
    c.insAcaoEmbarcada(9, QStringLiteral("Acao nove"), QStringLiteral("ana"));
    c.insLayoutAcaoEmbarcadaKRX600(6, QStringLiteral("Layout seis"));
    c.insLayoutAcaoEmbarcadaKRX600(8, QStringLiteral("Layout oito"));

    d.inserirLayoutMacroPRV8(13, QStringLiteral("Layout^Treze"), QStringLiteral("ana"));
    d.inserirLayoutMacroPRV8(12, QStringLiteral("Layout^Doze"), QStringLiteral("ana"));
    // These texts repeat keypad messages inserted above, with a caret for a space: FIM^DE^JORNADA
    // for FIM DE JORNADA.
    d.inserirDetalheMacroPRV8(12, 1, 5, QStringLiteral("INICIO"));
    d.inserirDetalheMacroPRV8(12, 3, 7, QStringLiteral("FIM^DE^JORNADA"));
    d.inserirDetalheMacroPRV8(13, 2, 2, QStringLiteral("PARADA"));
}

void encherTipos(QComboBox* tipos, const QList<entrada>& iniciais, const QString& letras, quint8 mascara)
{
    for (const entrada& e : iniciais)
        tipos->addItem(e.texto, e.dado);
    // The letters set the outer order and the table the inner one. Letters "ES" with mask 2 give
    // 541, 219, 231, then 245, 21, 517, 240. Case counts ('n' is code 30, 'N' is 31), and a letter
    // given twice adds its actuators twice.
    for (const QChar letra : letras)
        for (const atuador& a : atuadores())
            if (a.letra == letra.toLatin1() && (a.mascara & mascara))
                tipos->addItem(QString::fromLatin1(a.descricao), QString::number(a.codigo));
}

void semear(sessaoTeste& s)
{
    // Must come before the seeding, or it would delete the seeded actuators too.
    QSqlQuery(QSqlDatabase::database(s.conf().bd()->nomeConexao())).exec(QStringLiteral("delete from atuador"));
    semear(s.conf());
}

QByteArray lista(const QList<QByteArray>& registros)
{
    using P = protocoloTeste;
    // All records share a single parameter, so this suits short lists; cargaTeste::blocoArrays
    // splits long ones.
    return P::bloco({P::bytes(0, P::array(registros))});
}

QByteArray alerta(quint32 eveoid, const QString& evento, const QString& acao)
{
    using P = protocoloTeste;
    return P::bloco({P::u32(0, eveoid), P::latin1(1, evento), P::latin1(2, acao), P::latin1(3, QStringLiteral("ana")),
                     P::latin1(4, QStringLiteral("America/Sao_Paulo"))});
}

// The caller's lendo is held by reference and must live until the signal comes. With the window as
// context, destroying the window ends the connection.
void clicarDuranteLeitura(sessaoTeste& s, void (comandos::*lida)(uint16_t), QObject* janela, bool& lendo)
{
    // The lambda needs its own connection, which exists only once connect returns, so it copies
    // this pointer first and the result is stored through it afterwards.
    auto ligacao = std::make_shared<QMetaObject::Connection>();
    *ligacao = QObject::connect(s.janela()->dispatcher(), lida, janela, [janela, &lendo, ligacao] {
        // Dropped first, so a repeated signal does not queue a second click.
        QObject::disconnect(*ligacao);
        lendo = tcpClient::leiturasAtivas() > 0;
        // Queued, so the slot runs from an event loop and not inside the signal's emission.
        QMetaObject::invokeMethod(janela, "associarEvento_veiculos", Qt::QueuedConnection);
    });
}

} // namespace cacheAlertas
