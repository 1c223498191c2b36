// Start-up time: from the start of a fresh process to the first show of the login dialog,
// offscreen and with an empty settings store, best and median of 5 runs. Beside it, measured
// the same way, the floor: a bare QApplication showing a maximised QMainWindow and a modal
// QDialog. Release build: build/rel/bench/bench_inicio
#include "interfaceusuario.h"
#include "principal.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void mostrado()
{
    std::fputs("MOSTRADO\n", stdout);
    std::fflush(stdout);
    std::_Exit(0);
}

// The login dialog reaches the prompt seam at its first show.
class Marcador : public InterfaceUsuario
{
public:
    QMessageBox::StandardButton mostrar(QWidget*, const Mensagem&) override { return QMessageBox::Ok; }
    QString arquivoParaAbrir(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString arquivoParaSalvar(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    int executarDialogo(QDialog* d) override
    {
        QTimer::singleShot(0, d, [] { mostrado(); });
        return d->QDialog::exec();
    }
};
Marcador g_marcador;

void preparar()
{
    InterfaceUsuario::instalar(&g_marcador);
}

int piso(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow janela;
    janela.showMaximized();
    QDialog dialogo(&janela);
    QTimer::singleShot(0, &dialogo, [] { mostrado(); });
    return dialogo.exec();
}

// Milliseconds from the start of a child to its first show, or -1.
double medir(const QString& programa, const QString& modo)
{
    QTemporaryDir configuracoes;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configuracoes.path());
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(programa, {QStringLiteral("--modo"), modo});
    if (!p.waitForStarted(10000))
        return -1;
    QByteArray saida;
    while (!saida.contains("MOSTRADO") && p.waitForReadyRead(30000))
        saida += p.readAllStandardOutput();
    const double ms = saida.contains("MOSTRADO") ? double(t.nsecsElapsed()) / 1e6 : -1;
    p.waitForFinished(10000);
    return ms;
}

void relatar(const char* nome, std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    std::printf("%-48s melhor %8.1f ms   mediana %8.1f ms\n", nome, v.front(), v[v.size() / 2]);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--modo") == 0) {
        if (std::strcmp(argv[2], "piso") == 0)
            return piso(argc, argv);
        int n = 1;
        return executarOrvan(n, argv, preparar);
    }
    QCoreApplication app(argc, argv);
    const QString programa = QCoreApplication::applicationFilePath();
    std::vector<double> orvan, chao;
    for (int i = 0; i < 5; ++i) {
        orvan.push_back(medir(programa, QStringLiteral("orvan")));
        chao.push_back(medir(programa, QStringLiteral("piso")));
    }
    relatar("orvan: início até o diálogo de login", orvan);
    relatar("piso: QApplication, QMainWindow e QDialog", chao);
    std::printf("meta: até 1000 ms\n");
    return 0;
}
