#ifndef CACHEALERTAS_H
#define CACHEALERTAS_H

#include <QList>
#include <QString>

#include <cstdint>

class QByteArray;
class QComboBox;
class QObject;
class comandos;
class cliConf;
class sessaoTeste;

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

// A session's cache gets the seeded actuators in place of the login's two, and the rest of the seed.
void semear(sessaoTeste& s);

// What the scripted central answers for the alert registers: the records of an alert list or an
// association list in one nested array, and one alert record (author "ana", zone of Sao Paulo).
QByteArray lista(const QList<QByteArray>& registros);
QByteArray alerta(quint32 eveoid, const QString& evento, const QString& acao);

// "A&tualizar" of an alert register clicked while the reply of its association list is read: when
// the dispatcher's signal `lida` says the list was read, the window's associarEvento_veiculos is
// queued, and `lendo` tells whether a reader was still inside its frame at that moment.
void clicarDuranteLeitura(sessaoTeste& s, void (comandos::*lida)(uint16_t), QObject* janela, bool& lendo);

} // namespace cacheAlertas

#endif
