// cliConf: vehicle links of the alerts of one equipment family.

#include "cliconf.h"

#include "dados.h"

void cliConf::remEvento_veiculo_Familia(uint8_t evetpequipamento)
{
    viaBd(CLICONF_ERRO, [&](dados& d) { d.remEvento_veiculo_Familia(evetpequipamento); });
}
