#ifndef VEICULOKML_H
#define VEICULOKML_H

#include "dadosveiculo.h"
#include "dadosveiculo_posicao.h"

#include <QString>

// One vehicle of the local KML feed: the cached vehicle, its client's name, its last position
// (an empty record when it has none) and the number of its cached occurrences.
struct veiculoKml
{
    dadosVeiculo veiculo;
    dadosVeiculo_posicao posicao;
    QString cliente;
    int ocorrencias = 0;
};

#endif // VEICULOKML_H
