/*
 * Writes the rows of an event form as one line of text and takes such text apart again. An item is
 * three fields, code, operator and value, and single blanks separate both fields and items, so
 * blanks inside a value are written as ^. escrever checks each row it does not skip, passes it to
 * the writer of its form and joins the results; the first incomplete row ends the work and its
 * index is returned. In the other direction itens cuts the text into items and partes an item into
 * fields, while smaller readers handle compound values.
 */
#include "textoalerta.h"

namespace textoAlerta {

namespace {

const QChar kBranco(QLatin1Char(' '));
const QChar kCircunflexo(QLatin1Char('^'));

bool ehAcao(forma f)
{
    return f == forma::acaoGeral || f == forma::acaoZpt || f == forma::acaoMacro;
}

// Codes that the writers treat by number.
enum : int { kGrupoComando = 534, kAcaoEmbarcada = 536, kCamera = 538, kTeclado = 673, kUmaPosicao = 245 };

// Text that is not a number gives 0, which matches none of the codes above.
int codigo(const estadoLinhaEvento& l)
{
    return l.tipoDados.toInt();
}

// An empty text gives a null character, which equals none of the letters tested, so callers need
// no check of their own.
QChar primeira(const QString& s)
{
    return s.isEmpty() ? QChar() : s.at(0);
}

QString indice(const estadoLinhaEvento& l)
{
    return QString::number(l.operadorIndice);
}

QString campoAcao(const estadoLinhaEvento& l)
{
    return escapar(l.campoTexto.trimmed());
}

// Whether the row holds everything its item needs.
bool completa(forma f, const estadoLinhaEvento& l)
{
    // A negative index means that no operator is chosen. The text field counts only while it is
    // visible, and then blanks alone are not enough.
    if (l.tipoDados.isEmpty() || l.operadorIndice < 0)
        return false;
    if (l.campoVisivel && l.campoTexto.trimmed().isEmpty())
        return false;
    if (f == forma::condicaoTeclado && codigo(l) == kTeclado && primeira(l.operadorDados) == QLatin1Char('M'))
        return !l.layoutDados.isEmpty() && !l.macroDados.isEmpty();
    return true;
}

// Area and point values, shared by the general and the KRX600 condition forms.
QString valorLocal(const estadoLinhaEvento& l)
{
    // The id starts at the third character of the operator's data. For id 45 and the text "Zona
    // Sul", r gives "Zona^Sul,45" and the other letter "45,Zona^Sul". idArea therefore reads
    // behind the last comma and idPonto before the first, which lets the name itself contain
    // commas.
    const QString id = l.operadorDados.mid(2);
    return primeira(l.operadorDados) == QLatin1Char('r') ? escapar(l.operadorTexto) + QLatin1Char(',') + id
                                                         : id + QLatin1Char(',') + escapar(l.operadorTexto);
}

item condicaoGeral(forma f, const estadoLinhaEvento& l)
{
    const QChar letra = primeira(l.operadorDados);
    item i{l.tipoDados, l.operadorDados, QString()};
    // Comparisons are written with their sign: a reader restores them by the sign's text.
    if (letra == QLatin1Char('<') || letra == QLatin1Char('R'))
        i.operador = l.operadorTexto;
    else if (letra == QLatin1Char('r') || letra == QLatin1Char('p'))
        i.operador = primeira(l.valorDados);

    // The order of the tests decides: a visible field wins over the letter. For a keyboard macro
    // the value is layout, both parts of the macro's data and its name, so layout 5, data "12&3"
    // and name "Fim" give "5&12&3&Fim", the order lerValorTeclado reads.
    if (l.campoVisivel)
        i.valor = escapar(l.campoTexto);
    else if (letra == QLatin1Char('r') || letra == QLatin1Char('p'))
        i.valor = valorLocal(l);
    else if (letra == QLatin1Char('M') && f == forma::condicaoTeclado && codigo(l) == kTeclado)
        i.valor = QStringList{l.layoutDados, l.macroDados.section(QLatin1Char('&'), 0, 0),
                              l.macroDados.section(QLatin1Char('&'), 1), escapar(l.macroTexto)}
                      .join(QLatin1Char('&'));
    else if (letra == QLatin1Char('M'))
        i.valor = escapar(l.operadorTexto);
    else
        i.valor = indice(l);
    return i;
}

item acaoGeral(forma f, const estadoLinhaEvento& l)
{
    const int c = codigo(l);
    const bool especial = f == forma::acaoGeral && (c == kGrupoComando || c == kAcaoEmbarcada);
    item i{l.tipoDados, l.operadorDados, QString()};
    if (especial) {
        // The operator is written as the letter's character code, 121 for y and 84 for T. Macro
        // actions do not come this way, even with the same codes.
        i.operador = QString::number(c == kGrupoComando ? int('y') : int('T'));
        i.valor = QString::number(l.operadorDados.toLongLong());
    } else if (f == forma::acaoGeral && c == kCamera) {
        i.valor = l.valorDados; // camera, then the send flag
    } else if (l.campoVisivel) {
        i.valor = campoAcao(l);
    } else {
        i.valor = indice(l);
    }
    return i;
}

QString posicaoOuMais1(const estadoLinhaEvento& l)
{
    // Code 245 counts from one: index 2 is written as 3, for other codes as 2.
    return QString::number(l.operadorIndice + (codigo(l) == kUmaPosicao ? 1 : 0));
}

item condicaoZpt(const estadoLinhaEvento& l)
{
    const QChar letra = primeira(l.operadorDados);
    item i{l.tipoDados, QString(letra), QString()};
    // An empty operator ends up in the default branch, which writes the operator's whole data
    // instead of its first letter.
    switch (letra.toLatin1()) {
    case '<':
    case 'R':
        i.operador = l.operadorTexto;
        i.valor = escapar(l.campoTexto);
        break;
    case 'I':
        i.valor = escapar(l.campoTexto);
        break;
    case 'O':
        i.valor = posicaoOuMais1(l);
        break;
    case 'F':
        i.valor = QStringLiteral("0");
        break;
    case 'r':
    case 'p':
        i.operador = primeira(l.valorDados);
        i.valor = valorLocal(l);
        break;
    case 'M':
        i.valor = escapar(l.operadorTexto);
        break;
    default: // E, c and the rest: the operator's position
        i.operador = l.operadorDados;
        i.valor = indice(l);
        break;
    }
    return i;
}

item acaoZpt(const estadoLinhaEvento& l)
{
    const int c = codigo(l);
    if (c == kGrupoComando || c == kAcaoEmbarcada)
        return {l.tipoDados, QString::number(c == kGrupoComando ? int('y') : int('T')), l.operadorDados};
    if (c == kCamera)
        return {l.tipoDados, QStringLiteral("i"), valorCamera(l.operadorDados, l.valorDados)};
    if (l.campoVisivel)
        return {l.tipoDados, QStringLiteral("I"), campoAcao(l)};
    if (l.operadorDados == QLatin1String("O"))
        return {l.tipoDados, l.operadorDados, posicaoOuMais1(l)};
    return {l.tipoDados, l.operadorDados, indice(l)};
}

} // namespace

QString escapar(const QString& valor)
{
    QString s = valor;
    return s.replace(kBranco, kCircunflexo);
}

QString desescapar(const QString& valor)
{
    QString s = valor;
    return s.replace(kCircunflexo, kBranco);
}

QStringList itens(const QString& texto)
{
    // Empty parts must be kept, since an empty field still holds its place: " E 0" splits into an
    // empty code, E and 0.
    const QStringList p = texto.split(kBranco, Qt::KeepEmptyParts);
    // Too short a text gives a list with one null string, so the result is never empty. Otherwise
    // parts left over after the last full group of three are dropped.
    if (p.size() < 3)
        return {QString()};
    QStringList lista;
    for (int i = 0; i + 2 < p.size(); i += 3)
        lista << p.at(i) + kBranco + p.at(i + 1) + kBranco + p.at(i + 2);
    return lista;
}

bool partes(const QString& textoItem, item* saida)
{
    const QStringList p = textoItem.split(kBranco, Qt::KeepEmptyParts);
    // On failure the target is left untouched.
    if (p.size() < 3)
        return false;
    *saida = {p.at(0), p.at(1), p.at(2)};
    return true;
}

QString idArea(const QString& valor)
{
    // Without a comma lastIndexOf gives -1, so the cut starts at 0 and the whole text is returned.
    return valor.mid(valor.lastIndexOf(QLatin1Char(',')) + 1);
}

QString idPonto(const QString& valor)
{
    return valor.section(QLatin1Char(','), 0, 0);
}

bool lerValorTeclado(const QString& valor, valorTeclado* saida)
{
    const QStringList p = valor.split(QLatin1Char('&'), Qt::KeepEmptyParts);
    if (p.size() < 3)
        return false;
    *saida = {p.at(0), p.at(1), p.at(2), p.size() > 3 ? desescapar(p.at(3)) : QString()};
    return true;
}

bool lerValorCamera(const QString& valor, QString* camera, QString* envio)
{
    const QStringList p = valor.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // The positions mirror valorCamera: in "0,1,7,1,1,1" the camera is part 2, here 7, and the
    // send flag is part 5.
    if (p.size() < 6)
        return false;
    *camera = p.at(2);
    *envio = p.at(5);
    return true;
}

QString valorCamera(const QString& camera, const QString& envio)
{
    return QStringLiteral("0,1,%1,1,1,%2").arg(camera, envio);
}

escrito escrever(forma f, const QList<estadoLinhaEvento>& linhas)
{
    escrito e;
    for (int n = 0; n < linhas.size(); ++n) {
        const estadoLinhaEvento& l = linhas.at(n);
        item i;
        // Skipped rows still count in n, so the index reported for an incomplete row is its
        // position in the list passed in.
        if (ehAcao(f) && l.tipoDados == QLatin1String("-1"))
            continue;
        // A slot's row left on "Selecione..." (no code) gives no item.
        if ((f == forma::condicaoMacro || f == forma::acaoMacro) && l.tipoDados.isEmpty())
            continue;
        if (!completa(f, l))
            return {QString(), n};
        switch (f) {
        case forma::condicaoGeral:
        case forma::condicaoTeclado:
        case forma::condicaoMacro:
            i = condicaoGeral(f, l);
            break;
        case forma::acaoGeral:
        case forma::acaoMacro:
            i = acaoGeral(f, l);
            break;
        case forma::condicaoZpt:
            i = condicaoZpt(l);
            break;
        case forma::acaoZpt:
            i = acaoZpt(l);
            break;
        }
        if (!e.texto.isNull())
            e.texto += kBranco;
        e.texto += i.codigo + kBranco + i.operador + kBranco + i.valor;
    }
    // A slot without any action sends the "no action" item, as the server expects of it.
    if (f == forma::acaoMacro && e.texto.isNull() && !linhas.isEmpty())
        e.texto = QStringLiteral(" E 0");
    return e;
}

escrito configuracaoGrupoComando(bool executarInicioOperacao, const QList<estadoLinhaEvento>& linhas)
{
    escrito e = escrever(forma::acaoGeral, linhas);
    // The prefix is added only to a successful result; after a failure the row's index goes back
    // unchanged.
    if (e.ok())
        e.texto = QStringLiteral("533 y %1 ").arg(executarInicioOperacao ? 1 : 0) + e.texto;
    return e;
}

QString itemModulo(const estadoLinhaEvento& linha, bool acionamento)
{
    if (linha.tipoDados == QLatin1String("-1"))
        return QString();
    if (acionamento)
        return QStringLiteral("%1 S %2 1").arg(linha.tipoDados).arg(linha.operadorIndice);
    // The operators G, H, J and R count from one: G at index 0 is written as 1. These items have
    // four fields, so itens and partes do not fit them.
    const bool deUm = QStringLiteral("GHJR").contains(primeira(linha.operadorDados));
    return QStringLiteral("%1 %2 %3 %4")
        .arg(linha.tipoDados, linha.operadorDados, QString::number(linha.operadorIndice + (deUm ? 1 : 0)),
             QString::number(linha.obrigatorioIndice));
}

} // namespace textoAlerta
