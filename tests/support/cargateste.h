#ifndef CARGATESTE_H
#define CARGATESTE_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

struct stRotinaAgendada;
struct stTempoDirecaoRegra;

// The server's side of a login: the login reply and the records of the initial load
// (clients, actuators, vehicles, last positions, pending occurrences, report definitions),
// encoded with the test side's own encoder (protocoloTeste) in the wire order of each
// record. Each record kind has a small value type with the fields that tests look at; the
// other fields get fixed values.
namespace cargaTeste {

struct veiculo
{
    quint32 veioid = 0;
    quint32 clioid = 0;
    QString placa;
    QString descricao;      // Latin-1 beyond ASCII
    quint8 serial0 = 0;     // accessory codes on the two serial ports, wire ids 8 and 9
    quint8 serial1 = 0;
    quint8 sensores[12] = {}; // sensor codes 1 to 8 are wire ids 10 to 17; 9 to 12 travel after the model (36 to 39)
    quint8 atuadores[8] = {}; // wire ids 18 to 25
    quint8 satelital = 0;   // wire id 26
    quint8 operacao = 0;    // wire id 27
    quint8 modelo = 0;      // veiEquipModelo, wire id 35
    quint8 classe = 0;      // veiEquipClasse, wire id 41
    quint8 mpba = 0;        // wire id 42
    quint8 corIcone = 0;    // wire id 43, the last one
    QString modeloMarca = QStringLiteral("Volvo FH"); // wire id 3
    QString cor = QStringLiteral("Branco");           // wire id 4
    quint8 cameras = 40;    // camera bits, wire id 40
};

// A report definition as the server sends it.
struct relatorio
{
    quint32 reloid = 0;
    QString nome;
    QString parametros = QStringLiteral("dtini dtfim");
    QString icone = QStringLiteral("relatorio.png");
    quint8 tipo = 1;
    quint32 menu = 0;       // 1: offered in the vehicle menu
    quint16 comando = 124;
    QString dispositivos = QStringLiteral("1,2");
};

struct posicao
{
    quint32 veioid = 0;
    QString data;
    quint8 velocidade = 0;
    double latitude = 0;
    double longitude = 0;
    QString pais;        // wire id 12, after the district
    QString municipio;
    quint16 sensor5 = 0; // wire id 33, after the reference-point fields
    QString hodometro;   // tenths of a kilometre, as the server sends it
    QString estado = QStringLiteral("SP");
    QString rua = QStringLiteral("Av. Paulista");
    quint8 ignicao = 1;
    quint8 bloqueio = 0;
    quint8 satelite = 9; // 0 terrestrial, 2 a satellite message with reduced information (free text)
    // Device states, signed (code and sign): used when 'estadosProprios', else a fixed pattern.
    bool estadosProprios = false;
    qint16 sensores[12] = {};
    qint16 atuadores[8] = {};
    QString rpm = QStringLiteral("1800");
    QString temperatura1 = QStringLiteral("21");
    QString temperatura2 = QStringLiteral("-125"); // "no reading", stored as the empty text
    QString temperatura3 = QStringLiteral("4");
    qint32 pontoCodigo = 77;
    quint32 pontoDistancia = 150;
    quint16 pontoGraus = 90;
    quint32 horimetro = 3600; // minutes
    quint32 motorista = 12345;
    QString bateria2 = QStringLiteral("12.6");
    QString gps2 = QStringLiteral("ok");
};

struct ocorrencia
{
    quint64 ocooid = 0;
    quint32 veioid = 0;
    QString configuracao; // travels joined to the macro text by "|"
    QString macro;
    QString evento;
    quint32 eveoid = 0;   // the kind: 2 free text, 1/3/5/8 macros, 4 and 6 special alerts, else an alert
    QString acao = QStringLiteral("5 S 1");
    QString dtOcorrencia = QStringLiteral("2024-03-05 10:00:00");
    QString loginVisualizador; // both empty while not viewed
    QString dtVisualizado;
};

// Values for the k-th record of a load.
veiculo veiculoN(int k);
posicao posicaoN(int k);
ocorrencia ocorrenciaN(int k);

// One record (a complete parameter block) of each kind.
QByteArray registroCliente(quint32 clioid, const QString& nome);
// An actuator of the login's list: its type letter and equipment mask ('S' and 1 by default).
QByteArray registroAtuador(quint16 atuoid, const QString& descricao, char tipo = 'S', quint8 mascara = 1);
QByteArray registroVeiculo(const veiculo& v);
QByteArray registroPosicao(const posicao& p);
QByteArray registroOcorrencia(const ocorrencia& o);
QByteArray registroRelatorio(quint32 reloid, const QString& nome);
QByteArray registroRelatorio(const relatorio& r);

// A record-array reply's block: one count byte, then as many outer parameters as needed,
// each one nested array that fits the 16-bit length of a parameter.
QByteArray blocoArrays(const QList<QByteArray>& registros);
// Exactly these arrays, one outer parameter each.
QByteArray blocoDeArrays(const QList<QList<QByteArray>>& arrays);
// The reply to 367: one record per monthly driving-time job, its fields in the order the server sends.
QByteArray blocoRotinas(const QList<stRotinaAgendada>& rotinas);
// The reply to 420 (or, 'resumida', to 442: without the shift limit and the linked drivers): one
// record per driving-time rule, its fields in the order the server sends.
QByteArray blocoRegras(const QList<stTempoDirecaoRegra>& regras, bool resumida = false);

// The login reply: session id, message, the three permission masks, the two classes and
// the 16-byte token.
QByteArray blocoLogin(quint16 pid, const QString& mensagem = QString());
// The same with the login's three rights masks (view, command, special).
QByteArray blocoLogin(quint16 pid, const QString& mensagem, quint64 visualizacao, quint64 comando, quint64 especial);

} // namespace cargaTeste

#endif // CARGATESTE_H
