// Frames parsed per second by the connection's reader over an in-memory stream:
// small reply frames (numbers only, and numbers with a short text), and replies holding
// one nested array of 1000 records. Build in Release for meaningful figures:
//     cmake -S . -B build/rel -DCMAKE_BUILD_TYPE=Release && cmake --build build/rel --target bench_codec
//     build/rel/bench/bench_codec
#include "codecparametros.h"
#include "escritorarray.h"
#include "fontebytesmemoria.h"
#include "leitorarray.h"
#include "leitorquadro.h"
#include "sdebug.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <cstdio>
#include <vector>

namespace {

// Builds one complete frame in a scratch buffer: the header first, then the parameter block right
// behind it, limited to the room the header left. Each value is paired with its position in the
// format string.
QByteArray quadro(char tipo, quint16 codigo, quint16 ticket, const char* formato,
                  std::initializer_list<valorParametro> valores)
{
    std::vector<quint8> b(codecParametros::TAMANHO_BUFFER);
    const int h = codecParametros::montar_cabecalho(b.data(), int(b.size()), tipo, codigo, ticket);
    const int n = codecParametros::montar_parametros(formato, b.data() + h, int(b.size()) - h, true, valores);
    // The bytes are copied into the returned array, since the scratch buffer ends with this call.
    return QByteArray(reinterpret_cast<const char*>(b.data()), h + n);
}

// Runs f over the stream several times and reports the best rate.
template <typename F>
double melhorTaxa(const QByteArray& dados, int quadros, F lerUm)
{
    // lerUm has to consume exactly one frame per call, because the next call goes on from where it
    // stopped.
    double melhor = 0;
    for (int rodada = 0; rodada < 5; ++rodada) {
        // A new source and reader per round start again at the first byte; both are set up before
        // the clock starts.
        fonteBytesMemoria fonte;
        fonte.definir(dados.constData(), qint64(dados.size()));
        leitorQuadro leitor(&fonte);
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < quadros; ++i) {
            if (!lerUm(leitor)) {
                std::fprintf(stderr, "falha de leitura no quadro %d\n", i);
                // One failed frame ends the whole measurement with a rate of 0, dropping rounds
                // already timed.
                return 0;
            }
        }
        const double s = double(t.nsecsElapsed()) / 1e9;
        // The zero check avoids a division by zero. For example, 500000 frames in 0.25 s count as
        // 2000000 per second.
        if (s > 0 && quadros / s > melhor)
            melhor = quadros / s;
    }
    return melhor;
}

} // namespace

int main()
{
    SDebug::instancia().iniciaDebug(0, QString());

    // Small scalar replies: header and a block of four numbers (25 bytes).
    const int pequenos = 500000;
    const QByteArray um = quadro('A', 42, 7, "UHuU", {{quint32(1000), 0}, {quint16(60), 1}, {quint8(1), 2}, {quint32(9), 3}});
    QByteArray fluxo;
    fluxo.reserve(um.size() * pequenos);
    for (int i = 0; i < pequenos; ++i)
        fluxo += um;
    const double taxaPequenos = melhorTaxa(fluxo, pequenos, [](leitorQuadro& l) {
        quint8 tipo;
        quint16 codigo, ticket, tempo = 0;
        quint32 veioid = 0, extra = 0;
        quint8 estado = 0;
        // The header must be read before the parameters, and the targets follow the order and
        // widths of "UHuU"; a result of 4 means each one was filled.
        return l.lerCabecalho(&tipo, &codigo, &ticket) && l.parser({&veioid, &tempo, &estado, &extra}) == 4;
    });
    std::printf("quadros pequenos (%d bytes, 4 numeros):        %12.0f quadros/s\n", int(um.size()), taxaPequenos);

    // The same with a short text into a QString.
    const QByteArray comTexto = quadro('A', 42, 7, "UsH", {{quint32(1000), 0}, {"ABC1D23", 1}, {quint16(60), 2}});
    QByteArray fluxoTexto;
    for (int i = 0; i < pequenos; ++i)
        fluxoTexto += comTexto;
    const double taxaTexto = melhorTaxa(fluxoTexto, pequenos, [](leitorQuadro& l) {
        quint8 tipo;
        quint16 codigo, ticket, tempo = 0;
        quint32 veioid = 0;
        // Constructed anew for each frame, so building the string is part of the measured time.
        QString placa;
        return l.lerCabecalho(&tipo, &codigo, &ticket) && l.parser({&veioid, &placa, &tempo}) == 3;
    });
    std::printf("quadros pequenos (%d bytes, com texto):        %12.0f quadros/s\n", int(comTexto.size()), taxaTexto);

    // A list reply: one outer parameter holding 1000 records "UsHdd".
    std::vector<quint8> arrayBuffer(codecParametros::TAMANHO_BUFFER);
    escritorArray escritor;
    escritor.iniciar(arrayBuffer.data(), int(arrayBuffer.size()));
    for (int i = 0; i < 1000; ++i) {
        // Runs from PLC1000 to PLC1999, so the text has seven characters in each record.
        const QByteArray placa = "PLC" + QByteArray::number(1000 + i);
        // The values vary by record: record 125 carries 5 as its third field, and record 999 has
        // the coordinates -23.4001 and -46.6999.
        escritor.adicionarRegistro("UsHdd", {{quint32(i), 0}, {placa, 1}, {quint16(i % 120), 2},
                                             {-23.5 + i * 1e-4, 3}, {-46.6 - i * 1e-4, 4}});
    }
    const int tamanhoArray = escritor.finalizar();
    // A negative size means the array was not built, so stop before it is used as a length.
    if (tamanhoArray < 0) {
        std::fprintf(stderr, "array recusado\n");
        return 1;
    }
    const QByteArray lista = quadro('A', 5, 8, "x", {{arrayBuffer.data(), 0, tamanhoArray}});
    const int listas = 2000;
    QByteArray fluxoListas;
    for (int i = 0; i < listas; ++i)
        fluxoListas += lista;
    // One work buffer serves all the frames, which keeps its allocation out of the timing.
    std::vector<quint8> trabalho(codecParametros::TAMANHO_BUFFER);
    const double taxaListas = melhorTaxa(fluxoListas, listas, [&trabalho](leitorQuadro& l) {
        quint8 tipo, externos = 0;
        quint16 codigo, ticket, tamanho = 0, velocidade = 0;
        // The block's leading byte is taken here so that parser_array starts at the array itself.
        if (!l.lerCabecalho(&tipo, &codigo, &ticket) || l.leia(&externos, 1) != 1)
            return false;
        if (l.parser_array(trabalho.data(), int(trabalho.size()), &tamanho) < 0)
            return false;
        leitorArray array;
        if (array.abrir(trabalho.data(), tamanho) != 1000)
            return false;
        quint32 veioid = 0;
        QString placa;
        double lat = 0, lon = 0;
        int registros = 0;
        // The loop stops at the first read that does not yield five fields, whether at the end or
        // at a bad record, so the count below tells the two apart.
        while (array.lerRegistro({&veioid, &placa, &velocidade, &lat, &lon}) == 5)
            ++registros;
        return registros == 1000;
    });
    // Each frame carries 1000 records, so 3000 frames/s would print as 3000000 records/s.
    std::printf("array de 1000 registros (%d bytes):         %12.0f quadros/s (%.0f registros/s)\n", int(lista.size()),
                taxaListas, taxaListas * 1000);
    return 0;
}
