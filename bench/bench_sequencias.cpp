// Macro sequences over a large fleet and a large file, next to their plain peers.
//
// With V cached vehicles (half RB72, half Tovlin), times, as the median of R runs: the register's
// handling of a detail reply that lists every vehicle, beside a plain QListWidget filled once
// with the same plates; the .mcx checks on a file of M macros (about half a MiB), beside
// QJsonDocument::fromJson of the same bytes. Prints both and the ratios.
//
//   bench_sequencias [V] [M] [R]      (defaults 10000 2000 9)
#include "apoiobench.h"
#include "cliconf.h"
#include "dados.h"
#include "dadosveiculo.h"
#include "frmcadsequenciamacrorb72.h"
#include "gravadorinterface.h"
#include "sdebug.h"
#include "validadorarquivomcx.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using apoioBench::mediana;

dadosVeiculo veiculo(int i)
{
    // Model 1 (RB72) for odd ids, 15 (Tovlin) for even ones.
    return apoioBench::veiculo(i, {quint32(i), quint32(i % 50), 0, quint8(i % 2 ? 1 : 15)});
}

QByteArray arquivoMcx(int macros)
{
    QJsonArray lista;
    for (int i = 0; i < macros; ++i) {
        // One macro in six carries a flow and a violation: about half a MiB for 2,000 macros.
        const bool completa = i % 6 == 0;
        QJsonObject m{{"atalho", i % 10},
                      {"automacao", QJsonArray{}},
                      {"confirmacao", QStringLiteral("S")},
                      {"dimensions", QJsonObject{{"height", 20}, {"width", 40}, {"x", i}, {"y", 0}}},
                      {"fluxoMacros", completa ? QJsonArray{QJsonObject{{"idMacro", i + 1}, {"nome", "P"}, {"posicao", 1}}}
                                               : QJsonArray{}},
                      {"formulario", QStringLiteral("[CC]")},
                      {"idMacro", i},
                      {"informacao", ""},
                      {"nome", QStringLiteral("M%1").arg(i)},
                      {"num", i},
                      {"position", QJsonObject{{"x", i * 1.5}, {"y", 2}}},
                      {"sigla", "MAC"},
                      {"validacoes", QJsonArray{}},
                      {"violacoes", completa ? QJsonArray{QJsonObject{{"id", 1}, {"reacao", 2}, {"tempo", 30}}}
                                             : QJsonArray{}}};
        lista.append(m);
    }
    QJsonObject d{{"header", QJsonObject{{"version", 2100}, {"name", "Grande"}, {"description", "x"},
                                         {"creationDate", "2026-01-01"}, {"nMacros", macros}}},
                  {"macros", lista}};
    return QJsonDocument(d).toJson(QJsonDocument::Compact);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    GravadorInterface caixas;
    const int nVeiculos = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int nMacros = argc > 2 ? std::atoi(argv[2]) : 2000;
    const int repeticoes = argc > 3 ? std::atoi(argv[3]) : 9;

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    QStringList placas;
    QList<uint32_t> ids;
    conf.bd()->iniciarTransacao();
    for (int i = 1; i <= nVeiculos; ++i) {
        conf.bd()->insVeiculo(veiculo(i), false);
        placas << veiculo(i).getPlaca();
        ids << uint32_t(i);
    }
    conf.insSequenciaMacroRb72(5, QStringLiteral("Sequencia"));
    conf.bd()->finalizarTransacao();
    conf.setPermVisualizacao(~0ULL);

    frmCadSequenciaMacroRb72 w(nullptr, &conf);
    w.show();
    QMetaObject::invokeMethod(&w, "getSequenciaMacroRb72Ok", Q_ARG(uint16_t, conf.novoComando(261, QVariant(), &w)));
    auto* veiculos = w.findChild<QListWidget*>(QStringLiteral("lstwVeiculos"));

    const double detalhe = mediana(repeticoes, [&] {
        w.getDetalheSequenciaMacroRb72Ok(conf.novoComando(262, QVariant(5u), &w), 5, QStringLiteral("d"), ids);
    });
    const int listados = veiculos->count();
    const double lista = mediana(repeticoes, [&] {
        QListWidget l;
        for (const QString& p : placas)
            l.addItem(p);
    });

    const QByteArray bytes = arquivoMcx(nMacros);
    const QJsonObject objeto = QJsonDocument::fromJson(bytes).object();
    bool valido = false;
    const double validar = mediana(repeticoes, [&] {
        QString erro;
        valido = ValidadorArquivoMcx().validar(objeto, erro);
    });
    const double analisar = mediana(repeticoes, [&] { QJsonDocument::fromJson(bytes); });

    std::printf("%d vehicles (%d listed), %d macros in %d bytes (%s)\n", nVeiculos, listados, nMacros,
                int(bytes.size()), valido ? "valid" : "INVALID");
    std::printf("detail reply        %8.2f ms   plain list of the plates  %8.2f ms (ratio %5.2f)\n", detalhe, lista,
                detalhe / lista);
    std::printf(".mcx checks         %8.2f ms   QJsonDocument::fromJson   %8.2f ms (ratio %5.2f)\n", validar, analisar,
                validar / analisar);
    return 0;
}
