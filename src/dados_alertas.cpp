// dados: vehicle links of the alerts of one equipment family.

#include "dados.h"

void dados::remEvento_veiculo_Familia(quint8 tpEquipamento)
{
    // With the family's links go those of alerts no longer cached, whose family is not known.
    if (!executar(QStringLiteral("DELETE FROM evento_veiculo WHERE evveveoid IN "
                                 "(SELECT eveoid FROM evento WHERE evetpequipamento = :tpequipamento) "
                                 "OR evveveoid NOT IN (SELECT eveoid FROM evento)"),
                  {{":tpequipamento", int(tpEquipamento)}},
                  QT_TR_NOOP("Não foi possível excluir de evento_veiculo.\nDetalhes: ")))
        linhaErro("dados::remEvento_veiculo_Familia", true);
}
