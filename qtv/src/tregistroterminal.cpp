/*
 * Turns a 2036-byte group-file macro into the 962-byte records of the device file. A shared helper
 * writes the fields that both the form and the confirmation record carry, and the two builders add
 * their own on top. The next-macro slots go to whichever screen ends the macro: the confirmation
 * when the security byte is 1, otherwise the form. The form record comes first and its
 * confirmation directly behind it.
 */
#include "tregistroterminal.h"

#include "codificacao.h"
#include "tregistromacro.h"

using namespace Codificacao;

namespace {

// Positions differ from TRegistroMacro's because the name and acronym have no length byte here.
// The screen closes the record: 162 + 800 = 962.
enum Offset {
    OffNumero = 0,
    OffNumeroConfirmacao = 2,
    OffNome = 4,
    OffAtalho = 44,
    OffSigla = 45,
    OffSeguranca = 48,
    OffProximas = 50,
    OffViolacoes = 110,
    OffReacoes = 130,
    OffAutomacoes = 150,
    OffValidacoes = 160,
    OffTela = 162
};

// The fields both records share: name, violations, reactions (shifted), automations, validations.
QByteArray registroBase(const TRegistroMacro& m, quint16 numero, const QByteArray& tela)
{
    // Fields a builder does not write stay zero, which the confirmation record relies on for its
    // shortcut, acronym and security bytes.
    QByteArray r(TRegistroTerminal::Tamanho, '\0');
    setU16(r, OffNumero, numero);
    r.replace(OffNome, TRegistroMacro::TamanhoNome, m.nomeBytes());
    r.replace(OffViolacoes, TRegistroMacro::TamanhoViolacoes, m.violacoes());
    const QByteArray reacoes = m.reacoes();
    // Bit 0 of a reaction byte is dropped and the rest move down one place, so 0x03 is written as
    // 0x01.
    for (int i = 0; i < reacoes.size(); ++i)
        setU8(r, OffReacoes + i, static_cast<quint8>(static_cast<quint8>(reacoes.at(i)) >> 1));
    r.replace(OffAutomacoes, TRegistroMacro::TamanhoAutomacoes, m.automacoes());
    setU16(r, OffValidacoes, m.validacoes());
    r.replace(OffTela, TRegistroMacro::TamanhoTela, TRegistroTerminal::telaDoTerminal(tela));
    return r;
}

QByteArray proximas(const TRegistroMacro& m)
{
    return m.bytes().mid(TRegistroMacro::OffProximas, 6 * TRegistroMacro::Proximas);
}

} // namespace

QByteArray TRegistroTerminal::registroFormulario(const TRegistroMacro& m)
{
    QByteArray r = registroBase(m, m.numero(), m.formulario());
    const bool seguranca = m.seguranca() == 1;
    // Macro 7 points to confirmation 5007; without one the link is 0.
    setU16(r, OffNumeroConfirmacao, seguranca ? quint16(m.numero() + DeslocamentoConfirmacao) : quint16(0));
    setU8(r, OffAtalho, m.atalho());
    r.replace(OffSigla, TRegistroMacro::TamanhoSigla, m.siglaBytes());
    setU8(r, OffSeguranca, m.seguranca());
    if (!seguranca)
        r.replace(OffProximas, 6 * TRegistroMacro::Proximas, proximas(m));
    return r;
}

QByteArray TRegistroTerminal::registroConfirmacao(const TRegistroMacro& m)
{
    QByteArray r = registroBase(m, quint16(m.numero() + DeslocamentoConfirmacao), m.confirmacao());
    r.replace(OffProximas, 6 * TRegistroMacro::Proximas, proximas(m));
    return r;
}

void TRegistroTerminal::anexarRegistros(QByteArray& destino, const TRegistroMacro& macro)
{
    destino.append(registroFormulario(macro));
    if (macro.seguranca() == 1)
        destino.append(registroConfirmacao(macro));
}

QByteArray TRegistroTerminal::telaDoTerminal(const QByteArray& tela)
{
    QByteArray t = tela;
    int ultimo = t.size() - 1;
    while (ultimo >= 0 && t.at(ultimo) == '\0')
        --ultimo;
    // With text in cells 0, 1 and 45, cells 2-44 become spaces and 46-799 stay zero. A blank
    // screen leaves ultimo at -1 and is returned unchanged.
    for (int i = 0; i < ultimo; ++i)
        if (t.at(i) == '\0')
            t[i] = ' ';
    return t;
}
