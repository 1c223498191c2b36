#ifndef ESTRUTURAS_H
#define ESTRUTURAS_H

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

// Reply structures: plain records that the reply parsers build and the reply signals carry.

// One time-clock adjustment macro (a macro a driver sent from the keypad), seven values in
// the order they arrive.
struct stMacroAjustes
{
    qint32 origem = 0;        // origin of the macro
    qint32 idMacro = 0;       // macro id
    QString texto;            // name of the driving-time macro type, shown as it comes
    qint32 tipo = 0;          // type code; the maintenance list treats 7 and 9 apart
    QDateTime dataMacro;      // when the macro was sent (invalid when unreadable)
    qint32 valor = 0;         // carried as received
    qint32 justificativa = 0; // id of the justification given to the adjustment (0: none)

    // Earlier date-time first; with equal date-times, the smaller type code first.
    // Unreadable date-times sort before every readable one, so the order stays strict.
    bool operator<(const stMacroAjustes& outro) const;
};
Q_DECLARE_METATYPE(stMacroAjustes)

// One justification of driving time or of an absence.
struct stJustificativa
{
    qint32 id = 0;
    QString nome;
};
Q_DECLARE_METATYPE(stJustificativa)

// One driver absence.
struct stAusencia
{
    qint32 id = 0;
    QString justificativa;
    QDate dtInicial;
    QDate dtFinal;
};
Q_DECLARE_METATYPE(stAusencia)

// One custom phrase of the spoken route sheets.
struct stFrase
{
    qint32 id = 0;
    QString status; // the phrase register leaves out phrases whose status is "P"
    QString titulo;
    QString frase;
};
Q_DECLARE_METATYPE(stFrase)

// One holiday.
struct stFeriado
{
    qint32 id = 0;
    QString descricao;
    QDate data;
};
Q_DECLARE_METATYPE(stFeriado)

// One holiday table with its holidays, in the cache's order.
struct stGrupoFeriado
{
    qint32 id = 0;
    QString descricao;
    QList<stFeriado> feriados;
};
Q_DECLARE_METATYPE(stGrupoFeriado)

// One driving-time rule. Times are whole minutes (the rule editor turns its "hh:mm" texts
// into hours times 60 plus minutes).
struct stTempoDirecaoRegra
{
    quint32 id = 0;
    QString nome;
    qint32 jornada = 0;              // length of the journey
    qint32 conducaoDiaria = 0;       // maximum daily driving time
    qint32 conducaoContinua = 0;     // maximum continuous driving time
    qint32 descansoAnterior = 0;     // rest of the previous day
    qint32 paradas = 0;              // stops for rest
    qint32 jornadasSemana = 0;       // maximum number of journeys in the week, days
    qint32 descansoSemana = 0;       // minimum weekly rest
    qint32 trocaJornada = 0;         // time that identifies a change of journey
    qint32 almoco = 0;               // lunch stop
    qint32 hrsTrabSemana = 0;        // hours worked in the week
    qint32 hrsDirSemana = 0;         // hours driven in the week
    qint32 limJornada = 0;           // journey under which the meal is not counted (0: option off)
    qint32 trocaTurno = 0;           // time limit for a change of shift (0: option off)
    qint32 motoristasVinculados = 0; // number of drivers bound to the rule
    qint32 hrExPermTbt = 0;          // overtime allowed (tablet only)
    quint8 ativa = 0;                // 1 for the active rule
};
Q_DECLARE_METATYPE(stTempoDirecaoRegra)

// One monthly driving-time report job that the server runs.
struct stRotinaAgendada
{
    qint32 grupoMotoristas = 0; // driver group; 0 or less: all drivers
    qint32 diaInicial = 0;      // first day of the report period
    qint32 diaFinal = 0;        // last day of the report period
    quint32 id = 0;             // job id; 0 for a job not yet stored
    qint32 tabelaFeriados = 0;  // holiday table
    quint8 analiticoCsv = 0;
    quint8 analiticoPdf = 0;
    quint8 consolidadoCsv = 0;
    quint8 consolidadoPdf = 0;
    quint8 eventoCsv = 0;
    quint8 eventoPdf = 0;
    quint8 eventoPorMotorista = 0;
    quint8 detalhadoCsv = 0;
    quint8 detalhadoPdf = 0;
    qint32 diaProcessamento = 0; // day of the month on which the server processes the job
    QString nome;
    qint32 jornada[7] = {0, 0, 0, 0, 0, 0, 0}; // seconds of work, Monday to Sunday; -1 weekly rest day
    quint8 gerarAjustes = 0;
    quint8 analiticoColunasCsv = 0;
    quint8 analiticoColunasPdf = 0;
    qint32 valorExtra = 0; // carried as received
    quint8 colunas[70] = {};  // report column and option flags
};
Q_DECLARE_METATYPE(stRotinaAgendada)

