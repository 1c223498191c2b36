#ifndef VALIDADORARQUIVOMCX_H
#define VALIDADORARQUIVOMCX_H

#include <QJsonObject>
#include <QString>

// The fixed checks of a macro-sequence document (.mcx): a "header" object with its five members
// and a "macros" array whose macros, from version 2100 on, carry every member the terminals read.
// The first defect found, in the order of the checks, is reported by its text.
class ValidadorArquivoMcx
{
public:
    ValidadorArquivoMcx() = default;

    // True when the document passes; otherwise false and 'erro' names the first defect.
    bool validar(QJsonObject objeto, QString& erro);
    bool validarHeader(const QJsonObject& header, QString& erro);
    bool validarMacro(const QJsonObject& macro, QString& erro);

    // The document's version: "version" of "header" when it is a JSON number, else 0.
    static double versao(const QJsonObject& objeto);
    // The first version whose macros are checked (and that the upload takes).
    static constexpr double kVersaoAtual = 2100;
};

#endif // VALIDADORARQUIVOMCX_H
