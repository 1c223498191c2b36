/*
 * Registers the resource collections once; a static flag makes later calls do nothing.
 */
#include "recursos.h"

#include <QtGlobal>
#include <QDir>

static void iniciarRecursosGlobais()
{
    Q_INIT_RESOURCE(orvan);
    Q_INIT_RESOURCE(orvan_translations);
}

void iniciarRecursos()
{
    static bool feito = false;
    if (!feito) {
        iniciarRecursosGlobais();
        feito = true;
    }
}
