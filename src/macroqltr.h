#ifndef MACROQLTR_H
#define MACROQLTR_H

#include <QList>
#include <QString>
#include <QStringList>

// The macros of the QLTR data terminals, as text: the editing syntax (a screen of up to 10 lines
// of 40 characters with bracketed fields "[CCC]", "[nn]", "[DD/DD/DD]", "[hh:hh]"), the stored
// macro text kept in a layout ("TTKK01:name:body|...|[descriptors]"), the layout's configuration
// text ("{ { macro } { macro } }") and the form entries a stored macro gives to the form sender.
// Pure functions: no widget, no cache, no server.
namespace macroQltr
{
constexpr int kMaxLinhas = 10;
constexpr int kMaxColunas = 40;
constexpr int kMaxCaracteres = 174;
constexpr int kAbas = 9;
constexpr int kTeclas = 4;
constexpr int kBotoes = kAbas * kTeclas;
// The descriptor of a line without fields.
inline QString marcadorVazio() { return QStringLiteral("0000C000"); }

// The characters a macro's text may hold.
bool permitido(QChar c);

// The stored macro text of a typed text, a name and its button (tab 1..9, key 1..4).
QString construir(const QString& texto, const QString& nome, int aba, int tecla);

// The descriptor of one piece of a line cut at "[" (the text after a "["): empty when it is no
// field. 'coluna' is where its "[" stands.
QString descritorCampo(const QString& pedaco, int linha, int coluna);

// A stored macro text read back for editing.
struct macroCarregada
{
    int aba = 0;
    int tecla = 0;
    QString nome;
    QString texto;
};
macroCarregada carregar(const QString& armazenado);

// The characters a macro uses: the name and the contents of its fields (the live counter).
int contar(const QString& nome, const QString& texto);
// The size tested when a macro is accepted.
int tamanho(const QString& nome, const QString& texto);

// ---- the layout's configuration ----

// The configuration of 36 buttons (index 0 = tab 1 key 1; an empty text is a button without macro).
QString escreverConfiguracao(const QStringList& botoes);
// The stored macro texts a configuration holds, in its order.
QStringList lerConfiguracao(const QString& configuracao);
// The button (1..36) a stored macro text names by its first four digits; 0 when it names none.
int botaoDaMacro(const QString& armazenado);
// The macro's name: the text between its first and second ":".
QString nomeDaMacro(const QString& armazenado);
// The line of a stored macro text in the list of a layout on a vehicle: "F", the tab, "M", the
// key (its first two pairs of digits, written without leading zeros; 0 when not a number), ": "
// and its name (empty when the text holds fewer than two ":").
QString rotuloNaLista(const QString& armazenado);
// The 36 buttons of a configuration (index 0 = button 1); entries that name no button are left
// out, and their texts added to 'ignoradas' when given.
QStringList botoesDaConfiguracao(const QString& configuracao, QStringList* ignoradas = nullptr);

// ---- the form sender's entries ----

struct entradaFormulario
{
    QString tipo; // "L" a label, else the field's kind letter (C, N, D, H ...)
    int largura = 0;
    int obrigatorio = 0;
    int linha = 0;
    int coluna = 0;
    QString texto;
    int chave() const { return linha * 100 + coluna; }
};
struct formularioMacro
{
    int aba = 0;
    int tecla = 0;
    QList<entradaFormulario> entradas;
};
formularioMacro entradasFormulario(const QString& armazenado);

} // namespace macroQltr

#endif // MACROQLTR_H