// One report the server generated for a scheduled job.
struct stRelatoriosGerados
{
    quint32 tdroid = 0;
    QString arquivo; // the link text shown for the download
    QString link;    // the download address
    quint32 grupoMotoristas = 0;
    char status = 0; // 'A' scheduled, 'E' error, 'G' generated, 'S' no data in the period
    QDate inicioPeriodo;
    QDate fimPeriodo;
    QDate dataProcessamento;
};
Q_DECLARE_METATYPE(stRelatoriosGerados)

// Spoken route sheets -------------------------------------------------------------------

// Ids to texts, ordered by id.
typedef QMap<qint32, QString> MapIntStr;

// The audio and speed actions of one route-sheet group.
struct acoesEmbarcadas
{
    qint32 velEntradaSeco = 0;
    qint32 velEntradaChuva = 0;
    qint32 velSaidaChuva = 0;
    qint32 velSaidaSeco = 0;
    quint8 restaurarConfPadrao = 0;
    qint32 tempoAtivar = 0;  // seconds inside the group before the actions apply
    qint32 audioEntrar = 0;  // audio item on entering (0: none)
    qint32 audioSair = 0;    // audio item on leaving (0: none)
    qint32 limiteVelocidadeEntrada = 0;
    qint32 limiteVelocidadeSaida = 0;
    qint32 regra = 0; // 1: a group of areas with direction rules (sense of the road)
};
Q_DECLARE_METATYPE(acoesEmbarcadas)

// One member of a route-sheet group.
struct RelacaoGrupoPontoArea
{
    quint32 idGrupo = 0;
    char tipo = 0;    // 'P' reference point, 'A' area
    QString tipoArea; // for an area: "ZPT", "AREA" or "CIRCULAR"
    quint32 idItem = 0;
};
Q_DECLARE_METATYPE(RelacaoGrupoPontoArea)

// The key of a reference point or an area in the route sheets: its kind ("PONTO", "AREA",
// "AREA ZPT" or "CIRCULAR") and its server id. Keys order by id (unsigned), then by kind; their
// text form is "PONTO::1234".
struct chavePontoArea
{
    QString tipo;
    quint32 id = 0;

    bool operator==(const chavePontoArea& o) const { return id == o.id && tipo == o.tipo; }
    bool operator!=(const chavePontoArea& o) const { return !(*this == o); }
    bool operator<(const chavePontoArea& o) const { return id != o.id ? id < o.id : tipo < o.tipo; }

    QString texto() const;
    // Reads the text form back; false (and *chave untouched) for anything else than
    // "<kind>::<unsigned decimal>" with a non-empty kind.
    static bool lerTexto(const QString& texto, chavePontoArea* chave);
};
Q_DECLARE_METATYPE(chavePontoArea)

// A candidate point or area of the route sheets: the name shown, the vertices it adds to a
// layout, and whether it follows the direction rule (never for points).
struct infoPontoArea
{
    QString nome;
    qint32 qtdVertices = 0;
    bool sentidoDaVia = false;
};

// Candidate points or areas by key, in key order.
typedef QMap<chavePontoArea, infoPontoArea> MapPontoArea;

// One route-sheet group.
struct grupoRotograma
{
    QString nome;
    quint32 idLayout = 0;
    quint32 id = 0;
    acoesEmbarcadas acoes;
    QList<chavePontoArea> pontos; // filled by the route-sheet window
    QList<chavePontoArea> areas;  // filled by the route-sheet window
};
Q_DECLARE_METATYPE(grupoRotograma)

typedef QMap<quint32, grupoRotograma> GruposRotograma;

// One direction arrow of a speed area.
struct areaSeta
{
    quint32 id = 0;
    QString tipo; // "E" on entering, "S" on leaving
    qint32 numero = 0;
    double angulo = 0;
    qint32 velocidadeSeco = 0;
    qint32 velocidadeChuva = 0;
    qint32 espera = 0;
    qint32 audio = 0;
    qint32 valor = 0;   // carried as received
    quint8 flag = 0;    // carried as received
    double valor1 = 0;  // the four doubles, carried as received
    double valor2 = 0;
    double valor3 = 0;
    double valor4 = 0;
};
Q_DECLARE_METATYPE(areaSeta)

// One entry of the route sheets boarded for a layout.
struct rotogramaEmbarque
{
    QString texto1;
    QString texto2;
    quint32 valor1 = 0;
    quint32 valor2 = 0;
    quint32 valor3 = 0;
    quint32 valor4 = 0;
};
Q_DECLARE_METATYPE(rotogramaEmbarque)

// Registers the reply structures, and the names under which the reply signals carry them
// (MapIntStr, GruposRotograma, the lists), with Qt's type system: queued connections, signal
// spies and recorders look the types up by those names. Calling it again does no harm.
void registrarEstruturas();

#endif // ESTRUTURAS_H
