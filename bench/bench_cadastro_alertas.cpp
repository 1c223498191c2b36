// The general alert register over a large cache, next to plain list widgets given the same texts.
//
// Times, as the median of R runs: the alert list filled from the cache (carregaEventos) over E
// alerts of six items each (three conditions, three actions), and the two vehicle lists of a
// selected alert (eventoSelecionado) over V vehicles of the register's family, half of them
// carrying the alert; each beside a plain QListWidget (two for the vehicles) that gets the same
// texts, with the ratio (register / plain).
//
//   bench_cadastro_alertas [E] [V] [R]      (defaults 1000 5000 9)
#include "apoiobench.h"
#include "cliconf.h"
#include "dados.h"
#include "dadosevento.h"
#include "frmcadevento.h"
#include "sdebug.h"

#include <QApplication>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using apoioBench::mediana;

QStringList textos(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

// A plain list widget given the texts, one item at a time as a register adds them.
void encher(QListWidget& l, const QStringList& t)
{
    l.clear();
    for (const QString& s : t)
        new QListWidgetItem(s, &l);
}

void comparar(const char* nome, int itens, double janela, double simples)
{
    std::printf("%-34s %6d items   register %8.2f ms   plain list %8.2f ms   ratio %5.2f (aim <= 2)\n", nome, itens,
                janela, simples, janela / simples);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int alertas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int veiculos = argc > 2 ? std::max(2, std::atoi(argv[2])) : 5000;
    const int repeticoes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 9;
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<QListWidgetItem*>("QListWidgetItem*");

    cliConf conf;
    if (!conf.iniciarBd().isEmpty())
        return 1;
    conf.iniciarTransacao();
    const struct
    {
        quint16 codigo;
        const char* descricao;
        char letra;
    } dispositivos[] = {{231, "Violacao de painel", 'E'}, {10, "Porta do motorista", 'E'}, {21, "Sirene", 'S'},
                        {502, "Velocidade", '<'},         {40, "Ignicao", 'c'},            {515, "Tempo parado", 'A'}};
    for (const auto& d : dispositivos)
        conf.insAtuador(d.codigo, QString::fromLatin1(d.descricao), quint8(d.letra), 1);
    for (int i = 0; i < alertas; ++i)
        conf.bd()->insEvento(dadosEvento(quint32(i + 1), QStringLiteral("502 < %1 40 c 1 231 E 1").arg(60 + i % 40),
                                         QStringLiteral("21 O 1 10 S 1 515 A %1").arg(30 + i % 50),
                                         QStringLiteral("login%1").arg(i % 7), 1, QStringLiteral("America/Sao_Paulo")));
    for (quint32 c = 1; c <= 20; ++c)
        conf.insCliente(c, QStringLiteral("Cliente %1").arg(c), QString(), QString());
    apoioBench::campos campos;
    campos.modelo = 0; // the general register's family
    for (int i = 0; i < veiculos; ++i) {
        campos.veioid = quint32(i + 1);
        campos.clioid = quint32(1 + i % 20);
        dadosVeiculo v = apoioBench::veiculo(i, campos);
        conf.bd()->insVeiculo(v, false);
        if (i % 2 == 0)
            conf.bd()->insEvento_veiculo(1, quint32(i + 1));
    }
    conf.finalizarTransacao();

    frmCadEvento janela(nullptr, &conf);
    QListWidget* lista = janela.lstEventos();
    const double carregar = mediana(repeticoes, [&] { QMetaObject::invokeMethod(&janela, "carregaEventos"); });
    const QStringList textosAlertas = textos(lista);
    QListWidget simplesAlertas;
    comparar("alert list (carregaEventos)", lista->count(), carregar,
             mediana(repeticoes, [&] { encher(simplesAlertas, textosAlertas); }));

    QListWidgetItem* primeiro = lista->item(0);
    const double selecionar = mediana(repeticoes, [&] {
        QMetaObject::invokeMethod(&janela, "eventoSelecionado", Q_ARG(QListWidgetItem*, primeiro),
                                  Q_ARG(QListWidgetItem*, nullptr));
    });
    const QStringList fora = textos(janela.lstVeiculosFora());
    const QStringList dentro = textos(janela.lstVeiculosDentro());
    QListWidget simplesFora, simplesDentro;
    comparar("vehicle lists (eventoSelecionado)", fora.size() + dentro.size(), selecionar, mediana(repeticoes, [&] {
                 encher(simplesFora, fora);
                 encher(simplesDentro, dentro);
             }));
    return 0;
}
