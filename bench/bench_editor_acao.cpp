// The embedded-action editor opening a large action over a large cache, next to its floor.
//
// With A actuators and D drivers cached and an action of M module rows and T actuation rows,
// times, best and median of R runs: from exec() to the action loaded (the clearing, the lists
// refilled from the cache, the names reply loading the action and building every row), beside
// the floor in the same run: the same rows built with their entries handed in, no cache reads.
// Prints both and the ratio (aim: under 300 ms and within 3x the floor).
//
//   bench_editor_acao [A] [D] [M] [T] [R]      (defaults 500 10000 40 20 20)
#include "cliconf.h"
#include "dados.h"
#include "frmcadacaoembarcadadetalhekrx600.h"
#include "gravadorinterface.h"
#include "sdebug.h"
#include "sframeeventoitemacaozpt.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

struct tempos
{
    double melhor, mediana;
};

tempos medir(int repeticoes, const std::function<void()>& passo)
{
    std::vector<double> t;
    for (int i = 0; i < repeticoes; ++i) {
        QElapsedTimer r;
        r.start();
        passo();
        t.push_back(r.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return {t.front(), t[t.size() / 2]};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    const int nAtuadores = argc > 1 ? std::atoi(argv[1]) : 500;
    const int nMotoristas = argc > 2 ? std::atoi(argv[2]) : 10000;
    const int nModulos = argc > 3 ? std::atoi(argv[3]) : 40;
    const int nAtuacoes = argc > 4 ? std::atoi(argv[4]) : 20;
    const int repeticoes = argc > 5 ? std::atoi(argv[5]) : 20;

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    const char tipos[] = {'E', 'S', 'O', 'R', 'G', 'J', 'H'};
    conf.bd()->iniciarTransacao();
    for (int i = 0; i < nAtuadores; ++i)
        conf.insAtuador(quint16(1000 + i), QStringLiteral("Atuador %1").arg(i), quint8(tipos[i % 7]), 2);
    for (int i = 1; i <= nMotoristas; ++i)
        conf.insMotorista(quint32(i), QStringLiteral("Motorista %1").arg(i), 0, QStringLiteral("CPF"),
                          QString::number(i), quint32(i), 1);
    QStringList modulos, atuacoes;
    for (int i = 0; i < nModulos; ++i)
        modulos << QStringLiteral("%1 %2 1 1").arg(1000 + i).arg(QLatin1Char(tipos[i % 7]));
    for (int i = 0; i < nAtuacoes; ++i)
        atuacoes << QStringLiteral("%1 S 1 1").arg(1000 + 7 * i + 1);
    const QString condicao = modulos.join(QLatin1Char(' ')) + QStringLiteral(" 556 @ 2 0 567 U 495 0");
    const QString acao = atuacoes.join(QLatin1Char(' ')) + QStringLiteral(" 621 K 1 0");
    conf.insAcaoEmbarcadaKRX600(0, 7, QStringLiteral("Grande"), 0, condicao, acao);
    conf.bd()->finalizarTransacao();

    QStringList nomes;
    for (int i = 0; i < 15; ++i)
        nomes << QStringLiteral("Grupo %1").arg(i);
    frmCadAcaoEmbarcadaDetalheKRX600 e(nullptr, &conf, 7, QStringLiteral("Grande"), true);
    GravadorInterface caixas;
    int linhas = 0;
    const tempos editor = medir(repeticoes, [&] {
        caixas.respostasDialogo.enqueue([&](QDialog*) {
            e.getConfigGrupoPontoOk(conf.novoComando(182, QVariant(), &e), nomes);
            linhas = e.linhasModulos()->count() + e.linhasAtuacao()->count();
            return int(QDialog::Rejected);
        });
        e.exec();
    });

    // The floor: the same rows with their entries handed in.
    QList<QPair<QString, QString>> entradas{{QStringLiteral("Nenhuma"), QStringLiteral("-1")}};
    for (const QStringList& a : conf.getAtuadores(0, 2))
        entradas.append({a.at(1), a.at(0)});
    QFrame frame;
    auto* layout = new QVBoxLayout(&frame);
    const tempos piso = medir(repeticoes, [&] {
        while (QLayoutItem* i = layout->takeAt(0)) {
            delete i->widget();
            delete i;
        }
        for (int k = 0; k < nModulos + nAtuacoes; ++k) {
            auto* r = new sFrameEventoItemAcaoZpt(&frame, &conf, k < nModulos ? 0 : 8, 3);
            layout->addWidget(r);
            for (const auto& x : entradas)
                r->cboTipo()->addItem(x.first, x.second);
            r->carregar(k < nModulos ? modulos.at(k) : atuacoes.at(k - nModulos));
        }
    });
    std::printf("bench_editor_acao: %d atuadores, %d motoristas, %d + %d linhas (%d carregadas)\n", nAtuadores,
                nMotoristas, nModulos, nAtuacoes, linhas);
    std::printf("  exec até carregado: melhor %.2f ms, mediana %.2f ms\n", editor.melhor, editor.mediana);
    std::printf("  piso (linhas com entradas dadas): melhor %.2f ms, mediana %.2f ms\n", piso.melhor, piso.mediana);
    std::printf("  razão das medianas: %.2fx\n", piso.mediana > 0 ? editor.mediana / piso.mediana : 0.0);
    return 0;
}
