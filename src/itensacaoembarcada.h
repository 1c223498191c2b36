#ifndef ITENSACAOEMBARCADA_H
#define ITENSACAOEMBARCADA_H

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The two item texts of a KRX600 embedded action: "aemcondicao" (items of analysis) and
// "aemacao" (actuations). A text is a run of items of four blank-separated fields:
//   code, type letter, value, complement
// First the items of the editor's rows (module rows, actuation rows), then the items of its
// form controls, each kind of control described by one row of the two tables below. Reading
// and writing both walk those rows; no item code is handled anywhere else.
namespace itensAcaoEmbarcada
{

// One item as read from a text.
struct item
{
    quint32 codigo = 0;
    QString tipo;           // the type letter
    quint32 evento = 0;     // the value
    quint32 obrigatorio = 0; // the complement (for 555, the group number)
    qint64 prefixo = -1;    // 555 only: the point-group layout id before the comma, -1 when none
};

// How a table row's value is taken from the form and put back.
enum class valor : quint8 {
    POSICAO,     // a fixed-entry combo's position, written when above 0
    DADO,        // a run-time combo's current user data, written when its position is above 0
    MARCADO,     // a check box or radio button: value 1 when on
    NUMERO,      // a spin box's value, written when not 0
    DECIMOS,     // the odometer in tenths, written when not 0
    MINUTOS,     // a time as minutes since midnight, written when not 00:00
    LAYOUT_MACRO, // the macro's user data; complement the layout's; written when both are past 0
    ESCOLHIDO,   // the analysis kind's user data; complement the picked id; written when the
                 // combo is past 0 and the name field not blank
    IMAGEM       // the image control's position; complement the camera's position
};

struct linha
{
    quint16 codigo;
    char tipo;
    const char* controle; // the control's object name
    valor v;
    int complemento;      // fixed complement (the sub-index of 618 and 619), or -1
    const char* segundo;  // the second control: the macro's layout, the name field, the cameras
    bool prefixo = false; // the point-group layout id goes before the complement (item 555)
};

// The rows of "aemcondicao" and "aemacao", in the order their items are written.
const QList<linha>& tabelaCondicao();
const QList<linha>& tabelaAcao();

// The form as the codec sees it, by control object name:
//   name        a combo's position, a spin box's value, 1/0 for a ticked or clear box, a
//               time's minutes, the odometer's tenths, 1/0 for a name field not blank or blank;
//   name + "#"  a combo's current user data; a name field's picked id;
//   "@grupo"    the point-group layout id (the prefix of item 555).
using formulario = QHash<QString, qint64>;
QString chaveDado(const char* controle);
extern const char* const kLayoutGrupo;

// One item: "codigo tipo evento " then "prefixo," when the prefix is not -1, then
// "obrigatorio ".
QString montarItem(int codigo, const QString& tipo, int evento, int obrigatorio, int prefixo = -1);

// A module row's item: the value counts from 1 for the letters G, H, J and R. An actuation
// row's item: letter "S" and complement 1.
QString itemModulo(quint32 codigo, const QString& tipo, int posicao, int obrigatorio);
QString itemAtuacao(quint32 codigo, int posicao);
// Letters that count a row's value from 1.
bool contaDeUm(const QString& tipo);

// A whole text: the row items in order, then the form items of the table; simplified.
QString escrever(const QStringList& itensLinhas, const QList<linha>& tabela, const formulario& f);
// The form part alone (each item ends with a blank).
QString escreverCampos(const QList<linha>& tabela, const formulario& f);

// Reads a text: simplified, split at blanks; a field count that is not a multiple of four
// reads nothing. Numbers that are not numbers read as 0. 'virgula': the 555 comma rule.
QList<item> ler(const QString& texto, bool virgula);

// What a text puts back: the row items (the letters of 'letrasLinha' make a row) as
// "codigo tipo evento obrigatorio", and the form values the form items set.
struct leitura
{
    QStringList linhas;
    formulario valores;
};
leitura carregar(const QString& texto, const QList<linha>& tabela, const QString& letrasLinha, bool virgula);

// The activation time as stored: an unsigned decimal kept to 16 bits (65537 is 1).
quint16 tempoAtivacao(const QString& texto);

// Row letters of each text.
extern const char* const kLetrasModulo;  // "EGHJORS"
extern const char* const kLetrasAtuacao; // "S"

} // namespace itensAcaoEmbarcada

#endif // ITENSACAOEMBARCADA_H
