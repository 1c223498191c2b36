/*
 * Hides one map item through a single numbered action, once the scene remembered at construction
 * is found to still hold it.
 */
#include "smenuocultar.h"

#include "sdebug.h"

#include <QAction>
#include <QGraphicsItem>
#include <QGraphicsScene>

sMenuOcultar::sMenuOcultar(const QString& titulo, QGraphicsItem* item, const QString& nomeClasse,
                           const QString& ocultar, QWidget* parent)
    : QMenu(titulo, parent), nomeClasse(nomeClasse), m_item(item), m_cena(item ? item->scene() : nullptr)
{
    addAction(ocultar)->setData(0u);
    connect(this, &QMenu::triggered, this, &sMenuOcultar::acaoAtivada);
}

sMenuOcultar::~sMenuOcultar() = default;

void sMenuOcultar::acaoAtivada(QAction* act)
{
    const QByteArray metodo = (nomeClasse + QStringLiteral("::acaoAtivada")).toLatin1();
    SLOG_EM(metodo.constData(), SDebug::ENTRADA, " %s()\n", nomeClasse.toLatin1().constData());
    // An invalid QVariant also converts to 0, the hide action's number, so validity needs its own
    // test.
    if (act->data().toUInt() != 0 || !act->data().isValid()) {
        SLOG_EM(metodo.constData(), SDebug::ENTRADA, " %s\n", "ação desconhecida");
        return;
    }
    // contains() compares only pointer values, so m_item is not dereferenced until it is found; a
    // destroyed scene reads as null through QPointer.
    if (!m_cena || !m_cena->items().contains(m_item)) {
        SLOG_EM(metodo.constData(), SDebug::ENTRADA, " %s\n", "item que já não está no mapa");
        return;
    }
    m_item->hide();
    m_cena->advance();
}
