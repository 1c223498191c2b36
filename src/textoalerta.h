#ifndef TEXTOALERTA_H
#define TEXTOALERTA_H

#include <QList>
#include <QString>
#include <QStringList>

// What a condition or action row holds, as its owner reads it to write the row's item.
struct estadoLinhaEvento
{
    QString tipoDados;         // the type list's current data (empty for an entry without data)
    QString operadorDados;     // the operator list's current data, as text
    QString operadorTexto;     // and its text
    int operadorIndice = -1;   // -1: no current entry (the editor was never set up, or has no entry)
    QString valorDados;        // the value list's current data
    bool campoVisivel = false; // whether the typed-value field is shown
    QString campoTexto;
    QString layoutDados;       // keypad-layout rows: the layout's id
    QString macroDados;        // the key's "key&macro"
    QString macroTexto;        // the key's text (blanks shown as blanks)
    int obrigatorioIndice = -1; // module rows: the obligation list's index
};

// The alert-row text: a blank-separated list of items of three tokens (code, operator, value).
// A blank inside a value is written "^". Pure functions, no state.
namespace textoAlerta {

// The forms in which a list of rows is written.
enum class forma {
    condicaoGeral,   // the general alert registers
    acaoGeral,       // their actions; also the actions of a command group
    condicaoTeclado, // conditions of the register whose rows offer the keypad-layout condition (673)
    condicaoZpt,     // the KRX600 register
    acaoZpt,
    condicaoMacro,   // one slot of the general embedded actions
    acaoMacro,
};

struct item
{
    QString codigo;
    QString operador;
    QString valor;
};

// A written text, or the position (from 0) of the first row that cannot be written.
struct escrito
{
    QString texto;
    int linhaIncompleta = -1;
    bool ok() const { return linhaIncompleta < 0; }
};

QString escapar(const QString& valor);    // blanks as "^"
QString desescapar(const QString& valor); // "^" as blanks

// The items of a text, three parts each, empty parts kept: fewer than three parts give one
// empty item; one or two parts left over at the end are dropped.
QStringList itens(const QString& texto);
// The three parts of one item; false with fewer than three (further parts are ignored).
bool partes(const QString& textoItem, item* saida);

// Area value "name,id": the id after the last ",".
QString idArea(const QString& valor);
// Point value "id,name": the id before the first ",".
QString idPonto(const QString& valor);

// Keypad-layout value "layout&key&macro&text"; false with fewer than three fields.
struct valorTeclado
{
    QString layout;
    QString tecla;
    QString macro;
    QString texto;
};
bool lerValorTeclado(const QString& valor, valorTeclado* saida);

// KRX600 camera value of six comma fields: the camera is the third, the send flag the sixth.
// False with fewer than six fields.
bool lerValorCamera(const QString& valor, QString* camera, QString* envio);
// The six fields of a camera value.
QString valorCamera(const QString& camera, const QString& envio);

// The text of a list of rows in the given form. Action rows on "Nenhuma" (-1) give no item.
// A row that cannot be written (editor never set up, value field left empty, list without
// entry, keypad layout or key missing) stops the writing and is reported.
escrito escrever(forma f, const QList<estadoLinhaEvento>& linhas);

// A command group's configuration: its flag item, a blank and its action items.
escrito configuracaoGrupoComando(bool executarInicioOperacao, const QList<estadoLinhaEvento>& linhas);

// The four-token item of a KRX600 embedded-action row: code, type, the operator entry's position
// and the obligation. Module rows count the positions of G, H, J and R from 1; actuation rows are
// always type "S" and obligation 1. A row on "Nenhuma" (-1) gives a null text.
QString itemModulo(const estadoLinhaEvento& linha, bool acionamento);

} // namespace textoAlerta

#endif // TEXTOALERTA_H
