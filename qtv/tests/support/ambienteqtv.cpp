/*
 * Sets up a shown main window on a temporary folder of its own and offers small helpers for
 * selection, action state and whole-file access.
 */
#include "ambienteqtv.h"

#include "canvasgrafo.h"
#include "gruposteste.h"
#include "nomacro.h"

#include <QAction>
#include <QFile>
#include <QtTest>

// The recorder is declared before the window, so it is installed first and outlives it.
AmbienteQtv::AmbienteQtv(const QByteArray& ini) : pasta(gruposteste::pastaTemporaria())
{
    // Written before the window is constructed on this folder.
    if (!ini.isEmpty())
        gravarArquivo(pasta + QStringLiteral("/qtv.ini"), ini);
    w = std::make_unique<TfrmMain>(pasta);
    w->resize(1000, 700);
    w->show();
    (void)QTest::qWaitForWindowExposed(w.get());
}

bool AmbienteQtv::habilitada(const char* acao) const
{
    return w->acao(QLatin1String(acao))->isEnabled();
}

void AmbienteQtv::selecionar(std::initializer_list<NoMacro*> nos)
{
    for (QGraphicsItem* item : canvas().selecao())
        item->setSelected(false);
    for (NoMacro* no : nos)
        no->setSelected(true);
}

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    // A file that cannot be opened reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void gravarArquivo(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(dados);
}
