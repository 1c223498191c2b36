#ifndef CACHEALERTAS_H
#define CACHEALERTAS_H

#include <QList>
#include <QString>

class QComboBox;
class cliConf;

// A cache seeded for the condition and action rows and the alert registers: actuators of every
// type letter over the equipment masks 1 to 4, areas (one named with commas), reference points
// with and without the boarded flag, boarded ZPT points, keypad messages of kinds 0 to 2,
// command groups, embedded actions, KRX600 embedded-action layouts and PRV8 keypad layouts.
namespace cacheAlertas {

struct atuador
{
    quint16 codigo;
    const char* descricao;
    char letra;
    quint8 mascara;
};

// The seeded actuators.
const QList<atuador>& atuadores();

// Seeds the cache of a client state whose cache is open.
void semear(cliConf& conf);

// Fills a row's type list: the given leading entries ("Nenhuma" -1, "Todos os sensores" 0 ...),
// then the seeded actuators of those letters sharing a bit with the mask, as the registers do.
struct entrada
{
    QString texto;
    QString dado;
};
void encherTipos(QComboBox* tipos, const QList<entrada>& iniciais, const QString& letras, quint8 mascara);

} // namespace cacheAlertas

#endif
