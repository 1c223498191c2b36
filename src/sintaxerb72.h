#ifndef SINTAXERB72_H
#define SINTAXERB72_H

#include "textoterminal.h"

#include <QList>
#include <QString>

// The text of an RB72 macro: lines of fixed text with bracketed fields ("[", a kind letter and
// its body, "]"), at most 24 lines of 40 columns, 900 characters and 30 fields. Pure functions:
// the macro dialog, the register and the form sender share them.
namespace sintaxeRb72
{

constexpr int kMaxCaracteres = 900;
constexpr int kMaxLinhas = 24;
constexpr int kMaxColunas = 40;
constexpr int kMaxCampos = 30;
constexpr quint16 kTipoLogout = 257;
// Appended to the stored text of a logout macro.
extern const QString kMarcaLogout; // "[especial]L"
// The font of the fields in the preview.
extern const QString kFonteCampo;

// One kind of field, by its letter (lower case; upper case makes the field mandatory).
struct tipoCampo
{
    enum class funcao : quint8 { comprimento, zero, decimal, selecao, fixa };
    enum class marcador : quint8 { repetir, fixo, decimal, repetirMinusculo };
    char letra;
    quint16 codigo;
    funcao regraFuncao;
    quint8 funcaoFixa;   // with funcao::fixa
    const char* inserido; // what its button inserts, optional form (upper-cased when mandatory)
    const char* cor;      // of the preview
    marcador regraMarcador;
    const char* marcadorFixo; // with marcador::fixo (the letter's case follows the field's)
};
// The kind of a field body (its first character), or null when it is no kind.
const tipoCampo* tipoDe(QChar letra);
// The text a field button inserts.
QString textoInserido(char letra, bool obrigatorio);

// Characters a macro may hold.
bool permitido(QChar c);
// Removes every occurrence of the first refused character; false when there was none.
bool eliminarCarcEspeciais(QString& texto);

// One field row of a saved macro.
struct linhaCampo
{
    quint16 tipo = 0;
    quint8 funcao = 0;
    quint16 coluna = 0;
    quint8 obrigatorio = 0;
    bool operator==(const linhaCampo& o) const
    {
        return tipo == o.tipo && funcao == o.funcao && coluna == o.coluna && obrigatorio == o.obrigatorio;
    }
};

// The walk of the field pass: each bracketed body with its column (the offset of its first
// input position in the content, line feeds counted), and the count at the end.
struct campoTexto
{
    QString corpo;
    int coluna = 0;
};
struct passeCampos
{
    QList<campoTexto> campos;
    int total = 0;
};
passeCampos percorrer(const QString& texto);
// The row of one field; false when its body yields none. 'selecao' numbers the selection fields.
bool classificar(const QString& corpo, int coluna, int* selecao, linhaCampo* linha);
// Every row of a text, in text order, then the logout row when asked.
QList<linhaCampo> linhas(const QString& texto, bool logout);
// The fields that yield a row.
int contarCampos(const QString& texto);

// The layout byte of a decimal body: places before the comma × 8 + places after it.
quint8 calcularCampoDecimal(const QString& corpo);

// The checks of a confirmed macro: the first failure's message, or an empty text.
QString verificar(const QString& nome, const QString& texto);
// The message of a text with too many fields, or empty.
QString verificarQuantidade(const QString& texto);
// The display content: fields as blanks, check and selection fields with their brackets.
QString conteudo(const QString& texto);
// The stored name: trimmed, inner blanks single.
QString nomeGuardado(const QString& nome);

// The preview of a field body and of a whole text.
textoTerminal::campoSimulado formatoSimulacao(const QString& corpo);
QString simulacao(const QString& texto);

// The form sender's tokens: "[", the letter, ",", a three-digit width, "]".
QString formatarTamanho(int tamanho);
QString normalizarCampos(const QString& linha);

} // namespace sintaxeRb72

#endif // SINTAXERB72_H
