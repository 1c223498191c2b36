/*
 * Splits a block of zero-terminated pages into start offsets once, then converts a page to text
 * when it is shown. The constructor keeps the block, builds the editor and toolbar, and shows the
 * first page. The navigation actions go through mostrarPagina, which checks the index and records
 * the current page. Closing hands the window's size and maximised state to cliConf.
 */
#include "frmrelatorio.h"

#include "cliconf.h"
#include "documentosemrecursos.h"
#include "sdebug.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QTextEdit>
#include <QToolBar>

#include <cstring>

frmRelatorio::frmRelatorio(const QByteArray& bloco, QWidget* parent, cliConf* conf)
    : QMainWindow(parent), conf(conf), m_classe(QStringLiteral("frmRelatorio")), tamanho(0), paginaAtual(0),
      totalPaginas(0)
{
    SLOG("frmRelatorio::frmRelatorio", SDebug::ENTRADA, " %s\n", "criando");
    setObjectName(m_classe);
    setWindowTitle(tr("Relatório"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    // Kept for the life of the window: paginas holds offsets into this block, and later pages are
    // read from it on demand.
    buffer = bloco;
    tamanho = buffer.size();

    edtRelatorio = new QTextEdit(this);
    edtRelatorio->setObjectName(QStringLiteral("edtRelatorio"));
    // The server's HTML may name files, devices or addresses: the document loads none of them.
    edtRelatorio->setDocument(new documentoSemRecursos(edtRelatorio));
    edtRelatorio->setReadOnly(true);
    setCentralWidget(edtRelatorio);

    // Builds an action owned by the window, with its object name and its icon from the resources.
    auto acao = [this](const char* nome, const QString& texto, const char* icone) {
        auto* a = new QAction(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)), texto, this);
        a->setObjectName(QLatin1String(nome));
        return a;
    };
    actFechar = acao("actFechar", tr("&Fechar"), "fechar.png");
    actPgAnt = acao("actPgAnt", tr("Página anterior"), "rel_pg_ant.png");
    actPgProx = acao("actPgProx", tr("Próxima página"), "rel_pg_prox.png");
    actPgIni = acao("actPgIni", tr("Primeira página"), "rel_pg_ini.png");
    actPgUlt = acao("actPgUlt", tr("última página"), "rel_pg_ult.png");
    actZoomMais = acao("actZoomMais", tr("Mais Zoom"), "rel_zoom_mais.png");
    actZoomMenos = acao("actZoomMenos", tr("Menos Zoom"), "rel_zoom_menos.png");

    QToolBar* barra = addToolBar(tr("Barra"));
    barra->setObjectName(QStringLiteral("Barra"));
    barra->addAction(actPgIni);
    barra->addSeparator();
    barra->addAction(actPgAnt);
    barra->addAction(actPgProx);
    barra->addSeparator();
    barra->addAction(actPgUlt);
    barra->addSeparator();
    barra->addAction(actZoomMais);
    barra->addAction(actZoomMenos);
    barra->addSeparator();
    barra->addSeparator();
    barra->addAction(actFechar);

    // These slots lack the on_ prefix that Qt's connection by name looks for, so each one is
    // connected by hand.
    connect(actFechar, &QAction::triggered, this, &frmRelatorio::actFechar_triggered);
    connect(actPgAnt, &QAction::triggered, this, &frmRelatorio::actPgAnt_triggered);
    connect(actPgProx, &QAction::triggered, this, &frmRelatorio::actPgProx_triggered);
    connect(actPgIni, &QAction::triggered, this, &frmRelatorio::actPgIni_triggered);
    connect(actPgUlt, &QAction::triggered, this, &frmRelatorio::actPgUlt_triggered);
    connect(actZoomMenos, &QAction::triggered, this, &frmRelatorio::actZoomMenos_triggered);
    connect(actZoomMais, &QAction::triggered, this, &frmRelatorio::actZoomMais_triggered);

    // Must follow the creation of edtRelatorio, since it shows the first page at once.
    processaPaginas();
}

frmRelatorio::~frmRelatorio() = default;

// "A", 0, "B", 0 gives the starts 0 and 2: after the second zero inicio is 4, the size, so no
// empty page follows. Without the last zero the starts are the same. Two zeros in a row make an
// empty page between them.
QVector<int> frmRelatorio::dividirPaginas(const QByteArray& bloco)
{
    QVector<int> inicios;
    const int n = bloco.size();
    if (n == 0)
        return inicios;
    const char* dados = bloco.constData();
    int inicio = 0;
    while (inicio < n) {
        inicios.append(inicio);
        // The search is limited to the bytes left, so a block without a closing zero is not read
        // past its end.
        const void* fim = std::memchr(dados + inicio, 0, size_t(n - inicio));
        if (!fim)
            break;
        inicio = int(static_cast<const char*>(fim) - dados) + 1;
    }
    return inicios;
}

