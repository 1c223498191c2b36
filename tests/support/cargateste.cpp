/*
 * Makes numbered sample values and encodes them as the blocks a central would send. The veiculoN,
 * posicaoN and ocorrenciaN values depend on k alone, so a test can compute what it expects to read
 * back. The registro functions turn one value into a parameter block with hand-written ids, and
 * blocoArrays packs such blocks into arrays for a list reply. A changed id or order here must be
 * matched by whatever reads the record, including centralDemonstracao, which edits records by
 * field id.
 */
#include "cargateste.h"

#include "estruturas.h"

#include "protocoloteste.h"

using P = protocoloTeste;

namespace cargaTeste {

veiculo veiculoN(int k)
{
    veiculo v;
    // posicaoN uses the same 1000 + k, so position k belongs to vehicle k. The clients repeat
    // after seven, from 2000 to 2006.
    v.veioid = quint32(1000 + k);
    v.clioid = quint32(2000 + k % 7);
    v.placa = QStringLiteral("PLC%1").arg(k, 5, 10, QLatin1Char('0'));
    v.descricao = QStringLiteral("Caminh\u00e3o %1").arg(k);
    v.serial0 = 8;
    v.serial1 = 9;
    // The first eight sensors get 10 to 17 and the actuators 18 to 25, the wire ids they travel
    // under, so a value read from the wrong field stands out. Sensors 9 to 12 get 37 to 40, one
    // above their ids.
    for (int i = 0; i < 12; ++i)
        v.sensores[i] = quint8(i < 8 ? 10 + i : 29 + i);
    for (int i = 0; i < 8; ++i)
        v.atuadores[i] = quint8(18 + i);
    v.satelital = 26;
    v.operacao = 27;
    // Has to follow the loop, which also sets this sensor and sensor 9 below. For k = 53 they
    // become 13 and 98, and the model 24.
    v.sensores[0] = quint8(10 + k % 50);
    v.modelo = quint8(1 + k % 30);
    v.sensores[8] = quint8(90 + k % 9);
    v.classe = 41;
    v.mpba = 42;
    v.corIcone = quint8(k % 6);
    return v;
}

posicao posicaoN(int k)
{
    posicao p;
    p.veioid = quint32(1000 + k);
    // Minutes and seconds come from k: 3725 gives 14:02:05. The hour is fixed, so the times repeat
    // after 3600 records.
    p.data = QStringLiteral("2024-03-05 14:%1:%2").arg(k / 60 % 60, 2, 10, QLatin1Char('0')).arg(k % 60, 2, 10, QLatin1Char('0'));
    p.velocidade = quint8(k % 120);
    p.latitude = -23.5505199 - k * 1e-4;
    p.longitude = -46.6333094 + k * 1e-4;
    p.pais = QStringLiteral("BR");
    p.municipio = QStringLiteral("S\u00e3o Paulo");
    p.sensor5 = quint16(500 + k % 100);
    p.hodometro = QString::number(123450 + k);
    return p;
}

ocorrencia ocorrenciaN(int k)
{
    ocorrencia o;
    // Starts at 2 to the 32nd, so an id cut to 32 bits shows: k = 5 gives 4294967301, which would
    // shrink to 5.
    o.ocooid = 0x0100000000ULL + quint64(k);
    o.veioid = quint32(1000 + k % 10000);
    o.configuracao = QStringLiteral("cfg%1").arg(k);
    // Even records have no macro; registroOcorrencia still writes the separator, so record 4
    // travels as "cfg4|".
    o.macro = k % 2 ? QStringLiteral("macro %1").arg(k) : QString();
    o.evento = QStringLiteral("12 E 1 516 I 08:00");
    o.eveoid = quint32(70 + k % 5);
    return o;
}

QByteArray registroCliente(quint32 clioid, const QString& nome)
{
    return P::bloco({P::u32(0, clioid), P::latin1(1, nome), P::latin1(2, QStringLiteral("(11) 5555-0000")),
                     P::latin1(3, QStringLiteral("Rua das Flores, 10"))});
}

QByteArray registroAtuador(quint16 atuoid, const QString& descricao, char tipo, quint8 mascara)
{
    return P::bloco({P::u16(0, atuoid), P::latin1(1, descricao), P::u8(2, quint8(tipo)), P::u8(3, mascara)});
}

QByteArray registroVeiculo(const veiculo& v)
{
    QList<parametroTeste> ps;
    ps << P::u32(0, v.veioid) << P::u32(1, v.clioid) << P::latin1(2, v.placa) << P::latin1(3, v.modeloMarca)
       << P::latin1(4, v.cor) << P::latin1(5, v.descricao);
    ps << P::u8(6, 6) << P::u8(7, 7) << P::u8(8, v.serial0) << P::u8(9, v.serial1);
    for (int i = 0; i < 8; ++i)
        ps << P::u8(10 + i, v.sensores[i]);
    for (int i = 0; i < 8; ++i)
        ps << P::u8(18 + i, v.atuadores[i]);
    ps << P::u8(26, v.satelital) << P::u8(27, v.operacao);
    // These take ids 28 to 34. centralDemonstracao replaces a vehicle's text at id 29 plus its
    // kind, so "nota 1" must stay second.
    const char* const textos[] = {"rota", "nota 1", "nota 2", "descr 1", "descr 2", "frota A", "grupo B"};
    for (int i = 0; i < 7; ++i)
        ps << P::latin1(28 + i, QString::fromLatin1(textos[i]));
    ps << P::u8(35, v.modelo);
    for (int i = 8; i < 12; ++i)
        ps << P::u8(36 + i - 8, v.sensores[i]);
    ps << P::u8(40, v.cameras) << P::u8(41, v.classe) << P::u8(42, v.mpba) << P::u8(43, v.corIcone);
    return P::bloco(ps);
}

QByteArray registroPosicao(const posicao& p)
{
    QList<parametroTeste> ps;
    // Device states: sensors 1-4 are wire ids 17-20, actuators 1-4 21-24, sensors 5-12 33-40,
    // actuators 5-8 41-44.
    auto estado = [&p](int id) -> quint16 {
        // Without own states, id 33 carries sensor5 and the others their parity: 1 for odd ids, 0
        // for even. With them sensor5 is ignored and the arrays are used: id 35 is sensores[6], id
        // 43 is atuadores[6]. A negative state travels as its 16-bit pattern, -3 as 65533.
        if (!p.estadosProprios)
            return id == 33 ? p.sensor5 : quint16(id % 2);
        if (id <= 20)
            return quint16(p.sensores[id - 17]);
        if (id <= 24)
            return quint16(p.atuadores[id - 21]);
        if (id <= 40)
            return quint16(p.sensores[4 + id - 33]);
        return quint16(p.atuadores[4 + id - 41]);
    };
    ps << P::u32(0, p.veioid) << P::latin1(1, p.data) << P::u8(2, p.velocidade) << P::u8(3, p.ignicao)
       << P::u8(4, p.bloqueio) << P::u8(5, 1) << P::real(6, p.latitude) << P::real(7, p.longitude)
       << P::latin1(8, p.estado) << P::latin1(9, p.municipio) << P::latin1(10, p.rua)
       << P::latin1(11, QStringLiteral("Bela Vista")) << P::latin1(12, p.pais) << P::u16(13, 1578)
       << P::u8(14, p.satelite) << P::u8(15, 0) << P::latin1(16, QStringLiteral("Base Norte"));
    for (int id = 17; id <= 24; ++id)
        ps << P::u16(id, estado(id));
    ps << P::u8(25, 1) << P::latin1(26, p.hodometro) << P::latin1(27, p.rpm) << P::latin1(28, p.temperatura1)
       << P::latin1(29, p.temperatura2) << P::u32(30, quint32(p.pontoCodigo)) << P::u32(31, p.pontoDistancia)
       << P::u16(32, p.pontoGraus);
    for (int id = 33; id <= 44; ++id)
        ps << P::u16(id, estado(id));
    ps << P::u32(45, p.horimetro) << P::latin1(46, p.temperatura3) << P::u32(47, p.motorista)
       << P::latin1(48, p.bateria2) << P::latin1(49, p.gps2);
    return P::bloco(ps);
}

QByteArray registroOcorrencia(const ocorrencia& o)
{
    return P::bloco({P::u64(0, o.ocooid), P::u32(1, o.veioid), P::latin1(2, o.configuracao + QLatin1Char('|') + o.macro),
                     P::latin1(3, o.evento), P::latin1(4, o.acao), P::latin1(5, o.dtOcorrencia),
                     P::latin1(6, o.loginVisualizador), P::latin1(7, o.dtVisualizado), P::u32(8, o.eveoid)});
}

QByteArray registroRelatorio(quint32 reloid, const QString& nome)
{
    relatorio r;
    r.reloid = reloid;
    r.nome = nome;
    return registroRelatorio(r);
}

QByteArray registroRelatorio(const relatorio& r)
{
    return P::bloco({P::u32(0, r.reloid), P::latin1(1, r.nome), P::latin1(2, r.parametros), P::latin1(3, r.icone),
                     P::u8(4, r.tipo), P::u32(5, r.menu), P::u16(6, r.comando), P::latin1(7, r.dispositivos),
                     P::u32(8, 0)});
}

QByteArray blocoArrays(const QList<QByteArray>& registros)
{
    // An array travels as one parameter: at most 65535 bytes, 6 of them its header.
    const int limite = 65535 - 6;
    QList<QList<QByteArray>> arrays;
    QList<QByteArray> atual;
    int tamanho = 0;
    for (const QByteArray& r : registros) {
        // Closes the current array when the next record would overflow it: of three 30000-byte
        // records, two fill one array (60000 of 65529) and the third opens another. The first test
        // lets a record larger than the limit go in alone, without an empty array before it.
        if (!atual.isEmpty() && (tamanho + r.size() > limite || atual.size() == 65535)) {
            arrays << atual;
            atual.clear();
            tamanho = 0;
        }
        atual << r;
        tamanho += r.size();
    }
    // An empty list still yields one array with no records, so the reply keeps its outer
    // parameter.
    if (!atual.isEmpty() || arrays.isEmpty())
        arrays << atual;
    return blocoDeArrays(arrays);
}

QByteArray blocoDeArrays(const QList<QList<QByteArray>>& arrays)
{
    QList<parametroTeste> externos;
    // The outer ids count from 0. The block counts its parameters in one byte, which bounds the
    // number of arrays to 255.
    for (int i = 0; i < arrays.size(); ++i)
        externos << P::bytes(i, P::array(arrays.at(i)));
    return P::bloco(externos);
}

QByteArray blocoLogin(quint16 pid, const QString& mensagem)
{
    // Grants the low 32 view bits, 24 command bits and 4 special bits.
    return blocoLogin(pid, mensagem, 0xFFFFFFFFULL, 0xFFFFFFULL, 0xFULL);
}

QByteArray blocoLogin(quint16 pid, const QString& mensagem, quint64 visualizacao, quint64 comando, quint64 especial)
{
    return P::bloco({P::u16(0, pid), P::latin1(1, mensagem), P::u64(2, visualizacao), P::u64(3, comando),
                     P::u64(4, especial), P::u32(5, 11), P::u32(6, 22),
                     P::bytes(7, QByteArrayLiteral("TOKEN-0123456789"))});
}

// The 367 reply: one record per job, in the order of the fields the server sends.
QByteArray blocoRotinas(const QList<stRotinaAgendada>& rotinas)
{
    QList<QByteArray> registros;
    for (const stRotinaAgendada& r : rotinas) {
        // Signed fields are cast to unsigned for the wire, so -1 travels as 4294967295.
        QList<parametroTeste> p{P::u32(0, r.id), P::latin1(1, r.nome), P::u32(2, quint32(r.grupoMotoristas)),
                                P::u32(3, quint32(r.tabelaFeriados)), P::u32(4, quint32(r.diaProcessamento)),
                                P::u32(5, quint32(r.diaInicial)), P::u32(6, quint32(r.diaFinal)),
                                P::u8(7, r.analiticoCsv), P::u8(8, r.analiticoPdf), P::u8(9, r.consolidadoCsv),
                                P::u8(10, r.consolidadoPdf)};
        for (int i = 0; i < 7; ++i)
            p << P::u32(11 + i, quint32(r.jornada[i]));
        p << P::u8(18, r.eventoCsv) << P::u8(19, r.eventoPdf) << P::u8(20, r.eventoPorMotorista)
          << P::u8(21, r.detalhadoCsv) << P::u8(22, r.detalhadoPdf) << P::u8(23, r.gerarAjustes)
          << P::u8(24, r.analiticoColunasPdf) << P::u8(25, r.analiticoColunasCsv) << P::u32(26, quint32(r.valorExtra));
        // Seventy column flags close the record, ids 27 to 96.
        for (int i = 0; i < 70; ++i)
            p << P::u8(27 + i, r.colunas[i]);
        registros << P::bloco(p);
    }
    return blocoArrays(registros);
}

// The reply to 420: one record per driving-time rule, its fields in the order the server sends.
QByteArray blocoRegras(const QList<stTempoDirecaoRegra>& regras, bool resumida)
{
    QList<QByteArray> registros;
    for (const stTempoDirecaoRegra& r : regras) {
        QList<parametroTeste> p{P::u32(0, r.id), P::latin1(1, r.nome)};
        // Here p.size() is the next free id, so the order of the values is the numbering: these
        // nine take 2 to 10, the active flag 11 and the next three 12 to 14. centralDemonstracao
        // changes the flag by id 11, so nothing may be inserted before it.
        for (qint32 v : {r.jornada, r.conducaoDiaria, r.conducaoContinua, r.descansoAnterior, r.paradas,
                         r.jornadasSemana, r.descansoSemana, r.trocaJornada, r.almoco})
            p << P::u32(p.size(), quint32(v));
        p << P::u8(p.size(), r.ativa);
        for (qint32 v : {r.hrsTrabSemana, r.hrsDirSemana, r.limJornada})
            p << P::u32(p.size(), quint32(v));
        if (!resumida)
            for (qint32 v : {r.trocaTurno, r.motoristasVinculados})
                p << P::u32(p.size(), quint32(v));
        // Its id depends on the form: 17 in the full record, 15 in the short one, which skips the
        // two values above.
        p << P::u32(p.size(), quint32(r.hrExPermTbt));
        registros << P::bloco(p);
    }
    return blocoArrays(registros);
}

} // namespace cargaTeste
