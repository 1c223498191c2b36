/*
 * Checks a macro-sequence document against constant rule tables and stops at the first defect. The
 * outer steps look at the header, then the macros array, then the version, and only then at each
 * macro. Header and macros share one recursive walk, which descends into nested objects and arrays
 * through the tables their rules point to. The error text comes from the failed rule, so the order
 * of a table decides which defect is reported.
 */
#include "validadorarquivomcx.h"

#include <QJsonArray>
#include <QJsonValue>

namespace
{

// PRESENTE takes a value of whatever type, a JSON null included; the others demand their exact
// JSON type.
enum class Tipo : quint8 { PRESENTE, TEXTO, NUMERO, LISTA, OBJETO };

// One check: the member, the type it must have, the text of its failure, and the checks of
// what it holds (an object's members, or the members of each element of an array).
struct regra
{
    const char* membro;
    Tipo tipo;
    const char* texto;
    const regra* dentro = nullptr;
    // Must match the length of the inner table, as the pointer does not carry it.
    int nDentro = 0;
};

// Takes the length from the array's type, so a rule added to a table is counted without further
// change.
template <int N>
constexpr int tamanho(const regra (&)[N])
{
    return N;
}

const regra kDimensoes[] = {
    {"height", Tipo::NUMERO, "height"},
    {"width", Tipo::NUMERO, "width"},
    {"x", Tipo::NUMERO, "x"},
    {"y", Tipo::NUMERO, "y"},
};
const regra kFluxo[] = {
    {"idMacro", Tipo::NUMERO, "fluxoMacros -> idMacro"},
    {"nome", Tipo::TEXTO, "fluxoMacros -> nome"},
    {"posicao", Tipo::NUMERO, "fluxoMacros -> posicao"},
};
const regra kPosicao[] = {
    {"x", Tipo::NUMERO, "position -> x"},
    {"y", Tipo::NUMERO, "position -> y"},
};
const regra kViolacoes[] = {
    {"id", Tipo::NUMERO, "violacoes -> id"},
    {"reacao", Tipo::NUMERO, "violacoes -> reacao"},
    {"tempo", Tipo::NUMERO, "violacoes -> tempo"},
};

// Nested checks run right after their own rule: a bad "dimensions -> x" is reported before a
// missing "sigla". A list without an inner table, such as "automacao", only has to be an array.
const regra kMacro[] = {
    {"atalho", Tipo::PRESENTE, "atalho"},
    {"automacao", Tipo::LISTA, "automacao"},
    {"confirmacao", Tipo::TEXTO, "confirmacao"},
    {"dimensions", Tipo::OBJETO, "dimensions", kDimensoes, tamanho(kDimensoes)},
    {"fluxoMacros", Tipo::LISTA, "fluxoMacros", kFluxo, tamanho(kFluxo)},
    {"formulario", Tipo::TEXTO, "formulario"},
    {"idMacro", Tipo::PRESENTE, "idMacro"},
    {"informacao", Tipo::PRESENTE, "informacao"},
    {"nome", Tipo::TEXTO, "nome"},
    {"num", Tipo::PRESENTE, "num"},
    {"position", Tipo::OBJETO, "position", kPosicao, tamanho(kPosicao)},
    {"sigla", Tipo::TEXTO, "sigla"},
    {"validacoes", Tipo::PRESENTE, "validacoes"},
    {"violacoes", Tipo::LISTA, "violacoes", kViolacoes, tamanho(kViolacoes)},
};

const regra kHeader[] = {
    {"version", Tipo::PRESENTE, "version"},
    {"name", Tipo::TEXTO, "name"},
    {"description", Tipo::TEXTO, "description"},
    {"creationDate", Tipo::TEXTO, "creation date"},
    {"nMacros", Tipo::PRESENTE, "nMacros"},
};

// A missing member fails under every type, PRESENTE included.
bool doTipo(const QJsonObject& o, const regra& r)
{
    const auto it = o.constFind(QLatin1String(r.membro));
    if (it == o.constEnd())
        return false;
    switch (r.tipo) {
    case Tipo::PRESENTE: return true;
    case Tipo::TEXTO: return it->isString();
    case Tipo::NUMERO: return it->isDouble();
    case Tipo::LISTA: return it->isArray();
    case Tipo::OBJETO: return it->isObject();
    }
    return false;
}

// Walks the rules in order over one object; the first failure sets its text.
bool percorrer(const QJsonObject& o, const regra* regras, int n, QString& erro)
{
    for (int i = 0; i < n; ++i) {
        const regra& r = regras[i];
        if (!doTipo(o, r)) {
            erro = QString::fromLatin1(r.texto);
            return false;
        }
        if (!r.dentro)
            continue;
        // For an array, each element goes through the inner table: a "fluxoMacros" element holding
        // only a numeric "idMacro" fails with "fluxoMacros -> nome". An empty array passes, as
        // there is no element to fail.
        const QJsonValue v = o.value(QLatin1String(r.membro));
        if (r.tipo == Tipo::OBJETO) {
            if (!percorrer(v.toObject(), r.dentro, r.nDentro, erro))
                return false;
            continue;
        }
        // An element that is not an object counts as an empty one.
        for (const QJsonValue& elemento : v.toArray())
            if (!percorrer(elemento.toObject(), r.dentro, r.nDentro, erro))
                return false;
    }
    return true;
}

} // namespace

bool ValidadorArquivoMcx::validar(QJsonObject objeto, QString& erro)
{
    if (objeto.isEmpty()) {
        erro = QStringLiteral("Invalid Json content");
        return false;
    }
    const QJsonValue header = objeto.value(QLatin1String("header"));
    // A missing header comes back as an undefined value, which is not an object, so it gets the
    // same text as one of the wrong type.
    if (!header.isObject()) {
        erro = QStringLiteral("header");
        return false;
    }
    if (!validarHeader(header.toObject(), erro))
        return false;
    const QJsonValue macros = objeto.value(QLatin1String("macros"));
    if (!macros.isArray()) {
        erro = QStringLiteral("macros");
        return false;
    }
    // Older documents are refused by their version, not by their macros.
    if (versao(objeto) < kVersaoAtual)
        return true;
    // An entry that is not an object becomes an empty one and fails on the first macro rule,
    // "atalho". An empty array passes.
    for (const QJsonValue& m : macros.toArray())
        if (!validarMacro(m.toObject(), erro))
            return false;
    return true;
}

bool ValidadorArquivoMcx::validarHeader(const QJsonObject& header, QString& erro)
{
    return percorrer(header, kHeader, tamanho(kHeader), erro);
}

bool ValidadorArquivoMcx::validarMacro(const QJsonObject& macro, QString& erro)
{
    return percorrer(macro, kMacro, tamanho(kMacro), erro);
}

double ValidadorArquivoMcx::versao(const QJsonObject& objeto)
{
    // Missing members fall through as empty or undefined values, so the chain needs no checks and
    // ends at 0. A version written as text also gives 0, which is below kVersaoAtual.
    const QJsonValue v = objeto.value(QLatin1String("header")).toObject().value(QLatin1String("version"));
    return v.isDouble() ? v.toDouble() : 0;
}