// An offset outside the block gives a null string. The length is measured first, so the text stops
// before the zero byte: in the block above, offset 2 finds a zero at distance 1 and returns "B".
QString frmRelatorio::textoPagina(const QByteArray& bloco, int inicio)
{
    if (inicio < 0 || inicio >= bloco.size())
        return QString();
    const char* dados = bloco.constData() + inicio;
    const int resto = bloco.size() - inicio;
    const void* fim = std::memchr(dados, 0, size_t(resto));
    const int n = fim ? int(static_cast<const char*>(fim) - dados) : resto;
    return QString::fromLatin1(dados, n);
}

void frmRelatorio::processaPaginas()
{
    SLOG("frmRelatorio::processaPaginas", SDebug::ENTRADA, " %s\n", "processaPaginas()");
    paginas = dividirPaginas(buffer);
    totalPaginas = paginas.size();
    paginaAtual = 0;
    // An empty block leaves the editor blank; the navigation slots then find no page to go to.
    if (totalPaginas > 0)
        mostrarPagina(0);
}

// Ignores an index outside 0 to totalPaginas - 1, which keeps paginaAtual valid while there are
// pages.
void frmRelatorio::mostrarPagina(int k)
{
    if (k < 0 || k >= totalPaginas)
        return;
    paginaAtual = k;
    edtRelatorio->setHtml(textoPagina(buffer, paginas.at(k)));
}

void frmRelatorio::actFechar_triggered()
{
    SLOG("frmRelatorio::actFechar_triggered", SDebug::ENTRADA, " %s\n", "actFechar_triggered()");
    close();
}

void frmRelatorio::actPgAnt_triggered()
{
    SLOG("frmRelatorio::actPgAnt_triggered", SDebug::ENTRADA, " %s\n", "actPgAnt_triggered()");
    if (paginaAtual > 0)
        mostrarPagina(paginaAtual - 1);
}

void frmRelatorio::actPgProx_triggered()
{
    SLOG("frmRelatorio::actPgProx_triggered", SDebug::ENTRADA, " %s\n", "actPgProx_triggered()");
    if (paginaAtual < totalPaginas - 1)
        mostrarPagina(paginaAtual + 1);
}

void frmRelatorio::actPgIni_triggered()
{
    SLOG("frmRelatorio::actPgIni_triggered", SDebug::ENTRADA, " %s\n", "actPgIni_triggered()");
    // On the first page already, this spares setting the same HTML again.
    if (paginaAtual > 0)
        mostrarPagina(0);
}

void frmRelatorio::actPgUlt_triggered()
{
    SLOG("frmRelatorio::actPgUlt_triggered", SDebug::ENTRADA, " %s\n", "actPgUlt_triggered()");
    // With no pages the right side is -1, so the test fails and nothing is shown.
    if (paginaAtual < totalPaginas - 1)
        mostrarPagina(totalPaginas - 1);
}

// Zoom belongs to the editor and not to the page, so the chosen size stays when another page is
// shown.
void frmRelatorio::actZoomMenos_triggered()
{
    SLOG("frmRelatorio::actZoomMenos_triggered", SDebug::ENTRADA, " %s\n", "actZoomMenos_triggered()");
    edtRelatorio->zoomOut(1);
}

void frmRelatorio::actZoomMais_triggered()
{
    SLOG("frmRelatorio::actZoomMais_triggered", SDebug::ENTRADA, " %s\n", "actZoomMais_triggered()");
    edtRelatorio->zoomIn(1);
}

void frmRelatorio::keyPressEvent(QKeyEvent* event)
{
    // Escape closes through close(), so closeEvent still stores the size.
    if (event->key() == Qt::Key_Escape)
        close();
    // Accepts whatever key arrives here, so none goes on to the parent; the base class handler is
    // not called.
    event->accept();
}

// conf is used without a null test, so it must be valid and outlive the window. For a maximised
// window size() is the maximised size, which is why the flag is stored beside it.
void frmRelatorio::closeEvent(QCloseEvent* event)
{
    conf->setTamanhoJanRelatorio(size());
    conf->setMaximizadoJanRelatorio(isMaximized());
    event->accept();
}
