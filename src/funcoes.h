#ifndef FUNCOES_H
#define FUNCOES_H

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>

class QObject;

// Distances, headings, coordinates and time-zone offsets as numbers and texts,
// and date-times moved between time zones. Pure functions of their arguments and the clock.

// Metres to degrees of arc (1 degree = 111212.37993707867 m).
double metrosParaGraus(double metros);
// Portuguese compass point of a heading: N, NE, E, SE, S, SO, O, NO.
QString pontoCardeal(quint32 graus);
// "23° 30' 0.00\" S": seconds rounded to two decimals, carried so that no text shows 60
// seconds or 60 minutes. A value that is not a finite number gives the empty text.
QString latitudeGMS(double latitude);
// One coordinate in degrees, minutes and seconds as the editors show it: the sign goes on the
// degrees (also when they are 0: -0.5 gives "-0", "30", "0.00"); the absolute value is split,
// the seconds rounded to two decimals and carried. Not a finite number: three empty texts.
struct grausMinutosSegundos
{
    QString graus, minutos, segundos;
};
grausMinutosSegundos decomporGMS(double valor);
QString longitudeGMS(double longitude);
// "-03", "+05:30"
QString textoDeslocamentoUtc(qint32 segundos);
// "UTC-03" for the zone now, with or without daylight time.
QString textoFusoHorario(const QTimeZone& fuso, bool comHorarioVerao);
QString textoFusoHorarioData(const QDateTime& dataHora, const QTimeZone& fuso);
// The same moment written in the same format, moved from one zone to another; the empty
// text when the text does not match the format.
QString converterDataHoraFuso(const QString& texto, const QString& formato, const QTimeZone& origem,
                              const QTimeZone& destino);
QDateTime dataHoraAtualFuso(const QTimeZone& fuso);
// The moment of a wall-clock text of the zone, in ms since the epoch; 0 when unreadable.
qint64 dataHoraTextoParaMs(const QString& texto, const QString& formato, const QTimeZone& fuso);
qint64 msAtual();

// Connects the sender's signal to the receiver's slot given by its signature (e.g. "cmdLast()");
// false, and nothing connected, when the receiver has no such slot.
bool ligarSeExiste(QObject* emissor, const char* sinal, QObject* receptor, const char* slot);

// The names of the fifteen numbered groups (of points, of ZPT areas) as the server keeps them: one
// text, the names in group order joined by "@|@". Splitting keeps empty parts, so a well-formed
// text always gives exactly kQuantidadeGruposNomeados names.
constexpr int kQuantidadeGruposNomeados = 15;
QString juntarNomesGrupos(const QStringList& nomes);
QStringList separarNomesGrupos(const QString& texto);

#endif // FUNCOES_H
