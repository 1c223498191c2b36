// The route-sheet window: boarding the chosen layout onto vehicles.

#include "frmrotogramafalado.h"

void frmRotogramaFalado::on_btnEmbarcarLayout_clicked() {}
void frmRotogramaFalado::embarcar() {}
void frmRotogramaFalado::desembarcar() {}
void frmRotogramaFalado::comandoAceito(uint16_t, uint16_t) {}
