// The route-sheet window: the speed-area page and the direction arrows of an area.

#include "frmrotogramafalado.h"

void frmRotogramaFalado::on_btnVelocidadeAreaGrupo_clicked() {}
void frmRotogramaFalado::autenticacaoAreaSetasOk(uint16_t, uint32_t, QString, QString) {}
void frmRotogramaFalado::getAreaSetasOK(QList<areaSeta>&) {}
