// The route-sheet window: groups, their members and the action summary.

#include "frmrotogramafalado.h"

void frmRotogramaFalado::on_tbGrupos_currentChanged(int) {}
void frmRotogramaFalado::on_btnAdicionarGrupo_clicked() {}
void frmRotogramaFalado::on_btnRenomearGrupo_clicked() {}
void frmRotogramaFalado::on_btnExcluirGrupo_clicked() {}
void frmRotogramaFalado::on_btnEditarGrupo_clicked() {}
void frmRotogramaFalado::on_btnEditarAcoes_clicked() {}
void frmRotogramaFalado::iuGrupoOk(grupoRotograma&) {}
void frmRotogramaFalado::exibirAcoes(const acoesEmbarcadas&) {}
void frmRotogramaFalado::limparAcoes() {}
bool frmRotogramaFalado::grupoJaCadastrado(const QString&, const QString&)
{
    return false;
}
