/*
 * Turns the items of an embedded action into text and back, driven by two constant tables in which
 * each row ties an item code and letter to a form control. Writing goes through escrever, which
 * puts the editor's row items first and then lets escreverCampos walk the table and add one item
 * for each control that holds something. Reading goes through carregar, which has ler cut the text
 * into items of four fields and then sorts each item into row lines, form values or both tests in
 * turn. The form is a hash keyed by control name, with a second key ending in "#" for user data,
 * so nothing here touches a widget. No state is kept between calls.
 */
#include "itensacaoembarcada.h"

#include <climits>

namespace itensAcaoEmbarcada
{

// A form key of its own, outside the control names: no table row names a control this way, so the
// group layout id cannot overwrite a control's value.
const char* const kLayoutGrupo = "@grupo";
// None of these letters is used as a type in either table, so with them an item read by carregar
// becomes a row line or a form value, not both.
const char* const kLetrasModulo = "EGHJORS";
const char* const kLetrasAtuacao = "S";

namespace
{
using V = valor;

// clang-format off
const QList<linha> kCondicao{
    {556, '@', "cmbItemOperacao", V::POSICAO, -1, nullptr},
    {557, 'm', "cmbItemIdentificacao", V::DADO, -1, nullptr},
    {558, 'K', "rbtnItemLogin", V::MARCADO, -1, nullptr},
    {559, 'K', "rbtnItemLogoff", V::MARCADO, -1, nullptr},
    {560, 'K', "rbtnItemManobra", V::MARCADO, -1, nullptr},
    {561, 'K', "rbtnItemGestor", V::MARCADO, -1, nullptr},
    {562, 'K', "rbtnItemCoacao", V::MARCADO, -1, nullptr},
    {655, 'K', "rbtnItemLogado", V::MARCADO, -1, nullptr},
    {656, 'K', "rbtnItemDeslogado", V::MARCADO, -1, nullptr},
    {657, 'K', "rbtnItemRelogin", V::MARCADO, -1, nullptr},
    {565, 'U', "spnItemHorimetro", V::NUMERO, -1, nullptr},
    {566, 'U', "dspntemOdometro", V::DECIMOS, -1, nullptr},
    {567, 'U', "tedtItemHorarioInicial", V::MINUTOS, -1, nullptr},
    {568, 'U', "tedtItemHorarioFinal", V::MINUTOS, -1, nullptr},
    {537, 'm', "cmbItemMacro", V::LAYOUT_MACRO, -1, "cmbItemLayout"},
    {571, 'Z', "cmbItemDesengate", V::POSICAO, -1, nullptr},
    {573, 'Z', "cmbItemSensorPortaMotorista", V::POSICAO, -1, nullptr},
    {572, 'Z', "cmbItemSensorPortas", V::POSICAO, -1, nullptr},
    {574, 'Z', "cmbItemSensorPortaCarona", V::POSICAO, -1, nullptr},
    {575, 'Z', "cmbItemSensorBau", V::POSICAO, -1, nullptr},
    {577, 'Z', "cmbItemSensorBauTraseiro", V::POSICAO, -1, nullptr},
    {586, 'Z', "cmbItemTrava5Roda", V::POSICAO, -1, nullptr},
    {576, 'Z', "cmbItemSensorBauLateral", V::POSICAO, -1, nullptr},
    {587, 'Z', "cmbItemTravaBau", V::POSICAO, -1, nullptr},
    {588, 'Z', "cmbItemTravaBauLateral", V::POSICAO, -1, nullptr},
    {589, 'Z', "cmbItemTravaBauTraseiro", V::POSICAO, -1, nullptr},
    {583, 'Z', "cmbItemBloqueio", V::POSICAO, -1, nullptr},
    {585, 'Z', "cmbItemSirene", V::POSICAO, -1, nullptr},
    {581, 'Z', "cmbItemBuzzer", V::POSICAO, -1, nullptr},
    {582, 'Z', "cmbItemPisca", V::POSICAO, -1, nullptr},
    {553, 'r', "cmbItemArea", V::ESCOLHIDO, -1, "ledtItemArea"},
    {554, 'r', "cmbItemPontos", V::ESCOLHIDO, -1, "ledtItemPontos"},
    {555, 'r', "cmbItemGrupoPontos", V::ESCOLHIDO, -1, "ledtItemGrupoPontos", true},
    {590, 'K', "chkItemFalhaPressaoOleo", V::MARCADO, -1, nullptr},
    {597, 'K', "chkItemIgnicaoSemGiro", V::MARCADO, -1, nullptr},
    {600, 'K', "chkItemExcessoRotacao", V::MARCADO, -1, nullptr},
    {591, 'K', "chkItemEmbreagem", V::MARCADO, -1, nullptr},
    {598, 'K', "chkItemExcessoMarchaLenta", V::MARCADO, -1, nullptr},
    {601, 'K', "chkItemFalhaTempArref", V::MARCADO, -1, nullptr},
    {596, 'K', "chkItemBanguela", V::MARCADO, -1, nullptr},
    {599, 'K', "chkItemExcessoVelocidade", V::MARCADO, -1, nullptr},
    {602, 'K', "chkItemTensaoAltenador", V::MARCADO, -1, nullptr},
    {592, 'Z', "cmbItemLimpador", V::POSICAO, -1, nullptr},
    {594, 'Z', "cmbItemFreioMotor", V::POSICAO, -1, nullptr},
    {593, 'Z', "cmbItemCaixaMarcha", V::POSICAO, -1, nullptr},
    {595, 'Z', "cmbItemSaida", V::POSICAO, -1, nullptr},
    {603, 'Z', "cmbItemMotorFuncionando", V::POSICAO, -1, nullptr},
};

// Codes 618 and 619 appear four times each and differ only in the fixed complement, which is
// written out and matched again on reading. A value of 80 in spnAcaoMaximaUrbana gives "618 v 80
// 1", while the same value for rain gives "618 v 80 3". Changing a complement here would send
// stored values to another control.
const QList<linha> kAcao{
    {624, 'K', "chkAcaoZerarContadoresAcoes", V::MARCADO, -1, nullptr},
    {625, 'K', "chkAcaoExecAcoesFinal", V::MARCADO, -1, nullptr},
    {618, 'v', "spnAcaoMaximaUrbana", V::NUMERO, 1, nullptr},
    {618, 'v', "spnAcaoMaximaUrbanaChuva", V::NUMERO, 3, nullptr},
    {618, 'v', "spnAcaoMaximaRodoviaria", V::NUMERO, 2, nullptr},
    {618, 'v', "spnAcaoMaximaRodoviariaChuva", V::NUMERO, 4, nullptr},
    {619, '#', "spnAcaoIgnicaoLigadaGprs", V::NUMERO, 1, nullptr},
    {619, '#', "spnAcaoIgnicaoDesligadaGprs", V::NUMERO, 2, nullptr},
    {619, '#', "spnAcaoIgnicaoLigadaSatelital", V::NUMERO, 3, nullptr},
    {619, '#', "spnAcaoIgnicaoDesligadaSatelital", V::NUMERO, 4, nullptr},
    {626, 'd', "cmbAcaoDeltaTelemetria", V::POSICAO, -1, nullptr},
    {627, 'u', "cmbAcaoUrbanoRodoviario", V::POSICAO, -1, nullptr},
    {623, 'p', "cmbAcaoPosicao", V::DADO, -1, nullptr},
    {630, 'Z', "cmbAcaoDesengate", V::POSICAO, -1, nullptr},
    {632, 'Z', "cmbAcaoSensorPortaMotorista", V::POSICAO, -1, nullptr},
    {631, 'Z', "cmbAcaoSensorPortas", V::POSICAO, -1, nullptr},
    {633, 'Z', "cmbAcaoSensorPortaCarona", V::POSICAO, -1, nullptr},
    {634, 'Z', "cmbAcaoSensorBau", V::POSICAO, -1, nullptr},
    {636, 'Z', "cmbAcaoSensorBauTraseiro", V::POSICAO, -1, nullptr},
    {645, 'Z', "cmbAcaoTrava5Roda", V::POSICAO, -1, nullptr},
    {635, 'Z', "cmbAcaoSensorBauLateral", V::POSICAO, -1, nullptr},
    {646, 'Z', "cmbAcaoTravaBau", V::POSICAO, -1, nullptr},
    {647, 'Z', "cmbAcaoBauLateral", V::POSICAO, -1, nullptr},
    {648, 'Z', "cmbAcaoTravaBauTraseiro", V::POSICAO, -1, nullptr},
    {642, 'Z', "cmbAcaoBloqueio", V::POSICAO, -1, nullptr},
    {644, 'Z', "cmbAcaoSirene", V::POSICAO, -1, nullptr},
    {640, 'Z', "cmbAcaoBuzzer", V::POSICAO, -1, nullptr},
    {641, 'Z', "cmbAcaoPisca", V::POSICAO, -1, nullptr},
    {621, 'K', "chkAcaoLogoff", V::MARCADO, -1, nullptr},
    {605, 'm', "cmbAcaoMacro", V::LAYOUT_MACRO, -1, "cmbAcaoLayout"},
    {615, 'a', "cmbAcaoDispararAudio", V::DADO, -1, nullptr},
    {617, 'f', "cmbAcaoControleImagem", V::IMAGEM, -1, "cmbAcaoCameras"},
    {649, 'U', "spnAcaoIntervaloImagens", V::NUMERO, -1, nullptr},
    {650, 'U', "spnAcaoQuantidadeImagens", V::NUMERO, -1, nullptr},
};
// clang-format on

qint64 valorDe(const formulario& f, const char* controle)
{
    // An absent key and a null control name both read as 0, which the writing rules take as
    // nothing chosen.
    return controle ? f.value(QString::fromLatin1(controle), 0) : 0;
}

qint64 dadoDe(const formulario& f, const char* controle)
{
    // The null test comes first because chaveDado would turn a null name into the bare key "#".
    return controle ? f.value(chaveDado(controle), 0) : 0;
}

// A field read as an unsigned decimal: anything else reads as 0.
quint32 numero(const QString& campo)
{
    // A negative number or one above 32 bits also fails the conversion, so "-1" and "4294967296"
    // both give 0.
    bool ok = false;
    const uint v = campo.toUInt(&ok);
    return ok ? v : 0;
}

} // namespace

const QList<linha>& tabelaCondicao()
{
    return kCondicao;
}

const QList<linha>& tabelaAcao()
{
    return kAcao;
}

QString chaveDado(const char* controle)
{
    return QString::fromLatin1(controle) + QLatin1Char('#');
}

// Builds an item with its trailing blank, so items can be appended one after another. With code
// 555, letter "r", value 2, complement 9 and prefix 4 the result is "555 r 2 4,9 ". Only -1 leaves
// the prefix out; a prefix of 0 is written as "0,".
QString montarItem(int codigo, const QString& tipo, int evento, int obrigatorio, int prefixo)
{
    QString r = QStringLiteral("%1 %2 %3 ").arg(codigo).arg(tipo).arg(evento);
    if (prefixo != -1)
        r += QStringLiteral("%1,").arg(prefixo);
    return r + QStringLiteral("%1 ").arg(obrigatorio);
}

// Compares the whole string, so a longer type that merely begins with one of these letters counts
// from 0.
bool contaDeUm(const QString& tipo)
{
    return tipo == QLatin1String("G") || tipo == QLatin1String("H") || tipo == QLatin1String("J")
           || tipo == QLatin1String("R");
}

// Position 0 is written as 1 for "G" but stays 0 for "E". There is no trailing blank, unlike
// montarItem, because escrever puts the blanks between the row items itself.
QString itemModulo(quint32 codigo, const QString& tipo, int posicao, int obrigatorio)
{
    return QStringLiteral("%1 %2 %3 %4").arg(codigo).arg(tipo).arg(contaDeUm(tipo) ? posicao + 1 : posicao).arg(obrigatorio);
}

QString itemAtuacao(quint32 codigo, int posicao)
{
    return QStringLiteral("%1 S %2 1").arg(codigo).arg(posicao);
}

// Items come out in table order whatever the order of the hash, so the same form gives the same
// text.
QString escreverCampos(const QList<linha>& tabela, const formulario& f)
{
    QString r;
    for (const linha& l : tabela) {
        const QString tipo(QLatin1Char(l.tipo));
        // This is the position or state under the plain name, which decides whether to write. For
        // user data kinds the number written comes from the "#" key instead.
        const qint64 v = valorDe(f, l.controle);
        // A row with no fixed complement writes 0 there: a ticked chkAcaoZerarContadoresAcoes
        // gives "624 K 1 0 ".
        const int fixo = l.complemento >= 0 ? l.complemento : 0;
        // Values the form cannot hold (negative) are never written.
        auto escrever = [&](qint64 evento, qint64 obrigatorio, qint64 prefixo = -1) {
            // The form holds 64-bit numbers while montarItem takes int, so the range is tested
            // before the casts. A number out of range drops the whole item rather than one field,
            // which keeps the count of fields a multiple of four.
            if (evento < 0 || obrigatorio < 0 || evento > INT_MAX || obrigatorio > INT_MAX || prefixo > INT_MAX)
                return;
            r += montarItem(l.codigo, tipo, int(evento), int(obrigatorio), int(prefixo < 0 ? -1 : prefixo));
        };
        switch (l.v) {
        case V::POSICAO:
            if (v > 0)
                escrever(v, fixo);
            break;
        case V::DADO:
            if (v > 0)
                escrever(dadoDe(f, l.controle), fixo);
            break;
        // A clear box leaves no item behind, so "off" is told by absence and not by a value of 0.
        case V::MARCADO:
            if (v == 1)
                escrever(1, fixo);
            break;
        // A negative number passes this test but is stopped inside escrever.
        case V::NUMERO:
        case V::DECIMOS:
        case V::MINUTOS:
            if (v != 0)
                escrever(v, fixo);
            break;
        // Both combos must be past their first entry. Macro data 31 with layout data 5 gives "537
        // m 31 5 "; with the layout still at position 0 nothing is written.
        case V::LAYOUT_MACRO:
            if (v > 0 && valorDe(f, l.segundo) > 0)
                escrever(dadoDe(f, l.controle), dadoDe(f, l.segundo));
            break;
        // The second control's plain key only says whether its name field is filled; the id
        // written as complement is under its "#" key. The group layout id goes along only for the
        // row marked with prefixo.
        case V::ESCOLHIDO:
            if (v > 0 && valorDe(f, l.segundo) == 1)
                escrever(dadoDe(f, l.controle), dadoDe(f, l.segundo),
                         l.prefixo ? f.value(QString::fromLatin1(kLayoutGrupo), 0) : -1);
            break;
        // Only the image position decides here: a camera position of 0 is still written, as in
        // "617 f 2 0 ".
        case V::IMAGEM:
            if (v > 0)
                escrever(v, valorDe(f, l.segundo));
            break;
        }
    }
    return r;
}

// The final simplified() removes the blank left by the last item and the leading one that an empty
// row list produces, so an empty form with no rows gives an empty text.
QString escrever(const QStringList& itensLinhas, const QList<linha>& tabela, const formulario& f)
{
    QString r = itensLinhas.join(QLatin1Char(' ')) + QLatin1Char(' ');
    r += escreverCampos(tabela, f);
    return r.simplified();
}

QList<item> ler(const QString& texto, bool virgula)
{
    QList<item> r;
    // Runs of blanks and line ends become single blanks first, so the split below yields no empty
    // fields that would shift the groups of four.
    const QString simples = texto.simplified();
    if (simples.isEmpty())
        return r;
    const QStringList campos = simples.split(QLatin1Char(' '));
    // A text with, say, seven fields gives no items at all, since there is no telling which field
    // is missing.
    if (campos.size() % 4 != 0)
        return r;
    for (int i = 0; i < campos.size(); i += 4) {
        item it;
        it.codigo = numero(campos.at(i));
        it.tipo = campos.at(i + 1);
        it.evento = numero(campos.at(i + 2));
        const QString& quarto = campos.at(i + 3);
        const int virg = quarto.indexOf(QLatin1Char(','));
        // With the comma rule on, a fourth field of "4,9" gives prefix 4 and complement 9. With it
        // off, or for another code, the same field is not a number and the complement reads as 0.
        if (virgula && it.codigo == 555 && virg >= 0) {
            it.prefixo = numero(quarto.left(virg));
            it.obrigatorio = numero(quarto.mid(virg + 1));
        } else {
            it.obrigatorio = numero(quarto);
        }
        r << it;
    }
    return r;
}

quint16 tempoAtivacao(const QString& texto)
{
    // The remainder is taken before the narrowing: 70000 is kept as 4464, and text that is not a
    // number as 0.
    return quint16(numero(texto.trimmed()) % 65536);
}

// Each item is tested as a row line and then against the whole table; one that fits neither leaves
// no trace in the result. When a text repeats an item, the later one overwrites the form value,
// whereas row lines are all kept.
leitura carregar(const QString& texto, const QList<linha>& tabela, const QString& letrasLinha, bool virgula)
{
    leitura r;
    for (const item& it : ler(texto, virgula)) {
        // Only the first character of the type is looked up, and the line is rebuilt from the
        // parsed numbers, so "007" comes back as "7".
        if (!it.tipo.isEmpty() && letrasLinha.contains(it.tipo.at(0)))
            r.linhas << QStringLiteral("%1 %2 %3 %4").arg(it.codigo).arg(it.tipo).arg(it.evento).arg(it.obrigatorio);
        for (const linha& l : tabela) {
            // A form item is known by its code and its letter: a row item of the same code (an
            // actuator such as 640 "S") is not also a form value, or saving again would add an item.
            if (l.codigo != it.codigo || it.tipo != QLatin1String(&l.tipo, 1)
                || (l.complemento >= 0 && quint32(l.complemento) != it.obrigatorio))
                continue;
            const QString controle = QString::fromLatin1(l.controle);
            switch (l.v) {
            case V::POSICAO:
            case V::NUMERO:
            case V::DECIMOS:
            case V::MINUTOS:
                r.valores.insert(controle, it.evento);
                break;
            // Any value other than 1 clears the box explicitly, while a missing item leaves its
            // key out of the hash.
            case V::MARCADO:
                r.valores.insert(controle, it.evento == 1 ? 1 : 0);
                break;
            // Only the "#" key is filled, as the text does not hold the combo's position. The
            // caller has to find the entry with that data: escreverCampos asks for the position
            // under the plain name and would skip the item without it.
            case V::DADO:
                r.valores.insert(chaveDado(l.controle), it.evento);
                break;
            case V::LAYOUT_MACRO:
            case V::ESCOLHIDO:
                r.valores.insert(chaveDado(l.controle), it.evento);
                r.valores.insert(chaveDado(l.segundo), it.obrigatorio);
                // An item read without a comma keeps prefix -1 and sets no group layout key, so
                // the caller can tell it from a layout id of 0.
                if (l.prefixo && it.prefixo >= 0)
                    r.valores.insert(QString::fromLatin1(kLayoutGrupo), it.prefixo);
                break;
            case V::IMAGEM:
                r.valores.insert(controle, it.evento);
                r.valores.insert(QString::fromLatin1(l.segundo), it.obrigatorio);
                break;
            }
        }
    }
    return r;
}

} // namespace itensAcaoEmbarcada
