// Logs in through the program's own entry against the scripted central and a generated fleet
// of 300 vehicles, waits for the session and a few position events, and saves a picture of the
// screen as a person would see it: build/test/artefatos/janela-principal.png. Run under Xvfb
// (xcb), not offscreen. Pop-ups are answered OK; their titles and texts are printed.
#include "centralteste.h"
#include "frmlogin.h"
#include "frmmain.h"
#include "frotateste.h"
#include "interfaceusuario.h"
#include "principal.h"
#include "servidorteste.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<centralTeste> g_central;
std::unique_ptr<QTemporaryDir> g_configuracoes;
frotaTeste::frota g_frota;
int g_resultado = 1;

void dizer(const QString& texto)
{
    std::fprintf(stdout, "%s\n", texto.toUtf8().constData());
    std::fflush(stdout);
}

// Fills the login dialog and accepts it; every box is printed and answered OK.
class Operador : public InterfaceUsuario
{
public:
    QMessageBox::StandardButton mostrar(QWidget*, const Mensagem& m) override
    {
        dizer(QStringLiteral("caixa: %1 | %2").arg(m.titulo, m.texto));
        return QMessageBox::Ok;
    }
    QString arquivoParaAbrir(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString arquivoParaSalvar(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    int executarDialogo(QDialog* d) override
    {
        auto* login = qobject_cast<frmLogin*>(d);
        if (!login) {
            d->done(QDialog::Rejected);
            return QDialog::Rejected;
        }
        login->ledtUsuario->setText(QStringLiteral("operador"));
        login->ledtLogin->setText(QStringLiteral("demo"));
        login->ledtSenha->setText(QStringLiteral("demo"));
        d->done(QDialog::Accepted);
        return QDialog::Accepted;
    }
};
Operador g_operador;

frmMain* janela()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* j = qobject_cast<frmMain*>(w))
            return j;
    return nullptr;
}

void capturar()
{
    QScreen* tela = QGuiApplication::primaryScreen();
    const QImage imagem = tela->grabWindow(0).toImage();
    const QString pasta = QDir::current().filePath(QStringLiteral("artefatos"));
    QDir().mkpath(pasta);
    const QString caminho = QDir(pasta).filePath(QStringLiteral("janela-principal.png"));
    bool variada = false;
    for (int y = 0; y < imagem.height() && !variada; y += 7)
        for (int x = 0; x < imagem.width() && !variada; x += 7)
            variada = imagem.pixel(x, y) != imagem.pixel(0, 0);
    const bool ok = imagem.save(caminho) && imagem.size() == tela->size() && variada;
    dizer(QStringLiteral("captura: %1 (%2x%3)%4")
              .arg(caminho)
              .arg(imagem.width())
              .arg(imagem.height())
              .arg(ok ? QString() : QStringLiteral(" INVALIDA")));
    g_resultado = ok ? 0 : 1;
    QApplication::exit(g_resultado);
}

void preparar()
{
    g_configuracoes.reset(new QTemporaryDir);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, g_configuracoes->path());
    g_central.reset(new centralTeste);
    if (!g_central->iniciar()) {
        dizer(QStringLiteral("central não iniciou"));
        return;
    }
    g_frota = frotaTeste::gerar(300, 1);
    frotaTeste::roteirizarLogin(*g_central, g_frota);
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral"));
    s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("janConfig/porta"), int(g_central->porta()));
    s.sync();
    InterfaceUsuario::instalar(&g_operador);

    // Once logged in: a few seconds of position events, then the picture.
    auto* relogio = new QTimer(qApp);
    auto passos = std::make_shared<int>(0);
    QObject::connect(relogio, &QTimer::timeout, [relogio, passos] {
        frmMain* j = janela();
        if (!j || j->getEstadoLogin() != frmMain::LOGADO)
            return;
        QList<QByteArray> quadros;
        for (int k = *passos % 10; k < g_frota.posicoes.size(); k += 10) {
            g_frota.posicoes[k] = frotaTeste::mover(g_frota.posicoes.at(k), quint32(*passos));
            quadros << frotaTeste::eventoPosicao(g_frota.posicoes.at(k), quint16(k));
        }
        g_central->eventos().enviarAgrupado(quadros);
        if (++*passos == 4) {
            relogio->stop();
            QTimer::singleShot(1500, capturar);
        }
    });
    relogio->start(500);
    // Never wait forever.
    QTimer::singleShot(60000, [] {
        dizer(QStringLiteral("sem sessão após 60 s"));
        QApplication::exit(1);
    });
}

} // namespace

int main(int argc, char** argv)
{
    const int codigo = executarOrvan(argc, argv, preparar);
    g_central.reset();
    return codigo == 0 ? g_resultado : codigo;
}
