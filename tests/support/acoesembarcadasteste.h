#ifndef ACOESEMBARCADASTESTE_H
#define ACOESEMBARCADASTESTE_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class servidorTeste;

// Replies of the central to the KRX600 embedded-action windows: the action list (168) and an
// action's detail (169), drivers (317), ZPT areas (190), reference points (41), point-group
// layouts (184), audio messages (210) and the point-group names (182). The RB72 layouts and
// macros (138, 139, 363) come from macrosRb72Teste.
namespace acoesEmbarcadasTeste
{
struct acao
{
    quint32 id;
    QString nome;
    quint16 tempo = 0;
    QString condicao = {};
    QString acao = {};
};

QByteArray blocoAcoes(const QList<acao>& acoes);
QByteArray blocoDetalhe(const QList<acao>& acoes);
// One driver record of 317 (thirteen values), e.g. for a short record, only the first 'valores'.
QByteArray registroMotorista(quint32 id, const QString& nome, int valores = 13);
QByteArray blocoMotoristas(const QList<QPair<quint32, QString>>& motoristas);
QByteArray blocoAreas(const QList<QPair<quint32, QString>>& areas);
QByteArray blocoPontos(const QList<QPair<quint32, QString>>& pontos);
QByteArray blocoLayoutsGrupoPonto(const QList<QPair<quint32, QString>>& layouts);
QByteArray blocoAudios(const QList<QPair<quint16, QString>>& audios);
QByteArray blocoNomesGrupos(const QStringList& nomes);
// The fifteen point-group names of the examples.
QStringList nomesGrupos();
// The examples' actions, each with the items its editor shows: "Bloqueio noturno" (leaving an
// operation after 22:00 logs the driver off) and "Aviso de porta" (the doors' safe mode changing
// sounds the buzzer).
QList<acao> exemplos();

// Scripts the development server: a few actions, drivers, layouts, audio messages and the
// point-group names; a saved action gets id 900.
void roteirizar(servidorTeste& s);
} // namespace acoesEmbarcadasTeste

#endif // ACOESEMBARCADASTESTE_H
