#ifndef LAYOUTSPONTOSTESTE_H
#define LAYOUTSPONTOSTESTE_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class servidorTeste;
struct quadroTeste;

// Point-group layouts as the central serves them: the fifteen group names, the layouts and their
// placements, the reference points, the groups of embedded points and their points, and the
// scripts that answer those requests.
namespace layoutsPontosTeste {

struct ponto
{
    quint32 id = 0;
    QString nome;
    bool embarcado = true;
};

struct colocacao
{
    quint32 ponto = 0;
    QString nome;
    quint16 grupo = 0;
};

// The reply to 182: the names joined by "@|@" in one Latin-1 text.
QByteArray blocoNomes(const QStringList& nomes);
// Fifteen names: the two fixed ones, three empty, then "n6" to "n15".
QStringList nomesExemplo();
// The reply to 184: the layouts (id, name).
QByteArray blocoLayouts(const QList<QPair<quint32, QString>>& layouts);
// The reply to 186: the placements of one layout.
QByteArray blocoDetalhe(const QList<colocacao>& colocacoes);
// The reply to 41: these reference points.
QByteArray blocoPontos(const QList<ponto>& pontos);
// The reply to 46: the groups of embedded points (id, name).
QByteArray blocoGrupos(const QList<QPair<quint32, QString>>& grupos);
// The reply to 47: the points of one group (id, name).
QByteArray blocoPontosGrupo(const QList<QPair<quint32, QString>>& pontos);

// A save (185) as the server reads it.
struct layoutSalvo
{
    quint32 id = 0;
    QString nome;
    QList<QPair<quint32, quint32>> registros; // (point, group)
};
// A save (185, or 231 of the ZPT area-group layouts) as the server reads it.
bool lerLayout(const quadroTeste& q, layoutSalvo* layout);

// Answers 182 with these names, 184 with these layouts, 186 with these placements whatever the
// layout, 41 with these points, 46 with these groups and 47 with the points of the group asked
// for (pontosDosGrupos: group id -> its points); 183, 185, 187, 188, 189 and 221 (its file read after
// the block) plainly.
void roteirizar(servidorTeste& s, const QStringList& nomes, const QList<QPair<quint32, QString>>& layouts,
                const QList<colocacao>& colocacoes, const QList<ponto>& pontos,
                const QList<QPair<quint32, QString>>& grupos,
                const QList<QPair<quint32, QList<QPair<quint32, QString>>>>& pontosDosGrupos);

// The ZPT side: the same names (226), layouts (228) and placements (229) replies as 182, 184 and
// 186, with ZPT areas (190), groups of ZPT areas (193) and a group's areas (195).
QByteArray blocoAreasZpt(const QList<QPair<quint32, QString>>& areas);
QByteArray blocoGruposAreasZpt(const QList<QPair<quint32, QString>>& grupos);
QByteArray blocoAreasZptGrupo(const QList<QPair<quint32, QString>>& areas);
// Answers 226, 228, 229 (whatever the layout), 190, 193 and 195 (the group asked for), and 227 and
// 230 to 233 plainly.
void roteirizarZpt(servidorTeste& s, const QStringList& nomes, const QList<QPair<quint32, QString>>& layouts,
                   const QList<colocacao>& colocacoes, const QList<QPair<quint32, QString>>& areas,
                   const QList<QPair<quint32, QString>>& grupos,
                   const QList<QPair<quint32, QList<QPair<quint32, QString>>>>& areasDosGrupos);

} // namespace layoutsPontosTeste

#endif // LAYOUTSPONTOSTESTE_H
