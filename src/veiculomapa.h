#ifndef VEICULOMAPA_H
#define VEICULOMAPA_H

#include "dadosveiculo.h"

#include <QString>

// What the map shows of a vehicle: its id, the texts of its icon's tip, whether it is satellite or
// in operation, and its icon's colour code. A login's first load holds one per vehicle of the fleet:
// a few texts instead of the whole record.
struct veiculoMapa
{
    quint32 veioid = 0;
    QString placa, modeloMarca, cor, descricao, nota1;
    quint8 satelital = 0, operacao = 0, corIcone = 0;

    static veiculoMapa de(const dadosVeiculo& v)
    {
        return {v.getVeioid(), v.getPlaca(),     v.getModeloMarca(), v.getCor(),     v.getDescricao(),
                v.getNota1(),  v.getSatelital(), v.getOperacao(),    v.getCorIcone()};
    }
    bool operator==(const veiculoMapa& o) const
    {
        return veioid == o.veioid && placa == o.placa && modeloMarca == o.modeloMarca && cor == o.cor
               && descricao == o.descricao && nota1 == o.nota1 && satelital == o.satelital && operacao == o.operacao
               && corIcone == o.corIcone;
    }
};

#endif // VEICULOMAPA_H
